"""Makes 3D models from our drawings: outlines turned on a lathe or extruded. src/engine/render/model.cpp reads them.

A model is an <svg> whose elements (path, polygon, circle, ellipse) are its parts, coloured by their `fill`. The
drawing's x is the model's, its y points down the page and so down the model, and z points away from the viewer.
`data-unit` on the <svg> gives the drawing's units in one world unit (100). The lowest point ends up at y = 0.
`data-sides` on the <svg> gives the steps round a whole turn of its larger round parts (48; smaller ones take fewer),
for a model that is only ever seen small.

    data-lathe          turns the outline about the upright line x = 0, or the number given ("x" or "x 12":
                        about the line across, y = 0 or y = 12); a bare one turns a circle about its centre, into
                        a ball. Only what lies on one side of the line counts.
    data-sweep="180"    turns only so far, which leaves a cut face towards the viewer; data-cap="#fed" colours it,
                        and "none" leaves it out
    data-extrude="12"   extrudes the closed outline to that depth, around z = 0
    data-scale, data-turn, data-at   "x y z": scales, then turns (degrees), then moves the part (drawing units)
    data-mirror="x"     adds a copy mirrored across x = 0 (or "z")
    data-part="pips"    puts the element into the part of that name, as several pips; else `id` names it
"""

import math
import re
import struct
import xml.etree.ElementTree as xml

from .errors import AssetError, blame

SIGNATURE = b"model 1\n"
SIDES = 48
CURVE_STEPS = 10
CREASE_DEGREES = 35


def build_model(file):
    with blame(file):
        root = xml.fromstring(re.sub(r'\sxmlns(:xlink)?="[^"]*"', "", file.read_text(encoding="utf-8")))
        unit = float(root.get("data-unit", 100))
        most = int(root.get("data-sides", SIDES))
        parts = {}  # name: [colour, points, triangles]
        for number, element in enumerate(root.iter()):
            if element is root or element.tag not in ("path", "polygon", "circle", "ellipse"):
                continue
            name = element.get("data-part") or element.get("id") or f"part{number}"
            outline = [(x / unit, -y / unit) for x, y in _outline(element, most)]
            for part_name, colour, points, triangles in _shapes(name, element, outline, unit, most):
                part = parts.setdefault(part_name, [colour, [], []])
                if part[0] != colour:
                    raise AssetError(f'the part "{part_name}" has two colours')
                first = len(part[1])
                part[1] += points
                part[2] += [tuple(first + index for index in triangle) for triangle in triangles]
        if not parts:
            raise AssetError("a model needs a path, polygon, circle or ellipse with data-lathe or data-extrude")
        return _written(parts)


def _shapes(name, element, outline, unit, most):
    colour = _colour(element.get("fill", "#ccc"))
    if element.get("data-lathe") is not None:
        words = element.get("data-lathe").split()
        across = bool(words) and words[0] == "x"
        axis = float(words[-1]) / unit * (-1 if across else 1) if words and words[-1] != "x" else 0.0
        if element.tag == "circle" and not words:
            axis = float(element.get("cx")) / unit
        sweep = float(element.get("data-sweep", 360))
        surface, cap = _lathe(outline, axis, across, sweep, most)
        shapes = [(name, colour, *surface)]
        if cap and element.get("data-cap") != "none":
            shapes.append((name + "_cut", _colour(element.get("data-cap", element.get("fill", "#ccc"))), *cap))
    elif element.get("data-extrude") is not None:
        shapes = [(name, colour, *_extruded(outline, float(element.get("data-extrude")) / unit))]
    else:
        raise AssetError(f'give "{name}" data-lathe or data-extrude')
    placed = []
    for part_name, part_colour, points, triangles in shapes:
        points = [_placed(element, unit, point) for point in points]
        placed.append((part_name, part_colour, points, triangles))
        mirror = element.get("data-mirror")
        if mirror:
            axis = "xyz".index(mirror)
            flip = lambda v: tuple(-c if i == axis else c for i, c in enumerate(v))
            placed.append((part_name, part_colour, [(flip(p), flip(n), uv) for p, n, uv in points], triangles))
    return placed


# Outlines.

