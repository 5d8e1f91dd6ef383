"""Checks every template source in content/templates/ against the naming and type rules
(zkt.check: one top-level "mark", one "name" text, at most one "tagline", tracking
within the limit, no stretched glyphs, no double spaces, taglines large enough), the
hand-drawn categories as well as the generated ones. Run after a build:
    python3 content/templates/generator/check.py
"""
import glob
import json
import os
import sys

from zkt import ROOT, check

bad = 0
paths = sorted(glob.glob(os.path.join(ROOT, "content", "templates", "*", "*.zkd")))
for path in paths:
    objects = json.load(open(path))["objects"]
    try:
        check(os.path.relpath(path, ROOT), objects)
    except SystemExit as e:
        print(e)
        bad += 1
    for o in objects:
        if o.get("name") == "mark" and o["kind"] == "group" and len(o["objects"]) == 1:
            print("%s: the mark is a group of one object" % os.path.relpath(path, ROOT))
            bad += 1
print("%d of %d templates break a rule" % (bad, len(paths)))
sys.exit(1 if bad else 0)
