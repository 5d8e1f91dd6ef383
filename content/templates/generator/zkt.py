"""Helpers for writing template sources (content/templates/KEY/NN-slug.zkd).

The category scripts beside this file describe each template as a list of objects
built with the helpers here; running a script writes the category's .zkd files, the
sources the packer reads. The helpers measure texts and shapes with the built tools
(zenka-pack template-expand, zenka-cli export), so that a name can be aligned to a
mark by its real ink box, and draw a preview page of a category.

After a .zkd file is edited by hand, carry the change into its script (or remove the
template from the script), or the next run writes over it.

Run from the repository's folder after a build:
    python3 content/templates/generator/bst.py            # writes content/templates/bst/
    python3 content/templates/generator/bst.py --preview /tmp/bst.png
"""

import hashlib
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
BIN = os.environ.get("ZENKA_BIN", os.path.join(ROOT, "build", "bin"))
CACHE_PATH = os.path.join(tempfile.gettempdir(), "zenka-template-measures.json")

DOWN = math.pi / 2  # a gradient running from top to bottom

_cache = None


def _load_cache():
    global _cache
    if _cache is None:
        try:
            with open(CACHE_PATH) as f:
                _cache = json.load(f)
        except (OSError, ValueError):
            _cache = {}
    return _cache


def _save_cache():
    with open(CACHE_PATH, "w") as f:
        json.dump(_cache, f)


def _run(args):
    r = subprocess.run(args, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("failed: %s\n%s%s" % (" ".join(args), r.stdout, r.stderr))
    return r.stdout


def export(objects, png, scale=1.0, opaque=True):
    """Writes the design of objects as a picture; returns its (width, height)."""
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "t.zkd")
        plain = os.path.join(d, "p.zkd")
        with open(src, "w") as f:
            json.dump({"objects": objects}, f)
        _run([os.path.join(BIN, "zenka-pack"), "template-expand", src, plain])
        args = [os.path.join(BIN, "zenka-cli"), "export", plain, png, "--scale", str(scale)]
        if opaque:
            args.append("--opaque")
        _run(args)
        out = _run([os.path.join(BIN, "zenka-cli"), "image-info", png])
    size = out.split(":")[-1].split(",")[0].split("x")
    return float(size[0]), float(size[1])


_MARK = 4000  # a marker far down right tells where the ink starts


def box(objects):
    """The bounds of what objects draw: (left, top, right, bottom)."""
    key = hashlib.sha1(json.dumps(objects, sort_keys=True).encode()).hexdigest()
    cache = _load_cache()
    if key not in cache:
        with tempfile.TemporaryDirectory() as d:
            png = os.path.join(d, "m.png")
            w, h = export(objects, png)
            marker = {"kind": "shape", "libshape": "Basic shapes/Square",
                      "at": [_MARK, _MARK, 2, 2], "gradient": {"color": "#000000"}}
            W, H = export(objects + [marker], png)
        left, top = _MARK + 1 - W, _MARK + 1 - H
        cache[key] = [left, top, left + w, top + h]
        _save_cache()
    return tuple(cache[key])


# ---- objects ------------------------------------------------------------------------

def solid(color, opacity=None):
    g = {"color": color}
    if opacity is not None:
        g["opacity"] = opacity
    return g


def linear(stops, angle=DOWN):
    """A linear gradient; stops are [position, "#rrggbb"] or colours spread evenly."""
    if isinstance(stops[0], str):
        n = len(stops) - 1
        stops = [[round(i / n, 3), c] for i, c in enumerate(stops)]
    return {"fill": 1, "angle": angle, "gd": {"colors": stops}}


def radial(stops, scale=1.0, horg=0.0, vorg=0.0):
    g = linear(stops)
    g["fill"] = 2
    del g["angle"]
    if scale != 1.0:
        g["scale"] = scale
    if horg:
        g["horg"] = horg
    if vorg:
        g["vorg"] = vorg
    return g


def _finish(o, fill, members):
    """The fill ("#rrggbb" or a gradient; None leaves it to a style) and the other
    members of an object."""
    if isinstance(fill, str):
        fill = solid(fill)
    if fill is not None:
        o["gradient"] = fill
    o.update(members)
    return o


