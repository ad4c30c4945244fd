#!/usr/bin/env python3
"""Reads back what the grid's transfer tests wrote, with readers that are not
the grid's: Python's csv module for the separated text, and libxml2's HTML
parser (xmllint) and html5lib for the HTML export and the "HTML Format"
block's fragment. Each must give the grid's shape and its display texts.

Usage: CheckTransferOutputs.py FOLDER (the test program's output folder).
Expectations are written by the tests: cells split by U+001F, rows ended by
U+001E.
"""
import csv
import io
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

FOLDER = sys.argv[1]


def expected(name):
    with open(f"{FOLDER}/{name}", encoding="utf-8", newline="") as file:
        return [row.split("\x1f") for row in file.read().split("\x1e")[:-1]]


def shown(text):
    # An empty cell is written as a no-break space so that it keeps its frame.
    text = " ".join(text.split())
    return "" if text == "\xa0" else text


def rows_of(table_rows, cell_tags, text_of):
    return [[shown(text_of(cell)) for cell in row if cell.tag in cell_tags] for row in table_rows]


def read_with_xmllint(html):
    # Its HTML parser takes bytes without a declared charset as Latin-1: the
    # text goes in as ASCII with character references, the same characters.
    result = subprocess.run(["xmllint", "--html", "--xmlout", "--nonet", "-"],
                            input=html.encode("ascii", "xmlcharrefreplace"), capture_output=True, check=True)
    root = ElementTree.fromstring(re.sub(rb"<!DOCTYPE[^>]*>", b"", result.stdout))
    return rows_of(root.iter("tr"), ("th", "td"), lambda cell: "".join(cell.itertext()))


def read_with_html5lib(html):
    import html5lib
    root = html5lib.parse(html, namespaceHTMLElements=False)
    return rows_of(root.iter("tr"), ("th", "td"), lambda cell: "".join(cell.itertext()))


def html_readers():
    # A missing reader fails the check: a check that reads less is no pass.
    try:
        import html5lib  # noqa: F401
    except ImportError:
        sys.exit("html5lib is not installed (tools/setup installs it): the HTML export cannot be read back")
    return [("xmllint", read_with_xmllint), ("html5lib", read_with_html5lib)]


def fragment_of(block):
    numbers = {name: int(value) for name, value in re.findall(rb"(StartHTML|EndHTML|StartFragment|EndFragment):(\d+)",
                                                               block)}
    assert block[numbers[b"StartHTML"]:].startswith(b"<HTML>"), "StartHTML is off"
    assert numbers[b"EndHTML"] == len(block) - 1, "EndHTML is off"
    return block[numbers[b"StartFragment"]:numbers[b"EndFragment"]].decode("utf-8")


def main():
    failures = []
    table = expected("grid-export.expected")
    with open(f"{FOLDER}/grid-export.html", encoding="utf-8") as file:
        export = file.read()
    with open(f"{FOLDER}/grid-html-format.bin", "rb") as file:
        fragment = fragment_of(file.read())
    for source, html in (("export", export), ("fragment", fragment)):
        for reader, read in html_readers():
            got = read(html)
            if got != table:
                failures.append(f"{reader} reads the {source} as {got!r}, not {table!r}")

    cells = expected("grid-copy-separated.expected")
    with open(f"{FOLDER}/grid-copy-separated.csv", encoding="utf-8", newline="") as file:
        got = list(csv.reader(io.StringIO(file.read(), newline=""), delimiter=";"))
    if got != cells:
        failures.append(f"csv reads the separated text as {got!r}, not {cells!r}")

    for failure in failures:
        print(failure)
    print("transfer outputs:", "FAILED" if failures else "read back cell for cell")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
