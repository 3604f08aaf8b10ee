"""Checks of the balancing tool: the curve-break rule and the summary on hand-made tables,
and, when SPINDROP_PLAYER names a built player, a tiny run's files and columns."""
import csv
import os
import subprocess
import sys
import tempfile
import unittest

import balance
import balance_report


def level(number, rate, kind="normal", model="casual", seeds=20):
    return {"level": number, "level_type": kind, "model": model, "seeds": seeds,
            "first_try_clear_rate": rate}


def attempt(seed, number, result, cause="-", coins=0, seconds=5):
    return {"level": 4, "level_type": "normal", "model": "casual", "seed": seed,
            "attempt": number, "result": result, "revive": "none", "cause": cause,
            "platforms": 3, "score": 10, "coins": coins, "crowns": 0, "play_seconds": seconds}


class CurveBreaks(unittest.TestCase):
    def test_a_level_below_half_its_neighbours_breaks_the_curve(self):
        table = [level(n, 0.9) for n in range(1, 11) if n not in (3, 5, 8)]
        table += [
            level(5, 0.3),              # below half of the neighbours' mean: breaks
            level(8, 0.5),              # at more than half: holds
            level(3, 0.1, seeds=10),    # too few seeds to judge
            level(5, 0.0, model="expert"),  # another model's figures play no part
            # Challenge levels are judged among themselves: 6 is hard next to the normal
            # levels, not next to the other challenges; 40 is hard next to those.
            level(6, 0.3, "challenge"), level(20, 0.6, "challenge"),
            level(30, 0.6, "challenge"), level(40, 0.2, "challenge"),
            level(50, 0.6, "challenge"),
        ]
        found = [(b["level"], b["level_type"]) for b in balance_report.curve_breaks(table)]
        self.assertEqual(found, [(5, "normal"), (40, "challenge")])

    def test_the_neighbours_are_the_three_nearest_on_each_side(self):
        # Level 10's neighbours are 7-9 and 11-13 (mean 0.8); 1-6 and 14-20 are far.
        table = [level(n, 0.8 if 7 <= n <= 13 else 0.1) for n in range(1, 21) if n != 10]
        table.append(level(10, 0.39))
        breaks = balance_report.curve_breaks(table)
        self.assertIn(10, [b["level"] for b in breaks])
        self.assertAlmostEqual(next(b for b in breaks if b["level"] == 10)["neighbours"], 0.8)


class ChallengeLevels(unittest.TestCase):
    def test_each_is_set_against_the_nearest_normal_levels_and_its_clear_rate(self):
        table = [dict(level(n, 0.9 if n < 10 else 0.5), clear_rate=1.0)
                 for n in range(1, 15) if n != 10]
        table.append(dict(level(10, 0.4, "challenge"), clear_rate=0.85))
        table.append(dict(level(10, 0.0, "challenge", model="novice"), clear_rate=0.0))
        found = balance_report.challenge_levels(table)
        self.assertEqual(len(found), 1)
        self.assertEqual(found[0]["level"], 10)
        self.assertAlmostEqual(found[0]["neighbours"], 0.7)  # 7-9 at 0.9, 11-13 at 0.5
        self.assertEqual((found[0]["rate"], found[0]["cleared"]), (0.4, 0.85))


class Summary(unittest.TestCase):
    def test_attempts_clear_rates_and_deaths_per_level_and_model(self):
        rows = [attempt(1, 1, "win", coins=2, seconds=8),
                attempt(2, 1, "fail", cause="3", coins=1), attempt(2, 2, "win", coins=1),
                attempt(3, 1, "fail", cause="3"), attempt(3, 2, "fail", cause="5")]
        (row,) = balance_report.summarise(rows, cap=2)
        self.assertEqual(row["seeds"], 3)
        self.assertAlmostEqual(row["first_try_clear_rate"], 0.3333)
        self.assertAlmostEqual(row["clear_rate"], 0.6667)
        self.assertAlmostEqual(row["mean_attempts"], 2.0)  # 1, 2 and the cap + 1
        self.assertEqual(row["p90_attempts"], 3)
        self.assertEqual((row["deaths_grade3"], row["deaths_grade5"]), (2, 1))
        self.assertAlmostEqual(row["coins_per_win"], 2.0)
        self.assertAlmostEqual(row["mean_play_seconds"], 9.33)  # 8, 10 and 10

    def test_gifts_become_affordable_as_the_coins_add_up(self):
        held = [(1, 100, 0), (2, 250, 1), (3, 320, 6)]
        gifts = [("small", 300, 0), ("large", 0, 5), ("dear", 1000, 0)]
        self.assertEqual([g[3] for g in balance_report.levels_to_afford(held, gifts)],
                         [3, 3, None])

    def test_each_level_plays_its_own_seeds(self):
        seeds = {balance.player_seed(level, seed) for level in range(1, 301) for seed in (1, 20)}
        self.assertEqual(len(seeds), 600)

    def test_the_owed_bonus_follows_every_tenth_win(self):
        self.assertEqual([balance.owed_bonus(n, 30) for n in (1, 10, 11, 21, 301, 311)],
                         [None, None, 1, 2, 30, 1])


@unittest.skipUnless(os.environ.get("SPINDROP_PLAYER"), "SPINDROP_PLAYER names no player")
class TinyRun(unittest.TestCase):
    def test_three_levels_two_seeds_write_every_file_with_its_columns(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, balance.__file__, "--player",
                            os.environ["SPINDROP_PLAYER"], "--levels", "1-3", "--seeds", "2",
                            "--models", "casual", "--jobs", "2", "--out", out],
                           check=True, stderr=subprocess.DEVNULL)
            with open(os.path.join(out, "attempts.csv"), newline="") as f:
                attempts = list(csv.DictReader(f))
            with open(os.path.join(out, "summary.csv"), newline="") as f:
                summary = list(csv.DictReader(f))
            self.assertEqual(list(attempts[0].keys()), balance.ATTEMPT_COLUMNS)
            self.assertEqual({(r["level"], r["seed"]) for r in attempts if r["result"] == "win"},
                             {(str(n), str(s)) for n in (1, 2, 3) for s in (1, 2)})
            self.assertEqual(list(summary[0].keys()), balance_report.SUMMARY_COLUMNS)
            self.assertEqual([(r["level"], r["model"], r["seeds"]) for r in summary],
                             [(str(n), "casual", "2") for n in (1, 2, 3)])
            for name in ("clear_rate.png", "play_time.png", "economy.png", "report.md"):
                self.assertGreater(os.path.getsize(os.path.join(out, name)), 0, name)


if __name__ == "__main__":
    unittest.main()
