"""Reads our SVG files: single drawings, sheets and colour variants."""

import copy
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass
from pathlib import Path

from .errors import AssetError, blame

_SETTINGS = ("pivot", "border", "ppu", "point", "repeat", "alone")


@dataclass
class Drawing:
    name: str
    source: Path
    markup: str
    width: int
    height: int
    settings: dict


def emoji_drawing(name, source, emoji, size):
    markup = f'<svg viewBox="0 0 1 1"><image href="emoji:{emoji}" width="1" height="1"/></svg>'
    return Drawing(name, source, markup, int(size), int(size), {})


def read_drawings(name, file):
    with blame(file):
        # Without their namespaces the elements are simpler to write, to search and to print.
        text = re.sub(r'\sxmlns(:xlink)?="[^"]*"', "", file.read_text(encoding="utf-8")).replace("xlink:href", "href")
        root = xml.fromstring(text)
        if "width" in root.attrib or "viewBox" in root.attrib:
            return list(_variants(name, file, root))
        return list(_sheet(name[:name.rfind("/") + 1], file, root))


def _sheet(prefix, file, root):
    items = root.findall("svg")
    if not items:
        raise AssetError("give the <svg> a width and a height, or fill it with <svg id width height> elements")
    shared = [child for child in root if child.tag != "svg"]
    for item in items:
        item.attrib = root.attrib | item.attrib
        item[:0] = shared
        yield from _variants(prefix + item.attrib.pop("id"), file, item)


def _variants(name, file, element):
    if share := element.attrib.pop("data-preview", None):
        yield from _variants(f"preview/{name}", file, _scaled(element, float(share)))
    variants = element.attrib.pop("data-variants", None)
    element.tail = None
    box = element.get("viewBox", "").replace(",", " ").split()
    width = round(float((element.get("width") or box[2]).removesuffix("px")))
    height = round(float((element.get("height") or box[3]).removesuffix("px")))
    settings = {key: _setting(element.get(f"data-{key}")) for key in _SETTINGS if f"data-{key}" in element.attrib}
    markup = xml.tostring(element, encoding="unicode")
    if variants is None:
        yield Drawing(name, file, markup, width, height, settings)
        return
    pattern = name if "$0" in name else name + "_$0"
    for values in filter(None, map(str.split, variants.split(";"))):
        yield Drawing(_fill(pattern, values), file, _fill(markup, values), width, height, dict(settings))


def _scaled(element, share):
    small = copy.deepcopy(element)
    width, height = float(element.get("width")), float(element.get("height"))
    small.attrib.setdefault("viewBox", f"0 0 {width} {height}")
    small.attrib |= {"width": str(round(width * share)), "height": str(round(height * share))}
    return small


def _fill(text, values):
    def value(match):
        if int(match[1]) >= len(values):
            raise AssetError(f'the variant "{values[0]}" has no value for {match[0]}')
        return values[int(match[1])]

    return re.sub(r"\$(\d)", value, text)


def _setting(text):
    if text in ("true", "false"):
        return text == "true"
    numbers = [float(word) for word in text.replace(",", " ").split()]
    return numbers if len(numbers) > 1 else numbers[0]
