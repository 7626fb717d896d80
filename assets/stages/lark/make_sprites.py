"""Lark's pictures, assets/sprites/lark/: every room view and its states,
the close-ups, animation frames, dials and item pictures.

The pictures are composed from a small set of drawn objects, so a thing looks
the same in its room view and in its close-up, and hot spots (DESIGN.md) sit
over the objects placed here at the same room coordinates. Regenerate with
`make stages`.
"""
import math

from stagekit import palette
from stagekit.item_pictures import closeup_frame, save_item_pictures
from stagekit.outline import COLOUR as OUTLINE, SMALL_WIDTH, outline
from stagekit.palette import highlight, shade
import layout
from stagekit.room_view import place, save_part, save_view
from stagekit.shapes import glint, star
from stagekit.stage import save_picture
from stagekit.svg import circle, document, ellipse, faded, group, line, moved, num, path, polygon, rect

SNOW, FROST, DUSK, OCHRE, WALNUT, HEARTH, STRAW, MOSS = palette.use(
    snow="#F4EEE2", frost="#9CC3D5", dusk="#4A6E8A", ochre="#C9874A", walnut="#7A4B2E", hearth="#D8583F",
    straw="#E9C46A", moss="#6E9B5A", highlight="snow")
COL = {"red": HEARTH, "yellow": STRAW, "blue": DUSK, "green": MOSS}  # the puzzle colours


# ---------------------------------------------------------------- small things


def snowflake(x, y, r, color=SNOW, w=3):
    s = ""
    for i in range(3):
        a = i * math.pi / 3
        s += line(x - r * math.cos(a), y - r * math.sin(a), x + r * math.cos(a), y + r * math.sin(a), w, color)
    return s


def note(x, y, color, s=1.0):
    return (ellipse(x, y + 22 * s, 13 * s, 10 * s, color) + rect(x + 9 * s, y - 24 * s, 6 * s, 48 * s, OUTLINE, 2, 0)
            + path("M%s %s q%s %s %s %s" % (num(x + 12 * s), num(y - 24 * s), num(18 * s), num(6 * s), num(16 * s), num(24 * s)), "none", 5 * s))


def key(x, y, s=1.0, color=STRAW, bow="ring"):
    g = rect(x - 5 * s, y - 6 * s, 70 * s, 12 * s, color, 4 * s)
    g += rect(x + 45 * s, y + 4 * s, 10 * s, 16 * s, color, 2 * s) + rect(x + 58 * s, y + 4 * s, 8 * s, 12 * s, color, 2 * s)
    if bow == "lark":
        bx = x - 26 * s  # a little lark for a bow: tail, body, head, beak
        g += polygon([(bx + 10 * s, y), (bx + 34 * s, y - 14 * s), (bx + 34 * s, y + 12 * s)], color)
        g += ellipse(bx, y + 2 * s, 22 * s, 15 * s, color) + circle(bx - 16 * s, y - 12 * s, 11 * s, color)
        g += polygon([(bx - 26 * s, y - 15 * s), (bx - 40 * s, y - 10 * s), (bx - 26 * s, y - 7 * s)], color)
        g += polygon([(bx - 18 * s, y - 22 * s), (bx - 14 * s, y - 34 * s), (bx - 8 * s, y - 20 * s)], color)  # crest
        g += circle(bx - 18 * s, y - 13 * s, 3 * s, OUTLINE, 0) + path("M%s %s q%s %s %s 0" % (num(bx - 8 * s), num(y + 2 * s), num(10 * s), num(-10 * s), num(20 * s)), "none", 2.5 * s)
    else:
        g += circle(x - 18 * s, y, 20 * s, color) + circle(x - 18 * s, y, 8 * s, OUTLINE, 0, 0.7)
    return g


def cell(x, y, s=1.0):
    return (rect(x - 16 * s, y - 40 * s, 32 * s, 80 * s, DUSK, 6 * s) + rect(x - 16 * s, y - 40 * s, 32 * s, 22 * s, OCHRE, 6 * s)
            + rect(x - 7 * s, y - 50 * s, 14 * s, 10 * s, STRAW, 2 * s) + highlight(x - 10 * s, y - 30 * s, 6 * s, 60 * s, 3))


def lark_bird(x, y, s=1.0, pose="sit", beak=None):
    """The skylark, facing left. pose: sit, fly, sing, sulk."""
    g = ""
    if pose == "fly":
        g += path("M%s %s l%s %s l%s %s z" % (num(x - 10 * s), num(y - 10 * s), num(40 * s), num(-70 * s), num(30 * s), num(70 * s)), WALNUT)
    g += ellipse(x, y, 46 * s, 32 * s, OCHRE)  # body
    g += path("M%s %s l%s %s l%s %s z" % (num(x + 36 * s), num(y - 6 * s), num(44 * s), num(-14 * s), num(-6 * s), num(26 * s)), WALNUT)  # tail
    g += ellipse(x - 8 * s, y + 14 * s, 26 * s, 14 * s, SNOW, 0, 0.8)  # breast
    g += circle(x - 38 * s, y - 24 * s, 22 * s, OCHRE)  # head
    g += path("M%s %s l%s %s l%s %s z" % (num(x - 44 * s), num(y - 44 * s), num(6 * s), num(-18 * s), num(10 * s), num(16 * s)), WALNUT)  # crest
    if pose == "sing":
        g += polygon([(x - 58 * s, y - 30 * s), (x - 86 * s, y - 40 * s), (x - 60 * s, y - 22 * s)], STRAW)
        g += polygon([(x - 58 * s, y - 22 * s), (x - 84 * s, y - 10 * s), (x - 60 * s, y - 16 * s)], STRAW)
    else:
        g += polygon([(x - 58 * s, y - 28 * s), (x - 80 * s, y - 20 * s), (x - 58 * s, y - 18 * s)], STRAW)
    if pose == "sulk":
        g += line(x - 50 * s, y - 30 * s, x - 38 * s, y - 28 * s, 4 * s)
    elif pose == "beam":  # eyes shut in a smile, rosy cheek
        g += path("M%s %s q%s %s %s 0" % (num(x - 52 * s), num(y - 27 * s), num(7 * s), num(-8 * s), num(14 * s)), "none", 3.5 * s)
        g += circle(x - 36 * s, y - 16 * s, 6 * s, HEARTH, 0, 0.5)
    else:
        g += circle(x - 44 * s, y - 28 * s, 4.5 * s, OUTLINE, 0)
    if pose != "fly":
        g += path("M%s %s c%s %s %s %s %s %s" % (num(x - 8 * s), num(y - 4 * s), num(14 * s), num(-10 * s), num(36 * s), num(-6 * s), num(40 * s), num(10 * s)), WALNUT)  # wing
        g += line(x - 10 * s, y + 30 * s, x - 14 * s, y + 44 * s, 4 * s) + line(x + 6 * s, y + 30 * s, x + 4 * s, y + 44 * s, 4 * s)
    if beak == "key":
        g += key(x - 80 * s, y - 12 * s, 0.45 * s)
    if beak == "millet":
        g += millet(x - 86 * s, y - 14 * s, 0.4 * s)
    return g


def millet(x, y, s=1.0):
    g = path("M%s %s q%s %s %s %s" % (num(x), num(y + 60 * s), num(10 * s), num(-60 * s), num(40 * s), num(-110 * s)), "none", 6 * s)
    for i in range(7):
        g += ellipse(x + (6 + i * 5) * s, y + (30 - i * 17) * s, 12 * s, 8 * s, STRAW)
    return g


def mouse(x, y, s=1.0, eating=False):
    g = ellipse(x, y + 20 * s, 40 * s, 46 * s, "#B9AFA6")
    g += circle(x - 30 * s, y - 40 * s, 20 * s, "#B9AFA6") + circle(x + 30 * s, y - 40 * s, 20 * s, "#B9AFA6")
    g += circle(x - 30 * s, y - 40 * s, 10 * s, HEARTH, 0, 0.5) + circle(x + 30 * s, y - 40 * s, 10 * s, HEARTH, 0, 0.5)
    g += ellipse(x, y - 14 * s, 30 * s, 26 * s, "#B9AFA6")
    g += circle(x - 11 * s, y - 20 * s, 4 * s, OUTLINE, 0) + circle(x + 11 * s, y - 20 * s, 4 * s, OUTLINE, 0) + circle(x, y - 6 * s, 6 * s, HEARTH, 0)
    if eating:
        g += polygon([(x - 20 * s, y + 14 * s), (x + 24 * s, y + 4 * s), (x + 16 * s, y + 30 * s)], STRAW)
    return g


def mole(x, y, s=1.0, glasses=False, look=0, blink=False):
    g = ellipse(x, y + 24 * s, 48 * s, 50 * s, "#4B4056")
    g += ellipse(x + look * 12 * s, y - 14 * s, 38 * s, 32 * s, "#4B4056")
    g += ellipse(x + look * 26 * s, y - 2 * s, 16 * s, 12 * s, "#E59A8C")
    g += ellipse(x - 44 * s, y + 40 * s, 16 * s, 10 * s, "#E59A8C") + ellipse(x + 44 * s, y + 40 * s, 16 * s, 10 * s, "#E59A8C")
    ex = x + look * 18 * s
    if blink:
        g += line(ex - 20 * s, y - 22 * s, ex - 8 * s, y - 22 * s, 3 * s, SNOW) + line(ex + 8 * s, y - 22 * s, ex + 20 * s, y - 22 * s, 3 * s, SNOW)
    else:
        g += circle(ex - 14 * s, y - 22 * s, 3.5 * s, SNOW, 0) + circle(ex + 14 * s, y - 22 * s, 3.5 * s, SNOW, 0)
    if glasses:
        g += circle(ex - 14 * s, y - 22 * s, 11 * s, "none", 4 * s) + circle(ex + 14 * s, y - 22 * s, 11 * s, "none", 4 * s)
    return g


def glasses_pair(x, y, s=1.0):
    return (circle(x - 34 * s, y, 26 * s, FROST) + circle(x + 34 * s, y, 26 * s, FROST)
            + highlight(x - 48 * s, y - 14 * s, 12 * s, 8 * s, 3) + highlight(x + 20 * s, y - 14 * s, 12 * s, 8 * s, 3)
            + line(x - 8 * s, y - 4 * s, x + 8 * s, y - 4 * s) + line(x - 60 * s, y - 6 * s, x - 74 * s, y - 20 * s) + line(x + 60 * s, y - 6 * s, x + 74 * s, y - 20 * s))


def cheese(x, y, s=1.0, glass=False):
    """A wedge of cheese; glass: only the frosty tint of a glass dome over
    its shape (drawn over the cheese, it looks as if seen through glass)."""
    side = [(x - 50 * s, y + 26 * s), (x + 50 * s, y + 26 * s), (x + 50 * s, y - 10 * s), (x - 50 * s, y + 2 * s)]
    top = [(x - 50 * s, y + 2 * s), (x + 50 * s, y - 10 * s), (x + 30 * s, y - 28 * s)]
    if glass:
        return polygon(side, FROST, 0, 0.35) + polygon(top, FROST, 0, 0.35)
    return (polygon(side, STRAW) + polygon(top, "#F2D98C")
            + circle(x - 10 * s, y + 12 * s, 6 * s, OCHRE, 0) + circle(x + 26 * s, y + 8 * s, 5 * s, OCHRE, 0))


def cog(x, y, s=1.0):
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        r = 40 * s if i % 2 == 0 else 30 * s
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    return polygon(pts, STRAW) + circle(x, y, 12 * s, WALNUT) + highlight(x - 24 * s, y - 26 * s, 16 * s, 8 * s, 4)


def figure(x, y, kind, s=1.0):
    """Wooden weather figures on a round foot."""
    g = ellipse(x, y + 46 * s, 34 * s, 12 * s, WALNUT)
    g += rect(x - 8 * s, y + 20 * s, 16 * s, 28 * s, OCHRE, 3 * s)
    if kind == "sun":
        g += star(x, y - 8 * s, 44 * s, STRAW, 8, 0.62)  # its rays, outlined so that they read on wood too
        g += circle(x, y - 8 * s, 26 * s, STRAW) + circle(x - 8 * s, y - 12 * s, 3 * s, OUTLINE, 0) + circle(x + 8 * s, y - 12 * s, 3 * s, OUTLINE, 0)
    elif kind == "cloud":
        g += path("M%s %s a16 16 0 0 1 10 -28 a22 22 0 0 1 40 -6 a16 16 0 0 1 14 30 z" % (num(x - 36 * s), num(y + 10 * s)), "#B9C2CC")
        g += circle(x - 8 * s, y - 6 * s, 3 * s, OUTLINE, 0) + circle(x + 10 * s, y - 6 * s, 3 * s, OUTLINE, 0)
    else:  # frost
        g += star(x, y - 8 * s, 38 * s, FROST, 6, 0.4) + circle(x, y - 8 * s, 12 * s, SNOW)
    return g


def fig(kind):
    return figure(0, 0, kind, 1.0)


def mouse0(eating=False):
    return mouse(0, 0, 1.0, eating)


def mole0(glasses=False, look=0, blink=False):
    return mole(0, 0, 1.0, glasses, look, blink)


# ---------------------------------------------------------------- walls


def wall(body, tone=SNOW, floor_y=560):
    g = rect(0, 0, 720, 720, tone, 0, 0)
    g += rect(0, 0, 720, 40, WALNUT, 0, 0) + shade(0, 40, 720, 10)
    for x in (120, 600):
        g += rect(x - 14, 0, 28, floor_y, WALNUT, 0, 0, 0.25)
    g += rect(0, floor_y, 720, 720 - floor_y, WALNUT, 0, 0) + shade(0, floor_y, 720, 14)
    for x in range(0, 720, 90):
        g += line(x, floor_y + 14, x + 30, 720, 3, OUTLINE, 0.25)
    return g + body


def closeup_bg(tone=SNOW, table=True):
    g = rect(0, 0, 720, 720, tone, 0, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.06)
    if table:
        g += rect(0, 560, 720, 160, WALNUT, 0, 0) + highlight(0, 560, 720, 8)
    return g


# ---------------------------------------------------------------- room 01


def yard(state):
    """The view out of the kitchen window, drawn in 720 px."""
    sky = FROST if state in ("frost", "cow") else "#B8CCD6"
    g = rect(0, 0, 720, 720, sky, 0, 0)
    g += path("M0 330 Q180 280 360 320 T720 300 V720 H0 Z", SNOW, 0)
    g += path("M0 420 Q260 380 720 430 V720 H0 Z", "#E6E1D6", 0)
    g += rect(540, 230, 120, 90, WALNUT, 0, 3) + polygon([(530, 236), (600, 190), (670, 236)], SNOW, 3)  # shed
    g += rect(620, 170, 18, 40, WALNUT, 0, 3)
    for i, x in enumerate((80, 180, 280, 380)):  # far molehills with stakes
        c = ("red", "yellow", "blue", "green")[i]
        g += path("M%d 372 q22 -26 44 0 z" % (x - 22), "#8A6A55", 3) + rect(x + 14, 330, 6, 40, COL[c], 0, 2)
    if state in ("snow", "mole"):
        for (x, y) in ((60, 80), (200, 140), (330, 60), (460, 120), (600, 70), (120, 240), (400, 220), (650, 250), (260, 300)):
            g += snowflake(x, y, 9, SNOW, 3)
    # bird bath on a post in front
    g += rect(500, 470, 26, 140, WALNUT, 0, 4)
    g += ellipse(513, 468, 110, 26, "#BFB6AD", 4)
    if state in ("snow", "mole"):
        g += ellipse(513, 456, 100, 30, SNOW, 4)
    elif state == "frost":  # the key frozen in it is a state picture (ICE_KEY) until taken
        g += ellipse(513, 462, 96, 18, FROST, 4)
    else:
        g += ellipse(513, 462, 96, 18, FROST, 4) + path("M450 462 l30 -8 l20 10 l30 -6", "none", 3)
    if state == "mole":
        g += path("M90 560 q100 -110 200 0 z", "#8A6A55", 5) + mole(190, 500, 0.75, True)
    if state == "cow":
        g += cow_body(260, 470, 0.8)
    return g


def window_frame(inner):
    g = '<g>' + inner + '</g>'
    g += path("M0 0 H720 V720 H0 Z M70 60 V600 H650 V60 Z", WALNUT, 0)
    g += rect(70, 60, 580, 540, "none", 0, 6) + rect(352, 60, 16, 540, WALNUT, 0, 5) + rect(70, 322, 580, 16, WALNUT, 0, 5)
    g += rect(40, 600, 640, 60, OCHRE, 6, 5) + highlight(40, 600, 640, 10)
    g += rect(0, 660, 720, 60, SNOW, 0, 0) + shade(0, 660, 720, 14)
    return g


def cow_body(x, y, s=1.0):
    g = ellipse(x, y, 130 * s, 70 * s, SNOW)
    g += ellipse(x - 40 * s, y - 10 * s, 40 * s, 30 * s, WALNUT, 0) + ellipse(x + 60 * s, y + 10 * s, 30 * s, 24 * s, WALNUT, 0)
    for dx in (-90, -50, 50, 90):
        g += rect(x + (dx - 10) * s, y + 50 * s, 22 * s, 60 * s, SNOW) + rect(x + (dx - 10) * s, y + 96 * s, 22 * s, 14 * s, "#3A2B2A")  # hooves
    g += cow_head(x - 150 * s, y - 40 * s, 0.6 * s, bell=False)  # seen only after she gave her bell away
    return g


def cow_head(x, y, s=1.0, mood="plain", bell=True, zzz=False):
    g = ""
    g += ellipse(x - 90 * s, y - 60 * s, 40 * s, 18 * s, SNOW) + ellipse(x + 90 * s, y - 60 * s, 40 * s, 18 * s, SNOW)  # ears
    for k in (-1, 1):  # short curved horns, bone-coloured
        def at(px, py):
            return num(x + k * px * s), num(y + py * s)
        g += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (at(54, -66) + at(72, -100) + at(62, -128) + at(52, -100) + at(26, -84)),
                  "#E6D9BF")
    g += ellipse(x, y, 78 * s, 92 * s, SNOW)
    g += ellipse(x + 30 * s, y - 40 * s, 32 * s, 28 * s, WALNUT, 0)
    g += ellipse(x, y + 54 * s, 62 * s, 44 * s, "#E8B0A0")
    g += ellipse(x - 22 * s, y + 58 * s, 8 * s, 10 * s, OUTLINE, 0) + ellipse(x + 22 * s, y + 58 * s, 8 * s, 10 * s, OUTLINE, 0)
    if mood == "sleep":
        g += line(x - 44 * s, y - 12 * s, x - 20 * s, y - 12 * s, 5 * s) + line(x + 20 * s, y - 12 * s, x + 44 * s, y - 12 * s, 5 * s)
    else:
        g += circle(x - 32 * s, y - 14 * s, 10 * s, OUTLINE, 0) + circle(x + 32 * s, y - 14 * s, 10 * s, OUTLINE, 0)
        g += circle(x - 28 * s, y - 18 * s, 3 * s, SNOW, 0) + circle(x + 36 * s, y - 18 * s, 3 * s, SNOW, 0)
    if mood == "moo":
        g += ellipse(x, y + 84 * s, 26 * s, 14 * s, OUTLINE, 0)
    if mood == "yogurt":
        g += path("M%s %s q%s %s %s 0 q%s %s %s 0 q%s %s %s %s q%s %s %s %s z" % (num(x - 64 * s), num(y + 36 * s), num(32 * s), num(-22 * s), num(64 * s), num(32 * s), num(22 * s), num(64 * s),
                                                                  num(-10 * s), num(24 * s), num(-30 * s), num(10 * s), num(-70 * s), num(10 * s), num(-98 * s), num(-10 * s)), SNOW)
        g += circle(x - 40 * s, y + 62 * s, 6 * s, SNOW) + circle(x + 30 * s, y + 66 * s, 5 * s, SNOW)  # drips
    if mood == "hay":
        for (a, b, c, d) in ((10, 88, 90, 104), (0, 92, 70, 136), (-10, 90, -80, 112), (4, 90, 30, 140)):
            g += line(x + a * s, y + b * s, x + c * s, y + d * s, 10 * s) + line(x + a * s, y + b * s, x + c * s, y + d * s, 5 * s, STRAW)
    if mood == "happy":
        g += path("M%s %s q%s %s %s 0" % (num(x - 30 * s), num(y + 80 * s), num(30 * s), num(20 * s), num(60 * s)), "none", 5 * s)
    if bell:
        g += rect(x - 60 * s, y + 96 * s, 120 * s, 16 * s, HEARTH, 6 * s)
        g += path("M%s %s q%s %s %s %s h%s q%s %s %s %s z" % (num(x - 20 * s), num(y + 110 * s), num(0), num(-4 * s), num(0), num(0), num(40 * s), num(0), num(0), num(0), num(0)), STRAW)
        g += path("M%s %s c0 -26 40 -26 40 0 l8 30 h-56 z" % (num(x - 20 * s), num(y + 120 * s)), STRAW) + circle(x, y + 154 * s, 7 * s, WALNUT)
    if zzz:
        g += zzz_shape(x + 110 * s, y - 110 * s, s)
    return g


