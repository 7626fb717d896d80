"""Finch's pictures, assets/sprites/finch/: the pier arcade's walls and their
states, the close-ups, animation frames, dial faces and item pictures.

Every wall is one composition of drawn objects; a close-up of a wall is the
same composition seen closer (`zoomed`), so a thing looks the same in both
and lies under the hot spot that finch_layout.py gives it. Views inside
things (the photo booth, the locker, the boat shed, the loft) are
compositions of their own. Regenerate with `make stages`.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from finch_layout import *  # noqa: E402,F401,F403  (the shared positions)
from stagekit import palette  # noqa: E402
from stagekit.item_pictures import closeup_frame, save_item_pictures  # noqa: E402
from stagekit.outline import COLOUR as INK, SMALL_WIDTH, VIEW_WIDTH, outline, width as outline_width  # noqa: E402
from stagekit.palette import highlight, shade  # noqa: E402
from stagekit.room_view import place, save_view  # noqa: E402
from stagekit.shapes import glint, star  # noqa: E402
from stagekit.stage import save_picture  # noqa: E402
from stagekit.svg import circle, document, ellipse, group, line, moved, num, path, polygon, rect  # noqa: E402

SHELL, SAND, CORAL, TEAL, NAVY, BRASS, PLUM, DRIFT = palette.use(
    shell="#FFF1DC", sand="#EFC98A", coral="#EE6A52", teal="#1E9A93", navy="#27395C", brass="#E6A838",
    plum="#8C5C9C", drift="#8A6A50", highlight="shell")


# ---------------------------------------------------------------- helpers


def P(x, y):
    """The SVG pixel of room point (x, y)."""
    return x + 360, 360 - y


def d(*parts):
    """Path data from numbers and letters: d("M", 0, 0, "L", 10, 5)."""
    return " ".join(p if isinstance(p, str) else num(p) for p in parts)


_grad = [0]


def gradient(kind, coords, stops):
    """A gradient in user space and the fill that uses it: (defs, "url(#id)").
    coords: x1, y1, x2, y2 (linear) or cx, cy, r (radial); stops: (offset,
    colour, opacity)."""
    _grad[0] += 1
    gid = "g%d" % _grad[0]
    if kind == "linear":
        a = 'x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(num(v) for v in coords)
    else:
        a = 'cx="%s" cy="%s" r="%s"' % tuple(num(v) for v in coords)
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(o), c, num(op)) for o, c, op in stops)
    return ('<defs><%sGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</%sGradient></defs>'
            % (kind, gid, a, s, kind), "url(#%s)" % gid)


def glow(x, y, r, colour=SHELL, strength=0.8):
    """A soft round light (a lit lamp, a flame) centred on pixel (x, y)."""
    defs, fill = gradient("radial", (x, y, r), [(0, colour, strength), (1, colour, 0)])
    return defs + circle(x, y, r, fill, 0)


def zoomed(compose, x, y, s, *args, **kwargs):
    """Composition compose(*args, z=s) of a wall, seen s times closer around
    its room point (x, y), with the outline of the close-up's own weight."""
    with outline(VIEW_WIDTH / s):
        body = compose(*args, z=s, **kwargs)
    px, py = P(x, y)
    return '<g transform="translate(360,360) scale(%s) translate(%s,%s)">%s</g>' % (num(s), num(-px), num(-py), body)


def zoom_of(view, compose, *args, **kwargs):
    """The close-up `view` (a Zoom of finch_layout) of a wall composition."""
    return zoomed(compose, view.x, view.y, view.s, *args, **kwargs)


def t(k=1.0):
    """k outline widths at the current drawing scale: strokes drawn by hand
    keep their weight on screen in a close-up as the outlines do."""
    return outline_width() * k


def put(draw, x, y, s=1.0, *args, **kwargs):
    """Object draw(*args) drawn centred on (0, 0), put at (x, y) of the
    drawing being made and scaled, its outline keeping the current weight."""
    with outline(outline_width() / s):
        body = draw(*args, **kwargs)
    return moved(body, x, y, s)


def stripes(x, y, wd, h, colour, step, opacity=0.5, slant=0):
    """Vertical (or slanted) stripes of colour over a rectangle."""
    g = ""
    i = 0
    while i * step < wd:
        x0 = x + i * step
        g += polygon([(x0, y), (x0 + step / 2, y), (x0 + step / 2 + slant, y + h), (x0 + slant, y + h)], colour, 0, opacity)
        i += 1
    return g


def bulbs(x0, x1, y, step, lit=True, r=7):
    """A string of bulbs on a wire from pixel x0 to x1 at height y."""
    g = path(d("M", x0, y) + "".join(d(" Q", x0 + (i + 0.5) * step, y + 10, x0 + (i + 1) * step, y)
                                      for i in range(int((x1 - x0) / step))), "none", t(0.4))
    for i in range(int((x1 - x0) / step) + 1):
        bx = x0 + i * step
        if lit:
            g += glow(bx, y + 8, r * 2.6, BRASS, 0.45)
        g += circle(bx, y + 8, r, BRASS if lit else SAND, t(0.4)) + circle(bx - 2, y + 6, r * 0.35, SHELL, 0, 0.9)
    return g


def bunting(x0, x1, y, n, colours=(CORAL, SHELL, TEAL, BRASS), sag=18):
    """Little flags on a string from pixel x0 to x1."""
    step = (x1 - x0) / n
    g = path(d("M", x0, y, "Q", (x0 + x1) / 2, y + 2 * sag, x1, y), "none", t(0.4))
    for i in range(n):
        u = (i + 0.5) / n
        fx = x0 + (x1 - x0) * u
        fy = y + 4 * sag * u * (1 - u)
        g += polygon([(fx - step * 0.35, fy), (fx + step * 0.35, fy), (fx, fy + step * 0.75)], colours[i % len(colours)],
                     t(0.4))
    return g


# ---------------------------------------------------------------- backdrops


def hall_wall(z=1):
    """An inside wall of the arcade: striped paper, a frieze with bulbs, the
    teal wainscot and the board floor. Drawn wider than the view so that a
    close-up near its edge still finds wall."""
    g = rect(-400, -200, 1520, 1200, SAND, 0, 0)
    g += stripes(-400, 46, 1520, 400, SHELL, 64, 0.55)
    g += rect(-400, -200, 1520, 246, TEAL, 0, 0) + shade(-400, 36, 1520, 10)
    g += bulbs(-380, 1100, 14, 60)
    g += rect(-400, 440, 1520, 14, DRIFT, 0, 0)  # dado rail
    g += rect(-400, 454, 1520, 114, TEAL, 0, 0)
    for x in range(-390, 1110, 120):
        g += rect(x, 468, 100, 86, TEAL, 6, t(0.4)) + highlight(x + 6, 474, 88, 6, 3)
    g += rect(-400, 566, 1520, 12, DRIFT, 0, 0) + shade(-400, 578, 1520, 10)
    g += rect(-400, 578, 1520, 600, DRIFT, 0, 0)
    for i, yy in enumerate((600, 628, 662, 704, 760)):
        g += line(-400, yy, 1120, yy, t(0.4), INK, 0.25)
        for x in range(-400 + (i % 2) * 90, 1120, 180):
            g += line(x, yy, x, yy + 30 + i * 8, t(0.4), INK, 0.2)
    return g


def sky_and_sea(horizon=330, sun=None, z=1):
    """The evening over the bay: sky from night blue down to a coral glow,
    the sea below the horizon (pixel y)."""
    defs, fill = gradient("linear", (0, -200, 0, horizon), [(0, NAVY, 1), (0.55, PLUM, 1), (1, CORAL, 1)])
    g = defs + rect(-400, -200, 1520, horizon + 200, fill, 0, 0)
    if sun:
        g += glow(sun[0], horizon, 150, BRASS, 0.7) + circle(sun[0], horizon + 8, sun[1], BRASS, 0)
    defs, fill = gradient("linear", (0, horizon, 0, horizon + 200), [(0, TEAL, 1), (1, NAVY, 1)])
    g += defs + rect(-400, horizon, 1520, 600, fill, 0, 0)
    for i in range(9):
        yy = horizon + 14 + i * i * 4
        g += line(-400, yy, 1120, yy, t(0.4), SHELL, 0.12)
    return g


def pier_boards(top=470, z=1):
    """The pier's planks from pixel row `top` down, running away from us."""
    g = rect(-400, top, 1520, 800, DRIFT, 0, 0) + shade(-400, top, 1520, 12)
    for i in range(-12, 22):
        x0 = 360 + i * 60
        g += line(360 + (x0 - 360) * 0.35, top, x0 + (x0 - 360) * 0.9, 1000, t(0.4), INK, 0.3)
    for yy in (510, 570, 660, 800):
        g += line(-400, yy, 1120, yy, t(0.4), INK, 0.2)
    return g


def railing(y=420, x0=-400, x1=1120, post=90):
    """The pier's white railing, its top rail at pixel row y."""
    g = ""
    for x in range(x0, x1, post):
        g += rect(x - 7, y - 6, 14, 70, SHELL, 3, t(0.6))
    g += rect(x0, y - 8, x1 - x0, 12, SHELL, 4, t(0.6)) + rect(x0, y + 26, x1 - x0, 8, SHELL, 3, t(0.6))
    return g


# ---------------------------------------------------------------- the Fortune Finch


def finch_bird(pose="awake"):
    """The brass-and-enamel finch of the booth, facing right, standing on a
    perch at y 40. pose: sleep, awake, peck, happy, sing."""
    head = {"sleep": (24, -16), "peck": (42, 2)}.get(pose, (30, -28))
    hx, hy = head
    g = polygon([(-36, 4), (-82, 34), (-78, 16), (-88, 10), (-40, -6)], NAVY)  # tail
    g += line(-6, 36, -10, 46, t(0.8)) + line(10, 36, 12, 46, t(0.8))  # legs
    g += ellipse(0, 6, 44, 34, SAND) + ellipse(14, 16, 26, 20, BRASS, 0) + shade(-40, 22, 70, 14, 8)
    if pose == "happy":
        g += path(d("M", -18, -6, "C", -40, -60, -4, -74, 10, -48, "L", 8, -8, "Z"), NAVY)
        g += path(d("M", -8, -30, "L", 4, -50), "none", t(0.8), None, BRASS)
    else:
        g += path(d("M", -30, -6, "C", -10, -22, 20, -14, 22, 4, "C", 6, 18, -20, 20, -30, -6, "Z"), NAVY)
        g += path(d("M", -22, 2, "L", 10, -4), "none", t(0.9), None, BRASS)
        g += circle(-10, 8, 3, SHELL, 0) + circle(2, 6, 3, SHELL, 0)
    g += rect(-14, -42, 6, 16, BRASS, 2, t(0.6)) + rect(-22, -50, 22, 10, BRASS, 4, t(0.6))  # the winding key
    g += circle(hx, hy, 24, SAND)
    g += path(d("M", hx - 22, hy - 6, "Q", hx - 8, hy - 34, hx + 18, hy - 16, "Q", hx + 2, hy - 14, hx - 22, hy - 6, "Z"), NAVY, 0)
    g += ellipse(hx + 14, hy + 2, 12, 11, CORAL, 0)  # the red face
    if pose == "sing":
        g += polygon([(hx + 20, hy - 2), (hx + 40, hy - 10), (hx + 24, hy + 2)], SHELL)
        g += polygon([(hx + 20, hy + 4), (hx + 38, hy + 12), (hx + 22, hy + 8)], SHELL)
    elif pose == "peck":
        g += polygon([(hx + 16, hy + 2), (hx + 24, hy + 22), (hx + 8, hy + 10)], SHELL)
    else:
        g += polygon([(hx + 20, hy - 4), (hx + 38, hy + 2), (hx + 20, hy + 6)], SHELL)
    if pose in ("sleep", "happy"):
        g += path(d("M", hx + 2, hy - 4, "Q", hx + 8, hy + (2 if pose == "sleep" else -10), hx + 14, hy - 4), "none", t(0.6))
    else:
        g += circle(hx + 6, hy - 6, 4.5, INK, 0) + circle(hx + 7.5, hy - 7.5, 1.5, SHELL, 0)
    return g


def treasure_box(open_=False, hands=True):
    """The finch's brass-bound box with its little clock lock, 110 x 74,
    centred on (0, 0); the lock's hands at rest (twelve and three) unless
    hands is False (its close-up turns them as nodes)."""
    g = ""
    if open_:
        g += path(d("M", -55, -18, "L", -48, -70, "L", 48, -70, "L", 55, -18, "Z"), PLUM)
        g += rect(-50, -18, 100, 10, NAVY, 2, 0)
    else:
        g += path(d("M", -58, -14, "Q", 0, -44, 58, -14, "Z"), PLUM) + rect(-8, -30, 16, 16, BRASS, 2, t(0.6))
    g += rect(-55, -16, 110, 56, PLUM, 6) + shade(-55, 22, 110, 18, 6)
    g += rect(-55, -16, 12, 56, BRASS, 2, t(0.6)) + rect(43, -16, 12, 56, BRASS, 2, t(0.6))
    g += circle(0, 12, 16, SHELL, t(0.7))  # the clock lock
    for k in range(12):
        a = math.radians(k * 30)
        g += circle(12.5 * math.sin(a), 12 - 12.5 * math.cos(a), 1.1 if k % 3 else 1.8, INK, 0)
    if hands:
        g += line(0, 12, 0, 4, t(0.5)) + line(0, 12, 10, 12, t(0.4))
    if open_:
        g += put(small_key, 0, -34, 0.3, False)
    g += circle(-38, 12, 5, BRASS, t(0.5)) + circle(38, 12, 5, BRASS, t(0.5))  # the two knobs
    return g


def fortune_booth(curtain="shut", box=None, pose="awake", tray=None, lit=True, hands=True, z=1):
    """The Fortune Finch's booth, its local origin at the centre of the glass
    case: the arch on top, the case with the finch, the ledge, the cabinet
    with the coin tray and the plinth (the plinth's foot at local y 322).
    curtain: shut, part (the box glimpsed behind), open. box: None,
    "front" (on its stand in the case, the finch on its lid), "open".
    tray: a drawing shown in the coin tray."""
    g = path(d("M", -118, -112, "Q", -110, -206, 0, -206, "Q", 110, -206, 118, -112, "Z"), BRASS)
    g += path(d("M", -96, -112, "Q", -90, -184, 0, -184, "Q", 90, -184, 96, -112, "Z"), CORAL)
    g += star(0, -160, 16, BRASS)
    g += rect(-112, -118, 224, 236, CORAL, 16) + highlight(-104, -112, 8, 220, 4)
    inner = rect(-94, -100, 188, 198, NAVY, 8, 0)
    if lit:
        inner += glow(0, -40, 140, BRASS, 0.35)
    if curtain == "shut":
        inner += rect(-94, -100, 188, 198, PLUM, 8, 0)
        for x in range(-80, 90, 24):
            inner += line(x, -96, x + 4, 94, t(0.5), INK, 0.3)
    else:
        gap = 46 if curtain == "part" else 90
        inner += rect(-94, -100, 94 - gap, 198, PLUM, 0, 0) + rect(gap, -100, 94 - gap, 198, PLUM, 0, 0)
        inner += path(d("M", -gap, -100, "Q", -gap - 14, 0, -gap, 98), "none", t(0.6))
        inner += path(d("M", gap, -100, "Q", gap + 14, 0, gap, 98), "none", t(0.6))
        if curtain == "part" and not box:
            inner += put(treasure_box, 0, -8, 0.55)  # glimpsed in the alcove behind
    g += inner
    if box:
        g += rect(-40, 62, 80, 30, BRASS, 4) + put(treasure_box, 0, 30, 0.9, box == "open", hands)
        g += put(finch_bird, 0, -58, 0.8, pose)
    else:
        g += rect(-54, 38, 108, 8, BRASS, 4, t(0.6)) + rect(-4, 44, 8, 52, BRASS, 2, t(0.6))  # the perch
        g += put(finch_bird, 0, -6, 1.0, pose)
    g += line(-60, -96, -30, 90, t(0.5), SHELL, 0.35) + line(40, -96, 64, 20, t(0.5), SHELL, 0.3)  # glass
    g += rect(-126, 112, 252, 18, BRASS, 5)
    g += rect(-112, 130, 224, 172, CORAL, 10) + shade(-112, 270, 224, 32, 10)
    g += rect(-96, 146, 192, 140, CORAL, 8, t(0.5)) + highlight(-90, 150, 180, 6, 3)
    g += path(d("M", -40, 150, "L", -36, 184, "Q", 0, 200, 36, 184, "L", 40, 150, "Z"), BRASS)  # the coin tray
    g += path(d("M", -30, 154, "L", -27, 178, "Q", 0, 190, 27, 178, "L", 30, 154, "Z"), NAVY, 0, 0.6)
    if tray:
        g += tray
    g += rect(-78, 214, 44, 10, INK, 3, 0) + rect(56, 206, 18, 30, BRASS, 4, t(0.6)) + rect(62, 212, 6, 18, INK, 2, 0)
    g += circle(-6, 250, 20, BRASS) + put(finch_bird, -4, 254, 0.2, "awake")  # the emblem
    g += rect(-124, 300, 248, 22, DRIFT, 4)
    return g


