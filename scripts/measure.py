#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures what a player feels, in one run, and prints a table (and writes it as JSON, so two
builds can be compared):

- start: seconds from starting the game to its first frame, in a 1280x720 window under Xvfb;
- per graphics quality (low, medium, high) and per CPU pinning (eight cores with eight
  rasterizer threads, two with two), in Level 1 with the hero running and jumping: delivered
  frames per second, mean frame work (ms), CPU-seconds per 10 s of play, peak and steady
  resident memory;
- per built level, headless: game logic plus physics per frame while its replay plays.

Every figure is taken beside the machine's load (the first number of `uptime`): on a busy
machine the frame rates are low and noisy, so take them again on a quiet one.

    scripts/measure.sh                       # the release build if there is one, else dev
    scripts/measure.sh --seconds 20 --json build/measure.json --binary build/dev/app/spirit-quest
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PINS = {"8 cores": ("0-7", "8"), "2 cores": ("0,1", "2")}
QUALITIES = ["low", "medium", "high"]


def load():
    return float(open("/proc/loadavg").read().split()[0])


def proc_status(pid):
    out = {}
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                k, _, v = line.partition(":")
                if k in ("VmRSS", "VmHWM"):
                    out[k] = int(v.split()[0]) / 1024.0
    except OSError:
        pass
    return out


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return None


def write_settings(folder, quality, dynamic):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.json"), "w") as f:
        json.dump({"graphics": {"quality": quality, "renderScale": 0, "dynamic": dynamic},
                   "vsync": True, "targetFps": 60}, f)


class Game:
    """The game in a window, its log read line by line."""

    def __init__(self, binary, display, data, args, pin=None, threads=None):
        self.display = display
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        if threads:
            env["LP_NUM_THREADS"] = threads
        cmd = ([shutil.which("taskset"), "-c", pin] if pin else []) + [binary, "--data-dir", data] + args
        self.started = time.monotonic()
        self.proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1,
                                     env=env)
        os.set_blocking(self.proc.stdout.fileno(), False)
        self.lines = []
        self.buf = ""

    def poll(self):
        try:
            chunk = self.proc.stdout.read()
        except (TypeError, OSError):
            chunk = None
        if chunk:
            self.buf += chunk
            *done, self.buf = self.buf.split("\n")
            self.lines.extend(done)

    def wait_for(self, pattern, timeout):
        rx = re.compile(pattern)
        end = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < end:
            self.poll()
            for i in range(seen, len(self.lines)):
                if rx.search(self.lines[i]):
                    return self.lines[i], time.monotonic() - self.started
            seen = len(self.lines)
            if self.proc.poll() is not None:
                break
            time.sleep(0.01)
        return None, None

    def window(self):
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=self.display))
            ids = r.stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        return None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.poll()


def xkey(display, win, action, key):
    subprocess.run(["xdotool", action, "--window", win, key], env=dict(os.environ, DISPLAY=display),
                   capture_output=True)


