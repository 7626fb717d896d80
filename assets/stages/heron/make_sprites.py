"""Heron's pictures, assets/sprites/heron/: every room view and its states,
the close-ups, animation frames, dial faces and item pictures.

Each thing is drawn once, centred on its own origin, and placed at the room
coordinates of heron_layout.py, where the scene puts its hot spot, so it looks
the same in its room and in its close-up. Regenerate with `make stages`."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heron_layout as L  # noqa: E402

from stagekit import palette  # noqa: E402
from stagekit.item_pictures import closeup_frame, save_item_pictures  # noqa: E402
from stagekit.outline import COLOUR as INK, SMALL_WIDTH, outline  # noqa: E402
from stagekit.palette import highlight, shade  # noqa: E402
from stagekit.room_view import place, save_view, to_pixels  # noqa: E402
from stagekit.shapes import glint, star  # noqa: E402
from stagekit.stage import save_picture  # noqa: E402
from stagekit.svg import circle, document, ellipse, faded, group, line, moved, num, path, polygon, rect  # noqa: E402

NIGHT, MARSH, REED, CEDAR, LANTERN, LOTUS, HERON, MOON = palette.use(
    night="#243B55", marsh="#3E7C74", reed="#C9B46A", cedar="#8B5A3C", lantern="#F2A93B", lotus="#E27D8E",
    heron="#9AAFC2", moon="#F3EEDC", highlight="moon")

_gradients = [0]


def glow(cx, cy, r, colour=LANTERN, strength=0.55):
    """A soft round light (a radial gradient in user space) centred on (cx, cy)."""
    _gradients[0] += 1
    gid = "glow%d" % _gradients[0]
    return ('<defs><radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
            '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/><stop offset="100%%" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient></defs><circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>'
            % (gid, num(cx), num(cy), num(r), colour, strength, colour, num(cx), num(cy), num(r), gid))


def stroke(d, width, colour, edge=True):
    """A thick open stroke with the outline round it (necks, ropes, handles)."""
    from stagekit.outline import width as ow
    out = path(d, "none", width + 2 * ow(), outline_colour=INK) if edge else ""
    return out + path(d, "none", width, outline_colour=colour)


def ring(cx, cy, rx, ry, width, colour, opacity=None):
    """An unfilled ellipse stroked in a colour of its own."""
    op = ' opacity="%s"' % opacity if opacity is not None else ""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s"%s/>'
            % (num(cx), num(cy), num(rx), num(ry), colour, num(width), op))


def save_crop(name, rect, body):
    """Saves picture `name`: the part inside rect (room coordinates) of the
    whole view that body draws."""
    x, y, w, h = rect
    px, py = to_pixels(x - w / 2, y + h / 2)
    save_picture(name, document(w, group(body, "translate(%s,%s)" % (num(-px), num(-py))), h))


def save_chains(view, draw):
    """The overlay pictures of a main view: draw(cleared) draws the whole view
    with the flags in `cleared` (a list, in order) cleared."""
    for rect, chain in L.OVERLAY_CHAINS[view]:
        for i, (flag, name) in enumerate(chain):
            save_crop(name, rect, draw([f for f, _ in chain[:i + 1]]))


def P(x, y):
    return to_pixels(x, y)


def mirror(body):
    return group(body, "scale(-1,1)")


def dots(cx, cy, n, r=7, gap=20, colour=INK):
    """n pips in one row, centred: the way counts are shown on dials and cards."""
    x0 = cx - (n - 1) * gap / 2
    return "".join(circle(x0 + i * gap, cy, r, colour, 0) for i in range(n))


def pips(n, r=9, colour=INK):
    """The pips of a die face for 1 to 6, centred on (0, 0)."""
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    return "".join(circle(a * 2.6 * r, b * 2.6 * r, r, colour, 0) for a, b in spots)


# ---------------------------------------------------------------- scenery


def reeds(x0, y_base, width, height, n=9, colour=REED, seed=1, heads=True):
    """A clump of reeds standing on y_base between x0 and x0 + width."""
    g = ""
    for i in range(n):
        t = (i * 37 + seed * 11) % 100 / 100.0
        x = x0 + width * (i + 0.5) / n + (t - 0.5) * width / n
        h = height * (0.65 + 0.35 * ((i * 53 + seed * 7) % 100) / 100.0)
        lean = (t - 0.5) * 18
        g += path("M%s %s Q%s %s %s %s" % (num(x), num(y_base), num(x + lean * 0.3), num(y_base - h * 0.6),
                                             num(x + lean), num(y_base - h)), "none", 3.5, outline_colour=colour)
        if heads and i % 2 == 0:
            g += ellipse(x + lean, y_base - h - 8, 5, 13, CEDAR, 0)
    return g


def heron_far(x, y, s=1.0):
    """A distant heron standing in the shallows: a silhouette in the moonlight."""
    return (path("M%s %s q%s %s %s %s q%s %s %s %s z" % (num(x - 14 * s), num(y - 26 * s), num(10 * s), num(-14 * s),
                                                      num(28 * s), num(-4 * s), num(-6 * s), num(14 * s), num(-28 * s), num(4 * s)), NIGHT, 0)
            + path("M%s %s q%s %s %s %s" % (num(x - 12 * s), num(y - 28 * s), num(-10 * s), num(-14 * s), num(-2 * s), num(-32 * s)),
                   "none", 3 * s, outline_colour=NIGHT)
            + line(x - 14 * s, y - 60 * s, x - 30 * s, y - 58 * s, 2.5 * s, NIGHT)
            + line(x - 2 * s, y - 22 * s, x - 2 * s, y, 2 * s, NIGHT) + line(x + 4 * s, y - 22 * s, x + 6 * s, y, 2 * s, NIGHT))


def marsh_night(w, h, moon=(0.75, 0.25), far_herons=True, fireflies=True, dawn=False):
    """The marsh outside at night (or at first light), filling (0, 0)-(w, h)."""
    sky_top, sky_low = (NIGHT, MARSH) if not dawn else (HERON, LOTUS)
    _gradients[0] += 1
    gid = "sky%d" % _gradients[0]
    g = ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%s">'
         '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient></defs>'
         % (gid, num(h * 0.62), sky_top, sky_low))
    g += '<rect x="0" y="0" width="%s" height="%s" fill="url(#%s)"/>' % (num(w), num(h), gid)
    mx, my = w * moon[0], h * moon[1]
    g += glow(mx, my, min(w, h) * 0.35, MOON, 0.35) + circle(mx, my, min(w, h) * 0.08, MOON, 0)
    if dawn:
        g += glow(w * 0.3, h * 0.62, w * 0.5, LANTERN, 0.5)
    g += rect(0, h * 0.62, w, h * 0.38, MARSH, 0, 0)
    g += rect(0, h * 0.62, w, h * 0.38, NIGHT, 0, 0, 0.35 if not dawn else 0.1)
    g += rect(mx - w * 0.05, h * 0.66, w * 0.1, 3, MOON, 1.5, 0, 0.6) + rect(mx - w * 0.08, h * 0.72, w * 0.16, 3, MOON, 1.5, 0, 0.4)
    g += reeds(-10, h * 0.66, w * 0.3, h * 0.32, 8, NIGHT, 3) + reeds(w * 0.72, h * 0.68, w * 0.3, h * 0.36, 8, NIGHT, 5)
    if far_herons:
        g += heron_far(w * 0.45, h * 0.69, min(w, h) / 260) + heron_far(w * 0.6, h * 0.67, min(w, h) / 360)
    if fireflies:
        for i in range(7):
            fx, fy = w * ((i * 0.137 + 0.11) % 1), h * (0.45 + (i * 0.211 % 0.35))
            g += circle(fx, fy, 3, LANTERN, 0) + glow(fx, fy, 10, LANTERN, 0.6)
    return g


def window(x, y, w, h, inner=None, bars=True):
    """A window at pixel (x, y) (its top left) with the marsh outside."""
    body = inner if inner is not None else marsh_night(w, h)
    g = moved(body, x, y)
    g += rect(x, y, w, h, "none", 0)
    if bars:
        g += line(x + w / 2, y, x + w / 2, y + h, 7, CEDAR) + line(x, y + h / 2, x + w, y + h / 2, 7, CEDAR)
    g += rect(x - 12, y - 12, w + 24, 14, CEDAR, 3) + rect(x - 16, y + h - 2, w + 32, 16, CEDAR, 3) + shade(x - 16, y + h + 6, w + 32, 8)
    g += rect(x - 12, y, 12, h, CEDAR, 0) + rect(x + w, y, 12, h, CEDAR, 0)
    return g


def plank_wall(top=0, bottom=720, tone=CEDAR, step=64, lit=(360, 250)):
    """A wall of upright cedar boards between pixel rows top and bottom."""
    g = rect(0, top, 720, bottom - top, tone, 0, 0)
    for i, x in enumerate(range(0, 720, step)):
        if i % 2:
            g += rect(x, top, step, bottom - top, INK, 0, 0, 0.06)
        g += line(x, top, x, bottom, 2.5, INK, 0.35)
        g += circle(x + step / 2, top + 40, 2.5, INK, 0, 0.4) + circle(x + step / 2, bottom - 30, 2.5, INK, 0, 0.4)
    if lit:
        g += glow(lit[0], lit[1], 420, LANTERN, 0.28)
    return g


def mat_floor(top=560, tone=REED):
    """A floor of woven reed mats from pixel row top down."""
    g = rect(0, top, 720, 720 - top, tone, 0, 0) + shade(0, top, 720, 720 - top)
    for i in range(1, 6):
        yy = top + (720 - top) * (i / 6.0) ** 1.4
        g += line(0, yy, 720, yy, 1.5, INK, 0.25)
    for x in range(-200, 920, 90):
        g += line(360 + (x - 360) * 0.55, top, x, 720, 2, INK, 0.3)
    g += rect(0, top - 8, 720, 12, CEDAR, 0, 0) + shade(0, top + 4, 720, 6)
    return g


def ceiling_beam(y=0, h=40):
    return rect(-10, y - 10, 740, h + 10, CEDAR, 0) + shade(-10, y, 740, h) + highlight(0, y + 4, 720, 5)


def room_base(floor=560, lit=(360, 250), wainscot=False):
    """A main wall of the stilt house: boards (with a reed screen along the
    foot of the kitchen's), a beam, the mat floor."""
    g = plank_wall(0, floor, lit=lit)
    if wainscot:
        g += reed_screen(floor - 170, floor)
    return g + ceiling_beam(0, 38) + mat_floor(floor)


def reed_screen(top, bottom):
    g = rect(0, top, 720, bottom - top, REED, 0, 0) + shade(0, bottom - 30, 720, 30)
    for x in range(6, 720, 12):
        g += line(x, top + 4, x, bottom, 1.5, INK, 0.22)
    for y in (top + (bottom - top) * 0.33, top + (bottom - top) * 0.66):
        g += line(0, y, 720, y, 3, CEDAR, 0.9)
    return g + rect(0, top - 8, 720, 12, CEDAR, 0) + highlight(0, top - 6, 720, 3)


def coat_pegs():
    """The keeper's raincoat and straw hat on their pegs."""
    g = rect(-80, -10, 160, 12, CEDAR, 3) + circle(-40, 6, 5, HERON) + circle(40, 6, 5, HERON)
    g += path("M-70 6 L -10 6 L 0 170 L -80 170 Z", MARSH) + path("M-60 6 L -40 40 L -20 6", "none", 3)
    g += line(-40, 40, -40, 160, 2, INK, 0.4) + circle(-44, 80, 3, INK, 0) + circle(-44, 110, 3, INK, 0)
    g += ellipse(40, 30, 46, 12, REED) + path("M14 28 Q 40 -6 66 28 Z", REED) + line(10, 30, 70, 30, 3, LOTUS)
    return g


def closeup_wall(tone=CEDAR, lit=(360, 300), step=96):
    return plank_wall(0, 720, tone, step, lit)


# ---------------------------------------------------------------- the heron
# Drawn facing left with its feet on (0, 0), about 300 units tall standing.

HEAD = {"up": (-42, -268), "hunch": (-40, -178), "low": (-70, -200), "stretch": (-64, -290)}
NECK = {"up": "M-42 -148 C -78 -188, -8 -222, -40 -258",
        "hunch": "M-42 -148 C -60 -160, -44 -172, -38 -170",
        "low": "M-42 -148 C -70 -170, -60 -196, -66 -196",
        "stretch": "M-42 -148 C -70 -200, -40 -250, -60 -282"}


def heron_head(hx, hy, eye="open", beak=None, open_beak=False):
    g = ellipse(hx, hy, 24, 18, MOON)
    # black crest from the eye to the plume
    g += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(hx - 4), num(hy - 12), num(hx + 26), num(hy - 16), num(hx + 64), num(hy - 4),
                                                  num(hx + 28), num(hy - 6), num(hx - 2), num(hy - 4)), NIGHT, 0)
    if open_beak:
        g += polygon([(hx - 18, hy - 4), (hx - 86, hy - 14), (hx - 18, hy + 2)], LANTERN)
        g += polygon([(hx - 18, hy + 4), (hx - 80, hy + 14), (hx - 18, hy + 10)], LANTERN)
    else:
        g += polygon([(hx - 18, hy - 5), (hx - 88, hy + 2), (hx - 18, hy + 9)], LANTERN)
        g += line(hx - 20, hy + 2, hx - 70, hy + 3, 2, INK, 0.6)
    if eye == "open":
        g += circle(hx - 6, hy - 3, 5, LANTERN, 2) + circle(hx - 7, hy - 3, 2.2, INK, 0)
    elif eye == "sad":
        g += circle(hx - 6, hy - 2, 5, LANTERN, 2) + circle(hx - 7, hy - 1, 2.2, INK, 0) + line(hx - 13, hy - 9, hx + 1, hy - 6, 3)
    elif eye == "happy":
        g += path("M%s %s q%s %s %s 0" % (num(hx - 12), num(hy - 1), num(6), num(-8), num(12)), "none", 3)
    if beak:
        g += place_local(beak, hx - 92, hy + 2)
    return g


def place_local(draw, x, y, s=0.5):
    """A small thing held in the beak: draw() at (x, y), scaled."""
    return moved(draw(), x, y, s)


def heron(pose="up", eye="open", legs="two", wings="folded", shawl=False, beak=None, open_beak=False):
    """The old grey heron. pose: up, hunch, low, stretch (its neck); legs: two,
    one (the hurt leg lifted), none (sitting); wings: folded, spread."""
    g = ""
    if legs == "two":
        g += line(-4, -104, -12, 0, 7, INK) + line(-4, -104, -12, 0, 4, REED)
        g += line(16, -104, 20, 0, 7, INK) + line(16, -104, 20, 0, 4, REED)
        g += line(-30, 0, 4, 0, 4, REED) + line(8, 0, 36, 0, 4, REED)
    elif legs == "one":
        g += line(10, -104, 8, 0, 7, INK) + line(10, -104, 8, 0, 4, REED) + line(-6, 0, 26, 0, 4, REED)
        # the hurt leg drawn up under the body, its cut shown
        g += path("M-6 -104 L-30 -66 L-12 -40", "none", 7) + path("M-6 -104 L-30 -66 L-12 -40", "none", 4, outline_colour=REED)
        g += line(-26 -2, -76, -22, -64, 5, LOTUS)
    if wings == "spread":
        g += polygon([(-20, -160), (-150, -300), (-60, -250), (30, -170)], HERON)
        g += polygon([(-150, -300), (-110, -300), (-60, -250)], NIGHT)
        g += polygon([(20, -160), (150, -310), (110, -250), (70, -160)], HERON)
        g += polygon([(150, -310), (170, -280), (110, -250)], NIGHT)
    # body and tail
    g += path("M-56 -150 C -52 -190, 34 -194, 62 -160 L 92 -118 C 44 -104, -20 -100, -46 -120 Z", HERON)
    g += path("M-40 -122 C -20 -104, 30 -106, 60 -116", "none", 2, outline_colour=INK) if legs != "none" else ""
    if wings == "folded":
        g += path("M-18 -162 C 22 -182, 64 -166, 86 -122 C 44 -116, 2 -120, -22 -138 Z", HERON)
        g += path("M-18 -162 C 22 -182, 64 -166, 86 -122 C 44 -116, 2 -120, -22 -138 Z", NIGHT, 0, 0.28)
        g += path("M40 -128 L 96 -116 L 70 -136 Z", NIGHT)
    g += highlight(-40, -176, 50, 8, 4)
    # the neck, a thick pale stroke with a dark stripe down its front
    g += stroke(NECK[pose], 26, MOON)
    hx, hy = HEAD[pose]
    if pose in ("up", "stretch"):
        g += path(NECK[pose], "none", 3, outline_colour=NIGHT, opacity=0.35)
    g += heron_head(hx, hy, eye, beak, open_beak)
    if shawl:
        g += path("M-64 -168 C -30 -196, 40 -192, 70 -150 L 50 -112 C 10 -132, -30 -132, -58 -120 Z", LOTUS)
        for i in range(4):
            g += path("M%s %s q 30 -12 60 4" % (num(-50 + i * 6), num(-160 + i * 12)), "none", 3, outline_colour=MOON, opacity=0.7)
        g += polygon([(50, -112), (62, -84), (70, -112)], LOTUS) + polygon([(30, -118), (36, -88), (48, -114)], LOTUS)
    return g


