"""3D style, glossy: gloss, emboss and reflection together, lit from the upper left,
shadows falling down."""
from zkt import *

cat = Category("3d")

# A highlight over the upper part of an object, narrower than the editor's preset.
TOP_GLOSS = gloss(3, 0.55, ys=[-150, 250, 250, -150])

# ---- 01 a glossy water drop over a metallic blue name with its reflection
f = "Montserrat Black Regular"
aqua = text("RILLWATER", f, 0, 0, caps(f, 26), linear(["#5fc8ff", "#0d5fb0", "#0a3d7a"]),
            spacing=0.08, emboss=emboss(2, 110, 1))
cat.add("rillwater-spring-water", stack([
    shape("Nature and weather/Water drop", 0, 0, 190,
          radial(["#a6e8ff", "#2a9be8", "#0a4f9c"], scale=1.3, horg=-0.25, vorg=-0.1),
          name="mark", glitter=gloss(3, 0.5, ys=[-100, 300, 300, -100]),
          inglow=inglow("#ffffff", 0.35, 3), outshad=shadow(0.3, 5, 6)),
    aqua,
    text("PURE SPRING WATER", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 9), "#4a6b8c",
         spacing=0.2),
], [24, 12]))

# ---- 02 a cut ruby, each facet lit from the upper left, a gold serif name
gem_facets = [
    ("M0 30 L20 0 L35 30 Z", "#ff8a9b"), ("M20 0 L50 0 L35 30 Z", "#ffc2cb"),
    ("M50 0 L65 30 L35 30 Z", "#f0506a"), ("M50 0 L80 0 L65 30 Z", "#e8344f"),
    ("M80 0 L100 30 L65 30 Z", "#b8172f"),
    ("M0 30 L35 30 L50 100 Z", "#e02a46"), ("M35 30 L65 30 L50 100 Z", "#b3132c"),
    ("M65 30 L100 30 L50 100 Z", "#7a0a1e")]
f = "Playfair Display Regular"
cat.add("rubyline-jewellers", stack([
    group([placed(d, c, 1.4) for d, c in gem_facets], name="mark"),
    text("Rubyline", f, 0, 0, caps(f, 40), None, style="Gold"),
    text("FINE JEWELLERS", "Lato Bold", 0, 0, caps("Lato Bold", 10), "#8a1a2c", spacing=0.45),
], [22, 14]))

# ---- 03 an app-like tile: a glossy orange square with the bars of a level meter
f = "Poppins Black Regular"
cat.add("ambertone-media", stack([
    group([
        rounded_rect(0, 0, 130, 130, 30, linear(["#ffb74d", "#f57c00", "#e65100"]),
                     glitter=TOP_GLOSS, inglow=inglow("#fff3e0", 0.45, 3),
                     outshad=shadow(0.35, 5, 6), reflect=reflection(0.25, 0.2)),
    ] + [rounded_rect(x, 31 - h / 2, 14, h, 7, "#ffffff",
                      outshad=shadow(0.3, 2, 2, color="#8a3b00"))
         for x, h in [(-33, 34), (-11, 62), (11, 46), (33, 24)]], name="mark"),
    text("ambertone", f, 0, 0, caps(f, 36), linear(["#5a5a66", "#24242c"])),
    text("MEDIA · STREAMING", "Poppins Regular", 0, 0, caps("Poppins Regular", 9),
         "#f57c00"),
], [58, 12]))

# ---- 04 a glossy planet inside a chrome ring, a futuristic chrome name
def band(rx, ry, t, a0, a1, turn, steps=48):
    """An elliptic band (a ring seen at a slant) from angle a0 to a1, turned by turn,
    as path data centred on the origin."""
    c, s_ = math.cos(turn), math.sin(turn)
    def pt(a, r):
        x, y = (rx - r) * math.cos(a), (ry - r * ry / rx) * math.sin(a)
        return "%.2f %.2f" % (x * c - y * s_, x * s_ + y * c)
    outer = [pt(a0 + (a1 - a0) * i / steps, 0) for i in range(steps + 1)]
    inner = [pt(a1 - (a1 - a0) * i / steps, t) for i in range(steps + 1)]
    return "M" + " L".join(outer + inner) + " Z"