def zzz_shape(x, y, s=1.0):
    g = ""
    for i, k in enumerate((1.0, 0.75, 0.55)):
        xx, yy, w = x + i * 34 * s, y - i * 34 * s, 30 * s * k
        g += path("M%s %s h%s l%s %s h%s" % (num(xx), num(yy), num(w), num(-w), num(w), num(w)), "none", 6 * s * k, None)
    return g


def coat(state="full"):
    g = rect(-8, -150, 16, 30, WALNUT)  # peg
    g += path("M-70 -120 Q0 -150 70 -120 L90 130 H-90 Z", DUSK)
    g += path("M0 -130 L-20 130 M0 -130 L20 130", "none")
    g += rect(-90, 120, 180, 14, WALNUT, 4)
    g += path("M0 -130 L20 130 H90 L70 -120 Q40 -134 0 -130 Z", OUTLINE, 0, 0.18)  # shade
    g += path("M-34 -132 L0 -96 L34 -132 Q0 -142 -34 -132 Z", "#3D5D76")  # collar
    for yy in (-60, -10, 40):
        g += circle(-12, yy, 5, STRAW, 2)  # buttons
    g += rect(18, 10, 60, 60, "#3D5D76", 6)
    if state == "full":
        g += path("M20 16 q30 14 56 0", "none", 3) + path("M22 60 q28 16 54 0", "none", 3, 0.5)  # bulging
        g += path("M34 10 q10 -30 30 -8", "none", 3) + rect(38, -22, 26, 34, STRAW, 4) + circle(51, -12, 5, OUTLINE, 0) + glint(74, -16, 12)
    g += highlight(-60, -100, 14, 200, 6)
    return g


def seat_chest(state="closed"):
    """The window-seat chest: three knobs with red, blue and green rims
    (the close-up's dials); closed, open with the cloud figure, or open
    and empty. The lid leans back against the wall when open."""
    g = ""
    if state != "closed":
        g += polygon([(-150, -60), (150, -60), (132, -128), (-132, -128)], OCHRE) + shade(-132, -128, 264, 14)
        g += polygon([(-138, -66), (138, -66), (124, -120), (-124, -120)], "#F2D98C", 0, 0.5)  # its inner face
    g += rect(-150, -50, 300, 110, OCHRE, 8) + shade(-150, 30, 300, 30, 8) + highlight(-140, -40, 280, 6, 3)
    for x in (-150, 138):
        g += rect(x, -44, 12, 96, WALNUT, 3)  # corner bands
    if state == "closed":
        g += rect(-160, -66, 320, 24, WALNUT, 6) + highlight(-150, -62, 300, 5, 2)
        g += rect(-16, -56, 32, 22, STRAW, 4)
    else:
        if state == "open":
            g += moved(fig("cloud"), 0, -70, 0.6)
        g += rect(-150, -62, 300, 18, "#3A2B2A", 4)  # the dark inside behind the front board
        if state == "open":
            g += moved(fig("cloud"), 0, -70, 0.6)  # peeping over the front board
    for i, c in enumerate(("red", "blue", "green")):
        g += circle(-80 + i * 80, 8, 16, COL[c]) + circle(-80 + i * 80, 8, 8, STRAW, 3)
    return g


def tin_small(state="closed"):
    """The blue tin on its shelf: three shape windows and a brass button;
    open, its lid stands up and a cell lies inside (until taken)."""
    g = rect(-50, -36, 100, 76, DUSK, 8) + shade(-50, 20, 100, 20, 8)
    if state == "closed":
        g += rect(-56, -46, 112, 18, "#3D5D76", 5)
        for i in range(3):
            g += rect(-38 + i * 28, -10, 20, 20, SNOW, 3)
        g += rect(-12, -44, 24, 10, STRAW, 3)
    else:
        g += polygon([(-56, -40), (56, -40), (48, -96), (-48, -96)], "#3D5D76") + highlight(-40, -90, 60, 6, 3)
        g += rect(-44, -40, 88, 20, "#2F2328", 4)
        if state == "open":
            g += group(cell(0, 0, 0.62), "translate(-4,-44) rotate(70)")
    return g + highlight(-44, -30, 30, 6, 3)


# ---------------------------------------------------------------- furnishings


def glow(x, y, r, opacity=0.22):
    """Warm light round a lamp, a candle or a fire."""
    return circle(x, y, r, STRAW, 0, opacity * 0.5) + circle(x, y, r * 0.6, STRAW, 0, opacity)


def candle(x, y, s=1.0, lit=True):
    g = rect(x - 9 * s, y - 40 * s, 18 * s, 40 * s, SNOW, 3 * s) + shade(x + 2 * s, y - 40 * s, 7 * s, 40 * s)
    g += line(x, y - 40 * s, x, y - 48 * s, 3 * s)
    if lit:
        g = glow(x, y - 58 * s, 60 * s) + g + path("M%s %s q%s %s 0 %s q%s %s 0 %s z" % (
            num(x), num(y - 48 * s), num(-10 * s), num(-12 * s), num(-26 * s), num(10 * s), num(14 * s), num(26 * s)), STRAW, 2.5 * s)
    return g


def wall_lamp(x, y, s=1.0):
    """An oil lamp on a bracket, lit."""
    g = glow(x, y - 20 * s, 110 * s, 0.25)
    g += path("M%s %s h%s v%s" % (num(x - 40 * s), num(y + 40 * s), num(40 * s), num(-30 * s)), "none", 6 * s)
    g += rect(x - 46 * s, y + 30 * s, 12 * s, 30 * s, WALNUT, 3 * s)
    g += ellipse(x, y + 10 * s, 22 * s, 14 * s, STRAW) + rect(x - 12 * s, y - 40 * s, 24 * s, 46 * s, FROST, 8 * s, None, 0.8)
    g += path("M%s %s q%s %s 0 %s q%s %s 0 %s z" % (num(x), num(y - 6 * s), num(-8 * s), num(-10 * s), num(-22 * s),
                                                   num(8 * s), num(12 * s), num(22 * s)), STRAW, 2 * s)
    return g + rect(x - 16 * s, y - 46 * s, 32 * s, 8 * s, WALNUT, 3 * s)


def rag_rug(x, y, rx, ry):
    """A braided rug: rings of the stage's warm colours, no pattern to read."""
    g = ""
    for i, c in enumerate((WALNUT, OCHRE, SNOW, OCHRE, WALNUT)):
        k = 1 - i * 0.18
        g += ellipse(x, y, rx * k, ry * k, c, 3 if i == 0 else 0)
    return g + ellipse(x, y + ry * 0.3, rx * 0.9, ry * 0.4, OUTLINE, 0, 0.08)


def rocking_horse(x, y, s=1.0):
    """A wooden rocking horse standing on the floor (y: its rockers)."""
    g = path("M%s %s q%s %s %s 0" % (num(x - 80 * s), num(y - 20 * s), num(80 * s), num(40 * s), num(160 * s)), "none", 10 * s)
    g += path("M%s %s q%s %s %s 0" % (num(x - 80 * s), num(y - 20 * s), num(80 * s), num(40 * s), num(160 * s)), "none", 5 * s,
              outline_colour=WALNUT)
    for dx in (-50, -30, 30, 50):
        g += line(x + dx * s, y - 10 * s, x + dx * 0.8 * s, y - 60 * s, 9 * s) + line(x + dx * s, y - 10 * s, x + dx * 0.8 * s, y - 60 * s, 4 * s, OCHRE)
    g += ellipse(x, y - 76 * s, 60 * s, 24 * s, OCHRE) + shade(x - 50 * s, y - 70 * s, 100 * s, 16 * s, 8 * s)
    g += path("M%s %s l%s %s l%s %s l%s %s z" % (num(x - 44 * s), num(y - 86 * s), num(-30 * s), num(-50 * s), num(-26 * s),
                                               num(8 * s), num(30 * s), num(56 * s)), OCHRE)  # neck and head
    g += path("M%s %s q%s %s %s %s" % (num(x - 48 * s), num(y - 96 * s), num(-10 * s), num(-30 * s), num(-22 * s), num(-44 * s)),
              "none", 8 * s, outline_colour=WALNUT)  # mane
    g += circle(x - 86 * s, y - 128 * s, 3.5 * s, OUTLINE, 0) + rect(x - 20 * s, y - 104 * s, 40 * s, 14 * s, HEARTH, 4 * s)  # eye, saddle
    g += path("M%s %s q%s %s %s %s" % (num(x + 58 * s), num(y - 80 * s), num(24 * s), num(6 * s), num(20 * s), num(40 * s)), "none", 8 * s,
              outline_colour=WALNUT)  # tail
    return g


def toy_drum(x, y, s=1.0):
    g = rect(x - 40 * s, y - 50 * s, 80 * s, 50 * s, HEARTH, 6 * s) + ellipse(x, y - 50 * s, 40 * s, 12 * s, SNOW)
    g += path("M%s %s l%s %s l%s %s l%s %s l%s %s" % (num(x - 40 * s), num(y - 40 * s), num(20 * s), num(30 * s), num(20 * s),
                                                     num(-30 * s), num(20 * s), num(30 * s), num(20 * s), num(-30 * s)), "none", 3 * s,
              outline_colour=STRAW)
    g += line(x - 10 * s, y - 56 * s, x - 56 * s, y - 90 * s, 6 * s) + circle(x - 58 * s, y - 92 * s, 7 * s, OCHRE, 3 * s)  # a stick
    return g + shade(x + 10 * s, y - 48 * s, 30 * s, 48 * s)


def mobile(x, y, s=1.0):
    """Wooden birds hanging from a cross bar: the toymaker's work."""
    g = line(x, y - 40 * s, x, y, 2.5 * s) + line(x - 90 * s, y, x + 90 * s, y, 5 * s) + highlight(x - 86 * s, y - 2 * s, 170 * s, 2 * s)
    for dx, dy in ((-80, 60), (0, 90), (80, 50)):
        bx, by = x + dx * s, y + dy * s
        g += line(bx, y, bx, by - 12 * s, 2 * s, OUTLINE, 0.7)
        g += ellipse(bx, by, 22 * s, 11 * s, OCHRE, 3 * s) + polygon([(bx - 4 * s, by - 2 * s), (bx + 10 * s, by - 22 * s), (bx + 14 * s, by)],
                                                                 WALNUT, 3 * s)
        g += circle(bx - 18 * s, by - 6 * s, 8 * s, OCHRE, 3 * s) + polygon([(bx - 26 * s, by - 7 * s), (bx - 34 * s, by - 4 * s), (bx - 26 * s, by - 2 * s)],
                                                                      STRAW, 0)
    return g


def curtain(x, y, w, h, flip=False):
    """A curtain gathered at the side of the window (x, y its top left)."""
    d = -1 if flip else 1
    g = path("M%s %s h%s q%s %s %s %s q%s %s %s %s h%s z" % (
        num(x), num(y), num(w * d), num(-w * 0.2 * d), num(h * 0.5), num(w * 0.25 * d), num(h),
        num(-w * 0.3 * d), num(0), num(-w * 0.55 * d), num(0), num(-w * 0.3 * d)), OCHRE)
    for i in range(1, 3):
        g += line(x + w * d * i / 3, y + 8, x + w * d * (i / 3 + 0.1), y + h - 6, 3, WALNUT, 0.45)
    return g + rect(min(x, x + w * d) - 4, y + h * 0.45, w + 8, 14, WALNUT, 5, 3)


def wallpaper(tone, top=40, bottom=560):
    """Plaster with a small pattern of straw sprigs, faint."""
    g = ""
    for row, yy in enumerate(range(top + 40, bottom, 70)):
        for xx in range(20 + (row % 2) * 45, 720, 90):
            g += path("M%d %d q6 -10 0 -20 M%d %d q-6 -10 0 -20" % (xx, yy, xx, yy), "none", 2.5, outline_colour=OCHRE)
    return '<g opacity="0.35">%s</g>' % g


def window_small(state):
    """The window in the window wall: snow falling until the weather turns,
    then a clear frosty sky ("frost"); "lark": snowing, the lark outside
    on the sill with the key (before the opening). A candle and a pot of
    greenery on the sill inside."""
    g = rect(-120, -120, 240, 240, WALNUT)
    frost = state == "frost"
    g += rect(-100, -100, 200, 200, FROST if frost else "#B8CCD6", 0)
    g += path("M-100 20 Q0 0 100 16 V100 H-100 Z", SNOW, 0)
    if frost:
        g += star(60, -60, 12, SNOW, 6, 0.4, 0) + star(-60, -40, 8, SNOW, 6, 0.4, 0)
        g += path("M-100 -100 h40 q-10 20 -40 30 z M100 -100 h-36 q8 22 36 34 z", SNOW, 0, 0.8)  # frost on the panes
    else:
        for (x, y) in ((-70, -70), (40, -60), (70, -20), (-40, -30), (-10, -84)):
            g += snowflake(x, y, 6, SNOW, 2.5)
    if state == "lark":
        g += lark_bird(-20, 62, 0.75, "sit", "key") + glint(-96, 26, 10)
    g += line(0, -100, 0, 100, 8, WALNUT) + line(-100, 0, 100, 0, 8, WALNUT)
    g += rect(-100, -100, 200, 200, "none", 0, 4) + highlight(-92, -92, 80, 14, 4)
    g += rect(-130, 100, 260, 24, OCHRE, 4) + highlight(-124, 103, 248, 5, 2)
    g += candle(100, 100, 0.8)
    g += rect(-116, 70, 30, 30, HEARTH, 4) + path("M-101 70 q-14 -24 -4 -36 M-101 70 q10 -26 16 -30 M-101 70 q0 -20 -2 -40", "none", 6,
                                                   outline_colour=MOSS)
    return g


def sea_picture():
    """A framed picture of a sailing boat: something to look at, not a clue."""
    g = rect(-70, -50, 140, 100, WALNUT, 4) + rect(-56, -36, 112, 72, FROST, 0)
    g += path("M-56 14 q28 -10 56 0 t56 0 V36 H-56 Z", DUSK, 0) + polygon([(-20, 8), (20, 8), (14, 18), (-14, 18)], OCHRE, 3)
    return g + polygon([(-2, 6), (-2, -26), (18, 4)], SNOW, 3) + highlight(-52, -32, 30, 6, 3)


def room_01():
    g = wall(wallpaper(SNOW))
    g += glow(380, 250, 260, 0.12)  # daylight from the window
    g += curtain(238, 118, 34, 270) + curtain(522, 118, 34, 270, True)
    g += rect(230, 108, 300, 12, WALNUT, 4)  # curtain rail
    g += mobile(630, 120, 0.7)
    g += rag_rug(380, 668, 250, 34)
    g += rocking_horse(70, 612, 0.6)
    g += moved(sea_picture(), 130, 110, 0.9)
    g += rect(480, 408, 170, 14, WALNUT, 3)  # shelf under the tin
    g += toy_drum(630, 640, 0.8)
    return g


# ---------------------------------------------------------------- room 02


def dresser(state="plain"):
    g = rect(-110, -250, 220, 500, OCHRE) + shade(-110, -250, 220, 20)
    g += rect(-120, -262, 240, 24, WALNUT, 4)
    for y in (-180, -90):
        g += rect(-100, y, 200, 10, WALNUT, 0)
    for i in range(3):  # three plates alike: crockery, not a colour code
        g += ellipse(-60 + i * 60, -120, 24, 28, SNOW) + ellipse(-60 + i * 60, -120, 15, 18, OCHRE, 0, 0.35)
    g += rect(-80, -214, 34, 34, OCHRE, 6) + path("M-46 -206 q14 4 0 20", "none")  # a jug and two bowls
    g += ellipse(10, -192, 26, 12, SNOW) + ellipse(64, -192, 26, 12, SNOW)
    for x in (-60, 0, 60):  # cups on hooks under the shelf
        g += line(x, -80, x, -72, 3) + rect(x - 12, -72, 24, 20, SNOW, 5)
    g += rect(-100, 10, 200, 230, WALNUT) + line(0, 10, 0, 240) + circle(-14, 120, 6, STRAW) + circle(14, 120, 6, STRAW)
    g += path("M-40 -262 l10 -28 h30 l10 28 z", HEARTH)  # the doll's house roof peeking
    if state == "ladder":
        g += ladder_shape(80, 30, 0.9)
    return g


def ladder_shape(x, y, s=1.0):
    g = ""
    for i in range(6):
        t = i / 5.0
        x1 = x - 40 * s + (30 * s) * t
        x2 = x + 40 * s + (20 * s) * t
        yy = y + 200 * s - 390 * s * t
        g += line(x1, yy, x2, yy, 13 * s) + line(x1, yy, x2, yy, 7 * s, WALNUT)
    for (a, b) in ((x - 40 * s, x - 10 * s), (x + 40 * s, x + 60 * s)):
        g += line(a, y + 220 * s, b, y - 200 * s, 20 * s) + line(a, y + 220 * s, b, y - 200 * s, 13 * s, OCHRE)
    g += circle(x + 25 * s, y - 200 * s, 10 * s, "#8F8896", 3 * s)
    return g


def cupboard(state="locked"):
    g = rect(-100, -120, 200, 240, WALNUT) + shade(-100, -120, 200, 20)
    if state == "locked":
        for x in (-60, -20, 20, 60):
            g += line(x, -110, x, 110, 3, OUTLINE, 0.4)
        g += rect(-100, -14, 200, 14, "#5E3A22", 0) + rect(-100, 60, 200, 14, "#5E3A22", 0)
        g += rect(-26, -22, 52, 22, "#8F8896", 4)  # hasp
        g += path("M-14 4 v-12 a14 14 0 0 1 28 0 v12", "none", 6) + path("M-14 4 v-12 a14 14 0 0 1 28 0 v12", "none", 2.5, outline_colour="#A86F4E")
        g += rect(-22, 2, 44, 38, "#A86F4E", 6) + shade(-22, 26, 44, 14, 6) + circle(0, 18, 4, OUTLINE, 0) + rect(-1.5, 18, 3, 10, OUTLINE, 0, 0)
        g += circle(-12, 30, 3, "#7A4B2E", 0) + circle(14, 10, 2.5, "#7A4B2E", 0) + highlight(-16, 6, 10, 5, 2)
    else:
        g += rect(-90, -110, 180, 220, "#3A2B2A", 0) + shade(-90, -110, 180, 30)
        g += circle(0, 0, 46, OCHRE) + circle(0, 0, 32, WALNUT) + circle(22, 2, 5, STRAW) + highlight(-30, -26, 14, 8, 4)
        g += rect(-110, -120, 24, 240, WALNUT, 3)  # the door swung open at the left
    return g


def basket(state="closed"):
    g = path("M-70 -10 H70 L56 50 H-56 Z", STRAW)
    for x in range(-56, 60, 16):
        g += line(x, -4, x * 0.8, 46, 3, OCHRE)
    if state == "closed":
        g += ellipse(0, -14, 76, 16, OCHRE)
    else:
        g += ellipse(0, -10, 70, 12, "#3A2B2A") + circle(-30, -14, 16, HEARTH) + circle(10, -16, 14, MOSS)
    return g


def wainscot(top=430, bottom=560, tone=OCHRE):
    """Wooden panelling on the lower wall."""
    g = rect(0, top, 720, bottom - top, tone, 0, 0, 0.55) + rect(0, top - 10, 720, 14, WALNUT, 0, 3)
    for x in range(40, 720, 80):
        g += rect(x, top + 20, 56, bottom - top - 36, OUTLINE, 6, 0, 0.07)
    return g


