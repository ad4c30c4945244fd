#!/usr/bin/env python3
"""Reads the week the planner printed to the file printer (planner-printout.ps,
written by PlannerPrintFileTest) back as text with Ghostscript, an interpreter
that is not the printer driver: one page, with the two-line week header, the
day captions, the appointment and the page number in the footer.

Usage: CheckPrintout.py FOLDER (the test program's output folder).
"""
import os
import subprocess
import sys

path = os.path.join(sys.argv[1], "planner-printout.ps")
text = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite", "-o", "-", path],
                      capture_output=True, text=True, check=True).stdout
lines = [line.split() for line in text.splitlines() if line.strip()]
assert lines, f"{path}: no text"
assert lines[0] == ["6", "May", "2024", "-"], f"first header line: {lines[0]}"
assert lines[1] == ["12", "May", "2024"], f"second header line: {lines[1]}"
words = [word for line in lines for word in line]
for caption in ("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"):
    assert caption in words, f"no caption {caption}:\n{text}"
assert "Dentist" in words, f"no appointment:\n{text}"
assert lines[-1][0] == "1", f"footer without the page number: {lines[-1]}"
pages = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bbox", path],
                       capture_output=True, text=True, check=True).stderr.count("%%HiResBoundingBox")
assert pages == 1, f"{pages} pages"
print(f"{path}: one page, {len(lines)} lines of text")