def _outline(element, most):
    if element.tag == "circle":
        cx, cy, r = (float(element.get(key, 0)) for key in ("cx", "cy", "r"))
        return _ellipse(cx, cy, r, r, most)
    if element.tag == "ellipse":
        return _ellipse(*(float(element.get(key, 0)) for key in ("cx", "cy", "rx", "ry")), most)
    if element.tag == "polygon":
        numbers = [float(n) for n in element.get("points").replace(",", " ").split()]
        return list(zip(numbers[::2], numbers[1::2]))
    return _path(element.get("d"))


def _ellipse(cx, cy, rx, ry, most):
    # From the bottom up the right side, then down the left, so that a lathe finds its half whole.
    sides = _sides(max(rx, ry) / 100, most)
    return [(cx + rx * math.sin(2 * math.pi * i / sides), cy + ry * math.cos(2 * math.pi * i / sides))
            for i in range(sides + 1)]


def _sides(radius, most):
    """Steps round a circle of that radius in world units: small things need fewer to look round."""
    return most if radius > 0.15 else most // 2 if radius > 0.05 else most // 4


def _path(d):
    tokens = re.findall(r"[A-Za-z]|[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?", d)
    points, at, start, command, control = [], (0.0, 0.0), (0.0, 0.0), None, None
    index = 0

    def numbers(count):
        nonlocal index
        values = [float(token) for token in tokens[index:index + count]]
        if len(values) < count or any(re.fullmatch(r"[A-Za-z]", token) for token in tokens[index:index + count]):
            raise AssetError(f'the path "{d[:40]}" lacks numbers after "{command}"')
        index += count
        return values

    def absolute(x, y):
        return (at[0] + x, at[1] + y) if command.islower() else (x, y)

    def curve(controls):
        nonlocal at
        ends = [at, *controls]
        for step in range(1, CURVE_STEPS + 1):
            t = step / CURVE_STEPS
            level = list(ends)
            while len(level) > 1:
                level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
            points.append(level[0])
        at = controls[-1]

    while index < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[index]):
            command = tokens[index]
            index += 1
        if command is None:
            raise AssetError("a path must start with M")
        kind = command.upper()
        if kind == "Z":
            at = start
            points.append(start)
            command = None
            continue
        if kind == "M":
            at = start = absolute(*numbers(2))
            points.append(at)
            command = "l" if command == "m" else "L"
        elif kind == "L":
            at = absolute(*numbers(2))
            points.append(at)
        elif kind == "H":
            (x,) = numbers(1)
            at = (at[0] + x if command == "h" else x, at[1])
            points.append(at)
        elif kind == "V":
            (y,) = numbers(1)
            at = (at[0], at[1] + y if command == "v" else y)
            points.append(at)
        elif kind in "CS":
            values = numbers(6 if kind == "C" else 4)
            pairs = [absolute(*values[i:i + 2]) for i in range(0, len(values), 2)]
            if kind == "S":
                pairs.insert(0, _reflected(control, at))
            control = pairs[-2]
            curve(pairs)
            continue
        elif kind in "QT":
            values = numbers(4 if kind == "Q" else 2)
            pairs = [absolute(*values[i:i + 2]) for i in range(0, len(values), 2)]
            if kind == "T":
                pairs.insert(0, _reflected(control, at))
            control = pairs[0]
            curve(pairs)
            continue
        else:
            raise AssetError(f'paths of models may not use "{command}"; draw arcs with C')
        control = None
    return points


def _reflected(control, at):
    return (2 * at[0] - control[0], 2 * at[1] - control[1]) if control else at


def _without_repeats(points):
    kept = []
    for point in points:
        if not kept or math.dist(kept[-1], point) > 1e-5:
            kept.append(point)
    if len(kept) > 2 and math.dist(kept[0], kept[-1]) <= 1e-5:
        kept.pop()
    return kept


def _turn(a, b):
    """Degrees between the directions a and b."""
    dot = (a[0] * b[0] + a[1] * b[1]) / (math.hypot(*a) * math.hypot(*b))
    return math.degrees(math.acos(max(-1.0, min(1.0, dot))))


def _outline_normals(points, closed):
    """For each point, one or two (where it is a crease) normals, on the right of the way."""
    count = len(points)
    result = []
    for i, point in enumerate(points):
        before = points[i - 1] if closed or i > 0 else None
        after = points[(i + 1) % count] if closed or i < count - 1 else None
        ways = [(point[0] - before[0], point[1] - before[1])] if before else []
        ways += [(after[0] - point[0], after[1] - point[1])] if after else []
        normal = lambda way: (way[1] / math.hypot(*way), -way[0] / math.hypot(*way))
        if len(ways) == 2 and _turn(*ways) > CREASE_DEGREES:
            result.append([normal(ways[0]), normal(ways[1])])
        else:
            way = (sum(w[0] / math.hypot(*w) for w in ways), sum(w[1] / math.hypot(*w) for w in ways))
            result.append([normal(way if math.hypot(*way) > 1e-9 else ways[0])])
    return result


