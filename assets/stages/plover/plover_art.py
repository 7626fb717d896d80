"""Plover's drawn things: the canal house's walls and floors and every object
of the stage, each drawn once centred on its own (0, 0) (SVG units, y down),
so that make_sprites.py places the same drawing in a room view and, larger,
in its close-up."""
import math

from stagekit import outline, palette
from stagekit.outline import COLOUR as OUTLINE
from stagekit.palette import highlight, shade
from stagekit.shapes import glint
from stagekit.svg import circle, ellipse, line, num, path, polygon, rect

COLOURS = dict(tile="#F2F0E8", delft="#2E5AA8", tulip="#D8443A", leaf="#6FA844", oak="#8C5A32",
               brick="#C9703E", butter="#F2C94C", plum="#7A4B8C")
TILE, DELFT, TULIP, LEAF, OAK, BRICK, BUTTER, PLUM = COLOURS.values()


def begin():
    palette.use(highlight="tile", **COLOURS)


def put(draw, x, y, scale=1.0, *args, **kwargs):
    """draw(*args) inside another drawing at (x, y) of its units, scaled,
    keeping the outline's weight."""
    with outline.outline(outline.width() / scale):
        body = draw(*args, **kwargs)
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), body)


def turned(body, deg, x=0, y=0):
    return '<g transform="rotate(%s %s %s)">%s</g>' % (num(deg), num(x), num(y), body)


def P(*pts):
    return [(pts[i], pts[i + 1]) for i in range(0, len(pts), 2)]


# ---------------------------------------------------------------- walls and floors

def plaster_wall(top=0, bottom=470, colour=TILE):
    g = rect(0, top, 720, bottom - top, colour, 0, 0)
    return g + rect(0, bottom - 60, 720, 60, DELFT, 0, 0) + tile_row(bottom - 60, 60)


def tile_row(y, h, x0=0, x1=720, n=None):
    """A skirting of Delft tiles: white squares with a blue flower each."""
    g = ""
    size = h
    x = x0
    while x < x1 - 1:
        g += rect(x + 2, y + 2, size - 4, size - 4, TILE, 3, 2)
        g += delft_flower(x + size / 2, y + size / 2, size * 0.28)
        x += size
    return g


def delft_flower(cx, cy, r):
    g = ""
    for a in range(0, 360, 90):
        t = math.radians(a + 45)
        g += ellipse(cx + r * 0.55 * math.cos(t), cy + r * 0.55 * math.sin(t), r * 0.32, r * 0.32, DELFT, 0)
    return g + circle(cx, cy, r * 0.22, DELFT, 0)


def brick_floor(top=470, colour=BRICK):
    g = rect(0, top, 720, 720 - top, colour, 0, 0)
    rows = [top + 18, top + 45, top + 82, top + 130, top + 190]
    for i, y in enumerate(rows):
        if y >= 720:
            break
        g += line(0, y, 720, y, 2, OUTLINE, 0.3)
        step = 60 + 25 * i
        off = (i % 2) * step / 2
        prev = rows[i - 1] if i else top
        x = off
        while x < 720:
            g += line(x, prev, x, y, 2, OUTLINE, 0.25)
            x += step
    return g + shade(0, top, 720, 14)


def plank_wall(top=0, bottom=470, colour=OAK):
    g = rect(0, top, 720, bottom - top, colour, 0, 0)
    for x in range(0, 720, 72):
        g += line(x, top, x, bottom, 3, OUTLINE, 0.35)
        g += rect(x + 8, top, 10, bottom - top, TILE, 0, 0, 0.08)
    return g


def beam(y, h=34):
    return rect(-10, y, 740, h, OAK, 0, 4) + shade(-10, y + h - 10, 740, 10)


