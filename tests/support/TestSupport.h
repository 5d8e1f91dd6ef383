// Test helpers shared by every test program.
//
// Every test runs with a presenter for the fatal report that records the report and
// answers Retry. A report that no ReportCapture expects fails the running test. User
// messages are captured the same way by MessageCapture (uncaptured ones are only
// printed). Settings and user data go to a fresh temporary folder per program.
#pragma once

#include <string>
#include <vector>

class ReportCapture {
 public:
  ReportCapture();
  ~ReportCapture();
  const std::vector<std::string>& Texts() const { return texts_; }
  int Count() const { return static_cast<int>(texts_.size()); }
  // The text of the report's "Error in line: " field of report i.
  std::string FailedLine(int i = 0) const;
  std::vector<std::string> texts_;

 private:
  ReportCapture* prev_;
};

class MessageCapture {
 public:
  MessageCapture();
  ~MessageCapture();
  const std::vector<std::string>& Texts() const { return texts_; }
  int Count() const { return static_cast<int>(texts_.size()); }
  std::vector<std::string> texts_;

 private:
  MessageCapture* prev_;
};

// A temporary folder removed with its contents at the end of its scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// An environment variable set to value (unset when value is null) while this lives;
// its earlier state comes back afterwards.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value);
  ~EnvVar();
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  std::string name_, old_;
  bool had_old_ = false;
};

// The settings store in a fresh folder of its own while this lives (ZENKA_CONFIG_DIR
// points there); the earlier store comes back afterwards.
class SettingsDir {
 public:
  SettingsDir();
  ~SettingsDir();
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  EnvVar folder_;
};

// The packed font library of the build, loaded while this lives (StBase::exe_path
// points at the build's bin folder meanwhile). Loaded() is false when it failed.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  bool Loaded() const { return loaded_; }

 private:
  std::string saved_;
  bool loaded_ = false;
};

// A folder that stands for the executable's: "data" links to the data files the build
// made but the templates, and "data/templates" holds a template file for every
// category: the designs of
// tests/fixtures/templates in "bst", four rounds of them in "bsa" (a grid taller than
// the view), none in the others. Ok() is false when it could not be made.
class TemplateFolder {
 public:
  TemplateFolder();
  const std::string& Path() const { return dir_.Path(); }
  bool Ok() const { return ok_; }

 private:
  TempDir dir_;
  bool ok_ = false;
};

// Writes a picture as a PNG file (straight colour), for golden pictures and for
// looking at what a failing test drew.
class SImage;
bool SavePng(const SImage& picture, const std::string& path);
// The first page of a PDF file as poppler's pdftoppm draws it at dpi, on white paper;
// false when it could not be drawn.
bool RenderPdfPage(const std::string& pdf, int dpi, SImage& out);
// The mean absolute difference of two pictures per channel and pixel, over area (the
// whole picture when null); -1 when their sizes differ.
struct IRect;
double MeanDifference(const SImage& a, const SImage& b, const IRect* area = nullptr);

// A 10 x 10 square outline from (0, 0): the geometry of many tests' shapes.
class CuShape;
void SquareOutline(CuShape& out);

// The design of the export, print and dialog tests: a fixed w x h canvas holding a
// rounded square of sx x sy pixels in its middle, filled with colour. The FreeType
// handle is made when there is none.
class LxScene;
struct HslColor;
void RoundedSquareDesign(LxScene& doc, int w, int h, float sx, float sy, const HslColor& colour);

// The path of a file in tests/fixtures.
std::string Fixture(const std::string& relative);
bool WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