def lamp_board(lamps=0, star_lit=False):
    """The plaque in the frieze over the booth: four round lamps, one lit for
    each gift the finch has given, and a star that lights when it shows its
    box. Local origin at its centre, 300 x 44."""
    g = rect(-150, -22, 300, 44, PLUM, 10) + highlight(-142, -16, 284, 5, 2)
    for i, x in enumerate((-118, -62, 62, 118)):
        on = i < lamps
        if on:
            g += glow(x, 0, 34, BRASS, 0.7)
        g += circle(x, 0, 13, BRASS if on else NAVY) + (circle(x - 4, -4, 4, SHELL, 0, 0.9) if on else "")
    if star_lit:
        g += glow(0, 0, 44, BRASS, 0.8)
    g += star(0, 0, 19, BRASS if star_lit else NAVY)
    return g


def palm():
    """A potted palm, the pot's centre at (0, 0)."""
    g = ""
    for a, l in ((-150, 150), (-120, 180), (-80, 170), (-40, 160), (-20, 120)):
        r = math.radians(a)
        tx, ty = l * math.cos(r) * 0.9, -60 + l * math.sin(r)
        g += path(d("M", 0, -40, "Q", tx * 0.5, ty - 40, tx, ty), "none", t(1.6), None, TEAL)
        g += path(d("M", 0, -40, "Q", -tx * 0.5, ty - 40, -tx, ty), "none", t(1.6), None, TEAL)
    g += rect(-4, -60, 8, 30, DRIFT, 2, t(0.5))
    g += path(d("M", -44, -34, "L", 44, -34, "L", 34, 40, "L", -34, 40, "Z"), CORAL) + rect(-48, -42, 96, 14, CORAL, 4)
    g += stripes(-40, -28, 80, 66, SHELL, 20, 0.35)
    return g


def pinball():
    """A pinball machine, its cabinet's centre at (0, 0)."""
    g = rect(-56, -160, 112, 110, NAVY, 8)  # backglass
    g += put(finch_bird, 0, -112, 0.38, "sing") + path(d("M", -44, -70, "Q", -20, -86, 0, -70, "Q", 20, -54, 44, -70), "none", t(0.8), None, TEAL)
    g += rect(-62, -50, 124, 12, BRASS, 4)
    g += path(d("M", -70, -38, "L", 70, -38, "L", 70, 40, "L", -70, 40, "Z"), CORAL) + rect(-60, -30, 120, 60, TEAL, 6, t(0.6))
    g += circle(-24, -10, 8, BRASS, t(0.5)) + circle(20, -4, 8, BRASS, t(0.5)) + circle(0, 14, 6, SHELL, t(0.5))
    for x in (-60, 60):
        g += rect(x - 6, 40, 12, 96, DRIFT, 3)
    return g


def room_01(lamps=0, star_lit=False, curtain="shut", box=None, pose="awake", tray=None, lit=True, hands=True,
            dim=False, z=1):
    """The Fortune Finch's wall. dim: the arcade's lights off (the opening)."""
    g = hall_wall(z)
    bx, by = P(*BOOTH)
    lx, ly = P(0, 332)
    g += rect(lx - 170, ly - 30, 340, 60, TEAL, 0, 0)  # the frieze's bulbs give way to the plaque
    g += put(lamp_board, lx, ly, 1.0, lamps, star_lit)
    g += put(palm, *P(*PALM), 1.0)
    g += put(pinball, *P(*SCALE_MACHINE), 1.0)
    g += ellipse(bx, by + 326, 150, 14, INK, 0, 0.18)
    g += put(fortune_booth, bx, by, 1.0, curtain, box, pose, tray, lit, hands)
    if dim:
        g += rect(-400, -200, 1520, 1200, NAVY, 0, 0, 0.45)
        if lit:
            g += glow(bx, by - 10, 150, BRASS, 0.35)
    return g


def in_tray(draw, s=0.28):
    """An item lying in the booth's coin tray (booth coordinates)."""
    return put(draw, 0, 168, s)


def room_01_views():
    for i in range(5):
        save_view("room_01_no%d" % (i + 1), room_01(lamps=i, curtain="part" if i == 4 else "shut"))
    save_view("room_01_no6", room_01(lamps=4, star_lit=True, curtain="open", box="front"))


def booth_views():
    """The booth close-up in its states, the opening, the gifts and the box."""
    z = ZOOM_BOOTH
    save_view("room_01_01_no1", zoom_of(z, room_01))
    save_view("room_01_01_no2", zoom_of(z, room_01, lamps=4, curtain="part"))
    save_view("room_01_01_no3", zoom_of(z, room_01, lamps=4, star_lit=True, curtain="open", box="front"))
    # The opening: the arcade dark, the booth lights up, the finch wakes and
    # pecks a token into its tray.
    save_view("op_1", zoom_of(z, room_01, pose="sleep", lit=False, dim=True))
    save_view("op_2", zoom_of(z, room_01, pose="sleep", dim=True))
    save_view("op_3", zoom_of(z, room_01, pose="awake", dim=True))
    save_view("op_4", zoom_of(z, room_01, pose="peck", dim=True))
    save_view("op_5", zoom_of(z, room_01, pose="peck", tray=in_tray(token), dim=True))
    save_view("op_6", zoom_of(z, room_01, pose="awake", tray=in_tray(token)))
    # A gift: the finch flaps, pecks, and the gift lies in the tray.
    save_view("gift_1", zoom_of(z, room_01, pose="happy"))
    save_view("gift_2", zoom_of(z, room_01, pose="peck"))
    for name, draw, s in (("bulb", bulb, 0.26), ("boot", boot, 0.26), ("clapper", clapper, 0.28),
                          ("songcard", song_card, 0.3)):
        save_view("gift_" + name, zoom_of(z, room_01, pose="awake", tray=in_tray(draw, s)))
    save_view("gift_5_curtain", zoom_of(z, room_01, lamps=4, pose="awake", curtain="part"))
    # The box: the finch sings, the curtain opens, the box comes forward.
    save_view("box_1", zoom_of(z, room_01, lamps=4, pose="sing", curtain="part"))
    save_view("box_2", zoom_of(z, room_01, lamps=4, pose="sing", curtain="open"))
    save_view("box_3", zoom_of(z, room_01, lamps=4, star_lit=True, pose="happy", curtain="open", box="front"))




# ---------------------------------------------------------------- the hall: shutter wall


def outside(x, y, wd, h, fireworks=False):
    """The pier at dusk seen through an opening of the hall (pixel rectangle):
    sky, the bay, the railing, the planks; nothing drawn past its edges."""
    hz = y + h * 0.42
    defs, fill = gradient("linear", (0, y, 0, hz), [(0, NAVY, 1), (0.6, PLUM, 1), (1, CORAL, 1)])
    g = defs + rect(x, y, wd, hz - y, fill, 0, 0)
    g += rect(x, hz, wd, h * 0.2, TEAL, 0, 0) + rect(x, hz + h * 0.2, wd, h * 0.38, DRIFT, 0, 0)
    g += rect(x, hz + h * 0.14, wd, h * 0.03, SHELL, 0, 0)
    for k in range(1, 6):
        g += rect(x + wd * k / 6 - 3, hz + h * 0.12, 6, h * 0.1, SHELL, 0, 0)
    if fireworks:
        for fx, fy, c, r in ((0.3, 0.16, BRASS, 0.16), (0.7, 0.1, CORAL, 0.13), (0.55, 0.3, SHELL, 0.09)):
            cx, cy, rr = x + wd * fx, y + h * fy, wd * r
            g += glow(cx, cy, rr * 1.4, c, 0.5)
            for k in range(12):
                a = k * math.pi / 6
                g += line(cx + rr * 0.3 * math.cos(a), cy + rr * 0.3 * math.sin(a), cx + rr * math.cos(a),
                          cy + rr * math.sin(a), t(0.6), c)
    return g


def shutter(state="down"):
    """The roller shutter over the back doorway, local origin at the doorway's
    centre (360 x 380). state: down, a number 0..1 (how far up), up."""
    up = {"down": 0.0, "up": 1.0}.get(state, state)
    g = rect(-196, -212, 392, 400, DRIFT, 6) + shade(-196, 160, 392, 28, 6)
    g += rect(-180, -190, 360, 380, NAVY, 0, 0) + outside(-180, -190, 360, 380)
    if up > 0.99:  # the glass doors stand open outwards
        g += polygon([(-180, -190), (-140, -170), (-140, 176), (-180, 190)], SHELL, None, 0.35)
        g += polygon([(180, -190), (140, -170), (140, 176), (180, 190)], SHELL, None, 0.35)
    else:
        g += rect(-180, -190, 360, 380, SHELL, 0, 0, 0.25) + line(0, -190, 0, 190, t(0.8))
    h = 380 * (1 - up)
    if h > 1:
        g += rect(-180, -190, 360, h, NAVY, 0, t(0.6))
        for k in range(1, int(h / 22) + 1):
            g += line(-180, -190 + h - k * 22, 180, -190 + h - k * 22, t(0.5), SHELL, 0.35)
        g += rect(-184, -196 + h, 368, 14, BRASS, 3) + rect(-30, -186 + h, 60, 10, BRASS, 3)
    g += rect(-200, -236, 400, 44, DRIFT, 8) + highlight(-190, -230, 380, 6, 3)  # the shutter box
    return g


def crank_socket(crank=False, turn=0):
    """The brass socket the shutter's crank fits, 60 x 64, centred."""
    g = rect(-30, -32, 60, 64, BRASS, 8) + rect(-12, -12, 24, 24, INK, 3, 0) + highlight(-24, -26, 48, 5, 2)
    g += circle(-20, -22, 3, INK, 0) + circle(20, 22, 3, INK, 0)
    if crank:
        a = math.radians(turn)
        ex, ey = 46 * math.cos(a), 46 * math.sin(a)
        g += rect(-6, -6, 12, 12, NAVY, 2, t(0.6))
        g += line(0, 0, ex, ey, t(2.4)) + line(0, 0, ex, ey, t(1.3), NAVY)
        g += put(lambda: rect(-8, -26, 16, 34, DRIFT, 6), ex, ey, 1.0)
    return g


def loft_hatch(open_=False):
    """The little door to the loft, high on the wall, 120 x 90, centred."""
    g = rect(-66, -50, 132, 100, DRIFT, 6)
    if open_:
        g += rect(-56, -40, 112, 80, INK, 2, 0) + line(-56, -10, 56, -30, t(0.6), DRIFT) + line(-40, 40, -20, -40, t(0.6), DRIFT)
        g += polygon([(-56, -40), (-100, -64), (-100, 30), (-56, 40)], SAND)
    else:
        g += rect(-56, -40, 112, 80, SAND, 3) + line(0, -40, 0, 40, t(0.6)) + circle(14, 4, 5, BRASS, t(0.5))
        for yy in (-14, 14):
            g += line(-56, yy, 56, yy, t(0.4), INK, 0.35)
    return g


def change_machine():
    g = rect(-52, -150, 104, 300, TEAL, 8) + highlight(-44, -144, 8, 280, 4)
    g += rect(-36, -126, 72, 46, NAVY, 6) + put(token, 0, -103, 0.26)
    g += rect(-30, -52, 60, 30, BRASS, 4) + rect(-18, -44, 36, 6, INK, 2, 0)
    g += rect(-36, 40, 72, 40, BRASS, 6) + rect(-28, 48, 56, 22, NAVY, 4, 0, 0.7)
    return g + rect(-60, 140, 120, 16, DRIFT, 4)


def ship_picture():
    g = rect(-70, -50, 140, 100, DRIFT, 4) + rect(-60, -40, 120, 80, SAND, 2)
    g += rect(-60, 10, 120, 30, TEAL, 0, 0) + path(d("M", -36, 10, "L", 36, 10, "L", 26, 24, "L", -26, 24, "Z"), CORAL)
    g += polygon([(-4, 8), (-4, -32), (26, 6)], SHELL) + polygon([(-8, 8), (-8, -24), (-30, 6)], SHELL)
    return g


def room_02(shutter_state="down", crank=False, turn=0, ladder_up=False, z=1):
    """The shutter wall: the back doorway to the pier."""
    g = hall_wall(z)
    g += put(ship_picture, *P(*SHIP_PICTURE))
    g += put(change_machine, *P(*CHANGE_MACHINE))
    g += put(shutter, *P(*SHUTTER), 1.0, shutter_state)
    g += put(crank_socket, *P(*CRANK_SOCKET), 1.0, crank, turn)
    g += put(loft_hatch, *P(*HATCH), 1.0, ladder_up)
    if ladder_up:  # the ladder stands under the hatch
        hx, hy = P(*HATCH)
        g += put(ladder, hx + 6, hy + 230, 1.4, False)
    return g


def room_02_views():
    save_view("room_02", room_02())
    save_view("room_02_open", room_02("up", True))
    save_view("room_02_ladder", room_02("up", True, ladder_up=True))
    zs = ZOOM_SOCKET
    save_view("room_02_01", zoom_of(zs, room_02))
    save_view("room_02_01_crank", zoom_of(zs, room_02, "up", True))
    for i, (up, turn) in enumerate(((0.0, 0), (0.3, 120), (0.65, 240)), 1):
        save_view("shutter_%d" % i, zoom_of(zs, room_02, up, True, turn))
    zh = ZOOM_HATCH
    save_view("room_02_02", zoom_of(zh, room_02, "up", True))
    save_view("room_02_02_ladder", zoom_of(zh, room_02, "up", True, ladder_up=True))



# ---------------------------------------------------------------- the hall: front doors and prize counter


def front_doors(open_=False, fireworks=False):
    """The arcade's front doors onto the promenade, local origin at their
    centre (220 x 360)."""
    g = rect(-122, -190, 244, 378, SHELL, 6) + shade(-122, 160, 244, 28, 6)
    if open_:
        g += outside(-106, -176, 212, 360, fireworks)
        g += polygon([(-106, -176), (-150, -150), (-150, 160), (-106, 184)], SHELL, None, 0.5)
        g += polygon([(106, -176), (150, -150), (150, 160), (106, 184)], SHELL, None, 0.5)
        return g
    for x in (-106, 2):
        g += rect(x, -176, 104, 360, NAVY, 3) + line(x + 16, -150, x + 60, -40, t(0.6), SHELL, 0.3)
        g += glow(x + 52, -80, 40, BRASS, 0.25)  # a promenade lamp far off
    g += rect(-16, -20, 8, 50, BRASS, 3, t(0.6)) + rect(8, -20, 8, 50, BRASS, 3, t(0.6))
    g += line(-60, -150, -30, -176, t(0.4)) + line(-60, -150, -90, -176, t(0.4))
    g += rect(-90, -150, 60, 34, PLUM, 6) + path(d("M", -64, -142, "A", 10, 10, 0, 1, 0, -56, -124, "A", 8, 8, 0, 1, 1, -64, -142, "Z"), BRASS, 0)
    return g


def fireworks_poster():
    """The poster on the front door: fireworks over the pier at nine o'clock,
    120 x 160, centred."""
    g = rect(-60, -80, 120, 160, NAVY, 4) + rect(-54, -74, 108, 148, NAVY, 2, t(0.5), None)
    for fx, fy, c in ((-24, -48, CORAL), (24, -56, BRASS), (0, -22, SHELL)):
        for k in range(10):
            a = k * math.pi / 5
            g += line(fx + 4 * math.cos(a), fy + 4 * math.sin(a), fx + 16 * math.cos(a), fy + 16 * math.sin(a), t(0.4), c)
    g += rect(-54, 30, 108, 8, SHELL, 0, 0) + rect(-54, 38, 108, 36, TEAL, 0, 0)
    g += circle(0, 14, 20, SHELL, t(0.6)) + line(0, 14, -14, 14, t(0.7)) + line(0, 14, 0, -2, t(0.5))  # nine o'clock
    for k in range(12):
        a = math.radians(k * 30)
        g += circle(16 * math.sin(a), 14 - 16 * math.cos(a), 1.2, INK, 0)
    return g + put(finch_bird, 30, 58, 0.16, "sing")


