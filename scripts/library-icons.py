#!/usr/bin/env python3
"""Copies the SVG path data of the icons that content/library/shapes.list takes from
the icon sets into content/library/icons.txt, so that the build needs no network.

  scripts/library-icons.py [MDI_DIR GAME_ICONS_DIR]

Without folders it fetches the pinned npm packages into a temporary folder. An icon
that names a brand, a company or a product is refused.
"""
import json
import os
import re
import subprocess
import sys
import tarfile
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIST = os.path.join(ROOT, "content/library/shapes.list")
OUT = os.path.join(ROOT, "content/library/icons.txt")
PACKAGES = {"mdi": "@mdi/svg@7.4.47", "game-icons": "@iconify-json/game-icons@1.2.4"}
# Icons of the game-icons set that are company or product marks.
REFUSED = {"game-icons": {"ubisoft-sun", "pokecog", "desert-eagle", "bullet-bill", "bully-minion"}}


def fetch(tmp):
    dirs = {}
    for key, pinned in PACKAGES.items():
        out = subprocess.run(["npm", "pack", "--silent", pinned], cwd=tmp, check=True,
                             capture_output=True, text=True).stdout.strip().splitlines()[-1]
        dest = os.path.join(tmp, key)
        with tarfile.open(os.path.join(tmp, out)) as t:
            t.extractall(dest)
        dirs[key] = os.path.join(dest, "package")
    return dirs["mdi"], dirs["game-icons"]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        mdi, gi = (sys.argv[1], sys.argv[2]) if len(sys.argv) == 3 else fetch(tmp)
        brands = {e["name"] for e in json.load(open(os.path.join(mdi, "meta.json")))
                  if "Brand / Logo" in e["tags"]}
        game = json.load(open(os.path.join(gi, "icons.json")))["icons"]
        wanted = []
        for n, line in enumerate(open(LIST), 1):
            line = line.split("#", 1)[0].strip()
            if not line or line.startswith("category ") or "|" not in line:
                continue
            words = line.split("|", 1)[0].split()
            if len(words) == 2 and words[0] in PACKAGES:
                wanted.append((n, words[0], words[1]))
        lines = ["# SVG path data of the icons that shapes.list takes from the icon sets,",
                 "# written by scripts/library-icons.py: SET:NAME, a tab, the path data.",
                 "# mdi: %s (Apache-2.0); game-icons: %s (CC-BY-3.0)." % (PACKAGES["mdi"], PACKAGES["game-icons"])]
        seen = set()
        for n, source, name in wanted:
            if (source, name) in seen:
                continue
            seen.add((source, name))
            if name in brands or name in REFUSED.get(source, set()):
                sys.exit("shapes.list:%d: %s:%s is a brand or product mark" % (n, source, name))
            if source == "mdi":
                path = os.path.join(mdi, "svg", name + ".svg")
                if not os.path.exists(path):
                    sys.exit("shapes.list:%d: no icon mdi:%s" % (n, name))
                body = open(path).read()
            else:
                if name not in game:
                    sys.exit("shapes.list:%d: no icon game-icons:%s" % (n, name))
                body = game[name]["body"]
            d = " ".join(re.findall(r'\bd="([^"]+)"', body))
            lines.append("%s:%s\t%s" % (source, name, d))
        with open(OUT, "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
