"""Dunlin's drawn things: the scenery of the estuary at sunset, twilight and
night, and every object of the stage, each drawn once centred on its own
(0, 0) (SVG units, y down) so that make_sprites.py places the same drawing
in a room view and, larger, in its close-up."""
import math

from stagekit import outline, palette
from stagekit.outline import COLOUR as OUTLINE
from stagekit.palette import highlight, shade
from stagekit.shapes import glint
from stagekit.svg import circle, ellipse, line, moved, num, path, polygon, rect

COLOURS = dict(foam="#FBF1DF", amber="#F2C14E", coral="#E8825F", heather="#8E6A9E", tide="#3E7A87",
               marsh="#7A9A50", drift="#A8896A", peat="#4E3B33")
FOAM, AMBER, CORAL, HEATHER, TIDE, MARSH, DRIFT, PEAT = COLOURS.values()


def begin():
    """Makes the stage's palette the current one (once per generator run)."""
    palette.use(highlight="foam", **COLOURS)


def put(draw, x, y, scale=1.0, *args, **kwargs):
    """draw(*args) inside another drawing: at (x, y) of that drawing's own
    units (y down), scaled, keeping the outline's weight."""
    with outline.outline(outline.width() / scale):
        body = draw(*args, **kwargs)
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), body)


def P(*pts):
    """Points for polygon() from a flat list x0, y0, x1, y1, ..."""
    return [(pts[i], pts[i + 1]) for i in range(0, len(pts), 2)]


def d(fmt, *v):
    """Path data with numbers written short: d("M%s %s L%s %s", x, y, ...)."""
    return fmt % tuple(num(x) for x in v)


# ---------------------------------------------------------------- sky, water, land


def vgradient(gid, stops):
    """A top-to-bottom gradient `url(#gid)`: stops [(percent, colour), ...]."""
    s = "".join('<stop offset="%d%%" stop-color="%s"/>' % (p, c) for p, c in stops)
    return '<defs><linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient></defs>' % (gid, s)


SKIES = {
    "sunset": [(0, HEATHER), (45, CORAL), (100, AMBER)],
    "twilight": [(0, OUTLINE), (40, HEATHER), (100, CORAL)],
    "night": [(0, OUTLINE), (70, OUTLINE), (100, TIDE)],
}


def sky(time, bottom=360, top=0):
    """The sky from top to bottom (pixels) at one time of the evening."""
    return vgradient("sky_" + time, SKIES[time]) + rect(0, top, 720, bottom - top, "url(#sky_%s)" % time, 0, 0)


def sun(x, y, r=46):
    return circle(x, y, r + 18, AMBER, 0, 0.35) + circle(x, y, r, AMBER, 0) + circle(x - r * .3, y - r * .3, r * .35, FOAM, 0, 0.45)


def cloud(x, y, w, colour=HEATHER, opacity=0.8):
    h = w * 0.22
    return (ellipse(x, y, w * .5, h, colour, 0, opacity) + ellipse(x - w * .18, y - h * .6, w * .22, h * .8, colour, 0, opacity)
            + ellipse(x + w * .12, y - h * .7, w * .26, h, colour, 0, opacity))


def stars(points, r=3):
    return "".join(circle(x, y, r, FOAM, 0, 0.9) for x, y in points)


def water(top, bottom=720, colour=TIDE, glitter=None, streaks=6):
    """Open water from top to bottom, its light streaks, and the sun's path
    on it (glitter: the x of the sun)."""
    g = rect(0, top, 720, bottom - top, colour, 0, 0)
    for i in range(streaks):
        y = top + (bottom - top) * (i + 0.6) / streaks
        x = (i * 137) % 560 + 20
        g += line(x, y, x + 90 + i * 12, y, 4, FOAM, 0.35)
    if glitter is not None:
        for i in range(5):
            y = top + 10 + i * 16
            w = 50 - i * 6 + i * i * 4
            g += line(glitter - w / 2, y, glitter + w / 2, y, 5, AMBER, 0.8)
    return g


def far_bank(y, lighthouse_x=None, mill_x=None, lit=False, scale=1.0):
    """The far shore on the horizon at pixel height y: a low green strip,
    the tide mill and the lighthouse on its rock."""
    g = path(d("M0 %s Q180 %s 360 %s T720 %s V%s H0 Z", y, y - 16, y - 4, y - 10, y + 14), MARSH, 3)
    if mill_x is not None:
        s = scale
        g += rect(mill_x - 22 * s, y - 34 * s, 44 * s, 34 * s, DRIFT, 0, 2.5)
        g += polygon(P(mill_x - 28 * s, y - 34 * s, mill_x, y - 54 * s, mill_x + 28 * s, y - 34 * s), PEAT, 2.5)
        g += circle(mill_x - 30 * s, y - 14 * s, 14 * s, PEAT, 2.5)
    if lighthouse_x is not None:
        g += lighthouse(lighthouse_x, y, 0.42 * scale, lit)
    return g


def lighthouse(x, base_y, s=1.0, lit=False):
    """The striped lighthouse on its rock, its foot at (x, base_y); bands
    from the top: coral, foam, amber (the lamp's clue)."""
    g = ellipse(x, base_y, 60 * s, 16 * s, PEAT, 3 * s)  # the rock
    top, bot = base_y - 220 * s, base_y - 8 * s
    def band(y0, y1, colour):
        w0 = 22 * s + (y0 - top) / (bot - top) * 14 * s
        w1 = 22 * s + (y1 - top) / (bot - top) * 14 * s
        return polygon(P(x - w0, y0, x + w0, y0, x + w1, y1, x - w1, y1), colour, 3 * s)
    h = (bot - top) / 3
    g += band(top, top + h, CORAL) + band(top + h, top + 2 * h, FOAM) + band(top + 2 * h, bot, AMBER)
    g += rect(x - 26 * s, top - 10 * s, 52 * s, 10 * s, PEAT, 2 * s, 3 * s)  # gallery
    g += rect(x - 16 * s, top - 40 * s, 32 * s, 30 * s, AMBER if lit else TIDE, 3 * s, 3 * s)  # lantern
    g += polygon(P(x - 22 * s, top - 40 * s, x, top - 62 * s, x + 22 * s, top - 40 * s), CORAL, 3 * s)
    if lit:
        g += circle(x, top - 25 * s, 40 * s, AMBER, 0, 0.35)
    return g


def reeds(x, y, n=6, h=90, spread=60, seed=0):
    """A clump of golden reeds standing at (x, y), h tall."""
    g = ""
    for i in range(n):
        k = (i * 7 + seed * 3) % n
        rx = x - spread / 2 + spread * (i + 0.5) / n
        hh = h * (0.7 + 0.3 * ((k * 5) % n) / max(1, n - 1))
        lean = (i - n / 2) * 3
        g += line(rx, y, rx + lean, y - hh, 4, PEAT)
        g += ellipse(rx + lean, y - hh - 10, 6, 16, AMBER, 2.5)
    return g


