"""Egret's drawn things: Madame Egret's walled water garden on a spring
morning, the lake shore below it, and every object of the stage, each drawn
once centred on its own (0, 0) (SVG units, y down) so that make_sprites.py
places the same drawing in a room view and, larger, in its close-up."""
import math

from stagekit import outline, palette
from stagekit.outline import COLOUR as OUTLINE
from stagekit.palette import highlight, shade
from stagekit.shapes import glint
from stagekit.svg import circle, ellipse, line, num, path, polygon, rect

COLOURS = dict(petal="#FAF5E6", blossom="#F2A7B8", wisteria="#9B86C9", lake="#6FB1C9", leaf="#86B05A",
               straw="#E8B95C", brick="#B8664A", bark="#6B5444")
PETAL, BLOSSOM, WISTERIA, LAKE, LEAF, STRAW, BRICK, BARK = COLOURS.values()
# Stone and iron are the palette's neutrals mixed with the outline: grey is
# petal under a faint outline shade, drawn as a tint of its own.
STONE = "#C9C2B4"
IRON = "#4A4452"
GLASS = "#DDEFF4"


def begin():
    """Makes the stage's palette the current one (once per generator run)."""
    palette.use(highlight="petal", **COLOURS)


def put(draw, x, y, scale=1.0, *args, **kwargs):
    """draw(*args) inside another drawing: at (x, y) of that drawing's own
    units (y down), scaled, keeping the outline's weight."""
    with outline.outline(outline.width() / scale):
        body = draw(*args, **kwargs)
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), body)


def turned(body, degrees, x=0, y=0):
    """Already drawn body turned about (x, y)."""
    return '<g transform="rotate(%s %s %s)">%s</g>' % (num(degrees), num(x), num(y), body)


def mirrored(body):
    """Already drawn body mirrored left to right about x = 0."""
    return '<g transform="scale(-1,1)">%s</g>' % body


def P(*pts):
    """Points for polygon() from a flat list x0, y0, x1, y1, ..."""
    return [(pts[i], pts[i + 1]) for i in range(0, len(pts), 2)]


def d(fmt, *v):
    """Path data with numbers written short: d("M%s %s L%s %s", x, y, ...)."""
    return fmt % tuple(num(x) for x in v)


def vgradient(gid, stops):
    """A top-to-bottom gradient `url(#gid)`: stops [(percent, colour), ...]."""
    s = "".join('<stop offset="%d%%" stop-color="%s"/>' % (p, c) for p, c in stops)
    return '<defs><linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient></defs>' % (gid, s)


def rgradient(gid, inner, outer, inner_opacity=1.0, outer_opacity=0.0):
    """A round glow `url(#gid)` from inner to outer colour."""
    return ('<defs><radialGradient id="%s" cx="50%%" cy="50%%" r="50%%"><stop offset="0%%" stop-color="%s" '
            'stop-opacity="%s"/><stop offset="100%%" stop-color="%s" stop-opacity="%s"/></radialGradient></defs>'
            % (gid, inner, inner_opacity, outer, outer_opacity))


# ================================================================ sky, land, water


def sky(bottom=360, top=0):
    """The spring morning sky from top to bottom (pixels)."""
    return vgradient("sky", [(0, LAKE), (100, PETAL)]) + rect(0, top, 720, bottom - top, "url(#sky)", 0, 0)


def cloud(x, y, w, opacity=0.9):
    h = w * 0.24
    return (ellipse(x, y, w * .5, h, PETAL, 0, opacity) + ellipse(x - w * .2, y - h * .55, w * .24, h * .85, PETAL, 0, opacity)
            + ellipse(x + w * .12, y - h * .75, w * .27, h * 1.05, PETAL, 0, opacity))


def sun(x, y, r=40):
    return circle(x, y, r + 20, STRAW, 0, 0.3) + circle(x, y, r, STRAW, 0) + circle(x - r * .3, y - r * .3, r * .35, PETAL, 0, 0.5)


def lawn(top, bottom=720, tufts=14, seed=0):
    """Mown grass from top to bottom (pixels), with a few tufts."""
    g = rect(0, top, 720, bottom - top, LEAF, 0, 0)
    g += rect(0, top, 720, 10, OUTLINE, 0, 0, 0.12)
    for i in range(tufts):
        x = (i * 173 + seed * 61) % 700 + 10
        y = top + 20 + ((i * 97 + seed * 37) % max(20, int(bottom - top - 30)))
        g += grass_tuft(x, y)
    return g


def grass_tuft(x, y, s=1.0):
    return path(d("M%s %s l%s %s M%s %s l%s %s M%s %s l%s %s", x - 8 * s, y, 3 * s, -14 * s, x, y, 1 * s, -18 * s,
                  x + 8 * s, y, -2 * s, -13 * s), "none", 3, outline_colour="#5E8A3E")


def brick_wall(x0, y0, x1, y1, colour=BRICK, course=26, cap=True):
    """A garden wall of brick in the box (pixels), its coping on top."""
    g = rect(x0, y0, x1 - x0, y1 - y0, colour, 0)
    row = 0
    y = y0 + course
    while y < y1:
        g += line(x0, y, x1, y, 2.5, OUTLINE, 0.35)
        off = (course if row % 2 else 0)
        x = x0 + off
        while x < x1:
            g += line(x, y - course, x, y, 2.5, OUTLINE, 0.3)
            x += 2 * course
        y += course
        row += 1
    g += shade(x0, y1 - 18, x1 - x0, 18)
    if cap:
        g += rect(x0 - 6, y0 - 16, x1 - x0 + 12, 18, STONE, 3)
    return g


def wisteria(x, y, w, drops=6, seed=0, length=70):
    """Wisteria hanging from a wall top or a beam at (x, y): a leafy vine
    along w pixels and violet racemes hanging from it."""
    g = path(d("M%s %s Q%s %s %s %s T%s %s", x, y, x + w * .25, y + 14, x + w * .5, y + 4, x + w, y + 8), "none", 5, outline_colour=BARK)
    for i in range(drops):
        rx = x + w * (i + 0.5) / drops
        ln = length * (0.7 + 0.3 * (((i * 5 + seed) % 4) / 3))
        g += ellipse(rx - 10, y + 10, 14, 8, LEAF, 2.5)
        g += raceme(rx, y + 8, ln)
    return g


def raceme(x, y, ln, colour=WISTERIA):
    """One hanging spray of wisteria flowers, ln long."""
    g = ""
    n = 5
    for k in range(n):
        t = k / (n - 1)
        r = 11 * (1 - t * 0.6)
        g += circle(x + math.sin(k * 1.7) * 3, y + t * ln, r, colour, 2.5)
    g += circle(x - 3, y + 4, 4, PETAL, 0, 0.5)
    return g


