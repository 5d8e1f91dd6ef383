"""Entertainment, abstract: lively abstract marks (bursts, waves, swirls, motion) in
bright gradients and display faces."""
from zkt import *

cat = Category("ena")

# ---- 01 an eight-petal bloom in a magenta to orange radial gradient
f = "Fredoka Bold"
bloom = text("Sonic Bloom", f, 0, 0, caps(f, 38), "#3d1a5b")
cat.add("sonic-bloom-festival", stack([
    group([
        shape("Abstract marks and swooshes/Petals, eight", 0, 0, 140,
              radial(["#ffb347", "#ff3e8a", "#8a2be2"], scale=1.05)),
        shape("Basic shapes/Circle", 0, 0, 50, "#ffffff"),
        shape("Basic shapes/Circle", 0, 0, 26, linear(["#ff3e8a", "#8a2be2"])),
    ], name="mark"),
    bloom,
    tagline(text("MUSIC & ARTS FESTIVAL", "Poppins Bold", 0, 0, caps("Poppins Bold", 9),
                 "#ff3e8a"), bloom),
], [18, 12]))

# ---- 02 (very wide) three ripples in a cyan to violet ramp
waves = []
for i, color in enumerate(["#00d2ff", "#3a7bd5", "#7b2ff7"]):
    waves.append(shape("Abstract marks and swooshes/Wave, ripple", 0, i * 22 - 22, 110, color))
f = "Bungee Regular"
cat.add("wavelength-live", hlock(
    group(waves, name="mark"),
    [wl := text("WAVELENGTH", f, 0, 0, caps(f, 34), "#1c1446"),
     tagline(text("LIVE MUSIC SESSIONS", "Roboto Bold", 0, 0, caps("Roboto Bold", 11), "#3a7bd5"), wl)],
    24, [12]))

# ---- 03 three chevrons gathering speed, a slanted techno name
chev = []
for i, op in enumerate([0.3, 0.6, 1]):
    chev.append(shape("Arrows/Chevron", i * 34, 0, 64, linear(["#00e0ff", "#7b2ff7"], angle=0),
                      opacity=op))
f = "Orbitron Bold"
hyper = text("HYPERDRIVE", f, 0, 0, caps(f, 30), "#12123a", italic=0.3, spacing=0.04)
cat.add("hyperdrive-events", hlock(
    group(chev, name="mark"),
    [hyper,
     tagline(text("EVENT PRODUCTIONS", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 10),
                  "#7b2ff7", italic=0.3), hyper)],
    22, [12]))

# ---- 04 an ink swirl in a sunset gradient, a rounded lower-case name
f = "Comfortaa Bold"
flux = text("flux", f, 0, 0, caps(f, 56), "#222034")
cat.add("flux-motion-studio", hlock(
    shape("Abstract marks and swooshes/Ink swirl", 0, 0, 120,
          linear(["#ffd23f", "#ff6b3d", "#c2185b"], angle=math.pi / 4), name="mark"),
    [flux,
     text("MOTION STUDIO", "Quicksand Bold", 0, 0, caps("Quicksand Bold", 10), "#ff6b3d",
          spacing=0.3)],
    22, [12]))

# ---- 05 (tall) a six-blade pinwheel over a heavy name
f = "Archivo Black Regular"
cat.add("spinout-dj-collective", stack([
    group([
        shape("Basic shapes/Circle", 0, 0, 150, "#14142b"),
        shape("Abstract marks and swooshes/Pinwheel, six", 0, 0, 118,
              linear(["#ff2e93", "#ffb800"], angle=math.pi / 4)),
    ], name="mark"),
    text("SPINOUT", f, 0, 0, caps(f, 30), "#14142b", spacing=0.04),
    text("DJ COLLECTIVE", "Roboto Condensed Regular", 0, 0,
         caps("Roboto Condensed Regular", 11), "#ff2e93"),
], [20, 12]))

# ---- 06 confetti thrown round a script name
f = "Pacifico Regular"
name6 = text("Confetti", f, 0, 0, caps(f, 44), "#2d1e5f")
tag6 = text("PARTY PLANNERS", "Nunito Black Regular", 0, 0, caps("Nunito Black Regular", 10),
            "#ff5d73", spacing=0.4)
stack([name6, tag6], [14])
n = ink(name6)
left, right = [], []  # the same handful on each side of the name, mirrored
for kind, dx, dy, size, color, turn in [
        ("Basic shapes/Circle", -22, -14, 12, "#ffc53d", 0),
        ("Basic shapes/Capsule", -30, 20, 22, "#2ec4b6", 35),
        ("Basic shapes/Triangle, rounded", -12, 46, 14, "#ff5d73", -20),
        ("Basic shapes/Capsule", 8, -30, 20, "#ff5d73", -40),
        ("Basic shapes/Circle", 26, -20, 8, "#2ec4b6", 0),
        ("Basic shapes/Triangle, rounded", 34, -34, 13, "#ffc53d", 25),
        ("Basic shapes/Capsule", 20, 10, 18, "#ffc53d", 70)]:
    h = size * 1.35 / 2.5 if "Capsule" in kind else None
    y = n[1] + 6 + dy * 1.2
    left.append(shape(kind, n[0] - 24 + dx * 1.3, y, size * 1.35, color, h=h, turn=turn))
    right.append(shape(kind, n[2] + 24 - dx * 1.3, y, size * 1.35, color, h=h, turn=-turn))