def heron_facing_right(**kw):
    return mirror(heron(**kw))


def heron_flying(s=1.0):
    """The heron in flight, neck drawn back, legs trailing: for the opening and the ending."""
    g = polygon([(-10, -20), (-140, -120), (-60, -110), (20, -30)], HERON) + polygon([(-140, -120), (-110, -128), (-60, -110)], NIGHT)
    g += ellipse(0, 0, 70, 24, HERON)
    g += polygon([(10, -20), (120, -130), (90, -70), (50, -10)], HERON) + polygon([(120, -130), (130, -100), (90, -70)], NIGHT)
    g += line(60, 6, 150, 20, 7) + line(60, 6, 150, 20, 4, REED)
    g += stroke("M-60 -6 C -80 -20, -70 -34, -86 -30", 20, MOON)
    g += heron_head(-90, -32)
    return g


# ---------------------------------------------------------------- marsh creatures, as painted or carved
# Each about 60 units across, centred on (0, 0).


def frog(fill=MARSH, edge=None):
    g = ellipse(0, 6, 28, 20, fill, edge)
    g += circle(-14, -12, 9, fill, edge) + circle(14, -12, 9, fill, edge)
    g += circle(-14, -13, 4, INK, 0) + circle(14, -13, 4, INK, 0)
    g += path("M-26 20 q-10 4 -6 -8 M26 20 q10 4 6 -8", "none", 4 if edge is None else edge, outline_colour=fill if edge == 0 else INK)
    g += path("M-10 12 q10 6 20 0", "none", 2.5)
    return g


def turtle(fill=MARSH, edge=None):
    g = ellipse(-30, 2, 10, 8, fill, edge) + ellipse(24, 14, 7, 5, fill, edge) + ellipse(-16, 16, 7, 5, fill, edge)
    g += ellipse(20, -8, 6, 5, fill, edge) + ellipse(-18, -10, 6, 5, fill, edge)
    g += path("M-26 6 C -22 -26, 22 -26, 26 6 Z", fill, edge)
    g += path("M-12 -12 L 0 -4 L 12 -12 M 0 -4 L 0 6", "none", 2.5)
    g += circle(-34, 0, 2, INK, 0)
    return g


def dragonfly(fill=MARSH, edge=None):
    g = ellipse(-16, -8, 16, 6, fill, edge, 0.9) + ellipse(16, -8, 16, 6, fill, edge, 0.9)
    g += ellipse(-14, 4, 13, 5, fill, edge, 0.9) + ellipse(14, 4, 13, 5, fill, edge, 0.9)
    g += rect(-3, -12, 6, 40, fill, 3, edge) + circle(0, -14, 6, fill, edge)
    return g


def fish(fill=HERON, edge=None):
    g = polygon([(22, 0), (36, -12), (36, 12)], fill, edge)
    g += ellipse(0, 0, 26, 12, fill, edge) + circle(-14, -3, 2.5, INK, 0)
    g += path("M4 -8 q4 8 0 16", "none", 2)
    return g


def moon_icon(phase="crescent", fill=MOON, edge=None):
    """A moon phase: new (a dark disc with a rim), crescent, half, full."""
    if phase == "full":
        return circle(0, 0, 24, fill, edge)
    if phase == "new":
        return circle(0, 0, 24, NIGHT, edge) + circle(0, 0, 20, "none", 2, 0.6)
    if phase == "half":
        return circle(0, 0, 24, NIGHT, edge) + path("M0 -24 A24 24 0 0 1 0 24 Z", fill, 0)
    return circle(0, 0, 24, NIGHT, edge) + path("M0 -24 A24 24 0 0 1 0 24 A9 24 0 0 0 0 -24 Z", fill, 0)


def lotus(fill=LOTUS, edge=None):
    g = ellipse(0, 14, 30, 8, MARSH, edge)
    for a in (-50, -25, 0, 25, 50):
        g += group(ellipse(0, -12, 8, 20, fill, edge), "rotate(%d 0 8)" % a)
    g += circle(0, 6, 5, LANTERN, 0)
    return g


def shrimp(fill=LOTUS, edge=None):
    g = path("M-24 -4 C -20 -22, 20 -22, 24 0 C 20 14, 4 18, -6 10 C 4 6, 10 0, 6 -6 C 0 -10, -14 -8, -24 -4 Z", fill, edge)
    g += line(-22, -8, -40, -22, 2) + line(-22, -4, -42, -10, 2) + circle(-16, -8, 2.5, INK, 0)
    for x in (-6, 4, 14):
        g += line(x, -14, x + 2, -4, 1.5, INK, 0.5)
    return g


CREATURES = {"frog": frog, "turtle": turtle, "dragonfly": dragonfly, "fish": fish, "lotus": lotus, "shrimp": shrimp}


def creature(kind, fill=None, edge=None, s=1.0):
    if kind.startswith("moon_"):
        return moved(moon_icon(kind[5:], MOON if fill is None else fill, edge), 0, 0, s)
    return moved(CREATURES[kind]() if fill is None else CREATURES[kind](fill, edge), 0, 0, s)


def figure(kind):
    """The keeper's carved wooden figures for the shelf stands (about 60 across)."""
    base = ellipse(0, 26, 30, 7, CEDAR)
    body = {"frog": frog(MARSH), "turtle": turtle(REED), "dragonfly": dragonfly(HERON)}[kind]
    return base + body + highlight(-18, -14, 10, 4, 2)


# ---------------------------------------------------------------- Room_01 things

MOONS = ["new", "crescent", "half", "full"]  # the key box's dial faces, in order
LOG_MOONS = ["half", "full", "crescent", "new"]  # the keeper's log, left to right: the key box's answer


def key_box(open_=False, key=False):
    """The keeper's key box, 170 x 90, its lid latched, four moon dials in front."""
    g = ""
    if open_:
        g += rect(-82, -96, 164, 52, CEDAR, 6) + rect(-74, -90, 148, 40, NIGHT, 4, 0, 0.55)
    g += rect(-85, -45, 170, 90, CEDAR, 8) + shade(-85, 20, 170, 25, 8) + highlight(-78, -40, 156, 6, 3)
    g += rect(-85, -45, 170, 18, REED, 6)
    for i, x in enumerate((-54, -18, 18, 54)):
        g += circle(x, 8, 13, LANTERN) + circle(x, 8, 8, NIGHT, 0, 0.7)
    if open_:
        g += rect(-70, -60, 140, 18, LOTUS, 4) + (moved(brass_key(), 0, -52, 0.35) if key else "")
    else:
        g += rect(-12, -52, 24, 22, LANTERN, 4) + circle(0, -40, 4, INK, 0)
    return g


def brass_key(fill=LANTERN):
    """A large brass door key, 160 across, bow at the left."""
    g = circle(-56, 0, 26, fill) + circle(-56, 0, 11, INK, 0, 0.8)
    g += rect(-32, -8, 110, 16, fill, 5) + rect(50, 6, 12, 22, fill, 3) + rect(68, 6, 10, 16, fill, 3)
    return g + highlight(-26, -6, 90, 4, 2)


def lantern(lit=True, painted=True):
    """A paper lantern hanging from its cord, 70 x 96; round it are painted, left
    to right, a dragonfly, a frog and a turtle (the order of the shelf stands)."""
    g = line(0, -90, 0, -52, 3)
    if lit:
        g += glow(0, 0, 110, LANTERN, 0.45)
    g += rect(-26, -54, 52, 10, CEDAR, 3)
    g += path("M-26 -44 C -44 -20, -44 20, -26 44 L 26 44 C 44 20, 44 -20, 26 -44 Z", LANTERN if lit else MOON)
    if lit:
        g += path("M-18 -40 C -30 -20, -30 20, -18 40 L 18 40 C 30 20, 30 -20, 18 -40 Z", MOON, 0, 0.55)
    for yy in (-26, -8, 10, 28):
        g += line(-36, yy, 36, yy, 1.2, INK, 0.35)
    if painted:
        for kind, x in (("dragonfly", -23), ("frog", 0), ("turtle", 23)):
            g += moved(CREATURES[kind](NIGHT, 0), x, -4, 0.33)
    g += rect(-24, 44, 48, 10, CEDAR, 3) + line(0, 54, 0, 66, 3) + circle(0, 70, 5, LOTUS)
    if not lit:
        g += path("M-26 -44 C -44 -20, -44 20, -26 44 L 26 44 C 44 20, 44 -20, 26 -44 Z", NIGHT, 0, 0.35)
    return g


def keeper_drawing(w=240, h=180):
    """The keeper's drawing of the heron in the shallows, on paper: three fish
    in the water, six bulrushes, two frogs on a log (the tool chest's counts)."""
    g = rect(-w / 2, -h / 2, w, h, MOON, 4) + rect(-w / 2, -h / 2, w, h, REED, 4, 0, 0.15)
    g += rect(-w / 2 + 6, 40, w - 12, 44, MARSH, 2, 0, 0.35) + line(-w / 2 + 6, 40, w / 2 - 6, 40, 2.5, NIGHT, 0.8)
    g += moved(mirror(heron(pose="up")), -88, 44, 0.37)
    for i in range(6):
        x = -22 + i * 17
        g += path("M%s 40 Q %s 0 %s -44" % (num(x), num(x + 3), num(x + 1)), "none", 3, outline_colour=NIGHT)
        g += rect(x - 4, -62, 9, 22, CEDAR, 4, 2)
    for x in (-70, -20, 30):
        g += moved(fish(HERON, 2.5), x, 66, 0.6)
    g += rect(68, 52, 50, 12, CEDAR, 5, 2)
    for x in (82, 106):
        g += moved(frog(MARSH, 2.5), x, 42, 0.4)
    return g


def picture_frame(state="empty"):
    """The frame on the wall by the heron's box, 110 x 90: empty (a pale patch)
    or with the keeper's drawing in it."""
    g = rect(-55, -45, 110, 90, CEDAR, 4) + highlight(-50, -42, 100, 4, 2)
    if state == "empty":
        g += rect(-43, -33, 86, 66, REED, 2) + rect(-43, -33, 86, 66, NIGHT, 2, 0, 0.35)
    else:
        g += moved(keeper_drawing(), 0, 0, 0.36)
    return g + line(-24, -45, 0, -62, 2) + line(24, -45, 0, -62, 2) + circle(0, -62, 3, INK, 0)


def balloon(inner="", tail="left"):
    """A speech balloon 180 x 110 (its tail below, to the left or the right),
    with what the heron wants in it."""
    d = "M-90 -50 Q -90 -62 -78 -62 L 78 -62 Q 90 -62 90 -50 L 90 30 Q 90 42 78 42 L -30 42 L -70 66 L -54 42 L -78 42 Q -90 42 -90 30 Z"
    g = path(d, MOON) if tail == "left" else mirror(path(d, MOON))
    return g + inner


def door(state="shut"):
    """The front door, 220 x 400: shut, with its heavy lock, or open onto the marsh."""
    g = rect(-122, -212, 244, 424, CEDAR, 4) + shade(-122, -212, 244, 424, 4)
    if state == "open":
        g += moved(marsh_night(220, 400, (0.7, 0.2)), -110, -200)
        g += rect(-110, 120, 220, 80, CEDAR, 0) + shade(-110, 120, 220, 10)  # the jetty
        for x in range(-100, 110, 36):
            g += line(x, 120, x - 8, 200, 2, INK, 0.5)
        g += moved(boat(), 40, 112, 0.55)
        g += polygon([(-110, -200), (-150, -220), (-150, 230), (-110, 200)], CEDAR) + shade(-150, -220, 40, 450)
        return g
    g += rect(-110, -200, 220, 400, CEDAR, 4)
    for x in (-55, 0, 55):
        g += line(x, -198, x, 198, 2.5, INK, 0.45)
    for y in (-150, 140):
        g += rect(-110, y - 9, 220, 18, HERON, 2) + circle(-96, y, 4, INK, 0) + circle(96, y, 4, INK, 0)
    g += rect(-72, -170, 60, 50, MARSH, 3) + line(-42, -170, -42, -120, 2) + rect(-72, -170, 60, 50, NIGHT, 3, 0, 0.45)
    g += rect(40, -34, 56, 80, HERON, 6) + shade(40, 16, 56, 30, 6)
    g += moved(heron_keyhole(), 68, 4, 1.0)
    return g + highlight(-104, -196, 8, 390, 3)


def heron_keyhole():
    return circle(0, -10, 8, INK, 0) + polygon([(-5, -6), (5, -6), (8, 18), (-8, 18)], INK, 0)


def boat():
    g = path("M-140 -10 L 140 -10 L 110 30 L -110 30 Z", CEDAR) + shade(-120, 10, 240, 20)
    g += line(-60, -10, -90, -60, 5) + line(-60, -10, -90, -60, 3, REED)
    return g + rect(-140, -16, 280, 8, REED, 3)


def fishing_hatch(net=False, state="plain"):
    """The fishing hatch in the floor, 220 x 70 seen from the room: the lid
    propped up, dark water below; a net on its rim once it has been used."""
    g = rect(-110, -40, 220, 28, CEDAR, 3) + shade(-110, -22, 220, 10)  # the propped lid
    g += path("M-110 -12 L 110 -12 L 126 34 L -126 34 Z", CEDAR)
    g += path("M-96 -6 L 96 -6 L 108 26 L -108 26 Z", MARSH) + path("M-96 -6 L 96 -6 L 108 26 L -108 26 Z", NIGHT, 0, 0.45)
    g += path("M-60 10 q20 -6 40 0 M 20 16 q20 -6 40 0", "none", 2, outline_colour=MOON, opacity=0.5)
    if net:
        g += moved(net_shape(), 130, 6, 0.4)
    return g


def net_shape(catch=False):
    """The landing net: a hoop on a bamboo pole, 300 long, the hoop at the left."""
    g = line(40, 0, 170, 0, 10) + line(40, 0, 170, 0, 6, REED)
    g += ring(-20, 0, 60, 40, 9, INK) + ring(-20, 0, 60, 40, 5, HERON)
    for i in range(-2, 3):
        g += line(-20 + i * 22, -38, -20 + i * 20, 38, 1.5, INK, 0.5)
    for j in (-20, 0, 20):
        g += line(-76, j, 36, j, 1.5, INK, 0.5)
    if catch:
        g += moved(shrimp(), -20, 0, 0.9)
    return g


def tackle_basket(knife=True, lid_open=False):
    """The keeper's wicker tackle basket, 120 x 90."""
    g = path("M-60 -20 L 60 -20 L 50 45 L -50 45 Z", REED) + shade(-55, 20, 110, 25)
    for x in range(-48, 60, 16):
        g += line(x, -18, x * 0.85, 44, 1.5, INK, 0.4)
    for y in (0, 20):
        g += line(-58, y, 58, y, 1.5, INK, 0.4)
    if lid_open:
        g += path("M-60 -20 L 60 -20 L 70 -48 L -50 -50 Z", REED) + line(-60, -20, 60, -20, 3)
    else:
        g += rect(-64, -30, 128, 14, REED, 4)
    g += circle(30, -44, 8, LOTUS) + circle(30, -44, 8, MOON, 0, 0) + line(30, -52, 30, -64, 2)
    if knife:
        g += moved(fish_knife(), -10, -26, 0.45)
    return g


def fish_knife():
    """A fish knife, 200 long, blade to the right."""
    g = rect(-100, -12, 90, 24, CEDAR, 8) + circle(-86, 0, 3, REED, 0) + circle(-40, 0, 3, REED, 0)
    g += path("M-10 -10 L 96 -4 Q 104 0 96 6 L -10 10 Z", HERON) + highlight(0, -6, 80, 3, 1)
    return g


def porthole(r=46):
    """A small round window on the marsh at night."""
    body = moved(marsh_night(2 * r, 2 * r, (0.6, 0.3), far_herons=False), -r, -r)
    return circle(0, 0, r + 12, CEDAR) + circle(0, 0, r, NIGHT) + body + ring(0, 0, r + 2, r + 2, 8, CEDAR) + line(-r, 0, r, 0, 5, CEDAR)


def hanging_net():
    """A fishing net hung up to dry, with floats along its top."""
    g = path("M-60 -40 Q 0 -30 60 -40 L 40 60 Q 0 80 -40 60 Z", REED, None, 0.55)
    for i in range(-2, 3):
        g += line(-50 + i * 4 + 50 + i * 20, -38, i * 12, 66, 1.5, INK, 0.4)
    for y in (-10, 20, 48):
        g += line(-52, y, 52, y, 1.5, INK, 0.4)
    for x in (-50, -16, 18, 50):
        g += circle(x, -40, 7, LOTUS)
    return g + line(-70, -44, 70, -44, 3)


