#!/usr/bin/env python3
"""Reads back the "Settings" record a tasks pane saved in the registry, from
what the system's own registry tool printed of its key
(tasks-pane-state-query.txt, written by TasksPaneStateTest), with a decoder
that is not the pane's (archive_reader).

Usage: CheckTasksPaneState.py FOLDER (the test program's output folder).
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "testing" / "python"))
from archive_reader import binary_value  # noqa: E402

FOLDER = sys.argv[1]
CBRS_ALIGN_LEFT = 0x1000


def settings_of(name):
    key, record = binary_value(f"{FOLDER}/{name}", "Settings")
    assert key.endswith("\\DOVOTasksPanes\\DOVOTasksPane-42"), key
    return record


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
