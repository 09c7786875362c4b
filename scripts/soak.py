#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Soak: plays random inputs across the built levels and the home screens for a given time and
reports errors and memory growth.

The game runs as an automation runner (--offscreen by default, so the real renderer draws every
frame; --headless for logic only) and reads its commands from a pipe: this script writes a short
random burst (scene loads, key holds, taps, time passing), then a `print-scene` and waits for its
answer, so the game never runs ahead of the script. Every few seconds it samples the process's
resident memory from /proc. At the end it prints a summary and writes it as JSON.

    scripts/soak.py --minutes 60 --json build/soak.json
    scripts/soak.py --minutes 1 --headless          # a smoke run
"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

KEYS = ["Left", "Right", "Up", "Down", "Space", "J", "K", "E", "Return", "Escape", "P", "Tab"]
MOVE = ["Left", "Right", "Space", "Up", "J", "K"]


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def memory_split_kb(pid):
    """Resident memory by kind: the malloc heap, other private memory (thread arenas, the GL
    driver's compiled code and buffers), shared memory and mapped files (libraries' code)."""
    split = {"heap": 0, "anonymous": 0, "shared": 0, "files": 0}
    kind = None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                    parts = line.split()
                    name = parts[5] if len(parts) > 5 else ""
                    if name == "[heap]":
                        kind = "heap"
                    elif name == "" or name.startswith("["):
                        kind = "shared" if parts[1].endswith("s") else "anonymous"
                    elif name.startswith("/dev/shm") or name.startswith("/memfd") or "(deleted)" in line:
                        kind = "shared"
                    else:
                        kind = "files"
                elif line.startswith("Rss:") and kind:
                    split[kind] += int(line.split()[1])
    except OSError:
        return None
    return split


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        tick = os.sysconf("SC_CLK_TCK")
        return (int(fields[11]) + int(fields[12])) / tick
    except OSError:
        return None


def built_levels(root):
    levels = []
    folder = os.path.join(root, "assets", "levels")
    for name in os.listdir(folder):
        m = re.fullmatch(r"Level_(\d+)\.tmj", name)
        if m:
            levels.append(int(m.group(1)))
    return sorted(levels)


def slope_mb_per_hour(samples):
    """Least-squares slope of RSS over time, in MB per hour."""
    if len(samples) < 3:
        return 0.0
    n = len(samples)
    mt = sum(t for t, _ in samples) / n
    mr = sum(r for _, r in samples) / n
    num = sum((t - mt) * (r - mr) for t, r in samples)
    den = sum((t - mt) ** 2 for t, _ in samples)
    return (num / den) * 3600.0 / 1024.0 if den else 0.0


def tour(levels, switching):
    """Every scene once at every quality the random play will switch to, so that what is built on a
    scene's first visit (its meshes, the GL driver's compiled shader variants, render targets) is
    there before memory growth is measured."""
    out = []
    for quality in (["low", "medium", "high"] if switching else [None]):
        if quality:
            out.append(f"quality {quality}")
        for scene in [f"Level_{n}" for n in levels] + ["Home", "GetNewSkin"]:
            out += [f"load {scene}", "keydown Right", "keydown J", "run 0.5", "keyup J", "keyup Right"]
    return out