def grass(x, y, w, colour=MARSH):
    """A tuft of marsh grass (samphire) along w pixels."""
    g = ""
    for i in range(int(w // 14)):
        gx = x + i * 14
        g += path(d("M%s %s q%s %s %s %s", gx, y, 3, -14, 8, -22), "none", 3, outline_colour=colour)
    return g


def lavender(x, y, n=4):
    """Sea lavender: purple sprays on the marsh."""
    g = ""
    for i in range(n):
        cx = x + i * 16
        g += line(cx, y, cx + 2, y - 26, 3, MARSH) + circle(cx + 2, y - 30, 6, HEATHER, 2)
    return g


def planks(x0, y0, x1, y1, n, colour=DRIFT, vertical=False):
    """A wooden surface of n boards in the box x0..x1, y0..y1."""
    g = rect(x0, y0, x1 - x0, y1 - y0, colour, 0)
    for i in range(1, n):
        if vertical:
            x = x0 + (x1 - x0) * i / n
            g += line(x, y0, x, y1, 3, OUTLINE, 0.5)
        else:
            y = y0 + (y1 - y0) * i / n
            g += line(x0, y, x1, y, 3, OUTLINE, 0.5)
    return g


def stones(x, y, w, n=5, colour=DRIFT):
    """A row of beach stones."""
    g = ""
    for i in range(n):
        sx = x + w * (i + 0.5) / n
        r = 10 + (i * 7) % 8
        g += ellipse(sx, y - r * .6, r * 1.3, r * .8, colour if i % 2 else FOAM, 2.5)
    return g


# ---------------------------------------------------------------- the birds of the clue


def bird(kind, s=1.0, look=1):
    """The three birds of the jetty posts (and their wooden decoys):
    'eider', 'dunlin', 'gull'. look 1: facing right."""
    k = look
    if kind == "eider":  # a plump duck, white back, dark cap and belly
        body, back, head = PEAT, FOAM, FOAM
        g = ellipse(0, 0, 48 * s, 26 * s, body)
        g += path(d("M%s %s Q%s %s %s %s L%s %s Z", -40 * s * k, -6 * s, 0, -34 * s, 36 * s * k, -10 * s, -10 * s * k, 4 * s), back)
        g += ellipse(34 * s * k, -28 * s, 18 * s, 16 * s, head) + path(d("M%s %s Q%s %s %s %s", 22 * s * k, -38 * s, 36 * s * k, -46 * s, 48 * s * k, -34 * s), PEAT)
        g += polygon(P(48 * s * k, -30 * s, 66 * s * k, -22 * s, 48 * s * k, -20 * s), MARSH)
        g += circle(40 * s * k, -30 * s, 3.5 * s, OUTLINE, 0)
        g += polygon(P(-44 * s * k, -4 * s, -62 * s * k, -12 * s, -50 * s * k, 6 * s), PEAT)
        return g
    if kind == "dunlin":  # small wader: long down-curved bill, black belly patch
        g = line(-6 * s, 14 * s, -10 * s, 40 * s, 4 * s) + line(8 * s, 14 * s, 10 * s, 40 * s, 4 * s)
        g += ellipse(0, 0, 34 * s, 20 * s, DRIFT) + ellipse(4 * s * k, 10 * s, 20 * s, 9 * s, OUTLINE, 0, 0.85)
        g += ellipse(-6 * s * k, -6 * s, 22 * s, 11 * s, CORAL, 2.5 * s, 0.9)
        g += circle(26 * s * k, -14 * s, 12 * s, DRIFT)
        g += path(d("M%s %s Q%s %s %s %s", 36 * s * k, -14 * s, 56 * s * k, -12 * s, 62 * s * k, 4 * s), "none", 4 * s)
        g += circle(29 * s * k, -17 * s, 3 * s, OUTLINE, 0)
        g += polygon(P(-30 * s * k, -4 * s, -46 * s * k, -8 * s, -32 * s * k, 6 * s), PEAT)
        return g
    # gull: white head and body, grey-blue wing, yellow bill with a red spot
    g = ellipse(0, 0, 46 * s, 24 * s, FOAM)
    g += path(d("M%s %s Q%s %s %s %s L%s %s Z", -46 * s * k, -8 * s, -6 * s * k, -26 * s, 30 * s * k, -6 * s, -12 * s * k, 8 * s), TIDE)
    g += polygon(P(-40 * s * k, -4 * s, -64 * s * k, -10 * s, -44 * s * k, 6 * s), OUTLINE)
    g += circle(34 * s * k, -24 * s, 16 * s, FOAM)
    g += polygon(P(46 * s * k, -26 * s, 68 * s * k, -20 * s, 46 * s * k, -16 * s), AMBER) + circle(58 * s * k, -19 * s, 2.5 * s, CORAL, 0)
    g += circle(38 * s * k, -28 * s, 3.5 * s, OUTLINE, 0)
    g += line(-4 * s, 22 * s, -6 * s, 40 * s, 4 * s) + line(8 * s, 22 * s, 8 * s, 40 * s, 4 * s)
    return g


def decoy(kind, s=1.0):
    """A carved, painted wooden decoy of a bird on its little base."""
    g = rect(-40 * s, 30 * s, 80 * s, 14 * s, PEAT, 4 * s)
    if kind == "dunlin":
        g += ellipse(0, 6 * s, 40 * s, 24 * s, DRIFT) + ellipse(4 * s, 16 * s, 24 * s, 10 * s, OUTLINE, 0, 0.85)
        g += ellipse(-6 * s, 0, 26 * s, 13 * s, CORAL, 2.5 * s, 0.9) + circle(30 * s, -14 * s, 14 * s, DRIFT)
        g += path(d("M%s %s Q%s %s %s %s", 42 * s, -14 * s, 62 * s, -12 * s, 68 * s, 4 * s), "none", 4 * s)
        g += circle(33 * s, -17 * s, 3 * s, OUTLINE, 0)
    elif kind == "eider":
        g += ellipse(0, 6 * s, 48 * s, 26 * s, PEAT)
        g += path(d("M%s %s Q%s %s %s %s L%s %s Z", -40 * s, 0, 0, -28 * s, 36 * s, -4 * s, -10 * s, 10 * s), FOAM)
        g += ellipse(34 * s, -22 * s, 18 * s, 16 * s, FOAM) + path(d("M%s %s Q%s %s %s %s", 22 * s, -32 * s, 36 * s, -40 * s, 48 * s, -28 * s), PEAT)
        g += polygon(P(48 * s, -24 * s, 64 * s, -16 * s, 48 * s, -14 * s), MARSH) + circle(40 * s, -24 * s, 3.5 * s, OUTLINE, 0)
    else:
        g += ellipse(0, 6 * s, 46 * s, 24 * s, FOAM)
        g += path(d("M%s %s Q%s %s %s %s L%s %s Z", -46 * s, 0, -6 * s, -20 * s, 30 * s, 0, -12 * s, 14 * s), TIDE)
        g += circle(34 * s, -18 * s, 16 * s, FOAM) + polygon(P(46 * s, -20 * s, 66 * s, -14 * s, 46 * s, -10 * s), AMBER)
        g += circle(38 * s, -22 * s, 3.5 * s, OUTLINE, 0)
    g += highlight(-30 * s, -2 * s, 30 * s, 5 * s, 2 * s)  # varnish
    return g


def post(h=160, w=34, colour=PEAT):
    """A mooring post, its top at (0, 0), standing h tall."""
    return rect(-w / 2, 0, w, h, colour, 6) + ellipse(0, 2, w / 2, 6, DRIFT, 3) + shade(w / 6, 8, w / 3, h - 10)


# ---------------------------------------------------------------- the landing's things


def bell_post(h=420, swing=0):
    """The ferry bell on its post: the post's top at (0, 0)."""
    g = rect(-16, 0, 32, h, PEAT, 4) + shade(4, 6, 10, h - 8)
    g += rect(-16, 18, 110, 16, PEAT, 4)  # the arm
    bx = 80
    g += line(bx, 34, bx + swing * 8, 56, 5)
    a = swing * 12
    g += ('<g transform="rotate(%s %s 56)">' % (num(a), bx)
          + path(d("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z", bx - 34, 120, bx - 34, 60, bx, 56, bx, 56, bx + 34, 60, bx + 34, 120), AMBER)
          + rect(bx - 40, 116, 80, 12, AMBER, 5) + circle(bx, 136, 9, PEAT) + highlight(bx - 24, 70, 10, 40, 4) + "</g>")
    g += line(bx, 136, bx + 4, 200, 4, DRIFT)  # bell rope
    return g


def bottle(full=False, s=1.0):
    """A glass bottle lying on its side (neck to the right)."""
    g = rect(-50 * s, -20 * s, 74 * s, 40 * s, TIDE, 16 * s, None, 0.85)
    g += rect(22 * s, -10 * s, 30 * s, 20 * s, TIDE, 6 * s, None, 0.85) + rect(50 * s, -12 * s, 10 * s, 24 * s, DRIFT, 3 * s)
    if full:
        g += rect(-44 * s, -2 * s, 62 * s, 18 * s, FOAM, 8 * s, 0, 0.55)
    return g + highlight(-38 * s, -14 * s, 50 * s, 6 * s, 3 * s)


def bottle_upright(full=False, s=1.0):
    g = rect(-22 * s, -30 * s, 44 * s, 80 * s, TIDE, 14 * s, None, 0.85)
    g += rect(-10 * s, -58 * s, 20 * s, 32 * s, TIDE, 5 * s, None, 0.85) + rect(-12 * s, -70 * s, 24 * s, 12 * s, DRIFT, 3 * s)
    if full:
        g += rect(-18 * s, -6 * s, 36 * s, 52 * s, FOAM, 10 * s, 0, 0.55)
    return g + highlight(-14 * s, -22 * s, 7 * s, 60 * s, 3 * s)


def locker(open_=False, lantern=True, s=1.0):
    """The tackle locker: a long wooden chest with brass corners, seen from
    the front, its lid painted with the three icons over the three dials
    (drawn on the close-up only). Centre of the front at (0, 0)."""
    w, h = 200 * s, 120 * s
    g = ""
    if open_:
        g += rect(-w / 2, -h / 2 - 80 * s, w, 80 * s, TIDE, 6 * s) + shade(-w / 2, -h / 2 - 80 * s, w, 80 * s, 6 * s)
        g += rect(-w / 2 + 10 * s, -h / 2 - 10 * s, w - 20 * s, 20 * s, OUTLINE, 3 * s, 0, 0.6)  # the dark inside
        if lantern:
            g += circle(20 * s, -h / 2 - 6 * s, 26 * s, AMBER, 0, 0.5)
    g += rect(-w / 2, -h / 2, w, h, TIDE, 8 * s) + highlight(-w / 2 + 8 * s, -h / 2 + 8 * s, w - 16 * s, 8 * s, 4 * s)
    g += line(-w / 2, 0, w / 2, 0, 3 * s, OUTLINE, 0.4)
    for cx in (-w / 2, w / 2 - 22 * s):
        g += rect(cx, -h / 2, 22 * s, 22 * s, AMBER, 3 * s) + rect(cx, h / 2 - 22 * s, 22 * s, 22 * s, AMBER, 3 * s)
    if not open_:
        g += rect(-16 * s, -h / 2 - 6 * s, 32 * s, 26 * s, AMBER, 4 * s)  # the latch
    return g


def ferry(s=1.0, flag=True):
    """The little ferry boat, side on, bow to the left."""
    g = path(d("M%s %s L%s %s Q%s %s %s %s L%s %s Z", -120 * s, -10 * s, 110 * s, -10 * s, 110 * s, 30 * s, 70 * s, 34 * s, -90 * s, 34 * s), CORAL)
    g += rect(-120 * s, -10 * s, 230 * s, 12 * s, FOAM, 3 * s)
    g += rect(-10 * s, -60 * s, 80 * s, 50 * s, FOAM, 6 * s) + rect(0, -50 * s, 24 * s, 20 * s, AMBER, 3 * s) + rect(34 * s, -50 * s, 24 * s, 20 * s, AMBER, 3 * s)
    g += rect(-20 * s, -70 * s, 100 * s, 12 * s, PEAT, 4 * s)
    if flag:
        g += line(60 * s, -70 * s, 60 * s, -120 * s, 4 * s) + polygon(P(60 * s, -120 * s, 96 * s, -110 * s, 60 * s, -100 * s), CORAL, 3 * s)
    return g


def dunlin_flying(s=1.0, up=True):
    """The dunlin in flight, facing right."""
    g = ellipse(0, 0, 30 * s, 12 * s, DRIFT)
    if up:
        g += polygon(P(-14 * s, -4 * s, 10 * s, -44 * s, 18 * s, -4 * s), DRIFT)
    else:
        g += polygon(P(-14 * s, 2 * s, 10 * s, 38 * s, 18 * s, 2 * s), DRIFT)
    g += circle(24 * s, -6 * s, 9 * s, DRIFT) + path(d("M%s %s Q%s %s %s %s", 32 * s, -6 * s, 46 * s, -4 * s, 50 * s, 8 * s), "none", 3 * s)
    g += ellipse(2 * s, 6 * s, 14 * s, 5 * s, OUTLINE, 0, 0.8)
    return g


# ---- the hut

def hut(door_open=False, s=1.0):
    """The ferry-keeper's tarred hut, its door's centre at (0, 0): walls,
    roof, chimney, window; the porch bench and oars."""
    g = rect(-170, -170, 320, 270, PEAT, 6)  # wall
    for i in range(1, 8):
        g += line(-170 + i * 40, -166, -170 + i * 40, 96, 3, OUTLINE, 0.35)
    g += polygon(P(-200, -160, -10, -290, 180, -160), CORAL) + shade(-200, -172, 380, 14)
    for i in range(5):
        y = -270 + i * 24
        g += line(-10 - (y + 290) * 1.45, y + 10, -10 + (y + 290) * 1.45, y + 10, 3, OUTLINE, 0.35)
    g += rect(80, -300, 40, 80, DRIFT, 3) + rect(74, -306, 52, 14, PEAT, 3)  # chimney
    g += rect(40, -100, 90, 80, AMBER, 6) + line(85, -100, 85, -20, 4) + line(40, -60, 130, -60, 4)  # window
    g += rect(36, -104, 98, 88, "none", 8)
    # the door
    g += rect(-54, -110, 108, 210, DRIFT, 6)
    if door_open:
        g += rect(-50, -106, 100, 204, OUTLINE, 4, 0, 0.85) + polygon(P(-54, -110, -92, -96, -92, 86, -54, 100), DRIFT)
        g += circle(-80, 0, 6, AMBER)
    else:
        g += line(-54, -40, 54, -40, 3, OUTLINE, 0.5) + line(-54, 30, 54, 30, 3, OUTLINE, 0.5)
        g += circle(36, 0, 7, AMBER) + rect(30, 10, 12, 18, OUTLINE, 2, 0, 0.8)  # knob, keyhole
    g += rect(-180, 96, 340, 14, PEAT, 3)  # sill
    return g


def pump(handle=False, s=1.0):
    """The cast-iron water pump on its stone, the trough in front; its
    head's centre at (0, -100)."""
    g = rect(-70, 80, 140, 50, DRIFT, 6) + rect(-96, 100, 192, 40, DRIFT, 6)  # stone, trough
    g += rect(-88, 106, 176, 14, TIDE, 4, 0, 0.8)
    g += rect(-22, -140, 44, 220, TIDE, 8) + shade(6, -136, 14, 214)
    g += rect(-30, -160, 60, 34, TIDE, 8) + circle(0, -170, 10, TIDE)  # head, cap
    g += rect(-70, -96, 52, 18, TIDE, 6) + rect(-80, -96, 14, 30, TIDE, 4)  # spout
    g += circle(28, -140, 10, PEAT)  # the socket
    if handle:
        g += line(28, -140, 120, -196, 12, OUTLINE) + line(28, -140, 120, -196, 7, DRIFT)
    return g


def pump_head(handle=False, lever=0.0, water=False, bottle_at=False, bottle_full=False):
    """The pump head close, its spout at the left; lever 0 up, 1 pushed down."""
    g = rect(-60, -40, 200, 360, TIDE, 14) + shade(90, -34, 34, 350)
    g += rect(-80, -110, 240, 90, TIDE, 20) + circle(40, -130, 26, TIDE)
    g += rect(-250, -20, 200, 50, TIDE, 16) + rect(-270, -20, 44, 90, TIDE, 10)  # spout
    g += highlight(-40, -96, 150, 12, 6)
    g += circle(130, -70, 26, PEAT) + circle(130, -70, 10, OUTLINE, 0)  # socket
    if handle:
        a = -30 + lever * 50
        ex, ey = 130 + 230 * math.cos(math.radians(a)), -70 + 230 * math.sin(math.radians(a))
        g += line(130, -70, ex, ey, 30, OUTLINE) + line(130, -70, ex, ey, 20, DRIFT) + circle(ex, ey, 20, PEAT)
    if bottle_at:
        g += moved(bottle_upright(bottle_full, 1.6), -248, 190)
    if water:
        g += rect(-262, 70, 28, 300, FOAM, 10, 0, 0.75) + rect(-256, 70, 8, 300, TIDE, 3, 0, 0.5)
    return g


def token(kind, s=1.0):
    """A brass ferry token with a fish or a goose stamped on it."""
    g = circle(0, 0, 40 * s, AMBER) + circle(0, 0, 30 * s, "none", 3 * s)
    if kind == "fish":
        g += ellipse(-4 * s, 0, 16 * s, 9 * s, PEAT, 0) + polygon(P(10 * s, 0, 22 * s, -9 * s, 22 * s, 9 * s), PEAT, 0)
    else:
        g += ellipse(2 * s, 4 * s, 15 * s, 9 * s, PEAT, 0) + line(-8 * s, 2 * s, -12 * s, -14 * s, 5 * s, PEAT) + circle(-12 * s, -16 * s, 5 * s, PEAT, 0)
    return g + highlight(-22 * s, -26 * s, 16 * s, 6 * s, 3 * s)


def goose(pose="stand", s=1.0):
    """The grey ferry goose, facing left. pose: sleep (sitting, head under
    wing), stand, hiss (neck out, wings half up), fly (wings spread)."""
    g = ""
    if pose == "fly":
        g += polygon(P(-20, -10, -80, -150, 60, -40), DRIFT) + polygon(P(-10, 0, 60, -130, 90, -10), FOAM)
    if pose in ("stand", "hiss"):
        g += line(-14, 50, -20, 100, 7, OUTLINE) + line(20, 50, 22, 100, 7, OUTLINE)
        g += path("M-40 100 h30 M0 100 h34", "none", 7, outline_colour=CORAL)
    g += ellipse(0, 20, 80, 46, DRIFT) + path("M-60 20 Q0 -10 70 10 Q40 40 -40 44 Z", FOAM, 3, 0.8)  # body, wing
    g += polygon(P(64, 6, 104, -10, 90, 26), DRIFT)  # tail
    if pose == "sleep":
        g += ellipse(44, -14, 30, 22, DRIFT) + path("M30 -20 q12 -10 24 0", "none", 3)
        return g
    if pose == "hiss":
        g += path("M-50 0 Q-90 -20 -120 -40", "none", 26, outline_colour=OUTLINE) + path("M-50 0 Q-90 -20 -120 -40", "none", 18, outline_colour=FOAM)
        g += ellipse(-124, -44, 22, 16, FOAM) + polygon(P(-140, -50, -180, -52, -142, -36), CORAL)
        g += polygon(P(-140, -40, -172, -28, -142, -34), CORAL) + circle(-124, -52, 4, OUTLINE, 0)
        g += polygon(P(-10, -10, -40, -90, 40, -20), FOAM)
        return g
    neck = "M-44 0 Q-70 -60 -56 -110"
    g += path(neck, "none", 26, outline_colour=OUTLINE) + path(neck, "none", 18, outline_colour=FOAM)
    g += ellipse(-60, -118, 22, 18, FOAM) + polygon(P(-76, -122, -112, -114, -76, -106), CORAL) + circle(-62, -124, 4, OUTLINE, 0)
    return g


def nest_box(s=1.0):
    """The goose's nest box: a low crate of straw."""
    g = rect(-150, -40, 300, 90, DRIFT, 6) + line(-150, 5, 150, 5, 3, OUTLINE, 0.5)
    for i in range(12):
        x = -140 + i * 24
        g += path(d("M%s %s q%s %s %s %s", x, -36, 8, -26, 20, -30), "none", 4, outline_colour=AMBER)
    return g


def egg(pattern, s=1.0, colour=FOAM):
    """A painted wooden egg: 'dots', 'stripes', 'zigzag' or 'waves'."""
    g = ellipse(0, 0, 30 * s, 40 * s, colour)
    if pattern == "dots":
        for dx, dy in ((-12, -14), (10, -16), (-2, 0), (-14, 14), (12, 14)):
            g += circle(dx * s, dy * s, 5 * s, CORAL, 0)
    elif pattern == "stripes":
        for dy in (-18, 0, 18):
            g += rect(-27 * s, (dy - 4) * s, 54 * s, 8 * s, TIDE, 0, 0)
    elif pattern == "zigzag":
        g += path(d("M%s %s l%s %s l%s %s l%s %s l%s %s l%s %s", -26 * s, 4 * s, 10 * s, -14 * s, 10 * s, 14 * s,
                    10 * s, -14 * s, 10 * s, 14 * s, 10 * s, -14 * s), "none", 5 * s, outline_colour=MARSH)
    elif pattern == "waves":
        g += path(d("M%s %s q%s %s %s %s t%s %s t%s %s", -26 * s, 0, 8 * s, -10 * s, 17 * s, 0, 17 * s, 0, 17 * s, 0), "none", 5 * s, outline_colour=HEATHER)
    return g + highlight(-16 * s, -28 * s, 10 * s, 16 * s, 5 * s)


# ---- the shed and its dog

def shed(window_lit=False, door_open=False):
    """The weathered boat shed, its door's centre at (0, 0)."""
    g = rect(-120, -190, 340, 300, DRIFT, 6)
    for i in range(1, 9):
        g += line(-120 + i * 38, -186, -120 + i * 38, 106, 3, OUTLINE, 0.35)
    g += polygon(P(-150, -180, 50, -290, 250, -180), PEAT) + shade(-150, -192, 400, 14)
    g += rect(-56, -110, 112, 220, PEAT, 6) + line(-56, -40, 56, -40, 3, OUTLINE, 0.5) + line(-56, 40, 56, 40, 3, OUTLINE, 0.5)
    if door_open:
        g += rect(-52, -106, 104, 212, OUTLINE, 4, 0, 0.85) + polygon(P(56, -110, 92, -96, 92, 96, 56, 110), PEAT)
    g += circle(38, 0, 7, AMBER)
    g += rect(120, -120, 70, 60, AMBER if window_lit else TIDE, 5) + line(155, -120, 155, -60, 4) + line(120, -90, 190, -90, 4)
    if window_lit:
        g += circle(155, -90, 60, AMBER, 0, 0.25)
    return g


def dog(pose="lie", s=1.0):
    """The ferry-keeper's old sheepdog, facing left. pose: lie (flat, tongue
    out), lift (head up, ears down), drink (head down at the bowl), rest
    (lying content, tail up)."""
    g = ""
    body = "M-60 -20 Q0 -44 80 -24 Q110 -10 100 20 L-70 20 Q-90 0 -60 -20 Z"
    g += path(body, FOAM) + path("M-10 -34 Q40 -46 80 -24 Q90 0 60 4 Q20 -6 -10 -34 Z", PEAT, 3, 0.85)  # patch
    g += path("M96 -10 Q140 -40 150 -70", "none", 14, outline_colour=OUTLINE) + path("M96 -10 Q140 -40 150 -70", "none", 8, outline_colour=FOAM) if pose == "rest" else \
         path("M96 0 Q130 0 150 10", "none", 14, outline_colour=OUTLINE) + path("M96 0 Q130 0 150 10", "none", 8, outline_colour=FOAM)
    hx, hy = (-80, -10) if pose in ("lie", "rest") else (-84, -44) if pose == "lift" else (-96, 8)
    g += ellipse(hx, hy, 38, 30, FOAM) + ellipse(hx - 30, hy + 8, 18, 14, FOAM)  # head, muzzle
    g += circle(hx - 46, hy + 4, 6, OUTLINE, 0)  # nose
    ear = PEAT
    if pose == "lift":
        g += path(d("M%s %s q%s %s %s %s", hx + 10, hy - 24, 24, 10, 18, 40), ear, 3)
    else:
        g += path(d("M%s %s q%s %s %s %s", hx + 10, hy - 26, 30, -6, 26, 26), ear, 3)
    if pose in ("lie", "lift"):
        g += path(d("M%s %s q%s %s %s %s", hx - 30, hy + 20, 4, 20, 12, 2), CORAL, 2.5)  # tongue
        g += line(hx - 12, hy - 8, hx - 2, hy - 6, 3)  # tired eye
    else:
        g += circle(hx - 8, hy - 8, 4, OUTLINE, 0)
    g += ellipse(-40, 22, 26, 8, FOAM) + ellipse(40, 22, 26, 8, FOAM)  # paws
    return g


def bowl(full=False):
    g = path("M-46 -12 L46 -12 L34 14 L-34 14 Z", CORAL)
    if full:
        g += ellipse(0, -12, 44, 8, TIDE, 3) + line(-20, -13, 10, -13, 3, FOAM, 0.7)
    else:
        g += ellipse(0, -12, 44, 8, PEAT, 3)
    return g


def thought_bubble():
    """A thought bubble with a drop of water in it (the dog's wish)."""
    g = circle(-40, 50, 8, FOAM, 3) + circle(-22, 30, 12, FOAM, 3)
    g += ellipse(20, -20, 60, 48, FOAM)
    g += path("M20 -48 Q2 -18 8 -8 Q20 6 32 -8 Q38 -18 20 -48 Z", TIDE, 3) + highlight(12, -20, 6, 10, 3)
    return g


def fish(s=1.0, hung=True):
    """A fish hung by its tail to dry (head down)."""
    g = line(0, -40 * s, 0, -20 * s, 3 * s) if hung else ""
    g += polygon(P(-12 * s, -26 * s, 12 * s, -26 * s, 0, -12 * s), DRIFT)
    g += ellipse(0, 10 * s, 14 * s, 26 * s, DRIFT) + highlight(-8 * s, -4 * s, 5 * s, 24 * s, 2 * s)
    g += circle(0, 26 * s, 3 * s, OUTLINE, 0)
    return g


def upturned_boat(lifted=0.0):
    """The rowing boat upside down on two trestles; lifted 0..1 tips it up."""
    g = rect(-150, 40, 20, 60, PEAT, 3) + rect(130, 40, 20, 60, PEAT, 3)  # trestles
    a = -lifted * 24
    g += ('<g transform="rotate(%s -190 40)">' % num(a)
          + path("M-200 40 Q-170 -30 0 -40 Q170 -30 200 40 Z", TIDE) + line(-200, 40, 200, 40, 8, CORAL)
          + line(-160, 0, 160, 0, 3, OUTLINE, 0.4) + highlight(-120, -24, 200, 8, 4) + "</g>")
    return g


def pump_handle(s=1.0):
    """The loose pump handle: an iron bar with a wooden grip."""
    return (rect(-110 * s, -9 * s, 160 * s, 18 * s, TIDE, 8 * s) + rect(40 * s, -14 * s, 80 * s, 28 * s, DRIFT, 12 * s)
            + circle(-100 * s, 0, 12 * s, TIDE) + circle(-100 * s, 0, 5 * s, OUTLINE, 0) + highlight(50 * s, -9 * s, 60 * s, 5 * s, 2 * s))


def glow_lantern(s=1.0, glow=True):
    """The ferry-keeper's glow-worm lantern: a glass lantern of tiny lights."""
    g = ""
    if glow:
        g += circle(0, 10 * s, 90 * s, AMBER, 0, 0.25) + circle(0, 10 * s, 60 * s, AMBER, 0, 0.3)
    g += path(d("M%s %s q%s %s %s %s", -20 * s, -66 * s, 20 * s, -30 * s, 40 * s, 0), "none", 5 * s)  # handle
    g += rect(-34 * s, -64 * s, 68 * s, 14 * s, PEAT, 4 * s) + rect(-40 * s, 52 * s, 80 * s, 16 * s, PEAT, 4 * s)
    g += rect(-30 * s, -50 * s, 60 * s, 102 * s, MARSH, 10 * s, None, 0.55)
    for dx, dy in ((-12, -30), (10, -18), (-6, -4), (14, 8), (-14, 16), (4, 28), (-4, 40), (16, 38)):
        g += circle(dx * s, dy * s, 4 * s, AMBER if glow else FOAM, 0)
    return g + highlight(-24 * s, -44 * s, 8 * s, 80 * s, 4 * s)


def crab(s=1.0):
    g = ellipse(0, 0, 26 * s, 16 * s, CORAL)
    for k in (-1, 1):
        for i in range(3):
            g += line(k * 18 * s, (4 + i * 5) * s, k * (34 + i * 4) * s, (14 + i * 6) * s, 3 * s)
        g += line(k * 20 * s, -6 * s, k * 34 * s, -20 * s, 4 * s) + ellipse(k * 38 * s, -24 * s, 9 * s, 7 * s, CORAL)
    g += circle(-7 * s, -14 * s, 4 * s, FOAM, 2 * s) + circle(7 * s, -14 * s, 4 * s, FOAM, 2 * s)
    return g


def driftwood(s=1.0):
    """A bundle of dry driftwood tied with twine."""
    g = ""
    for i, (y, l, a) in enumerate(((-14, 150, -6), (0, 170, 3), (14, 140, -2), (-4, 120, 10))):
        g += ('<g transform="rotate(%d)">' % a) + rect(-l / 2 * s, (y - 7) * s, l * s, 14 * s, DRIFT, 7 * s) + "</g>"
    g += rect(-30 * s, -24 * s, 10 * s, 48 * s, CORAL, 3 * s) + rect(24 * s, -24 * s, 10 * s, 48 * s, CORAL, 3 * s)
    return g


def fire_pit(state="cold", key=True):
    """The fire pit: a ring of beach stones round a hollow. state: cold (a
    heap of grey ash, the sooty key lying in it), wood (driftwood laid
    crosswise), lit (burning)."""
    g = ellipse(0, 24, 130, 46, OUTLINE, 0, 0.6)  # the hollow
    if state == "cold":
        g += ellipse(0, 18, 96, 28, DRIFT) + ellipse(-20, 10, 40, 12, FOAM, 0, 0.4) + ellipse(30, 22, 30, 8, OUTLINE, 0, 0.25)
        if key:
            g += rect(-16, 8, 56, 11, PEAT, 4) + circle(-26, 13, 12, PEAT) + circle(-26, 13, 5, DRIFT, 0) + glint(24, 0, 16)
    if state in ("wood", "lit"):
        for a in (-16, 16, 0):
            g += '<g transform="translate(0,14) rotate(%d)">' % a + rect(-84, -9, 168, 18, DRIFT, 9) + "</g>"
    if state == "lit":
        g += circle(0, -20, 130, AMBER, 0, 0.2)
        g += path("M-70 16 Q-66 -50 -34 -90 Q-20 -40 -2 -120 Q22 -56 36 -88 Q70 -44 70 16 Z", CORAL, 3)
        g += path("M-36 16 Q-24 -40 0 -66 Q20 -34 36 16 Z", AMBER, 0)
    for i in range(12):  # the ring of stones
        a = math.pi * 2 * i / 12
        x, y = 124 * math.cos(a), 24 + 40 * math.sin(a)
        g += ellipse(x, y, 24, 15, FOAM if i % 3 == 0 else DRIFT, 3)
    return g


def burning_stick(s=1.0):
    g = ('<g transform="rotate(-35)">' + rect(-90 * s, -9 * s, 150 * s, 18 * s, DRIFT, 8 * s)
         + path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z", 50 * s, -14 * s, 70 * s, -60 * s, 84 * s, -40 * s,
                  96 * s, -70 * s, 104 * s, -20 * s, 118 * s, 0, 60 * s, 14 * s), CORAL, 3 * s)
         + path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 62 * s, -8 * s, 80 * s, -34 * s, 92 * s, -12 * s, 96 * s, 6 * s, 62 * s, 8 * s), AMBER, 0)
         + "</g>")
    return g


