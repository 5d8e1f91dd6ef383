// zenka-cli library ... and sheet ...: the libraries as lists and as contact sheets.
#pragma once

// zenka-cli library shapes|styles|gradients|fonts|templates: one tab-separated line
// per category, style, preset, font or template category (key, name, count).
int LibraryCommand(int argc, char** argv);
// zenka-cli sheet shapes CAT OUT.png | sheet styles OUT.png | sheet gradients OUT.png |
// sheet templates KEY OUT.png (the category's thumbnails as the template dialog lays
// them out) | sheet booleans OUT.png (the path operations on a shape and a text)
int SheetCommand(int argc, char** argv);
