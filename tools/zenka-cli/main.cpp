// zenka-cli: the program's heart without a window.
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "frame/UserMessage.h"
#include "raster/SImage.h"

namespace {

void Usage() {
  std::fputs(
      "usage: zenka-cli COMMAND [ARGS]\n"
      "\n"
      "commands:\n"
      "  image-info FILE    decode a PNG or JPEG picture and print its size\n"
      "  version            print the program version\n",
      stderr);
}

int ImageInfo(const std::string& path) {
  SImage img;
  if (!img.LoadFile(path)) {
    std::fprintf(stderr, "zenka-cli: %s: not a picture that can be read\n", path.c_str());
    return 1;
  }
  int opaque = 1;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(img.buf);
  for (long i = 0; i < static_cast<long>(img.w) * img.h; i++)
    if (p[i * 4 + 3] != 255) {
      opaque = 0;
      break;
    }
  std::printf("%s: %d x %d, %s\n", path.c_str(), img.w, img.h, opaque ? "opaque" : "with transparency");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  StBase::exe_path = StBase::FindExePath();
  // Without a window the fatal report is printed and the tool fails.
  FatalReport::SetPresenter([](const std::string& text) -> ReportAnswer {
    std::fprintf(stderr, "Fatal Error\n%s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(70);
  });
  UserMessage::SetSink([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });

  if (argc < 2) {
    Usage();
    return 2;
  }
  std::string cmd = argv[1];
  if (cmd == "version" || cmd == "--version") {
    std::printf("zenka-cli %s\n", ZENKA_VERSION_TEXT);
    return 0;
  }
  if (cmd == "image-info" && argc == 3) return ImageInfo(argv[2]);
  if (cmd == "help" || cmd == "--help" || cmd == "-h") {
    Usage();
    return 0;
  }
  Usage();
  return 2;
}