def carousel(horses=("coral", "teal"), lamp=None, front="coral", under_cap=False):
    """The toy carousel on the counter, local origin at the centre of its
    base. horses: the colours on their poles (coral front, brass right,
    teal back, plum left at rest); front: the horse turned to the front (a
    spin); lamp: the colour of its front lamp, or None."""
    col = {"coral": CORAL, "teal": TEAL, "brass": BRASS, "plum": PLUM}
    if under_cap:  # the sailor's cap dropped over it, its brim on the counter
        return put(sailor_cap, 0, CAP_ON_COUNTER_Y, CAP_ON_COUNTER_SCALE)
    order = ["coral", "brass", "teal", "plum"]  # front, right, back, left at rest
    k = order.index(front)
    at = {order[(k + i) % 4]: spot for i, spot in enumerate(("front", "right", "back", "left"))}
    spots = CAROUSEL_SPOTS
    g = ellipse(0, 14, 70, 16, BRASS) + rect(-70, -6, 140, 20, BRASS, 0, 0) + ellipse(0, -6, 70, 16, SAND)
    g += rect(-28, 2, 56, 14, CORAL, 3, t(0.5)) + rect(-6, 7, 12, 4, BRASS, 1, 0)  # the drawer in its base
    g += rect(-4, -120, 8, 114, BRASS, 2, t(0.5))
    for spot in ("back", "left", "right", "front"):
        name = [n for n, s in at.items() if s == spot][0]
        x, y, s = spots[spot]
        if name in horses:
            g += put(carousel_horse, x, y, s, col[name])
        else:
            g += rect(x - 1.5, y - 40 * s, 3, 220 * s, SHELL, 1, t(0.4))  # an empty pole
    g += path(d("M", -76, -118, "L", 0, -158, "L", 76, -118, "Z"), CORAL) + stripes(-60, -150, 120, 30, SHELL, 20, 0.5, 14)
    g += rect(-78, -122, 156, 10, BRASS, 3) + circle(0, -162, 6, BRASS)
    lc = col.get(lamp, NAVY)
    if lamp:
        g += glow(0, -108, 30, lc, 0.8)
    g += circle(0, -108, 7, lc, t(0.5))
    return g


def counter_and_shelves(carousel_state="capped", spin=None):
    """The prize counter with the toy carousel on it and the prize shelves
    behind; pixel coordinates of the wall."""
    cx, cy = P(*COUNTER)
    g = ""
    for yy in (P(0, 70)[1], P(0, 196)[1]):  # shelves of prizes behind the counter
        g += rect(cx - 190, yy, 380, 12, DRIFT, 3)
    sx, sy = cx, P(0, 70)[1]
    g += put(teddy, sx - 140, sy - 40, 0.8) + put(duck, sx - 50, sy - 30, 0.8) + put(rocket, sx + 40, sy - 50, 0.8)
    g += put(teddy, sx + 130, sy - 40, 0.8, PLUM)
    sy = P(0, 196)[1]
    g += put(kite, sx - 120, sy - 56, 0.7) + put(duck, sx - 20, sy - 30, 0.7, SHELL) + put(rocket, sx + 70, sy - 50, 0.7, TEAL)
    g += put(teddy, sx + 150, sy - 40, 0.6, SAND)
    g += rect(cx - 190, cy - 62, 380, 24, DRIFT, 6) + rect(cx - 180, cy - 38, 360, 126, CORAL, 6) + shade(cx - 180, cy + 60, 360, 28)
    g += rect(cx - 166, cy - 26, 332, 76, NAVY, 4) + line(cx - 120, cy - 20, cx - 90, cy + 44, t(0.5), SHELL, 0.3)
    for k, f in enumerate((duck, teddy, rocket, duck, teddy)):
        g += put(f, cx - 130 + k * 64, cy + 20, 0.4, (BRASS, SAND, CORAL, SHELL, PLUM)[k])
    kx, ky = P(*CAROUSEL)
    if carousel_state == "capped":
        g += put(carousel, kx, ky, CAROUSEL_SCALE, (), None, "coral", True)
    else:
        horses = ("coral", "teal") if carousel_state == "two" else ("coral", "teal", "brass", "plum")
        front, lamp = spin if spin else ("coral", None)
        g += put(carousel, kx, ky, CAROUSEL_SCALE, horses, lamp, front)
    g += put(bell_push, *P(196, -86), 0.5)
    return g


def bell_push():
    return ellipse(0, 10, 40, 12, NAVY) + path(d("M", -30, 10, "Q", 0, -40, 30, 10, "Z"), BRASS) + circle(0, -22, 6, BRASS)


def teddy(fill=SAND):
    g = circle(-22, -44, 12, fill) + circle(22, -44, 12, fill) + circle(0, -28, 28, fill) + ellipse(0, 26, 34, 34, fill)
    g += ellipse(0, -18, 12, 9, SHELL, 0) + circle(-10, -32, 3.5, INK, 0) + circle(10, -32, 3.5, INK, 0)
    return g + circle(0, -20, 3.5, INK, 0)


def duck(fill=BRASS):
    g = ellipse(0, 10, 40, 26, fill) + circle(24, -20, 18, fill) + polygon([(38, -20), (58, -14), (38, -10)], CORAL)
    return g + circle(28, -24, 3.5, INK, 0) + path(d("M", -20, 4, "Q", 0, 24, 20, 4), "none", t(0.6))


def rocket(fill=CORAL):
    g = path(d("M", 0, -60, "Q", 26, -30, 20, 40, "L", -20, 40, "Q", -26, -30, 0, -60, "Z"), fill)
    g += polygon([(-20, 14), (-36, 44), (-20, 40)], NAVY) + polygon([(20, 14), (36, 44), (20, 40)], NAVY)
    return g + circle(0, -10, 10, SHELL)


def kite(fill=TEAL):
    g = polygon([(0, -60), (40, -10), (0, 50), (-40, -10)], fill) + line(0, -60, 0, 50, t(0.5)) + line(-40, -10, 40, -10, t(0.5))
    return g + path(d("M", 0, 50, "q", 10, 20, -4, 36, "q", -14, 16, 4, 30), "none", t(0.6))


def viewer(eyepiece=True):
    """The peep-show viewer on its iron stand, local origin at its box's centre."""
    g = rect(-14, 40, 28, 140, NAVY, 4) + rect(-50, 170, 100, 18, NAVY, 6)
    g += rect(-60, -50, 120, 96, CORAL, 10) + highlight(-52, -44, 104, 6, 3)
    g += path(d("M", -36, -50, "L", -46, -84, "L", 46, -84, "L", 36, -50, "Z"), NAVY)
    g += rect(-30, -80, 60, 22, INK, 6, 0) + rect(56, -8, 26, 10, BRASS, 3) + circle(84, -3, 9, BRASS)
    g += circle(0, 0, 22, BRASS) + put(finch_bird, 0, 2, 0.2)
    return g


def room_03(carousel_state="capped", spin=None, doors_open=False, fireworks=False, z=1):
    """The front doors and the prize counter."""
    g = hall_wall(z)
    dx, dy = P(*FRONT_DOORS)
    g += put(front_doors, dx, dy, 1.0, doors_open, fireworks)
    if not doors_open:
        g += put(fireworks_poster, *P(*POSTER), 0.62)
    g += counter_and_shelves(carousel_state, spin)
    g += put(viewer, *P(*VIEWER), 0.9)
    return g


SPIN = [("coral", "coral"), ("brass", "brass"), ("teal", "teal"), ("plum", "plum")]  # the front lamp's colours in turn


def room_03_views():
    save_view("room_03", room_03())
    save_view("room_03_cap", room_03("two"))
    save_view("room_03_full", room_03("full"))
    zc = ZOOM_COUNTER
    save_view("room_03_01", zoom_of(zc, room_03))
    save_view("room_03_01_empty", zoom_of(zc, room_03, "two"))
    save_view("room_03_01_full", zoom_of(zc, room_03, "full"))
    for i, sp in enumerate(SPIN, 1):  # the front lamp lights in the colour of each horse that comes round
        save_view("spin_%d" % i, zoom_of(zc, room_03, "full", sp))
    zk = ZOOM_CAROUSEL
    save_view("room_03_01_01", zoom_of(zk, room_03, "two"))
    save_view("room_03_01_01_full", zoom_of(zk, room_03, "full"))
    for i, sp in enumerate(SPIN, 1):
        save_view("carousel_spin_%d" % i, zoom_of(zk, room_03, "full", sp))
    save_view("room_03_02", zoom_of(ZOOM_POSTER, room_03))
    save_view("room_03_03", zoom_of(ZOOM_VIEWER, room_03))



# ---------------------------------------------------------------- the hall: photo booth, sailor, claw machine


def prize_chart():
    """The staff's card pinned in the photo booth: the claw machine's twelve
    parcels, and which one hides the brass horse (third across, second
    down). 90 x 70, centred."""
    g = rect(-45, -35, 90, 70, SHELL, 3) + circle(0, -31, 3, CORAL, t(0.4))
    for r in range(3):
        for c in range(4):
            x, y = -33 + c * 22, -20 + r * 18
            g += rect(x - 8, y - 6, 16, 12, SAND, 2, t(0.3))
    return g + put(carousel_horse, -33 + 2 * 22, -20 + 18, 0.1, BRASS, False) + circle(-33 + 2 * 22, -2, 10, "none", t(0.45))


def photo_booth(curtain="shut", crank_there=True):
    """The photo booth, local origin at its centre (160 x 340). curtain:
    shut, open (pulled aside: the stool, and the staff's card pinned inside)."""
    g = rect(-80, -170, 160, 340, TEAL, 8) + highlight(-72, -164, 8, 320, 4)
    g += rect(-70, -200, 140, 36, PLUM, 8) + put(camera_sign, 0, -182, 0.5)
    g += rect(-64, -140, 128, 280, NAVY, 4, 0)
    g += rect(-60, -136, 120, 200, SAND, 2, 0) + put(prize_chart, 0, -70, 0.75)  # inside
    g += rect(-24, 60, 48, 12, DRIFT, 4) + rect(-4, 72, 8, 60, DRIFT, 2)  # the stool
    if crank_there:
        g += put(crank, 4, 40, 0.28)
    if curtain == "shut":
        g += rect(-66, -142, 132, 250, CORAL, 4) + stripes(-66, -142, 132, 250, INK, 22, 0.12)
    else:
        g += rect(-66, -142, 30, 250, CORAL, 4) + stripes(-66, -142, 30, 250, INK, 15, 0.12)
    g += rect(-72, -148, 144, 10, BRASS, 3)
    return g + rect(-84, 164, 168, 14, DRIFT, 4)


def camera_sign():
    return rect(-50, -22, 100, 50, SHELL, 8) + circle(0, 4, 16, NAVY) + circle(0, 4, 7, TEAL, 0) + rect(-40, -30, 22, 10, SHELL, 3)


def laughing_sailor(state="bare", laugh=0):
    """The Laughing Sailor automaton sitting on his barrel, local origin at
    his waist. state: bare (no cap, his boat hook in hand), cap, done (cap
    and spyglass, laughing, the hook given away)."""
    g = rect(-50, 40, 100, 90, DRIFT, 10) + line(-50, 70, 50, 70, t(0.6)) + line(-50, 100, 50, 100, t(0.6))  # barrel
    g += rect(-40, -4, 80, 60, NAVY, 16) + rect(-34, 40, 24, 50, NAVY, 8) + rect(10, 40, 24, 50, NAVY, 8)
    g += rect(-40, 84, 30, 14, INK, 5) + rect(10, 84, 30, 14, INK, 5)
    g += rect(-46, -80, 92, 86, NAVY, 22) + polygon([(-20, -80), (0, -50), (20, -80)], SHELL)  # jacket
    for yy in (-56, -36, -16):
        g += circle(-10, yy, 3.5, BRASS, 0) + circle(10, yy, 3.5, BRASS, 0)
    g += circle(0, -114, 36, SHELL) + path(d("M", -36, -108, "Q", 0, -58, 36, -108, "Q", 0, -80, -36, -108, "Z"), CORAL)  # beard
    g += circle(-14, -122, 4, INK, 0) + circle(14, -122, 4, INK, 0) + circle(0, -110, 6, CORAL, t(0.5))
    mouth = 6 + 8 * laugh if state == "done" else 3
    g += ellipse(0, -92, 12, mouth, INK, 0)
    if state in ("cap", "done"):
        g += put(sailor_cap, 0, -150, 0.55)
    else:
        g += path(d("M", -34, -132, "Q", 0, -160, 34, -132), "none", t(1.4), None, SAND)  # bare, a wisp of hair
    # arms: the right arm raised with the hook, or with the spyglass
    if state == "done":
        g += rect(36, -76, 20, 64, NAVY, 8) + put(spyglass, 64, -96, 0.42)
        g += rect(-56, -70, 20, 60, NAVY, 8) + circle(-46, -8, 10, SHELL)
    else:
        g += rect(36, -76, 20, 64, NAVY, 8) + circle(46, -10, 10, SHELL)
        g += rect(-56, -70, 20, 60, NAVY, 8) + circle(-46, -8, 10, SHELL)
        g += group(put(boat_hook, 0, 0, 0.55), "translate(-46,-8) rotate(-70)")
    return g


def sailor_case(state="bare", laugh=0, z=1):
    """The Laughing Sailor's glass case, local origin at its centre (180 x 400)."""
    g = rect(-92, -210, 184, 420, CORAL, 12) + rect(-78, -196, 156, 330, NAVY, 6, 0)
    g += glow(0, -100, 120, BRASS, 0.3) + put(laughing_sailor, 0, 0, SAILOR_SCALE, state, laugh)
    g += line(-60, -190, -30, 120, t(0.5), SHELL, 0.3) + rect(-78, -196, 156, 330, "none", 6)
    g += rect(-92, 140, 184, 70, CORAL, 10) + rect(-30, 160, 60, 26, BRASS, 6) + rect(-16, 168, 32, 8, INK, 2, 0)
    g += rect(-100, -224, 200, 28, BRASS, 8)
    return g


def claw_machine(parcels=True, horse_in_chute=False, claw=True, won=False, z=1):
    """The prize picker ("claw") machine, local origin at its glass box's
    centre. Twelve parcels sit in a grid of four by three; a picker on a
    rail moves across and up and down; three big buttons below: across,
    up and down, grab."""
    g = rect(-84, -170, 168, 40, PLUM, 10) + star(0, -150, 12, BRASS)
    g += rect(-80, -130, 160, 210, BRASS, 8) + rect(-70, -122, 140, 194, NAVY, 4, 0)
    for r in range(3):
        for c in range(4):
            x, y = -48 + c * 32, -30 + r * 38
            g += rect(x - 14, y + 8, 28, 6, SHELL, 0, 0, 0.3)
            if parcels and not ((horse_in_chute or won) and (r, c) == (1, 2)):
                g += rect(x - 12, y - 12, 24, 20, (CORAL, TEAL, SAND, PLUM)[(r + c) % 4], 3, t(0.4))
                g += line(x, y - 12, x, y + 8, t(0.3), SHELL) + line(x - 12, y - 2, x + 12, y - 2, t(0.3), SHELL)
    g += rect(-70, -118, 140, 6, SHELL, 2, t(0.4)) + rect(-70, 60, 140, 6, SHELL, 2, t(0.4))  # the rails
    if claw:
        g += put(picker_rail, -48, -30, 1.0) + put(picker_head, -48, -30, 1.0)
    g += line(-50, -120, -20, 60, t(0.4), SHELL, 0.3) + rect(-70, -122, 140, 194, "none", 4)
    g += rect(-84, 80, 168, 120, CORAL, 8) + shade(-84, 170, 168, 30, 8)
    g += rect(-80, 86, 160, 44, NAVY, 8)
    g += circle(-56, 108, 16, TEAL) + path(d("M", -66, 108, "L", -46, 108, "M", -52, 102, "L", -46, 108, "L", -52, 114), "none", t(0.6), None, SHELL)
    g += circle(0, 108, 16, TEAL) + path(d("M", 0, 98, "L", 0, 118, "M", -6, 104, "L", 0, 98, "L", 6, 104, "M", -6, 112, "L", 0, 118, "L", 6, 112), "none", t(0.6), None, SHELL)
    g += circle(56, 108, 18, CORAL) + put(claw_icon, 56, 108, 0.5)
    g += rect(-30, 138, 60, 44, NAVY, 6) + rect(-26, 142, 52, 10, SHELL, 2, t(0.4), 0.5)  # the chute flap
    if horse_in_chute:
        g += put(carousel_horse, 0, 160, 0.18, BRASS, False)
    return g


def claw_icon():
    return (line(0, -16, 0, -2, t(1.0), SHELL) + path(d("M", -12, 14, "L", -8, 0, "L", 8, 0, "L", 12, 14), "none", t(1.0), None, SHELL))


def picker_rail():
    """The picker's rail, spanning the glass from top to bottom (drawn about
    the picker's column at row 0's height)."""
    return rect(-4, -88, 8, 178, SHELL, 2, t(0.4)) + rect(-10, -92, 20, 10, SHELL, 3, t(0.4))


def picker_head():
    """The picker's head over a parcel."""
    return (rect(-10, -24, 20, 12, SHELL, 3, t(0.4)) + path(d("M", -6, -12, "L", -14, 0, "L", -8, 6), "none", t(0.7), None, SHELL)
            + path(d("M", 6, -12, "L", 14, 0, "L", 8, 6), "none", t(0.7), None, SHELL))


def room_04(booth_curtain="shut", crank_there=True, sailor="bare", laugh=0, parcels=True, horse_in_chute=False,
            claw=True, won=False, z=1):
    """The photo booth, the Laughing Sailor and the claw machine."""
    g = hall_wall(z)
    g += put(photo_booth, *P(*PHOTO_BOOTH), 1.0, booth_curtain, crank_there)
    g += put(sailor_case, *P(*SAILOR_CASE), 1.0, sailor, laugh)
    g += put(claw_machine, *P(*CLAW_MACHINE), 1.0, parcels, horse_in_chute, claw, won)
    return g


