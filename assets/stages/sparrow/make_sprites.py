"""Sparrow's pictures, assets/sprites/sparrow/: every room view and its
states, the close-ups, animation frames, dial faces and item pictures.

The pictures are composed from a small set of drawn objects, each drawn once
centred on its own origin (y down) and placed at the room coordinates of its
hot spot (DESIGN.md), so a thing looks the same in its room view and in its
close-up. Regenerate with `make stages`.
"""
import math

from stagekit import outline as outline_width, palette
from stagekit.item_pictures import closeup_frame, save_item_pictures
from stagekit.outline import COLOUR as OUTLINE, SMALL_WIDTH, outline
from stagekit.palette import highlight, shade
from stagekit.room_view import place, save_view
from stagekit.shapes import glint, star
from stagekit.stage import save_picture
from stagekit.svg import circle, document, ellipse, faded, group, line, moved, num, path, polygon, rect

WASHI, TATAMI, BAMBOO, CEDAR, VERMILION, INDIGO, MOON, BELL = palette.use(
    washi="#F3E9D2", tatami="#C9B77A", bamboo="#7FA05A", cedar="#7A4A2E", vermilion="#D2553A",
    indigo="#2F3F66", moon="#F2C94C", bellflower="#8A5A9E", highlight="washi")


def save_states(draw, **views):
    """Saves whole views: each name's picture is draw(its state)."""
    for name, state in views.items():
        save_view(name, draw(state))


def P(x, y):
    """The SVG pixel of room point (x, y)."""
    return x + 360, 360 - y


def at(draw, x, y, s=1.0, *args, **kwargs):
    """Object draw(...) placed at room point (x, y), scaled by s."""
    return place(draw, x, y, s, *args, **kwargs)


def sub(draw, x, y, s=1.0, *args, **kwargs):
    """Object draw(...) drawn into another at pixel (x, y), scaled by s, with
    the outline weight of the drawing it goes into."""
    with outline(outline_width.width() / s):
        body = draw(*args, **kwargs)
    return moved(body, x, y, s)


def ring(x, y, r, colour, w=8):
    """A ring of colour with the outline on both edges."""
    d = "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0" % (num(x - r), num(y), num(r), num(r), num(2 * r), num(r), num(r), num(-2 * r))
    return path(d, "none", w + 2 * outline_width.width()) + path(d, "none", w, None, colour)


def glow(x, y, r, colour=MOON, strength=0.28):
    """A soft light: rings of the colour, fainter outwards (pixel coordinates)."""
    g = ""
    for i in range(5, 0, -1):
        g += circle(x, y, r * i / 5, colour, 0, round(strength / 2.2, 3))
    return g


def sky(w=720, h=720, key="sky"):
    """The night sky over the whole picture: indigo fading to near black above."""
    return ('<defs><linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient></defs>'
            '<rect x="0" y="0" width="%d" height="%d" fill="url(#%s)"/>' % (key, OUTLINE, INDIGO, w, h, key))


def stars(points):
    return "".join(circle(x, y, r, WASHI, 0, 0.8) for x, y, r in points)


def arc(cx, cy, r, a0, a1):
    """Path data of an arc of a circle from angle a0 to a1 (degrees, 0 = right, y down)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (num(x0), num(y0), num(r), num(r), large, num(x1), num(y1))


# ================================================================= small things
# Every object is drawn centred on (0, 0) with y down, at the size it has in its
# close-up; place() scales it into the other views.


def suzu(pose="wait", apron=VERMILION):
    """Suzu, the innkeeper's chick (about 240 px tall), facing the player.
    pose: wait, bow, up, point, take, hop, fan, wave."""
    dy = {"hop": -24, "bow": 10}.get(pose, 0)
    g = ""
    # tail and feet
    g += polygon([(-20, 70 + dy), (20, 70 + dy), (34, 112 + dy), (-34, 112 + dy)], CEDAR)
    if pose != "hop":
        g += line(-22, 96, -30, 118, 6) + line(22, 96, 30, 118, 6) + line(-38, 118, -22, 118, 5) + line(38, 118, 22, 118, 5)
    else:
        g += line(-20, 80, -28, 100, 6) + line(20, 80, 28, 100, 6)
    # body and belly
    g += ellipse(0, 30 + dy, 86, 82, TATAMI)
    g += ellipse(0, 46 + dy, 58, 56, WASHI, 0, 0.85)
    g += path("M-70 %s q-6 40 22 70" % num(10 + dy), "none", 3, 0.3)
    # the little red apron of the inn
    g += path("M-44 %s h88 l10 64 q-54 22 -108 0 z" % num(20 + dy), apron)
    g += line(-40, 30 + dy, 40, 30 + dy, 3, WASHI, 0.6)
    g += circle(0, 48 + dy, 9, MOON, 3)  # a bell (suzu) on the apron
    # wings
    if pose == "point":
        g += path("M62 %s q60 -40 96 -96 q-10 40 -34 70 q-30 30 -62 40 z" % num(0 + dy), CEDAR)
        for i in range(3):
            g += line(80 + i * 16, -10 - i * 18 + dy, 96 + i * 16, -26 - i * 18 + dy, 3, WASHI, 0.6)
    elif pose == "take" or pose == "fan":
        g += path("M60 %s q40 -6 56 -40 q6 30 -10 52 q-20 20 -48 18 z" % num(10 + dy), CEDAR)
    elif pose == "wave":
        g += path("M62 %s q50 -20 70 -80 q10 36 -8 66 q-24 28 -62 34 z" % num(0 + dy), CEDAR)
    else:
        g += path("M64 %s q30 20 18 70 q-18 -10 -32 -40 z" % num(-6 + dy), CEDAR)
    g += path("M-64 %s q-30 20 -18 70 q18 -10 32 -40 z" % num(-6 + dy), CEDAR)
    # head: chestnut cap, white face, black cheek spots and bib
    hy = -58 + dy + (16 if pose == "bow" else 0)
    g += circle(0, hy, 66, WASHI)
    g += path("M-66 %s a66 66 0 0 1 132 0 q-30 -12 -66 -8 q-36 -4 -66 8 z" % num(hy - 2), CEDAR)
    g += ellipse(-44, hy + 16, 14, 11, OUTLINE, 0) + ellipse(44, hy + 16, 14, 11, OUTLINE, 0)
    g += path("M-16 %s q16 18 32 0 q-4 16 -16 20 q-12 -4 -16 -20 z" % num(hy + 44), OUTLINE, 0)
    if pose == "bow":
        g += path("M-30 %s q8 6 16 0" % num(hy + 2), "none", 4) + path("M14 %s q8 6 16 0" % num(hy + 2), "none", 4)
    elif pose in ("up", "hop", "wave", "fan"):
        g += path("M-30 %s q8 -8 16 0" % num(hy + 2), "none", 4) + path("M14 %s q8 -8 16 0" % num(hy + 2), "none", 4)
    else:
        g += circle(-22, hy + 2, 7, OUTLINE, 0) + circle(22, hy + 2, 7, OUTLINE, 0)
        g += circle(-20, hy, 2.5, WASHI, 0) + circle(24, hy, 2.5, WASHI, 0)
    g += polygon([(-9, hy + 16), (9, hy + 16), (0, hy + 30)], MOON)
    g += circle(-32, hy + 28, 7, VERMILION, 0, 0.35) + circle(32, hy + 28, 7, VERMILION, 0, 0.35)
    if pose == "fan":  # a round fan painted with the moon
        g += line(116, -40 + dy, 104, 10 + dy, 5) + circle(122, -80 + dy, 46, INDIGO) + circle(122, -80 + dy, 26, MOON, 3)
    return g


def sparrow_small(flying=False, facing=1):
    """A plain sparrow (about 70 px long), facing right (facing -1: left)."""
    s = facing
    g = ellipse(0, 0, 34, 22, TATAMI)
    g += polygon([(-28 * s, -4), (-58 * s, -14), (-54 * s, 6)], CEDAR)
    g += circle(24 * s, -14, 16, WASHI) + path("M%s -20 a16 16 0 0 1 %s 2 q-14 -4 -30 4 z" % (num(10 * s), num(30 * s)) if s > 0 else
                                              "M-10 -20 a16 16 0 0 0 -30 2 q14 -4 30 4 z", CEDAR)
    g += circle(28 * s, -16, 3.5, OUTLINE, 0) + ellipse(20 * s, -8, 5, 4, OUTLINE, 0)
    g += polygon([(38 * s, -14), (48 * s, -11), (38 * s, -8)], MOON)
    if flying:
        g += path("M%s -8 q%s -44 %s -50 q%s 30 %s 50 z" % (num(-6 * s), num(10 * s), num(34 * s), num(-6 * s), num(-22 * s)), CEDAR)
    else:
        g += path("M%s -10 q%s 0 %s 18 q%s 4 %s -18 z" % (num(-16 * s), num(20 * s), num(34 * s), num(-18 * s), num(-34 * s)), CEDAR)
        g += line(-4, 20, -6, 30, 3) + line(8, 20, 10, 30, 3)
    return g


def lantern(lit=False, w=60, h=80):
    """A paper lantern (chochin) hanging from its top cap."""
    fill = MOON if lit else WASHI
    g = ""
    if lit:
        g += glow(0, 0, w * 1.5, MOON, 0.3)
    g += rect(-w * 0.3, -h / 2 - 10, w * 0.6, 12, CEDAR, 3) + rect(-w * 0.3, h / 2 - 2, w * 0.6, 12, CEDAR, 3)
    g += ellipse(0, 0, w / 2, h / 2, fill)
    for i in range(1, 5):
        y = -h / 2 + h * i / 5
        half = (w / 2) * math.sqrt(max(0.0, 1 - (y / (h / 2)) ** 2))
        g += line(-half + 2, y, half - 2, y, 2, OUTLINE, 0.35)
    g += rect(-w * 0.18, -h * 0.25, w * 0.36, h * 0.5, VERMILION, 4, 0, 0.7 if lit else 0.45)
    if not lit:
        g += shade(-w / 2 + 4, -h / 4, w - 8, h / 2, 10)
    return g


def cord(pulled=False, lit=False, length=160):
    """The red lantern cord with its little lantern bead, hanging from (0, 0);
    pulled: drawn down and hooked, the bead glowing."""
    drop = length + (30 if pulled else 0)
    g = line(0, 0, 0, drop, 6, VERMILION)
    g += circle(0, 0, 8, CEDAR)
    by = drop + 14
    if lit:
        g += glow(0, by, 40, MOON, 0.4)
    g += ellipse(0, by, 14, 18, MOON if lit else TATAMI)
    g += rect(-8, by - 22, 16, 6, CEDAR, 2, 3) + rect(-8, by + 16, 16, 6, CEDAR, 2, 3)
    g += path("M-6 %s l-4 26 M0 %s l0 28 M6 %s l4 26" % (num(by + 22), num(by + 22), num(by + 22)), "none", 4, None, VERMILION)
    return g


def stand(w=120):
    """A small lacquer offering stand (sanbo) with its tray, about w wide."""
    g = polygon([(-w * 0.36, 10), (w * 0.36, 10), (w * 0.42, 62), (-w * 0.42, 62)], VERMILION)
    g += circle(0, 36, w * 0.1, CEDAR, 3)
    g += rect(-w / 2, -6, w, 18, TATAMI, 3) + rect(-w / 2, -6, w, 6, WASHI, 2, 0, 0.6)
    g += shade(-w * 0.42, 44, w * 0.84, 18)
    return g


def persimmon(s=1.0):
    g = ellipse(0, 0, 34 * s, 28 * s, VERMILION)
    g += highlight(-22 * s, -16 * s, 14 * s, 8 * s, 4 * s)
    g += polygon([(-16 * s, -26 * s), (0, -18 * s), (16 * s, -26 * s), (10 * s, -14 * s), (-10 * s, -14 * s)], BAMBOO)
    g += rect(-3 * s, -36 * s, 6 * s, 12 * s, CEDAR, 2 * s)
    return g


def chestnut(s=1.0):
    """A glossy chestnut, its point up and its pale base below."""
    k = lambda v: num(v * s)
    g = path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Z" % (
        k(0), k(-34), k(14), k(-26), k(34), k(-6), k(32), k(14), k(30), k(30), k(-30), k(30), k(-32), k(14),
        k(-34), k(-6), k(0), k(-34)), CEDAR)
    g += path("M%s %s C%s %s %s %s %s %s Z" % (k(-32), k(14), k(-26), k(30), k(26), k(30), k(32), k(14)), TATAMI)
    g += highlight(-18 * s, -14 * s, 8 * s, 16 * s, 4 * s)
    return g


def rabbit(s=1.0):
    """The stone moon rabbit, sitting, facing left."""
    stone = "#D8D2C4"
    g = ellipse(6 * s, 8 * s, 36 * s, 28 * s, stone)
    g += ellipse(-24 * s, -18 * s, 20 * s, 18 * s, stone)
    g += ellipse(-18 * s, -52 * s, 7 * s, 22 * s, stone) + ellipse(-30 * s, -50 * s, 7 * s, 20 * s, stone)
    g += circle(38 * s, 14 * s, 9 * s, WASHI)
    g += circle(-32 * s, -20 * s, 3.5 * s, VERMILION, 0)
    g += shade(-20 * s, 22 * s, 56 * s, 12 * s, 6 * s)
    return g


def pampas_plume(h=200, s=1.0, bend=1):
    """One pampas stalk with its silver plume, from (0, 0) up h."""
    tip = (30 * bend * s, -h * s)
    g = path("M0 0 Q%s %s %s %s" % (num(10 * bend * s), num(-h * 0.6 * s), num(tip[0]), num(tip[1])), "none", 5 * s, None, TATAMI)
    g += path("M0 0 Q%s %s %s %s" % (num(10 * bend * s), num(-h * 0.6 * s), num(tip[0]), num(tip[1])), "none", 2 * s, None, CEDAR)
    for i in range(8):
        t = 0.55 + i * 0.06
        x = 10 * bend * s * 2 * t * (1 - t) + tip[0] * t * t
        y = -h * 0.6 * s * 2 * t * (1 - t) + tip[1] * t * t
        g += ellipse(x + 8 * bend * s, y + 4 * s, 16 * s, 6 * s, WASHI, 1.5 * s, 0.9)
        g += ellipse(x - 6 * bend * s, y + 8 * s, 14 * s, 5 * s, TATAMI, 1.5 * s, 0.9)
    for i in range(3):
        g += path("M0 %s q%s %s %s %s" % (num(-i * 20 * s), num(-30 * s), num(-40 * s), num(-50 * s), num(-70 * s)), "none", 3 * s, None, BAMBOO)
    return g


def pampas_spray():
    """The cut spray (about 220 px tall), held upright."""
    return pampas_plume(200, 1.0, 1) + moved(pampas_plume(170, 1.0, -1), -6, 6)


def dango(s=1.0, on_stand=True):
    """Moon dumplings piled three, two, one... on a little stand (sanbo)."""
    g = sub(stand, 0, 50 * s, s, 150) if on_stand else ""
    r = 16 * s
    rows = [(3, 0), (2, 1), (1, 2)]  # (dumplings in the row, row from the bottom)
    y0 = 40 * s if on_stand else 20 * s
    for n, level in rows:
        for i in range(n):
            x = (i - (n - 1) / 2) * 2 * r
            y = y0 - level * r * 1.7
            g += circle(x, y, r, WASHI) + highlight(x - r * 0.5, y - r * 0.6, r * 0.5, r * 0.35, 2)
    return g


def bellflower_head(s=1.0, colour=BELL):
    """A five-petalled bellflower head, face on."""
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = (26 if i % 2 == 0 else 14) * s
        pts.append((r * math.cos(a), r * math.sin(a)))
    return polygon(pts, colour) + circle(0, 0, 6 * s, WASHI, 0) + circle(0, 0, 3 * s, MOON, 0)


def bellflower(s=1.0):
    """A bellflower on its stem, from (0, 0) up."""
    g = path("M0 0 q6 -80 -4 -150", "none", 4 * s, None, BAMBOO)
    g += ellipse(-14 * s, -70 * s, 14 * s, 6 * s, BAMBOO, 3 * s) + ellipse(10 * s, -100 * s, 12 * s, 5 * s, BAMBOO, 3 * s)
    g += sub(bellflower_head, -4 * s, -158 * s, s)
    g += ellipse(12 * s, -124 * s, 8 * s, 11 * s, BELL, 3 * s)  # a bud
    return g


def clover(s=1.0):
    """A spray of bush clover (hagi): a bending stem with small pink flowers."""
    g = path("M0 0 q-10 -120 60 -200", "none", 4 * s, None, CEDAR)
    for i in range(9):
        t = 0.2 + i * 0.09
        x = -20 * s * 2 * t * (1 - t) + 60 * s * t * t
        y = -120 * s * 2 * t * (1 - t) - 200 * s * t * t
        g += ellipse(x + 10 * s, y, 8 * s, 6 * s, "#E7A3B5", 2.5 * s) + ellipse(x - 8 * s, y + 6 * s, 9 * s, 4 * s, BAMBOO, 2.5 * s)
    return g


def patrinia(s=1.0):
    """Patrinia (ominaeshi): a stem topped with a flat cluster of tiny yellow flowers."""
    g = path("M0 0 q4 -40 0 -80", "none", 4 * s, None, BAMBOO)
    g += ellipse(-12 * s, -40 * s, 12 * s, 5 * s, BAMBOO, 2.5 * s)
    for dx, dy in [(-22, -86), (-8, -92), (8, -92), (22, -86), (-14, -100), (0, -104), (14, -100), (0, -88)]:
        g += circle(dx * s, dy * s, 7 * s, MOON, 2.5 * s)
    return g


def pink_flower(s=1.0):
    """A fringed pink (nadeshiko)."""
    g = ""
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        g += polygon([(0, 0), (28 * s * math.cos(a - 0.35), 28 * s * math.sin(a - 0.35)),
                      (24 * s * math.cos(a), 24 * s * math.sin(a)), (28 * s * math.cos(a + 0.35), 28 * s * math.sin(a + 0.35))],
                     "#E7A3B5")
    return g + circle(0, 0, 6 * s, VERMILION, 0)


def vase(w=60, h=110, colour=INDIGO):
    """A tall ceramic vase standing on (0, 0)."""
    g = path("M%s 0 q%s %s %s %s q%s %s %s %s h%s q%s %s %s %s q%s %s %s %s z" % (
        num(-w * 0.3), num(-w * 0.5), num(-h * 0.4), num(-w * 0.1), num(-h * 0.8), num(w * 0.1), num(-h * 0.1),
        num(w * 0.05), num(-h * 0.2), num(w * 0.5), num(0), num(h * 0.1), num(w * 0.05), num(h * 0.2),
        num(w * 0.6), num(h * 0.4), num(-w * 0.1), num(h * 0.8)), colour)
    g += highlight(-w * 0.26, -h * 0.7, w * 0.1, h * 0.45, 4)
    return g


def pampas_vase():
    """The tall vase of pampas on the counter."""
    return sub(pampas_spray, 0, -100, 0.7) + vase(60, 120)


def flower_vase():
    """Suzu's small vase of three stems: bush clover tallest, bellflower, patrinia lowest."""
    g = sub(clover, -6, -60, 0.9) + sub(bellflower, 2, -60, 0.72) + sub(patrinia, 10, -60, 0.7)
    return g + vase(56, 80, CEDAR)


