#!/usr/bin/env python3
"""Reads back the "Settings" record a tasks pane saved in the registry, from
what the system's own registry tool printed of its key
(tasks-pane-state-query.txt, written by TasksPaneStateTest), with a decoder
that is not the pane's: integers are 32-bit little-endian, a count is a word
(0xFFFF then a double word when larger), strings carry a length byte (after
0xFF 0xFFFE for UTF-16 text).

Usage: CheckTasksPaneState.py FOLDER (the test program's output folder).
"""
import struct
import sys

FOLDER = sys.argv[1]
CBRS_ALIGN_LEFT = 0x1000


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, count):
        assert self.at + count <= len(self.data), f"record ends at {len(self.data)}, {count} bytes wanted at {self.at}"
        chunk = self.data[self.at:self.at + count]
        self.at += count
        return chunk

    def int(self):
        return struct.unpack("<i", self.take(4))[0]

    def word(self):
        return struct.unpack("<H", self.take(2))[0]

    def count(self):
        count = self.word()
        return struct.unpack("<I", self.take(4))[0] if count == 0xFFFF else count

    def rect(self):
        return tuple(self.int() for _ in range(4))

    def string(self):
        length = self.take(1)[0]
        wide = False
        if length == 0xFF and self.data[self.at:self.at + 2] == b"\xfe\xff":
            self.take(2)
            wide = True
            length = self.take(1)[0]
        if length == 0xFF:
            length = self.word()
        return self.take(2 * length).decode("utf-16-le") if wide else self.take(length).decode("latin-1")


def settings_of(name):
    with open(f"{FOLDER}/{name}", encoding="utf-8", errors="replace") as file:
        text = file.read()
    key = next(line for line in text.splitlines() if line.startswith("HKEY_CURRENT_USER"))
    assert key.endswith("\\DOVOTasksPanes\\DOVOTasksPane-42"), key
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0] == "Settings":
            assert parts[1] == "REG_BINARY", parts[1]
            return Reader(bytes.fromhex(parts[2]))
    raise AssertionError(f"no Settings under {key}")


def check_docking_part(record):
    alignment = record.int()
    visible = record.int()
    floating_rect = record.rect()
    docked_rect = record.rect()
    floating = record.int()
    assert alignment == CBRS_ALIGN_LEFT, f"alignment {alignment:#x}"
    assert visible in (0, 1), visible
    for left, top, right, bottom in (floating_rect, docked_rect):
        assert left <= right and top <= bottom, (floating_rect, docked_rect)
    assert floating == 0, floating


def check_pane_part(record):
    # Vertical margin, horizontal margin, group offset, caption height and
    # its two offsets, task offset, icon offsets: -1 where the look decides.
    metrics = [record.int() for _ in range(9)]
    assert metrics == [3, -1, -1, -1, -1, -1, -1, -1, 6], metrics
    active_page = record.int()
    assert active_page == 1, active_page
    names = [record.string() for _ in range(record.count())]
    assert names == ["Tasks Pane", "Mail"], names
    caption = record.string()
    assert caption == "Tasks Pane", caption


def main():
    record = settings_of("tasks-pane-state-query.txt")
    check_docking_part(record)
    check_pane_part(record)
    assert record.at == len(record.data), f"{len(record.data) - record.at} bytes after the caption"
    print("tasks pane state: the docking part, nine metrics, page 1 of 2 and the caption")


if __name__ == "__main__":
    main()
