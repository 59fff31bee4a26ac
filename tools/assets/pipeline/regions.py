"""The table of provinces, cities and districts."""

import json

from .cache import Piece, npm_package, npm_pin

PACKAGE = "china-area-data"
CHINA = "86"
ABROAD = {CHINA: {"990000": "海外"}, "990000": {"990100": "海外"}}


def region_table():
    return Piece(__file__, _convert, npm_pin(PACKAGE))


def _convert(_version):
    areas = json.loads((npm_package(PACKAGE) / "data.json").read_bytes())
    for parent, children in ABROAD.items():
        areas.setdefault(parent, {}).update(children)
    table = {"0": areas[CHINA]}
    for province in areas[CHINA]:
        table[f"0,{province}"] = areas[province]
        for city, name in areas[province].items():
            # A city that is not divided is its own only district.
            table[f"0,{province},{city}"] = areas.get(city) or {city: name}
    return json.dumps(table, ensure_ascii=False, separators=(",", ":")).encode()
