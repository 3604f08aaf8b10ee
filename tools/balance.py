#!/usr/bin/python3
"""The balancing run: plays levels x player models x seeds in parallel headless players and
writes what a level designer needs to see how hard each level is and what it pays.

Each (level, model, seed) is one player on a fresh profile set at that level with ample
stamina; its attempts share that profile, so the game's easing after failures is measured.
A level right after every tenth also plays the bonus level its profile owes first.

    unshare -rn tools/balance.py --levels 1-300 --seeds 20 --out docs/balance

(in a network namespace of its own, so the players' server lookups fail at once instead of
holding their headless frames to the wall clock) writes attempts.csv (one row per death or win), summary.csv (per level and model),
clear_rate.png, play_time.png, economy.png and report.md into the output folder.
"""
import argparse
import concurrent.futures
import csv
import os
import subprocess
import sys
import tempfile

import balance_report

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODELS = ["perfect", "expert", "casual", "novice"]
CLOCK = "2026-03-01T10:00:00Z"
ATTEMPT_COLUMNS = ["level", "level_type", "model", "seed", "attempt", "result", "revive",
                   "cause", "platforms", "score", "coins", "crowns", "play_seconds"]
FRAMES_PER_ATTEMPT = 60 * 90  # a stuck player is cut off: 90 game seconds an attempt
CUT_OFF = "the run ended before the bot was done"


def reward_rows():
    """The bonus table's rows: the owed row cycles through them."""
    path = os.path.join(ROOT, "assets", "Resources", "RewardSet.csv")
    with open(path, newline="") as f:
        return max(1, sum(1 for _ in csv.DictReader(f)))


def owed_bonus(level, rows):
    """The bonus row a profile at 1-based `level` owes, or None (after every tenth win)."""
    won = level - 1
    if won < 10 or won % 10:
        return None
    return (won // 10 - 1) % rows + 1


def player_seed(level, seed):
    """The player's --seed for a seed of a level: its own per level, so two levels whose rows
    match still build different towers, as two players' sessions do; every model of a
    (level, seed) plays the same tower."""
    return level * 1000 + seed


def player_command(player, level, model, seed, attempts, data_dir, rows):
    command = [player, "--headless", "--autoplay", "--levels", "1", "--skill", model,
               "--seed", str(player_seed(level, seed)), "--clock", CLOCK, "--data-dir", data_dir,
               "--log", os.path.join(data_dir, "run.log"),
               "--stand-in", "android.interfaces=lo,eth0",
               "--set-pref", "currentLevel=int:%d" % (level - 1),
               "--set-pref", "currentSpirit=int:1000",
               "--frames", str(FRAMES_PER_ATTEMPT * attempts * 2)]
    if model != "perfect":
        command += ["--attempts", str(attempts)]
    bonus = owed_bonus(level, rows)
    if bonus is not None:
        command += ["--set-pref", "pendingRewards=int:%d" % bonus]
    return command


def parse_attempt_line(line):
    """The fields of a "Bot: attempt ..." log line, or None for any other line."""
    marker = "Bot: attempt "
    at = line.find(marker)
    if at < 0:
        return None
    fields = dict(part.split("=", 1) for part in line[at + len(marker):].split() if "=" in part)
    return fields if "result" in fields else None


def rows_from_log(lines, level, model, seed):
    rows = []
    for line in lines:
        fields = parse_attempt_line(line)
        if fields is None:
            continue
        rows.append({
            "level": level, "level_type": fields.get("type", "normal"), "model": model,
            "seed": seed, "attempt": int(fields.get("attempt", 1)), "result": fields["result"],
            "revive": fields.get("revive", "none"), "cause": fields.get("cause", "-"),
            "platforms": int(fields.get("platforms", 0)), "score": int(fields.get("score", 0)),
            "coins": int(fields.get("coins", 0)), "crowns": int(fields.get("crowns", 0)),
            "play_seconds": int(fields.get("time", 0))})
    return rows


def play_one(job):
    player, level, model, seed, attempts, rows = job
    with tempfile.TemporaryDirectory(prefix="spindrop-balance-") as data_dir:
        command = player_command(player, level, model, seed, attempts, data_dir, rows)
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              cwd=ROOT, check=False)
        with open(os.path.join(data_dir, "run.log"), errors="replace") as f:
            lines = f.readlines()
        # 0: won, 1: gave up; anything else, or the frame cap, cut the player off.
        cut = done.returncode not in (0, 1) or any(CUT_OFF in line for line in lines)
        if cut:
            print("balance: level %d %s seed %d was cut off (exit %d)" % (
                level, model, seed, done.returncode), file=sys.stderr, flush=True)
        return rows_from_log(lines, level, model, seed), cut