def shape(form, x, y, size, fill, h=None, turn=0, name=None, **members):
    """A shape whose larger side is size (h stretches the height): form names a shape
    of the library ("Category/Shape") or is an outline drawn for the template (path)."""
    o = {"kind": "shape"}
    if name:
        o["name"] = name
    o["outline" if isinstance(form, dict) else "libshape"] = form
    o["at"] = [x, y, size, size if h is None else h] + ([turn] if turn else [])
    return _finish(o, fill, members)


def text(s, font, x, y, size, fill, spacing=0, name=None, **members):
    """A text of face height size centred on (x, y)."""
    o = {"kind": "text"}
    if name:
        o["name"] = name
    o["text"] = s
    o["font"] = font
    if spacing:
        o["spacing"] = spacing
    o["at"] = [x, y, size, size]
    return _finish(o, fill, members)


def path(d):
    """An outline from path data in the manner of SVG (absolute M, L, H, V, C, Q, Z;
    y downwards), as the design form stores it."""
    import re
    tokens = re.findall(r"[MLHVCQZmlhvcqz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    points, tags, contours = [], [], []
    i, cmd, cur, start = 0, None, (0.0, 0.0), None

    def num():
        nonlocal i
        i += 1
        return float(tokens[i - 1])

    def put(x, y, tag):
        points.append([round(x * 64), round(-y * 64)])
        tags.append(tag)

    def close():
        if points and (not contours or contours[-1] != len(points) - 1):
            contours.append(len(points) - 1)

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
        if cmd == "M":
            if points and (not contours or contours[-1] != len(points) - 1):
                close()
            cur = (num(), num())
            start = cur
            put(*cur, 1)
            cmd = "L"
        elif cmd == "L":
            cur = (num(), num())
            put(*cur, 1)
        elif cmd == "H":
            cur = (num(), cur[1])
            put(*cur, 1)
        elif cmd == "V":
            cur = (cur[0], num())
            put(*cur, 1)
        elif cmd == "C":
            a, b, c = (num(), num()), (num(), num()), (num(), num())
            put(*a, 2)
            put(*b, 2)
            put(*c, 1)
            cur = c
        elif cmd == "Q":
            a, c = (num(), num()), (num(), num())
            put(*a, 0)
            put(*c, 1)
            cur = c
        elif cmd == "Z":
            close()
            cur = start
        else:
            sys.exit("path: unknown command " + str(cmd))
    close()
    return {"contours": contours, "points": points, "tags": tags}


def placed(d, fill, scale=1.0, dx=0.0, dy=0.0, name=None, **members):
    """A drawn shape that keeps the coordinates of its path data (scaled by scale and
    moved by dx, dy), so that several outlines drawn on one grid fit together. The
    design form fits each outline to its box of points, on-curve and control alike."""
    o = path(d)
    xs = [p[0] / 64 for p in o["points"]]
    ys = [-p[1] / 64 for p in o["points"]]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    side = max(x1 - x0, y1 - y0) * scale
    return shape(o, dx + scale * (x0 + x1) / 2, dy + scale * (y0 + y1) / 2, side, fill,
                 name=name, **members)


def rounded_rect(cx, cy, w, h, r, fill, **members):
    """A rectangle with round corners of radius r (a stretched library shape would
    stretch its corners too)."""
    k = r * 0.5523
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    d = ("M{a} {y0} L{b} {y0} C{bk} {y0} {x1} {ck} {x1} {c} L{x1} {d} "
         "C{x1} {dk} {bk} {y1} {b} {y1} L{a} {y1} C{ak} {y1} {x0} {dk} {x0} {d} "
         "L{x0} {c} C{x0} {ck} {ak} {y0} {a} {y0} Z").format(
        a=x0 + r, b=x1 - r, c=y0 + r, d=y1 - r, ak=x0 + r - k, bk=x1 - r + k,
        ck=y0 + r - k, dk=y1 - r + k, x0=x0, x1=x1, y0=y0, y1=y1)
    return placed(d, fill, **members)


def caps(font, cap):
    """The face height that gives capitals cap pixels high."""
    b = ink(text("H", font, 0, 0, 100, "#000000"))
    return round(cap * 100 / (b[3] - b[1]), 2)


def group(objects, name=None):
    o = {"kind": "group"}
    if name:
        o["name"] = name
    o["objects"] = objects
    return o


def stroke(size, color, style=0, opacity=None):
    s = {"enable": 1, "style": style, "size": size, "color": color}
    if opacity is not None:
        s["opacity"] = opacity
    return s


def shadow(opacity=0.3, size=3, distance=3, angle=DOWN, color="#000000"):
    return {"enable": 1, "color": color, "opacity": opacity, "size": size,
            "distance": distance, "angle": angle}


def glow(color, opacity=0.6, size=5, spread=0):
    return {"enable": 1, "color": color, "opacity": opacity, "size": size, "spread": spread}


def inglow(color, opacity=0.5, size=2, style=0, choke=0):
    return {"enable": 1, "color": color, "opacity": opacity, "size": size, "choke": choke,
            "style": style}


def inshadow(opacity=0.45, size=2, distance=2, angle=DOWN, color="#000000", choke=0):
    return {"enable": 1, "color": color, "opacity": opacity, "size": size,
            "distance": distance, "angle": angle, "choke": choke}


def emboss(size=4, depth=120, soften=1, angle=2.0943951023931953, contour=0):
    return {"enable": 1, "size": size, "depth": depth, "soften": soften, "angle": angle,
            "contour": contour}


# The highlight shapes of the style editor's gloss presets.
_GLOSS = {
    1: ([-1000, -333, 333, 1000], [0, 0, 0, 0], 50, 0, 0),
    3: ([-1000, -500, 500, 1000], [0, 500, 500, 0], 50, 0, 100),
    4: ([-1000, -500, 500, 1000], [0, 500, 500, 0], 50, -180, 75),
    5: ([-1000, -500, 500, 1000], [0, -500, 500, 0], 100, 0, 100),
    6: ([-1000, -500, 500, 1000], [0, 200, -200, 0], 75, 180, 75),
    7: ([-1000, 250, -250, 1000], [0, 1000, -1000, 0], 75, 0, 75),
}


def gloss(preset=3, opacity=None, ys=None):
    """The gloss of a style editor preset; opacity 0 .. 1 and the curve's heights may
    be set apart (ys: the four points' y, -1000 top .. 1000 bottom of the object)."""
    xs, y0, op, rot, grad = _GLOSS[preset]
    if opacity is not None:
        op = opacity * 100
    ys = ys or y0
    return {"enable": 1, "color": [0, 0, round(op * 2.4, 2)], "rotate": rot,
            "grad": grad / 100, "grada": 0,
            "shape": [[xs[i], ys[i], 0] for i in range(4)]}


def reflection(opacity=0.3, size=0.45, pos=0):
    return {"enable": 1, "opacity": opacity, "size": size, "pos": pos}


# ---- layout ---------------------------------------------------------------------------

def _text_box(look):
    """The ink box of a text of face height _M placed at the origin. A text is centred
    on its own letters, so its picture's size is enough: the plain form is written
    directly, which is quicker than resolving a source."""
    obj = dict(look, kind="text", gradient={"color": [0, 0, 0]},
               transform=[_M, 0, 0, 0, 0, _M, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1])
    doc = {"format": "zenka-design", "version": 1, "root": {"kind": "group", "objects": [obj]}}
    with tempfile.TemporaryDirectory() as d:
        src, png = os.path.join(d, "m.zkd"), os.path.join(d, "m.png")
        with open(src, "w") as f:
            json.dump(doc, f)
        _run([os.path.join(BIN, "zenka-cli"), "export", src, png, "--opaque"])
        out = _run([os.path.join(BIN, "zenka-cli"), "image-info", png])
    w, h = (float(v) for v in out.split(":")[-1].split(",")[0].split("x"))
    return [-w / 2, -h / 2, w / 2, h / 2]


_TEXT_LOOK = ("text", "font", "spacing", "italic", "warp", "warpsize", "warporg", "embolden")
# Texts are measured at this height and scaled (larger ones can overflow the rasteriser).
_M = 100.0


def ink(o):
    """The ink box of one object without its effects (what alignment goes by)."""
    cache = _load_cache()
    if o["kind"] == "group":
        return bounds(o["objects"])
    at = o["at"]
    if len(at) > 4 and at[4]:
        bare = {k: v for k, v in o.items()
                if k not in ("stroke", "outshad", "outglow", "reflect", "name", "glitter", "blend")}
        bare["gradient"] = solid("#000000")
        return box([bare])
    if o["kind"] == "text":
        look = {k: o[k] for k in _TEXT_LOOK if k in o}
        key = "text:" + json.dumps(look, sort_keys=True)
        if key not in cache:
            if look.get("warp"):  # a warped text need not be centred on its position
                t = dict(look, kind="text", at=[0, 0, _M, _M], gradient=solid("#000000"))
                cache[key] = list(box([t]))
            else:
                cache[key] = _text_box(look)
            _save_cache()
        b = cache[key]
        fx, fy = at[2] / _M, at[3] / _M
        return (at[0] + b[0] * fx, at[1] + b[1] * fy, at[0] + b[2] * fx, at[1] + b[3] * fy)
    if "libshape" in o:
        key = "shape:" + o["libshape"]
        form = {"libshape": o["libshape"]}
    else:
        form = {"outline": o["outline"]}
        key = "outline:" + hashlib.sha1(json.dumps(o["outline"]).encode()).hexdigest()
    if key not in cache:
        t = dict(form, kind="shape", at=[0, 0, 1000, 1000], gradient=solid("#000000"))
        b = box([t])
        cache[key] = [b[0] / 1000, b[1] / 1000, b[2] / 1000, b[3] / 1000]
        _save_cache()
    b = cache[key]
    return (at[0] + b[0] * at[2], at[1] + b[1] * at[3], at[0] + b[2] * at[2], at[1] + b[3] * at[3])


def width(o):
    b = ink(o)
    return b[2] - b[0]


def move(o, dx, dy):
    """The object (or group's children) moved by dx, dy."""
    if o["kind"] == "group":
        for c in o["objects"]:
            move(c, dx, dy)
    else:
        o["at"][0] += dx
        o["at"][1] += dy
    return o


def set_left(o, left):
    """Moves o so that its ink starts at left."""
    return move(o, left - ink(o)[0], 0)


def set_cy(o, cy):
    b = ink(o)
    return move(o, 0, cy - (b[1] + b[3]) / 2)


def set_cx(o, cx):
    b = ink(o)
    return move(o, cx - (b[0] + b[2]) / 2, 0)


def cap_height(o):
    """The height of a text's capitals in pixels."""
    return (lambda b: b[3] - b[1])(ink(text("H", o["font"], 0, 0, 100, "#000000"))) * o["at"][3] / 100


TRACK_MAX = 0.25  # the most tracking (spacing, of the face height) any text takes


def as_name(o):
    """Marks a text as the company's name (single spaces, tracking kept moderate)."""
    o["name"] = "name"
    o["text"] = " ".join(o["text"].split())
    if o.get("spacing", 0) > TRACK_MAX:
        o["spacing"] = TRACK_MAX
    return o


def tagline(o, name, spacing=None):
    """Marks a text as the tagline under (or beside) name: single spaces, capitals at
    least 45 % as high as the name's, tracked openly but never to fill a width (at most
    0.18 of the face height, less when the line would run much wider than the name),
    the glyphs' proportion kept."""
    o["name"] = "tagline"
    o["text"] = " ".join(o["text"].split())
    o["at"][3] = o["at"][2]
    low = 0.45 * cap_height(name)
    if cap_height(o) < low:
        f = low / cap_height(o)
        o["at"][2] = o["at"][3] = round(o["at"][2] * f, 2)
    upper = o["text"] == o["text"].upper()
    o["spacing"] = spacing if spacing is not None else (0.16 if upper else 0.03)
    while spacing is None and o["spacing"] > 0.06 and width(o) > 1.05 * width(name):
        o["spacing"] = round(o["spacing"] - 0.02, 2)
    if not o["spacing"]:
        del o["spacing"]
    return o


def stack(objects, gaps, x=0, top=0):
    """Centres the objects on x one under the other from top, gaps[i] between object i
    and i + 1 (ink to ink). The first text is the name and a last, smaller text its
    tagline (see roles)."""
    roles(objects)
    y = top
    for i, o in enumerate(objects):
        b = ink(o)
        move(o, x - (b[0] + b[2]) / 2, y - b[1])
        y += b[3] - b[1]
        if i < len(gaps):
            y += gaps[i]
    return objects


def column_left(objects, gaps, left=0, top=0):
    """Aligns the objects' ink on left, one under the other from top."""
    y = top
    for i, o in enumerate(objects):
        b = ink(o)
        move(o, left - b[0], y - b[1])
        y += b[3] - b[1]
        if i < len(gaps):
            y += gaps[i]
    return objects


def hlock(mark, block, gap, gaps=(), align="centre"):
    """Mark left of a block of texts aligned on their left, the block centred on the
    mark's height (align "centre"), its first line's top on the mark's top ("top") or
    its last line's foot on the mark's foot ("bottom"). The gap between mark and
    texts is kept within half and three quarters of the mark's width."""
    roles(block)
    column_left(block, list(gaps), 0, 0)
    m = ink(mark)
    gap = min(max(gap, 0.5 * (m[2] - m[0])), 0.75 * (m[2] - m[0]))
    bb = bounds(block)
    if align == "centre":
        dy = ((m[1] + m[3]) - (bb[1] + bb[3])) / 2
    elif align == "bottom":
        dy = m[3] - bb[3]
    else:
        dy = m[1] - bb[1]
    for o in block:
        move(o, m[2] + gap, dy)
    return [mark] + block


def roles(objects):
    """Names the texts of a lockup that are not named yet: the first text is the name,
    a last text set smaller than it its tagline (made to the tagline rule)."""
    texts = [o for o in objects if o["kind"] == "text"]
    if not texts:
        return objects
    named = [o for o in texts if o.get("name") == "name"]
    name = named[0] if named else as_name(texts[0])
    last = texts[-1]
    if last is not name and "name" not in last and last["at"][3] < name["at"][3]:
        tagline(last, name)
    return objects


def bounds(objects):
    """The ink bounds of several objects."""
    bs = [ink(o) for o in objects]
    return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs),
            max(b[3] for b in bs))


