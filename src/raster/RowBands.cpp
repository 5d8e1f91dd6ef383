/*
 * Runs body over rows [first, last) in one call, or in two halves with the second half [middle,
 * last) on its own thread, which is joined before returning.
 */
#include "raster/RowBands.h"

#include <system_error>
#include <thread>

namespace raster {

bool OnTwoCores(int64_t pixels) {
  // Read once. hardware_concurrency gives 0 when unknown, which keeps the work in one band.
  static const unsigned cores = std::thread::hardware_concurrency();
  return cores >= 2 && pixels >= kBandPixels;
}

void ForRowBands(int first, int last, int64_t row_pixels, const std::function<void(int, int)>& body) {
  if (last <= first) return;
  if (last - first < 2 || !OnTwoCores(int64_t(last - first) * row_pixels)) {
    body(first, last);
    return;
  }
  const int middle = first + (last - first) / 2;
  std::thread second;
  try {
    second = std::thread(body, middle, last);
  } catch (const std::system_error&) {
    body(first, last);  // no thread to be had: all of it here
    return;
  }
  body(first, middle);
  second.join();
}

}  // namespace raster