# Solids.

def _lathe(outline, axis, across, sweep, most):
    # The outline as (along the axis, distance from it), keeping the side that the most of it lies on.
    flat = [(y, x - axis) for x, y in outline] if not across else [(x, y - axis) for x, y in outline]
    side = 1 if sum(r for _, r in flat) >= 0 else -1
    flat = [(a, max(r * side, 0.0)) for a, r in flat]
    # Where the outline runs along the axis or beyond it, it adds nothing: the part off it counts, with its ends.
    off = [i for i, (_, r) in enumerate(flat) if r > 1e-6]
    profile = _without_repeats(flat[max(off[0] - 1, 0):off[-1] + 2] if off else [])
    if len(profile) < 2:
        raise AssetError("the outline of a lathe lies on its axis")
    # Rising along the axis on the outer side, so that the normals point out.
    area = sum((r0 + r1) * (a1 - a0) for (a0, r0), (a1, r1) in zip(profile, profile[1:]))
    if area < 0:
        profile.reverse()
    rings = []  # (along, radius, normal along, normal out)
    for (a, r), normals in zip(profile, _outline_normals([(r, a) for a, r in profile], False)):
        for nr, na in normals:
            if r < 1e-6:  # on the axis the surface faces along it
                na, nr = (1.0 if na > 0 else -1.0), 0.0
            rings.append((a, r, na, nr))
    whole = sweep >= 360
    sides = _sides(max(r for _, r in profile), most)
    steps = sides if whole else max(2, round(sides * sweep / 360))

    def place(a, r, angle):
        c, s = math.cos(angle), math.sin(angle)
        if across:
            return (a, axis + r * c, r * s)
        return (axis + r * c, a, r * s)

    def direction(na, nr, angle):
        c, s = math.cos(angle), math.sin(angle)
        return (na, nr * c, nr * s) if across else (nr * c, na, nr * s)

    points, triangles = [], []
    lowest, highest = profile[0][0], profile[-1][0]
    for row, (a, r, na, nr) in enumerate(rings):
        for step in range(steps + 1):
            angle = math.radians(sweep) * step / steps
            v = (a - lowest) / ((highest - lowest) or 1)
            points.append((place(a, r, angle), direction(na, nr, angle), (step / steps, v)))
            if row and step and (rings[row - 1][0], rings[row - 1][1]) != (a, r):
                here, below = row * (steps + 1) + step, (row - 1) * (steps + 1) + step
                triangles += [(below - 1, here - 1, here), (below - 1, here, below)]
    surface = _facing_out(points, triangles)
    if whole:
        return surface, None
    # The cut faces, at both ends of the sweep, make one flat outline across the axis.
    cap_points, cap_triangles = [], []
    for angle, sign in ((0.0, -1), (math.radians(sweep), 1)):
        turn = direction(0, 1, angle + sign * math.pi / 2)
        outline = _without_repeats([(profile[0][0], 0.0), *profile, (profile[-1][0], 0.0)])
        first = len(cap_points)
        cap_points += [(place(a, r, angle), turn, (r, a)) for a, r in outline]
        cap_triangles += [tuple(first + i for i in triangle) for triangle in _ear_clipped(outline)]
    return surface, _facing_out(cap_points, cap_triangles)


def _extruded(outline, depth):
    outline = _without_repeats(outline)
    if len(outline) < 3:
        raise AssetError("an extruded outline needs three points or more")
    if _signed_area(outline) < 0:
        outline.reverse()
    points, triangles = [], []
    for z, nz in ((-depth / 2, -1.0), (depth / 2, 1.0)):
        first = len(points)
        points += [((x, y, z), (0.0, 0.0, nz), (x, y)) for x, y in outline]
        triangles += [tuple(first + i for i in triangle) for triangle in _ear_clipped(outline)]
    # Counter-clockwise in the model's x and y, so the normal on the right of the way points out.
    normals = _outline_normals(outline, True)
    count = len(outline)
    for i in range(count):
        j = (i + 1) % count
        # A side quad takes the normal of each end that faces its own way.
        ni, nj = normals[i][-1], normals[j][0]
        first = len(points)
        for (x, y), (nx, ny) in ((outline[i], ni), (outline[j], nj)):
            points += [((x, y, -depth / 2), (nx, ny, 0.0), (0, 0)), ((x, y, depth / 2), (nx, ny, 0.0), (0, 1))]
        triangles += [(first, first + 1, first + 3), (first, first + 3, first + 2)]
    return _facing_out(points, triangles)


