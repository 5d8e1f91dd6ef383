// zenka-cli library ... and sheet ...: the libraries as lists and as contact sheets.
#pragma once

// zenka-cli library shapes|styles|gradients|fonts|templates: one tab-separated line
// per category, style, preset, font or template category (key, name, count).
int LibraryCommand(int argc, char** argv);
// zenka-cli sheet shapes CAT OUT.png | sheet styles OUT.png | sheet gradients OUT.png |
// sheet templates KEY OUT.png [--name TEXT] [--tagline TEXT] (the category's
// thumbnails as the template dialog lays them out, with the user's name and tagline) | sheet booleans OUT.png (the path operations on a shape and a text)
int SheetCommand(int argc, char** argv);
// zenka-cli template KEY N OUT [--name TEXT] [--tagline TEXT]: template N of the
// category KEY as a design, applied as the template dialog applies it.
int TemplateCommand(int argc, char** argv);