def room_04_views():
    save_view("room_04", room_04())
    zp = ZOOM_PHOTO
    save_view("room_04_02", zoom_of(zp, room_04))
    save_view("room_04_02_open", zoom_of(zp, room_04, "open"))
    save_view("room_04_02_empty", zoom_of(zp, room_04, "open", False))
    zc = ZOOM_CASE
    for st in ("bare", "cap", "done"):
        save_view("room_04_01" + ("" if st == "bare" else "_" + st), zoom_of(zc, room_04, sailor=st))
    zs = ZOOM_SAILOR
    for st in ("bare", "cap", "done"):
        save_view("room_04_01_01" + ("" if st == "bare" else "_" + st), zoom_of(zs, room_04, sailor=st))
    save_view("sailor_laugh_1", zoom_of(zs, room_04, sailor="done", laugh=1))
    save_view("sailor_laugh_2", zoom_of(zs, room_04, sailor="done", laugh=0.3))
    save_view("sailor_cap_on", zoom_of(zs, room_04, sailor="cap", laugh=1))
    zm = ZOOM_CLAW
    save_view("room_04_03", zoom_of(zm, room_04, claw=False))
    save_view("room_04_03_won", zoom_of(zm, room_04, horse_in_chute=True))
    save_view("room_04_03_empty", zoom_of(zm, room_04, won=True))



# ---------------------------------------------------------------- the pier


PIER_TOP = 452  # pixel row where the planks begin on the pier's walls


def pier_backdrop(sun=None, railing_y=410, z=1):
    """Sky, bay, railing and planks of an outdoor view."""
    return sky_and_sea(300, sun) + railing(railing_y) + pier_boards(PIER_TOP)


def lamp_post(nest=True, gull_there=True, lit=True, horse=True, gull_pose="sit"):
    """A pier lamp post, local origin at its foot; its lantern top at -474,
    the gull's nest on the lamp's hood."""
    g = rect(-26, -16, 52, 16, NAVY, 4) + rect(-9, -440, 18, 426, NAVY, 4) + highlight(-5, -430, 4, 400, 2)
    if lit:
        g += glow(0, -452, 60, BRASS, 0.6)
    g += rect(-22, -466, 44, 34, SHELL if not lit else BRASS, 6) + path(d("M", -30, -466, "L", 0, -488, "L", 30, -466, "Z"), NAVY)
    if nest:
        g += ellipse(0, -494, 36, 12, DRIFT) + path(d("M", -34, -496, "Q", 0, -480, 34, -496), "none", t(0.5), None, SAND)
    if horse and not gull_there:
        g += group(put(carousel_horse, 0, 0, 0.22, PLUM, False), "translate(2,-500) rotate(-12)")
    if gull_there:
        g += put(gull, 0, -520, 0.8, "sit")
    elif gull_pose == "fly":
        g += put(gull, -70, -600, 0.9, "fly") + (group(put(carousel_horse, 0, 0, 0.22, PLUM, False), "translate(2,-500) rotate(-12)") if horse else "")
    return g


def gull(pose="sit"):
    """A seagull, about 90 across. pose: sit, fly."""
    if pose == "fly":
        return (path(d("M", -46, 0, "Q", -24, -24, 0, -4, "Q", 24, -24, 46, 0, "Q", 24, -10, 0, 4, "Q", -24, -10, -46, 0, "Z"), SHELL)
                + polygon([(0, -4), (6, 4), (0, 8)], BRASS, 0))
    g = ellipse(0, 0, 34, 20, SHELL) + path(d("M", -30, -6, "Q", -8, -20, 20, -6, "Q", -4, 6, -30, -6, "Z"), NAVY, 0, 0.6)
    g += polygon([(-30, 0), (-50, 10), (-28, 10)], NAVY) + circle(26, -18, 14, SHELL)
    g += polygon([(38, -20), (54, -16), (38, -12)], BRASS) + circle(30, -21, 3, INK, 0)
    return g + line(-4, 18, -6, 30, t(0.6), BRASS) + line(8, 18, 8, 30, t(0.6), BRASS)


def sailboat(s=1.0):
    return (path(d("M", -30, 0, "L", 30, 0, "L", 22, 10, "L", -22, 10, "Z"), SHELL)
            + polygon([(0, -2), (0, -44), (24, -4)], SHELL) + polygon([(-4, -2), (-4, -34), (-22, -4)], CORAL) + line(0, 0, 0, -46, t(0.5)))


def buoy():
    return path(d("M", -12, 6, "Q", 0, -26, 12, 6, "Z"), CORAL) + rect(-14, 4, 28, 8, SHELL, 3) + line(0, -14, 0, -22, t(0.5))


def fishing_rod(reel=0):
    """A rod propped on the railing, its line over the rail; local origin
    at its reel. reel: 0 the line in the water, 1 reeling in, 2 the key on
    the hook hanging by the rail, 3 the line hanging empty."""
    g = line(-60, 70, 120, -150, t(1.6)) + line(-60, 70, 120, -150, t(0.8), DRIFT)
    g += circle(0, 0, 18, BRASS) + circle(0, 0, 6, INK, 0)
    a = math.radians(reel * 110)
    g += line(0, 0, 22 * math.cos(a), 22 * math.sin(a), t(1.0), BRASS)
    end = {0: (150, 40), 1: (142, -20), 2: (136, -70), 3: (136, -80)}[reel]
    g += path(d("M", 120, -150, "Q", end[0] + 10, (end[1] - 150) / 2, end[0], end[1]), "none", t(0.3), SHELL)
    if reel == 2:
        g += group(put(stall_key, 0, 0, 0.28), "translate(%s,%s) rotate(80)" % (num(end[0]), num(end[1] + 24)))
    elif reel == 3:
        g += path(d("M", end[0], end[1], "q", 6, 10, 0, 14), "none", t(0.5))
    return g


def plank_gap(wheel=True):
    """A gap between two planks, the valve wheel glinting far below, local
    origin at its centre."""
    g = polygon([(-80, -8), (80, -12), (84, 10), (-84, 14)], INK) + polygon([(-80, -8), (80, -12), (84, -4), (-82, 0)], NAVY, 0, 0.6)
    if wheel:
        g += put(valve_wheel, 10, 4, 0.12) + put(lambda: glint(0, 0, 8), 24, -2, 1.0)
    return g


def hanging_lantern(there=True):
    """A davit reaching out over the water from a railing post, the storm
    lantern hanging from its end, out of reach; local origin at the davit's
    hook."""
    g = path(d("M", 70, 70, "L", 70, -20, "Q", 70, -40, 50, -40, "L", 0, -40, "L", 0, -8), "none", t(2.0))
    g += path(d("M", 70, 70, "L", 70, -20, "Q", 70, -40, 50, -40, "L", 0, -40, "L", 0, -8), "none", t(1.1), None, NAVY)
    g += path(d("M", 0, -8, "Q", -6, 4, 0, 10), "none", t(0.7))
    if there:
        g += put(lantern, 0, 42, 0.3)
    return g


def room_08(gull_there=True, lantern_there=True, wheel=True, horse=True, magnet_up=False, lantern_hooked=False,
            gull_pose="sit", reel=0, z=1):
    """The end of the pier, looking out over the bay at sunset."""
    g = sky_and_sea(300, (420, 46))
    for x, y in ((120, 330), (400, 344)):
        g += put(sailboat, x, y, 1.0)
    for x in (110, 270, 470, 620):
        g += put(buoy, x, 372 + (x % 3) * 4, 0.9)
    g += railing(410) + pier_boards(PIER_TOP)
    for x in (325, 530):  # two gulls on the water, between the buoys and boats so each can be counted
        g += put(gull, x, 376, 0.7)
    g += put(lamp_post, *P(*LAMP_POST), 1.0, True, gull_there, True, horse, gull_pose)
    g += put(plank_gap, *P(*PLANK_GAP), 1.0, wheel)
    if magnet_up:  # the magnet on its string, the valve wheel stuck to it
        gx, gy = P(*PLANK_GAP)
        g += line(gx + 10, gy - 60, gx + 10, gy - 10, t(0.3)) + put(magnet, gx + 10, gy - 14, 0.12) + put(valve_wheel, gx + 10, gy - 2, 0.1)
    return g


def room_08_gull(pose="fly", z=1):
    return room_08(gull_there=False, gull_pose=pose, z=z)


def room_08_rod(reel, z=1):
    return room_08(reel=reel, z=z)


def room_08_views():
    save_view("room_08", room_08())
    zn = ZOOM_NEST
    save_view("room_08_01", zoom_of(zn, room_08))
    save_view("room_08_01_open", zoom_of(zn, room_08, gull_there=False))
    save_view("room_08_03", zoom_of(ZOOM_GAP, room_08))
    save_view("room_08_03_empty", zoom_of(ZOOM_GAP, room_08, wheel=False))



def back_door(open_=True):
    """The arcade's back wall on the pier with its doorway (the shutter up),
    local origin at the doorway's centre."""
    g = rect(-240, -330, 420, 540, SAND, 0) + stripes(-240, -330, 420, 540, SHELL, 40, 0.5)
    g += rect(-250, -350, 440, 30, TEAL, 4) + bulbs(-240, 180, -316, 60)
    g += rect(-96, -172, 192, 348, DRIFT, 6) + rect(-80, -156, 160, 332, SAND, 0, 0)
    g += glow(0, 0, 160, BRASS, 0.35) + put(fortune_booth, 0, -40, 0.3)  # the hall seen through it, the booth far off
    g += polygon([(-80, -156), (-124, -136), (-124, 160), (-80, 176)], SHELL, None, 0.45)
    g += rect(-100, -196, 200, 30, DRIFT, 6)
    return g


def capsule_machine(lit=False, panel="shut", socket=None, capsule_out=False, handle_turn=0):
    """The capsule machine, local origin at the centre of its base's front.
    panel: shut (its colour lock), open; socket: None or the bulb."""
    g = ""
    gx, gy = 0, -170
    if lit:
        g += glow(gx, gy, 130, BRASS, 0.55)
    g += circle(gx, gy, 84, SHELL, None, 0.35)
    for k, (cx, cy, c) in enumerate(((-40, -140, CORAL), (-6, -126, TEAL), (34, -140, BRASS), (-52, -186, PLUM),
                                     (-10, -170, CORAL), (34, -184, TEAL), (0, -214, BRASS), (56, -110, PLUM),
                                     (-60, -110, BRASS), (20, -106, CORAL))):
        g += circle(cx, cy, 18, c, t(0.5)) + rect(cx - 18, cy - 2, 36, 4, SHELL, 1, 0, 0.8)
    g += circle(gx, gy, 84, "none") + highlight(gx - 56, gy - 50, 20, 40, 10)
    g += rect(-26, -264, 52, 16, CORAL, 6) + circle(0, -272, 12, CORAL)
    if lit:
        g += circle(0, -272, 7, BRASS, 0)
    g += rect(-90, -88, 180, 200, CORAL, 12) + shade(-90, 80, 180, 32, 10) + highlight(-82, -80, 164, 6, 3)
    g += rect(-30, -66, 60, 50, BRASS, 8) + rect(-10, -52, 20, 6, INK, 2, 0)  # the coin slot
    a = math.radians(handle_turn)
    g += circle(0, -10, 22, BRASS) + line(0, -10, 30 * math.cos(a), -10 + 30 * math.sin(a), t(1.8)) \
        + line(0, -10, 30 * math.cos(a), -10 + 30 * math.sin(a), t(0.9), SHELL)
    g += rect(26, 24, 48, 40, NAVY, 8) + rect(32, 30, 36, 28, INK, 6, 0)  # the chute
    if capsule_out:
        g += put(capsule, 50, 44, 0.22)
    px, py = -52, 44
    if panel == "half":
        g += rect(px - 26, py - 22, 52, 44, INK, 6, 0) + polygon([(px - 26, py - 22), (px - 12, py - 26), (px - 12, py + 26), (px - 26, py + 22)], SAND)
    elif panel == "shut":
        g += rect(px - 26, py - 22, 52, 44, SAND, 6) + put(gem_plate, px, py, 0.4)
    else:
        g += rect(px - 26, py - 22, 52, 44, INK, 6, 0) + polygon([(px - 26, py - 22), (px - 46, py - 30), (px - 46, py + 30), (px - 26, py + 22)], SAND)
        g += rect(px - 8, py - 4, 16, 20, BRASS, 3, t(0.5))
        if socket:
            g += put(bulb, px, py - 8, 0.18, True)
    g += rect(-100, 108, 200, 20, DRIFT, 6)
    return g


def gem_plate():
    """The service panel's colour lock, four gems in a row (seen small)."""
    g = rect(-60, -30, 120, 70, BRASS, 8)
    for k in range(4):
        g += circle(-42 + k * 28, 0, 10, SHELL, t(0.6))
    return g + rect(-16, 20, 32, 12, NAVY, 4) + rect(-8, 23, 16, 6, SHELL, 2, 0)


def room_05(lit=False, panel="shut", socket=None, z=1):
    """The pier outside the arcade's back door, with the capsule machine."""
    g = pier_backdrop()
    g += put(back_door, *P(*BACK_DOOR), 1.0)
    g += put(bench, *P(-2, -170), 1.0)
    g += put(capsule_machine, *P(*CAPSULE_MACHINE), 1.0, lit, panel, socket)
    return g


def bench():
    g = rect(-90, -40, 180, 16, DRIFT, 4) + rect(-90, -70, 180, 14, DRIFT, 4) + rect(-90, -14, 180, 14, DRIFT, 4)
    return g + rect(-80, 0, 12, 50, NAVY, 3) + rect(68, 0, 12, 50, NAVY, 3) + rect(-80, -74, 10, 74, NAVY, 3) + rect(70, -74, 10, 74, NAVY, 3)


def room_05_views():
    save_view("room_05", room_05())
    save_view("room_05_open", room_05(panel="open"))
    save_view("room_05_lit", room_05(True, "open", True))
    zc = ZOOM_CAPSULE
    save_view("room_05_03", zoom_of(zc, room_05))
    save_view("room_05_03_lit", zoom_of(zc, room_05, True, "open", True))
    save_view("room_05_03_open", zoom_of(zc, room_05, False, "open"))


def kiosk(hatch="shut", till_open=False, penny_in=True, drawer_open=False, wrench_in=True, tin_open=False,
          magnet_in=True):
    """The ticket and snack kiosk, local origin at its hatch's centre."""
    g = rect(-150, -200, 300, 40, CORAL, 8) + stripes(-150, -200, 300, 40, SHELL, 40, 0.8)
    g += path(d("M", -170, -160, "L", 170, -160, "L", 150, -130, "L", -150, -130, "Z"), TEAL)
    g += rect(-140, -130, 280, 330, SHELL, 0) + stripes(-140, -130, 280, 330, CORAL, 56, 0.35)
    g += rect(-110, -70, 220, 130, DRIFT, 6)
    if hatch == "shut":
        g += rect(-100, -60, 200, 110, NAVY, 4)
        for yy in range(-44, 50, 16):
            g += line(-100, yy, 100, yy, t(0.5), SHELL, 0.3)
        g += rect(46, 14, 28, 10, BRASS, 3) + put(padlock, 60, 30, 0.5)
    else:
        g += rect(-100, -60, 200, 110, NAVY, 4, 0) + glow(0, -10, 110, BRASS, 0.3)
        g += rect(-100, -70, 200, 16, NAVY, 4)  # the hatch rolled up
        g += rect(-96, 20, 192, 30, DRIFT, 0, t(0.5))  # the counter inside
        g += put(till, -46, 4, 0.6, till_open, penny_in) + put(drawer_front, 40, 30, 0.6, drawer_open, wrench_in)
        g += put(biscuit_tin, 64, 6, 0.45, tin_open, magnet_in)
    g += rect(-120, 60, 240, 20, DRIFT, 4)
    return g


def padlock(open_=False):
    g = path(d("M", -16, -10, "L", -16, -30, "A", 16, 16, 0, 0, 1, 16, -30, "L", 16, -10 if not open_ else -22), "none", t(1.2))
    return g + rect(-24, -12, 48, 40, BRASS, 6) + circle(0, 4, 5, INK, 0) + rect(-2, 6, 4, 12, INK, 1, 0)


def till(open_=False, penny_in=True):
    g = rect(-40, -30, 80, 50, TEAL, 6) + rect(-30, -46, 60, 18, NAVY, 4) + rect(-24, -42, 48, 10, BRASS, 2, 0, 0.7)
    for k in range(4):
        g += circle(-24 + k * 16, -8, 5, SHELL, t(0.4))
    g += rect(-44, 20, 88, 18, TEAL, 4)
    if open_:
        g += rect(-44, 36, 88, 26, SAND, 3) + line(-14, 36, -14, 62, t(0.4)) + line(14, 36, 14, 62, t(0.4))
        if penny_in:
            g += put(penny, 0, 48, 0.16, False)
    return g


def drawer_front(open_=False, wrench_in=True):
    g = rect(-50, -16, 100, 32, DRIFT, 4) + rect(-12, -4, 24, 8, BRASS, 3)
    if open_:
        g += polygon([(-50, 16), (50, 16), (60, 40), (-60, 40)], SAND) + rect(-60, 40, 120, 10, DRIFT, 2)
        if wrench_in:
            g += put(wrench, 0, 28, 0.4)
    return g