def iris(x, y, s=1.0):
    """A violet iris on its stem, its foot at (x, y)."""
    g = line(x, y, x, y - 60 * s, 4 * s, "#5E8A3E")
    g += path(d("M%s %s q%s %s %s %s", x - 4 * s, y, -16 * s, -30 * s, -6 * s, -56 * s), LEAF, 2.5)
    g += path(d("M%s %s q%s %s %s %s", x + 4 * s, y, 14 * s, -26 * s, 8 * s, -48 * s), LEAF, 2.5)
    top = y - 64 * s
    g += ellipse(x - 10 * s, top + 4 * s, 10 * s, 6 * s, WISTERIA, 2.5) + ellipse(x + 10 * s, top + 4 * s, 10 * s, 6 * s, WISTERIA, 2.5)
    g += ellipse(x, top - 6 * s, 6 * s, 12 * s, WISTERIA, 2.5) + circle(x, top + 2 * s, 3 * s, STRAW, 0)
    return g


def shrub(x, y, w, h, colour=LEAF, flowers=None):
    """A rounded bush standing on (x, y), w wide and h tall; flowers: a
    colour dotted over it."""
    g = ellipse(x, y - h * .45, w * .5, h * .5, colour)
    g += ellipse(x - w * .18, y - h * .7, w * .22, h * .25, colour, 0) + ellipse(x + w * .2, y - h * .6, w * .2, h * .22, colour, 0)
    g += highlight(x - w * .3, y - h * .85, w * .25, h * .1, h * .05)
    if flowers:
        for i in range(6):
            fx = x - w * .35 + (i * 37) % int(w * .7)
            fy = y - h * .2 - (i * 23) % int(h * .6)
            g += circle(fx, fy, 6, flowers, 2)
    return g


def blossom_tree(x, y, h=300, w=260):
    """A cherry in blossom, its foot at (x, y)."""
    g = path(d("M%s %s L%s %s Q%s %s %s %s M%s %s Q%s %s %s %s", x - 10, y, x - 6, y - h * .5, x - 40, y - h * .7, x - 80, y - h * .78,
               x - 4, y - h * .55, x + 40, y - h * .72, x + 90, y - h * .76), "none", 14, outline_colour=BARK)
    g += rect(x - 16, y - h * .55, 26, h * .55, BARK, 6)
    for cx, cy, r in ((0, .8, .32), (-.32, .72, .26), (.32, .72, .26), (-.12, .95, .24), (.2, .92, .22)):
        g += circle(x + cx * w, y - cy * h, r * w, BLOSSOM)
    g += highlight(x - w * .25, y - h * 1.0, w * .3, h * .05, 10)
    for i in range(8):
        g += circle(x - w * .4 + (i * 67) % int(w * .8), y - h * .65 - (i * 41) % int(h * .35), 5, PETAL, 0, 0.8)
    return g


def petals(points, r=5):
    """Falling cherry petals."""
    return "".join(ellipse(px, py, r, r * .6, BLOSSOM, 2) for px, py in points)


def water(top, bottom=720, streaks=7, colour=LAKE):
    """Open lake water from top to bottom, with light ripples."""
    g = rect(0, top, 720, bottom - top, colour, 0, 0)
    for i in range(streaks):
        y = top + (bottom - top) * (i + 0.6) / streaks
        x = (i * 151) % 560 + 20
        g += line(x, y, x + 70 + i * 14, y, 4, PETAL, 0.5)
    return g


def far_shore(y, trees=True):
    """The lake's far shore at pixel height y: low green hills."""
    g = path(d("M0 %s Q160 %s 320 %s T720 %s V%s H0 Z", y, y - 30, y - 10, y - 20, y + 10), "#9DC27A", 3)
    if trees:
        for i, tx in enumerate((60, 150, 480, 610, 680)):
            g += ellipse(tx, y - 16 - (i % 2) * 6, 26, 18, LEAF, 3)
    return g


def reeds(x, y, n=6, h=90, spread=60, seed=0):
    """A clump of green reeds with brown heads standing at (x, y)."""
    g = ""
    for i in range(n):
        k = (i * 7 + seed * 3) % n
        rx = x - spread / 2 + spread * (i + 0.5) / n
        hh = h * (0.7 + 0.3 * ((k * 5) % n) / max(1, n - 1))
        lean = (i - n / 2) * 3
        g += line(rx, y, rx + lean, y - hh, 4, "#5E8A3E")
        if i % 2 == 0:
            g += ellipse(rx + lean, y - hh - 8, 5, 14, BARK, 2.5)
    return g


def stepping_stones(points, r=26):
    return "".join(ellipse(x, y, r, r * .45, STONE, 3) + highlight(x - r * .5, y - r * .3, r * .6, 4, 2) for x, y in points)


def planks(x0, y0, x1, y1, n, colour=STRAW, vertical=False, opacity=0.45):
    """A wooden surface of n boards in the box x0..x1, y0..y1 (pixels)."""
    g = rect(x0, y0, x1 - x0, y1 - y0, colour, 0)
    for i in range(1, n):
        if vertical:
            x = x0 + (x1 - x0) * i / n
            g += line(x, y0, x, y1, 3, OUTLINE, opacity)
        else:
            y = y0 + (y1 - y0) * i / n
            g += line(x0, y, x1, y, 3, OUTLINE, opacity)
    return g


# ================================================================ creatures


def egret(s=1.0, pose="stand", k=1):
    """A wild egret, white, yellow bill, dark legs, centred on its body;
    k = 1 faces right. pose: stand, wade (head low), fly, point_up,
    point_down (the island's three)."""
    def X(v):
        return v * k
    if pose == "fly":
        g = path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", X(-10 * s), 0, X(-40 * s), -70 * s, X(-90 * s), -60 * s, X(-40 * s), -10 * s, X(-10 * s), 4 * s), PETAL)
        g += ellipse(0, 0, 40 * s, 14 * s, PETAL)
        g += path(d("M%s %s Q%s %s %s %s", X(30 * s), -4 * s, X(48 * s), -8 * s, X(60 * s), -4 * s), "none", 8 * s, outline_colour=PETAL)
        g += circle(X(64 * s), -4 * s, 9 * s, PETAL) + polygon(P(X(70 * s), -6 * s, X(96 * s), -2 * s, X(70 * s), 0), STRAW)
        g += line(X(-36 * s), 4 * s, X(-76 * s), 10 * s, 4 * s)
        g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", X(-4 * s), 2 * s, X(-20 * s), 60 * s, X(-70 * s), 56 * s, X(-30 * s), 14 * s, X(-4 * s), 6 * s), PETAL)
        return g
    g = line(X(-8 * s), 20 * s, X(-12 * s), 90 * s, 5 * s, IRON) + line(X(8 * s), 20 * s, X(10 * s), 90 * s, 5 * s, IRON)
    g += ellipse(0, 0, 42 * s, 24 * s, PETAL)
    g += polygon(P(X(-38 * s), -6 * s, X(-66 * s), 4 * s, X(-40 * s), 8 * s), PETAL)
    if pose == "wade":
        neck = d("M%s %s Q%s %s %s %s", X(28 * s), -8 * s, X(60 * s), -30 * s, X(66 * s), 10 * s)
        hx, hy, bill = 70 * s, 14 * s, 20
    elif pose == "point_up":
        neck = d("M%s %s Q%s %s %s %s", X(26 * s), -10 * s, X(20 * s), -50 * s, X(34 * s), -84 * s)
        hx, hy, bill = 36 * s, -90 * s, -60
    elif pose == "point_down":
        neck = d("M%s %s Q%s %s %s %s", X(26 * s), -10 * s, X(62 * s), -40 * s, X(58 * s), -10 * s)
        hx, hy, bill = 58 * s, -8 * s, 75
    else:
        neck = d("M%s %s Q%s %s %s %s", X(26 * s), -10 * s, X(10 * s), -50 * s, X(36 * s), -72 * s)
        hx, hy, bill = 40 * s, -76 * s, 0
    g += path(neck, "none", 14 * s, outline_colour=OUTLINE) + path(neck, "none", 8 * s, outline_colour=PETAL)
    g += circle(X(hx), hy, 11 * s, PETAL)
    beak = polygon(P(X(hx + 8 * s), hy - 3 * s, X(hx + 40 * s), hy + 1 * s, X(hx + 8 * s), hy + 4 * s), STRAW)
    g += turned(beak, bill * k, X(hx), hy)
    g += circle(X(hx + 3 * s), hy - 3 * s, 2.4 * s, OUTLINE, 0)
    return g


