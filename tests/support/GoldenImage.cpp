/*
 * Compares a drawn picture with a reference PNG and returns the outcome as a googletest assertion
 * result. Matches can first rewrite the reference from the picture, then loads it, checks the
 * sizes and counts the off pixels with Off. On a pass it deletes files left by an earlier failure.
 * On a fail it builds a Difference picture and hands both pictures to WriteBoth, first beside the
 * reference and then under the folder that BuildFolder picks. The message names the problem and
 * any files written.
 */
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frame/FileUtil.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

// The 8-bit channel at bit shift; e.g. shift 16 of 0x80123456 gives 0x12, 18.
int Channel(uint32_t v, int shift) { return int((v >> shift) & 255); }

bool Off(uint32_t a, uint32_t b, const GoldenTolerance& t) {
  // Shifts 0, 8 and 16 are the colour bytes; 24, the alpha byte, is added only when asked. E.g.
  // with level 2, a channel differing by 3 makes the pixel off.
  const int last = t.alpha ? 24 : 16;
  for (int s = 0; s <= last; s += 8)
    if (std::abs(Channel(a, s) - Channel(b, s)) > t.level) return true;
  return false;
}

// Writes the picture as the reference keeps it: screen pictures opaque.
bool Write(const SImage& picture, bool alpha, const std::string& path) {
  SImage copy;
  // Works on a copy, so forcing opacity never alters the caller's picture; a picture without a
  // buffer is refused.
  if (!picture.buf || !picture.Copy(&copy)) return false;
  // Setting the top byte to 0xFF makes each pixel opaque and leaves its colour bytes as they are.
  if (!alpha)
    for (int i = 0; i < copy.w * copy.h; i++) copy.buf[i] |= 0xFF000000u;
  return SavePng(copy, path);
}

// Off pixels red; the others the drawn pixel over white, as a pale grey.
SImage Difference(const SImage& drawn, const SImage& ref, const GoldenTolerance& t) {
  SImage diff;
  // The larger size gives a slot to pixels only one picture has; a null Pixel there counts as off.
  const int w = std::max(drawn.w, ref.w), h = std::max(drawn.h, ref.h);
  // On a zero size or a failed Create the empty picture is returned, and Write then refuses it, so
  // no files are written.
  if (w <= 0 || h <= 0 || !diff.Create(w, h)) return diff;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      const uint32_t* a = drawn.Pixel(x, y);
      const uint32_t* b = ref.Pixel(x, y);
      uint32_t& out = *diff.Pixel(x, y);
      if (!a || !b || Off(*a, *b, t)) {
        out = GoldenImage::kOff;
        continue;
      }
      // Adding 255 minus alpha for each colour channel composes over white: a fully transparent
      // pixel gets a sum of 765, which is white.
      const int under = t.alpha ? 255 - Channel(*a, 24) : 0;  // white under what is transparent
      const int sum = Channel(*a, 0) + Channel(*a, 8) + Channel(*a, 16) + 3 * under;
      // Maps the sum 0..765 onto 160..255: black gives 160, white gives 160 + 95 = 255, and the
      // cap keeps larger sums at 255.
      const uint32_t grey = uint32_t(160 + std::min(765, sum) * 95 / 765);
      out = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
  }
  return diff;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A bare file name lies in the current folder.
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string Stem(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only a name longer than the suffix loses it: "x.png" becomes "x", while ".png" stays as it is.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
  return name;
}

// The folder of golden-failures/ in the build folder that stands for the reference's
// folder: its path below the fixtures when it lies there.
std::string BuildFolder(const std::string& reference) {
  const std::string fixtures = std::string(ZENKA_FIXTURES) + "/";
  const std::string folder = Folder(reference);
  std::string below;
  // E.g. fixtures/golden/a.png gives "/golden", so its failures go to golden-failures/golden; a
  // reference outside the fixtures goes straight into golden-failures.
  if (folder.compare(0, fixtures.size(), fixtures) == 0) below = "/" + folder.substr(fixtures.size());
  return std::string(ZENKA_BUILD_DIR) + "/golden-failures" + below;
}

// Writes both pictures into folder; false when either could not be written.
bool WriteBoth(const std::string& folder, const std::string& stem, const SImage& drawn, const SImage& diff,
               bool alpha, std::string& actual_path, std::string& diff_path) {
  actual_path = folder + "/" + stem + ".actual.png";
  diff_path = folder + "/" + stem + ".diff.png";
  // The diff is already opaque, so it is written with alpha; if the first write fails, the second
  // is not tried.
  return Write(drawn, alpha, actual_path) && Write(diff, true, diff_path);
}

}  // namespace

::testing::AssertionResult GoldenImage::Matches(const SImage& picture, const std::string& reference,
                                                const GoldenTolerance& tolerance) {
  // The update comes before loading, so the comparison reads back what was just written; a failed
  // write ends the comparison at once.
  if (std::getenv("ZENKA_UPDATE_GOLDEN") && !Write(picture, tolerance.alpha, reference))
    return ::testing::AssertionFailure() << "the reference " << reference << " could not be written";
  const std::string stem = Stem(reference);
  const std::string beside = Folder(reference);

  SImage ref;
  std::string problem;
  if (!ref.LoadPng(reference)) {
    // Emptied after a failed load, so Difference works from the drawn picture's size alone.
    ref.Free();
    problem = "the reference could not be read (ZENKA_UPDATE_GOLDEN=1 makes it)";
  } else if (ref.w != picture.w || ref.h != picture.h) {
    problem = "the picture is " + std::to_string(picture.w) + " x " + std::to_string(picture.h) +
              " pixels, the reference " + std::to_string(ref.w) + " x " + std::to_string(ref.h);
  } else {
    int64_t off = 0;
    // Flat indexing is only reached when both sizes agree; each true result adds 1.
    for (int i = 0; i < picture.w * picture.h; i++) off += Off(picture.buf[i], ref.buf[i], tolerance);
    // A pass can still have off pixels, up to off_pixels.
    if (off <= tolerance.off_pixels) {
      // Pictures of an earlier failure are out of date now.
      std::remove((beside + "/" + stem + ".actual.png").c_str());
      std::remove((beside + "/" + stem + ".diff.png").c_str());
      return ::testing::AssertionSuccess();
    }
    problem = std::to_string(off) + " pixels differ by more than " + std::to_string(tolerance.level) +
              " in a channel (" + std::to_string(tolerance.off_pixels) + " allowed)";
  }

  // Built for all three failures; on a size mismatch the extra area comes out red.
  const SImage diff = Difference(picture, ref, tolerance);
  std::string actual_path, diff_path, where;
  if (WriteBoth(beside, stem, picture, diff, tolerance.alpha, actual_path, diff_path)) {
    where = "beside the reference";
  } else {
    // The build folder is only used when writing beside the reference failed, and its folders are
    // made first.
    const std::string folder = BuildFolder(reference);
    if (FileUtil::MakeDirs(folder) &&
        WriteBoth(folder, stem, picture, diff, tolerance.alpha, actual_path, diff_path))
      where = "in the build folder (the reference's folder cannot be written)";
  }
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << reference << ": " << problem << "; ";
  // An empty location means both attempts failed; the paths may be set anyway, so they are left
  // out.
  if (where.empty())
    r << "the picture drawn and the difference could not be written";
  else
    r << "the picture drawn and the difference are " << where << ": " << actual_path << ", " << diff_path;
  return r;
}