def oars():
    g = ""
    for a in (-22, 22):
        o = rect(-5, -120, 10, 180, REED, 4) + path("M-16 60 L 16 60 L 12 130 Q 0 140 -12 130 Z", REED)
        g += group(o, "rotate(%d)" % a)
    return g


def rope_coil():
    g = ""
    for r in (34, 26, 18):
        g += ring(0, 0, r + 8, r, 8, INK) + ring(0, 0, r + 8, r, 4.5, REED)
    return g + line(-4, -40, -4, -60, 4)


def float_shelf():
    """A shelf of fishing floats and a lidded jar: the fisherman's clutter."""
    g = rect(-90, 20, 180, 10, CEDAR, 2) + line(-80, 30, -70, 44, 4) + line(80, 30, 70, 44, 4)
    for x, c in ((-64, LOTUS), (-36, MARSH), (-8, LOTUS)):
        g += ellipse(x, 4, 11, 16, c) + rect(x - 11, 2, 22, 4, MOON, 0, 0) + line(x, -12, x, -22, 2)
    g += rect(20, -22, 50, 42, HERON, 6) + rect(16, -28, 58, 10, CEDAR, 3)
    return g


# ---------------------------------------------------------------- Room_01 and the heron's close-up

# The heron on its box, by the gifts it has had: a hungry, b fed (fish),
# c the shrimp too (looking at the empty frame), d the drawing hung,
# e the shawl on (the hurt leg lifted), f healed, off the box.
HERON_STATES = {
    "a": dict(at=(-60, -91), right=False, kw=dict(pose="hunch", eye="sad")),
    "b": dict(at=(60, -91), right=False, kw=dict(pose="up")),
    "c": dict(at=(-60, -91), right=True, kw=dict(pose="up", eye="sad")),
    "d": dict(at=(-60, -91), right=True, kw=dict(pose="up", eye="happy")),
    "e": dict(at=(-60, -91), right=False, kw=dict(pose="up", legs="one", shawl=True, eye="sad")),
    "f": dict(at=(-205, -285), right=True, kw=dict(pose="up", shawl=True, eye="happy")),
}
CU_TO_MAIN = 0.55  # the close-up is the heron's corner of the door wall, 1.8 times larger
MAIN_ORIGIN = (100, -127)  # where the close-up's (0, -91) (the box top) lies in the door wall


def heron_in(state, scale, origin, **extra):
    st = HERON_STATES[state]
    kw = dict(st["kw"], **extra)
    x, y = st["at"]
    fn = heron_facing_right if st["right"] else heron
    return place(fn, origin[0] + x * scale, origin[1] + (y + 91) * scale, L.HERON_CU_SCALE * scale, **kw)


def heron_corner(state, box_open=False, lantern_lit=True, frame="empty", scale=1.0, origin=(0, -91), heron_kw=None):
    """The heron's corner at the close-up's scale (1.0) or the door wall's (0.4)."""
    ox, oy = origin
    g = place(lantern, ox - 215 * scale, oy + 241 * scale, 2.0 * scale, lantern_lit)
    g += place(picture_frame, ox + 215 * scale, oy + 211 * scale, 1.55 * scale, frame)
    g += place(key_box, ox, oy - 99 * scale, 2.2 * scale, box_open, False)
    if state:
        g += heron_in(state, scale, origin, **(heron_kw or {}))
    return g


def room_01(state="a", lantern_lit=False, frame="empty", door_state="shut", net=False, box_open=False):
    g = room_base(575, lit=(400, 330))
    g += place(oars, -320, 200, 0.7) + place(float_shelf, 215, 270, 0.9) + place(rope_coil, 295, 150, 0.7)
    g += place(porthole, 10, 250, 1.0) + place(hanging_net, -40, 130, 1.0)
    g += place(door, L.DOOR[0], L.DOOR[1], 1.0, door_state)
    g += place(tackle_basket, L.TACKLE[0], L.TACKLE[1], 1.0, False)  # its knife is seen only close up
    g += place(fishing_hatch, L.HATCH_MAIN[0], L.HATCH_MAIN[1], 1.0, net)
    g += heron_corner(state, box_open, lantern_lit, frame, CU_TO_MAIN, MAIN_ORIGIN)
    return g


GIFT_FLAGS = ["LogicFlag020", "LogicFlag021", "LogicFlag022", "LogicFlag023", "LogicFlag024"]


def room_01_in(cleared):
    """The door wall with these flags cleared (gifts, the key box, the net)."""
    gifts = sum(1 for f in GIFT_FLAGS if f in cleared)
    final = "LogicFlag015" in cleared
    return room_01("abcdef"[gifts], gifts >= 1, "drawing" if gifts >= 3 else "empty", "open" if final else "shut",
                   "LogicFlag028" in cleared, final)


def room_01_01(state, lantern_lit=True, frame="empty", box_open=False, heron_kw=None, extra=""):
    g = closeup_wall(lit=(145, 210) if lantern_lit else (360, 260))
    g += mat_floor(600)
    g += heron_corner(state, box_open, lantern_lit, frame, 1.0, (0, -91), heron_kw)
    return g + extra


def item_in_balloon(draw, s=0.9):
    return moved(draw(), 0, -10, s)


def save_room_01():
    lit = {"a": False}
    for st, frame in (("a", "empty"), ("b", "empty"), ("c", "empty"), ("d", "drawing"), ("e", "drawing"), ("f", "drawing")):
        save_view("room_01_01_" + st, room_01_01(st, lit.get(st, True), frame))
    save_view("room_01", room_01_in([]))
    save_chains("Room_01", room_01_in)
    save_crop("r0101_box_open", L.R0101_BOX, room_01_01("f", True, "drawing", box_open=True))


def salve_jar():
    """The keeper's salve: a squat pot with a leaf on its lid, 70 across."""
    g = path("M-30 -14 L 30 -14 L 26 28 Q 0 36 -26 28 Z", MOON) + shade(-28, 10, 56, 18)
    g += rect(-34, -26, 68, 16, LOTUS, 5) + path("M-6 -26 q 8 -22 24 -18 q -6 16 -24 18 z", MARSH)
    g += path("M-18 4 q 18 10 36 0", "none", 3, outline_colour=MARSH)
    return g


def shawl_folded():
    """The woollen shawl folded in two, its fringed ends loose at both sides."""
    g = ""
    for y in range(-15, 25, 10):  # the fringe, under the cloth
        g += stroke("M-60 %d L -82 %d" % (y, y + 6), 4, LOTUS) + stroke("M60 %d L 82 %d" % (y, y + 6), 4, LOTUS)
    g += path("M-64 -26 Q 0 -34 64 -26 Q 70 0 64 26 Q 0 34 -64 26 Q -70 0 -64 -26 Z", LOTUS)
    for x in (-44, -36, 36, 44):  # the woven bands near its ends
        g += line(x, -27, x, 27, 4, MOON, 0.7)
    g += path("M-66 0 Q 0 8 66 0", "none", 3, opacity=0.35)  # the fold
    return g + shade(-64, 4, 128, 20, 10)


def folded_paper():
    g = polygon([(-40, -28), (36, -34), (44, 24), (-34, 30)], MOON) + line(-36, 0, 40, -4, 2, INK, 0.5)
    return g + polygon([(4, -31), (40, -34), (42, -8)], REED) + rect(-30, 8, 50, 12, NIGHT, 2, 0, 0.35)


def heron_frames():
    """The opening and the five gifts, frame by frame, on the heron's close-up."""
    base = dict(lantern_lit=False)
    save_view("op_1", room_01_01("a", False) + glow(0, 360, 300, MOON, 0.4))
    save_view("op_2", room_01_01("a", False, heron_kw=dict(pose="up", eye="open")))
    save_view("op_3", room_01_01("a", False, heron_kw=dict(pose="stretch", eye="open", wings="spread", open_beak=True)))
    save_view("op_4", room_01_01("a", False, heron_kw=dict(pose="up", eye="sad", wings="spread")))
    save_view("op_5", room_01_01("a", **base))
    fish_in = lambda: moved(fish(HERON), 0, 0, 1.0)  # noqa: E731
    save_view("gift_fish_1", room_01_01("a", False, heron_kw=dict(pose="up", eye="open", beak=fish_in)))
    save_view("gift_fish_2", room_01_01("a", False, heron_kw=dict(pose="stretch", eye="happy")))
    save_view("gift_fish_3", room_01_01("b", True) + place(star_burst, -215, 260, 1.0))
    save_view("gift_shrimp_1", room_01_01("b", True, heron_kw=dict(beak=lambda: shrimp(), eye="happy")))
    save_view("gift_shrimp_2", room_01_01("b", True, heron_kw=dict(open_beak=True)) + place(folded_paper, 60, -60, 1.0))
    save_view("gift_shrimp_3", room_01_01("c", True) + place(folded_paper, 60, -70, 0.9))
    save_view("gift_drawing_1", room_01_01("c", True, "drawing") + place(star_burst, 215, 120, 1.6))
    save_view("gift_drawing_2", room_01_01("d", True, "drawing") + place(hearts, 40, 300, 1.0))
    save_view("gift_shawl_1", room_01_01("d", True, "drawing", heron_kw=dict(shawl=True)))
    save_view("gift_shawl_2", room_01_01("e", True, "drawing", heron_kw=dict(eye="open")))
    save_view("gift_salve_1", room_01_01("e", True, "drawing", heron_kw=dict(eye="happy")) + place(star_burst, -95, -5, 1.2))
    save_view("gift_salve_2", room_01_01(None, True, "drawing") + place(heron_flying, -120, -60, 1.0))
    save_view("gift_salve_3", room_01_01("f", True, "drawing") + place(little_key, -60, -268, 1.0) + glint(-20, 640, 16))


def star_burst():
    return "".join(star(math.cos(a) * 60, math.sin(a) * 60, 14, LANTERN) for a in (0.3, 1.5, 2.8, 4.1, 5.3))


def hearts():
    g = ""
    for x, y, s in ((-40, 0, 1.0), (20, -30, 0.8), (60, 10, 0.6)):
        g += moved(path("M0 10 C -30 -10, -10 -30, 0 -14 C 10 -30, 30 -10, 0 10 Z", LOTUS), x, y, s)
    return g


def little_key():
    """The little brass key the heron kept under its wing (the last drawer's), 70 across."""
    return moved(brass_key(), 0, 0, 0.42)


def balloons():
    save_picture("balloon_fish", document(180, moved(balloon(moved(fish(HERON), 0, -8, 1.6)), 90, 64), 130))
    save_picture("balloon_shrimp", document(180, moved(balloon(moved(shrimp(), 0, -10, 1.5)), 90, 64), 130))
    save_picture("balloon_shawl", document(180, mirror_doc(balloon(moved(shawl_folded(), 0, -10, 0.8), "right")), 130))
    save_picture("balloon_salve", document(180, moved(balloon(moved(salve_jar(), 0, -12, 1.0)), 90, 64), 130))


def mirror_doc(body):
    return moved(body, 90, 64)


def lantern_closeup(frog_inside=True):
    g = closeup_wall(lit=(360, 330))
    g += place(lantern, 0, 60, 5.0, True)
    if frog_inside:  # the carved frog sits on the lantern's floor: its shadow shows through the lit paper
        g += faded(place(lambda: frog(INK, 0), 0, -130, 1.6), 0.4)
    return g


def key_box_front(open_=False, key=False):
    """The key box seen close, its four moon dials (laid over as buttons) and latch."""
    g = closeup_wall(lit=(360, 200)) + mat_floor(640)
    g += rect(60, 150, 600, 470, CEDAR, 14) + shade(60, 500, 600, 120, 14) + highlight(76, 160, 568, 12, 6)
    g += rect(60, 150, 600, 70, REED, 12) + line(60, 220, 660, 220, 4)
    for x in (-210, -70, 70, 210):
        px, py = P(x, -20)
        g += circle(px, py, 62, LANTERN) + circle(px, py, 50, NIGHT, 0, 0.6)
    lx, ly = P(0, 170)
    if open_:
        g = closeup_wall(lit=(360, 200)) + mat_floor(640)
        g += rect(70, 20, 580, 150, CEDAR, 14) + rect(90, 40, 540, 110, NIGHT, 8, 0, 0.5)
        g += rect(60, 150, 600, 470, CEDAR, 14) + shade(60, 500, 600, 120, 14)
        g += rect(100, 170, 520, 110, LOTUS, 10) + shade(100, 250, 520, 30, 10)
        if key:
            g += place(brass_key, 0, 130, 1.6) + glint(520, 210, 20)
        for x in (-210, -70, 70, 210):
            px, py = P(x, -20)
            g += circle(px, py, 62, LANTERN) + circle(px, py, 50, NIGHT, 0, 0.6)
    else:
        g += rect(lx - 70, ly - 40, 140, 80, LANTERN, 12) + circle(lx, ly, 14, INK, 0) + highlight(lx - 60, ly - 34, 120, 8, 4)
    return g


def moon_dial(phase):
    """A face of the key box's dials: the moon in a brass ring (110 px)."""
    return document(110, circle(55, 55, 50, LANTERN) + circle(55, 55, 40, NIGHT, 3) + moved(moon_icon(phase), 55, 55, 1.45))


def heron_leg():
    """The heron's hurt leg, lifted under its shawl: a cut on the shin."""
    g = closeup_wall(lit=(360, 300))
    g += path("M-20 -20 L 740 -20 L 740 150 C 520 230, 220 230, -20 150 Z", HERON)
    g += path("M-20 100 C 200 180, 520 180, 740 100 L 740 -20 L -20 -20 Z", LOTUS)
    for i in range(6):
        g += path("M%d %d q 50 -14 100 4" % (40 + i * 115, 60 + (i % 2) * 24), "none", 5, outline_colour=MOON, opacity=0.7)
    g += stroke("M380 170 L 290 400 L 400 600", 46, REED)
    g += stroke("M400 600 L 330 650 M 400 600 L 410 690 M 400 600 L 480 640", 14, REED)
    g += path("M300 300 l 56 40 M 316 280 l 56 40 M 292 324 l 40 28", "none", 9, outline_colour=LOTUS)
    return g


def save_heron_closeups():
    heron_frames()
    balloons()
    save_view("room_01_01_01", lantern_closeup(True))
    save_view("room_01_01_01_empty", lantern_closeup(False))
    save_view("room_01_01_02", key_box_front())
    save_view("room_01_01_02_open", key_box_front(True))
    for ph in MOONS:
        save_picture("dial_moon_" + ph, moon_dial(ph))
    save_view("room_01_01_03", heron_leg())
    # the ending: the box opens, the key, the door, the marsh at first light
    save_view("end_1", key_box_front(True, True))
    save_view("end_2", closeup_wall(lit=(360, 330)) + place(brass_key, 0, 20, 2.6) + glint(520, 300, 24) + glint(200, 420, 16))
    save_view("end_3", door_view("open", moon=(0.7, 0.2)))
    save_view("end_4", outside_view(0.45))
    save_view("end_5", outside_view(0.75, dawn=True))


def door_view(state="shut", moon=(0.7, 0.2)):
    g = room_base(660, lit=(360, 320))
    g += place(door, 0, 20, 1.5, state)
    return g


def outside_view(heron_at=0.5, dawn=False):
    g = marsh_night(720, 720, (0.72, 0.22), far_herons=not dawn, fireflies=not dawn, dawn=dawn)
    g += rect(0, 560, 720, 160, CEDAR, 0) + shade(0, 560, 720, 16)
    for x in range(0, 720, 60):
        g += line(x, 560, x - 20, 720, 2.5, INK, 0.5)
    g += place(boat, 120, -150, 1.2)
    g += place(heron_flying, -300 + 600 * heron_at, 160 + 40 * heron_at, 0.7 - 0.3 * heron_at)
    return g


def hatch_closeup(state="shrimps"):
    """The fishing hatch from above: planks round a square of dark water.
    shrimps: the river shrimps swim below; caught: the net lies on the boards
    with one in it; empty: the net lies empty; the net's stir leaves silt."""
    g = rect(0, 0, 720, 720, CEDAR, 0, 0)
    for y in range(0, 720, 72):
        g += line(0, y, 720, y, 3, INK, 0.4)
    g += rect(130, 150, 460, 380, NIGHT, 10) + rect(150, 170, 420, 340, MARSH, 6) + rect(150, 170, 420, 340, NIGHT, 6, 0, 0.45)
    g += rect(130, 40, 460, 110, CEDAR, 8) + shade(130, 110, 460, 40, 8) + circle(360, 90, 10, HERON)  # the lid, propped open
    for x, y in ((260, 260), (420, 340), (300, 430)):
        g += path("M%d %d q 30 -10 60 0" % (x - 60, y + 40), "none", 2.5, outline_colour=MOON, opacity=0.4)
    if state == "shrimps":
        for x, y, s in ((250, 270, 1.3), (440, 330, 1.1), (320, 440, 1.2)):
            g += moved(faded(moved(shrimp(), 0, 0), 0.85), x, y, s)
    else:
        g += ellipse(260, 420, 110, 50, CEDAR, 0, 0.45) + ellipse(280, 440, 70, 28, REED, 0, 0.35)
        g += moved(net_shape(catch=(state == "caught")), 446, 550, 1.3)
    return g


