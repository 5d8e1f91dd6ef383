// zenka-cli library ... and sheet ...: the libraries as lists and as contact sheets.
#pragma once

// zenka-cli library shapes|styles|gradients|fonts: one tab-separated line per
// category, style, preset or font.
int LibraryCommand(int argc, char** argv);
// zenka-cli sheet shapes CAT OUT.png | sheet styles OUT.png | sheet gradients OUT.png
int SheetCommand(int argc, char** argv);
