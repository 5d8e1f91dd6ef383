"""Business, abstract: geometric marks with a confident sans."""
from zkt import *

cat = Category("bsa")

# ---- 01 three rounded diamonds overlapping in a cool ramp
f = "Montserrat Black Regular"
vertexa = text("VERTEXA", f, 0, 0, caps(f, 30), "#1d2b4f", spacing=0.12)
cat.add("vertexa-cloud", stack([
    group([
        shape("Basic shapes/Diamond, rounded", -36, 0, 92, "#22c1c3", opacity=0.9),
        shape("Basic shapes/Diamond, rounded", 0, 0, 92, "#1e88c7", opacity=0.9),
        shape("Basic shapes/Diamond, rounded", 36, 0, 92, "#2b4fb3", opacity=0.9),
    ], name="mark"),
    vertexa,
    tagline(text("CLOUD INFRASTRUCTURE", "Montserrat Regular", 0, 0,
                 caps("Montserrat Regular", 9), "#1e88c7"), vertexa),
], [22, 12]))

# ---- 02 two rings overlapping, a lower-case name
f = "Poppins Bold"
cat.add("corelink-networks", hlock(
    group([
        shape("Basic shapes/Ring", -25, 0, 86, "#183a5a"),
        shape("Basic shapes/Ring", 25, 0, 86, "#ff6f59", opacity=0.92),
    ], name="mark"),
    [text("corelink", f, 0, 0, caps(f, 40), "#183a5a"),
     text("NETWORK SOLUTIONS", "Poppins Regular", 0, 0, caps("Poppins Regular", 10),
          "#ff6f59", spacing=0.36)],
    24, [12]))

# ---- 03 (very wide) ascending slanted bars, a name in two weights
bars = [("M0 70 L14 70 L26 40 L12 40 Z", "#1f4e8c"),
        ("M22 70 L36 70 L56 20 L42 20 Z", "#0f2747"),
        ("M44 70 L58 70 L86 0 L72 0 Z", "#d4a843")]
f1, f2 = "Raleway Black Regular", "Raleway Regular"
north = text("NORTHBEAM", f1, 0, 0, caps(f1, 30), "#0f2747", spacing=0.08)
capital = text("CAPITAL", f2, 0, 0, caps(f2, 30), "#b38a2e", spacing=0.08)
mark = group([placed(d, c) for d, c in bars], name="mark")
m = ink(mark)
set_left(north, m[2] + 24)
set_cy(north, (m[1] + m[3]) / 2 + 6)
set_left(capital, ink(north)[2] + 14)
move(capital, 0, ink(north)[3] - ink(capital)[3])
as_name(north)
capital["name"] = "tagline"  # the descriptor beside the name, lighter in weight and colour
cat.add("northbeam-capital", [mark, north, capital])

# ---- 04 nested quarter circles in a teal ramp
arcs = []
for size, color in [(112, "#0f5257"), (86, "#1d7f86"), (60, "#3fb0ac"), (34, "#a6e1d8")]:
    arcs.append(shape("Basic shapes/Quarter circle", size / 2, -size / 2, size, color))
f = "Lato Bold"
cat.add("arcwell-advisory", hlock(
    group(arcs, name="mark"),
    [text("Arcwell", f, 0, 0, caps(f, 44), "#0f3d40"),
     text("WEALTH ADVISORY", "Lato Regular", 0, 0, caps("Lato Regular", 11), "#1d7f86",
          spacing=0.36)],
    26, [14], align="centre"))

# ---- 05 four tiles, one in the accent colour
tiles = []
for i, (dx, dy) in enumerate([(-24, -24), (24, -24), (-24, 24), (24, 24)]):
    tiles.append(shape("Basic shapes/Rounded square", dx, dy, 42,
                       "#f2b134" if i == 1 else "#26324a"))
f = "League Spartan Bold"
quad = text("QUADRANT", f, 0, 0, caps(f, 32), "#26324a", spacing=0.06)
cat.add("quadrant-partners", stack([
    group(tiles, name="mark"),
    quad,
    tagline(text("STRATEGY PARTNERS", "Open Sans Regular", 0, 0,
                 caps("Open Sans Regular", 10), "#c98c0e"), quad),
], [20, 12]))

# ---- 06 (tall) five stacked layers, a condensed name
layers = []
for i, color in reversed(list(enumerate(["#8f75ff", "#7b5cff", "#5a43d6", "#3f2fa8",
                                          "#2a1f78"]))):
    layers.append(shape("Basic shapes/Diamond", 0, i * 32, 132, color, h=68,
                        stroke=stroke(4, "#ffffff", 1)))
f = "Bebas Neue Regular"
stratum = text("STRATUM", f, 0, 0, caps(f, 36), "#2a1f78", spacing=0.06)
cat.add("stratum-data", stack([
    group(layers, name="mark"),
    stratum,
    tagline(text("DATA PLATFORM", "Roboto Condensed Bold", 0, 0,
                 caps("Roboto Condensed Bold", 10), "#5a43d6"), stratum),
], [24, 10]))

