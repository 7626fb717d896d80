"""Dunlin's pictures, assets/sprites/dunlin/: every room view in each of its
states, the close-ups, the animation frames, the dial faces, the pictures
laid over views, and the items.

Views are composed from the drawings of dunlin_art.py, placed at the room
coordinates of dunlin_layout.py (the same numbers the scene's hot spots
use). Regenerate with `make stages`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dunlin_art as A  # noqa: E402
from dunlin_art import AMBER, CORAL, DRIFT, FOAM, HEATHER, MARSH, PEAT, TIDE, P, d  # noqa: E402
import dunlin_layout as L  # noqa: E402
from stagekit.item_pictures import closeup_frame, save_item_pictures  # noqa: E402
from stagekit.outline import COLOUR as OUTLINE, SMALL_WIDTH, VIEW_WIDTH, outline  # noqa: E402
from stagekit.palette import highlight, shade  # noqa: E402
from stagekit.room_view import place, save_view, to_pixels  # noqa: E402
from stagekit.shapes import glint  # noqa: E402
from stagekit.stage import save_picture  # noqa: E402
from stagekit.svg import circle, document, ellipse, faded, line, moved, path, polygon, rect  # noqa: E402

A.begin()


def px(r):
    """The SVG pixel of a layout point or rectangle's centre."""
    return to_pixels(r[0], r[1])


def at(rect_or_xy, draw, scale=1.0, *args, **kwargs):
    """draw(*args) placed at a layout point or rectangle's centre."""
    x, y = rect_or_xy[0], rect_or_xy[1]
    return place(draw, x, y, scale, *args, **kwargs)