def painter(s=1.0, pose="brush", hat=True):
    """Madame Egret: an old egret painter in a straw hat with a pink ribbon
    and a violet smock, facing right, centred on her body; her feet at about
    y = 190 s. pose: brush (wing raised toward the easel), look (wing down,
    head turned to us), stamp (wing forward, low), key (wing up, holding the
    gate key out), wind (wings up, hat flying)."""
    g = line(-12 * s, 110 * s, -16 * s, 190 * s, 7 * s, IRON) + line(14 * s, 110 * s, 18 * s, 190 * s, 7 * s, IRON)
    g += path(d("M%s %s l%s %s M%s %s l%s %s", -16 * s, 190 * s, -16 * s, 4 * s, 18 * s, 190 * s, 18 * s, 4 * s), "none", 6 * s, outline_colour=IRON)
    # body and smock
    g += ellipse(0, 40 * s, 62 * s, 84 * s, PETAL)
    g += path(d("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z", -50 * s, 10 * s, 0, -14 * s, 50 * s, 10 * s, 56 * s, 116 * s,
                0, 132 * s, -56 * s, 116 * s), WISTERIA)
    g += rect(-28 * s, 60 * s, 56 * s, 30 * s, WISTERIA, 6 * s)  # the pocket
    g += line(-28 * s, 60 * s, 28 * s, 60 * s, 3 * s, OUTLINE, 0.5)
    g += circle(-20 * s, 40 * s, 5 * s, BLOSSOM, 0) + circle(24 * s, 100 * s, 4 * s, STRAW, 0) + circle(10 * s, 24 * s, 4 * s, LAKE, 0)  # paint spots
    g += highlight(-40 * s, 12 * s, 26 * s, 60 * s, 12 * s)
    # neck and head
    head = {"look": (-2, -128), "stamp": (30, -112), "wind": (0, -134)}.get(pose, (20, -130))
    hx, hy = head[0] * s, head[1] * s
    neck = d("M%s %s Q%s %s %s %s", 10 * s, -30 * s, -24 * s, -80 * s, hx, hy + 12 * s)
    g += path(neck, "none", 22 * s, outline_colour=OUTLINE) + path(neck, "none", 14 * s, outline_colour=PETAL)
    g += circle(hx, hy, 22 * s, PETAL)
    if pose == "look":
        g += polygon(P(hx - 6 * s, hy + 4 * s, hx + 4 * s, hy + 34 * s, hx + 8 * s, hy + 4 * s), STRAW)
        g += circle(hx - 9 * s, hy - 4 * s, 3.5 * s, OUTLINE, 0) + circle(hx + 9 * s, hy - 4 * s, 3.5 * s, OUTLINE, 0)
    else:
        g += polygon(P(hx + 16 * s, hy - 4 * s, hx + 62 * s, hy + 4 * s, hx + 16 * s, hy + 8 * s), STRAW)
        g += circle(hx + 6 * s, hy - 5 * s, 3.5 * s, OUTLINE, 0)
        g += path(d("M%s %s q%s %s %s %s", hx - 2 * s, hy - 10 * s, 6 * s, -4 * s, 12 * s, 0), "none", 2.5 * s)
    g += circle(hx - 4 * s, hy + 8 * s, 5 * s, BLOSSOM, 0, 0.6)  # a blush
    if hat and pose != "wind":
        g += painter_hat(hx, hy - 12 * s, s)
    # the near wing
    wing = {"brush": d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 20 * s, 0, 80 * s, -30 * s, 110 * s, -50 * s, 70 * s, 10 * s, 30 * s, 50 * s),
            "look": d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 30 * s, 0, 60 * s, 40 * s, 50 * s, 110 * s, 30 * s, 80 * s, 20 * s, 40 * s),
            "stamp": d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 20 * s, 10 * s, 80 * s, 10 * s, 120 * s, 30 * s, 70 * s, 50 * s, 30 * s, 60 * s),
            "key": d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 20 * s, 0, 70 * s, -40 * s, 100 * s, -80 * s, 70 * s, -10 * s, 30 * s, 50 * s),
            "wind": d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 20 * s, -10 * s, 70 * s, -80 * s, 60 * s, -140 * s, 40 * s, -50 * s, 10 * s, 20 * s)}[pose]
    g += path(wing, PETAL)
    return g


def painter_hat(x, y, s=1.0):
    """Her wide straw hat with a pink ribbon, its crown's foot at (x, y)."""
    g = ellipse(x, y + 4 * s, 56 * s, 12 * s, STRAW)
    g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", x - 30 * s, y + 2 * s, x - 28 * s, y - 32 * s, x, y - 34 * s, x + 28 * s, y - 32 * s,
                x + 30 * s, y + 2 * s), STRAW)
    g += rect(x - 30 * s, y - 10 * s, 60 * s, 10 * s, BLOSSOM, 2 * s)
    g += path(d("M%s %s q%s %s %s %s", x + 26 * s, y - 4 * s, 20 * s, 10 * s, 30 * s, 30 * s), "none", 6 * s, outline_colour=BLOSSOM)
    g += highlight(x - 20 * s, y - 28 * s, 18 * s, 6 * s, 3 * s)
    return g


