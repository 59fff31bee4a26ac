"""Builds small checkouts and looks into their bundles."""

import collections
import contextlib
import io
import json
import struct
import tempfile
import unittest
import zipfile
import zlib
from pathlib import Path

from build_assets import build
from pipeline import cache
from pipeline.errors import AssetError

POND = "src/games/arcade/pond/"
SCENE = {"name": "pond", "title": {"cn": "池塘", "en": "Pond"}, "stages": ["fusion", 3], "icon": "frog"}
SHEET = """<svg><defs><rect id="top" width="8" height="3"/></defs>
  <svg id="flag" width="8" height="6" data-pivot="0.5 0" data-variants="red #f00; blue #00f">
    <use href="#top" fill="$1"/></svg>
  <svg id="sign" width="32" height="32"><image href="emoji:green-square" width="32" height="32"/></svg></svg>"""


class Pipeline(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        cache.FOLDER = self.root / "cache"

    def build(self, files):
        for name, content in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(content if isinstance(content, str) else json.dumps(content))
        return build(self.root, self.root / "out", [self.root / POND])

    def read(self, bundle, entry):
        with zipfile.ZipFile(self.root / f"out/bundles/{bundle}.bundle") as archive:
            return archive.read(entry)

    def index(self, bundle):
        lines = (line.split("\t") for line in self.read(bundle, "index").decode().splitlines())
        return {(kind, name): fields for kind, name, *fields in lines}

    def table(self, name):
        return json.loads(self.read("txt_" + name.replace("/", "_"), f"text/Assets/Res/Txt/{name}.json"))

    def pixel(self, sprite, x, y):
        index = self.index("prefabs_scenes_pond")
        page, left, bottom = index["sprite", sprite][:3]
        entry, width = index["page", page][:2]
        start = ((int(bottom) + y) * int(width) + int(left) + x) * 4
        return tuple(zlib.decompress(self.read("prefabs_scenes_pond", entry))[start:start + 4])

    def test_sheets_variants_and_emoji_share_a_page_with_rows_from_the_bottom(self):
        self.build({POND + "scene.json": SCENE, POND + "art/things.svg": SHEET})
        index = self.index("prefabs_scenes_pond")
        self.assertEqual([name for kind, name in index if kind == "page"], ["#0"])
        self.assertTrue(all(int(side) % 8 == 0 for side in index["page", "#0"][1:3]), "the engine halves it exactly")
        self.assertEqual(index["sprite", "flag_red"][3:7], ["8", "6", "0.5", "0.0"])
        self.assertEqual(self.pixel("flag_red", 0, 5), (255, 0, 0, 255))
        self.assertEqual(self.pixel("flag_red", 0, 0)[3], 0)
        self.assertEqual(self.pixel("flag_blue", 9, 7), (0, 0, 255, 255), "the padding repeats the edge")
        red, green, _, alpha = self.pixel("sign", 16, 16)
        self.assertTrue(green > red + 100 and alpha == 255)

    def test_only_what_changed_is_written_again(self):
        self.build({POND + "scene.json": SCENE, POND + "art/things.svg": SHEET, "assets/art/ui/things.svg": SHEET})
        self.assertEqual(self.build({}), [])
        self.assertEqual(self.build({POND + "art/things.svg": SHEET.replace("#f00", "#f80")}),
                         ["prefabs_scenes_pond.bundle"])
        (self.root / "out/bundles/sounds.bundle").unlink()
        self.assertEqual(self.build({}), ["sounds.bundle"])

    def test_tables_are_merged_from_the_folders(self):
        scenes = [{"help": {"cn": "跳", "en": "Hop"}, "test": {"endless": True}},
                  {"name": "lake", "order": 1, "list": ["scene_rhs", "sceneCheck"], "aspects": True, "icon": "fish",
                   "server": "rhs_lake", "title": {"cn": "湖", "en": "Lake"}}]
        self.build({POND + "scene.json": SCENE | {"scenes": scenes, "prompts": {"好": "Good"}},
                    "src/core/words.json": {"分数：": "Score:", "融合0": {"cn": "融合", "en": "Fusion"}},
                    "src/games/arcade/left_out/scene.json": SCENE | {"name": "left_out"}})
        lists = json.loads(self.read("resources", "text/Txt/scene"))
        self.assertEqual([(entry["sceneName"], entry["treatmentType"]) for entry in lists["scene_rhs"]],
                         [("lake", [1, 3]), ("pond", [1, 3])])
        self.assertEqual(lists["sceneCheck"][0]["treatmentType"], 1)
        self.assertEqual(json.loads(self.read("resources", "text/Txt/scene_sources"))["pond"],
                         {"folder": POND[:-1], "test": {"endless": True}, "frame": []})
        self.assertEqual(self.index("prefabs_scenes_4_3_lake"), {})
        self.assertEqual([tuple(word.values()) for word in self.table("words07") + self.table("words09")],
                         [("分数", "分数", "Score"), ("融合0", "融合", "Fusion"), ("池塘", "池塘", "Pond"),
                          ("湖", "湖", "Lake"), ("pond", "池塘", "Pond"), ("rhs_lake", "湖", "Lake")])
        for key in (self.table("audios")[0]["cn"], self.table("en/tips")[0]["tips_audio"]):
            self.assertTrue(0.2 < float(self.index("speech")["audio", key][1]) < 2)

        regions = json.loads(self.read("resources", "text/省市区配置表"))
        self.assertEqual(len(regions["0"]), 35)
        self.assertTrue(all(regions[f"0,{code},{city}"] for code in regions["0"] for city in regions[f"0,{code}"]))

    def test_a_tune_lasts_exactly_its_bars(self):
        self.build({"assets/music/short.tune": "tempo 120\nchords C G\nplay harp 90 4\n1 3 5 8 x - - ."})
        self.assertEqual(self.index("sounds")["audio", "music/short"][1], "4.0000")

    def test_errors_name_the_file_and_the_remedy(self):
        for name, content, message in (
                ("art/a.svg", '<svg width="9" height="9"><image href="emoji:froq" width="9"/></svg>', "try frog"),
                ("art/a.svg", "<svg><g></svg>", "line 1"),
                ("scene.json", SCENE | {"stage": [1]}, "try stages"),
                ("scene.json", SCENE | {"title": {"cn": "池塘"}}, "'en' is missing"),
                ("scene.json", SCENE | {"words": {"池塘": "Lake"}}, '"池塘" is "Pond" in .*one English'),
                ("sprites.json", {"lily": {"ppu": 50}}, '"lily"'),
                ("sounds.json", {"hum": "synth 0.1 wobble"}, "sox"),
                ("music/a.tune", "play flute\nC5 D5", "line 2"),
                ("models/a.svg", '<svg><path id="rim" d="M0,0 L9,9"/></svg>', '"rim" data-lathe'),
                ("models/a.svg", '<svg><path data-lathe="" d="M0,0 A9,9 0 0 0 9,9"/></svg>', "draw arcs with C")):
            with self.subTest(message):
                with self.assertRaisesRegex(AssetError, f"{POND}{name}: error: .*{message}"):
                    self.build({POND + "scene.json": SCENE, POND + name: content})
            (self.root / POND / name).unlink()

    def test_no_two_tiles_of_one_list_share_a_picture(self):
        twins = {"scenes": [SCENE, SCENE | {"name": "lake", "stages": [3]}]}
        with self.assertRaisesRegex(AssetError, f'{POND}scene.json: error: "lake" has the same tile picture "frog"'):
            self.build({POND + "scene.json": twins})
        twins["scenes"][1]["icon"] = "fish"
        self.build({POND + "scene.json": twins})

    def test_models_are_closed_solids_and_halves_show_their_cut(self):
        ball = '<circle id="peel" fill="#f80" data-lathe="" cx="0" cy="-50" r="50"{}/>'
        half = ball.format(' data-sweep="180" data-cap="#fe9"')
        self.build({POND + "scene.json": SCENE, POND + "models/ball.svg": f"<svg>{ball.format('')}</svg>",
                    POND + "models/half.svg": f"<svg>{half}</svg>",
                    POND + "models/coarse.svg": f'<svg data-sides="24">{ball.format("")}</svg>'})
        sizes = {}
        for name, parts in (("ball", ["peel"]), ("half", ["peel", "peel_cut"]), ("coarse", ["peel"])):
            with self.subTest(name):
                found, edges = self.model(name)
                self.assertEqual(list(found), parts)
                low, high = found["peel"]
                self.assertEqual([round(c, 3) for c in low], [-0.5, 0, -0.5 if name != "half" else 0])
                self.assertEqual([round(c, 3) for c in high], [0.5, 1, 0.5])
                # Each edge between two places is shared by exactly two triangles: nothing is open.
                self.assertEqual(set(edges.values()), {2})
                sizes[name] = len(edges)
        # Half the steps round, and so round the outline of the circle too: about a quarter of the edges.
        self.assertLess(sizes["coarse"] * 3, sizes["ball"])

    def model(self, name):
        data = self.read("prefabs_scenes_pond", f"text/models/{name}")
        self.assertEqual(data[:8], b"model 1\n")
        (count,), at, parts, edges = struct.unpack_from("<I", data, 8), 12, {}, collections.Counter()
        for _ in range(count):
            length = data[at]
            part = data[at + 1:at + 1 + length].decode()
            points, indices = struct.unpack_from("<II", data, at + 5 + length)
            at += 13 + length
            places = [tuple(round(c, 4) for c in struct.unpack_from("<3f", data, at + 32 * i)) for i in range(points)]
            at += 32 * points
            triangles = struct.unpack_from(f"<{indices}I", data, at)
            at += 4 * indices
            parts[part] = ([min(p[axis] for p in places) for axis in range(3)],
                           [max(p[axis] for p in places) for axis in range(3)])
            for i in range(0, indices, 3):
                corners = [places[j] for j in triangles[i:i + 3]]
                for a, b in zip(corners, corners[1:] + corners[:1]):
                    if a != b:
                        edges[frozenset((a, b))] += 1
        return parts, edges


if __name__ == "__main__":
    unittest.main()