def moon_glass(s=1.0):
    """A glass of ramune holding the reflection of the full moon."""
    g = path("M%s %s l%s %s h%s l%s %s z" % (num(-34 * s), num(-50 * s), num(8 * s), num(100 * s), num(52 * s),
                                          num(8 * s), num(-100 * s)), WASHI, None, 0.5)
    g += path("M%s %s l%s %s h%s l%s %s z" % (num(-31 * s), num(-34 * s), num(6 * s), num(82 * s), num(50 * s),
                                          num(6 * s), num(-82 * s)), "#9CC6D9", 0, 0.9)
    g += circle(0, -6 * s, 16 * s, MOON, 0) + circle(-5 * s, -10 * s, 5 * s, WASHI, 0, 0.6)
    for bx, by in [(-18, 20), (14, 30), (20, 0), (-10, 36)]:
        g += circle(bx * s, by * s, 3 * s, WASHI, 0, 0.9)
    g += line(-34 * s, -50 * s, 34 * s, -50 * s, 4 * s)
    return g


CUP_PATTERNS = ["waves", "dots", "stripes", "checks"]
STALKS = {"waves": 3, "dots": 1, "stripes": 4, "checks": 2}


def cup_pattern(kind, x0, y0, w, h, colour=INDIGO):
    """A cup's painted band (pixel box)."""
    g = ""
    if kind == "waves":
        for i in range(3):
            cx = x0 + w * (i + 0.5) / 3
            g += path(arc(cx, y0 + h * 0.9, w / 7, 180, 360), "none", 3, None, colour)
            g += path(arc(cx, y0 + h * 0.9, w / 12, 180, 360), "none", 3, None, colour)
    elif kind == "dots":
        for i in range(4):
            for j in range(2):
                g += circle(x0 + w * (i + 0.5 + 0.5 * j) / 4.5, y0 + h * (0.3 + 0.45 * j), 3.5, colour, 0)
    elif kind == "stripes":
        for i in range(5):
            x = x0 + w * (i + 0.5) / 5
            g += line(x, y0 + 2, x, y0 + h - 2, 4, colour)
    else:
        n = 5
        for i in range(n):
            for j in range(2):
                if (i + j) % 2 == 0:
                    g += rect(x0 + w * i / n, y0 + h * j / 2, w / n, h / 2, colour, 0, 0)
    return g


def teacup(kind, w=90):
    """A tea cup seen from the side, its band painted with `kind`."""
    h = w * 0.78
    g = path("M%s %s h%s q%s %s %s %s h%s q%s %s %s %s z" % (
        num(-w / 2), num(-h / 2), num(w), num(-4), num(h * 0.8), num(-w * 0.18), num(h), num(-w * 0.64),
        num(-w * 0.14), num(-h * 0.2), num(-w * 0.18), num(-h)), WASHI)
    g += cup_pattern(kind, -w * 0.42, -h * 0.22, w * 0.84, h * 0.36)
    g += ellipse(0, -h / 2, w / 2, 8, "#A4B36B")
    return g


def cup_inside(kind, r=130):
    """Looking into the cup from above: green tea and its upright tea stalks."""
    g = circle(0, 0, r, WASHI) + circle(0, 0, r * 0.82, "#A4B36B") + circle(0, 0, r * 0.82, OUTLINE, 0, 0.08)
    n = STALKS[kind]
    spots = [(-40, -30), (30, -40), (-10, 36), (46, 24)]
    for i in range(n):
        x, y = spots[i]
        g += rect(x - 6, y - 22, 12, 44, TATAMI, 5, 3) + ellipse(x, y - 22, 6, 3, CEDAR, 0)
    return g + ellipse(-r * 0.4, -r * 0.55, r * 0.3, r * 0.1, WASHI, 0, 0.35)


def kokeshi(kind):
    """A wooden doll (kokeshi): tall (about 170 px), round or hatted."""
    if kind == "tall":
        body = rect(-26, -40, 52, 120, TATAMI, 14) + rect(-26, -10, 52, 40, VERMILION, 4)
        for y in (6, 20):
            body += line(-26, y, 26, y, 3, WASHI, 0.7)
        body += circle(-10, 52, 7, VERMILION, 3) + circle(10, 64, 6, VERMILION, 3)
        head, hy, hr = True, -68, 34
    elif kind == "round":
        body = ellipse(0, 24, 50, 52, TATAMI) + path("M-48 14 q48 30 96 0 v20 q-48 30 -96 0 z", INDIGO, 3)
        body += ellipse(0, 60, 30, 10, WASHI, 0, 0.5)
        head, hy, hr = True, -46, 34
    else:  # hat
        body = rect(-30, -30, 60, 96, TATAMI, 12) + rect(-30, -30, 60, 26, BAMBOO, 4)
        body += circle(0, 30, 14, MOON, 3) + circle(0, 30, 5, VERMILION, 0)
        head, hy, hr = True, -58, 32
    g = body
    if head:
        g += circle(0, hy, hr, WASHI)
        g += path("M%s %s a%s %s 0 0 1 %s 0 q%s %s %s 0 z" % (num(-hr), num(hy - 4), num(hr), num(hr), num(2 * hr),
                                                         num(-hr), num(-8), num(-2 * hr)), OUTLINE)
        g += path("M-14 %s q5 -5 10 0 M4 %s q5 -5 10 0" % (num(hy + 6), num(hy + 6)), "none", 3)
        g += circle(-18, hy + 16, 5, VERMILION, 0, 0.4) + circle(18, hy + 16, 5, VERMILION, 0, 0.4)
        g += line(-4, hy + 20, 4, hy + 20, 3, VERMILION)
    if kind == "hat":
        g += ellipse(0, hy - 20, 56, 12, TATAMI) + path("M-30 %s q30 -46 60 0 z" % num(hy - 20), TATAMI)
        g += line(-26, hy - 26, 26, hy - 26, 3, VERMILION)
    return g


def silhouette(kind):
    """The niche cut for a doll: its outline, a little larger, dark."""
    if kind == "tall":
        return rect(-30, -44, 60, 128, OUTLINE, 16, 0, 0.55) + circle(0, -68, 38, OUTLINE, 0, 0.55)
    if kind == "round":
        return ellipse(0, 24, 54, 56, OUTLINE, 0, 0.55) + circle(0, -46, 38, OUTLINE, 0, 0.55)
    return (rect(-34, -34, 68, 104, OUTLINE, 14, 0, 0.55) + circle(0, -58, 36, OUTLINE, 0, 0.55)
            + ellipse(0, -78, 60, 15, OUTLINE, 0, 0.55) + path("M-32 -78 q32 -50 64 0 z", OUTLINE, 0, 0.55))


def small_key():
    """The small brass key with a sparrow charm on a cord."""
    g = rect(-6, -6, 86, 12, MOON, 4) + rect(58, 4, 10, 16, MOON, 2) + rect(72, 4, 8, 12, MOON, 2)
    g += circle(-22, 0, 20, MOON) + circle(-22, 0, 8, OUTLINE, 0, 0.7)
    g += path("M-40 4 q-20 20 -26 46", "none", 3, None, VERMILION)
    g += sub(sparrow_small, -66, 66, 0.45, False, -1)
    return g


def shrine_key():
    """The shrine's big brass key on a red tassel."""
    g = rect(-10, -8, 120, 16, MOON, 4) + rect(84, 6, 12, 22, MOON, 2) + rect(100, 6, 10, 16, MOON, 2)
    g += circle(-30, 0, 28, MOON) + circle(-30, 0, 12, OUTLINE, 0, 0.7) + circle(-30, 0, 20, "none", 3)
    g += path("M-54 10 q-16 24 -10 50", "none", 4, None, VERMILION)
    g += path("M-76 60 h28 l6 46 h-40 z", VERMILION) + line(-70, 70, -70, 104, 3, WASHI, 0.6) + line(-56, 70, -56, 104, 3, WASHI, 0.6)
    return g


def pincers():
    g = path("M-10 -70 q-30 60 -6 150", "none", 12, None, CEDAR) + path("M10 -70 q30 60 6 150", "none", 12, None, CEDAR)
    g += path("M-10 -70 q-30 60 -6 150", "none", 6, None, "#8C8C8C") + path("M10 -70 q30 60 6 150", "none", 6, None, "#8C8C8C")
    g += path("M-18 -72 q18 -34 36 0 q-18 -14 -36 0 z", "#8C8C8C") + circle(0, -46, 8, MOON)
    return g


def scissors():
    """A pair of scissors, open a little, blades up."""
    steel = "#B9B9B9"
    g = polygon([(-8, 10), (-30, -120), (-16, -122), (6, 6)], steel) + polygon([(8, 10), (30, -120), (16, -122), (-6, 6)], steel)
    g += ring(-26, 50, 22, VERMILION) + ring(26, 50, 22, VERMILION)
    g += path("M-16 32 L-6 8 M16 32 L6 8", "none", 10)
    g += circle(0, 4, 6, MOON)
    return g


def striker():
    """A fire striker: a curved steel with a wooden grip, and a piece of flint."""
    g = rect(-60, -14, 120, 28, CEDAR, 10) + path("M-70 6 q70 40 140 0", "none", 10, None, "#6F6F6F")
    g += highlight(-44, -10, 70, 6, 3)
    g += polygon([(30, 30), (66, 22), (76, 52), (42, 64)], "#D8D2C4") + line(40, 40, 66, 34, 3, WASHI, 0.6)
    return g


def dough_bowl(empty=False):
    g = path("M-70 -10 q70 90 140 0 z", VERMILION) + rect(-30, 34, 60, 10, CEDAR, 3)
    g += ellipse(0, -10, 70, 14, CEDAR)
    if not empty:
        g += ellipse(0, -18, 54, 22, WASHI) + highlight(-30, -30, 24, 8, 4)
    return g


def sand_timer(tilt=0, top=0.0, bottom=1.0, falling=False):
    """The sand timer: two lacquer discs, three posts, a glass of two bulbs;
    top and bottom: how full each bulb is (0 to 1); tilt in degrees."""
    g = rect(-46, -80, 92, 14, VERMILION, 4) + rect(-46, 66, 92, 14, VERMILION, 4)
    for x in (-38, 38):
        g += rect(x - 4, -66, 8, 132, CEDAR, 3)
    glass = "M-28 -66 q0 40 22 60 q-22 20 -22 72 h56 q0 -52 -22 -72 q22 -20 22 -60 z"
    g += path(glass, WASHI, None, 0.55)
    if top > 0:
        h = 52 * top
        g += path("M%s %s q%s %s %s %s l%s %s l%s %s q%s %s %s %s z" % (
            num(-24 * math.sqrt(top)), num(-8 - h), num(4), num(h * 0.5), num(18 * math.sqrt(top) + 2), num(h - 2),
            num(4), num(2), num(4), num(-2), num(14 * math.sqrt(top) + 2), num(-h * 0.5 + 2), num(20 * math.sqrt(top)),
            num(-h + 2)), MOON, 0)
    if bottom > 0:
        h = 50 * bottom
        g += path("M-26 66 q2 %s %s %s h%s q%s %s %s %s z" % (num(-h * 0.6), num(20 - 6 * bottom), num(-h),
                                                            num(12 * bottom + 2), num(18 - 6 * bottom), num(h * 0.4),
                                                            num(20 - 6 * bottom), num(h)), MOON, 0)
    if falling:
        g += line(0, -6, 0, 60, 3, MOON)
    g += highlight(-20, -56, 6, 36, 3)
    return group(g, "rotate(%d)" % tilt) if tilt else g


def candle():
    g = rect(-16, -60, 32, 120, WASHI, 4) + rect(-16, 50, 32, 10, VERMILION, 2)
    g += ellipse(0, -60, 16, 5, TATAMI) + line(0, -60, 0, -76, 3)
    g += highlight(-12, -52, 6, 90, 3)
    return g


def tea_cup(full=True, hot=False):
    g = path("M-46 -36 h92 q-4 60 -20 74 h-52 q-16 -14 -20 -74 z", BAMBOO)
    g += rect(-30, 38, 60, 10, CEDAR, 3)
    g += ellipse(0, -36, 46, 10, "#A4B36B" if full else WASHI)
    if hot:
        for x in (-16, 8):
            g += path("M%s -50 q-10 -16 0 -30 q10 -14 0 -30" % num(x), "none", 4, None, WASHI)
    g += highlight(-36, -24, 10, 40, 4)
    return g


