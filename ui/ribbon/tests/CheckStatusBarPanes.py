#!/usr/bin/env python3
"""Reads back the hidden status-bar elements a ribbon status bar saved, from
what the system's own registry tool printed of its key
(statusbar-panes-query.txt, written by RibbonStatusBarState), with a decoder
that is not the bar's: the count is a 16-bit word, or 0xFFFF and a 32-bit
word; each command ID is a 32-bit little-endian word.

Usage: CheckStatusBarPanes.py FOLDER (the test program's output folder).
"""
import struct
import sys

FOLDER = sys.argv[1]


def main():
    with open(f"{FOLDER}/statusbar-panes-query.txt", encoding="utf-8", errors="replace") as file:
        text = file.read()
    key = next(line for line in text.splitlines() if line.startswith("HKEY_CURRENT_USER"))
    # The bar's control ID 0xE801 in decimal.
    assert key.endswith("ZAVRibbonBar-59393"), key
    line = next(line for line in text.splitlines() if line.split()[:1] == ["StatusBarPanes"])
    _, kind, data = line.split()
    assert kind == "REG_BINARY", kind
    data = bytes.fromhex(data)
    (count,) = struct.unpack_from("<H", data, 0)
    rest = data[2:]
    if count == 0xFFFF:
        (count,) = struct.unpack_from("<I", data, 2)
        rest = data[6:]
    assert len(rest) == 4 * count, f"{len(rest)} bytes for {count} IDs"
    ids = list(struct.unpack(f"<{count}I", rest))
    # Main area first, then the extended one; the element without a command is not there.
    assert ids == [0x2001, 0x3001], ids
    print("hidden:", [hex(i) for i in ids])


main()
