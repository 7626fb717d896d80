"""Shapes every stage draws: stars and the glint that marks what can be taken."""
import math

from . import palette
from .svg import num, path, polygon


def star(cx, cy, r, fill, points=5, inner=0.45, outline=None):
    """A star of `points` points, outer radius r, inner radius r * inner;
    outline as for every shape (None: the current width, 0: none)."""
    pts = []
    for i in range(2 * points):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill, outline)


def glint(x, y, r=14):
    """A four-pointed sparkle of radius r in the highlight colour: drawn only
    on what can still be taken or tapped."""
    c = palette.highlight_colour()
    return (path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x), num(y - r), num(x + r * .3), num(y), num(x), num(y + r), num(x - r * .3), num(y)), c, 0)
            + path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x - r), num(y), num(x), num(y + r * .3), num(x + r), num(y), num(x), num(y - r * .3)), c, 0))
