"""Packs drawings onto pages, so that a scene's small sprites are drawn from one texture."""

import zlib
from dataclasses import dataclass, field

from .cache import Piece
from .raster import raster

PAGE_WIDTH, PAGE_HEIGHT = 2048, 1024
LARGEST_PACKED_AREA = 512 * 512
PADDING = 4  # pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour
SIDE_STEP = 8  # a page's sides are multiples of it, so that the engine halves it exactly into smaller copies


@dataclass
class Page:
    name: str
    width: int = 0
    height: int = 0
    places: list = field(default_factory=list)  # (drawing, x, y)
    pixels: Piece = None
    point: bool = False
    repeat: bool = False


def pack(drawings):
    small = [drawing for drawing in drawings if not _stands_alone(drawing)]
    return _shelve(small) + [_page_of(drawing) for drawing in drawings if _stands_alone(drawing)]


def _stands_alone(drawing):
    return (any(drawing.settings.get(key) for key in ("point", "repeat", "alone"))
            or drawing.width * drawing.height > LARGEST_PACKED_AREA
            or drawing.width + 2 * PADDING > PAGE_WIDTH or drawing.height + 2 * PADDING > PAGE_HEIGHT)


def _page_of(drawing):
    return Page(drawing.name, drawing.width, drawing.height, [(drawing, 0, 0)], raster(drawing),
                bool(drawing.settings.get("point")), bool(drawing.settings.get("repeat")))


def _shelve(drawings):
    """Fills rows from the bottom, the tallest drawings first."""
    area = sum(drawing.width * drawing.height for drawing in drawings)
    widest = max((drawing.width + 2 * PADDING for drawing in drawings), default=0)
    row_width = min(PAGE_WIDTH, max(widest, round(area ** 0.5 * 1.6)))
    pages, x, y = [], 0, 0
    for drawing in sorted(drawings, key=lambda drawing: (-drawing.height, drawing.name)):
        width, height = drawing.width + 2 * PADDING, drawing.height + 2 * PADDING
        if x + width > row_width:
            x, y = 0, pages[-1].height
        if not pages or y + height > PAGE_HEIGHT:
            pages.append(Page(f"#{len(pages)}"))
            x = y = 0
        page = pages[-1]
        page.places.append((drawing, x + PADDING, y + PADDING))
        x += width
        page.width, page.height = max(page.width, x), max(page.height, y + height)
    for page in pages:
        page.width, page.height = (-(-side // SIDE_STEP) * SIDE_STEP for side in (page.width, page.height))
        parts = [(raster(drawing), drawing.width, x, y) for drawing, x, y in page.places]
        page.pixels = Piece(page.places[0][0].source, _compose, page.width, page.height, parts,
                            ingredients=[part[0] for part in parts])
    return pages


def _compose(page_width, page_height, parts):
    page = bytearray(page_width * page_height * 4)
    for piece, width, x, y in parts:
        pixels = zlib.decompress(piece.read())
        rows = [pixels[start:start + width * 4] for start in range(0, len(pixels), width * 4)]
        for line, row in enumerate(rows[:1] * PADDING + rows + rows[-1:] * PADDING, y - PADDING):
            padded = row[:4] * PADDING + row + row[-4:] * PADDING
            start = (line * page_width + x - PADDING) * 4
            page[start:start + len(padded)] = padded
    return zlib.compress(page, 4)