ring = linear(["#f4f6f8", "#9aa3ad", "#3a4149", "#c9d0d6", "#6d7680"])
f = "Orbitron Bold"
cat.add("orbix-aerospace", hlock(
    group([
        placed(band(92, 30, 10, math.pi, 2 * math.pi, -0.35), ring, name="ring, back"),
        shape("Basic shapes/Circle", 0, 0, 100,
              radial(["#b388ff", "#651fff", "#2a0a78"], scale=1.25, horg=-0.35, vorg=-0.35),
              glitter=gloss(3, 0.5, ys=[-200, 200, 200, -200])),
        placed(band(92, 30, 10, 0, math.pi, -0.35), ring, name="ring, front",
               outshad=shadow(0.3, 2, 3)),
    ], name="mark"),
    [text("ORBIX", f, 0, 0, caps(f, 40), None, style="Chrome", spacing=0.14),
     text("AEROSPACE SYSTEMS", "Roboto Bold", 0, 0, caps("Roboto Bold", 10), "#4a3a7a",
          spacing=0.4)],
    26, [16]))

# ---- 05 (very wide) a gold medallion with a raised star, an engraved serif name
f = "Cinzel Regular"
cat.add("gildcrest-private-wealth", hlock(
    group([
        shape("Stars and bursts/Seal, 24 scallops", 0, 0, 110, None, style="Gold"),
        shape("Basic shapes/Circle", 0, 0, 80,
              linear(["#8a5a0c", "#c99a3b", "#f2d27a"]),
              inshad=inshadow(0.5, 3, 3)),
        shape("Stars and bursts/Star, 5 points", 0, 1, 52, linear(["#fff0a8", "#e7b43a", "#9c6b12"]),
              emboss=emboss(3, 140, 0), outshad=shadow(0.4, 2, 2)),
    ], name="mark"),
    [text("GILDCREST", f, 0, 0, caps(f, 36), linear(["#d9a93a", "#8a5a0c"]), spacing=0.1,
          emboss=emboss(1.5, 120, 0)),
     text("PRIVATE WEALTH MANAGEMENT", "Lato Bold", 0, 0, caps("Lato Bold", 9.5),
          "#4a3a1e", spacing=0.34)],
    24, [14]))

# ---- 06 (very wide) a brushed steel cog beside a dark chrome name (it must read on white)
f = "Archivo Black Regular"
cat.add("chromeforge-engineering", hlock(
    group([
        shape("Technology and science/Cog", 0, 0, 104, None, style="Brushed steel",
              outshad=shadow(0.35, 3, 4)),
        shape("Basic shapes/Circle", 0, 0, 34, radial(["#5a626b", "#1e2329"]),
              inshad=inshadow(0.6, 3, 3)),
    ], name="mark"),
    [text("CHROMEFORGE", f, 0, 0, caps(f, 38), None, style="Chrome",
          gradient=linear([[0, "#9aa3ad"], [0.45, "#3a424b"], [0.55, "#1f252b"],
                           [1, "#69727c"]])),
     text("PRECISION ENGINEERING", "Roboto Condensed Regular", 0, 0,
          caps("Roboto Condensed Regular", 12), "#3a4149")],
    22, [14]))

# ---- 07 a glossy jelly bean, a candy-glossy rounded name
f = "Fredoka Bold"
cat.add("jellykin-studio", stack([
    group([
        placed("M20 10 C45 -5 80 5 95 25 C110 45 100 75 75 80 C60 83 55 70 42 72 "
               "C25 75 5 70 2 50 C0 35 5 18 20 10 Z", None, 1.3, style="Jelly",
               gradient=solid("#ff4f8b", 0.9), inglow=inglow("#a0003a", 0.55, 3),
               outshad=shadow(0.3, 4, 5, color="#a0003a")),
    ], name="mark"),
    text("jellykin", f, 0, 0, caps(f, 40), linear(["#ff7aa8", "#e0115f"]),
         glitter=gloss(3, 0.45, ys=[-200, 150, 150, -200]), stroke=stroke(3, "#9c0040", 2),
         outshad=shadow(0.3, 2, 3)),
    text("DESIGN STUDIO", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 10),
         "#9c0040", spacing=0.42),
], [18, 12]))

# ---- 08 a glossy leaf and a green name standing on one reflecting floor
f = "Nunito Black Regular"
cat.add("greenwyld-energy", hlock(
    shape("Nature and weather/Leaf", 0, 0, 110,
          linear(["#b2ff59", "#43a047", "#1b5e20"], angle=math.pi / 4), name="mark",
          glitter=gloss(3, 0.45, ys=[-250, 150, 150, -250]), emboss=emboss(3, 100, 1),
          reflect=reflection(0.25, 0.35)),
    [text("GREENWYLD", f, 0, 0, caps(f, 40), linear(["#66bb6a", "#1b5e20"]),
          emboss=emboss(2, 100, 1), reflect=reflection(0.25, 0.5))],
    20, [], align="bottom"))

