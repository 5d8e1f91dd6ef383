/*
 * Runs the library, template and sheet commands: it lists the shape, style, gradient, font and
 * template libraries, writes one template as a design, and draws contact sheets as PNG files. A
 * sheet is an SImage sized and titled by StartSheet, then filled cell by cell with a background
 * and entries drawn through Label, DrawEntry or DrawAt, and finally written by Save through
 * WritePng. Every drawn object gets a transform, then Update with identity matrices, and is
 * rendered only when Update returns 0. Libraries are loaded on demand through StartLibraries.
 * Failures print through Fail and give status 1, and argument errors go to CliUsageError, which
 * gives 2.
 */
#include "LibraryCommands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Help.h"
#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "library/GradPresets.h"
#include "library/Libraries.h"
#include "library/TemplateFile.h"
#include "output/PngRowWriter.h"
#include "raster/Gradient.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/ObjFactory.h"
#include "scene/LxText.h"

namespace {

// The sheet's ground, also passed to WriteRows when the PNG is written.
constexpr uint32_t kPaper = 0xFFFFFFFFu;
constexpr uint32_t kRule = 0xFFE2E4E8u;
constexpr const char* kLabelFont = "Roboto Regular";
constexpr const char* kTitleFont = "Montserrat Bold";

// Prints "zenka-cli: " and the text on standard error; 1 is the status for a missing library,
// category or file.
int Fail(const std::string& text) {
  std::fprintf(stderr, "zenka-cli: %s\n", text.c_str());
  return 1;
}

// The libraries and the fonts, as at start-up; a library file that does not load has
// shown its message and ended the tool through the fatal report.
void StartLibraries() {
  if (Libraries::InitFt() != 0) FtLib::EnsureLibrary();
}

// A line of text in the font, its left edge (or centre) at x and its middle at y.
void Label(SImage& img, const std::string& text, float x, float y, float size, const char* font,
           HslColor colour, int align) {
  LxText t;
  t.text = text;
  t.font = font;
  // The vertical centring is added to whatever horizontal alignment is given, so y is always the
  // line's middle.
  t.align = align | LXT_VCENTER_OUTLINE;
  t.SetColor(colour, 1);
  t.transform = Matrix4::Scaling(size, size) * Matrix4::Translation(x, y);
  const Matrix4 id;
  // Nothing is drawn when Update reports failure (nonzero).
  if (t.Update(id, id, id) == 0) t.Render(img, {0, 0});
}

// Shortens a name until it fits width pixels at the size.
std::string Fit(const std::string& text, float width, float size) {
  std::string s = text;
  LxText t;
  t.font = kLabelFont;
  t.align = LXT_CENTER | LXT_VCENTER_OUTLINE;
  const Matrix4 id;
  // Each round cuts four characters and appends "...", leaving one character fewer than before.
  // "Hexagon star" (12) becomes "Hexagon ..." (11) and then "Hexagon..." (10). The loop stops when
  // the text fits, when Update fails, or at three characters.
  while (s.size() > 3) {
    t.text = s;
    t.transform = Matrix4::Scaling(size, size);
    // The text changed, so it is invalidated before Update measures it again into t.rect.
    t.Invalidate();
    if (t.Update(id, id, id) != 0 || t.rect.right - t.rect.left <= width) break;
    // After the cut, UTF-8 continuation bytes (10xxxxxx) sitting just before the ellipsis are
    // removed one at a time by the loop below.
    s = s.substr(0, s.size() - 4) + "...";
    while (!s.empty() && (static_cast<unsigned char>(s[s.size() - 4]) & 0xC0) == 0x80) s.erase(s.size() - 4, 1);
  }
  return s;
}

bool WritePng(SImage& img, const std::string& path) {
  AtomicFile file;
  PngRowWriter writer(true);
  // The steps run in order and stop at the first failure; Commit is reached only when every step
  // has succeeded.
  if (!file.Open(path) || !writer.Create() || !writer.Begin(file.Stream(), img.w, img.h, 72) ||
      !writer.WriteRows(img, kPaper) || !writer.Finish())
    return false;
  return file.Commit();
}

int Save(SImage& img, const std::string& path) {
  if (!WritePng(img, path)) return Fail("cannot write " + path);
  return 0;
}

// A blank sheet of cols x rows cells under a title naming what it shows and how many.
void StartSheet(SImage& img, const std::string& title, int n, int cols, int cw, int ch, int top) {
  // The row count rounds up: 17 entries in 8 columns need 3 rows. The extra 8 pixels leave a
  // margin below the last row.
  const int rows = (n + cols - 1) / cols;
  img.Create(cols * cw, top + rows * ch + 8);
  img.Fill(kPaper);
  // The title carries the count, for example "Styles  (40)", drawn in the title font at (16, 28).
  Label(img, title + "  (" + std::to_string(n) + ")", 16, 28, 26, kTitleFont, {0, 0, 40}, LXT_LEFT);
}

// A copy of an entry placed with its centre at (x, y), size pixels across.
void DrawEntry(SImage& img, const LxObj& entry, float x, float y, float size) {
  // A fresh object of the entry's type receives the copy; a type that MakeObject cannot build
  // draws nothing.
  std::unique_ptr<LxObj> copy = LxGroup::MakeObject(entry.type);
  if (!copy) return;
  entry.CopyTo(*copy);
  if (auto* g = dynamic_cast<LxGroup*>(copy.get())) g->Normalize();
  copy->transform = Matrix4::Scaling(size, size) * Matrix4::Translation(x, y);
  if (auto* g = dynamic_cast<LxGroup*>(copy.get()))
    for (auto& c : g->objs) c->transform = c->transform * Matrix4::Scaling(size, size) * Matrix4::Translation(x, y);
  const Matrix4 id;
  if (copy->Update(id, id, id) == 0) copy->Render(img, {0, 0});
}

int FindCategory(const std::string& key) {
  char* end = nullptr;
  const long n = std::strtol(key.c_str(), &end, 10);
  // A key that is wholly a decimal number is taken only as an index and never as a name: "3" is
  // category 3 when it exists, and "99" gives -1. An empty key skips this step and is looked up by
  // name.
  if (end && !*end && !key.empty()) return n >= 0 && n < Libraries::slib.CountCats() ? static_cast<int>(n) : -1;
  for (int c = 0; c < Libraries::slib.CountCats(); c++)
    if (Libraries::slib.CatName(c) == key) return c;
  return -1;
}

int ShapeSheet(const std::string& key, const std::string& out) {
  StartLibraries();
  const int cat = FindCategory(key);
  if (cat < 0) return Fail("no shape category '" + key + "'");
  const int n = Libraries::slib.CountShapes(cat);
  // Eight columns of square 132-pixel cells sit under a 56-pixel title band.
  const int cols = 8, cell = 132, top = 56;
  SImage img;
  StartSheet(img, Libraries::slib.CatName(cat), n, cols, cell, cell, top);
  for (int i = 0; i < n; i++) {
    // For example, entry 9 lies in column 1, row 1, so its cell starts at (132, 188).
    const float x = static_cast<float>((i % cols) * cell), y = static_cast<float>(top + (i / cols) * cell);
    img.FillRect({static_cast<int>(x) + 4, static_cast<int>(y) + 4, static_cast<int>(x) + cell - 4,
                  static_cast<int>(y) + cell - 4},
                 0xFFF6F7F9u);
    // The shape is drawn 76 pixels across, centred 52 pixels below the cell's top. The name sits
    // 18 pixels above the cell's bottom and is shortened to 120 pixels at size 13.
    DrawEntry(img, *Libraries::slib.GetShape(cat, i), x + cell / 2.0f, y + 52, 76);
    Label(img, Fit(Libraries::slib.GetShape(cat, i)->objname, cell - 12, 13), x + cell / 2.0f, y + cell - 18, 13,
          kLabelFont, {0, 0, 70}, LXT_CENTER);
  }
  return Save(img, out);
}

int StyleSheet(const std::string& out) {
  StartLibraries();
  if (!Libraries::stlib.LoadLib()) return 1;
  LxStyleLib& lib = Libraries::stlib;
  // objs[0] is not shown: the sheet counts and draws styles 1 to size - 1, numbering them from 1.
  const int n = static_cast<int>(lib.objs.size()) - 1;
  const int cols = 2, cw = 660, ch = 150, top = 56;
  SImage img;
  StartSheet(img, "Styles", n, cols, cw, ch, top);
  // The styles window's grid: columns darker to lighter, rows round the colour circle,
  // the last row grey.
  const int gcols = 5, grows = 4;
  for (int s = 1; s <= n; s++) {
    const int x = ((s - 1) % cols) * cw, y = top + ((s - 1) / cols) * ch;
    img.FillRect({x + 4, y + 4, x + cw - 4, y + ch - 4}, 0xFFF6F7F9u);
    Label(img, std::to_string(s) + "  " + lib.objs[s]->objname, x + 14.0f, y + 18.0f, 15, kLabelFont, {0, 0, 50},
          LXT_LEFT);
    // One variant, from the middle column (gcols / 2 = 2) of the first row, is drawn 84 pixels
    // large at the cell's left.
    if (auto v = lib.GetVariant(s, gcols / 2, 0, gcols, grows, nullptr))
      LxStyleLib::DrawItem(img, {x + 70, y + 82}, *v, 84);
    LxText text;
    text.text = "Logo";
    text.font = "Poppins Black Regular";
    // The title font stands in when this display face is not installed.
    if (!FtLib::FontExists(text.font)) text.font = kTitleFont;
    text.align = LXT_CENTER | LXT_VCENTER_OUTLINE;
    text.ApplyStyle(*lib.objs[s]);
    // The styled word is drawn 78 pixels high, centred 220 pixels into the cell and 84 pixels
    // below its top.
    text.transform = Matrix4::Scaling(78, 78) * Matrix4::Translation(x + 220.0f, y + 84.0f);
    const Matrix4 id;
    if (text.Update(id, id, id) == 0) text.Render(img, {0, 0});
    // The whole 5 x 4 grid of variants is drawn at 24 pixels, 60 apart across and 30 down,
    // starting 356 pixels into the cell; a variant GetVariant does not give leaves its place
    // blank.
    for (int r = 0; r < grows; r++)
      for (int c = 0; c < gcols; c++)
        if (auto v = lib.GetVariant(s, c, r, gcols, grows, nullptr))
          LxStyleLib::DrawItem(img, {x + 356 + c * 60, y + 44 + r * 30}, *v, 24);
  }
  return Save(img, out);
}

int GradientSheet(const std::string& out) {
  GradPresets presets;
  // A preset file that does not load gives 1.
  if (!presets.Load()) return 1;
  FtLib::EnsureLibrary();
  if (FtLib::InitFt() != 0) FtLib::EnsureLibrary();
  const int n = static_cast<int>(presets.list.size());
  const int cols = 3, cw = 340, ch = 92, top = 56;
  SImage img;
  StartSheet(img, "Gradients", n, cols, cw, ch, top);
  for (int i = 0; i < n; i++) {
    const int x = (i % cols) * cw, y = top + (i / cols) * ch;
    // Each preset is copied and aimed across its own strip, a 320 x 50 band from x + 10 to x + cw
    // - 10, with the gradient running left to right along the middle line y + 33.
    Gradient g = presets.list[i].gd;
    g.rct = {x + 10, y + 8, x + cw - 10, y + 58};
    g.from = {x + 10, y + 33};
    g.to = {x + cw - 10, y + 33};
    // A kRule frame one pixel wider than the strip on every side.
    img.FillRect({x + 9, y + 7, x + cw - 9, y + 59}, kRule);
    // A checkerboard shows the transparent parts.
    for (int cy = 0; cy < 50; cy += 10)
      for (int cx = 0; cx < cw - 20; cx += 10)
        img.FillRect({x + 10 + cx, y + 8 + cy, std::min(x + 10 + cx + 10, x + cw - 10), y + 8 + cy + 10},
                     ((cx + cy) / 10) % 2 ? 0xFFD9DCE1u : 0xFFFFFFFFu);
    // The gradient is filled over the checkerboard, so its transparent parts let the squares show
    // through.
    FillGradient(img, g);
    Label(img, presets.list[i].name, x + 12.0f, y + 74.0f, 14, kLabelFont, {0, 0, 50}, LXT_LEFT);
  }
  return Save(img, out);
}

// The template file of a category given by its key or its index; -1 when there is
// no such category.
int TemplateCategory(const std::string& key) {
  char* end = nullptr;
  const long n = std::strtol(key.c_str(), &end, 10);
  // The same number rule as FindCategory, against the template category count; any other key goes
  // to TemplateFile::FindCategory.
  if (end && !*end && !key.empty()) return n >= 0 && n < TemplateFile::kCategoryCount ? static_cast<int>(n) : -1;
  return TemplateFile::FindCategory(key);
}

// The width of the template dialog's view at the dialog's full size (1000 pixels wide,
// its frame, the category column and the scroll bar taken off): the sheet lays the
// thumbnails out as the dialog does there.
constexpr int kTemplateViewWidth = 774;

// The options --name TEXT and --tagline TEXT from argv[from] on; false for anything
// else.
bool TextOptions(int argc, char** argv, int from, std::string& name, std::string& tagline) {
  // Options come in pairs from argv[from] on; a repeated option keeps its last value, and when
  // nothing is left (from >= argc) the list is accepted.
  for (int i = from; i < argc; i += 2) {
    const std::string option = argv[i];
    // An option with no value after it, or any option other than these two, refuses the whole
    // list.
    if (i + 1 >= argc || (option != "--name" && option != "--tagline")) return false;
    (option == "--name" ? name : tagline) = argv[i + 1];
  }
  return true;
}

// The templates of a category with the user's name and tagline; -1 for no such
// category, 1 when its file did not load (the message is out), else 0.
int LoadTemplates(const std::string& key, const std::string& name, const std::string& tagline, TemplateFile& tmp,
                  int& cat) {
  // The category is checked before the libraries are loaded, so a wrong key fails without loading
  // them.
  cat = TemplateCategory(key);
  if (cat < 0) return -1;
  StartLibraries();
  if (!tmp.Load(TemplateFile::CategoryPath(TemplateFile::kCategories[cat].key))) return 1;
  // PutTexts receives the name and tagline even when they are empty, as they are for a sheet drawn
  // without options.
  tmp.PutTexts(name, tagline);
  return 0;
}

int TemplateSheet(const std::string& key, const std::string& out, const std::string& name,
                  const std::string& tagline) {
  TemplateFile tmp;
  int cat = 0;
  if (const int rc = LoadTemplates(key, name, tagline, tmp, cat); rc != 0)
    return rc < 0 ? Fail("no template category '" + key + "' (zenka-cli library templates lists them)") : 1;
  float cell = 0;
  int bottom = 0;
  // Arrange lays the templates out for the 774-pixel view and returns the cell size and the
  // layout's bottom in units of cell. The picture's height is then both margins plus bottom *
  // cell, rounded up.
  tmp.Arrange(kTemplateViewWidth, cell, bottom);
  const int top = 56;
  const int height = TmpScene::kMargin * 2 + static_cast<int>(std::ceil(static_cast<float>(bottom) * cell));
  SImage img;
  img.Create(kTemplateViewWidth, top + height);
  // The dialog's blue-grey backdrop behind the thumbnails.
  RampRect(img, 0, 0, img.w, img.h / 4, 0xFFE0E8EEu, 0xFFECECF1u, std::numbers::pi_v<float> / 2, 1);
  RampRect(img, 0, img.h / 4, img.w, img.h - img.h / 4, 0xFFECECF1u, 0xFFBDD4E0u, std::numbers::pi_v<float> / 2, 1);
  Label(img, std::string(TemplateFile::kCategories[cat].name) + "  (" + std::to_string(tmp.list.size()) + ")", 16, 28,
        26, kTitleFont, {140, 40, 60}, LXT_LEFT);
  for (auto& t : tmp.list) {
    float w = 0, h = 0;
    // PlaceThumb sets t->hit to the thumbnail's rectangle and gives its drawn size in w and h; the
    // title band's height is passed as the top offset.
    t->PlaceThumb(cell, top, &w, &h);
    const IRect& r = t->hit;
    // A ramp at the template's own angle lies under the thumbnail, inside its rectangle.
    RampRect(img, r.left, r.top, r.Width(), r.Height(), 0x32FFFFFFu, 0xC8FFFFFFu, t->ramp, 2);
    t->DrawThumb(img, r, w, h);
    // Four one-pixel rectangles along the top, bottom, left and right edges frame each thumbnail.
    for (const IRect& edge : {IRect{r.left, r.top, r.right, r.top + 1}, IRect{r.left, r.bottom - 1, r.right, r.bottom},
                              IRect{r.left, r.top, r.left + 1, r.bottom}, IRect{r.right - 1, r.top, r.right, r.bottom}})
      img.FillRect(edge, 0xFFAFBDC6u);
  }
  return Save(img, out);
}

// A copy of an object drawn with its document origin at (x, y).
void DrawAt(SImage& img, const LxObj& o, float x, float y) {
  std::unique_ptr<LxObj> copy = ObjFactory::Copy(o);
  if (!copy) return;
  // The move is multiplied after the object's own transform, so its document origin lands at (x,
  // y).
  copy->transform = copy->transform * Matrix4::Translation(x, y);
  // The copy is drawn unselected, whatever the source's selection.
  copy->SetSel(0);
  const Matrix4 id;
  if (copy->Update(id, id, id) == 0) copy->Render(img, {0, 0});
}

// The path operations at work: a styled shape under a text, the four booleans of the
// two (each with the shape's style), a ring cut from a circle, and a slanted, warped
// text beside the shape made of it.
int BooleanSheet(const std::string& out) {
  StartLibraries();
  const LxObj* circle = Libraries::slib.GetShape(ShapeLib::kBasicCat, ShapeLib::kCircle);
  if (!circle) return Fail("no circle in the shape library");
  const int cols = 4, cw = 300, ch = 250, top = 56;
  SImage img;
  // Eight cells in four columns make two rows.
  StartSheet(img, "Path operations", 8, cols, cw, ch, top);
  auto cell = [&](int i, const char* label, const std::vector<const LxObj*>& objects) {
    // Cell i sits at column i % 4 and row i / 4, so cell 5 starts at (300, 306).
    const float x = static_cast<float>((i % cols) * cw), y = static_cast<float>(top + (i / cols) * ch);
    img.FillRect({static_cast<int>(x) + 4, static_cast<int>(y) + 4, static_cast<int>(x) + cw - 4,
                  static_cast<int>(y) + ch - 4},
                 0xFFF6F7F9u);
    // Every object is drawn with its document origin at the cell's centre, raised 10 pixels to
    // leave room for the label.
    for (const LxObj* o : objects) DrawAt(img, *o, x + cw / 2.0f, y + ch / 2.0f - 10);
    Label(img, label, x + cw / 2.0f, y + ch - 20.0f, 15, kLabelFont, {0, 0, 60}, LXT_CENTER);
  };

  LxScene doc;
  auto shape = std::make_unique<LxShape>();
  circle->CopyTo(*shape);
  // The circle is 150 units wide and centred at (-35, 0); the text is at (45, 10), so the two
  // overlap near the origin.
  shape->transform = Matrix4::Scaling(150, 150) * Matrix4::Translation(-35, 0);
  shape->grad.fill = 1;
  shape->grad.gd.colors.clear();
  shape->grad.gd.opacs.clear();
  shape->grad.gd.AddStop(0, 1, {140, 200, 170});
  shape->grad.gd.AddStop(1, 1, {170, 220, 80});
  shape->stroke.enable = 1;
  shape->stroke.color = {170, 240, 40};
  shape->stroke.size = 3;
  shape->outshad.enable = 1;
  shape->outshad.opacity = 0.5f;
  auto text = std::make_unique<LxText>();
  text->text = "Zk";
  text->font = kTitleFont;
  text->transform = Matrix4::Scaling(140, 140) * Matrix4::Translation(45, 10);
  text->SetColor({10, 220, 120}, 0.8f);
  doc.objs.push_back(std::move(shape));
  doc.objs.push_back(std::move(text));
  doc.SelectAll(1);
  cell(0, "Shape and text", {doc.objs[0].get(), doc.objs[1].get()});
  const std::pair<PathBoolean::Op, const char*> ops[] = {{PathBoolean::Op::kUnion, "Union"},
                                                         {PathBoolean::Op::kSubtract, "Subtract"},
                                                         {PathBoolean::Op::kIntersect, "Intersect"},
                                                         {PathBoolean::Op::kExclude, "Exclude"}};
  int i = 1;
  for (const auto& [op, label] : ops) {
    // A null result ends the sheet with status 1 and the operation's name.
    const std::unique_ptr<LxShape> result = doc.CombinedPaths(op);
    if (!result) return Fail(std::string(label) + " gave nothing");
    cell(i++, label, {result.get()});
  }

  // A ring: a smaller circle cut from the centre of the shape.
  doc.objs.resize(1);
  // The resize(1) above kept only the styled circle; this smaller circle, 80 units at the same
  // centre, is the part cut out of it.
  auto inner = std::make_unique<LxShape>();
  circle->CopyTo(*inner);
  inner->transform = Matrix4::Scaling(80, 80) * Matrix4::Translation(-35, 0);
  doc.objs.push_back(std::move(inner));
  // The object list has changed, so both circles are selected again before they are combined.
  doc.SelectAll(1);
  const std::unique_ptr<LxShape> ring = doc.CombinedPaths(PathBoolean::Op::kSubtract);
  if (!ring) return Fail("the ring gave nothing");
  // The ring is shifted 35 units right, undoing the -35 of both circles, so it is centred in its
  // cell.
  ring->transform = ring->transform * Matrix4::Translation(35, 0);
  cell(5, "Subtract: a ring", {ring.get()});

  LxText line;
  line.text = "Wavy";
  line.font = kTitleFont;
  line.transform = Matrix4::Scaling(110, 110);
  line.italic = 0.3f;
  line.spacing = 0.05f;
  line.warp = 4;
  line.embolden = 0.15f;
  line.SetColor({150, 200, 110}, 1);
  line.stroke.enable = 1;
  line.stroke.size = 6;
  cell(6, "Text", {&line});
  // ToShape turns the styled text into a shape for the last cell; a null result gives status 1.
  const std::unique_ptr<LxShape> turned = line.ToShape();
  if (!turned) return Fail("the text gave no shape");
  cell(7, "Text to Shape", {turned.get()});
  return Save(img, out);
}

const char* FontSource(const FontRecord& r) {
  // Checked in this order, so a record with both a file and fdt counts as "system".
  if (!r.file.empty()) return "system";
  return r.fdt ? "packed" : "user";
}

}  // namespace

