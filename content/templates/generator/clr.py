"""Multicolor: marks carried by three to eight hues in a deliberate order (around the
colour wheel, warm to cool, or light to dark)."""
from zkt import *

cat = Category("clr")


def polygon(points):
    return "M" + " L".join("%.2f %.2f" % p for p in points) + " Z"


def arc_points(cx, cy, r, a0, a1, steps=24):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / steps),
             cy + r * math.sin(a0 + (a1 - a0) * i / steps)) for i in range(steps + 1)]


def sector(r0, r1, a0, a1):
    """A piece of a ring between radii r0 < r1 and angles a0 < a1 (radians, clockwise
    from three o'clock)."""
    return polygon(arc_points(0, 0, r1, a0, a1) + arc_points(0, 0, r0, a1, a0))


def card(cx, cy, w, h, r, turn):
    """A rounded rectangle turned clockwise by turn (radians) about its centre."""
    pts = []
    for (x, y, a) in [(w / 2 - r, -h / 2 + r, -math.pi / 2), (w / 2 - r, h / 2 - r, 0),
                      (-w / 2 + r, h / 2 - r, math.pi / 2), (-w / 2 + r, -h / 2 + r, math.pi)]:
        pts += arc_points(x, y, r, a, a + math.pi / 2, 6)
    c, s = math.cos(turn), math.sin(turn)
    return polygon([(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts])


# ---- 01 three overlapping discs in cyan, magenta and yellow
f = "Varela Round Regular"
prism = text("prism", f, 0, 0, caps(f, 46), "#2b2d42")
cat.add("prism-colour-studio", stack([
    group([
        shape("Basic shapes/Circle", -27, -15, 96, "#00b8d9", opacity=0.85),
        shape("Basic shapes/Circle", 27, -15, 96, "#ff3d7f", opacity=0.85),
        shape("Basic shapes/Circle", 0, 31, 96, "#ffc400", opacity=0.85),
    ], name="mark"),
    prism,
    tagline(text("COLOUR STUDIO", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 9),
                 "#ff3d7f"), prism),
], [16, 12]))

# ---- 02 three peaks overlapping, green to blue to yellow
f = "Montserrat Bold"
tripeak = text("Tripeak", f, 0, 0, caps(f, 40), "#1b263b")
cat.add("tripeak-outdoor", stack([
    group([
        shape("Basic shapes/Triangle, rounded", 0, 0, 120, "#3a86ff"),
        shape("Basic shapes/Triangle, rounded", -40, 16, 84, "#06d6a0", opacity=0.9),
        shape("Basic shapes/Triangle, rounded", 42, 20, 74, "#ffbe0b", opacity=0.9),
    ], name="mark"),
    tripeak,
    tagline(text("OUTDOOR OUTFITTERS", "Montserrat Regular", 0, 0,
                 caps("Montserrat Regular", 9), "#3a86ff"), tripeak),
], [16, 12]))

# ---- 03 a mosaic of tiles running from deep teal to coral along the diagonal
ramp = ["#264653", "#2a9d8f", "#e9c46a", "#f4a261", "#e76f51"]
tiles = [shape("Basic shapes/Rounded square", (i - 1) * 40, (j - 1) * 40, 35, ramp[i + j])
         for j in range(3) for i in range(3)]
f = "Archivo Black Regular"
cat.add("mosaic-works-tile", hlock(
    group(tiles, name="mark"),
    [text("MOSAIC WORKS", f, 0, 0, caps(f, 30), "#264653"),
     text("TILE & STONE STUDIO", "Roboto Bold", 0, 0, caps("Roboto Bold", 11), "#e76f51",
          spacing=0.36)],
    24, [14]))

# ---- 04 (very wide) six slanted stripes in rainbow order, a tall condensed name
stripes = ["#ff595e", "#ff924c", "#ffca3a", "#8ac926", "#1982c4", "#6a4c93"]
bars = [placed(polygon([(i * 17, 64), (i * 17 + 12, 64), (i * 17 + 40, 0), (i * 17 + 28, 0)]),
               c) for i, c in enumerate(stripes)]
f = "Bebas Neue Regular"
wordmark = text("RAINBAND", f, 0, 0, caps(f, 50), "#1d1d2c", spacing=0.06)
cat.add("rainband-creative", hlock(
    group(bars, name="mark"),
    [wordmark,
     tagline(text("CREATIVE AGENCY", "Roboto Condensed Bold", 0, 0,
                  caps("Roboto Condensed Bold", 11), "#6a4c93"), wordmark)],
    22, [10]))