def net():
    g = line(0, 30, 0, 160, 8, CEDAR) + ellipse(0, -30, 56, 60, "none", 6)
    for i in range(-3, 4):
        half = 56 * math.sqrt(1 - (i * 16 / 60) ** 2)
        g += line(-half + 4, -30 + i * 16, half - 4, -30 + i * 16, 2, OUTLINE, 0.5)
        half = 60 * math.sqrt(1 - (i * 14 / 56) ** 2)
        g += line(i * 14, -30 - half + 4, i * 14, -30 + half - 4, 2, OUTLINE, 0.5)
    return g + ellipse(0, -30, 56, 60, "none", 8)


def ramune(opened=False):
    """A glass bottle of ramune with its marble: sealed at the top, or pushed
    down into the neck once opened."""
    body = "M-28 70 v-70 q0 -20 12 -30 v-24 q-6 -6 -6 -16 q0 -18 22 -18 q22 0 22 18 q0 10 -6 16 v24 q12 10 12 30 v70 z"
    g = path(body, "#9CC6D9", None, 0.85)
    g += rect(-26, 10, 52, 40, INDIGO, 4, 3) + circle(0, 30, 10, WASHI, 0, 0.8)
    g += rect(-14, -86, 28, 8, VERMILION, 3, 3) if not opened else ""
    g += circle(0, -84 if not opened else -48, 12, "#D8F0F7")
    g += highlight(-20, -20, 6, 80, 3)
    if opened:
        for bx, by in [(-8, -70), (6, -80), (0, -96), (10, -60)]:
            g += circle(bx, by, 3, WASHI, 0, 0.9)
    return g


def opener():
    """The ramune opener: a little plunger cap."""
    return rect(-30, -24, 60, 30, VERMILION, 8) + rect(-10, 6, 20, 34, BAMBOO, 4) + highlight(-22, -20, 30, 6, 3)


def pole(pennant=True):
    """The bamboo pole (about 300 px long, lying along x) with its little pennant."""
    g = rect(-150, -11, 300, 22, BAMBOO, 8)
    for x in (-90, -20, 50, 120):
        g += line(x, -11, x, 11, 3, OUTLINE, 0.6)
    if pennant:
        g += polygon([(132, -11), (132, -76), (62, -44)], VERMILION) + circle(104, -44, 7, WASHI, 0)
    return g


BOARD_ITEMS = [persimmon, rabbit, chestnut]  # the picture board, left to right: the stands' order


def board_third(i, w=300, h=220):
    """Third i (0 left, 1 centre, 2 right) of the picture on the board, in
    its own pixel box 0..w/3, 0..h: night, the floor, a stand and its
    offering; the moon rises in the right third."""
    tw = w / 3
    g = rect(0, 0, tw, h, INDIGO, 0, 0) + rect(0, h * 0.72, tw, h * 0.28, TATAMI, 0, 0)
    if i == 2:
        g += circle(tw * 0.55, h * 0.22, h * 0.12, MOON, 0)
    g += stars([(tw * 0.3, h * 0.14, 2.5), (tw * 0.7, h * 0.34, 2)]) if i != 2 else ""
    k = w / 300
    g += sub(stand, tw / 2, h * 0.72 - 20 * k, 0.62 * k, 120)
    g += sub(BOARD_ITEMS[i], tw / 2, h * 0.72 - 42 * k, 0.62 * k)
    return g


def board_picture(w=300, h=220, missing=()):
    """The whole picture (pixel box 0..w, 0..h); thirds in `missing` are holes."""
    g = ""
    for i in range(3):
        if i in missing:
            g += rect(i * w / 3, 0, w / 3, h, OUTLINE, 0, 0, 0.85)
            g += path("M%s %s l%s %s" % (num(i * w / 3 + 8), num(h - 8), num(w / 3 - 16), num(-h + 16)), "none", 2, 0.25, WASHI)
        else:
            g += moved(board_third(i, w, h), i * w / 3, 0)
    for i in (1, 2):
        g += line(i * w / 3, 0, i * w / 3, h, 2, OUTLINE, 0.5)
    return g


def piece(side, w=300, h=220):
    """A missing piece: the left or right third of the picture, centred."""
    i = 0 if side == "left" else 2
    return rect(-w / 6 - 5, -h / 2 - 5, w / 3 + 10, h + 10, CEDAR, 4) + moved(board_third(i, w, h), -w / 6, -h / 2)


# ================================================================= items

ITEM_BACKDROP = (rect(0, 0, 520, 520, WASHI, 0, 0) + rect(0, 0, 520, 520, TATAMI, 0, 0, 0.25)
                 + "".join(line(0, y, 520, y, 2, OUTLINE, 0.06) for y in range(26, 520, 52)))

# name, drawing, icon scale, turn
ITEM_DRAWINGS = [
    ("pampas", lambda: moved(pampas_spray(), -10, 100), 0.44, 20), ("pole", lambda: pole(True), 0.3, -40), ("chestnut", lambda: chestnut(1.0), 1.1, 0),
    ("rabbit", lambda: rabbit(1.0), 0.9, 0), ("persimmon", lambda: persimmon(1.0), 1.1, 0),
    ("smallkey", small_key, 0.45, -30), ("scissors", scissors, 0.42, 30),
    ("piece_left", lambda: piece("left"), 0.55, 0), ("piece_right", lambda: piece("right"), 0.55, 0),
    ("striker", striker, 0.55, -15), ("dough", dough_bowl, 0.55, 0), ("dango", lambda: moved(dango(1.0), 0, -34), 0.52, 0),
    ("doll_tall", lambda: kokeshi("tall"), 0.42, 0), ("doll_round", lambda: kokeshi("round"), 0.48, 0),
    ("doll_hat", lambda: kokeshi("hat"), 0.45, 0), ("shrinekey", shrine_key, 0.4, -30), ("pincers", pincers, 0.4, 35),
    ("bellflower", lambda: moved(bellflower(1.0), 0, 80), 0.5, 20), ("candle", candle, 0.55, 20), ("tea", lambda: tea_cup(True, False), 0.6, 0),
    ("net", net, 0.34, 30), ("ramune", lambda: ramune(False), 0.42, 15), ("opener", opener, 0.9, 0),
    ("moonglass", lambda: moon_glass(1.0), 0.62, 0), ("ramune_open", lambda: ramune(True), 0.42, 15),
    ("timer", sand_timer, 0.45, 0),
]
for name, draw, scale, turn in ITEM_DRAWINGS:
    save_item_pictures(name, draw, scale, turn, ITEM_BACKDROP)


# ================================================================= walls and rooms
# Whole views are drawn in pixel coordinates (0..720, y down); P(x, y) turns
# the design note's room coordinates into pixels.


def shoji(x, y, w, h, lit=False, cols=3, rows=4):
    """A paper screen: a cedar frame with a lattice over washi (lit: warm light behind)."""
    g = rect(x, y, w, h, CEDAR, 2) + rect(x + 8, y + 8, w - 16, h - 16, MOON if lit else WASHI, 0, 0, 0.55 if lit else 1)
    if lit:
        g += rect(x + 8, y + 8, w - 16, h - 16, WASHI, 0, 0, 0.6)
    for i in range(1, cols):
        xx = x + 8 + (w - 16) * i / cols
        g += line(xx, y + 8, xx, y + h - 8, 4, CEDAR)
    for j in range(1, rows):
        yy = y + 8 + (h - 16) * j / rows
        g += line(x + 8, yy, x + w - 8, yy, 4, CEDAR)
    return g


def fusuma(x, y, w, h, picture=None):
    """A sliding door of thick paper with a round pull, optionally painted."""
    g = rect(x, y, w, h, CEDAR, 2) + rect(x + 8, y + 8, w - 16, h - 16, TATAMI, 0, 0)
    g += rect(x + 8, y + 8, w - 16, h - 16, WASHI, 0, 0, 0.45)
    if picture:
        g += picture
    g += circle(x + w - 24, y + h * 0.5, 10, CEDAR, 3) + circle(x + w - 24, y + h * 0.5, 5, MOON, 0)
    return g


def tatami_floor(y, h=None, colour=TATAMI):
    """Tatami mats from pixel row y down, their dark cloth edges."""
    h = 720 - y if h is None else h
    g = rect(0, y, 720, h, colour, 0, 0) + rect(0, y, 720, 10, INDIGO, 0, 0)
    for x in (-40, 240, 520):
        g += line(x, y + 10, x + 120, y + h, 7, INDIGO, 0.8)
    g += line(0, y + h * 0.55, 720, y + h * 0.55, 7, INDIGO, 0.8)
    for i in range(0, 720, 18):
        g += line(i, y + 14, i + 40, y + h, 1.5, OUTLINE, 0.08)
    return g


def boards_floor(y, colour=CEDAR):
    g = rect(0, y, 720, 720 - y, colour, 0, 0) + highlight(0, y, 720, 8)
    for i in range(0, 760, 90):
        g += line(i, y + 8, i - 60, 720, 3, OUTLINE, 0.3)
    return g


def beams(top=44):
    """The cedar beam under the ceiling and the shade it throws."""
    return rect(0, 0, 720, top, CEDAR, 0, 0) + shade(0, top, 720, 10) + line(0, top, 720, top, 5)


def posts(xs, y0=0, y1=720, w=26):
    return "".join(rect(x - w / 2, y0, w, y1 - y0, CEDAR, 0) + highlight(x - w / 2 + 4, y0, 5, y1 - y0) for x in xs)


def plaster(y0=0, y1=720, colour=WASHI):
    return rect(0, y0, 720, y1 - y0, colour, 0, 0) + rect(0, y0, 720, y1 - y0, TATAMI, 0, 0, 0.3)


def closeup_bg(colour=WASHI, floor=560):
    g = plaster(0, 720, colour) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.05)
    if floor:
        g += rect(0, floor, 720, 720 - floor, CEDAR, 0, 0) + highlight(0, floor, 720, 8) + shade(0, floor + 8, 720, 12)
    return g


def scroll(x, y, w, h, picture=""):
    """A hanging scroll from pixel (x, y), w x h, painted with picture."""
    g = line(x + w / 2, y - 30, x + 10, y, 2) + line(x + w / 2, y - 30, x + w - 10, y, 2)
    g += rect(x, y, w, h, TATAMI, 2) + rect(x + 10, y + 14, w - 20, h - 40, WASHI, 0, 2)
    g += picture
    g += rect(x - 8, y + h - 10, w + 16, 14, CEDAR, 5)
    return g


def moon_bamboo(x, y, w, h):
    """A scroll painting: the moon over two stems of bamboo (pixel box)."""
    g = circle(x + w * 0.62, y + h * 0.28, w * 0.18, MOON, 0, 0.9)
    for bx in (x + w * 0.3, x + w * 0.42):
        g += line(bx, y + h * 0.1, bx, y + h, 4, BAMBOO)
        for j in range(1, 4):
            g += line(bx - 4, y + h * j / 4, bx + 4, y + h * j / 4, 3, CEDAR)
        g += path("M%s %s q14 -8 30 -4" % (num(bx), num(y + h * 0.35)), "none", 3, None, BAMBOO)
    return g


def hanging_lantern(x, y, lit=True):
    """A paper lantern hanging from the beam at pixel (x, y) (its top)."""
    return line(x, 40, x, y, 3) + moved(lantern(lit, 70, 92), x, y + 50)


# ---- the counter of the front hall -----------------------------------------------
COUNTER = (210, 690, 392, 570)  # pixel x0, x1, top, bottom
OFFER_X = {"pampas": -120, "dango": -40, "tray": 70, "flower": 160, "glass": 240}  # room x on the counter


def counter_front(drawer_open=False):
    x0, x1, top, bottom = COUNTER
    g = rect(x0, top, x1 - x0, bottom - top, CEDAR, 2) + rect(x0 - 10, top - 16, x1 - x0 + 20, 20, TATAMI, 3)
    g += highlight(x0 - 6, top - 14, x1 - x0 + 12, 5)
    for x in range(x0 + 60, x1, 120):
        g += line(x, top + 8, x, bottom, 3, OUTLINE, 0.3)
    # the drawer on the left (the pincers) and the cubby at the right end (the clogs)
    dx, dy = P(-100, -165)
    g += rect(dx - 60, dy - 30, 120, 60, TATAMI, 4) + rect(dx - 14, dy - 6, 28, 10, MOON, 3)
    cx, cy = P(265, -130)
    g += rect(cx - 58, cy - 62, 116, 124, TATAMI, 4) + rect(cx - 48, cy - 52, 96, 104, CEDAR, 2, 3)
    g += line(cx, cy - 52, cx, cy + 52, 3) + circle(cx - 10, cy, 5, MOON, 2) + circle(cx + 10, cy, 5, MOON, 2)
    return g


def counter_offerings(given, cups=False, s=1.0, x_of=None, top=None):
    """What stands on the counter top: given = how many of Suzu's four
    wishes are granted (pampas, dumplings, bellflower, moon glass)."""
    x_of = x_of or (lambda k: P(OFFER_X[k], 0)[0])
    top = top if top is not None else COUNTER[2] - 14
    g = ""
    g += sub(vase, x_of("pampas"), top, 0.8 * s, 60, 110)
    if given >= 1:
        g += sub(pampas_spray, x_of("pampas"), top - 80 * s, 0.62 * s)
    if given >= 2:
        g += sub(dango, x_of("dango"), top - 48 * s, 0.55 * s)
    else:
        g += sub(stand, x_of("dango"), top - 22 * s, 0.55 * s, 150)
    if cups:
        tx = x_of("tray")
        g += rect(tx - 64 * s, top - 10 * s, 128 * s, 12 * s, CEDAR, 4 * s)
        for i, kind in enumerate(CUP_PATTERNS):
            g += sub(teacup, tx + (i - 1.5) * 30 * s, top - 26 * s, 0.3 * s, kind)
    if given >= 3:
        g += sub(flower_vase, x_of("flower"), top, 0.95 * s)
    if given >= 4:
        g += sub(moon_glass, x_of("glass"), top - 36 * s, 0.62 * s)
    return g


def front_hall_wall():
    g = plaster(0, 560) + beams()
    g += shoji(250, 70, 180, 250, True) + shoji(430, 70, 180, 250, True)
    g += posts([240, 620], 44, 560, 22)
    g += scroll(634, 110, 60, 210, moon_bamboo(644, 124, 40, 150))
    g += hanging_lantern(520, 60, True)
    g += rect(300, 56, 120, 40, CEDAR, 4) + sub(sparrow_small, 360, 80, 0.42)  # the inn's sign: a sparrow
    g += rect(296, 52, 128, 48, "none", 3)
    # the noren over the guest room's door
    g += fusuma(40, 120, 170, 440, moon_bamboo(60, 200, 120, 180))
    g += rect(30, 100, 190, 22, CEDAR, 3)
    g += boards_floor(560)
    # the entrance step: a flat stone with a pair of clogs, and an umbrella stand
    g += ellipse(150, 640, 120, 34, "#B8B2A4") + highlight(70, 622, 120, 8, 4)
    g += clogs(120, 628) + clogs(176, 640)
    g += rect(600, 590, 60, 90, INDIGO, 6) + line(612, 590, 600, 520, 6, VERMILION) + line(640, 590, 660, 516, 6, BAMBOO)
    return g


def clogs(x, y):
    """A wooden clog (geta) seen from above at pixel (x, y)."""
    return rect(x - 16, y - 26, 32, 52, TATAMI, 8) + path("M%s %s l-10 -16 M%s %s l10 -16" % (num(x), num(y), num(x), num(y)),
                                                         "none", 4, None, VERMILION)


def room_01(given, cups):
    g = front_hall_wall()
    g += sub(suzu, *P(0, 70), 0.72, "wait")
    g += counter_front()
    g += counter_offerings(given, cups)
    return g


for i, name in enumerate(["room_01", "room_01_b", "room_01_c", "room_01_d", "room_01_e"]):
    save_view(name, room_01(i, cups=(i == 2)))


# ---- Suzu close: the opening, her four wishes -------------------------------------


def balloon(body):
    """A speech balloon (170 x 130 px picture) with a drawing in it."""
    g = path("M20 14 h130 q16 0 16 16 v56 q0 16 -16 16 h-80 l-34 24 l6 -24 h-22 q-16 0 -16 -16 v-56 q0 -16 16 -16 z",
             WASHI, 3)
    return document(170, g + body, 130)


