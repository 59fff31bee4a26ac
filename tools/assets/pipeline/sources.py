"""Finds the folders that hold assets."""

import functools
import json
import os
from pathlib import Path

from .errors import blame, check_keys

ASSET_DIRECTORIES = {"art", "sounds", "music", "levels", "models", "txt"}
# Each is a key of scene.json, and in any folder a file of that name with ".json".
SECTIONS = ("words", "prompts", "emoji", "sprites", "sounds", "speech", "templates")
SCENE_KEYS = ("name", "title", "list", "order", "stages", "type", "icon", "gamepad", "server", "prefab", "aspects",
              "help", "tip", "test", "frame")
_DESCRIPTIONS = {f"{name}.json" for name in (*SECTIONS, "scene")}
_SHARED_AMONG_SCENES = ("src/games/kit", "src/checks/common")


def read_json(file):
    with blame(file):
        return json.loads(file.read_text(encoding="utf-8"))


class Folder:
    def __init__(self, path, name):
        self.path = path
        self.name = name  # from the root of the checkout
        self.files = []
        self.scene_file = path / "scene.json"
        self.is_scene = self.scene_file.exists()

    def below(self, directory, suffix=""):
        """(asset name, file) of the files in every directory of that name."""
        for file in self.files:
            parts = file.parts[len(self.path.parts):]
            kind = next((part for part in parts if part in ASSET_DIRECTORIES), None)
            if kind == directory and file.name.endswith(suffix):
                yield "/".join((*parts[parts.index(kind) + 1:-1], file.stem)), file

    @functools.cached_property
    def _description(self):
        description = read_json(self.scene_file) if self.is_scene else {}
        with blame(self.scene_file):
            check_keys("key", description, (*SCENE_KEYS, *SECTIONS, "scenes"))
            for scene in description.get("scenes", []):
                check_keys("key", scene, (*SCENE_KEYS, *SECTIONS))
        return description

    @functools.cached_property
    def scenes(self):
        """What stands beside "scenes" holds for each of them."""
        if not self.is_scene:
            return []
        return [self._description | scene for scene in self._description.get("scenes", [{}])]

    def sections(self, name):
        """(file, content) of every place that has the section."""
        for holder in (self._description, *self._description.get("scenes", [])):
            if name in holder:
                yield self.scene_file, holder[name]
        for file in self.files:
            if file.name == f"{name}.json":
                yield file, read_json(file)


def scan(root, scene_folders):
    """The shared folders, then the scene folders. Of games and checks, only those in `scene_folders`."""
    folders = []

    def visit(path, owner, holds_assets):
        name = path.relative_to(root).as_posix()
        entries = sorted(os.scandir(path), key=lambda entry: entry.name)
        if owner is None or any(entry.name == "scene.json" for entry in entries):
            owner = Folder(path, name)
            folders.append(owner)
        for entry in entries:
            if entry.name.startswith("."):
                continue
            if entry.is_dir():
                if not left_out(f"{name}/{entry.name}"):
                    visit(Path(entry), owner, holds_assets or entry.name in ASSET_DIRECTORIES)
            elif holds_assets or entry.name in _DESCRIPTIONS:
                owner.files.append(Path(entry))

    def left_out(name):
        is_game = name.startswith("src/games/") and name.count("/") == 3
        is_check = name.startswith("src/checks/") and name.count("/") == 2
        return (is_game or is_check) and not name.startswith(_SHARED_AMONG_SCENES) and root / name not in scene_folders

    for top in (root / "assets", *sorted(root.glob("src/*"))):
        if top.is_dir():
            visit(top, None, False)
    return sorted(folders, key=lambda folder: folder.is_scene)