def mynah(s=1.0, pose="perch", brush=False):
    """The painter's mynah, glossy black with a yellow bill and eye patch,
    centred on its body, facing left. pose: perch, eat (bent to the feeder)."""
    g = line(-4 * s, 22 * s, -6 * s, 40 * s, 4 * s, STRAW) + line(8 * s, 22 * s, 8 * s, 40 * s, 4 * s, STRAW)
    g += ellipse(0, 0, 30 * s, 26 * s, IRON)
    g += polygon(P(24 * s, -2 * s, 50 * s, 16 * s, 22 * s, 14 * s), IRON)
    g += ellipse(6 * s, 4 * s, 16 * s, 12 * s, PETAL, 0, 0.6)  # the white wing patch
    hx, hy = (-22 * s, -26 * s) if pose == "perch" else (-30 * s, -4 * s)
    g += circle(hx, hy, 15 * s, IRON)
    g += polygon(P(hx - 12 * s, hy - 2 * s, hx - 30 * s, hy + 4 * s, hx - 12 * s, hy + 6 * s), STRAW)
    g += ellipse(hx - 2 * s, hy - 2 * s, 6 * s, 5 * s, STRAW, 0) + circle(hx - 3 * s, hy - 3 * s, 2.5 * s, OUTLINE, 0)
    if brush:
        g += put(brush_item, hx - 28 * s, hy + 8 * s, 0.5 * s)
    return g


def cat(s=1.0, pose="sit"):
    """The painter's ginger cat, centred on its body. pose: sit (facing us),
    curl (asleep, curled up), run."""
    if pose == "curl":
        g = ellipse(0, 0, 56 * s, 30 * s, STRAW)
        g += path(d("M%s %s Q%s %s %s %s", 50 * s, 6 * s, 60 * s, 30 * s, 10 * s, 28 * s), "none", 10 * s, outline_colour=STRAW)
        g += circle(-38 * s, -4 * s, 20 * s, STRAW)
        g += polygon(P(-54 * s, -14 * s, -52 * s, -34 * s, -40 * s, -22 * s), STRAW) + polygon(P(-32 * s, -22 * s, -22 * s, -34 * s, -22 * s, -14 * s), STRAW)
        g += path(d("M%s %s q%s %s %s %s M%s %s q%s %s %s %s", -48 * s, -4 * s, 4 * s, 3 * s, 8 * s, 0, -34 * s, -4 * s, 4 * s, 3 * s, 8 * s, 0), "none", 2.5 * s)
        for i in range(3):
            g += line(-10 * s + i * 18 * s, -26 * s, -4 * s + i * 18 * s, -14 * s, 3 * s, BRICK, 0.7)
        return g
    if pose == "run":
        g = ellipse(0, 0, 50 * s, 22 * s, STRAW)
        g += line(-30 * s, 14 * s, -50 * s, 34 * s, 8 * s, STRAW) + line(30 * s, 14 * s, 52 * s, 30 * s, 8 * s, STRAW)
        g += path(d("M%s %s q%s %s %s %s", 46 * s, -6 * s, 30 * s, -20 * s, 40 * s, -44 * s), "none", 9 * s, outline_colour=STRAW)
        g += circle(-52 * s, -10 * s, 19 * s, STRAW)
        g += polygon(P(-66 * s, -20 * s, -66 * s, -40 * s, -54 * s, -28 * s), STRAW) + polygon(P(-46 * s, -28 * s, -38 * s, -40 * s, -36 * s, -22 * s), STRAW)
        g += circle(-58 * s, -12 * s, 2.5 * s, OUTLINE, 0)
        return g
    g = ellipse(0, 10 * s, 34 * s, 40 * s, STRAW)
    g += path(d("M%s %s q%s %s %s %s", 26 * s, 40 * s, 30 * s, 10 * s, 18 * s, -30 * s), "none", 9 * s, outline_colour=STRAW)
    g += circle(0, -34 * s, 24 * s, STRAW)
    g += polygon(P(-22 * s, -44 * s, -20 * s, -68 * s, -6 * s, -54 * s), STRAW) + polygon(P(22 * s, -44 * s, 20 * s, -68 * s, 6 * s, -54 * s), STRAW)
    g += circle(-9 * s, -36 * s, 3.5 * s, OUTLINE, 0) + circle(9 * s, -36 * s, 3.5 * s, OUTLINE, 0)
    g += polygon(P(-4 * s, -28 * s, 4 * s, -28 * s, 0, -24 * s), BLOSSOM, 0)
    g += ellipse(0, 16 * s, 18 * s, 22 * s, PETAL, 0, 0.7)
    for i in range(3):
        g += line(-24 * s, -4 * s + i * 12 * s, -14 * s, -2 * s + i * 12 * s, 3 * s, BRICK, 0.7)
    return g


def tortoise(s=1.0, pose="wake"):
    """The painter's old tortoise, its domed shell centred; facing left.
    pose: sleep (head in), wake (head out, eyes open), eat."""
    g = ""
    for fx in (-40, 30):
        g += ellipse(fx * s, 26 * s, 14 * s, 10 * s, "#A7B07A")
    g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", -56 * s, 24 * s, -50 * s, -44 * s, 0, -46 * s, 50 * s, -44 * s, 56 * s, 24 * s), BARK)
    for cx, cy in ((-26, -8), (0, -24), (26, -8), (0, 8)):
        g += polygon([(cx * s + 14 * s * math.cos(a), cy * s + 12 * s * math.sin(a)) for a in [i * math.pi / 3 for i in range(6)]], STRAW, 2.5)
    g += rect(-60 * s, 18 * s, 120 * s, 10 * s, STRAW, 4 * s)
    if pose != "sleep":
        hx = -74 * s if pose == "wake" else -80 * s
        hy = 8 * s if pose == "wake" else 18 * s
        g += path(d("M%s %s Q%s %s %s %s", -50 * s, 14 * s, -60 * s, hy, hx + 10 * s, hy), "none", 14 * s, outline_colour="#A7B07A")
        g += ellipse(hx, hy, 18 * s, 13 * s, "#A7B07A")
        g += circle(hx - 6 * s, hy - 4 * s, 3 * s, OUTLINE, 0)
        if pose == "eat":
            g += path(d("M%s %s q%s %s %s %s", hx - 16 * s, hy + 4 * s, 6 * s, 4 * s, 12 * s, 0), "none", 2.5 * s)
    else:
        g += ellipse(-58 * s, 14 * s, 10 * s, 8 * s, "#A7B07A")
    g += highlight(-30 * s, -38 * s, 30 * s, 8 * s, 4 * s)
    return g


def mouse(s=1.0, pose="peek", holding=None):
    """A field mouse, centred on its body, facing left; pose: peek (half out
    of its hole, holding something), nibble (sitting, eating)."""
    g = ellipse(0, 0, 26 * s, 20 * s, STONE)
    g += path(d("M%s %s q%s %s %s %s", 22 * s, 8 * s, 30 * s, 10 * s, 30 * s, -16 * s), "none", 3 * s, outline_colour=BLOSSOM)
    g += circle(-22 * s, -10 * s, 14 * s, STONE)
    g += circle(-18 * s, -26 * s, 9 * s, STONE) + circle(-18 * s, -26 * s, 4.5 * s, BLOSSOM, 0)
    g += polygon(P(-34 * s, -12 * s, -44 * s, -6 * s, -34 * s, -2 * s), STONE) + circle(-44 * s, -6 * s, 3 * s, BLOSSOM, 0)
    g += circle(-28 * s, -13 * s, 2.5 * s, OUTLINE, 0)
    if holding:
        g += holding
    return g