def biscuit_tin(open_=False, magnet_in=True):
    """A round biscuit tin on the kiosk's counter."""
    g = ellipse(0, 30, 56, 16, CORAL) + rect(-56, -10, 112, 40, CORAL, 0, 0) + line(-56, -10, -56, 30) + line(56, -10, 56, 30)
    g += stripes(-50, -8, 100, 36, SHELL, 24, 0.4)
    if open_:
        g += ellipse(0, -10, 56, 16, INK) + ellipse(0, -8, 50, 12, NAVY, 0)
        if magnet_in:
            g += put(magnet, 0, -14, 0.32)
        g += ellipse(-86, 10, 44, 14, CORAL)  # the lid set aside
    else:
        g += ellipse(0, -12, 58, 17, CORAL) + ellipse(0, -14, 40, 10, SHELL, t(0.5)) + put(finch_bird, 0, -14, 0.12)
    return g


def fish_board():
    """The kiosk's board of the day's catch: a big fish, a small one, a
    middling one, in one row from left to right (the ladder box's order).
    120 x 100, centred."""
    g = rect(-60, -50, 120, 100, NAVY, 6) + rect(-54, -44, 108, 88, TEAL, 4, t(0.5))
    g += put(fish_shape, -26, 0, 0.36, SHELL) + put(fish_shape, 7, 0, 0.13, SHELL) + put(fish_shape, 34, 0, 0.24, SHELL)
    return g


def lockers(grille="shut", lock_open=False, locker_open=False, boot_pair=False, box_open=False, spyglass_in=True):
    """The lost-property lockers behind their folding grille, local origin at
    their centre (240 x 300). The lost-property locker is the big one at the
    lower right."""
    g = rect(-130, -160, 260, 320, TEAL, 6) + shade(-130, 130, 260, 30, 6)
    for r in range(2):
        for c in range(3):
            g += rect(-118 + c * 80, -148 + r * 78, 72, 70, TEAL, 4, t(0.6)) + rect(-90 + c * 80, -120 + r * 78, 16, 6, SHELL, 2, t(0.4))
    g += rect(-118, 8, 152, 140, TEAL, 4, t(0.6)) + rect(42, 8, 76, 140, TEAL, 4, t(0.6))
    lx, ly = 80, 78
    if locker_open:
        g += rect(44, 10, 72, 136, NAVY, 3, 0) + rect(44, 64, 72, 6, DRIFT, 1, 0)
        g += put(lost_box, 80, 40, 0.3, box_open, spyglass_in)
        g += put(boot, 66, 112, 0.17) + (put(boot, 96, 112, 0.17) if boot_pair else "")
        g += polygon([(42, 8), (8, 0), (8, 150), (42, 148)], TEAL)
    else:
        g += put(boot_sign, lx, 40, 0.35) + put(picture_lock, lx, ly + 28, 0.3, lock_open)
    if grille == "half":
        for x in range(-130, -20, 14):
            g += line(x, -156, x + 14, 156, t(0.4), SHELL) + line(x + 14, -156, x, 156, t(0.4), SHELL)
        g += put(padlock, -76, 10, 0.5, True)
    elif grille == "shut":
        for x in range(-126, 130, 28):
            g += line(x, -156, x + 28, 156, t(0.4), SHELL) + line(x + 28, -156, x, 156, t(0.4), SHELL)
        g += rect(-130, -160, 260, 10, SHELL, 2, t(0.4)) + rect(-130, 150, 260, 10, SHELL, 2, t(0.4))
        g += put(padlock, -76, 10, 0.5)
    else:
        for x in range(-150, -126, 6):
            g += line(x, -156, x, 156, t(0.5), SHELL)
    return g


def boot_sign():
    return rect(-40, -30, 80, 60, SHELL, 6) + put(boot, 0, 0, 0.3)


def picture_lock(open_=False):
    """The three-picture lock of the lost-property locker (seen small); open,
    it stands at its answer: shell, star, anchor."""
    g = rect(-50, -24, 100, 48, BRASS, 8)
    for k in range(3):
        g += rect(-42 + k * 30, -14, 24, 28, SHELL, 4, t(0.5))
    if open_:
        g += (put(shell_shape, -30, 0, 0.18, CORAL) + put(lambda fill: star(0, 0, 46, fill), 0, 0, 0.2, CORAL)
              + put(anchor_shape, 30, 0, 0.2, CORAL))
    g += rect(-20, 26, 40, 14, BRASS if open_ else NAVY, 4, t(0.5))
    return g


def lost_box(open_=False, spyglass_in=True):
    g = rect(-60, -20, 120, 60, SAND, 6) + stripes(-60, -20, 120, 60, DRIFT, 24, 0.25)
    if open_:
        g += polygon([(-60, -20), (60, -20), (50, -56), (-50, -56)], SAND)
        g += rect(-56, -20, 112, 10, DRIFT, 2, 0)
        if spyglass_in:
            g += put(spyglass, 0, -8, 0.6)
    else:
        g += rect(-64, -28, 128, 14, SAND, 4) + rect(-10, -16, 20, 10, BRASS, 3)
    return g


def room_06(hatch="shut", grille="shut", lock_open=False, locker_open=False, boot_pair=False, box_open=False,
            inside=None, spyglass_in=True, z=1):
    """The kiosk and the lost-property lockers. inside: what stands open in
    the kiosk ({"till_open": True, ...}, see kiosk())."""
    g = pier_backdrop()
    g += put(kiosk, *P(*KIOSK), 1.0, hatch, **(inside or {}))
    g += put(fish_board, *P(*FISH_BOARD), 1.0)
    g += put(lockers, *P(*LOCKERS), 1.0, grille, lock_open, locker_open, boot_pair, box_open, spyglass_in)
    return g


def room_06_views():
    save_view("room_06", room_06())
    save_view("room_06_hatch", room_06("open"))
    save_view("room_06_grille", room_06("open", "open"))
    zh = ZOOM_KIOSK_HATCH
    save_view("room_06_02", zoom_of(zh, room_06))
    save_view("room_06_02_open", zoom_of(zh, room_06, "open"))
    save_view("room_06_03", zoom_of(ZOOM_FISH_BOARD, room_06))
    zg = ZOOM_GRILLE_LOCK
    save_view("room_06_01", zoom_of(zg, room_06, "open"))
    save_view("room_06_01_open", zoom_of(zg, room_06, "open", "open"))
    zl = ZOOM_LOCKER
    save_view("room_06_04", zoom_of(zl, room_06, "open", "open"))
    save_view("room_06_04_open", zoom_of(zl, room_06, "open", "open", True, True))
    save_view("room_06_04_pair", zoom_of(zl, room_06, "open", "open", True, True, True))



def calliope(fired=False, reader="shut", card_in=False, keys_lid=True, puff=None):
    """The steam calliope on its cart, local origin at its middle. Four brass
    whistles of different heights on top (numbered 1 to 4 from the left),
    the keyboard under a lid, the burner and boiler below, the card reader
    on its right side."""
    g = rect(-130, -60, 260, 170, CORAL, 12) + shade(-130, 80, 260, 30, 10) + highlight(-122, -54, 244, 6, 3)
    g += rect(-130, -90, 260, 34, BRASS, 10) + stripes(-120, -86, 240, 26, CORAL, 30, 0.35)
    for k, (x, h) in enumerate(WHISTLES):  # the whistles
        top = -90 - 130 * h
        g += rect(x - 12, top, 24, -90 - top, BRASS, 4) + rect(x - 16, top - 10, 32, 12, BRASS, 5)
        g += rect(x - 6, top + 14, 12, 8, INK, 2, 0) + highlight(x - 8, top + 4, 5, -100 - top, 2)
        if puff == k:
            g += put(lambda: circle(0, 0, 30, SHELL, 0, 0.8), x, top - 40, 1.0)
    if keys_lid:
        g += rect(-100, -40, 200, 60, NAVY, 8) + highlight(-92, -34, 184, 5, 2)  # the keyboard under its lid
    else:
        g += rect(-100, -66, 200, 24, NAVY, 8) + rect(-100, -40, 200, 60, INK, 6, 0)
        for k, (wx, h) in enumerate(WHISTLES):
            kx = -72 + 48 * k
            g += rect(kx - 20, -34, 40, 48, SHELL, 5) + rect(kx - 4, 6 - 34 * h, 8, 34 * h, BRASS, 2, t(0.4))
        g += rect(70, 28, 12, 22, NAVY, 3) + circle(76, 24, 9, CORAL)  # the play lever
    g += rect(-36, 40, 92, 60, NAVY, 10) + circle(10, 70, 22, DRIFT, t(0.6)) + rect(4, 48, 12, 16, BRASS, 2, t(0.4))  # firebox
    g += rect(-122, 56, 44, 30, BRASS, 5) + rect(-108, 66, 16, 6, INK, 2, 0)  # the burner's lamp drawer
    if fired:
        g += glow(10, 70, 60, BRASS, 0.8) + circle(10, 70, 16, BRASS, 0) + circle(10, 72, 8, CORAL, 0)
    rx, ry = 110, 10  # the card reader on the side
    g += rect(rx - 14, ry - 40, 40, 80, NAVY, 6)
    g += rect(rx - 6, ry - 30, 24, 60, INK if reader != "shut" else BRASS, 3, t(0.5))
    if card_in:
        g += rect(rx - 2, ry - 46, 16, 30, SHELL, 2, t(0.5))
    for x in (-96, 96):
        g += circle(x, 116, 24, DRIFT) + circle(x, 116, 8, BRASS, t(0.5))
    return g


def washstand(doors_open=False, valve="stuck", wheel_on=False, running=False, coin=None):
    """The foot-washing stand: an iron post with a basin and a tap, a small
    cupboard below with the pipe and its valve. Local origin at the basin."""
    g = rect(-60, 40, 120, 170, TEAL, 6) + shade(-60, 180, 120, 30, 6)
    if doors_open:
        g += rect(-54, 48, 108, 150, INK, 3, 0)
        g += rect(-8, 48, 16, 150, SAND, 2, t(0.5))  # the pipe
        if valve == "stuck":
            g += rect(-18, 110, 36, 26, DRIFT, 4) + stripes(-16, 112, 32, 22, CORAL, 8, 0.5)
        else:
            g += rect(-12, 116, 24, 14, SHELL, 3, t(0.5)) + rect(-4, 100, 8, 20, SHELL, 2, t(0.5))
        if wheel_on:
            g += put(valve_wheel, 0, 104, 0.3)
        g += polygon([(-54, 48), (-84, 40), (-84, 206), (-54, 198)], TEAL) + polygon([(54, 48), (84, 40), (84, 206), (54, 198)], TEAL)
    else:
        g += rect(-54, 48, 52, 150, TEAL, 3) + rect(2, 48, 52, 150, TEAL, 3) + circle(-10, 120, 5, BRASS) + circle(10, 120, 5, BRASS)
    g += path(d("M", -90, 0, "Q", 0, 50, 90, 0, "Z"), SHELL) + ellipse(0, 0, 90, 14, SHELL) + ellipse(0, 2, 76, 9, TEAL, 0, 0.5)
    g += rect(-10, -150, 20, 150, NAVY, 4) + path(d("M", 0, -150, "Q", 0, -176, 40, -170, "L", 46, -150), "none", t(2.6))
    g += path(d("M", 0, -150, "Q", 0, -176, 40, -170, "L", 46, -150), "none", t(1.5), None, NAVY)
    g += rect(-18, -176, 36, 12, BRASS, 4) + rect(-4, -194, 8, 20, BRASS, 3)  # the tap's handle
    if running:
        g += rect(40, -150, 12, 150, SHELL, 5, 0, 0.8) + ellipse(46, -4, 26, 7, SHELL, 0, 0.8)
        for k in range(3):
            g += circle(32 + k * 12, -12 - k * 6, 4, SHELL, 0, 0.9)
    if coin:
        g += put(penny, 46, -40, 0.3, coin == "shiny")
    return g


def room_07(fired=False, doors_open=False, valve="stuck", wheel_on=False, running=False, coin=None, reader="shut",
            card_in=False, keys_lid=True, puff=None, z=1):
    """The steam calliope and the washstand on the pier."""
    g = pier_backdrop()
    g += bunting(-20, 760, 60, 12)
    g += put(calliope, *P(*CALLIOPE), 1.0, fired, reader, card_in, keys_lid, puff)
    g += put(washstand, *P(*WASHSTAND), 1.0, doors_open, valve, wheel_on, running, coin)
    return g


def room_07_views():
    save_view("room_07", room_07())
    save_view("room_07_fired", room_07(True))
    zc = ZOOM_CALLIOPE
    save_view("room_07_01", zoom_of(zc, room_07))
    save_view("room_07_01_fired", zoom_of(zc, room_07, True))
    zw = ZOOM_WASHSTAND
    save_view("room_07_03", zoom_of(zw, room_07))
    save_view("room_07_03_open", zoom_of(zw, room_07, doors_open=True))
    save_view("room_07_03_freed", zoom_of(zw, room_07, doors_open=True, valve="freed"))


def boat_shed(door_open=False, barred=True, z=1):
    """The boat shed at the pier's end, local origin at its door's centre.
    barred: a board hangs over the door's flag buttons from a bar that rests
    in two brackets high up (a boat hook lifts it off)."""
    g = path(d("M", -150, -160, "L", 0, -250, "L", 150, -160, "Z"), NAVY) + path(d("M", -130, -160, "L", 0, -236, "L", 130, -160, "Z"), DRIFT, t(0.5))
    g += rect(-140, -160, 280, 360, DRIFT, 4)
    for x in range(-130, 140, 26):
        g += line(x, -156, x, 196, t(0.4), INK, 0.3)
    g += rect(70, -120, 50, 50, NAVY, 4) + line(95, -120, 95, -70, t(0.5)) + line(70, -95, 120, -95, t(0.5))  # window
    g += rect(-86, -140, 172, 310, SAND, 4)
    if door_open:
        g += rect(-80, -134, 160, 300, INK, 2, 0) + polygon([(-80, -134), (-120, -120), (-120, 176), (-80, 166)], SAND)
        g += put(ship_bell, 20, -60, 0.35) + rect(-70, 40, 140, 10, DRIFT, 2, 0)
    else:
        for x in (-43, 43):
            g += rect(x - 40, -134, 80, 300, SAND, 2, t(0.5))
        g += put(flag_panel, 0, -40, 0.35) + circle(30, 40, 8, BRASS)
        g += rect(-96, -134, 14, 20, NAVY, 3) + rect(82, -134, 14, 20, NAVY, 3)  # the brackets
        if barred:
            g += put(shed_bar, 0, -100, 1.0)
    g += put(lifebuoy_hook, -118, -60, 0.5)
    return g


def shed_bar():
    """The bar in its brackets, the board it holds over the flag buttons and
    the storm lantern hanging from its end."""
    g = rect(-106, -38, 212, 16, DRIFT, 5) + line(-60, -22, -60, 20, t(0.6)) + line(60, -22, 60, 20, t(0.6))
    g += line(96, -22, 96, 0, t(0.6)) + put(lantern, 96, 40, 0.36)
    g += rect(-90, 18, 180, 80, DRIFT, 6) + line(-90, 44, 90, 44, t(0.4), INK, 0.35) + line(-90, 70, 90, 70, t(0.4), INK, 0.35)
    return g + circle(-60, 20, 5, BRASS) + circle(60, 20, 5, BRASS)


def lifebuoy_hook():
    return circle(0, 0, 40, SHELL) + circle(0, 0, 20, DRIFT) + path(d("M", -28, -28, "A", 40, 40, 0, 0, 1, 28, -28, "L", 14, -14, "A", 20, 20, 0, 0, 0, -14, -14, "Z"), CORAL, 0) + circle(0, 0, 40, "none") + circle(0, 0, 20, "none")


SIGNAL_FLAGS = ["coral", "teal", "brass", "plum"]  # the door's buttons, left to right


def signal_flag(kind):
    """One of the four signal flags, 80 x 60, centred: coral halves,
    a teal cross, brass and navy stripes, a plum square on shell."""
    if kind == "coral":
        return rect(-40, -30, 80, 60, SHELL, 4) + polygon([(-40, -30), (40, -30), (-40, 30)], CORAL, 0) + rect(-40, -30, 80, 60, "none", 4)
    if kind == "teal":
        return rect(-40, -30, 80, 60, SHELL, 4) + rect(-40, -8, 80, 16, TEAL, 0, 0) + rect(-8, -30, 16, 60, TEAL, 0, 0) + rect(-40, -30, 80, 60, "none", 4)
    if kind == "brass":
        g = rect(-40, -30, 80, 60, BRASS, 4)
        for yy in (-18, 6):
            g += rect(-40, yy, 80, 12, NAVY, 0, 0)
        return g + rect(-40, -30, 80, 60, "none", 4)
    return rect(-40, -30, 80, 60, SHELL, 4) + rect(-20, -15, 40, 30, PLUM, 0, t(0.5))