def toy_train(x, y, s=1.0):
    """A wooden engine and two wagons on the floor (y: the rails)."""
    g = line(x - 160 * s, y, x + 140 * s, y, 4 * s, WALNUT)
    g += rect(x + 40 * s, y - 56 * s, 90 * s, 44 * s, HEARTH, 6 * s) + rect(x + 90 * s, y - 86 * s, 40 * s, 34 * s, HEARTH, 4 * s)
    g += rect(x + 50 * s, y - 76 * s, 18 * s, 24 * s, WALNUT, 3 * s) + rect(x + 96 * s, y - 80 * s, 26 * s, 18 * s, FROST, 3 * s)
    for wx in (x - 150 * s, x - 50 * s):
        g += rect(wx, y - 46 * s, 80 * s, 34 * s, OCHRE, 5 * s) + line(wx + 80 * s, y - 24 * s, wx + 100 * s, y - 24 * s, 4 * s)
    for wx in (x - 130, x - 90, x - 30, x + 10, x + 60, x + 110):
        g += circle(wx * 1.0 if s == 1.0 else x + (wx - x) * s, y - 10 * s, 12 * s, WALNUT) + circle(x + (wx - x) * s, y - 10 * s, 4 * s, STRAW, 0)
    return g


def teddy(x, y, s=1.0):
    """A teddy bear sitting (y: where it sits)."""
    g = ellipse(x - 26 * s, y - 8 * s, 16 * s, 10 * s, OCHRE) + ellipse(x + 26 * s, y - 8 * s, 16 * s, 10 * s, OCHRE)
    g += ellipse(x, y - 40 * s, 32 * s, 36 * s, OCHRE) + ellipse(x, y - 34 * s, 18 * s, 22 * s, "#F2D98C", 0)
    g += circle(x - 26 * s, y - 96 * s, 11 * s, OCHRE) + circle(x + 26 * s, y - 96 * s, 11 * s, OCHRE)
    g += circle(x, y - 84 * s, 28 * s, OCHRE) + ellipse(x, y - 76 * s, 12 * s, 9 * s, "#F2D98C", 0)
    g += circle(x - 10 * s, y - 90 * s, 3.5 * s, OUTLINE, 0) + circle(x + 10 * s, y - 90 * s, 3.5 * s, OUTLINE, 0) + circle(x, y - 79 * s, 4 * s, OUTLINE, 0)
    return g + path("M%s %s l%s %s l%s %s" % (num(x - 14 * s), num(y - 60 * s), num(14 * s), num(10 * s), num(14 * s), num(-10 * s)), HEARTH, 2.5 * s)


def stairs():
    """The stairs up to the loft: the panelled box under them (with the
    cupboard door), a landing for the sewing basket, steps up to the right."""
    g = rect(390, 292, 330, 268, OCHRE, 0, 4) + shade(390, 292, 330, 268)
    for x in (420, 640):
        g += rect(x, 310, 60, 230, OUTLINE, 6, 0, 0.07)
    g += rect(380, 280, 340, 16, WALNUT, 3) + highlight(386, 282, 328, 4)  # the landing
    for i, (x, y) in enumerate(((620, 210), (680, 140))):
        g += rect(x, y + 14, 720 - x, 280 - y - 14, OCHRE, 0, 4) + shade(x, y + 14, 720 - x, 280 - y - 14)
        g += rect(x - 8, y, 728 - x, 16, WALNUT, 3)
    g += line(600, 276, 720, 120, 8, WALNUT)  # banister
    for x, y in ((626, 270), (652, 206), (684, 134)):
        g += line(x, y, x, y - 76, 5, WALNUT)
    return g


def room_02():
    g = wall(wainscot())
    g += stairs()
    g += wall_lamp(352, 200, 0.7)
    g += teddy(660, 210, 0.5)
    g += place(basket, 150, 130, 1.0)
    g += toy_train(560, 664, 0.6) + rag_rug(210, 676, 150, 26)
    return g


# ---------------------------------------------------------------- room 03


def meadow_view(w, h):
    """Spring outside, as seen through an open door (w x h, centred)."""
    g = rect(-w / 2, -h / 2, w, h, FROST, 0, 0) + circle(w * 0.25, -h * 0.3, 26, STRAW, 0)
    g += path("M%s %s Q0 %s %s %s V%s H%s Z" % (num(-w / 2), num(h * 0.05), num(-h * 0.06), num(w / 2), num(h * 0.02), num(h / 2), num(-w / 2)), MOSS, 0)
    g += path("M%s %s Q0 %s %s %s V%s H%s Z" % (num(-w / 2), num(h * 0.25), num(h * 0.18), num(w / 2), num(h * 0.28), num(h / 2), num(-w / 2)), "#86B06E", 0)
    for (x, y, c) in ((-0.3, 0.32, HEARTH), (0.1, 0.4, STRAW), (0.3, 0.3, SNOW), (-0.1, 0.22, STRAW)):
        g += circle(x * w, y * h, 6, c, 2.5)
    return g


def front_door(state="locked"):
    """The front door; "open": wide open onto the spring meadow (after the
    song latch)."""
    if state == "open":
        g = rect(-120, -230, 240, 460, "#3A2B2A") + moved(meadow_view(220, 440), 0, 0)
        g += rect(-120, -230, 240, 460, "none")
        g += polygon([(-120, -230), (-166, -250), (-166, 250), (-120, 230)], WALNUT) + shade(-166, -240, 46, 480)  # the door swung in
        g += circle(-150, 20, 8, STRAW, 3)
        return g + rect(-132, 224, 264, 14, WALNUT, 3)  # the sill
    # Its upper half is the close-up (door_cu) at 0.4: the two panels, the
    # brass lock plate and the round latch of four bells, lit once the key
    # is in the lock.
    g = rect(-120, -230, 240, 460, WALNUT) + shade(-120, -230, 240, 18)
    for x in (-104, 16):
        g += rect(x, -214, 88, 96, "#6A4028", 4) + rect(x, 40, 88, 160, "#6A4028", 4)
    g += rect(-76, -142, 56, 68, STRAW, 6) + ellipse(-48, -118, 7, 10, OUTLINE, 0) + rect(-51, -114, 6, 16, OUTLINE, 2, 0)
    g += circle(52, -126, 40, STRAW) + circle(52, -126, 28, "#6A4028")
    for i, c in enumerate(("red", "yellow", "blue", "green")):
        a = -math.pi / 2 + i * math.pi / 2
        g += circle(52 + 34 * math.cos(a), -126 + 34 * math.sin(a), 7, COL[c] if state == "key" else "#8F8896", 2.5)
    if state == "key":
        g += rect(-50, -123, 36, 7, STRAW, 2) + circle(-12, -120, 10, STRAW, 3)
    return g


def boots(x, y, s=1.0):
    g = ""
    for dx in (-22, 22):
        bx = x + dx * s
        g += path("M%s %s v%s h%s q%s 0 %s %s z" % (num(bx - 14 * s), num(y), num(-70 * s), num(26 * s), num(0), num(20 * s), num(70 * s)), WALNUT)
        g += rect(bx - 18 * s, y - 76 * s, 34 * s, 12 * s, OCHRE, 4 * s)
    return g


def nutcracker(x, y, s=1.0):
    """A wooden nutcracker soldier standing guard (y: the floor)."""
    g = rect(x - 20 * s, y - 60 * s, 16 * s, 60 * s, DUSK, 3 * s) + rect(x + 4 * s, y - 60 * s, 16 * s, 60 * s, DUSK, 3 * s)
    g += rect(x - 26 * s, y - 8 * s, 24 * s, 10 * s, "#3A2B2A", 3 * s) + rect(x + 2 * s, y - 8 * s, 24 * s, 10 * s, "#3A2B2A", 3 * s)
    g += rect(x - 28 * s, y - 126 * s, 56 * s, 70 * s, HEARTH, 8 * s) + rect(x - 28 * s, y - 74 * s, 56 * s, 10 * s, STRAW, 3 * s)
    for k in (-110, -96):
        g += circle(x, y + k * s, 3 * s, STRAW, 0)
    g += rect(x - 38 * s, y - 124 * s, 12 * s, 50 * s, HEARTH, 5 * s) + rect(x + 26 * s, y - 124 * s, 12 * s, 50 * s, HEARTH, 5 * s)
    g += rect(x - 20 * s, y - 166 * s, 40 * s, 42 * s, SNOW, 8 * s) + rect(x - 20 * s, y - 140 * s, 40 * s, 16 * s, SNOW, 6 * s)
    g += circle(x - 8 * s, y - 152 * s, 3 * s, OUTLINE, 0) + circle(x + 8 * s, y - 152 * s, 3 * s, OUTLINE, 0)
    g += rect(x - 12 * s, y - 138 * s, 24 * s, 6 * s, OUTLINE, 2 * s, 0) + rect(x - 16 * s, y - 132 * s, 32 * s, 10 * s, SNOW, 4 * s)  # moustache, beard
    g += rect(x - 22 * s, y - 206 * s, 44 * s, 42 * s, "#3A2B2A", 6 * s) + rect(x - 22 * s, y - 176 * s, 44 * s, 8 * s, STRAW, 2 * s)  # his tall hat
    return g


def spinning_top(x, y, s=1.0):
    g = path("M%s %s l%s %s l%s %s z" % (num(x - 34 * s), num(y - 30 * s), num(34 * s), num(30 * s), num(34 * s), num(-30 * s)), HEARTH)
    g += ellipse(x, y - 34 * s, 36 * s, 14 * s, STRAW) + line(x, y - 46 * s, x, y - 66 * s, 5 * s)
    return g + path("M%s %s q%s %s %s 0" % (num(x - 30 * s), num(y - 24 * s), num(30 * s), num(10 * s), num(60 * s)), "none", 3 * s, outline_colour=SNOW)


def stool(x, y, s=1.0):
    """A three-legged stool (y: the floor); what stands on it sits at y - 90 s."""
    g = line(x - 30 * s, y, x - 22 * s, y - 84 * s, 8 * s) + line(x + 30 * s, y, x + 22 * s, y - 84 * s, 8 * s) + line(x, y + 4 * s, x, y - 84 * s, 8 * s)
    return g + ellipse(x, y - 88 * s, 44 * s, 12 * s, OCHRE) + shade(x - 40 * s, y - 86 * s, 80 * s, 6 * s)


def hat_peg(x, y, s=1.0):
    """A peg on the wall with a scarf and a woolly hat."""
    g = rect(x - 40 * s, y - 8 * s, 80 * s, 16 * s, WALNUT, 4 * s) + circle(x, y, 6 * s, OCHRE, 3 * s)
    g += path("M%s %s q%s %s %s %s h%s q%s %s %s %s z" % (num(x - 14 * s), num(y), num(-10 * s), num(60 * s), num(-4 * s), num(120 * s),
                                                       num(24 * s), num(4 * s), num(-60 * s), num(-6 * s), num(-120 * s)), HEARTH)
    for k in (40, 80):
        g += line(x - 16 * s, y + k * s, x + 10 * s, y + k * s, 3 * s, SNOW)
    g += path("M%s %s a%s %s 0 0 1 %s 0 z" % (num(x + 6 * s), num(y + 4 * s), num(26 * s), num(30 * s), num(52 * s)), DUSK) + circle(x + 32 * s, y - 30 * s, 9 * s, SNOW)
    return g


def embroidery():
    g = rect(-100, -50, 200, 100, WALNUT) + rect(-88, -38, 176, 76, SNOW, 0)
    g += moved(figure_plain("cloud"), -55, -4, 0.4) + moved(figure_plain("sun"), 0, -4, 0.4) + moved(figure_plain("frost"), 55, -4, 0.4)
    return g


def figure_plain(kind):
    if kind == "sun":
        return circle(0, 0, 40, STRAW, 6) + "".join(line(52 * math.cos(i * math.pi / 4), 52 * math.sin(i * math.pi / 4), 70 * math.cos(i * math.pi / 4), 70 * math.sin(i * math.pi / 4), 8, OCHRE) for i in range(8))
    if kind == "cloud":
        return path("M-60 30 a26 26 0 0 1 14 -48 a36 36 0 0 1 66 -8 a26 26 0 0 1 30 56 z", "#9AA5B1", 6)
    with outline(6):
        return star(0, 0, 62, FROST, 6, 0.4)


def clock(state="shut"):
    """The tall lark clock: loft, hood with face, trunk."""
    g = rect(-70, -250, 140, 500, OCHRE) + shade(-70, -250, 140, 20)
    g += path("M-80 -250 L0 -300 L80 -250 Z", WALNUT)
    loft_open = state in ("loft",)
    g += rect(-18, -286, 36, 30, "#3A2B2A" if loft_open else WALNUT, 3)
    if loft_open:
        g += circle(0, -270, 9, OCHRE, 2)
    g += circle(0, -170, 52, SNOW) + circle(0, -170, 4, OUTLINE, 0) + line(0, -170, 0, -205, 4) + line(0, -170, 22, -160, 4)
    for i in range(12):
        a = i * math.pi / 6
        g += circle(44 * math.sin(a), -170 - 44 * math.cos(a), 3, OUTLINE, 0)
    if state in ("trunk", "loft"):
        g += rect(-46, -90, 92, 310, "#3A2B2A", 4) + line(0, -90, 0, 150, 3, STRAW) + circle(0, 150, 22, STRAW)
        g += rect(-78, -90, 30, 310, OCHRE, 4)
    else:
        g += rect(-46, -90, 92, 310, WALNUT, 4) + circle(0, 20, 26, FROST) + circle(30, 100, 6, STRAW)
    return g


def room_03(state):
    """The wall of the front door and the tall lark clock; the door itself
    is a state picture (open once the song latch is solved)."""
    g = wall("")
    g += rect(96, 126, 268, 474, "#BFB6AD", 6, 4) + shade(96, 126, 268, 474, 6)  # the stone door surround
    for y in (190, 290, 390, 490):
        g += line(96, y, 110, y, 3, OUTLINE, 0.4) + line(350, y + 40, 364, y + 40, 3, OUTLINE, 0.4)
    g += place(embroidery, -130, 285, 1.0)
    g += place(clock, 140, 10, 1.0, state)
    g += wall_lamp(392, 220, 0.65)
    g += nutcracker(392, 600, 0.8)
    g += boots(56, 604, 0.9)
    g += hat_peg(640, 150, 0.9)
    g += stool(650, 604, 0.9) + spinning_top(650, 522, 0.7)
    g += rect(116, 606, 228, 40, "#6A4028", 8) + rect(128, 612, 204, 28, OCHRE, 6, 0, 0.35)  # the doormat
    return g


# ---------------------------------------------------------------- room 04


def cellar_door(state="locked"):
    """The low plank door to the cellar: locked with a brass padlock;
    "unlocked": the padlock hangs open and the door stands ajar (a dark
    gap); "open": wide open onto the steps down."""
    g = rect(-110, -190, 220, 380, WALNUT) + shade(-110, -190, 220, 18)
    if state == "open":
        g = rect(-110, -190, 220, 380, "#2F2328") + rect(-110, -190, 40, 380, WALNUT, 2)
        for i in range(4):
            g += rect(-70 + i * 10, -40 + i * 50, 170 - i * 20, 16, "#6A4028", 2, 3)
        g += circle(40, -120, 20, STRAW, 3, 0.8)
        return g
    if state == "unlocked":
        g = rect(-110, -190, 220, 380, "#2F2328") + circle(70, -100, 40, STRAW, 0, 0.12)
        g += polygon([(-110, -190), (84, -176), (84, 176), (-110, 190)], WALNUT)  # swung in a little
        for x in (-50, 10, 60):
            g += line(x, -180, x, 180, 3, OUTLINE, 0.4)
        g += polygon([(-110, -100), (84, -94), (84, -80), (-110, -84)], "#5E3A22", 0)
        g += polygon([(-110, 80), (84, 76), (84, 90), (-110, 96)], "#5E3A22", 0)
        g += rect(58, -30, 30, 14, "#5E3A22", 3)  # its hasp, clear of the staple
        g += rect(96, -30, 14, 14, "#5E3A22", 3)  # the staple on the frame
        g += '<g transform="rotate(28 104 -22)">' + path("M96 6 v-28 a14 14 0 0 1 28 0 v8", "none", 5)
        g += rect(90, 6, 40, 48, STRAW, 6) + shade(90, 38, 40, 16, 6) + circle(110, 26, 4, OUTLINE, 0) + '</g>'
        return g
    for x in (-60, 0, 60):
        g += line(x, -180, x, 180, 3, OUTLINE, 0.4)
    g += rect(-110, -100, 220, 16, "#5E3A22", 0) + rect(-110, 80, 220, 16, "#5E3A22", 0)
    g += rect(70, -30, 40, 14, "#5E3A22", 3)  # hasp
    g += path("M80 -12 v-10 a14 14 0 0 1 28 0 v10", "none", 5)
    g += rect(74, -12, 40, 48, STRAW, 6) + shade(74, 20, 40, 16, 6) + circle(94, 8, 4, OUTLINE, 0) + highlight(78, -8, 8, 20, 3)
    return g


def workbench(state="shut"):
    """The workbench with its clockwork drawer: "shut" (the cog's axle
    empty), "open" (the drawer out, a cell in it), "empty" (out, no cell)."""
    g = rect(-120, -60, 240, 24, OCHRE, 3) + highlight(-114, -58, 228, 5) + rect(-110, -36, 24, 120, WALNUT) + rect(86, -36, 24, 120, WALNUT)
    g += rect(-86, 60, 172, 10, WALNUT, 3)  # the stretcher
    g += rect(-70, -26, 140, 60, "#6A4028", 4)
    if state == "shut":
        g += circle(-30, 4, 16, SNOW) + circle(-30, 4, 4, OUTLINE, 0) + rect(24, -4, 30, 14, STRAW, 4)
    else:
        g += circle(-30, 4, 16, SNOW) + cog(-30, 4, 0.36)
        g += polygon([(-4, -22), (66, -22), (80, 40), (-18, 40)], "#3A2B2A") + rect(-22, 40, 106, 20, "#6A4028", 4)  # the drawer out
        g += rect(-6, -10, 48, 30, SNOW, 2, 2.5)  # the sketch
        if state == "open":
            g += group(cell(0, 0, 0.42), "translate(56,16) rotate(90)")
    return g


def cabinet(state="closed"):
    """The green tool cabinet with four round note windows; open, its doors
    stand out to the sides and the sickle hangs inside (until taken)."""
    if state == "closed":
        g = rect(-90, -100, 180, 200, MOSS) + shade(-90, -100, 180, 16) + line(0, -92, 0, 92)
        g += rect(-17, -56, 34, 11, STRAW, 3)  # the latch, as in its close-up
        for i in range(4):  # the dial sockets; their colours are set in the close-up
            g += circle(-60 + i * 40, 2, 16, "#3A2B2A") + circle(-60 + i * 40, 2, 9, "#8F8896", 2)
        return g
    g = rect(-90, -100, 180, 200, "#3A2B2A") + rect(-90, -100, 180, 200, "none")
    g += polygon([(-90, -100), (-136, -110), (-136, 110), (-90, 100)], MOSS) + polygon([(90, -100), (136, -110), (136, 110), (90, 100)], MOSS)
    if state == "open":
        g += rect(-20, -80, 40, 8, "#8F8896", 3) + moved(sickle_body(), 0, 10, 0.5)
    return g


def brick_wall(top=40, bottom=560):
    """The cellar wall of the workshop: whitewashed bricks, faint."""
    g = ""
    for row, y in enumerate(range(top + 10, bottom, 44)):
        for x in range(-60 + (row % 2) * 50, 720, 100):
            g += rect(x, y, 92, 36, OUTLINE, 4, 0, 0.06)
    return g


