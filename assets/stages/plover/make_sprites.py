"""Plover's pictures, assets/sprites/plover/: every room view in each of its
states, the close-ups, the animation frames, the dial faces, the pictures
laid over views, and the items. Views are composed from the drawings of
plover_art.py, placed at the room coordinates of plover_layout.py (the same
numbers the scene's hot spots use). Regenerate with `make stages`."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import plover_art as A  # noqa: E402
from plover_art import BRICK, BUTTER, DELFT, LEAF, OAK, PLUM, TILE, TULIP, P, put, turned  # noqa: E402
import plover_layout as L  # noqa: E402
from stagekit.item_pictures import closeup_frame, save_item_pictures  # noqa: E402
from stagekit.outline import COLOUR as OUTLINE, VIEW_WIDTH, outline  # noqa: E402
from stagekit.palette import highlight, shade  # noqa: E402
from stagekit.room_view import place, save_view, to_pixels  # noqa: E402
from stagekit.shapes import glint  # noqa: E402
from stagekit.stage import save_picture  # noqa: E402
from stagekit.svg import circle, document, ellipse, line, path, polygon, rect  # noqa: E402

A.begin()


def at(pt, draw, scale=1.0, *args, **kwargs):
    return place(draw, pt[0], pt[1], scale, *args, **kwargs)


def overlay(name, w, h, draw, scale=1.0, *args, **kwargs):
    """A picture laid over a view, w x h, with draw(*args) centred at scale
    and the view's outline weight."""
    with outline(VIEW_WIDTH / scale):
        body = draw(*args, **kwargs)
    save_picture(name, document(w, '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (w / 2, h / 2, scale, body), h))


def dark(g, opacity=0.45):
    """A view in the dark (the hall before its lamp is lit)."""
    return g + rect(0, 0, 720, 720, OUTLINE, 0, 0, opacity)


# ================================================================ items

def tin(open_=0.0):
    g = ellipse(0, 26, 70, 20, DELFT) + rect(-70, -20, 140, 46, DELFT, 0) + ellipse(0, -20, 70, 20, TILE)
    g += A.delft_flower(-36, 4, 14) + A.delft_flower(36, 4, 14)
    if open_ > 0:
        g += ellipse(0, -20, 62, 16, OUTLINE, 0, 0.6)
        g += put(tin_card, 0, -26, 0.35) if open_ >= 1 else ""
        g += turned(ellipse(0, -20, 70, 20, TILE) + A.delft_flower(0, -20, 12), -70 * open_, -70, -20)
    else:
        g += A.delft_flower(0, -20, 12) + rect(-8, -6, 16, 22, BUTTER, 3) + circle(0, 0, 3, OUTLINE, 0)
    return g


def tin_card():
    """The card in the tin: the four tiles of the front door, left to right."""
    g = rect(-230, -70, 460, 140, TILE, 8)
    for i, k in enumerate(["tulip", "ship", "tulip", "bird"]):
        g += put(A.tile, -165 + 110 * i, 0, 1.0, k)
    return g


def open_tin():
    return tin(1.0) + put(tin_card, 0, 70, 0.45)


def tin_key():
    return circle(-30, 0, 18, BUTTER) + circle(-30, 0, 7, TILE) + rect(-14, -5, 56, 10, BUTTER, 3) + rect(30, 4, 8, 14, BUTTER, 2) + rect(18, 4, 8, 10, BUTTER, 2)


def trowel():
    """A garden trowel: a round wooden handle, a brass ferrule, a scoop of a blade."""
    g = rect(-10, -80, 20, 56, OAK, 8) + rect(-7, -28, 14, 14, BUTTER, 3)
    return g + path("M-26 -12 Q-30 36 0 74 Q30 36 26 -12 Q0 -4 -26 -12 Z", TILE) + line(0, -8, 0, 52, 3)


def dish(muddy=False, back=False):
    g = circle(0, 0, 70, TILE) + circle(0, 0, 52, "none", 3)
    if back:
        g += circle(0, 0, 30, "none", 4)
        # the maker's mark: a tulip, a ship and a plover, with their dots
        g = circle(0, 0, 70, TILE)  # the underside is plain but for the maker's mark
        for (k, n), x in zip([("tulip", 3), ("ship", 1), ("bird", 4)], (-40, 0, 40)):
            g += put(A.symbol, x, -18, 0.32, k) + put(A.dots, x, 24, 0.4, n, 8)
    else:
        g += put(A.symbol, 0, 0, 0.55, "ship") + A.delft_flower(0, -60, 8) + A.delft_flower(0, 60, 8)
    if muddy:
        g += path("M-60 -20 Q-20 -50 30 -30 Q70 0 40 40 Q0 66 -40 40 Q-70 10 -60 -20 Z", OAK, 0, 0.85)
        g += circle(-50, 40, 10, OAK, 0, 0.85) + circle(40, -50, 8, OAK, 0, 0.85)
    return g


def pump_handle():
    return rect(-10, -80, 20, 130, OAK, 6) + rect(-16, 40, 32, 40, BUTTER, 4) + circle(0, 60, 6, OUTLINE, 0)


def scissors():
    g = circle(-30, 30, 16, "none", 6) + circle(30, 30, 16, "none", 6)
    return g + polygon(P(-20, 18, 6, -70, 12, -66, -6, 22), TILE) + polygon(P(20, 18, -6, -70, -12, -66, 6, 22), TILE) + circle(0, -6, 4, BUTTER)


def seed_bag(cut=False):
    g = path("M-40 -30 Q-50 60 0 66 Q50 60 40 -30 Z", BUTTER) + path("M-40 -30 L-20 -50 L20 -50 L40 -30 Z", BUTTER)
    g += put(sunflower, 0, 16, 0.4)
    if not cut:
        g += line(0, -50, 0, -90, 3)
    return g


def sunflower():
    g = ""
    for a in range(0, 360, 30):
        g += turned(ellipse(0, -40, 12, 24, BUTTER, 2), a)
    return g + circle(0, 0, 26, OAK)


def clog(s=1.0):
    return path("M-60 10 Q-64 -20 -30 -22 L10 -18 Q40 -30 60 -8 Q70 14 40 20 L-50 22 Q-60 20 -60 10 Z", TILE) + ellipse(-22, -12, 16, 6, OUTLINE, 0, 0.7) + A.delft_flower(20, 2, 10)


def catalogue():
    """The bulb grower's catalogue, open at its page: three tulips in a row."""
    g = rect(-120, -80, 240, 160, TILE, 6) + line(0, -80, 0, 80, 3)
    for x, c in zip((-80, -40, 0), (TULIP, TILE, BUTTER)):
        g += put(A.tulip_head, x + 20 if x else 20, 0, 0.6, c)
    g += put(A.tulip_head, 60, 0, 0.6, BUTTER)
    return g


def catalogue_page():
    g = rect(-120, -80, 240, 160, TILE, 6) + line(0, -80, 0, 80, 3)
    g += ellipse(-60, 10, 34, 40, BRICK) + path("M-60 -30 Q-56 -50 -48 -58", "none", 4, outline_colour=LEAF)  # a bulb
    for x in (-100, -20):
        g += line(x, 60, x + 0, 60, 2)
    for x, c in zip((22, 60, 98), (TULIP, TILE, BUTTER)):
        g += put(A.tulip_head, x, 4, 0.72, c)
    return g


def song_book():
    """The folded music book from the clock: its cover counts the clock's
    windows: a sun, then two stars, then one moon? Drawn as read left to right."""
    g = rect(-90, -70, 180, 140, DELFT, 6) + rect(-80, -60, 160, 120, TILE, 4, 2)
    for x, k in zip((-50, 0, 50), ("sun", "star", "moon")):
        g += put(A.symbol, x, -8, 0.5, k)
    for x in range(-70, 80, 20):
        g += circle(x, 44, 3, OUTLINE, 0)
    return g


def dance_book():
    g = rect(-90, -70, 180, 140, TULIP, 6) + rect(-80, -60, 160, 120, TILE, 4, 2)
    for y in (-30, -5, 20):
        for x in range(-64, 70, 24):
            g += rect(x, y, 14, 8, OUTLINE, 2, 0)
    return g


def rusk():
    g = ellipse(0, 6, 60, 22, BUTTER) + ellipse(0, -4, 56, 18, TILE)
    for i in range(14):
        a = i * 2.4
        g += circle(40 * math.cos(a) * (i / 14), -4 + 12 * math.sin(a) * (i / 14), 3.5, TULIP if i % 2 else TILE, 0)
    return g


def knob():
    return rect(-12, 20, 24, 40, OAK, 4) + circle(0, 0, 34, OAK) + circle(-10, -10, 10, TILE, 0, 0.45) + circle(0, 0, 8, BUTTER)


def loose_tile():
    return A.tile("mill", 1.0, 110)


def weight():
    return rect(-24, -70, 48, 130, BUTTER, 8) + rect(-6, -90, 12, 24, BUTTER, 3) + highlight(-18, -62, 8, 110, 3)


def spanner():
    g = rect(-10, -50, 20, 110, TILE, 5)
    return g + path("M-26 -50 L-26 -86 L-10 -76 L-10 -60 L10 -60 L10 -76 L26 -86 L26 -50 Z", TILE) + circle(0, 70, 16, TILE) + circle(0, 70, 7, OUTLINE, 0)


def crank():
    return rect(-70, -10, 120, 20, OAK, 6) + rect(40, -10, 20, 70, OAK, 6) + rect(36, 50, 28, 30, TULIP, 6) + rect(-80, -16, 24, 32, BUTTER, 4)


def handle():
    return path("M-60 20 Q-60 -40 0 -40 Q60 -40 60 20", "none", 14, outline_colour=BUTTER) + rect(-74, 14, 28, 16, BUTTER, 3) + rect(46, 14, 28, 16, BUTTER, 3)


def cupboard_key():
    return circle(-36, 0, 22, OAK) + circle(-36, 0, 9, TILE) + rect(-16, -6, 70, 12, OAK, 3) + rect(40, 4, 10, 16, OAK, 2)


def lamp(lit=False):
    g = rect(-30, -70, 60, 14, OAK, 4) + path("M-4 -90 Q0 -110 4 -90", "none", 4)
    g += rect(-36, -56, 72, 100, TILE, 10, 4, 0.85) + line(-36, -6, 36, -6, 3)
    if lit:
        g += ellipse(0, -10, 30, 40, BUTTER, 0, 0.7) + path("M0 -34 Q14 -16 0 4 Q-14 -16 0 -34 Z", TULIP, 2)
    g += rect(-30, 44, 60, 30, DELFT, 6)
    return g


def oil():
    return rect(-30, -30, 60, 90, BUTTER, 10) + rect(-12, -60, 24, 34, BUTTER, 4) + rect(-14, -70, 28, 12, OAK, 3) + rect(-20, 0, 40, 36, TILE, 4, 2)


ITEMS = [
    ("tin", tin, 0.5, 0), ("tinkey", tin_key, 0.9, -30), ("trowel", trowel, 0.55, 30), ("muddydish", lambda: dish(True), 0.6, 0),
    ("dish", dish, 0.6, 0), ("pumphandle", pump_handle, 0.5, 35), ("opentin", open_tin, 0.45, 0),
    ("scissors", scissors, 0.55, 20), ("seedbag", lambda: seed_bag(True), 0.6, 0), ("clog", clog, 0.65, -10),
    ("catalogue", catalogue_page, 0.36, 0), ("songbook", song_book, 0.45, 0), ("rusk", rusk, 0.65, 0), ("knob", knob, 0.8, 0),
    ("tile", loose_tile, 0.6, 0), ("weight", weight, 0.55, 20), ("spanner", spanner, 0.5, 40), ("crank", crank, 0.5, 0),
    ("dancebook", dance_book, 0.45, 0), ("handle", handle, 0.6, 0), ("cupboardkey", cupboard_key, 0.8, -30),
    ("lamp", lamp, 0.5, 0), ("oil", oil, 0.55, 0), ("dishback", lambda: dish(False, True), 0.6, 0),
]

BACKDROP = rect(0, 0, 520, 520, TILE, 0, 0) + rect(20, 20, 480, 480, DELFT, 24, 0, 0.15)


def items():
    for name, draw, scale, turn in ITEMS:
        save_item_pictures(name, draw, scale, turn, BACKDROP)
    for i, t in enumerate((0.3, 0.7, 1.0), 1):
        save_picture("tin_open_%d" % i, closeup_frame(lambda t=t: tin(t), BACKDROP, 2.2))
    overlay("btn_tin", 100, 100, lambda: circle(0, 0, 44, BUTTER) + put(tin_key, 0, 0, 0.7), 1.0)
    overlay("btn_turn", 100, 100, lambda: circle(0, 0, 44, BUTTER) + path("M-24 10 A26 26 0 1 1 20 18", "none", 6) + polygon(P(14, 4, 30, 22, 8, 28), OUTLINE, 0), 1.0)


# ================================================================ faces

def faces():
    for k in ("tulip", "mill", "ship", "bird"):
        overlay("face_" + k, 110, 110, A.tile, 1.0, k, 1.0, 104)
    for k in ("sun", "moon", "star", "cloud"):
        overlay("face_" + k, 110, 110, lambda k=k: circle(0, 0, 52, DELFT) + A.symbol(k, 1.0), 1.0)
    for name, c in (("red", TULIP), ("yellow", BUTTER), ("white", TILE), ("purple", PLUM)):
        overlay("face_" + name, 110, 110, lambda c=c: rect(-52, -52, 104, 104, LEAF, 12) + A.tulip_head(c, 1.0), 1.0)
    for n in range(1, 6):
        overlay("dots_%d" % n, 110, 110, lambda n=n: rect(-52, -52, 104, 104, TILE, 12) + A.dots(n), 1.0)
    overlay("lamp_dot", 44, 44, lambda: circle(0, 0, 18, TILE), 1.0)


# ================================================================ Room_01 the front room

def front_room(clock_open=False, window_open=0.0, curtain=0.0):
    g = A.plaster_wall() + A.brick_floor()
    g += A.beam(0)
    g += at(L.FRONT["window"], A.window, 1.0, 220, 220, window_open, "canal", curtain)
    g += place(A.ship_painting, -20, 150, 0.8)
    g += place(A.rug, 60, -250)
    g += place(A.chair, 230, -150, 0.9)
    g += at(L.FRONT["table"], A.table, 1.0, 300, 150)
    g += place(A.vase, 140, -82, 0.9)
    g += at(L.FRONT["clock"], A.tall_clock, 1.0, clock_open)
    return g


def room_01():
    save_view("room_01", front_room(False))
    save_view("room_01_open", front_room(True))
    save_view("opening_1", front_room(False, 1.0, 0.3))
    save_view("opening_2", front_room(False, 0.6, 1.0))
    save_view("opening_3", front_room(False, 0.2, 0.6))
    save_view("opening_4", front_room(False))
    overlay("table_tin", 120, 90, tin, 0.7)


def clock_view(open_=False):
    g = A.plaster_wall(0, 600) + A.brick_floor(600) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.05)
    return g + place(A.tall_clock, 0, 20, 1.55, open_)


def case_view(open_=False, weight_in=False):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + shade(560, 0, 160, 720)
    g += rect(150, 40, 420, 640, OUTLINE if open_ else OAK, 10, 5, 0.85 if open_ else None)
    if open_:
        g += rect(160, 50, 400, 620, OUTLINE, 8, 0, 0.6)
        for x in (300, 420):
            g += line(x, 50, x, 480, 4, BUTTER)
        g += line(360, 50, 360, 420, 4, BUTTER) + circle(360, 430, 34, BUTTER)
        g += rect(200, 40, 320, 180, OAK, 6, 4, 0.3)  # the works above, seen through
        if weight_in:
            g += at(L.CASE["Get_Weight"], lambda: turned(weight(), 90), 1.1) + glint(360, 500, 18)
    else:
        g += rect(190, 80, 340, 560, DELFT, 40, 4, 0.3)
        for x, y in L.CASE["dials"]:
            px, py = to_pixels(x, y)
            g += rect(px - 62, py - 62, 124, 124, OAK, 10, 4)
        kx, ky = to_pixels(*L.CASE["Case_Knob"][:2])
        g += circle(kx, ky, 30, BUTTER) + circle(kx - 8, ky - 8, 8, TILE, 0, 0.5)
    return g


def works_view(weight_hung=False, crank=False):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(40, 40, 640, 640, OUTLINE, 12, 0, 0.55)
    # the brass movement: plates, two wheels, the back of the face
    g += rect(260, 60, 340, 260, BUTTER, 10) + circle(430, 200, 90, TILE, 4, 0.4)
    for cx, cy, r in ((340, 260, 50), (520, 240, 40)):
        g += circle(cx, cy, r, BUTTER)
        for i in range(12):
            a = math.radians(i * 30)
            g += line(cx + r * math.cos(a), cy + r * math.sin(a), cx + (r + 10) * math.cos(a), cy + (r + 10) * math.sin(a), 6, BUTTER)
    g += put(A.clock_face, 430, 200, 1.4, 42, False) if weight_hung else put(A.clock_face, 430, 200, 1.4, 42, True)
    # the little compartment at the left, behind its door
    g += rect(110, 110, 120, 160, OAK, 6)
    if crank:
        g += rect(120, 120, 100, 140, OUTLINE, 4, 0, 0.8) + put(lambda: turned(globals()["crank"](), 90), 170, 190, 0.8) + glint(210, 130, 14)
        g += path("M110 110 L60 130 L60 290 L110 270 Z", OAK)
    else:
        g += circle(210, 190, 8, BUTTER)
    # the chains down to the weights
    for x in (300, 420):
        g += line(x, 320, x, 660, 4, BUTTER)
    g += put(weight, 300, 520 if weight_hung else 640, 1.0) if weight_hung else ""
    g += circle(420, 600, 26, BUTTER)  # the pendulum's bob
    return g


def face_view(open_=False):
    g = rect(0, 0, 720, 720, OAK, 0, 0)
    g += rect(60, 60, 600, 600, BUTTER, 30) + rect(90, 90, 540, 540, TILE, 24, 4)
    g += path("M110 360 Q360 60 610 360", "none", 4)  # the painted arch over the windows
    for (x, y), k in zip(L.FACE["dials"], ("mill", "ship", "tulip")):
        px, py = to_pixels(x, y)
        g += rect(px - 64, py - 64, 128, 128, DELFT, 10, 4)
    bx, by = to_pixels(*L.FACE["Face_Button"][:2])
    g += circle(bx, by, 34, BUTTER) + circle(bx, by, 12, OAK)
    if open_:
        for x, y in L.FACE["dials"]:
            px, py = to_pixels(x, y)
            g += rect(px - 56, py - 56, 112, 112, BUTTER, 8, 3) + put(A.symbol, px, py, 0.9, "star")
        g += glint(bx + 40, by - 40, 16)
    return g


def weights_view(hung=False):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(40, 40, 640, 640, OUTLINE, 12, 0, 0.55)
    wx, wy = to_pixels(*L.WEIGHTS["bolt"])
    g += put(wheel_drawing, wx, wy, 0.55, 0, True)
    hx, hy = to_pixels(140, 140)
    g += line(hx, 40, hx, hy, 5, BUTTER) + path("M%d %d q0 30 -20 30" % (hx, hy), "none", 6, outline_colour=BUTTER)
    if hung:
        g += put(weight, hx, hy + 110, 1.1)
    g += rect(hx - 100, 600, 200, 60, OAK, 6) + circle(hx, 630, 10, BUTTER)  # the little drawer at the bottom
    return g


def wheel_drawing(turn=0, bolt=True):
    g = circle(0, 0, 170, BUTTER) + circle(0, 0, 130, OAK)
    for i in range(8):
        g += turned(rect(-10, -160, 20, 160, BUTTER, 4), turn + i * 45)
    for i in range(24):
        a = math.radians(turn + i * 15)
        g += circle(180 * math.cos(a), 180 * math.sin(a), 9, BUTTER)
    g += circle(0, 0, 44, BUTTER)
    if bolt:
        g += polygon([(30 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a))) for a in range(0, 360, 60)], TILE) + circle(0, 0, 10, OUTLINE, 0)
    return g


