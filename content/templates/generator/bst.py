"""Business, themed: a trade shown in the mark, calm palettes."""
from zkt import *

cat = Category("bst")

# ---- 01 a coffee roaster: the cup in a round badge, the name stacked under it
cat.add("harbor-lane-coffee", stack([
    group([
        shape("Basic shapes/Circle", 0, -40, 150,
              linear([[0, "#8a5a3c"], [1, "#4a2c1a"]]), name="badge",
              stroke=stroke(6, "#e8d2b0")),
        shape("Food and drink/Coffee cup", 4, -42, 84, "#f6ead8", name="cup"),
    ], name="mark"),
    text("Harbor Lane", "Playfair Display Regular", 0, 72, 64, "#4a2c1a"),
    text("COFFEE ROASTERS", "Montserrat Bold", 0, 118, 22, "#a87a52"),
], [16, 12]))

# ---- 02 a law firm: gold scales left of a serif name in capitals
cat.add("northgate-law", hlock(
    shape("Business and finance/Scales of justice", -215, 0, 96, None, name="mark",
          style="Gold"),
    [text("Northgate & Ward", "Cinzel Regular", 70, -14, 52, "#1f2a44"),
     text("ATTORNEYS AT LAW", "Lato Regular", 70, 30, 18, "#8c7440")],
    48, [12]))

# ---- 03 a builder: the house on an amber hexagon, a condensed name
cat.add("solid-ground-builders", stack([
    group([
        shape("Basic shapes/Hexagon", 0, 0, 120, "#f2a516",
              outshad=shadow(0.3, 2, 3)),
        shape("Business and finance/House", 0, -2, 64, "#2b2b2b"),
    ], name="mark"),
    text("SOLID GROUND", "Bebas Neue Regular", 0, 0, caps("Bebas Neue Regular", 46), "#2b2b2b"),
    text("BUILDERS  ·  SINCE 1987", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 10),
         "#8a8172", spacing=0.3),
], [18, 12]))

# ---- 04 a bakery (tall): a croissant in an arch window, the name under it
arch_font = "DM Serif Display Regular"
cat.add("rosemary-and-rye-bakery", stack([
    group([
        shape("Basic shapes/Arch", 0, 0, 224, linear(["#7a4a2b", "#5a3320"]),
              stroke=stroke(5, "#f3dfbf", 2, 0.9)),
        shape("Basic shapes/Arch", 0, 7, 178, solid("#000000", 0),
              stroke=stroke(2, "#f3dfbf", 0, 0.6)),
        shape("Food and drink/Croissant", 0, 10, 116, linear(["#f7d27f", "#e3a446"])),
    ], name="mark"),
    text("Rosemary & Rye", arch_font, 0, 0, caps(arch_font, 40), "#4a2c1a"),
    text("ARTISAN BAKERY", "Lato Bold", 0, 0, caps("Lato Bold", 11), "#b0773a"),
], [22, 14]))

# ---- 05 a dentist: a drawn tooth with a sparkle over the name
tooth = path("M50 14 C40 6 22 4 14 12 C4 22 6 42 12 56 C16 66 18 80 22 92 C24 99 33 99 35 92 "
             "C38 82 41 70 50 70 C59 70 62 82 65 92 C67 99 76 99 78 92 C82 80 84 66 88 56 "
             "C94 42 96 22 86 12 C78 4 60 6 50 14 Z")
clear = text("Clearview", "Poppins Bold", 0, 0, caps("Poppins Bold", 40), "#17324d")
cat.add("clearview-dental", stack([
    group([
        shape(tooth, 0, 0, 116, linear(["#2bb8b0", "#13807f"])),
        shape("Stars and bursts/Sparkle, 4 points", 38, -38, 36, "#ffffff"),
        shape("Stars and bursts/Sparkle, 4 points", 54, -58, 16, "#8fe0d8"),
    ], name="mark"),
    clear,
    tagline(text("DENTAL STUDIO", "Poppins Regular", 0, 0, caps("Poppins Regular", 11),
                 "#1a9c96"), clear),
], [18, 12]))

# ---- 06 a florist: a tulip in a blush circle over a script name
cat.add("petal-and-stem-florist", stack([
    group([
        shape("Basic shapes/Circle", 0, 0, 140, "#f6dde3"),
        shape("Nature and weather/Tulip", 0, 2, 82, linear(["#e0698b", "#b23a60"])),
    ], name="mark"),
    text("Petal & Stem", "Great Vibes Regular", 0, 0, caps("Great Vibes Regular", 64), "#3d5a3b"),
    text("FLOWERS & GIFTS", "Lato Regular", 0, 0, caps("Lato Regular", 10), "#b23a60"),
], [12, 14]))