with outline(2.5):
    for name, body in [("pampas", sub(pampas_spray, 80, 104, 0.42)), ("dango", sub(dango, 85, 62, 0.4)),
                       ("flower", sub(bellflower, 88, 124, 0.5)), ("glass", sub(moon_glass, 85, 58, 0.62))]:
        save_picture("balloon_" + name, balloon(body))

SUZU_TOP = 510  # the counter top in Suzu's close-up (pixel row)
SUZU_X = {"pampas": 100, "dango": 215, "tray": 360, "flower": 530, "glass": 635}  # pixel x on her counter


def suzu_view(given, pose="wait", holding=None):
    g = plaster(0, 720) + beams(30) + shoji(60, 60, 200, 300, True) + shoji(460, 60, 200, 300, True)
    g += posts([50, 670], 30, 720, 24)
    g += sub(suzu, 360, 320, 1.1, pose)
    g += rect(20, SUZU_TOP, 680, 210, CEDAR, 2) + rect(10, SUZU_TOP - 20, 700, 26, TATAMI, 4) + highlight(14, SUZU_TOP - 18, 692, 6)
    for x in range(140, 700, 160):
        g += line(x, SUZU_TOP + 10, x, 720, 3, OUTLINE, 0.3)
    g += counter_offerings(given, False, 1.6, lambda k: SUZU_X[k], SUZU_TOP - 18)
    if holding:
        g += holding
    return g


save_view("room_01_01", suzu_view(0))
for i, name in enumerate(["b", "c", "d", "e"], 1):
    save_view("room_01_01_" + name, suzu_view(i, "fan" if i == 4 else "wait"))
HELD = [sub(pampas_spray, 470, 250, 0.6), sub(dango, 470, 230, 0.5), sub(bellflower, 470, 300, 0.7), sub(moon_glass, 470, 220, 0.8)]
for i in range(1, 5):
    save_view("give_%d_1" % i, suzu_view(i - 1, "take", HELD[i - 1]))
    save_view("give_%d_2" % i, suzu_view(i, "hop"))


def grove(dusk=True, sparrow_at=None, gate=None):
    """The bamboo grove at dusk, a path winding in; a sparrow flying ahead;
    gate: None, "far", "open" or "shut"."""
    g = sky()
    g += rect(0, 430, 720, 290, BAMBOO, 0, 0) + rect(0, 430, 720, 290, OUTLINE, 0, 0, 0.35)
    g += circle(360, 520, 240, VERMILION, 0, 0.12) if dusk else ""
    g += path("M300 720 q40 -140 50 -290 h20 q10 150 60 290 z", TATAMI, 0, 0.7)
    for x, w in [(40, 26), (110, 20), (180, 30), (540, 28), (610, 22), (680, 30), (250, 14), (470, 16)]:
        g += rect(x - w / 2, 0, w, 560, BAMBOO, 0) + highlight(x - w / 2 + 3, 0, 5, 560)
        for y in range(60, 560, 110):
            g += line(x - w / 2, y, x + w / 2, y, 3, OUTLINE, 0.6)
        g += path("M%s %s q30 -20 60 -10 q-30 10 -60 10 z" % (num(x), num(200 + (x % 90))), BAMBOO, 3)
    if gate == "far":
        g += inn_gate(360, 430, 0.35, False)
    elif gate in ("open", "shut"):
        g += inn_gate(360, 470, 1.0, gate == "shut")
    if sparrow_at:
        g += sub(sparrow_small, sparrow_at[0], sparrow_at[1], sparrow_at[2], True, -1)
    return g


def inn_gate(x, y, s, shut):
    """The inn's little gate at pixel (x, y) (its foot), a roof and a lantern."""
    def draw():
        g = rect(-150, -300, 24, 300, CEDAR) + rect(126, -300, 24, 300, CEDAR)
        g += polygon([(-200, -300), (200, -300), (170, -350), (-170, -350)], INDIGO) + rect(-176, -310, 352, 14, CEDAR, 3)
        if shut:
            g += rect(-126, -270, 126, 270, TATAMI) + rect(0, -270, 126, 270, TATAMI)
            for xx in (-90, -40, 40, 90):
                g += line(xx, -260, xx, -10, 3, OUTLINE, 0.4)
            g += rect(-20, -150, 40, 24, MOON, 3)
        else:
            g += rect(-126, -270, 252, 270, MOON, 0, 0, 0.55) + rect(-126, -270, 24, 270, TATAMI) + rect(102, -270, 24, 270, TATAMI)
        g += line(150, -250, 200, -250, 4) + moved(lantern(True, 50, 66), 200, -200)
        return g
    return sub(draw, x, y, s)


save_view("op_1", grove(sparrow_at=(470, 330, 0.9)))
save_view("op_2", grove(sparrow_at=(380, 380, 0.5), gate="far"))
save_view("op_3", grove(gate="open"))
save_view("op_4", grove(dusk=False, gate="shut"))
save_view("op_5", suzu_view(0, "bow"))
save_view("op_6", suzu_view(0, "up"))
save_view("op_7", suzu_view(0, "point"))


# ---- the tea cups, the flowers, the counter's cubby and drawer ------------------------
CUP_X = [-240, -80, 80, 240]


def cups_view(look=0):
    g = closeup_bg(WASHI, 0) + rect(0, 420, 720, 300, CEDAR, 0, 0) + highlight(0, 420, 720, 8)
    g += rect(40, 440, 640, 40, CEDAR, 10) + rect(40, 440, 640, 12, TATAMI, 6, 0, 0.5)
    for x, kind in zip(CUP_X, CUP_PATTERNS):
        g += sub(teacup, *P(x, -120), 1.3, kind)
    if look:
        x, _ = P(CUP_X[look - 1], 0)
        cx = min(max(x, 190), 530)
        g += polygon([(x - 30, 380), (x + 30, 380), (cx, 300)], WASHI, 4)
        g += sub(cup_inside, cx, 190, 1.0, CUP_PATTERNS[look - 1])
    return g


save_view("room_01_02", cups_view(0))
for k in range(1, 5):
    save_view("room_01_02_%d" % k, cups_view(k))

save_view("room_01_03", closeup_bg(WASHI, 600) + shoji(440, 40, 240, 400, True) + sub(flower_vase, 300, 610, 2.6))


def cubby_view(state):
    """The cubby at the counter's end: shut, open with the key in a clog, open empty."""
    g = closeup_bg(WASHI, 0) + rect(60, 40, 600, 640, TATAMI, 8) + rect(90, 70, 540, 580, CEDAR, 4)
    if state == "shut":
        g += rect(100, 80, 256, 560, TATAMI, 4) + rect(364, 80, 256, 560, TATAMI, 4)
        g += circle(330, 360, 14, MOON, 3) + circle(390, 360, 14, MOON, 3)
        for x in (160, 240, 420, 500):
            g += line(x, 100, x, 620, 3, OUTLINE, 0.25)
        return g
    g += rect(100, 80, 520, 560, OUTLINE, 0, 0, 0.35) + rect(100, 350, 520, 16, TATAMI, 2)
    for x, y in [(160, 250), (240, 262), (180, 520), (270, 540)]:
        g += sub(clogs, x, y, 1.8, 0, 0)
    g += sub(clogs, 420, 520, 1.8, 0, 0) + sub(clogs, 520, 540, 1.8, 0, 0)
    if state == "key":
        g += sub(small_key, 470, 470, 0.8) + glint(520, 450, 18)
    return g


save_states(cubby_view, room_01_04="shut", room_01_04_open="key", room_01_04_empty="empty")


def drawer_view(state, contents=None):
    """A drawer seen from the front (shut) or pulled out from above."""
    g = closeup_bg(CEDAR, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.25)
    if state == "shut":
        g += rect(120, 250, 480, 220, TATAMI, 10) + rect(300, 340, 120, 30, MOON, 8) + highlight(130, 258, 460, 10)
        return g
    g += rect(90, 160, 540, 420, TATAMI, 10) + rect(120, 190, 480, 360, CEDAR, 4) + rect(120, 190, 480, 360, OUTLINE, 0, 0, 0.2)
    g += rect(90, 540, 540, 60, TATAMI, 8) + rect(300, 560, 120, 24, MOON, 8)
    if contents:
        g += contents
    return g


DRAWER_CLUTTER = (rect(150, 220, 140, 90, WASHI, 3) + line(170, 240, 270, 240, 2, OUTLINE, 0.3)
                  + line(170, 260, 250, 260, 2, OUTLINE, 0.3) + line(160, 420, 300, 380, 8, CEDAR) + line(160, 460, 300, 430, 8, BAMBOO))
save_view("room_01_05", drawer_view("shut"))
save_view("room_01_05_open", drawer_view("open", DRAWER_CLUTTER + sub(pincers, *P(60, 0), 1.0) + glint(470, 300, 18)))
save_view("room_01_05_empty", drawer_view("open", DRAWER_CLUTTER))


# ---- the guest room: the alcove ----------------------------------------------------
STAND_ITEMS = {"persimmon": lambda: persimmon(1.0), "rabbit": lambda: rabbit(1.0), "chestnut": lambda: chestnut(1.0)}
FRONT_STANDS = [-150, -30, 90]  # room x of the three stands
FRONT_STAND_Y = 445  # pixel row of the stands' trays


def alcove_drawer(state, x, y, s=1.0):
    """The drawer in the front of the alcove's raised floor at pixel (x, y):
    shut, open (with the striker) or empty."""
    def draw():
        g = rect(-90, -26, 180, 52, TATAMI, 4) + rect(-20, -6, 40, 12, MOON, 4)
        if state != "shut":
            g += rect(-96, 20, 192, 70, CEDAR, 4) + rect(-86, 26, 172, 50, OUTLINE, 0, 0, 0.45)
            g += rect(-96, 76, 192, 18, TATAMI, 4)
            if state == "striker":
                g += sub(striker, 0, 48, 0.7)
        return g
    return sub(draw, x, y, s)


def shrine_cabinet(state="shut"):
    """The little shrine (zushi): a black lacquer cabinet with a roof, about
    200 x 260; shut, open (its cord hanging) or pulled (the bead aglow)."""
    g = polygon([(-120, -130), (120, -130), (96, -160), (-96, -160)], CEDAR) + rect(-110, -134, 220, 12, VERMILION, 3)
    g += rect(-100, -122, 200, 250, OUTLINE, 6) + rect(-92, -114, 184, 234, CEDAR, 3)
    if state == "shut":
        g += rect(-88, -110, 86, 226, OUTLINE, 3) + rect(2, -110, 86, 226, OUTLINE, 3)
        for x in (-88, 2):
            g += rect(x + 8, -100, 70, 206, INDIGO, 2, 3) + highlight(x + 12, -96, 8, 190)
        g += circle(0, 10, 12, MOON, 3) + rect(-4, 8, 8, 16, OUTLINE, 1, 0)
    else:
        g += rect(-88, -110, 176, 226, OUTLINE, 0, 0) + rect(-80, -100, 160, 206, VERMILION, 2, 0, 0.3)
        g += rect(-132, -110, 44, 226, INDIGO, 3) + rect(88, -110, 44, 226, INDIGO, 3)
        g += rect(-60, 80, 120, 20, MOON, 3) + circle(0, 52, 22, MOON, 3) + circle(0, 52, 12, WASHI, 0, 0.6)
        g += sub(cord, 0, -100, 0.6, state in ("half", "pulled"), state == "pulled", 160)
    return g


def alcove(stands_with=None, drawer="shut", shrine="shut"):
    """The alcove side of the guest room. stands_with: what lies on the three
    stands drawn into the picture (None: nothing, the plates show it)."""
    g = plaster(0, 560) + beams()
    g += shoji(0, 70, 100, 440) + posts([104, 500, 700], 44, 560, 22)
    g += rect(118, 64, 368, 440, TATAMI, 0, 0) + rect(118, 64, 368, 440, OUTLINE, 0, 0, 0.12) + shade(118, 64, 368, 16)
    g += scroll(270, 110, 100, 240, moon_bamboo(280, 124, 80, 190))
    g += rect(110, 490, 384, 70, CEDAR, 3) + highlight(114, 492, 376, 6)
    for i, x in enumerate(FRONT_STANDS):
        px = P(x, 0)[0]
        g += sub(stand, px, FRONT_STAND_Y, 0.8, 120)
        if stands_with:
            g += sub(STAND_ITEMS[stands_with[i]], px, FRONT_STAND_Y - 26, 0.62)
    g += alcove_drawer(drawer, *P(-30, -180), 0.62)
    # the side alcove's staggered shelves and the shrine on the upper one
    g += rect(512, 310, 110, 14, CEDAR, 3) + rect(560, 380, 120, 14, CEDAR, 3) + line(590, 324, 590, 380, 8, CEDAR)
    g += sub(shrine_cabinet, *P(200, 110), 0.45, shrine)
    g += rect(520, 420, 150, 70, CEDAR, 3) + rect(530, 430, 60, 50, TATAMI, 2) + rect(600, 430, 60, 50, TATAMI, 2)
    return g + tatami_floor(560)


save_view("room_03_front", alcove())
save_view("room_03_front_on", alcove(["persimmon", "rabbit", "chestnut"], "striker"))
save_view("room_03_front_off", alcove(["persimmon", "rabbit", "chestnut"], "empty"))
save_view("room_03_front_after", alcove(["persimmon", "rabbit", "chestnut"], "empty", "open"))


def plate_picture(item, size, s):
    """An offering as it lies on a stand, for a plate's picture: size px
    square, the item low in the box."""
    with outline(SMALL_WIDTH):
        body = sub(STAND_ITEMS[item], size / 2, size * 0.7, s)
    return document(size, body)


for item in STAND_ITEMS:
    save_picture("stand_" + item, plate_picture(item, 100, 0.62))
    save_picture("plate_" + item, plate_picture(item, 150, 1.2))


def stands_view(offerings=None, drawer="shut"):
    g = closeup_bg(TATAMI, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.1)
    g += rect(0, 430, 720, 290, CEDAR, 0, 0) + highlight(0, 432, 720, 8)
    for i, x in enumerate([-220, 0, 220]):
        px = P(x, 0)[0]
        g += sub(stand, px, 360, 1.5, 120)
        if offerings:
            g += sub(STAND_ITEMS[offerings[i]], px, 360 - 50, 1.2)
    g += alcove_drawer(drawer, *P(0, -130), 1.2)
    return g


save_view("room_03_01", stands_view())
OFFERED = ["persimmon", "rabbit", "chestnut"]
save_view("room_03_01_open", stands_view(OFFERED, "striker"))
save_view("room_03_01_empty", stands_view(OFFERED, "empty"))
save_view("stands_1", stands_view(OFFERED, "shut") + glow(360, 560, 160, MOON, 0.25))
save_view("stands_2", stands_view(OFFERED, "striker"))


def shrine_view(state):
    g = closeup_bg(TATAMI, 600) + rect(0, 560, 720, 40, CEDAR, 0, 0)
    return g + sub(shrine_cabinet, 360, 380, 1.35, state)


save_states(shrine_view,
            room_03_02="shut",
            room_03_02_open="open",
            room_03_02_pulled="pulled",
            cord_03_1="half",
            cord_03_2="pulled")


# ---- the guest room: the peg wall, the board, the box ------------------------------
BOARD_W, BOARD_H = 240, 176  # the picture's size on the wall (pixels)


def board_on_wall(missing=(), drawer="open"):
    """The framed picture board with its little drawer, centred on its own
    origin (the picture's centre), at wall size."""
    g = rect(-BOARD_W / 2 - 16, -BOARD_H / 2 - 16, BOARD_W + 32, BOARD_H + 32, CEDAR, 4)
    g += moved(board_picture(BOARD_W, BOARD_H, missing), -BOARD_W / 2, -BOARD_H / 2)
    g += rect(-50, BOARD_H / 2 + 16, 100, 30, TATAMI, 3) + rect(-10, BOARD_H / 2 + 26, 20, 8, MOON, 3)
    if drawer == "open":
        g += rect(-54, BOARD_H / 2 + 40, 108, 34, CEDAR, 3) + rect(-46, BOARD_H / 2 + 44, 92, 20, OUTLINE, 0, 0, 0.55)
    return g


