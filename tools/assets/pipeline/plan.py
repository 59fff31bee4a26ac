"""Decides which bundle gets what."""

import json
from collections import defaultdict
from dataclasses import replace
from fnmatch import fnmatchcase

from . import sound, tables
from .bundle import Bundle, bundle_name
from .models import build_model
from .errors import AssetError, blame
from .regions import region_table
from .sources import read_json
from .speech import language_of, speech
from .svg import emoji_drawing, read_drawings

# src/engine/assets/library.cpp lists these too.
COMMON_ART, MODULE_ART, LOBBY_ART, TILES = (
    f"atlas_high_{tag}.bundle" for tag in ("commons0", "commons2", "scenes_mainscene_0", "scenes_mainscene_2"))
BACKDROPS, SOUNDS, SPEECH, RESOURCES = (f"{name}.bundle" for name in ("backdrops", "sounds", "speech", "resources"))

SCENE_PATH = "Assets/Res/Prefabs/Scenes/{}.prefab"
PICTURE_PATH = "Assets/Res/{}.png"
CLIP_PATHS = {"cn": "Assets/Res/{}.mp3", "en": "Assets/Res/{}_en.mp3"}
TEXT_PATH = "Assets/Res/Txt/{}.json"
MAIN_SCENE = bundle_name(SCENE_PATH.format("mainscene"))
TILE_SIZE = 200


def plan_bundles(folders):
    """Every bundle by its file name."""
    bundles = defaultdict(Bundle)
    for name in (COMMON_ART, MODULE_ART, LOBBY_ART, TILES, BACKDROPS, SOUNDS, SPEECH, RESOURCES):
        bundles[name] = Bundle()
    for folder in folders:
        (_plan_scene_folder if folder.is_scene else _plan_shared_folder)(folder, bundles)
    for folder in folders:
        _plan_extra_templates(folder, bundles)
    _check_tiles_differ(folders)
    bundles.setdefault(MAIN_SCENE, Bundle())
    _plan_tables(folders, bundles)

    manifest = {name: [COMMON_ART, MODULE_ART] if name.startswith("prefabs_scenes_") else [] for name in bundles}
    manifest[MAIN_SCENE] += [LOBBY_ART, TILES]
    bundles["bundles"].add_text("AssetBundleManifest", _json(manifest))
    for bundle in bundles.values():
        bundle.close()
    return dict(bundles)


def _json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _drawings(folder):
    drawings = [drawing for name, file in folder.below("art", ".svg") for drawing in read_drawings(name, file)]
    for file, section in folder.sections("emoji"):
        with blame(file):
            drawings += [emoji_drawing(f"emoji/{name}", file, name, size)
                         for names, size in section.items() for name in names.split()]
    for file, section in folder.sections("sprites"):
        with blame(file):
            for pattern, settings in section.items():
                _apply_settings(drawings, file, pattern, dict(settings))
    return drawings


def _apply_settings(drawings, file, pattern, settings):
    if "emoji" in settings:
        drawings.append(emoji_drawing(pattern, file, settings.pop("emoji"), settings.pop("size")))
    matches = [drawing for drawing in drawings if fnmatchcase(drawing.name, pattern)]
    if not matches:
        raise AssetError(f'no picture of this folder is called "{pattern}"')
    for drawing in matches:
        drawing.settings |= settings


def _add_sounds(folder, bundle, bundles):
    for file, section in folder.sections("sounds"):
        with blame(file):
            for name, recipe in section.items():
                bundle.add_sound(name, sound.effect(file, recipe))
    for name, file in folder.below("music", ".tune"):
        bundle.add_sound(f"music/{name}", sound.music(file))
    for file, section in folder.sections("speech"):
        with blame(file):
            for name, texts in section.items():
                texts = {language_of(texts): texts} if isinstance(texts, str) else texts
                for language, text in texts.items():
                    clip = speech(file, language, text)
                    if name.startswith("Audio/"):
                        path = CLIP_PATHS[language].format(name)
                        bundles[bundle_name(path)].add_sound(path, clip)
                    else:
                        bundle.add_sound(name if len(texts) == 1 else f"{name}_{language}", clip)


def _add_levels(folder, bundle):
    for name, file in folder.below("levels"):
        bundle.add_text(f"levels/{name}", file.read_bytes())
    for name, file in folder.below("models", ".svg"):
        bundle.add_text(f"models/{name}", build_model(file))


