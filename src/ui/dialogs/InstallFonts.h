// InstallFonts: "Install Additional Fonts": the system's fonts that load for the
// chosen character set (tried one by one under the "Please Wait..." window), a style
// and a character set, a preview of the choice in the font library's temporary slot
// with a test text, and "Install Selected Font...", which moves the previewed font into
// the font library and lists it in the settings so that it loads at every start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/drawn/FontPreviewWnd.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

class InstallFonts : public Dialog {
 public:
  enum : int {
    IDC_LIST = 1001,
    IDC_STYLE = 1003,
    IDC_CHARSET = 1004,
    IDC_TEST = 1034,
    IDC_INSTALL = 1088,
    IDC_PLACE = 1240,  // the placeholder the preview covers
    IDC_LISTLABEL = 1242,
    IDC_PREVLABEL = 1244,
    IDC_FINST_PREVIEW = 1353,
  };
  // A character set of the list: its name, the character-set number stored as "cs1"
  // and the code page stored as "cs2".
  struct Charset {
    const char* name;
    int cs1;
    int cs2;
  };
  static constexpr Charset kCharsets[13] = {
      {"ANSI", 0, -1},           {"East Europe", 238, 1250}, {"Russian", 204, 1251}, {"Greek", 161, 1253},
      {"Hebrew", 177, 1255},     {"Turkish", 162, 1254},     {"Arabic", 178, 1256},  {"Baltic", 186, 1257},
      {"Chinese BIG5", 136, 950}, {"GB2312", 134, 936},      {"Hangul", 129, 949},   {"Thai", 222, 874},
      {"Shift JIS", 128, 932},
  };
  static constexpr const char* kStyles[4] = {"Regular", "Italic", "Bold", "Bold Italic"};
  static constexpr int kMaxNames = 10000;
  static constexpr const char* kNotSupported = "The font and/or charset is not supported: ";
  static constexpr const char* kInstalled = "The font is already installed: ";

  // The families the system offers for a character-set number (SystemFonts::List by
  // default; tests give a fixed list).
  static std::function<std::vector<std::string>(int cs1)> list_fonts;

  FontPreviewWnd preview;

  InstallFonts();
  ~InstallFonts() override;
  static DlgTemplate Layout();
  // Runs the dialog over owner.
  static void Run(plat::Window* owner);

  // The chosen style (0..3) and character set, out-of-range choices counting as the
  // first.
  int Style() const;
  const Charset& ChosenCharset() const;
  // Builds the list for the chosen character set, then the preview.
  void BuildList();
  // Loads the chosen face into the temporary slot and shows it.
  void Preview();
  // Installs the previewed font.
  void Install();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void PaintClient(SImage& img, const IRect& client) override;

 private:
  void Tell(const std::string& text);
};

}  // namespace ui