def high_box():
    """The wooden box on the high shelf, seen from below: its front, where
    the nail holds the lid shut."""
    return rect(-60, -40, 120, 80, TATAMI, 4) + rect(-60, -40, 120, 16, CEDAR, 3) + shade(-60, 24, 120, 16)


def room_03_back():
    g = plaster(0, 560) + beams() + posts([40, 680], 44, 560, 22)
    # the pegs the pole rests on, a shelf high on the right, a window
    for x in (110, 270):
        g += rect(x - 8, 196, 16, 30, CEDAR, 3)
    g += rect(480, 214, 220, 16, CEDAR, 3) + rect(490, 230, 12, 30, CEDAR, 2) + rect(680, 230, 12, 30, CEDAR, 2)
    g += sub(high_box, *P(220, 210), 1.0)
    g += shoji(70, 290, 150, 220)
    g += sub(board_on_wall, *P(40, 40), 1.0, (), "open")
    # a floor cushion and a low writing desk
    g += tatami_floor(560)
    g += path("M470 640 l150 0 l30 50 l-210 0 z", VERMILION) + line(480, 650, 620, 650, 3, WASHI, 0.5)
    g += rect(130, 590, 200, 20, CEDAR, 4) + rect(140, 610, 14, 50, CEDAR, 2) + rect(306, 610, 14, 50, CEDAR, 2)
    g += rect(160, 576, 60, 14, WASHI, 2) + line(250, 584, 300, 576, 4, OUTLINE)
    return g


def board_overlay(missing):
    """The Back view's board while pieces are missing (290 px picture, its
    centre at room (40, 0)): the frame with its holes and the drawer shut,
    over a patch of wall where the open drawer is drawn beneath."""
    cx, cy = 145, 105
    patch_y = cy + BOARD_H / 2 + 40
    g = plaster_patch(cx - 60, patch_y - 2, 120, 40) + sub(board_on_wall, cx, cy, 1.0, missing, "shut")
    return document(290, g)


def plaster_patch(x, y, w, h):
    """A piece of the plaster wall, the same colours as plaster()."""
    return rect(x, y, w, h, WASHI, 0, 0) + rect(x, y, w, h, TATAMI, 0, 0, 0.3)


save_view("room_03_back", room_03_back())
save_picture("pole_on_pegs", document(300, sub(pole, 150, 56, 0.9, True), 100))
with outline(SMALL_WIDTH):
    save_picture("nail", document(40, circle(20, 20, 10, "#8C8C8C") + circle(17, 17, 3, WASHI, 0, 0.7)))
for k, missing in enumerate([(0, 2), (2,), (0,)]):
    save_picture("board_%d" % k, board_overlay(missing))


def board_view(missing=(), drawer="shut", glowing=False):
    """The picture board close: the picture at 560 x 410 and its drawer
    (shut, rabbit, empty, half)."""
    w, h = 560, 410
    g = closeup_bg(WASHI, 0)
    g += rect(60, 60, 600, 450, CEDAR, 6) + moved(board_picture(w, h, missing), 80, 80)
    if glowing:
        g += rect(80, 80, w, h, MOON, 0, 0, 0.25)
    g += rect(250, 510, 220, 60, TATAMI, 4)
    if drawer in ("rabbit", "empty", "half"):
        depth = 60 if drawer == "half" else 110
        g += rect(240, 560, 240, depth, CEDAR, 4) + rect(254, 566, 212, depth - 26, OUTLINE, 0, 0, 0.5)
        g += rect(240, 560 + depth - 20, 240, 24, TATAMI, 4) + rect(335, 560 + depth - 14, 50, 10, MOON, 3)
        if drawer == "rabbit":
            g += sub(rabbit, 360, 600, 0.9) + glint(410, 575, 16)
    else:
        g += rect(335, 530, 50, 14, MOON, 3)
    return g


save_view("room_03_03", board_view((0, 2)))
save_view("room_03_03_1", board_view((2,)))
save_view("room_03_03_2", board_view((0,)))
save_view("room_03_03_on", board_view((), "rabbit"))
save_view("room_03_03_off", board_view((), "empty"))
save_view("board_glow", board_view((), "shut", True))
save_view("board_drawer", board_view((), "half"))


def box_view(state):
    """The box from the high shelf, brought down: nailed shut, pulled
    (pincers on the nail), open with the round doll, open and empty."""
    g = closeup_bg(WASHI, 560)
    g += rect(130, 300, 460, 260, TATAMI, 6) + shade(130, 520, 460, 40)
    if state in ("nailed", "pulling"):
        g += rect(120, 270, 480, 50, CEDAR, 6) + circle(360, 296, 16, "#8C8C8C") + circle(354, 290, 5, WASHI, 0, 0.7)
        if state == "pulling":
            g += sub(pincers, 360, 200, 1.0)
    else:
        g += rect(140, 310, 440, 230, OUTLINE, 0, 0, 0.45)
        g += group(rect(430, 170, 480, 50, CEDAR, 6), "rotate(28 430 170)")
        if state == "doll":
            g += sub(kokeshi, 360, 420, 1.0, "round") + glint(430, 360, 16)
    return g


save_states(box_view,
            room_03_04="nailed",
            nail_1="pulling",
            nail_2="doll",
            room_03_04_open="doll",
            room_03_04_empty="empty")


# ---- the kitchen ---------------------------------------------------------------------


def steamer(lid=True, steaming=True):
    """The round bamboo steamer, two tiers and a lid (about 200 wide)."""
    g = ""
    for y in (20, -30):
        g += rect(-100, y, 200, 50, TATAMI, 10) + line(-100, y + 25, 100, y + 25, 3, CEDAR, 0.6)
    if lid:
        g += path("M-104 -30 q104 -70 208 0 z", TATAMI) + rect(-14, -66, 28, 12, CEDAR, 4)
    if steaming:
        for x in (-50, 10, 60):
            g += path("M%s -70 q-14 -24 0 -46 q14 -22 0 -44" % num(x), "none", 6, None, WASHI)
    return g


def kettle(hot=False):
    """An iron kettle on the stove (about 160 wide)."""
    g = ellipse(0, 10, 80, 62, "#4B4756") + rect(-30, -56, 60, 14, "#4B4756", 4)
    g += path("M-60 -30 q60 -80 120 0", "none", 8) + path("M70 0 l50 -30 l6 10 l-46 34 z", "#4B4756")
    g += highlight(-50, -20, 40, 10, 5)
    if hot:
        g += path("M126 -34 q14 -20 0 -40 q-12 -20 0 -40", "none", 6, None, WASHI)
    return g


def stove(lit=False):
    """The clay stove (kamado) with two burners and its firebox mouth (its
    top centre at (0, 0), about 420 wide)."""
    g = rect(-210, 0, 420, 230, "#B8865B", 16) + rect(-210, 0, 420, 26, "#9C6E47", 12)
    g += highlight(-196, 8, 392, 6)
    g += path("M-60 230 v-90 a60 60 0 0 1 120 0 v90 z", OUTLINE)
    if lit:
        g += glow(0, 190, 90, VERMILION, 0.5)
        g += path("M-40 230 q10 -60 40 -80 q30 20 40 80 z", VERMILION, 0) + path("M-20 230 q10 -40 20 -50 q14 16 20 50 z", MOON, 0)
    else:
        g += rect(-40, 200, 80, 14, CEDAR, 4) + rect(-30, 186, 60, 14, CEDAR, 4)
    return g


def cupboard(open_=False):
    """The tall kitchen cupboard, shut (about 180 x 400)."""
    g = rect(-90, -200, 180, 400, CEDAR, 4) + rect(-80, -190, 160, 180, TATAMI, 2) + rect(-80, 0, 160, 100, TATAMI, 2)
    g += rect(-80, 110, 160, 80, TATAMI, 2) + line(0, -190, 0, -10, 3) + circle(-12, -100, 6, MOON, 2) + circle(12, -100, 6, MOON, 2)
    g += rect(-20, 144, 40, 10, MOON, 3)
    for x in (-50, 50):
        g += line(x, -180, x, -20, 2, OUTLINE, 0.3)
    return g


def kitchen(lit):
    g = plaster(0, 560) + beams() + posts([300, 700], 44, 560, 22)
    g += shoji(330, 80, 200, 170)
    for x in (360, 430, 500):
        g += line(x, 100, x, 230, 10, BAMBOO, 0.35)
    g += rect(560, 110, 130, 14, CEDAR, 3) + sub(dough_bowl, 600, 96, 0.3, True) + sub(tea_cup, 660, 100, 0.3, False)
    g += boards_floor(560)
    g += sub(cupboard, *P(-200, 40), 1.0)
    g += sub(stove, *P(110, 0), 0.95, lit)
    g += sub(steamer, *P(20, 45), 0.62, True, lit)
    g += sub(kettle, *P(200, 42), 0.62, lit)
    g += rect(40, 640, 160, 40, CEDAR, 4) + sub(lambda: line(-60, 0, 60, -20, 10, CEDAR), 120, 630)
    return g


save_states(kitchen, room_04=False, room_04_lit=True)
with outline(SMALL_WIDTH):
    save_picture("kitchen_bowl", document(70, sub(dough_bowl, 35, 25, 0.42, True), 50))
    save_picture("kitchen_timer", document(40, sub(sand_timer, 20, 30, 0.34), 60))


def dot_dial(n):
    """A dial face of n dots in a 110 px box: the counting lock's dials."""
    spots = {1: [(0, 0)], 2: [(-20, -20), (20, 20)], 3: [(-24, -24), (0, 0), (24, 24)],
             4: [(-20, -20), (20, -20), (-20, 20), (20, 20)], 5: [(-24, -24), (24, -24), (0, 0), (-24, 24), (24, 24)]}
    g = circle(55, 55, 48, WASHI) + circle(55, 55, 40, TATAMI, 0, 0.35)
    for x, y in spots[n]:
        g += circle(55 + x, 55 + y, 9, INDIGO, 0)
    return g


with outline(SMALL_WIDTH):
    for n in range(1, 6):
        save_picture("dots_%d" % n, document(110, dot_dial(n)))

DRAWER_PLAQUES = ["checks", "waves", "stripes", "dots"]  # left to right over the drawer's dials


def cupboard_inside(dough=True):
    """Inside the kitchen cupboard: shelves of jars, the dough bowl on the
    top shelf (left), the sand timer's place (right), the locked drawer below."""
    g = closeup_bg(CEDAR, 0) + rect(40, 30, 640, 660, CEDAR, 6) + rect(60, 50, 600, 330, OUTLINE, 0, 0, 0.45)
    g += rect(60, 260, 600, 16, TATAMI, 3) + rect(60, 380, 600, 20, TATAMI, 3)
    for x, c in [(100, INDIGO), (160, WASHI), (420, VERMILION), (470, TATAMI), (600, BAMBOO)]:
        g += rect(x - 22, 320, 44, 60, c, 8) + rect(x - 16, 310, 32, 12, CEDAR, 3)
    if dough:
        g += sub(dough_bowl, *P(-120, 140), 0.85)
    g += drawer_front(P(0, -150), 420, 150)
    return g


def drawer_front(centre, w, h, plaques=False):
    cx, cy = centre
    g = rect(cx - w / 2, cy - h / 2, w, h, TATAMI, 6) + highlight(cx - w / 2 + 8, cy - h / 2 + 6, w - 16, 8)
    g += rect(cx - 40, cy + h / 2 - 34, 80, 16, MOON, 5)
    for i, kind in enumerate(DRAWER_PLAQUES):
        px = cx - w / 2 + w * (i + 0.5) / 4
        g += rect(px - 34, cy - h / 2 + 14, 68, 30, WASHI, 4) + cup_pattern(kind, px - 30, cy - h / 2 + 18, 60, 22)
        g += circle(px, cy + 8, 20, WASHI, 3)
    return g


save_states(cupboard_inside, room_04_01=True, room_04_01_empty=False)
with outline(SMALL_WIDTH):
    save_picture("shelf_timer", document(120, sub(sand_timer, 60, 75, 0.75), 150))
    save_picture("cupboard_drawer_open", document(420, rect(10, 90, 400, 60, CEDAR, 4) + rect(24, 96, 372, 44, OUTLINE, 0, 0, 0.5)
                                                  + rect(10, 130, 400, 20, TATAMI, 4), 150))


def drawer_lock(state):
    """The cupboard's drawer close: four pattern plaques over four dot dials
    (the dials are nodes), its pull below; open: the tall doll inside."""
    g = closeup_bg(CEDAR, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.3)
    g += rect(40, 160, 640, 330, TATAMI, 10) + highlight(50, 168, 620, 10)
    for i, kind in enumerate(DRAWER_PLAQUES):
        x = P([-225, -75, 75, 225][i], 0)[0]
        g += rect(x - 60, 200, 120, 60, WASHI, 6) + cup_pattern(kind, x - 52, 208, 104, 44)
        g += circle(x, 380, 64, CEDAR, 4)
    g += rect(270, 530, 180, 40, MOON, 10)
    if state != "shut":
        for i, n in enumerate([2, 3, 4, 1]):  # the dials as set when it opened
            x = P([-225, -75, 75, 225][i], 0)[0]
            with outline(SMALL_WIDTH):
                g += moved(dot_dial(n), x - 55, 325)
        g += rect(60, 470, 600, 200, CEDAR, 6) + rect(80, 480, 560, 160, OUTLINE, 0, 0, 0.5) + rect(60, 640, 600, 30, TATAMI, 6)
        if state == "doll":
            g += group(sub(kokeshi, 0, 0, 0.9, "tall"), "translate(360 560) rotate(-80)") + glint(460, 520, 16)
    return g


save_states(drawer_lock, room_04_01_01="shut", room_04_01_01_open="doll", room_04_01_01_empty="empty")


def firebox(state):
    """The stove's firebox close: cold with kindling, sparks, catching, burning."""
    g = rect(0, 0, 720, 720, "#B8865B", 0, 0) + rect(0, 0, 720, 60, "#9C6E47", 0, 0)
    g += path("M160 620 v-260 a200 200 0 0 1 400 0 v260 z", OUTLINE) + rect(120, 620, 480, 100, "#9C6E47", 0, 0)
    g += rect(220, 540, 280, 30, CEDAR, 8) + rect(250, 505, 220, 30, CEDAR, 8) + rect(300, 475, 120, 26, CEDAR, 8)
    if state in ("spark", "catch", "lit"):
        g += glow(360, 520, 240 if state == "lit" else 120, VERMILION, 0.5 if state == "lit" else 0.3)
    if state == "spark":
        g += sub(striker, 380, 420, 1.0) + star(330, 470, 18, MOON, 4, 0.3) + star(400, 450, 12, MOON, 4, 0.3)
    if state in ("catch", "lit"):
        big = state == "lit"
        g += path("M%s 520 q40 -%s 80 -%s q40 %s 80 %s z" % (num(360 - (120 if big else 50)), 180 if big else 60,
                                                         260 if big else 90, 100 if big else 40, 260 if big else 90),
                  VERMILION, 4)
        g += path("M%s 520 q30 -%s 60 -%s q30 %s 60 %s z" % (num(360 - (70 if big else 26)), 110 if big else 30,
                                                         160 if big else 46, 60 if big else 20, 160 if big else 46), MOON, 0)
    return g


save_states(firebox, room_04_02="cold", room_04_02_lit="lit", fire_1="spark", fire_2="catch", fire_3="lit")
with outline(SMALL_WIDTH):
    save_picture("firebox_steam", document(420, "".join(path("M%d 140 q-20 -30 0 -60 q20 -30 0 -60" % x, "none", 10, None, WASHI)
                                                        for x in (120, 210, 300)), 140))