def measure_start(binary, display, runs):
    figures = []
    for _ in range(runs):
        data = tempfile.mkdtemp(prefix="sq-measure-")
        write_settings(data, "medium", True)
        g = Game(binary, display, data, [])
        line, seconds = g.wait_for(r"first frame shown", 60)
        g.stop()
        shutil.rmtree(data, ignore_errors=True)
        if seconds is not None:
            figures.append(seconds)
    figures.sort()
    return {"seconds": round(figures[len(figures) // 2], 3) if figures else None, "runs": figures, "load": load()}


def measure_level(binary, display, quality, pin, threads, seconds, dynamic=False):
    data = tempfile.mkdtemp(prefix="sq-measure-")
    write_settings(data, quality, dynamic)
    g = Game(binary, display, data, ["--scene", "Level_1", "--fps-log", "1"], pin, threads)
    line, _ = g.wait_for(r"first frame shown", 60)
    win = g.window() if line else None
    result = {"quality": quality, "dynamic": dynamic}
    if not win:
        g.stop()
        result["error"] = "no window"
        return result
    time.sleep(2.0)  # the level settles (shaders built, first sounds)
    xkey(display, win, "keydown", "Right")
    g.poll()
    mark = len(g.lines)
    cpu0, t0, load0 = cpu_seconds(g.proc.pid), time.monotonic(), load()
    next_jump = t0
    while time.monotonic() - t0 < seconds:
        if time.monotonic() >= next_jump:
            xkey(display, win, "key", "space")
            next_jump += 0.9
        time.sleep(0.05)
    cpu1, t1 = cpu_seconds(g.proc.pid), time.monotonic()
    mem = proc_status(g.proc.pid)
    xkey(display, win, "keyup", "Right")
    g.poll()
    g.stop()
    frames = secs = work = 0.0
    scales = []
    rx = re.compile(r"frames: ([\d.]+) fps over ([\d.]+) s \((\d+) frames; work ([\d.]+) ms mean.*3D at (\d+) %")
    for ln in g.lines[mark:]:
        m = rx.search(ln)
        if m:
            n = int(m.group(3))
            frames += n
            secs += float(m.group(2))
            work += float(m.group(4)) * n
            scales.append(int(m.group(5)))
    shutil.rmtree(data, ignore_errors=True)
    result.update({
        "fps": round(frames / secs, 1) if secs else None,
        "workMs": round(work / frames, 2) if frames else None,
        "cpuPer10s": round((cpu1 - cpu0) * 10.0 / (t1 - t0), 2) if cpu0 is not None and cpu1 is not None else None,
        # CPU per frame is what a frame costs the machine; it moves less than the rate on a busy one.
        "cpuMsPerFrame": round((cpu1 - cpu0) * 1000.0 / frames, 1) if frames and cpu0 is not None else None,
        "rssPeakMB": round(mem.get("VmHWM", 0), 1),
        "rssSteadyMB": round(mem.get("VmRSS", 0), 1),
        "scale": f"{min(scales)}-{max(scales)} %" if scales else None,
        "load": round((load0 + load()) / 2, 1),
    })
    return result


def measure_logic(binary, root):
    out = []
    folder = os.path.join(root, "assets", "replays")
    levels = sorted(int(m.group(1)) for f in os.listdir(os.path.join(root, "assets", "levels"))
                    if (m := re.fullmatch(r"Level_(\d+)\.tmj", f)))
    for n in levels:
        replay = os.path.join(folder, f"Level_{n}.txt")
        length = 30.0
        if os.path.exists(replay):
            times = [float(ln.split()[0]) for ln in open(replay) if re.match(r"^\d", ln)]
            length = (max(times) if times else 30.0) + 1.0
        # The replay is given with the load: a replay whose first key comes within the level's first
        # frames refuses to start late. The first print-frames leaves the loading frames out.
        script = f"load Level_{n}\n" + (f"replay {replay}\n" if os.path.exists(replay) else "")
        script += f"run 0.5\nprint-frames\nrun {length - 0.5:.2f}\nprint-frames\n"
        data = tempfile.mkdtemp(prefix="sq-measure-")
        load0 = load()
        r = subprocess.run([binary, "--headless", "--data-dir", data, "--seed", "1", "--script", "-"], input=script,
                           capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        shutil.rmtree(data, ignore_errors=True)
        frames = [json.loads(ln) for ln in r.stdout.splitlines() if ln.startswith('{"frames"')]
        if len(frames) < 2:
            out.append({"level": n, "error": (r.stdout + r.stderr).strip().splitlines()[-1:]})
            continue
        f = frames[-1]
        out.append({"level": n, "frames": f["frames"], "logicMs": round(f["workMeanMs"], 3),
                    "worstMs": round(f["workWorstMs"], 2), "load": round((load0 + load()) / 2, 1)})
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    default = os.path.join(root, "build", "release", "app", "spirit-quest")
    if not os.path.exists(default):
        default = os.path.join(root, "build", "dev", "app", "spirit-quest")
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=default)
    ap.add_argument("--display", default=":95", help="the Xvfb display this script starts (and stops)")
    ap.add_argument("--seconds", type=float, default=10.0, help="length of each in-level measurement")
    ap.add_argument("--start-runs", type=int, default=3)
    ap.add_argument("--qualities", default=",".join(QUALITIES))
    ap.add_argument("--pins", default=",".join(PINS), help="'8 cores', '2 cores' or both")
    ap.add_argument("--dynamic", default="medium",
                    help="also measure this quality with dynamic resolution on ('' for none)")
    ap.add_argument("--skip-logic", action="store_true")
    ap.add_argument("--json", default=os.path.join(root, "build", "measure.json"))
    a = ap.parse_args()

    xvfb = subprocess.Popen(["Xvfb", a.display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    report = {"binary": a.binary, "version": subprocess.run([a.binary, "--version"], capture_output=True,
                                                             text=True).stdout.strip(),
              "cpus": os.cpu_count(), "loadAtStart": open("/proc/loadavg").read().split()[:3]}
    try:
        report["start"] = measure_start(a.binary, a.display, a.start_runs)
        rows = []
        for pin_name in a.pins.split(","):
            pin, threads = PINS[pin_name]
            runs = [(q, False) for q in a.qualities.split(",")]
            if a.dynamic:
                runs.append((a.dynamic, True))
            for q, dynamic in runs:
                r = measure_level(a.binary, a.display, q, pin, threads, a.seconds, dynamic)
                r["pin"] = pin_name
                rows.append(r)
                print(f"  {pin_name:8} {q:7} {r.get('fps')} fps (load {r.get('load')})", file=sys.stderr)
        report["level1"] = rows
        if not a.skip_logic:
            report["logic"] = measure_logic(a.binary, root)
    finally:
        xvfb.terminate()
        xvfb.wait()

    print(f"\n{report['version']}   {report['cpus']} CPUs, load at start {' '.join(report['loadAtStart'])}")
    s = report["start"]
    print(f"start to first frame: {s['seconds']} s (median of {len(s['runs'])}; load {s['load']})\n")
    print("Level 1, 1280x720 window, Xvfb + llvmpipe, hero running")
    print("(fps: delivered, the game holds 60 at most; work: compute and show one frame; RSS in MB)")
    print(f"{'pinning':9}{'quality':16}{'fps':>6}{'work ms':>9}{'CPU ms/frame':>14}{'CPU s/10s':>11}{'RSS peak':>10}"
          f"{'RSS steady':>12}{'3D scale':>11}{'load':>7}")
    for r in report["level1"]:
        q = r["quality"] + (" +dynamic" if r.get("dynamic") else "")
        print(f"{r['pin']:9}{q:16}{r.get('fps')!s:>6}{r.get('workMs')!s:>9}{r.get('cpuMsPerFrame')!s:>14}"
              f"{r.get('cpuPer10s')!s:>11}{r.get('rssPeakMB')!s:>10}{r.get('rssSteadyMB')!s:>12}{r.get('scale')!s:>11}"
              f"{r.get('load')!s:>7}")
    if "logic" in report:
        print("\nGame logic + physics per frame, headless, while the level's replay plays")
        print(f"{'level':7}{'frames':>8}{'mean ms':>9}{'worst ms':>10}{'load':>7}")
        for r in report["logic"]:
            if "error" in r:
                print(f"{r['level']:<7} error: {r['error']}")
            else:
                print(f"{r['level']:<7}{r['frames']:>8}{r['logicMs']:>9}{r['worstMs']:>10}{r['load']:>7}")
    os.makedirs(os.path.dirname(os.path.abspath(a.json)), exist_ok=True)
    with open(a.json, "w") as f:
        json.dump(report, f, indent=1)
    print(f"\nwritten to {a.json}")


if __name__ == "__main__":
    main()
