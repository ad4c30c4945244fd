#!/usr/bin/env python3
"""Reads the job the print page handed to its view (print-page-job.ps, written by
RibbonBackstagePagePrintTest on the file printer) back with Ghostscript, an interpreter that is not the printer
driver: pages 2 and 3 of five, two copies collated, so four pages whose numbers read 2, 3, 2, 3.

Usage: CheckPrintPageJob.py FOLDER (the test program's output folder).
"""
import os
import subprocess
import sys
import tempfile

path = os.path.join(sys.argv[1], "print-page-job.ps")
numbers = []
with tempfile.TemporaryDirectory() as folder:
    pattern = os.path.join(folder, "page-%d.txt")
    subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite", "-o", pattern, path],
                   check=True)
    pages = sorted(os.listdir(folder), key=lambda name: int(name.split("-")[1].split(".")[0]))
    for name in pages:
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as page:
            numbers.append(" ".join(page.read().split()))
assert numbers == ["2", "3", "2", "3"], f"{path}: pages read {numbers}"
print(f"{path}: four pages, numbered {', '.join(numbers)}")