def steamer_view(bowl=False, timer=None, lid="on", steam=True):
    """The steamer on its burner close, with the timer's stand at the right:
    timer None, or (tilt, top, bottom, falling) of the sand timer on it."""
    g = plaster(0, 720) + rect(0, 430, 720, 290, "#B8865B", 0, 0) + rect(0, 430, 720, 20, "#9C6E47", 0, 0)
    g += sub(steamer, *P(-60, 30), 1.6, lid == "on", steam)
    if lid == "off":
        g += sub(lambda: path("M-104 -30 q104 -70 208 0 z", TATAMI) + rect(-14, -66, 28, 12, CEDAR, 4), 120, 170, 1.0)
    if bowl:
        g += sub(dough_bowl, 90, 470, 0.8, True)
    g += rect(510, 440, 140, 30, CEDAR, 6) + rect(540, 400, 80, 44, CEDAR, 4)
    if timer:
        g += sub(sand_timer, *P(220, 0), 1.0, *timer)
    return g


save_view("room_04_03", steamer_view())
save_view("room_04_03_dough", steamer_view(bowl=True))
save_view("room_04_03_timer", steamer_view(bowl=True, timer=(0, 0.0, 1.0, False)))
save_view("steam_lid", steamer_view(lid="off", steam=False))
save_view("steam_in", steamer_view(bowl=True, lid="off", steam=False) + sub(dough_bowl, *P(-60, 150), 1.0, False))
for name, tilt in [("timer_cw_1", 60), ("timer_cw_2", 150), ("timer_ccw_1", -60), ("timer_ccw_2", -150)]:
    save_view(name, steamer_view(bowl=True, timer=(tilt, 0.0, 1.0, False)))
save_view("timer_run_1", steamer_view(bowl=True, timer=(0, 0.9, 0.1, True)))
save_view("timer_run_2", steamer_view(bowl=True, timer=(0, 0.4, 0.6, True)))


def basket_view(dango_there):
    g = plaster(0, 720) + rect(0, 560, 720, 160, "#B8865B", 0, 0)
    g += ellipse(360, 400, 320, 230, TATAMI) + ellipse(360, 400, 280, 190, CEDAR) + ellipse(360, 400, 270, 180, WASHI, 0, 0.25)
    for i in range(-3, 4):
        g += line(100, 400 + i * 40, 620, 400 + i * 40, 3, TATAMI, 0.5)
    if dango_there:
        g += sub(dango, 360, 380, 1.8, True) + glint(480, 260, 18)
    return g


save_states(basket_view, room_04_03_01=True, room_04_03_01_empty=False)


def kettle_view(state):
    """The kettle close on the stove's right burner, a cup on a tray beside it."""
    g = plaster(0, 720) + rect(0, 470, 720, 250, "#B8865B", 0, 0) + rect(0, 470, 720, 20, "#9C6E47", 0, 0)
    g += sub(kettle, 260, 330, 1.9, state != "cold")
    g += rect(400, 440, 220, 20, CEDAR, 6)
    if state != "taken":
        g += sub(tea_cup, *P(120, -40), 1.1, state != "cold", state != "cold")
    if state == "hot":
        g += glint(540, 330, 16)
    return g


save_states(kettle_view, room_04_04="cold", room_04_04_hot="hot", room_04_04_empty="taken")


# ---- the tea room -----------------------------------------------------------------------
NICHE_KINDS = ["tall", "round", "hat"]  # niches 1..3, left to right


def tea_doll(pose="stand", cup=False):
    """The clockwork tea-serving doll (about 210 px tall) holding its tray out
    in both hands; pose: stand, bow, step."""
    bow = pose == "bow"
    g = path("M-56 100 l20 -130 h72 l20 130 z", VERMILION) + path("M-56 100 h112 l-8 14 h-96 z", CEDAR)
    for x in (-30, 0, 30):
        g += line(x, -20, x * 1.4, 96, 3, OUTLINE, 0.3)
    if pose == "step":
        g += ellipse(-20, 116, 16, 8, OUTLINE, 0) + ellipse(24, 108, 16, 8, OUTLINE, 0)
    g += rect(-38, -44, 76, 34, INDIGO, 8)
    ty = 4 + (8 if bow else 0)
    g += path("M-36 -30 q-20 20 -10 %s M36 -30 q20 20 10 %s" % (num(ty + 30), num(ty + 30)), "none", 12, None, INDIGO)
    g += rect(-70, ty, 140, 14, CEDAR, 4) + circle(-46, ty + 4, 8, WASHI) + circle(46, ty + 4, 8, WASHI)
    if cup:
        g += sub(tea_cup, 0, ty - 16, 0.34, True, False)
    hy = -82 + (26 if bow else 0)
    g += circle(0, hy, 36, WASHI) + path("M-36 %s a36 36 0 0 1 72 0 q-36 -14 -72 0 z" % num(hy - 6), OUTLINE)
    g += ellipse(0, hy - 44, 20, 12, OUTLINE, 0)
    g += path("M-14 %s q5 -4 10 0 M4 %s q5 -4 10 0" % (num(hy + 6), num(hy + 6)), "none", 3)
    g += circle(-18, hy + 16, 5, VERMILION, 0, 0.45) + circle(18, hy + 16, 5, VERMILION, 0, 0.45)
    return g


def karakuri_cabinet(doors="shut", dolls=(), doll_pose="stand", doll_at=0, cup=False, panel="shut", cord_state=None):
    """The tall clockwork cabinet (about 300 x 520, its centre at (0, 0)):
    doors shut with three doll niches, or open on the tea doll's little stage."""
    g = rect(-150, -260, 300, 520, CEDAR, 6) + rect(-160, -270, 320, 24, VERMILION, 6) + rect(-150, 230, 300, 30, CEDAR, 4)
    g += rect(-130, -240, 260, 60, TATAMI, 4) + rect(-20, -216, 40, 12, MOON, 3)  # the top drawer
    if doors == "shut":
        g += rect(-130, -170, 128, 390, TATAMI, 3) + rect(2, -170, 128, 390, TATAMI, 3)
        for i, kind in enumerate(NICHE_KINDS):
            nx = [-90, 0, 90][i]
            g += sub(silhouette, nx, 40, 0.5, kind)
            if kind in dolls:
                g += sub(kokeshi, nx, 40, 0.46, kind)
        g += circle(-14, 10, 6, MOON, 2) + circle(14, 10, 6, MOON, 2)
    else:
        g += rect(-130, -170, 260, 390, OUTLINE, 0) + rect(-124, -164, 248, 378, INDIGO, 0, 0, 0.35)
        g += rect(-124, 150, 248, 64, TATAMI, 0)  # the doll's stage
        if panel == "open":
            g += rect(40, -130, 76, 150, OUTLINE, 0) + sub(cord, 78, -124, 0.45, cord_state in ("half", "pulled"), cord_state == "pulled", 160)
        else:
            g += rect(40, -130, 76, 150, CEDAR, 3) + circle(78, -56, 5, MOON, 2)
        g += sub(tea_doll, -30 + doll_at, 60 + doll_at * 0.3, 0.82, doll_pose, cup)
        if doors == "open":
            g += polygon([(-130, -170), (-196, -150), (-196, 200), (-130, 220)], TATAMI)
            g += polygon([(130, -170), (196, -150), (196, 200), (130, 220)], TATAMI)
    return g


def chest_of_drawers():
    """The chest (tansu) of the tea room with its small locked drawer (about 160 x 260)."""
    g = rect(-80, -130, 160, 260, CEDAR, 4)
    for y in (-120, -60, 0, 64):
        g += rect(-70, y, 140, 52, TATAMI, 3) + rect(-14, y + 20, 28, 10, MOON, 3)
    g += circle(0, -94, 6, OUTLINE, 0)
    return g


def tea_caddy(open_=False):
    """A round black lacquer tea caddy (natsume) with a golden moon and
    pampas on it; open_: without its lid."""
    g = path("M-60 -30 q0 -10 10 -10 h100 q10 0 10 10 v50 q0 40 -60 40 q-60 0 -60 -40 z", OUTLINE)
    g += path("M-40 20 q10 -30 20 -50 M-30 22 q16 -20 24 -44", "none", 3, None, MOON) + circle(30, -4, 14, MOON, 0)
    g += highlight(-50, -26, 10, 50, 5)
    if open_:
        g += ellipse(0, -36, 58, 10, CEDAR) + ellipse(0, -36, 50, 7, OUTLINE, 0)
    else:
        g += path("M-62 -36 q0 -24 62 -24 q62 0 62 24 z", OUTLINE) + line(-62, -36, 62, -36, 3, MOON)
    return g


def tea_room(state):
    """state: shut, open, cup, served."""
    g = plaster(0, 560) + beams() + posts([20, 700], 44, 560, 22)
    g += scroll(330, 110, 70, 200, moon_bamboo(340, 124, 50, 140))
    g += shoji(70, 80, 150, 200) + rect(250, 150, 40, 70, TATAMI, 6) + path("M270 150 q-10 -40 10 -70 M270 150 q20 -30 40 -40", "none", 4, None, BAMBOO)
    g += sub(chest_of_drawers, *P(-220, -90), 1.0)
    g += tatami_floor(560)
    if state == "shut":
        g += sub(karakuri_cabinet, *P(100, 40), 0.78, "shut")
    else:
        cup = state in ("cup", "served")
        g += sub(karakuri_cabinet, *P(100, 40), 0.78, "open", (), "stand", 40 if state == "served" else 0, cup,
                 "open" if state == "served" else "shut")
    g += rect(220, 600, 260, 24, CEDAR, 6) + rect(240, 624, 16, 40, CEDAR, 3) + rect(444, 624, 16, 40, CEDAR, 3)
    g += sub(tea_caddy, *P(-40, -225), 0.55) + sub(tea_cup, 400, 590, 0.3, False)
    return g


for name, state in [("room_07", "shut"), ("room_07_open", "open"), ("room_07_cup", "cup"), ("room_07_served", "served")]:
    save_view(name, tea_room(state))
with outline(SMALL_WIDTH):
    save_picture("chest_open", document(150, rect(10, 14, 130, 60, CEDAR, 4) + rect(18, 20, 114, 40, OUTLINE, 0, 0, 0.5)
                                        + rect(10, 60, 130, 24, TATAMI, 4), 120))


def niches_view(state=0):
    """The cabinet's doors close: three niches outlined to fit their dolls;
    state 1, 2, 3: the doors swinging open."""
    g = closeup_bg(TATAMI, 0)
    if state == 0:
        g += rect(40, 20, 640, 680, CEDAR, 8) + rect(60, 40, 296, 640, TATAMI, 4) + rect(364, 40, 296, 640, TATAMI, 4)
        for i, kind in enumerate(NICHE_KINDS):
            x, y = P([-180, 0, 180][i], 20)
            g += sub(silhouette, x, y, 1.0, kind)
        g += circle(340, 560, 10, MOON, 3) + circle(380, 560, 10, MOON, 3)
        return g
    open_by = [0, 0.35, 0.7, 1.0][state]
    g += rect(40, 20, 640, 680, CEDAR, 8) + rect(60, 40, 600, 640, OUTLINE, 0)
    w = 296 * (1 - open_by)
    g += rect(60, 40, w, 640, TATAMI, 4) + rect(660 - w, 40, w, 640, TATAMI, 4) if w > 4 else ""
    g += glow(360, 360, 200, MOON, 0.25 * open_by)
    return g


save_view("room_07_01", niches_view(0))
for k in (1, 2, 3):
    save_view("niches_%d" % k, niches_view(k))
with outline(SMALL_WIDTH):
    for i, kind in enumerate(NICHE_KINDS, 1):
        save_picture("niche_doll_%d" % i, document(150, sub(kokeshi, 75, 130, 0.95, kind), 240))


def tea_doll_view(state="cup0", doll_pose="stand", doll_at=0):
    """Inside the open cabinet, close: the doll on its stage, the back panel
    with the third lantern's cord. state: cup0, cup, served, half, pulled."""
    cup = state != "cup0"
    g = closeup_bg(INDIGO, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.3)
    g += rect(0, 560, 720, 160, TATAMI, 0, 0) + highlight(0, 560, 720, 8)
    panel_open = state in ("served", "half", "pulled")
    g += rect(540, 160, 180, 300, OUTLINE if panel_open else CEDAR, 4)
    if panel_open:
        g += sub(cord, *P(220, 170), 1.0, state in ("half", "pulled"), state == "pulled", 160)
    else:
        g += circle(630, 310, 10, MOON, 3)
    g += sub(tea_doll, 360 + doll_at, 390 - doll_at * 0.3, 1.7 - doll_at * 0.002, doll_pose, cup)
    return g


save_states(tea_doll_view, room_07_02="cup0", room_07_02_cup="cup")
save_view("room_07_02_served", tea_doll_view("served", "stand", -120))
save_view("room_07_02_pulled", tea_doll_view("pulled", "stand", -120))
save_view("doll_bow", tea_doll_view("cup0", "bow"))
save_view("doll_walk_1", tea_doll_view("cup", "step", -40))
save_view("doll_walk_2", tea_doll_view("cup", "step", -80))
save_view("doll_walk_3", tea_doll_view("served", "bow", -120))
save_view("cord_07_1", tea_doll_view("half", "stand", -120))
save_view("cord_07_2", tea_doll_view("pulled", "stand", -120))


# ---- the terrace door wall ----------------------------------------------------------------


def terrace_door(open_by=0.0):
    """The big sliding door to the terrace (pixel box 170..430 x 80..570 in
    Room_08), a lattice over paper; open_by: how far it has slid (0 to 1),
    showing the lit terrace behind."""
    g = rect(-140, -250, 280, 500, OUTLINE, 0) + moved(terrace_beyond(280, 500), -140, -250)
    w = 260 * (1 - open_by)
    if w > 2:
        g += shoji(-130, -240, w, 480, False, 3, 6)
        g += rect(-130 + w - 30, -20, 14, 60, CEDAR, 4)
    g += rect(-150, -262, 300, 20, CEDAR, 3) + rect(-150, 244, 300, 14, CEDAR, 3)
    return g


def terrace_beyond(w, h):
    """What the terrace door shows when it slides (pixel box 0..w, 0..h):
    night, the moon, the three lit lanterns, the deck."""
    g = sky(w, h, "skydoor") + circle(w * 0.62, h * 0.2, w * 0.2, MOON, 0) + rect(0, h * 0.7, w, h * 0.3, CEDAR, 0, 0)
    for x in (0.2, 0.5, 0.8):
        g += sub(lantern, w * x, h * 0.42, 0.5, True, 80, 100)
    return g


def round_window(shutter=True):
    g = circle(0, 0, 86, CEDAR) + circle(0, 0, 72, TATAMI if shutter else OUTLINE)
    if shutter:
        for x in (-40, 0, 40):
            g += line(x, -60, x, 60, 3, OUTLINE, 0.3)
        g += circle(46, 0, 7, MOON, 2)
    return g


def letter_box(open_=False):
    """The lacquer letter box on its shelf (about 150 x 90), tied with a red cord."""
    g = rect(-72, -30, 144, 64, OUTLINE, 6) + rect(-66, -24, 132, 52, VERMILION, 4, 0, 0.85)
    if open_:
        g += rect(-72, -62, 144, 22, OUTLINE, 6) + rect(-60, -24, 120, 22, OUTLINE, 0, 0, 0.6)
    else:
        g += line(0, -30, 0, 34, 5, VERMILION) + line(-72, 4, 72, 4, 5, VERMILION) + circle(0, 4, 8, VERMILION)
    return g


def bench(cushion="down"):
    """The low bench by the door with its floor cushion (about 220 x 120)."""
    g = rect(-110, -10, 220, 24, CEDAR, 4) + rect(-100, 14, 18, 50, CEDAR, 3) + rect(82, 14, 18, 50, CEDAR, 3)
    if cushion == "down":
        g += path("M-90 -10 l8 -30 h164 l8 30 z", INDIGO) + line(-76, -26, 76, -26, 3, WASHI, 0.4)
    return g