# ---- 05 (tall) a honeycomb whose cells go round the colour wheel
hexes = []
d = 58
cells = [(0, -d), (0.866 * d, -d / 2), (0.866 * d, d / 2), (0, d), (-0.866 * d, d / 2),
         (-0.866 * d, -d / 2)]
for (x, y), color in zip(cells, ["#ef476f", "#f78c6b", "#ffd166", "#06d6a0", "#118ab2",
                                 "#7b5ea7"]):
    hexes.append(shape("Basic shapes/Hexagon", x, y, 60, color))
hexes.append(shape("Basic shapes/Hexagon", 0, 0, 60, "#1f2041"))
f = "Oswald Bold"
cat.add("chroma-hive", stack([
    group(hexes, name="mark"),
    text("CHROMA HIVE", f, 0, 0, caps(f, 32), "#1f2041", spacing=0.08),
    text("DIGITAL PRINTING", "Poppins Regular", 0, 0, caps("Poppins Regular", 9), "#118ab2",
         spacing=0.18),
], [20, 9, 14]))

# ---- 06 a ring of eight segments round the colour wheel
wheel = ["#e63946", "#f77f00", "#fcbf49", "#90be6d", "#2a9d8f", "#277da1", "#5e60ce",
         "#b5179e"]
segs = []
for i, color in enumerate(wheel):
    a0 = -math.pi / 2 + i * math.pi / 4 + 0.035
    segs.append(sector(40, 82, a0, a0 + math.pi / 4 - 0.07))
f = "Nunito Black Regular"
cw = text("Colourwheel", f, 0, 0, caps(f, 30), "#2d2a32")
cat.add("colourwheel-paints", stack([
    group([placed(d_, c) for d_, c in zip(segs, wheel)], name="mark"),
    cw,
    text("PAINT & DECOR", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 10),
         "#277da1", spacing=0.36),
], [18, 12]))

# ---- 07 a rainbow of five bands resting on a cloud
bands = []
for i, color in enumerate(["#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#4dabf7"]):
    r1 = 78 - i * 12
    bands.append(placed(sector(r1 - 12, r1, math.pi, 2 * math.pi), color))
f = "Quicksand Bold"
arcs = text("Little Arcs", f, 0, 0, caps(f, 40), "#33415c")
cat.add("little-arcs-nursery", stack([
    group(bands + [
        shape("Nature and weather/Cloud", -46, -6, 60, "#ffffff",
              stroke=stroke(3, "#cfe0f0", 1)),
        shape("Nature and weather/Cloud", 52, -2, 44, "#ffffff",
              stroke=stroke(3, "#cfe0f0", 1)),
    ], name="mark"),
    arcs,
    tagline(text("NURSERY & PRESCHOOL", "Nunito Black Regular", 0, 0,
                 caps("Nunito Black Regular", 9), "#ff6b6b"), arcs),
], [14, 12]))

# ---- 08 (wide) three tumbled toy blocks lettered A B C, one colour a block, the name
# in the blocks' rounded face
blocks, x = [], 0
colors = ["#ef476f", "#ffd166", "#118ab2"]
turns = [-6, 4, -3]
f = "Fredoka Bold"
for ch, color, t in zip("ABC", colors, turns):
    blocks.append(shape("Basic shapes/Rounded square", x, 0, 62, color, turn=t,
                        outshad=shadow(0.2, 2, 3)))
    letter = text(ch, f, x, 0, caps(f, 34), "#ffffff", italic=0)
    set_cx(letter, x)
    set_cy(letter, 0)
    blocks.append(letter)
    x += 70
cat.add("toybox-toys-and-games", stack([
    group(blocks, name="mark"),
    text("Toybox", f, 0, 0, caps(f, 40), "#3d405b"),
    text("TOYS · GAMES · CRAFTS", "Quicksand Bold", 0, 0, caps("Quicksand Bold", 11), "#8338ec"),
], [18, 12]))

# ---- 09 five petals warm to cool round a white heart, on a green stem
petals = []
for i, color in enumerate(["#ff595e", "#ff924c", "#ffca3a", "#8ac926", "#1982c4"]):
    a = -math.pi / 2 + i * 2 * math.pi / 5
    petals.append(shape("Basic shapes/Circle", 36 * math.cos(a), 36 * math.sin(a), 46, color))