def rounded(v):
    if isinstance(v, float) and v and abs(v / (math.pi / 12) - round(v / (math.pi / 12))) < 1e-12:
        return v  # an angle of whole twelfths of a half turn stays exact
    if isinstance(v, float):
        r = round(v, 4) if abs(v) < 10 else round(v, 1)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: rounded(x) for k, x in v.items()}
    return v


# ---- writing ---------------------------------------------------------------------------

def _dump(v, indent):
    flat = json.dumps(v, ensure_ascii=False)
    pad = " " * indent
    if not isinstance(v, (dict, list)):
        return flat
    if isinstance(v, dict) and "kind" not in v and len(flat) + indent <= 96:
        return flat
    if isinstance(v, list) and not any(isinstance(x, dict) for x in v) and len(flat) + indent <= 96:
        return flat
    if isinstance(v, list) and not any(isinstance(x, dict) for x in v):
        lines, line = [], ""
        for x in v:
            item = json.dumps(x)
            if line and len(line) + len(item) + indent + 3 > 92:
                lines.append(line)
                line = ""
            line = line + ", " + item if line else item
        lines.append(line)
        return "[\n" + ",\n".join(pad + " " + l for l in lines) + "\n" + pad + "]"
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + " " + _dump(x, indent + 1) for x in v) + "\n" + pad + "]"
    return ("{\n" + ",\n".join(pad + " " + json.dumps(k) + ": " + _dump(x, indent + 1)
                               for k, x in v.items()) + "\n" + pad + "}")


