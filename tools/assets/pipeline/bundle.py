"""The bundle format, as src/engine/assets/bundle.cpp reads it.

A zip file whose entry "index" has a line of tab-separated fields per asset:

    page    name  entry  width height point repeat       (the entry: deflated RGBA, rows from the bottom)
    sprite  name  page   x y width height  pivot(2)  border(left bottom right top)  pixels per unit
    audio   name  entry  seconds
    text    name  entry
"""

import io
import struct
import zipfile

from . import atlas
from .cache import Piece, digest
from .errors import AssetError, blame, check_keys

EXTENSION = ".bundle"


def bundle_name(asset_path):
    stem = asset_path.removeprefix("Assets/Res/").rsplit(".", 1)[0]
    return stem.replace("/", "_").replace(" ", "_").lower() + EXTENSION


class Bundle:
    def __init__(self):
        self._drawings, self._sounds, self._texts = {}, {}, {}

    def add_drawing(self, drawing):
        other = self._drawings.setdefault(drawing.name, drawing)
        if other.markup != drawing.markup:
            raise AssetError(f'"{drawing.name}" is also drawn in {other.source}; rename one', drawing.source)
        if drawing.width > other.width:  # an emoji that several folders ask for
            self._drawings[drawing.name] = drawing

    def add_sound(self, name, piece):
        other = self._sounds.setdefault(name, piece)
        if other.key != piece.key:
            raise AssetError(f'the sound "{name}" is also in {other.source}; rename one', piece.source)

    def add_text(self, name, content):
        """`content` is bytes or a piece."""
        self._texts[name] = content

    def close(self):
        self._pages = atlas.pack(list(self._drawings.values()))
        self._sprites = [_sprite_line(page, *place) for page in self._pages for place in page.places]

    def pieces(self):
        contents = (*(page.pixels for page in self._pages), *self._sounds.values(), *self._texts.values())
        return [content for content in contents if isinstance(content, Piece)]

    def signature(self):
        pages = [(page.name, page.pixels, page.point, page.repeat) for page in self._pages]
        return digest((__doc__, pages, self._sprites, self._sounds, self._texts))

    def zipped(self):
        buffer, lines = io.BytesIO(), list(self._sprites)
        with zipfile.ZipFile(buffer, "w") as archive:
            def store(kind, name, data, *fields):
                entry = f"{kind}/{name}"
                archive.writestr(zipfile.ZipInfo(entry), data)
                lines.append((kind, name, entry, *fields))

            for page in self._pages:
                store("page", page.name, page.pixels.read(), page.width, page.height, int(page.point), int(page.repeat))
            for name, piece in self._sounds.items():
                sound = piece.read()
                store("audio", name, sound, f"{_seconds(sound):.4f}")
            for name, content in self._texts.items():
                store("text", name, content.read() if isinstance(content, Piece) else content)
            archive.writestr(zipfile.ZipInfo("index"), "".join("\t".join(map(str, line)) + "\n" for line in lines))
        return buffer.getvalue()


def _sprite_line(page, drawing, x, y):
    with blame(drawing.source):
        settings = drawing.settings
        check_keys("sprite setting", settings, ("pivot", "border", "ppu", "point", "repeat", "alone"))
        pivot_x, pivot_y = settings.get("pivot", (0.5, 0.5))
        border = settings.get("border", 0)
        left, bottom, right, top = border if isinstance(border, list) else [border] * 4
        numbers = map(float, (pivot_x, pivot_y, left, bottom, right, top, settings.get("ppu", 100)))
        return ("sprite", drawing.name, page.name, x, y, drawing.width, drawing.height, *numbers)


def _seconds(sound):
    if sound.startswith(b"RIFF"):
        (bytes_per_second,) = struct.unpack_from("<I", sound, 28)
        return (len(sound) - sound.index(b"data") - 8) / bytes_per_second
    (rate,) = struct.unpack_from("<I", sound, sound.index(b"\x01vorbis") + 12)
    (samples,) = struct.unpack_from("<q", sound, sound.rindex(b"OggS\0\4") + 6)  # the last page's position
    return samples / rate
