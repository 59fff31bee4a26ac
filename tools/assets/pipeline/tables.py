"""The tables that are merged from the folders: scenes, words, prompts and tips."""

from .errors import AssetError, blame, check_keys
from .speech import speech

LANGUAGES = ("cn", "en")
STAGES = ("simultaneous", "fusion", "stereopsis", "fineness", "stimulation")
STAGE_LISTS = ("scene_tss", "scene_rhs", "scene_lts", "scene_sjjx", "scene_sjcj")
CHECK_LIST = "sceneCheck"
LISTS = (CHECK_LIST, "scene_head", *STAGE_LISTS, "scene_02", "scene_03", "scene_04", "scene_t")
SCENE_TYPES = ("check", "train", "main", "mock")
DEFAULT_ORDER = 1000
FRAME_SLOTS = ("time", "score", "level", "lives", "target", "steps", "best")


def _number(what, value, names):
    if isinstance(value, int):
        return value
    check_keys(what, [value], names)
    return names.index(value)


def stages_of(scene):
    """The numbers of the stages whose lists show the scene."""
    return [_number("stage", stage, STAGES) for stage in scene.get("stages", [])]


def lists_of(scene):
    """A scene without stages is in no list; one that names no list is in that of its first stage."""
    lists = scene.get("list", [STAGE_LISTS[stage] for stage in stages_of(scene)[:1]])
    lists = [lists] if isinstance(lists, str) else lists
    check_keys("list", lists, LISTS)
    return lists


def _entry(scene, list_name):
    stages = stages_of(scene)
    if not stages:
        raise AssetError(f'"{scene["name"]}" is in a list, so it needs "stages"')
    return {
        "sceneName": scene["name"],
        "sceneSCName": scene["title"]["cn"],
        "sceneEnName": scene["title"]["en"],
        "sceneType": _number("type", scene.get("type", "train"), SCENE_TYPES),
        "treatmentType": stages[0] if list_name == CHECK_LIST else stages,
        "prefabName": scene.get("prefab", scene["name"]),
        "serverName": scene.get("server", scene["name"]),
        "iconName": scene["name"],
        "IsSupportJoySticks": bool(scene.get("gamepad")),
    }


def scene_table(folders):
    rows = []
    for folder in folders:
        with blame(folder.scene_file):
            rows += [(float(scene.get("order", DEFAULT_ORDER)), name, _entry(scene, name))
                     for scene in folder.scenes for name in lists_of(scene)]
    rows.sort(key=lambda row: row[0])
    return {name: [entry for _, list_name, entry in rows if list_name == name] for name in LISTS}


def scene_sources(folders):
    sources = {}
    for folder in folders:
        with blame(folder.scene_file):
            for scene in folder.scenes:
                if scene["name"] in sources:
                    raise AssetError(f'the scene "{scene["name"]}" is also in {sources[scene["name"]]["folder"]}')
                frame = scene.get("frame", [])
                check_keys("frame slot", frame, FRAME_SLOTS)
                sources[scene["name"]] = {"folder": folder.name, "test": scene.get("test", {}), "frame": frame}
    return sources


def _both_languages(key, texts):
    """The key is the Chinese, and a plain text the English, unless an object says otherwise."""
    return {"cn": key} | ({"en": texts} if isinstance(texts, str) else texts)


def word_table(folders, origins):
    """A text has one English, whichever scene shows it: `origins` holds each text's English and the file that gave it
    first, for the tables made before this one, and gains this table's."""
    words = {}

    def add(source, texts, file):
        key = source.strip(" :：")  # as the application looks it up; it puts a final colon back itself
        texts = _both_languages(key, texts)
        english = texts["en"].rstrip(" :") if source.endswith((":", "：")) else texts["en"]
        first, where = origins.setdefault(key, (english, file))
        if english != first:
            raise AssetError(f'"{key}" is "{first}" in {where}, and one text has one English')
        words.setdefault(key, {"id": key, "cn": texts["cn"], "en": english})

    for folder in folders:
        with blame(folder.scene_file):
            for title in (scene["title"] for scene in folder.scenes if "title" in scene):
                add(title["cn"], title["en"], folder.scene_file)
        for file, section in folder.sections("words"):
            with blame(file):
                for source, texts in section.items():
                    add(source, texts, file)
    # Records name a game by its server name, and the record lists look that up to show the game's own name.
    for folder in folders:
        with blame(folder.scene_file):
            for scene in folder.scenes:
                if "title" in scene:
                    add(scene.get("server", scene["name"]), scene["title"], folder.scene_file)
    return list(words.values())


def _clip_key(speech_bundle, source, language, name, text):
    piece = speech(source, language, text)
    key = f"speech/{language}/{name}"
    speech_bundle.add_sound(key, piece)
    return key


def prompt_table(folders, speech_bundle):
    prompts = {}
    for folder in folders:
        for file, section in folder.sections("prompts"):
            with blame(file):
                for prompt, texts in section.items():
                    if prompt not in prompts:
                        texts = _both_languages(prompt, texts)
                        prompts[prompt] = {"id": prompt} | {
                            language: _clip_key(speech_bundle, file, language, prompt, texts[language])
                            for language in LANGUAGES}
    return list(prompts.values())


def tip_table(folders, language, speech_bundle):
    tips = []
    for folder in folders:
        with blame(folder.scene_file):
            for scene in folder.scenes:
                if "help" in scene:
                    spoken = scene.get("tip", scene["help"])[language]
                    key = _clip_key(speech_bundle, folder.scene_file, language, "tips/" + scene["name"], spoken)
                    tips.append({"scence": scene["name"], "tips_word": scene["help"][language], "tips_audio": key})
    return tips