int LibraryCommand(int argc, char** argv) {
  // Exactly one argument, the library's name, is allowed; anything else is a usage error (2).
  if (argc != 3) return CliUsageError(FindCliCommand("library"));
  const std::string what = argv[2];
  if (what == "shapes") {
    StartLibraries();
    for (int c = 0; c < Libraries::slib.CountCats(); c++)
      std::printf("%d\t%s\t%d\n", c, Libraries::slib.CatName(c).c_str(), Libraries::slib.CountShapes(c));
    return 0;
  }
  if (what == "styles") {
    FtLib::EnsureLibrary();
    // A style library that does not load gives 1.
    if (!Libraries::stlib.LoadLib()) return 1;
    std::vector<std::string> names;
    Libraries::stlib.StyleNames(names);
    for (size_t i = 0; i < names.size(); i++) std::printf("%zu\t%s\n", i, names[i].c_str());
    return 0;
  }
  if (what == "gradients") {
    GradPresets presets;
    if (!presets.Load()) return 1;
    for (size_t i = 0; i < presets.list.size(); i++) std::printf("%zu\t%s\n", i, presets.list[i].name.c_str());
    return 0;
  }
  if (what == "fonts") {
    StartLibraries();
    for (int i = 0; i < FtLib::n_fonts; i++)
      std::printf("%d\t%s\t%s\n", i, FtLib::fonts[i].name.c_str(), FontSource(FtLib::fonts[i]));
    return 0;
  }
  if (what == "templates") {
    StartLibraries();
    int rc = 0;
    for (const auto& c : TemplateFile::kCategories) {
      TemplateFile tmp;
      // A category whose file fails still gets a line with whatever count tmp holds. The status
      // becomes 1, and the loop goes on to the remaining categories.
      if (!tmp.Load(TemplateFile::CategoryPath(c.key))) rc = 1;
      std::printf("%s\t%s\t%zu\n", c.key, c.name, tmp.list.size());
    }
    return rc;
  }
  return Fail("no library '" + what + "' (shapes, styles, gradients, fonts, templates)");
}

