#!/usr/bin/env python3
"""Expands the recurrence rules that the model's test program wrote
(rule-days.txt, by RuleOracleTest) with dateutil's rrule, and checks the days
the program gave against them, rule by rule.

Each line: kind, first day asked for, limit type (0 none, 1 count, 2 last
day), limit count, limit day, the corrected first day, the rule's fields
(daily: type and span; weekly: day mask and span; monthly: type, day number,
position, kind of day and span; yearly: the same with the month for the
span), ':', then the days given (at most 60 of them).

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


def clamped_day(day_number):
    """The day number, or the month's last day when the month is shorter."""
    if day_number < 28:
        return {"bymonthday": day_number}
    return {"bymonthday": list(range(28, day_number + 1)), "bysetpos": -1}


def positioned_day(position, kind):
    setpos = -1 if position == 4 else position + 1
    if kind == 0:
        return {"bymonthday": -1 if position == 4 else position + 1}
    if kind == 1:
        return {"byweekday": WEEKDAYS[:5], "bysetpos": setpos}
    if kind == 2:
        return {"byweekday": WEEKDAYS[5:], "bysetpos": setpos}
    return {"byweekday": WEEKDAYS[kind - 3](setpos)}


def rule_for(kind, start, fields, limits):
    if kind == "daily" and fields[0] == 1:
        dtstart = first_on_or_after(start, range(5))
        return rrule.rrule(rrule.DAILY, dtstart=dtstart, byweekday=WEEKDAYS[:5], **limits)
    if kind == "daily":
        return rrule.rrule(rrule.DAILY, dtstart=start, interval=fields[1], **limits)
    if kind == "weekly":
        days = [bit for bit in range(7) if fields[0] & (1 << bit)]
        # A series begins on the first chosen day of the week, not on the nearest chosen day.
        dtstart = first_on_or_after(start, [days[0]])
        return rrule.rrule(rrule.WEEKLY, dtstart=dtstart, interval=fields[1], wkst=rrule.MO,
                           byweekday=[WEEKDAYS[bit] for bit in days], **limits)
    rule_type, day_number, position, day_kind, last = fields
    which = clamped_day(day_number) if rule_type == 0 else positioned_day(position, day_kind)
    # A series begins on the first matching day on or after the day asked
    # for; its months or years are counted from there.
    frequency = rrule.MONTHLY if kind == "monthly" else rrule.YEARLY
    month = {} if kind == "monthly" else {"bymonth": last}
    dtstart = next(iter(rrule.rrule(frequency, dtstart=start, **month, **which)))
    interval = last if kind == "monthly" else 1
    return rrule.rrule(frequency, dtstart=dtstart, interval=interval, **month, **which, **limits)


def expand(kind, start, fields, limit_type, limit_count, limit_day):
    limits = {}
    if limit_type == 1:
        limits["count"] = limit_count
    elif limit_type == 2:
        limits["until"] = limit_day
    expected = []
    for occurrence in rule_for(kind, start, fields, limits):
        if len(expected) == MOST_DAYS:
            break
        expected.append(occurrence.strftime("%Y-%m-%d"))
    return expected


def main():
    failures = 0
    lines = open(f"{FOLDER}/rule-days.txt", encoding="ascii").read().splitlines()
    assert len(lines) >= 800, len(lines)
    for line in lines:
        head, _, given = line.partition(" : ")
        if not _:
            head, given = line.rstrip(" :"), ""
        kind, start, limit_type, limit_count, limit_day, corrected, *fields = head.split()
        expected = expand(kind, day(start), [int(field) for field in fields], int(limit_type), int(limit_count),
                          day(limit_day))
        # A rule's first day is its start, whatever its limit date.
        if not expected:
            expected = [corrected]
        expected_start = expected[0]
        if given.split() != expected or corrected != expected_start:
            failures += 1
            print(f"{line}\n  expected: {' '.join(expected)}")
    if failures:
        print(f"{failures} of {len(lines)} rules differ")
        sys.exit(1)
    print(f"{len(lines)} rules agree")


if __name__ == "__main__":
    main()