def _plan_shared_folder(folder, bundles):
    home = {"assets": COMMON_ART, "src/mainscene": LOBBY_ART}.get(folder.name, MODULE_ART)
    by_prefix = {"backdrops": BACKDROPS, "emoji": MODULE_ART}
    for drawing in _drawings(folder):
        bundles[by_prefix.get(drawing.name.split("/")[0], home)].add_drawing(drawing)
    _add_sounds(folder, bundles[SOUNDS], bundles)
    _add_levels(folder, bundles[RESOURCES])
    for name, file in folder.below("txt", ".json"):
        _add_table(bundles, name, read_json(file))
    for name, file in (*folder.below("txt", ".txt"), *folder.below("txt", ".lua")):
        path = TEXT_PATH.format(name).removesuffix(".json") + file.suffix
        bundles[bundle_name(path)].add_text(path, file.read_bytes())


def _plan_scene_folder(folder, bundles):
    bundle, drawings = Bundle(), _drawings(folder)
    _add_sounds(folder, bundle, bundles)
    _add_levels(folder, bundle)
    for drawing in drawings:
        if drawing.name.startswith("Img/"):
            path = PICTURE_PATH.format(drawing.name)
            bundles[bundle_name(path)].add_drawing(replace(drawing, name=path))
        elif drawing.name != "icon":
            bundle.add_drawing(drawing)
    with blame(folder.scene_file):
        for scene in folder.scenes:
            if tables.lists_of(scene):
                bundles[TILES].add_drawing(_tile(folder, scene, drawings))
            prefab = scene.get("prefab", scene["name"])
            for variant in ("16_9/", "4_3/") if scene.get("aspects") else ("",):
                if bundles.setdefault(bundle_name(SCENE_PATH.format(variant + prefab)), bundle) is not bundle:
                    raise AssetError(f'another folder has the template "{prefab}"; put the scenes in one folder')


def _tile(folder, scene, drawings):
    name, icon = f'tiles/{scene["name"]}', scene.get("icon", "icon")
    own = next((drawing for drawing in drawings if drawing.name == icon), None)
    if own:
        scale = TILE_SIZE / max(own.width, own.height)
        return replace(own, name=name, width=round(own.width * scale), height=round(own.height * scale), settings={})
    if "icon" not in scene:
        raise AssetError(f'"{scene["name"]}" has no icon; set "icon" to the name of an emoji, or draw art/icon.svg')
    return emoji_drawing(name, folder.scene_file, icon, TILE_SIZE)


def _check_tiles_differ(folders):
    """A child finds a game by its picture, so no two tiles of one stage's list show the same one."""
    shown = {}
    for folder in folders:
        if not folder.is_scene:
            continue
        own = {drawing.name for drawing in _drawings(folder)}
        with blame(folder.scene_file):
            for scene in folder.scenes:
                if not tables.lists_of(scene):
                    continue
                icon = scene.get("icon", "icon")
                picture = (folder.name, icon) if icon in own else ("emoji", icon)
                for stage in tables.stages_of(scene):
                    other = shown.setdefault((stage, picture), scene["name"])
                    if other != scene["name"]:
                        raise AssetError(f'"{scene["name"]}" has the same tile picture "{icon}" as "{other}" in one '
                                         'list; give it an "icon" of its own')


def _plan_extra_templates(folder, bundles):
    """Their bundles are empty: they draw on the running scene's."""
    for file, paths in folder.sections("templates"):
        with blame(file):
            for path in paths:
                bundles.setdefault(bundle_name(path), Bundle())


def _add_table(bundles, name, table):
    path = TEXT_PATH.format(name)
    bundles[bundle_name(path)].add_text(path, _json(table))


def _plan_tables(folders, bundles):
    games = [folder for folder in folders if folder.is_scene and folder.name.startswith("src/games/")]
    shared = [folder for folder in folders if not folder.is_scene]
    others = [folder for folder in folders if folder not in games + shared]
    origins = {}
    for name, group in (("words07", shared), ("words08", others), ("words09", games)):
        _add_table(bundles, name, tables.word_table(group, origins))
    _add_table(bundles, "audios", tables.prompt_table(folders, bundles[SPEECH]))
    for language in tables.LANGUAGES:
        _add_table(bundles, f"{language}/tips", tables.tip_table(folders, language, bundles[SPEECH]))
    bundles[RESOURCES].add_text("Txt/scene", _json(tables.scene_table(folders)))
    bundles[RESOURCES].add_text("Txt/scene_sources", _json(tables.scene_sources(folders)))
    bundles[RESOURCES].add_text("省市区配置表", region_table())
