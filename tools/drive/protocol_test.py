"""Speaks the protocol of docs/driver.md to a real orvanta-drive. Usage: protocol_test.py PROGRAM"""

import sys
import tempfile
import unittest
from pathlib import Path

from drive_client import Drive

PROGRAM = sys.argv.pop(1)
WIDTH, HEIGHT = 960, 540


def start(*arguments):
    return Drive(PROGRAM, "--size", f"{WIDTH}x{HEIGHT}", *arguments)


class Protocol(unittest.TestCase):
    def test_input_reaches_the_controls_at_positions_from_the_top_left(self):
        with start() as drive:
            self.assertLess(drive.middle_of("Form/Account")["y"], drive.middle_of("Form/SignIn")["y"])
            drive("tap", **drive.middle_of("Form/Account"))
            drive("type", text="abc")
            drive("key", name="Backspace")
            self.assertIn("ab", drive.texts())

            quit_button = drive.middle_of("Login/Quit")
            drive("pointer", action="down", touch=0, **quit_button)
            drive("pointer", action="up", touch=0, **quit_button)
            self.assertEqual(drive.process.wait(timeout=60), 0)

    def test_what_cannot_be_done_is_an_error_and_the_run_goes_on(self):
        with start() as drive:
            for line in ('nonsense', '{"do":"fly"}', '{"do":"tap","x":1}', '{"do":"step","seconds":-1}',
                         '{"do":"key","name":"Any"}', '{"do":"pad","button":9}', '{"do":"pad","axis":"Q","value":1}',
                         '{"do":"shot","file":"/no/such/folder.png"}', '{"do":"enter","scene":"none","stage":0}'):
                self.assertEqual(list(drive.send(line)), ["error"], line)
            drive("login", account="demo", password="wrong")
            drive("login")
            drive("list", stage=1)
            state = drive("state")
            self.assertEqual([state[key] for key in ("scene", "stage", "clock_running", "faults", "untranslated")],
                             ["mainscene", 1, False, [], []])

    def test_back_leaves_a_check_and_a_game_and_closes_what_is_open_over_the_lobby(self):
        with start() as drive:
            drive("login")
            # A check, and a game whose frame shows no quit button
            for scene in "visualchack1", "maze":
                drive("enter", scene=scene, stage=3)
                drive("back")
                self.assertEqual(drive("state")["scene"], "mainscene", scene)
            drive("enter", scene="rope_skipping", stage=3)
            drive("tap", control="HelpTipsBtn")
            drive("back")
            self.assertEqual(drive("state")["scene"], "mainscene")
            drive("tap", control="Top/Buttons/Help")
            controls = drive("controls")["controls"]
            self.assertTrue(any(control["path"].endswith("HelpPanel/Panel/Close") for control in controls))
            drive("back")
            drive("list", stage=0)
            self.assertEqual(drive("state")["stage"], 0)

    def test_play_stops_at_the_game_over_card(self):
        with start() as drive:
            drive("login")
            drive("enter", scene="colour_wheel", stage=3)
            self.assertFalse(drive("state")["game_over"])
            drive("play", seconds=300, until="over")
            state = drive("state")
            self.assertEqual([state[key] for key in ("scene", "time_scale", "game_over", "faults")],
                             ["colour_wheel", 0, True, []])
            self.assertIn("游戏结束", drive.texts())

    def test_the_same_seed_and_commands_give_the_same_picture(self):
        def picture():
            with start("--seed", "7") as drive, tempfile.TemporaryDirectory() as folder:
                drive("login")
                drive("list", stage=3)
                drive("step", seconds=0.5)
                drive("shot", file=f"{folder}/list.ppm")
                return Path(folder, "list.ppm").read_bytes()

        first = picture()
        self.assertEqual(first.split()[:3], [b"P6", b"%d" % WIDTH, b"%d" % HEIGHT])
        self.assertGreater(len(set(first)), 100)
        self.assertTrue(first == picture())


unittest.main()