def mud_closeup(key=True):
    """Under the hatch: the stilts in the mud, where the net's stir uncovered a rusty key."""
    g = marsh_underwater()
    if key:
        g += place(rusty_key, 40, -60, 1.6) + glint(470, 390, 18)
    return g


def marsh_underwater():
    g = rect(0, 0, 720, 720, MARSH, 0, 0) + rect(0, 0, 720, 720, NIGHT, 0, 0, 0.4)
    g += glow(360, 0, 500, MOON, 0.25)
    g += path("M0 470 C 200 430, 500 500, 720 450 L 720 720 L 0 720 Z", CEDAR) + shade(0, 470, 720, 250)
    for x in (120, 600):
        g += rect(x - 26, -10, 52, 520, CEDAR, 6) + shade(x + 6, -10, 20, 520)
    for x, y in ((200, 560), (520, 600), (380, 650)):
        g += ellipse(x, y, 40, 10, NIGHT, 0, 0.3)
    g += reeds(240, 500, 200, 180, 6, MARSH, 2, heads=False)
    return g


def rusty_key(fill=CEDAR):
    g = circle(-50, 0, 22, fill) + circle(-50, 0, 9, INK, 0, 0.8)
    g += rect(-30, -7, 96, 14, fill, 4) + rect(46, 5, 10, 18, fill, 2) + rect(60, 5, 8, 13, fill, 2)
    return g + circle(-8, 0, 4, LANTERN, 0, 0.5) + circle(20, 2, 3, LANTERN, 0, 0.5)


def tackle_closeup(knife=True):
    g = closeup_wall(lit=(360, 200)) + mat_floor(430)
    g += place(tackle_basket, 0, -60, 4.2, False, True)
    g += place(line_spool, -150, -10, 1.6) + place(lambda: ellipse(0, 0, 22, 34, LOTUS), 150, -10, 1.4)
    if knife:
        g += place(fish_knife, 40, 40, 1.5) + glint(560, 300, 16)
    return g


def line_spool():
    return ellipse(0, 0, 36, 36, CEDAR) + ellipse(0, 0, 24, 24, MOON) + circle(0, 0, 8, CEDAR)


def save_room_01_closeups():
    save_view("room_01_02", hatch_closeup("shrimps"))
    save_view("room_01_02_caught", hatch_closeup("caught"))
    save_view("room_01_02_empty", hatch_closeup("empty"))
    save_view("net_1", hatch_closeup("shrimps") + place(net_shape, 60, 20, 1.2))
    save_view("net_2", hatch_closeup("empty") + place(net_shape, 0, 120, 1.1, True)
              + place(lambda: path("M-60 0 q 30 -50 60 0 q 30 -50 60 0", "none", 5, outline_colour=MOON), -40, 30, 1.4))
    save_view("room_01_02_01", mud_closeup(True))
    save_view("room_01_02_01_empty", mud_closeup(False))
    save_view("room_01_03", tackle_closeup(True))
    save_view("room_01_03_empty", tackle_closeup(False))
    save_view("room_01_04", door_view("shut"))
    save_view("room_01_04_open", door_view("open"))


# ---------------------------------------------------------------- Room_02, the kitchen wall
# The sink corner is drawn at the scale of its close-up (Room_02_02), centred
# on (0, 0) with y down, and placed smaller in the kitchen wall.


def pump(handle=True, lever="up", spout_water=False):
    """The cast-iron hand pump, 120 x 300, its spout to the right; the
    handle's socket at the top right stays empty until the handle is fitted."""
    g = rect(-40, -20, 80, 200, HERON, 10) + shade(10, -20, 30, 200, 10) + highlight(-32, -10, 10, 170, 4)
    g += rect(-52, 170, 104, 24, HERON, 6) + rect(-30, -50, 60, 34, HERON, 8)
    g += path("M40 20 L 110 20 L 118 40 L 104 44 L 98 36 L 40 36 Z", HERON)
    g += rect(24, -64, 34, 30, NIGHT, 6) + circle(41, -49, 8, INK, 0)  # the socket
    if handle:
        if lever == "up":
            g += stroke("M40 -50 L 130 -130 L 170 -136", 16, NIGHT)
        else:
            g += stroke("M40 -50 L 140 -10 L 176 6", 16, NIGHT)
    if spout_water:
        g += path("M104 44 q 6 60 -2 130 l 14 0 q 4 -70 -2 -130 z", MOON, 0, 0.85)
    return g


def sink(water=False):
    g = rect(-200, -50, 400, 110, HERON, 12) + rect(-180, -36, 360, 70, NIGHT, 10, 0, 0.45) + shade(-200, 30, 400, 30, 12)
    if water:
        g += rect(-176, -10, 352, 40, MARSH, 8, 0) + line(-150, -6, 150, -6, 2, MOON, 0.5)
    g += rect(-190, 60, 30, 150, CEDAR, 4) + rect(160, 60, 30, 150, CEDAR, 4) + rect(-190, 120, 380, 14, CEDAR, 3)
    return g


def fish_basket(state="hanging"):
    """The fish basket: hanging (its rope tied to the hook above), or dropped
    (upright, its lid fallen open; what is inside cannot be seen from here)."""
    g = ""
    if state == "hanging":
        g += line(0, -230, 0, -60, 5) + line(0, -230, 0, -60, 3, REED)
    body = path("M-55 -60 L 55 -60 L 44 40 L -44 40 Z", REED)
    for x in range(-44, 50, 14):
        body += line(x, -58, x * 0.8, 38, 1.5, INK, 0.4)
    body += line(-52, -30, 52, -30, 1.5, INK, 0.4) + line(-48, 0, 48, 0, 1.5, INK, 0.4)
    if state == "hanging":
        body += path("M-60 -62 L 60 -62 L 50 -78 L -50 -78 Z", REED) + line(-30, -60, 0, -110, 3) + line(30, -60, 0, -110, 3)
        g += line(0, -110, 0, -60, 3)
    else:
        body += path("M55 -60 L 100 -20 L 96 -6 L 50 -46 Z", REED)
    return g + body


def card(index):
    """One of the four picture cards in the kitchen stand, 140 x 180: pips in
    the corner number it; each shows one thing of the marsh at night:
    1 the moon rising, 2 a fish leaping, 3 a frog singing, 4 a lotus opening."""
    kind = ["moon_full", "fish", "frog", "lotus"][index]
    g = rect(-70, -90, 140, 180, MOON, 8) + rect(-60, -80, 120, 130, NIGHT, 4)
    g += rect(-60, 20, 120, 30, MARSH, 0, 0)
    fills = {"moon_full": MOON, "fish": HERON, "frog": MARSH, "lotus": LOTUS}
    g += moved(creature(kind, fills[kind]), 0, -20, 1.3)
    if kind == "fish":
        g += path("M-40 26 q 20 -30 40 -10", "none", 3, outline_colour=MOON)
    if kind == "frog":
        g += path("M26 -48 q 10 -6 14 4 M 30 -58 q 14 -8 20 6", "none", 3, outline_colour=MOON)
    g += dots(0, 72, index + 1, 6, 18)
    return g


def card_stand(index=0):
    g = rect(-84, 70, 168, 24, CEDAR, 4) + rect(-84, -96, 12, 170, CEDAR, 3) + rect(72, -96, 12, 170, CEDAR, 3)
    for back in (3, 2, 1):
        g += rect(-70 + back * 3, -90 - back * 4, 140, 180, MOON, 8)
    return g + moved(card(index), 0, -10, 1.0)


def sink_corner(state="rope"):
    """The sink corner (Room_02_02), 720 x 720 around (0, 0): a window on the
    marsh, the pump, the stone sink, the fish basket, the picture cards."""
    g = window(-150, -330, 300, 190)
    g += rect(-360, -86, 720, 12, CEDAR, 0, 0)  # the beam the basket hangs from
    g += circle(50, -80, 9, HERON) + path("M50 -72 q 10 10 0 18", "none", 4)
    g += moved(sink(False), 0, 120, 1.0)
    g += moved(pump(handle=(state == "on")), -170, -20 + 20, 1.0)
    g += moved(fish_basket("hanging" if state == "rope" else "dropped"), 50, (-180 + 230 - 60) if state == "rope" else 110, 1.0)
    g += rect(150, -110, 170, 14, CEDAR, 3) + line(170, -96, 186, -80, 4) + line(300, -96, 284, -80, 4)
    g += moved(card_stand(0), 235, -200, 0.5)
    g += moved(ladle_rack(), -290, -200, 0.8)
    return g


def ladle_rack():
    g = rect(-50, -10, 100, 10, CEDAR, 3)
    for x in (-30, 0, 30):
        g += line(x, 0, x, 90, 4) + ellipse(x, 96, 10, 8, HERON)
    return g


def stove(kettle=True):
    """The iron stove, 160 x 200, its pipe going up; a kettle on top."""
    g = rect(-16, -340, 32, 240, NIGHT, 4) + shade(-16, -340, 12, 240)
    g += rect(-80, -100, 160, 200, NIGHT, 12) + rect(-80, -100, 160, 200, HERON, 12, 0, 0.25)
    g += rect(-56, -50, 112, 70, INK, 8) + rect(-50, -44, 100, 58, LANTERN, 6, 0, 0.6) + glow(0, -15, 80, LANTERN, 0.5)
    g += rect(-86, -110, 172, 16, HERON, 4) + rect(-70, 100, 20, 20, NIGHT, 3) + rect(50, 100, 20, 20, NIGHT, 3)
    if kettle:
        g += ellipse(-20, -136, 44, 30, HERON) + rect(-30, -176, 20, 14, HERON, 4) + path("M20 -140 L 50 -160", "none", 8)
        g += path("M-54 -150 q 34 -50 68 0", "none", 5)
    return g


def pantry(tin_open=False):
    """The pantry shelves, 260 x 520: jars of rice, dried beans and plums, sacks;
    the cake tin on the top shelf."""
    g = rect(-130, -260, 260, 520, CEDAR, 6) + rect(-118, -248, 236, 496, NIGHT, 4, 0, 0.4)
    for y in (-120, 20, 160):
        g += rect(-124, y, 248, 14, CEDAR, 3) + shade(-124, y + 10, 248, 8)
    g += moved(cake_tin(tin_open), 0, -154, 0.55)
    for x, c, h in ((-80, MOON, 70), (-20, REED, 80), (40, LOTUS, 60), (90, MOON, 50)):
        g += rect(x - 24, 20 - h, 48, h, c, 8) + rect(x - 26, 14 - h, 52, 12, CEDAR, 4) + highlight(x - 16, 26 - h, 8, h - 12, 3)
    for x in (-60, 50):
        g += path("M%d 160 q -10 -80 20 -90 l 40 0 q 30 10 20 90 z" % (x - 30), REED) + line(x - 10, 80, x + 30, 80, 4)
    g += rect(-90, 210, 180, 40, CEDAR, 4)
    return g


def cake_tin(open_=False, tongs=False):
    """The round cake tin, 240 x 130 seen from the front, its lid held by a small lock."""
    g = rect(-120, -40, 240, 110, HERON, 14) + shade(-120, 30, 240, 40, 14) + highlight(-110, -30, 220, 8, 4)
    g += path("M-70 0 q 20 -20 40 0 q 20 20 40 0 q 20 -20 40 0", "none", 4, outline_colour=MARSH)
    if open_:
        g += path("M-118 -46 L 110 -110 L 126 -92 L -110 -30 Z", HERON) + ellipse(0, -40, 116, 16, NIGHT, 0, 0.7)
    else:
        g += rect(-126, -58, 252, 26, HERON, 10) + rect(-16, -40, 32, 34, LANTERN, 5) + circle(0, -26, 5, INK, 0)
    if tongs:
        g += moved(tongs_shape(), 0, -62, 0.9)
    return g


def tongs_shape():
    """Kitchen tongs, 260 long."""
    return (path("M-130 -18 L 110 -30 L 134 -18 L 110 -8 L -130 -2 Z", HERON)
            + path("M-130 2 L 110 8 L 134 20 L 110 30 L -130 18 Z", HERON) + circle(-130, 0, 20, HERON))


def kitchen_table(open_=False, eraser=False):
    """The little kitchen table, 220 x 140, its drawer at the front."""
    g = rect(-110, -70, 220, 20, CEDAR, 4) + rect(-100, -50, 14, 120, CEDAR, 3) + rect(86, -50, 14, 120, CEDAR, 3)
    g += rect(-70, -50, 140, 40, CEDAR, 3) + shade(-70, -20, 140, 10)
    if open_:
        g += rect(-80, -40, 160, 46, CEDAR, 4) + rect(-72, -36, 144, 20, NIGHT, 2, 0, 0.5)
    else:
        g += rect(-14, -38, 28, 16, LANTERN, 3) + circle(0, -30, 3, INK, 0)
    g += rect(-40, -110, 60, 40, MOON, 6) + ellipse(50, -80, 24, 10, HERON) + rect(30, -100, 40, 20, HERON, 5)
    return g


def room_02(cleared=()):
    sink_state = "on" if "LogicFlag036" in cleared else "off" if "LogicFlag025" in cleared else "rope"
    g = room_base(575, lit=(330, 250), wainscot=True)
    g += place(lambda: sink_corner(sink_state), L.SINK_MAIN[0], L.SINK_MAIN[1] + 40, 0.45)
    g += place(stove, L.STOVE_MAIN[0], L.STOVE_MAIN[1], 0.75)
    g += place(pantry, L.PANTRY_MAIN[0], L.PANTRY_MAIN[1], 0.5, "LogicFlag026" in cleared)
    g += place(kitchen_table, L.TABLE_MAIN[0], L.TABLE_MAIN[1], 0.8, "LogicFlag029" in cleared)
    g += place(dried_fish, 40, 240, 0.8) + place(stool, 60, -240, 0.7)
    return g


def dried_fish():
    g = line(-80, -20, 80, -20, 4)
    for x in (-54, -18, 18, 54):
        g += line(x, -20, x, 0, 2) + moved(group(fish(REED), "rotate(90)"), x, 30, 0.7)
    return g


def stool():
    return rect(-50, -20, 100, 16, CEDAR, 4) + line(-36, -4, -44, 60, 8) + line(36, -4, 44, 60, 8) + line(-40, 30, 40, 30, 5)


def pantry_view(cleared=()):
    g = closeup_wall(lit=(360, 240))
    g += place(pantry, 0, 10, 1.35, "LogicFlag026" in cleared)
    return g


def tin_view(state):
    """The cake tin on the top shelf, seen close: tongs (the tongs lie across
    its lid), shut (the lid's lock bare), open (the lid up, its inside dark)."""
    g = closeup_wall(lit=(360, 260)) + rect(0, 520, 720, 40, CEDAR, 0) + shade(0, 540, 720, 20)
    g += rect(0, 560, 720, 160, NIGHT, 0, 0, 0.35)
    g += place(cake_tin, 0, -60, 2.6, state == "open", state == "tongs")
    if state == "tongs":
        g += glint(560, 200, 16)
    return g


def tin_inside(turtle=True):
    g = rect(0, 0, 720, 720, HERON, 0, 0) + rect(60, 60, 600, 600, NIGHT, 290, 0, 0.25)
    g += circle(360, 360, 300, MOON) + circle(360, 360, 300, REED, 0, 0.35)
    for x, y in ((200, 230), (480, 210), (230, 500), (520, 470), (360, 560), (170, 380)):
        g += ellipse(x, y, 60, 42, REED) + ellipse(x, y, 60, 42, CEDAR, 0, 0.25) + circle(x - 14, y - 8, 4, CEDAR, 0)
    if turtle:
        g += place(lambda: figure("turtle"), 20, 10, 3.0) + glint(470, 260, 18)
    return g


def pump_view(handle=False, lever="up", water=False, cup=None):
    """The pump close up, above the sink. cup: None, "empty", "filling", "full"."""
    g = closeup_wall(lit=(360, 240))
    g += place(lambda: sink(water), 0, -230, 1.6)
    g += place(lambda: pump(handle, lever, water and cup is None), -60, 30, 1.5)
    if cup:
        g += place(lambda: tin_cup(cup), 110, -170, 1.4)
        if cup == "filling":
            g += place(lambda: path("M0 -80 q 4 40 -2 80 l 12 0 q 4 -40 -2 -80 z", MOON, 0, 0.85), 112, -100, 1.0)
    return g


def tin_cup(state="empty"):
    g = path("M-34 -30 L 34 -30 L 28 34 L -28 34 Z", HERON) + shade(10, -30, 24, 64) + highlight(-26, -24, 8, 50, 3)
    g += path("M34 -16 q 26 4 22 24 q -4 14 -24 10", "none", 6)
    if state in ("filling", "full"):
        g += ellipse(0, -24 if state == "full" else -6, 30, 6, MARSH, 0) + ellipse(0, -24 if state == "full" else -6, 30, 6, MOON, 0, 0.4)
    return g