def dove(s=1.0, pose="sit", k=1):
    """A white dove, centred on its body; pose: sit, flap."""
    def X(v):
        return v * k
    g = ellipse(0, 0, 26 * s, 17 * s, PETAL)
    g += circle(X(20 * s), -12 * s, 11 * s, PETAL)
    g += polygon(P(X(29 * s), -13 * s, X(38 * s), -10 * s, X(29 * s), -8 * s), BLOSSOM)
    g += circle(X(22 * s), -14 * s, 2.2 * s, OUTLINE, 0)
    g += polygon(P(X(-22 * s), -4 * s, X(-40 * s), -10 * s, X(-34 * s), 6 * s), PETAL)
    if pose == "flap":
        g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", X(-6 * s), -6 * s, X(-10 * s), -50 * s, X(-34 * s), -50 * s, X(-20 * s), -20 * s, X(-4 * s), 2 * s), PETAL)
    else:
        g += path(d("M%s %s Q%s %s %s %s", X(-16 * s), -4 * s, X(0), -12 * s, X(12 * s), 2 * s), "none", 3 * s)
    return g


def inchworm(s=1.0, hanging=True):
    """The little green inchworm on its silk thread (the thread is drawn by
    the caller); centred on its body."""
    if hanging:
        g = ""
        for i in range(5):
            g += circle(0, i * 7 * s, 6 * s, LEAF, 2)
        g += circle(0, -2 * s, 6.5 * s, "#A8CC72", 2) + circle(-2 * s, -4 * s, 1.6 * s, OUTLINE, 0)
        return g
    g = path(d("M%s %s Q%s %s %s %s", -14 * s, 0, 0, -16 * s, 14 * s, 0), "none", 10 * s, outline_colour=LEAF)
    return g


# ================================================================ the painter's things


def crayon_item(s=1.0):
    """A stick of charcoal in a paper sleeve."""
    g = rect(-60 * s, -9 * s, 120 * s, 18 * s, IRON, 8 * s)
    g += rect(-20 * s, -11 * s, 60 * s, 22 * s, PETAL, 4 * s)
    g += line(-10 * s, -11 * s, -10 * s, 11 * s, 2 * s, OUTLINE, 0.4) + line(30 * s, -11 * s, 30 * s, 11 * s, 2 * s, OUTLINE, 0.4)
    g += polygon(P(-60 * s, -9 * s, -78 * s, 0, -60 * s, 9 * s), IRON)
    return g


def knife_item(s=1.0):
    """A painter's palette knife: wooden handle, bent steel blade."""
    g = rect(20 * s, -9 * s, 70 * s, 18 * s, BARK, 8 * s) + rect(10 * s, -5 * s, 14 * s, 10 * s, STONE, 2 * s)
    g += path(d("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z", 10 * s, -2 * s, -10 * s, -2 * s, -24 * s, -16 * s, -70 * s, -28 * s, -86 * s, -14 * s,
                -60 * s, 4 * s, -16 * s, 4 * s), STONE)
    g += highlight(-66 * s, -20 * s, 30 * s, 5 * s, 2 * s)
    return g


def brush_item(s=1.0):
    """A round paintbrush: long red handle, brass ferrule, white tip."""
    g = rect(-10 * s, -7 * s, 100 * s, 14 * s, BRICK, 7 * s)
    g += rect(-34 * s, -8 * s, 26 * s, 16 * s, STRAW, 3 * s)
    g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", -34 * s, -8 * s, -60 * s, -6 * s, -76 * s, 0, -60 * s, 6 * s, -34 * s, 8 * s), PETAL)
    g += highlight(0, -5 * s, 70 * s, 4 * s, 2 * s)
    return g


def tube_item(colour, s=1.0):
    """A squeezed tube of paint with its cap and a band of its colour."""
    g = path(d("M%s %s L%s %s L%s %s L%s %s Z", -50 * s, -22 * s, 40 * s, -18 * s, 40 * s, 18 * s, -50 * s, 22 * s), STONE)
    g += rect(-54 * s, -24 * s, 10 * s, 48 * s, STONE, 2 * s)
    g += rect(-20 * s, -17 * s, 44 * s, 34 * s, colour, 3 * s)
    g += rect(40 * s, -8 * s, 10 * s, 16 * s, STONE, 1 * s) + rect(50 * s, -12 * s, 22 * s, 24 * s, IRON, 4 * s)
    g += highlight(-44 * s, -16 * s, 60 * s, 5 * s, 2 * s)
    return g


def palette_board(s=1.0, blobs=None):
    """Her wooden palette with its thumb hole; blobs: paint colours laid
    along its top edge, left to right (the shed lock's clue)."""
    g = path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z", -110 * s, 0, -100 * s, -70 * s, 0, -70 * s,
               100 * s, -70 * s, 110 * s, 0, 100 * s, 60 * s, 20 * s, 60 * s, -100 * s, 60 * s, -110 * s, 0), "#D9A566")
    g += ellipse(60 * s, 22 * s, 18 * s, 14 * s, LEAF)  # the thumb hole shows the lawn
    g += highlight(-80 * s, -56 * s, 120 * s, 8 * s, 4 * s)
    if blobs:
        n = len(blobs)
        for i, c in enumerate(blobs):
            bx = -78 * s + i * (156 / max(1, n - 1)) * s
            g += path(d("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z", bx - 18 * s, -36 * s, 6 * s, -14 * s, 20 * s, -10 * s,
                        14 * s, -4 * s, 16 * s, 10 * s, 2 * s, 14 * s, -18 * s, 14 * s, -14 * s, 2 * s, -18 * s, -14 * s), c, 3 * s)
            g += circle(bx - 6 * s, -36 * s, 4 * s, PETAL, 0, 0.6)
    return g


def seal_item(s=1.0):
    """Her seal: a carved stone stamp with a tasselled cord, the red of its
    ink on the foot."""
    g = path(d("M%s %s Q%s %s %s %s", 20 * s, -60 * s, 50 * s, -40 * s, 40 * s, 0), "none", 4 * s, outline_colour=BLOSSOM)
    g += rect(-30 * s, -50 * s, 60 * s, 96 * s, "#9DC9B8", 10 * s)
    g += circle(0, -54 * s, 18 * s, "#9DC9B8")  # the carved knob
    g += rect(-34 * s, 40 * s, 68 * s, 14 * s, BRICK, 3 * s)
    g += highlight(-20 * s, -40 * s, 10 * s, 70 * s, 5 * s)
    g += ellipse(40 * s, 6 * s, 8 * s, 12 * s, BLOSSOM)
    return g


def seal_mark(s=1.0):
    """The red square her seal prints, with an egret's mark cut in it."""
    g = rect(-16 * s, -16 * s, 32 * s, 32 * s, BRICK, 2 * s, 2.5 * s)
    g += path(d("M%s %s q%s %s %s %s q%s %s %s %s", -8 * s, 8 * s, 2 * s, -14 * s, 4 * s, -14 * s, 8 * s, 0, 10 * s, -6 * s), "none", 3 * s, outline_colour=PETAL)
    return g


# ---------------------------------------------------------------- the easel and her picture


