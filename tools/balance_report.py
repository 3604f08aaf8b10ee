"""What the balancing run makes of its attempts: the summary per level and model, the
levels that break the difficulty curve, the economy against the gift prices, the plots and
the markdown report. Plain Python; matplotlib only for the plots."""
import csv
import math
from collections import defaultdict

SUMMARY_COLUMNS = ["level", "level_type", "model", "seeds", "first_try_clear_rate",
                   "clear_rate", "mean_attempts", "p90_attempts", "mean_play_seconds",
                   "deaths_grade1", "deaths_grade2", "deaths_grade3", "deaths_grade4",
                   "deaths_grade5", "deaths_grade6", "coins_per_win", "crowns_per_win",
                   "coins_per_seed", "crowns_per_seed"]
MODELS = ["perfect", "expert", "casual", "novice"]
PERFECT_ATTEMPTS = 3  # the flawless bot's own cap for a one-level run
BREAK_MODEL = "casual"
BREAK_MIN_SEEDS = 20
NEIGHBOURS = 3  # on each side


def percentile(values, share):
    """The nearest-rank percentile of a non-empty list."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def summarise_group(key, by_seed, cap):
    level, level_type, model = key
    attempts_needed, play, first_try, cleared = [], [], 0, 0
    deaths = defaultdict(int)
    coins = crowns = 0
    for rows in by_seed.values():
        win = next((r for r in rows if r["result"] == "win"), None)
        if win is not None:
            cleared += 1
            first_try += win["attempt"] == 1
            attempts_needed.append(win["attempt"])
        else:
            attempts_needed.append(cap + 1)  # not cleared within the cap
        play.append(sum(r["play_seconds"] for r in rows))
        for r in rows:
            coins += r["coins"]
            crowns += r["crowns"]
            if r["result"] == "fail" and str(r["cause"]).isdigit():
                deaths[int(r["cause"])] += 1
    seeds = len(by_seed)
    row = {"level": level, "level_type": level_type, "model": model, "seeds": seeds,
           "first_try_clear_rate": round(first_try / seeds, 4),
           "clear_rate": round(cleared / seeds, 4),
           "mean_attempts": round(sum(attempts_needed) / seeds, 3),
           "p90_attempts": percentile(attempts_needed, 0.9),
           "mean_play_seconds": round(sum(play) / seeds, 2),
           "coins_per_win": round(coins / cleared, 3) if cleared else "",
           "crowns_per_win": round(crowns / cleared, 3) if cleared else "",
           "coins_per_seed": round(coins / seeds, 3),
           "crowns_per_seed": round(crowns / seeds, 3)}
    for grade in range(1, 7):
        row["deaths_grade%d" % grade] = deaths[grade]
    return row


def summarise(attempts, cap):
    """One row per (level, level type, model); seeds not cleared within the cap count as
    cap + 1 attempts."""
    groups = defaultdict(lambda: defaultdict(list))
    for r in attempts:
        groups[(r["level"], r["level_type"], r["model"])][r["seed"]].append(r)
    summary = []
    for key in sorted(groups, key=lambda k: (k[0], k[1] != "bonus", k[1], MODELS.index(k[2])
                                             if k[2] in MODELS else 9)):
        model_cap = PERFECT_ATTEMPTS if key[2] == "perfect" else cap
        summary.append(summarise_group(key, groups[key], model_cap))
    return summary


def curve_breaks(summary, model=BREAK_MODEL, min_seeds=BREAK_MIN_SEEDS):
    """Levels whose first-try clear rate under `model`, over at least `min_seeds` seeds, is
    below half the mean of the nearest levels of the same type on each side (normal levels
    with normal ones, challenge levels with challenge ones)."""
    breaks = []
    for kind in ("normal", "challenge"):
        rows = sorted((r for r in summary if r["model"] == model and r["level_type"] == kind),
                      key=lambda r: r["level"])
        for i, row in enumerate(rows):
            if row["seeds"] < min_seeds:
                continue
            around = rows[max(0, i - NEIGHBOURS):i] + rows[i + 1:i + 1 + NEIGHBOURS]
            if not around:
                continue
            mean = sum(float(r["first_try_clear_rate"]) for r in around) / len(around)
            if float(row["first_try_clear_rate"]) < mean / 2:
                breaks.append({"level": row["level"], "level_type": kind,
                               "rate": float(row["first_try_clear_rate"]), "neighbours": mean})
    return breaks


def challenge_levels(summary, model=BREAK_MODEL):
    """Each challenge level under `model`: its first-try clear rate against the mean of the
    nearest normal levels on each side, and its clear rate within the attempts."""
    normal = sorted((r for r in summary if r["model"] == model and r["level_type"] == "normal"),
                    key=lambda r: r["level"])
    answer = []
    for row in sorted((r for r in summary if r["model"] == model and
                       r["level_type"] == "challenge"), key=lambda r: r["level"]):
        before = [r for r in normal if r["level"] < row["level"]][-NEIGHBOURS:]
        after = [r for r in normal if r["level"] > row["level"]][:NEIGHBOURS]
        around = before + after
        mean = (sum(float(r["first_try_clear_rate"]) for r in around) / len(around)
                if around else None)
        answer.append({"level": row["level"], "rate": float(row["first_try_clear_rate"]),
                       "neighbours": mean, "cleared": float(row["clear_rate"])})
    return answer


def first_unclear(summary, model):
    """The first normal level the model clears in fewer than half of its seeds."""
    for row in sorted(summary, key=lambda r: r["level"]):
        if row["model"] == model and row["level_type"] == "normal" and row["clear_rate"] < 0.5:
            return row["level"]
    return None


def read_gifts(path):
    """The gifts bought with coins or crowns: (name, coins, crowns)."""
    gifts = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            coins, crowns = int(row["usecoin"] or 0), int(row["usecrown"] or 0)
            if coins > 0 or crowns > 0:
                gifts.append((row["gift"], coins, crowns))
    return gifts


def economy(summary, model):
    """Levels in order with the coins and crowns a player of `model` holds after each, from
    the mean of the seeds (a level's bonus counted with it)."""
    per_level = defaultdict(lambda: [0.0, 0.0])
    for row in summary:
        if row["model"] == model:
            per_level[row["level"]][0] += float(row["coins_per_seed"])
            per_level[row["level"]][1] += float(row["crowns_per_seed"])
    held, coins, crowns = [], 0.0, 0.0
    for level in sorted(per_level):
        coins += per_level[level][0]
        crowns += per_level[level][1]
        held.append((level, coins, crowns))
    return held


def levels_to_afford(held, gifts):
    """For each gift, how many levels (from the first one played) until it is affordable."""
    answer = []
    for name, coins, crowns in gifts:
        reached = next((i + 1 for i, (_, c, k) in enumerate(held) if c >= coins and k >= crowns),
                       None)
        answer.append((name, coins, crowns, reached))
    return answer


def markers(summary, kind):
    return sorted({r["level"] for r in summary if r["level_type"] == kind})


def plot(summary, attempts, gifts, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    models = [m for m in MODELS if any(r["model"] == m for r in summary)]
    normal = [r for r in summary if r["level_type"] != "bonus"]

    def mark_levels(axis):
        for level in markers(summary, "challenge"):
            axis.axvline(level, color="tab:red", alpha=0.15, linewidth=3)
        for level in markers(summary, "bonus"):
            axis.axvline(level, color="tab:green", alpha=0.15, linewidth=3, linestyle=":")

    figure, (rate, tries) = plt.subplots(2, 1, figsize=(11, 7), sharex=True)
    for model in models:
        rows = [r for r in normal if r["model"] == model]
        levels = [r["level"] for r in rows]
        rate.plot(levels, [r["first_try_clear_rate"] for r in rows], label=model, linewidth=1)
        tries.plot(levels, [r["mean_attempts"] for r in rows], label=model, linewidth=1)
    bonus = [r for r in summary if r["level_type"] == "bonus"]
    for model in models:
        rows = [r for r in bonus if r["model"] == model]
        if rows:
            rate.scatter([r["level"] for r in rows], [r["first_try_clear_rate"] for r in rows],
                         marker="x", s=14, label=model + " bonus")
    mark_levels(rate)
    mark_levels(tries)
    rate.set_ylabel("first-try clear rate")
    rate.set_ylim(-0.02, 1.02)
    rate.legend(loc="lower left", ncol=4, fontsize=8)
    rate.set_title("How hard each level is (red bands: challenge levels, green: bonus)")
    tries.set_ylabel("mean attempts to clear")
    tries.set_xlabel("level")
    figure.tight_layout()
    figure.savefig(out + "/clear_rate.png", dpi=90)
    plt.close(figure)

    figure, axis = plt.subplots(figsize=(11, 4))
    for model in models:
        rows = [r for r in normal if r["model"] == model]
        axis.plot([r["level"] for r in rows], [r["mean_play_seconds"] for r in rows],
                  label=model, linewidth=1)
    mark_levels(axis)
    axis.set_ylabel("play seconds per level (all attempts)")
    axis.set_xlabel("level")
    axis.legend(loc="upper left", ncol=4)
    figure.tight_layout()
    figure.savefig(out + "/play_time.png", dpi=90)
    plt.close(figure)

    figure, (coin_axis, crown_axis) = plt.subplots(1, 2, figsize=(11, 4))
    for model in models:
        held = economy(summary, model)
        coin_axis.plot([h[0] for h in held], [h[1] for h in held], label=model)
        crown_axis.plot([h[0] for h in held], [h[2] for h in held], label=model)
    for name, coins, crowns in gifts:
        if coins:
            coin_axis.axhline(coins, color="grey", linestyle="--", linewidth=0.8)
            coin_axis.annotate(name, (coin_axis.get_xlim()[0], coins), fontsize=7)
        if crowns:
            crown_axis.axhline(crowns, color="grey", linestyle="--", linewidth=0.8)
            crown_axis.annotate(name, (crown_axis.get_xlim()[0], crowns), fontsize=7)
    coin_axis.set_title("coins held (dashed: gift prices)")
    crown_axis.set_title("crowns held (dashed: gift prices)")
    for axis in (coin_axis, crown_axis):
        axis.set_xlabel("level")
        axis.set_ylim(bottom=0)
        axis.legend(loc="lower right", fontsize=8)
    figure.tight_layout()
    figure.savefig(out + "/economy.png", dpi=90)
    plt.close(figure)


def markdown(summary, attempts, gifts, command, with_plots):
    levels = sorted({r["level"] for r in summary})
    seeds = max((r["seeds"] for r in summary), default=0)
    lines = ["# Balancing report", "",
             "Made by `%s` (%d attempt rows, levels %s-%s, up to %d seeds)." % (
                 command, len(attempts), levels[0] if levels else "-",
                 levels[-1] if levels else "-", seeds), "",
             "Each level, model and seed is one headless player on a fresh profile at that "
             "level with ample stamina; a level after every tenth first plays the bonus level "
             "its profile owes. Hell stages are left out. Interstitials and ad breaks play as "
             "in the game; their time is not play time. The \"+\" top-ups are free, so stamina "
             "never limits a player here.", ""]
    if with_plots:
        lines += ["![clear rate and attempts](clear_rate.png)", "",
                  "![play time](play_time.png)", "", "![economy](economy.png)", ""]
    breaks = curve_breaks(summary)
    lines += ["## Levels that break the curve", "",
              "A normal level whose `%s` first-try clear rate, over at least %d seeds, is below "
              "half the mean of the %d nearest normal levels on each side (challenge levels "
              "are compared with each other)." % (BREAK_MODEL, BREAK_MIN_SEEDS, NEIGHBOURS), ""]
    if breaks:
        lines += ["| level | type | first-try clear rate | neighbours' mean |", "|---|---|---|---|"]
        lines += ["| %d | %s | %.2f | %.2f |" % (b["level"], b["level_type"], b["rate"],
                                                 b["neighbours"]) for b in breaks]
        floor = sum(1 for b in breaks if b["neighbours"] < 0.1)
        if floor:
            lines += ["", "%d of these sit on the floor of the curve: their neighbours' mean "
                      "is under 0.10, so a seed or two cleared next door flags them." % floor]
    else:
        lines.append("None%s." % ("" if seeds >= BREAK_MIN_SEEDS else
                                  " (fewer than %d seeds: the rule needs more)" %
                                  BREAK_MIN_SEEDS))
    challenges = challenge_levels(summary)
    if challenges:
        lines += ["", "## Challenge levels", "",
                  "Each challenge level's `%s` first-try clear rate against the mean of the %d "
                  "nearest normal levels on each side, and the share of seeds that clear it "
                  "within the attempts." % (BREAK_MODEL, NEIGHBOURS), "",
                  "| level | first-try clear rate | normal neighbours' mean | cleared |",
                  "|---|---|---|---|"]
        lines += ["| %d | %.2f | %s | %.2f |" % (
            c["level"], c["rate"], "-" if c["neighbours"] is None else "%.2f" % c["neighbours"],
            c["cleared"]) for c in challenges]
        harder = sum(1 for c in challenges
                     if c["neighbours"] is not None and c["rate"] < c["neighbours"])
        cleared = sum(1 for c in challenges if c["cleared"] >= 0.9)
        lines += ["", "%d of %d are harder at the first try than their neighbours; %d are "
                  "cleared within the attempts in at least 90 %% of seeds." % (
                      harder, len(challenges), cleared)]
    lines += ["", "## The first level each model stops clearing", "",
              "The first normal level a model clears (within its attempts) in fewer than half "
              "of the seeds.", "", "| model | level |", "|---|---|"]
    for model in MODELS:
        if any(r["model"] == model for r in summary):
            level = first_unclear(summary, model)
            lines.append("| %s | %s |" % (model, level or "clears every level played"))
    lines += ["", "## Levels until a `casual` player can afford each gift", "",
              "Coins and crowns held after each level: the mean over the seeds of what every "
              "attempt at the level picked up (a level a model cannot clear still pays for "
              "its attempts), added up from the first level of the run.", "",
              "| gift | coins | crowns | levels |", "|---|---|---|---|"]
    for name, coins, crowns, reached in levels_to_afford(economy(summary, "casual"), gifts):
        lines.append("| %s | %d | %d | %s |" % (name, coins, crowns,
                                                reached if reached else "not within the run"))
    return "\n".join(lines) + "\n"