def toy_shelf(x, y, s=1.0):
    """A shelf of toys still being made: a wheel, a horse without its legs,
    a doll's head (x, y: the shelf's left end)."""
    g = rect(x, y, 260 * s, 14 * s, WALNUT, 3 * s) + polygon([(x + 20 * s, y + 14 * s), (x + 40 * s, y + 14 * s), (x + 20 * s, y + 40 * s)], WALNUT, 3 * s)
    g += polygon([(x + 240 * s, y + 14 * s), (x + 220 * s, y + 14 * s), (x + 240 * s, y + 40 * s)], WALNUT, 3 * s)
    g += circle(x + 40 * s, y - 26 * s, 26 * s, OCHRE) + circle(x + 40 * s, y - 26 * s, 8 * s, WALNUT)
    for a in range(4):
        ca, sa = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
        g += line(x + 40 * s - 18 * s * ca, y - 26 * s - 18 * s * sa, x + 40 * s + 18 * s * ca, y - 26 * s + 18 * s * sa, 3 * s, WALNUT)
    # The horse: a wooden body on four leg pegs, neck, head, ear and mane.
    def at(px, py):
        return num(x + px * s), num(y + py * s)
    for px in (100, 116, 146, 162):
        g += rect(x + (px - 4) * s, y - 16 * s, 8 * s, 16 * s, WALNUT, 2 * s)
    g += path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (at(100, -36) + at(84, -74) + at(62, -66) + at(60, -56) + at(80, -56) + at(96, -26)), OCHRE)
    g += ellipse(x + 132 * s, y - 28 * s, 40 * s, 16 * s, OCHRE) + highlight(x + 106 * s, y - 38 * s, 44 * s, 4 * s, 2 * s)
    g += polygon([(x + 80 * s, y - 72 * s), (x + 84 * s, y - 88 * s), (x + 92 * s, y - 70 * s)], OCHRE, 2.5 * s)  # ear
    g += path("M%s %s Q%s %s %s %s" % (at(90, -74) + at(106, -56) + at(108, -36)), "none", 6 * s, outline_colour=WALNUT)  # mane
    g += circle(x + 78 * s, y - 64 * s, 3 * s, OUTLINE, 0) + line(x + 172 * s, y - 32 * s, x + 186 * s, y - 14 * s, 5 * s, WALNUT)  # eye, tail
    g += circle(x + 210 * s, y - 24 * s, 22 * s, SNOW) + circle(x + 203 * s, y - 27 * s, 3 * s, OUTLINE, 0) + circle(x + 217 * s, y - 27 * s, 3 * s, OUTLINE, 0)
    return g + path("M%s %s q%s %s %s 0" % (num(x + 190 * s), num(y - 40 * s), num(20 * s), num(-20 * s), num(40 * s)), "none", 8 * s, outline_colour=OCHRE)


def room_04():
    g = wall(brick_wall())
    g += toy_shelf(60, 170, 0.85)
    g += wall_lamp(372, 300, 0.6)  # between the cellar door and the cabinet
    g += rect(396, 398, 50, 32, "#8F8896", 4) + rect(410, 384, 22, 16, "#8F8896", 3)  # a vice on the bench
    g += ellipse(560, 412, 34, 18, OCHRE) + circle(532, 396, 12, OCHRE) + polygon([(520, 392), (508, 398), (520, 402)], STRAW, 2.5)  # a duck, half carved
    for (x, y) in ((400, 630), (450, 652), (590, 640), (630, 662), (350, 660)):  # shavings
        g += path("M%d %d q10 -14 20 0 q-10 8 -20 0" % (x, y), "#F2D98C", 2.5)
    g += line(610, 110, 716, 130, 3, WALNUT)  # a line where painted soldiers dry
    for x, y in ((636, 115), (690, 125)):
        g += line(x, y, x, y + 20, 2.5) + nutcracker(x, y + 110, 0.45)
    g += rect(630, 540, 80, 70, OCHRE, 4) + shade(630, 540, 80, 14)  # a crate of offcuts
    for x in (640, 664, 688):
        g += rect(x, 520, 16, 30, "#F2D98C", 2, 3)
    return g


# ---------------------------------------------------------------- room 05


def kitchen_door(state="locked"):
    """The blue kitchen door; "open": swung in, the kitchen beyond with its
    stove cold, "lit": the same with the stove's fire burning."""
    if state == "locked":
        g = rect(-85, -210, 170, 420, DUSK) + shade(-85, -210, 170, 16)
        g += rect(-60, -180, 120, 150, "#3D5D76", 4) + rect(-60, 10, 120, 170, "#3D5D76", 4)
        return g + circle(56, 0, 10, STRAW)
    g = rect(-85, -210, 170, 420, "#F2D98C") + rect(-85, 120, 170, 90, WALNUT, 0, 0)  # the kitchen: wall and floor
    g += rect(-50, -40, 80, 170, "#3A3438", 6) + rect(-40, 40, 60, 40, "#2A2428", 4)  # the stove
    if state == "lit":
        g = glow(-10, 60, 90, 0.35) + g + rect(-34, 46, 48, 28, HEARTH, 4) + path("M-26 74 q8 -22 16 0 q8 -18 16 0", STRAW, 2.5)
    g += rect(-38, -110, 18, 70, "#3A3438", 0)  # its pipe
    g += rect(-85, -210, 170, 420, "none")
    g += polygon([(-85, -210), (-120, -230), (-120, 230), (-85, 210)], DUSK) + shade(-120, -220, 35, 440)  # the door swung open
    return g + circle(-106, 0, 7, STRAW, 3)


def byre(state):
    g = rect(-100, -100, 200, 200, "#3A2B2A") + shade(-100, -100, 200, 30)
    if state != "gone":
        mood = {"before": "plain", "yogurt": "yogurt", "hay": "hay"}[state]
        g += moved(cow_head(0, 0, 1.0, mood, True), 0, -22, 0.62)
        g += rect(-110, 56, 220, 54, WALNUT, 3) + line(-110, 84, 110, 84, 4) + highlight(-100, 60, 200, 5, 2)  # the half-door
    else:
        g = rect(-100, -100, 200, 200, FROST) + path("M-100 20 Q0 0 100 30 V100 H-100 Z", SNOW, 0)
        g += rect(-140, -100, 40, 200, WALNUT, 3)
    return g


def music_box(crank=False):
    g = rect(-56, -20, 112, 60, WALNUT, 6) + shade(-56, 24, 112, 16, 6) + rect(-60, -36, 120, 20, OCHRE, 5) + highlight(-54, -33, 100, 4, 2)
    g += rect(-44, -8, 56, 36, "#6A4028", 4)  # painted panel with a flower
    for i in range(5):
        a = i * 2 * math.pi / 5
        g += circle(-16 + 6 * math.cos(a), 10 + 6 * math.sin(a), 4, HEARTH, 0)
    g += circle(-16, 10, 2.5, SNOW, 0) + path("M-16 18 q-6 6 -14 6 M-16 18 q6 6 14 6", "none", 2, outline_colour=MOSS)
    g += circle(36, 10, 11, STRAW) + circle(36, 10, 4, OUTLINE, 0)  # the crank socket
    if crank:
        g += crank_shape(36, 10, 0.5)
    return g


def crank_shape(x, y, s=1.0):
    return (rect(x - 6 * s, y - 6 * s, 60 * s, 12 * s, STRAW, 4 * s) + rect(x + 48 * s, y - 40 * s, 12 * s, 46 * s, STRAW, 4 * s)
            + ellipse(x + 54 * s, y - 46 * s, 14 * s, 10 * s, HEARTH))


def hay_bale(state="tied"):
    """The hay bale: bound with red twine; "cut": the twine cut, a bundle
    tied ready on top; "loose": the bundle taken, the hay spread."""
    g = rect(-100, -50, 200, 100, STRAW, 14) + shade(-100, 20, 200, 30, 14)
    for x in range(-80, 100, 22):
        g += line(x, -44, x + 8, 44, 3, OCHRE)
    if state == "tied":
        g += line(-40, -52, -40, 52, 6, HEARTH) + line(40, -52, 40, 52, 6, HEARTH)
        return g
    for (a, b, c, d) in ((-90, -40, -116, -60), (-70, -46, -76, -74), (80, -44, 104, -70), (96, 10, 124, 0), (-96, 20, -124, 34)):
        g += line(a, b, c, d, 8) + line(a, b, c, d, 4, STRAW)  # loose straws
    g += line(-40, -52, -50, -10, 5, HEARTH) + line(40, 52, 52, 14, 5, HEARTH)  # the cut twine
    if state == "cut":  # a bundle tied ready in front
        g += path("M-37 27 L-20 -30 Q0 -40 20 -30 L37 27 Q0 37 -37 27 Z", STRAW) + shade(-37, 17, 74, 10, 3)
        for i in range(7):
            g += line(-23 + i * 8, 25, -17 + i * 5.7, -27, 1.5, OCHRE)
        g += rect(-30, -7, 60, 8, HEARTH, 3)
    return g


def lantern(x, y, s=1.0):
    """A lit lantern hanging from a hook (x, y: the hook)."""
    g = glow(x, y + 50 * s, 120 * s, 0.25) + path("M%s %s v%s" % (num(x), num(y), num(14 * s)), "none", 4 * s)
    g += path("M%s %s a%s %s 0 0 1 %s 0" % (num(x - 12 * s), num(y + 24 * s), num(12 * s), num(12 * s), num(24 * s)), "none", 4 * s)
    g += rect(x - 22 * s, y + 24 * s, 44 * s, 12 * s, WALNUT, 3 * s) + rect(x - 18 * s, y + 36 * s, 36 * s, 48 * s, STRAW, 4 * s, None, 0.85)
    g += line(x - 6 * s, y + 38 * s, x - 6 * s, y + 82 * s, 3 * s, WALNUT) + line(x + 6 * s, y + 38 * s, x + 6 * s, y + 82 * s, 3 * s, WALNUT)
    return g + rect(x - 22 * s, y + 82 * s, 44 * s, 12 * s, WALNUT, 3 * s)


def milk_pail(x, y, s=1.0):
    g = path("M%s %s l%s %s h%s l%s %s z" % (num(x - 34 * s), num(y - 70 * s), num(6 * s), num(70 * s), num(56 * s), num(6 * s), num(-70 * s)), "#8F8896")
    g += ellipse(x, y - 70 * s, 34 * s, 9 * s, SNOW) + highlight(x - 24 * s, y - 60 * s, 8 * s, 50 * s, 3 * s)
    return g + path("M%s %s q%s %s %s 0" % (num(x - 30 * s), num(y - 70 * s), num(30 * s), num(-50 * s), num(60 * s)), "none", 4 * s)


def toy_cow(x, y, s=1.0):
    """A little wooden cow on wheels (y: the shelf)."""
    g = rect(x - 40 * s, y - 8 * s, 80 * s, 8 * s, OCHRE, 2 * s) + circle(x - 26 * s, y, 7 * s, WALNUT) + circle(x + 26 * s, y, 7 * s, WALNUT)
    g += rect(x - 30 * s, y - 48 * s, 56 * s, 30 * s, SNOW, 8 * s) + circle(x - 10 * s, y - 36 * s, 8 * s, WALNUT, 0)
    for dx in (-24, 16):
        g += rect(x + dx * s, y - 22 * s, 8 * s, 14 * s, SNOW, 2 * s, 3 * s)
    g += rect(x + 20 * s, y - 62 * s, 26 * s, 24 * s, SNOW, 8 * s) + circle(x + 36 * s, y - 54 * s, 2.5 * s, OUTLINE, 0)
    return g + rect(x + 34 * s, y - 46 * s, 14 * s, 9 * s, "#E8B0A0", 3 * s, 2.5 * s)


def herbs(x, y, s=1.0):
    """Bunches of dried herbs on a string."""
    g = path("M%s %s q%s %s %s 0" % (num(x - 90 * s), num(y), num(90 * s), num(30 * s), num(180 * s)), "none", 3 * s)
    for dx in (-60, 0, 60):
        hx, hy = x + dx * s, y + (12 if dx == 0 else 9) * s
        g += polygon([(hx - 12 * s, hy + 46 * s), (hx + 12 * s, hy + 46 * s), (hx, hy)], MOSS, 3 * s) + rect(hx - 5 * s, hy, 10 * s, 8 * s, OCHRE, 2 * s, 2.5 * s)
    return g


def room_05(state):
    g = wall('<g opacity="0.5">' + "".join(line(x, 300, x, 560, 3, WALNUT, 0.5) for x in range(20, 720, 40)) + "</g>"
             + rect(0, 296, 720, 10, WALNUT, 0, 0, 0.5))  # boards on the lower wall
    g += herbs(190, 70, 0.8)
    g += rect(320, 200, 160, 14, WALNUT, 2) + toy_cow(370, 200, 0.7)
    g += place(byre, 60, 40, 1.0, state)
    g += rect(470, 190, 160, 14, WALNUT, 2) + polygon([(490, 204), (510, 204), (490, 230)], WALNUT, 3) + polygon([(610, 204), (590, 204), (610, 230)], WALNUT, 3)
    g += place(music_box, 190, 210, 1.0, False)
    g += lantern(580, 250, 0.8)
    g += milk_pail(600, 610, 0.8)
    g += rag_rug(190, 672, 130, 24)
    return g


# ---------------------------------------------------------------- close-ups


def sketch_of_case():
    """The toymaker's pencil sketch on the paper in the drawer: the
    spectacle case with its three dot wheels, a book drawn over the first,
    a candle over the second, a teacup over the third (count them)."""
    g = rect(130, 560, 190, 40, "none", 14, 2.5)
    for x, thing in ((165, "book"), (225, "candle"), (285, "cup")):  # (drawn at 1.35 about the paper's centre)
        g += circle(x, 580, 13, "none", 2.5) + circle(x, 580, 3, "none", 2)  # a wheel
        if thing == "book":
            g += rect(x - 9, 522, 18, 28, "none", 2, 2.5) + line(x - 9, 528, x + 9, 528, 2)
        elif thing == "candle":
            g += rect(x - 5, 530, 10, 20, "none", 2, 2.5) + path("M%d 528 q-5 -6 0 -12 q5 6 0 12" % x, "none", 2.5)
        else:
            g += path("M%d 530 h20 q0 16 -10 18 q-10 -2 -10 -18 z M%d 536 q8 0 6 8" % (x - 10, x + 10), "none", 2.5)
            g += line(x - 14, 550, x + 14, 550, 2.5)
    return g


def dial_sprite(kind, name):
    """A dial face of a lock, 110 px."""
    if kind == "pips":  # the spectacle case: a brass wheel showing 1 to 4 dots
        b = circle(55, 55, 48, STRAW) + circle(55, 55, 38, SNOW) + pips(55, 55, int(name), 16) + highlight(30, 28, 20, 9, 5)
    elif kind == "seat":  # the window seat: a knob with a coloured rim and 1 to 4 dots
        colour, n = name.split("_")
        b = circle(55, 55, 48, COL[colour]) + circle(55, 55, 34, STRAW) + pips(55, 55, int(n), 14) + highlight(30, 26, 20, 9, 5)
    elif kind == "knob":
        b = circle(55, 55, 48, STRAW) + circle(55, 55, 36, COL[name]) + highlight(32, 30, 22, 10, 5)
    elif kind == "shape":
        b = rect(7, 7, 96, 96, SNOW, 12)
        if name == "moon":
            b += path("M70 25 a32 32 0 1 0 0 60 a24 24 0 1 1 0 -60 z", STRAW)
        elif name == "star":
            b += star(55, 57, 36, STRAW)
        elif name == "heart":
            b += path("M55 88 C10 58 22 20 55 40 C88 20 100 58 55 88 Z", HEARTH)
        else:
            b += path("M55 20 C80 55 84 70 84 74 a29 29 0 0 1 -58 0 C26 70 30 55 55 20 Z", FROST)
    return document(110, b)


def heart(x, y):
    return path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (x, y + 30, x - 40, y, x - 26, y - 30, x, y - 12, x + 26, y - 30, x + 40, y, x, y + 30), HEARTH)


def yogurt_icon_body():
    return path("M-40 -40 H40 L30 60 H-30 Z", SNOW) + rect(-46, -54, 92, 22, DUSK, 6) + rect(-24, 0, 48, 30, MOSS, 6)


def hay_body():
    g = path("M-50 60 L-30 -40 Q0 -80 30 -40 L50 60 Q0 76 -50 60 Z", STRAW) + shade(-46, 30, 92, 30, 8)
    for i in range(7):
        g += line(-36 + i * 12, 58, -22 + i * 7, -40, 3, OCHRE)
    for (x1, y1, x2, y2) in ((-30, -40, -46, -72), (-10, -52, -14, -86), (10, -52, 16, -84), (30, -40, 46, -70)):
        g += line(x1, y1, x2, y2, 9) + line(x1, y1, x2, y2, 5, STRAW)
    return g + rect(-44, 0, 88, 18, HEARTH, 6)


def pizza_body(hot=False):
    g = polygon([(-60, -50), (60, -50), (0, 60)], "#F2D98C") + rect(-64, -60, 128, 18, OCHRE, 8)
    g += circle(-20, -20, 9, HEARTH, 0) + circle(18, -14, 9, HEARTH, 0) + circle(0, 16, 8, HEARTH, 0)
    if hot:
        for x in (-30, 0, 30):
            g += path("M%d -70 q-10 -15 0 -30 q10 -15 0 -30" % x, "none", 4)
    return g


def sickle_body():
    return '<g transform="translate(-20,15)">' + (rect(-12, 0, 24, 100, WALNUT, 8) + highlight(-6, 10, 6, 70, 3) + rect(-16, -6, 32, 14, "#8F8896", 4)
                           + path("M4 -4 C-60 -40 -40 -130 40 -120 C80 -115 100 -90 98 -60 C84 -92 40 -104 14 -84 C-10 -66 -6 -30 16 -6 Z", "#C8CDD3")
                           + path("M40 -112 C70 -108 86 -92 92 -74", "none", 3, outline_colour=SNOW)) + '</g>'


def bell_body():
    return (rect(-50, -70, 100, 16, HEARTH, 6) + path("M-40 30 c0 -90 80 -90 80 0 l14 30 h-108 z", STRAW) + circle(0, 70, 12, WALNUT)
            + highlight(-26, -20, 12, 40, 6))


# room 01 ---------------------------------------------------------
save_view("room_01", room_01())
save_part("r01_coat", layout.COAT, place(coat, -200, 20, 0.95, "full"))
save_part("r01_coat_empty", layout.COAT, place(coat, -200, 20, 0.95, "empty"))
save_part("r01_window", layout.WINDOW, place(window_small, 20, 110, 1.0, "snow"))
save_part("r01_window_frost", layout.WINDOW, place(window_small, 20, 110, 1.0, "frost"))
save_part("r01_window_lark", layout.WINDOW, place(window_small, 20, 110, 1.0, "lark"))
for st_ in ("closed", "open", "empty"):
    save_part("r01_seat" + ("" if st_ == "closed" else "_" + st_), layout.SEAT, place(seat_chest, 20, -200, 1.0, st_))
    save_part("r01_tin" + ("" if st_ == "closed" else "_" + st_), layout.TIN, place(tin_small, 205, -10, 1.0, st_))
save_view("room_01_01", closeup_bg(SNOW, False) + place(coat, 0, 0, 2.2, "full"))
save_view("room_01_01_empty", closeup_bg(SNOW, False) + place(coat, 0, 0, 2.2, "empty"))
for st_, nm in (("snow", "room_01_02"), ("mole", "room_01_02_mole"), ("frost", "room_01_02_frost"), ("cow", "room_01_02_cow")):
    save_view(nm, window_frame(yard(st_)))
# Opening frames: the lark, large on the sill with the key glinting in its
# beak, taps the glass and flies off high over the yard with it.
LARK_OPENING = [(300, 520, 1.8, "sit", 0), (270, 516, 1.8, "sit", 1), (300, 500, 1.7, "fly", 0), (360, 400, 1.3, "fly", 0),
                (470, 250, 0.9, "fly", 0)]
for i, (x, y, k, p, tap) in enumerate(LARK_OPENING):
    w = window_frame(yard("snow"))
    if tap:
        w += glint(120, 470, 30) + path("M136 430 q14 20 0 40 M150 420 q20 30 0 60", "none", 5)  # tap, tap
    w += lark_bird(x, y, k, p, "key") + glint(x - 96 * k, y - 30 * k, 10 + 8 * k)
    save_view("op_01_02_%d" % (i + 1), w)
save_view("op_01_02_6", window_frame(yard("snow")) + path("M300 500 q20 -30 40 -10 q-20 10 -40 10 z", OCHRE, 4))
save_part("r0102_icekey", layout.ICE_KEY, key(490, 462, 0.5) + glint(560, 450, 16))
with outline(SMALL_WIDTH):
    save_picture("caption", document(640, rect(6, 6, 628, 108, SNOW, 18) + rect(16, 16, 608, 88, "none", 12, 2.5), 120))


# mole close-up
def mole_yard(look=0, blink=False, up=True):
    g = rect(0, 0, 720, 720, "#B8CCD6", 0, 0) + path("M0 250 Q360 200 720 260 V720 H0 Z", SNOW, 0)
    for (x, y) in ((80, 80), (300, 60), (520, 110), (650, 40)):
        g += snowflake(x, y, 10, SNOW, 3)
    g += path("M240 360 q120 -140 240 0 z", "#8A6A55", 5)
    if up:
        g += mole(360, 290, 1.1, True, look, blink)
    g += path("M240 360 q120 -40 240 0 z", "#8A6A55", 5)
    for i, x in enumerate((-240, -80, 80, 240)):
        c = ("red", "yellow", "blue", "green")[i]
        X = x + 360
        g += path("M%d 460 q60 -70 120 0 z" % (X - 60), "#8A6A55", 5) + rect(X + 40, 370, 10, 80, COL[c], 0, 4)
    return g