def easel(s=1.0, canvas_state=0, sealed=False, wedge=False):
    """Her easel with its canvas facing us, its foot on the lawn at about
    y = 260 s. canvas_state 0 blank, 1 charcoal sketch, 2 sky and lake laid
    in with the knife, 3 egrets painted white, 4 blossom added (finished)."""
    g = line(-70 * s, -150 * s, -110 * s, 260 * s, 10 * s, BARK) + line(70 * s, -150 * s, 110 * s, 260 * s, 10 * s, BARK)
    g += line(0, -200 * s, 0, 250 * s, 10 * s, BARK)
    g += rect(-120 * s, 100 * s, 240 * s, 16 * s, BARK, 4 * s)  # the ledge
    g += canvas(s, canvas_state, sealed)
    return g


def canvas(s=1.0, state=0, sealed=False):
    """The canvas on the easel, 220 x 180 s, its centre at (0, 10 s)."""
    x0, y0, w, h = -110 * s, -80 * s, 220 * s, 180 * s
    g = rect(x0 - 6 * s, y0 - 6 * s, w + 12 * s, h + 12 * s, BARK, 3 * s)
    g += rect(x0, y0, w, h, PETAL, 0, 3 * s)
    if state >= 2:  # the sky and the lake laid in with the knife
        g += rect(x0, y0, w, h * .55, "#A9D4E2", 0, 0) + rect(x0, y0 + h * .55, w, h * .45, LAKE, 0, 0)
        for i in range(4):
            g += line(x0 + 20 * s + i * 46 * s, y0 + h * (.6 + i % 2 * .12), x0 + 60 * s + i * 46 * s, y0 + h * (.6 + i % 2 * .12), 4 * s, PETAL, 0.6)
    sketch = 4 * s if state == 1 else 3 * s
    if state >= 1:  # the horizon, the far hills, two egrets in charcoal
        g += path(d("M%s %s Q%s %s %s %s T%s %s", x0, y0 + h * .55, x0 + w * .3, y0 + h * .45, x0 + w * .55, y0 + h * .52, x0 + w, y0 + h * .5),
                  "none", sketch, outline_colour=IRON)
        for ex, ey, k in ((x0 + w * .32, y0 + h * .78, 1), (x0 + w * .68, y0 + h * .74, -1)):
            body = d("M%s %s q%s %s %s %s q%s %s %s %s", ex - 16 * s * k, ey, 14 * s * k, -10 * s, 30 * s * k, 0, -6 * s * k, -22 * s, 4 * s * k, -34 * s)
            if state >= 3:
                g += path(d("M%s %s q%s %s %s %s q%s %s %s %s Z", ex - 18 * s * k, ey, 16 * s * k, -14 * s, 34 * s * k, 0, -14 * s * k, 8 * s, -34 * s * k, 0), PETAL, 2.5 * s)
                g += path(d("M%s %s q%s %s %s %s", ex + 8 * s * k, ey - 6 * s, -8 * s * k, -18 * s, 4 * s * k, -30 * s), "none", 5 * s, outline_colour=PETAL)
                g += line(ex + 4 * s * k, ey - 36 * s, ex + 18 * s * k, ey - 34 * s, 3 * s, STRAW)
            else:
                g += path(body, "none", sketch, outline_colour=IRON)
            g += line(ex - 2 * s, ey + 2 * s, ex - 4 * s, ey + 22 * s, 2.5 * s, IRON) + line(ex + 6 * s, ey + 2 * s, ex + 6 * s, ey + 22 * s, 2.5 * s, IRON)
    if state >= 4:  # a branch of blossom across the top
        g += path(d("M%s %s Q%s %s %s %s", x0 + w, y0 + 14 * s, x0 + w * .6, y0 + 30 * s, x0 + w * .3, y0 + 22 * s), "none", 5 * s, outline_colour=BARK)
        for i in range(7):
            g += circle(x0 + w * (.35 + i * .09), y0 + 20 * s + (i % 3) * 8 * s, 8 * s, BLOSSOM, 2 * s)
    if sealed:
        g += put(seal_mark, x0 + w - 22 * s, y0 + h - 22 * s, 0.6 * s)
    return g


def stool(s=1.0, things=()):
    """Her little three-legged stool; things: drawings placed on its seat."""
    g = line(-40 * s, 10 * s, -56 * s, 90 * s, 8 * s, BARK) + line(40 * s, 10 * s, 56 * s, 90 * s, 8 * s, BARK) + line(0, 10 * s, 0, 96 * s, 8 * s, BARK)
    g += ellipse(0, 4 * s, 60 * s, 14 * s, STRAW) + rect(-60 * s, 4 * s, 120 * s, 10 * s, STRAW, 3 * s)
    for t in things:
        g += t
    return g


def balloon(body, s=1.0, tail=-1):
    """A thought balloon 160 x 120 s around body (drawn centred at 0, 0);
    tail -1 points down left, 1 down right."""
    g = ellipse(0, 0, 80 * s, 58 * s, PETAL, 4 * s)
    g += circle(tail * 56 * s, 62 * s, 12 * s, PETAL, 3 * s) + circle(tail * 76 * s, 84 * s, 7 * s, PETAL, 3 * s)
    return g + body


# ================================================================ small things and tools


def key(s=1.0, colour=STRAW, bow="ring"):
    """A key lying to the right: its bow at x = -40 s."""
    g = rect(-20 * s, -5 * s, 70 * s, 10 * s, colour, 3 * s)
    g += rect(34 * s, 4 * s, 8 * s, 14 * s, colour, 2 * s) + rect(46 * s, 4 * s, 6 * s, 10 * s, colour, 2 * s)
    if bow == "ring":
        g += circle(-34 * s, 0, 18 * s, colour) + circle(-34 * s, 0, 7 * s, PETAL, 3 * s)
    else:  # a clover bow
        for ang in (0, 120, 240):
            a = math.radians(ang)
            g += circle(-32 * s + 10 * s * math.cos(a), 10 * s * math.sin(a), 10 * s, colour)
        g += circle(-32 * s, 0, 4 * s, PETAL, 0)
    g += highlight(-14 * s, -4 * s, 50 * s, 3 * s, 1 * s)
    return g


def trowel_item(s=1.0):
    g = rect(20 * s, -8 * s, 64 * s, 16 * s, BARK, 7 * s) + rect(8 * s, -3 * s, 14 * s, 6 * s, STONE, 1 * s)
    g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 10 * s, -20 * s, -60 * s, -26 * s, -84 * s, 0, -60 * s, 26 * s, 10 * s, 20 * s), STONE)
    g += line(-70 * s, 0, 6 * s, 0, 3 * s, OUTLINE, 0.4) + highlight(-56 * s, -16 * s, 50 * s, 5 * s, 2 * s)
    return g