def window(w=200, h=230, open_=0.0, view="canal", curtain=0.0):
    """A window with small panes; open_ swings its casements (0..1); curtain
    blows the curtains in (0..1)."""
    g = rect(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, OAK, 4)
    g += rect(-w / 2, -h / 2, w, h, "#9CC3E6" if False else TILE, 0, 3)
    # the sky and the canal houses across the water
    g += rect(-w / 2, -h / 2, w, h * 0.55, "#B8D4EE" if False else TILE, 0, 0)
    g += rect(-w / 2, -h / 2, w, h * 0.55, DELFT, 0, 0, 0.25)
    for i, c in enumerate((BRICK, TULIP, OAK, BRICK)):
        x = -w / 2 + i * w / 4
        g += polygon(P(x, h * 0.12, x, -h * 0.12, x + w / 8, -h * 0.24, x + w / 4, -h * 0.12, x + w / 4, h * 0.12), c, 2)
    g += rect(-w / 2, h * 0.12, w, h * 0.38, DELFT, 0, 0)
    g += line(-w / 2, h * 0.2, w / 2, h * 0.2, 2, TILE, 0.5)
    if open_ <= 0:
        g += line(0, -h / 2, 0, h / 2, 6, OAK) + line(-w / 2, 0, w / 2, 0, 6, OAK)
        g += line(-w / 4, -h / 2, -w / 4, h / 2, 3, OAK) + line(w / 4, -h / 2, w / 4, h / 2, 3, OAK)
    else:
        sw = w / 2 * (1 - 0.8 * open_)
        g += rect(-w / 2 - 12 - sw * 0.3, -h / 2, sw, h, "none", 6)
        g += rect(w / 2 + 12 - sw * 0.7, -h / 2, sw, h, "none", 6)
    # curtains
    cw = w * 0.22 + curtain * 40
    g += path("M%s %s Q%s %s %s %s L%s %s Z" % (num(-w / 2 - 14), num(-h / 2 - 14), num(-w / 2 + cw), num(0),
                                              num(-w / 2 - 4 + curtain * 50), num(h / 2 + 10), num(-w / 2 - 14), num(h / 2 + 10)), TULIP)
    g += path("M%s %s Q%s %s %s %s L%s %s Z" % (num(w / 2 + 14), num(-h / 2 - 14), num(w / 2 - cw), num(0),
                                              num(w / 2 + 4 - curtain * 50), num(h / 2 + 10), num(w / 2 + 14), num(h / 2 + 10)), TULIP)
    return g + rect(-w / 2 - 30, -h / 2 - 24, w + 60, 14, OAK, 4)


def tulip(x, y, colour=TULIP, h=60, s=1.0):
    g = path("M%s %s Q%s %s %s %s" % (num(x), num(y), num(x + 6 * s), num(y - h / 2), num(x), num(y - h)), "none", 4 * s, outline_colour=LEAF)
    g += ellipse(x + 8 * s, y - h * 0.4, 10 * s, 4 * s, LEAF, 0)
    g += path("M%s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        num(x - 12 * s), num(y - h - 22 * s), num(x - 6 * s), num(y - h - 12 * s), num(x), num(y - h - 24 * s),
        num(x + 6 * s), num(y - h - 12 * s), num(x + 12 * s), num(y - h - 22 * s), num(x + 12 * s), num(y - h + 4 * s),
        num(x), num(y - h + 4 * s)), colour)
    return g


def vase(n=3, colours=(TULIP, BUTTER, TULIP)):
    g = ""
    for i in range(n):
        g += tulip(-18 + 18 * i, -30, colours[i % len(colours)], 50 + 12 * (i % 2), 1.0)
    g += path("M-26 -34 L26 -34 L20 20 Q0 34 -20 20 Z", TILE) + delft_flower(0, -6, 16)
    return g


def table(w=300, h=140):
    g = rect(-w / 2, -20, w, 26, OAK, 5)
    g += rect(-w / 2 + 16, 6, 18, h - 20, OAK, 3) + rect(w / 2 - 34, 6, 18, h - 20, OAK, 3)
    return g + highlight(-w / 2 + 6, -16, w - 12, 6, 3) + shade(-w / 2 + 10, 6, w - 20, 10)


def chair():
    g = rect(-40, -120, 14, 200, OAK, 4) + rect(26, -120, 14, 200, OAK, 4)
    for y in (-110, -80, -50):
        g += rect(-34, y, 68, 10, OAK, 3)
    g += rect(-50, -10, 100, 20, OAK, 4) + rect(-44, 10, 12, 70, OAK, 3) + rect(32, 10, 12, 70, OAK, 3)
    return g


def ship_painting(w=140, h=100):
    g = rect(-w / 2 - 10, -h / 2 - 10, w + 20, h + 20, BUTTER, 3)
    g += rect(-w / 2, -h / 2, w, h, TILE, 0, 2) + rect(-w / 2, h * 0.15, w, h * 0.35, DELFT, 0, 0)
    g += path("M-40 14 L40 14 L30 28 L-30 28 Z", OAK, 2) + line(0, 14, 0, -34, 3)
    g += polygon(P(2, -32, 30, 8, 2, 8), TILE, 2) + polygon(P(-2, -26, -26, 8, -2, 8), TILE, 2)
    return g


