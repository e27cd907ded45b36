#!/usr/bin/env python3
"""Frame costs of every shipped level demo, played headless by the executable with saves going
to a real file store (a fresh data folder per run): the mean, 99th-percentile and worst frame,
and the level's scene load, each the median over the repeats (the machine may be shared).
The runs share one navigation mesh cache, so a level's mesh is built in its first run only, as in
a player's game after the first play.

    bench/level_demos.py BUILD_DIR [--repeats N] [--seconds S]

Run it pinned (taskset) for steady numbers. The figures come from the run report's frameTimes."""
import argparse
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent


def demos():
    """(scene, demo file) for each level demo: the scene is the file name up to its first '-'."""
    for demo in sorted((SOURCE / "content" / "demos").glob("*.txt")):
        scene = demo.name.split("-", 1)[0]
        if scene != "menu":
            yield scene, demo


def play(build, scene, demo, seconds, nav_cache):
    with tempfile.TemporaryDirectory(prefix="tromble-bench-") as folder:
        report = pathlib.Path(folder) / "report.json"
        command = [str(build / "tromble"), "--headless", "--scene", scene, "--script", str(demo), "--seconds",
                   str(seconds), "--data-dir", str(pathlib.Path(folder) / "data"), "--nav-cache", nav_cache,
                   "--report", str(report), "--log-level", "error"]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env={"TROMBLE_CONTENT_DIR": str(SOURCE / "content"), "SDL_AUDIODRIVER": "dummy",
                            "ALSOFT_DRIVERS": "null"})
        return json.loads(report.read_text())["frameTimes"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--seconds", type=int, default=45)
    options = parser.parse_args()
    print(f"{'demo':34} {'mean ms':>8} {'p99 ms':>8} {'worst ms':>9} {'load ms':>8}")
    with tempfile.TemporaryDirectory(prefix="tromble-bench-nav-") as nav_cache:
        for scene, demo in demos():
            runs = [play(options.build, scene, demo, options.seconds, nav_cache) for _ in range(options.repeats)]
            report(demo, runs)
    return 0


def report(demo, runs):
    keys = ("meanMs", "p99Ms", "worstMs", "sceneLoadMs")
    median = {key: statistics.median(run[key] for run in runs) for key in keys}
    print(f"{demo.stem:34} {median['meanMs']:8.4f} {median['p99Ms']:8.4f} {median['worstMs']:9.4f} "
          f"{median['sceneLoadMs']:8.2f}")


if __name__ == "__main__":
    sys.exit(main())
