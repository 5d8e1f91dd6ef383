// The style editor's sliders: each offers the range that the design keeps of its key,
// the range its style record's field declares, and nothing beyond it.
#include <cstdint>
#include <memory>
#include <optional>

#include "raster/BitmapMan.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "ui/controls/ControlTestUtil.h"
#include "ui/styleeditor/StylePage.h"

namespace ctl_test {
namespace {

using namespace ui;

class StylePageTest : public ControlTest {
 protected:
  static constexpr ParamValue kNone = INT64_MIN;

  // The gloss page draws the gloss's outline with FreeType.
  static void SetUpTestSuite() { ASSERT_TRUE(FtLib::EnsureLibrary()); }

  // A selected text: it answers the keys of every page.
  StylePageTest() {
    doc.objs.push_back(std::make_unique<LxText>());
    doc.objs[0]->SetSel(1);
    doc.selected = 1;
  }
  // The key's value in the design; kNone when nothing answers it.
  ParamValue Value(const std::string& key) {
    ParamValue v = kNone;
    doc.GetParam(key, v);
    return v;
  }
  // The key's value after v was set and the design brought into what the program draws,
  // as a file's values are.
  ParamValue Kept(const std::string& key, ParamValue v) {
    doc.SetParam(key, v);
    EXPECT_TRUE(doc.Settle(pictures));
    return Value(key);
  }
  // The user types v into the slider's number box.
  void Type(FcSlider& s, ParamValue v) {
    s.edit.SetValueText(std::to_string(v));
    hl.Settle();
  }

  LxScene doc;
  BitmapMan pictures;
};

TEST_F(StylePageTest, EverySliderOffersTheRangeItsKeyKeeps) {
  int sliders = 0;
  for (int id : ui::kFormOrder) {
    StylePage page(&doc, id);
    ASSERT_TRUE(page.Create(&main, {0, 0, 360, 280}));
    for (const auto& c : page.ctrl) {
      auto* s = dynamic_cast<FcSlider*>(c.get());
      if (!s) continue;
      sliders++;
      const std::string& key = c->key;
      const int lo = s->slider.minimum, hi = s->slider.maximum;
      SCOPED_TRACE(key + " offers " + std::to_string(lo) + ".." + std::to_string(hi));
      // Both ends reach the design through the number box; beyond them it sends nothing.
      Type(*s, hi);
      Type(*s, lo);
      EXPECT_EQ(Value(key), lo);
      Type(*s, hi);
      EXPECT_EQ(Value(key), hi);
      Type(*s, hi + 1);
      Type(*s, lo - 1);
      EXPECT_EQ(Value(key), hi);
      // The design keeps both ends when it is read back.
      EXPECT_EQ(Kept(key, lo), lo);
      EXPECT_EQ(Kept(key, hi), hi);
      // A style record's number read from a file is brought to exactly these ends;
      // angles are not brought anywhere (they turn) and the slider offers one turn.
      const std::optional<StyleField> f = StylePage::KeyField(key);
      if (f && f->kind == FieldKind::kAngle) {
        EXPECT_EQ(hi - lo, 360);
      } else if (f) {
        EXPECT_EQ(Kept(key, lo - 1), lo);
        EXPECT_EQ(Kept(key, hi + 1), hi);
      }
    }
  }
  EXPECT_EQ(sliders, 43) << "every page was built with all its sliders";
}

}  // namespace
}  // namespace ctl_test
