"""Entertainment, themed: music, film, games and sport shown in the mark, in livelier
colour, display faces and motion."""
from zkt import *

cat = Category("ent")

# ---- 01 an arcade bar: a neon controller and sign lettering on a dark panel
f = "Righteous Regular"
neon = [
    shape("Sport, music and entertainment/Game controller", 0, 0, 110, None, style="Neon",
          name="mark"),
    text("NEON ALLEY", f, 0, 0, caps(f, 34), None, style="Neon sign", spacing=0.06,
         gradient=solid("#1a0f2e")),
    text("ARCADE · BAR · GAMES", "Montserrat Regular", 0, 0, caps("Montserrat Regular", 10),
         "#19c9ff"),
]
stack(neon, [26, 18])
b = bounds(neon)
cat.add("neon-alley-arcade", [
    rounded_rect((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, b[2] - b[0] + 84, b[3] - b[1] + 80, 26,
                 linear(["#2a1846", "#140a24"]), name="panel"),
] + neon)

# ---- 02 a film festival: a clapper board inside laurels
f = "Abril Fatface Regular"
reel = text("Reel Harbor", f, 0, 0, caps(f, 40), "#7a1526")
cat.add("reel-harbor-film-festival", stack([
    group([
        shape("Badges, shields and banners/Laurels", 0, 0, 150, None, style="Gold"),
        shape("Sport, music and entertainment/Film clapper", 0, -4, 62, "#7a1526"),
    ], name="mark"),
    reel,
    tagline(text("INDEPENDENT FILM FESTIVAL", "Montserrat Bold", 0, 0,
                 caps("Montserrat Bold", 9), "#b8902f"), reel),
], [16, 12]))

# ---- 03 a jazz club: a gold saxophone in a plum disc, a script name
f = "Dancing Script Bold"
cat.add("velvet-note-jazz-club", stack([
    group([
        shape("Basic shapes/Circle", 0, 0, 150, radial(["#5b2a6e", "#2e1038"])),
        shape("Frames/Frame, circle", 0, 0, 138, "#d4a437", opacity=0.7),
        shape("Sport, music and entertainment/Saxophone", 0, 0, 92,
              linear(["#f7d774", "#c98d1f"])),
    ], name="mark"),
    text("Velvet Note", f, 0, 0, caps(f, 42), "#3b1747"),
    text("JAZZ CLUB", "Raleway Regular", 0, 0, caps("Raleway Regular", 11),
         "#b88a26"),
], [16, 14]))

# ---- 04 a football club: a bolt through the shield, a heavy condensed name
f = "Anton Regular"
thunder = text("THUNDERBOLT", f, 0, 0, caps(f, 28), "#13254a", spacing=0.04)
cat.add("thunderbolt-fc", stack([
    group([
        shape("Badges, shields and banners/Shield, classic", 0, 0, 184,
              linear(["#223f7a", "#13254a"]), stroke=stroke(5, "#ffd23f", 2)),
        shape("Nature and weather/Lightning bolt", 0, 2, 112, "#ffd23f",
              outshad=shadow(0.35, 2, 3)),
    ], name="mark"),
    thunder,
    tagline(text("FOOTBALL CLUB", "Roboto Condensed Bold", 0, 0,
                 caps("Roboto Condensed Bold", 12), "#e0a800"), thunder),
], [18, 10]))

# ---- 05 bowling lanes: a ball on a retro burst, a brush script name
f = "Pacifico Regular"
cat.add("backspin-bowling", stack([
    group([
        shape("Stars and bursts/Burst, 16 points", 0, 0, 150, "#f26b38",
              stroke=stroke(4, "#3a2418", 1)),
        shape("Sport, music and entertainment/Bowling", 0, 0, 88, "#1f6f78",
              stroke=stroke(4, "#3a2418", 1)),
    ], name="mark"),
    text("Backspin", f, 0, 0, caps(f, 40), "#1f6f78",
         outshad=shadow(1, 0, 3, math.pi / 4, "#f26b38")),
    text("BOWLING LANES", "Bungee Regular", 0, 0, caps("Bungee Regular", 10), "#3a2418",
         spacing=0.3),
], [14, 12]))

# ---- 06 a theatre company: the masks over a fat serif name
f = "DM Serif Display Regular"
stage = text("Stagefright", f, 0, 0, caps(f, 42), "#2a1a2e")
cat.add("stagefright-theatre", stack([
    shape("Sport, music and entertainment/Theatre masks", 0, 0, 110,
          linear(["#e84a5f", "#a31d3a"]), name="mark"),
    stage,
    tagline(text("THEATRE COMPANY", "Raleway Black Regular", 0, 0,
                 caps("Raleway Black Regular", 10), "#c9304f"), stage),
], [16, 13]))

# ---- 07 a board game café: a tumbling die behind a chess knight
f = "Fredoka Bold"
cat.add("rolling-knight-games", hlock(
    group([
        shape("Sport, music and entertainment/Die", -18, 6, 70, "#ff6b5b", turn=-14),
        shape("Sport, music and entertainment/Chess knight", 24, -2, 92, "#2b3a67",
              stroke=stroke(5, "#ffffff", 1)),
    ], name="mark"),
    [text("Rolling Knight", f, 0, 0, caps(f, 38), "#2b3a67"),
     text("BOARD GAME CAFÉ", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 10),
          "#ff6b5b", spacing=0.4)],
    22, [12]))

