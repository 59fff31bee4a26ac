"""Turns a drawing into pixels: RGBA with straight alpha, rows from the bottom."""

import ctypes
import functools
import json
import threading
import xml.etree.ElementTree as xml
import zlib

from .cache import Piece, npm_package, npm_pin, run
from .errors import AssetError, unknown

EMOJI_PACKAGE = "@iconify-json/fluent-emoji-flat"
_emoji_lock = threading.Lock()


def raster(drawing):
    """A piece that holds the pixels, deflated."""
    return Piece(drawing.source, _rasterise, drawing.markup, drawing.width, drawing.height, npm_pin(EMOJI_PACKAGE))


def _rasterise(markup, width, height, _emoji_version):
    root = xml.fromstring(markup)
    root.set("xmlns", "http://www.w3.org/2000/svg")
    root.set("xmlns:xlink", "http://www.w3.org/1999/xlink")
    for image in list(root.iter("image")):
        if image.get("href", "").startswith("emoji:"):
            _place_emoji(image)
    png = run("rsvg-convert", "--width", width, "--height", height, stdin=xml.tostring(root)).stdout
    return zlib.compress(_decode_png(png), 4)


@functools.cache
def _emoji_set():
    return json.loads((npm_package(EMOJI_PACKAGE) / "icons.json").read_bytes())


def _emoji_markup(name):
    with _emoji_lock:
        emoji = _emoji_set()
    if name in emoji["aliases"]:
        alias = emoji["aliases"][name]
        flip = f'matrix(-1 0 0 1 {emoji["width"]} 0)' if alias.get("hFlip") else "scale(1)"
        return f'<g transform="{flip}">{_emoji_markup(alias["parent"])}</g>'
    if name not in emoji["icons"]:
        raise unknown("emoji", name, emoji["icons"])
    return emoji["icons"][name]["body"]


def _place_emoji(image):
    """Turns the <image> into a group with the drawing itself, which stays sharp at any size."""
    picture = xml.fromstring(f'<svg viewBox="0 0 32 32">{_emoji_markup(image.attrib.pop("href")[6:])}</svg>')
    picture.attrib |= {"stroke": "none", "height": image.attrib["width"]}
    for key in ("x", "y", "width", "height", "preserveAspectRatio"):
        if key in image.attrib:
            picture.set(key, image.attrib.pop(key))
    image.tag = "g"
    image.append(picture)


class _PngImage(ctypes.Structure):
    """libpng's png_image."""
    VERSION, RGBA = 1, 3
    NUMBERS = ("version", "width", "height", "format", "flags", "colormap_entries", "warning_or_error")
    _fields_ = [("opaque", ctypes.c_void_p), *((name, ctypes.c_uint32) for name in NUMBERS),
                ("message", ctypes.c_char * 64)]


def _decode_png(png):
    libpng = ctypes.CDLL("libpng16.so.16")
    image = _PngImage(version=_PngImage.VERSION)
    if libpng.png_image_begin_read_from_memory(ctypes.byref(image), png, ctypes.c_size_t(len(png))):
        image.format = _PngImage.RGBA
        pixels = ctypes.create_string_buffer(image.width * image.height * 4)
        if libpng.png_image_finish_read(ctypes.byref(image), None, pixels, -image.width * 4, None):
            return pixels.raw
    raise AssetError(f"the picture cannot be read: {image.message.decode()}")