# ---- 09 an isometric cube, its faces lit from the upper left, a blocky name
faces = [("M0 -60 L52 -30 L0 0 L-52 -30 Z", linear(["#b3f3ff", "#5fd3f3"])),
         ("M-52 -30 L0 0 L0 60 L-52 30 Z", linear(["#36b4e0", "#1f86b8"])),
         ("M0 0 L52 -30 L52 30 L0 60 Z", linear(["#1a6fa0", "#0d3f63"]))]
f = "League Spartan Bold"
cubix = text("CUBIX", f, 0, 0, caps(f, 40), linear(["#2a90c8", "#0d3f63"]), spacing=0.16,
             emboss=emboss(2, 100, 1))
cat.add("cubix-3d-print-lab", stack([
    group([placed(d, g, 1.25, emboss=emboss(2, 90, 1)) for d, g in faces], name="mark"),
    cubix,
    text("3D PRINT LAB", "Roboto Bold", 0, 0, caps("Roboto Bold", 10), "#1f86b8",
         spacing=0.4),
], [22, 12]))

# ---- 10 a glossy sun on golden rays, a warm embossed name
f = "Poppins Bold"
cat.add("brightacre-solar", hlock(
    group([
        shape("Stars and bursts/Sun rays, 16", 0, 0, 126, linear(["#ffd54f", "#ff8f00"]),
              emboss=emboss(2, 100, 1)),
        shape("Basic shapes/Circle", 0, 0, 64,
              radial(["#fff59d", "#ffb300", "#ef6c00"], scale=1.2, horg=-0.3, vorg=-0.3),
              glitter=gloss(3, 0.5, ys=[-200, 200, 200, -200]), outshad=shadow(0.3, 3, 3)),
    ], name="mark"),
    [text("Brightacre", f, 0, 0, caps(f, 42), linear(["#ffa000", "#e65100"]),
          emboss=emboss(2, 110, 1), outshad=shadow(0.25, 2, 3)),
     text("SOLAR POWER SYSTEMS", "Poppins Regular", 0, 0, caps("Poppins Regular", 10),
          "#8a4a00", spacing=0.3)],
    22, [14]))

# ---- 11 a candy-coloured swirl, pillow-embossed, beside a glossy name
f = "Righteous Regular"
cat.add("cyclona-gaming-gear", hlock(
    shape("Abstract marks and swooshes/Swirl, tight", 0, 0, 110,
          linear(["#e040fb", "#7c4dff", "#304ffe"], angle=math.pi / 4), name="mark",
          emboss=emboss(4, 120, 2, contour=3), outshad=shadow(0.35, 3, 4)),
    [text("CYCLONA", f, 0, 0, caps(f, 44), linear(["#b388ff", "#5e35b1", "#311b92"]),
          glitter=gloss(3, 0.45, ys=[-250, 100, 100, -250]), stroke=stroke(2, "#1a0f5c", 2),
          outshad=shadow(0.35, 2, 3)),
     text("GAMING GEAR", "Roboto Condensed Bold", 0, 0, caps("Roboto Condensed Bold", 12),
          "#5e35b1", spacing=0.55)],
    22, [14]))

# ---- 12 (tall) a glossy flame over a fiery name
f = "Anton Regular"
fire = linear(["#ffc400", "#f4511e", "#b71c1c"])
ember = text("EMBER & OAK", f, 0, 0, caps(f, 40), fire, spacing=0.06,
             emboss=emboss(2, 110, 1))
cat.add("ember-and-oak-grill", stack([
    shape("Nature and weather/Flame", 0, 0, 210,
          linear(["#ffe14d", "#ff8a1f", "#d6251a"]), name="mark",
          glitter=gloss(3, 0.4, ys=[-300, 0, 0, -300]), emboss=emboss(4, 110, 2, contour=3),
          outshad=shadow(0.3, 5, 5, color="#7a1a00")),
    ember,
    text("WOOD-FIRED GRILL", "Roboto Condensed Regular", 0, 0,
         caps("Roboto Condensed Regular", 11), "#7a2a10"),
], [24, 12]))

if __name__ == "__main__":
    cat.main()
