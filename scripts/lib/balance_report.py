#!/usr/bin/env python3
"""Writes the balance report (markdown + PNG charts) from bot run reports (one JSON per line).

  balance_report.py --report FILE [--docs DIR] [--soak LINE] [--machine TEXT] [--commit ID]

Charts go to DIR/balance/, the text to DIR/balance.md. Lines that are not JSON objects are
counted and left out; figures a build does not report yet (null) are left out of their chart.
"""
import argparse
import collections
import json
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

COLOURS = ["#4e79a7", "#f28e2b", "#e15759", "#76b7b2", "#59a14f", "#edc948", "#b07aa1", "#ff9da7", "#9c755f", "#bab0ac"]


def read_runs(path):
    runs, bad = [], 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            try:
                run = json.loads(line)
            except ValueError:
                bad += 1
                continue
            if isinstance(run, dict) and not run.get("cutShort"):
                runs.append(run)
            else:
                bad += 1
    return runs, bad


def won(run):
    return run.get("result") == "ended normally: won"


def ended_at_game_over(run):
    return run.get("result") in ("ended normally: won", "ended normally: lost")


def pct(part, whole):
    return 100.0 * part / whole if whole else 0.0


def median(values):
    return statistics.median(values) if values else 0.0


class Report:
    def __init__(self, docs, runs):
        self.docs = docs
        self.dir = os.path.join(docs, "balance")
        os.makedirs(self.dir, exist_ok=True)
        self.runs = runs
        self.lines = []

    def chart(self, name, title, draw, size=(8, 4.5)):
        fig, ax = plt.subplots(figsize=size, dpi=100)
        draw(ax)
        ax.set_title(title)
        ax.grid(axis="y", alpha=0.3)
        fig.tight_layout()
        fig.savefig(os.path.join(self.dir, name + ".png"))
        plt.close(fig)
        self.lines.append(f"![{title}](balance/{name}.png)\n")

    def text(self, *lines):
        self.lines.extend(lines)

    def table(self, header, rows):
        self.lines.append("| " + " | ".join(header) + " |")
        self.lines.append("|" + "---|" * len(header))
        for row in rows:
            self.lines.append("| " + " | ".join(str(c) for c in row) + " |")
        self.lines.append("")


def bars(ax, labels, values, colour=COLOURS[0], fmt="{:.0f}", horizontal=False):
    positions = range(len(labels))
    if horizontal:
        ax.barh(positions, values, color=colour)
        ax.set_yticks(list(positions), labels)
        ax.invert_yaxis()
        for p, v in zip(positions, values):
            ax.text(v, p, " " + fmt.format(v), va="center", fontsize=8)
    else:
        ax.bar(positions, values, color=colour)
        ax.set_xticks(list(positions), labels)
        for p, v in zip(positions, values):
            ax.text(p, v, fmt.format(v), ha="center", va="bottom", fontsize=8)


