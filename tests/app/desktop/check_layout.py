#!/usr/bin/env python3
"""Checks a layout written by the script step "dump-layout" against the rules of the
program's layout:

  - the client area has the size expected (--client W H; --client-min W H for a real
    display, whose window manager takes some of the screen);
  - every window over the main window lies inside its client area;
  - no tool window covers the bar's buttons or zoom controls;
  - the page drawn holds the whole design;
  - with --design-clear, no tool window covers the design;
  - with --centred TITLE, that dialog is centred on the client area (within 2 px);
  - with --window TITLE, such a window is shown.

Prints every rule broken, one a line, and exits 1 when there was one."""
import json
import sys


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(a, w, h):
    return a[0] >= 0 and a[1] >= 0 and a[0] + a[2] <= w and a[1] + a[3] <= h


def main(argv):
    path = argv[1]
    opts = argv[2:]
    with open(path, encoding="utf-8") as f:
        lay = json.load(f)
    errors = []
    w, h = lay["client"]
    i = 0
    design_clear = False
    centred, wanted = [], []
    while i < len(opts):
        o = opts[i]
        if o == "--client":
            if [w, h] != [int(opts[i + 1]), int(opts[i + 2])]:
                errors.append(f"client area {w}x{h}, not {opts[i + 1]}x{opts[i + 2]}")
            i += 3
        elif o == "--client-min":
            if w < int(opts[i + 1]) or h < int(opts[i + 2]):
                errors.append(f"client area {w}x{h}, smaller than {opts[i + 1]}x{opts[i + 2]}")
            i += 3
        elif o == "--design-clear":
            design_clear = True
            i += 1
        elif o == "--centred":
            centred.append(opts[i + 1])
            i += 2
        elif o == "--window":
            wanted.append(opts[i + 1])
            i += 2
        else:
            errors.append(f"unknown option {o}")
            i += 1
    tools = [x for x in lay["windows"] if x["kind"] == "tool"]
    for win in lay["windows"]:
        if not inside(win["rect"], w, h):
            errors.append(f'{win["kind"]} "{win["title"]}" at {win["rect"]} is not inside the client area {w}x{h}')
    for t in tools:
        for b in lay["bar"]:
            if overlap(t["rect"], b["rect"]):
                errors.append(f'tool window "{t["title"]}" at {t["rect"]} covers "{b["name"]}" at {b["rect"]}')
    d, c = lay["design"], lay["canvas"]
    if d[2] > 0 and d[3] > 0:
        if not (c[0] <= d[0] and c[1] <= d[1] and d[0] + d[2] <= c[0] + c[2] and d[1] + d[3] <= c[1] + c[3]):
            errors.append(f"the design at {d} spills outside the page at {c}")
        if design_clear:
            for t in tools:
                if overlap(t["rect"], d):
                    errors.append(f'tool window "{t["title"]}" at {t["rect"]} covers the design at {d}')
    for title in centred:
        found = [x for x in lay["windows"] if x["title"] == title]
        if not found:
            errors.append(f'no window "{title}" to be centred')
            continue
        r = found[-1]["rect"]
        dx, dy = abs(2 * r[0] + r[2] - w), abs(2 * r[1] + r[3] - h)
        if dx > 4 or dy > 4:
            errors.append(f'"{title}" at {r} is not centred on the client area {w}x{h}')
    for title in wanted:
        if not any(x["title"] == title for x in lay["windows"]):
            errors.append(f'no window "{title}" is shown')
    for e in errors:
        print(f"{path}: {e}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
