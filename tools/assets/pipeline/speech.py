"""Spoken prompts and tips."""

import re

from .cache import Piece, run
from .errors import AssetError, check_keys

# The plain Chinese voice, "cmn", reads gibberish.
VOICES = {"cn": ("cmn-latn-pinyin+f3", 165), "en": ("en-us+f3", 150)}  # voice, words per minute


def language_of(text):
    return "cn" if re.search("[\u4e00-\u9fff]", text) else "en"


def speech(source, language, text):
    check_keys("language", [language], VOICES)
    words = re.sub(r"</?(color|size|b|i)\b[^>]*>", "", text).strip()
    if not words:
        raise AssetError("there is nothing to say in an empty text", source)
    return Piece(source, _speak, *VOICES[language], words)


def _speak(voice, speed, words):
    wave = run("espeak-ng", "-v", voice, "-s", speed, "--stdin", "--stdout", stdin=words.encode()).stdout
    return run("sox", "-R", "-t", "wav", "-", "-t", "ogg", "-C", 0, "-", "gain", "-n", -3, stdin=wave).stdout
