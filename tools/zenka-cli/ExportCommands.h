// zenka-cli's export commands:
//   export IN OUT [--scale S] [--transparent|--opaque] [--quality Q]
//   web IN OUT.webp|png|jpeg|svg [--density 1..4]
//   package IN OUTDIR [--name NAME] [--background COLOUR]
#pragma once

int ExportCommand(int argc, char** argv);
int WebCommand(int argc, char** argv);
int PackageCommand(int argc, char** argv);