def smokehouse(smoking=False):
    """The small tarred smokehouse with its tin chimney; its front's centre
    at (0, 0)."""
    g = rect(-80, -120, 160, 240, PEAT, 6)
    for i in range(1, 4):
        g += line(-80 + i * 40, -116, -80 + i * 40, 116, 3, OUTLINE, 0.35)
    g += polygon(P(-100, -110, 0, -170, 100, -110), DRIFT) + rect(30, -210, 26, 80, TIDE, 3)
    g += rect(-50, -40, 100, 150, DRIFT, 5) + circle(30, 34, 6, AMBER)  # door
    if smoking:
        for i, (dx, r) in enumerate(((0, 18), (10, 24), (-6, 30), (14, 36))):
            g += circle(43 + dx, -230 - i * 40, r, FOAM, 0, 0.55 - i * 0.1)
    return g


def stove(lit=False):
    """The smokehouse's iron stove; its pipe rises to (60, -420) (the pipe's
    top, where the smoke leaves). Stove's centre at (0, 0)."""
    g = rect(40, -420, 40, 320, TIDE, 6) + shade(64, -416, 12, 312)
    g += rect(-140, -110, 280, 200, TIDE, 20) + highlight(-120, -96, 240, 12, 6)
    g += rect(-150, -130, 300, 30, TIDE, 8)
    g += rect(-90, -60, 130, 100, OUTLINE, 10, None, 0.85)  # the firebox mouth
    if lit:
        g += path("M-80 36 Q-70 -10 -40 -40 Q-30 0 -10 -50 Q10 -10 30 36 Z", CORAL, 0) + path("M-60 36 Q-40 0 -20 36 Z", AMBER, 0)
        g += circle(-25, -10, 90, AMBER, 0, 0.2)
    g += rect(-120, 90, 30, 40, TIDE, 4) + rect(90, 90, 30, 40, TIDE, 4)
    return g


