#!/usr/bin/env python3
"""Doxygen input filter for the library's headers.

A header opens with a plain comment saying what its class is for; Doxygen
takes only documentation comments. This filter hands Doxygen the same file
with that opening comment repeated as the brief of the header's main class
(the class named after the file), and plain member comments as documentation
of the line that follows them.
"""
import os
import re
import sys

path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    lines = f.read().split("\n")

if not path.endswith(".h"):
    sys.stdout.write("\n".join(lines))
    sys.exit(0)

# The first block of // lines after "#pragma once".
opening, start = [], None
for i, line in enumerate(lines):
    s = line.strip()
    if s.startswith("#pragma") or (not s and start is None):
        continue
    if s.startswith("//"):
        start = i if start is None else start
        opening.append(s[2:].strip())
        continue
    break

main_class = os.path.splitext(os.path.basename(path))[0]
class_re = re.compile(r"^\s*(class|struct)\s+(?:\w+\s+)?%s\b(?!;)" % re.escape(main_class))
out, done = [], False
for line in lines:
    if not done and opening and class_re.match(line):
        out.append("/** " + " ".join(opening) + " */")
        done = True
    stripped = line.lstrip()
    # Member comments inside classes become documentation of what follows.
    if stripped.startswith("// ") and line.startswith("    "):
        line = line.replace("// ", "/// ", 1)
    out.append(line)
sys.stdout.write("\n".join(out))
