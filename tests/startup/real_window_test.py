"""Runs the shipped program in a real window, under Xvfb, and clicks it with xdotool.

Usage: real_window_test.py BUILD_FOLDER. What it saw is left in build/shots/.
"""

import json
import os
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).parents[2] / "tools/drive"))
from drive_client import Drive

BUILD = Path(sys.argv.pop(1))
WIDTH, HEIGHT = 960, 540
SIZE = f"{WIDTH}x{HEIGHT}"
PATIENCE_SECONDS = 120
# What is shown when there is no server and the form is left empty, and what is pressed on it.
ROAD = (("failure", "/OK"), ("login", "/SignIn"), ("agreement", "/OK"), ("box", "/OK"), ("closed", "Login/Quit"))


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        display = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{SIZE}x24", "-fbdir", self.folder,
                             "-nolisten", "tcp", "-nocursor", stdout=subprocess.PIPE, text=True)
        self.environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                                ALSOFT_DRIVERS="null", XDG_RUNTIME_DIR=str(self.folder))
        self.environment.pop("DBUS_SESSION_BUS_ADDRESS", None)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def screen(self):
        """Red, green and blue bytes, from the top left."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header_size, colours = struct.unpack_from(">I72xI", dump)
        bgrx = dump[header_size + 12 * colours:]
        rgb = bytearray(WIDTH * HEIGHT * 3)
        for channel in range(3):
            rgb[channel::3] = bgrx[2 - channel::4]
        return rgb

    def keep_screen(self, name):
        (BUILD.parent / "shots").mkdir(exist_ok=True)
        (BUILD.parent / f"shots/{name}.ppm").write_bytes(b"P6 %d %d 255\n" % (WIDTH, HEIGHT) + self.screen())

    def wait_for(self, what, seen):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not seen(self.screen()):
            if time.monotonic() > deadline:
                self.keep_screen("window_failure")
                self.fail(f"never saw {what}")
            time.sleep(0.05)

    def wait_for_picture(self, what, expected):
        """The mascot moves, so a few pixels may differ."""
        def matches(screen):
            samples = list(zip(screen[::97], expected[::97]))
            return sum(abs(a - b) > 24 for a, b in samples) < 0.02 * len(samples)
        self.wait_for(what, matches)

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", str(int(point["x"])), str(int(point["y"])), "click", "1"],
                       env=self.environment, check=True)

    def rehearse(self, options):
        """Off screen, with no server: each picture on the way, and the control that is pressed on it."""
        steps = []
        with Drive(BUILD / "orvanta-drive", *options, "--server", "http://127.0.0.1:1/api/") as drive:
            for name, control in ROAD:
                drive("step", seconds=1)
                drive("shot", file=str(self.folder / "expected.ppm"))
                picture = (self.folder / "expected.ppm").read_bytes()[-WIDTH * HEIGHT * 3:]
                steps.append((name, picture, drive.middle_of(control)))
                drive("tap", **steps[-1][2])
        return steps

    def fresh_options(self, language):
        data = tempfile.mkdtemp(dir=self.folder)
        Path(data, "ConfigData.e").write_text(json.dumps({"lang": language}))
        return ["--size", SIZE, "--data", data]

    def check_language(self, language):
        steps = self.rehearse(self.fresh_options(language))

        # The loading screen stays for as long as this server keeps silent.
        with socket.create_server(("127.0.0.1", 0)) as server:
            program = self.start(BUILD / "orvanta", *self.fresh_options(language), "--server",
                                 f"http://127.0.0.1:{server.getsockname()[1]}/api/", env=self.environment)

            def bar_is_half_full(screen):
                start = 3 * (WIDTH * (HEIGHT * 386 // 540) + WIDTH // 2)
                red, green, blue = screen[start:start + 3]
                return red > 220 and green < 190 and blue < 120
            self.wait_for("the loading bar", bar_is_half_full)
            self.keep_screen(f"window_loading_{language}")

        for name, picture, control in steps:
            self.wait_for_picture(name, picture)
            self.keep_screen(f"window_{name}_{language}")
            self.click(control)
        self.assertEqual(program.wait(PATIENCE_SECONDS), 0)

    def test_chinese(self):
        self.check_language("cn")

    def test_english(self):
        self.check_language("en")


unittest.main()