def burst(rng, levels, rendered):
    """One random burst of runner commands."""
    out = []
    if rendered and rng.random() < 0.03:
        # Render targets are remade at another size and the effects come and go.
        out.append(f"quality {rng.choice(['low', 'medium', 'high'])}")
    roll = rng.random()
    if roll < 0.06:
        out.append(f"load Level_{rng.choice(levels)}")
    elif roll < 0.09:
        out.append("load Home")
    elif roll < 0.10:
        out.append("load GetNewSkin")
    # Key holds, sometimes two at once (run and jump), and taps on the menu keys.
    for _ in range(rng.randint(1, 6)):
        if rng.random() < 0.7:
            keys = rng.sample(MOVE, rng.randint(1, 2))
            for k in keys:
                out.append(f"keydown {k}")
            out.append(f"run {rng.choice([0.05, 0.1, 0.25, 0.5, 1.0])}")
            for k in keys:
                out.append(f"keyup {k}")
        else:
            out.append(f"key {rng.choice(KEYS)}")
            out.append(f"run {rng.choice([0.1, 0.3, 0.6])}")
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--minutes", type=float, default=10.0, help="how long to play (wall-clock minutes)")
    ap.add_argument("--binary", default=os.path.join(root, "build", "dev", "app", "spirit-quest"))
    ap.add_argument("--headless", action="store_true", help="logic only, no renderer")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--sample", type=float, default=5.0, help="seconds between memory samples")
    ap.add_argument("--warmup", type=float, default=None,
                    help="seconds of random play after the tour of every scene before memory growth is "
                    "measured (default: 2 minutes headless, 10 rendered, where the mesh cache fills up and "
                    "the allocator settles); at most half the run")
    ap.add_argument("--no-tour", action="store_true", help="start the random play at once")
    ap.add_argument("--baseline-every", type=float, default=60.0, metavar="SECONDS",
                    help="this often the game goes back to the home screen at the starting quality and "
                    "memory is sampled there too: the same scene and render targets each time, so what "
                    "grows between these samples is kept, not what the current scene or quality needs")
    ap.add_argument("--max-growth", type=float, default=None, metavar="MB_PER_HOUR",
                    help="fail when memory grows faster than this after the warm-up")
    ap.add_argument("--quality", default="", help="graphics quality of the game (low, medium, high)")
    ap.add_argument("--keep-quality", action="store_true", help="never switch the graphics quality")
    ap.add_argument("--json", default="", help="write the summary here")
    ap.add_argument("--log", default="", help="write the game's output here")
    ap.add_argument("--allow-error", action="append", default=[], metavar="REGEX",
                    help="an error line that is expected (counted apart, does not fail the run)")
    a = ap.parse_args()
    if a.warmup is None:
        a.warmup = 120.0 if a.headless else 600.0
    # With no remote configuration set (the defaults) the start reports that it goes without one.
    a.allow_error.append(r"Nubis dependencies: UnavailableDisabled")

    levels = built_levels(root)
    rng = random.Random(a.seed)
    data = tempfile.mkdtemp(prefix="sq-soak-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("LP_NUM_THREADS", "2")
    cmd = [a.binary, "--headless" if a.headless else "--offscreen", "--data-dir", data, "--seed", str(a.seed),
           "--clock", "2026-12-24T09:00", "--script", "-"] + (["--quality", a.quality] if a.quality else [])
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, bufsize=1, env=env)
    errors, warnings, distinct_errors, allowed, lines_seen = [], {}, {}, {}, [0]
    answers, memory = [], [None]  # memory: the game's latest print-memory
    cond = threading.Condition()
    logf = open(a.log, "w", buffering=1) if a.log else None  # line by line: readable while it runs

    def reader():
        for line in proc.stdout:
            lines_seen[0] += 1
            if logf:
                logf.write(line)
            s = line.rstrip("\n")
            if s.startswith("error:") or s.startswith("[error]"):
                if any(re.search(rx, s) for rx in a.allow_error):
                    allowed[s] = allowed.get(s, 0) + 1
                else:
                    errors.append(s)
                    distinct_errors[s] = distinct_errors.get(s, 0) + 1
            elif s.startswith("[warning]"):
                warnings[s] = warnings.get(s, 0) + 1
            if s.startswith('{"rssKB"'):
                memory[0] = json.loads(s)
            if s.startswith('{"scene"'):
                with cond:
                    answers.append(s)
                    cond.notify()
        with cond:
            answers.append(None)
            cond.notify()

    threading.Thread(target=reader, daemon=True).start()

    def ask(cmds):
        """Sends the commands and a print-scene, and waits for its answer (None: the game ended)."""
        proc.stdin.write("\n".join(cmds) + "\nprint-scene\n")
        proc.stdin.flush()
        with cond:
            while not answers:
                cond.wait(60)
                if not answers and proc.poll() is not None:
                    break
            return answers.pop(0) if answers else None

    ended = None
    tour_start = time.monotonic()
    switching = not a.headless and not a.keep_quality
    if not a.no_tour and ask(tour(levels, switching)) is None:
        ended = f"the game ended by itself in the tour with exit code {proc.wait()}"
    tour_s = time.monotonic() - tour_start
    start = time.monotonic()
    end = start + a.minutes * 60.0 if ended is None else start
    samples, heap, peak, next_sample = [], [], 0, start
    baseline, baseline_heap, next_baseline = [], [], start + a.baseline_every
    home_quality = a.quality or "low"
    splits = {}  # memory by kind at the start, after the warm-up and at the end
    game_seconds, bursts, scenes = 0.0, 0, {}
    try:
        while time.monotonic() < end:
            if a.baseline_every > 0 and time.monotonic() >= next_baseline:
                back = ([f"quality {home_quality}"] if switching else []) + ["load Home", "run 1", "print-memory"]
                if ask(back) is None:
                    ended = f"the game ended by itself with exit code {proc.wait()}"
                    break
                now = time.monotonic()
                r = rss_kb(proc.pid)
                if r:
                    baseline.append((now - start, r))
                if memory[0] and "heapInUseKB" in memory[0]:
                    baseline_heap.append((now - start, memory[0]["heapInUseKB"]))
                next_baseline = now + a.baseline_every
            cmds = burst(rng, levels, switching)
            game_seconds += sum(float(c.split()[1]) for c in cmds if c.startswith("run "))
            sampling = time.monotonic() >= next_sample
            got = ask(cmds + (["print-memory"] if sampling else []))
            if got is None:
                ended = f"the game ended by itself with exit code {proc.wait()}"
                break
            scene = json.loads(got)["scene"]
            scenes[scene] = scenes.get(scene, 0) + 1
            bursts += 1
            now = time.monotonic()
            if sampling:
                r = rss_kb(proc.pid)
                if r:
                    samples.append((now - start, r))
                    peak = max(peak, r)
                if memory[0] and "heapInUseKB" in memory[0]:
                    heap.append((now - start, memory[0]["heapInUseKB"]))
                if "start" not in splits:
                    splits["start"] = memory_split_kb(proc.pid)
                elif "warm" not in splits and now - start >= min(a.warmup, a.minutes * 30.0):
                    splits["warm"] = memory_split_kb(proc.pid)
                splits["end"] = memory_split_kb(proc.pid)
                next_sample = now + a.sample
    except BrokenPipeError:
        ended = f"the game closed its input (exit code {proc.wait()})"
    cpu = cpu_seconds(proc.pid)
    if proc.poll() is None:
        proc.stdin.close()
        try:
            code = proc.wait(60)
        except subprocess.TimeoutExpired:
            proc.kill()
            code = proc.wait()
    else:
        code = proc.returncode
    if ended is None and code != 0:
        ended = f"exit code {code}"
    wall = time.monotonic() - start
    warm_s = min(a.warmup, wall / 2)
    steady = [(t, r) for t, r in samples if t >= warm_s]
    growth_total = (steady[-1][1] - steady[0][1]) / 1024.0 if len(steady) > 1 else 0.0
    growth_rate = slope_mb_per_hour(steady)
    heap_steady = [(t, r) for t, r in heap if t >= warm_s]
    base_steady = [(t, r) for t, r in baseline if t >= warm_s]
    base_heap_steady = [(t, r) for t, r in baseline_heap if t >= warm_s]
    mb = lambda kb: round(kb / 1024.0, 1)
    summary = {
        "mode": ("headless" if a.headless else "offscreen") + (f" {a.quality}" if a.quality else ""),
        "wallMinutes": round(wall / 60.0, 2),
        "gameMinutes": round(game_seconds / 60.0, 1),
        "bursts": bursts,
        "scenes": scenes,
        "errors": len(errors),
        "allowedErrors": allowed,
        "distinctErrors": {e: n for e, n in sorted(distinct_errors.items(), key=lambda x: -x[1])[:10]},
        "warnings": sum(warnings.values()),
        "distinctWarnings": {w: n for w, n in sorted(warnings.items(), key=lambda x: -x[1])[:10]},
        "tourMinutes": round(tour_s / 60.0, 1),
        "warmupMinutes": round(warm_s / 60.0, 1),
        "rssStartMB": mb(samples[0][1]) if samples else None,
        "rssWarmMB": mb(steady[0][1]) if steady else None,
        "rssEndMB": mb(samples[-1][1]) if samples else None,
        "rssPeakMB": mb(peak),
        "growthAfterWarmupMB": round(growth_total, 2),
        "growthAfterWarmupMBPerHour": round(growth_rate, 2),
        "growthFromStartMBPerHour": round(slope_mb_per_hour(samples), 2),
        "heapInUseWarmMB": mb(heap_steady[0][1]) if heap_steady else None,
        "heapInUseEndMB": mb(heap[-1][1]) if heap else None,
        "heapInUseGrowthMBPerHour": round(slope_mb_per_hour(heap_steady), 2),
        "baselineSamples": len(baseline),
        "baselineRssWarmMB": mb(base_steady[0][1]) if base_steady else None,
        "baselineRssEndMB": mb(base_steady[-1][1]) if base_steady else None,
        "baselineGrowthMBPerHour": round(slope_mb_per_hour(base_steady), 2),
        "baselineHeapInUseGrowthMBPerHour": round(slope_mb_per_hour(base_heap_steady), 2),
        "memoryMB": {when: {k: mb(v) for k, v in sp.items()} for when, sp in splits.items() if sp},
        "cpuSeconds": cpu,
        "exit": ended or "clean",
        "load": open("/proc/loadavg").read().split()[:3],
    }
    if logf:
        logf.close()
    shutil.rmtree(data, ignore_errors=True)
    for k, v in summary.items():
        print(f"{k:28} {v}")
    if a.json:
        with open(a.json, "w") as f:
            json.dump({"summary": summary, "rssSamples": samples, "heapInUseSamples": heap,
                       "baselineRssSamples": baseline, "baselineHeapInUseSamples": baseline_heap}, f, indent=1)
    ok = not errors and ended is None
    # The like-for-like figure when there is one: memory on the home screen at the same quality.
    judged = slope_mb_per_hour(base_steady) if len(base_steady) >= 3 else growth_rate
    if a.max_growth is not None and judged > a.max_growth:
        print(f"memory grows {judged:.1f} MB/h after the warm-up, over the {a.max_growth} allowed")
        ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
