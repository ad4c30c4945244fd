#!/usr/bin/env python3
"""Reads back the MDI states a frame saved in the registry, from what the
system's own registry tool printed of their keys (mdi-state-*-query.txt,
written by MDIStateTest: MDI tabs, plain children and tab groups), with a decoder that is not the frame's
(archive_reader).

Usage: CheckMDIState.py FOLDER (the test program's output folder).
"""
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "testing" / "python"))
from archive_reader import binary_value  # noqa: E402

FOLDER = sys.argv[1]


def state_of(name):
    return binary_value(f"{FOLDER}/{name}", "MDITabsState")


def tab_window(state, check):
    """One tab window's record: its tabs, options and window rectangle."""
    head = (state.int(), state.int(), state.int())
    entries = []
    for _ in range(head[0]):
        path = state.string()
        note = None
        if state.int() == 1:
            check("object class", state.object_class(), "DocumentNote")
            note = state.string()
        label, resize, colour, pane = state.string(), state.int(), state.int() & 0xFFFFFFFF, state.int()
        entries.append((path, note, label, resize, colour, pane))
    auto_colour = state.int()
    colours = [state.int() for _ in range(state.int())]
    files_button, swap, border = state.int(), state.int(), state.int()
    rect = struct.unpack("<4i", state.take(16))
    return {"head": head, "entries": entries, "auto": (auto_colour, colours), "files": files_button, "swap": swap,
            "border": border, "rect": rect}


def main():
    failures = []

    def check(what, got, want):
        if got != want:
            failures.append(f"{what}: {got!r} where {want!r} was saved")

    key, state = state_of("mdi-state-tabs-query.txt")
    check("key", key.endswith("\\MDIClientArea\\MDIClientArea-0"), True)
    options = [state.int() for _ in range(8)]
    check("tab location and style", options[:2], [1, 3])
    modes = [state.int() for _ in range(6)]
    check("modes: MDI tabs, groups, tabs on, alignment, group size, zone", modes, [1, 0, 1, 0, 40, 40])
    tabs = tab_window(state, check)
    check("tabs, active, active group", tabs["head"], (3, 1, 0))
    check("entries", tabs["entries"], [
        ("C:\\mail\\a.eml", None, "C:\\mail\\a.eml", 0, 0xFFFFFFFF, -1),
        ("C:\\mail\\b.eml", None, "C:\\mail\\b.eml", 0, 0x0A0AC8, -1),
        ("C:\\mail\\a.eml", "page 2", "C:\\mail\\a.eml", 0, 0xFFFFFFFF, -1),
    ])
    check("swap by drag", tabs["swap"], 1)
    left, top, right, bottom = tabs["rect"]
    check("the tab window has a size", right > left and bottom > top, True)
    check("bytes after the record", len(state.data) - state.at, 0)

    key, state = state_of("mdi-state-plain-query.txt")
    check("plain key", key.endswith("\\MDIClientArea\\MDIClientArea-1"), True)
    [state.int() for _ in range(8)]
    check("plain modes", [state.int() for _ in range(6)][:3], [0, 0, 0])
    check("children without documents stored", state.int(), 0)
    check("bytes after the plain record", len(state.data) - state.at, 0)

    key, state = state_of("mdi-state-groups-query.txt")
    check("groups key", key.endswith("\\MDIClientArea\\MDIClientArea-0"), True)
    [state.int() for _ in range(8)]
    check("groups modes: MDI tabs, groups, tabs on, alignment, group size, zone", [state.int() for _ in range(6)],
          [0, 1, 1, 1, 40, 40])
    check("group count", state.int(), 2)
    left, right = tab_window(state, check), tab_window(state, check)
    check("left group: tabs, active, active group", left["head"], (2, 1, 1))
    check("left entries", left["entries"], [
        ("C:\\mail\\a.eml", None, "C:\\mail\\a.eml", 1, 0xFFFFFFFF, -1),
        ("C:\\mail\\b.eml", None, "C:\\mail\\b.eml", 1, 0xFFFFFFFF, -1),
    ])
    check("right group: tabs, active, active group", right["head"], (2, 1, 0))
    check("right entries", right["entries"], [
        ("C:\\mail\\a.eml", "page 2", "C:\\mail\\a.eml", 0, 0x0AC80A, -1),
        ("C:\\mail\\c.eml", None, "C:\\mail\\c.eml", 0, 0xFFFFFFFF, -1),
    ])
    check("the groups side by side, edge to edge", (left["rect"][2], left["rect"][1], left["rect"][3]),
          (right["rect"][0], right["rect"][1], right["rect"][3]))
    check("the left group the wider", left["rect"][2] - left["rect"][0] > right["rect"][2] - right["rect"][0], True)
    check("bytes after the groups record", len(state.data) - state.at, 0)

    for failure in failures:
        print(failure)
    if not failures:
        print("MDI state: every field reads back as saved")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