def terrace_wall():
    g = plaster(0, 560) + beams() + posts([150, 450], 44, 560, 22)
    g += sub(terrace_door, 300, 325, 0.93)
    g += sub(round_window, *P(200, 150), 0.93, True)
    g += rect(60, 182, 150, 14, CEDAR, 3) + rect(70, 196, 10, 24, CEDAR, 2) + rect(190, 196, 10, 24, CEDAR, 2)
    g += sub(letter_box, *P(-230, 210), 0.8, False)
    g += line(470, 44, 470, 70, 3) + sub(lantern, *P(110, 300), 0.9, False, 70, 90)  # the porch lantern, unlit
    g += boards_floor(560)
    g += sub(bench, *P(190, -180), 1.0, "down")
    return g


save_view("room_08", terrace_wall())
with outline(SMALL_WIDTH):
    save_picture("letterbox_open", document(150, sub(letter_box, 75, 60, 0.8, True), 100))


def door_view(open_by):
    g = closeup_bg(WASHI, 0) + rect(0, 640, 720, 80, CEDAR, 0, 0)
    g += sub(terrace_door, 330, 360, 1.35, open_by)
    return g


save_view("room_08_01", door_view(0))
save_view("door_1", door_view(0.2))
save_view("door_2", door_view(0.55))
save_view("door_3", door_view(0.95))


def lanterns_view(lit, spark=None):
    """The terrace seen through the round window: three lanterns on a rope,
    `lit` of them lit left to right; spark: the one catching light now."""
    g = sky() + circle(560, 140, 70, MOON, 0, 0.9)
    for x in (60, 140, 640, 690):
        g += rect(x - 12, 0, 24, 720, BAMBOO, 0, 0, 0.6)
    g += rect(0, 520, 720, 200, CEDAR, 0, 0) + rect(0, 470, 720, 16, CEDAR, 3)
    for x in range(30, 720, 90):
        g += rect(x - 6, 470, 12, 60, CEDAR, 2)
    g += path("M40 220 q320 90 640 0", "none", 4)
    for i, x in enumerate((180, 360, 540)):
        y = 280 if i != 1 else 300
        g += line(x, y - 60, x, y - 40, 3) + moved(lantern(i < lit, 100, 130), x, y + 30)
        if spark == i:
            g += glow(x, y + 30, 120, MOON, 0.5) + star(x, y - 70, 26, MOON, 4, 0.3)
    # the round window's frame around the view: a broad ring of wall
    ring_d = "M-160 360 a520 520 0 1 0 1040 0 a520 520 0 1 0 -1040 0"
    g += path(ring_d, "none", 400, None, CEDAR) + circle(360, 360, 320, "none", 10)
    return g


for n in range(4):
    save_view("lanterns_%d" % n, lanterns_view(n))
for n in (1, 2, 3):
    save_view("lanterns_%d_spark" % n, lanterns_view(n - 1, n - 1))


def bench_view(state):
    g = closeup_bg(WASHI, 520) + sub(bench, 360, 470, 2.6, "down" if state == "down" else "up")
    if state != "down":
        g += group(path("M-90 -10 l8 -30 h164 l8 30 z", INDIGO), "translate(520 250) rotate(-70) scale(2.2)")
        if state == "piece":
            g += sub(piece, 440, 420, 0.6, "right") + glint(500, 360, 16)
    return g


save_states(bench_view, room_08_03="down", room_08_03_open="piece", room_08_03_empty="empty")

FLOWER_FACES = {"pampas": lambda: moved(pampas_spray(), -6, 44, 0.45), "bellflower": lambda: moved(bellflower_head(1.4), 0, 0),
                "clover": lambda: moved(clover(0.5), -14, 50), "patrinia": lambda: moved(patrinia(0.9), 0, 46),
                "pink": lambda: pink_flower(1.2)}
with outline(SMALL_WIDTH):
    for name, draw in FLOWER_FACES.items():
        save_picture("flower_" + name, document(110, circle(55, 55, 50, WASHI) + sub(draw, 55, 55, 1.0)))

STEM_MARKS = [150, 100, 50]  # the lid's marks over the windows: tall, middle, short


def letter_box_view(state):
    g = closeup_bg(CEDAR, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.3)
    g += rect(40, 140, 640, 460, OUTLINE, 10) + rect(52, 152, 616, 436, VERMILION, 8, 0, 0.9)
    if state == "shut":
        for i, h in enumerate(STEM_MARKS):
            x = P([-180, 0, 180][i], 0)[0]
            g += circle(x, 370, 66, OUTLINE, 0) + line(x, 290, x, 290 - h * 0.9, 6, MOON)
            g += ellipse(x - 14, 290 - h * 0.45, 12, 5, MOON, 0) + ellipse(x + 14, 290 - h * 0.6, 12, 5, MOON, 0)
        g += path("M300 545 q60 -50 120 0 q-60 50 -120 0 z", "none", 8, None, VERMILION)
        g += circle(360, 545, 22, VERMILION) + line(350, 565, 336, 600, 6, VERMILION) + line(370, 565, 384, 600, 6, VERMILION)
    else:
        g += rect(60, 170, 600, 400, OUTLINE, 0, 0, 0.6) + rect(40, 40, 640, 90, OUTLINE, 10)
        if state == "key":
            g += sub(shrine_key, 380, 360, 1.4) + glint(470, 320, 18)
    return g


save_states(letter_box_view, room_08_04="shut", room_08_04_open="key", room_08_04_empty="empty")




# ---- the garden -----------------------------------------------------------------------


def stone_lantern(lit=False, door="shut", carvings=False):
    """The stone lantern (about 160 x 300, its foot at (0, 150))."""
    stone = "#A9A394"
    g = rect(-60, 110, 120, 40, stone, 6) + rect(-22, 20, 44, 92, stone, 4)
    g += rect(-56, 0, 112, 24, stone, 6)
    g += rect(-44, -84, 88, 86, stone, 6)
    if lit:
        g += glow(0, -42, 120, MOON, 0.45)
    win = MOON if lit else OUTLINE
    g += rect(-26, -66, 52, 50, win, 4, None, 1 if lit else 0.8)
    if door == "shut" and not lit:
        g += rect(-26, -66, 52, 50, stone, 4) + circle(0, -41, 5, OUTLINE, 0, 0.6)
    g += polygon([(-80, -84), (80, -84), (46, -120), (-46, -120)], stone) + circle(0, -132, 14, stone)
    g += highlight(-38, -80, 10, 70, 4)
    return g


def picture_lantern(lit=False, panel=None, s=1.0):
    """The picture lantern (a round paper lantern on a bamboo stand) whose
    turning frame casts its panels' pictures (about 160 x 200, its centre at
    (0, 0)); panel: the picture shown on its face."""
    g = rect(-6, 100, 12, 140, BAMBOO, 3) + rect(-70, 234, 140, 14, CEDAR, 4)
    if lit:
        g += glow(0, 0, 150, MOON, 0.4)
    g += ellipse(0, 0, 80, 96, MOON if lit else WASHI) + rect(-50, -112, 100, 22, CEDAR, 5) + rect(-50, 90, 100, 22, CEDAR, 5)
    for y in (-60, -20, 20, 60):
        half = 80 * math.sqrt(max(0.0, 1 - (y / 96) ** 2))
        g += line(-half + 3, y, half - 3, y, 2, OUTLINE, 0.25)
    if not lit:
        g += shade(-70, -40, 140, 80, 30)
    if panel is not None:
        g += sub(PANELS[panel], 0, 4, 0.55)
    return g


def panel_stone():
    return group(stone_lantern(False, "shut"), "translate(0 -20) scale(0.5)").replace(INDIGO, INDIGO)


def shadow(body):
    """A drawing as a dark silhouette on the lantern paper."""
    with outline(0):
        return body


PANELS = [
    lambda: shadow(rect(-28, 40, 56, 16, OUTLINE) + rect(-10, -6, 20, 46, OUTLINE) + rect(-26, -50, 52, 46, OUTLINE)
                   + polygon([(-40, -50), (40, -50), (22, -70), (-22, -70)], OUTLINE) + circle(0, -78, 8, OUTLINE)),
    lambda: shadow(ellipse(6, 20, 44, 32, OUTLINE) + ellipse(-30, -10, 24, 22, OUTLINE) + ellipse(-24, -52, 8, 26, OUTLINE)
                   + ellipse(-38, -50, 8, 24, OUTLINE)),
    lambda: shadow(path("M20 -60 a62 62 0 1 0 0 120 a46 46 0 1 1 0 -120 z", OUTLINE)),
    lambda: shadow(ellipse(0, 10, 48, 30, OUTLINE) + circle(34, -14, 22, OUTLINE) + polygon([(-40, 4), (-84, -16), (-78, 18)], OUTLINE)
                   + polygon([(54, -16), (70, -12), (54, -6)], OUTLINE)),
    lambda: shadow(polygon([(0, -70), (14, -30), (56, -44), (30, -8), (64, 12), (20, 14), (24, 58), (0, 30), (-24, 58),
                            (-20, 14), (-64, 12), (-30, -8), (-56, -44), (-14, -30)], OUTLINE) + line(0, 30, 0, 80, 6, OUTLINE)),
]


def persimmon_branch(fruit=True):
    g = path("M-300 -200 q160 40 260 140 q60 60 60 140", "none", 22, None, CEDAR)
    g += path("M-300 -200 q160 40 260 140 q60 60 60 140", "none", 12, None, "#5C3A24")
    for x, y, a in [(-200, -150, 20), (-90, -90, 60), (0, -10, 100), (-150, -170, -30)]:
        g += group(ellipse(0, 0, 40, 18, BAMBOO), "translate(%d %d) rotate(%d)" % (x, y, a))
    if fruit:
        g += sub(persimmon, 20, 60, 1.5)
    return g


def pampas_clump(plume=True):
    g = ""
    for i, (x, h, b) in enumerate([(-80, 180, -1), (-40, 220, -1), (0, 200, 1), (50, 190, 1), (90, 160, 1)]):
        g += sub(pampas_plume, x, 120, 1.0, h, 1.0, b)
    if plume:
        g += sub(pampas_plume, 10, 130, 1.0, 290, 1.0, 1)
    else:
        g += line(10, 130, 14, 70, 5, TATAMI) + line(4, 72, 24, 68, 4, CEDAR)
    return g


def garden():
    """The garden from the veranda, at night (the state overlays of Room_09
    add the lanterns' light, the persimmon and the tall plume)."""
    g = sky()
    for x in range(20, 720, 46):
        g += rect(x - 9, 0, 18, 400, BAMBOO, 0, 0, 0.45 + 0.2 * (x % 3 == 0))
    g += rect(0, 330, 720, 270, BAMBOO, 0, 0) + rect(0, 330, 720, 270, OUTLINE, 0, 0, 0.35)
    g += ellipse(260, 520, 220, 70, INDIGO) + ellipse(260, 520, 200, 56, "#4A5C86", 0, 0.8)
    g += ellipse(210, 500, 40, 10, WASHI, 0, 0.3) + ellipse(360, 540, 30, 8, WASHI, 0, 0.3)
    g += ellipse(120, 560, 60, 26, "#A9A394") + ellipse(400, 470, 40, 20, "#A9A394")
    g += sub(persimmon_branch, *P(240, 260), 0.55, False)
    g += sub(stone_lantern, *P(170, 30), 0.62, False, "shut")
    g += sub(pampas_clump, *P(20, -60), 0.55, False)
    g += rect(150, 290, 10, 170, BAMBOO, 3)  # the picture lantern's post
    # the veranda's boards and posts in front
    g += rect(0, 600, 720, 120, CEDAR, 0, 0) + highlight(0, 600, 720, 8)
    for x in range(0, 720, 80):
        g += line(x, 608, x, 720, 3, OUTLINE, 0.3)
    g += posts([14, 706], 0, 720, 28)
    return g


save_view("room_09", garden())
with outline(SMALL_WIDTH):
    save_picture("garden_lantern_dark", document(110, sub(picture_lantern, 55, 58, 0.45, False), 150))
    save_picture("garden_lantern_lit", document(110, sub(picture_lantern, 55, 58, 0.45, True), 150))
    save_picture("garden_stone_lit", document(80, glow(40, 30, 40, MOON, 0.9) + rect(24, 16, 32, 28, MOON, 3), 60))
    save_picture("garden_persimmon", document(50, sub(persimmon, 25, 34, 0.7), 60))
    save_picture("garden_plume", document(80, sub(pampas_plume, 34, 158, 0.55, 290, 1.0, 1), 160))


def lantern_pond_view(lit, frame=None):
    """By the pond: the picture lantern on its stand (unlit, catching, lit)."""
    g = sky() + rect(0, 430, 720, 290, BAMBOO, 0, 0) + rect(0, 430, 720, 290, OUTLINE, 0, 0, 0.35)
    g += ellipse(130, 600, 200, 60, INDIGO) + ellipse(130, 600, 180, 46, "#4A5C86", 0, 0.8)
    for x in (560, 620, 680):
        g += rect(x - 10, 0, 20, 440, BAMBOO, 0, 0, 0.6)
    if frame == "candle":
        g += sub(picture_lantern, *P(0, 80), 1.2, False) + sub(candle, *P(0, 60), 0.5)
    else:
        g += sub(picture_lantern, *P(0, 80), 1.2, lit, 0 if lit else None)
    return g


save_states(lantern_pond_view, room_09_01=False, room_09_01_lit=True)
save_view("plantern_1", lantern_pond_view(False, "candle"))
save_view("plantern_2", lantern_pond_view(True))
with outline(SMALL_WIDTH):
    save_picture("ground_chestnut", document(110, ellipse(55, 66, 40, 10, OUTLINE, 0, 0.25) + sub(chestnut, 55, 50, 0.9), 90))


def panel_view(i):
    g = sky() + glow(360, 380, 320, MOON, 0.25)
    return g + sub(picture_lantern, 360, 330, 2.6, True, i)


for i in range(5):
    save_view("panel_%d" % i, panel_view(i))


def pampas_view(plume, snip=None):
    g = sky() + rect(0, 520, 720, 200, BAMBOO, 0, 0) + rect(0, 520, 720, 200, OUTLINE, 0, 0, 0.35)
    g += sub(pampas_clump, 360, 470, 1.7, plume)
    if snip:
        g += sub(scissors, 420, 330 if snip == 1 else 360, 0.9)
    return g


save_states(pampas_view, room_09_02=True, room_09_02_cut=False)
save_view("snip_1", pampas_view(True, 1))
save_view("snip_2", pampas_view(False, 2))

CARVINGS = [("Moon", 2), ("Maple", 4), ("Rabbit", 1), ("Sparrow", 3)]  # left to right: stone, picture-lantern panel


def stone_windows_view(door="shut"):
    """The stone lantern's fire box close: four carved stones under it, the
    row of beads above, the fire box door's knob below."""
    stone = "#A9A394"
    g = sky() + rect(0, 0, 720, 720, stone, 0, 0, 0.9)
    g += rect(60, 100, 600, 520, stone, 10) + shade(60, 560, 600, 60, 10) + highlight(70, 110, 580, 10, 5)
    g += rect(220, 140, 280, 90, OUTLINE, 8, None, 0.5)  # where the beads lie
    for i, (name, panel) in enumerate(CARVINGS):
        x = P([-240, -80, 80, 240][i], 0)[0]
        g += rect(x - 62, 295, 124, 140, "#BDB7A8", 10) + sub(PANELS[panel], x, 370, 0.7)
    if door == "shut":
        g += rect(270, 500, 180, 120, "#8F897B", 8) + circle(360, 560, 20, "#6F6A5F")
    else:
        g += rect(270, 500, 180, 120, OUTLINE, 8) + glow(360, 560, 70, MOON, 0.3 if door == "open" else 0.15)
    return g


save_states(stone_windows_view, room_09_03="shut", stone_1="half", stone_2="open")
with outline(SMALL_WIDTH):
    save_picture("bead", document(44, circle(22, 22, 18, WASHI)))