def overlay(name, w, h, draw, scale=1.0, *args, **kwargs):
    """A picture laid over a view: draw(*args) centred in a w x h picture at
    scale, with the view's outline weight (so it matches what is under it)."""
    with outline(VIEW_WIDTH / scale):
        body = draw(*args, **kwargs)
    save_picture(name, document(w, '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (w / 2, h / 2, scale, body), h))


def layer(name, body):
    """A whole-view picture of only what changes (transparent elsewhere),
    laid over its view: drawn by the same placements as the view."""
    save_view(name, body)


def blank(name, w=8, h=8):
    """An empty picture: an overlay's state with nothing to show."""
    save_picture(name, document(w, "", h))


def caption_band():
    """The dark band behind the opening's caption."""
    save_picture("caption_band", document(720, rect(0, 0, 720, 170, OUTLINE, 0, 0, 0.72), 170))


# ================================================================ Room_01 the jetty

def jetty_view(locker_open=False, ferry_far=True):
    g = A.sky("sunset", 310) + A.cloud(150, 90, 260) + A.cloud(520, 150, 200) + A.cloud(330, 50, 160, FOAM, 0.35)
    g += A.sun(520, 282)
    g += A.far_bank(300, lighthouse_x=600, mill_x=150)
    g += A.water(304, 720, glitter=520)
    if ferry_far:
        g += moved(A.ferry(0.18), 330, 300)
    # three mooring posts in the water, a bird on each: the decoys' order
    for (x, y), kind in zip(L.JETTY["posts"], ("eider", "dunlin", "gull")):
        px, py = to_pixels(x, y)
        g += moved(A.post(170, 30), px, py)
        g += place(A.bird, x, y + 26, 0.72, kind)
    # the jetty running out to its end, the bell post there
    g += polygon(P(300, 720, 720, 720, 720, 560, 470, 372, 370, 372), DRIFT)
    for i in range(1, 12):
        t = i / 12
        y = 372 + (720 - 372) * (t ** 1.6)
        x0 = 370 + (300 - 370) * (t ** 1.6)
        x1 = 470 + (720 - 470) * (t ** 1.6)
        g += line(x0, y, min(x1, 720), y, 3, OUTLINE, 0.45)
    g += shade(300, 700, 420, 20)
    for t in (0.0, 0.35, 0.7):  # rail posts on the left edge of the jetty
        x = 370 + (300 - 370) * t
        y = 372 + (720 - 372) * t
        g += rect(x - 8, y - 60 - 50 * t, 16 + 8 * t, 60 + 50 * t, PEAT, 3)
    g += place(A.bell_post, 50, 100, 0.42, 420)
    g += place(A.locker, L.JETTY["Zoom_Locker"][0], L.JETTY["Zoom_Locker"][1] + 10, 1.0, locker_open, False)
    g += place(lifebuoy, 300, -40, 0.9)
    g += place(rope_coil, -20, -300, 0.9)
    g += A.reeds(20, 720, 5, 120, 60) + A.reeds(690, 560, 4, 90, 50, 2)
    return g


def lifebuoy():
    g = rect(-6, -80, 12, 150, PEAT, 3)
    g += circle(0, 0, 44, CORAL) + circle(0, 0, 20, TIDE)
    for a in (45, 135, 225, 315):
        g += '<g transform="rotate(%d)">' % a + rect(24, -8, 22, 16, FOAM, 2) + "</g>"
    return g


def rope_coil():
    g = ellipse(0, 0, 64, 28, DRIFT) + ellipse(0, 0, 44, 19, "none", 4) + ellipse(0, 0, 24, 10, PEAT, 3)
    return g + path("M60 0 Q90 20 120 10", "none", 6)


def room_01():
    save_view("room_01", jetty_view(False))
    save_view("room_01_open", jetty_view(True))


# ================================================================ Room_01_01 the jetty end

def jetty_end(bottle=True, ferry_at=None, dunlin=None, lighthouse=True):
    g = A.sky("sunset", 330) + A.cloud(200, 120, 300) + A.cloud(560, 70, 200, FOAM, 0.3)
    g += A.sun(250, 300, 60)
    g += A.far_bank(330, lighthouse_x=560 if lighthouse else None, mill_x=120, scale=1.6)
    g += A.water(334, 720, glitter=250)
    if ferry_at:
        x, y, s = ferry_at
        g += moved(A.ferry(s), x, y)
    # the last planks of the jetty, seen from just behind the bell post
    g += polygon(P(0, 720, 720, 720, 720, 520, 600, 470, 120, 470, 0, 520), DRIFT)
    for y in (500, 545, 600, 665):
        g += line(0, y, 720, y, 3, OUTLINE, 0.45)
    g += shade(0, 470, 720, 14)
    g += circle(160, 520, 20, "none", 7) + path("M170 532 q20 30 60 28", "none", 6) + line(230, 560, 246, 548, 6, CORAL)  # ring, cut rope
    bx, by = px(L.JETTY_END["bell"])
    g += moved(A.bell_post(440), bx - 80, by - 120)
    if bottle:
        g += at(L.JETTY_END["Get_Bottle"], A.bottle, 1.0, False) + glint(300, 560, 16)
    if dunlin:
        x, y, up = dunlin
        if up is None:
            g += moved(A.bird("dunlin", 0.9, -1), x, y)
        else:
            g += moved(A.dunlin_flying(0.9, up), x, y)
    return g


def room_01_01():
    save_view("room_01_01", jetty_end(True))
    save_view("room_01_01_empty", jetty_end(False))
    # The opening: the last ferry pulls away; the dunlin on the bell post
    # watches, then flies off toward the lighthouse.
    save_view("op_01", jetty_end(True, (300, 420, 0.9), (470, 160, None)))
    save_view("op_02", jetty_end(True, (330, 380, 0.6), (470, 160, None)))
    save_view("op_03", jetty_end(True, (380, 356, 0.4), (480, 130, True)))
    save_view("op_04", jetty_end(True, (420, 340, 0.26), (560, 200, False)))
    save_view("op_05", jetty_end(True, (460, 334, 0.15), (600, 250, True)))


# ================================================================ Room_01_02 the tackle locker

def locker_closeup(state="shut"):
    """The locker's painted lid, filling the view. state: shut, open, empty."""
    g = rect(0, 0, 720, 720, TIDE, 0, 0) + A.water(0, 720, streaks=8)
    if state == "shut":
        g += rect(40, 120, 640, 520, TIDE, 20) + highlight(60, 140, 600, 14, 7)
        for i in range(1, 5):
            g += line(40, 120 + i * 104, 680, 120 + i * 104, 3, OUTLINE, 0.3)
        for cx in (40, 610):
            g += rect(cx, 120, 70, 70, AMBER, 6) + rect(cx, 570, 70, 70, AMBER, 6)
        for (x, y), icon in zip(L.LOCKER["dials"], (A.icon_puff, A.icon_fish, A.icon_crab)):
            g += place(plaque, x, L.LOCKER["icons_y"], 1.0) + place(icon, x, L.LOCKER["icons_y"], 1.0)
            g += place(dial_socket, x, y, 1.0)
        g += at(L.LOCKER["Locker_Latch"], latch, 1.0)
    else:
        g += rect(40, 20, 640, 240, TIDE, 20) + shade(40, 20, 640, 240, 20)  # lid thrown back
        g += rect(40, 250, 640, 400, TIDE, 20) + rect(80, 280, 560, 250, OUTLINE, 12, 0, 0.7)
        g += place(rope_coil, -200, -40, 1.0) + place(float_ball, 230, -30, 1.0)
        if state == "open":
            g += at(L.LOCKER["Get_Lantern"], A.glow_lantern, 1.3, True) + glint(450, 230, 18)
    return g


def plaque():
    return rect(-70, -52, 140, 104, FOAM, 12) + shade(-70, 30, 140, 22, 12)


def dial_socket():
    return circle(0, 0, 64, PEAT) + circle(0, 0, 58, "none", 3)


def latch():
    return rect(-70, -34, 140, 68, AMBER, 10) + rect(-20, -20, 40, 40, PEAT, 6) + highlight(-60, -28, 120, 8, 4)


def float_ball():
    return circle(0, 0, 50, MARSH, None, 0.85) + path("M-50 0 H50 M0 -50 V50", "none", 3) + highlight(-30, -34, 20, 10, 5)


def room_01_02():
    save_view("room_01_02", locker_closeup("shut"))
    save_view("room_01_02_open", locker_closeup("open"))
    save_view("room_01_02_empty", locker_closeup("empty"))
    for n in range(1, 7):
        save_picture("pips_%d" % n, document(110, '<g transform="translate(55,55)">%s</g>' % A.pips(n, 1.05)))




# ================================================================ Room_02 the ferry hut

def hut_view():
    """The hut's wall without what changes (door, pump handle, goose: laid
    over it)."""
    g = A.sky("sunset", 420) + A.cloud(110, 80, 200) + A.cloud(600, 120, 240)
    g += A.water(380, 720, streaks=3) + rect(0, 470, 720, 250, MARSH, 0, 0) + shade(0, 470, 720, 16)
    g += A.grass(0, 480, 720) + A.lavender(40, 560, 4) + A.lavender(500, 650, 3)
    g += path("M560 720 L620 470 L720 470 L720 720 Z", DRIFT) + line(590, 600, 720, 600, 3, OUTLINE, 0.4)  # slipway
    g += line(575, 660, 720, 660, 3, OUTLINE, 0.4) + line(605, 530, 720, 530, 3, OUTLINE, 0.4)
    g += place(hut_body, *L.HUT["door"])
    g += place(A.pump, *PUMP_AT, False)
    g += place(oars, -110, -60, 1.0) + place(fare_board, 145, -150, 0.9)
    g += place(A.nest_box, L.HUT["goose"][0] + 10, L.HUT["goose"][1] - 50, 0.5)
    g += place(A.goose, L.HUT["goose"][0] - 30, L.HUT["goose"][1] + 10, 0.45, "stand")
    return g


def hut_body():
    return A.hut(False)


def oars():
    g = ""
    for dx, a in ((-10, -6), (16, 4)):
        g += '<g transform="translate(%d,0) rotate(%d)">' % (dx, a) + rect(-5, -120, 10, 190, DRIFT, 4) + rect(-14, 60, 28, 70, CORAL, 10) + "</g>"
    return g


def fare_board():
    """The ferry's painted board: a goose carrying a traveller, and the fare,
    two tokens (pictures, no words)."""
    g = rect(-5, 40, 10, 70, PEAT, 3) + rect(-60, -40, 120, 90, FOAM, 8)
    g += A.put(A.goose, -20, 10, 0.22, "fly") + A.put(A.token, 24, -22, 0.3, "fish") + A.put(A.token, 40, 2, 0.3, "goose")
    return g


PUMP_AT = (L.HUT["pump"][0], L.HUT["pump"][1] + 40, 0.9)  # the pump's placement in the hut's view


def room_02():
    save_view("room_02", hut_view())
    layer("room_02_door_open", place(hut_door_only, *L.HUT["door"], 1.0, True))
    layer("room_02_handle", place(handle_only, *PUMP_AT))


def handle_only():
    return line(28, -140, 120, -196, 12, OUTLINE) + line(28, -140, 120, -196, 7, DRIFT)


def hut_door_only(open_):
    g = rect(-54, -110, 108, 210, DRIFT, 6)
    if open_:
        g += rect(-50, -106, 100, 204, OUTLINE, 4, 0, 0.85) + polygon(P(-54, -110, -82, -96, -82, 86, -54, 100), DRIFT)
        g += circle(-72, 0, 6, AMBER) + circle(0, 60, 40, AMBER, 0, 0.2)
    else:
        g += line(-54, -40, 54, -40, 3, OUTLINE, 0.5) + line(-54, 30, 54, 30, 3, OUTLINE, 0.5)
        g += circle(36, 0, 7, AMBER) + rect(30, 10, 12, 18, OUTLINE, 2, 0, 0.8)
    return g


# ---- Room_02_01 the hut door

def hut_door_closeup(open_=False, key_turn=0):
    g = rect(0, 0, 720, 720, PEAT, 0, 0)
    for i in range(1, 9):
        g += line(i * 80, 0, i * 80, 720, 4, OUTLINE, 0.35)
    g += rect(150, 60, 420, 640, DRIFT, 12)
    if open_:
        g += rect(160, 70, 400, 620, OUTLINE, 8, 0, 0.85) + polygon(P(150, 60, 60, 90, 60, 690, 150, 700), DRIFT)
        g += rect(240, 300, 240, 200, AMBER, 10, 0, 0.35) + circle(360, 380, 160, AMBER, 0, 0.15)  # the lit room inside
        g += circle(96, 380, 14, AMBER)
    else:
        for y in (250, 470):
            g += line(150, y, 570, y, 4, OUTLINE, 0.5)
        kx, ky = px(L.HUT_DOOR["Use_Key"])
        g += circle(kx, ky - 40, 22, AMBER) + rect(kx - 12, ky - 10, 24, 60, AMBER, 6) + rect(kx - 6, ky, 12, 34, OUTLINE, 3, 0)
        if key_turn:
            g += '<g transform="rotate(%d %d %d)">' % (key_turn * 90, kx, ky + 14) + rect(kx - 6, ky + 14, 12, 60, PEAT, 4) + circle(kx, ky + 84, 18, PEAT) + "</g>"
    g += rect(130, 690, 460, 30, PEAT, 4)
    return g


def room_02_01():
    save_view("room_02_01", hut_door_closeup(False))
    save_view("room_02_01_open", hut_door_closeup(True))
    save_view("hutdoor_1", hut_door_closeup(False, 0.01))
    save_view("hutdoor_2", hut_door_closeup(False, 1))
    save_view("hutdoor_3", hut_door_closeup(True))


# ---- Room_02_01_01 inside the hut

def hut_inside():
    g = planks(0, 0, 720, 560, 9, DRIFT, True) + planks(0, 560, 720, 720, 4, PEAT)
    g += shade(0, 540, 720, 20)
    # the window onto the river at sunset
    g += rect(70, 90, 250, 200, AMBER, 8) + A.vgradient("win", [(0, CORAL), (100, AMBER)]) + rect(80, 100, 230, 180, "url(#win)", 4, 0)
    g += rect(80, 222, 230, 58, TIDE, 0, 0) + lighthouse_small(250, 222) + line(80, 222, 310, 222, 3)
    g += line(195, 90, 195, 290, 6) + line(70, 190, 320, 190, 6) + rect(70, 90, 250, 200, "none", 8)
    g += rect(60, 286, 270, 16, PEAT, 4)  # sill
    # the cold stove with its kettle
    g += place(A.stove, -200, -230, 0.55, False) + place(kettle, -210, -120, 0.9)
    # the table with the tide chart, the chair
    g += rect(400, 420, 250, 24, PEAT, 5) + rect(420, 444, 16, 116, PEAT, 3) + rect(614, 444, 16, 116, PEAT, 3)
    g += rect(440, 390, 150, 34, FOAM, 3) + path("M450 410 q30 -20 60 0 t60 0", "none", 3, outline_colour=TIDE)
    g += place(mug, 260, -40, 0.9)
    # the shelf, the coat
    g += rect(420, 200, 260, 16, PEAT, 4) + rect(440, 216, 10, 30, PEAT, 2) + rect(650, 216, 10, 30, PEAT, 2)
    g += place(jar, 110, 190, 0.8) + place(jar, 290, 190, 0.7)
    g += rect(360, 80, 14, 14, PEAT, 3) + path("M367 90 L330 140 L340 330 L400 330 L410 140 Z", TIDE) + line(367, 120, 367, 320, 3, OUTLINE, 0.4)
    g += place(picture_frame, 0, 250, 1.0)
    return g


def lighthouse_small(x, y):
    return A.lighthouse(x, y, 0.25)


def picture_frame():
    """The keeper's painting of her goose."""
    g = rect(-60, -44, 120, 88, AMBER, 6) + rect(-50, -34, 100, 68, FOAM, 3, 0)
    return g + A.put(A.goose, 0, -4, 0.28, "stand")


def kettle():
    return (path("M-40 30 Q-44 -20 0 -26 Q44 -20 40 30 Z", TIDE) + path("M36 0 Q70 -10 76 -30", "none", 10)
            + path("M-20 -26 Q0 -60 20 -26", "none", 6) + highlight(-26, -14, 10, 30, 5))


def mug():
    return rect(-22, -26, 44, 52, CORAL, 8) + path("M22 -14 q20 0 20 14 t-20 14", "none", 7)


def jar():
    return rect(-20, -40, 40, 60, FOAM, 8, None, 0.8) + rect(-22, -48, 44, 12, PEAT, 3)


def planks(x0, y0, x1, y1, n, colour, vertical=False):
    return A.planks(x0, y0, x1, y1, n, colour, vertical)


def matchbox(s=1.0, open_=False):
    g = rect(-46 * s, -22 * s, 92 * s, 44 * s, CORAL, 6 * s) + rect(-30 * s, -12 * s, 60 * s, 24 * s, FOAM, 4 * s, 0)
    g += circle(0, 0, 8 * s, CORAL, 0)
    return g + rect(-46 * s, 14 * s, 92 * s, 8 * s, PEAT, 2 * s, 0)


def room_02_01_01():
    save_view("room_02_01_01", hut_inside())
    layer("hut_matchbox", at(L.HUT_INSIDE["Get_Matchbox"], matchbox, 1.0) + glint(600, 150, 12))


# ---- Room_02_02 the pump, and its head

def pump_view(handle=False):
    g = A.sky("sunset", 300) + A.cloud(520, 90, 260) + rect(0, 300, 720, 420, MARSH, 0, 0) + A.grass(0, 312, 720)
    g += rect(0, 0, 220, 500, PEAT, 0, 0) + line(110, 0, 110, 500, 3, OUTLINE, 0.35)  # the hut's corner
    g += place(A.pump, 0, 0, 1.55, handle)
    g += place(bucket, 230, -210, 1.0) + A.lavender(560, 620, 5) + A.reeds(660, 720, 5, 140, 70)
    return g


def bucket():
    return path("M-50 -50 L50 -50 L40 50 L-40 50 Z", TIDE) + ellipse(0, -50, 50, 12, PEAT, 3) + path("M-50 -50 Q0 -120 50 -50", "none", 5)


def room_02_02():
    save_view("room_02_02", pump_view(False))
    save_view("room_02_02_handle", pump_view(True))


def pump_head_view(handle, lever=0.0, water=False, bottle_at=False, bottle_full=False, splash=False):
    g = rect(0, 0, 720, 720, PEAT, 0, 0) + line(360, 0, 360, 720, 3, OUTLINE, 0.3) + rect(0, 600, 720, 120, MARSH, 0, 0)
    g += place(A.pump_head, 0, 60, 1.0, handle, lever, water, bottle_at, bottle_full)
    if splash:
        g += ellipse(112, 640, 90, 20, FOAM, 0, 0.8) + circle(60, 600, 12, FOAM, 0, 0.8) + circle(170, 590, 10, FOAM, 0, 0.8)
    return g


def room_02_02_01():
    save_view("room_02_02_01", pump_head_view(False))
    save_view("room_02_02_01_handle", pump_head_view(True))
    # lever tapped with nothing held under the spout: water spills
    save_view("pump_water_1", pump_head_view(True, 1.0))
    save_view("pump_water_2", pump_head_view(True, 1.0, True))
    save_view("pump_water_3", pump_head_view(True, 0.3, True, splash=True))
    # with the empty bottle: it fills
    save_view("pump_cup_1", pump_head_view(True, 0.0, False, True, False))
    save_view("pump_cup_2", pump_head_view(True, 1.0, True, True, False))
    save_view("pump_cup_3", pump_head_view(True, 0.3, False, True, True))


# ---- Room_02_04 the goose on the slipway

def slipway_view(goose=True):
    g = A.sky("sunset", 330) + A.cloud(200, 100, 260) + A.sun(600, 300, 40) + A.far_bank(330, lighthouse_x=460, scale=1.2)
    g += A.water(334, 720, glitter=600)
    g += polygon(P(60, 720, 660, 720, 520, 420, 200, 420), DRIFT)
    for y in (470, 530, 600, 680):
        t = (y - 420) / 300
        g += line(200 - 140 * t, y, 520 + 140 * t, y, 3, OUTLINE, 0.45)
    g += at(L.GOOSE["Zoom_Nest"], A.nest_box, 1.0)
    g += A.reeds(40, 520, 6, 150, 80) + A.reeds(680, 560, 5, 130, 70, 1)
    if goose:
        g += at(L.GOOSE["Talk_Goose"], A.goose, 1.0, "stand")
    return g


def room_02_04():
    save_view("room_02_04", slipway_view())
    gx, gy, gw, gh = L.GOOSE["Talk_Goose"]
    layer("slipway_eggs", at(L.GOOSE["Zoom_Nest"], eggs_in_box, 1.0))
    for kind in ("fish", "goose"):
        overlay("balloon_token_" + kind, 180, 140, balloon_with, 1.0, lambda k=kind: A.token(k, 1.0))
    base = slipway_view(False)
    # it hisses and flaps: the straw flies off its nest box
    save_view("goose_hiss_1", base + place(A.goose, gx, gy, 1.0, "hiss"))
    save_view("goose_hiss_2", base + place(A.goose, gx, gy + 10, 1.0, "fly") + straw_flying(0))
    save_view("goose_hiss_3", base + place(A.goose, gx, gy, 1.0, "hiss") + straw_flying(1) + at(L.GOOSE["Zoom_Nest"], eggs_in_box, 1.0))
    # both tokens: it lowers a wing for you, and flies you over the river
    eggs = at(L.GOOSE["Zoom_Nest"], eggs_in_box, 1.0)
    save_view("goose_fly_1", base + eggs + place(A.goose, gx, gy, 1.0, "fly"))
    save_view("goose_fly_2", base + eggs + place(A.goose, gx - 60, gy + 160, 0.8, "fly"))
    save_view("goose_fly_3", base + eggs + place(A.goose, gx - 200, gy + 280, 0.5, "fly"))
    save_view("goose_fly_4", base + eggs + place(A.goose, 60, 200, 0.22, "fly"))


def straw_flying(k):
    g = ""
    for i in range(9):
        x = 200 + (i * 61) % 320
        y = 520 - 60 * k - (i * 37) % 120
        g += path(d("M%s %s q%s %s %s %s", x, y, 14, -16, 34, -10), "none", 5, outline_colour=AMBER)
    return g


def eggs_in_box():
    g = ""
    for x, pat in zip((-80, 0, 80), ("stripes", "dots", "zigzag")):
        g += A.put(A.egg, x, 10, 0.7, pat)
    return g


def balloon_with(inner):
    g = rect(-80, -60, 160, 110, FOAM, 20) + polygon(P(-10, 48, 0, 70, 16, 48), FOAM)
    return g + inner()


# ---- Room_02_04_01 the nest box

def nest_closeup():
    g = rect(0, 0, 720, 720, TIDE, 0, 0) + A.water(0, 260, streaks=3)
    g += rect(0, 260, 720, 460, DRIFT, 0, 0) + planks(0, 260, 720, 720, 5, DRIFT)
    g += rect(40, 300, 640, 380, PEAT, 16) + rect(70, 320, 580, 340, AMBER, 10)
    for i in range(30):
        x = 80 + (i * 53) % 560
        y = 330 + (i * 37) % 300
        g += path(d("M%s %s q%s %s %s %s", x, y, 18, -20, 42, -14), "none", 5, outline_colour=DRIFT)
    return g


def straw_heap():
    g = path("M-280 120 Q-260 -60 0 -90 Q260 -60 280 120 Z", AMBER)
    for i in range(26):
        x = -250 + (i * 47) % 500
        y = -40 + (i * 29) % 140
        g += path(d("M%s %s q%s %s %s %s", x, y, 16, -22, 40, -16), "none", 5, outline_colour=DRIFT)
    return g


def eggs():
    g = ""
    for x, pat in zip((-180, 0, 180), ("stripes", "dots", "zigzag")):
        g += A.put(A.egg, x, 0, 1.9, pat)
    return g


def room_02_04_01():
    save_view("room_02_04_01", nest_closeup())
    layer("nest_straw", place(straw_heap, 0, -120, 1.0))
    layer("nest_eggs", place(eggs, 0, -120, 1.0))



# ================================================================ the far bank, at twilight

def twilight_land(horizon=300, ground=MARSH):
    g = A.sky("twilight", horizon) + A.stars([(80, 40), (200, 90), (420, 30), (610, 70), (690, 140)])
    g += A.cloud(300, 120, 240, HEATHER, 0.7) + A.cloud(620, 200, 180, CORAL, 0.4)
    return g


# ---- Room_05 the mill wharf

def wharf_view(left=False, right=False):
    g = twilight_land(300)
    g += rect(0, 140, 720, 280, DRIFT, 0, 0)  # the mill's stone wall behind the wharf
    for y in (190, 240, 290, 340, 390):
        for x in range(-40 + (y // 50 % 2) * 40, 760, 80):
            g += rect(x, y - 50, 80, 50, "none", 2, None, 0.3)
    g += rect(0, 130, 720, 16, PEAT, 0) + rect(500, 170, 120, 90, AMBER, 6, None, 0.75) + line(560, 170, 560, 260, 4)
    g += rect(220, 250, 280, 170, OUTLINE, 0, 0, 0.8) + path("M220 250 Q360 170 500 250", OUTLINE, 0, 0.8)  # the race's arch
    g += rect(220, 380, 280, 40, TIDE, 0, 0) + line(240, 396, 300, 396, 3, FOAM, 0.4)
    g += A.planks(0, 420, 720, 720, 6, DRIFT)
    g += shade(0, 420, 720, 16)
    for (x, y), held in zip(L.WHARF["otters"], (left, right)):
        g += place(A.otter_statue, x, y, 0.72, held)
    g += place(sacks, 250, -150, 1.0) + place(bollard, -280, -180, 1.0) + place(rope_coil, -250, -300, 0.8)
    g += place(lamp_post, -300, 120, 1.0)
    return g


def sacks():
    g = ""
    for x, y in ((-40, 20), (40, 20), (0, -40)):
        g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", x - 44, y + 40, x - 50, y - 30, x - 20, y - 40, x + 50, y - 30, x + 44, y + 40), FOAM)
        g += line(x - 20, y - 36, x + 20, y - 36, 4)
    return g


def bollard():
    return rect(-30, -40, 60, 80, PEAT, 10) + ellipse(0, -40, 40, 14, PEAT) + shade(8, -36, 16, 70)


def lamp_post():
    return rect(-8, -80, 16, 300, PEAT, 3) + rect(-30, -130, 60, 60, AMBER, 8, None, 0.85) + polygon(P(-36, -130, 0, -160, 36, -130), PEAT)


def room_05():
    save_view("room_05", wharf_view())
    for side, (x, y) in zip(("left", "right"), L.WHARF["otters"]):
        layer("room_05_%s_float" % side, place(float_in_paws, x, y, 0.72))


def float_in_paws():
    return A.glass_float(0, -34, 0.55)


# ---- Room_05_01 the two stone otters

def otters_closeup(left=False, right=False, niche=False, glow=False):
    g = rect(0, 0, 720, 720, DRIFT, 0, 0)
    for y in range(0, 720, 70):
        for x in range(-40 + (y // 70 % 2) * 50, 760, 100):
            g += rect(x, y, 100, 70, "none", 3, None, 0.3)
    g += rect(0, 560, 720, 160, PEAT, 0, 0) + shade(0, 560, 720, 16)
    g += rect(280, 300, 160, 200, OUTLINE, 10, 0, 0.8 if niche else 0.25)  # the niche between them
    if not niche:
        g += rect(280, 300, 160, 200, DRIFT, 10) + line(300, 400, 420, 400, 3, OUTLINE, 0.3)
    for r, held in ((L.OTTERS["Tap_Left"], left), (L.OTTERS["Tap_Right"], right)):
        g += place(A.otter_statue, r[0], r[1] - 30, 1.7, held, glow)
    return g


def room_05_01():
    save_view("room_05_01", otters_closeup())
    save_view("room_05_01_left", otters_closeup(True))
    save_view("room_05_01_right", otters_closeup(False, True))
    save_view("room_05_01_final", otters_closeup(True, True, True))
    save_view("otters_1", otters_closeup(True, True, False, True))
    save_view("otters_2", otters_closeup(True, True, True, True) + place(A.snorkel, 0, -40, 0.9))
    save_view("otters_3", otters_closeup(True, True, True, False) + place(A.snorkel, 0, -40, 0.9) + glint(400, 330, 20))


# ---- Room_06 the creek

def creek_view():
    g = twilight_land(280)
    g += A.far_bank(280) + rect(0, 290, 720, 430, MARSH, 0, 0) + A.grass(0, 300, 720)
    g += path("M0 470 Q200 400 360 430 T720 380 L720 520 Q520 560 360 560 T0 600 Z", TIDE)  # the creek
    g += line(80, 520, 180, 510, 4, FOAM, 0.3) + line(420, 480, 520, 470, 4, FOAM, 0.3)
    g += A.lighthouse(*creek_lighthouse())
    g += place(willow, -230, 60, 1.0) + A.reeds(330, 470, 6, 110, 70) + A.reeds(660, 420, 5, 90, 50, 2)
    g += at(L.CREEK["Zoom_Frog"], A.lily_pad, 0.8, True)
    g += A.lavender(500, 680, 5) + A.lavender(100, 700, 3)
    return g


def willow():
    g = rect(-20, -40, 40, 200, PEAT, 8)
    for i in range(9):
        x = -150 + i * 38
        g += path(d("M%s %s Q%s %s %s %s", x * 0.3, -80, x, -20, x * 1.1, 120), "none", 8, outline_colour=MARSH)
    return g + ellipse(0, -110, 160, 70, MARSH, None, 0.9)


def room_06():
    save_view("room_06", creek_view())
    fx, fy = L.CREEK["Zoom_Frog"][:2]
    layer("room_06_frog", place(A.frog, fx - 10, fy + 30, 0.6, "sit"))
    layer("room_06_bridge", place(A.log_bridge, *L.CREEK["bridge"], 0.55))
    layer("room_06_lit", moved(lamp_glow(), *creek_lamp()) )


def creek_lighthouse():
    """Where the creek's view stands its lighthouse: foot (pixels) and scale."""
    bx, by = px(L.CREEK["Zoom_Bank"])
    return bx + 30, by + 40, 0.62


def creek_lamp():
    x, y, s = creek_lighthouse()
    return x, y - 245 * s


def lamp_glow():
    return circle(0, 0, 90, AMBER, 0, 0.35) + circle(0, 0, 40, AMBER, 0, 0.8) + circle(0, 0, 18, FOAM, 0)


# ---- Room_06_02 the frog, and its lily pad

def frog_closeup(frog_pose="sit", frog_at=None, jar=False):
    g = twilight_land(200) + A.water(200, 720, streaks=6) + A.reeds(60, 360, 7, 180, 100) + A.reeds(650, 330, 6, 160, 90, 1)
    g += at(L.FROG["Zoom_Pad"], A.lily_pad, 2.0, True)
    g += place(A.lily_pad, 230, 150, 0.7, False)
    if frog_pose:
        x, y = frog_at or (L.FROG["Use_Frog"][0], L.FROG["Use_Frog"][1] + 10)
        g += place(A.frog, x, y, 1.8 if not frog_at else 0.8, frog_pose)
    if jar:
        g += place(A.fly_jar, -220, 60, 1.2, False)
    return g


def room_06_02():
    save_view("room_06_02", frog_closeup())
    save_view("room_06_02_gone", frog_closeup("sit", (230, 180)))
    save_view("frog_jump_1", frog_closeup("jump", (-20, 60)))
    save_view("frog_jump_2", frog_closeup("jump", (-20, 140)))
    save_view("frog_jump_3", frog_closeup("sit"))
    save_view("frog_eat_1", frog_closeup("tongue", None, True))
    save_view("frog_eat_2", frog_closeup("jump", (100, 120)))
    save_view("frog_eat_3", frog_closeup("sit", (230, 180)))


def lily_pad_closeup(key=True):
    g = A.water(0, 720, streaks=10) + place(A.lily_pad, 0, -40, 3.0, True)
    if key:
        g += at(L.LILY_PAD["Get_Key"], A.small_key, 1.6) + glint(420, 370, 18)
    return g


def room_06_02_01():
    save_view("room_06_02_01", lily_pad_closeup(True))
    save_view("room_06_02_01_empty", lily_pad_closeup(False))


# ---- Room_06_03 the bank facing the lighthouse rock

def bank_view():
    g = twilight_land(260) + A.water(260, 720, streaks=5)
    g += A.lighthouse(470, 470, 1.6)
    g += rect(0, 560, 720, 160, MARSH, 0, 0) + A.grass(0, 566, 720) + A.reeds(60, 600, 6, 160, 90)
    return g


def room_06_03():
    save_view("room_06_03", bank_view())
    layer("bridge_logs", bridge_on_bank())
    layer("room_06_03_lit", moved(lamp_glow(), 470, 470 - 245 * 1.6) + moved(A.ferry(0.7), 560, 480))
    # over the logs, the lighthouse's door coming near
    bridge = bridge_on_bank()
    save_view("cross_1", bank_view() + bridge + place(walker_feet, 0, -250, 1.0))
    save_view("cross_2", bank_view() + bridge + place(walker_feet, 10, -150, 0.75))
    save_view("cross_3", bank_view() + bridge + place(walker_feet, 30, -60, 0.5))


def bridge_on_bank():
    """The beaver's log bridge from the near bank out to the lighthouse rock."""
    g = ""
    for i in range(9):
        t0, t1 = i / 9, (i + 0.8) / 9
        y0, y1 = 700 - t0 * 230, 700 - t1 * 230
        w0, w1 = 170 - t0 * 110, 170 - t1 * 110
        x0, x1 = 360 + t0 * 90, 360 + t1 * 90
        g += polygon(P(x0 - w0, y0, x0 + w0, y0, x1 + w1, y1, x1 - w1, y1), DRIFT, 3)
    g += line(190, 700, 390, 470, 5, PEAT) + line(530, 700, 510, 470, 5, PEAT)
    return g


def walker_feet():
    """Two boots stepping out along the logs (the player's)."""
    return ellipse(-40, 0, 30, 16, PEAT) + ellipse(40, -30, 30, 16, PEAT)


# ---- Room_07 the millpond

def pond_view(full=False):
    g = twilight_land(260)
    g += rect(0, 260, 720, 460, MARSH, 0, 0) + A.grass(0, 270, 720)
    if full:
        g += ellipse(380, 470, 360, 150, TIDE) + line(200, 430, 300, 430, 4, FOAM, 0.35) + line(420, 520, 540, 520, 4, FOAM, 0.35)
    else:
        g += ellipse(380, 470, 360, 150, PEAT, None, 0.9) + ellipse(380, 500, 200, 50, TIDE, 0, 0.7)
    ix, iy = px(L.POND["island"])
    g += ellipse(ix, iy + 30, 70, 24, MARSH) + place(A.tool_hut, L.POND["island"][0], L.POND["island"][1] + 20, 0.4)
    g += at(L.POND["Zoom_Lodge"], A.lodge, 0.42, False)
    g += place(A.signal_lantern, L.POND["Zoom_Lantern"][0], L.POND["Zoom_Lantern"][1] + 30, 0.45)
    g += at(L.POND["Zoom_Raft"], A.raft, 0.6, not full)
    g += A.reeds(40, 640, 5, 120, 60) + A.reeds(690, 600, 4, 110, 50, 2)
    return g


def room_07():
    save_view("room_07", pond_view(False))
    save_view("room_07_full", pond_view(True))
    layer("room_07_lodge_open", at(L.POND["Zoom_Lodge"], lodge_door_only, 0.42))


def lodge_door_only():
    """The lodge's round door standing open, in the lodge's own units."""
    return (circle(0, 20, 62, DRIFT) + circle(0, 20, 52, OUTLINE, None, 0.85) + circle(0, 30, 30, AMBER, 0, 0.3)
            + ellipse(-64, 20, 16, 52, CORAL))


def pond_edge_view(full=False):
    g = twilight_land(240) + rect(0, 240, 720, 480, MARSH, 0, 0) + A.grass(0, 250, 720)
    g += path("M0 330 Q360 280 720 330 L720 720 L0 720 Z", TIDE if full else PEAT)  # the pond from its edge
    if not full:
        g += path("M120 560 Q360 520 600 560 Q360 600 120 560 Z", TIDE, 0, 0.7)
    else:
        g += line(100, 420, 220, 420, 4, FOAM, 0.3) + line(480, 470, 600, 470, 4, FOAM, 0.3)
    g += ellipse(360, 330, 120, 30, MARSH) + place(A.tool_hut, 0, 60, 0.7)
    g += at(L.POND_EDGE["Zoom_OnRaft"], A.raft, 1.2, not full)
    g += rect(0, 620, 720, 100, DRIFT, 0, 0) + A.planks(0, 620, 720, 720, 3, DRIFT) + rect(60, 580, 30, 80, PEAT, 4)
    return g


def room_07_01():
    save_view("room_07_01", pond_edge_view(False))
    save_view("room_07_01_full", pond_edge_view(True))


def raft_view(full=False, t=0.0):
    g = twilight_land(260)
    g += rect(0, 260, 720, 460, TIDE if full else PEAT, 0, 0)
    if full:
        for i in range(6):
            g += line(40 + i * 110, 320 + i * 60, 120 + i * 110, 320 + i * 60, 4, FOAM, 0.3)
    hx = 360 + t * 0
    g += place(A.tool_hut, 0, 160 - t * 120, 0.6 + t * 0.8) + ellipse(hx, 230 + t * 120, 120 + t * 160, 30 + t * 30, MARSH)
    g += rect(0, 520, 720, 200, DRIFT, 0) + A.planks(0, 520, 720, 720, 5, DRIFT, True)  # the raft under your feet
    if full:
        g += at(L.RAFT["Pole_Raft"], A.pole, 1.0)
    else:
        g += ellipse(360, 560, 400, 40, PEAT, 0, 0.5)
    return g


def room_07_01_01():
    save_view("room_07_01_01", raft_view(False))
    save_view("room_07_01_01_full", raft_view(True))
    save_view("raft_1", raft_view(True, 0.2))
    save_view("raft_2", raft_view(True, 0.5))
    save_view("raft_3", raft_view(True, 0.8))


def island_view(oil=True):
    g = twilight_land(220) + A.water(220, 720, streaks=4) + ellipse(360, 560, 420, 200, MARSH) + A.grass(40, 400, 640)
    g += place(A.tool_hut, 120, 60, 2.2)
    g += A.reeds(60, 460, 6, 150, 80) + A.reeds(660, 470, 5, 130, 60, 1)
    if oil:
        g += at(L.ISLAND["Get_Oil"], A.oil_can, 1.2) + glint(250, 440, 16)
    return g


def room_07_01_01_01():
    save_view("room_07_01_01_01", island_view(True))
    save_view("room_07_01_01_01_empty", island_view(False))
    layer("island_jar", at(L.ISLAND["Get_Jar"], A.fly_jar, 1.0) + glint(570, 280, 14))


# ---- Room_07_02 the beaver lodge, its door, inside

def lodge_view(door_open=False):
    g = twilight_land(220) + A.water(220, 720, streaks=6)
    g += place(A.lodge, 0, 40, 1.4, door_open)
    g += A.reeds(40, 560, 6, 150, 80) + A.reeds(680, 540, 5, 140, 70, 2)
    return g


def room_07_02():
    save_view("room_07_02", lodge_view(False))
    save_view("room_07_02_open", lodge_view(True))


def lodge_door_view(open_=False, turn=0, empty=False):
    g = rect(0, 0, 720, 720, PEAT, 0, 0)
    for i in range(26):
        a = (i * 53) % 720
        g += line(a, (i * 97) % 720, a + 120, (i * 97) % 720 + 60, 10, DRIFT)
    g += circle(360, 390, 250, DRIFT) + circle(360, 390, 220, OUTLINE if open_ else CORAL, None, 0.9 if open_ else None)
    if open_:
        g += ellipse(110, 390, 50, 210, CORAL)
        if not empty:
            g += circle(360, 430, 120, AMBER, 0, 0.35) + place(A.beaver, 0, -60, 0.6, "sit")
        else:
            g += circle(360, 430, 120, AMBER, 0, 0.15)
    else:
        kx, ky = px(L.LODGE_DOOR["Use_Key"])
        g += circle(kx, ky - 20, 26, AMBER) + rect(kx - 10, ky, 20, 40, OUTLINE, 4, 0)
        if turn:
            g += place(A.small_key, L.LODGE_DOOR["Use_Key"][0] + 40, L.LODGE_DOOR["Use_Key"][1] - 10, 1.2, False)
    return g


def room_07_02_01():
    save_view("room_07_02_01", lodge_door_view(False))
    save_view("room_07_02_01_open", lodge_door_view(True))
    save_view("room_07_02_01_final", lodge_door_view(True, 0, True))
    save_view("lodgedoor_1", lodge_door_view(False, 1))
    save_view("lodgedoor_2", lodge_door_view(True))


def lodge_inside(chest_open=False, beaver=True):
    g = rect(0, 0, 720, 720, PEAT, 0, 0)
    for i in range(30):
        a = (i * 61) % 720
        g += line(a, (i * 83) % 600, a + 90, (i * 83) % 600 + 40, 8, DRIFT, 0.7)
    g += rect(0, 560, 720, 160, DRIFT, 0, 0) + shade(0, 560, 720, 20)
    g += place(hearth, 40, 160, 1.0)
    if beaver:
        g += at(L.LODGE_INSIDE["Zoom_Beaver"], A.beaver, 0.8, "sad")
    g += at(L.LODGE_INSIDE["Zoom_Chest"], A.treasure_chest, 0.7, chest_open)
    return g


def hearth():
    return (rect(-110, -40, 220, 120, DRIFT, 10) + rect(-80, -10, 160, 90, OUTLINE, 8, 0, 0.8)
            + path("M-50 80 Q-30 20 0 0 Q30 20 50 80 Z", CORAL, 0) + circle(0, 50, 70, AMBER, 0, 0.25))


def room_07_02_01_open():
    save_view("room_07_02_01_inside", lodge_inside(False))
    save_view("room_07_02_01_inside_chest", lodge_inside(True))
    save_view("room_07_02_01_inside_final", lodge_inside(True, False))


def beaver_view(pose="sad", goggles=False, snorkel=False, shell=False, beaver=True, logs=False):
    g = lodge_inside(False, False)
    if beaver:
        g += at(L.BEAVER["Talk_Beaver"], A.beaver, 1.5, pose, goggles, snorkel, shell)
    if logs:
        g += place(A.log_bridge, 0, -230, 0.9)
    return g


def room_07_02_01_01():
    save_view("room_07_02_01_01", beaver_view("sad"))
    save_view("beaver_talk_1", beaver_view("talk"))
    save_view("beaver_talk_2", beaver_view("talk") + place(A.spiral_shell, 200, 200, 0.9) + place(dive_arrow, 120, 80, 1.0))
    save_view("beaver_talk_3", beaver_view("sad"))
    overlay("balloon_goggles", 180, 140, balloon_with, 1.0, lambda: A.goggles(0.8))
    overlay("balloon_snorkel", 180, 140, balloon_with, 1.0, lambda: '<g transform="rotate(-90)">' + A.snorkel(0.5) + "</g>")
    save_view("beaver_shell_1", beaver_view("sit", True, True))
    save_view("beaver_shell_2", beaver_view("dive"))
    save_view("beaver_shell_3", beaver_view("sit", True, True, True))
    save_view("beaver_shell_4", beaver_view("talk", False, False, True, True, True))


def dive_arrow():
    return path("M-40 -40 Q40 -40 40 40", "none", 8, outline_colour=FOAM) + polygon(P(24, 30, 40, 60, 56, 30), FOAM, 0)


def chest_view():
    return lodge_inside(False, False) + place(A.treasure_chest, 0, -40, 1.8, False)


def room_07_02_01_02():
    save_view("room_07_02_01_02", chest_view())


def chest_lock_view(state="shut"):
    g = rect(0, 0, 720, 720, CORAL, 0, 0) + rect(0, 0, 720, 120, AMBER, 0, 0) + rect(0, 600, 720, 120, AMBER, 0, 0)
    g += rect(80, 160, 560, 400, AMBER, 20) + rect(110, 190, 500, 340, PEAT, 14)
    for x, y in L.CHEST_LOCK["wheels"]:
        g += place(dial_socket, x, y, 0.95)
    g += at(L.CHEST_LOCK["Chest_Check"], latch, 1.0)
    return g


def room_07_02_01_02_01():
    save_view("room_07_02_01_02_01", chest_lock_view())
    for name, c in (("coral", CORAL), ("amber", AMBER), ("marsh", MARSH), ("foam", FOAM)):
        save_picture("wheel_" + name, document(110, '<g transform="translate(55,55)">%s</g>' % A.colour_wheel(c)))
    base = lodge_inside(False, False)
    save_view("chest_open_1", base + place(A.treasure_chest, 0, -40, 1.8, False))
    save_view("chest_open_2", base + place(A.treasure_chest, 0, -40, 1.8, True, True))
    save_view("chest_open_3", base + place(A.treasure_chest, 0, -40, 1.8, True, False))


# ---- Room_07_03 the signal lantern

def signal_view(oiled=False, flash=None, oil_can=False):
    g = twilight_land(300) + A.water(300, 720, streaks=5)
    g += rect(0, 560, 720, 160, DRIFT, 0, 0) + A.planks(0, 560, 720, 720, 3, DRIFT)
    g += place(A.signal_lantern, 0, 120, 1.6, oiled, flash)
    lx, ly = px(L.SIGNAL["Pull_Lever"])
    if oiled:
        g += line(lx - 60, ly + 80, lx, ly - 40, 14, OUTLINE) + line(lx - 60, ly + 80, lx, ly - 40, 8, DRIFT) + circle(lx, ly - 40, 18, CORAL)
    if oil_can:
        g += place(tipped_can, 60, 230, 1.0)
    return g


def tipped_can():
    return '<g transform="rotate(-50)">' + A.oil_can(1.0) + "</g>"


def room_07_03():
    save_view("room_07_03", signal_view(False))
    save_view("room_07_03_oiled", signal_view(True))
    save_view("oil_1", signal_view(False, None, True))
    save_view("oil_2", signal_view(True, None, True))
    save_view("oil_3", signal_view(True))
    for name, c in (("green", MARSH), ("red", CORAL), ("white", FOAM)):
        save_view("flash_" + name, signal_view(True, c))


# ---- Room_08 the tide mill

def mill_view(turning=False, frame=0):
    g = twilight_land(300)
    g += rect(0, 300, 720, 420, MARSH, 0, 0) + A.grass(0, 310, 720)
    g += rect(0, 520, 260, 200, TIDE, 0, 0) + line(30, 560, 110, 560, 4, FOAM, 0.3)  # the mill race
    g += place(A.mill, 0, -30, 1.0)  # its door where the door zoom lies
    g += at(L.MILL["Use_Wheel"], A.waterwheel, 0.95, turning and frame % 2 == 1, not turning)
    g += A.reeds(690, 560, 5, 120, 50, 1) + A.lavender(420, 690, 4)
    return g


def room_08():
    save_view("room_08", mill_view(False))
    save_view("room_08_turning", mill_view(True, 1))
    layer("room_08_bar", at(L.MILL["Get_Bar"], A.iron_bar, 1.0) + glint(600, 410, 14))
    save_view("wheel_1", mill_view(False) + place(bar_levering, -150, -60, 1.0))
    save_view("wheel_2", mill_view(True, 0))
    save_view("wheel_3", mill_view(True, 1))


def bar_levering():
    return '<g transform="rotate(-30)">' + A.iron_bar(1.0) + "</g>"


# ---- Room_08_01 the gear room

def gear_room(turning=False, frame=0):
    g = rect(0, 0, 720, 720, PEAT, 0, 0) + A.planks(0, 560, 720, 720, 4, DRIFT)
    for x in (120, 600):
        g += rect(x - 20, 0, 40, 560, DRIFT, 0) + shade(x, 0, 20, 560)
    g += rect(0, 70, 720, 30, DRIFT, 0) + shade(0, 88, 720, 12)  # the shaft's beam
    g += place(A.gears, -60, -80, 1.0, turning and frame % 2 == 1)
    g += at(L.GEARS["Zoom_Locker"], A.bell_locker, 0.35, False)
    return g


def bells_frame(strike=None):
    """The three bells on the shaft and the hammer over each; strike: the
    bell struck in this frame ('big', 'medium', 'small') or None (rest)."""
    g = rect(-260, -110, 520, 14, DRIFT, 4)
    for name, x, s in (("big", -170, 1.4), ("medium", 0, 1.1), ("small", 150, 0.8)):
        struck = strike == name
        g += line(x, -100, x, -70, 4) + moved(A.bell(s, 0.6 if struck else 0), x, -40 + (1 - s) * 30)
        hy = -10 if struck else -90
        g += line(x + 60, -100, x + 40, hy, 6) + rect(x + 24, hy - 10, 34, 22, PEAT, 5)
        if struck:
            for k in (-1, 1):
                g += path(d("M%s %s q%s %s %s %s", x + k * 70 * s, -30, k * 16, 10, 0, 30), "none", 4, outline_colour=AMBER)
    return g


def room_08_01():
    save_view("room_08_01", gear_room(False))
    save_view("room_08_01_turning", gear_room(True, 1))
    for strike in ("big", "medium", "small", None):
        layer("bells_" + (strike or "rest"), place(bells_frame, *L.GEARS["bells"], 1.0, strike))
    layer("gears_locker_open", at(L.GEARS["Zoom_Locker"], A.bell_locker, 0.35, True, False, False))


def bell_locker_view(open_=False, goggles=True, float_=True):
    g = rect(0, 0, 720, 720, PEAT, 0, 0) + A.planks(0, 600, 720, 720, 3, DRIFT)
    return g + place(A.bell_locker, 0, 20, 1.4, open_, goggles, float_)


def room_08_01_01():
    save_view("room_08_01_01", bell_locker_view(False) + bell_buttons())
    save_view("locker_1", bell_locker_view(False) + bell_buttons())
    save_view("locker_2", bell_locker_view(True, True, True))
    save_view("locker_3", bell_locker_view(True, True, True) + glint(260, 330, 18))
    save_picture("lamp_dot", document(40, circle(20, 20, 17, "#FFFFFF", 3)))


def bell_buttons():
    g = ""
    for name, x, y, w, h, t in L.BELL_LOCKER["buttons"]:
        g += place(A.bell, x, y, w / 90)
    return g


def room_08_01_02():
    save_view("room_08_01_02", bell_locker_view(True, True, False))
    save_view("room_08_01_02_empty", bell_locker_view(True, False, False))
    layer("locker_float", place(float_only, 0, 20, 1.4) + glint(560, 330, 14))


def float_only():
    return A.glass_float(140, 20, 0.9)


# ================================================================ the lighthouse, at night

def lamp_room(hood=True, lit=False, rings=None, ferry=None):
    g = rect(0, 0, 720, 720, PEAT, 0, 0)
    g += A.vgradient("night", A.SKIES["night"]) 
    for x in (30, 270, 510):  # windows all round the lantern
        g += rect(x, 60, 180, 300, "url(#night)", 6) + line(x + 90, 60, x + 90, 360, 5)
    g += A.stars([(70, 100), (150, 150), (330, 90), (420, 170), (580, 110), (660, 190)])
    g += rect(30, 300, 180, 60, TIDE, 0, 0) + rect(510, 300, 180, 60, TIDE, 0, 0) + rect(270, 300, 180, 60, TIDE, 0, 0)
    if ferry:
        g += moved(A.ferry(ferry[2]), ferry[0], ferry[1])
    g += rect(0, 360, 720, 40, DRIFT, 0) + A.planks(0, 560, 720, 720, 4, DRIFT)
    g += place(desk, -250, -200, 1.0)
    g += at(L.LAMP_ROOM["Pull_Hood"], A.lamp, 0.7, hood, lit, rings)
    if lit:
        g += polygon(P(360, 200, 0, 80, 0, 320), AMBER, 0, 0.3) + polygon(P(360, 200, 720, 60, 720, 340), AMBER, 0, 0.3)
    return g


def desk():
    g = rect(-90, -20, 180, 20, PEAT, 4) + rect(-80, 0, 14, 100, PEAT, 3) + rect(66, 0, 14, 100, PEAT, 3)
    g += rect(-60, -100, 120, 80, FOAM, 4) + A.lighthouse(0, -30, 0.28)
    return g


def lamp_lit_glow():
    return circle(0, 0, 150, AMBER, 0, 0.4) + circle(0, -20, 60, FOAM, 0, 0.8)


def room_09():
    save_view("room_09", lamp_room(True))
    save_view("room_09_open", lamp_room(False))
    save_view("hood_1", lamp_room(True) + place(canvas_lifting, 0, 120, 1.0))
    save_view("hood_2", lamp_room(False) + place(canvas_falling, 120, -180, 1.0))
    save_view("hood_3", lamp_room(False))
    layer("room_09_lit", at(L.LAMP_ROOM["Pull_Hood"], lamp_lit_glow, 0.7) + moved(A.ferry(0.28), 600, 330))


def canvas_lifting():
    return path("M-120 40 Q0 -20 120 40", "none", 8, outline_colour=FOAM)


def canvas_falling():
    return path("M-160 60 Q0 -40 160 60 L140 120 Q0 80 -140 120 Z", FOAM) + line(-100, 70, 100, 70, 3, OUTLINE, 0.3)


def sketch_view():
    g = rect(0, 0, 720, 720, PEAT, 0, 0)
    g += rect(100, 60, 520, 600, FOAM, 10) + circle(360, 80, 10, CORAL)
    g += A.lighthouse(240, 560, 1.9)
    for y, c in ((230, CORAL), (340, FOAM), (450, AMBER)):
        g += path(d("M%s %s Q%s %s %s %s", 300, y, 380, y - 30, 450, y), "none", 5) + polygon(P(450, y - 12, 474, y, 450, y + 12), OUTLINE, 0)
        g += rect(490, y - 40, 90, 80, c, 30, None, 0.9)
    return g


def room_09_01():
    save_view("room_09_01", sketch_view())


def lamp_closeup(lit=False):
    g = rect(0, 0, 720, 720, PEAT, 0, 0) + A.vgradient("night", A.SKIES["night"]) + rect(0, 0, 720, 360, "url(#night)", 0, 0)
    g += rect(140, 40, 440, 600, AMBER, 20, None, 0.3) + rect(160, 60, 400, 560, DRIFT, 16)
    for x, y in L.LAMP["rings"]:
        g += place(ring_socket, x, y, 1.0)
    g += at(L.LAMP["Lamp_Lever"], lever, 1.0)
    if lit:
        g += circle(360, 300, 320, AMBER, 0, 0.3)
    return g


def ring_socket():
    return rect(-170, -60, 340, 120, PEAT, 30) + rect(-160, -50, 320, 100, "none", 26)


def lever():
    return rect(-40, 30, 80, 40, PEAT, 6) + line(0, 40, 30, -50, 14, OUTLINE) + line(0, 40, 30, -50, 8, CORAL) + circle(30, -50, 18, CORAL)


def ring_face(colour):
    return rect(-150, -46, 300, 92, colour, 28, None, 0.95) + highlight(-130, -38, 40, 76, 14) + line(-150, 0, 150, 0, 3, OUTLINE, 0.3)


def room_09_02():
    save_view("room_09_02", lamp_closeup(False))
    for name, c in (("coral", CORAL), ("foam", FOAM), ("marsh", MARSH), ("amber", AMBER)):
        save_picture("ring_" + name, document(320, '<g transform="translate(160,50)">%s</g>' % ring_face(c), 100))
    rings = [CORAL, FOAM, AMBER]
    save_view("end_1", lamp_room(False, False, rings))
    save_view("end_2", lamp_room(False, True, rings))
    save_view("end_3", lamp_room(False, True, rings, (600, 330, 0.2)))
    save_view("end_4", lamp_room(False, True, rings, (480, 340, 0.35)))
    save_view("end_5", ending_view())
    layer("lamp_lit", place(lamp_closeup_glow, 0, 0, 1.0))


def lamp_closeup_glow():
    return circle(0, -60, 330, AMBER, 0, 0.3) + circle(0, -60, 120, FOAM, 0, 0.5)


def ending_view():
    """The way out: the ferry at the lighthouse rock's steps under the lit
    lamp, its lantern burning, waiting for you."""
    g = A.sky("night", 400) + A.stars([(60, 60), (160, 120), (300, 40), (520, 80), (640, 150)])
    g += polygon(P(360, 120, 0, 40, 0, 200), AMBER, 0, 0.25) + polygon(P(360, 120, 720, 30, 720, 210), AMBER, 0, 0.25)
    g += A.water(400, 720, streaks=6)
    g += A.lighthouse(360, 520, 1.6, True)
    g += moved(A.ferry(1.1), 420, 560) + circle(430, 470, 30, AMBER, 0, 0.4)
    return g

# ================================================================ Room_03 the boat shed and the old dog

def shed_view(dog="lie", bowl_full=False, lit=False, extra=""):
    g = A.sky("sunset", 300) + A.cloud(130, 70, 220) + A.cloud(620, 110, 180, FOAM, 0.3)
    g += rect(0, 300, 720, 420, MARSH, 0, 0) + A.grass(0, 310, 720) + shade(0, 600, 720, 120)
    g += A.reeds(680, 420, 6, 160, 80, 3) + A.lavender(20, 700, 4)
    door_ajar = dog in ("rest", "drink")  # the dog has moved off the doorstep: the door stands open a crack
    g += place(A.shed, L.SHED["Zoom_ShedDoor"][0], L.SHED["Zoom_ShedDoor"][1], 1.0, lit, door_ajar)
    # the drying line and its five fish (a count of the locker's)
    g += rect(24, 200, 12, 300, PEAT, 3) + rect(326, 200, 12, 300, PEAT, 3) + path("M30 214 Q180 250 332 214", "none", 4)
    for x, y in L.SHED["fish"]:
        g += place(A.fish, x, y, 1.0)
    g += at(L.SHED["Zoom_Boat"], A.upturned_boat, 0.55, 0.0)
    g += place(A.bowl, 235, -260, 0.9, bowl_full)
    if dog == "lie":
        g += at(L.SHED["Talk_Dog"], A.dog, 0.85, "lie")
    elif dog in ("lift", "drink_door"):
        g += at(L.SHED["Talk_Dog"], A.dog, 0.85, "lift")
    elif dog == "drink":
        g += place(A.dog, 290, -245, 0.75, "drink")
    elif dog == "rest":
        g += place(A.dog, 250, -215, 0.75, "rest")
    return g + extra


def room_03():
    save_view("room_03", shed_view("lie"))
    save_view("room_03_watered", shed_view("rest", True))
    save_view("room_03_lit", shed_view("rest", True, True))
    save_view("dog_talk_1", shed_view("lift"))
    save_view("dog_talk_2", shed_view("lie"))
    save_view("dog_water_1", shed_view("lift") + pour(300, 380))
    save_view("dog_water_2", shed_view("lift", True))
    save_view("dog_water_3", shed_view("drink", True))
    save_view("dog_water_4", shed_view("rest", True))
    overlay("thought_water", 200, 200, A.thought_bubble, 1.0)


def pour(x, y):
    """The filled bottle tipped over the bowl."""
    return moved('<g transform="rotate(120)">' + A.bottle_upright(True, 1.0) + "</g>", x + 300, y + 200) + line(x + 330, y + 240, x + 340, y + 300, 6, FOAM, 0.8)


# ---- Room_03_01 the shed door, the dog's place

def shed_door_closeup(gull=True):
    g = A.sky("sunset", 200) + rect(0, 200, 720, 520, MARSH, 0, 0) + A.grass(0, 210, 720)
    g += rect(120, 0, 600, 620, DRIFT, 0) + A.planks(120, 0, 720, 620, 8, DRIFT, True)
    g += rect(300, 60, 300, 560, OUTLINE, 6, 0, 0.85) + polygon(P(600, 60, 690, 90, 690, 600, 600, 620), PEAT)  # door ajar
    g += rect(330, 300, 230, 200, AMBER, 8, 0, 0.1)
    g += rect(100, 620, 620, 40, PEAT, 6)  # doorstep
    if gull:
        g += at(L.SHED_DOOR["Get_Gull"], A.decoy, 1.2, "gull") + glint(330, 500, 18)
    g += rect(0, 640, 720, 80, MARSH, 0, 0) + A.grass(0, 648, 720) + shade(0, 640, 720, 16)
    return g


def room_03_01():
    save_view("room_03_01", shed_door_closeup(True))
    save_view("room_03_01_empty", shed_door_closeup(False))


# ---- Room_03_01_01 inside the shed

def shed_inside(lit=False):
    wall = DRIFT
    g = A.planks(0, 0, 720, 540, 9, wall, True) + A.planks(0, 540, 720, 720, 4, PEAT)
    g += rect(280, 240, 300, 24, PEAT, 4) + rect(300, 264, 20, 120, PEAT, 3) + rect(540, 264, 20, 120, PEAT, 3)  # bench
    g += place(vice, 120, 160, 1.0) + line(430, 80, 430, 120, 4) + path("M416 120 h28", "none", 5)  # the empty hook
    g += rect(40, 180, 220, 16, PEAT, 4) + rect(60, 196, 10, 24, PEAT, 2) + rect(230, 196, 10, 24, PEAT, 2)  # shelf
    g += place(jar, -300, 210, 0.7) + place(net_hanging, -300, -40, 1.0)
    g += at(L.SHED_INSIDE["Zoom_ToolChest"], tool_chest, 0.7, False)
    g += at(L.SHED_INSIDE["Zoom_EggLocker"], egg_cabinet, 0.5, False)
    g += place(oars, 130, -150, 0.9) + place(float_ball, -40, -250, 0.6)
    if lit:
        g += place(A.glow_lantern, 70, 200, 0.55, True)
    else:
        g += rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.78) + polygon(P(0, 560, 180, 720, 0, 720), AMBER, 0, 0.15)
        g += line(430, 80, 430, 120, 4, AMBER, 0.6)  # the hook catches the light from the door
    return g


def vice():
    return rect(-40, -30, 80, 50, TIDE, 6) + rect(-10, -50, 20, 30, TIDE, 3) + line(-50, -40, 50, -40, 6)


def net_hanging():
    g = path("M-80 -100 Q0 -80 80 -100 L60 100 Q0 120 -60 100 Z", DRIFT, None, 0.6)
    for i in range(1, 5):
        g += line(-80 + i * 32, -96, -60 + i * 24, 104, 2, OUTLINE, 0.5)
        g += line(-76, -100 + i * 40, 76, -100 + i * 40, 2, OUTLINE, 0.5)
    return g + circle(-40, 60, 14, CORAL) + circle(30, 80, 12, CORAL)


def tool_chest(open_=False, token=True):
    g = rect(-150, -40, 300, 130, TIDE, 10) + rect(-150, -40, 300, 14, PEAT, 4)
    if open_:
        g += rect(-150, -150, 300, 110, TIDE, 10) + shade(-150, -150, 300, 110, 10)
        g += rect(-130, -30, 260, 60, OUTLINE, 6, 0, 0.7)
        g += A.put(wrench, -70, 0, 0.8)
        if token:
            g += A.put(A.token, 40, -4, 0.9, "fish") + glint(90, -30, 14)
    else:
        g += rect(-20, -60, 40, 30, AMBER, 4) + path("M-60 -40 Q0 -90 60 -40", "none", 8)
    g += rect(-130, 20, 260, 14, PEAT, 3, 0, 0.6)
    return g


def wrench():
    return rect(-60, -8, 100, 16, DRIFT, 6) + circle(50, 0, 20, DRIFT) + circle(58, 0, 10, OUTLINE, 0)


def egg_cabinet(open_=False, dunlin=True):
    """The little painted cabinet with three egg-shaped dials on its door."""
    g = rect(-140, -190, 280, 380, CORAL, 12) + highlight(-124, -176, 248, 12, 6)
    if open_:
        g += rect(-120, -170, 240, 340, OUTLINE, 8, 0, 0.75) + polygon(P(140, -190, 230, -160, 230, 160, 140, 190), CORAL)
        if dunlin:
            g += A.put(A.decoy, 0, 20, 1.5, "dunlin") + glint(60, -40, 16)
    else:
        for x in (-88, 0, 88):
            g += ellipse(x, 0, 40, 46, PEAT, None, 0.5)
        g += circle(0, 100, 14, AMBER)
    return g


def room_03_01_01():
    save_view("room_03_01_01", shed_inside(False))
    save_view("room_03_01_01_lit", shed_inside(True))
    layer("shed_eider", at(L.SHED_INSIDE["Get_Eider"], A.decoy, 0.8, "eider") + glint(180, 170, 12))
    layer("shed_eggs_open", at(L.SHED_INSIDE["Zoom_EggLocker"], egg_cabinet, 0.5, True, False))


# ---- Room_03_01_01_02 the tool chest

def tool_chest_closeup(open_=False, token=True):
    g = A.planks(0, 0, 720, 720, 6, PEAT)
    return g + place(tool_chest, 0, -40, 2.0, open_, token)


def room_03_01_01_02():
    save_view("room_03_01_01_02", tool_chest_closeup(False))
    save_view("room_03_01_01_02_open", tool_chest_closeup(True, True))
    save_view("room_03_01_01_02_empty", tool_chest_closeup(True, False))


# ---- Room_03_01_01_03 the workbench, its hook and the decoy board

def bench_closeup(lit=False):
    g = A.planks(0, 0, 720, 720, 7, DRIFT, True)
    g += rect(0, 480, 720, 60, PEAT, 4) + rect(40, 540, 40, 180, PEAT, 3) + rect(640, 540, 40, 180, PEAT, 3)  # the bench
    g += place(vice, -230, -110, 1.4) + place(wrench, 200, -110, 1.0)
    hx, hy = px(L.BENCH["Use_Lantern"])
    g += line(hx, 60, hx, hy - 30, 6) + path(d("M%s %s h%s", hx - 24, hy - 30, 48), "none", 8)
    g += at(L.BENCH["Zoom_Perches"], decoy_board, 0.9, "hidden" if not lit else "board")
    if lit:
        g += place(A.glow_lantern, L.BENCH["Use_Lantern"][0], L.BENCH["Use_Lantern"][1] - 40, 1.2, True)
    else:
        g += rect(0, 0, 720, 720, OUTLINE, 0, 0, 0.8) + line(hx, 60, hx, hy - 30, 5, AMBER, 0.7) + glint(hx + 30, hy - 30, 14)
    return g


def decoy_board(state="board", birds=()):
    """The decoy board on the wall behind the bench: three perches before a
    painting of three posts in the water (the jetty's). state: hidden (under
    the hanging net), board, open (slid aside on its niche, a token in it)."""
    g = ""
    if state == "open":
        g += rect(-220, -100, 440, 200, OUTLINE, 10, 0, 0.85) + rect(-10, -30, 20, 60, PEAT, 0, 0, 0.4)
    g += A.vgradient("board", [(0, CORAL), (100, AMBER)]) if state != "hidden" else ""
    bx = 160 if state == "open" else 0
    g += rect(bx - 220, -100, 440, 200, "url(#board)" if state != "hidden" else DRIFT, 10)
    if state != "hidden":
        g += rect(bx - 210, 30, 420, 60, TIDE, 6, 0)
        for x in (-140, 0, 140):
            g += rect(bx + x - 12, -10, 24, 90, PEAT, 3)
        for i, x in enumerate((-140, 0, 140)):
            g += rect(bx + x - 46, 60, 92, 12, PEAT, 3)  # perches
    else:
        g += net_hanging()
    return g


def room_03_01_01_03():
    save_view("room_03_01_01_03", bench_closeup(False))
    save_view("room_03_01_01_03_lit", bench_closeup(True))
    layer("bench_decoys", at(L.BENCH["Zoom_Perches"], decoys_on_board, 0.9))


def decoys_on_board():
    g = ""
    for (x, y), kind in zip(L.PERCHES["perches"], ("eider", "dunlin", "gull")):
        g += moved(A.decoy(kind, 0.8), x * 0.7, 36)
    return g


# ---- Room_03_01_01_03_02 the decoy perches (sort)

def perches_view(state="board"):
    g = A.planks(0, 0, 720, 720, 7, DRIFT, True)
    g += place(decoy_board, 0, 40, 1.55, state)
    return g


def room_03_01_01_03_02():
    save_view("room_03_01_01_03_02", perches_view("board"))
    for kind in ("gull", "eider", "dunlin"):
        overlay("perch_" + kind, 160, 140, A.decoy, 1.3, kind)
    save_view("perch_slide_1", perches_slide(80))
    save_view("perch_slide_2", perches_slide(240))
    save_view("perch_slide_3", perches_slide(80, token=False))


def perched_all():
    g = ""
    for (x, y), kind in zip(L.PERCHES["perches"], ("eider", "dunlin", "gull")):
        g += place(A.decoy, x, y + 30, 1.3, kind)
    return g


def perches_slide(dx, token=True):
    g = A.planks(0, 0, 720, 720, 7, DRIFT, True)
    g += rect(360 - 340, 360 - 40 - 155, 680, 310, OUTLINE, 10, 0, 0.85)
    if token:
        g += place(A.token, 0, 40, 1.6, "goose") + glint(420, 280, 18)
    body = place(decoy_board, dx, 40, 1.55, "board")
    for (x, y), kind in zip(L.PERCHES["perches"], ("eider", "dunlin", "gull")):
        body += place(A.decoy, x + dx, y + 30, 1.3, kind)
    return g + body


# ---- Room_03_01_01_04 the egg cabinet (picture lock)

def egg_cabinet_closeup(state="shut"):
    g = A.planks(0, 0, 720, 720, 7, DRIFT, True)
    g += place(egg_cabinet, 0, 0, 1.7, state != "shut", state == "open")
    return g


def room_03_01_01_04():
    save_view("room_03_01_01_04", egg_cabinet_closeup("shut"))
    save_view("room_03_01_01_04_open", egg_cabinet_closeup("open"))
    save_view("room_03_01_01_04_empty", egg_cabinet_closeup("empty"))
    for pat in ("plain", "dots", "stripes", "zigzag", "waves"):
        save_picture("egg_" + pat, document(120, '<g transform="translate(60,60)">%s</g>' % A.egg(pat, 1.3)))


# ---- Room_03_02 the upturned boat

def boat_closeup(lift=0.0, handle=True):
    g = A.sky("sunset", 260) + rect(0, 260, 720, 460, MARSH, 0, 0) + A.grass(0, 270, 720) + A.reeds(40, 300, 5, 120, 60)
    if handle and lift:
        g += at(L.BOAT["Get_Handle"], A.pump_handle, 1.0) + glint(470, 500, 16)
    return g + place(A.upturned_boat, 0, 0, 1.6, lift)


def room_03_02():
    save_view("room_03_02", boat_closeup(0.0))
    save_view("room_03_02_open", boat_closeup(1.0, True))
    save_view("room_03_02_empty", boat_closeup(1.0, False))


# ================================================================ Room_04 the fire pit under the sea wall

def fire_view(state="cold", key=True, wood=True, extra=""):
    g = A.sky("sunset", 250) + A.cloud(560, 90, 260) + A.sun(180, 240, 40)
    g += A.water(250, 330, streaks=2, glitter=180)
    g += rect(0, 300, 720, 70, DRIFT, 0) + shade(0, 300, 720, 12)  # the sea wall's top
    for i in range(10):
        g += line(i * 80, 300, i * 80 + 40, 370, 3, OUTLINE, 0.3)
    g += rect(0, 370, 720, 350, DRIFT, 0, 0) + A.stones(0, 380, 720, 9) + shade(0, 370, 720, 16)
    g += rect(0, 600, 720, 120, PEAT, 0, 0, 0.85)  # the mud below the shingle
    for x, y in L.FIRE["crabs"]:
        g += place(A.crab, x, y, 0.9)
    g += place(net_poles, -250, 40, 1.0)
    g += at(L.FIRE["Pit"], A.fire_pit, 0.75, state, key)
    g += place(bench_log, -150, -70, 0.9)
    g += at(L.FIRE["Zoom_Smokehouse"], A.smokehouse, 1.0, False)
    return g + extra


def net_poles():
    g = rect(-100, -120, 12, 220, PEAT, 3) + rect(90, -120, 12, 220, PEAT, 3)
    g += path("M-94 -110 Q0 -60 96 -110 L96 -10 Q0 30 -94 -10 Z", DRIFT, None, 0.55)
    for i in range(1, 6):
        g += line(-94 + i * 32, -100 + i * 4, -94 + i * 32, 0, 2, OUTLINE, 0.5)
    return g


def bench_log():
    return rect(-70, -16, 140, 32, DRIFT, 14) + ellipse(70, 0, 12, 16, FOAM, 3) + line(-40, -4, 40, -4, 3, OUTLINE, 0.4)


def room_04():
    save_view("room_04", fire_view("cold", True))
    save_view("room_04_nokey", fire_view("cold", False))
    save_view("room_04_wood", fire_view("wood"))
    save_view("room_04_lit", fire_view("lit"))
    layer("room_04_driftwood", at(L.FIRE["Get_Wood"], A.driftwood, 0.8))
    layer("room_04_smoke", at(L.FIRE["Zoom_Smokehouse"], chimney_smoke, 1.0))
    base_pit = L.FIRE["Pit"]
    save_view("firepit_key_1", fire_view("cold", False))
    save_view("firepit_wood_1", fire_view("wood"))
    save_view("firepit_lit_1", fire_view("wood") + place(A.burning_stick, base_pit[0] - 60, base_pit[1] + 20, 0.4))
    save_view("firepit_lit_2", fire_view("lit"))


def chimney_smoke():
    """Smoke over the smokehouse's chimney, in the smokehouse's own units."""
    g = ""
    for i, (dx, r) in enumerate(((0, 16), (10, 20), (-4, 24))):
        g += circle(43 + dx, -232 - i * 34, r, FOAM, 0, 0.65 - i * 0.12)
    return g


# ---- Room_04_02 the fire, close

def fire_closeup(stick=True):
    g = A.sky("sunset", 200) + A.water(200, 260, streaks=1) + rect(0, 250, 720, 470, DRIFT, 0, 0) + A.stones(0, 270, 720, 7)
    g += place(A.fire_pit, 0, -60, 2.2, "lit")
    if stick:
        g += at(L.FIRE_CLOSE["Get_Stick"], A.burning_stick, 1.0) + glint(560, 250, 16)
    return g


def room_04_02():
    save_view("room_04_02", fire_closeup(True))
    save_view("room_04_02_empty", fire_closeup(False))


# ---- Room_04_01 the smokehouse, and its stove

def smokehouse_closeup(smoking=False):
    g = A.sky("sunset", 320) + A.cloud(560, 60, 220) + rect(0, 320, 720, 400, DRIFT, 0, 0) + A.stones(0, 340, 720, 8)
    g += place(A.smokehouse, 140, -110, 1.5, smoking)
    return g


def room_04_01():
    save_view("room_04_01", smokehouse_closeup(False))
    save_view("room_04_01_smoke", smokehouse_closeup(True))


def stove_view(lit=False, stick=0):
    g = A.planks(0, 0, 720, 620, 8, PEAT, True) + rect(0, 620, 720, 100, DRIFT, 0, 0)
    g += rect(0, 0, 720, 40, PEAT, 0, 0) + shade(0, 30, 720, 14)  # the roof beam the smoke gathers under
    for y in (150, 300):  # the empty smoking racks along the back wall
        g += rect(360, y, 320, 12, DRIFT, 3)
        for i in range(8):
            g += line(380 + i * 38, y + 12, 380 + i * 38, y + 40, 3, OUTLINE, 0.6) + path(d("M%s %s h%s", 374 + i * 38, y + 40, 12), "none", 3)
    x, y, s = L.STOVE["stove"]
    g += place(A.stove, x, y, s, lit)
    if stick:
        g += place(A.burning_stick, L.STOVE["Use_Stove"][0] - 70 + stick * 40, L.STOVE["Use_Stove"][1] + 20, 0.55)
    return g


def room_04_01_02():
    save_view("room_04_01_02", stove_view(False))
    save_view("room_04_01_02_lit", stove_view(True))
    save_view("stove_1", stove_view(False, 1))
    save_view("stove_2", stove_view(False, 2))
    save_view("stove_3", stove_view(True))
    overlay("smoke_puff", 160, 140, A.puff, 1.0)




# ================================================================ frames, items, the card

def boat_frames():
    save_view("boat_lift_1", boat_closeup(0.4, True))
    save_view("boat_lift_2", boat_closeup(0.75, True))


CLOSEUP_BACKDROP = (rect(0, 0, 520, 520, FOAM, 0, 0) + rect(14, 14, 492, 492, "none", 4, None, 0.25)
                    + circle(260, 270, 200, AMBER, 0, 0.18))


def lit_match(s=1.0, flame=1.0):
    g = '<g transform="rotate(-40)">' + rect(-70 * s, -6 * s, 120 * s, 12 * s, DRIFT, 5 * s) + circle(56 * s, 0, 11 * s, CORAL)
    if flame:
        g += path(d("M%s %s Q%s %s %s %s Q%s %s %s %s Z", 62 * s, -6 * s, 80 * s, -40 * s * flame, 90 * s, -10 * s, 100 * s, 14 * s, 62 * s, 8 * s), AMBER)
    return g + "</g>"


def items():
    save_item_pictures("bottle", lambda: A.bottle(False), 0.75, -30, CLOSEUP_BACKDROP)
    save_item_pictures("waterbottle", lambda: A.bottle_upright(True), 0.7, 0, CLOSEUP_BACKDROP)
    save_item_pictures("driftwood", A.driftwood, 0.45, -20, CLOSEUP_BACKDROP)
    save_item_pictures("pumphandle", A.pump_handle, 0.33, -35, CLOSEUP_BACKDROP)
    save_item_pictures("lantern", lambda: A.glow_lantern(1.0, True), 0.55, 0, CLOSEUP_BACKDROP)
    save_item_pictures("sootykey", sooty_key, 0.6, -30, CLOSEUP_BACKDROP)
    save_item_pictures("matchbox", matchbox, 0.8, -15, CLOSEUP_BACKDROP)
    save_item_pictures("litmatch", lit_match, 0.55, 0, CLOSEUP_BACKDROP)
    save_item_pictures("burningstick", A.burning_stick, 0.38, 10, CLOSEUP_BACKDROP)
    save_item_pictures("gulldecoy", lambda: A.decoy("gull"), 0.7, 0, CLOSEUP_BACKDROP)
    save_item_pictures("eiderdecoy", lambda: A.decoy("eider"), 0.7, 0, CLOSEUP_BACKDROP)
    save_item_pictures("dunlindecoy", lambda: A.decoy("dunlin"), 0.7, 0, CLOSEUP_BACKDROP)
    save_item_pictures("fishtoken", lambda: A.token("fish"), 0.95, 0, CLOSEUP_BACKDROP)
    save_item_pictures("goosetoken", lambda: A.token("goose"), 0.95, 0, CLOSEUP_BACKDROP)
    save_item_pictures("ironbar", A.iron_bar, 0.33, -35, CLOSEUP_BACKDROP)
    save_item_pictures("flyjar", A.fly_jar, 0.7, 0, CLOSEUP_BACKDROP)
    save_item_pictures("oilcan", A.oil_can, 0.6, 0, CLOSEUP_BACKDROP)
    save_item_pictures("lodgekey", A.small_key, 0.7, -30, CLOSEUP_BACKDROP)
    save_item_pictures("float", A.glass_float, 0.85, 0, CLOSEUP_BACKDROP)
    save_item_pictures("goggles", A.goggles, 0.45, 0, CLOSEUP_BACKDROP)
    save_item_pictures("snorkel", A.snorkel, 0.38, 20, CLOSEUP_BACKDROP)
    # the match struck in the matchbox's close-up
    strike = "M-140 40 L140 40"
    save_picture("btn_strike", document(100, '<g transform="translate(50,50)">%s</g>' % (
        rect(-40, -24, 80, 48, CORAL, 8, SMALL_WIDTH) + rect(-40, 8, 80, 12, PEAT, 2, 0) + circle(22, -4, 8, AMBER, SMALL_WIDTH))))
    save_picture("match_strike_1", closeup_frame(lambda: matchbox(1.4) + moved(lit_match(1.0, 0), 40, 30), CLOSEUP_BACKDROP, 1.4))
    save_picture("match_strike_2", closeup_frame(lambda: matchbox(1.4) + moved(lit_match(1.0, 0), -40, 30) + glint(-10, 20, 24), CLOSEUP_BACKDROP, 1.4))
    save_picture("match_strike_3", closeup_frame(lambda: moved(lit_match(1.6, 1.0), 0, 0), CLOSEUP_BACKDROP, 1.4))


def sooty_key():
    return (circle(-40, 0, 24, PEAT) + circle(-40, 0, 10, DRIFT, 0) + rect(-18, -8, 90, 16, PEAT, 5)
            + rect(56, 6, 12, 18, PEAT, 2) + rect(38, 6, 10, 14, PEAT, 2) + ellipse(0, 14, 40, 8, OUTLINE, 0, 0.3))


def card():
    """The stage's card on the stage-select grid (266 x 90 window)."""
    g = A.vgradient("card", A.SKIES["sunset"]) + rect(0, 0, 266, 60, "url(#card)", 0, 0)
    g += rect(0, 58, 266, 32, TIDE, 0, 0) + line(30, 72, 80, 72, 3, FOAM, 0.4)
    with outline(3):
        g += A.lighthouse(210, 62, 0.26) + moved(A.bird("dunlin", 0.5), 70, 52) + circle(120, 56, 14, AMBER, 0)
    save_picture("card", document(266, g, 90))


blank("blank")
boat_frames()
items()
card()


room_01()
room_01_01()
room_01_02()
caption_band()
room_02()
room_02_01()
room_02_01_01()
room_02_02()
room_02_02_01()
room_02_04()
room_02_04_01()
room_03()
room_03_01()
room_03_01_01()
room_03_01_01_02()
room_03_01_01_03()
room_03_01_01_03_02()
room_03_01_01_04()
room_03_02()
room_04()
room_04_02()
room_04_01()
room_04_01_02()
room_05()
room_05_01()
room_06()
room_06_02()
room_06_02_01()
room_06_03()
room_07()
room_07_01()
room_07_01_01()
room_07_01_01_01()
room_07_02()
room_07_02_01()
room_07_02_01_open()
room_07_02_01_01()
room_07_02_01_02()
room_07_02_01_02_01()
room_07_03()
room_08()
room_08_01()
room_08_01_01()
room_08_01_02()
room_09()
room_09_01()
room_09_02()
