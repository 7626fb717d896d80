"""SVG primitives in the subset the game's rasteriser draws.

Only paths, basic shapes, fills, strokes, opacity and groups with transforms
are written here (no text, <use>, clip paths or filters: the renderer skips
them). Every shape takes its fill, an outline width and an opacity:

  outline=None  the current width (see outline.py); 0 draws no outline
  opacity=None  opaque

Numbers are written with at most one decimal (`num`), so pictures stay small
and regenerate byte for byte.
"""
from . import outline as _outline


def num(v):
    """v with at most one decimal and no trailing zeros: 2.0 -> "2", 2.25 -> "2.2"."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


def _paint(fill, width, colour=_outline.COLOUR):
    w = _outline.width() if width is None else width
    s = 'fill="%s"' % fill
    if w:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (colour, num(w))
    return s


def _opacity(op):
    return ' opacity="%s"' % op if op is not None else ""


def rect(x, y, w, h, fill, rx=0, outline=None, opacity=None):
    """A rectangle with its top left corner at (x, y), corners rounded by rx."""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s%s/>' % (
        num(x), num(y), num(w), num(h), num(rx), _paint(fill, outline), _opacity(opacity))


def circle(x, y, r, fill, outline=None, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s" %s%s/>' % (num(x), num(y), num(r), _paint(fill, outline), _opacity(opacity))


def ellipse(x, y, rx, ry, fill, outline=None, opacity=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s%s/>' % (
        num(x), num(y), num(rx), num(ry), _paint(fill, outline), _opacity(opacity))


def path(d, fill, outline=None, opacity=None, outline_colour=_outline.COLOUR):
    """A path from its data d; fill "none" for an open stroke, which
    outline_colour may paint in another colour than the outline's."""
    return '<path d="%s" %s%s/>' % (d, _paint(fill, outline, outline_colour), _opacity(opacity))


def polygon(points, fill, outline=None, opacity=None):
    """A closed shape through points [(x, y), ...]."""
    return '<polygon points="%s" %s%s/>' % (
        " ".join("%s,%s" % (num(a), num(b)) for a, b in points), _paint(fill, outline), _opacity(opacity))


def line(x1, y1, x2, y2, width=None, colour=_outline.COLOUR, opacity=None):
    """A stroke with round ends; width None is the current outline width."""
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        num(x1), num(y1), num(x2), num(y2), colour, num(_outline.width() if width is None else width), _opacity(opacity))


def group(body, transform):
    """body under an SVG transform, e.g. group(b, "rotate(90 360 300)")."""
    return '<g transform="%s">%s</g>' % (transform, body)


def moved(body, x, y, scale=1.0):
    """Already drawn body moved to (x, y) and scaled (its outline scales with it)."""
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), body)


def faded(group_svg, opacity):
    """A group (as made by group, moved or place) drawn at an opacity."""
    assert group_svg.startswith("<g "), "faded() takes a group"
    return '<g opacity="%s" ' % opacity + group_svg[3:]


def document(width, body, height=None, background=None):
    """A whole picture of width x height px (square when height is None),
    optionally on a flat background colour."""
    h = width if height is None else height
    b = rect(0, 0, width, h, background, 0, 0) if background else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (width, h, width, h, b, body))