int TemplateCommand(int argc, char** argv) {
  std::string name, tagline;
  // argv[2] is KEY, argv[3] is N and argv[4] is OUT; the options start at argv[5].
  if (argc < 5 || !TextOptions(argc, argv, 5, name, tagline)) return CliUsageError(FindCliCommand("template"));
  const std::string key = argv[2];
  char* end = nullptr;
  const long n = std::strtol(argv[3], &end, 10);
  // N must be wholly a decimal number, so "2x" or an empty N is a usage error. A negative N passes
  // here and is refused by the range check after loading.
  if (!end || *end || end == argv[3]) return CliUsageError(FindCliCommand("template"));
  TemplateFile tmp;
  int cat = 0;
  if (const int rc = LoadTemplates(key, name, tagline, tmp, cat); rc != 0)
    return rc < 0 ? Fail("no template category '" + key + "' (zenka-cli library templates lists them)") : 1;
  // The range is checked only after the category has loaded, so the message can give its size.
  if (n < 0 || n >= static_cast<long>(tmp.list.size()))
    return Fail("no template " + std::string(argv[3]) + " in '" + key + "' (it holds " +
                std::to_string(tmp.list.size()) + ")");
  LxScene doc;
  tmp.list[static_cast<size_t>(n)]->ApplyTo(doc, 1.0f);
  return doc.Save(argv[4]) ? 0 : 1;  // Save has shown its message
}