def rug(w=360, h=60):
    return ellipse(0, 0, w / 2, h / 2, TULIP) + ellipse(0, 0, w / 2 - 22, h / 2 - 10, "none", 3) + ellipse(0, 0, w / 3, h / 5, BUTTER, 0)


# ---------------------------------------------------------------- the tall clock

def clock_face(r=40, stopped=True):
    g = circle(0, 0, r + 8, BUTTER) + circle(0, 0, r, TILE)
    for i in range(12):
        a = math.radians(i * 30)
        g += line(r * 0.8 * math.sin(a), -r * 0.8 * math.cos(a), r * 0.92 * math.sin(a), -r * 0.92 * math.cos(a), 3)
    g += line(0, 0, 0, -r * 0.6, 4) + line(0, 0, r * 0.45, r * 0.2 if stopped else -r * 0.3, 4)
    return g + circle(0, 0, 4, OUTLINE, 0)


def tall_clock(open_=False):
    """The tall clock, 130 x 440, centred: hood and face, trunk with its
    case door, base."""
    g = rect(-60, 160, 120, 60, OAK, 6) + rect(-66, 210, 132, 12, OAK, 4)
    g += rect(-50, -90, 100, 252, OAK, 4) + shade(30, -90, 20, 252)
    if open_:
        g += rect(-36, -72, 72, 200, OUTLINE, 3, 0, 0.85)
        g += line(-14, -70, -14, 40, 3, BUTTER) + line(14, -70, 14, 100, 3, BUTTER)
        g += rect(-22, 40, 16, 40, BUTTER, 3) + line(0, -70, 0, 70, 3, BUTTER) + circle(0, 78, 14, BUTTER)
        g += path("M-36 -72 L-66 -60 L-66 116 L-36 128 Z", OAK)  # the door swung open
    else:
        g += rect(-36, -72, 72, 200, OAK, 4) + rect(-24, -54, 48, 120, DELFT, 22, 3, 0.35)
        g += circle(26, 30, 6, BUTTER)
        g += highlight(-30, -66, 8, 186, 3)
    g += rect(-62, -220, 124, 130, OAK, 8) + path("M-62 -210 Q0 -250 62 -210 Z", OAK)
    if open_:
        # the hood's glass swung aside: the brass works and the face seen from the side
        g += rect(-52, -212, 104, 114, BUTTER, 6) + put(clock_face, 6, -150, 0.85, 42)
        g += circle(-34, -112, 10, OAK) + circle(38, -112, 8, OAK)
        g += path("M-62 -212 L-92 -200 L-92 -104 L-62 -96 Z", OAK, None, 0.9)
    else:
        g += put(clock_face, 0, -150, 1.0, 42)
    g += highlight(-56, -214, 10, 118, 4)
    return g


# ---------------------------------------------------------------- picture faces

def symbol(kind, s=1.0):
    """The Delft pictures of the locks: a tulip, a windmill, a ship, a plover
    (blue on white, centred, about 80 px across at s = 1)."""
    if kind == "tulip":
        return tulip(0, 40 * s, DELFT, 40 * s, 1.6 * s)
    if kind == "mill":
        g = polygon(P(-14 * s, 40 * s, 14 * s, 40 * s, 8 * s, -6 * s, -8 * s, -6 * s), DELFT)
        for a in (45, 135, 225, 315):
            g += turned(rect(-4 * s, -44 * s, 8 * s, 40 * s, DELFT, 1, 2), a, 0, -8 * s)
        return g + circle(0, -8 * s, 5 * s, TILE)
    if kind == "ship":
        g = path("M%s %s L%s %s L%s %s L%s %s Z" % (num(-36 * s), num(14 * s), num(36 * s), num(14 * s), num(26 * s),
                                                 num(32 * s), num(-26 * s), num(32 * s)), DELFT)
        g += line(0, 14 * s, 0, -36 * s, 4 * s)
        return g + polygon(P(4 * s, -34 * s, 30 * s, 8 * s, 4 * s, 8 * s), DELFT) + polygon(P(-4 * s, -26 * s, -26 * s, 8 * s, -4 * s, 8 * s), DELFT)
    if kind == "bird":  # a plover: round body, short bill, long legs
        g = line(-6 * s, 10 * s, -10 * s, 38 * s, 3 * s) + line(6 * s, 10 * s, 8 * s, 38 * s, 3 * s)
        g += ellipse(0, 0, 30 * s, 18 * s, DELFT) + circle(22 * s, -16 * s, 12 * s, DELFT)
        return g + polygon(P(32 * s, -18 * s, 44 * s, -14 * s, 32 * s, -12 * s), DELFT, 2) + circle(25 * s, -19 * s, 3 * s, TILE, 0)
    if kind == "sun":
        g = ""
        for a in range(0, 360, 45):
            g += turned(polygon(P(-6 * s, -26 * s, 6 * s, -26 * s, 0, -40 * s), BUTTER, 2), a)
        return g + circle(0, 0, 22 * s, BUTTER)
    if kind == "moon":
        return path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %s Z" % (
            num(6 * s), num(-32 * s), num(32 * s), num(32 * s), num(6 * s), num(32 * s), num(40 * s), num(40 * s),
            num(6 * s), num(-32 * s)), BUTTER)
    if kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 36 * s if i % 2 == 0 else 15 * s
            pts.append((rr * math.cos(a), rr * math.sin(a)))
        return polygon(pts, BUTTER)
    if kind == "cloud":
        return (circle(-16 * s, 6 * s, 16 * s, TILE) + circle(4 * s, -6 * s, 20 * s, TILE) + circle(22 * s, 8 * s, 14 * s, TILE)
                + rect(-30 * s, 6 * s, 60 * s, 16 * s, TILE, 8 * s, 0))
    raise ValueError(kind)