def puff(s=1.0):
    """One puff of smoke."""
    return (circle(0, 0, 40 * s, FOAM, 3 * s, 0.9) + circle(-26 * s, 10 * s, 26 * s, FOAM, 3 * s, 0.9)
            + circle(24 * s, 12 * s, 28 * s, FOAM, 3 * s, 0.9) + circle(0, 14 * s, 30 * s, FOAM, 0, 0.9))


def icon_puff():
    return (circle(0, 0, 26, DRIFT) + circle(-18, 8, 17, DRIFT) + circle(17, 9, 18, DRIFT)
            + circle(0, 10, 20, DRIFT, 0) + highlight(-12, -16, 14, 6, 3))


def icon_fish():
    return ('<g transform="rotate(90)">' + fish(1.4, False) + "</g>")


def icon_crab():
    return crab(1.3)


def pips(n, s=1.0):
    """A brass dial face with n pips (1 to 6), as on a die."""
    spots = {1: [(0, 0)], 2: [(-18, -18), (18, 18)], 3: [(-20, -20), (0, 0), (20, 20)],
             4: [(-18, -18), (18, -18), (-18, 18), (18, 18)], 5: [(-20, -20), (20, -20), (0, 0), (-20, 20), (20, 20)],
             6: [(-18, -22), (18, -22), (-18, 0), (18, 0), (-18, 22), (18, 22)]}[n]
    g = circle(0, 0, 48 * s, AMBER) + circle(0, 0, 40 * s, FOAM, 3 * s)
    for x, y in spots:
        g += circle(x * s, y * s, 7 * s, PEAT, 0)
    return g


