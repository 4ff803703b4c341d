#!/usr/bin/env python3
"""Prints the shape of each chapter's battle, sampled once a second with the autoplayer of hordefall-drive.

For each chapter the account has won the chapters before it and spent what they paid (--account progressed:N).
Columns:
  first lv-up   the battle clock at the first level-up
  peak          the most monsters on the field, and the clock then
  late peak     the most monsters on the field after the first boss
  thin spells   the spells of at least THIN_SECONDS, outside boss fights, in which the field held at most a third of
                what it held in the push before; each as its clock start, +seconds
  lv @ boss 2   the hero's level when the second boss came
  evolved       whether the hero held an evolved weapon (level 6) by then; the autoplayer takes the cards that lead
                to one
  result        win or loss, and the clock at the end
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from balance import chapter_count  # noqa: E402

# Longer than any battle; the samples stop counting once there is a result.
BATTLE_SECONDS = 900
EVOLVED_LEVEL = 6
# A thin spell lasts this long at least, and is thin against the push before it.
THIN_SECONDS = 3
THIN_SHARE = 1 / 3
# A push that has fewer than this on the field is no push, and the thin spell after it does not count.
PUSH_FLOOR = 40
# The push a thin spell is measured against: the most on the field in this many samples before it.
PUSH_WINDOW = 30


def samples(drive, seed, chapter, hero):
    """The battle's figures once a second, to the first sample with a result; None when the driver failed."""
    # The autoplayer takes the cards that lead to an evolved weapon, as a player who aims at one does.
    script = f"until Lobby\nbattle 1 {chapter} {hero}\n" + "play 1 aim\nstate\n" * BATTLE_SECONDS
    run = subprocess.run([drive, "--seed", str(seed), "--account", f"progressed:{chapter}"], input=script,
                         capture_output=True, text=True)
    if run.returncode != 0:
        return None
    taken = []
    for line in run.stdout.splitlines():
        if not line.startswith("{"):
            continue
        figures = json.loads(line).get("battle")
        if not figures:
            continue
        taken.append(figures)
        if figures.get("result"):
            break
    return taken


def thin_spells(taken):
    """(clock, seconds) of each thin spell outside the boss fights."""
    spells = []
    start = None
    # The field of the samples outside boss fights, so that a long boss fight does not hide the push before it.
    open_field = []
    for i, s in enumerate(taken):
        push = max(open_field[-PUSH_WINDOW:], default=0)
        if s["boss"] is None:
            open_field.append(s["monsters"])
        thin = s["boss"] is None and push >= PUSH_FLOOR and s["monsters"] <= push * THIN_SHARE
        if thin and start is None:
            start = i
        if start is not None and (not thin or i == len(taken) - 1):
            end = i if not thin else i + 1
            if end - start >= THIN_SECONDS:
                spells.append((start, end))
            start = None
    # A boss's intro between two thin stretches is no push: they are one spell.
    merged = []
    for start, end in spells:
        if merged and start - merged[-1][1] <= THIN_SECONDS:
            merged[-1] = (merged[-1][0], end)
        else:
            merged.append((start, end))
    return [(taken[start]["clock"], end - start) for start, end in merged]


def shape(taken):
    first = taken[0]["hero_level"]
    levelled = next((s["clock"] for s in taken if s["hero_level"] > first), None)
    peak = max(taken, key=lambda s: s["monsters"])
    after_boss = [s for s in taken if s["bosses"] >= 1 and s["boss"] is None]
    late = max(after_boss, key=lambda s: s["monsters"]) if after_boss else None
    second = next((s for s in taken if s["boss"] is not None and s["bosses"] == 1), None)
    evolved = None
    if second is not None:
        evolved = any(level >= EVOLVED_LEVEL for level in (second.get("weapons") or {}).values())
    end = taken[-1]
    return {"levelled": levelled, "peak": (peak["monsters"], peak["clock"]),
            "late": (late["monsters"], late["clock"]) if late else None, "thin": thin_spells(taken),
            "level2": second["hero_level"] if second else None, "evolved": evolved,
            "result": (end.get("result") or "timeout", end["clock"])}


def line(chapter, seed, figures):
    if figures is None:
        return f"| {chapter} | {seed} | driver failed | | | | | | |"
    show = lambda v: "-" if v is None else str(v)
    late = f"{figures['late'][0]} at {figures['late'][1]}" if figures["late"] else "-"
    thin = ", ".join(f"{clock} +{seconds}" for clock, seconds in figures["thin"]) or "none"
    evolved = "-" if figures["evolved"] is None else ("yes" if figures["evolved"] else "no")
    result, clock = figures["result"]
    return (f"| {chapter} | {seed} | {show(figures['levelled'])} | {figures['peak'][0]} at {figures['peak'][1]} | {late} "
            f"| {thin} | {show(figures['level2'])} | {evolved} | {result} {clock} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("chapters", type=int, nargs="*", help="chapters to play; all by default")
    parser.add_argument("--drive", default=os.path.join(ROOT, "build", "bin", "hordefall-drive"))
    parser.add_argument("--seeds", type=int, default=1, help="seeds of each chapter")
    parser.add_argument("--hero", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    chapters = args.chapters or list(range(1, chapter_count() + 1))
    runs = [(chapter, seed) for chapter in chapters for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        taken = list(pool.map(lambda run: samples(args.drive, run[1], run[0], args.hero), runs))
    print("| chapter | seed | first lv-up | peak | late peak | thin spells | lv @ boss 2 | evolved | result |")
    print("|---|---|---|---|---|---|---|---|---|")
    for (chapter, seed), figures in zip(runs, taken):
        print(line(chapter, seed, shape(figures) if figures else None))
    return 0


if __name__ == "__main__":
    sys.exit(main())