def basket_view(state):
    """The fish basket close up: hanging from its hook (high), then fallen into
    the sink with its lid open, the silver fish in it (fish) or not (empty)."""
    g = closeup_wall(lit=(360, 260))
    g += rect(-10, 60, 740, 30, CEDAR, 0) + shade(-10, 84, 740, 10)
    g += place(lambda: circle(0, 0, 14, HERON) + path("M0 12 q 16 16 0 30", "none", 6), 0, 240, 1.0)
    g += place(lambda: sink(False), 0, -250, 1.7)
    if state == "hanging":
        g += place(lambda: fish_basket("hanging"), 0, 10, 1.8)
    elif state == "falling":
        g += place(lambda: line(0, -40, 0, 10, 5) + line(0, 40, 0, 90, 5), 0, 190, 1.0)
        g += place(lambda: fish_basket("dropped"), 0, -80, 1.8)
    else:
        g += place(lambda: fish_basket("dropped"), 0, -150, 1.8)
        if state == "fish":
            g += place(lambda: fish(HERON), -10, -90, 2.4) + glint(420, 420, 16)
        g += place(lambda: line(0, -10, 0, 40, 5) + line(0, -10, 0, 40, 3, REED), 0, 196, 1.0)
    return g


def stove_gap(state):
    """Beside the stove: the narrow gap between its iron side and the wall board,
    where the dragonfly figure fell (gap); pulled out with the tongs (out);
    gone (empty)."""
    g = closeup_wall(lit=(200, 300)) + mat_floor(560)
    g += rect(160, -20, 40, 160, NIGHT, 4) + shade(160, -20, 14, 160)  # the stove pipe
    g += rect(30, 120, 410, 440, NIGHT, 24) + rect(30, 120, 410, 440, HERON, 24, 0, 0.3) + highlight(50, 136, 12, 400, 6)
    g += rect(90, 250, 220, 150, INK, 14) + rect(104, 262, 192, 126, LANTERN, 10, 0, 0.7) + glow(200, 325, 160, LANTERN, 0.55)
    g += rect(60, 560, 40, 60, NIGHT, 4) + rect(370, 560, 40, 60, NIGHT, 4)
    g += rect(440, 60, 90, 580, INK, 0, 0, 0.78) + rect(530, 40, 60, 620, CEDAR, 4) + shade(530, 40, 20, 620)
    if state == "gap":
        g += faded(place(lambda: figure("dragonfly"), 125, -110, 0.9), 0.75) + glint(500, 440, 14)
    if state in ("out", "empty"):
        g += place(tongs_shape, 0, -300, 0.8)
    if state == "out":
        g += place(lambda: figure("dragonfly"), -160, -200, 2.2) + glint(280, 490, 16)
    return g


def table_drawer(state):
    """The kitchen table's drawer close up: locked, open with the eraser, open without."""
    g = closeup_wall(lit=(360, 200))
    g += rect(20, 150, 680, 60, CEDAR, 8) + shade(20, 190, 680, 20)
    g += rect(60, 210, 40, 510, CEDAR, 4) + rect(620, 210, 40, 510, CEDAR, 4)
    if state == "locked":
        g += rect(150, 220, 420, 170, CEDAR, 8) + highlight(160, 228, 400, 8, 4)
        g += rect(320, 270, 80, 60, LANTERN, 8) + place(heron_keyhole, 0, 60, 1.6)
    else:
        g += rect(130, 330, 460, 200, CEDAR, 8) + rect(150, 340, 420, 130, NIGHT, 6, 0, 0.5)
        g += rect(130, 440, 460, 90, CEDAR, 8) + highlight(140, 448, 440, 6, 3)
        g += place(lambda: rect(-80, -6, 160, 12, REED, 4) + polygon([(80, -6), (100, 0), (80, 6)], INK, 0), -120, -10, 1.0)
        g += place(lambda: ring(0, 0, 40, 18, 6, REED), 0, -20, 1.0)
        if state == "eraser":
            g += place(eraser, 130, -20, 1.3) + glint(560, 340, 14)
    return g


def eraser():
    return rect(-40, -20, 80, 40, MOON, 8) + rect(-40, -20, 30, 40, LOTUS, 8) + shade(-40, 8, 80, 12, 6)


def save_room_02():
    save_view("room_02", room_02())
    save_chains("Room_02", room_02)
    save_view("room_02_01", pantry_view())
    save_chains("Room_02_01", pantry_view)
    for st in ("tongs", "shut", "open"):
        save_view("room_02_01_02_" + st, tin_view(st))
    save_view("room_02_01_02_01", tin_inside(True))
    save_view("room_02_01_02_01_empty", tin_inside(False))
    for st in ("rope", "off", "on"):
        save_view("room_02_02_" + st, closeup_wall(lit=(360, 250)) + mat_floor(640) + place(lambda: sink_corner(st), 0, 0, 1.0))
    save_view("room_02_02_01", pump_view(False))
    save_view("room_02_02_01_handle", pump_view(True))
    save_view("pump_1", pump_view(True, "down"))
    save_view("pump_2", pump_view(True, "down", True))
    save_view("pump_3", pump_view(True, "up", True))
    save_view("pump_cup_1", pump_view(True, "down", False, "empty"))
    save_view("pump_cup_2", pump_view(True, "down", False, "filling"))
    save_view("pump_cup_3", pump_view(True, "up", False, "full"))
    for i in range(4):
        save_view("cards_%d" % (i + 1), closeup_wall(lit=(360, 240)) + place(card_stand, 0, 30, 2.6, i))
    for st in ("hanging", "fish", "empty", "falling"):
        save_view("room_02_02_03_" + st, basket_view(st))
    for st in ("gap", "out", "empty"):
        save_view("room_02_03_" + st, stove_gap(st))
    for st in ("locked", "eraser", "empty"):
        save_view("room_02_04_" + st, table_drawer(st))


# ---------------------------------------------------------------- Room_03, the shelf wall

STAND_ORDER = ["dragonfly", "frog", "turtle"]  # the lantern's order: the stands' answer, left to right
FIGURE_ITEMS = {"frog": "Item003", "turtle": "Item004", "dragonfly": "Item005"}


def stand():
    """A little turned-wood stand for a figure, 90 across."""
    return ellipse(0, 0, 45, 12, CEDAR) + rect(-30, 0, 60, 18, CEDAR, 4) + ellipse(0, 18, 40, 10, CEDAR) + highlight(-30, -6, 40, 4, 2)


def display_shelf(figures=(None, None, None), cabinet_open=False, net=False, scale_stands=1.0):
    """The display shelf, 340 wide, its three stands on top and the cabinet below."""
    g = rect(-170, -20, 340, 20, CEDAR, 4) + shade(-170, -6, 340, 6)
    for i, x in enumerate((-105, 0, 105)):
        g += moved(stand(), x, -34, 0.8)
        if figures[i]:
            g += moved(figure(figures[i]), x, -66, 0.8)
    g += rect(-165, 0, 330, 150, CEDAR, 6) + shade(-165, 120, 330, 30, 6)
    if cabinet_open:
        g += rect(-150, 12, 300, 126, NIGHT, 4) + rect(-150, 12, 300, 126, INK, 4, 0, 0.3)
        g += path("M-150 12 L -210 0 L -210 150 L -150 138 Z", CEDAR) + path("M150 12 L 210 0 L 210 150 L 150 138 Z", CEDAR)
        if net:
            g += moved(net_shape(), 10, 80, 0.8)
    else:
        g += rect(-150, 12, 146, 126, CEDAR, 4) + rect(4, 12, 146, 126, CEDAR, 4)
        g += circle(-14, 76, 6, LANTERN) + circle(14, 76, 6, LANTERN)
        g += moved(heron_keyhole(), 0, 100, 0.6) if False else ""
    return g


def firefly_jar(lit=0, dim=True):
    """The firefly jar, 90 x 130: lit fireflies glowing in a row (a count), or dim."""
    g = rect(-34, -70, 68, 14, CEDAR, 4)
    g += path("M-40 -56 L 40 -56 Q 50 -50 50 -30 L 50 50 Q 50 66 34 66 L -34 66 Q -50 66 -50 50 L -50 -30 Q -50 -50 -40 -56 Z", MOON, None, 0.35)
    g += reeds(-40, 60, 80, 70, 5, MARSH, 4, heads=False)
    spots = [(-24, -20), (0, -30), (24, -18), (-14, 10), (16, 14), (-28, 36), (28, 36)]
    if lit:
        row = [(-32 + i * (64 / max(lit - 1, 1)) if lit > 1 else 0, 0) for i in range(lit)]
        for x, y in row:
            g += glow(x, y, 26, LANTERN, 0.7) + circle(x, y, 7, LANTERN, 0) + circle(x, y, 3, MOON, 0)
    elif dim:
        for x, y in spots[:4]:
            g += circle(x, y, 3, REED, 0, 0.6)
    g += path("M-40 -56 L 40 -56 Q 50 -50 50 -30 L 50 50 Q 50 66 34 66 L -34 66 Q -50 66 -50 50 L -50 -30 Q -50 -50 -40 -56 Z", "none")
    g += highlight(-40, -40, 8, 80, 4)
    return g


def money_box(open_=False, key=False):
    """The keeper's little money box, 120 x 80, three dials on its front."""
    g = dial_box(120, 80, CEDAR, REED, (-36, 0, 36), 6, 13, open_, 40)
    if open_ and key:
        g += moved(small_key(), 0, -58, 0.3)
    return g


def dial_box(w, h, body, band, dial_xs, dial_y, dial_r, open_, lid_h):
    """A box whose dials (laid over as buttons) sit in its front: the money
    box, the tool chest, the toolbox. Open, its lid stands up behind it,
    its inside dark."""
    g = ""
    if open_:
        g += rect(-w / 2, -h / 2 - lid_h, w, lid_h, body, 6) + rect(-w / 2 + 8, -h / 2 - lid_h + 6, w - 16, lid_h - 12, NIGHT, 4, 0, 0.5)
    g += rect(-w / 2, -h / 2, w, h, body, 8) + shade(-w / 2, h / 4, w, h / 4, 8)
    if band:
        g += rect(-w / 2, -h / 2, w, h * 0.16, band, 6)
    for x in dial_xs:
        g += circle(x, dial_y, dial_r, MOON) + circle(x, dial_y, dial_r * 0.3, INK, 0, 0.4)
    return g


def small_key():
    """The small brass key of the cake tin, 140 across."""
    g = circle(-46, 0, 20, LANTERN) + circle(-46, 0, 8, INK, 0, 0.8) + rect(-28, -6, 92, 12, LANTERN, 4)
    return g + rect(44, 4, 10, 16, LANTERN, 2) + rect(58, 4, 8, 12, LANTERN, 2) + highlight(-24, -4, 70, 3, 1)


def herbs():
    g = line(-70, 0, 70, 0, 4)
    for x, c in ((-44, MARSH), (0, REED), (44, MARSH)):
        g += line(x, 0, x, 20, 3) + path("M%d 20 l -18 70 l 36 0 z" % x, c) + rect(x - 8, 16, 16, 10, LOTUS, 2)
    return g


def marsh_map():
    """The keeper's map of the marsh on the wall: channels, islands, a heronry."""
    g = rect(-80, -60, 160, 120, MOON, 4) + rect(-80, -60, 160, 120, REED, 4, 0, 0.2)
    g += path("M-70 20 C -30 -20, 10 40, 70 -10", "none", 8, outline_colour=MARSH)
    g += path("M-40 -40 C -10 -30, 10 -50, 40 -36", "none", 5, outline_colour=MARSH)
    g += ellipse(-30, 30, 18, 10, REED, 2) + ellipse(30, -20, 14, 9, REED, 2)
    return g + moved(heron_far(0, 0, 1.0), 28, -10, 0.5)


def room_03(cleared=(), figures=(None, None, None)):
    g = room_base(575, lit=(300, 260))
    g += window(300, 60, 150, 110)
    g += place(marsh_map, 230, 190, 0.9) + place(herbs, -40, 300, 0.9)
    g += rect(P(-290, 130)[0], P(-290, 130)[1], 120, 12, CEDAR, 3)  # the money box's wall shelf
    g += place(money_box, L.MONEYBOX_MAIN[0], L.MONEYBOX_MAIN[1], 0.8, "LogicFlag002" in cleared, False)
    g += place(display_shelf, L.CABINET_MAIN[0], L.CABINET_MAIN[1] + 72, 1.0, figures, "LogicFlag008" in cleared)
    g += place(lambda: rect(-60, -10, 120, 14, CEDAR, 4) + line(-46, 4, -52, 100, 8) + line(46, 4, 52, 100, 8), L.JAR_MAIN[0], -170, 1.0)
    g += place(firefly_jar, L.JAR_MAIN[0], L.JAR_MAIN[1], 0.8)
    g += place(basket_pile, -250, -220, 1.0)
    return g


def basket_pile():
    return (path("M-60 -10 L 60 -10 L 50 50 L -50 50 Z", REED) + line(-56, 10, 56, 10, 2, INK, 0.4)
            + path("M10 -60 L 90 -60 L 80 -10 L 20 -10 Z", REED) + ellipse(50, -62, 40, 8, REED))


def stands_view(figures=(None, None, None), cabinet="shut"):
    """The display shelf close up (Room_03_01): the three stands, the cabinet below."""
    g = closeup_wall(lit=(360, 250))
    g += place(display_shelf, 0, 0, 1.9, figures, cabinet != "shut", cabinet == "net")
    return g


def save_room_03():
    save_view("room_03", room_03())
    save_crop("r03_cabinet_shut", L.R03_CHANGES["r03_cabinet_open"], room_03())
    for name, cleared in (("r03_cabinet_open", ["LogicFlag008"]), ("r03_moneybox_open", ["LogicFlag002"])):
        save_crop(name, L.R03_CHANGES[name], room_03(cleared))
    for kind in STAND_ORDER:
        save_picture("fig_main_" + kind, document(64, moved(figure(kind), 32, 32, 0.8)))
        save_picture("fig_stand_" + kind, document(140, moved(figure(kind), 70, 70, 1.52)))
    save_view("room_03_01", stands_view())
    save_view("room_03_01_net", stands_view(STAND_ORDER, "net"))
    save_view("room_03_01_empty", stands_view(STAND_ORDER, "open"))
    save_view("sort_1", stands_view(STAND_ORDER) + "".join(glow(*P(x, 125), 90, LANTERN, 0.6) for x, _ in L.STANDS_CU))
    save_view("sort_2", stands_view(STAND_ORDER, "open") + faded(place(display_shelf, 0, 0, 1.9, STAND_ORDER, False), 0.5))
    jar = lambda n, dim=True: closeup_wall(lit=(360, 300)) + place(lambda: rect(-120, -10, 240, 20, CEDAR, 4), 0, -250, 1.0) + place(firefly_jar, 0, 0, 3.6, n, dim)  # noqa: E731
    save_view("room_03_02", jar(0))
    save_view("jar_dark", jar(0, False))
    for n in (2, 5, 3):
        save_view("jar_%d" % n, jar(n))
    save_view("room_03_03", money_box_view(False))
    save_view("room_03_03_open", money_box_view(True, True))
    save_view("room_03_03_empty", money_box_view(True, False))
    for n in range(1, 7):
        save_picture("dial_pips_%d" % n, document(110, circle(55, 55, 50, MOON) + circle(55, 55, 50, REED, 0, 0.3) + moved(pips(n, 7), 55, 55)))


def money_box_view(open_, key=False):
    g = closeup_wall(lit=(360, 250)) + rect(0, 600, 720, 120, CEDAR, 0) + shade(0, 600, 720, 20)
    g += place(money_box, 0, -60, 4.0, open_, False)
    if open_ and key:
        g += place(small_key, 0, 180, 1.3) + glint(470, 170, 16)
    return g


# ---------------------------------------------------------------- Room_04, the hatch corner

MEDICINE_FACES = ["reed", "fish", "moon_crescent", "frog"]  # the medicine cabinet's dial faces
CHIME_SYMBOLS = ["fish", "lotus", "moon_full", "frog"]  # the chimes, left to right
CHIME_ANSWER = ["moon_full", "fish", "frog", "lotus"]   # the cards' order
CHEST_SYMBOLS = ["fish", "reed", "frog"]                 # painted over the tool chest's dials
CHEST_COUNTS = [3, 6, 2]                                 # in the keeper's drawing


def bamboo_ladder(rungs=7, length=520):
    """The bamboo ladder, 90 wide, its foot at (0, 0) and its top at (0, -length)."""
    g = rect(-48, -length, 14, length, REED, 6) + rect(34, -length, 14, length, REED, 6)
    for i in range(rungs):
        y = -length * (i + 0.6) / rungs
        g += rect(-40, y - 5, 80, 10, REED, 4)
    return g + line(-41, -length * 0.5, -41, -length * 0.45, 3, INK, 0.4)