save_view("room_01_02_01", mole_yard())
save_view("mole_1", mole_yard(-1))
save_view("mole_2", mole_yard(0, True))
save_view("mole_3", mole_yard(1))
with outline(SMALL_WIDTH):
    save_picture("puff", document(90, circle(30, 52, 20, SNOW) + circle(52, 40, 24, SNOW) + circle(62, 60, 16, SNOW) + highlight(34, 30, 20, 8, 4)))


def birdbath(state):
    g = rect(0, 0, 720, 720, FROST, 0, 0) + path("M0 500 Q360 460 720 520 V720 H0 Z", SNOW, 0)
    g += rect(320, 470, 80, 250, WALNUT, 0, 5) + ellipse(360, 380, 320, 110, "#BFB6AD", 5) + ellipse(360, 360, 290, 80, FROST, 5)
    g += highlight(150, 330, 200, 16, 8)
    if state == "key":
        g += key(380, 330, 1.4) + glint(470, 300, 26)
    else:
        g += path("M200 350 l80 -20 l40 30 l90 -14 l60 20", "none", 5)
    return g


save_view("room_01_02_02", birdbath("key"))
save_view("room_01_02_02_empty", birdbath("empty"))


def seat_cu(state):
    g = closeup_bg(SNOW)
    g += rect(90, 170, 540, 300, OCHRE, 14) + shade(90, 400, 540, 70, 14)
    if state == "closed":
        g += rect(70, 150, 580, 50, WALNUT, 10) + rect(260, 170, 200, 60, STRAW, 8) + rect(340, 190, 40, 24, OUTLINE, 4, 0, 0.7)
        for x in (210, 360, 510):
            g += circle(x, 380, 62, "#6A4028")
    else:
        g += rect(100, 40, 520, 150, WALNUT, 10) + rect(110, 190, 500, 60, "#3A2B2A", 0)
        if state == "open":
            g += place(fig, 0, 80, 1.5, "cloud")
    return g


save_view("room_01_03", seat_cu("closed"))
save_view("room_01_03_open", seat_cu("open"))
save_view("room_01_03_empty", seat_cu("empty"))


def tin_cu(state):
    g = closeup_bg(SNOW)
    g += rect(130, 180, 460, 330, DUSK, 20) + highlight(150, 200, 60, 200, 10)
    if state == "closed":
        g += rect(110, 150, 500, 60, "#3D5D76", 14) + rect(300, 180, 120, 60, STRAW, 10)
        for x in (210, 360, 510):
            g += rect(x - 64, 326, 128, 128, "#3A2B2A", 12)
    else:
        g += rect(110, 40, 500, 60, "#3D5D76", 14) + rect(150, 200, 420, 120, "#2F2328", 10)
        if state == "open":
            g += '<g transform="translate(360,290) rotate(90)">' + cell(0, 0, 1.6) + '</g>'
    return g


save_view("room_01_04", tin_cu("closed"))
save_view("room_01_04_open", tin_cu("open"))
save_view("room_01_04_empty", tin_cu("empty"))

# room 02 ---------------------------------------------------------
save_view("room_02", room_02())
save_part("r02_dresser", layout.DRESSER, place(dresser, -150, 10, 1.0, "plain"))
save_part("r02_dresser_ladder", layout.DRESSER, place(dresser, -150, 10, 1.0, "ladder"))
save_part("r02_cupboard", layout.CUPBOARD, place(cupboard, 150, -110, 1.0, "locked"))
save_part("r02_cupboard_open", layout.CUPBOARD, place(cupboard, 150, -110, 1.0, "open"))


def dresser_cu(ladder):
    g = closeup_bg(SNOW, False) + rect(0, 630, 720, 90, WALNUT, 0, 0) + shade(0, 630, 720, 12)
    g += place(dresser, 0, 10, 1.15, "ladder" if ladder else "plain")
    return g


save_view("room_02_01", dresser_cu(False))
save_view("room_02_01_ladder", dresser_cu(True))


def dresser_top(state, mole=True):
    """Top of the dresser: the board with the glass dome (its cheese is a
    state picture, CHEESE_UNDER_DOME), or the dome set aside with the cheese
    ("open") or without it ("empty"); the doll's house, its mole at the
    table until it has its spectacles (the window is DOLLS_WINDOW)."""
    g = closeup_bg(SNOW) + rect(0, 520, 720, 200, OCHRE, 0, 0) + highlight(0, 520, 720, 10)
    g += rect(60, 450, 260, 40, WALNUT, 8)
    if state == "open":
        g += cheese(190, 410, 1.4)
    if state == "closed":
        g += dome_at("")
    else:  # the dome set aside at the front
        g += dome_at("translate(-26,378) scale(0.7)")
    return g + dollhouse_small(530, 320, mole)


def dome_at(tr):
    d = path("M80 460 V330 a110 110 0 0 1 220 0 V460 Z", FROST, None, 0.55) + highlight(104, 300, 18, 130, 8) + highlight(240, 250, 14, 30, 6)
    d += circle(190, 214, 14, FROST) + rect(76, 452, 228, 12, "#8F8896", 4)  # knob and rim
    return '<g transform="%s">%s</g>' % (tr, d) if tr else d


def dollhouse_small(x, y, mole_home=True):
    g = polygon([(x - 140, y - 60), (x, y - 180), (x + 140, y - 60)], HEARTH) + rect(x - 120, y - 60, 240, 260, HEARTH)
    g += rect(x - 90, y - 30, 70, 60, STRAW) + rect(x + 20, y - 30, 70, 60, STRAW) + rect(x - 90, y + 70, 180, 80, STRAW)
    g += rect(x - 20, y + 150, 40, 50, WALNUT) + shade(x - 120, y - 60, 240, 20)
    g += line(x - 55, y - 30, x - 55, y + 30, 4) + line(x + 55, y - 30, x + 55, y + 30, 4) + line(x, y + 70, x, y + 150, 4)
    g += mouse(x - 40, y + 118, 0.35)
    if mole_home:
        g += mole(x + 40, y + 116, 0.33)
    return g


save_view("room_02_01_01", dresser_top("closed"))
save_view("room_02_01_01_open", dresser_top("open"))
save_view("room_02_01_01_empty", dresser_top("empty"))
save_part("r020101_cheese", layout.CHEESE_UNDER_DOME, cheese(190, 410, 1.4) + cheese(190, 410, 1.4, glass=True))
save_part("r020101_dolls", layout.DOLLS_WINDOW, dresser_top("empty"))
save_part("r020101_dolls_gone", layout.DOLLS_WINDOW, dresser_top("empty", mole=False))
# The dome lifts; the cheese (or its absence) is the state picture under
# the open button, which stays shown while the frames play.
for i, tr in enumerate(("translate(0,-50)", "translate(-10,-150)", "translate(-26,330) scale(0.7)")):
    g = closeup_bg(SNOW) + rect(0, 520, 720, 200, OCHRE, 0, 0) + highlight(0, 520, 720, 10)
    g += rect(60, 450, 260, 40, WALNUT, 8) + dome_at(tr)
    g += dollhouse_small(530, 320)
    save_view("dome_%d" % (i + 1), g)


def dollhouse_front(state):
    g = rect(0, 0, 720, 720, SNOW, 0, 0)
    g += polygon([(40, 200), (360, 20), (680, 200)], HEARTH) + rect(60, 200, 600, 520, HEARTH)
    g += rect(210, 105, 300, 170, STRAW) + shade(210, 245, 300, 30) + line(360, 105, 360, 275)  # study window
    if state == "gone":
        g += rect(240, 200, 90, 40, "#2F2328", 4)
    else:
        g += rect(240, 200, 90, 40, OCHRE, 4)
    g += rect(390, 160, 90, 60, WALNUT, 4)  # desk
    g += rect(150, 315, 420, 130, STRAW)  # dining window
    g += rect(200, 400, 320, 20, WALNUT, 4)
    g += place(mouse0, -100, 0, 0.7, state != "before")
    if state != "gone":
        g += place(mole0, 80, 0, 0.7, False)
    g += rect(300, 560, 120, 160, WALNUT) + circle(400, 640, 7, STRAW)
    return g


save_view("room_02_01_01_01", dollhouse_front("before"))
save_view("room_02_01_01_01_fed", dollhouse_front("fed"))
save_view("room_02_01_01_01_gone", dollhouse_front("gone"))


def dining(state, frame=None, cog_shown=False):
    """The doll's house dining room. The cog on the mouse's plate is a state
    picture (COG_ON_PLATE) once the mouse has eaten; cog_shown draws it in
    a frame (it appears as the mouse finishes)."""
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 600, 720, 120, WALNUT, 0, 0) + shade(0, 600, 720, 12)
    g += rect(0, 0, 720, 60, OCHRE, 0, 0) + shade(0, 60, 720, 8)  # ceiling beam of the tiny room
    g += rect(470, 70, 120, 90, FROST, 6) + line(530, 70, 530, 160, 4) + highlight(480, 80, 30, 12, 4)  # little window
    for cx, c in ((190, HEARTH), (530, MOSS)):  # chair backs behind the pair
        g += rect(cx - 100, 250, 200, 240, c, 30) + shade(cx - 100, 420, 200, 70, 30) + highlight(cx - 80, 270, 16, 150, 8)
    eat = state in ("fed", "gone") or frame in ("e1", "e2", "e3")
    g += place(mouse0, -170, 60, 1.4, eat and frame != "e1")
    mole_there = state != "gone" and frame not in ("m3",)
    if mole_there:
        g += place(mole0, 170, 50, 1.3, frame in ("m1", "m2"), 0, frame == "m2")
    elif frame == "m3":
        g += place(mole0, 250, -190, 0.9, True)
    # the table, with the plates on it
    g += rect(60, 490, 600, 40, OCHRE, 8) + shade(60, 516, 600, 14, 8) + highlight(76, 494, 560, 6, 3)
    g += rect(100, 530, 24, 120, WALNUT) + rect(596, 530, 24, 120, WALNUT)
    g += ellipse(190, 500, 90, 22, DUSK) + ellipse(190, 496, 64, 13, "#6B8BA6", 0) + ellipse(530, 500, 90, 22, DUSK) + ellipse(530, 496, 64, 13, "#6B8BA6", 0)
    if cog_shown:
        g += cog(190, 486, 0.6)
    if frame == "e2":
        g += cheese(190, 480, 0.8)
    return g


# The speech dots over the pair belong to the talk hot spot (gone once talked).
talk_dots = path("M300 100 H420 a20 20 0 0 1 20 20 V140 a20 20 0 0 1 -20 20 H370 L350 178 L352 160 H300 a20 20 0 0 1 -20 -20 V120 a20 20 0 0 1 20 -20 Z", SNOW)
talk_dots += circle(325, 130, 9, OUTLINE, 0) + circle(360, 130, 9, OUTLINE, 0) + circle(395, 130, 9, OUTLINE, 0)
save_part("r02010101_dots", layout.TALK_DOTS, talk_dots)
save_part("r02010101_cog", layout.COG_ON_PLATE, cog(190, 486, 0.6))
save_view("room_02_01_01_01_01", dining("before"))
save_view("room_02_01_01_01_01_fed", dining("fed"))
save_view("room_02_01_01_01_01_gone", dining("gone"))
save_view("mouse_eat_1", dining("before", "e1") + cheese(190, 480, 1.0))
save_view("mouse_eat_2", dining("before", "e2"))
save_view("mouse_eat_3", dining("fed", "e3", True))
save_view("mole_glasses_1", dining("fed", "m1"))
save_view("mole_glasses_2", dining("fed", "m2") + glint(560, 240, 24))
save_view("mole_glasses_3", dining("fed", "m3"))
save_view("room_02_01_01_01_01_01", closeup_bg("#F2D98C") + ellipse(360, 420, 300, 90, DUSK) + ellipse(360, 410, 250, 66, "#6B8BA6", 0)
                                   + path("M170 410 q50 -60 110 -16 l-14 14 q-40 -26 -80 14 z", STRAW) + circle(214, 396, 4, OCHRE, 0) + cog(440, 350, 1.8) + glint(510, 290, 18))
save_view("room_02_01_01_01_01_01_empty", closeup_bg("#F2D98C") + ellipse(360, 420, 300, 90, DUSK) + ellipse(360, 410, 250, 66, "#6B8BA6", 0)
                                         + path("M170 410 q50 -60 110 -16 l-14 14 q-40 -26 -80 14 z", STRAW) + circle(214, 396, 4, OCHRE, 0))


def book(x, y, h, tone, lean=0):
    """A book standing on a shelf (x, y: the foot of its spine)."""
    return group(rect(x - 11, y - h, 22, h, tone, 3) + line(x - 11, y - h + 10, x + 11, y - h + 10, 3, STRAW)
                 + line(x - 11, y - 10, x + 11, y - 10, 3, STRAW), "rotate(%d %d %d)" % (lean, x, y))


def teacup(x, y, s=1.0):
    """A teacup on its saucer (y: the saucer)."""
    return (ellipse(x, y, 24 * s, 6 * s, SNOW) + path("M%s %s h%s q%s %s %s %s h%s q%s 0 %s %s z" % (
        num(x - 16 * s), num(y - 26 * s), num(32 * s), num(0), num(24 * s), num(-10 * s), num(26 * s), num(-12 * s), num(-10 * s),
        num(-10 * s), num(-26 * s)), SNOW) + path("M%s %s q%s %s 0 %s" % (num(x + 15 * s), num(y - 20 * s), num(14 * s), num(6 * s), num(14 * s)),
                                                   "none", 4 * s) + line(x - 12 * s, y - 18 * s, x + 10 * s, y - 18 * s, 3 * s, DUSK, 0.6))


def study(state):
    """The mole's study. What the spectacle case asks to be counted is here
    and nowhere else in it: four books, two candles, three teacups."""
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 500, 720, 220, WALNUT, 0, 0)
    g += rect(30, 200, 420, 16, WALNUT, 4) + highlight(36, 202, 408, 4)  # the long shelf
    for x in (80, 380):
        g += polygon([(x, 216), (x + 24, 216), (x, 244)], WALNUT, 4)
    for i, (h, tone, lean) in enumerate(((78, OCHRE, 0), (92, WALNUT, 0), (70, OCHRE, 0), (84, WALNUT, 16))):
        g += book(70 + i * 28, 200, h, tone, lean)
    for x in (250, 310, 370):
        g += teacup(x, 194, 1.0)
    g += rect(380, 330, 300, 30, OCHRE, 6) + rect(400, 360, 20, 150, WALNUT) + rect(640, 360, 20, 150, WALNUT)
    g += rect(60, 260, 200, 260, MOSS, 30) + shade(60, 440, 200, 80, 30) + highlight(80, 280, 14, 150, 6)  # armchair
    g += rect(40, 380, 50, 130, MOSS, 20) + rect(230, 380, 50, 130, MOSS, 20) + rect(90, 400, 140, 50, "#86B06E", 14)  # arms, cushion
    g += rect(460, 140, 160, 110, FROST, 6) + line(540, 140, 540, 250, 4) + highlight(470, 150, 40, 12, 4)  # window
    g += rect(450, 250, 180, 12, WALNUT, 3)  # its sill
    g += candle(600, 250, 0.9) + candle(410, 330, 0.9)
    g += rect(640, 90, 60, 74, OCHRE, 4) + circle(670, 127, 18, SNOW, 3)  # a small framed portrait
    if state == "open":
        g += ellipse(250, 600, 150, 50, "#2F2328") + rect(60, 560, 120, 60, HEARTH, 10)
        g += rect(460, 270, 100, 60, "#6A4028", 8) + rect(460, 240, 100, 30, "#6A4028", 8, None)
    else:
        g += ellipse(250, 600, 170, 55, HEARTH) + ellipse(250, 600, 120, 36, STRAW, 0)
    return g


def pips(cx, cy, n, r, colour=OUTLINE):
    """n dots (1 to 6) laid out as on a die, r apart."""
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    return "".join(circle(cx + dx * r, cy + dy * r, r * 0.42, colour, 0) for dx, dy in spots)


def case_small(state):
    """The spectacle case on the desk (200 x 150): shut with its three dot
    wheels, or open with the spectacles, or open and empty."""
    if state == "closed":
        g = rect(30, 50, 140, 70, "#6A4028", 20)
        for x in (70, 100, 130):
            g += circle(x, 85, 11, SNOW) + circle(x, 85, 3, OUTLINE, 0)
        return document(200, g, 150)
    g = rect(30, 70, 140, 50, "#6A4028", 16) + rect(30, 26, 140, 44, "#6A4028", 16) + rect(42, 66, 116, 12, HEARTH, 5)
    if state == "open":
        g += moved(glasses_pair(0, 0, 1.0), 100, 92, 0.6)
    return document(200, g, 150)


save_view("room_02_01_01_01_02", study("closed"))
save_view("room_02_01_01_01_02_open", study("open"))
for st_, nm in (("closed", "case_closed"), ("open", "case_open"), ("empty", "case_empty")):
    save_picture(nm, case_small(st_))


def case_cu(state):
    g = closeup_bg("#F2D98C")
    if state == "closed":
        g += rect(100, 170, 520, 300, "#6A4028", 60) + rect(320, 140, 80, 60, STRAW, 10)
        for x in (210, 360, 510):
            g += circle(x, 380, 66, STRAW) + circle(x, 380, 58, "#3A2B2A")
    else:
        g += rect(100, 300, 520, 200, "#6A4028", 50) + rect(100, 120, 520, 140, "#6A4028", 50) + rect(130, 300, 460, 60, HEARTH, 20)
        if state == "open":
            g += glasses_pair(360, 270, 2.2)
    return g


save_view("room_02_01_01_01_02_01", case_cu("closed"))
save_view("room_02_01_01_01_02_01_open", case_cu("open"))
save_view("room_02_01_01_01_02_01_empty", case_cu("empty"))


def cupboard_cu(state):
    return closeup_bg(SNOW, False) + rect(0, 600, 720, 120, WALNUT, 0, 0) + place(cupboard, 0, 40, 2.3, state)


save_view("room_02_02", cupboard_cu("locked"))
save_view("room_02_02_open", cupboard_cu("open"))


def tinydoor(frame="closed"):
    g = rect(0, 0, 720, 720, "#3A2B2A", 0, 0) + circle(360, 300, 200, "#2F2328", 5)
    if frame == "closed":
        g += circle(360, 300, 170, OCHRE) + circle(360, 300, 120, WALNUT) + circle(440, 310, 22, "none", 8) + circle(440, 310, 22, STRAW, 3)
    elif frame == "open":
        g += circle(360, 300, 170, STRAW, 5, 0.9) + rect(150, 140, 60, 320, OCHRE, 20)
    elif frame == "dark":
        g += circle(360, 300, 170, "#1E1820") + path("M220 180 l60 40 l-20 50 M220 180 l100 10", "none", 3) + circle(360, 300, 18, STRAW, 0, 0.5)
    elif frame == "crawl":
        g += circle(360, 300, 170, "#1E1820") + circle(360, 300, 60, STRAW, 0, 0.8)
    else:
        g += circle(360, 300, 190, STRAW, 5)
    return g


save_view("room_02_02_01", tinydoor("closed"))
save_view("passage_1", tinydoor("open"))
save_view("passage_dark", tinydoor("dark"))
save_view("passage_crawl", tinydoor("crawl"))
save_view("passage_2", tinydoor("light"))