def torch_item(s=1.0, on=False):
    """An electric torch lying to the right, its lamp at the left."""
    g = rect(-30 * s, -14 * s, 100 * s, 28 * s, LAKE, 10 * s)
    g += path(d("M%s %s L%s %s L%s %s L%s %s Z", -30 * s, -14 * s, -58 * s, -24 * s, -58 * s, 24 * s, -30 * s, 14 * s), LAKE)
    g += ellipse(-58 * s, 0, 8 * s, 24 * s, PETAL if not on else STRAW)
    g += rect(10 * s, -20 * s, 16 * s, 8 * s, BRICK, 2 * s)  # the switch
    g += highlight(-20 * s, -10 * s, 80 * s, 5 * s, 2 * s)
    return g


def screwdriver_item(s=1.0):
    g = rect(10 * s, -12 * s, 70 * s, 24 * s, STRAW, 10 * s)
    for i in range(3):
        g += line(24 * s + i * 18 * s, -10 * s, 24 * s + i * 18 * s, 10 * s, 2.5 * s, OUTLINE, 0.4)
    g += rect(-70 * s, -4 * s, 82 * s, 8 * s, STONE, 2 * s) + rect(-80 * s, -3 * s, 12 * s, 6 * s, STONE, 1 * s)
    return g


def fuse_item(s=1.0):
    """An old ceramic fuse: a white porcelain body with brass caps."""
    g = rect(-50 * s, -18 * s, 100 * s, 36 * s, PETAL, 10 * s)
    g += rect(-64 * s, -12 * s, 18 * s, 24 * s, STRAW, 3 * s) + rect(46 * s, -12 * s, 18 * s, 24 * s, STRAW, 3 * s)
    g += line(-30 * s, 0, 30 * s, 0, 3 * s, BRICK) + highlight(-40 * s, -14 * s, 60 * s, 5 * s, 2 * s)
    return g


def biscuit_item(s=1.0):
    g = circle(0, 0, 40 * s, STRAW)
    for i in range(8):
        a = i * math.pi / 4
        g += circle(28 * s * math.cos(a), 28 * s * math.sin(a), 3 * s, BARK, 0)
    g += circle(0, 0, 10 * s, BLOSSOM, 2 * s) + highlight(-24 * s, -26 * s, 30 * s, 6 * s, 3 * s)
    return g


def seeds_item(s=1.0):
    """A paper bag of sunflower seeds, a sunflower drawn on it."""
    g = path(d("M%s %s L%s %s L%s %s L%s %s Z", -44 * s, -50 * s, 44 * s, -50 * s, 54 * s, 60 * s, -54 * s, 60 * s), "#D9C9A0")
    g += path(d("M%s %s l%s %s l%s %s l%s %s", -44 * s, -50 * s, 10 * s, 10 * s, 10 * s, -10 * s, 10 * s, 10 * s), "none", 3 * s)
    for i in range(8):
        a = i * math.pi / 4
        g += ellipse(12 * s * math.cos(a), 8 * s + 12 * s * math.sin(a), 10 * s, 6 * s, STRAW, 2 * s)
    g += circle(0, 8 * s, 9 * s, BARK, 2 * s)
    for sx, sy in ((-30, 46), (34, 48), (20, 40)):
        g += ellipse(sx * s, sy * s, 5 * s, 3 * s, IRON, 0)
    return g


def strawberry_item(s=1.0):
    g = path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", -34 * s, -20 * s, -30 * s, 30 * s, 0, 46 * s, 30 * s, 30 * s, 34 * s, -20 * s), BRICK)
    g += path(d("M%s %s Q%s %s %s %s", -34 * s, -20 * s, 0, -34 * s, 34 * s, -20 * s), BRICK, 0)
    for i in range(7):
        g += ellipse(-18 * s + (i * 13) % 36 * s, -6 * s + (i * 17) % 40 * s, 2 * s, 3 * s, STRAW, 0)
    for ang in (-60, -20, 20, 60):
        g += turned(ellipse(0, -32 * s, 7 * s, 14 * s, LEAF, 2.5 * s), ang, 0, -24 * s)
    g += highlight(-22 * s, -12 * s, 10 * s, 18 * s, 5 * s)
    return g


def hammer_item(s=1.0):
    """A claw hammer: wooden shaft, iron head with its split claw."""
    g = rect(-10 * s, -30 * s, 20 * s, 110 * s, STRAW, 6 * s)
    g += rect(-40 * s, -56 * s, 56 * s, 30 * s, IRON, 5 * s)
    g += path(d("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z", 16 * s, -54 * s, 50 * s, -56 * s, 66 * s, -30 * s, 56 * s, -28 * s, 44 * s, -42 * s, 16 * s, -36 * s), IRON)
    g += line(20 * s, -45 * s, 58 * s, -34 * s, 2.5 * s, PETAL, 0.6)
    g += highlight(-34 * s, -52 * s, 30 * s, 5 * s, 2 * s)
    return g


def crank_item(s=1.0):
    """A crank handle: an iron arm bent twice, a square shaft, a wooden grip."""
    g = rect(-70 * s, -8 * s, 40 * s, 16 * s, IRON, 2 * s)  # the square shaft
    g += path(d("M%s %s L%s %s L%s %s", -34 * s, 0, 20 * s, 0, 20 * s, -50 * s), "none", 14 * s, outline_colour=OUTLINE)
    g += path(d("M%s %s L%s %s L%s %s", -34 * s, 0, 20 * s, 0, 20 * s, -50 * s), "none", 8 * s, outline_colour=STONE)
    g += rect(12 * s, -90 * s, 16 * s, 40 * s, BRICK, 6 * s)
    return g


def hook_item(s=1.0):
    """The boat hook: a long pole with a brass hook and spike at its end."""
    g = rect(-120 * s, -6 * s, 200 * s, 12 * s, STRAW, 5 * s)
    g += path(d("M%s %s L%s %s Q%s %s %s %s", 80 * s, 0, 112 * s, 0, 124 * s, -22 * s, 104 * s, -26 * s), "none", 8 * s, outline_colour=OUTLINE)
    g += path(d("M%s %s L%s %s Q%s %s %s %s", 80 * s, 0, 112 * s, 0, 124 * s, -22 * s, 104 * s, -26 * s), "none", 4 * s, outline_colour=STRAW)
    g += polygon(P(112 * s, -4 * s, 136 * s, 0, 112 * s, 4 * s), STONE)
    return g


def rope_item(s=1.0):
    """A coil of rope."""
    g = ellipse(0, 0, 60 * s, 40 * s, STRAW) + ellipse(0, 0, 42 * s, 28 * s, "none", 5 * s)
    g += ellipse(0, 0, 24 * s, 16 * s, "none", 5 * s) + ellipse(0, 0, 10 * s, 6 * s, BARK, 3 * s)
    g += path(d("M%s %s q%s %s %s %s", 56 * s, 10 * s, 20 * s, 16 * s, 10 * s, 40 * s), "none", 8 * s, outline_colour=STRAW)
    return g


def oars_item(s=1.0):
    """A pair of oars lying crossed."""
    def oar():
        g = rect(-100 * s, -5 * s, 150 * s, 10 * s, STRAW, 4 * s)
        g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 50 * s, -5 * s, 80 * s, -18 * s, 110 * s, -14 * s, 110 * s, 14 * s, 50 * s, 5 * s), STRAW)
        g += line(60 * s, 0, 104 * s, 0, 2.5 * s, OUTLINE, 0.4)
        return g
    return turned(oar(), -18) + turned(oar(), 18)