def _signed_area(outline):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1])) / 2


def _ear_clipped(outline):
    """Triangles of a simple polygon, by the indices of its points."""
    left = list(range(len(outline)))
    if _signed_area(outline) < 0:
        left.reverse()
    triangles = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    while len(left) > 3:
        for k in range(len(left)):
            i, j, m = left[k - 1], left[k], left[(k + 1) % len(left)]
            a, b, c = outline[i], outline[j], outline[m]
            if cross(a, b, c) <= 1e-12:
                continue
            if any(cross(a, b, p) >= 0 and cross(b, c, p) >= 0 and cross(c, a, p) >= 0
                   for n, p in enumerate(outline) if n in left and n not in (i, j, m)):
                continue
            triangles.append((i, j, m))
            del left[k]
            break
        else:  # what is left has no ear: it folds over itself, so it is dropped
            break
    if len(left) == 3:
        triangles.append(tuple(left))
    return triangles


def _facing_out(points, triangles):
    """Orders each triangle as the engine wants it: clockwise as seen from the side that its normals face."""
    kept = []
    for triangle in triangles:
        (a, na, _), (b, nb, _), (c, nc, _) = (points[i] for i in triangle)
        u, v = [q - p for p, q in zip(a, b)], [q - p for p, q in zip(a, c)]
        face = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if math.hypot(*face) < 1e-12:
            continue
        facing = sum(f * (x + y + z) for f, x, y, z in zip(face, na, nb, nc))
        kept.append(triangle if facing > 0 else (triangle[0], triangle[2], triangle[1]))
    return points, kept


# Placing and writing.

def _numbers(element, key, default):
    text = element.get(key)
    if text is None:
        return default
    values = [float(word) for word in text.replace(",", " ").split()]
    if len(values) != 3:
        raise AssetError(f'{key} needs three numbers, not "{text}"')
    return values


def _placed(element, unit, point):
    (x, y, z), normal, uv = point
    sx, sy, sz = _numbers(element, "data-scale", (1, 1, 1))
    position = [x * sx, y * sy, z * sz]
    normal = [normal[0] / sx, normal[1] / sy, normal[2] / sz]
    for axis, degrees in zip("xyz", _numbers(element, "data-turn", (0, 0, 0))):
        position, normal = _turned(position, axis, degrees), _turned(normal, axis, degrees)
    ax, ay, az = _numbers(element, "data-at", (0, 0, 0))
    length = math.hypot(*normal) or 1
    return ((position[0] + ax / unit, position[1] - ay / unit, position[2] + az / unit),
            tuple(n / length for n in normal), uv)


def _turned(vector, axis, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    x, y, z = vector
    if axis == "x":
        return [x, y * c - z * s, y * s + z * c]
    if axis == "y":
        return [x * c + z * s, y, -x * s + z * c]
    return [x * c - y * s, x * s + y * c, z]


def _colour(text):
    digits = text.strip().lstrip("#")
    if len(digits) == 3:
        digits = "".join(d * 2 for d in digits)
    if not re.fullmatch(r"[0-9a-fA-F]{6}", digits):
        raise AssetError(f'a part of a model needs a fill such as "#e53" or "#ee5533", not "{text}"')
    return bytes.fromhex(digits) + b"\xff"


def _written(parts):
    lowest = min(point[0][1] for _, points, _ in parts.values() for point in points)
    out = [SIGNATURE, struct.pack("<I", len(parts))]
    for name, (colour, points, triangles) in parts.items():
        encoded = name.encode()
        out += [struct.pack("<B", len(encoded)), encoded, colour, struct.pack("<II", len(points), 3 * len(triangles))]
        out += [struct.pack("<8f", x, y - lowest, z, *normal, *uv) for (x, y, z), normal, uv in points]
        out += [struct.pack(f"<{3 * len(triangles)}I", *(i for triangle in triangles for i in triangle))]
    return b"".join(out)
