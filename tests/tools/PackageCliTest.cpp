// zenka-cli package: every file of the logo package, read back by other readers where
// the format is not ours to check (the icon file's directory through Python).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "raster/SImage.h"
#include "ToolRun.h"
#include "support/TestSupport.h"

namespace {

// A shell command other than the tools (Python reading the icon file).
ToolRun Shell(const std::string& command) {
  TempDir d;
  const int rc = std::system((command + " >" + d.File("out") + " 2>" + d.File("err")).c_str());
  return ToolRun{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(d.File("out")), ReadFile(d.File("err"))};
}

ToolRun Cli(const std::string& args) {
  TempDir d;
  return Tool(d, "zenka-cli", args);
}

// A wide logo: the mark (a dark navy disc with a light square on it) left of a name.
// mark_name names the mark's group.
std::string WideLogo(const std::string& mark_name) {
  return R"({"format": "zenka-design", "version": 1,
  "settings": {"bkcolor": [0, 0, 240]},
  "root": {"kind": "group", "objects": [
   {"kind": "group", "name": ")" + mark_name + R"(", "objects": [
    {"kind": "shape", "name": "disc",
     "outline": {"points": [[0,-64],[35,-64],[64,-35],[64,0],[64,35],[35,64],[0,64],[-35,64],[-64,35],[-64,0],[-64,-35],[-35,-64]],
                 "tags": [1,2,2,1,2,2,1,2,2,1,2,2], "contours": [11]},
     "transform": [160,0,0,0, 0,160,0,0, 0,0,1,0, -300,0,0,1],
     "gradient": {"color": [160, 200, 50]}},
    {"kind": "shape", "name": "window",
     "outline": {"points": [[0,0],[0,64],[64,64],[64,0]], "tags": [1,1,1,1], "contours": [3]},
     "transform": [60,0,0,0, 0,60,0,0, 0,0,1,0, -300,0,0,1],
     "gradient": {"color": [40, 60, 230]}}
   ]},
   {"kind": "shape", "name": "bar",
    "outline": {"points": [[0,0],[0,10],[100,10],[100,0]], "tags": [1,1,1,1], "contours": [3]},
    "transform": [500,0,0,0, 0,500,0,0, 0,0,1,0, 100,0,0,1],
    "gradient": {"color": [0, 200, 90]},
    "stroke": {"enable": 1, "size": 4, "color": [160, 200, 70]}}
  ]}})";
}

struct Png {
  SImage img;
  bool ok = false;
  explicit Png(const std::string& path) { ok = img.LoadPng(path); }
  bool Opaque() const {
    for (size_t i = 0; i < size_t(img.w) * img.h; i++)
      if ((img.buf[i] >> 24) != 255) return false;
    return true;
  }
  // Width over height of the box of pixels that are not transparent.
  double InkAspect() const {
    int l = img.w, t = img.h, r = -1, b = -1;
    for (int y = 0; y < img.h; y++)
      for (int x = 0; x < img.w; x++)
        if (img.buf[size_t(y) * img.w + x] >> 24) {
          l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    return r < 0 ? 0 : double(r - l + 1) / (b - t + 1);
  }
};

TEST(PackageCli, WritesEveryFileAtItsSize) {
  TempDir d;
  ASSERT_TRUE(WriteFile(d.File("acme.zkd"), WideLogo("mark")));
  const std::string out = d.File("pkg");
  std::filesystem::create_directory(out);
  ASSERT_TRUE(WriteFile(out + "/keep.txt", "mine"));
  ASSERT_TRUE(WriteFile(out + "/favicon.ico", "old"));
  ToolRun r = Cli("package " + d.File("acme.zkd") + " " + out);
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* f : {"acme.svg", "acme.pdf", "acme.png", "favicon.ico", "icon-192.png", "icon-512.png", "apple-touch-icon.png",
                        "avatar-400.png", "acme-mono.svg", "acme-mono.png", "acme-reverse.png", "site.webmanifest",
                        "README.txt"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(out + "/" + f)) << f;
    EXPECT_NE(r.out.find(f), std::string::npos) << f;
  }
  EXPECT_EQ(ReadFile(out + "/keep.txt"), "mine");  // nothing else touched
  EXPECT_EQ(ReadFile(out + "/acme.pdf").substr(0, 5), "%PDF-");

  struct Size {
    const char* file;
    int w, h;
    bool opaque;
  } sizes[] = {{"icon-192.png", 192, 192, false}, {"icon-512.png", 512, 512, false},
               {"apple-touch-icon.png", 180, 180, true}, {"avatar-400.png", 400, 400, true}};
  for (const Size& s : sizes) {
    Png p(out + "/" + s.file);
    ASSERT_TRUE(p.ok) << s.file;
    EXPECT_EQ(p.img.w, s.w) << s.file;
    EXPECT_EQ(p.img.h, s.h) << s.file;
    EXPECT_EQ(p.Opaque(), s.opaque) << s.file;
  }
  Png large(out + "/acme.png");
  ASSERT_TRUE(large.ok);
  EXPECT_EQ(large.img.w, 1024);  // the long side
  EXPECT_LT(large.img.h, 400);
  EXPECT_GT(large.InkAspect(), 2.5);
  // The square icons of this wide logo show its mark, a disc.
  Png icon(out + "/icon-512.png");
  EXPECT_NEAR(icon.InkAspect(), 1.0, 0.05);
  Png reverse(out + "/acme-reverse.png");
  ASSERT_TRUE(reverse.ok);
  EXPECT_TRUE(reverse.Opaque());
  // The darkest colour of the logo, the disc's navy, is dark enough to stand behind it.
  Png mono(out + "/acme-mono.png");
  ASSERT_TRUE(mono.ok);
  // (The reader premultiplies the mono picture's colour, which may lower it by one.)
  const uint32_t behind = reverse.img.buf[0], navy = mono.img.buf[size_t(mono.img.h / 2) * mono.img.w + 10];
  for (int shift : {0, 8, 16})
    EXPECT_NEAR(int(behind >> shift & 0xFF), int(navy >> shift & 0xFF), 1) << shift;