def flag_panel():
    g = rect(-200, -60, 400, 120, NAVY, 10)
    for k, f in enumerate(SIGNAL_FLAGS):
        g += put(signal_flag, -150 + k * 100, 0, 0.9, f)
    g += rect(-200, 60, 400, 16, DRIFT, 0, 0)
    for k in range(4):  # the lamps that count the presses
        g += circle(-60 + k * 40, -82, 10, NAVY, t(0.6))
    return g + circle(0, 96, 26, BRASS) + circle(0, 96, 14, CORAL, t(0.6))  # the bell push that tries them


def ship_bell(clapper_in=False, swing=0):
    g = rect(-70, -110, 140, 16, DRIFT, 4) + rect(-6, -96, 12, 22, NAVY, 3)
    g += group(path(d("M", -50, 40, "Q", -50, -74, 0, -74, "Q", 50, -74, 50, 40, "L", 60, 54, "L", -60, 54, "Z"), BRASS)
               + highlight(-34, -50, 10, 70, 5), "rotate(%s 0 -80)" % num(swing))
    if clapper_in:
        g += group(line(0, -60, 0, 40, t(0.8)) + circle(0, 48, 14, BRASS), "rotate(%s 0 -80)" % num(-swing * 1.5))
    return g


def jukebox(cover="locked", playing=False, z=1):
    """The jukebox under the bandstand, local origin at its middle. cover:
    locked (the coin slot behind a cover with its counting lock), open."""
    g = ""
    if playing:
        g += glow(0, -40, 160, BRASS, 0.5)
    g += path(d("M", -80, 120, "L", -80, -60, "Q", -80, -150, 0, -150, "Q", 80, -150, 80, -60, "L", 80, 120, "Z"), CORAL)
    g += path(d("M", -60, 100, "L", -60, -56, "Q", -60, -126, 0, -126, "Q", 60, -126, 60, -56, "L", 60, 100, "Z"), BRASS if playing else SAND, t(0.6))
    g += rect(-44, -76, 88, 60, NAVY, 6) + (glow(0, -46, 50, SHELL, 0.4) if playing else "")
    g += ellipse(0, -46, 30, 12, INK, 0) + ellipse(0, -48, 10, 4, CORAL if playing else DRIFT, 0)  # the record
    for k in range(4):
        g += rect(-40 + k * 22, -4, 16, 40, SHELL if playing else DRIFT, 3, t(0.4))
    g += rect(-40, 54, 80, 36, NAVY, 6)
    if cover == "locked":
        g += rect(-44, 50, 88, 44, TEAL, 6) + put(pip_plate, 0, 72, 0.4)
    else:
        g += rect(-12, 62, 24, 6, INK, 2, 0) + circle(24, 72, 8, BRASS) + polygon([(-44, 50), (-70, 40), (-70, 104), (-44, 94)], TEAL)
    if playing:
        for k, (nx, ny) in enumerate(((-90, -150), (70, -176), (100, -120))):
            g += put(music_note, nx, ny, 0.5)
    return g


def music_note():
    return ellipse(-8, 18, 12, 9, NAVY) + rect(2, -22, 6, 40, NAVY, 2, 0) + path(d("M", 6, -22, "Q", 24, -16, 20, 0), "none", t(1.0), None, NAVY)


def pip_plate(dials=True):
    """The cover's counting lock: three dials under three pictures, a gull, a
    sailboat and a buoy, and the latch below them."""
    g = rect(-90, -70, 180, 140, BRASS, 8)
    for k, icon in enumerate((lambda: put(gull, 0, 0, 0.32), lambda: put(sailboat, 0, 6, 0.5), lambda: put(buoy, 0, 4, 0.9))):
        x = -56 + k * 56
        g += rect(x - 22, -62, 44, 30, SHELL, 4, t(0.5)) + put(icon, x, -46, 1.0)
        g += rect(x - 22, -24, 44, 52, SHELL, 6, t(0.6))
        if dials:
            g += put(lambda: pips(1, 0), x, 2, 1.0)
    return g + rect(-24, 40, 48, 20, NAVY, 5) + rect(-14, 46, 28, 8, BRASS, 2, 0)


def bandstand():
    """The little bandstand's roof on its posts, local origin at its floor."""
    g = path(d("M", -190, -350, "L", 0, -430, "L", 190, -350, "Z"), TEAL) + stripes(-150, -400, 300, 50, SHELL, 50, 0.4, 10)
    g += rect(-196, -356, 392, 20, BRASS, 6)
    for x in (-180, 180):
        g += rect(x - 8, -340, 16, 340, SHELL, 3)
    g += rect(-200, -6, 400, 24, DRIFT, 4)
    return g + bunting(-180, 180, -330, 8)


def deckchair():
    g = path(d("M", -40, 60, "L", 20, -60), "none", t(1.6)) + path(d("M", 40, 60, "L", -10, -20), "none", t(1.6))
    g += polygon([(-30, 40), (24, -56), (44, -44), (-8, 50)], CORAL) + stripes(-20, -40, 50, 80, SHELL, 14, 0.4, -20)
    return g


def room_09(shed_open=False, cover="locked", playing=False, barred=True, z=1):
    """The boat shed and the bandstand with its jukebox."""
    g = pier_backdrop()
    g += put(boat_shed, *P(*BOAT_SHED), 1.0, shed_open, barred)
    bx, by = P(190, -212)
    g += put(bandstand, bx, by, 1.0)
    g += put(jukebox, *P(*JUKEBOX), 1.0, cover, playing)
    g += put(deckchair, *P(300, -170), 0.9)
    return g


def room_09_views():
    save_view("room_09", room_09())
    save_view("room_09_open", room_09(True))
    zd = ZOOM_SHED_DOOR
    save_view("room_09_02", zoom_of(zd, room_09, barred=False))
    save_view("room_09_02_open", zoom_of(zd, room_09, True))
    save_picture("shed_board", document(400, put(shed_bar, 200, 120, zd.s), 220))
    save_picture("shed_unbarred", document(180, put(boat_shed, 90, 180, 1.0, False, False), 320))
    zj = ZOOM_JUKEBOX
    save_view("room_09_03", zoom_of(zj, room_09))
    save_view("room_09_03_open", zoom_of(zj, room_09, cover="open"))
    save_view("room_09_03_playing", zoom_of(zj, room_09, cover="open", playing=True))



# ---------------------------------------------------------------- views inside things


def loft(wick_there=True, trunk_open=False, oil_in=True, z=1):
    """The arcade's loft under the roof, seen from the hatch."""
    g = rect(-400, -200, 1520, 1200, DRIFT, 0, 0)
    for x in range(-300, 1100, 170):  # rafters
        g += polygon([(x, -200), (x + 40, -200), (x + 160, 760), (x + 120, 760)], SAND, t(0.5), 0.5)
    g += rect(-400, 470, 1520, 600, SAND, 0, 0) + shade(-400, 470, 1520, 14)
    for yy in (520, 600, 700):
        g += line(-400, yy, 1120, yy, t(0.4), INK, 0.25)
    g += circle(360, 150, 70, NAVY) + circle(360, 150, 70, "none", t(1.6)) + star(330, 130, 6, SHELL) + star(390, 170, 4, SHELL)
    g += line(290, 150, 430, 150, t(0.8)) + line(360, 80, 360, 220, t(0.8))  # the round window
    g += put(old_sign, *P(0, -10), 0.9)
    cx, cy = P(*LOFT_WICK)
    g += rect(cx - 90, cy + 20, 180, 110, DRIFT, 6, None) + line(cx - 90, cy + 60, cx + 90, cy + 60, t(0.5)) + rect(cx - 90, cy + 20, 180, 110, "none", 6)
    if wick_there:
        g += put(wick, cx, cy - 10, 0.6)
    tx, ty = P(*LOFT_TRUNK)
    g += put(trunk, tx, ty, 1.0, trunk_open, oil_in)
    return g


def old_sign():
    g = rect(-110, -40, 220, 80, PLUM, 10) + highlight(-100, -34, 200, 6, 3)
    for k in range(5):
        g += circle(-80 + k * 40, 0, 10, SAND, t(0.5))
    return g


def trunk(open_=False, oil_in=True):
    g = rect(-110, -30, 220, 110, TEAL, 8) + rect(-110, -30, 220, 16, BRASS, 4) + rect(-110, 60, 220, 16, BRASS, 4)
    if open_:
        g += path(d("M", -110, -30, "L", -96, -110, "L", 96, -110, "L", 110, -30, "Z"), TEAL) + rect(-100, -26, 200, 20, INK, 2, 0)
        if oil_in:
            g += put(oil_can, 10, -30, 0.55)
    else:
        g += path(d("M", -112, -30, "Q", 0, -90, 112, -30, "Z"), TEAL) + rect(-14, -40, 28, 26, BRASS, 4) + circle(0, -26, 4, INK, 0)
    return g


def shed_inside(box_there=True, clapper_in=False, swing=0, z=1):
    """Inside the boat shed: a rowing boat, oars and ropes, the ship's bell
    hanging from a beam, the long ladder box on the shelf."""
    g = rect(-400, -200, 1520, 1200, DRIFT, 0, 0) + glow(360, 260, 380, BRASS, 0.25)
    for x in range(-390, 1110, 46):
        g += line(x, -200, x, 900, t(0.4), INK, 0.25)
    g += rect(-400, 500, 1520, 600, NAVY, 0, 0, 0.6)
    g += path(d("M", 180, 560, "Q", 360, 640, 560, 560, "L", 540, 520, "L", 200, 520, "Z"), CORAL) + rect(200, 512, 340, 14, SHELL, 4)
    g += line(120, 300, 200, 520, t(1.4)) + line(120, 300, 200, 520, t(0.8), SAND)  # an oar
    g += path(d("M", 620, 200, "q", 30, 40, 0, 80, "q", -30, 40, 0, 80), "none", t(1.2), None, SAND)  # rope
    bx, by = P(*SHED_BOX)
    g += rect(bx - 200, by + 40, 400, 16, DRIFT, 3) + rect(bx - 190, by + 56, 10, 200, DRIFT, 2) + rect(bx + 180, by + 56, 10, 200, DRIFT, 2)
    if box_there:
        g += put(ladder_box, bx, by, 1.0)
    g += line(0, 110, 720, 110, t(3.0), INK) + line(0, 110, 720, 110, t(1.8), DRIFT)  # the beam
    lx, ly = P(*SHED_BELL)
    g += put(ship_bell, lx, ly, 1.0, clapper_in, swing)
    return g


def ladder_box(open_=False, ladder_in=True, fish=True):
    """The long locked box: three fish outlines on its lid, each a dial that
    grows or shrinks the fish in it (drawn here at rest, small)."""
    g = rect(-170, -40, 340, 80, DRIFT, 8) + rect(-170, -40, 340, 14, SAND, 4)
    if open_:
        g += path(d("M", -170, -40, "L", -156, -110, "L", 156, -110, "L", 170, -40, "Z"), DRIFT) + rect(-160, -34, 320, 24, INK, 2, 0)
        if ladder_in:
            g += group(put(ladder, 0, 0, 0.5, True), "translate(0,-22) rotate(90)")
    else:
        for k, fx in enumerate((-110, 0, 110)):
            g += rect(fx - 48, -24, 96, 52, SAND, 6, t(0.6))
            if fish:
                g += put(fish_shape, fx, 2, 0.42, SHELL)
        g += rect(150, -10, 16, 24, BRASS, 3)
    return g


VIEWER_CARDS = ["sailor", "brass", "coral", "plum", "teal"]  # the flags the sailor raises, in order


def viewer_card(flag=None):
    """Looking into the viewer: a card of the sailor doll waving a signal
    flag (or bowing, on the title card)."""
    g = rect(0, 0, 720, 720, INK, 0, 0)
    defs, fill = gradient("radial", (360, 360, 330), [(0, SAND, 1), (0.9, SAND, 1), (1, INK, 1)])
    g += defs + ellipse(360, 360, 310, 290, fill, 0)
    g += rect(140, 500, 440, 60, TEAL, 0, 0) + put(lambda: laughing_sailor("cap"), 360, 430, 1.3)
    if flag:
        g += line(470, 300, 470, 120, t(1.0)) + put(signal_flag, 520, 150, 1.1, flag)
    else:
        g += put(lambda: rect(-80, -10, 160, 20, CORAL, 8), 360, 560, 1.0)
    return g + ellipse(360, 360, 310, 290, "none", t(2.0))


# ---------------------------------------------------------------- items (drawn about 150 px across)


def token():
    g = circle(0, 0, 62, BRASS) + circle(0, 0, 48, BRASS, t(0.6)) + put(finch_bird, 2, 4, 0.55, "awake")
    return g + path(d("M", -40, -34, "A", 52, 52, 0, 0, 1, -10, -50), "none", t(1.2), None, SHELL)


def bulb(lit=False):
    g = glow(0, -20, 90, BRASS, 0.7) if lit else ""
    g += path(d("M", -22, 30, "C", -70, -20, -50, -90, 0, -90, "C", 50, -90, 70, -20, 22, 30, "Z"), BRASS if lit else SHELL)
    g += path(d("M", -10, 28, "L", -6, -30, "L", 6, -30, "L", 10, 28), "none", t(0.5))
    g += path(d("M", -14, -46, "q", 14, -16, 28, 0), "none", t(0.5))
    g += rect(-24, 28, 48, 14, SHELL, 3) + rect(-22, 42, 44, 12, SAND, 3) + rect(-20, 54, 40, 12, SAND, 3)
    g += path(d("M", -12, 66, "L", 0, 80, "L", 12, 66, "Z"), INK, 0)
    return g + highlight(-38, -60, 12, 40, 6)


def boot(tread=False):
    """The child's red rubber boot, toe to the right."""
    g = path(d("M", -40, -80, "L", 20, -80, "L", 22, 20, "Q", 70, 22, 76, 50, "L", 78, 66, "L", -46, 66, "L", -44, 20, "Z"), CORAL)
    g += rect(-46, -92, 70, 18, SHELL, 6) + shade(-44, 40, 122, 16, 4)
    g += rect(-46, 58, 124, 14, NAVY, 6) + highlight(-32, -60, 10, 70, 5)
    return g


def boot_sole():
    """The boot turned over: its sole, toe to the left, with three shapes in
    its tread: shell, star, anchor (toe to heel)."""
    g = path(d("M", -84, -10, "Q", -84, -46, -44, -46, "L", 50, -40, "Q", 86, -38, 86, 0, "Q", 86, 38, 50, 40,
               "L", -44, 46, "Q", -84, 46, -84, 10, "Z"), NAVY)
    g += path(d("M", -76, -4, "Q", -76, -36, -44, -36, "L", 48, -30, "Q", 76, -28, 76, 0, "Q", 76, 28, 48, 30,
               "L", -44, 36, "Q", -76, 36, -76, 4, "Z"), CORAL, t(0.6))
    g += put(shell_shape, -46, 0, 0.42, SAND) + star(4, 0, 22, SAND) + put(anchor_shape, 50, 0, 0.4, SAND)
    for x in range(-70, 78, 14):
        g += line(x, -33, x + 4, -28, t(0.4), INK, 0.35) + line(x, 33, x + 4, 28, t(0.4), INK, 0.35)
    return g


def shell_shape(fill=SAND):
    """A scallop shell, about 100 across."""
    g = path(d("M", 0, 44, "L", -48, -6, "Q", -50, -48, 0, -50, "Q", 50, -48, 48, -6, "Z"), fill)
    for a in (-34, -17, 0, 17, 34):
        g += line(0, 40, a, -44, t(0.5), INK, 0.6)
    return g + rect(-14, 38, 28, 12, fill, 4)


def anchor_shape(fill=SAND):
    """An anchor, about 100 tall."""
    g = circle(0, -44, 10, "none", t(1.4), None) if False else ""
    g += circle(0, -46, 11, fill) + circle(0, -46, 4, INK, 0)
    g += rect(-6, -36, 12, 80, fill, 3) + rect(-30, -24, 60, 10, fill, 4)
    g += path(d("M", -44, 10, "Q", -40, 46, 0, 50, "Q", 40, 46, 44, 10, "L", 34, 16, "Q", 30, 36, 0, 38,
               "Q", -30, 36, -34, 16, "Z"), fill)
    return g


def fish_shape(fill=SAND):
    """A fish facing right, about 110 across."""
    g = path(d("M", -30, 0, "L", -60, -26, "L", -58, 26, "Z"), fill)
    g += ellipse(8, 0, 48, 28, fill) + circle(34, -6, 5, INK, 0) + path(d("M", 4, -22, "Q", 14, 0, 4, 22), "none", t(0.6))
    return g


def clapper():
    g = path(d("M", 0, -90, "C", -30, -90, -30, -60, 0, -60, "C", 30, -60, 30, -90, 0, -90), "none", t(1.8), None, SAND)
    g += rect(-6, -64, 12, 70, BRASS, 3) + circle(0, 30, 34, BRASS) + highlight(-20, 10, 12, 18, 6)
    return g


def song_card():
    g = rect(-70, -50, 140, 100, SHELL, 8) + rect(-70, -50, 20, 100, PLUM, 8, 0)
    for row, ys in enumerate((-30, -10, 10, 30)):
        for k in range(6):
            if (k * 3 + row * 5) % 4 != 1:
                g += rect(-38 + k * 18, ys - 5, 10, 10, INK, 2, 0)
    return g + put(finch_bird, -58, -2, 0.16, "sing") + shade(-70, 34, 140, 16, 6)