int SheetCommand(int argc, char** argv) {
  // A missing kind reads as "", which matches no kind and ends in Fail.
  const std::string what = argc >= 3 ? argv[2] : "";
  // Templates with more than five arguments carry --name and --tagline options from argv[5]; with
  // exactly five arguments there are none, as handled below.
  if (what == "templates" && argc > 5) {
    std::string name, tagline;
    if (!TextOptions(argc, argv, 5, name, tagline)) return CliUsageError(FindCliCommand("sheet"));
    return TemplateSheet(argv[3], argv[4], name, tagline);
  }
  if (what == "shapes" && argc == 5) return ShapeSheet(argv[3], argv[4]);
  if (what == "styles" && argc == 4) return StyleSheet(argv[3]);
  if (what == "gradients" && argc == 4) return GradientSheet(argv[3]);
  if (what == "templates" && argc == 5) return TemplateSheet(argv[3], argv[4], "", "");
  if (what == "booleans" && argc == 4) return BooleanSheet(argv[3]);
  // A known kind with the wrong count of arguments is a usage error (2); an unknown kind falls to
  // Fail (1).
  if (what == "shapes" || what == "styles" || what == "gradients" || what == "templates" || what == "booleans")
    return CliUsageError(FindCliCommand("sheet"));
  return Fail("no sheet of '" + what + "' (shapes, styles, gradients, templates, booleans)");
}
