// zenka-cli's help: the usage, the list of commands and each command's own help, as
// printed by "zenka-cli --help" and "zenka-cli COMMAND --help" (docs/man/zenka-cli.1
// says the same at length).
#pragma once

#include <cstdio>
#include <string>

struct CliCommand {
  const char* name;
  const char* usage;    // the arguments after the name; alternatives on lines of their own
  const char* summary;  // a line of the command list
  const char* help;     // what the command does and its options, lines of 80 columns
};

// The command of that name, null when there is none.
const CliCommand* FindCliCommand(const std::string& name);
// Every command in order (count receives their number).
const CliCommand* CliCommands(int& count);

// The whole help, to out.
void PrintCliHelp(std::FILE* out);
// A command's help, to out.
void PrintCommandHelp(const CliCommand& c, std::FILE* out);
// The usage lines of the tool (command null) or of a command, and where the help is,
// to standard error; returns the exit code of wrong arguments, 2.
int CliUsageError(const CliCommand* command);
