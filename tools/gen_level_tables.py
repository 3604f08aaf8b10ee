#!/usr/bin/env python3
"""Writes the level tables of assets/Resources/: GradeSet.csv (the 300 levels),
RewardSet.csv (bonus digging levels) and GradeSetHell.csv (hell stages).

Retune the curve below and run it again; the output is deterministic.
Standard library only.

Columns (all three tables): id (a label, never read), manual, type, color, boost,
degree1 ... degree10; the hell table adds name and desc.
  manual  empty, or entries "grade:index:angle" joined by "#" (at least 3 entries)
  type    0 normal, 1 challenge, 2 digging (reward table only: winning a digging
          level keeps the level number, so one in GradeSet.csv would never end)
  color   normal levels: colour scheme (0 = by level number); hell stages: theme index
  boost   "a#b#n", n = extra boost pickups
  degreeK platforms of grade K in an automatic build
"""

import math
import os
import random

LEVELS = 300
GRADES = 10        # degree columns
BUILD_GRADES = 6   # grades with a pool of their own; 7 to 10 reuse grade 4's
TEMPLATE_INDICES = 3  # manual entries pick among the first templates of a pool

HEADER = ["id", "manual", "type", "color", "boost"] + [f"degree{k}" for k in range(1, GRADES + 1)]

HELL_STAGES = 12  # named by the localisation keys HELL_n_NAME and HELL_n_DESC


def distribute(total, weights):
    """Splits `total` over the weights by largest remainder, so the parts sum exactly."""
    scale = sum(weights)
    shares = [total * w / scale for w in weights]
    parts = [int(s) for s in shares]
    order = sorted(range(len(shares)), key=lambda k: shares[k] - parts[k], reverse=True)
    for k in order[: total - sum(parts)]:
        parts[k] += 1
    return parts


def grade_counts(total, centre, spread=0.9, warmup=2):
    """Platforms per grade 1 ... 10: a bell around `centre`, after `warmup` easy ones."""
    weights = [math.exp(-((g - centre) ** 2) / (2 * spread * spread)) for g in range(1, BUILD_GRADES + 1)]
    counts = distribute(total - warmup, weights)
    counts[0] += warmup
    return counts + [0] * (GRADES - BUILD_GRADES)


# The build's turn between a platform of grade g and the next (Base.GradeOf): the tower's
# templates keep their deadly pieces out of where a ball falling through lands after it.
GRADE_TURNS = [(20, 60), (60, 80), (80, 120), (90, 180), (90, 220), (90, 260)]


def manual_list(counts, rng):
    """Explicit platforms in the order of descent: the grades of `counts`, turning as the
    automatic build turns."""
    entries, angle = [], rng.uniform(0, 360)
    for grade, count in enumerate(counts[:BUILD_GRADES], start=1):
        low, high = GRADE_TURNS[grade - 1]
        for _ in range(count):
            entries.append(f"{grade}:{rng.randrange(TEMPLATE_INDICES)}:{angle:.1f}")
            angle = (angle + rng.choice((-1, 1)) * rng.uniform(low, high)) % 360
    return "#".join(entries)


def level_counts(n):
    """Platforms per grade of level n. The game itself adds grade-4 platforms past level 50
    and grade-5 ones past 150, so the table's share of the hard grades stays small: grades 3
    and 6 (deadly pieces beside the gap) carry the curve, every tenth level a step up."""
    if n == 1:
        return [5, 3] + [0] * (GRADES - 2)
    t = (n - 1) / (LEVELS - 1)
    challenge = n % 10 == 0
    total = round(8 + 10 * t ** 0.7) + (3 if challenge else 0)
    counts = [0] * GRADES
    counts[2] = 2 + round(4 * t ** 0.8)
    counts[3] = 1 if n >= 25 else 0
    counts[4] = round(2 * t)
    counts[5] = round(7 * max(0.0, (n - 10) / (LEVELS - 10)) ** 0.9)
    if challenge:
        counts[2] += 1 if n < 20 else 3
        counts[5] += 0 if n < 20 else 4  # the first challenge stays fit for a first-week player
    counts[0] = 1 if challenge else 2
    counts[1] = max(1, total - sum(counts))
    return counts


def level_row(n, rng):
    """Level n (1-based; table row n)."""
    challenge = n % 10 == 0
    counts = level_counts(n)
    manual = manual_list(counts, rng) if n % 25 == 12 else ""
    # A challenge gets no extra boosts: the smash they give would take the edge off it.
    extra_boosts = 1 if not challenge and n > 20 and n % 7 == 0 else 0
    color = 1 + (n // 10) % 9 if challenge else 0
    return [str(n), manual, "1" if challenge else "0", str(color), f"0#0#{extra_boosts}"] + [str(c) for c in counts]


def reward_row(n, rng):
    """Bonus digging level n: moderate towers to dig through."""
    counts = grade_counts(10 + n // 2, 1.8 + n / 12, spread=1.0)
    return [str(n), "", "2", str(n % 10), "0#0#1"] + [str(c) for c in counts]


def hell_row(n, rng):
    """Hell stage n: an explicit build, hard from the start and harder each stage."""
    counts = grade_counts(26 + 3 * n, 3.6 + 0.22 * n, spread=0.8, warmup=1)
    theme = (3 * n) % 16
    return ([str(n), manual_list(counts, rng), str(n % 2), str(theme), "0#0#0"] +
            [str(c) for c in counts] + [f"HELL_{n}_NAME", f"HELL_{n}_DESC"])


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for row in [header] + rows:
            assert not any("," in cell for cell in row), row
            out.write(",".join(row) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.join(here, "..", "assets", "Resources")
    rng = random.Random(20260101)
    write(os.path.join(resources, "GradeSet.csv"), HEADER,
          [level_row(n, rng) for n in range(1, LEVELS + 1)])
    write(os.path.join(resources, "RewardSet.csv"), HEADER,
          [reward_row(n, rng) for n in range(1, 31)])
    write(os.path.join(resources, "GradeSetHell.csv"), HEADER + ["name", "desc"],
          [hell_row(n, rng) for n in range(1, HELL_STAGES + 1)])


if __name__ == "__main__":
    main()
