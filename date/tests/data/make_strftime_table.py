#!/usr/bin/python3
"""Writes strftime_table.txt: what Python's datetime writes for DateType::Format's conversions,
over years 1 to 9999, and whether its strptime reads the text back to the same date.

Each line holds the year, month and day, the pattern, the text, and 1 when strptime read the
text back (so Parse must too), separated by tabs. Python's %Y and %G do not pad years below
1000 on every platform, so they are asked for as %04Y and %04G, which is what Format writes.

Run it again with the same seed to check the table: python3 make_strftime_table.py > table
"""
import datetime
import random
import sys

EVERY_CONVERSION = "%Y %G %y %m %d %e %j %V %u %w %U %W %a %A %b %h %B %F %D %%"
# Patterns that determine the date, both for strptime and for Parse.
READ_BACK = ["%Y-%m-%d", "%A %d %B %Y", "%a %b %d %Y %j", "%G-W%V-%u", "%Y %j",
             "%m/%d/%y", "%d.%m.%Y (%a) %U %W", "%B %d, %Y"]


def python_pattern(pattern):
    return pattern.replace("%F", "%Y-%m-%d").replace("%Y", "%04Y").replace("%G", "%04G")


def dates(rng):
    # Random days, and the days around New Year, where the week numbers change.
    for _ in range(250):
        yield datetime.date.fromordinal(rng.randint(1, datetime.date.max.toordinal()))
    for year in [1, 2, 99, 100, 1000, 1582, 1900, 1969, 1970, 2000, 2024, 2068, 2069, 9998]:
        start = datetime.date(year, 12, 25)
        for i in range(14):
            if start.toordinal() + i <= datetime.date.max.toordinal():
                yield datetime.date.fromordinal(start.toordinal() + i)
    for year in [1, 400, 2004, 2020, 2026]:
        for month in range(1, 13):
            yield datetime.date(year, month, 1)


def main():
    rng = random.Random(17)
    out = sys.stdout
    for i, date in enumerate(dates(rng)):
        for pattern in [EVERY_CONVERSION, READ_BACK[i % len(READ_BACK)]]:
            text = date.strftime(python_pattern(pattern))
            try:
                back = datetime.datetime.strptime(text, pattern).date()
            except ValueError:
                back = None
            read = 1 if back == date else 0
            out.write(f"{date.year} {date.month} {date.day}\t{pattern}\t{text}\t{read}\n")


if __name__ == "__main__":
    main()