# ---------------------------------------------------------------- the far bank


def otter_statue(holding=False, glow=False):
    """A stone otter on its plinth, standing up, paws held out in front;
    holding: a glass float in its paws. Plinth's top centre at (0, 80)."""
    stone, dark = DRIFT, PEAT
    g = rect(-70, 80, 140, 70, stone, 6) + shade(-70, 130, 140, 20, 6) + line(-70, 100, 70, 100, 3, OUTLINE, 0.4)
    g += path("M-40 80 Q-56 0 -34 -70 Q0 -96 34 -70 Q56 0 40 80 Z", stone)  # body
    g += path("M30 70 Q80 60 90 20", "none", 16, outline_colour=OUTLINE) + path("M30 70 Q80 60 90 20", "none", 9, outline_colour=stone)  # tail
    g += ellipse(0, -92, 34, 28, stone) + ellipse(0, -78, 18, 12, FOAM, 3, 0.7)  # head, muzzle
    g += circle(-26, -112, 9, stone) + circle(26, -112, 9, stone)
    eye = AMBER if glow else OUTLINE
    g += circle(-12, -98, 5, eye, 0) + circle(12, -98, 5, eye, 0) + circle(0, -84, 5, OUTLINE, 0)
    g += ellipse(-22, -20, 16, 11, stone) + ellipse(22, -20, 16, 11, stone)  # paws held out
    if holding:
        g += glass_float(0, -34, 0.55)
    g += highlight(-28, -60, 10, 80, 5)
    return g


