#!/usr/bin/env python3
"""Expands the recurrence rules that the model's test program wrote
(rule-days.txt, by RuleOracleTest) with dateutil's rrule, and checks the days
the program gave against them, rule by rule.

Each line: kind, first day asked for, two rule fields (daily: type and span;
weekly: day mask and span), limit type (0 none, 1 count, 2 last day), limit
count, limit day, the corrected first day, ':', then the days given (at most
60 of them).

Usage: CheckRuleDays.py FOLDER (the test program's output folder).
"""
import datetime
import sys

from dateutil import rrule

FOLDER = sys.argv[1]
MOST_DAYS = 60
WEEKDAYS = [rrule.MO, rrule.TU, rrule.WE, rrule.TH, rrule.FR, rrule.SA, rrule.SU]


def day(text):
    return datetime.datetime.strptime(text, "%Y-%m-%d")


def first_on_or_after(start, weekdays):
    for offset in range(7):
        candidate = start + datetime.timedelta(days=offset)
        if candidate.weekday() in weekdays:
            return candidate
    raise AssertionError("no weekday")


def expand(kind, start, first, second, limit_type, limit_count, limit_day):
    limits = {}
    if limit_type == 1:
        limits["count"] = limit_count
    elif limit_type == 2:
        limits["until"] = limit_day
    if kind == "daily" and first == 1:
        dtstart = first_on_or_after(start, range(5))
        rule = rrule.rrule(rrule.DAILY, dtstart=dtstart, byweekday=WEEKDAYS[:5], **limits)
    elif kind == "daily":
        dtstart = start
        rule = rrule.rrule(rrule.DAILY, dtstart=dtstart, interval=second, **limits)
    else:
        days = [bit for bit in range(7) if first & (1 << bit)]
        # A series begins on the first chosen day of the week, not on the nearest chosen day.
        dtstart = first_on_or_after(start, [days[0]])
        rule = rrule.rrule(rrule.WEEKLY, dtstart=dtstart, interval=second, wkst=rrule.MO,
                           byweekday=[WEEKDAYS[bit] for bit in days], **limits)
    expected = []
    for occurrence in rule:
        if len(expected) == MOST_DAYS:
            break
        expected.append(occurrence.strftime("%Y-%m-%d"))
    return dtstart.strftime("%Y-%m-%d"), expected


def main():
    failures = 0
    lines = open(f"{FOLDER}/rule-days.txt", encoding="ascii").read().splitlines()
    assert len(lines) >= 400, len(lines)
    for line in lines:
        head, _, given = line.partition(" : ")
        if not _:
            head, given = line.rstrip(" :"), ""
        kind, start, first, second, limit_type, limit_count, limit_day, corrected = head.split()
        expected_start, expected = expand(kind, day(start), int(first), int(second), int(limit_type),
                                          int(limit_count), day(limit_day))
        if corrected != expected_start or given.split() != expected:
            failures += 1
            print(f"{line}\n  expected start {expected_start}: {' '.join(expected)}")
    if failures:
        print(f"{failures} of {len(lines)} rules differ")
        sys.exit(1)
    print(f"{len(lines)} rules agree")


if __name__ == "__main__":
    main()