def dots(n, r=10, colour=DELFT):
    """n dots, in a die's pattern, for counting dials."""
    spots = {1: [(0, 0)], 2: [(-18, -18), (18, 18)], 3: [(-20, -20), (0, 0), (20, 20)],
             4: [(-18, -18), (18, -18), (-18, 18), (18, 18)], 5: [(-20, -20), (20, -20), (0, 0), (-20, 20), (20, 20)]}
    return "".join(circle(x, y, r, colour, 2) for x, y in spots[n])


def tulip_head(colour, s=1.0):
    g = path("M0 %s L0 %s" % (num(44 * s), num(4 * s)), "none", 5 * s, outline_colour=LEAF)
    return g + path("M%s %s L%s %s L0 %s L%s %s L%s %s Q%s %s 0 %s Q%s %s %s %s Z" % (
        num(-24 * s), num(-36 * s), num(-12 * s), num(-20 * s), num(-40 * s), num(12 * s), num(-20 * s), num(24 * s),
        num(-36 * s), num(26 * s), num(0), num(8 * s), num(-26 * s), num(0), num(-24 * s), num(-36 * s)), colour)


def tile(kind, s=1.0, size=100):
    """A square Delft tile with one picture."""
    g = rect(-size / 2, -size / 2, size, size, TILE, 6)
    for cx, cy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):  # the corner ornaments of Delft tiles
        g += circle(cx * size * 0.38, cy * size * 0.38, size * 0.05, DELFT, 0)
    return g + symbol(kind, 0.9 * s * size / 100)


def parrot(pose="perch", s=1.0):
    """The tile painter's parrot: green with a red face, 200 px tall at s=1."""
    g = ""
    if pose == "fly":
        g += path("M-20 -20 Q-110 -80 -120 10 Q-60 -10 -10 10 Z", LEAF)
        g += path("M20 -20 Q110 -80 120 10 Q60 -10 10 10 Z", LEAF)
    g += path("M-10 60 L-30 120 L0 110 L20 124 L10 60 Z", DELFT)  # the tail
    g += ellipse(0, 10, 42, 62, LEAF) + ellipse(10, 24, 22, 36, BUTTER, 0, 0.5)
    g += circle(4, -58, 34, TULIP) + circle(16, -64, 8, TILE) + circle(18, -64, 4, OUTLINE, 0)
    g += path("M30 -58 Q54 -52 40 -30 Q34 -40 26 -42 Z", OUTLINE, 0)
    if pose in ("perch", "eat"):
        g += path("M-30 -6 Q-50 40 -22 60", "none", 6, outline_colour=DELFT)
    g += line(-10, 70, -14, 86, 5) + line(10, 70, 12, 86, 5)
    return g


def balloon(body):
    g = path("M-80 -60 L80 -60 Q90 -60 90 -50 L90 40 Q90 50 80 50 L-40 50 L-70 70 L-56 50 L-80 50 Q-90 50 -90 40 L-90 -50 Q-90 -60 -80 -60 Z", TILE)
    return g + body
