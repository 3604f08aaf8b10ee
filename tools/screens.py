#!/usr/bin/env python3
"""Pictures of every screen, made by the player's own --screenshot, and a contact sheet.

Each screen is a short scripted run of the release player (taps through --press, a fresh
profile in a folder of its own, a fixed clock and seed), in every language and screen
shape asked for, several players at a time. Each shape gets a sheet: a row per screen, a
column per language.

    tools/screens.py --out /tmp/screens --sheets docs/screens   # every screen, language, shape
    tools/screens.py --screens menu,fail --langs en,de --shapes 540x960
    tools/screens.py --out /tmp/screens --keep   # shoot only what OUT lacks, sheet them all

Needs a release build (cmake --preset release && cmake --build --preset release) and
python3-pil for the sheet.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PLAYER = os.path.join(ROOT, "build", "release", "src", "app", "spindrop")
LANGS = ["en", "de", "it", "es", "pt", "ja", "zh", "fr", "ru"]
SHAPES = ["540x960", "540x1170", "540x1260", "900x1200"]

BASE = ["--clock", "2026-03-01T10:00:00Z", "--seed", "4", "--stand-in", "android.interfaces=lo,eth0"]
MENU = ["--press", "7dayClose@150"]
PLAY = MENU + ["--set-pref", "currentSpirit=int:50", "--press", "PlayBTN@170"]
# Interstitials at once, for the ad break after a win.
ADS_NOW = {"inter_delay": "0", "first_inter_delay": "0"}

# The novice model's run on level 41 with this seed: its first death's card at frame 686,
# before it takes the video revive.
NOVICE = ["--autoplay", "--skill", "novice", "--set-pref", "currentLevel=int:40",
          "--set-pref", "currentSpirit=int:100"]

# name: (flags, frames[, remote config])
SCREENS = {
    # The launch, while the start-up gate runs: dimmed, the Play button waiting.
    "start": ([], 60),
    # A new player's first menu of the day, the gate passed: the daily reward panel over it.
    "daily": ([], 200),
    "menu": (MENU, 200),
    "settings": (MENU + ["--press", "SettingsBTN@170"], 200),
    "skins": (MENU + ["--set-pref", "strSkin=string:11010100100000000000",
                      "--set-pref", "currentLevel=int:6", "--press", "SkinBTN@170"], 200),
    "skin-detail": (MENU + ["--set-pref", "currentLevel=int:6", "--press", "SkinBTN@170",
                            "--press", "skin4@185"], 215),
    "gifts": (MENU + ["--press", "ShopBTN@170"], 200),
    "top-up": (MENU + ["--press", "SpiritAddBTN@170"], 200),
    "hell-box": (MENU + ["--set-pref", "currentLevel=int:19", "--press", "HellStageBTN@170"], 200),
    "message": (MENU + ["--press", "ShopBTN@170", "--press", "gift2@185"], 215),
    "play": (PLAY, 260),
    "challenge": (PLAY + ["--set-pref", "currentLevel=int:9"], 260),
    "bonus": (PLAY + ["--set-pref", "currentLevel=int:10", "--set-pref", "pendingRewards=int:2"], 260),
    # The dialog waits for the consent server's answer (here: a failed lookup) in real time.
    "consent": (["--stand-in", "mediation.consent=applies"], 480),
    "vpn": (["--stand-in", "android.interfaces=lo,eth0,tun0"], 260),
    "ad-break": (["--autoplay", "--levels", "2", "--set-pref", "currentSpirit=int:50"], 360, ADS_NOW),
    # The bot's first win; its finish card, counting up, before it taps Continue.
    "finish": (["--autoplay", "--levels", "2", "--set-pref", "currentSpirit=int:50"], 329),
    # The novice model dies on level 41 with this seed; the card shows before it revives.
    "fail": (NOVICE, 686),
    # The same death under a best it does not reach.
    "fail-no-record": (NOVICE + ["--set-pref", "bestScore=int:5000"], 686),
    # With another seed it dies twice and restarts; the menu it comes back to, the rewarded
    # video loaded by then, shows the daily offer.
    "daily-offer": (NOVICE + ["--seed", "15"], 1890),
}


def shoot(task):
    screen, lang, shape, out, keep = task
    target = os.path.join(out, f"{screen}_{lang}_{shape}.png")
    if keep and os.path.exists(target):
        return task, True, []
    flags, frames, *remote = SCREENS[screen]
    data = tempfile.mkdtemp(prefix="spindrop-screens-")
    try:
        args = [PLAYER] + BASE + ["--data-dir", data, "--lang", lang, "--size", shape,
                                  "--frames", str(frames)] + flags
        if remote:
            path = os.path.join(data, "remote.json")
            with open(path, "w") as f:
                json.dump(remote[0], f)
            args += ["--stand-in", "firebase.remote_config=" + path]
        result = subprocess.run(args + ["--screenshot", target], capture_output=True, text=True)
        ok = result.returncode == 0 and os.path.exists(target)
        return task, ok, result.stderr.strip().splitlines()[-1:] if not ok else []
    finally:
        shutil.rmtree(data, ignore_errors=True)


def contact_sheet(out, screens, langs, shape, path):
    """One sheet per shape: a row per screen, a column per language."""
    from PIL import Image, ImageDraw

    cell = 200  # a picture's height in the sheet
    w, h = (int(v) for v in shape.split("x"))
    width = int(cell * w / h)
    label, gap, head = 110, 4, 24
    sheet = Image.new("RGB", (label + len(langs) * (width + gap), head + len(screens) * (cell + gap)),
                      (32, 34, 44))
    draw = ImageDraw.Draw(sheet)
    for c, lang in enumerate(langs):
        draw.text((label + c * (width + gap) + width // 2 - 6, 6), lang, fill=(230, 230, 235))
    for r, screen in enumerate(screens):
        y = head + r * (cell + gap)
        draw.text((8, y + cell // 2 - 6), screen, fill=(230, 230, 235))
        for c, lang in enumerate(langs):
            picture = os.path.join(out, f"{screen}_{lang}_{shape}.png")
            if os.path.exists(picture):
                image = Image.open(picture).convert("RGB").resize((width, cell), Image.LANCZOS)
                sheet.paste(image, (label + c * (width + gap), y))
    sheet.save(path, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screens"))
    parser.add_argument("--screens", default=",".join(SCREENS))
    parser.add_argument("--langs", default=",".join(LANGS))
    parser.add_argument("--shapes", default=",".join(SHAPES))
    parser.add_argument("--sheets", help="where the contact sheets go (default: OUT), one per "
                        "shape: contact-<shape>.png")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--keep", action="store_true",
                        help="keep the pictures already in OUT; shoot only the missing ones")
    args = parser.parse_args()
    screens, langs, shapes = (a.split(",") for a in (args.screens, args.langs, args.shapes))
    unknown = [s for s in screens if s not in SCREENS]
    if unknown:
        sys.exit(f"screens.py: unknown screens {unknown}; known: {', '.join(SCREENS)}")
    if not os.path.exists(PLAYER):
        sys.exit("screens.py: build the release player first (cmake --preset release && "
                 "cmake --build --preset release)")
    os.makedirs(args.out, exist_ok=True)
    tasks = [(s, l, z, args.out, args.keep) for s in screens for l in langs for z in shapes]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for done, (task, ok, why) in enumerate(pool.map(shoot, tasks), 1):
            if not ok:
                failed += 1
                print(f"  {task[0]} {task[1]} {task[2]}: failed {why}", file=sys.stderr)
            print(f"\r{done}/{len(tasks)} pictures", end="", flush=True)
    print()
    sheets = args.sheets or args.out
    os.makedirs(sheets, exist_ok=True)
    for shape in shapes:
        sheet = os.path.join(sheets, f"contact-{shape}.png")
        contact_sheet(args.out, screens, langs, shape, sheet)
        print(f"contact sheet: {sheet}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