def crank():
    g = path(d("M", -60, 60, "L", -60, -40, "L", 50, -40), "none", t(3.2), None, INK)
    g += path(d("M", -60, 60, "L", -60, -40, "L", 50, -40), "none", t(2.0), None, NAVY)
    g += rect(-78, 56, 36, 20, NAVY, 4) + rect(40, -66, 30, 56, DRIFT, 8) + highlight(46, -60, 6, 44, 3)
    return g


def sailor_cap():
    g = path(d("M", -70, 10, "Q", -80, -40, 0, -44, "Q", 80, -40, 70, 10, "Z"), SHELL)
    g += rect(-64, 2, 128, 22, NAVY, 6) + put(anchor_shape, 0, 12, 0.18, BRASS)
    g += path(d("M", -50, 24, "Q", 0, 52, 56, 24, "Z"), INK) + highlight(-50, -30, 40, 8, 4)
    return g


def spyglass():
    g = rect(-80, -16, 60, 32, NAVY, 6) + rect(-24, -13, 54, 26, BRASS, 4) + rect(26, -10, 50, 20, BRASS, 4)
    g += rect(-88, -20, 12, 40, BRASS, 3) + rect(72, -12, 10, 24, SHELL, 3)
    return g + highlight(-18, -9, 44, 5, 2) + highlight(30, -7, 40, 4, 2)


def carousel_horse(fill=BRASS, pole=True):
    """A carousel horse facing right on its striped pole."""
    g = ""
    if pole:
        g += rect(-4, -110, 8, 220, SHELL, 3) + stripes(-4, -110, 8, 220, CORAL, 12, 0.8, 6)

    def limb(*pts):
        dd = d("M", *pts[0]) + "".join(" " + d("L", *p) for p in pts[1:])
        return path(dd, "none", t(3.0)) + path(dd, "none", t(1.8), None, fill)

    g += path(d("M", -40, -8, "C", -66, -6, -70, 22, -60, 44, "C", -54, 26, -50, 12, -36, 6, "Z"), fill)  # tail
    g += limb((-26, 10), (-32, 50)) + limb((-12, 12), (-14, 50))
    g += limb((22, 8), (40, 18), (36, 38)) + limb((32, 4), (54, 8), (54, 30))
    g += ellipse(0, 0, 44, 22, fill)
    g += path(d("M", 22, -12, "C", 30, -36, 40, -54, 56, -58, "C", 70, -60, 80, -46, 76, -38, "L", 62, -34,
                "C", 54, -30, 46, -20, 40, 2, "Z"), fill)
    g += polygon([(52, -56), (50, -72), (60, -60)], fill)  # ear
    g += path(d("M", 30, -20, "C", 34, -40, 42, -52, 52, -58), "none", t(1.4), None, SHELL)  # mane
    g += circle(64, -48, 3.5, INK, 0)
    g += rect(-16, -26, 28, 12, CORAL if fill != CORAL else TEAL, 4, t(0.5))  # saddle
    return g


def stall_key():
    g = circle(-44, 0, 24, CORAL) + circle(-44, 0, 9, SHELL, t(0.5)) + line(-20, 0, 0, 0, t(0.6))
    g += circle(14, 0, 14, BRASS) + circle(14, 0, 5, INK, 0)
    g += rect(26, -5, 58, 10, BRASS, 3) + rect(66, 5, 8, 14, BRASS, 2) + rect(78, 5, 6, 10, BRASS, 2)
    return g


def wrench():
    g = path(d("M", -70, -10, "L", 40, -10, "L", 40, 10, "L", -70, 10, "Z"), NAVY)
    g += path(d("M", 36, -22, "L", 76, -22, "L", 76, -8, "L", 60, -8, "L", 60, 8, "L", 76, 8, "L", 76, 22, "L", 36, 22, "Z"), SHELL)
    g += rect(-80, -14, 28, 28, SHELL, 12) + circle(-66, 0, 6, INK, 0)
    return g + highlight(-40, -7, 70, 4, 2)


def penny(shiny=True):
    g = circle(0, 0, 56, BRASS if shiny else DRIFT) + circle(0, 0, 44, CORAL if shiny else DRIFT, t(0.6))
    g += put(shell_shape, 0, 0, 0.5, BRASS if shiny else SAND)
    if shiny:
        g += path(d("M", -36, -30, "A", 46, 46, 0, 0, 1, -6, -46), "none", t(1.2), None, SHELL)
    else:
        for x, y in ((-30, -18), (22, -30), (30, 22), (-12, 34), (-38, 14), (6, -8), (40, -4)):
            g += circle(x, y, 5, SAND, 0) + circle(x + 6, y + 3, 3, SAND, 0)
    return g


def magnet():
    g = path(d("M", -50, 50, "L", -50, -10, "A", 50, 50, 0, 0, 1, 50, -10, "L", 50, 50, "L", 22, 50, "L", 22, -10,
               "A", 22, 22, 0, 0, 0, -22, -10, "L", -22, 50, "Z"), CORAL)
    return g + rect(-50, 30, 28, 22, SHELL, 2) + rect(22, 30, 28, 22, SHELL, 2) + highlight(-42, -30, 8, 40, 4)


def valve_wheel():
    g = circle(0, 0, 60, "none", t(3.4), None) + circle(0, 0, 60, "none", t(2.0), None)
    g = path(d("M", 60, 0, "A", 60, 60, 0, 1, 1, 60, -0.1, "Z", "M", 46, 0, "A", 46, 46, 0, 1, 0, 46, 0.1, "Z"), TEAL)
    for a in range(0, 360, 60):
        r = math.radians(a)
        g += line(12 * math.cos(r), 12 * math.sin(r), 48 * math.cos(r), 48 * math.sin(r), t(2.4), INK)
        g += line(12 * math.cos(r), 12 * math.sin(r), 48 * math.cos(r), 48 * math.sin(r), t(1.3), TEAL)
    return g + circle(0, 0, 16, BRASS) + circle(0, 0, 6, INK, 0)


def small_key(charm=True):
    g = circle(-40, 0, 18, BRASS) + circle(-40, 0, 7, INK, 0) + rect(-24, -5, 70, 10, BRASS, 3)
    g += rect(30, 5, 8, 14, BRASS, 2) + rect(42, 5, 6, 10, BRASS, 2)
    if charm:
        g += line(-56, 8, -66, 30, t(0.5)) + star(-68, 40, 16, CORAL)
    return g


def boat_hook():
    """The boat hook, drawn level (its item pictures turn it)."""
    g = rect(-110, -8, 190, 16, DRIFT, 6) + highlight(-100, -5, 170, 4, 2)
    g += rect(74, -12, 22, 24, BRASS, 4) + path(d("M", 94, 0, "L", 120, 0, "Q", 136, -2, 132, -24, "L", 124, -22, "Q", 124, -8, 110, -8), "none", t(2.2), None, INK)
    g += path(d("M", 94, 0, "L", 120, 0, "Q", 136, -2, 132, -24, "L", 124, -22, "Q", 124, -8, 110, -8), "none", t(1.1), None, BRASS)
    return g


def lantern(lit=False, match=True):
    g = ""
    if lit:
        g += glow(0, 6, 110, BRASS, 0.7)
    g += path(d("M", -34, -74, "Q", 0, -124, 34, -74), "none", t(1.2))  # handle
    g += path(d("M", -40, -56, "L", 40, -56, "L", 30, -74, "L", -30, -74, "Z"), NAVY)
    g += rect(-36, -56, 72, 104, SHELL if not lit else BRASS, 10, None, 0.45 if not lit else 0.55)
    g += rect(-36, -56, 72, 104, "none", 10)
    if lit:
        g += path(d("M", 0, 30, "C", -16, 14, -8, -8, 0, -26, "C", 8, -8, 16, 14, 0, 30, "Z"), CORAL, t(0.6))
        g += path(d("M", 0, 26, "C", -7, 16, -4, 4, 0, -6, "C", 4, 4, 7, 16, 0, 26, "Z"), SHELL, 0)
    else:
        g += rect(-3, 10, 6, 20, SHELL, 2, t(0.5))  # the wick, waiting
    g += line(-36, -20, 36, -20, t(0.5), INK, 0.5) + line(-36, 16, 36, 16, t(0.5), INK, 0.5)
    g += rect(-44, 46, 88, 18, NAVY, 6) + highlight(-30, -50, 8, 70, 4)
    if match:
        g += rect(-50, -102, 12, 44, SAND, 2, t(0.5)) + circle(-44, -104, 7, CORAL, t(0.5)) + rect(-52, -82, 16, 6, SHELL, 0, t(0.4))
    return g


def ladder(folded=True):
    if folded:
        g = ""
        for x in (-30, 14):
            g += rect(x - 8, -110, 16, 220, DRIFT, 4) + rect(x + 4, -110, 16, 220, SAND, 4)
        for y in range(-80, 100, 40):
            g += rect(-34, y, 70, 8, DRIFT, 2, t(0.5))
        return g + rect(-40, -118, 82, 12, BRASS, 3)
    g = path(d("M", -20, -110, "L", -76, 110), "none", t(3.4)) + path(d("M", -20, -110, "L", -76, 110), "none", t(2.0), None, SAND)
    g += path(d("M", 20, -110, "L", 76, 110), "none", t(3.4)) + path(d("M", 20, -110, "L", 76, 110), "none", t(2.0), None, DRIFT)
    for k in range(4):
        y = -70 + k * 50
        x = 20 + (y + 110) / 220 * 56
        g += line(-x, y, x, y, t(2.4)) + line(-x, y, x, y, t(1.2), SAND)
    return g + rect(-28, -122, 56, 16, BRASS, 4)


def wick():
    g = rect(-40, -10, 80, 60, SHELL, 8) + line(-40, 6, 40, 6, t(0.5), INK, 0.4) + line(-40, 22, 40, 22, t(0.5), INK, 0.4)
    g += path(d("M", 30, -10, "Q", 50, -40, 20, -60, "Q", 0, -70, -10, -50), "none", t(2.4), None, INK)
    g += path(d("M", 30, -10, "Q", 50, -40, 20, -60, "Q", 0, -70, -10, -50), "none", t(1.3), None, SHELL)
    return g + rect(-50, 44, 100, 14, BRASS, 4)


def oil_can():
    g = path(d("M", -46, 50, "L", -40, -10, "Q", 0, -34, 40, -10, "L", 46, 50, "Z"), TEAL)
    g += path(d("M", 20, -20, "L", 86, -70), "none", t(2.8)) + path(d("M", 20, -20, "L", 86, -70), "none", t(1.5), None, BRASS)
    g += rect(-14, -34, 28, 12, BRASS, 4) + rect(-48, 44, 96, 12, NAVY, 4) + highlight(-32, 0, 10, 40, 5)
    return g + path(d("M", -46, 10, "Q", -80, 10, -70, -20, "Q", -60, -36, -40, -22), "none", t(1.2))


def capsule(open_=False):
    if open_:
        g = path(d("M", -70, 10, "A", 50, 50, 0, 0, 1, 30, 10, "Z"), CORAL) + put(small_key, -20, -10, 0.5, True)
        g += path(d("M", 20, 40, "A", 50, 50, 0, 0, 0, 120, 40, "Z"), SHELL, None, 0.6)
        return g
    g = path(d("M", -60, 0, "A", 60, 60, 0, 0, 1, 60, 0, "Z"), CORAL)
    g += path(d("M", -60, 0, "A", 60, 60, 0, 0, 0, 60, 0, "Z"), SHELL, None, 0.55)
    g += put(small_key, 0, 22, 0.42, True) + rect(-62, -4, 124, 8, SHELL, 3) + highlight(-40, -40, 30, 10, 5)
    return g


ITEMS = [  # (picture name, drawing, icon scale, turn)
    ("token", token, 0.62, 0), ("bulb", bulb, 0.5, 0), ("boot", boot, 0.55, 0), ("clapper", clapper, 0.5, 0),
    ("songcard", song_card, 0.6, 0), ("crank", crank, 0.55, 0), ("cap", sailor_cap, 0.55, 0),
    ("spyglass", spyglass, 0.5, -30), ("brasshorse", carousel_horse, 0.48, 0),
    ("plumhorse", lambda: carousel_horse(PLUM), 0.48, 0), ("stallkey", stall_key, 0.5, -30), ("wrench", wrench, 0.5, -35),
    ("sandypenny", lambda: penny(False), 0.7, 0), ("magnet", magnet, 0.6, 0), ("valvewheel", valve_wheel, 0.62, 0),
    ("shinypenny", penny, 0.7, 0), ("capsulekey", small_key, 0.6, -20), ("boathook", boat_hook, 0.36, -45),
    ("lantern", lantern, 0.45, 0), ("litlantern", lambda: lantern(True, False), 0.45, 0),
    ("foldedladder", ladder, 0.4, 0), ("ladder", lambda: ladder(False), 0.4, 0), ("wick", wick, 0.6, 0),
    ("oilcan", oil_can, 0.55, 0), ("capsule", capsule, 0.6, 0), ("bootsole", boot_sole, 0.55, 0),
]
ITEM_NAMES = [n for n, _, _, _ in ITEMS]


def item_backdrop():
    return rect(0, 0, 520, 520, SHELL, 0, 0) + stripes(0, 0, 520, 520, SAND, 52, 0.35)


def item_pictures():
    for name, draw, scale, turn in ITEMS:
        save_item_pictures(name, draw, scale, turn, item_backdrop())




# ---------------------------------------------------------------- close-ups and their frames


def lamp_drawer(wick_in=False, oil=0.0, pouring=False):
    """The calliope's burner lamp, its drawer pulled out: the wick holder and
    the oil reservoir."""
    g = rect(0, 0, 720, 720, CORAL, 0, 0) + stripes(0, 0, 720, 160, SHELL, 60, 0.25)
    g += rect(100, 180, 520, 360, BRASS, 16) + rect(130, 210, 460, 300, NAVY, 10, 0) + highlight(112, 190, 496, 10, 5)
    g += rect(250, 300, 220, 180, BRASS, 20) + rect(270, 320 + 140 * (1 - oil), 180, 140 * oil + 1, SAND, 8, 0, 0.9)
    g += rect(250, 300, 220, 180, "none", 20) + rect(330, 240, 60, 70, BRASS, 8)  # the reservoir and the wick holder
    g += rect(346, 210, 28, 36, INK, 4, 0)
    if wick_in:
        g += rect(348, 170, 24, 80, SHELL, 4) + line(352, 190, 368, 190, 3, INK, 0.4)
    if pouring:
        g += group(put(oil_can, 0, 0, 1.2), "translate(540,250) rotate(-40)") + path(d("M", 440, 210, "Q", 430, 260, 420, 310), "none", 6, None, SAND)
    return g + rect(80, 540, 560, 40, DRIFT, 8)


def carousel_drawer(key_in=True):
    """The carousel's base drawer sprung open (carousel coordinates)."""
    g = polygon([(-28, 2), (28, 2), (34, 22), (-34, 22)], NAVY) + rect(-34, 22, 68, 10, CORAL, 3)
    if key_in:
        g += put(stall_key, 0, 12, 0.26)
    return g