def ceiling_with_hatch(open_=False):
    g = rect(-10, 0, 740, 96, CEDAR, 0) + shade(-10, 60, 740, 36)
    for x in range(0, 740, 80):
        g += line(x, 0, x + 10, 96, 2, INK, 0.35)
    hx, hy = P(*L.HATCH_CEILING)
    g += rect(hx - 80, hy - 34, 160, 68, NIGHT if open_ else CEDAR, 4) + rect(hx - 80, hy - 34, 160, 68, "none", 0)
    if not open_:
        g += line(hx - 70, hy, hx + 70, hy, 3, INK, 0.5) + circle(hx + 56, hy + 16, 6, HERON)
    else:
        g += polygon([(hx - 80, hy - 34), (hx - 110, hy - 90), (hx + 50, hy - 90), (hx + 80, hy - 34)], CEDAR)
    return g


def niche(state="curtain", bat=None):
    """The niche in the wall, 160 x 200: curtained; open (its lamp fallen,
    a nail hole); nailed (the lamp hung, dark); lit (the lamp burning, the
    mural of three weathervane herons shown: left, up, right). bat: where the
    bat flies in it, 0 to 3, or "sleep" (hanging in the dark)."""
    g = path("M-80 100 L -80 -40 Q -80 -100 0 -100 Q 80 -100 80 -40 L 80 100 Z", NIGHT)
    if state == "lit":
        g += glow(0, 20, 150, LANTERN, 0.75)
        g += path("M-80 100 L -80 -40 Q -80 -100 0 -100 Q 80 -100 80 -40 L 80 100 Z", LANTERN, 0, 0.25)
    if state != "curtain":
        mural = "".join(moved(vane(turn), x, -58, 0.55) for x, turn in ((-46, -90), (0, 0), (46, 90)))
        g += mural if state == "lit" else faded(group(mural, "translate(0,0)"), 0.12)
    g += rect(-86, 90, 172, 14, CEDAR, 3)
    if state == "open":
        g += moved(wall_lamp(False), 20, 78, 0.7) if False else moved(group(wall_lamp(False), "rotate(80)"), 10, 76, 0.7)
        g += circle(0, -4, 4, INK, 0)
    elif state in ("nailed", "lit"):
        g += moved(wall_lamp(state == "lit"), 0, 40, 0.8) + circle(0, -4, 4, HERON)
    if bat == "sleep":
        g += moved(bat_shape(True), -44, -70, 0.5)
    elif bat is not None:
        bx, by = [(-48, 10), (50, -10), (44, 66), (-46, 70)][bat]
        g += moved(bat_shape(False, bat % 2), bx, by, 0.6)
    if state == "curtain":
        g += path("M-84 -96 Q 0 -110 84 -96 L 84 100 L -84 100 Z", MARSH)
        for x in (-50, -16, 18, 52):
            g += line(x, -96, x + 4, 98, 2.5, INK, 0.35)
        g += rect(-90, -106, 180, 12, CEDAR, 4)
    elif state != "lit" or True:
        g += path("M-84 -96 Q -70 0 -84 100 L -100 100 Q -88 0 -100 -96 Z", MARSH) if state != "curtain" else ""
    return g


def vane(turn):
    """A weathervane heron on its pole; turn: where its beak points (0 up, 90 right, -90 left)."""
    g = line(0, 30, 0, 60, 4, REED)
    arrow = polygon([(0, -40), (10, -14), (-10, -14)], LANTERN) + rect(-3, -16, 6, 46, LANTERN, 2) + polygon([(-10, 34), (0, 24), (10, 34)], LANTERN)
    return g + group(arrow, "rotate(%d)" % turn)


def wall_lamp(lit=False):
    g = line(0, -56, 0, -40, 3) + rect(-26, -44, 52, 12, HERON, 3)
    if lit:
        g += glow(0, 0, 60, LANTERN, 0.8)
    g += path("M-22 -32 L 22 -32 L 28 30 L -28 30 Z", LANTERN if lit else MOON, None, 0.85)
    if lit:
        g += path("M0 18 q -10 -14 0 -30 q 10 16 0 30 z", LOTUS, 0)
    return g + rect(-30, 30, 60, 12, HERON, 3)


def bat_shape(sleeping=False, wings_up=0):
    if sleeping:
        return path("M-10 -20 L 10 -20 L 14 10 Q 0 24 -14 10 Z", NIGHT) + line(-6, -28, -6, -20, 2) + line(6, -28, 6, -20, 2)
    y = -20 if wings_up else 10
    g = polygon([(0, 0), (-60, y), (-40, 6), (-20, 14)], NIGHT) + polygon([(0, 0), (60, y), (40, 6), (20, 14)], NIGHT)
    return g + ellipse(0, 4, 12, 16, NIGHT) + polygon([(-8, -8), (-4, -22), (0, -10)], NIGHT) + polygon([(8, -8), (4, -22), (0, -10)], NIGHT) + circle(-4, 0, 2, LANTERN, 0) + circle(4, 0, 2, LANTERN, 0)


def symbol(kind, fill=None):
    """A painted symbol, 60 across: a creature, a moon, or a reed."""
    if kind == "reed":  # a bulrush: a stalk, a leaf, its brown head
        stalk = MARSH if fill is None else fill
        return (stroke("M0 32 Q 3 0 0 -18", 6, stalk) + path("M0 30 Q -26 8 -22 -20 Q -10 6 4 24 Z", stalk)
                + rect(-8, -40, 16, 30, CEDAR if fill is None else fill, 8) + line(0, -40, 0, -50, 3))
    return creature(kind, fill)


def tool_chest(open_=False, sickle=False):
    """The tool chest, 220 x 120: three pip dials, a painted fish, reed and frog over them."""
    g = dial_box(220, 120, CEDAR, HERON, (-66, 0, 66), 24, 20, open_, 64)
    for i, x in enumerate((-66, 0, 66)):
        g += moved(symbol(CHEST_SYMBOLS[i]), x, -16, 0.45)
    if not open_:
        g += rect(-20, -70, 40, 22, LANTERN, 5)
    if open_ and sickle:
        g += moved(sickle_shape(), 0, -90, 0.5)
    return g


def sickle_shape():
    """The reed sickle, 220 across: a curved blade and a wooden handle."""
    return (path("M-20 10 C -20 -70, 80 -80, 100 -20 C 70 -50, 20 -40, 10 10 Z", HERON)
            + rect(-110, 2, 110, 20, CEDAR, 8) + highlight(30, -50, 40, 4, 2))


def chimes(pressed=None):
    """Four bamboo chimes under a bar, 240 wide, each painted with a symbol."""
    g = rect(-130, -110, 260, 14, CEDAR, 4) + line(-100, -96, -100, -80, 2) + line(100, -96, 100, -80, 2)
    for i, x in enumerate((-90, -30, 30, 90)):
        top = -96
        g += line(x, top, x, top + 16, 2)
        off = 6 if pressed == i else 0
        g += rect(x - 16 + off, top + 16, 32, 150 - i * 8, REED, 10) + shade(x + 4 + off, top + 16, 12, 150 - i * 8, 6)
        g += moved(symbol(CHIME_SYMBOLS[i]), x + off, top + 60, 0.42)
    return g


def low_cupboard(open_=False, ladder=False):
    """The low cupboard under the bench, 200 x 110."""
    g = rect(-120, -70, 240, 18, CEDAR, 4) + rect(-100, -52, 200, 110, CEDAR, 6) + shade(-100, 30, 200, 28, 6)
    if open_:
        g += rect(-90, -44, 180, 94, NIGHT, 4) + path("M-90 -44 L -140 -60 L -140 70 L -90 50 Z", CEDAR)
        if ladder:
            g += moved(bound_ladder(), 0, 6, 0.38)
    else:
        g += rect(-90, -44, 180, 94, CEDAR, 4) + circle(60, 4, 7, LANTERN)
    return g


def bound_ladder(cut=False):
    """The bamboo ladder folded in two and lashed with a twine knot, 440 long."""
    g = ""
    for x in range(-180, 200, 60):  # the rungs, seen between the rails
        g += rect(x - 8, -38, 16, 76, REED, 6)
    for dy in (-26, 26):  # the rails stout enough to read in a slot
        g += rect(-220, dy - 18, 440, 36, REED, 16) + highlight(-205, dy - 12, 410, 7, 3)
    if not cut:
        for x in (-120, 120):
            g += rect(x - 20, -52, 40, 104, CEDAR, 8) + line(x - 13, -44, x + 13, 44, 5, MOON, 0.6) + line(x + 13, -44, x - 13, 44, 5, MOON, 0.6)
        g += circle(0, 0, 34, CEDAR) + path("M-18 -11 q 18 -20 36 0 q -18 20 -36 0", "none", 5, outline_colour=MOON)
    return g


def room_04(base="before", cleared=()):
    g = plank_wall(0, 575, lit=(300, 300)) + mat_floor(575)
    g += ceiling_with_hatch(base != "before")
    g += place(oars, 290, 220, 0.6) if False else ""
    g += place(lambda: rect(-20, -160, 40, 320, REED, 6) + line(0, -160, 0, -200, 3), 300, 80, 0.8)  # a fishing rod on its hooks
    g += place(coat_pegs, -272, 196, 0.8)
    g += place(niche, L.NICHE_MAIN[0], L.NICHE_MAIN[1], 0.9, "lit" if base == "after" else "curtain")
    g += place(tool_chest, L.CHEST_MAIN[0], L.CHEST_MAIN[1], 1.0, "LogicFlag003" in cleared)
    g += place(chimes, L.CHIMES_MAIN[0], L.CHIMES_MAIN[1], 0.55)
    g += place(low_cupboard, L.CUPBOARD_MAIN[0], L.CUPBOARD_MAIN[1], 0.8, "LogicFlag014" in cleared)
    g += place(lambda: rect(-40, -70, 80, 140, HERON, 30) + rect(-30, -100, 60, 40, LOTUS, 20), -295, -200, 0.6)  # a water jar
    if base != "before":
        g += place(bamboo_ladder, L.HATCH_CEILING[0], -230, 1.0, 8, 480)
    return g


def hatch_view(ladder=False, open_=False, stage=0):
    """The ceiling hatch from below (Room_04_01)."""
    g = plank_wall(0, 640, lit=(360, 330)) + mat_floor(640)
    g += rect(-10, 0, 740, 200, CEDAR, 0) + shade(-10, 140, 740, 60)
    for x in range(0, 740, 90):
        g += line(x, 0, x + 14, 200, 2, INK, 0.35)
    g += rect(200, 40, 320, 130, NIGHT if open_ else CEDAR, 6)
    if open_:
        g += polygon([(200, 40), (150, -20), (470, -20), (520, 40)], CEDAR) + glow(360, 100, 120, MOON, 0.3)
    else:
        g += line(210, 105, 510, 105, 3, INK, 0.5) + circle(480, 130, 10, HERON)
    if ladder:
        g += place(bamboo_ladder, 0, -290, 1.3, 8, 540 if stage else 500)
    return g


def niche_view(state, bat=None, match=False):
    g = closeup_wall(lit=(360, 300) if state != "lit" else (360, 330))
    g += place(niche, 0, 30, 3.2, state, bat)
    if match:
        g += place(lit_match_shape, 120, 60, 1.0)
    return g


def lit_match_shape():
    return (rect(-6, -10, 12, 110, REED, 3) + ellipse(0, -14, 9, 12, LOTUS)
            + path("M0 -24 q -16 -20 0 -50 q 16 30 0 50 z", LANTERN) + glow(0, -40, 40, LANTERN, 0.7))


def chest_view(open_=False, sickle=False):
    g = closeup_wall(lit=(360, 250)) + mat_floor(600)
    g += place(tool_chest, 0, -60, 3.0, open_, False)
    if open_ and sickle:
        g += place(sickle_shape, 0, 180, 1.3) + glint(520, 160, 16)
    return g


def chimes_view(pressed=None, open_=0):
    g = closeup_wall(lit=(360, 260))
    g += place(chimes, 0, 80, 2.7, pressed)
    g += place(lambda: rect(-110, -30, 220, 60, CEDAR, 10) + rect(-20, -50, 40, 24, HERON, 6), 0, -200, 1.0)  # the striker's handle
    g += place(low_cupboard, 0, -180, 2.2, open_ >= 2, False) if open_ else ""
    return g


def cupboard_inside(ladder=True):
    g = rect(0, 0, 720, 720, NIGHT, 0, 0) + rect(0, 0, 720, 720, CEDAR, 0, 0, 0.45)
    g += rect(0, 520, 720, 200, CEDAR, 0) + shade(0, 520, 720, 30)
    g += place(rope_coil, 230, -160, 1.4)
    if ladder:
        g += place(bound_ladder, -20, -40, 1.45) + glint(560, 330, 18)
    return g


def save_room_04():
    save_view("room_04", room_04("before"))
    save_view("room_04_ladder", room_04("ladder"))
    save_view("room_04_after", room_04("after"))
    for name, cleared in (("r04_chest_open", ["LogicFlag003"]), ("r04_cupboard_open", ["LogicFlag014"])):
        save_crop(name, L.R04_CHANGES[name], room_04("before", cleared))
    save_view("room_04_01", hatch_view(False))
    save_view("room_04_01_ladder", hatch_view(True, True, 1))
    save_view("ladder_1", hatch_view(True, False, 0))
    save_view("ladder_2", hatch_view(True, True, 1))
    save_view("room_04_02", niche_view("curtain"))
    save_view("room_04_02_open", niche_view("open", "sleep"))
    save_view("room_04_02_nailed", niche_view("nailed", "sleep"))
    save_view("niche_lit_1", niche_view("nailed", "sleep", True))
    save_view("niche_lit_2", niche_view("lit", "sleep"))
    save_view("room_04_02_lit", niche_view("lit"))
    for i in range(4):
        save_view("bat_%d" % (i + 1), niche_view("lit", i))
    save_view("room_04_03", chest_view())
    save_view("room_04_03_open", chest_view(True, True))
    save_view("room_04_03_empty", chest_view(True, False))
    save_view("room_04_04", chimes_view())
    save_view("chimes_1", chimes_view(None, 1))
    save_view("chimes_2", chimes_view(None, 2))
    save_view("room_04_04_01", cupboard_inside(True))
    save_view("room_04_04_01_empty", cupboard_inside(False))


# ---------------------------------------------------------------- the loft (Room_05 to Room_08)

def loft_base(lit=(360, 260)):
    """The loft under the roof: boards, two sloping rafters, the mat floor."""
    g = plank_wall(0, 590, lit=lit) + mat_floor(590)
    g += polygon([(-10, -10), (300, -10), (-10, 170)], CEDAR) + polygon([(730, -10), (420, -10), (730, 170)], CEDAR)
    g += shade(-10, -10, 740, 30)
    g += line(-10, 170, 300, -10, 10) + line(730, 170, 420, -10, 10)
    g += line(-10, 170, 300, -10, 5, REED) + line(730, 170, 420, -10, 5, REED)
    return g


def tansu(d1="nopull", d2="shut", d3="shut", top_items=True):
    """The keeper's chest of drawers, 260 x 260: the top drawer lacks its pull,
    the middle one has an iron keyhole, the bottom one a small brass keyhole.
    An opened drawer stands out a little (what is inside cannot be seen)."""
    g = rect(-130, -130, 260, 260, CEDAR, 6) + shade(-130, 100, 260, 30, 6) + rect(-136, -140, 272, 16, CEDAR, 4)
    for i, (state, kind) in enumerate(((d1, "pull"), (d2, "iron"), (d3, "brass"))):
        y = -114 + i * 82
        if state == "open":  # pulled out: the dark hollow above, the drawer's sides and its front lower
            g += rect(-120, y, 240, 70, NIGHT, 4) + rect(-120, y, 240, 70, INK, 4, 0, 0.4)
            g += polygon([(-120, y + 4), (-132, y + 20), (132, y + 20), (120, y + 4)], CEDAR)
            g += rect(-132, y + 18, 264, 62, CEDAR, 4) + highlight(-126, y + 22, 252, 4, 2) + shade(-132, y + 64, 264, 16, 4)
        else:
            g += rect(-120, y, 240, 70, CEDAR, 4) + highlight(-114, y + 4, 228, 4, 2)
        cy = y + (49 if state == "open" else 35)
        if kind == "pull":
            if state == "nopull":
                g += circle(-20, cy, 4, INK, 0) + circle(20, cy, 4, INK, 0)
            else:
                g += stroke("M-22 %d q 22 18 44 0" % cy, 8, NIGHT)
        elif kind == "iron":
            g += rect(-14, cy - 16, 28, 32, HERON, 4) + moved(heron_keyhole(), 0, cy, 0.6)
        else:
            g += rect(-12, cy - 12, 24, 24, LANTERN, 4) + circle(0, cy - 3, 3, INK, 0) + rect(-1.5, cy - 2, 3, 8, INK, 0, 0)
        for x in (-100, 100):
            g += rect(x - 8, y + 6, 16, 10, HERON, 2, 0, 0.7)
    if top_items:
        g += rect(-90, -176, 60, 36, HERON, 6) + ellipse(50, -150, 30, 10, LOTUS) + rect(40, -190, 20, 40, MOON, 4)
    return g


