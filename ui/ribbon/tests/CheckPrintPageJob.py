#!/usr/bin/env python3
"""Reads back the jobs the print page had its view print (RibbonBackstagePagePrintTest): pages 2 and 3 of five,
two copies collated, so four pages whose numbers read 2, 3, 2, 3. print-page-job.ps, from the file printer, is read
with Ghostscript, an interpreter that is not the printer driver; print-page-job.pdf, from the session's print
server's PDF queue, with pdfinfo and pdftotext. The papers the page offered for that queue
(print-page-papers.txt) must be those of the queue's printer description.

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

# The same job on the print server's PDF queue, read with the PDF tools, and
# the papers the page offered for that queue against its printer description.
pdf = os.path.join(sys.argv[1], "print-page-job.pdf")
info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
count = int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))
assert count == 4, f"{pdf}: {count} pages"
texts = [" ".join(subprocess.run(["pdftotext", "-f", str(n), "-l", str(n), pdf, "-"], capture_output=True,
                                 text=True, check=True).stdout.split()) for n in range(1, count + 1)]
assert texts == ["2", "3", "2", "3"], f"{pdf}: pages read {texts}"
print(f"{pdf}: four pages, numbered {', '.join(texts)}")

folder = os.environ.get("MAILMIG_PDF_FOLDER")
assert folder, "no print server (tools/wine-session starts one)"
description = os.path.join(os.path.dirname(folder), "ppd", "TestPDF.ppd")
offered = []
with open(description, encoding="latin-1") as ppd:
    for line in ppd:
        if line.startswith("*PageSize ") and ":" in line:
            option = line[len("*PageSize "):line.index(":")]
            offered.append(option.split("/", 1)[1] if "/" in option else option)
with open(os.path.join(sys.argv[1], "print-page-papers.txt"), encoding="utf-8") as papers:
    shown = [line.rstrip("\n") for line in papers if line.strip()]
assert shown == offered, f"papers {shown}, the description offers {offered}"
print(f"{description}: the page offered its {len(offered)} papers")