petals.append(shape("Basic shapes/Circle", 0, 0, 34, "#ffffff"))
petals.append(shape("Basic shapes/Circle", 0, 0, 20, "#3d405b"))
f = "DM Serif Display Regular"
cat.add("bloom-market", stack([
    group([
        shape("Basic shapes/Capsule", 0, 72, 64, "#2d6a4f", h=26, turn=90),
        shape("Basic shapes/Leaf shape", 17, 82, 32, "#52b788"),
    ] + petals, name="mark"),
    text("Bloom Market", f, 0, 0, caps(f, 36), "#2d3142"),
    text("FLOWERS & PLANTS", "Lato Bold", 0, 0, caps("Lato Bold", 10), "#2d6a4f",
         spacing=0.4),
], [16, 12]))

# ---- 10 three speech bubbles overlapping, blue, pink and yellow
def bubble(cx, cy, w, h, r, tail_left=True):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    pts = arc_points(x1 - r, y0 + r, r, -math.pi / 2, 0, 6)
    pts += arc_points(x1 - r, y1 - r, r, 0, math.pi / 2, 6)
    if tail_left:
        pts += [(x0 + r + 18, y1), (x0 + 8, y1 + 18), (x0 + r, y1)]
    else:
        pts += [(x1 - r, y1), (x1 - 8, y1 + 18), (x1 - r - 18, y1)]
    pts += arc_points(x0 + r, y1 - r, r, math.pi / 2, math.pi, 6)
    pts += arc_points(x0 + r, y0 + r, r, math.pi, 1.5 * math.pi, 6)
    return polygon(pts)


f = "Poppins Black Regular"
cat.add("chatterbox-social", hlock(
    group([
        placed(bubble(0, 0, 92, 64, 18), "#3a86ff"),
        placed(bubble(46, 30, 80, 56, 16, False), "#ff006e", opacity=0.9),
        placed(bubble(12, 58, 56, 40, 12), "#ffbe0b", opacity=0.92),
    ], name="mark"),
    [text("chatterbox", f, 0, 0, caps(f, 38), "#1b1b3a"),
     text("SOCIAL MEDIA AGENCY", "Poppins Regular", 0, 0, caps("Poppins Regular", 10),
          "#ff006e", spacing=0.32)],
    24, [12]))

# ---- 11 a fan of colour swatches pinned at the foot
sw = ["#073b4c", "#118ab2", "#06d6a0", "#ffd166", "#ef476f"]
cards = []
for i in [0, 4, 1, 3, 2]:  # the outer swatches under the inner ones
    color = sw[i]
    a = math.radians(-40 + i * 20)
    cx, cy = 60 * math.sin(a), 50 - 60 * math.cos(a)
    cards.append(placed(card(cx, cy, 34, 112, 7, a), color, outshad=shadow(0.2, 2, 2)))
cards.append(shape("Basic shapes/Circle", 0, 42, 10, "#ffffff"))
f = "Raleway Black Regular"
swatch = text("Swatchbook", f, 0, 0, caps(f, 34), "#073b4c")
cat.add("swatchbook-design", stack([
    group(cards, name="mark"),
    swatch,
    tagline(text("DESIGN & PRINT", "Raleway Regular", 0, 0, caps("Raleway Regular", 10),
                 "#118ab2"), swatch),
], [18, 12]))

# ---- 12 a pixel heart, one hue a column, and a monospaced name
rows = [".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."]
hues = ["#f94144", "#f3722c", "#f8961e", "#f9c74f", "#90be6d", "#43aa8b", "#577590"]
pixels = [shape("Basic shapes/Square", i * 17, j * 17, 15, hues[i])
          for j, row in enumerate(rows) for i, ch in enumerate(row) if ch == "X"]
f = "Space Mono Bold"
cat.add("pixel-parade-games", hlock(
    group(pixels, name="mark"),
    [text("Pixel Parade", f, 0, 0, caps(f, 34), "#22223b"),
     text("INDIE GAME STUDIO", "Roboto Mono Regular", 0, 0, caps("Roboto Mono Regular", 11),
          "#577590", spacing=0.2)],
    24, [12]))

if __name__ == "__main__":
    cat.main()