def scene_pictures():
    """Pictures the scene lays over views (overlays, node pictures) and the
    states the walls need beyond their compositions."""
    k = CAROUSEL_SCALE * ZOOM_COUNTER.s
    for name, key_in in (("drawer_key", True), ("drawer_empty", False)):
        save_picture(name, document(240, put(carousel_drawer, 120, 20, k, key_in), 120))
    save_picture("lamp", document(40, circle(20, 20, 15, SHELL, 3)))
    save_view("room_04_won", room_04(horse_in_chute=True))
    save_view("room_04_taken", room_04(won=True))
    for st in ("cap", "done"):
        save_picture("sailor_case_" + st, document(200, put(sailor_case, 100, 234, 1.0, st), 450))
    save_picture("wanted_card", document(150, rect(5, 5, 140, 80, SHELL, 6, 4) + put(sailor_cap, 42, 48, 0.32)
                                          + put(spyglass, 104, 46, 0.34) + line(70, 20, 70, 72, 2, INK, 0.4), 90))
    for colour, fill in (("brass", BRASS), ("plum", PLUM)):
        spot_ = CAROUSEL_SPOTS[{"brass": "right", "plum": "left"}[colour]]
        for view, k in (("wall", 1.0), ("counter", ZOOM_COUNTER.s), ("carousel", ZOOM_CAROUSEL.s)):
            sc = spot_[2] * CAROUSEL_SCALE * k
            size = round(240 * sc)
            save_picture("horse_%s_%s" % (colour, view), document(size, put(carousel_horse, size / 2, size / 2, sc, fill)))
    save_view("room_08_fished", room_08(wheel=False))
    save_view("room_09_unlocked", room_09(cover="open"))
    save_view("room_09_playing", room_09(cover="open", playing=True))
    save_picture("shed_open", document(180, put(boat_shed, 90, 180, 1.0, True), 320))
    zj = ZOOM_JUKEBOX
    save_view("jukebox_1", zoom_of(zj, room_09, cover="open"))
    save_view("jukebox_2", zoom_of(zj, room_09, cover="open", playing=True))
    zv = ZOOM_VALVE
    save_view("valve_1", zoom_of(zv, room_07, doors_open=True, valve="stuck"))
    save_view("valve_2", zoom_of(zv, room_07, doors_open=True, valve="freed"))
    zt = ZOOM_TAP
    save_view("tap_run_2", zoom_of(zt, room_07, running=True))
    save_view("tap_wash_3", zoom_of(zt, room_07, coin="shiny"))
    zr = ZOOM_READER
    save_view("reader_1", zoom_of(zr, room_07, True, reader="open", card_in=True))
    save_view("reader_2", zoom_of(ZOOM_CALLIOPE, room_07, True, reader="open", card_in=True, puff=1))
    save_view("reader_3", zoom_of(ZOOM_CALLIOPE, room_07, True, reader="open", card_in=True, puff=3))
    save_view("lamp_empty", lamp_drawer())
    save_view("lamp_wick", lamp_drawer(True))
    save_view("lamp_pour", lamp_drawer(True, 0.5, True))
    save_view("lamp_full", lamp_drawer(True, 1.0))
    save_view("shed_door_2", zoom_of(ZOOM_SHED_DOOR, room_09, True))
    save_view("shed_door_1", zoom_of(ZOOM_FLAGS, room_09, True))
    # The item close-up's changes, and its buttons.
    bd = item_backdrop()
    for i, (a, b) in enumerate(((0.15, False), (0.6, False), (1.0, True)), 1):
        save_picture("capsule_open_%d" % i, closeup_frame(lambda: capsule_turning(a, b), bd, 2.6))
    for i, flame in enumerate((0, 1, 2), 1):
        save_picture("lantern_light_%d" % i, closeup_frame(lambda: lantern_lighting(flame), bd, 2.2))
    for i, a in enumerate((0.25, 0.55, 0.85), 1):
        save_picture("ladder_open_%d" % i, closeup_frame(lambda: ladder_opening(a), bd, 1.6))
    for name, icon in (("btn_twist", lambda: put(capsule, 0, 0, 0.45) + path(d("M", -40, -50, "A", 50, 50, 0, 0, 1, 40, -50), "none", 6, None, INK)),
                       ("btn_strike", lambda: rect(-40, -10, 80, 24, PLUM, 6) + rect(-30, -30, 10, 50, SAND, 3) + circle(-25, -34, 8, CORAL)),
                       ("btn_unfold", lambda: put(ladder, 0, 0, 0.3, False)),
                       ("btn_turn", lambda: path(d("M", -34, 10, "A", 36, 36, 0, 1, 1, 30, 20), "none", 8, None, INK)
                        + polygon([(18, 30), (44, 30), (36, 6)], INK, 0))):
        save_picture(name, document(100, circle(50, 50, 44, BRASS, 4) + circle(50, 50, 36, SHELL, 3) + put(icon, 50, 50, 0.8)))


def capsule_turning(a, opened):
    if opened:
        return capsule(True)
    return group(path(d("M", -60, 0, "A", 60, 60, 0, 0, 1, 60, 0, "Z"), CORAL), "rotate(%d)" % (a * 60)) + \
        path(d("M", -60, 0, "A", 60, 60, 0, 0, 0, 60, 0, "Z"), SHELL, None, 0.55) + put(small_key, 0, 22, 0.42, True)


def lantern_lighting(stage):
    g = put(lantern, 0, 0, 1.0, stage == 2, stage == 0)
    if stage == 1:
        g += rect(-6, -40, 12, 50, SAND, 3) + circle(0, -46, 10, BRASS, 0) + circle(0, -48, 6, CORAL, 0)
    return g


def ladder_opening(a):
    g = ""
    spread = 76 * a
    for sx, fill in ((-1, SAND), (1, DRIFT)):
        dd = d("M", 20 * sx * a, -110, "L", spread * sx + (1 - a) * 12 * sx, 110)
        g += path(dd, "none", 18) + path(dd, "none", 11, None, fill)
    return g + rect(-28, -122, 56, 16, BRASS, 4)


def view_box():
    """The finch's box and its clock lock; the ending."""
    zb = ZOOM_BOX
    box = dict(lamps=4, star_lit=True, curtain="open", box="front", hands=False)
    save_view("room_01_01_01", zoom_of(zb, room_01, **box))
    save_view("end_1", zoom_of(zb, room_01, lamps=4, star_lit=True, curtain="open", box="open", pose="happy"))
    save_view("end_2", zoom_of(ZOOM_BOOTH, room_01, lamps=4, star_lit=True, curtain="open", box="open", pose="sing"))
    save_view("end_3", zoom_of(Zoom(-214, -20, 1.6), room_03, doors_open=True, fireworks=True))
    save_view("end_4", zoom_of(Zoom(-214, 40, 2.6), room_03, doors_open=True, fireworks=True))
    # The lock's two hands, turned about the clock's centre as nodes.
    r = 16 * 0.9 * zb.s
    save_picture("hand_hour", document(200, put(lambda: line(0, 0, 0, -r * 0.55, 9) + circle(0, 0, 9, INK, 0), 100, 100)))
    save_picture("hand_minute", document(200, put(lambda: line(0, 0, 0, -r * 0.85, 6, CORAL) + circle(0, 0, 6, CORAL, 0), 100, 100)))


def view_shutter_loft():
    save_view("room_02_02_01", loft())
    save_view("room_02_02_01_empty", loft(False))
    zt = ZOOM_TRUNK
    save_view("room_02_02_01_01", zoom_of(zt, loft, False))
    save_view("room_02_02_01_01_open", zoom_of(zt, loft, False, True))
    save_view("room_02_02_01_01_empty", zoom_of(zt, loft, False, True, False))


def view_viewer():
    for i, f in enumerate(VIEWER_CARDS, 1):
        save_view("viewer_card_%d" % i, viewer_card(None if f == "sailor" else f))


def view_capsule():
    z1 = ZOOM_CAPSULE
    s = z1.s
    # The service panel open over the machine (a picture laid on the panel):
    # empty socket, then the bulb in it.
    save_picture("panel_open", document(140, put(lambda: capsule_panel(False), 70, 70, s), 120))
    save_picture("panel_bulb", document(140, put(lambda: capsule_panel(True), 70, 70, s), 120))
    zs = ZOOM_SLOT
    save_view("room_05_03_01", zoom_of(zs, room_05, True, "open", True))
    save_view("room_05_03_01_used", zoom_of(zs, room_05, True, "open", True))
    for i, turn in enumerate((0, 120, 240), 1):
        save_view("coin_%d" % i, zoom_of(zs, room_05_machine, turn, i == 3))
    for i, turn in enumerate((90, 200, 320), 1):
        save_view("handle_%d" % i, zoom_of(zs, room_05_machine, turn, False))
    zp = ZOOM_PANEL
    save_view("room_05_03_02", zoom_of(zp, room_05))
    save_view("panel_1", zoom_of(zp, room_05, panel="half"))
    save_view("panel_2", zoom_of(zp, room_05, panel="open"))
    save_picture("gem", document(100, circle(50, 50, 38, SHELL, 6) + highlight(28, 26, 18, 12, 6)))


def capsule_panel(bulb_in):
    g = rect(-26, -22, 52, 44, INK, 6, 0) + polygon([(-26, -22), (-46, -30), (-46, 30), (-26, 22)], SAND)
    g += rect(-8, -4, 16, 20, BRASS, 3, t(0.5))
    if bulb_in:
        g += put(bulb, 0, -8, 0.18, True)
    return g


def room_05_machine(turn=0, capsule_out=False, z=1):
    """The pier with the capsule machine lit, its handle turned (frames)."""
    g = pier_backdrop() + put(back_door, *P(*BACK_DOOR), 1.0) + put(bench, *P(-2, -170), 1.0)
    return g + put(capsule_machine, *P(*CAPSULE_MACHINE), 1.0, True, "open", True, capsule_out, turn)


def view_kiosk():
    opened = dict(hatch="open")
    for name, zoom, key in (("room_06_02_01", ZOOM_DRAWER, "drawer"), ("room_06_02_02", ZOOM_TILL, "till"),
                            ("room_06_02_03", ZOOM_TIN, "tin")):
        what = {"drawer": "wrench_in", "till": "penny_in", "tin": "magnet_in"}[key]
        save_view(name, zoom_of(zoom, room_06, inside={key + "_open": False}, **opened))
        save_view(name + "_open", zoom_of(zoom, room_06, inside={key + "_open": True}, **opened))
        save_view(name + "_empty", zoom_of(zoom, room_06, inside={key + "_open": True, what: False}, **opened))
    zg = ZOOM_GRILLE_LOCK
    save_view("grille_1", zoom_of(zg, room_06, "open", "half"))
    zb = ZOOM_BOX_SHELF
    st = dict(hatch="open", grille="open", lock_open=True, locker_open=True, boot_pair=False)
    save_view("room_06_04_01", zoom_of(zb, room_06, **st))
    save_view("room_06_04_01_open", zoom_of(zb, room_06, box_open=True, **st))
    save_view("room_06_04_01_empty", zoom_of(zb, room_06, box_open=True, spyglass_in=False, **st))
    zl = ZOOM_LOCKER_LOCK
    save_view("room_06_04_02", zoom_of(zl, room_06, "open", "open"))
    save_view("lock_1", zoom_of(zl, room_06, "open", "open", True))
    save_picture("lock_shut", document(120, put(picture_lock, 60, 60, ZOOM_LOCKER.s * 0.3, False), 80))
    save_picture("lock_open", document(120, put(picture_lock, 60, 60, ZOOM_LOCKER.s * 0.3, True), 80))
    save_picture("lock_open_small", document(40, put(picture_lock, 20, 14, 0.3, True), 28))
    for f, draw in (("anchor", anchor_shape), ("shell", shell_shape), ("star", lambda fill: star(0, 0, 46, fill)),
                    ("fish", fish_shape)):
        save_picture("face_" + f, document(120, rect(0, 0, 120, 120, SHELL, 10, 5) + put(draw, 60, 60, 0.85, CORAL)))


def view_calliope():
    zc = ZOOM_CALLIOPE
    save_view("fire_1", zoom_of(zc, room_07))
    save_view("fire_2", zoom_of(zc, room_07, True))
    save_picture("puff", document(160, circle(80, 80, 60, SHELL, 5, 0.9) + circle(56, 70, 30, SHELL, 0, 0.9)
                                  + highlight(50, 46, 30, 14, 7)))
    save_picture("reader_open", document(80, put(lambda: rect(-6, -30, 24, 60, INK, 3, 4), 34, 40, 1.0), 80))
    save_picture("reader_card", document(80, put(lambda: rect(-6, -30, 24, 60, INK, 3, 4) + rect(-2, -46, 16, 30, SHELL, 2, 3), 34, 50, 1.0), 100))
    zb = ZOOM_BURNER
    save_view("room_07_01_01", zoom_of(zb, room_07))
    save_picture("burner_wick", document(200, put(wick, 100, 100, 0.9)))
    zk = ZOOM_KEYS
    save_view("room_07_01_02", zoom_of(zk, room_07, True, keys_lid=False))
    for i in range(4):
        save_view("tune_%d" % (i + 1), zoom_of(zc, room_07, True, puff=[2, 0, 3, 1][i]))
    zr = ZOOM_READER
    save_view("room_07_01_03", zoom_of(zr, room_07, True))
    save_view("room_07_01_03_open", zoom_of(zr, room_07, True, reader="open"))
    save_view("room_07_01_03_card", zoom_of(zr, room_07, True, reader="open", card_in=True))
    zw = ZOOM_WASHSTAND
    save_picture("valve_wheel_on", document(120, put(valve_wheel, 60, 60, 0.3 * zw.s)))
    zt = ZOOM_TAP
    save_view("room_07_03_02", zoom_of(zt, room_07))
    save_view("tap_dry", zoom_of(zt, room_07, running=False))
    save_view("tap_run_1", zoom_of(zt, room_07, running=True))
    save_view("tap_wash_1", zoom_of(zt, room_07, running=True, coin="sandy"))
    save_view("tap_wash_2", zoom_of(zt, room_07, running=True, coin="shiny"))
    zv = ZOOM_VALVE
    save_view("room_07_03_03", zoom_of(zv, room_07, doors_open=True))
    save_view("room_07_03_03_freed", zoom_of(zv, room_07, doors_open=True, valve="freed"))
    save_view("room_07_03_03_wheel", zoom_of(zv, room_07, doors_open=True, valve="freed", wheel_on=True))


def view_pier_end():
    zn = ZOOM_NEST
    save_view("gull_1", zoom_of(zn, room_08_gull, "fly"))
    save_view("room_08_01_empty", zoom_of(zn, room_08, gull_there=False, horse=False))
    zg = ZOOM_GAP
    save_view("room_08_03_pulled", zoom_of(zg, room_08, wheel=False, magnet_up=True))


def view_shed_and_jukebox():
    zf = ZOOM_FLAGS
    save_view("room_09_02_01", zoom_of(zf, room_09, barred=False))
    save_view("room_09_02_02", shed_inside())
    save_view("room_09_02_02_bell", shed_inside(False))
    save_view("room_09_02_02_rung", shed_inside(False, True))
    for i, sw in enumerate((18, -14, 8), 1):
        save_view("bell_%d" % i, shed_inside(False, True, sw))
    zl = ZOOM_LADDER_BOX
    save_view("room_09_02_02_01", zoom_of(zl, shed_inside_box, False))
    save_view("ladderbox_1", zoom_of(zl, shed_inside_box, True, True))
    save_view("ladderbox_2", zoom_of(zl, shed_inside_box, True, False))
    save_picture("fish_dial", document(200, put(fish_shape, 100, 100, 1.5, SHELL)))
    zc = ZOOM_COVER
    save_view("room_09_03_01", zoom_of(zc, room_09))
    save_view("cover_1", zoom_of(zc, room_09, cover="open"))
    for n in range(1, 7):
        save_picture("pips_%d" % n, document(120, rect(0, 0, 120, 120, SHELL, 12, 5) + pips(n)))
    zr = ZOOM_RECORD
    save_view("room_09_03_02", zoom_of(zr, room_09, cover="open"))
    save_view("room_09_03_02_playing", zoom_of(zr, room_09, cover="open", playing=True))


def shed_inside_box(open_=False, ladder_in=True, z=1):
    g = shed_inside(False)
    bx, by = P(*SHED_BOX)
    return g + put(ladder_box, bx, by, 1.0, open_, ladder_in, False)


def pips(n, centre=60):
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    k = 28 if centre == 60 else 8
    return "".join(circle(centre + k * x, centre + k * y, 11 if centre == 60 else 3.2, NAVY, 0) for x, y in spots)


def view_claw():
    zc = ZOOM_CLAW
    save_picture("picker_rail", document(60, put(picker_rail, 30, 170, zc.s), 340))
    save_picture("picker_head", document(80, put(picker_head, 40, 40, zc.s), 80))


def balloons():
    """The finch's speech balloon and its five wishes: music from the
    jukebox, light in the capsule machine, the boot back by its twin, the
    ship's bell ringing, its song on the calliope."""
    save_picture("balloon", document(220, path(d("M", 20, 14, "L", 200, 14, "Q", 214, 14, 214, 28, "L", 214, 124, "Q", 214, 138,
                                                 200, 138, "L", 70, 138, "L", 30, 166, "L", 44, 138, "L", 20, 138, "Q", 6, 138,
                                                 6, 124, "L", 6, 28, "Q", 6, 14, 20, 14, "Z"), SHELL, 5), 170))
    wishes = [lambda: put(jukebox, 0, 10, 0.62, "open", True),
              lambda: put(capsule_machine, 0, 70, 0.42, True, "open", True),
              lambda: put(boot, -34, 0, 0.55) + put(boot, 34, 0, 0.55),
              lambda: put(ship_bell, 0, 16, 0.75, True, 12),
              lambda: put(calliope, 0, 40, 0.44, True) + put(music_note, 70, -80, 0.9)]
    for i, draw in enumerate(wishes):
        save_picture("wish_%d" % i, document(120, put(draw, 60, 60, 1.0)))


def card():
    """The stage's card on the stage-select grid: the Fortune Finch in its
    booth on the pier at dusk."""
    body = sky_and_sea(52) + railing(66, 0, 300, 40) + rect(0, 80, 300, 20, DRIFT, 0, 0)
    body += put(fortune_booth, 150, 46, 0.2) + put(gull, 250, 40, 0.4) + put(sailboat, 60, 50, 0.5)
    save_picture("card", document(300, body, 170))


item_pictures()
room_01_views()
booth_views()
room_02_views()
room_03_views()
room_04_views()
room_05_views()
room_06_views()
room_07_views()
room_08_views()
room_09_views()
scene_pictures()
view_box()
view_shutter_loft()
view_viewer()
view_capsule()
view_kiosk()
view_calliope()
view_pier_end()
view_shed_and_jukebox()
view_claw()
balloons()
card()