def fire_box_view(state):
    """Inside the stone lantern's fire box: the cord hanging in it; lit."""
    stone = "#A9A394"
    g = rect(0, 0, 720, 720, stone, 0, 0) + rect(110, 80, 500, 560, OUTLINE, 20)
    if state == "pulled":
        g += glow(360, 360, 300, MOON, 0.5)
    g += sub(cord, 360, 120, 1.6, state in ("half", "pulled"), state == "pulled", 160)
    return g


save_states(fire_box_view, room_09_03_01="hanging", room_09_03_01_lit="pulled", cord_09_1="half", cord_09_2="pulled")


def persimmon_view(fruit, pole_at=None):
    g = sky() + stars([(80, 90, 3), (200, 60, 2), (620, 120, 3), (520, 50, 2)])
    g += sub(persimmon_branch, 380, 300, 1.2, fruit)
    if pole_at == "lean":
        g += line(560, 720, 470, 340, 14, BAMBOO) + line(560, 720, 470, 340, 4, OUTLINE, 0.4)
    elif pole_at == "poke":
        g += line(620, 720, 420, 380, 14, BAMBOO)
    elif pole_at == "fall":
        g += line(620, 720, 430, 400, 14, BAMBOO) + sub(persimmon, 300, 560, 1.5)
    return g


save_view("room_09_04", persimmon_view(True))
save_view("room_09_04_after", persimmon_view(False, "lean"))
save_view("poke_1", persimmon_view(True, "poke"))
save_view("poke_2", persimmon_view(False, "fall"))


def pond_view(doll):
    g = rect(0, 0, 720, 720, INDIGO, 0, 0) + rect(0, 0, 720, 720, "#4A5C86", 0, 0, 0.6)
    for x, y, r in [(140, 520, 70), (520, 200, 60), (300, 640, 50), (620, 560, 64)]:
        g += circle(x, y, r, BAMBOO) + path("M%s %s l%s %s" % (num(x), num(y), num(r), num(-r * 0.3)), "none", 4)
    g += ellipse(600, 380, 150, 100, "#A9A394") + highlight(500, 320, 120, 20, 10)
    g += ellipse(300, 300, 120, 20, WASHI, 0, 0.15) + ellipse(220, 420, 80, 12, WASHI, 0, 0.15)
    if doll:
        g += group(sub(kokeshi, 0, 0, 1.0, "hat"), "translate(420 410) rotate(70)") + glint(470, 330, 18)
    return g


save_states(pond_view, room_09_05=True, room_09_05_empty=False)


# ---- the moon terrace -----------------------------------------------------------------


def bamboo_gate(open_=False, lock=True):
    """The bamboo gate at the terrace's far end (about 220 x 320, its foot at (0, 160))."""
    g = rect(-110, -160, 20, 320, CEDAR) + rect(90, -160, 20, 320, CEDAR) + rect(-124, -176, 248, 22, CEDAR, 4)
    if open_:
        g += rect(-90, -150, 180, 310, INDIGO, 0, 0) + path("M-20 160 q10 -160 14 -310 h12 q4 150 14 310 z", MOON, 0, 0.5)
        g += polygon([(-90, -150), (-150, -120), (-150, 170), (-90, 160)], BAMBOO)
        g += polygon([(90, -150), (150, -120), (150, 170), (90, 160)], BAMBOO)
        if lock:  # the lock box, open, left hanging on the gate
            g += rect(86, -20, 80, 60, OUTLINE, 6) + rect(92, -14, 68, 48, VERMILION, 4, 0, 0.9) + rect(86, -34, 80, 12, MOON, 4)
    else:
        for x in range(-84, 90, 24):
            g += rect(x, -150, 20, 310, BAMBOO, 4)
        g += rect(-90, -80, 180, 14, CEDAR, 3) + rect(-90, 80, 180, 14, CEDAR, 3)
        if lock:
            g += rect(-40, -20, 80, 60, OUTLINE, 6) + rect(-34, -14, 68, 48, VERMILION, 4, 0, 0.9)
    return g


def water_jar():
    """The big water jar where the ramune cools (about 200 x 200)."""
    return (path("M-90 -60 q-30 80 10 150 h160 q40 -70 10 -150 z", "#6F5A4A") + ellipse(0, -60, 96, 24, "#5C4A3C")
            + ellipse(0, -60, 80, 16, "#4A5C86") + highlight(-70, -30, 16, 80, 8))


def terrace_table():
    """The low moon-viewing table, seen from the terrace (its top at (0, 0))."""
    return (rect(-110, -10, 220, 22, CEDAR, 4) + rect(-96, 12, 16, 50, CEDAR, 3) + rect(80, 12, 16, 50, CEDAR, 3)
            + rect(-60, -22, 120, 14, TATAMI, 4))


def terrace(net_there=True):
    g = sky() + stars([(60, 60, 3), (140, 130, 2), (300, 40, 2), (660, 190, 3), (560, 80, 2)])
    g += glow(520, 150, 200, MOON, 0.25) + circle(520, 150, 96, MOON, 0) + circle(490, 130, 14, WASHI, 0, 0.4)
    for x in range(20, 720, 52):
        g += rect(x - 10, 180, 20, 200, BAMBOO, 0, 0, 0.5)
    g += rect(0, 360, 720, 360, CEDAR, 0, 0) + highlight(0, 360, 720, 8)
    for i in range(8):
        g += line(0, 380 + i * 44, 720, 380 + i * 44, 3, OUTLINE, 0.35)
    # the railing and the three lit lanterns on their rope
    g += rect(0, 330, 720, 14, CEDAR, 3)
    for x in range(30, 720, 110):
        g += rect(x - 6, 330, 12, 50, CEDAR, 2)
    g += path("M0 70 q360 90 720 0", "none", 4)
    for x in (150, 360, 570):
        g += moved(lantern(True, 60, 78), x, 140 if x != 360 else 150)
    g += sub(bamboo_gate, *P(20, 60), 0.9, False, False)
    g += sub(water_jar, *P(200, -130), 0.9)
    g += sub(terrace_table, *P(-130, -110), 1.0)
    if net_there:
        g += group(sub(net, 0, 0, 0.9), "translate(%s %s) rotate(-8)" % P(-270, -110))
    return g


save_states(terrace, room_13=True, room_13_empty=False)
with outline(SMALL_WIDTH):
    save_picture("terrace_gate_open", document(200, sub(bamboo_gate, 100, 150, 0.82, True, False), 300))


def gate_view(open_):
    g = sky() + stars([(100, 80, 3), (620, 60, 2), (560, 150, 3)]) + circle(600, 110, 60, MOON, 0)
    g += rect(0, 560, 720, 160, CEDAR, 0, 0) + highlight(0, 560, 720, 8)
    for x in (40, 100, 620, 680):
        g += rect(x - 12, 0, 24, 560, BAMBOO, 0, 0, 0.7)
    return g + sub(bamboo_gate, 360, 380, 1.6, open_)


save_states(gate_view, room_13_01=False, room_13_01_open=True)

OFFER_DRAW = {"glass": lambda: moon_glass(0.9), "flower": lambda: bellflower_head(1.5), "persimmon": lambda: persimmon(1.1),
              "pampas": lambda: moved(pampas_spray(), -6, 44, 0.45), "dango": lambda: dango(0.7, False),
              "chestnut": lambda: chestnut(1.1)}
with outline(SMALL_WIDTH):
    for name, draw in OFFER_DRAW.items():
        save_picture("offer_" + name, document(110, rect(5, 5, 100, 100, TATAMI, 10) + sub(draw, 55, 58, 1.0)))


def lock_view(state="shut"):
    """The gate's lock close: a lacquer box with four windows and one to four
    dots over them (the order), its knob below; state: shut, spring."""
    g = rect(0, 0, 720, 720, BAMBOO, 0, 0) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.3)
    for x in range(0, 720, 60):
        g += line(x + 30, 0, x + 30, 720, 36, BAMBOO) + line(x + 30, 0, x + 30, 720, 3, OUTLINE, 0.3)
    g += rect(40, 150, 640, 420, OUTLINE, 14) + rect(52, 162, 616, 396, VERMILION, 10, 0, 0.9)
    for i in range(4):
        x = P([-240, -80, 80, 240][i], 0)[0]
        g += rect(x - 66, 304, 132, 132, OUTLINE, 10)
        for d in range(i + 1):
            g += circle(x - (i * 14) + d * 28, 250, 9, MOON, 3)
    g += circle(360, 550, 40, MOON, 4) + circle(360, 550, 16, CEDAR, 0)
    if state == "spring":
        g += glow(360, 550, 120, MOON, 0.5)
    return g


save_view("room_13_01_01", lock_view())


def ending(frame):
    """The ending: the lock springs, the gate swings open, the moonlit path,
    Suzu and the sparrows waving, you on the path home."""
    if frame == 1:
        return lock_view("spring")
    if frame == 2:
        return gate_view(True)
    g = sky() + stars([(60, 60, 3), (200, 110, 2), (640, 80, 3), (420, 40, 2)])
    g += glow(360, 170, 220, MOON, 0.3) + circle(360, 170, 120, MOON, 0) + circle(330, 150, 18, WASHI, 0, 0.4)
    for x in list(range(10, 260, 40)) + list(range(470, 720, 40)):
        g += rect(x - 11, 0, 22, 720, BAMBOO, 0, 0, 0.55 + 0.25 * (x % 80 == 10))
    g += path("M260 720 q60 -200 90 -420 h20 q30 220 90 420 z", MOON, 0, 0.45)
    for y, x in [(640, 230), (520, 270), (420, 300), (640, 490), (520, 450), (420, 420)]:
        g += moved(lantern(True, 30, 40), x, y)
    if frame == 4:
        g += sub(suzu, 360, 560, 0.9, "wave")
        g += sub(sparrow_small, 230, 470, 0.9, True, 1) + sub(sparrow_small, 500, 440, 0.8, True, -1)
    if frame == 5:
        g += walker(360, 520, 0.7) + sub(sparrow_small, 300, 330, 0.5, True, 1)
    return g


def walker(x, y, s):
    """You, seen from behind on the path: a small figure in a yukata."""
    def draw():
        return (path("M-40 100 l14 -130 h52 l14 130 z", INDIGO) + circle(0, -60, 30, CEDAR)
                + rect(-40, -6, 80, 12, VERMILION, 3) + line(-20, 100, -24, 130, 8) + line(20, 100, 24, 130, 8))
    return sub(draw, x, y, s)


for k in range(1, 6):
    save_view("end_%d" % k, ending(k))


def jar_view(state):
    """The water jar close: the ramune bobbing in it; once it is fished out,
    its opener floats up; empty."""
    g = sky() + rect(0, 480, 720, 240, CEDAR, 0, 0)
    g += path("M120 180 q-80 240 40 420 h400 q120 -180 40 -420 z", "#6F5A4A") + highlight(150, 240, 30, 200, 14)
    g += ellipse(360, 180, 250, 60, "#5C4A3C") + ellipse(360, 180, 220, 44, "#4A5C86")
    if state == "bottle":
        g += group(sub(ramune, 0, 0, 1.1, False), "translate(380 150) rotate(20)") + glint(430, 110, 16)
        g += ellipse(380, 200, 90, 16, WASHI, 0, 0.15)
    if state == "opener":
        g += ellipse(330, 200, 70, 12, WASHI, 0, 0.2) + sub(opener, 330, 186, 1.1) + glint(370, 150, 14)
    return g


save_states(jar_view, room_13_02="bottle", room_13_02_opener="opener", room_13_02_empty="empty")


def table_view(state):
    """The moon-viewing table close: an empty glass, pouring, the glass full
    with the moon in it, taken."""
    g = sky() + circle(600, 110, 70, MOON, 0) + rect(0, 480, 720, 240, CEDAR, 0, 0)
    g += rect(80, 430, 560, 50, CEDAR, 8) + highlight(90, 436, 540, 8) + rect(220, 400, 280, 30, TATAMI, 6)
    if state == "empty":
        g += sub(lambda: path("M-34 -50 l8 100 h52 l8 -100 z", WASHI, None, 0.5) + line(-34, -50, 34, -50, 4), 360, 340, 1.6)
    elif state == "pour":
        g += sub(lambda: path("M-34 -50 l8 100 h52 l8 -100 z", WASHI, None, 0.5) + line(-34, -50, 34, -50, 4), 360, 340, 1.6)
        g += group(sub(ramune, 0, 0, 1.0, True), "translate(470 200) rotate(-120)") + line(420, 230, 380, 300, 8, "#9CC6D9")
    elif state == "full":
        g += sub(moon_glass, 360, 340, 1.6) + glint(420, 250, 16)
    return g


save_states(table_view,
            room_13_03="empty",
            pour_1="pour",
            pour_2="full",
            room_13_03_full="full",
            room_13_03_empty="taken")


# ---- the bottle's close-up, the card ---------------------------------------------------
for k, draw in enumerate([lambda: ramune(False) + sub(opener, 0, -110, 1.0),
                          lambda: ramune(True) + sub(opener, 0, -96, 1.0) + star(0, -90, 40, WASHI, 8, 0.4),
                          lambda: ramune(True)], 1):
    save_picture("bottle_%d" % k, closeup_frame(draw, ITEM_BACKDROP, 2.2))
with outline(SMALL_WIDTH):
    save_picture("btn_opener", document(100, circle(50, 50, 44, MOON) + circle(50, 50, 34, VERMILION) + rect(40, 28, 20, 44, WASHI, 6)))

with outline(SMALL_WIDTH):
    card = sky(270, 95, "skycard") + circle(210, 36, 24, MOON, 0)
    for x in (20, 44, 250):
        card += rect(x - 6, 0, 12, 95, BAMBOO, 0, 0, 0.6)
    card += sub(suzu, 110, 56, 0.3, "wave") + sub(lantern, 170, 44, 0.4, True, 50, 64)
    save_picture("card", document(270, card, 95))


# ---- the tea room's chest, caddy and the cabinet's top drawer ---------------------------
def chest_drawer_view(state):
    """The chest's small locked drawer: shut with its keyhole, open with the
    scissors, empty."""
    if state == "shut":
        return drawer_view("shut") + circle(360, 300, 10, OUTLINE, 0) + rect(356, 300, 8, 20, OUTLINE, 1, 0)
    contents = rect(150, 230, 160, 100, BELL, 6, None, 0.6) + rect(420, 420, 120, 90, WASHI, 4)
    if state == "scissors":
        contents += group(sub(scissors, 0, 0, 1.0), "translate(360 370) rotate(-70)") + glint(450, 300, 18)
    return drawer_view("open", contents)


save_states(chest_drawer_view, room_07_03="shut", room_07_03_open="scissors", room_07_03_empty="empty")


def caddy_view(state):
    """The tea caddy on the low table: lid on, lid off with the piece, empty."""
    g = closeup_bg(WASHI, 0) + rect(0, 470, 720, 250, CEDAR, 0, 0) + highlight(0, 472, 720, 8)
    g += sub(tea_caddy, 360, 400, 2.6, state != "shut")
    if state != "shut":
        g += sub(lambda: path("M-62 -36 q0 -24 62 -24 q62 0 62 24 z", OUTLINE) + line(-62, -36, 62, -36, 3, MOON), 590, 560, 1.6)
    if state == "piece":
        g += group(sub(piece, 0, 0, 0.5, "left"), "translate(360 290) rotate(-12)") + glint(420, 230, 16)
    return g


save_states(caddy_view, room_07_04="shut", room_07_04_open="piece", room_07_04_empty="empty")


def top_drawer_view(state):
    """The drawer at the top of the clockwork cabinet: shut, open with a
    bellflower in a bamboo tube, empty."""
    if state == "shut":
        return drawer_view("shut")
    contents = rect(160, 330, 400, 40, BAMBOO, 18) + line(250, 330, 250, 370, 3, OUTLINE, 0.5)
    if state == "flower":
        contents += group(sub(bellflower, 0, 0, 1.1), "translate(300 350) rotate(80)") + glint(520, 300, 18)
    return drawer_view("open", contents)


save_states(top_drawer_view, room_07_05="shut", room_07_05_open="flower", room_07_05_empty="empty")