  // The icon file's directory through another reader: three images, 16 and 32 as
  // bitmaps (a 40-byte header), 48 as a PNG file, each inside the file.
  const std::string py =
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "r,t,n=struct.unpack('<HHH',d[:6]); assert (r,t,n)==(0,1,3),(r,t,n)\n"
      "for i,want in enumerate((16,32,48)):\n"
      "  w,h,c,z,p,b,size,off=struct.unpack('<BBBBHHII',d[6+16*i:22+16*i])\n"
      "  assert (w,h,b)==(want,want,32),(w,h,b)\n"
      "  assert off+size<=len(d)\n"
      "  head=d[off:off+8]\n"
      "  if want<48: assert struct.unpack('<Iii',d[off:off+12])==(40,want,2*want)\n"
      "  else: assert head==b'\\x89PNG\\r\\n\\x1a\\n'\n"
      "print('ok')\n";
  ASSERT_TRUE(WriteFile(d.File("ico.py"), py));
  r = Shell("python3 " + d.File("ico.py") + " " + out + "/favicon.ico");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_NE(ReadFile(out + "/site.webmanifest").find("\"icon-512.png\""), std::string::npos);
  EXPECT_NE(ReadFile(out + "/README.txt").find("<link rel=\"icon\" href=\"/favicon.ico\""), std::string::npos);
}

TEST(PackageCli, TheOneColourFormHasOneColourAndKeepsItsShapesApart) {
  TempDir d;
  ASSERT_TRUE(WriteFile(d.File("acme.zkd"), WideLogo("symbol")));  // no mark: whole design
  ToolRun r = Cli("package " + d.File("acme.zkd") + " " + d.File("pkg") + " --name brand --background '#ffcc00'");
  ASSERT_EQ(r.code, 0) << r.err;
  Png mono(d.File("pkg/brand-mono.png"));
  ASSERT_TRUE(mono.ok);
  uint32_t colour = 0;
  size_t visible = 0;
  for (size_t i = 0; i < size_t(mono.img.w) * mono.img.h; i++) {
    const uint32_t px = mono.img.buf[i], a = px >> 24;
    if (a != 255) continue;  // premultiplied: compare the opaque pixels exactly
    visible++;
    if (colour == 0) colour = px;
    ASSERT_EQ(px, colour) << i;
  }
  EXPECT_GT(visible, 1000u);
  // The light window is a hole in the dark disc, not the disc's colour.
  const SImage& m = mono.img;
  const int cx = int(m.w * (60.0 / 760.0)), cy = m.h / 2;  // the disc's centre: 80 of 760 pixels from the left
  EXPECT_EQ(m.buf[size_t(cy) * m.w + cx] >> 24, 0u);
  EXPECT_EQ(m.buf[size_t(cy) * m.w + cx / 4] >> 24, 255u);  // the disc beside it
  // Without a mark, the square icon fits the whole wide design.
  Png icon(d.File("pkg/icon-512.png"));
  EXPECT_GT(icon.InkAspect(), 2.5);
  Png apple(d.File("pkg/apple-touch-icon.png"));
  EXPECT_EQ(apple.img.buf[0], 0xFFFFCC00u);  // the background asked for
}

TEST(PackageCli, RefusalsAndUnwritableFolders) {
  TempDir d;
  ASSERT_TRUE(WriteFile(d.File("acme.zkd"), WideLogo("mark")));
  ASSERT_TRUE(WriteFile(d.File("file"), "x"));
  ToolRun r = Cli("package " + d.File("acme.zkd") + " " + d.File("file") + "/pkg");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File could not be saved: " + d.File("file") + "/pkg"), std::string::npos) << r.err;
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {{"--name ../evil", "the name is letters"},
               {"--name .hidden", "the name is letters"},
               {"--background blue", "#rrggbb"},
               {"--size 3", "the options are"}};
  for (const Case& c : cases) {
    r = Cli("package " + d.File("acme.zkd") + " " + d.File("out") + " " + c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(d.File("out")));
  ASSERT_TRUE(WriteFile(d.File("empty.zkd"), R"({"format": "zenka-design", "version": 1, "root": {"kind": "group"}})"));
  r = Cli("package " + d.File("empty.zkd") + " " + d.File("out"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("The design is empty"), std::string::npos) << r.err;
}

}  // namespace
