#!/usr/bin/env python3
"""Reads back the column state a grid saved in the registry, from what the
system's own registry tool printed of its key (grid-state-query.txt, written
by GridStateTest), with a decoder that is not the grid's: counts are a 16-bit
word, or 0xFFFF and a 32-bit word; integers are 32-bit little-endian.

Usage: CheckGridState.py FOLDER (the test program's output folder).
"""
import struct
import sys

FOLDER = sys.argv[1]


def values_of(text):
    values = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
    return values


def count_and_rest(data):
    (count,) = struct.unpack_from("<H", data, 0)
    if count != 0xFFFF:
        return count, data[2:]
    (count,) = struct.unpack_from("<I", data, 2)
    return count, data[6:]


def integers(data):
    count, rest = count_and_rest(data)
    assert len(rest) == 4 * count, f"{len(rest)} bytes for {count} integers"
    return list(struct.unpack(f"<{count}i", rest))


def pairs(data):
    count, rest = count_and_rest(data)
    assert len(rest) == 8 * count, f"{len(rest)} bytes for {count} pairs"
    flat = struct.unpack(f"<{2 * count}i", rest)
    return dict(zip(flat[0::2], flat[1::2]))


def main():
    with open(f"{FOLDER}/grid-state-query.txt", encoding="utf-8", errors="replace") as file:
        text = file.read()
    key = next(line for line in text.splitlines() if line.startswith("HKEY_CURRENT_USER"))
    assert key.endswith("\\DOVOGrids\\PDOVOGrid-2"), key
    values = values_of(text)

    def binary(name):
        kind, data = values[name]
        assert kind == "REG_BINARY", (name, kind)
        return bytes.fromhex(data)

    def dword(name):
        kind, data = values[name]
        assert kind == "REG_DWORD", (name, kind)
        return int(data, 16)

    checks = [
        ("Columns", integers(binary("Columns")), [1, 1, 0, 1]),
        ("ColumnWidth", integers(binary("ColumnWidth")), [100, 100, 60, 80]),
        ("ColumnOrder", integers(binary("ColumnOrder")), [3, 0, 1]),
        ("Groupping", integers(binary("Groupping")), [1]),
        ("LastFieldChooserPos", list(struct.unpack("<4i", binary("LastFieldChooserPos"))), [10, 20, 130, 220]),
        ("IsFieldChooserVisible", dword("IsFieldChooserVisible"), 1),
        ("IsFieldChooserThemed", dword("IsFieldChooserThemed"), 1),
        ("SortColumns", pairs(binary("SortColumns")), {0: -1, 3: 1}),
    ]
    failed = [f"{name}: {got} where {want} was saved" for name, got, want in checks if got != want]
    for failure in failed:
        print(failure)
    if not failed:
        print("grid state: every value reads back as saved")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