def wheel_view(turn=0, bolt=True, spanner_at=None, chain=0):
    g = rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.8) + rect(0, 0, 720, 720, OAK, 0, 0, 0.5)
    g += line(560, 0, 560, 720 - chain, 5, BUTTER) + line(580, 0, 580, 720, 5, BUTTER)
    if chain:
        g += put(weight, 560, 720 - chain + 60, 0.9)
    g += put(wheel_drawing, 360, 360, 1.3, turn, bolt)
    if spanner_at is not None:
        g += put(lambda: turned(spanner(), spanner_at), 360, 300, 1.3)
    if not bolt:
        g += put(lambda: turned(bolt_drawing(), 30), 150, 640, 1.0)
    return g


def bolt_drawing():
    return rect(-12, -40, 24, 70, TILE, 4) + polygon([(26 * math.cos(math.radians(a)), -40 + 16 * math.sin(math.radians(a))) for a in range(0, 360, 60)], TILE)


def hook_view(weight_state=None, book=False):
    g = rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.8) + rect(0, 0, 720, 720, OAK, 0, 0, 0.5)
    hx = 360
    top = {None: 300, "low": 300, "up": 120}[weight_state]
    g += line(hx, 0, hx, top, 6, BUTTER) + path("M%d %d q0 40 -26 40" % (hx, top), "none", 8, outline_colour=BUTTER)
    if weight_state:
        g += put(weight, hx, top + 140, 1.5)
    g += rect(200, 580, 320, 120, OAK, 8)
    if weight_state == "up":
        g += rect(210, 540, 300, 60, OUTLINE, 4, 0, 0.85) + path("M200 580 L520 580 L560 640 L160 640 Z", OAK)
        if book:
            g += put(song_book, 360, 560, 0.9) + glint(470, 520, 16)
    else:
        g += circle(360, 640, 12, BUTTER)
    return g