def source(objects):
    return _dump({"objects": rounded(objects)}, 0) + "\n"


def the_mark(objects):
    """The objects with their mark as one top-level object named "mark": what is not a
    text, grouped when it is several objects; a group of one object is the object (the
    program dissolves such a group)."""
    marks = [o for o in objects if o.get("name") == "mark"]
    if not marks:
        rest = [o for o in objects if o["kind"] != "text"]
        if len(rest) == 1:
            rest[0]["name"] = "mark"
        elif rest:
            i = objects.index(rest[0])
            objects = [o for o in objects if o["kind"] == "text" or o is rest[0]]
            objects[i] = group(rest, name="mark")
    out = []
    for o in objects:
        if o.get("name") == "mark" and o["kind"] == "group" and len(o["objects"]) == 1:
            o = dict(o["objects"][0], name="mark")
        out.append(o)
    return out


def check(slug, objects):
    """Stops on a template that breaks the house rules for naming and type: exactly one
    top-level object named "mark", one text named "name", at most one "tagline"; no
    text tracked past TRACK_MAX, stretched or with double spaces."""
    def texts(objs):
        for o in objs:
            if o["kind"] == "group":
                yield from texts(o["objects"])
            elif o["kind"] == "text":
                yield o
    marks = [o for o in objects if o.get("name") == "mark"]
    all_texts = list(texts(objects))
    names = [o for o in all_texts if o.get("name") == "name"]
    tags = [o for o in all_texts if o.get("name") == "tagline"]
    problems = []
    if len(marks) != 1:
        problems.append("%d top-level marks" % len(marks))
    if len(names) != 1:
        problems.append("%d names" % len(names))
    if len(tags) > 1:
        problems.append("%d taglines" % len(tags))
    for o in all_texts:
        if o.get("spacing", 0) > TRACK_MAX + 1e-9:
            problems.append("%r tracked %g" % (o["text"], o["spacing"]))
        if abs(o["at"][2] - o["at"][3]) > 1e-6:
            problems.append("%r stretched" % o["text"])
        if "  " in o["text"]:
            problems.append("%r has double spaces" % o["text"])
    if tags and names and cap_height(tags[0]) < 0.4 * cap_height(names[0]) - 0.05:
        problems.append("tagline smaller than 40 %% of the name's capitals")
    if problems:
        sys.exit("%s: %s" % (slug, "; ".join(problems)))