def talent_band(level):
    if level == 0:
        return "0"
    lo = ((level - 1) // 5) * 5 + 1
    return f"{lo}-{lo + 4}"


def write(args):
    runs, bad = read_runs(args.report)
    if not runs:
        print(f"No runs in {args.report}", file=sys.stderr)
        return 1
    rep = Report(args.docs, runs)
    finished = [r for r in runs if ended_at_game_over(r)]
    wins = [r for r in finished if won(r)]
    fights = [(r, f) for r in finished for f in r.get("fights") or []]

    rep.text(
        "# Balance report",
        "",
        f"{len(runs)} bot runs (`scripts/balance.sh`), commit {args.commit}, on {args.machine}. "
        "The bot taps like a careless player: it picks perks and popups by a seeded draw, "
        "so these are the odds of a player who does not think, not of a good one.",
        "",
    )
    if args.soak:
        rep.text(f"Soak of the same runs: `{args.soak}`", "")
    if bad:
        rep.text(f"{bad} report lines were not whole runs and are left out.", "")
    rep.text(
        f"**{len(finished)} runs ended at the game-over popup, {len(wins)} won "
        f"({pct(len(wins), len(finished)):.1f}%).** "
        f"Median run: {median([r['gameTime'] for r in finished]):.0f} s of game time, "
        f"{median([r['fightsFought'] for r in finished]):.0f} fights, "
        f"{median([len(r.get('perks') or []) for r in finished]):.0f} perks.",
        "",
    )

    # --- win rate by mode and by talent level ---
    rep.text("## Win rate", "")
    by_mode = collections.defaultdict(list)
    for r in finished:
        by_mode[r.get("mode") or "board"].append(won(r))
    modes = sorted(by_mode)
    by_band = collections.defaultdict(list)
    for r in finished:
        if r.get("talentLevel") is not None:
            by_band[talent_band(r["talentLevel"])].append(won(r))
    bands = sorted(by_band, key=lambda b: int(b.split("-")[0]))
    rep.table(["mode", "runs", "won"], [[m, len(by_mode[m]), f"{pct(sum(by_mode[m]), len(by_mode[m])):.1f}%"] for m in modes])
    rep.table(["talent level (cards' levels summed)", "runs", "won"],
              [[b, len(by_band[b]), f"{pct(sum(by_band[b]), len(by_band[b])):.1f}%"] for b in bands])

    def draw_win(ax):
        labels = [f"{m}\n({len(by_mode[m])})" for m in modes] + [f"talent {b}\n({len(by_band[b])})" for b in bands]
        values = [pct(sum(by_mode[m]), len(by_mode[m])) for m in modes] + [pct(sum(by_band[b]), len(by_band[b])) for b in bands]
        colours = [COLOURS[0]] * len(modes) + [COLOURS[1]] * len(bands)
        ax.bar(range(len(labels)), values, color=colours)
        ax.set_xticks(range(len(labels)), labels, fontsize=8)
        for p, v in enumerate(values):
            ax.text(p, v, f"{v:.0f}%", ha="center", va="bottom", fontsize=8)
        ax.set_ylabel("runs won (%)")
        ax.set_ylim(0, 100)

    rep.chart("win_rate", "Win rate by mode (blue) and by talent level (orange)", draw_win)

    # --- how far runs get ---
    rep.text("## How far runs get", "")
    loops = collections.Counter(r["loop"] for r in finished if r.get("loop") is not None and (r.get("mode") or "board") == "board")
    islands = collections.Counter(r["island"] for r in finished if r.get("island") is not None)
    deaths_by_fight = collections.Counter(r["fightsFought"] for r in finished if not won(r))

    def draw_loop(ax):
        keys = sorted(loops)
        lost = collections.Counter(r["loop"] for r in finished if not won(r) and (r.get("mode") or "board") == "board")
        ax.bar(keys, [lost[k] for k in keys], color=COLOURS[2], label="lost")
        ax.bar(keys, [loops[k] - lost[k] for k in keys], bottom=[lost[k] for k in keys], color=COLOURS[4], label="won")
        ax.set_xticks(keys)
        ax.set_xlabel("loop reached (0 = the first loop)")
        ax.set_ylabel("runs")
        ax.legend()

    rep.chart("loop_reached", "Board runs: loop reached at the end of the run", draw_loop)
    if islands:
        def draw_island(ax):
            keys = sorted(islands)
            lost_at = collections.Counter(r["island"] for r in finished if r.get("island") is not None and not won(r))
            ax.bar(keys, [lost_at[k] for k in keys], color=COLOURS[2], label="lost")
            ax.bar(keys, [islands[k] - lost_at[k] for k in keys], bottom=[lost_at[k] for k in keys], color=COLOURS[4], label="won")
            ax.set_xlabel("island reached")
            ax.set_ylabel("runs")
            ax.legend()

        rep.chart("island_reached", "Island runs: island reached at the end of the run", draw_island)

    def draw_deaths(ax):
        keys = sorted(deaths_by_fight)
        ax.bar(keys, [deaths_by_fight[k] for k in keys], color=COLOURS[2])
        ax.set_xlabel("fights fought when the run was lost (the last is the one lost)")
        ax.set_ylabel("runs lost")

    rep.chart("lost_at_fight", "In which fight lost runs end", draw_deaths)
    lost = [r for r in finished if not won(r)]
    first_two = sum(1 for r in lost if r["fightsFought"] <= 2)
    rep.text(f"Of {len(lost)} lost runs, {first_two} ({pct(first_two, len(lost)):.1f}%) ended in the first two fights.", "")

    # --- fights by loop ---
    rep.text("## Fights by loop", "")
    by_loop = collections.defaultdict(list)
    for r, f in fights:
        if (r.get("mode") or "board") != "board":
            continue
        key = "boss" if f.get("tile") == "Boss" else f"loop {f['loop']}"
        by_loop[key].append(f)
    keys = sorted((k for k in by_loop if k != "boss"), key=lambda k: int(k.split()[1])) + (["boss"] if "boss" in by_loop else [])
    rep.table(["fights of", "fights", "lost", "median s", "median damage taken", "median damage dealt", "median enemies"],
              [[k, len(by_loop[k]), f"{pct(sum(not f['won'] for f in by_loop[k]), len(by_loop[k])):.1f}%",
                f"{median([f['seconds'] for f in by_loop[k]]):.1f}", f"{median([f['damageTaken'] for f in by_loop[k]]):.1f}",
                f"{median([f['damageDealt'] for f in by_loop[k]]):.1f}", f"{median([f['enemies'] for f in by_loop[k]]):.0f}"] for k in keys])

    def box(values_key, ylabel):
        def draw(ax):
            ax.boxplot([[f[values_key] for f in by_loop[k]] for k in keys], showfliers=False)
            ax.set_xticks(range(1, len(keys) + 1), [f"{k}\n({len(by_loop[k])})" for k in keys])
            ax.set_ylabel(ylabel)
        return draw

    rep.chart("fight_seconds", "Board fights: length by loop (boxes: quartiles, whiskers 1.5 IQR)", box("seconds", "game seconds"))
    rep.chart("fight_damage_taken", "Board fights: damage taken per fight by loop", box("damageTaken", "hero health lost"))

    island_fights = [f for r, f in fights if r.get("mode") == "islands"]
    if island_fights:
        rep.text("Island fights by the island's kind and by its number (groups of five):", "")
        by_kind = collections.defaultdict(list)
        for f in island_fights:
            by_kind[f.get("tile")].append(f)
        rep.table(["island kind", "fights", "lost", "median s", "median damage taken", "median enemies"],
                  [[k, len(v), f"{pct(sum(not f['won'] for f in v), len(v)):.1f}%", f"{median([f['seconds'] for f in v]):.1f}",
                    f"{median([f['damageTaken'] for f in v]):.1f}", f"{median([f['enemies'] for f in v]):.0f}"]
                   for k, v in sorted(by_kind.items(), key=lambda kv: -len(kv[1]))])
        by_band = collections.defaultdict(list)
        for f in island_fights:
            by_band[(f["loop"] - 1) // 5 if f["loop"] > 0 else 0].append(f)
        bands = sorted(by_band)

        def draw_islands(ax):
            ax.boxplot([[f["damageTaken"] for f in by_band[b]] for b in bands], showfliers=False)
            ax.set_xticks(range(1, len(bands) + 1), [f"{5 * b + 1}-{5 * b + 5}\n({len(by_band[b])})" for b in bands])
            ax.set_xlabel("island number")
            ax.set_ylabel("hero health lost per fight")

        rep.chart("island_damage_taken", "Island fights: damage taken by island number", draw_islands)

    # --- currencies ---
    rep.text("## Coins and gems per run", "")
    coins = [r.get("coinsEarned", 0) for r in finished]
    gems = [r.get("gemsEarned", 0) for r in finished]
    rep.table(["per run", "median", "mean", "max"],
              [["coins earned", f"{median(coins):.0f}", f"{statistics.mean(coins):.0f}", max(coins)],
               ["coins spent", f"{median([r.get('coinsSpent', 0) for r in finished]):.0f}",
                f"{statistics.mean([r.get('coinsSpent', 0) for r in finished]):.0f}", max(r.get("coinsSpent", 0) for r in finished)],
               ["gems earned", f"{median(gems):.0f}", f"{statistics.mean(gems):.0f}", max(gems)],
               ["gems spent", f"{median([r.get('gemsSpent', 0) for r in finished]):.0f}",
                f"{statistics.mean([r.get('gemsSpent', 0) for r in finished]):.0f}", max(r.get("gemsSpent", 0) for r in finished)]])

    def draw_currency(ax):
        ax.hist([coins, gems], bins=30, label=["coins earned", "gems earned"], color=[COLOURS[5], COLOURS[6]])
        ax.set_xlabel("per run")
        ax.set_ylabel("runs")
        ax.legend()

    rep.chart("currencies", "Coins and gems earned per run", draw_currency)

    # --- perks ---
    rep.text("## Perks offered and picked", "",
             "Offered: cards shown in a perk choice or armory (rerolls included); picked: taken. "
             "Pick rate = picked / offered.", "")
    offered = collections.Counter(p for r in finished for offer in r.get("offers") or [] for p in offer)
    picked = collections.Counter(p for r in finished for p in r.get("perks") or [])
    perk_ids = sorted(set(offered) | set(picked), key=lambda p: -offered[p])
    rep.table(["perk", "offered", "picked", "pick rate"],
              [[p, offered[p], picked[p], f"{pct(picked[p], offered[p]):.0f}%" if offered[p] else "-"] for p in perk_ids])

    def draw_perks(ax):
        ax.barh(range(len(perk_ids)), [offered[p] for p in perk_ids], color=COLOURS[9], label="offered")
        ax.barh(range(len(perk_ids)), [picked[p] for p in perk_ids], color=COLOURS[0], label="picked")
        ax.set_yticks(range(len(perk_ids)), perk_ids, fontsize=7)
        ax.invert_yaxis()
        ax.set_xlabel("times over all runs")
        ax.legend()

    rep.chart("perks", "Perks offered and picked", draw_perks, size=(8, max(4.5, 0.18 * len(perk_ids) + 1)))

    # --- weapons ---
    rep.text("## Weapon damage shares", "",
             "Health the enemies lost, by the weapon whose hit took it (bleed and poison ticks under DOT).", "")
    damage = collections.Counter()
    held = collections.Counter()
    for r in finished:
        for source, value in (r.get("damageBySource") or {}).items():
            damage[source] += value
        for w in set(r.get("weapons") or []):
            held[w] += 1
    total = sum(damage.values())
    sources = sorted(damage, key=lambda s: -damage[s])
    rep.table(["source", "share of all damage", "runs holding it", "damage per run holding it"],
              [[s, f"{pct(damage[s], total):.1f}%", held.get(s, "-"),
                f"{damage[s] / held[s]:.0f}" if held.get(s) else "-"] for s in sources])

    def draw_weapons(ax):
        bars(ax, sources, [pct(damage[s], total) for s in sources], colour=COLOURS[3], fmt="{:.1f}%")
        ax.set_ylabel("share of all damage dealt (%)")

    rep.chart("weapon_damage", "Weapon damage shares", draw_weapons)

    # --- what kills the hero ---
    rep.text("## What kills the hero", "")
    died_on = collections.Counter(r["diedOn"] for r in finished if r.get("diedOn"))
    died_island = collections.Counter(r["island"] for r in finished if r.get("diedOn") and r.get("island") is not None)
    fights_on = collections.Counter(f.get("tile") for _, f in fights)
    tiles = sorted(died_on, key=lambda t: -died_on[t])
    rep.table(["tile", "deaths", "fights there", "deaths per 100 fights"],
              [[t, died_on[t], fights_on[t], f"{pct(died_on[t], fights_on[t]):.1f}"] for t in tiles])

    def draw_killers(ax):
        labels = tiles + [f"island {k}" for k in sorted(died_island, key=str)]
        values = [died_on[t] for t in tiles] + [died_island[k] for k in sorted(died_island, key=str)]
        bars(ax, labels, values, colour=COLOURS[2])
        ax.set_ylabel("runs lost there")

    rep.chart("killers", "Where the hero falls", draw_killers)

    with open(os.path.join(args.docs, "balance.md"), "w") as f:
        f.write("\n".join(rep.lines).rstrip() + "\n")
    print(f"Balance report: {len(runs)} runs, {pct(len(wins), len(finished)):.1f}% won -> {os.path.join(args.docs, 'balance.md')}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", required=True)
    parser.add_argument("--docs", default="docs")
    parser.add_argument("--soak", default="")
    parser.add_argument("--machine", default="this machine")
    parser.add_argument("--commit", default="?")
    return write(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
