/*
 * Holds the table of zenka-cli's commands and prints three things from it: the general help, one
 * command's help, and the short usage shown on wrong arguments. Each CliCommand row gives a name,
 * a usage with one line per alternative, a one-line summary and a full help text. FindCliCommand,
 * CliCommands and the printers all read this one table, so a row added here is found, listed and
 * named in usage errors at once. Both help printers end with the shared exit-status text.
 * CliUsageError writes to standard error and returns 2.
 */
#include "Help.h"

#include <cstring>
#include <iterator>

namespace {

// The order of the rows is the order of the command list in --help and of the names in the usage
// error. Each help text ends with '\n'. No usage string ends with one, because PrintUsage ends
// each line itself.
const CliCommand kCommands[] = {
    {"convert", "IN OUT", "rewrite a design as a project file, or as the readable form (.zkd)",
     "Rewrite the design IN as a project file, or as the readable design form (indented\n"
     "JSON) when OUT ends in .zkd.\n"},
    {"export", "IN OUT [--scale S] [--transparent|--opaque] [--quality Q]",
     "export a design as PNG, JPEG, WebP, SVG or PDF",
     "Export the design IN as a picture, its format chosen by OUT's extension (any letter\n"
     "case): .png, .jpg or .jpeg, .webp, .svg or .pdf. PNG and JPEG of up to 60000 pixels\n"
     "a side are drawn in strips (progress goes to standard error); WebP goes up to 10000\n"
     "pixels a side. A PDF file is one page of the design's print size, its shapes and\n"
     "texts vector paths. The file replaces OUT only when it is complete.\n"
     "\n"
     "Options:\n"
     "  --scale S        draw at S times the design's size, a number from 0.01 to 100\n"
     "                   (PNG, JPEG and WebP)\n"
     "  --transparent    leave the background transparent (PNG, WebP and PDF)\n"
     "  --opaque         paint the background colour (PNG, WebP and PDF)\n"
     "  --quality Q      the JPEG quality, a whole number from 10 to 100\n"},
    {"image-info", "FILE", "decode a PNG or JPEG picture and print its size",
     "Decode the PNG or JPEG picture FILE and print its size and whether it is opaque.\n"},
    {"info", "FILE", "print a design's settings, object tree and styles in use",
     "Print the design FILE's canvas settings, its object tree (kind, name, text, font,\n"
     "composition mode) and the styles in use.\n"},
    {"library", "shapes|styles|gradients|fonts|templates", "list a library, one tab-separated line per item",
     "List a library, one tab-separated line per item: the shape categories (number,\n"
     "name, count of shapes), the styles, the gradient presets, the fonts (number, name,\n"
     "source) or the template categories (key, name, count of templates).\n"},
    {"package", "IN OUTDIR [--name NAME] [--background #rrggbb]",
     "write every file the logo is needed as into OUTDIR",
     "Write the logo package of the design IN into OUTDIR (made when missing): NAME.svg,\n"
     "NAME.pdf, NAME.png, favicon.ico, icon-192.png, icon-512.png,\n"
     "apple-touch-icon.png, avatar-400.png, NAME-mono.svg, NAME-mono.png,\n"
     "NAME-reverse.png, site.webmanifest and README.txt. The paths written are printed.\n"
     "\n"
     "Options:\n"
     "  --name NAME      the files' name (letters, digits, '.', '-' and '_', not\n"
     "                   beginning with a dot); the design file's name by default\n"
     "  --background #rrggbb\n"
     "                   the colour under the opaque pictures; the design's by default\n"},
    {"sheet",
     "shapes CAT OUT.png\n"
     "styles OUT.png\n"
     "gradients OUT.png\n"
     "templates KEY OUT.png [--name TEXT] [--tagline TEXT]\n"
     "booleans OUT.png",
     "draw a contact sheet of a library or of the path operations",
     "Draw a contact sheet of a library as a PNG picture: the shapes of the category CAT\n"
     "(its number or name), every style on a shape and a text, the gradient presets, or\n"
     "the templates of the category KEY (its key or number) as the template library lays\n"
     "them out, or the path operations (union, subtract, intersect, exclude, text to\n"
     "shape) on a shape and a text. With --name and --tagline every template shows that\n"
     "company name and tagline in place of its own, fitted to its text boxes.\n"},
    {"svg", "IN OUT.svg", "export a design as an SVG file", "Export the design IN as an SVG file.\n"},
    {"template", "KEY N OUT [--name TEXT] [--tagline TEXT]", "write a template as a design",
     "Write template N (counted from 0) of the category KEY (its key or number) as the\n"
     "design OUT (a project file, or the readable form when OUT ends in .zkd), centred as\n"
     "the template library applies it.\n"
     "\n"
     "Options:\n"
     "  --name TEXT      the company name in place of the template's own, fitted to its\n"
     "                   text box (shrunk, or wrapped onto two lines)\n"
     "  --tagline TEXT   the tagline in place of the template's own\n"},
    {"version", "", "print the version", "Print the program's name and version.\n"},
    {"web", "IN OUT [--density N]", "save for web pages and print the HTML code",
     "Save the design IN for web pages as OUT (.webp, .png, .jpeg or .svg) and print the\n"
     "HTML code that shows it. A WebP file gets a PNG fallback beside it (OUT's name with\n"
     "_fb.png); both are complete before either replaces anything.\n"
     "\n"
     "Options:\n"
     "  --density N      pixels per CSS pixel, a whole number from 1 to 4 (2 by default)\n"},
    {"help", "[COMMAND]", "print this help, or a command's", "Print the help of the tool, or of COMMAND.\n"},
};

// Shared by PrintCliHelp and PrintCommandHelp so the codes are written once; statuses 0, 1 and 2
// are the ones the command functions return.
constexpr const char* kExitStatus =
    "Exit status:\n"
    "  0   success\n"
    "  1   a file could not be read or written (named on standard error), or a library,\n"
    "      category or sheet that does not exist\n"
    "  2   wrong arguments (the usage goes to standard error)\n"
    "  70  a failed internal check (the error report goes to standard error)\n";

// The usage lines: "Usage: zenka-cli NAME ARGS", alternatives below it.
void PrintUsage(const CliCommand& c, std::FILE* out) {
  // The first line carries "Usage: "; later lines get seven spaces, the width of that prefix, so
  // the alternatives line up beneath it.
  const char* prefix = "Usage: ";
  const char* line = c.usage;
  do {
    // n is the length of the current line: up to the next '\n', or to the string's end for the
    // last line.
    const char* end = std::strchr(line, '\n');
    const int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    // %.*s prints only the n characters of this line. An empty usage, such as version's, gives n
    // == 0 and no space after the name: "Usage: zenka-cli version".
    std::fprintf(out, "%szenka-cli %s%s%.*s\n", prefix, c.name, n > 0 ? " " : "", n, line);
    prefix = "       ";
    // For sheet's five-line usage the loop runs five times, its second line being "
    // zenka-cli sheet styles OUT.png"; being a do-while, it prints one line even for an empty
    // usage.
    line = end ? end + 1 : nullptr;
  } while (line);
}

}  // namespace