def glass_float(x=0, y=0, s=1.0):
    """A green glass fishing float in its net of string."""
    g = circle(x, y, 40 * s, MARSH, None, 0.9)
    g += path(d("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s", x - 40 * s, y, x, y - 20 * s, x + 40 * s, y, x - 28 * s, y - 28 * s, x, y + 10 * s, x + 28 * s, y + 28 * s), "none", 3 * s, outline_colour=DRIFT)
    g += line(x, y - 40 * s, x, y + 40 * s, 3 * s, DRIFT) + highlight(x - 24 * s, y - 26 * s, 14 * s, 10 * s, 5 * s)
    return g


def snorkel(s=1.0):
    return (path(d("M%s %s V%s Q%s %s %s %s H%s", 0, -90 * s, 40 * s, 0, 70 * s, -40 * s, 70 * s, -60 * s), "none", 22 * s, outline_colour=OUTLINE)
            + path(d("M%s %s V%s Q%s %s %s %s H%s", 0, -90 * s, 40 * s, 0, 70 * s, -40 * s, 70 * s, -60 * s), "none", 14 * s, outline_colour=CORAL)
            + rect(-12 * s, -104 * s, 24 * s, 18 * s, AMBER, 4 * s) + rect(-70 * s, 54 * s, 30 * s, 26 * s, PEAT, 8 * s))


def goggles(s=1.0):
    g = path(d("M%s %s Q%s %s %s %s", -80 * s, 0, 0, -40 * s, 80 * s, 0), "none", 8 * s, outline_colour=OUTLINE)
    for k in (-1, 1):
        g += rect((k * 40 - 30) * s, -22 * s, 60 * s, 44 * s, TIDE, 18 * s) + rect((k * 40 - 22) * s, -14 * s, 44 * s, 28 * s, FOAM, 12 * s, None, 0.7)
        g += highlight((k * 40 - 16) * s, -10 * s, 12 * s, 8 * s, 4 * s)
    return g + rect(-10 * s, -6 * s, 20 * s, 12 * s, TIDE, 4 * s)


