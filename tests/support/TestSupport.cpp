/*
 * Gives the test programs shared setup and helpers. A global googletest environment, registered at
 * static initialisation, points the config and data folders at a temporary folder for the run. It
 * reloads the settings and sends fatal reports and user messages to the innermost capture object.
 * The captures form a stack through the globals and prev_, so nested ones must end in reverse
 * order. Scoped helpers swap an environment variable, the settings folder, the font library or a
 * template folder, and undo or delete it on destruction. Free functions read and write files, save
 * PNGs, render PDF pages and compare pictures.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fonts/FtLib.h"
#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "frame/UserMessage.h"
#include "frame/Types.h"
#include "geometry/CuShape.h"
#include "library/TemplateFile.h"
#include "raster/SImage.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"

namespace {
// The innermost live capture; null when none exists.
ReportCapture* g_reports = nullptr;
MessageCapture* g_messages = nullptr;

class SupportEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    home_ = std::make_unique<TempDir>();
    // Overwrite flag 1 replaces any value inherited from the shell before Settings::Reload reads
    // it.
    setenv("ZENKA_CONFIG_DIR", (home_->Path() + "/config").c_str(), 1);
    setenv("ZENKA_DATA_DIR", (home_->Path() + "/data").c_str(), 1);
    Settings::Reload();
    FatalReport::SetPresenter([](const std::string& text) {
      if (g_reports) {
        g_reports->texts_.push_back(text);
      } else {
        ADD_FAILURE() << "unexpected fatal report:\n" << text;
      }
      // Every report, captured or not, is answered Retry; an uncaptured one also fails the running
      // test.
      return ReportAnswer::Retry;
    });
    UserMessage::SetSink([](const std::string& text) {
      if (g_messages) g_messages->texts_.push_back(text);
      else std::fprintf(stderr, "[message] %s\n", text.c_str());
    });
  }
  void TearDown() override { home_.reset(); }

 private:
  std::unique_ptr<TempDir> home_;
};

// Registration runs during static initialisation; the variable exists only to hold that call.
[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new SupportEnvironment);
}  // namespace

// Pushes this capture; the destructor restores the previous one.
ReportCapture::ReportCapture() : prev_(g_reports) { g_reports = this; }
ReportCapture::~ReportCapture() { g_reports = prev_; }

std::string ReportCapture::FailedLine(int i) const {
  if (i < 0 || i >= Count()) return "";
  const std::string& t = texts_[i];
  auto a = t.find("Error in line: ");
  if (a == std::string::npos) return "";
  // 15 is the length of "Error in line: "; e.g. "Error in line: 42\r\nx" gives "42", and with no
  // "\r\n" the rest of the text is returned.
  a += 15;
  auto b = t.find("\r\n", a);
  return t.substr(a, b - a);
}

MessageCapture::MessageCapture() : prev_(g_messages) { g_messages = this; }
MessageCapture::~MessageCapture() { g_messages = prev_; }

TempDir::TempDir() {
  // mkdtemp fills in the XXXXXX in place, which needs a writable terminated buffer; on failure
  // path_ stays empty.
  std::string tmpl = (std::filesystem::temp_directory_path() / "zenka-test-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back(0);
  if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string Fixture(const std::string& relative) { return std::string(ZENKA_FIXTURES) + "/" + relative; }

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // False when opening or writing failed.
  return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void SquareOutline(CuShape& sq) {
  sq.Reset();
  sq.MoveTo(0, 0);
  sq.LineTo(10, 0);
  sq.LineTo(10, 10);
  sq.LineTo(0, 10);
  sq.Close();
}

EnvVar::EnvVar(const char* name, const char* value) : name_(name) {
  // had_old_ tells an unset variable apart from an empty one for the destructor.
  if (const char* old = getenv(name)) {
    old_ = old;
    had_old_ = true;
  }
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

EnvVar::~EnvVar() {
  if (had_old_) setenv(name_.c_str(), old_.c_str(), 1);
  else unsetenv(name_.c_str());
}

// dir_ is declared before folder_, so the folder exists when its path is taken; the reload comes
// after the variable is set.
SettingsDir::SettingsDir() : folder_("ZENKA_CONFIG_DIR", dir_.File("cfg").c_str()) { Settings::Reload(); }

SettingsDir::~SettingsDir() {
  // The variable comes back after this body: the store reads it again when next used.
  Settings::Reload();
}

FontLibrary::FontLibrary() : saved_(StBase::exe_path) {
  StBase::exe_path = std::string(ZENKA_BUILD_DIR) + "/bin";
  FtLib::FreeFt();
  // Freeing first drops any library already loaded, so InitFt loads from the build's bin; 0 means
  // success.
  loaded_ = FtLib::InitFt() == 0;
}

FontLibrary::~FontLibrary() {
  // The earlier library is not loaded again.
  FtLib::FreeFt();
  StBase::exe_path = saved_;
}

TemplateFolder::TemplateFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The build's data files but its templates, each by a link.
  const std::string templates = "data/" + std::string(TemplateFile::kFolder);
  if (!FileUtil::MakeDirs(dir_.File(templates)) || !FtLib::EnsureLibrary()) return;
  for (const auto& e : fs::directory_iterator(std::string(ZENKA_BUILD_DIR) + "/bin/data", ec))
    if (e.path().filename() != TemplateFile::kFolder)
      fs::create_symlink(e.path(), dir_.File("data/" + e.path().filename().string()), ec);
  // An error left in ec after the linking loop stops here, with ok_ still false.
  if (ec) return;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Fixture("templates"), ec)) names.push_back(e.path().string());
  // Directory order is unspecified, so sorting keeps the designs in a fixed order.
  std::sort(names.begin(), names.end());
  ok_ = !names.empty();
  for (const auto& c : TemplateFile::kCategories) {
    const std::string key = c.key;
    // E.g. with 3 fixtures, "bst" packs 3 designs and "bsa" 12; other categories get an empty
    // pack.
    const int rounds = key == "bst" ? 1 : key == "bsa" ? 4 : 0;
    std::vector<std::unique_ptr<LxSceneHolder>> designs;
    for (int r = 0; r < rounds; r++)
      for (const std::string& n : names) {
        designs.push_back(std::make_unique<LxSceneHolder>());
        // Once ok_ is false, further reads, packs and writes are skipped.
        ok_ = ok_ && DesignForm::Read(*designs.back(), n);
      }
    std::vector<uint8_t> bytes;
    ok_ = ok_ && TemplateFile::Pack(designs, bytes) &&
          FileUtil::WriteAtomic(dir_.File(templates + "/" + key + ".dat"), bytes.data(), bytes.size());
  }
}

bool SavePng(const SImage& picture, const std::string& path) {
  SImage img;  // saving unpremultiplies a copy
  picture.Copy(&img);
  // Only the copy is unpremultiplied, so the caller's picture is unchanged.
  img.Unpremultiply();
  png_image p{};
  p.version = PNG_IMAGE_VERSION;
  p.width = static_cast<png_uint_32>(img.w);
  p.height = static_cast<png_uint_32>(img.h);
  p.format = PNG_FORMAT_BGRA;
  // Stride 0 means rows packed at width times four bytes.
  return png_image_write_to_file(&p, path.c_str(), 0, img.buf, 0, nullptr) != 0;
}

bool RenderPdfPage(const std::string& pdf, int dpi, SImage& out) {
  const std::string stem = pdf + ".page";
  const std::string cmd = "pdftoppm -f 1 -l 1 -singlefile -png -r " + std::to_string(dpi) + " '" + pdf + "' '" +
                          stem + "'";
  // A non-zero status, which includes a missing pdftoppm, gives false.
  if (std::system(cmd.c_str()) != 0) return false;
  const bool ok = out.LoadPng(stem + ".png");
  // The temporary PNG is removed whether or not it loaded.
  std::filesystem::remove(stem + ".png");
  return ok;
}

double MeanDifference(const SImage& a, const SImage& b, const IRect* area) {
  if (a.w != b.w || a.h != b.h) return -1;
  const IRect r = area ? *area : IRect{0, 0, a.w, a.h};
  double total = 0;
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) {
      const uint32_t p = a.buf[y * a.w + x], q = b.buf[y * b.w + x];
      // All four bytes count, so the divisor is four times the area; e.g. 2 pixels with one
      // channel off by 8 give 8 / 8 = 1.
      for (int sh = 0; sh < 32; sh += 8) total += std::abs(int((p >> sh) & 255) - int((q >> sh) & 255));
    }
  // An empty area gives 0 instead of a division by zero.
  return r.IsEmpty() ? 0 : total / (4.0 * r.Width() * r.Height());
}

void RoundedSquareDesign(LxScene& doc, int w, int h, float sx, float sy, const HslColor& colour) {
  // A non-fatal check, so the design is built even without a library.
  EXPECT_TRUE(FtLib::EnsureLibrary());
  doc.fixed = 1;
  doc.cwidth = w;
  doc.cheight = h;
  auto s = std::make_unique<LxShape>();
  CuShape c;
  c.RoundedSquare(1000, 300);
  s->SetOutline(c);
  s->grad.color = colour;
  s->transform = Matrix4::Scaling(sx, sy);
  doc.objs.push_back(std::move(s));
}