cat.add("confetti-party-planners", [group(left + right, name="mark"), name6, tag6])

# ---- 07 a beat traced in white across a gradient tile, a gradient-filled heavy name
f = "Poppins Black Regular"
pulse = text("PULSE", f, 0, 0, caps(f, 40), linear(["#ff0080", "#7928ca"], angle=0),
             spacing=0.06)
beat = [(-48, 4), (-22, 4), (-13, -12), (-3, 26), (9, -38), (20, 12), (27, 4), (48, 4)]
trace = []  # the line as bars from point to point with round joints
for (x0, y0), (x1, y1) in zip(beat, beat[1:]):
    trace.append(shape("Basic shapes/Square", (x0 + x1) / 2, (y0 + y1) / 2,
                       math.hypot(x1 - x0, y1 - y0), "#ffffff", h=10,
                       turn=round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 2)))
for x, y in beat:
    trace.append(shape("Basic shapes/Circle", x, y, 10, "#ffffff"))
cat.add("pulse-club-nights", stack([
    group([
        rounded_rect(0, 0, 136, 136, 34, linear(["#ff0080", "#7928ca"], angle=math.pi / 4),
                     outglow=glow("#ff0080", 0.35, 6)),
    ] + trace, name="mark"),
    pulse,
    tagline(text("CLUB NIGHTS", "Montserrat Bold", 0, 0, caps("Montserrat Bold", 10),
                 "#7928ca"), pulse),
], [18, 12]))

# ---- 08 a planet and its orbit with two gold moons, a spaced geometric name
f = "Josefin Sans Bold"
cat.add("orbit-room-lounge", hlock(
    group([
        shape("Abstract marks and swooshes/Orbit", 0, 0, 124,
              linear(["#6a3df0", "#2c1a7a"], angle=math.pi / 4)),
        shape("Basic shapes/Circle", 58, -40, 16, "#f5b83d"),
        shape("Basic shapes/Circle", -60, 36, 10, "#f5b83d"),
    ], name="mark"),
    [text("ORBIT ROOM", f, 0, 0, caps(f, 32), "#2c1a7a", spacing=0.16),
     text("LOUNGE & LIVE MUSIC", "Lato Bold", 0, 0, caps("Lato Bold", 10), "#d49a22",
          spacing=0.38)],
    26, [13]))

# ---- 09 a shooting star in a sunset gradient, a fat serif name
f = "Abril Fatface Regular"
cat.add("starfall-productions", hlock(
    shape("Stars and bursts/Shooting star", 0, 0, 110,
          linear(["#ffd23f", "#ff6b6b", "#c44dff"], angle=math.pi * 3 / 4), name="mark"),
    [text("Starfall", f, 0, 0, caps(f, 44), "#2b1d4a"),
     text("PRODUCTIONS", "Raleway Black Regular", 0, 0, caps("Raleway Black Regular", 10),
          "#ff6b6b", spacing=0.5)],
    20, [12]))

# ---- 10 a bolt on a burst, outlined hard like a poster
bolt = "M34 0 L74 0 L56 40 L84 40 L28 118 L42 62 L14 62 Z"
f = "Bungee Regular"
volt = text("VOLTAGE", f, 0, 0, caps(f, 30), "#111111")
cat.add("voltage-live-venue", stack([
    group([
        shape("Stars and bursts/Burst, 24 points", 0, 0, 150, "#ffe600",
              stroke=stroke(4, "#111111", 1)),
        placed(bolt, "#111111", 0.85, -42, -50),
    ], name="mark"),
    volt,
    tagline(text("LIVE MUSIC VENUE", "Oswald Bold", 0, 0, caps("Oswald Bold", 11), "#e6007e"), volt),
], [18, 10]))

# ---- 11 (very wide) two rising swooshes, a slanted condensed name
f = "Anton Regular"
mom = text("MOMENTUM", f, 0, 0, caps(f, 42), "#0d1b2a", italic=0.3, spacing=0.04)
cat.add("momentum-sports-events", hlock(
    group([
        shape("Abstract marks and swooshes/Swoosh, rising", 0, 10, 120, "#00b4d8"),
        shape("Abstract marks and swooshes/Swoosh, rising", 10, -10, 110, "#ff5400"),
    ], name="mark"),
    [mom,
     tagline(text("SPORTS & EVENTS", "Roboto Condensed Bold", 0, 0,
                  caps("Roboto Condensed Bold", 11), "#00b4d8", italic=0.3), mom)],
    18, [10]))

# ---- 12 overlapping petals turned like a kaleidoscope, a hand-written name
petals = []
for i, color in enumerate(["#ff6f91", "#ffc75f", "#00c9a7"]):
    petals.append(shape("Basic shapes/Leaf shape", 0, 0, 100, color, turn=i * 120,
                        opacity=0.8))
f = "Caveat Bold"
kal = text("Kaleido", f, 0, 0, caps(f, 60), "#4b2c5e")
cat.add("kaleido-creative", stack([
    group(petals, name="mark"),
    kal,
    text("CREATIVE STUDIO", "Quicksand Bold", 0, 0, caps("Quicksand Bold", 8.5), "#e0507a"),
], [14, 10]))

if __name__ == "__main__":
    cat.main()
