#!/usr/bin/python3
"""Writes python_calendar.txt, the second oracle of the calendar tests: ISO week dates from
Python's datetime (isocalendar) and month arithmetic from dateutil's relativedelta, over years
1 to 9999. The tests read the table; they never run this script.

    python3 make_python_calendar.py > python_calendar.txt    (Debian: python3-dateutil)

Each line: year month day, the ISO week-year, week and weekday, a count of months, and the
date that many months later by each month-end rule (Clamp, KeepLast, Reject) as y-m-d, or "-"
when there is none (outside 1 to 9999, or a day that Reject refuses).
"""
import calendar
import datetime
import random

from dateutil.relativedelta import relativedelta


def text(date):
    return "-" if date is None else f"{date.year}-{date.month}-{date.day}"


def plus_months(date, months):
    try:
        clamped = date + relativedelta(months=months)  # relativedelta takes the month's last day
    except (OverflowError, ValueError):
        return None, None, None
    target_last = calendar.monthrange(clamped.year, clamped.month)[1]
    is_last = date.day == calendar.monthrange(date.year, date.month)[1]
    keep_last = clamped.replace(day=target_last) if is_last else clamped
    reject = clamped if date.day <= target_last else None
    return clamped, keep_last, reject


def sample_dates(rng):
    for _ in range(2500):  # anywhere, half of them at the end of a month
        year, month = rng.randint(1, 9999), rng.randint(1, 12)
        last = calendar.monthrange(year, month)[1]
        day = rng.randint(28, last) if rng.random() < 0.5 else rng.randint(1, last)
        yield datetime.date(year, month, day)
    for _ in range(2500):  # where week-years turn: December 28 to January 4
        year = rng.randint(1, 9998)
        yield datetime.date(year, 12, 28) + datetime.timedelta(days=rng.randint(0, 7))


def main():
    rng = random.Random(2026)
    print("# year month day | isoyear week weekday | months | clamp keeplast reject")
    for date in sample_dates(rng):
        months = rng.randint(-30, 30) if rng.random() < 0.7 else rng.randint(-119988, 119988)
        iso = date.isocalendar()
        results = " ".join(text(d) for d in plus_months(date, months))
        print(f"{date.year} {date.month} {date.day} {iso[0]} {iso[1]} {iso[2]} {months} {results}")


if __name__ == "__main__":
    main()
