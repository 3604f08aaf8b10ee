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

HELL_STAGES = [
    ("Ember Gate", "The first descent. Red means death."),
    ("Ash Spiral", "Tight turns and falling ash."),
    ("Cinder Stairs", "Short drops that never stop."),
    ("Molten Core", "Hot pieces everywhere. Keep your streak."),
    ("Obsidian Maze", "Black rings and narrow gaps."),
    ("Sulfur Winds", "The tower turns against you."),
    ("Lava Falls", "A long fall with no rest."),
    ("Brimstone Keep", "Walls of fire guard every ring."),
    ("Inferno Drill", "Smash or be smashed."),
    ("Devil's Throat", "Only the brave reach the bottom."),
    ("Abyss Crown", "The hardest ring of all."),
    ("Final Flame", "Beat this and you own the underworld."),
]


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


def manual_list(counts, rng):
    """Explicit platforms in the order of descent: the grades of `counts`, turning as they go."""
    entries, angle = [], rng.uniform(0, 360)
    for grade, count in enumerate(counts[:BUILD_GRADES], start=1):
        for _ in range(count):
            entries.append(f"{grade}:{rng.randrange(TEMPLATE_INDICES)}:{angle:.1f}")
            angle = (angle + rng.choice((-1, 1)) * rng.uniform(30 + 10 * grade, 60 + 25 * grade)) % 360
    return "#".join(entries)


def level_row(n, rng):
    """Level n (1-based; table row n)."""
    t = (n - 1) / (LEVELS - 1)
    ramp = min(1.0, (n - 1) / 200) ** 0.7
    total = round(8 + 16 * t ** 0.7)
    centre = 1.3 + 4.2 * ramp
    challenge = n % 10 == 0
    if challenge:
        total += 3
        centre += 0.8
    if n == 1:
        counts = [5, 3] + [0] * (GRADES - 2)
    else:
        counts = grade_counts(total, centre, warmup=1 if challenge else 2)
    manual = manual_list(counts, rng) if n % 25 == 12 else ""
    extra_boosts = 2 if challenge else (1 if n > 20 and n % 7 == 0 else 0)
    color = 1 + (n // 10) % 9 if challenge else 0
    return [str(n), manual, "1" if challenge else "0", str(color), f"0#0#{extra_boosts}"] + [str(c) for c in counts]


def reward_row(n, rng):
    """Bonus digging level n: moderate towers to dig through."""
    counts = grade_counts(10 + n // 2, 1.8 + n / 12, spread=1.0)
    return [str(n), "", "2", str(n % 10), "0#0#1"] + [str(c) for c in counts]


def hell_row(n, rng, name, desc):
    """Hell stage n: an explicit build, hard from the start and harder each stage."""
    counts = grade_counts(26 + 3 * n, 3.6 + 0.22 * n, spread=0.8, warmup=1)
    theme = (3 * n) % 16
    return ([str(n), manual_list(counts, rng), str(n % 2), str(theme), "0#0#0"] +
            [str(c) for c in counts] + [name, desc])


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
          [hell_row(n, rng, name, desc) for n, (name, desc) in enumerate(HELL_STAGES, start=1)])


if __name__ == "__main__":
    main()