def nook(state):
    g = rect(0, 0, 720, 720, "#E8D2B0", 0, 0) + polygon([(0, 0), (720, 0), (720, 160)], WALNUT, 0, 0.5)
    g += rect(0, 600, 720, 120, WALNUT, 0, 0)
    # a snug hiding place: a cobweb, a lantern, a rug
    g += path("M0 130 L90 0 M0 60 q40 -10 45 -60 M0 100 q60 -20 70 -100 M20 100 L30 0", "none", 2, outline_colour=SNOW, opacity=0.7)
    g += rag_rug(400, 664, 150, 24) + lantern(640, 520, 0.8)
    # weather house
    g += polygon([(130, 150), (360, 20), (590, 150)], MOSS) + rect(150, 150, 420, 260, OCHRE)
    g += rect(280, 70, 160, 70, DUSK, 6)
    if state == "frost":
        g += star(360, 105, 30, FROST, 6, 0.4) + rect(246, 70, 30, 70, WALNUT, 4) + rect(444, 70, 30, 70, WALNUT, 4)  # shutters open
    else:
        g += snowflake(360, 105, 22, SNOW, 4)
    g += rect(120, 400, 480, 24, WALNUT, 6)  # balcony
    for x in (230, 360, 490):
        g += rect(x - 10, 350, 20, 52, WALNUT, 3) + ellipse(x, 349, 46, 13, "#6A4028") + highlight(x - 30, 342, 24, 5, 2)
    # toy box at lower left, cubby at right
    g += rect(60, 500, 140, 90, HEARTH, 8) + lark_bird(130, 480, 0.5, "sit")
    g += rect(550, 320, 120, 160, WALNUT, 6) + circle(650, 400, 7, STRAW)
    if state == "frost":
        g += figures_on_stands()
    return g


STAND_FIGURE = (0, 76, 120, 150)  # a figure's picture on its stand, over the stand at x = 0
FIGURE_Y, FIGURE_SCALE = 71, 1.2


def figures_on_stands():
    return "".join(place(fig, x, FIGURE_Y, FIGURE_SCALE, k) for x, k in ((-130, "cloud"), (0, "sun"), (130, "frost")))


save_view("room_02_02_01_01", nook("plain"))
save_view("room_02_02_01_01_frost", nook("frost"))
for i in (1, 2, 3):
    g = nook("frost" if i > 1 else "plain")
    if i == 1:
        g += figures_on_stands()
    if i == 1:  # the figures turn: motion marks round them
        for x in (230, 360, 490):
            g += path("M%d 300 q-40 -20 -10 -60" % (x - 40), "none", 4) + path("M%d 300 q40 -20 10 -60" % (x + 40), "none", 4)
    if i >= 2:
        g += circle(360, 105, 60, FROST, 0, 0.35)
    if i == 3:
        for (x, y) in ((100, 100), (640, 120), (360, 230), (220, 480), (520, 470)):
            g += glint(x, y, 22)
    save_view("weather_%d" % i, g)
for nm, k in (("fig_cloud_stand", "cloud"), ("fig_sun_stand", "sun"), ("fig_frost_stand", "frost")):
    save_part(nm, STAND_FIGURE, place(fig, 0, FIGURE_Y, FIGURE_SCALE, k))


def house_front(frost):
    g = closeup_bg("#E8D2B0", False) + rect(80, 260, 560, 460, OCHRE) + shade(80, 260, 560, 30) + highlight(96, 300, 14, 380, 6)
    g += polygon([(40, 280), (360, 10), (680, 280)], MOSS) + polygon([(110, 270), (360, 60), (610, 270)], "#86B06E", 0)
    g += rect(200, 90, 320, 170, DUSK, 10) + highlight(214, 102, 80, 10, 4)  # the weather panel
    if frost:
        g += star(360, 175, 66, FROST, 6, 0.4) + circle(360, 175, 18, SNOW) + glint(470, 120, 24) + glint(240, 230, 16)
        g += rect(120, 90, 70, 170, WALNUT, 6) + rect(530, 90, 70, 170, WALNUT, 6)  # shutters folded open
    else:
        g += snowflake(360, 175, 56, SNOW, 8)
        for (x, y) in ((250, 120), (470, 130), (260, 235), (460, 230)):
            g += snowflake(x, y, 10, SNOW, 3)
    g += rect(100, 420, 520, 26, WALNUT, 6) + highlight(110, 424, 500, 5, 2)  # the balcony rail
    for x in (200, 360, 520):
        g += rect(x - 14, 446, 28, 120, WALNUT, 3)
    return g


save_view("room_02_02_01_01_01", house_front(False))
save_view("room_02_02_01_01_01_frost", house_front(True))


def toy(state, lamp=None):
    g = closeup_bg("#E8D2B0")
    g += rect(140, 300, 440, 240, HEARTH, 20) + shade(140, 480, 440, 60, 20) + highlight(156, 312, 400, 8, 4)
    for x in (170, 550):
        g += circle(x, 510, 7, STRAW, 3)  # rivets of the tin box
    # the tin lark: a key-wound toy, so its wings lift when it lights up
    g += rect(310, 280, 50, 24, "#8F8896", 6)  # its stand
    g += lark_bird(330, 200, 2.2, "sing" if lamp else "sit")
    if lamp:
        g += path("M300 170 l40 -120 l50 110 z", WALNUT) + path("M318 160 l22 -80 l30 72 z", OCHRE, 0)  # wing up
        g += circle(306, 236, 56, COL[lamp], 0, 0.4) + circle(306, 236, 30, COL[lamp]) + glint(326, 218, 22)
        for a in range(8):  # rays: the lamp is lit
            ca, sa = math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)
            g += line(306 + 64 * ca, 236 + 64 * sa, 306 + 84 * ca, 236 + 84 * sa, 6, COL[lamp])
    else:
        g += circle(306, 236, 30, "#8F8896") + highlight(292, 222, 12, 8, 4)
    g += rect(412, 150, 12, 36, "#8F8896", 4) + circle(404, 142, 14, "#8F8896") + circle(432, 142, 14, "#8F8896")  # wind-up key
    g += rect(526, 290, 68, 16, "#8A3A28", 6) + circle(560, 280, 34, HEARTH) + circle(560, 274, 22, "#F08A70", 0) + highlight(544, 262, 14, 7, 3)  # push button
    if state == "closed":
        g += rect(230, 330, 260, 110, "#B84A34", 12) + shade(230, 410, 260, 30, 12) + rect(340, 322, 40, 20, STRAW, 6)
        for x in (250, 470):
            g += circle(x, 350, 5, STRAW, 2)
    else:
        g += rect(230, 330, 260, 110, "#2F2328", 12) + rect(230, 282, 260, 44, "#B84A34", 12) + rect(340, 274, 40, 16, STRAW, 6)
        g += rect(262, 350, 76, 70, "#4B3E44", 6) + rect(382, 350, 76, 70, "#4B3E44", 6)
        for x in (300, 420):
            g += line(x - 20, 385, x + 20, 385, 3, "#8F8896")  # spring contacts
        if state in ("cell1", "cell2"):
            g += '<g transform="translate(300,385) rotate(90)">' + cell(0, 0, 0.8) + '</g>'
        if state == "cell2":
            g += '<g transform="translate(420,385) rotate(90)">' + cell(0, 0, 0.8) + '</g>'
    return g


save_view("room_02_02_01_01_02", toy("closed"))
save_view("room_02_02_01_01_02_cell0", toy("cell0"))
save_view("room_02_02_01_01_02_cell1", toy("cell1"))
save_view("toy_close_1", toy("cell2"))
half = toy("cell2") + rect(230, 300, 260, 80, "#B84A34", 12) + rect(340, 292, 40, 16, STRAW, 6)
save_view("toy_close_2", half)
save_view("toy_close_3", toy("closed"))
for c in ("green", "red", "blue"):
    save_view("toy_" + c, toy("closed", c))
save_view("toy_off", toy("closed"))


def cubby(full):
    g = closeup_bg("#E8D2B0", False) + rect(140, 100, 440, 520, WALNUT, 10) + rect(180, 140, 360, 440, "#3A2B2A", 6)
    g += circle(360, 230, 12, STRAW)
    if full:
        g += '<g transform="translate(330,300) rotate(90)">' + key(0, 0, 2.0, STRAW, "lark") + '</g>'
    return g


save_view("room_02_02_01_01_03", cubby(True))
save_view("room_02_02_01_01_03_empty", cubby(False))


def basket_cu(state):
    g = closeup_bg(SNOW) + place(basket, 0, 20, 3.4, "closed" if state == "closed" else "open")
    if state == "open":
        g += place(fig, 40, 60, 1.5, "sun")
    return g


save_view("room_02_03", basket_cu("closed"))
save_view("room_02_03_open", basket_cu("open"))
save_view("room_02_03_empty", basket_cu("empty"))

# room 03 ---------------------------------------------------------
save_view("room_03", room_03("shut"))
save_view("room_03_trunk", room_03("trunk"))
save_view("room_03_loft", room_03("loft"))
save_part("r03_door", layout.FRONT_DOOR, place(front_door, -130, -10, 1.0, "locked"))
save_part("r03_door_key", layout.FRONT_DOOR, place(front_door, -130, -10, 1.0, "key"))
save_part("r03_door_open", layout.FRONT_DOOR, place(front_door, -130, -10, 1.0, "open"))


def door_cu(state):
    """The upper half of the front door (front_door at 2.5): its lock plate
    and its latch."""
    g = closeup_bg(SNOW, False)
    g += rect(60, 20, 600, 740, WALNUT) + rect(100, 60, 220, 240, "#6A4028", 6) + rect(400, 60, 220, 240, "#6A4028", 6)
    g += rect(100, 695, 220, 100, "#6A4028", 6) + rect(400, 695, 220, 100, "#6A4028", 6)  # the lower panels' tops
    g += rect(170, 240, 140, 170, STRAW, 14) + ellipse(240, 300, 18, 26, OUTLINE, 0) + rect(232, 310, 16, 40, OUTLINE, 4, 0)
    g += circle(490, 280, 100, STRAW) + circle(490, 280, 70, "#6A4028")
    for i, c in enumerate(("red", "yellow", "blue", "green")):
        a = -math.pi / 2 + i * math.pi / 2
        g += circle(490 + 85 * math.cos(a), 280 + 85 * math.sin(a), 16, COL[c] if state == "key" else "#8F8896")
    if state == "key":
        g += rect(236, 286, 90, 16, STRAW, 4) + circle(330, 294, 26, STRAW)
    return g


save_view("room_03_01", door_cu("locked"))
save_view("room_03_01_key", door_cu("key"))


def door_cu_open():
    """The front door wide open on the spring meadow (once the song latch is
    open): a picture over the whole close-up."""
    g = closeup_bg(SNOW, False) + rect(0, 620, 720, 100, WALNUT, 0, 0)
    g += rect(60, 20, 600, 620, "#3A2B2A") + moved(meadow_view(560, 600), 360, 330)
    g += rect(60, 20, 600, 620, "none") + rect(40, 620, 640, 20, WALNUT, 4)
    return g + polygon([(60, 20), (0, 0), (0, 720), (60, 640)], WALNUT) + circle(30, 330, 12, STRAW)


save_view("room_03_01_open", door_cu_open())
save_view("doorkey_1", door_cu("key"))
save_view("doorkey_2", door_cu("key") + '<g transform="rotate(90 330 294)">' + rect(300, 286, 60, 16, STRAW, 4) + '</g>')


def latch(frame=0):
    g = closeup_bg(SNOW, False) + rect(40, 40, 640, 640, WALNUT) + rect(60, 240, 600, 24, STRAW, 8)
    for i, c in enumerate(("red", "yellow", "blue", "green")):
        x = 120 + i * 160
        dx = (18 if (frame + i) % 2 else -18) if frame in (1, 2) else 0
        if frame in (1, 2):  # ringing marks
            g += path("M%d 300 q-14 30 0 60" % (x - 70), "none", 4) + path("M%d 300 q14 30 0 60" % (x + 70), "none", 4)
        g += rect(x - 6, 250, 12, 30, STRAW, 2)
        g += '<g transform="rotate(%d %d 270)">' % (dx, x) + path("M%d 350 c0 -80 100 -80 100 0 l10 20 h-120 z" % (x - 50), COL[c]) + circle(x, 372, 12, STRAW) + '</g>'
    g += rect(60, 20, 600, 40, "#6A4028", 6)
    lever_x = 360 + (120 if frame == 3 else 0)
    # Held high enough that the back arrow never covers it.
    g += rect(lever_x - 80, 530, 160, 60, STRAW, 20) + circle(lever_x, 560, 18, "#6A4028")
    if frame == 3:
        g += rect(40, 660, 640, 20, STRAW, 0, 0, 0.8)
    return g


save_view("room_03_01_01", latch(0))
for i in (1, 2, 3):
    save_view("latch_%d" % i, latch(i))
with outline(SMALL_WIDTH):
    save_picture("lamp", document(40, circle(20, 20, 16, SNOW) + highlight(10, 9, 10, 5, 2)))


def spring(i):
    g = rect(0, 0, 720, 720, FROST, 0, 0) + circle(600, 110, 60, STRAW, 0)
    g += path("M0 330 Q200 280 360 320 T720 300 V720 H0 Z", MOSS, 0) + path("M0 440 Q300 400 720 450 V720 H0 Z", "#86B06E", 0)
    for (x, y, c) in ((100, 480, HEARTH), (200, 560, STRAW), (420, 600, SNOW), (600, 520, HEARTH), (520, 640, STRAW)):
        g += circle(x, y, 10, c, 3)
    g += cow_body(480, 430, 0.7) + path("M90 470 q60 -70 120 0 z", "#8A6A55", 4) + mole(150, 430, 0.45, True)
    lift = (0, 40, 80)[i - 1]
    g += lark_bird(260, 240 - lift, 0.8, "fly") + lark_bird(360, 190 - lift // 2, 0.6, "fly")
    g += rect(0, 0, 60, 720, WALNUT, 0, 0) + rect(660, 0, 60, 720, WALNUT, 0, 0) + rect(0, 0, 720, 40, WALNUT, 0, 0)
    return g


for i in (1, 2, 3):
    save_view("spring_%d" % i, spring(i))


def clock_cu(state):
    g = closeup_bg(SNOW, False) + rect(0, 640, 720, 80, WALNUT, 0, 0)
    g += rect(210, 0, 300, 720, OCHRE) + path("M190 40 L360 -10 L530 40 Z", WALNUT)
    g += rect(330, 0, 60, 50, "#3A2B2A" if state == "bell" else WALNUT, 4)
    g += circle(360, 190, 100, SNOW) + line(360, 190, 360, 120, 6) + line(360, 190, 400, 210, 6) + circle(360, 190, 8, OUTLINE, 0)
    g += rect(310, 60, 100, 12, STRAW, 4)
    if state == "bell":
        g += path("M335 100 c0 -40 50 -40 50 0 l8 22 h-66 z", STRAW)
    return g + clock_trunk(False)


def clock_trunk(open_):
    """The trunk door in the clock close-up: shut with its glass window, or
    open on the pendulum (a state picture, CLOCK_TRUNK)."""
    if not open_:
        return rect(260, 310, 200, 150, WALNUT, 6) + circle(320, 380, 40, FROST) + circle(420, 390, 10, STRAW)
    g = rect(260, 310, 200, 150, "#3A2B2A", 6) + line(360, 310, 360, 420, 4, STRAW) + circle(360, 425, 20, STRAW)
    return g + polygon([(260, 310), (222, 296), (222, 474), (260, 460)], WALNUT)


save_view("room_03_02", clock_cu("plain"))
save_view("room_03_02_bell", clock_cu("bell"))
save_part("r0302_trunk", layout.CLOCK_TRUNK, clock_trunk(False))
save_part("r0302_trunk_open", layout.CLOCK_TRUNK, clock_trunk(True))


def hood(state, frame=0):
    g = closeup_bg(SNOW, False) + rect(80, 0, 560, 720, OCHRE)
    open_ = state == "open" or frame == 3
    g += rect(280, 30, 160, 140, "#6A4028", 10) + shade(280, 30, 160, 20, 10)  # the loft's frame
    if open_:
        g += path("M300 160 V80 a60 50 0 0 1 120 0 V160 Z", "#F2D98C") + circle(360, 110, 40, STRAW, 0, 0.6)
        g += path("M300 160 V80 q-30 0 -40 20 V170 Z", WALNUT)  # the little door swung out
    else:
        g += path("M300 160 V80 a60 50 0 0 1 120 0 V160 Z", WALNUT) + line(360, 40, 360, 160, 3, OUTLINE, 0.4) + circle(400, 110, 7, STRAW)
        g += highlight(310, 80, 10, 60, 4)
    g += rect(330, 160, 60, 10, OCHRE, 3)  # perch
    g += rect(260, 180, 200, 16, STRAW, 4) + path("M360 196 v12 a8 8 0 1 1 -8 8", "none", 4)  # bracket and hook
    if state == "open" or frame:
        g += path("M320 250 c0 -60 80 -60 80 0 l12 30 h-104 z", STRAW) + circle(360, 290, 10, WALNUT)
    hx = 470 if frame == 1 else 430
    if frame in (1, 2):
        g += line(hx, 300, 410, 250, 10, WALNUT) + (glint(420, 230, 24) if frame == 2 else "")
    g += circle(360, 470, 170, SNOW) + circle(360, 470, 10, OUTLINE, 0) + line(360, 470, 360, 350, 8) + line(360, 470, 440, 500, 8)
    for i in range(12):
        a = i * math.pi / 6
        g += circle(360 + 145 * math.sin(a), 470 - 145 * math.cos(a), 6, OUTLINE, 0)
    return g


save_view("room_03_02_01", hood("plain"))
save_view("room_03_02_01_open", hood("open"))
save_view("strike_1", hood("plain", 1))
save_view("strike_2", hood("plain", 2))
save_view("strike_3", hood("plain", 3))


def loft(talked=False, fed=False):
    """The lark's loft: the lark sulking on its perch, or ("talked") looking
    at the seed box, or ("fed", a state picture LOFT_LARK) beaming. The key
    on the perch is a state picture (LOFT_KEY) until the lark gives it."""
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 560, 720, 160, WALNUT, 0, 0)
    g += rect(60, 400, 300, 20, WALNUT, 6) + rect(200, 420, 20, 140, WALNUT)
    if fed:
        g += lark_bird(210, 330, 1.3, "beam", None) + note(300, 250, STRAW, 1.0)
    elif talked:  # turned round, looking at the seed box
        g += '<g transform="translate(440,0) scale(-1,1)">' + lark_bird(220, 330, 1.3, "sit", None) + '</g>'
        g += path("M300 290 q40 -30 80 -10", "none", 4) + polygon([(380, 280), (366, 270), (368, 290)], OUTLINE, 0)  # its glance
    else:
        g += lark_bird(210, 330, 1.3, "sulk", None)
    g += rect(0, 0, 720, 50, WALNUT, 0, 0) + shade(0, 50, 720, 10) + shade(0, 560, 720, 12)
    g += rect(440, 330, 180, 140, OCHRE, 10) + shade(440, 430, 180, 40, 10) + highlight(452, 344, 12, 70, 5)
    g += rect(432, 308, 196, 32, WALNUT, 8) + highlight(442, 312, 170, 5, 2) + rect(520, 296, 20, 50, HEARTH, 4)
    for i in range(5):
        g += ellipse(470 + i * 30, 480 + (i % 2) * 6, 7, 4, STRAW, 0)  # spilt seeds: it is the seed box
    return g


save_view("room_03_02_01_01", loft(False))
save_view("room_03_02_01_01_talked", loft(True))
save_part("r03020101_lark_fed", layout.LOFT_LARK, loft(fed=True))
save_part("r03020101_key", layout.LOFT_KEY, key(150, 392, 0.6) + glint(186, 378, 10))


def larkroom(frame="before"):
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 600, 720, 120, WALNUT, 0, 0)
    g += rect(120, 480, 480, 30, WALNUT, 8) + rect(340, 510, 40, 100, WALNUT)
    pose = {"before": "sulk", "end_1": "sit", "end_2": "beam", "end_3": "sing", "end_4": "sing", "end_5": "sit", "song": "sing"}[frame]
    g += lark_bird(380, 360, 2.6, pose, "millet" if frame == "end_1" else None)
    if frame in ("before", "end_1", "end_2", "end_3", "end_4"):
        g += key(200, 470, 1.0)
    if frame == "end_5":
        g += key(120, 560, 1.2) + glint(240, 540, 26)
    if frame == "end_2":
        g += glint(230, 200, 30)
    notes = {"end_3": 2, "end_4": 5, "song": 5}.get(frame, 0)
    for i in range(notes):
        c = ("red", "blue", "yellow", "blue", "green")[i]
        g += note(150 + i * 105, 110 + (i % 2) * 30, COL[c], 1.2)
    return g


save_view("room_03_02_01_01_01", larkroom("before"))
save_view("room_03_02_01_01_01_song", larkroom("song"))
for i in range(1, 6):
    save_view("end_%d" % i, larkroom("end_%d" % i))