def room_01_02():
    save_view("clock", clock_view(False))
    save_view("clock_open", clock_view(True))
    save_view("case", case_view(False))
    save_view("case_open", case_view(True, True))
    save_view("case_empty", case_view(True, False))
    overlay("works_spanner", 100, 160, lambda: spanner() + glint(30, -60, 14), 1.2)
    save_view("works_still", works_view(False, False))
    save_view("works", works_view(True, False))
    save_view("works_crank", works_view(True, True))
    save_view("face", face_view(False))
    save_view("face_open", face_view(True))
    save_view("weights", weights_view(False))
    save_view("weights_hung", weights_view(True))
    overlay("bolt_off", 120, 120, lambda: circle(0, 0, 44, BUTTER) + circle(0, 0, 12, OUTLINE, 0), 1.0)
    save_view("wheel", wheel_view())
    save_view("wheel_bolt_1", wheel_view(0, True, 0))
    save_view("wheel_bolt_2", wheel_view(0, True, 60))
    save_view("wheel_free", wheel_view(0, False))
    for i in range(1, 4):
        save_view("wheel_spin_%d" % i, wheel_view(15 * i, False))
        save_view("wheel_wind_%d" % i, wheel_view(-20 * i, False, None, 120 * i))
    save_view("hook", hook_view(None))
    save_view("hook_weight", hook_view("low"))
    save_view("hook_book", hook_view("up", True))
    save_view("hook_up", hook_view("up", False))


