#!/usr/bin/env python3
"""Times the shipped program from its start to the login screen, in a real window under Xvfb, and reads its peak memory.

Usage: startup.py [BUILD_FOLDER] [RUNS]. The login screen counts as shown once the window matches the driver's picture
of it; the peak is the most memory that the process has held by then.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.append(str(Path(__file__).parents[1] / "drive"))
from drive_client import Drive

BUILD = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release").absolute()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
WIDTH, HEIGHT = 1920, 1080
SIZE = f"{WIDTH}x{HEIGHT}"
PATIENCE_SECONDS = 30
STRIDE = 4099  # bytes between the samples compared: an odd step reaches every channel


def start(folder, *command, **options):
    return subprocess.Popen(command, cwd=folder, **options)


def fresh_data(folder):
    data = tempfile.mkdtemp(dir=folder)
    Path(data, "ConfigData.e").write_text('{"lang": "en"}')
    return data


def expected_login(folder, server):
    """Red, green and blue bytes from the top left, as the driver draws them."""
    with Drive(BUILD / "orvanta-drive", "--size", SIZE, "--data", fresh_data(folder), "--server", server,
               log=subprocess.DEVNULL) as drive:
        drive("step", seconds=1)
        drive("shot", file=str(Path(folder) / "login.ppm"))
    return (Path(folder) / "login.ppm").read_bytes()[-WIDTH * HEIGHT * 3:]


def screen(dump_file):
    dump = dump_file.read_bytes()
    header_size, colours = struct.unpack_from(">I72xI", dump)
    return memoryview(dump)[header_size + 12 * colours:]


def shows(bgrx, rgb):
    """The mascot moves, so a few samples may differ."""
    if len(bgrx) < WIDTH * HEIGHT * 4:
        return False
    misses = total = 0
    for at in range(0, WIDTH * HEIGHT * 3, STRIDE):
        pixel, channel = divmod(at, 3)
        total += 1
        misses += abs(bgrx[pixel * 4 + 2 - channel] - rgb[at]) > 24
    return misses < 0.02 * total


def peak_mb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def main():
    with tempfile.TemporaryDirectory() as folder:
        display = start(folder, "Xvfb", "-displayfd", "1", "-screen", "0", f"{SIZE}x24", "-fbdir", folder, "-nolisten",
                        "tcp", "-nocursor", stdout=subprocess.PIPE, text=True)
        server = start(folder, BUILD / "orvanta-server", "--port", "0", "--database", Path(folder) / "clinic.sqlite",
                       stdout=subprocess.PIPE, text=True)
        try:
            environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                               ALSOFT_DRIVERS="null", XDG_RUNTIME_DIR=folder)
            environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
            url = server.stdout.readline().split()[-1]
            expected = expected_login(folder, url)
            dump_file = Path(folder) / "Xvfb_screen0"
            print("| Run | To the login screen (s) | Peak (MB) |\n|---|---|---|")
            for run in range(1, RUNS + 1):
                began = time.monotonic()
                program = start(folder, BUILD / "orvanta", "--size", SIZE, "--data", fresh_data(folder), "--server",
                                url, env=environment, stderr=subprocess.DEVNULL)
                while not shows(screen(dump_file), expected):
                    if time.monotonic() - began > PATIENCE_SECONDS:
                        sys.exit("The login screen never came.")
                    time.sleep(0.005)
                seconds = time.monotonic() - began
                print(f"| {run} | {seconds:.2f} | {peak_mb(program.pid):.0f} |", flush=True)
                program.terminate()
                program.wait()
        finally:
            server.terminate()
            display.terminate()


main()
