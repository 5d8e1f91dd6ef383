"""Minimalist style: flat, one weight, much space; each mark is one idea made with
negative space, a cut or a split form. This script writes the templates it lists; the
others in content/templates/min/ (05 still water, 11 dotwork) are
drawn by hand and left as they are."""
import os
from zkt import *

cat = Category("min")
KEEP = {5: "still-water-yoga", 11: "dotwork"}

HALF_L = "M50 0 C22.4 0 0 22.4 0 50 C0 77.6 22.4 100 50 100 Z"
HALF_R = "M50 0 C77.6 0 100 22.4 100 50 C100 77.6 77.6 100 50 100 Z"
HALF_T = "M0 50 C0 22.4 22.4 0 50 0 C77.6 0 100 22.4 100 50 Z"
HALF_B = "M0 50 L100 50 C100 77.6 77.6 100 50 100 C22.4 100 0 77.6 0 50 Z"


def knock(obj):
    """obj cuts through what is below it (negative space)."""
    obj["blend"] = 1
    return obj


def place(n, slug, objects):
    cat.templates.append((n, slug, objects))


# ---- 01 a page with its corner folded down: the fold is the only accent
f = "Raleway Regular"
place(1, "leafline-paper", stack([
    group([placed("M0 0 L76 0 L110 34 L110 130 L0 130 Z", "#1f2937"),
           placed("M76 0 L76 34 L110 34 Z", "#c9a227")], name="mark"),
    text("leafline", f, 0, 0, caps(f, 30), "#1f2937", spacing=0.04),
    text("PAPER GOODS", f, 0, 0, caps(f, 12), "#8a8f98"),
], [26, 12]))

# ---- 02 a vase with a glaze line cut through it
f = "Josefin Sans Bold"
place(2, "kilnhouse-ceramics", stack([
    group([placed("M36 0 L64 0 L64 22 C88 34 100 58 92 86 C86 106 72 116 50 116 "
                  "C28 116 14 106 8 86 C0 58 12 34 36 22 Z", "#c2693e"),
           knock(shape("Basic shapes/Square", 50, 64, 130, "#ffffff", h=7))], name="mark"),
    text("KILNHOUSE", f, 0, 0, caps(f, 24), "#2b2b2b", spacing=0.2),
    text("CERAMICS", "Raleway Regular", 0, 0, caps("Raleway Regular", 12), "#8a8a8a"),
], [24, 10]))

# ---- 03 a peak whose foot is cut into an arrow pointing north
f = "Josefin Sans Bold"
place(3, "northmere", hlock(
    group([placed("M0 100 L60 0 L120 100 Z", "#111111"),
           knock(placed("M42 101 L60 64 L78 101 Z", "#ffffff"))], name="mark"),
    [text("NORTHMERE", f, 0, 0, caps(f, 30), "#111111", spacing=0.2)],
    60))

# ---- 04 a disc cut in two, the lower half slid along: a printer's offset
f = "Poppins Regular"
place(4, "offset-print-studio", hlock(
    group([placed(HALF_T, "#2d2a8c"), placed(HALF_B, "#2d2a8c", dx=16, dy=10)],
          name="mark"),
    [text("offset", f, 0, 0, caps(f, 40), "#111827"),
     text("PRINT STUDIO", f, 0, 0, caps(f, 12), "#6b6f9a")],
    60, [12]))

# ---- 06 a square split on its diagonal
f = "Space Mono Bold"
place(6, "atelier-mono", hlock(
    group([placed("M0 0 L100 0 L0 100 Z", "#111111"),
           placed("M110 10 L110 110 L10 110 Z", "#111111")], name="mark"),
    [text("atelier mono", f, 0, 0, caps(f, 26), "#111111")],
    60))

# ---- 07 a smooth stone with the line of the tide cut through it
f = "Quicksand Bold"
place(7, "tidestone-spa", stack([
    group([placed("M10 40 C20 8 70 0 110 10 C150 20 160 60 140 82 C118 104 50 108 22 90 "
                  "C4 78 4 56 10 40 Z", "#5b6b7a"),
           knock(shape("Abstract marks and swooshes/Wave", 80, 52, 180, "#ffffff", h=26))],
          name="mark"),
    text("tidestone", f, 0, 0, caps(f, 30), "#334155"),
    text("SPA & BATHHOUSE", "Raleway Regular", 0, 0, caps("Raleway Regular", 12), "#7a8896"),
], [24, 12]))

# ---- 08 a disc split down the middle, light falling through the gap
f = "Montserrat Regular"
place(8, "luminel-lighting", hlock(
    group([placed(HALF_L, "#1c1917"), placed(HALF_R, "#e0a526", dx=14)], name="mark"),
    [text("luminel", f, 0, 0, caps(f, 40), "#1c1917", spacing=0.1),
     text("LIGHTING DESIGN", f, 0, 0, caps(f, 12), "#b3841a")],
    60, [12]))

# ---- 09 a leaf split by its midrib, the stalk left as a line
f = "Playfair Display Regular"
place(9, "oak-and-ash", hlock(
    group([placed("M50 0 C86 26 92 72 50 124 C8 72 14 26 50 0 Z", "#4a6b2a"),
           knock(shape("Basic shapes/Square", 50, 70, 4, "#ffffff", h=112))], name="mark"),
    [text("Oak & Ash", f, 0, 0, caps(f, 36), "#1a2e05"),
     text("JOINERY", "Raleway Regular", 0, 0, caps("Raleway Regular", 12), "#6b7f4a")],
    60, [12]))

# ---- 10 a disc cut by two parallel lines
f = "Montserrat Regular"
cuts = []
for off in (-15, 15):
    cuts.append(knock(shape("Basic shapes/Square", off * 0.5, off * 0.866, 180, "#ffffff", h=9,
                            turn=-30)))
place(10, "parallel", hlock(
    group([shape("Basic shapes/Circle", 0, 0, 110, "#0c4a6e")] + cuts, name="mark"),
    [text("PARALLEL", f, 0, 0, caps(f, 30), "#0c4a6e", spacing=0.2),
     text("ARCHITECTS", f, 0, 0, caps(f, 12), "#4b88a8")],
    60, [12]))


def write():
    folder = os.path.join(ROOT, "content", "templates", "min")
    for name in os.listdir(folder):
        n = int(name[:2])
        if name.endswith(".zkd") and n not in KEEP:
            os.remove(os.path.join(folder, name))
    for n, slug, objects in cat.templates:
        objects = the_mark(objects)
        check(slug, objects)
        with open(os.path.join(folder, "%02d-%s.zkd" % (n, slug)), "w") as f:
            f.write(source(objects))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--preview"]:
        cat.templates = [(s, o) for n, s, o in cat.templates]
        cat.preview(sys.argv[2], only=sys.argv[3:] or None)
    else:
        write()