# ================================================================ Room_02 the organ room

def organ_drawing(crank=False, open_=0.0):
    """The street organ: a painted front with pipes, 340 x 400, centred."""
    g = rect(-170, -150, 340, 330, TULIP, 10) + path("M-170 -150 Q0 -260 170 -150 Z", BUTTER)
    g += rect(-180, 170, 360, 30, OAK, 6)
    g += put(A.symbol, 0, -180, 0.5, "bird")
    # the front's two doors, opening outwards
    if open_ < 1:
        for side in (-1, 1):
            w = 150 * (1 - open_)
            x0 = -155 if side < 0 else 155 - w
            g += rect(x0, -120, w, 240, TULIP, 6)
            g += rect(x0 + 10, -110, max(w - 20, 4), 220, BUTTER, 6, 3, 0.45)
    if open_ > 0:
        g += rect(-155 + 150 * (1 - open_) if open_ < 1 else -155, -120, 310 if open_ >= 1 else 300 * open_, 240, OUTLINE, 4, 0, 0.85) if open_ >= 1 else ""
        if open_ >= 1:
            g += rect(-155, -120, 310, 240, OUTLINE, 6, 0, 0.8)
            g += rect(-145, -110, 130, 220, DELFT, 6) + rect(15, -110, 130, 220, OAK, 6)  # the doll's niche, the cabinet
            g += put(doll_drawing, -80, 20, 0.4, 0)
            g += rect(35, -90, 90, 160, OAK, 4) + circle(105, -10, 6, OUTLINE)
            g += path("M-155 -120 L-200 -100 L-200 100 L-155 120 Z", TULIP) + path("M155 -120 L200 -100 L200 100 L155 120 Z", TULIP)
    # the pipes along the bottom
    for i in range(9):
        x = -150 + i * 37
        g += rect(x, 126, 26, 40, TILE, 6, 3)
    if crank:
        g += rect(170, -10, 60, 16, OAK, 5) + rect(220, -10, 16, 60, OAK, 5) + rect(214, 44, 28, 24, TULIP, 6)
    else:
        g += circle(176, 0, 12, OUTLINE)
    return g


def doll_drawing(hop=0, clogs=1):
    """The organ's little dancer: a girl in a bonnet; hop lifts her off one
    clog (in the endless dance), clogs is how many she wears."""
    y = -hop
    g = path("M-40 %d L40 %d L30 %d L-30 %d Z" % (60 + y, 60 + y, -30 + y, -30 + y), DELFT)
    g += rect(-34, 40 + y, 68, 16, TILE, 4, 0) + circle(0, -60 + y, 30, "#F2D9C0" if False else TILE)
    g += path("M-36 %d Q0 %d 36 %d L30 %d L-30 %d Z" % (-66 + y, -110 + y, -66 + y, -50 + y, -50 + y), TILE)
    g += circle(-10, -60 + y, 4, OUTLINE, 0) + circle(10, -60 + y, 4, OUTLINE, 0) + path("M-8 %d q8 6 16 0" % (-46 + y), "none", 3)
    g += line(-14, 60 + y, -14, 100 + y, 6) + line(14, 60 + y, 14, 100 - hop * 0.5 + y, 6)
    g += put(clog, -22, 108 + y, 0.45)
    if clogs == 2:
        g += put(clog, 22, 108 + y, 0.45)
    else:
        g += ellipse(16, 104 + y, 10, 6, TILE)  # a stocking foot
    return g


def organ_room(crank=False, open_=False, cupboard=False):
    g = A.plaster_wall() + A.brick_floor() + A.beam(0)
    g += place(A.window, -235, 150, 0.65, 200, 220)
    g += rect(40, 400, 1, 1, TILE, 0, 0)
    # the windowsill under the window carries the tulip pot (its own picture)
    g += rect(0, 300, 180, 16, OAK, 4)
    g += place(music_stand, *L.ORGAN_ROOM["stand"], 1.0)
    g += place(organ_drawing, 0, 10, 0.9, crank, 1.0 if open_ else 0.0)
    g += place(cupboard_drawing, 240, 150, 1.0, "open" if cupboard else "shut")
    return g


def music_stand():
    """The song on the stand: ship, tulip, plover, windmill, left to right."""
    g = line(0, 40, 0, 180, 6, OAK) + line(-40, 180, 40, 180, 6, OAK)
    g += rect(-110, -60, 220, 110, TILE, 4) + rect(-118, 44, 236, 12, OAK, 3)
    for i in range(5):
        g += line(-100, -40 + i * 14, 100, -40 + i * 14, 1.5, OUTLINE, 0.5)
    for i, k in enumerate(("ship", "tulip", "bird", "mill")):
        g += put(A.symbol, -75 + 50 * i, -10, 0.38, k)
    return g


def cupboard_drawing(state="shut"):
    """The little wall cupboard, 130 x 190: shut, open with the oil, or open."""
    g = rect(-65, -95, 130, 190, OAK, 6)
    if state == "shut":
        g += rect(-52, -82, 104, 164, OAK, 4) + rect(-40, -70, 80, 140, DELFT, 4, 3, 0.3) + circle(36, 0, 7, BUTTER) + rect(28, 10, 16, 20, OUTLINE, 3, 0)
    else:
        g += rect(-52, -82, 104, 164, OUTLINE, 4, 0, 0.8) + rect(-52, 0, 104, 8, OAK, 2, 2)
        g += put(A.vase, -24, -30, 0.5, 1)
        if state == "oil":
            g += put(oil, 20, 50, 0.45) + glint(40, 24, 12)
        g += path("M-52 -82 L-90 -70 L-90 90 L-52 82 Z", OAK)
    return g


def pot_drawing(state="down"):
    """The tulip pot on the windowsill, 130 x 150: standing; lifted (the key
    under it); lifted, the key taken."""
    lift = 0 if state == "down" else 40
    g = ""
    if state == "lifted":
        g += put(tin_key, 0, 56, 0.7) + glint(34, 40, 12)
    g += A.tulip(-20, 10 - lift, TULIP, 50) + A.tulip(0, 6 - lift, BUTTER, 60) + A.tulip(20, 10 - lift, TULIP, 50)
    g += path("M-36 %d L36 %d L28 %d L-28 %d Z" % (4 - lift, 4 - lift, 64 - lift, 64 - lift), BRICK) + highlight(-30, 6 - lift, 60, 6, 2)
    return g


def room_02():
    save_view("room_02", organ_room())
    save_view("room_02_crank", organ_room(True))
    save_view("room_02_open", organ_room(True, True))
    save_view("room_02_cupboard", organ_room(True, True, True))
    overlay("pot", 130, 150, pot_drawing, 1.0, "down")
    overlay("pot_lifted", 130, 150, pot_drawing, 1.0, "lifted")
    overlay("pot_lifted_empty", 130, 150, pot_drawing, 1.0, "empty")
    overlay("cupboard", 130, 190, cupboard_drawing, 1.0, "shut")
    overlay("cupboard_oil", 130, 190, cupboard_drawing, 1.0, "oil")
    overlay("cupboard_open", 130, 190, cupboard_drawing, 1.0, "open")


def organ_view(crank=False, open_=0.0, turning=None):
    g = A.plaster_wall(0, 620) + A.brick_floor(620)
    g += place(organ_drawing, 0, 40, 1.6, crank, open_)
    if turning is not None:
        g += place(lambda: rect(-10, -40, 20, 80, OAK, 5), 235, -10 + turning, 1.6)
    return g


def doll_view(hop=0, clogs=1, bow=0):
    g = rect(0, 0, 720, 720, DELFT, 0, 0) + rect(40, 40, 640, 640, OUTLINE, 20, 0, 0.35)
    g += ellipse(360, 640, 220, 40, OAK)
    g += turned(put(doll_drawing, 360, 420, 2.4, hop, clogs), bow, 360, 640)
    for x in (120, 600):
        g += A.delft_flower(x, 120, 40)
    return g


