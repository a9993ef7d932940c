#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The inchmm developers
# SPDX-License-Identifier: MIT
"""Writes the same list of entries every time, for both columns: decimals, fractions,
sixty-fourths, exponents, the edges of the double range and texts that are not numbers.

usage: generate_entries.py COUNT > entries.txt
"""
import random
import sys


def decimal(rng):
    whole = str(rng.randrange(0, 10 ** rng.randrange(1, 8)))
    text = whole if rng.random() < 0.3 else f"{whole}.{rng.randrange(0, 10 ** rng.randrange(1, 9))}"
    return ("-" if rng.random() < 0.2 else "") + text


def fraction(rng):
    whole = "" if rng.random() < 0.3 else str(rng.randrange(0, 1000))
    denominator = rng.choice(["2", "4", "8", "16", "32", "64", "3", "7", "10", "0", "2.5", "x"])
    numerator = str(rng.randrange(0, 130))
    form = rng.choice([".", " ", "-", "."])
    head = f"{whole}{form}{numerator}" if whole else numerator
    return ("-" if rng.random() < 0.15 else "") + f"{head}/{denominator}"


def sixty_fourths(rng):
    # millimetres that are a whole number of sixty-fourths of an inch, written to 15 digits
    k = rng.randrange(-64 * 100, 64 * 1000)
    return f"{k * 25.4 / 64:.15g}"


def exponent(rng):
    mantissa = f"{rng.randrange(1, 10 ** rng.randrange(1, 17))}"
    marker = rng.choice(["E", "e", "D", "d", "E+", "E-"])
    return f"{mantissa}{marker}{rng.randrange(0, 330)}"


EDGES = [
    "",
    "0",
    "-0",
    ".",
    "./",
    "/8",
    "1./2",
    "1.1/",
    "3.",
    "1E999",
    "-1E999",
    "1E-400",
    "1.7976931348623157E308",
    "1.7976931348623159E308",
    "4.9E-324",
    "2.4703282292062328E-324",
    "7.077532027016992E306",
    "1403449882366873e9",
    "9007199254740993",
    "abc",
    " 1 2 ",
    "1\t.5",
    "1,5",
    "\u00bd",
    "1.1/0",
    "1.1/x",
    "0.01",
    "38.1",
    "100",
    "25.4",
    "12.7",
    "-38.1",
    "1000",
    "2 3/4",
    "2-3/4",
    "-2 3/4",
    "1..5/8",
    "1/2.5",
    "9" * 400,
]


def main():
    count = int(sys.argv[1])
    rng = random.Random(20261218)
    kinds = [decimal, fraction, sixty_fourths, exponent]
    out = sys.stdout.buffer
    for entry in EDGES:
        for column in "IM":
            out.write(f"{column}\t{entry}\n".encode())
    for _ in range(count):
        entry = rng.choice(kinds)(rng)
        out.write(f"{rng.choice('IM')}\t{entry}\n".encode())


if __name__ == "__main__":
    main()
