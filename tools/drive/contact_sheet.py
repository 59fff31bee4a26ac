#!/usr/bin/env python3
"""Puts a screenshot of every scene on one sheet, for looking at."""

import argparse
import concurrent.futures
import json
import math
import pathlib
import re
import subprocess
import tempfile

from drive_client import Drive

ROOT = pathlib.Path(__file__).resolve().parents[2]
COLUMNS, TILE_WIDTH = 5, 480


def reach_the_game_over_card(drive, scene, seconds, chunk=5):
    """Lets the scene run, as most end by their clock, and then plays it; enters it again where play has left it."""
    for spent in range(0, int(seconds), chunk):
        state = drive("state")
        if state["game_over"]:
            return
        if state["scene"] != scene["name"] and "error" in drive.send(json.dumps(
                {"do": "enter", "scene": scene["name"], "stage": scene["stages"][0]})):
            return
        if spent < seconds / 2:
            drive("step", seconds=chunk)
        else:
            drive("play", seconds=chunk, until="over")


def shoot(scene, options, file):
    with tempfile.TemporaryDirectory() as data:
        pathlib.Path(data, "ConfigData.e").write_text(json.dumps({"lang": options.lang}))
        with Drive(options.driver, "--size", options.size, "--data", data, log=subprocess.DEVNULL) as drive:
            if options.over:
                drive("plan", seconds=2 * options.over)  # the game ends before its module
            drive("login")
            drive("enter", scene=scene["name"], stage=scene["stages"][0])
            if options.over:
                reach_the_game_over_card(drive, scene, options.over)
            drive("step", seconds=options.seconds)
            drive("shot", file=str(file))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build/release/orvanta-drive")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--lang", default="cn", choices=("cn", "en"))
    parser.add_argument("--seconds", default=4, type=float, help="how long each scene has run")
    parser.add_argument("--over", default=0, type=float,
                        help="first lets each scene run and then plays it, until its game-over card or that many seconds")
    parser.add_argument("--out", default=ROOT / "build/shots/contact_sheet.png", type=pathlib.Path)
    parser.add_argument("--only", default="", help="a pattern that a scene's name or folder must contain")
    options = parser.parse_args()

    with Drive(options.driver, log=subprocess.DEVNULL) as drive:
        drive("login")
        scenes = [scene for scene in drive("scenes")["scenes"]
                  if re.search(options.only, scene["name"]) or re.search(options.only, scene["folder"])]
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(4) as pool:
        shots = []
        for number, scene in enumerate(scenes):
            print(f"row {number // COLUMNS + 1}, column {number % COLUMNS + 1}: {scene['name']}")
            shots.append(pool.submit(shoot, scene, options, pathlib.Path(folder, f"{number}.ppm")))
        for shot in shots:
            shot.result()
        options.out.parent.mkdir(parents=True, exist_ok=True)
        layout = f"scale={TILE_WIDTH}:-1,tile={COLUMNS}x{math.ceil(len(scenes) / COLUMNS)}:padding=6"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", f"{folder}/%d.ppm", "-vf", layout, "-frames:v", "1",
                        options.out], check=True)
    print(options.out)


if __name__ == "__main__":
    main()