const CliCommand* FindCliCommand(const std::string& name) {
  // A linear, case-sensitive match on the whole name, so "Export" finds nothing.
  for (const CliCommand& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

const CliCommand* CliCommands(int& count) {
  // std::size counts the rows at compile time, so the count always follows the table.
  count = static_cast<int>(std::size(kCommands));
  return kCommands;
}

void PrintCliHelp(std::FILE* out) {
  std::fputs(
      "Usage: zenka-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
      "       zenka-cli COMMAND --help\n"
      "       zenka-cli --help | --version\n"
      "\n"
      "Work with Zenka Logo Designer's designs without a window: convert, export and\n"
      "package them, and look into the libraries. A design (IN, FILE) is a project\n"
      "(.zenka, older .qv8), a readable design (.zkd), a JSON design (.json) or an SVG\n"
      "picture (.svg), which is imported: its canvas is the picture's size.\n"
      "\n"
      "Commands:\n",
      out);
  // %-12s pads each name to twelve columns, so "image-info" gets two spaces and the summaries form
  // one column.
  for (const CliCommand& c : kCommands) std::fprintf(out, "  %-12s%s\n", c.name, c.summary);
  std::fputs(
      "\n"
      "Options:\n"
      "  -h, --help  print this help (after a command: the command's) and exit\n"
      "  --version   print the version and exit\n"
      "\n",
      out);
  std::fputs(kExitStatus, out);
  std::fputs(
      "\n"
      "Environment:\n"
      "  ZENKA_DATA_DIR  a folder whose data files take the place of the shipped ones\n"
      "\n"
      "More in zenka-cli(1).\n",
      out);
}

void PrintCommandHelp(const CliCommand& c, std::FILE* out) {
  PrintUsage(c, out);
  // The help text ends in '\n' and the format adds one more on each side. This leaves a blank line
  // between the usage and the help, and another before the exit status.
  std::fprintf(out, "\n%s\n", c.help);
  std::fputs(kExitStatus, out);
}

int CliUsageError(const CliCommand* command) {
  if (command) {
    PrintUsage(*command, stderr);
    // With a command, its own usage is printed and the user is pointed to that command's --help.
    std::fprintf(stderr, "Try 'zenka-cli %s --help' for more.\n", command->name);
  } else {
    // Without a command, every row's name is listed on one line after "Commands:".
    std::fputs("Usage: zenka-cli COMMAND [ARGUMENTS] [OPTIONS]\nCommands:", stderr);
    for (const CliCommand& c : kCommands) std::fprintf(stderr, " %s", c.name);
    std::fputs("\nTry 'zenka-cli --help' for more.\n", stderr);
  }
  // Always 2, whichever branch ran: the wrong-arguments status listed in kExitStatus.
  return 2;
}