def stops_view(opening=0):
    g = rect(0, 0, 720, 720, TULIP, 0, 0) + rect(30, 30, 660, 660, BUTTER, 20, 4, 0.35)
    for (x, y), k in zip(L.STOPS["stops"], ("tulip", "mill", "ship", "bird")):
        px, py = to_pixels(x, y)
        g += rect(px - 20, py - 130, 40, 60, OAK, 4) + circle(px, py, 60, TILE) + put(A.symbol, px, py, 0.9, k)
    bx, by = to_pixels(*L.STOPS["Organ_Pull"][:2])
    g += rect(bx - 60, by - 20, 120, 40, BUTTER, 16) + line(bx, by - 20, bx, by - 70, 6, OAK)
    for x, y in L.STOPS["lamps"]:
        px, py = to_pixels(x, y)
        g += circle(px, py, 26, OAK)
    if opening:
        g += rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.2 * opening)
    return g


def cabinet_view(handle_on_top=True, open_=False):
    g = rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.85)
    g += rect(140, 140, 440, 560, OAK, 10) + rect(120, 120, 480, 40, OAK, 6)
    if handle_on_top:
        g += put(handle, 360, 118, 1.2) + glint(460, 90, 16)
    if open_:
        g += rect(170, 180, 380, 500, OUTLINE, 6, 0, 0.8) + put(box_drawing, 360, 440, 0.6, 0, 0)
        g += path("M170 180 L80 220 L80 660 L170 680 Z", OAK) + put(handle, 110, 430, 0.7)
    else:
        g += rect(170, 180, 380, 500, OAK, 6) + rect(200, 210, 320, 440, TULIP, 10, 4, 0.4)
        g += circle(450, 430, 12, OUTLINE) + circle(270, 430, 12, OUTLINE)  # the two holes of the missing handle
    return g


def cabinet_door_view(state="bare"):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(80, 60, 560, 600, TULIP, 20, 4, 0.4)
    hx, hy = to_pixels(*L.CABINET_DOOR["Use_Handle"][:2])
    if state == "bare":
        g += circle(hx - 40, hy, 14, OUTLINE) + circle(hx + 40, hy, 14, OUTLINE)
    elif state in ("handle", "ajar"):
        g += put(lambda: turned(handle(), 90), hx, hy, 1.1)
    if state == "ajar":
        g += rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.25)
    if state == "open":
        g = rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.8) + put(box_drawing, 360, 360, 1.0, 0, 0) + path("M0 0 L120 40 L120 680 L0 720 Z", OAK)
    return g


def box_drawing(left=0, right=0, play=0):
    """The organ's music box: a lid of tiles with two slots for folded music
    books; left/right 1 when a book is in."""
    g = rect(-300, -200, 600, 400, OAK, 14) + rect(-280, -180, 560, 300, TILE, 8, 4)
    for side, filled, book in ((-1, left, dance_book), (1, right, song_book)):
        x = side * 135
        g += rect(x - 95, -130, 190, 200, OUTLINE, 6, 0, 0.75)
        if filled:
            g += put(book, x, -30, 1.0)
    g += rect(-120, 140, 240, 50, OAK, 6) + circle(0, 165, 10, BUTTER)  # the drawer
    if play:
        for i in range(play):
            g += put(A.symbol, -200 + 120 * i, -240 - 20 * (i % 2), 0.4, "star")
    return g


def drawer_view(key=True):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(80, 200, 560, 320, OUTLINE, 10, 0, 0.8) + rect(60, 480, 600, 80, OAK, 8)
    if key:
        g += put(cupboard_key, 360, 360, 1.8) + glint(480, 300, 20)
    return g


def room_02_02():
    save_view("organ", organ_view())
    save_view("organ_crank_1", organ_view(True, 0, 20))
    save_view("organ_crank", organ_view(True))
    save_view("organ_opening_1", organ_view(True, 0.35))
    save_view("organ_opening_2", organ_view(True, 0.75))
    save_view("organ_open", organ_view(True, 1.0))
    overlay("shelf_lamp", 100, 100, lamp, 0.55)
    for i, hop in enumerate((0, 30, 60), 1):
        save_view("doll_%d" % i, doll_view(hop))
    save_view("doll_stop_1", doll_view(10, 2))
    save_view("doll_stop_2", doll_view(0, 2, -8))
    save_view("doll_stop_3", doll_view(0, 2, -16))
    save_view("doll_still", doll_view(0, 2))
    save_view("stops", stops_view())
    save_view("cabinet", cabinet_view(True, False))
    save_view("cabinet_bare", cabinet_view(False, False))
    save_view("cabinet_open", cabinet_view(False, True))
    for s in ("bare", "handle", "ajar", "open"):
        save_view("cabinet_door" if s == "bare" else "cabinet_door_" + s, cabinet_door_view(s))
    box = lambda l, r, p=0: rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.85) + put(box_drawing, 360, 380, 1.0, l, r, p)  # noqa: E731
    save_view("box", box(0, 0))
    save_view("box_left", box(1, 0))
    save_view("box_right", box(0, 1))
    save_view("box_done", box(1, 1) + rect(240, 520, 240, 80, OUTLINE, 6, 0, 0.8))
    for i in range(1, 5):
        save_view("box_play_%d" % i, box(1, 1, i))
    save_view("drawer_key", drawer_view(True))
    save_view("drawer", drawer_view(False))


# ================================================================ Room_03 the hall

def front_door(lit=False, rattle=0):
    g = rect(-110, -200, 220, 400, OAK, 8) + path("M-110 -200 Q0 -270 110 -200 Z", OAK)
    g += rect(-90, -180, 80, 160, DELFT, 6, 3, 0.5) + rect(10, -180, 80, 160, DELFT, 6, 3, 0.5)
    g += rect(-90, 0, 180, 180, OAK, 6, 3) + shade(-90, 150, 180, 30)
    g += rect(-70, -120, 140, 70, TILE if lit else OAK, 6, 3)  # the lock's tile panel
    if lit:
        for i in range(4):
            g += rect(-64 + i * 33, -114, 28, 58, DELFT, 3, 2, 0.4)
    g += turned(rect(40, 20, 60, 16, BUTTER, 6), rattle, 46, 28) + circle(46, 28, 10, BUTTER) + rect(38, 50, 16, 24, OUTLINE, 4, 0)
    return g


def hall(lamp_hung=False, lit=False):
    g = A.plaster_wall() + A.brick_floor()
    g += place(front_door, -20, 20, 0.92, lit)
    g += place(coat_pegs, -230, 170)
    g += place(clog_rack, 240, -200)
    g += place(umbrella_stand, -225, -170)
    hx, hy = L.HALL["Use_Lamp"][:2]
    g += place(lambda: rect(-30, -8, 60, 16, OAK, 4) + path("M0 8 L0 40 Q0 56 -18 56", "none", 7), hx, hy + 50)  # the lamp's hook by the door
    if lamp_hung:
        if lit:
            g += place(lambda: ellipse(0, 0, 80, 90, BUTTER, 0, 0.35), hx, hy)
        g += place(lamp, hx, hy - 10, 0.75, lit)
    if not lit:
        g = dark(g, 0.5)
    return g


def coat_pegs():
    g = rect(-90, -10, 180, 20, OAK, 4)
    for x in (-60, 0, 60):
        g += circle(x, 0, 8, BUTTER)
    return g + path("M-70 10 L-50 10 L-40 120 L-80 120 Z", DELFT) + path("M50 10 L70 10 L80 90 L40 90 Z", TULIP)


def clog_rack():
    """The rack of clogs by the door (five pairs)."""
    g = rect(-110, -40, 220, 80, OAK, 6)
    for i in range(5):
        g += put(clog, -88 + 44 * i, -10, 0.3) + put(clog, -78 + 44 * i, 22, 0.3)
    return g