def tin_box(state="shut"):
    """The tin box of the high shelf, 120 x 80: shut with a ring on its lid;
    open (its lid fallen back, the inside seen); bottom (its false bottom,
    screwed down); panel (the false bottom lifted off, a hollow below)."""
    g = rect(-60, -30, 120, 70, HERON, 8) + shade(-60, 20, 120, 20, 8) + highlight(-54, -24, 108, 4, 2)
    if state == "shut":
        g += rect(-64, -44, 128, 18, HERON, 6) + ring(0, -52, 12, 8, 5, INK)
    else:
        g += polygon([(-60, -30), (-80, -80), (40, -90), (60, -30)], HERON)
        g += rect(-52, -28, 104, 20, NIGHT, 3, 0, 0.6)
    return g


def high_shelf_view(state):
    """Room_05_02: the high shelf under the beam and the floor below it.
    state: shelf (the box up there), fallen (the box on the floor with the
    matchbox in it), nomatch, unscrewed (its false bottom off, the nail),
    empty."""
    g = plank_wall(0, 600, lit=(360, 300)) + mat_floor(600)
    g += polygon([(-10, -10), (560, -10), (-10, 220)], CEDAR) + line(-10, 220, 560, -10, 12) + line(-10, 220, 560, -10, 6, REED)
    g += rect(300, 120, 380, 20, CEDAR, 4) + line(320, 140, 350, 180, 6) + line(660, 140, 630, 180, 6)
    if state == "shelf":
        g += place(tin_box, 120, 280, 1.4, "shut") + glint(560, 60, 14)
        return g
    g += place(lambda: floor_box(state), 60, -150, 1.8)
    return g


def floor_box(state):
    g = rect(-80, -30, 160, 80, HERON, 8) + shade(-80, 30, 160, 20, 8)
    g += polygon([(-80, -30), (-110, -80), (50, -90), (80, -30)], HERON)
    g += rect(-70, -26, 140, 36, NIGHT, 4, 0, 0.55)
    if state == "fallen":
        g += moved(matchbox(), 0, -8, 0.45)
    if state == "nomatch":
        g += rect(-66, -22, 132, 28, HERON, 3) + "".join(circle(x, y, 3, INK, 0) for x in (-58, 58) for y in (-16, 0))
    if state == "unscrewed":
        g += moved(long_nail(), 0, -4, 0.5)
        g += moved(rect(-66, -14, 132, 28, HERON, 3), 100, 60, 0.7)
    return g


def matchbox():
    """The matchbox, 160 x 100, its label banded lantern, marsh, lotus from left to right."""
    g = rect(-80, -50, 160, 100, REED, 6) + shade(-80, 20, 160, 30, 6)
    for i, c in enumerate((LANTERN, MARSH, LOTUS)):
        g += rect(-66 + i * 44, -36, 44, 72, c, 0, 2.5)
    g += rect(-80, -50, 160, 100, "none", 6)
    return g + rect(-80, 36, 160, 14, CEDAR, 3)


def long_nail():
    return rect(-100, -10, 182, 20, HERON, 4) + rect(-114, -22, 20, 44, HERON, 5) + polygon([(80, -10), (116, 0), (80, 10)], HERON)


def washstand(water=False, cup=True):
    """The washstand, 240 x 300: a stone basin set in its top, a small mirror
    above, a towel; the tin cup at its corner."""
    g = rect(-120, -40, 240, 200, CEDAR, 6) + shade(-120, 120, 240, 40, 6) + rect(-126, -52, 252, 20, CEDAR, 4)
    g += ellipse(-10, -42, 86, 18, HERON) + ellipse(-10, -42, 70, 12, NIGHT, 0, 0.4)
    if water:
        g += ellipse(-10, -42, 70, 12, MARSH, 0) + line(-40, -44, 20, -44, 2, MOON, 0.5)
    g += rect(-60, -190, 100, 120, CEDAR, 8) + rect(-50, -180, 80, 100, HERON, 6) + rect(-50, -180, 80, 100, MOON, 6, 0, 0.3)
    g += rect(90, -30, 16, 110, LOTUS, 3)
    g += rect(-100, 20, 200, 14, CEDAR, 3, 2) + circle(0, 80, 6, LANTERN)
    if cup:
        g += moved(tin_cup(), 84, -72, 0.5)
    return g


def medicine_cabinet(open_=False, salve=False):
    """The medicine cabinet on the wall, 170 x 170, three picture dials on its door."""
    g = rect(-85, -85, 170, 170, MOON, 8) + rect(-85, -85, 170, 170, REED, 8, 0, 0.3) + shade(-85, 60, 170, 25, 8)
    if open_:
        g += rect(-75, -75, 150, 150, NIGHT, 4, 0, 0.65) + rect(-75, 0, 150, 8, CEDAR, 2)
        g += path("M-75 -75 L -130 -90 L -130 90 L -75 75 Z", MOON)
        if salve:
            g += moved(salve_jar(), 0, -20, 0.7)
        g += moved(lambda_bottle(), -40, 40, 0.6) + moved(lambda_bottle(), 40, 40, 0.6)
    else:
        g += rect(-24, -82, 48, 24, LOTUS, 6) + path("M-12 -66 q 10 -18 26 -12 q -8 16 -26 12 z", MARSH, 2)
        for x in (-46, 0, 46):
            g += circle(x, 20, 20, MOON) + circle(x, 20, 6, INK, 0, 0.3)
    return g


def lambda_bottle():
    return rect(-14, -30, 28, 50, MARSH, 6) + rect(-8, -40, 16, 12, CEDAR, 3)


def basin_view(state="dry", lotus_at=None, pour=0):
    """The stone basin from above (Room_06_03_02). Its rim has four painted tiles:
    the frog (left), the moon (top), the fish (right), a reed (below). dry: a
    folded paper lotus lies on the dry stone; water: the lotus floats, at its
    place: centre, frog, moon, fish, or between two of them."""
    g = closeup_wall(lit=(360, 300))
    g += circle(360, 360, 320, HERON) + circle(360, 360, 320, INK, 0, 0.12) + circle(360, 360, 250, HERON)
    g += circle(360, 360, 250, NIGHT, 0, 0.35)
    if state == "water":
        g += circle(360, 360, 246, MARSH, 0) + circle(360, 360, 246, NIGHT, 0, 0.2)
        g += ring(300, 300, 80, 40, 3, MOON, 0.3) + ring(420, 440, 60, 30, 3, MOON, 0.3)
    for (x, y), kind in zip(BASIN_TILES, ("frog", "moon_crescent", "fish", "reed")):
        px, py = P(x, y)
        g += rect(px - 46, py - 46, 92, 92, MOON, 10) + moved(symbol(kind, None if kind != "moon_crescent" else MOON), px, py, 1.05)
    if state == "dry":
        g += place(lambda: paper_lotus(True), 0, 0, 1.4)
    else:
        x, y = LOTUS_PLACES[lotus_at or "centre"]
        g += place(lambda: paper_lotus(False), x, y, 1.4)
        g += ring(*P(x, y), 70, 30, 3, MOON, 0.35)
    if pour:
        g += place(lambda: group(tin_cup("full"), "rotate(60)"), 150, 200, 2.0)
        g += place(lambda: path("M0 0 q 20 60 0 140 l 16 0 q 10 -70 -4 -140 z", MOON, 0, 0.8), 120, 110, 1.0)
    return g


BASIN_TILES = [(-285, 0), (0, 285), (285, 0), (0, -285)]
LOTUS_PLACES = {"centre": (0, 0), "frog": (-150, 10), "moon": (0, 150), "fish": (150, 0),
                "to_moon": (-80, 90), "to_fish": (80, 80), "home": (70, -60)}
LOTUS_PATH = ["centre", "frog", "to_moon", "moon", "to_fish", "fish", "home"]  # its round: frog, moon, fish


def paper_lotus(folded=False):
    if folded:
        return polygon([(-40, 10), (0, -20), (40, 10), (0, 24)], MOON) + line(0, -20, 0, 24, 2, INK, 0.5)
    g = ellipse(0, 16, 46, 14, MOON, None, 0.9)
    for a in (-55, -28, 0, 28, 55):
        g += group(ellipse(0, -14, 10, 24, LOTUS), "rotate(%d 0 10)" % a)
    return g + circle(0, 6, 6, LANTERN, 0)


def toolbox(open_=False, driver=False):
    """The keeper's toolbox on its stool, 200 x 100; three colour dials on its lid (laid over)."""
    g = dial_box(200, 100, MARSH, None, (-56, 0, 56), 4, 20, open_, 50) + highlight(-94, -44, 188, 5, 2)
    g += rect(-30, -70, 60, 16, CEDAR, 6)
    if open_ and driver:
        g += moved(screwdriver(), 0, -72, 0.4)
    return g


def screwdriver():
    return rect(-110, -18, 100, 36, LOTUS, 14) + rect(-12, -8, 104, 16, HERON, 3) + polygon([(90, -8), (114, -3), (114, 3), (90, 8)], HERON)


def wardrobe_shape(open_=False, shawl=True):
    """The wardrobe, 240 x 420: two doors; inside, a coat, a hat and the shawl on a peg."""
    g = rect(-120, -210, 240, 420, CEDAR, 6) + rect(-126, -220, 252, 18, CEDAR, 4) + shade(-120, 180, 240, 30, 6)
    if open_:
        g += rect(-110, -200, 220, 390, NIGHT, 4) + rect(-110, -200, 220, 390, INK, 4, 0, 0.25)
        g += rect(-110, -170, 220, 8, HERON, 3)
        g += path("M-90 -166 L -40 -166 L -30 150 L -100 150 Z", MARSH) + path("M-70 -166 L -60 -120 L -50 -166", "none", 3)
        g += ellipse(70, -140, 34, 14, REED) + rect(50, -170, 40, 30, REED, 10)
        if shawl:
            g += moved(shawl_hanging(), 30, -40, 1.0)
        g += path("M-110 -200 L -170 -220 L -170 220 L -110 190 Z", CEDAR) + path("M110 -200 L 170 -220 L 170 220 L 110 190 Z", CEDAR)
    else:
        g += line(0, -200, 0, 196, 3) + rect(-110, -200, 110, 396, CEDAR, 4) + rect(0, -200, 110, 396, CEDAR, 4)
        g += circle(-16, 0, 8, LANTERN) + circle(16, 0, 8, LANTERN) + highlight(-104, -190, 6, 370, 3) + highlight(6, -190, 6, 370, 3)
    return g


def shawl_hanging():
    g = path("M-40 -100 L 40 -100 L 60 120 L -60 120 Z", LOTUS)
    for y in range(-80, 120, 30):
        g += line(-44 - y * 0.08, y, 44 + y * 0.08, y, 3, MOON, 0.6)
    for x in range(-56, 60, 14):
        g += line(x, 120, x, 140, 3, LOTUS)
    return g + rect(-6, -120, 12, 22, CEDAR, 3)


def desk(drawer_open=False, pull=True):
    """The keeper's desk, 360 x 200: an oil lamp, a notebook, the drawer pull in a dish; its drawer has three arrow dials."""
    g = rect(-180, -30, 360, 24, CEDAR, 4) + rect(-170, -6, 20, 150, CEDAR, 3) + rect(150, -6, 20, 150, CEDAR, 3)
    g += rect(-110, -6, 220, 56, CEDAR, 4) + shade(-110, 36, 220, 14)
    if drawer_open:
        g += rect(-120, 4, 240, 60, CEDAR, 4) + rect(-112, 8, 224, 20, NIGHT, 3, 0, 0.5)
    else:
        for x in (-60, 0, 60):
            g += circle(x, 22, 14, LANTERN) + circle(x, 22, 5, INK, 0, 0.4)
    g += moved(wall_lamp(True), -120, -72, 0.8)
    g += rect(-50, -44, 80, 14, MOON, 3) + line(-10, -44, -10, -30, 2) + rect(-40, -58, 60, 14, LOTUS, 3)
    g += ellipse(100, -34, 40, 8, HERON)
    if pull:
        g += moved(drawer_pull(), 100, -42, 0.4)
    return g


def drawer_pull():
    """The iron drawer pull, 120 across."""
    return stroke("M-50 0 q 50 40 100 0", 14, NIGHT) + circle(-50, 0, 10, NIGHT) + circle(50, 0, 10, NIGHT)


def bookshelf():
    g = rect(-80, -140, 160, 280, CEDAR, 4)
    for y in (-70, 0, 70):
        g += rect(-76, y, 152, 8, CEDAR, 2)
    for row, y in enumerate((-130, -60, 10, 80)):
        x = -70
        for i in range(5):
            w = 18 + (i * 7 + row * 5) % 12
            c = (MARSH, LOTUS, REED, HERON, MOON)[(i + row) % 5]
            g += rect(x, y, w, 56, c, 2)
            x += w + 3
    return g


def telescope():
    g = line(0, 0, -40, 120, 6) + line(0, 0, 40, 120, 6) + line(0, 0, 0, 120, 6)
    g += group(rect(-90, -14, 180, 28, LANTERN, 10) + rect(60, -20, 40, 40, LANTERN, 8) + rect(-110, -8, 24, 16, NIGHT, 4), "rotate(-20)")
    return g


def room_05(cleared=()):
    d1 = "open" if "LogicFlag031" in cleared else "nopull"
    d2 = "open" if "LogicFlag032" in cleared else "shut"
    d3 = "open" if "LogicFlag033" in cleared else "shut"
    g = loft_base(lit=(250, 300))
    g += window(-360 + 360 + 60, 120, 120, 110) if False else window(60, 150, 130, 110)
    g += place(tansu, L.TANSU_MAIN[0], L.TANSU_MAIN[1], 1.0, d1, d2, d3)
    g += place(lambda: rect(-110, -10, 220, 16, CEDAR, 4) + line(-90, 6, -70, 40, 5) + line(90, 6, 70, 40, 5), L.SHELF_MAIN[0], L.SHELF_MAIN[1] - 20, 1.0)
    if "LogicFlag034" in cleared:
        g += place(lambda: floor_box("nomatch"), L.BOX_FLOOR_MAIN[0], L.BOX_FLOOR_MAIN[1], 0.6)
    else:
        g += place(tin_box, L.SHELF_MAIN[0], L.SHELF_MAIN[1] + 16, 0.6, "shut")
    g += place(loft_hatch, L.LOFT_HATCH[0], L.LOFT_HATCH[1], 1.0)
    return g


def loft_hatch():
    g = path("M-100 -30 L 100 -30 L 120 30 L -120 30 Z", NIGHT) + path("M-100 -30 L 100 -30 L 120 30 L -120 30 Z", "none")
    g += rect(-48, -30, 14, 60, REED, 5) + rect(34, -30, 14, 60, REED, 5) + rect(-40, -20, 80, 10, REED, 4) + rect(-40, 10, 80, 10, REED, 4)
    return g + path("M-100 -30 L -120 -60 L 80 -60 L 100 -30 Z", CEDAR)


def room_06(cleared=()):
    g = loft_base(lit=(360, 250))
    g += place(lambda: circle(0, 0, 80, CEDAR) + moved(marsh_night(130, 130, (0.6, 0.3)), -65, -65) + ring(0, 0, 66, 66, 12, CEDAR) + line(-66, 0, 66, 0, 6, CEDAR) + line(0, -66, 0, 66, 6, CEDAR), 60, 190, 1.0)
    g += place(medicine_cabinet, L.MEDICINE_MAIN[0], L.MEDICINE_MAIN[1], 1.0, "LogicFlag010" in cleared, False)
    g += place(washstand, L.WASHSTAND_MAIN[0], L.WASHSTAND_MAIN[1], 0.9, "LogicFlag037" in cleared, False)
    g += place(lambda: rect(-70, -20, 140, 40, REED, 10) + rect(-60, -40, 120, 30, MOON, 10), -200, -230, 1.0)  # a rolled futon
    return g


def room_07(cleared=()):
    g = loft_base(lit=(300, 260))
    g += place(wardrobe_shape, L.WARDROBE_MAIN[0], L.WARDROBE_MAIN[1], 1.0, False)
    g += place(lambda: rect(-60, -10, 120, 14, CEDAR, 4) + line(-46, 4, -52, 70, 8) + line(46, 4, 52, 70, 8), L.TOOLBOX_MAIN[0], -230, 1.0)
    g += place(toolbox, L.TOOLBOX_MAIN[0], L.TOOLBOX_MAIN[1], 0.9, "LogicFlag004" in cleared, False)
    g += place(float_shelf, 180, 120, 0.9) + place(lambda: wall_lamp(True), 150, 260, 0.8)
    g += place(heron_scroll, 60, 120, 1.0)
    return g


def heron_scroll():
    """A hanging scroll with two herons at dusk: the keeper's own painting."""
    g = rect(-46, -110, 92, 10, CEDAR, 4) + rect(-40, -100, 80, 200, MOON, 2) + rect(-46, 100, 92, 10, CEDAR, 4)
    g += line(-30, -112, 0, -132, 2) + line(30, -112, 0, -132, 2)
    g += circle(18, -60, 14, LOTUS, 0, 0.6) + reeds(-36, 90, 72, 60, 5, MARSH, 2, heads=False)
    g += moved(heron_far(0, 0, 1.0), -10, 70, 1.3) + moved(heron_far(0, 0, 1.0), 18, 60, 0.9)
    return g