def frog(pose="sit", s=1.0):
    """The green frog. pose: sit, jump (in the air), tongue (catching)."""
    g = ""
    if pose == "jump":
        g += path("M-30 20 L-70 60 M30 20 L70 60", "none", 12, outline_colour=MARSH)
    g += ellipse(0, 10, 60, 40, MARSH) + ellipse(0, 22, 36, 20, AMBER, 3, 0.6)
    g += circle(-28, -24, 16, MARSH) + circle(28, -24, 16, MARSH)
    g += circle(-28, -26, 8, FOAM, 2) + circle(28, -26, 8, FOAM, 2) + circle(-28, -26, 4, OUTLINE, 0) + circle(28, -26, 4, OUTLINE, 0)
    g += path("M-24 14 Q0 28 24 14", "none", 4)
    if pose == "tongue":
        g += path("M0 20 Q-60 -10 -120 -50", "none", 8, outline_colour=CORAL) + circle(-120, -50, 10, CORAL, 3)
    if pose != "jump":
        g += ellipse(-46, 44, 26, 10, MARSH) + ellipse(46, 44, 26, 10, MARSH)
    return g


def lily_pad(s=1.0, flower=True):
    g = path(d("M%s %s A%s %s 0 1 1 %s %s L%s %s Z", 0, -10 * s, 110 * s, 46 * s, 20 * s, -44 * s, 0, 0), MARSH)
    g += line(0, 0, -60 * s, 20 * s, 3 * s, OUTLINE, 0.4) + line(0, 0, 60 * s, 24 * s, 3 * s, OUTLINE, 0.4)
    if flower:
        g += ellipse(70 * s, 10 * s, 20 * s, 12 * s, FOAM) + ellipse(70 * s, 2 * s, 10 * s, 10 * s, CORAL, 3 * s, 0.8)
    return g


def small_key(s=1.0, ribbon=True):
    """The lodge's little brass key on a lavender ribbon."""
    g = ""
    if ribbon:
        g += path(d("M%s %s q%s %s %s %s", -40 * s, 0, -30 * s, -30 * s, -10 * s, -50 * s), "none", 8 * s, outline_colour=HEATHER)
    g += circle(-30 * s, 0, 18 * s, AMBER) + circle(-30 * s, 0, 7 * s, OUTLINE, 0)
    g += rect(-14 * s, -6 * s, 70 * s, 12 * s, AMBER, 4 * s) + rect(40 * s, 4 * s, 10 * s, 14 * s, AMBER, 2 * s) + rect(26 * s, 4 * s, 8 * s, 10 * s, AMBER, 2 * s)
    return g


def log_bridge():
    """The beaver's bridge: logs lashed side by side across the creek."""
    g = ""
    for i in range(6):
        y = -50 + i * 20
        g += rect(-170, y, 340, 20, DRIFT, 10) + ellipse(170, y + 10, 8, 10, FOAM, 3)
    g += line(-120, -54, -120, 74, 5, PEAT) + line(120, -54, 120, 74, 5, PEAT)
    return g


def raft(on_mud=False):
    g = ""
    for i in range(5):
        g += rect(-150 + i * 60, -40, 58, 80, DRIFT, 10)
    g += rect(-160, -10, 320, 16, PEAT, 4, 0, 0.6)
    if on_mud:
        g += ellipse(0, 40, 200, 20, PEAT, 0, 0.5)
    return g


def pole():
    return line(-20, 160, 60, -220, 10, OUTLINE) + line(-20, 160, 60, -220, 6, DRIFT)


def oil_can(s=1.0):
    g = path(d("M%s %s L%s %s L%s %s L%s %s Z", -40 * s, 50 * s, 40 * s, 50 * s, 30 * s, -20 * s, -30 * s, -20 * s), CORAL)
    g += path(d("M%s %s L%s %s", 20 * s, -20 * s, 80 * s, -90 * s), "none", 10 * s) + ellipse(0, -20 * s, 30 * s, 8 * s, AMBER, 3 * s)
    g += path(d("M%s %s Q%s %s %s %s", -30 * s, 0, -70 * s, 10 * s, -30 * s, 40 * s), "none", 6 * s)
    return g + highlight(-24 * s, -10 * s, 10 * s, 50 * s, 4 * s)


def fly_jar(s=1.0, fly=True):
    g = rect(-34 * s, -40 * s, 68 * s, 90 * s, FOAM, 14 * s, None, 0.55) + rect(-38 * s, -54 * s, 76 * s, 18 * s, CORAL, 4 * s)
    for dx in (-16, 0, 16):
        g += line(dx * s, -60 * s, dx * s, -48 * s, 2 * s)
    if fly:
        g += ellipse(4 * s, 6 * s, 10 * s, 7 * s, OUTLINE, 0) + ellipse(-4 * s, -2 * s, 9 * s, 5 * s, FOAM, 2 * s, 0.8) + ellipse(12 * s, -2 * s, 9 * s, 5 * s, FOAM, 2 * s, 0.8)
    return g + highlight(-26 * s, -30 * s, 8 * s, 60 * s, 4 * s)


def tool_hut():
    g = rect(-70, -60, 140, 120, PEAT, 5) + polygon(P(-90, -56, 0, -110, 90, -56), CORAL)
    g += rect(-40, -20, 80, 50, DRIFT, 4) + line(-40, 5, 40, 5, 3) + line(0, -20, 0, 30, 3)
    return g


def lodge(door_open=False):
    """The beaver's lodge: a dome of sticks and mud with a little round door."""
    g = path("M-200 80 Q-180 -130 0 -150 Q180 -130 200 80 Z", PEAT)
    for i in range(14):
        a = -160 + i * 24
        g += line(a, 80 - (i % 3) * 10, a + 40, -100 + (i * 37) % 150, 6, DRIFT)
    g += path("M-200 80 Q-180 -130 0 -150 Q180 -130 200 80 Z", "none")
    g += circle(0, 20, 62, DRIFT) + circle(0, 20, 52, OUTLINE if door_open else CORAL, None, 0.85 if door_open else None)
    if door_open:
        g += circle(0, 30, 30, AMBER, 0, 0.3) + ellipse(-64, 20, 16, 52, CORAL)
    else:
        g += circle(26, 20, 6, AMBER) + rect(20, 30, 10, 14, OUTLINE, 2, 0)
    return g


def beaver(pose="sit", goggles_on=False, snorkel_on=False, shell=False):
    """The beaver, sitting up facing front. pose: sit, sad, talk, dive."""
    g = ""
    if pose == "dive":
        g += ellipse(0, 60, 120, 40, TIDE, 0, 0.8)
        g += path("M-20 60 Q0 -40 60 0", "none", 26, outline_colour=OUTLINE) + path("M-20 60 Q0 -40 60 0", "none", 18, outline_colour=DRIFT)
        g += ellipse(80, 40, 46, 18, PEAT)  # the flat tail going under
        return g
    g += ellipse(0, 120, 60, 22, PEAT)  # tail flat behind
    g += path("M-70 110 Q-90 -10 -40 -70 Q0 -90 40 -70 Q90 -10 70 110 Z", DRIFT)
    g += ellipse(0, 40, 44, 56, FOAM, 3, 0.6)  # belly
    g += ellipse(0, -100, 56, 46, DRIFT) + circle(-44, -132, 14, DRIFT) + circle(44, -132, 14, DRIFT)
    g += ellipse(0, -80, 26, 18, FOAM, 3, 0.8) + ellipse(0, -90, 10, 7, OUTLINE, 0)
    g += rect(-10, -72, 9, 16, FOAM, 2) + rect(1, -72, 9, 16, FOAM, 2)  # the teeth
    if pose == "sad":
        g += line(-30, -118, -14, -112, 4) + line(14, -112, 30, -118, 4)
    else:
        g += circle(-20, -112, 6, OUTLINE, 0) + circle(20, -112, 6, OUTLINE, 0)
    if goggles_on:
        g += moved(goggles(0.55), 0, -112)
    if snorkel_on:
        g += moved(snorkel(0.5), 56, -110)
    if pose == "talk":
        g += ellipse(-70, -20, 16, 34, DRIFT) + ellipse(90, -60, 16, 30, DRIFT)  # paws waving
    else:
        g += ellipse(-40, -10, 16, 22, DRIFT) + ellipse(40, -10, 16, 22, DRIFT)
    if shell:
        g += spiral_shell(0, -10, 0.8)
    return g


