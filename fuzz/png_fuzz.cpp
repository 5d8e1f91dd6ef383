// PNG data in memory, as the resource package hands it to the decoder.
#include <cstddef>
#include <cstdint>

#include "frame/CallTrace.h"
#include "frame/UserMessage.h"
#include "raster/SImage.h"

namespace {
// A read past the end of the data is a failed check: the report answers Retry and
// decoding must then end without harm.
const bool g_setup = [] {
  FatalReport::SetPresenter([](const std::string&) { return ReportAnswer::Retry; });
  UserMessage::SetSink([](const std::string&) {});
  return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint8_t kEmpty = 0;
  SImage img;
  if (img.LoadPng(size ? data : &kEmpty, size) && img.buf) {
    // Touch every pixel so that a short image shows up under the sanitizers.
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < size_t(img.w) * size_t(img.h); i++) sum = sum + img.buf[i];
  }
  return 0;
}