def ladder_folded(s=1.0):
    """The stepladder folded flat: two rails, its steps seen edge-on."""
    g = rect(-24 * s, -120 * s, 20 * s, 240 * s, STRAW, 4 * s) + rect(4 * s, -124 * s, 20 * s, 244 * s, STRAW, 4 * s)
    for i in range(5):
        g += rect(-18 * s, -90 * s + i * 46 * s, 36 * s, 8 * s, BARK, 2 * s)
    g += circle(0, -118 * s, 6 * s, STONE) + rect(-4 * s, -40 * s, 8 * s, 60 * s, STONE, 2 * s, 2.5 * s)
    return g


def ladder_open(s=1.0):
    """The stepladder open: the legs spread, four steps."""
    g = line(-60 * s, 130 * s, -10 * s, -130 * s, 16 * s, OUTLINE) + line(-60 * s, 130 * s, -10 * s, -130 * s, 10 * s, STRAW)
    g += line(60 * s, 130 * s, 10 * s, -130 * s, 16 * s, OUTLINE) + line(60 * s, 130 * s, 10 * s, -130 * s, 10 * s, STRAW)
    for i in range(4):
        t = (i + 1) / 5
        y = -130 * s + 260 * s * t
        hw = 10 * s + 50 * s * t
        g += rect(-hw, y - 5 * s, hw * 2, 10 * s, BARK, 2 * s)
    return g


def ladder_leaning(h=360, w=70):
    """A ladder seen leaning on a wall: rails from the ground (y = 0) up to
    (0, -h), narrowing a little."""
    g = line(-w / 2, 0, -w / 2 + 8, -h, 12) + line(w / 2, 0, w / 2 - 8, -h, 12)
    g += line(-w / 2, 0, -w / 2 + 8, -h, 6, STRAW) + line(w / 2, 0, w / 2 - 8, -h, 6, STRAW)
    n = int(h // 48)
    for i in range(1, n + 1):
        y = -i * 48
        t = i * 48 / h
        g += line(-w / 2 + 8 * t, y, w / 2 - 8 * t, y, 7, BARK)
    return g


def tin_item(s=1.0, close=False, open_=False):
    """The seed tin: a painted tin box with a little brass lock; close: seen
    closer, its keyhole plain; open_: the lid up on the seeds."""
    if open_:
        g = rect(-70 * s, -20 * s, 140 * s, 70 * s, LAKE, 6 * s)
        g += path(d("M%s %s L%s %s L%s %s L%s %s Z", -70 * s, -20 * s, -60 * s, -80 * s, 60 * s, -80 * s, 70 * s, -20 * s), LAKE)
        g += rect(-60 * s, -30 * s, 120 * s, 16 * s, "#D9C9A0", 4 * s)
        g += put(seeds_item, 0, -34 * s, 0.5 * s)
        g += flowers_band(-70 * s, 10 * s, 140 * s, s)
        return g
    g = rect(-70 * s, -40 * s, 140 * s, 90 * s, LAKE, 6 * s)
    g += rect(-74 * s, -50 * s, 148 * s, 20 * s, LAKE, 6 * s)
    g += flowers_band(-70 * s, 0, 140 * s, s)
    g += rect(-14 * s, -36 * s, 28 * s, 30 * s, STRAW, 4 * s) + circle(0, -24 * s, 4 * s, OUTLINE, 0) + rect(-2 * s, -24 * s, 4 * s, 10 * s, OUTLINE, 0, 0)
    g += highlight(-60 * s, -46 * s, 100 * s, 6 * s, 3 * s)
    if close:
        g += glint(20 * s, -34 * s, 10 * s)
    return g


def flowers_band(x, y, w, s=1.0):
    """The painted band of little flowers round the seed tin."""
    g = rect(x, y, w, 24 * s, PETAL, 0, 0)
    for i in range(5):
        fx = x + w * (i + 0.5) / 5
        g += circle(fx, y + 12 * s, 6 * s, BLOSSOM if i % 2 else STRAW, 2 * s)
    return g


def jar(colour, s=1.0, lit=True):
    """A jar of preserves: its colour seen only in good light."""
    c = colour if lit else "#4A4452"
    g = rect(-18 * s, -10 * s, 36 * s, 40 * s, c, 6 * s)
    g += rect(-20 * s, -18 * s, 40 * s, 10 * s, PETAL if lit else "#6B6470", 3 * s)
    if lit:
        g += highlight(-12 * s, -4 * s, 6 * s, 26 * s, 3 * s)
    return g


def flower_pot(kind, s=1.0):
    """A terracotta pot with one of the three flowers the inchworm visits:
    'daisy' (white, yellow heart), 'tulip' (red), 'bluebell' (violet)."""
    g = path(d("M%s %s L%s %s L%s %s L%s %s Z", -40 * s, 0, 40 * s, 0, 30 * s, 60 * s, -30 * s, 60 * s), BRICK)
    g += rect(-46 * s, -8 * s, 92 * s, 16 * s, BRICK, 3 * s) + shade(10 * s, 8 * s, 16 * s, 48 * s)
    g += line(0, -8 * s, 0, -90 * s, 5 * s, "#5E8A3E")
    g += path(d("M%s %s q%s %s %s %s", 0, -20 * s, -30 * s, -6 * s, -36 * s, -30 * s), LEAF, 2.5 * s)
    g += path(d("M%s %s q%s %s %s %s", 0, -34 * s, 30 * s, -4 * s, 34 * s, -28 * s), LEAF, 2.5 * s)
    top = -100 * s
    if kind == "daisy":
        for i in range(10):
            a = i * math.pi / 5
            g += turned(ellipse(16 * s, top, 11 * s, 5 * s, PETAL, 2 * s), math.degrees(a), 0, top)
        g += circle(0, top, 9 * s, STRAW, 2.5 * s)
    elif kind == "tulip":
        g += path(d("M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z", -20 * s, top - 14 * s, -22 * s, top + 20 * s, 0, top + 22 * s,
                    22 * s, top + 20 * s, 20 * s, top - 14 * s, 10 * s, top - 4 * s, 0, top - 18 * s, -10 * s, top - 4 * s, -20 * s, top - 14 * s), BRICK)
        g += highlight(-14 * s, top - 4 * s, 6 * s, 16 * s, 3 * s)
    else:
        g += path(d("M%s %s Q%s %s %s %s", 0, top + 20 * s, 10 * s, top - 10 * s, 26 * s, top - 16 * s), "none", 4 * s, outline_colour="#5E8A3E")
        for i, (bx, by) in enumerate(((-2, 6), (10, -6), (22, -12))):
            g += path(d("M%s %s q%s %s %s %s q%s %s %s %s Z", (bx - 8) * s, (by + 2) * s + top, 2 * s, 16 * s, 8 * s, 16 * s, 6 * s, 0, 8 * s, -16 * s), WISTERIA, 2.5 * s)
    return g
