#!/usr/bin/env python3
"""Counts the pages of what the grid printed to the file printer
(grid-print.ps, written by GridFilePrintTest) with Ghostscript, an
interpreter that is not the printer driver: three pages, each with ink.

Usage: CheckGridPrint.py FOLDER (the test program's output folder).
"""
import os
import re
import subprocess
import sys

PAGES = 3

path = os.path.join(sys.argv[1], "grid-print.ps")
result = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bbox", path],
                        capture_output=True, text=True, check=True)
boxes = [tuple(map(float, m.groups()))
         for m in re.finditer(r"^%%HiResBoundingBox: (\S+) (\S+) (\S+) (\S+)$", result.stderr, re.M)]
assert len(boxes) == PAGES, f"{len(boxes)} pages, expected {PAGES}:\n{result.stderr}"
for number, (left, bottom, right, top) in enumerate(boxes, 1):
    assert right > left and top > bottom, f"page {number} is blank"
print(f"{path}: {len(boxes)} pages")