def seedbox(state, frame=0):
    g = closeup_bg("#F2D98C")
    g += rect(190, 250, 340, 200, OCHRE, 16) + shade(190, 390, 340, 60, 16) + highlight(206, 268, 16, 110, 6)
    g += rect(230, 330, 260, 10, WALNUT, 0, 0, 0.35) + rect(230, 370, 260, 10, WALNUT, 0, 0, 0.35)  # wood grain
    if state == "closed":
        g += rect(176, 214, 368, 52, WALNUT, 12) + highlight(190, 220, 330, 7, 3)
        px = 340 + frame * 110
        g += rect(px, 190 - frame * 20, 40, 100, HEARTH, 8) + highlight(px + 8, 200 - frame * 20, 8, 60, 3)  # the stuck peg
        if frame:
            g += line(px - 30, 240, px - 70, 240, 5) + line(px - 30, 220, px - 60, 210, 5)  # pulled
    else:
        g += polygon([(176, 214), (544, 214), (520, 100), (200, 100)], WALNUT) + highlight(214, 110, 290, 7, 3)  # lid up
        g += rect(206, 226, 308, 50, "#3A2B2A", 8)
        if state == "open":
            g += '<g transform="rotate(-70 360 300)">' + millet(330, 300, 1.6) + '</g>'
            g += glint(470, 190, 20)
    for i in range(6):
        g += ellipse(250 + i * 45, 560 + (i % 2) * 10, 8, 5, STRAW, 0)
    return g


save_view("room_03_02_01_01_02", seedbox("closed"))
save_view("seedbox_1", seedbox("closed", 1))
save_view("seedbox_2", seedbox("open"))
save_view("room_03_02_01_01_02_open", seedbox("open"))
save_view("room_03_02_01_01_02_empty", seedbox("empty"))


def trunk(state):
    g = closeup_bg(SNOW, False) + rect(100, 0, 520, 720, OCHRE)
    if state == "closed":
        g += rect(160, 40, 400, 560, WALNUT, 8) + shade(160, 520, 400, 80, 8) + highlight(176, 60, 12, 500, 5)
        g += circle(300, 240, 108, "#6A4028") + circle(300, 240, 92, FROST) + circle(300, 240, 92, "#3A2B2A", 0, 0.35)
        g += line(300, 160, 300, 280, 4, STRAW, 0.5) + circle(300, 290, 20, STRAW, 0, 0.45) + highlight(236, 180, 40, 18, 8) + glint(350, 200, 14)
        g += circle(510, 320, 22, STRAW) + circle(510, 314, 7, OUTLINE, 0) + rect(506, 316, 8, 18, OUTLINE, 2, 0)  # keyhole plate
    else:
        g += rect(160, 40, 400, 560, "#3A2B2A", 8) + line(360, 40, 360, 420, 6, STRAW) + circle(360, 430, 50, STRAW)
        g += rect(240, 80, 36, 150, "#8F8896", 6) + rect(440, 80, 36, 200, "#8F8896", 6)
        g += rect(30, 40, 130, 560, WALNUT, 8)
        g += path("M110 140 a30 30 0 1 0 0 50 a22 22 0 1 1 0 -50 z", STRAW) + star(95, 300, 30, STRAW) + path("M95 450 C60 425 70 395 95 410 C120 395 130 425 95 450 Z", HEARTH)
    return g


save_view("room_03_02_02", trunk("closed"))
save_view("room_03_02_02_open", trunk("open"))
save_part("r030202_frost", layout.TRUNK_FROST, place(fig, 140, -150, 1.2, "frost"))


def trunk_in(full):
    g = rect(0, 0, 720, 720, "#3A2B2A", 0, 0) + line(360, 0, 360, 420, 8, STRAW) + circle(360, 440, 70, STRAW)
    g += rect(0, 0, 170, 720, WALNUT, 0)
    g += path("M110 120 a40 40 0 1 0 0 70 a30 30 0 1 1 0 -70 z", STRAW) + star(90, 330, 40, STRAW) + path("M90 540 C40 505 55 465 90 485 C125 465 140 505 90 540 Z", HEARTH)
    g += rect(170, 620, 550, 100, "#2F2328", 0)
    if full:
        g += place(fig, 140, 20, 2.2, "frost")
    return g


save_view("room_03_02_02_01", trunk_in(True))
save_view("room_03_02_02_01_empty", trunk_in(False))
save_view("room_03_02_02_02", rect(0, 0, 720, 720, OCHRE, 0, 0) + circle(360, 360, 300, "#3A2B2A", 8) + line(360, 60, 360, 420, 8, STRAW, 0.6)
                          + circle(360, 440, 60, STRAW, 5, 0.6) + faded(place(fig, 140, -80, 1.6, "frost"), 0.45)
                          + circle(360, 360, 300, FROST, 0, 0.25) + highlight(160, 200, 80, 30, 14))


def sampler():
    g = rect(0, 0, 720, 720, SNOW, 0, 0) + rect(40, 80, 640, 560, WALNUT) + rect(80, 120, 560, 480, "#FFF8EC", 0)
    g += place(fig, -200, 60, 1.4, "cloud") + place(fig, 0, 60, 1.4, "sun") + place(fig, 200, 60, 1.4, "frost")
    g += polygon([(280, 470), (360, 410), (440, 470)], MOSS, 4) + rect(300, 470, 120, 90, OCHRE, 0, 4)
    for x in range(100, 640, 40):
        g += line(x, 140, x + 20, 140, 4, HEARTH) + line(x, 580, x + 20, 580, 4, HEARTH)
    return g


save_view("room_03_03", sampler())

# room 04 ---------------------------------------------------------
save_view("room_04", room_04())
for st_ in ("locked", "unlocked"):
    save_part("r04_door" + ("" if st_ == "locked" else "_" + st_), layout.CELLAR_DOOR, place(cellar_door, -150, -60, 1.0, st_))
for st_ in ("shut", "open", "empty"):
    save_part("r04_bench" + ("" if st_ == "shut" else "_" + st_), layout.WORKBENCH, place(workbench, 130, -130, 1.0, st_))
for st_ in ("closed", "open", "empty"):
    save_part("r04_cabinet" + ("" if st_ == "closed" else "_" + st_), layout.CABINET, place(cabinet, 150, 140, 1.0, st_))


def cdoor(state):
    return closeup_bg(SNOW, False) + rect(0, 620, 720, 100, WALNUT, 0, 0) + place(cellar_door, 0, 60, 1.55, state)


save_view("room_04_01", cdoor("locked"))
save_view("room_04_01_unlocked", cdoor("unlocked"))
save_view("room_04_01_open", cdoor("open"))


def cellar(ladder=True):
    g = rect(0, 0, 720, 720, "#5A4A48", 0, 0) + rect(0, 600, 720, 120, "#3A2E2C", 0, 0)
    for y in (140, 300):
        g += rect(240, y, 200, 16, WALNUT, 2, 4)
        for i in range(4):  # preserves, all alike: not a colour code
            g += rect(256 + i * 46, y - 60, 34, 60, OCHRE, 8, 4) + rect(254 + i * 46, y - 64, 38, 14, SNOW, 4, 3)
    if ladder:
        g += line(110, 560, 170, 160, 18, OCHRE) + line(190, 560, 200, 160, 18, OCHRE)
        for i in range(6):
            g += line(120 + i * 10, 520 - i * 70, 190 + i * 2, 520 - i * 70, 10, WALNUT)
    for i in range(4):
        g += rect(470 + i * 50, 200, 40, 180, "#A86F4E", 6, 4) + rect(470 + i * 50, 210, 40, 12, COL[("yellow", "green", "red", "blue")[i]], 0, 3)
    g += ellipse(510, 610, 80, 20, "#2F2328", 4)
    return g


save_view("room_04_01_01", cellar(True))
save_view("room_04_01_01_empty", cellar(False))
with outline(SMALL_WIDTH):
    save_picture("drain_glint", document(160, key(70, 50, 0.6, "#A86F4E") + glint(120, 30, 16), 100))


def pipes(frame=0):
    g = rect(0, 0, 720, 720, "#5A4A48", 0, 0) + rect(0, 560, 720, 160, "#3A2E2C", 0, 0)
    for i, c in enumerate(("yellow", "green", "red", "blue")):
        x = 120 + i * 160
        g += rect(x - 50, 180, 100, 220, "#A86F4E", 10) + shade(x + 16, 184, 30, 212, 8) + highlight(x - 40, 236, 10, 140, 4)
        g += rect(x - 50, 200, 100, 24, COL[c], 0, 4) + ellipse(x, 400, 50, 14, "#2F2328", 4)
    g += ellipse(560, 600, 80, 30, "#2F2328", 5) + path("M520 560 q40 -60 100 -40 l10 30 q-40 0 -70 30 z", STRAW)
    if frame:
        for i in range(3 + frame * 2):
            g += circle(600 + ((i * 37) % 50) - 25, 410 + i * 22 + frame * 10, 6 + (i % 3) * 3, "#C9B8A6", 0, 0.85)
        g += circle(600, 420, 26 + frame * 8, "#C9B8A6", 0, 0.5)
    if frame >= 2:
        g += ellipse(560, 600, 40, 14, "#E59A8C", 3)
    if frame == 3:
        g += key(520, 596, 0.6, "#A86F4E")
    return g


save_view("room_04_01_01_01", pipes(0))
for i in (1, 2, 3):
    save_view("pipes_%d" % i, pipes(i))


def grate(state):
    g = rect(0, 0, 720, 720, "#3A2E2C", 0, 0) + ellipse(360, 340, 280, 200, "#5A4A48", 6)
    for x in range(120, 620, 50):
        g += line(x, 220, x, 460, 10, "#8F8896")
    if state != "closed":
        g += path("M180 420 q80 -40 200 -10 q120 20 160 -10 v60 h-360 z", "#8A6A55", 4)
    if state == "key":
        g += key(310, 330, 1.6, "#A86F4E") + glint(440, 300, 22)
    return g


save_view("room_04_01_01_02_closed", grate("closed"))
save_view("room_04_01_01_02", grate("key"))
save_view("room_04_01_01_02_empty", grate("empty"))


def drawer(state):
    g = closeup_bg(SNOW) + rect(40, 140, 640, 60, OCHRE, 8) + rect(80, 200, 560, 300, "#6A4028", 10)
    g += shade(80, 440, 560, 60, 10) + highlight(96, 214, 530, 7, 3)
    g += circle(240, 300, 90, SNOW) + shade(150, 330, 180, 0) + circle(240, 300, 10, OUTLINE, 0)
    for i in range(12):
        a = i * math.pi / 6
        g += circle(240 + 74 * math.sin(a), 300 - 74 * math.cos(a), 4, OUTLINE, 0)
    if state != "closed":
        g += cog(240, 300, 1.4)
        g += rect(400, 310, 200, 140, "#3A2B2A", 8) + shade(400, 310, 200, 24, 8)  # the compartment sprung open
        g += rect(390, 296, 220, 18, OCHRE, 4)  # its flap
        g += rect(80, 500, 560, 120, "#3A2B2A", 10) + rect(80, 500, 560, 16, "#6A4028", 4)
        g += rect(84, 496, 282, 118, SNOW, 4, 3)  # the paper
        g += group(sketch_of_case(), "translate(225,560) scale(1.35) translate(-225,-560)")
        g += rect(380, 540, 160, 10, OCHRE, 3, 3) + polygon([(540, 540), (560, 545), (540, 550)], "#3A2B2A", 2)  # pencil
        if state == "open":
            g += '<g transform="translate(500,380) rotate(90)">' + cell(0, 0, 1.2) + '</g>' + glint(560, 340, 14)
    else:
        g += circle(240, 300, 16, "#8F8896") + rect(236, 284, 8, 32, OUTLINE, 2, 0, 0.5)
        g += rect(440, 350, 120, 16, "#3A2B2A", 6, 0, 0.5)  # the shut compartment's seam
    return g


save_view("room_04_02", drawer("closed"))
save_view("room_04_02_open", drawer("open"))
save_view("room_04_02_empty", drawer("empty"))


def cabinet_cu(state):
    g = closeup_bg(SNOW, False) + rect(40, 40, 640, 640, MOSS) + shade(40, 40, 640, 40) + shade(40, 600, 640, 80) + highlight(56, 90, 14, 480, 6)
    if state == "closed":
        g += line(360, 60, 360, 660) + rect(300, 160, 120, 40, STRAW, 10)
        for i in range(4):
            g += circle(135 + i * 150, 370, 64, "#3A2B2A")
    else:
        g += rect(110, 70, 500, 590, "#3A2B2A", 4) + rect(30, 40, 80, 640, MOSS, 4) + rect(610, 40, 80, 640, MOSS, 4)
        if state == "open":
            g += rect(300, 120, 120, 14, "#8F8896", 4) + path("M360 134 v20 a10 10 0 1 1 -10 10", "none", 5)  # hook
            g += place(sickle_body, 0, 40, 1.4) + glint(470, 200, 18)
    return g


save_view("room_04_03", cabinet_cu("closed"))
save_view("room_04_03_open", cabinet_cu("open"))
save_view("room_04_03_empty", cabinet_cu("empty"))

# room 05 ---------------------------------------------------------
for st_, nm in (("before", "room_05"), ("yogurt", "room_05_yogurt"), ("hay", "room_05_hay"), ("gone", "room_05_gone")):
    save_view(nm, room_05(st_))
for st_ in ("locked", "open", "lit"):
    save_part("r05_door" + ("" if st_ == "locked" else "_" + st_), layout.KITCHEN_DOOR, place(kitchen_door, -170, -20, 1.0, st_))
for st_ in ("tied", "cut", "loose"):
    save_part("r05_hay" + ("" if st_ == "tied" else "_" + st_), layout.HAY, place(hay_bale, 60, -190, 1.0, st_))
with outline(SMALL_WIDTH):
    save_picture("crank_small", document(60, crank_shape(6, 37, 0.6)))


def kdoor(state):
    g = closeup_bg(SNOW, False) + rect(0, 620, 720, 100, WALNUT, 0, 0)
    if state == "open":  # the stove's firebox and the match holder are state pictures
        g += rect(140, 20, 440, 620, "#F2D98C") + rect(140, 520, 440, 120, WALNUT, 0)
        g += rect(180, 260, 130, 260, "#3A3438") + rect(192, 290, 106, 80, "#2A2428", 4)  # stove
        g += rect(420, 200, 130, 320, OCHRE, 6) + rect(516, 300, 14, 70, STRAW, 5)  # icebox
        g += rect(140, 20, 440, 620, "none", 0)
        g += polygon([(100, 20), (160, 0), (160, 660), (100, 640)], DUSK) + circle(145, 330, 9, STRAW)
    else:
        g += place(kitchen_door, 0, 40, 1.45)
        g += rect(432, 346, 48, 90, STRAW, 8) + shade(432, 410, 48, 26, 8) + ellipse(456, 378, 8, 11, OUTLINE, 0) + rect(451.5, 382, 9, 24, OUTLINE, 3, 0)  # keyhole plate
        g += ellipse(456, 388, 40, 48, FROST, 0, 0.6) + snowflake(448, 370, 14, SNOW, 3) + snowflake(470, 406, 10, SNOW, 3) + snowflake(440, 414, 7, SNOW, 2.5)  # frosted over
    return g


save_view("room_05_01", kdoor("locked"))
save_view("room_05_01_open", kdoor("open"))


def firebox_door(x, y, w, h, lit):
    """The stove's lower door: dark, or glowing with the fire behind it."""
    g = rect(x, y, w, h, "#2A2428", 4)
    if lit:
        g = glow(x + w / 2, y + h / 2, w * 0.9, 0.35) + g + rect(x + 8, y + 10, w - 16, h - 20, HEARTH, 4)
        g += path("M%d %d q%d %d %d 0 q%d %d %d 0" % (x + 14, y + h - 12, w / 6, -h / 2, w / 3, w / 6, -h / 2.6, w / 3), STRAW, 2.5)
    return g


def match_holder(x, y, s, full):
    """The tin match holder on the kitchen wall, with its matchbox (full)."""
    g = rect(x, y, 120 * s, 120 * s, "#8F8896", 10 * s) + highlight(x + 8 * s, y + 8 * s, 6 * s, 100 * s, 3 * s)
    g += rect(x + 14 * s, y + 50 * s, 92 * s, 60 * s, "#6E6874", 6 * s)
    if full:
        g += rect(x + 20 * s, y + 20 * s, 80 * s, 50 * s, HEARTH, 4 * s) + rect(x + 30 * s, y + 28 * s, 40 * s, 24 * s, STRAW, 4 * s)
    return g


save_part("r0501_stove", layout.KITCHEN_STOVE, firebox_door(192, 400, 106, 80, False))
save_part("r0501_stove_lit", layout.KITCHEN_STOVE, firebox_door(192, 400, 106, 80, True))
save_part("r0501_matches", layout.KITCHEN_MATCHES, match_holder(330, 170, 0.6, True))
save_part("r0501_matches_empty", layout.KITCHEN_MATCHES, match_holder(330, 170, 0.6, False))


def counter(lit):
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 560, 720, 160, WALNUT, 0, 0)
    g += rect(40, 200, 260, 360, "#3A3438") + rect(60, 240, 220, 120, "#2A2428", 6) + rect(60, 400, 220, 120, "#2A2428", 6)
    if lit:
        g += rect(80, 420, 180, 80, HEARTH, 6) + path("M120 500 q20 -60 40 0 q20 -50 40 0", STRAW, 3)
    g += rect(450, 170, 220, 400, OCHRE, 10) + rect(610, 300, 24, 100, STRAW, 8)
    return g  # the match holder is a state picture (COUNTER_MATCHES)


save_view("room_05_01_01", counter(False))
save_view("room_05_01_01_lit", counter(True))
save_part("r050101_matches", layout.COUNTER_MATCHES, match_holder(320, 140, 1.0, True))
save_part("r050101_matches_empty", layout.COUNTER_MATCHES, match_holder(320, 140, 1.0, False))


def stove(lit):
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 580, 720, 140, WALNUT, 0, 0) + shade(0, 580, 720, 12)
    g += rect(330, 0, 60, 40, "#3A3438", 0) + rect(150, 40, 420, 30, "#4B4550", 6)  # stovepipe and hob
    g += rect(160, 60, 400, 480, "#3A3438", 12) + highlight(174, 76, 12, 440, 5)
    g += rect(180, 530, 30, 60, "#3A3438", 4) + rect(510, 530, 30, 60, "#3A3438", 4)  # legs
    g += rect(180, 90, 360, 200, "#2A2428", 10, 5) + rect(196, 106, 328, 168, "#4B4550", 8, 3) + rect(320, 110, 80, 20, STRAW, 6)  # oven door
    g += rect(230, 310, 260, 130, "#2A2428", 10, 5) + rect(330, 320, 60, 16, STRAW, 6)  # firebox door
    for x in (270, 310, 350, 390, 430):
        g += rect(x, 360, 20, 50, "#1E1820", 4, 3)  # vents
    if lit:
        g += rect(250, 350, 220, 70, HEARTH, 6) + path("M290 420 q20 -50 40 0 q20 -40 40 0 q20 -50 40 0", STRAW, 3)
        for x in (260, 360, 460):
            g += path("M%d 80 q-15 -20 0 -40 q15 -20 0 -40" % x, "none", 4)
    return g


save_view("room_05_01_01_01", stove(False))
save_view("room_05_01_01_01_lit", stove(True))


def oven(state, frame=0):
    g = rect(0, 0, 720, 720, "#2A2428", 0, 0) + rect(60, 40, 600, 560, "#3A3438", 12)
    glow = state in ("baked",) or frame
    if glow:
        g += rect(80, 60, 560, 520, HEARTH, 10, 0, 0.35)
    g += rect(120, 360, 480, 20, "#8F8896", 4)
    if state == "crank":
        g += crank_shape(280, 348, 2.0) + glint(430, 300, 16)
    if state == "pizza" or frame:
        top = "#E6B86A" if frame >= 2 else "#F2D98C"
        g += ellipse(360, 340, 170, 40, OCHRE) + ellipse(360, 334, 150, 30, top, 0)
        for (x, y) in ((300, 330), (380, 340), (420, 326)):
            g += circle(x, y, 10, HEARTH, 0)
    if frame >= 2:
        for x in (300, 360, 420):
            g += path("M%d 290 q-15 -25 0 -50 q15 -25 0 -50" % x, "none", 5)
    g += rect(40, 600, 640, 60, "#3A3438", 8) + rect(300, 620, 120, 20, STRAW, 8)
    return g