class Category:
    def __init__(self, key):
        self.key = key
        self.templates = []  # (slug, objects)

    def add(self, slug, objects):
        objects = the_mark(objects)
        check(slug, objects)
        self.templates.append((slug, objects))

    def write(self):
        folder = os.path.join(ROOT, "content", "templates", self.key)
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.endswith(".zkd"):
                os.remove(os.path.join(folder, name))
        for i, (slug, objects) in enumerate(self.templates):
            with open(os.path.join(folder, "%02d-%s.zkd" % (i + 1, slug)), "w") as f:
                f.write(source(objects))

    def preview(self, png, only=None, row_width=1500, pad=40):
        """Draws the templates at their size on one page, in rows, for checking by eye."""
        items = [(i, s, o) for i, (s, o) in enumerate(self.templates)
                 if only is None or s in only or "%02d" % (i + 1) in only]
        page, x, y, row_h = [], 0, 0, 0
        for i, slug, objects in items:
            b = box(objects)
            w, h = b[2] - b[0], b[3] - b[1]
            if x > 0 and x + w + 2 * pad > row_width:
                x, y, row_h = 0, y + row_h, 0
            cw, ch = w + 2 * pad, h + 2 * pad + 24
            page.append(shape("Basic shapes/Square", x + cw / 2, y + ch / 2, cw - 8, "#f4f6f8",
                              h=ch - 8))
            inner = json.loads(json.dumps(objects))
            for o in inner:
                move(o, x + pad - b[0], y + pad - b[1])
            page += inner
            page.append(text("%02d %s" % (i + 1, slug), "Roboto Regular", x + cw / 2,
                             y + ch - 22, 14, "#8a96a3"))
            x += cw
            row_h = max(row_h, ch)
        export(page, png)

    def main(self):
        args = sys.argv[1:]
        if args and args[0] == "--preview":
            self.preview(args[1], only=args[2:] or None)
        else:
            self.write()