def umbrella_stand():
    return rect(-40, -50, 80, 110, DELFT, 10) + A.delft_flower(0, 4, 18) + path("M-10 -50 L-20 -100 Q-30 -110 -36 -96", "none", 5, outline_colour=OAK)


def room_03():
    save_view("room_03", hall())
    save_view("room_03_lamp", hall(True))
    save_view("room_03_lit", hall(True, True))
    save_view("lamp", lamp_view())
    save_view("lamp_pour", lamp_view(pour=True))
    save_view("lamp_match", lamp_view(match=True))
    save_view("lamp_flame", lamp_view(True, glow=0.2))
    save_view("lamp_lit", lamp_view(True, glow=0.4))
    overlay("stand_handle", 100, 170, lambda: put(pump_handle, 0, -10, 0.9) + glint(26, -60, 12), 1.0)


def lamp_view(lit=False, pour=False, match=False, glow=0.0):
    g = A.plaster_wall(0, 720) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.0 if lit else 0.45)
    g += place(front_door, -330, -40, 1.6, lit)
    g += path("M360 60 L360 110 Q360 130 330 130", "none", 8)  # the hook
    if glow:
        g += circle(360, 330, 260, BUTTER, 0, glow)
    g += put(lamp, 360, 330, 2.6, lit)
    if pour:
        g += put(lambda: turned(oil(), -60), 500, 150, 1.4)
    if match:
        g += line(470, 260, 540, 200, 6, OAK) + circle(472, 258, 10, TULIP, 2)
    return g


def door_view(lit=False, rattle=0):
    g = A.plaster_wall(0, 640) + A.brick_floor(640)
    g += place(front_door, 0, 0, 1.7, lit, rattle)
    return g if lit else dark(g, 0.55)


def lock_view():
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(70, 120, 580, 300, TILE, 10, 4)
    for x, y in L.LOCK["dials"]:
        px, py = to_pixels(x, y)
        g += rect(px - 62, py - 62, 124, 124, DELFT, 8, 3, 0.5)
    kx, ky = to_pixels(*L.LOCK["Lock_Knob"][:2])
    return g + circle(kx, ky, 40, BUTTER) + rect(kx - 8, ky - 20, 16, 40, OUTLINE, 4, 0)