save_view("room_05_01_01_01_01", oven("crank"))
save_view("room_05_01_01_01_01_empty", oven("empty"))
save_view("room_05_01_01_01_01_pizza", oven("pizza"))
save_view("room_05_01_01_01_01_baked", oven("baked"))
save_part("r05010101_warm", layout.OVEN_WARM, rect(80, 540, 560, 40, HEARTH, 8, 0, 0.5) + path(
    "M140 560 q20 -24 40 0 q20 -24 40 0 M500 560 q20 -24 40 0 q20 -24 40 0", "none", 4, outline_colour=STRAW))
for i in (1, 2, 3):
    save_view("bake_%d" % i, oven("pizza", i))


def firebox(state, frame=0):
    g = rect(0, 0, 720, 720, "#2A2428", 0, 0) + rect(100, 120, 520, 420, "#3A3438", 12) + rect(140, 160, 440, 340, "#1E1820", 8)
    g += rect(200, 420, 320, 40, WALNUT, 14) + rect(240, 380, 260, 40, OCHRE, 14)
    for x in (260, 320, 380, 440):
        g += line(x, 380, x + 20, 340, 6, OCHRE)
    size = {0: 0, 1: 1, 2: 2, 3: 3}[frame] if state != "lit" else 3
    if size:
        h = 40 + 50 * size
        g += path("M%d 400 q40 -%d 80 0 q40 -%d 80 0 q40 -%d 80 0 z" % (240, h, h + 30, h), HEARTH) + path("M%d 400 q30 -%d 60 0 q30 -%d 60 0 z" % (300, h // 2, h // 2 + 20), STRAW)
    return g


save_view("room_05_01_01_01_02", firebox("cold"))
save_view("room_05_01_01_01_02_lit", firebox("lit"))
for i in (1, 2, 3):
    save_view("firebox_%d" % i, firebox("cold", i))


def matchholder(full):
    g = closeup_bg("#F2D98C", False) + rect(200, 120, 320, 420, "#8F8896", 16) + highlight(214, 136, 12, 380, 5) + circle(360, 150, 12, "#6E6874", 3)
    g += rect(230, 260, 260, 240, "#6E6874", 10) + shade(230, 260, 260, 30, 10)
    if full:
        for i, x in enumerate((290, 330, 370, 410)):  # match heads peeping out of the box
            g += rect(x - 4, 170 - (i % 2) * 10, 8, 60, OCHRE, 2, 3) + ellipse(x, 170 - (i % 2) * 10, 8, 11, HEARTH, 3)
        g += rect(250, 200, 220, 150, HEARTH, 8) + rect(250, 300, 220, 40, WALNUT, 4) + rect(280, 220, 100, 60, STRAW, 6)
        g += path("M300 250 q10 -20 20 0 q10 -20 20 0", "none", 4) + highlight(260, 206, 200, 6, 3)
    g += rect(230, 470, 260, 30, "#6E6874", 6) + line(250, 485, 470, 485, 3, OUTLINE, 0.5)  # the striker
    return g


save_view("room_05_01_01_02", matchholder(True))
save_view("room_05_01_01_02_empty", matchholder(False))


def icebox(frame=0):
    g = rect(0, 0, 720, 720, "#F2D98C", 0, 0) + rect(0, 640, 720, 80, WALNUT, 0, 0)
    g += rect(120, 40, 480, 600, OCHRE, 12)
    if frame == 0:
        g += rect(150, 80, 420, 520, "#B57A42", 8) + rect(430, 200, 40, 200, STRAW, 14)
    elif frame == 1:
        g += rect(150, 80, 420, 520, "#DDE9EE", 8) + polygon([(150, 80), (330, 130), (330, 550), (150, 600)], "#B57A42")
    else:
        g += rect(150, 80, 420, 520, "#DDE9EE", 8) + rect(60, 80, 90, 520, "#B57A42", 4)
    return g


save_view("room_05_01_01_03", icebox(0))
save_view("icebox_1", icebox(1))
save_view("icebox_2", icebox(2))
save_view("room_05_01_01_03_02", rect(0, 0, 720, 720, "#DDE9EE", 0, 0) + rect(40, 400, 640, 30, "#B8C4CA", 4) + rect(460, 120, 200, 160, FROST, 10) + highlight(480, 140, 60, 20, 6))
save_picture("shelf_pizza", document(240, ellipse(120, 110, 110, 34, OCHRE) + ellipse(120, 104, 94, 24, "#F2D98C", 0) + circle(90, 100, 9, HEARTH, 0)
                                     + circle(140, 108, 9, HEARTH, 0) + circle(170, 98, 8, HEARTH, 0), 160))
save_picture("shelf_yogurt", document(140, path("M30 56 H110 L100 156 H40 Z", SNOW) + rect(24, 46, 92, 18, DUSK, 6) + rect(44, 92, 52, 30, MOSS, 6)
                                      + highlight(40, 70, 10, 70, 4), 160))


def cow_room(mood="plain"):
    g = rect(0, 0, 720, 720, "#3A2B2A", 0, 0) + rect(0, 520, 720, 200, WALNUT, 0, 0) + line(0, 600, 720, 600, 5)
    g += cow_head(340, 300, 1.5, mood, mood != "nobell")
    g += rect(0, 520, 720, 200, WALNUT, 0, 0) + line(0, 600, 720, 600, 5)
    return g


save_view("room_05_02", cow_room("plain"))


def ledge(yogurt=False, hay=False):
    """What lies on the byre's half-door (the cow close-up's ledge)."""
    g = rect(0, 520, 720, 200, WALNUT, 0, 0) + line(0, 600, 720, 600, 5)
    if yogurt:  # the empty pot
        g += group(path("M-40 -40 H40 L30 60 H-30 Z", SNOW) + rect(-24, 0, 48, 30, MOSS, 6), "translate(560,520) scale(0.55)")
    if hay:
        for (a, b, c, d) in ((470, 534, 520, 526), (480, 540, 530, 548), (600, 530, 650, 522), (610, 542, 660, 548)):
            g += line(a, b, c, d, 8) + line(a, b, c, d, 4, STRAW)
    return g


for nm, yog, hay in (("r0502_ledge", False, False), ("r0502_ledge_yogurt", True, False), ("r0502_ledge_hay", True, True)):
    save_part(nm, layout.COW_LEDGE, ledge(yog, hay))
save_view("cow_talk_1", cow_room("plain"))
save_view("cow_talk_2", cow_room("moo"))
save_view("cow_yogurt_1", cow_room("moo") + moved(yogurt_icon_body(), 520, 470, 1.2))
save_view("cow_yogurt_2", cow_room("yogurt"))
save_view("cow_yogurt_3", cow_room("happy"))
save_view("cow_hay_1", cow_room("moo") + moved(hay_body(), 520, 470, 1.2))
save_view("cow_hay_2", cow_room("hay"))
save_view("cow_hay_3", cow_room("happy"))
save_view("cow_pizza_1", cow_room("moo") + moved(pizza_body(True), 520, 470, 1.2))
save_view("cow_pizza_2", cow_room("happy") + heart(560, 160) + heart(150, 200))
save_view("cow_pizza_3", cow_room("nobell") + moved(bell_body(), 560, 420, 1.4))
save_view("cow_pizza_4", rect(0, 0, 720, 720, FROST, 0, 0) + path("M0 400 Q360 360 720 420 V720 H0 Z", SNOW, 0) + cow_body(420, 400, 1.0) + rect(0, 520, 720, 200, WALNUT, 0, 0))
BALLOON = "M30 10 H150 a22 22 0 0 1 22 22 V82 a22 22 0 0 1 -22 22 H70 L40 124 L46 104 H30 a22 22 0 0 1 -22 -22 V32 a22 22 0 0 1 22 -22 Z"
with outline(SMALL_WIDTH):
    save_picture("zzz", document(140, zzz_shape(16, 92, 1.05)))
    save_picture("balloon", document(180, path(BALLOON, SNOW), 130))
# What the cow wants next, in its balloon (the foods keep the weight of the largest).
with outline(SMALL_WIDTH / 0.6):
    foods = (("food_yogurt", yogurt_icon_body(), 0.7, 48), ("food_hay", hay_body(), 0.5, 55), ("food_pizza", pizza_body(True), 0.45, 66))
for nm, body, k, cy in foods:
    save_picture(nm, document(100, moved(body, 50, cy, k)))
with outline(SMALL_WIDTH):
    for nm, body in (("balloon_cheese", cheese(0, 0, 0.8)), ("balloon_glasses", glasses_pair(0, 0, 0.7)),
                     ("balloon_millet", group(millet(-10, 0, 0.7), "rotate(-60)"))):
        save_picture(nm, document(180, path(BALLOON, SNOW) + moved(body, 90, 58, 1.0), 130))

save_view("room_05_03", closeup_bg(SNOW) + place(music_box, 0, 20, 4.0, False))
save_view("room_05_03_crank", closeup_bg(SNOW) + place(music_box, 0, 20, 4.0, True))


def mbox(crank, lift=None, turn=0):
    g = closeup_bg(SNOW) + rect(60, 200, 600, 340, WALNUT, 16) + rect(100, 240, 400, 260, "#3A2B2A", 8)
    g += rect(130, 280, 300, 60, "#C8CDD3", 20)  # cylinder
    for i, c in enumerate(("red", "yellow", "blue", "green")):
        x = 160 + i * 80
        up = lift == c
        g += rect(x - 20, 380 - (30 if up else 0), 40, 90, COL[c], 6)
        if up:
            g += note(x + 10, 190, COL[c], 1.8)
    g += circle(560, 380, 40, STRAW)
    if crank:
        g += group(crank_shape(560, 380, 1.5), "rotate(%d 560 380)" % turn)
    return g


save_view("room_05_03_01", mbox(False))
save_view("room_05_03_01_crank", mbox(True))
# One frame per tooth, and every tooth falls back between two notes (the
# rest frames), so the blue that plays twice is seen twice.
for i, (nm, c) in enumerate((("mbox_yellow", "yellow"), ("mbox_blue", "blue"), ("mbox_red", "red"), ("mbox_rest", None))):
    save_view(nm, mbox(True, c, 90 * i))
with outline(SMALL_WIDTH):
    for c in ("yellow", "blue", "red"):
        save_picture("note_" + c, document(80, note(34, 38, COL[c], 1.0)))
    save_picture("note_gold", document(80, note(34, 38, STRAW, 1.0)))


def hay_cu(state):
    g = closeup_bg(SNOW, False) + rect(0, 560, 720, 160, WALNUT, 0, 0)
    g += place(hay_bale, 0, 40, 3.0, {"tied": "tied", "cut": "cut", "empty": "loose"}[state])
    return g + (glint(440, 230, 18) if state == "cut" else "")


save_view("room_05_04", hay_cu("tied"))
save_view("room_05_04_cut", hay_cu("cut"))
save_view("room_05_04_empty", hay_cu("empty"))


# the stage-select card ------------------------------------------
def card():
    """The cottage on Lark Hill at midwinter, the lark flying off with the
    key; the cleared stamp goes at the top right."""
    g = rect(0, 0, 270, 95, FROST, 0, 0) + circle(150, 20, 10, SNOW, 0, 0.8)
    g += path("M0 70 Q60 48 130 62 T270 58 V95 H0 Z", SNOW, 0) + path("M0 82 Q80 66 170 78 T270 74 V95 H0 Z", OUTLINE, 0, 0.08)
    cottage = rect(92, 44, 58, 30, OCHRE, 0, 3) + path("M86 46 L121 22 L156 46 Z", WALNUT, 3)
    cottage += path("M96 40 L121 24 L146 40", "none", 5, 0.9, outline_colour=SNOW)  # snow on the roof
    cottage += rect(100, 52, 14, 12, STRAW, 0, 2.5) + rect(126, 54, 14, 20, HEARTH, 0, 2.5) + rect(138, 26, 8, 14, WALNUT, 0, 2.5)
    cottage += circle(143, 18, 4, SNOW, 0, 0.7) + circle(149, 10, 5, SNOW, 0, 0.5)  # chimney smoke
    bird = path("M198 36 l-12 -6 l3 10 z", WALNUT, 2) + ellipse(210, 36, 14, 7, OCHRE, 2.5)
    bird += path("M212 33 q-4 -16 -20 -20 q8 10 8 22 z", WALNUT, 2) + circle(224, 31, 6.5, OCHRE, 2.5) + circle(226, 30, 1.6, OUTLINE, 0)
    bird += path("M230 30 l8 2 l-8 2 z", STRAW, 1.5)
    bird += line(236, 33, 236, 41, 2.5, STRAW) + path("M233 44 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0", "none", 2.5, outline_colour=STRAW)  # the key
    g += group(cottage, "translate(-50 0)") + group(bird, "translate(-45 4)")
    for x, y in ((30, 20), (58, 34), (172, 16), (252, 48), (74, 12)):
        g += circle(x, y, 1.6, SNOW, 0)
    return g


save_picture("card", document(270, card(), 95))

# dials ----------------------------------------------------------
with outline(SMALL_WIDTH):
    for c in ("red", "yellow", "blue", "green"):
        save_picture("knob_" + c, dial_sprite("knob", c))
    for n in range(1, 5):
        save_picture("pips_%d" % n, dial_sprite("pips", str(n)))
    for c in ("red", "blue", "green"):
        for n in range(1, 5):
            save_picture("seat_%s_%d" % (c, n), dial_sprite("seat", "%s_%d" % (c, n)))
    for s_ in ("moon", "star", "heart", "drop"):
        save_picture("shape_" + s_, dial_sprite("shape", s_))

# items ----------------------------------------------------------
# Each item drawn once, centred: its slot icon and its close-up picture.
ITEM_DRAWINGS = {
    "smallkey": lambda: key(-20, 0, 1.2) + line(-40, 24, -32, 30, 3) + circle(-28, 44, 17, OCHRE) + circle(-32, 42, 5, WALNUT, 0) + polygon([(-24, 44), (-14, 40), (-16, 50)], WALNUT, 0),
    "ladder": lambda: (polygon([(-50, 110), (-36, 110), (-12, -110), (-24, -110)], OCHRE) + polygon([(20, 110), (34, 110), (30, -110), (18, -110)], OCHRE)
                       + "".join(rect(-44 + 3 * i, 80 - 40 * i, 68 - 6 * i, 10, WALNUT, 3) for i in range(5)) + circle(2, -108, 9, "#8F8896")),
    "foldedladder": lambda: rect(-20, -100, 40, 200, OCHRE, 6) + "".join(line(-20, y, 20, y, 6, WALNUT) for y in (-70, -30, 10, 50)) + rect(-10, -110, 20, 16, "#8F8896", 4),
    "sun": lambda: figure(0, -10, "sun", 1.4),
    "cloud": lambda: figure(0, -10, "cloud", 1.4),
    "frost": lambda: figure(0, -10, "frost", 1.4),
    "cog": lambda: cog(0, 0, 1.9),
    "cheese": lambda: cheese(0, 0, 1.4),
    "glasses": lambda: glasses_pair(0, 0, 1.2),
    "rustykey": lambda: key(-20, 0, 1.2, "#A86F4E"),
    "cell": lambda: cell(0, 0, 1.5),
    "clockkey": lambda: key(-10, 0, 1.2, STRAW, "lark"),
    "kitchenkey": lambda: key(-20, 0, 1.2, FROST) + glint(40, -30, 14),
    "yogurt": yogurt_icon_body,
    "hay": hay_body,
    "pizza": lambda: pizza_body(False),
    "hotpizza": lambda: pizza_body(True),
    "crank": lambda: crank_shape(-40, 30, 1.4),
    "sickle": sickle_body,
    "bell": bell_body,
    "matches": lambda: rect(-70, -40, 140, 80, HEARTH, 8) + rect(-70, 20, 140, 20, WALNUT, 4) + rect(-40, -26, 60, 36, STRAW, 6),
    "litmatch": lambda: (rect(-6, -10, 12, 110, OCHRE, 4) + path("M0 -30 q-38 -40 0 -86 q38 46 0 86 z", HEARTH) + path("M0 -34 q-18 -24 0 -52 q18 28 0 52 z", STRAW, 0)
                         + ellipse(0, -20, 12, 15, WALNUT) + glint(30, -90, 10)),
    "millet": lambda: '<g transform="rotate(-40)">' + millet(-10, -20, 1.2) + '</g>',
    "doorkey": lambda: (key(-30, 0, 1.4, STRAW) + circle(-55, 0, 16, STRAW, None) + circle(-55, 0, 7, OUTLINE, 0, 0.7)
                        + path("M-55 -30 q-30 -30 -50 -6 q24 4 50 6 z", HEARTH) + path("M-55 -30 q30 -34 50 -8 q-24 4 -50 8 z", HEARTH) + glint(60, -30, 14)),
}
# per item: (icon scale, turn in degrees), so that thin things fill their slot
ITEM_FIT = {"smallkey": (0.6, -35), "rustykey": (0.6, -35), "clockkey": (0.6, -35), "kitchenkey": (0.6, -35), "doorkey": (0.52, -35),
            "glasses": (0.5, 0), "ladder": (0.44, 0), "foldedladder": (0.4, 20), "cell": (0.5, 30), "crank": (0.5, 0),
            "hay": (0.5, 0), "litmatch": (0.42, 20), "millet": (0.46, 0), "sickle": (0.4, 0), "matches": (0.5, 0), "cheese": (0.52, 0),
            "sun": (0.5, 0), "cloud": (0.56, 0), "frost": (0.5, 0), "yogurt": (0.52, 0), "pizza": (0.5, 0), "hotpizza": (0.46, 0), "bell": (0.48, 0), "cog": (0.5, 0)}
ITEM_BACKDROP = rect(0, 0, 520, 520, SNOW, 0, 0) + circle(260, 260, 220, FROST, 0, 0.35)
for name, draw in ITEM_DRAWINGS.items():
    scale, turn = ITEM_FIT.get(name, (0.42, 0))
    save_item_pictures(name, draw, scale, turn, ITEM_BACKDROP)

# The close-up's transformations: the ladder unfolds, a match is struck.
save_picture("ladder_open_1", closeup_frame(lambda: group(ITEM_DRAWINGS["foldedladder"](), "rotate(-20)"), ITEM_BACKDROP))
save_picture("ladder_open_2", closeup_frame(lambda: rect(-50, -100, 30, 200, OCHRE, 6) + group(rect(10, -100, 30, 200, OCHRE, 6), "rotate(25)"), ITEM_BACKDROP))
save_picture("ladder_open_3", closeup_frame(lambda: ladder_shape(0, 0, 0.45), ITEM_BACKDROP))


def striker():
    return rect(-100, 60, 200, 40, WALNUT, 6) + "".join(line(-90 + i * 12, 66, -84 + i * 12, 94, 2, OUTLINE, 0.35) for i in range(16))


def unlit_match(transform):
    return group(rect(-6, -10, 12, 110, OCHRE, 4) + ellipse(0, -20, 12, 15, HEARTH), transform)


save_picture("match_strike_1", closeup_frame(lambda: striker() + unlit_match("translate(-70 50) rotate(-60)"), ITEM_BACKDROP))
save_picture("match_strike_2", closeup_frame(lambda: striker() + line(-60, 60, 40, 60, 6, STRAW, 0.8) + unlit_match("translate(30 34) rotate(-30)")
                                             + glint(20, 30, 16) + glint(56, 10, 12) + glint(-10, 44, 10) + circle(34, 30, 4, STRAW, 0) + circle(60, 40, 3, HEARTH, 0), ITEM_BACKDROP))
save_picture("match_strike_3", closeup_frame(lambda: rect(-100, 60, 200, 40, WALNUT, 6) + ITEM_DRAWINGS["litmatch"](), ITEM_BACKDROP))
with outline(SMALL_WIDTH):
    save_picture("btn_unfold", document(100, circle(50, 50, 44, STRAW) + rect(30, 22, 12, 56, OCHRE, 3) + line(32, 40, 40, 40, 3) + line(32, 58, 40, 58, 3)
                                        + path("M48 26 q22 6 26 40", "none", 4) + polygon([(68, 62), (80, 62), (74, 74)], OUTLINE, 0) + circle(36, 22, 5, "#8F8896")))
    save_picture("btn_strike", document(100, circle(50, 50, 44, STRAW) + rect(20, 56, 60, 16, WALNUT, 4) + path("M40 50 q-10 -16 0 -30 q12 14 0 30 z", HEARTH)))
