"""SVG from small functions. Each returns a string; y runs down, as in SVG.

Keyword arguments become attributes (stroke_width gives stroke-width). Wherever parts are taken,
lists and generators of parts will do.
"""

import hashlib
import math
import random
import re
from xml.sax.saxutils import escape

from .palette import INK, WHITE

_GRADIENT_SHAPES = {
    "radial": ("radialGradient", 'cx=".4" cy=".35" r=".75"'),
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
}


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts)


def _value(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def element(tag, *parts, **attributes):
    written = "".join(
        f' {key.replace("_", "-")}="{_value(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(*parts)}</{tag}>"


def _gradient(shape, tones):
    return f"url(#{shape}-{'-'.join(tone.lstrip('#') for tone in tones)})"


def radial(*tones):
    """A fill lit from the upper left, such as radial(*RED)."""
    return _gradient("radial", tones)


def down(*tones):
    """A fill that changes from top to bottom."""
    return _gradient("down", tones)


def across(*tones):
    """A fill that changes from left to right."""
    return _gradient("across", tones)


def _shape(tag, fill, line, attributes):
    """A shape is outlined in ink, `line` wide, unless `line` is 0 or a stroke colour is given."""
    if line:
        attributes = {"stroke": INK, "stroke_width": line, **attributes}
    return element(tag, fill=fill, **attributes)


def circle(x, y, r, fill, line=0, **attributes):
    return _shape("circle", fill, line, {"cx": x, "cy": y, "r": r, **attributes})


def ellipse(x, y, rx, ry, fill, line=0, **attributes):
    return _shape("ellipse", fill, line, {"cx": x, "cy": y, "rx": rx, "ry": ry, **attributes})


def rect(x, y, width, height, fill, line=0, **attributes):
    box = {"x": x, "y": y, "width": width, "height": height}
    return _shape("rect", fill, line, {**box, **attributes})


def path(d, fill, line=0, **attributes):
    return _shape("path", fill, line, {"d": d, **attributes})


def stroke(d, colour, width, **attributes):
    return path(d, "none", width, stroke=colour, **attributes)


def highlight(d, width=5, opacity=0.7):
    return stroke(d, WHITE, width, opacity=opacity)


def shadow(x, y, rx, ry, opacity=0.25):
    return blurred(6, ellipse(x, y, rx, ry, INK, opacity=opacity))


def text(words, x, y, size, fill=INK, line=0, anchor="middle", **attributes):
    """Words on the baseline y; an outline is drawn behind the letters."""
    font = {"font_family": "Quicksand", "font_weight": "bold", "font_size": size}
    place = {"x": x, "y": y, "text_anchor": anchor, **font}
    edge = {"stroke": INK, "stroke_width": line, **attributes}
    behind = element("text", escape(words), fill="none", **place, **edge) if line else ""
    return behind + element("text", escape(words), fill=fill, **place)


def group(*parts, **attributes):
    return element("g", *parts, **attributes)


def at(x, y, *parts, turn=0, scale=1, **attributes):
    """Puts the parts' origin at (x, y), turned clockwise and scaled (a number or a pair)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})"
    return group(*parts, transform=transform, **attributes)


def blurred(amount, *parts):
    return group(*parts, filter=f"url(#blur-{amount})")


def clipped(shape, *parts):
    """The parts, as far as they lie inside the shape."""
    name = "clip" + hashlib.md5(shape.encode()).hexdigest()[:10]
    return element("clipPath", shape, id=name) + group(*parts, clip_path=f"url(#{name})")


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    """Path data through the points, closed."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def smooth(points):
    """Path data of a closed curve that rounds off the corners of the points."""
    edges = list(zip(points, [*points[1:], points[0]]))
    middles = [f"{(a[0] + b[0]) / 2:.2f} {(a[1] + b[1]) / 2:.2f}" for a, b in edges]
    curves = (f"Q{x:.2f} {y:.2f} {middle}" for (x, y), middle in zip(points, middles))
    return f"M{middles[-1]}{''.join(curves)}Z"


def blob(rx, ry, seed, wobble=0.08, corners=12):
    """Path data of a slightly uneven oval around the origin."""
    chance = random.Random(seed)
    rays = (polar(1 + chance.uniform(-wobble, wobble), 360 * i / corners) for i in range(corners))
    return smooth([(x * rx, y * ry) for x, y in rays])


def ring(count, radius, part, start=0):
    """Copies of a part around the origin, each turned to face outwards."""
    angles = (start + 360 * i / count for i in range(count))
    return join(at(*polar(radius, angle), part, turn=angle) for angle in angles)


def scatter(parts, count, rx, ry, seed, scale=1, turn=180):
    """Strews `count` parts, taken in turn from a list, evenly over an oval around the origin."""
    chance = random.Random(seed)
    start = chance.uniform(0, 360)
    placed = []
    for i in reversed(range(count)):
        x, y = polar(math.sqrt((i + 0.5) / count), start + i * 137.5 + chance.uniform(-12, 12))
        size = scale * chance.uniform(0.88, 1.12)
        part = parts[i % len(parts)]
        placed.append(at(x * rx, y * ry, part, turn=chance.uniform(-turn, turn), scale=size))
    return join(placed)


def _definition(name):
    kind, *values = name.split("-")
    if kind == "blur":
        area = 'x="-50%" y="-100%" width="200%" height="300%"'
        return f'<filter id="{name}" {area}><feGaussianBlur stdDeviation="{values[0]}"/></filter>'
    tag, shape = _GRADIENT_SHAPES[kind]
    stops = (
        element("stop", offset=i / (len(values) - 1), stop_color=f"#{tone}")
        for i, tone in enumerate(values)
    )
    return f'<{tag} id="{name}" {shape}>{join(stops)}</{tag}>'


def document(width, height, *parts):
    """A whole picture, with the gradients and blurs that its parts refer to."""
    body = join(*parts)
    used = sorted(set(re.findall(r"url\(#((?:radial|down|across|blur)-[^)]+)\)", body)))
    return element(
        "svg",
        element("defs", map(_definition, used)),
        group(body, stroke_linejoin="round", stroke_linecap="round"),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
    )