def room_08(cleared=()):
    g = loft_base(lit=(200, 250))
    g += window(420, 150, 170, 130)
    g += place(telescope, 175, -10, 0.85)
    g += place(bookshelf, -230, 20, 0.9)
    g += place(marsh_map, -40, 170, 0.9)
    g += place(desk, L.DESK_MAIN[0], L.DESK_MAIN[1], 1.0, "LogicFlag009" in cleared, False)  # the pull: close up only
    return g


def tansu_view(d1="nopull", d2="shut", d3="shut"):
    g = loft_base(lit=(360, 260))
    g += place(tansu, 0, -30, 2.3, d1, d2, d3, False)
    return g


def drawer_view(kind, state):
    """A drawer of the chest close up: its front (shut), or pulled out and seen
    from above with what is in it. kind: pull, iron, brass."""
    g = closeup_wall(lit=(360, 280))
    if state == "shut":
        g += rect(40, 200, 640, 300, CEDAR, 10) + highlight(56, 212, 608, 10, 5) + shade(40, 440, 640, 60, 10)
        if kind == "pull":
            g += place(lambda: circle(-60, 0, 10, INK, 0) + circle(60, 0, 10, INK, 0), 0, 20, 1.0)
        elif kind == "iron":
            g += place(lambda: rect(-50, -60, 100, 120, HERON, 10) + moved(heron_keyhole(), 0, 0, 2.0), 0, 20, 1.0)
        else:
            g += place(lambda: rect(-44, -44, 88, 88, LANTERN, 10) + circle(0, -10, 10, INK, 0) + rect(-5, -6, 10, 30, INK, 0, 0), 0, 20, 1.0)
        return g
    g += rect(20, 120, 680, 480, CEDAR, 10) + rect(50, 150, 620, 420, NIGHT, 6, 0, 0.55) + rect(50, 150, 620, 420, CEDAR, 6, 0, 0.3)
    g += rect(20, 560, 680, 100, CEDAR, 10) + highlight(36, 570, 648, 8, 4)
    if kind == "pull":
        g += place(drawer_pull, 0, -270, 1.2)
        if state == "item":
            g += place(hook_on_cord, 0, 40, 1.6) + glint(480, 260, 16)
    elif kind == "iron":
        if state == "item":
            g += place(pump_handle, 0, 40, 1.4) + glint(520, 250, 16)
        g += place(lambda: rect(-30, -20, 60, 40, HERON, 6), 0, -270, 1.0)
    else:
        g += place(heron_log, 0, 40, 1.0)
    return g


def hook_on_cord():
    """The brass hook on its coiled cord, 200 across."""
    g = ring(-30, 10, 60, 34, 10, INK) + ring(-30, 10, 60, 34, 6, REED) + ring(-30, 10, 40, 22, 10, INK) + ring(-30, 10, 40, 22, 6, REED)
    return g + stroke("M30 10 L 70 10", 6, REED) + stroke("M70 10 L 70 -30 Q 70 -60 100 -60 Q 126 -60 120 -36", 10, LANTERN)


def pump_handle():
    """The pump's iron handle, 300 long."""
    return stroke("M-140 10 L 100 10 L 150 -10", 18, NIGHT) + circle(-140, 10, 16, NIGHT) + circle(-110, 10, 5, HERON, 0)


def heron_log():
    """The keeper's heron-watching log, open: four nights in a row, each a moon
    sketched over a tally of herons: half, full, crescent, new (left to right)."""
    g = rect(-300, -170, 600, 340, MOON, 10) + line(0, -170, 0, 170, 3) + rect(-300, -170, 600, 340, REED, 10, 0, 0.15)
    for i, phase in enumerate(LOG_MOONS):
        x = -225 + i * 150
        g += rect(x - 60, -140, 120, 270, "none", 4, 2.5) if False else line(x + 75, -140, x + 75, 140, 2, INK, 0.3)
        g += moved(moon_icon(phase, MOON, 3), x, -60, 1.5)
        for k in range(1 + (i * 2) % 4):
            g += moved(heron_far(0, 0, 1.0), x - 30 + k * 22, 90, 0.7)
    return g


def desk_top_view(pull=True):
    g = closeup_wall(lit=(200, 200))
    g += rect(0, 380, 720, 340, CEDAR, 0) + shade(0, 380, 720, 20) + highlight(0, 386, 720, 6)
    g += place(lambda: wall_lamp(True), -230, 60, 2.2)
    g += place(lambda: rect(-120, -30, 240, 60, MOON, 6) + line(0, -30, 0, 30, 3) + rect(-100, -20, 80, 6, INK, 2, 0, 0.3), -20, -80, 1.2)
    g += place(lambda: ellipse(0, 0, 100, 26, HERON), 150, -60, 1.0)
    if pull:
        g += place(drawer_pull, 150, -40, 0.9) + glint(560, 370, 14)
    return g


def desk_drawer_view(open_=False, key=False):
    g = closeup_wall(lit=(360, 200))
    g += rect(0, 60, 720, 60, CEDAR, 0) + shade(0, 100, 720, 20)
    if open_:
        g += rect(60, 300, 600, 260, CEDAR, 10) + rect(90, 320, 540, 120, NIGHT, 6, 0, 0.55)
        if key:
            g += place(rusty_key, 0, 30, 1.6, HERON) + glint(500, 300, 16)
    else:
        g += rect(60, 150, 600, 300, CEDAR, 10) + highlight(76, 160, 568, 8, 4) + shade(60, 400, 600, 50, 10)
        for x in (-200, 0, 200):
            px, py = P(x, 20)
            g += circle(px, py, 64, LANTERN) + circle(px, py, 54, NIGHT, 0, 0.5)
        g += place(lambda: rect(-80, -20, 160, 40, LANTERN, 12), 0, -170, 1.0)
    return g


def arrow_face():
    """An arrow dial's needle, pointing up (the dial turns it a quarter a tap), 110 px."""
    return document(110, polygon([(55, 8), (80, 44), (64, 44), (64, 100), (46, 100), (46, 44), (30, 44)], MOON))


def toolbox_view(open_=False, driver=False):
    g = closeup_wall(lit=(360, 240)) + mat_floor(620)
    g += place(toolbox, 0, -40, 3.0, open_, False)
    if open_ and driver:
        g += place(screwdriver, 0, 200, 1.4) + glint(530, 170, 14)
    return g


def wardrobe_view(open_=False, shawl=True):
    return loft_base(lit=(360, 260)) + place(wardrobe_shape, 0, -20, 1.5, open_, shawl)


def medicine_view(open_=False, salve=False):
    g = closeup_wall(lit=(360, 240))
    g += place(medicine_cabinet, 0, 0, 3.6, open_, False)
    if open_ and salve:
        g += place(salve_jar, 0, 60, 2.2) + glint(470, 220, 16)
    return g


def washstand_view(cup=True, water=False):
    g = loft_base(lit=(360, 250))
    g += place(washstand, -20, -40, 2.1, water, cup)
    if cup:
        g += glint(*P(170, 100), 14)
    return g


def save_loft():
    save_view("room_05", room_05())
    save_chains("Room_05", room_05)
    for name, d in (("default", ("nopull", "shut", "shut")), ("second", ("open", "shut", "shut")),
                    ("third", ("open", "open", "shut")), ("final", ("open", "open", "open"))):
        save_view("room_05_01_" + name, tansu_view(*d))
    for kind, n in (("pull", 1), ("iron", 2), ("brass", 3)):
        save_view("room_05_01_0%d" % n, drawer_view(kind, "shut"))
        save_view("room_05_01_0%d_open" % n, drawer_view(kind, "item"))
        if kind != "brass":
            save_view("room_05_01_0%d_empty" % n, drawer_view(kind, "empty"))
    for st in ("shelf", "fallen", "nomatch", "unscrewed", "empty"):
        save_view("room_05_02_" + st, high_shelf_view(st))
    save_view("hook_1", high_shelf_view("shelf") + place(lambda: stroke("M0 0 Q 60 120 120 250", 5, REED), 40, 0, 1.0))
    save_view("hook_2", plank_wall(0, 600) + mat_floor(600) + place(tin_box, 70, 0, 1.4, "shut"))
    save_view("room_06", room_06())
    save_chains("Room_06", room_06)
    save_view("room_06_01", medicine_view(False))
    save_view("room_06_01_open", medicine_view(True, True))
    save_view("room_06_01_empty", medicine_view(True, False))
    save_view("room_06_03", washstand_view(True))
    save_view("room_06_03_empty", washstand_view(False))
    save_crop("r0603_water", L.R0603_WATER, washstand_view(False, True))
    save_view("room_06_03_02", basin_view("dry"))
    save_view("room_06_03_02_water", basin_view("water"))
    save_view("pour_1", basin_view("dry", pour=1))
    save_view("pour_2", basin_view("water", pour=1))
    for i, at in enumerate(LOTUS_PATH):
        save_view("float_%d" % (i + 1), basin_view("water", at))
    save_view("room_07", room_07())
    save_chains("Room_07", room_07)
    save_view("room_07_01", toolbox_view(False))
    save_view("room_07_01_open", toolbox_view(True, True))
    save_view("room_07_01_empty", toolbox_view(True, False))
    save_view("room_07_02", wardrobe_view(False))
    save_view("room_07_02_open", wardrobe_view(True, True))
    save_view("room_07_02_empty", wardrobe_view(True, False))
    save_view("room_08", room_08())
    save_chains("Room_08", room_08)
    save_view("room_08_01", desk_top_view(True))
    save_view("room_08_01_empty", desk_top_view(False))
    save_crop("r0801_drawer_shut", L.R0801_DRAWER, desk_top_view(False) + place(desk_drawer_front, 0, -300, 1.0, False))
    save_crop("r0801_drawer_open", L.R0801_DRAWER, desk_top_view(False) + place(desk_drawer_front, 0, -300, 1.0, True))
    save_view("room_08_02", desk_drawer_view(False))
    save_view("room_08_02_open", desk_drawer_view(True, True))
    save_view("room_08_02_empty", desk_drawer_view(True, False))
    save_picture("dial_arrow", arrow_face())
    save_picture("dial_arrow_base", document(110, circle(55, 55, 50, LANTERN) + circle(55, 55, 42, NIGHT, 3)))


def desk_drawer_front(open_=False):
    """The desk drawer seen from above the desk top (its front edge at the bottom of Room_08_01)."""
    g = rect(-300, -40, 600, 80, CEDAR, 6)
    if open_:
        g += rect(-280, -80, 560, 60, CEDAR, 4) + rect(-270, -74, 540, 30, NIGHT, 3, 0, 0.5)
    else:
        for x in (-120, 0, 120):
            g += circle(x, 0, 18, LANTERN) + circle(x, 0, 6, INK, 0, 0.4)
    return g


# ---------------------------------------------------------------- items

ITEM_BACKDROP = rect(0, 0, 520, 520, MOON, 0, 0) + rect(0, 0, 520, 520, REED, 0, 0, 0.18) + glow(260, 240, 260, LANTERN, 0.2)


def sooty_paper():
    """The keeper's paper opened: soot smudged all over it, a heron barely showing."""
    g = keeper_drawing()
    for x, y, rx, ry in ((-60, -20, 70, 50), (40, 10, 80, 60), (-10, 50, 90, 30), (70, -50, 40, 30)):
        g += ellipse(x, y, rx, ry, NIGHT, 0, 0.75)
    return g


def ladder_free():
    return group(bamboo_ladder(6, 400), "translate(0,200)")


def knot_detail():
    """A close look at the ladder's lashing: the twine knot round the two poles."""
    g = rect(-240, -70, 480, 50, REED, 20) + rect(-240, 20, 480, 50, REED, 20)
    g += rect(-70, -100, 140, 200, CEDAR, 16)
    for i in range(-3, 4):
        g += line(-70, i * 28, 70, i * 28 + 20, 6, MOON, 0.5)
    g += circle(0, 0, 44, CEDAR) + path("M-26 -14 q 26 -34 52 0 q -26 34 -52 0", "none", 6, outline_colour=MOON)
    return g + path("M30 30 q 40 40 10 90", "none", 10, outline_colour=CEDAR) + path("M30 30 q 40 40 10 90", "none", 4, outline_colour=MOON)


def iron_key():
    return rusty_key(HERON)


def cup_of_water():
    return tin_cup("full")


ITEMS = [  # (file name, drawing, icon scale, turn) by item number, Item001 first
    ("knife", fish_knife, 0.42, -30), ("fish", lambda: fish(HERON), 1.15, -20), ("frog", lambda: figure("frog"), 1.3, 0),
    ("turtle", lambda: figure("turtle"), 1.2, 0), ("dragonfly", lambda: figure("dragonfly"), 1.3, 0),
    ("smallkey", small_key, 0.55, -35), ("net", net_shape, 0.3, -40), ("tongs", tongs_shape, 0.32, -35),
    ("rustykey", rusty_key, 0.55, -35), ("eraser", eraser, 0.85, -15), ("paper", folded_paper, 0.95, 0),
    ("sootypaper", sooty_paper, 0.36, 0), ("drawing", keeper_drawing, 0.36, 0), ("shawl", shawl_folded, 0.52, 0),
    ("sickle", sickle_shape, 0.38, 0), ("boundladder", bound_ladder, 0.21, -40), ("ladder", ladder_free, 0.2, -40),
    ("drawerpull", drawer_pull, 0.6, 0), ("screwdriver", screwdriver, 0.36, -35), ("matchbox", matchbox, 0.5, 0),
    ("litmatch", lit_match_shape, 0.6, 30), ("pumphandle", pump_handle, 0.28, -30), ("cup", tin_cup, 0.95, 0),
    ("cupofwater", cup_of_water, 0.95, 0), ("salve", salve_jar, 0.95, 0), ("shrimp", shrimp, 1.2, 0),
    ("ladderknot", knot_detail, 0.17, 0), ("ironkey", iron_key, 0.55, -35), ("littlekey", little_key, 1.0, -35),
    ("hook", hook_on_cord, 0.38, 0), ("nail", long_nail, 0.38, -35),
]


def save_items():
    for name, draw, scale, turn in ITEMS:
        save_item_pictures(name, draw, scale, turn, ITEM_BACKDROP)
    # the close-up's frames: a match struck on the box, the lashing cut
    strike = [lambda: moved(matchbox(), -30, 40, 1.0) + moved(group(lit_match_shape(), "rotate(70)"), 70, -10, 0.9),
              lambda: moved(matchbox(), -30, 40, 1.0) + moved(star_burst(), 60, -30, 0.6),
              lambda: moved(lit_match_shape(), 0, 20, 1.2)]
    for i, draw in enumerate(strike):
        save_picture("strike_%d" % (i + 1), closeup_frame(draw, ITEM_BACKDROP, 1.6))
    cut = [lambda: knot_detail() + moved(sickle_shape(), 60, -60, 0.8),
           lambda: moved(bound_ladder(True), 0, 0, 0.5) + moved(star_burst(), 0, 0, 1.0),
           lambda: moved(ladder_free(), 0, 0, 0.6)]
    for i, draw in enumerate(cut):
        save_picture("cut_%d" % (i + 1), closeup_frame(draw, ITEM_BACKDROP, 1.0))


def save_dials_and_card():
    save_picture("dial_colour", document(110, circle(55, 55, 48, "#FFFFFF", 4) + highlight(30, 26, 24, 10, 5)))
    for kind in MEDICINE_FACES:
        face = circle(55, 55, 50, MOON) + circle(55, 55, 50, REED, 0, 0.25)
        face += moved(symbol(kind, None if kind != "moon_crescent" else MOON), 55, 55, 1.1)
        save_picture("dial_symbol_" + kind, document(110, face))
    save_picture("lamp", document(40, circle(20, 20, 16, "#FFFFFF") + highlight(10, 9, 10, 5, 2)))
    save_picture("caption_band", document(720, rect(0, 0, 720, 180, NIGHT, 0, 0, 0.82) + rect(0, 176, 720, 4, LANTERN, 0, 0), 180))
    save_picture("caption_band_low", document(720, rect(0, 0, 720, 180, NIGHT, 0, 0, 0.82) + rect(0, 0, 720, 4, LANTERN, 0, 0), 180))
    g = marsh_night(270, 95, (0.8, 0.3), far_herons=False, fireflies=True)
    g += moved(stilt_house(), 80, 60, 0.55) + moved(heron_flying(), 190, 34, 0.22)
    save_picture("card", document(270, g, 95))


def stilt_house():
    g = polygon([(-80, -30), (0, -80), (80, -30)], CEDAR) + rect(-64, -30, 128, 60, CEDAR, 0)
    g += rect(-20, -10, 26, 26, LANTERN, 0) + glow(-7, 3, 30, LANTERN, 0.7)
    for x in (-56, -20, 20, 56):
        g += line(x, 30, x, 70, 5)
    return g + rect(40, -6, 16, 36, NIGHT, 0)


save_room_01()
save_heron_closeups()
save_room_01_closeups()
save_room_02()
save_room_03()
save_room_04()
save_loft()
save_items()
save_dials_and_card()