# ---- 07 an accountant: a bar chart tile, a tracked name
cat.add("ledgerline-accounting", hlock(
    group([
        shape("Basic shapes/Rounded square", 0, 0, 96, linear(["#24507e", "#16324f"])),
        shape("Business and finance/Columns", 0, 2, 52, "#ffffff"),
    ], name="mark"),
    [text("LEDGERLINE", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 34), "#16324f",
          spacing=0.06),
     text("ACCOUNTING & TAX ADVISORS", "Montserrat Regular", 0, 0,
          caps("Montserrat Regular", 10.5), "#2e9e6a", spacing=0.24)],
    26, [13]))

# ---- 08 a plumber (very wide): a wrench across a water drop
cat.add("clearflow-plumbing", hlock(
    group([
        shape("Nature and weather/Water drop", 0, 0, 100, linear(["#4fb3ee", "#1664b8"])),
        shape("Technology and science/Wrench", 0, 12, 50, "#ffffff", turn=0),
    ], name="mark"),
    [clearflow := text("CLEARFLOW", "Oswald Bold", 0, 0, caps("Oswald Bold", 48), "#123a66",
                       spacing=0.02),
     tagline(text("PLUMBING & HEATING", "Roboto Condensed Bold", 0, 0,
                  caps("Roboto Condensed Bold", 12), "#1d7fd0"), clearflow)],
    22, [12]))

# ---- 09 a landscaper: a sprout in a ringed green seal
cat.add("fernhollow-gardens", stack([
    group([
        shape("Basic shapes/Circle", 0, 0, 132, linear(["#4e8c4a", "#2c5e33"])),
        shape("Frames/Frame, circle", 0, 0, 118, "#d9e8c4"),
        shape("Nature and weather/Sprout", 0, -2, 66, "#f3f7e8"),
    ], name="mark"),
    fern := text("Fernhollow", "Merriweather Bold", 0, 0, caps("Merriweather Bold", 36),
                 "#2c4a2e"),
    tagline(text("LANDSCAPE & GARDEN CARE", "Lato Bold", 0, 0, caps("Lato Bold", 10),
                 "#6b8c4e"), fern),
], [18, 13]))

# ---- 10 an estate agent: a house with a keyhole cut through it
house = path("M50 4 L96 44 L86 44 L86 96 L14 96 L14 44 L4 44 Z "
             "M50 46 C43 46 38 51 38 58 C38 62 40 66 44 68 L41 84 L59 84 L56 68 "
             "C60 66 62 62 62 58 C62 51 57 46 50 46 Z")
cat.add("keystone-realty", stack([
    group([
        shape(house, 0, 0, 120, linear(["#2c4a78", "#1b2f50"])),
    ], name="mark"),
    text("KEYSTONE", "Josefin Sans Bold", 0, 0, caps("Josefin Sans Bold", 34), "#1b2f50",
         spacing=0.14),
    text("REALTY GROUP", "Raleway Regular", 0, 0, caps("Raleway Regular", 12), "#a8843a",
         spacing=0.42),
], [20, 12]))

# ---- 11 a garage: a sports car with speed lines, a slanted heavy name
cat.add("redline-auto-care", hlock(
    group([
        shape("Basic shapes/Capsule", -36, -6, 46, "#d62828", h=8),
        shape("Basic shapes/Capsule", -44, 8, 32, "#d62828", h=8),
        shape("Transport and travel/Sports car", 18, 0, 112, "#232629"),
    ], name="mark"),
    [text("REDLINE", "Archivo Black Regular", 0, 0, caps("Archivo Black Regular", 40),
          "#232629", italic=0.35),
     text("AUTO CARE  ·  SERVICE  ·  TYRES", "Roboto Condensed Bold", 0, 0,
          caps("Roboto Condensed Bold", 11), "#d62828", spacing=0.22)],
    18, [12]))

# ---- 12 a vet: a paw print in a coral heart, a rounded name
cat.add("paws-and-whiskers-vet", stack([
    group([
        shape("Hearts/Heart", 0, 0, 130, linear(["#f59a6a", "#e56b4e"])),
        shape("Animals/Paw print", 0, -4, 58, "#ffffff"),
    ], name="mark"),
    text("Paws & Whiskers", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 34),
         "#1f4e5a"),
    text("VETERINARY  CLINIC", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 10),
         "#3a9aa0", spacing=0.38),
], [16, 12]))

if __name__ == "__main__":
    cat.main()