# ---- 08 (very wide) a ski school: a skier down a slope, an italic heavy name
f = "Montserrat Black Regular"
cat.add("summit-ridge-ski", hlock(
    group([
        shape("Nature and weather/Mountains", 0, 8, 120, linear(["#bfe6ff", "#5aa6de"])),
        shape("Sport, music and entertainment/Skier", 8, -14, 64, "#0b3a6e",
              stroke=stroke(4, "#ffffff", 1)),
    ], name="mark"),
    [text("SUMMIT RIDGE", f, 0, 0, caps(f, 32), "#0b3a6e", italic=0.25),
     text("SKI & SNOWBOARD SCHOOL", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 10),
          "#3d8fd1", spacing=0.3, italic=0.25)],
    20, [12]))

# ---- 09 a drive-in cinema: popcorn on a sunburst, an arched display name
f = "Bungee Regular"
pop = text("POPCORN PALACE", f, 0, 0, caps(f, 26), "#d62839",
           stroke=stroke(5, "#ffffff", 1), outshad=shadow(1, 0, 4, math.pi / 4, "#1d1d3b"))
cat.add("popcorn-palace-cinema", stack([
    group([
        shape("Stars and bursts/Sun rays, 16", 0, 0, 150, "#ffc93c"),
        shape("Basic shapes/Circle", 0, 0, 96, "#1d1d3b"),
        shape("Sport, music and entertainment/Popcorn", 0, 2, 60, "#ffffff"),
    ], name="mark"),
    pop,
    tagline(text("DRIVE-IN CINEMA", "Roboto Condensed Bold", 0, 0,
                 caps("Roboto Condensed Bold", 12), "#1d1d3b"), pop),
], [14, 12]))

# ---- 10 a choir: a clef and notes in a warm gradient over a serif name
f = "Playfair Display Regular"
cat.add("treble-makers-choir", stack([
    group([
        shape("Sport, music and entertainment/Treble clef", -14, 0, 130,
              linear(["#ff7a59", "#c2187a"])),
        shape("Sport, music and entertainment/Music note", 36, -16, 50, "#ffb259", turn=12),
    ], name="mark"),
    text("Treble Makers", f, 0, 0, caps(f, 36), "#3a1440"),
    text("COMMUNITY CHOIR", "Lato Bold", 0, 0, caps("Lato Bold", 10), "#c2187a",
         spacing=0.42),
], [18, 12]))

# ---- 11 (very wide) a basketball academy: the ball with a swoosh, a slanted name
f = "Anton Regular"
court = text("FULL COURT", f, 0, 0, caps(f, 44), "#1b1b1f", italic=0.3)
cat.add("full-court-hoops", hlock(
    group([
        shape("Basic shapes/Capsule", -58, -6, 34, "#1b1b1f", h=9, turn=-28),
        shape("Basic shapes/Capsule", -56, 16, 52, "#1b1b1f", h=9, turn=-28),
        shape("Basic shapes/Capsule", -38, 34, 34, "#1b1b1f", h=9, turn=-28),
        shape("Sport, music and entertainment/Basketball", 8, -8, 84,
              linear(["#ff9a3c", "#e8590c"]), stroke=stroke(4, "#ffffff", 1)),
    ], name="mark"),
    [court,
     tagline(text("BASKETBALL ACADEMY", "Roboto Condensed Bold", 0, 0,
                  caps("Roboto Condensed Bold", 12), "#e8590c", italic=0.3), court)],
    22, [10]))

# ---- 12 a rock school: a guitar struck by a bolt, a marker name
f = "Permanent Marker Regular"
cat.add("riff-republic-rock-school", hlock(
    group([
        shape("Basic shapes/Circle", 0, 0, 112, "#ffd000"),
        shape("Sport, music and entertainment/Electric guitar", 2, 0, 84, "#1a1a1a"),
        shape("Nature and weather/Lightning bolt", -30, -24, 38, "#e53935", turn=-10,
              stroke=stroke(3, "#1a1a1a", 1)),
    ], name="mark"),
    [text("RIFF REPUBLIC", f, 0, 0, caps(f, 36), "#1a1a1a"),
     text("ROCK SCHOOL & STUDIO", "Oswald Bold", 0, 0, caps("Oswald Bold", 12), "#e53935",
          spacing=0.32)],
    24, [14]))

if __name__ == "__main__":
    cat.main()