def level_range(text):
    first, _, last = text.partition("-")
    first, last = int(first), int(last or first)
    if first < 1 or last < first:
        raise argparse.ArgumentTypeError("levels need FIRST-LAST, 1 or more, not " + text)
    return list(range(first, last + 1))


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--player", default=os.path.join(ROOT, "build", "release", "src", "app",
                                                         "spindrop"),
                        help="the spindrop binary (default: the release build)")
    parser.add_argument("--levels", type=level_range, default=level_range("1-300"),
                        help="FIRST-LAST, 1-based (default 1-300)")
    parser.add_argument("--models", default=",".join(MODELS),
                        help="comma-separated player models (default all four)")
    parser.add_argument("--seeds", type=int, default=20, help="seeds per level and model")
    parser.add_argument("--attempts", type=int, default=5,
                        help="attempts per level for the models other than perfect")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="players at once (default: every core)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "balance"),
                        help="folder for the CSVs, plots and report")
    parser.add_argument("--no-plots", action="store_true", help="only the CSVs and the report")
    parser.add_argument("--report-only", action="store_true",
                        help="play nothing: redo the summary, plots and report from the "
                        "attempts.csv in --out")
    args = parser.parse_args(argv)
    args.models = [m for m in args.models.split(",") if m]
    unknown = [m for m in args.models if m not in MODELS]
    if unknown:
        parser.error("unknown model " + ", ".join(unknown))
    if not args.report_only and not os.access(args.player, os.X_OK):
        parser.error("no player at " + args.player + " (build it, or pass --player)")
    return args


def write_csv(path, columns, rows):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=columns)
        writer.writeheader()
        writer.writerows(rows)


def read_attempts(path):
    numbers = {"level", "seed", "attempt", "platforms", "score", "coins", "crowns",
               "play_seconds"}
    with open(path, newline="") as f:
        return [{k: int(v) if k in numbers else v for k, v in row.items()}
                for row in csv.DictReader(f)]


def play_all(args):
    rows = reward_rows()
    jobs = [(args.player, level, model, seed, args.attempts, rows)
            for level in args.levels for model in args.models for seed in range(1, args.seeds + 1)]
    attempts = []
    done = cut = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for result, was_cut in pool.map(play_one, jobs):
            attempts.extend(result)
            cut += was_cut
            done += 1
            if done == len(jobs) or done % max(1, len(jobs) // 20) == 0:
                print("balance: %d/%d players done, %d cut off" % (done, len(jobs), cut),
                      file=sys.stderr, flush=True)
    os.makedirs(args.out, exist_ok=True)
    attempts.sort(key=lambda r: (r["level"], r["model"], r["seed"],
                                 r["level_type"] != "bonus", r["attempt"]))
    write_csv(os.path.join(args.out, "attempts.csv"), ATTEMPT_COLUMNS, attempts)
    return attempts


def run(args):
    if args.report_only:
        attempts = read_attempts(os.path.join(args.out, "attempts.csv"))
        args.levels = sorted({r["level"] for r in attempts}) or args.levels
        args.models = [m for m in MODELS if any(r["model"] == m for r in attempts)]
        args.seeds = max((r["seed"] for r in attempts), default=0)
    else:
        attempts = play_all(args)
    summary = balance_report.summarise(attempts, args.attempts)
    write_csv(os.path.join(args.out, "summary.csv"), balance_report.SUMMARY_COLUMNS, summary)
    gifts = balance_report.read_gifts(os.path.join(ROOT, "assets", "Resources", "gift_shop.csv"))
    if not args.no_plots:
        balance_report.plot(summary, attempts, gifts, args.out)
    command = "tools/balance.py --levels %d-%d --models %s --seeds %d --attempts %d" % (
        args.levels[0], args.levels[-1], ",".join(args.models), args.seeds, args.attempts)
    with open(os.path.join(args.out, "report.md"), "w") as f:
        f.write(balance_report.markdown(summary, attempts, gifts, command, not args.no_plots))
    print("balance: wrote " + args.out, file=sys.stderr)


if __name__ == "__main__":
    run(parse_args(sys.argv[1:]))