# ---- 07 three hexagons in a violet gradient, a wide geometric name
f = "Orbitron Bold"
nexora = text("NEXORA", f, 0, 0, caps(f, 28), "#2b1a5a", spacing=0.16)
cat.add("nexora-software", stack([
    shape("Abstract marks and swooshes/Hexagons", 0, 0, 120,
          linear(["#b04ae8", "#5b2be0"], angle=math.pi / 4), name="mark"),
    nexora,
    tagline(text("QUANTUM SOFTWARE", "Roboto Regular", 0, 0, caps("Roboto Regular", 9),
                 "#7a5ad0"), nexora),
], [22, 12]))

# ---- 08 a disc with stripes cut through its lower half
stripes = []
for y, h in [(8, 5), (22, 7), (37, 9)]:
    stripes.append(shape("Basic shapes/Rectangle", 0, y, 120, "#ffffff", h=h, blend=1))
f = "Source Sans Pro Black Regular"
cat.add("meridale-consulting", hlock(
    group([shape("Basic shapes/Circle", 0, 0, 100, linear(["#19a6a0", "#0a4f6e"]))] + stripes,
          name="mark"),
    [text("MERIDALE", f, 0, 0, caps(f, 34), "#0a3550", spacing=0.1),
     text("CONSULTING GROUP", "Source Sans Pro Regular", 0, 0,
          caps("Source Sans Pro Regular", 11), "#13868a", spacing=0.34)],
    24, [12]))

# ---- 09 (very wide) two arrows chasing round a circle in a warm gradient, a rounded
# lower-case name
f = "Comfortaa Bold"
cat.add("loopwise-billing", hlock(
    shape("Arrows/Cycle", 0, 0, 96,
          linear(["#ff5f6d", "#ffa24c"], angle=0), name="mark"),
    [text("loopwise", f, 0, 0, caps(f, 40), "#2d2d3a"),
     text("SUBSCRIPTION BILLING", "Quicksand Bold", 0, 0, caps("Quicksand Bold", 10),
          "#f0605f", spacing=0.3)],
    22, [12]))

# ---- 10 a faceted kite, four shades of one green
T, R, B, L, C = (50, 0), (92, 40), (50, 130), (8, 40), (50, 40)
def tri(a, b, c):
    return "M%g %g L%g %g L%g %g Z" % (a + b + c)
f = "Open Sans Bold"
kite = text("Kitewing", f, 0, 0, caps(f, 32), "#144d42")
cat.add("kitewing-ventures", stack([
    group([placed(tri(T, C, L), "#4fe0a5", 1.3), placed(tri(T, R, C), "#2bb383", 1.3),
           placed(tri(L, C, B), "#1f8a70", 1.3), placed(tri(C, R, B), "#16685a", 1.3)],
          name="mark"),
    kite,
    tagline(text("VENTURE STUDIO", "Open Sans Regular", 0, 0, caps("Open Sans Regular", 9),
                 "#1f8a70"), kite),
], [20, 11]))

# ---- 11 a pinwheel of four right triangles turning in shades of blue
blades = []
for (pts, color) in [([(0, 0), (0, -54), (54, -54)], "#1b98e0"),
                     ([(0, 0), (54, 0), (54, 54)], "#0f5a8a"),
                     ([(0, 0), (0, 54), (-54, 54)], "#1b98e0"),
                     ([(0, 0), (-54, 0), (-54, -54)], "#0f5a8a")]:
    blades.append(placed(tri(*pts), color))
f = "Barlow Condensed Bold"
turn = text("TURNSTONE", f, 0, 0, caps(f, 34), "#0a3d5e", spacing=0.1)
cat.add("turnstone-logistics", stack([
    group(blades, name="mark"),
    turn,
    tagline(text("GLOBAL LOGISTICS", "Roboto Condensed Regular", 0, 0,
                 caps("Roboto Condensed Regular", 10), "#1579b8"), turn),
], [22, 10]))

# ---- 12 a half-lit disc inside a fine ring
f = "Josefin Sans Bold"
lumen = text("LIORA & CO", f, 0, 0, caps(f, 26), "#3a2f1d", spacing=0.22)
cat.add("liora-and-co", stack([
    group([
        shape("Frames/Frame, circle", 0, 0, 150, "#c99a3b"),
        shape("Abstract marks and swooshes/Half moon disc", 0, 0, 112,
              linear(["#f4cf6a", "#c9892a"], angle=math.pi / 4)),
    ], name="mark"),
    lumen,
    tagline(text("ENERGY ADVISORS", "Lato Regular", 0, 0, caps("Lato Regular", 9.5),
                 "#a57a2a"), lumen),
], [22, 12]))

if __name__ == "__main__":
    cat.main()
