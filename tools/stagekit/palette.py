"""A stage's palette and the one shade and one highlight of every surface.

A stage draws with five to eight colours of its own (written at the top of
its design note) plus the shared outline colour. A surface gets at most one
shade (the outline colour, faint) and one highlight (the palette's lightest
colour, half seen):

    SNOW, FROST, ... = palette.use(snow="#F4EEE2", frost="#9CC3D5", ...,
                                   highlight="snow")
"""
import re

from . import outline
from .svg import rect

SHADE_OPACITY = 0.18
HIGHLIGHT_OPACITY = 0.45

_highlight = None


def use(highlight, **colours):
    """Makes these the stage's colours, in the order given, and returns them
    in that order. highlight names the colour of `highlight()` and glints."""
    global _highlight
    if not 5 <= len(colours) <= 8:
        raise ValueError("a palette has five to eight colours, not %d" % len(colours))
    for name, value in colours.items():
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            raise ValueError("colour %s is %r, not #RRGGBB" % (name, value))
    if highlight not in colours:
        raise ValueError("the highlight colour %r is not in the palette" % highlight)
    _highlight = colours[highlight]
    return tuple(colours.values())


def highlight_colour():
    if _highlight is None:
        raise RuntimeError("no palette: call palette.use(...) first")
    return _highlight


def shade(x, y, w, h, rx=0):
    """The shade of a surface: a rectangle of the outline colour, faint."""
    return rect(x, y, w, h, outline.COLOUR, rx, 0, SHADE_OPACITY)


def highlight(x, y, w, h, rx=0):
    """The highlight of a surface: a rectangle of the highlight colour."""
    return rect(x, y, w, h, highlight_colour(), rx, 0, HIGHLIGHT_OPACITY)


def reset():
    global _highlight
    _highlight = None
