"""Effects and music, each brought to the same loudness as the rest of its kind."""

import re
import tempfile
from pathlib import Path

from . import notes
from .cache import Piece, run
from .errors import AssetError, blame, check_keys

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
# dB below full scale: an effect's loudest moment, a tune's mean, and any sample.
EFFECT_LEVEL, MUSIC_LEVEL, CEILING = -15, -23, -2
EFFECT_TAIL, MUSIC_TAIL = 0.5, 3  # seconds


def effect(source, recipe):
    """`recipe` is a layer or a list of layers that sound together."""
    return Piece(source, _mix_effect, [_layer(layer) for layer in (recipe if isinstance(recipe, list) else [recipe])])


def music(file):
    with blame(file):
        score = notes.read_tune(file.read_text(encoding="utf-8"))
        return Piece(file, _render_loop, notes.midi(score, MUSIC_TAIL), round(score.length * score.step_seconds * RATE))


def _layer(layer):
    if isinstance(layer, str):
        return layer
    check_keys("key", layer, ("play", "notes", "step", "volume"))
    track = notes.Track(layer["play"], layer.get("volume", 110), steps=layer["notes"].split())
    return notes.midi(notes.Score(layer.get("step", 0.08), tracks=[track]), EFFECT_TAIL)


def _sox(*arguments):
    return run("sox", "-R", *arguments)


def _synthesise(midi, wave):
    score = wave.with_suffix(".mid")
    score.write_bytes(midi)
    run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", 0.5, "-r", RATE, "-O", "float", "-F", wave,
        SOUND_FONT, score)


def _gain(wave, measure, level):
    # The meter ignores its first moments, which are all that a short effect has.
    report = _sox(wave, "-n", "pad", 0.3, 0.3, "stats").stderr.decode()
    loudness, peak = (float(re.search(rf"{name} dB +(\S+)", report)[1]) for name in (measure, "Pk lev"))
    if peak < -80:
        raise AssetError("a sound is silent; check its recipe, and that its instrument reaches its notes")
    return min(level - loudness, CEILING - peak)


def _mix_effect(layers):
    with tempfile.TemporaryDirectory() as directory:
        work = Path(directory)
        waves = [work / f"{index}.wav" for index in range(len(layers))]
        for layer, wave in zip(layers, waves):
            if isinstance(layer, str):
                if not re.match(r"synth +[\d.]+ ", layer):
                    raise AssetError(f'"{layer}" must start with "synth" and its seconds')
                _sox("-r", RATE, "-c", 1, "-n", wave, *layer.split())
            else:
                _synthesise(layer, work / "notes.wav")
                _sox(work / "notes.wav", wave, "channels", 1, "gain", "-n", -1,
                     "reverse", "silence", 1, 0.005, "-42d", "fade", 0.03, "reverse")
        mix, result = work / "mix.wav", work / "result.wav"
        _sox(*(["-m"] if len(waves) > 1 else []), *waves, mix)
        _sox(mix, "-b", 16, "-e", "signed", result, "gain", _gain(mix, "RMS Pk", EFFECT_LEVEL))
        return result.read_bytes()


def _render_loop(midi, samples):
    with tempfile.TemporaryDirectory() as directory:
        whole, tail, loop = (Path(directory) / f"{name}.wav" for name in ("whole", "tail", "loop"))
        _synthesise(midi, whole)
        # What rings on after the last bar sounds over the first, so the loop has no seam.
        _sox(whole, tail, "trim", f"{samples}s")
        _sox("-m", whole, tail, loop, "trim", 0, f"{samples}s")
        return _sox(loop, "-t", "ogg", "-C", 2, "-", "gain", _gain(loop, "RMS lev", MUSIC_LEVEL)).stdout