def ending(t):
    """The front door swinging open onto the canal and the tulip boats."""
    g = rect(0, 0, 720, 720, TILE, 0, 0) + rect(0, 0, 720, 360, DELFT, 0, 0, 0.25)
    g += rect(0, 420, 720, 300, DELFT, 0, 0)
    for i, c in enumerate((BRICK, TULIP, OAK, BRICK, TULIP)):
        x = i * 150
        g += polygon(P(x, 420, x, 250, x + 75, 190, x + 150, 250, x + 150, 420), c)
    g += put(boat, 300 + 120 * t, 500, 1.0)
    for x in range(40, 700, 60):
        g += A.tulip(x, 700, (TULIP, BUTTER, PLUM)[(x // 60) % 3], 50)
    g += put(A.symbol, 560, 140 - 40 * t, 0.8, "bird")
    w = 360 * (1 - t)
    g += rect(0, 0, 720, 720, "none", 0, 40)
    g += rect(360 - w / 2, 0, w, 720, OAK, 0, 0) if w > 4 else ""
    g += path("M0 0 L%d 30 L%d 690 L0 720 Z" % (max(60, 180 * t), max(60, 180 * t)), OAK)
    return g


def boat():
    g = path("M-120 0 L120 0 L90 40 L-90 40 Z", OAK) + rect(-100, -30, 200, 30, OAK, 4, 3)
    for x in range(-90, 100, 30):
        g += A.tulip(x, -20, (TULIP, BUTTER, PLUM)[(x // 30) % 3], 24)
    return g


def room_03_01():
    save_view("door", door_view(False))
    save_view("door_rattle_1", door_view(False, -18))
    save_view("door_rattle_2", door_view(False, 12))
    save_view("door_lit", door_view(True))
    save_view("lock", lock_view())
    for i, t in enumerate((0.15, 0.45, 0.75, 1.0), 1):
        save_view("ending_%d" % i, ending(t))


# ================================================================ Room_04 the bulb shed

def shed_cabinet(knob_on=False, unlocked=False, can=True):
    """The bulb drying cabinet, 220 x 320, centred: drawers above, the long
    tray below with its padlock."""
    g = rect(-110, -160, 220, 320, OAK, 6)
    for i in range(3):
        y = -140 + i * 56
        g += rect(-96, y, 192, 46, OAK, 4) + circle(0, y + 23, 6, BUTTER)
    g += rect(-100, 40, 200, 100, OAK, 4, 4) + shade(-100, 120, 200, 20)
    g += circle(0, 90, 12, OUTLINE) if not knob_on else put(knob, 0, 90, 0.5)
    g += put(padlock, 70, 64, 0.35, unlocked)
    if can:
        g += put(watering_can, 40, -200, 0.5)
    return g


def padlock(open_=False):
    g = path("M-30 0 L-30 -40 Q-30 -70 0 -70 Q30 -70 30 -40 L30 %d" % (-20 if open_ else 0), "none", 10, outline_colour=TILE)
    if open_:
        g = turned(g, -30, -30, 0)
    return g + rect(-44, -6, 88, 76, BUTTER, 10)


def watering_can():
    return path("M-50 -40 L50 -40 L40 50 L-40 50 Z", LEAF) + path("M40 0 L100 -50", "none", 10, outline_colour=LEAF) + path("M-50 -30 Q-90 0 -50 30", "none", 8, outline_colour=LEAF)


def shed(knob_on=False, unlocked=False, can_fallen=False):
    g = A.plank_wall() + A.brick_floor(470, OAK) + rect(0, 470, 720, 250, BRICK, 0, 0, 0.4)
    g += A.beam(40, 30)
    g += place(A.window, -20, 200, 0.45, 200, 220)
    g += place(tool_board, 155, 30)
    g += place(shed_cabinet, -150, -20, 1.0, knob_on, unlocked, not can_fallen)
    if can_fallen:
        g += place(lambda: turned(watering_can(), 80), -10, -250, 0.5)
    g += place(sacks, -280, -250) + place(A.tulip, 260, -280, 1.0, 0, 0, PLUM, 40)
    bx, by = L.SHED["Use_Scissors"][:2]
    g += place(lambda: line(0, -150, 0, -60, 3), bx, by + 60)  # the string from the beam
    return g


def tool_board():
    g = rect(-110, -90, 220, 180, TILE, 6, 4, 0.3)
    for x in (-50, 50):
        g += circle(x, -70, 6, OUTLINE, 0)
    g += put(A.tulip, -80, 80, 0.6, TULIP, 30) if False else ""
    return g


def sacks():
    g = path("M-60 60 Q-70 -20 -30 -40 L30 -40 Q70 -20 60 60 Z", BUTTER) + path("M-30 -40 L0 -60 L30 -40", "none", 5)
    return g + put(A.tulip_head, 0, 10, 0.5, TULIP)


def crate_drawing(state="soil"):
    g = rect(-110, -40, 220, 100, OAK, 6) + line(-110, 10, 110, 10, 3) + ellipse(0, -40, 104, 16, OAK, 0)
    g += path("M-100 -40 Q-60 -70 -20 -48 Q20 -74 60 -50 Q90 -64 100 -40 Z", OAK, 3)
    for x in (-60, 0, 60):
        g += A.tulip(x, -50, LEAF, 14, 0.7)  # bulb shoots
    if state == "dug":
        g += ellipse(30, -48, 40, 14, OUTLINE, 0, 0.5) + put(lambda: dish(True), 30, -56, 0.32) + glint(64, -80, 12)
    if state == "empty":
        g += ellipse(30, -48, 40, 14, OUTLINE, 0, 0.5)
    return g


def bag_drawing(state="hung"):
    if state == "hung":
        return put(seed_bag, 0, 0, 0.8)
    g = line(0, -65, 0, -45, 3)
    if state == "cut":
        g += put(seed_bag, 0, 30, 0.55, True) + glint(30, 0, 12)
    return g


def room_04():
    save_view("room_04", shed())
    save_view("room_04_knob", shed(True))
    save_view("room_04_unlocked", shed(True, True))
    save_view("room_04_can", shed(True, True, True))
    overlay("board_trowel", 90, 120, lambda: trowel() + glint(34, -50, 12), 0.7)
    overlay("board_spanner", 90, 120, lambda: spanner() + glint(30, -50, 12), 0.75)
    overlay("bag_hung", 110, 130, bag_drawing, 1.0, "hung")
    overlay("bag_cut", 110, 130, bag_drawing, 1.0, "cut")
    overlay("bag_gone", 110, 130, bag_drawing, 1.0, "gone")
    overlay("crate", 240, 130, crate_drawing, 1.0, "soil")
    overlay("crate_dug", 240, 130, crate_drawing, 1.0, "dug")
    overlay("crate_empty", 240, 130, crate_drawing, 1.0, "empty")


def cabinet_shed_view():
    g = A.plank_wall(0, 680) + A.brick_floor(680, OAK)
    return g + place(shed_cabinet, 0, 40, 2.0, False, False, False)


def tray_view(knob_on=False, unlocked=False, out=0.0):
    g = A.plank_wall(0, 720)
    g += rect(40, 140 - 40 * out, 640, 440 + 80 * out, OAK, 10) + shade(40, 520, 640, 60)
    kx, ky = to_pixels(*L.TRAY["Use_Knob"][:2])
    if knob_on:
        g += put(knob, kx, ky + 40 * out, 1.3)
    else:
        g += circle(kx, ky, 26, OUTLINE)
    lx, ly = to_pixels(*L.TRAY["Zoom_TrayLock"][:2])
    g += put(padlock, lx, ly, 1.0, unlocked)
    return g


def tray_lock_view(open_=False):
    g = A.plank_wall(0, 720) + put(padlock, 360, 300, 4.0, open_)
    return g


def tray_out_view(tile_in=True):
    g = A.plank_wall(0, 720) + rect(40, 200, 640, 420, OAK, 10) + rect(70, 230, 580, 360, OUTLINE, 6, 0, 0.5)
    for i in range(6):
        g += put(A.tulip_head, 120 + 96 * i, 560, 0.4, BRICK)  # drying bulbs
    if tile_in:
        g += put(loose_tile, 360, 360, 1.3) + glint(450, 270, 18)
    return g


def room_04_01():
    save_view("cabinet_shed", cabinet_shed_view())
    overlay("cabinet_knob", 80, 80, knob, 0.95)
    overlay("cabinet_unlocked", 90, 90, padlock, 0.8, True)
    save_view("tray", tray_view())
    save_view("tray_knob", tray_view(True))
    save_view("tray_unlocked", tray_view(True, True))
    save_view("tray_jolt_1", tray_view(True, True, 0.1) + rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.1))
    save_view("tray_jolt_2", tray_view(True, True, 0.05))
    for i, t in enumerate((0.3, 0.6, 1.0), 1):
        save_view("tray_slide_%d" % i, tray_view(True, True, t))
    save_view("tray_lock", tray_lock_view(False))
    save_view("tray_lock_open_1", tray_lock_view(False) + rect(0, 0, 720, 720, TILE, 0, 0, 0.2))
    save_view("tray_lock_open_2", A.plank_wall(0, 720) + put(padlock, 360, 300, 4.0, False).replace("scale(4)", "scale(4.1)"))
    save_view("tray_lock_open", tray_lock_view(True))
    save_view("tray_out_tile", tray_out_view(True))
    save_view("tray_out", tray_out_view(False))


# ================================================================ Room_07 the kitchen

def pump_drawing(handle_on=False):
    """The hand pump over the stone sink, 180 x 260, centred."""
    g = rect(-90, 60, 180, 70, TILE, 8) + rect(-80, 70, 160, 40, DELFT, 6, 3, 0.3)
    g += rect(-24, -100, 48, 170, LEAF, 8) + path("M-24 -60 L-70 -40 L-70 -26 L-24 -36 Z", LEAF)
    if handle_on:
        g += turned(rect(20, -120, 16, 110, OAK, 6), -30, 24, -100) + circle(24, -100, 8, BUTTER)
    else:
        g += circle(24, -96, 8, OUTLINE)
    return g


def tile_panel(done=False, w=200, h=120):
    """The tile picture over the pump: a ship, a windmill and a tulip under
    the clock's arch, left to right; its middle tile is missing until it is
    set back."""
    g = rect(-w / 2, -h / 2, w, h, TILE, 4)
    for i, k in enumerate(("ship", "mill", "tulip")):
        x = -w / 3 + i * w / 3
        if i == 1 and not done:
            g += rect(x - w / 6 + 4, -h / 2 + 4, w / 3 - 8, h - 8, OUTLINE, 3, 0, 0.6)
        else:
            g += put(A.symbol, x, 0, 0.55 * h / 120, k)
    return g


def kitchen(handle_on=False, tiles=False):
    g = A.plaster_wall() + rect(0, 0, 720, 410, TILE, 0, 0) + A.brick_floor()
    for y in range(100, 400, 60):
        g += A.tile_row(y, 60, 0, 320) if y > 200 else ""
    g += place(A.tile_panel if False else tile_panel, *L.KITCHEN["tiles"], 1.0, tiles)
    g += place(pump_drawing, L.KITCHEN["Zoom_Pump"][0], L.KITCHEN["Zoom_Pump"][1], 1.0, handle_on)
    g += place(kitchen_table, 150, -200)
    g += place(lambda: rect(-110, -10, 220, 20, OAK, 4), 150, 55)  # the rack's shelf
    g += place(lambda: path("M-40 -20 Q0 -60 40 -20 L30 20 L-30 20 Z", OUTLINE) + rect(-50, 20, 100, 14, OAK, 4), -30, -40, 0.9)  # a pot on the stove side
    g += place(A.vase, 40, -110, 0.7, 2, (BUTTER, PLUM))
    return g


def kitchen_table():
    g = rect(-150, -50, 300, 24, OAK, 5) + rect(-100, -26, 200, 70, OAK, 4) + circle(0, 8, 8, BUTTER)
    return g + rect(-140, -26, 16, 120, OAK, 3) + rect(124, -26, 16, 120, OAK, 3)


def rack_drawing(state="gap"):
    """The plate rack, 220 x 200: three dishes and a gap; its little drawer
    below pops out once the fourth dish is set."""
    g = rect(-110, -70, 220, 14, OAK, 4) + rect(-110, 40, 220, 14, OAK, 4)
    for i, x in enumerate((-78, -26, 26, 78)):
        if i == 2 and state == "gap":
            g += circle(x, -10, 24, OUTLINE, 0, 0.25)
            continue
        g += circle(x, -10, 26, TILE) + put(A.symbol, x, -10, 0.22, ("tulip", "mill", "ship", "bird")[i])
    g += rect(-80, 56, 160, 40, OAK, 6)
    if state in ("rusk", "done"):
        g += rect(-80, 80, 160, 30, OAK, 6) + rect(-70, 60, 140, 24, OUTLINE, 4, 0, 0.6)
        if state == "rusk":
            g += put(rusk, 0, 66, 0.5) + glint(50, 56, 10)
    else:
        g += circle(0, 76, 6, BUTTER)
    return g


def room_07():
    save_view("room_07", kitchen())
    save_view("room_07_handle", kitchen(True))
    save_view("room_07_tiles", kitchen(False, True))
    overlay("kitchen_tiles_done", 200, 120, tile_panel, 1.0, True)
    overlay("rack", 220, 200, rack_drawing, 1.0, "gap")
    overlay("rack_rusk", 220, 200, rack_drawing, 1.0, "rusk")
    overlay("rack_done", 220, 200, rack_drawing, 1.0, "done")


def pump_view(handle_on=False, tiles=False):
    g = rect(0, 0, 720, 720, TILE, 0, 0)
    for y in range(0, 720, 90):
        g += A.tile_row(y, 90)
    g += place(lambda: tile_panel(tiles, 380, 220), -60, 250, 1.0)
    return g + place(pump_drawing, -20, -40, 2.0, handle_on)


def spout_view(water=0, dish_at=None):
    g = rect(0, 0, 720, 720, TILE, 0, 0)
    for y in range(300, 720, 90):
        g += A.tile_row(y, 90)
    g += place(lambda: tile_panel(False, 300, 180), *L.SPOUT["tiles"][:2], 1.0)
    g += rect(40, 520, 640, 200, TILE, 10) + rect(70, 540, 580, 140, DELFT, 10, 4, 0.3)
    g += rect(300, 200, 90, 300, LEAF, 10) + path("M300 330 L160 380 L160 420 L300 390 Z", LEAF)
    hx, hy = to_pixels(*L.SPOUT["Work_Pump"][:2])
    g += turned(rect(hx - 12, hy - 100, 24, 200, OAK, 8), -10 + 10 * water, hx, hy + 100)
    if water:
        g += rect(150, 420, 24, 100 + 20 * water, DELFT, 8, 0, 0.7)
        g += ellipse(162, 560, 30 + 10 * water, 10, DELFT, 0, 0.5)
    if dish_at is not None:
        g += put(lambda: dish(dish_at < 2), 190, 580, 1.3)
    return g


def room_07_01():
    save_view("pump", pump_view())
    save_view("pump_handle", pump_view(True))
    save_view("pump_tiles", pump_view(True, True))
    save_view("spout", spout_view())
    save_view("spout_tiles", spout_view() + place(lambda: tile_panel(True, 300, 180), *L.SPOUT["tiles"][:2], 1.0))
    overlay("spout_tiles_done", 300, 180, tile_panel, 1.0, True, 300, 180)
    for i in range(1, 4):
        save_view("spout_water_%d" % i, spout_view(i))
    save_view("spout_clean_1", spout_view(1, 0))
    save_view("spout_clean_2", spout_view(2, 1))
    save_view("spout_clean_3", spout_view(3, 2))
    save_view("spout_clean_4", spout_view(0, 3))


def drawer_lock_view(open_=False, scissors_in=False):
    g = rect(0, 0, 720, 720, OAK, 0, 0) + rect(40, 120, 640, 440, OAK, 10, 4)
    if open_:
        g += rect(60, 180, 600, 320, OUTLINE, 8, 0, 0.8)
        if scissors_in:
            g += put(scissors, 360, 320, 1.3) + glint(460, 240, 18)
        g += put(lambda: rect(-40, 0, 80, 20, OAK, 6), 200, 430, 1.0) + put(A.delft_flower, 560, 420, 1.0, 0, 0, 20) if False else ""
    else:
        for (x, y), k in zip(L.KITCHEN_DRAWER["dials"], ("tulip", "ship", "bird")):
            px, py = to_pixels(x, y)
            g += rect(px - 62, py - 62, 124, 124, TILE, 8, 3) + put(A.symbol, px, py - 120, 0.8, k)
        bx, by = to_pixels(*L.KITCHEN_DRAWER["Drawer_Pull"][:2])
        g += rect(bx - 60, by - 14, 120, 28, BUTTER, 12)
    return g


def room_07_02():
    save_view("drawer_lock", drawer_lock_view())
    save_view("drawer_lock_open", drawer_lock_view(True, True))
    save_view("drawer_lock_empty", drawer_lock_view(True, False))


# ================================================================ Room_08 the window nook

def cage(pose="perch"):
    g = ellipse(0, 130, 110, 20, OAK) + path("M-100 130 L-100 -60 Q0 -200 100 -60 L100 130", "none", 4, outline_colour=BUTTER)
    for x in range(-75, 100, 25):
        g += line(x, 130, x, -60 - (100 - abs(x)) * 0.9, 3, BUTTER)
    g += line(-80, 40, 80, 40, 6, OAK)
    if pose == "swing":
        g += path("M-30 -120 L-30 -60 L30 -60 L30 -120", "none", 3) + put(A.parrot, 0, -110, 0.45, "perch")
    else:
        g += put(A.parrot, 0, -10, 0.5, pose)
    return g + circle(0, -150, 12, BUTTER)


def nook(pose="perch", knob_there=False):
    g = A.plaster_wall() + A.brick_floor()
    g += place(A.window, 150, 150, 0.9, 220, 220)
    g += rect(360 - 20, 500, 380, 90, OAK, 6) + rect(360 - 20, 490, 380, 20, TULIP, 6)  # the window seat and its cushion
    g += place(cage, -110, 70, 1.0, pose)
    g += place(lambda: rect(-60, -10, 120, 20, OAK, 4) + rect(-6, 10, 12, 120, OAK, 3) + ellipse(0, 130, 60, 14, OAK), -110, -120)
    if knob_there:
        kx, ky = to_pixels(*L.NOOK["Get_Knob"][:2])
        g += at(L.NOOK["Get_Knob"], lambda: turned(knob(), 70), 0.95) + glint(kx + 40, ky - 36, 14)
    g += place(A.ship_painting, -270, 200, 0.6)
    return g


def parrot_view(pose="perch", t=0):
    g = A.plaster_wall(0, 720) + rect(0, 0, 720, 720, BUTTER, 0, 0, 0.15)
    g += place(cage, -20, 60, 2.4, pose)
    if pose == "fly":
        g = A.plaster_wall(0, 720) + place(cage, -20, 60, 2.4, "empty") + place(A.parrot, -20, 40 + 60 * t, 1.0, "fly")
    if pose == "eat":
        g += place(lambda: ellipse(0, 0, 40, 16, BUTTER), 80, -40 + 10 * t, 1.0)
    return g


def balloon_pic(name, body):
    overlay(name, 170, 130, lambda: A.balloon(body), 0.85)


def room_08():
    save_view("room_08", nook())
    save_view("room_08_knob", nook("swing", True))
    save_view("room_08_swing", nook("swing", False))
    overlay("seat_catalogue", 140, 90, lambda: catalogue() + glint(100, -60, 14), 0.5)
    save_view("parrot", parrot_view())
    save_view("parrot_fed", parrot_view("eat"))
    save_view("parrot_swing", parrot_view("swing"))
    for i in range(1, 4):
        save_view("parrot_eat_%d" % i, parrot_view("eat", i))
        save_view("parrot_fly_%d" % i, parrot_view("fly", i))
    balloon_pic("balloon_seeds", put(sunflower, 0, -6, 0.9))
    balloon_pic("balloon_rusk", put(rusk, 0, -6, 1.0))


items()
faces()
room_01()
room_01_02()
room_02()
room_02_02()
room_03()
room_03_01()
room_04()
room_04_01()
room_07()
room_07_01()
room_07_02()
room_08()


def card():
    """The stage-select card: the canal houses, the tulips and a plover."""
    g = rect(0, 0, 270, 95, TILE, 0, 0) + rect(0, 0, 270, 95, DELFT, 0, 0, 0.2)
    for i, c in enumerate((BRICK, TULIP, OAK, BRICK, TULIP)):
        x = i * 54
        g += polygon(P(x, 70, x, 30, x + 27, 10, x + 54, 30, x + 54, 70), c, 2)
        g += rect(x + 20, 40, 14, 18, TILE, 2, 2)
    g += rect(0, 70, 270, 25, DELFT, 0, 0)
    for x in range(12, 270, 26):
        g += A.tulip(x, 95, (TULIP, BUTTER, PLUM)[(x // 26) % 3], 12, 0.5)
    g += put(A.symbol, 230, 22, 0.3, "bird")
    save_picture("card", document(270, g, 95))


card()