def spiral_shell(x=0, y=0, s=1.0):
    g = path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", x - 50 * s, y + 30 * s, x - 60 * s, y - 40 * s, x, y - 50 * s, x + 60 * s, y - 40 * s, x + 50 * s, y + 30 * s), FOAM)
    g += path(d("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s", x, y + 20 * s, -30 * s, 0, -30 * s, -30 * s, 0, -24 * s, 30 * s, -24 * s, 20 * s, 0, 20 * s, 20 * s), "none", 4 * s, outline_colour=CORAL)
    return g + highlight(x - 30 * s, y - 30 * s, 14 * s, 10 * s, 5 * s)


def treasure_chest(open_=False, float_in=False):
    g = rect(-150, -20, 300, 140, CORAL, 10) + rect(-150, -20, 300, 18, AMBER, 4)
    for x in (-110, 110):
        g += rect(x - 8, -20, 16, 140, AMBER, 2)
    if open_:
        g += rect(-150, -120, 300, 100, CORAL, 10) + shade(-150, -120, 300, 100, 10)
        g += rect(-130, -10, 260, 40, OUTLINE, 6, 0, 0.7)
        g += spiral_shell(-70, 0, 0.45) + circle(60, 4, 14, AMBER) + circle(90, 10, 12, AMBER)
        if float_in:
            g += glass_float(0, -10, 0.5)
    else:
        g += path("M-150 -20 Q0 -110 150 -20 Z", CORAL) + rect(-34, 10, 68, 60, AMBER, 8) + circle(0, 32, 10, PEAT, 0)
    return g


def colour_wheel(colour):
    """One wheel of the chest's lock: a brass ring with a coloured glass."""
    return circle(0, 0, 50, AMBER) + circle(0, 0, 38, colour) + highlight(-22, -26, 16, 10, 5)


def signal_lantern(oiled=False, flash=None):
    """The signal lantern on its post: a square lantern with a drum of
    coloured panes; flash: the colour showing (lit) or None."""
    g = rect(-14, 140, 28, 260, PEAT, 4)
    g += rect(-80, -20, 160, 170, TIDE, 14) + rect(-90, -40, 180, 30, TIDE, 8) + polygon(P(-70, -40, 0, -100, 70, -40), TIDE)
    g += rect(-60, 0, 120, 130, flash or (OUTLINE if not oiled else PEAT), 10, None, 0.9 if not flash else None)
    if flash:
        g += circle(0, 65, 160, flash, 0, 0.35) + circle(0, 65, 40, FOAM, 0, 0.6)
    g += line(-60, 65, 60, 65, 4) + line(0, 0, 0, 130, 4)
    g += rect(-20, -130, 40, 30, TIDE, 6) + rect(-8, -150, 16, 24, TIDE, 4)  # the oil cap
    return g


def mill():
    """The tide mill: stone walls, slate roof, the big waterwheel at the left."""
    g = rect(-60, -240, 360, 380, DRIFT, 6) + polygon(P(-80, -230, 120, -330, 320, -230), PEAT)
    for y in (-170, -100, -30, 40, 110):
        g += line(-60, y, 300, y, 3, OUTLINE, 0.25)
    g += rect(40, -180, 70, 60, AMBER, 5, None, 0.7) + rect(190, -180, 70, 60, AMBER, 5, None, 0.7)
    g += rect(150 - 65, -40, 130, 180, PEAT, 8)  # door
    g += circle(150, 30, 8, AMBER)
    return g


def waterwheel(turning=False, jammed=True):
    g = circle(0, 0, 150, DRIFT, None, 0.25) + circle(0, 0, 150, "none", 14) + circle(0, 0, 30, PEAT)
    off = 15 if turning else 0
    for i in range(8):
        a = math.radians(i * 45 + off)
        g += line(0, 0, 150 * math.cos(a), 150 * math.sin(a), 10, PEAT)
        bx, by = 160 * math.cos(a), 160 * math.sin(a)
        g += rect(bx - 22, by - 14, 44, 28, DRIFT, 4)
    if jammed:
        g += line(-160, 120, 40, 170, 14, OUTLINE) + line(-160, 120, 40, 170, 8, DRIFT)  # a branch caught
    if turning:
        g += path("M-150 130 Q-120 90 -80 130", "none", 8, outline_colour=FOAM) + circle(-140, 80, 10, FOAM, 0, 0.8) + circle(-100, 60, 8, FOAM, 0, 0.8)
    return g


def iron_bar(s=1.0):
    return rect(-110 * s, -10 * s, 220 * s, 20 * s, TIDE, 8 * s) + rect(-118 * s, -16 * s, 20 * s, 32 * s, TIDE, 4 * s) + highlight(-90 * s, -6 * s, 170 * s, 5 * s, 2 * s)


def bell(s=1.0, swing=0):
    a = swing * 16
    return ('<g transform="rotate(%s 0 %s)">' % (num(a), num(-40 * s))
            + path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", -30 * s, 30 * s, -30 * s, -40 * s, 0, -40 * s, 30 * s, -40 * s, 30 * s, 30 * s), AMBER)
            + rect(-36 * s, 26 * s, 72 * s, 10 * s, AMBER, 4 * s) + highlight(-20 * s, -26 * s, 8 * s, 40 * s, 4 * s) + "</g>")


def gears(turning=False):
    g = ""
    for cx, cy, r, n in ((-160, 60, 120, 12), (90, -20, 80, 9), (230, 90, 60, 7)):
        off = (15 if turning else 0) * (1 if r > 70 else -1)
        for i in range(n):
            a = math.radians(i * 360 / n + off)
            g += rect(cx + (r + 8) * math.cos(a) - 12, cy + (r + 8) * math.sin(a) - 12, 24, 24, PEAT, 4)
        g += circle(cx, cy, r, DRIFT) + circle(cx, cy, r * 0.3, PEAT)
    return g


def bell_locker(open_=False, goggles_in=True, float_in=True):
    g = rect(-240, -200, 480, 400, TIDE, 14) + highlight(-224, -186, 448, 12, 6)
    if open_:
        g += rect(-220, -180, 440, 360, OUTLINE, 8, 0, 0.75) + polygon(P(240, -200, 320, -170, 320, 170, 240, 200), TIDE)
        g += rect(-220, 60, 440, 14, DRIFT, 3)
        if goggles_in:
            g += moved(goggles(1.0), -130, 20)
        if float_in:
            g += glass_float(140, 20, 0.9)
    return g


def lamp(hood=True, lit=False, ring_colours=None):
    """The lighthouse's great lamp: a brass base, its tall lens of three glass
    rings (ring_colours, top to bottom), under a canvas hood or bare."""
    g = rect(-130, 200, 260, 60, AMBER, 8) + rect(-100, 260, 200, 80, PEAT, 6)
    if hood:
        g += path("M-150 210 Q-170 -120 0 -200 Q170 -120 150 210 Z", FOAM) + line(-100, 190, -60, -140, 3, OUTLINE, 0.3) + line(90, 190, 50, -140, 3, OUTLINE, 0.3)
        g += rect(-150, 180, 300, 30, DRIFT, 6) + path("M-140 200 q20 20 40 0 t40 0 t40 0 t40 0 t40 0 t40 0 t40 0", "none", 4)
        return g
    colours = ring_colours or [FOAM, FOAM, FOAM]
    if lit:
        g += circle(0, 30, 260, AMBER, 0, 0.3)
    for (y, c) in zip((-150, -20, 110), colours):
        g += rect(-110, y - 60, 220, 120, c, 30, None, 0.9) + line(-110, y, 110, y, 3, OUTLINE, 0.4)
        g += highlight(-90, y - 50, 30, 100, 10)
    g += rect(-120, -220, 240, 20, AMBER, 6) + polygon(P(-100, -220, 0, -280, 100, -220), AMBER)
    if lit:
        g += circle(0, -20, 80, FOAM, 0, 0.7)
    return g
