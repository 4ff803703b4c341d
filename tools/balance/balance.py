#!/usr/bin/env python3
"""Measures the game's balance with the autoplayer of hordefall-drive and prints a table.

Scenarios:
  new      a new account's first battle, chapter 1, played by the autoplayer
  still    the same battle with a hero that never moves
  late     chapter 10 for an account with nothing spent (the veteran: every chapter open, its funds untouched),
           which must be lost
  progress each chapter N, by an account that has won chapters 1..N-1 and spent what they paid
  heroes   every hero at chapter 3 with the gear of an account that has won chapters 1 and 2

--check makes the exit status 1 when a bar is missed; --quick runs a sample that CI can afford.
"""
import argparse
import concurrent.futures
import csv
import json
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLES = os.path.join(ROOT, "content", "tables")
# Longer than any battle: the autoplayer stops at the result screen.
BATTLE_SECONDS = 900
# A new account must not be strong enough for this chapter.
LATE_CHAPTER = 10
# The chapter that every hero must be able to win with the same gear.
HERO_CHAPTER = 3


def chapter_count():
    with open(os.path.join(TABLES, "static_level_info.csv"), encoding="utf-8") as table:
        return sum(1 for _ in csv.DictReader(table))


def heroes():
    """Hero numbers that a battle can field: a row of the hero table with a figure."""
    with open(os.path.join(TABLES, "static_character_attribute.csv"), encoding="utf-8") as table:
        numbers = [int(row["OrderId"]) for row in csv.DictReader(table)]
    return [n for n in numbers if os.path.exists(os.path.join(ROOT, "content", "templates", "Heroes", f"Hero{n}.yaml"))]


def battle(drive, seed, account, chapter, hero, still=False):
    """One battle's figures: result, clock and hero level; result "error" when the driver failed."""
    if account == "new" and chapter == 1 and hero == 1:
        start = "until Game\n"
    else:
        start = f"until Lobby\nbattle 1 {chapter} {hero}\n"
    script = start + f"play {BATTLE_SECONDS}{' still' if still else ''}\nstate\n"
    run = subprocess.run([drive, "--seed", str(seed), "--account", account], input=script, capture_output=True,
                         text=True)
    lines = [line for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0 or not lines:
        tail = run.stderr.strip().splitlines()[-1:] or ["no output"]
        return {"result": "error", "clock": 0, "hero_level": 0, "why": tail[0]}
    figures = json.loads(lines[-1]).get("battle") or {}
    return {"result": figures.get("result") or "timeout", "clock": figures.get("clock", 0),
            "hero_level": figures.get("hero_level", 0)}


class Row:
    def __init__(self, name, chapter, hero, account, seeds, still=False, bar=None):
        self.name, self.chapter, self.hero, self.account, self.seeds, self.still = name, chapter, hero, account, seeds, still
        # (kind, count): "wins" at least count seeds won, "losses" at least count lost.
        self.bar = bar
        self.runs = []

    def wins(self):
        return sum(1 for run in self.runs if run["result"] == "win")

    def errors(self):
        return [run["why"] for run in self.runs if run["result"] == "error"]

    def holds(self):
        if self.errors():
            return False
        if not self.bar:
            return True
        kind, count = self.bar
        return self.wins() >= count if kind == "wins" else len(self.runs) - self.wins() >= count

    def line(self):
        played = len(self.runs)
        clock = sum(run["clock"] for run in self.runs) / max(played, 1)
        level = sum(run["hero_level"] for run in self.runs) / max(played, 1)
        bar = f"{self.bar[0]} >= {self.bar[1]}" if self.bar else ""
        verdict = ("ok" if self.holds() else "MISSED") if self.bar or self.errors() else ""
        state = self.account + (" standing still" if self.still else "")
        return f"| {self.name} | {self.chapter} | {self.hero} | {state} | {self.wins()}/{played} | {clock:.0f} | {level:.1f} | {bar} | {verdict} |"


def at_least(share, seeds):
    return math.ceil(share * seeds - 1e-9)


def plan(args):
    chapters = chapter_count()
    seeds = list(range(1, args.seeds + 1))
    rows = [
        Row("new", 1, 1, "new", seeds, bar=("wins", at_least(0.7, len(seeds)))),
        Row("still", 1, 1, "new", seeds, still=True, bar=("losses", at_least(0.9, len(seeds)))),
        Row("late", min(LATE_CHAPTER, chapters), 1, "veteran", seeds[:args.progress_seeds],
            bar=("losses", min(args.progress_seeds, len(seeds)))),
    ]
    wanted = range(1, chapters + 1) if args.chapters is None else [c for c in args.chapters if 1 <= c <= chapters]
    for chapter in wanted:
        rows.append(Row("progress", chapter, 1, f"progressed:{chapter}", seeds[:args.progress_seeds], bar=("wins", 1)))
    fielded = heroes() if args.heroes is None else [h for h in heroes() if h in args.heroes]
    for hero in fielded:
        rows.append(Row("heroes", HERO_CHAPTER, hero, f"progressed:{HERO_CHAPTER}", seeds[:args.hero_seeds], bar=("wins", 1)))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", default=os.path.join(ROOT, "build", "bin", "hordefall-drive"))
    parser.add_argument("--seeds", type=int, default=10, help="seeds of the new and standing-still rows")
    parser.add_argument("--progress-seeds", type=int, default=3, help="seeds of each chapter row and the late row")
    parser.add_argument("--hero-seeds", type=int, default=2, help="seeds of each hero row")
    parser.add_argument("--chapters", type=int, nargs="*", help="chapters of the progress rows; all by default")
    parser.add_argument("--heroes", type=int, nargs="*", help="hero numbers of the hero rows; all by default")
    parser.add_argument("--quick", action="store_true", help="a sample: chapters 1 and 2, heroes 1, 5 and 9, one seed each")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--check", action="store_true", help="exit 1 when a bar is missed")
    args = parser.parse_args()
    if args.quick:
        args.progress_seeds, args.hero_seeds = 1, 1
        args.chapters = args.chapters if args.chapters is not None else [1, 2]
        args.heroes = args.heroes if args.heroes is not None else [1, 5, 9]

    rows = plan(args)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = {pool.submit(battle, args.drive, seed, row.account, row.chapter, row.hero, row.still): row
                for row in rows for seed in row.seeds}
        for job in concurrent.futures.as_completed(jobs):
            jobs[job].runs.append(job.result())

    print("| scenario | chapter | hero | account | won / played | mean seconds survived | mean hero level | bar | |")
    print("|---|---|---|---|---|---|---|---|---|")
    for row in rows:
        print(row.line())
    for row in rows:
        for why in sorted(set(row.errors())):
            print(f"driver failed in {row.name} chapter {row.chapter} hero {row.hero}: {why}", file=sys.stderr)
    missed = [row for row in rows if not row.holds()]
    if args.check and missed:
        print(f"{len(missed)} rows missed their bar", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
