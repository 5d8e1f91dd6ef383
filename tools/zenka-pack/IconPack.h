// Builds the resource package from the icon list.
#pragma once

#include <string>

// list: content/icons/icons.list; silkDir: the Silk icons' folder; exeDir: a program
// folder whose data/stdfs.dat holds the fonts for the drawn logos; out: ires.dat.
bool PackIcons(const std::string& list, const std::string& silkDir, const std::string& exeDir,
               const std::string& out, std::string& error);

// The application icon (the badge of the logo) as a PNG file of size x size pixels.
bool PackAppIcon(int size, const std::string& exeDir, const std::string& out, std::string& error);
