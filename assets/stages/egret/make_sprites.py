"""Egret's pictures, assets/sprites/egret/: every room view in each of its
states, the close-ups, the animation frames, the dial faces, the pictures
laid over views, and the items.

Views are composed from the drawings of egret_art.py, placed at the room
coordinates of egret_layout.py (the same numbers the scene's hot spots use).
Overlays are whole views holding only what they add, so they stand exactly
where the view draws that thing. Regenerate with `make stages`.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import egret_art as A  # noqa: E402
from egret_art import (BARK, BLOSSOM, BRICK, GLASS, IRON, LAKE, LEAF, PETAL, STONE, STRAW, WISTERIA,  # noqa: E402
                       P, d)
import egret_layout as L  # noqa: E402
from stagekit.item_pictures import closeup_frame, save_item_pictures  # noqa: E402
from stagekit.outline import COLOUR as OUTLINE, SMALL_WIDTH, outline  # noqa: E402
from stagekit.palette import highlight, shade  # noqa: E402
from stagekit.room_view import place, save_view, to_pixels  # noqa: E402
from stagekit.shapes import glint  # noqa: E402
from stagekit.stage import save_picture  # noqa: E402
from stagekit.svg import circle, document, ellipse, line, path, polygon, rect  # noqa: E402

A.begin()
DARK = "#1E1A26"
SHADOW = "#3A3344"


def at(draw, point, s=1.0, *args, **kwargs):
    """draw(...) placed at room point `point`, scaled by s."""
    return place(draw, point[0], point[1], s, *args, **kwargs)


def px(point):
    return to_pixels(point[0], point[1])


def box(rect_):
    """The pixel box (x0, y0, w, h) of a room rectangle."""
    x, y, w, h = rect_
    cx, cy = to_pixels(x, y)
    return cx - w / 2, cy - h / 2, w, h


def dark(opacity):
    return rect(0, 0, 720, 720, DARK, 0, 0, opacity)


def glow(x, y, r, colour=STRAW, strength=0.35):
    """A soft round light (pixels)."""
    return "".join(circle(x, y, r * i / 5, colour, 0, round(strength / 2.4, 3)) for i in range(5, 0, -1))


def balloon_of(draw, s=1.0, *args):
    """A thought balloon holding draw(*args) (150 x 110 px picture, centred)."""
    with outline(SMALL_WIDTH):
        body = A.balloon("", 0.9)
    with outline(SMALL_WIDTH / s):
        thing = draw(*args)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="210" height="150" viewBox="-105 -62 210 150">%s'
            '<g transform="scale(%s)">%s</g></svg>\n' % (body, s, thing))


def overlay(name, body):
    save_view(name, body)


# ================================================================ shared grounds


def garden(horizon=300, lawn_top=420, seed=0, shore=True):
    """Sky, the lake with its far shore, and the lawn below (pixels)."""
    g = A.sky(horizon)
    g += A.cloud(150, 90, 180) + A.cloud(560, 60, 140)
    g += A.water(horizon, lawn_top)
    if shore:
        g += A.far_shore(horizon)
    g += A.lawn(lawn_top, 720, 10, seed)
    return g


def flagstones(top, bottom=720):
    g = rect(0, top, 720, bottom - top, STONE, 0, 0)
    for i, y in enumerate(range(int(top) + 60, bottom + 60, 70)):
        g += line(0, y, 720, y, 3, OUTLINE, 0.3)
        for x in range(-40 + (i % 2) * 60, 760, 120):
            g += line(x, y - 70, x, y, 3, OUTLINE, 0.3)
    return g + rect(0, top, 720, 10, OUTLINE, 0, 0, 0.15)


def wood_wall(colour=BARK, boards=9, top=0, bottom=720):
    return A.planks(0, top, 720, bottom, boards, colour, vertical=True, opacity=0.4)


def dovecote_tower(s=1.0, ladder=False, hatch_open=False):
    """The white dovecote: a round tower on the lawn, a pointed roof with
    four doves on it, a loft hatch under the roof. Its foot at (0, 0)."""
    g = rect(-90 * s, -300 * s, 180 * s, 300 * s, PETAL, 10 * s)
    g += shade(50 * s, -300 * s, 40 * s, 300 * s)
    for i in range(3):
        for k in range(2):
            hx = -50 * s + k * 100 * s - 18 * s
            g += path(d("M%s %s v%s a%s %s 0 0 1 %s 0 v%s Z", hx, -80 * s - i * 70 * s, -28 * s, 18 * s, 18 * s, 36 * s, 28 * s),
                      DARK)
    g += polygon(P(-120 * s, -300 * s, 0, -420 * s, 120 * s, -300 * s), BRICK)
    g += highlight(-70 * s, -340 * s, 50 * s, 8 * s, 4 * s)
    # the loft hatch high on the tower
    if hatch_open:
        g += rect(-34 * s, -290 * s, 68 * s, 56 * s, DARK, 4 * s)
        g += polygon(P(-34 * s, -290 * s, -60 * s, -320 * s, 44 * s, -320 * s, 34 * s, -290 * s), BARK)
    else:
        g += rect(-34 * s, -290 * s, 68 * s, 56 * s, BARK, 4 * s) + line(0, -290 * s, 0, -234 * s, 3 * s, OUTLINE, 0.5)
    for i, (dx, dy) in enumerate(((-80, -318), (-30, -372), (36, -366), (84, -316))):
        g += A.put(A.dove, dx * s, dy * s, 0.55 * s, 1.0, "sit", 1 if i % 2 else -1)
    if ladder:
        g += A.put(A.ladder_leaning, 0, 0, s, 250, 60)
    return g


# ================================================================ Room_01, the terrace


def easel_side(s=1.0):
    """Her easel seen from the side, turned to the lake and to her (she
    stands at its left): its legs in an A and the canvas edge-on, so the
    terrace never shows the picture and cannot show it wrong."""
    g = line(-10 * s, -150 * s, -70 * s, 200 * s, 10 * s, BARK) + line(-10 * s, -150 * s, 60 * s, 200 * s, 10 * s, BARK)
    g += line(-10 * s, -150 * s, 0, 200 * s, 8 * s, BARK, 0.7)
    g += '<g transform="rotate(-10 %s %s)">%s</g>' % (-30 * s, -40 * s, rect(-40 * s, -130 * s, 18 * s, 180 * s, PETAL, 3 * s))
    g += rect(-70 * s, 40 * s, 80 * s, 12 * s, BARK, 3 * s)  # the ledge
    return g


def pergola(top=0):
    g = rect(0, top + 20, 720, 26, BARK, 4) + line(0, top + 60, 720, top + 60, 8, BARK)
    g += A.wisteria(-10, top + 40, 360, 6, 1, 80) + A.wisteria(360, top + 44, 380, 6, 3, 70)
    return g


def terrace_table(s=1.0):
    g = ellipse(0, -40 * s, 110 * s, 30 * s, PETAL)
    g += line(0, -20 * s, 0, 60 * s, 10 * s, IRON) + line(-40 * s, 70 * s, 40 * s, 70 * s, 10 * s, IRON)
    g += A.put(A.jar, -40 * s, -66 * s, 0.7 * s, LAKE)
    g += path(d("M%s %s q%s %s %s %s", 30 * s, -70 * s, 10 * s, -30 * s, 40 * s, -10 * s), STRAW, 3 * s)
    g += ellipse(44 * s, -58 * s, 22 * s, 18 * s, STRAW) + ellipse(44 * s, -76 * s, 8 * s, 4 * s, BRICK)
    return g


def iris_bed(s=1.0, earth=True):
    g = ellipse(0, 0, 115 * s, 45 * s, BARK)
    if earth:
        for i in range(5):
            g += ellipse(-30 * s + i * 16 * s, 6 * s + (i % 2) * 5 * s, 10 * s, 5 * s, "#8A6A55", 2 * s)
    for x in (-70, -10, 70):
        g += A.iris(x * s, 8 * s, 0.9 * s)
    return g


def terrace():
    g = garden(250, 400, 1)
    g += ellipse(560, 300, 70, 18, "#9DC27A", 3) + A.blossom_tree(560, 300, 80, 70)  # the island
    for i, (ex, pose) in enumerate(((520, "stand"), (560, "wade"), (600, "stand"))):
        g += A.put(A.egret, ex, 292, 0.18, 1.0, pose, -1 if i % 2 else 1)
    g += flagstones(440)
    g += rect(0, 392, 720, 22, STONE, 3)  # the balustrade's rail
    for x in range(20, 720, 60):
        g += rect(x, 410, 24, 34, STONE, 6, 3)
    g += pergola(0)
    g += at(easel_side, (T["easel"][0] + 40, T["easel"][1]), 1.0)
    g += at(A.painter, T["painter"], 0.6, 1.0, "brush")
    g += at(terrace_table, T["table"], 1.0)
    g += at(iris_bed, T["bed"], 1.0)
    g += A.shrub(660, 620, 120, 90, LEAF, BLOSSOM) + A.shrub(40, 520, 100, 80, LEAF, WISTERIA)
    return g


T = L.TERRACE


def hole(s=1.0, key=False):
    g = ellipse(0, 0, 50 * s, 22 * s, "#4A3A30") + ellipse(0, 4 * s, 38 * s, 14 * s, DARK, 0, 0.6)
    g += ellipse(-60 * s, 6 * s, 18 * s, 8 * s, "#8A6A55", 2 * s) + ellipse(58 * s, 4 * s, 16 * s, 7 * s, "#8A6A55", 2 * s)
    if key:
        g += A.put(A.key, 0, 0, 0.55 * s, 1.0, STRAW)
        g += glint(20 * s, -16 * s, 12 * s)
    return g


save_view("room_01", terrace())
overlay("room_01_hole", at(hole, (T["bed"][0] + 10, T["bed"][1] - 8), 0.7))

# ================================================================ Room_01_01, the easel

E = L.EASEL


def easel_scene(canvas=0, mouse=True, pose="brush", things=(), gust=False, seal=False, hat=True):
    g = garden(230, 470, 2)
    g += A.blossom_tree(650, 480, 260, 230)
    g += flagstones(560)
    g += rect(0, 548, 720, 18, STONE, 3)
    g += at(A.painter, E["painter"], E["painter_scale"], 1.0, pose, hat)
    g += at(A.easel, E["easel"], E["easel_scale"], 1.0, canvas, seal)
    stool_things = [A.put(A.palette_board, 0, -10, 0.5, 1.0, [LAKE, STRAW, WISTERIA] if canvas >= 3 else None)]
    stool_things += list(things)
    g += at(A.stool, E["stool"], 0.9, 1.0, stool_things)
    if mouse:
        g += at(A.mouse, (E["easel"][0] + 10, -225), 0.9, 1.0, "peek",
                A.put(A.tube_item, 18, 16, 0.4, PETAL))
    if gust:
        g += A.petals([(420, 120), (520, 200), (600, 90), (470, 300), (660, 260), (380, 220)], 8)
        for i, (thing, x, y, ang) in enumerate(((A.brush_item, 560, 140, 30), (A.crayon_item, 480, 80, -20),
                                                (lambda: A.tube_item(PETAL), 640, 210, 60),
                                                (lambda: A.tube_item(BLOSSOM), 600, 330, -40),
                                                (A.knife_item, 430, 180, 10), (A.seal_item, 680, 120, 20))):
            g += '<g transform="translate(%d,%d) rotate(%d) scale(0.5)">%s</g>' % (x, y, ang, thing())
        g += A.painter_hat(520, 250, 1.0)
        for k in range(3):
            g += path(d("M%s %s q%s %s %s %s", 300, 150 + k * 60, 120, -30, 260, 10), "none", 5, PETAL, 0.8)
    return g


def canvas_only(state, seal=False):
    """The finished picture alone, filling the view (the ending's last frame)."""
    g = garden(230, 470, 2)
    g += flagstones(560)
    g += rect(0, 0, 720, 720, DARK, 0, 0, 0.35)
    g += A.put(A.canvas, 360, 330, 2.6, 1.0, state, seal)
    g += A.put(A.painter, 120, 560, 0.55, 1.0, "look", True)
    return g


STATES = {"a": (0, True), "b": (1, True), "c": (2, True), "d": (2, False), "e": (3, False), "f": (4, False)}
for k, (cv, mouse) in STATES.items():
    save_view("room_01_01_" + k, easel_scene(cv, mouse))
overlay("room_01_01_sealed", at(A.seal_mark, E["seal"], 0.75))
# Work in progress: the previous picture, her wing at the canvas.
save_view("sketch_1", easel_scene(0, True, "brush"))
save_view("knife_1", easel_scene(1, True, "stamp"))
save_view("brush_1", easel_scene(2, False, "brush"))
save_view("blossom_1", easel_scene(3, False, "stamp"))
# The opening: her things on the stool, the gust, and her look to us.
save_view("op_1", easel_scene(0, True, "brush", things=[A.put(A.brush_item, -10, -30, 0.4),
                                                         A.put(A.tube_item, 20, -20, 0.35, BLOSSOM)]))
save_view("op_2", easel_scene(0, True, "wind", gust=True, hat=False))
save_view("op_3", easel_scene(0, True, "look"))
# The ending: the seal raised, the stamp, the finished picture whole.
save_view("end_1", easel_scene(4, False, "key") + at(A.seal_item, (-60, 150), 0.5))
save_view("end_2", easel_scene(4, False, "stamp", seal=True) + at(A.seal_item, (E["seal"][0] - 10, E["seal"][1] + 40), 0.45))
save_view("end_3", canvas_only(4, True))

for thing, draw, s in (("charcoal", A.crayon_item, 0.85), ("knife", A.knife_item, 0.8), ("brush", A.brush_item, 0.75),
                       ("white", lambda: A.tube_item(PETAL), 0.85), ("pink", lambda: A.tube_item(BLOSSOM), 0.85),
                       ("seal", A.seal_item, 0.62), ("strawberry", A.strawberry_item, 1.0)):
    save_picture("balloon_" + thing, balloon_of(draw, s))


def easel_foot(mouse="sit", tube=True, biscuit=False):
    g = flagstones(0)
    g += rect(0, 0, 720, 260, BRICK, 0, 0) + A.brick_wall(0, 0, 720, 260, BRICK, 30, False)
    g += path(d("M%s %s v%s a%s %s 0 0 1 %s 0 v%s Z", 560, 260, -60, 36, 36, 72, 60), DARK)  # the mouse hole
    g += line(120, 0, 200, 720, 26, BARK) + line(600, 0, 520, 720, 26, BARK) + line(360, 0, 360, 720, 22, BARK)
    if tube:
        g += A.put(A.tube_item, 330, 520, 1.4, PETAL)
    if mouse == "sit":
        g += A.put(A.mouse, 390, 440, 2.2)
    elif mouse == "eat":
        g += A.put(A.mouse, 390, 440, 2.2, 1.0, "nibble", A.put(A.biscuit_item, -40, 0, 0.5))
    elif mouse == "run":
        g += A.put(A.mouse, 560, 330, 1.6, 1.0, "peek", A.put(A.biscuit_item, -40, 0, 0.4))
    return g


save_view("room_01_01_01", easel_foot())
save_view("room_01_01_01_empty", easel_foot(None, False))
save_view("mouse_1", easel_foot("eat"))
save_view("mouse_2", easel_foot("run"))


def palette_view():
    g = flagstones(0) + A.put(A.stool, 360, 330, 3.0)
    g += A.put(A.palette_board, 360, 330, 2.4, 1.0, [LAKE, STRAW, WISTERIA])
    g += ellipse(360 + 90, 250, 30, 24, "none", 4, 0.6)  # where the pink goes
    return g


save_view("room_01_01_02", palette_view())


def table_view(stick=True):
    g = garden(200, 330, 3) + ellipse(360, 520, 340, 170, PETAL) + highlight(120, 400, 300, 20, 10)
    g += A.put(A.jar, 270, 420, 3.0, LAKE)
    for k, h in enumerate((60, 40, 50)):
        g += rect(230 + k * 26, 370 - h, 14, h + 20, IRON, 5, 3)
    if stick:
        g += rect(300, 250, 16, 140, IRON, 6, 3) + rect(296, 300, 24, 40, PETAL, 3, 3)
    g += ellipse(520, 470, 80, 64, STRAW) + ellipse(520, 410, 26, 12, BRICK) + path(d("M%s %s q%s %s %s %s", 600, 460, 50, -10, 60, -60), "none", 10, STRAW)
    g += ellipse(440, 560, 40, 14, PETAL) + rect(412, 520, 56, 40, PETAL, 8)
    return g


save_view("room_01_02", table_view())
save_view("room_01_02_empty", table_view(False))


def iris_view(state="earth"):
    g = garden(150, 260, 4) + rect(0, 360, 720, 360, BARK, 0, 0)
    g += A.put(iris_bed, 360, 520, 2.6, 1.0, state == "earth")
    if state in ("dug", "empty", "dig_2"):
        g += A.put(hole, 400, 420, 1.8, 1.0, state == "dug" or state == "dig_2")
    if state == "dig_1":
        g += A.put(A.trowel_item, 420, 380, 1.4)
    return g


save_view("room_01_03", iris_view())
save_view("room_01_03_dug", iris_view("dug"))
save_view("room_01_03_empty", iris_view("empty"))
save_view("dig_1", iris_view("dig_1"))
save_view("dig_2", iris_view("dig_2"))

# ================================================================ Room_02, the shed yard
Y = L.YARD


def shed_front(s=1.0):
    """The brick shed, its door at (0, 0) of the drawing."""
    g = A.brick_wall(-200 * s, -220 * s, 200 * s, 130 * s, BRICK, 24 * s, False)
    g += polygon(P(-230 * s, -220 * s, 0, -330 * s, 230 * s, -220 * s), BARK)
    g += rect(-60 * s, -110 * s, 120 * s, 240 * s, LEAF, 4 * s)
    g += A.planks(-56 * s, -106 * s, 56 * s, 126 * s, 4, LEAF, True, 0.35)
    g += circle(-40 * s, 10 * s, 7 * s, STRAW)  # the handle
    g += rect(26 * s, -6 * s, 30 * s, 10 * s, IRON, 2 * s)  # the hasp
    g += rect(120 * s, -140 * s, 60 * s, 60 * s, GLASS, 3 * s) + line(150 * s, -140 * s, 150 * s, -80 * s, 3 * s)
    return g


def lamp_post(s=1.0):
    g = rect(-12 * s, -140 * s, 24 * s, 280 * s, IRON, 4 * s) + rect(-26 * s, 100 * s, 52 * s, 50 * s, IRON, 6 * s)
    g += polygon(P(-34 * s, -150 * s, 34 * s, -150 * s, 22 * s, -200 * s, -22 * s, -200 * s), GLASS)
    g += polygon(P(-40 * s, -200 * s, 0, -224 * s, 40 * s, -200 * s), IRON)
    return g


def potting_box(s=1.0, lid_open=False):
    g = rect(-90 * s, -30 * s, 180 * s, 70 * s, BARK, 6 * s)
    if lid_open:
        g += polygon(P(-90 * s, -30 * s, -80 * s, -90 * s, 80 * s, -90 * s, 90 * s, -30 * s), BARK)
        g += rect(-80 * s, -30 * s, 160 * s, 14 * s, DARK, 2 * s, 0)
    else:
        g += rect(-96 * s, -44 * s, 192 * s, 20 * s, STRAW, 4 * s)
        g += box_symbols(s * 0.28, -44 * s + 10 * s)
    return g


def box_symbols(s, y):
    """The lid's three painted symbols: a dove, an iris, a fish."""
    return (A.put(A.dove, -160 * s, y, 0.9 * s) + A.iris(0, y + 36 * s, 1.3 * s)
            + A.put(fish, 160 * s, y, 1.0 * s))


def fish(s=1.0, colour=BRICK):
    g = ellipse(0, 0, 34 * s, 16 * s, colour) + polygon(P(30 * s, 0, 50 * s, -14 * s, 50 * s, 14 * s), colour)
    g += circle(-18 * s, -4 * s, 3 * s, OUTLINE, 0) + ellipse(-4 * s, 6 * s, 12 * s, 4 * s, PETAL, 0, 0.6)
    return g


def hatch_doors(s=1.0, open_=False):
    if open_:
        g = rect(-110 * s, -50 * s, 220 * s, 100 * s, DARK, 4 * s)
        for i in range(3):
            g += rect(-90 * s, -30 * s + i * 28 * s, 180 * s, 12 * s, BARK, 2 * s, 0, 0.8)
        g += polygon(P(-110 * s, -50 * s, -150 * s, -120 * s, -10 * s, -120 * s, 0, -50 * s), BARK)
        g += polygon(P(110 * s, -50 * s, 150 * s, -120 * s, 10 * s, -120 * s, 0, -50 * s), BARK)
        return g
    g = rect(-110 * s, -50 * s, 220 * s, 100 * s, BARK, 4 * s)
    g += A.planks(-106 * s, -46 * s, 106 * s, 46 * s, 6, BARK, True, 0.4) + line(0, -50 * s, 0, 50 * s, 4 * s)
    g += circle(-30 * s, 0, 10 * s, "none", 4 * s) + circle(30 * s, 0, 10 * s, "none", 4 * s)
    return g


def padlock(s=1.0, open_=False, colour=STRAW):
    g = path(d("M%s %s v%s a%s %s 0 0 1 %s 0 v%s", -14 * s, -6 * s - (18 * s if open_ else 0), -14 * s, 14 * s, 14 * s, 28 * s,
               14 * s if not open_ else 4 * s), "none", 6 * s, IRON)
    g += rect(-20 * s, -8 * s, 40 * s, 34 * s, colour, 5 * s) + circle(0, 6 * s, 4 * s, OUTLINE, 0)
    return g


def yard(board=True, padlock_shut=True, hatch_locked=True, plate=True, box_open=False, base=True):
    g = A.sky(260) + A.cloud(560, 80, 160)
    g += A.lawn(300, 720, 8, 5)
    g += flagstones(470)
    g += A.brick_wall(0, 200, 720, 300, BRICK, 26)
    g += A.wisteria(0, 190, 300, 5, 2, 60)
    g += at(shed_front, Y["door"], 1.0)
    g += at(lamp_post, Y["lamp"], 1.0)
    g += at(hatch_doors, Y["hatch"], 1.0, 1.0, False)
    g += at(potting_box, Y["box"], 1.0, 1.0, False)
    g += A.put(A.flower_pot, 40, 560, 0.7, "tulip") + A.put(A.flower_pot, 660, 600, 0.6, "daisy")
    # a border of white daisies along the front of the yard (one colour: no
    # row of colours that could pass for the padlock's)
    g += rect(0, 665, 720, 55, BARK, 0) + rect(0, 665, 720, 6, OUTLINE, 0, 0, 0.25)
    for i, x in enumerate(range(30, 720, 55)):
        y = 672 + (i % 3) * 6
        g += line(x, 712, x, y + 4, 4, "#5E8A3E") + circle(x, y, 9, PETAL, 3) + circle(x, y, 3, STRAW, 0)
    return g


save_view("room_02", yard())
door = Y["door"]
overlay("room_02_board", at(lambda: rect(-80, -30, 160, 30, STRAW, 4) + circle(-64, -15, 4, IRON) + circle(64, -15, 4, IRON),
                            door))
overlay("room_02_padlock", at(padlock, (door[0] + 41, door[1] - 14), 0.7))
overlay("room_02_padlock_open", at(padlock, (door[0] + 41, door[1] - 14), 0.7, 1.0, True))
overlay("room_02_hatch_locked", at(padlock, (Y["hatch"][0], Y["hatch"][1] - 6), 0.8))
overlay("room_02_plate", at(lambda: rect(-20, -18, 40, 36, STONE, 3) + circle(-12, -10, 2.5, IRON, 0) + circle(12, 10, 2.5, IRON, 0),
                            (Y["lamp"][0], Y["lamp"][1] - 125), 1.0))
overlay("room_02_plate_off", at(lambda: rect(-20, -18, 40, 36, DARK, 3), (Y["lamp"][0], Y["lamp"][1] - 125), 1.0))
overlay("room_02_box_open", at(potting_box, Y["box"], 1.0, 1.0, True))


def shed_door_view(board=True, padlock_state="shut", door="shut"):
    g = A.brick_wall(0, 0, 720, 720, BRICK, 40, False)
    if door == "shut":
        g += rect(150, 40, 420, 680, LEAF, 8) + A.planks(156, 46, 564, 716, 5, LEAF, True, 0.35)
        g += circle(270, 370, 18, STRAW)  # the handle
        g += rect(430, 350, 100, 30, IRON, 4)  # the hasp
        if padlock_state:
            g += A.put(padlock, 470, 380, 2.0, 1.0, padlock_state == "open")
    else:
        g += rect(150, 40, 420, 680, DARK, 8)
        w = 200 if door == "ajar" else 80
        g += polygon(P(150, 40, 150 + w, 80, 150 + w, 680, 150, 716), LEAF)
    if board:
        g += rect(110, 300, 500, 80, STRAW, 8) + highlight(130, 310, 400, 10, 5)
        for x in (140, 580):
            g += circle(x, 340, 9, IRON)
    elif door == "shut":
        g += '<g transform="translate(630,560) rotate(-75)">%s</g>' % (rect(-200, -30, 400, 60, STRAW, 8))
    return g


save_view("room_02_01", shed_door_view(True, None))
save_view("room_02_01_unboarded", shed_door_view(False, "shut"))
overlay("room_02_01_padlock_open", rect(425, 380, 110, 90, LEAF, 0, 0) + A.put(padlock, 470, 380, 2.0, 1.0, True))
save_view("nails_1", shed_door_view(True, None) + A.put(A.hammer_item, 160, 290, 1.0))
save_view("nails_2", shed_door_view(False, "shut") + A.put(A.hammer_item, 600, 300, 1.0))
save_view("shed_door_1", shed_door_view(False, None, "ajar"))
save_view("shed_door_2", shed_door_view(False, None, "open"))


def padlock_view(open_=False):
    g = rect(0, 0, 720, 720, LEAF, 0, 0) + A.planks(0, 0, 720, 720, 5, LEAF, True, 0.35)
    g += path(d("M%s %s v%s a%s %s 0 0 1 %s 0 v%s", 240, 230 - (70 if open_ else 0), -90, 120, 120, 240, 90 if not open_ else 20),
              "none", 36, IRON)
    g += rect(130, 220, 460, 300, STRAW, 30) + highlight(150, 240, 400, 16, 8)
    for x, y in L.PADLOCK["dials"]:
        cx, cy = to_pixels(x, y)
        g += rect(cx - 64, cy - 64, 128, 128, DARK, 10)
    return g


save_view("room_02_01_01", padlock_view())
save_view("padlock_open", padlock_view(True))
for name, colour in zip(("lake", "blossom", "straw", "leaf", "wisteria"), (LAKE, BLOSSOM, STRAW, LEAF, WISTERIA)):
    with outline(SMALL_WIDTH):
        save_picture("colour_" + name, document(110, rect(6, 6, 98, 98, colour, 12) + highlight(18, 16, 60, 10, 5)))
for n in range(1, 6):
    with outline(SMALL_WIDTH):
        spots = {1: [(55, 55)], 2: [(35, 35), (75, 75)], 3: [(30, 30), (55, 55), (80, 80)],
                 4: [(33, 33), (77, 33), (33, 77), (77, 77)], 5: [(30, 30), (80, 30), (55, 55), (30, 80), (80, 80)]}[n]
        save_picture("dots_%d" % n, document(110, rect(6, 6, 98, 98, PETAL, 12) + "".join(circle(x, y, 11, BARK, 3) for x, y in spots)))


def doorway(tortoise="sleep", key=True, pink=True):
    g = wood_wall(BARK, 8) + rect(0, 0, 720, 720, DARK, 0, 0, 0.35)
    g += rect(0, 520, 720, 200, "#8A6A55", 0, 0) + rect(0, 520, 720, 10, OUTLINE, 0, 0, 0.2)
    g += rect(0, 0, 80, 720, LEAF, 0) + rect(640, 0, 80, 720, BRICK, 0)  # the door, open, and the jamb
    g += rect(520, 150, 200, 24, STRAW, 3)  # the shelf inside the door
    for x in (560, 610):
        g += rect(x - 16, 110, 32, 40, BRICK, 4)
    g += circle(130, 200, 6, IRON)  # the nail
    g += rect(200, 320, 320, 160, "#8A6A55", 6, 4, 0.6)  # the bench's shadow further in
    if tortoise == "sleep":
        g += A.put(A.tortoise, 340, 540, 1.6, 1.0, "sleep")
    elif tortoise == "eat":
        g += A.put(A.tortoise, 340, 540, 1.6, 1.0, "eat") + A.put(A.strawberry_item, 190, 580, 0.6)
    elif tortoise == "walk":
        g += A.put(A.tortoise, 560, 560, 1.2, 1.0, "wake")
    elif tortoise == "aside":
        g += A.put(A.tortoise, 600, 600, 1.0, 1.0, "sleep")
    return g


save_view("room_02_01_open", doorway())
save_view("room_02_01_open_after", doorway("aside"))
save_view("tortoise_1", doorway("eat"))
save_view("tortoise_2", doorway("walk"))
overlay("doorway_smallkey", A.put(lambda: A.key(1.0, STONE, "clover"), 130, 240, 0.8) + glint(150, 200, 12))
overlay("doorway_pink", A.put(A.tube_item, 590, 130, 0.7, BLOSSOM))


def shed_inside():
    g = wood_wall(BARK, 8) + rect(0, 560, 720, 160, "#8A6A55", 0, 0)
    g += rect(250, 60, 220, 170, GLASS, 6) + line(360, 60, 360, 230, 6) + glow(360, 150, 140, PETAL, 0.3)
    for y in (280, 380):
        g += rect(20, y, 180, 18, STRAW, 3)
    for i in range(4):
        g += rect(36 + i * 42, 240, 30, 40, BRICK, 4) + rect(36 + i * 42, 340, 30, 40, BRICK, 4)
    g += line(560, 120, 560, 320, 8, STRAW) + line(640, 110, 640, 330, 8, STRAW)
    g += rect(160, 420, 400, 30, STRAW, 4) + line(180, 450, 180, 600, 14, STRAW) + line(540, 450, 540, 600, 14, STRAW)
    g += rect(190, 455, 340, 140, DARK, 0, 0, 0.8)  # under the bench: dark
    g += A.put(A.flower_pot, 260, 380, 0.4, "tulip") + A.put(A.flower_pot, 440, 380, 0.4, "bluebell")
    return g


save_view("room_06", shed_inside())
overlay("room_06_bench_lit", polygon(P(200, 580, 520, 470, 520, 590, 200, 595), STRAW, 0, 0.35)
        + A.put(A.torch_item, 230, 570, 0.5, 1.0, True))


def under_bench(lit=False, crank=True, torch=False):
    g = rect(0, 0, 720, 720, "#2A2430", 0, 0) + rect(0, 0, 720, 120, STRAW, 0) + rect(0, 120, 720, 20, OUTLINE, 0, 0, 0.4)
    g += line(80, 140, 80, 720, 30, STRAW) + line(640, 140, 640, 720, 30, STRAW)
    if lit or torch:
        g += A.put(A.torch_item, 180, 560, 1.2, 1.0, True)
    if lit:
        g += polygon(P(130, 540, 720, 300, 720, 720, 130, 590), STRAW, 0, 0.35) + glow(480, 480, 200, STRAW, 0.35)
    return g


save_view("room_06_01", under_bench())
save_view("room_06_01_lit", under_bench(True))
save_view("torch_1", under_bench(False, torch=True))


def crank_view(crank=True):
    g = rect(0, 0, 720, 720, "#2A2430", 0, 0) + glow(360, 400, 320, STRAW, 0.5) + ellipse(360, 430, 300, 120, "#8A6A55", 0, 0.6)
    if crank:
        g += A.put(A.crank_item, 380, 440, 1.8)
    return g


save_view("room_06_01_01", crank_view())
save_view("room_06_01_01_empty", crank_view(False))


def hatch_view(state="locked"):
    g = flagstones(0)
    g += A.put(hatch_doors, 360, 380, 2.6, 1.0, state in ("open", "hatch_2"))
    if state == "locked":
        g += A.put(padlock, 450, 390, 2.2)
    return g


save_view("room_02_02", hatch_view())
save_view("room_02_02_open", hatch_view("open"))
save_view("hatch_1", hatch_view("unlocked"))
save_view("hatch_2", hatch_view("hatch_2"))

# ================================================================ the cellar
C = L.CELLAR


def shelf_drawing(s=1.0, knife=True):
    g = rect(-120 * s, -10 * s, 240 * s, 16 * s, BARK, 3 * s)
    for i, c in enumerate((BRICK, STRAW, LEAF)):
        g += A.put(A.jar, (-90 + i * 40) * s, -34 * s, 0.9 * s, c)
    if knife:
        g += A.put(A.knife_item, 60 * s, -20 * s, 0.5 * s)
    return g


def rack_drawing(s=1.0, screwdriver=True):
    g = rect(-80 * s, -120 * s, 160 * s, 240 * s, BARK, 6 * s)
    for x in (-50, 0, 50):
        g += circle(x * s, -90 * s, 5 * s, IRON)
    g += line(-50 * s, -90 * s, -50 * s, 40 * s, 10 * s, STONE)
    if screwdriver:
        g += '<g transform="translate(%s,%s) rotate(90) scale(%s)">%s</g>' % (0, 0, 0.7 * s, A.screwdriver_item())
    g += line(50 * s, -90 * s, 50 * s, 60 * s, 8 * s, STRAW)
    return g


def fuse_box_drawing(s=1.0, fuse=False):
    g = rect(-60 * s, -70 * s, 120 * s, 140 * s, STONE, 6 * s)
    for i in range(3):
        y = (-40 + i * 40) * s
        g += rect(-40 * s, y - 10 * s, 80 * s, 20 * s, DARK, 3 * s)
        if i < 2 or fuse:
            g += rect(-30 * s, y - 7 * s, 60 * s, 14 * s, PETAL, 4 * s, 2 * s)
    g += circle(40 * s, 60 * s, 6 * s, LEAF if fuse else BRICK, 2 * s)
    return g


def cellar(light="lit", lamp=0, fuse=False):
    g = A.planks(0, 0, 720, 720, 6, "#7A6656", True, 0.3) + rect(0, 560, 720, 160, "#5A4A40", 0, 0)
    g += line(0, 70, 720, 70, 26, BARK)  # the beam over the steps
    for i in range(5):
        g += rect(540 + i * 22, 120 + i * 80, 180, 24, BARK, 2)  # the steps down
    # The knife, the screwdriver and the net are seen in their close-ups only:
    # this view never shows them still there once taken.
    g += at(shelf_drawing, (C["Zoom_Shelf"][0], C["Zoom_Shelf"][1] - 20), 0.9, 1.0, False)
    g += at(rack_drawing, C["Zoom_Rack"][:2], 0.9, 1.0, False)
    g += at(fuse_box_drawing, C["Zoom_FuseBox"][:2], 0.9, 1.0, fuse)
    # the pegboard in the far corner, the net hung from the beam
    g += at(lambda: rect(-90, -60, 180, 120, STRAW, 4) + "".join(circle(x, y, 4, BARK, 0) for x in range(-70, 80, 28)
                                                                 for y in range(-40, 50, 28)), C["Zoom_Pegboard"][:2])
    g += at(lambda: circle(0, 0, 8, "none", 4), (C["Zoom_Beam"][0], C["Zoom_Beam"][1] - 40))  # the beam's hook
    if light == "dark":
        g += dark(0.93) + polygon(P(540, 0, 720, 0, 720, 720, 600, 720), PETAL, 0, 0.12)
    elif light == "torch":
        g += dark(0.8)
        for x, y, w, h in (C["Zoom_Shelf"], C["Zoom_Rack"], C["Zoom_FuseBox"]):
            cx, cy = to_pixels(x, y)
            g += glow(cx, cy, 140, STRAW, 0.5)
    else:
        lx = 360 + (-70, 0, 70)[lamp]
        g += line(360, 0, lx, 150, 4, IRON) + glow(lx, 170, 280, STRAW, 0.35)
        g += ellipse(lx, 170, 26, 30, STRAW) + polygon(P(lx - 30, 150, lx + 30, 150, lx + 20, 134, lx - 20, 134), IRON)
    return g


save_view("room_03_dark", cellar("dark"))
save_view("room_03_torch", cellar("torch"))
for i, lamp in enumerate((0, 1, 2), 1):
    save_view("room_03_lit_%d" % i, cellar("lit", (1, 0, 2)[i - 1], True))


def cellar_closeup(draw, lit, *args):
    g = A.planks(0, 0, 720, 720, 6, "#7A6656", True, 0.3)
    g += A.put(draw, 360, 380, 2.6, 1.0, *args)
    if not lit:
        g += glow(360, 380, 300, STRAW, 0.25)
    return g


save_view("room_03_01", cellar_closeup(shelf_drawing, False, True))
save_view("room_03_01_empty", cellar_closeup(shelf_drawing, False, False))
save_view("room_03_02", cellar_closeup(rack_drawing, False, True))
save_view("room_03_02_empty", cellar_closeup(rack_drawing, False, False))
save_view("room_03_03", cellar_closeup(fuse_box_drawing, False, False))
save_view("room_03_03_on", cellar_closeup(fuse_box_drawing, True, True) + glow(360, 100, 200, STRAW, 0.4))
save_view("fuse_1", cellar_closeup(fuse_box_drawing, False, False) + A.put(A.fuse_item, 380, 500, 1.0))


def pegboard(hammer=True):
    g = A.planks(0, 0, 720, 720, 6, "#7A6656", True, 0.3) + rect(120, 120, 480, 480, STRAW, 8)
    for x in range(160, 600, 60):
        for y in range(160, 600, 60):
            g += circle(x, y, 6, BARK, 0)
    g += line(200, 200, 200, 520, 14, STONE) + circle(520, 240, 40, "none", 10)
    if hammer:
        g += A.put(A.hammer_item, 360, 360, 2.0)
    return g


save_view("room_03_04", pegboard())
save_view("room_03_04_empty", pegboard(False))


def net_item(s=1.0):
    g = rect(-10 * s, 10 * s, 20 * s, 110 * s, STRAW, 6 * s)
    g += ellipse(0, -40 * s, 60 * s, 50 * s, "none", 6 * s)
    g += ellipse(0, -40 * s, 60 * s, 50 * s, PETAL, 0, 0.35)
    for k in range(-2, 3):
        g += line(k * 22 * s, -86 * s, k * 18 * s, 6 * s, 2 * s, OUTLINE, 0.6)
        g += line(-56 * s, -40 * s + k * 18 * s, 56 * s, -40 * s + k * 18 * s, 2 * s, OUTLINE, 0.6)
    return g


def beam_view(net=True):
    g = A.planks(0, 0, 720, 720, 6, "#7A6656", True, 0.3) + rect(0, 80, 720, 90, BARK, 0) + highlight(0, 90, 720, 10, 5)
    g += circle(360, 190, 14, "none", 6, 1.0)  # the hook in the beam
    if net:
        g += A.put(net_item, 360, 380, 2.0)
    return g


save_view("room_03_05", beam_view())
save_view("room_03_05_empty", beam_view(False))


def potting_box_view(state="shut"):
    g = flagstones(0) + rect(60, 200, 600, 440, BARK, 16)
    if state == "shut":
        g += rect(60, 120, 600, 120, STRAW, 12)
        g += A.put(A.dove, 190, 180, 1.0) + A.iris(360, 238, 1.45) + A.put(fish, 530, 180, 1.3)
        for x, y in L.POTTING_BOX["dials"]:
            cx, cy = to_pixels(x, y)
            g += rect(cx - 62, cy - 62, 124, 124, DARK, 8)
        g += rect(290, 520, 140, 60, IRON, 8)  # the latch
    else:
        g += rect(80, 230, 560, 380, DARK, 10, 0, 0.7)
        g += polygon(P(60, 200, 90, 40, 630, 40, 660, 200), STRAW)
        if state == "open":
            g += A.put(A.trowel_item, 360, 380, 2.0)
    return g


save_view("room_02_03", potting_box_view())
save_view("room_02_03_open", potting_box_view("open"))
save_view("room_02_03_empty", potting_box_view("empty"))


def lamp_foot(state="plate"):
    g = flagstones(500) + rect(0, 0, 720, 500, "#9DC27A", 0, 0) + rect(220, 0, 280, 600, IRON, 20)
    g += highlight(250, 20, 40, 540, 10)
    if state in ("plate", "plate_1"):
        g += rect(270, 240, 180, 180, STONE, 10)
        for x, y in ((295, 265), (425, 265), (295, 395), (425, 395)):
            g += circle(x, y, 10, IRON) + line(x - 6, y, x + 6, y, 3, PETAL)
        if state == "plate_1":
            g += A.put(A.screwdriver_item, 440, 300, 1.4)
    else:
        g += rect(270, 240, 180, 180, DARK, 10)
        if state in ("open", "plate_2"):
            g += A.put(A.fuse_item, 360, 330, 1.2)
        g += '<g transform="translate(560,620) rotate(20)">%s</g>' % rect(-90, -90, 180, 180, STONE, 10)
    return g


save_view("room_02_04", lamp_foot())
save_view("room_02_04_open", lamp_foot("open"))
save_view("room_02_04_empty", lamp_foot("empty"))
save_view("plate_1", lamp_foot("plate_1"))
save_view("plate_2", lamp_foot("plate_2"))

# ================================================================ Room_04, the dovecote lawn
LW = L.LAWN


def pond(s=1.0, key=False, koi=True):
    g = ellipse(0, 0, 150 * s, 60 * s, LAKE) + ellipse(0, 4 * s, 130 * s, 46 * s, "#5A9AB3", 0, 0.6)
    for x, y in ((-90, -10), (80, 16), (30, -30)):
        g += ellipse(x * s, y * s, 24 * s, 12 * s, LEAF, 3 * s)
    if koi:
        g += A.put(fish, -30 * s, 14 * s, 0.7 * s) + A.put(fish, 50 * s, -12 * s, 0.7 * s, 1.0, STRAW)
    if key:
        g += A.put(A.key, -10 * s, 28 * s, 0.45 * s, 1.0, LAKE, "clover") + glint(6 * s, 16 * s, 8 * s)
    return g


def bench(s=1.0, tin=False):
    g = rect(-90 * s, -20 * s, 180 * s, 20 * s, STRAW, 4 * s) + rect(-90 * s, -60 * s, 180 * s, 18 * s, STRAW, 4 * s)
    g += line(-70 * s, 0, -70 * s, 40 * s, 8 * s, IRON) + line(70 * s, 0, 70 * s, 40 * s, 8 * s, IRON)
    if tin:
        g += A.put(A.tin_item, 20 * s, -44 * s, 0.3 * s)
    return g


def lawn_view(ladder=False, hatch_open=False):
    g = garden(240, 330, 6)
    g += A.blossom_tree(620, 390, 240, 210) + A.shrub(60, 420, 120, 100, LEAF, BLOSSOM)
    g += at(bench, LW["bench"], 1.0)
    g += at(dovecote_tower, (LW["dovecote"][0], LW["dovecote"][1] - 150), 1.0, 1.0, ladder, hatch_open)
    g += at(pond, LW["pond"], 1.0)
    return g


save_view("room_04", lawn_view())
save_view("room_04_ladder", lawn_view(True))
save_view("room_04_open", lawn_view(True, True))


def dove_foot(ladder=False, hatch_open=False, frame=False):
    g = garden(120, 180, 7) + rect(120, 0, 480, 620, PETAL, 0) + shade(480, 0, 120, 620)
    g += rect(260, 20, 200, 150, DARK if hatch_open else BARK, 8)
    for i in range(2):
        g += path(d("M%s %s v%s a%s %s 0 0 1 %s 0 v%s Z", 170 + i * 300, 420, -60, 40, 40, 80, 60), DARK)
        g += rect(160 + i * 300, 416, 100, 12, STONE, 3)  # the landing ledge
    g += A.put(A.dove, 210, 400, 0.8, 1.0, "sit", 1)  # a dove looks out of its hole
    g += A.shrub(150, 620, 150, 130, LEAF, BLOSSOM) + A.shrub(580, 630, 130, 110, LEAF, BLOSSOM)
    g += path("M520 620 q-30 -120 20 -220 q30 -60 10 -140", "none", 6, "#5E8A3E")  # a climbing rose
    for x, y in ((535, 520), (548, 430), (556, 340)):
        g += circle(x, y, 10, BLOSSOM, 3) + ellipse(x - 16, y + 6, 10, 6, LEAF, 2)
    if ladder:
        g += A.put(A.ladder_leaning, 360, 700, 1.0, 520, 120)
    elif frame:
        g += '<g transform="translate(360,680) rotate(-30)">%s</g>' % A.ladder_leaning(420, 120)
    if hatch_open:
        g += A.put(A.crank_item, 470, 130, 0.7)
    return g


save_view("room_04_01", dove_foot())
save_view("room_04_01_ladder", dove_foot(True))
save_view("room_04_01_open", dove_foot(True, True))
save_view("ladder_1", dove_foot(False, False, True))


def loft_hatch(open_=False, crank=False, turned=0):
    g = rect(0, 0, 720, 720, PETAL, 0, 0) + shade(560, 0, 160, 720)
    if open_:
        g += rect(140, 100, 360, 300, DARK, 10) + polygon(P(140, 100, 100, 20, 540, 20, 500, 100), BARK)
    else:
        g += rect(140, 100 + turned * 60, 360, 300 - turned * 60, BARK, 10) + A.planks(150, 110 + turned * 60, 490, 390, 5, BARK, True, 0.35)
        if turned:
            g += rect(140, 100, 360, turned * 60, DARK, 6)
    g += polygon(P(0, 0, 720, 0, 720, 40, 0, 70), BRICK) + line(0, 70, 720, 40, 5)  # the roof's edge
    g += rect(120, 400, 400, 18, STONE, 4)  # the hatch's sill
    g += A.put(A.dove, 190, 380, 0.9, 1.0, "sit", 1)
    g += circle(510, 420, 50, IRON) + circle(510, 420, 14, STONE)  # the winch
    g += line(510, 420, 330, 100, 4, IRON, 0.8)
    if crank or open_:
        g += A.put(A.crank_item, 540, 430, 1.0)
    g += A.put(A.ladder_leaning, 300, 760, 1.0, 260, 120)
    return g


save_view("room_04_01_01", loft_hatch())
save_view("room_04_01_01_open", loft_hatch(True))
save_view("winch_1", loft_hatch(False, True, 0))
save_view("winch_2", loft_hatch(False, True, 2))
save_view("climb_1", loft_hatch(True) + glow(320, 250, 200, PETAL, 0.4))


def pond_view(state="key"):
    g = rect(0, 0, 720, 720, LEAF, 0, 0) + A.put(pond, 360, 380, 2.4, 1.0, state == "key")
    if state in ("net", "net_2"):
        g += A.put(net_item, 420, 300, 1.6) + A.put(A.key, 420, 240, 0.8, 1.0, LAKE, "clover") + glint(470, 210, 14)
    if state == "net_1":
        g += A.put(net_item, 380, 430, 1.6)
    return g


save_view("room_04_02", pond_view())
save_view("room_04_02_net", pond_view("net"))
save_view("room_04_02_empty", pond_view("empty"))
save_view("net_1", pond_view("net_1"))
save_view("net_2", pond_view("net_2"))


def bench_view(tin=True):
    g = garden(180, 260, 8) + A.put(bench, 360, 430, 3.0)
    if tin:
        g += A.put(A.tin_item, 380, 330, 1.1)
    return g


save_view("room_04_03", bench_view())
save_view("room_04_03_empty", bench_view(False))

# ================================================================ Room_09, the loft
LF = L.LOFT


def basket(s=1.0, open_=False):
    g = path(d("M%s %s L%s %s L%s %s L%s %s Z", -70 * s, -30 * s, 70 * s, -30 * s, 56 * s, 50 * s, -56 * s, 50 * s), STRAW)
    for i in range(4):
        g += line(-64 * s, -10 * s + i * 16 * s, 64 * s, -10 * s + i * 16 * s, 3 * s, BARK, 0.6)
    if open_:
        g += polygon(P(-70 * s, -30 * s, -90 * s, -80 * s, 50 * s, -80 * s, 70 * s, -30 * s), STRAW)
    else:
        g += rect(-76 * s, -42 * s, 152 * s, 16 * s, STRAW, 4 * s) + rect(-10 * s, -34 * s, 20 * s, 22 * s, BLOSSOM, 3 * s)
    g += path(d("M%s %s Q%s %s %s %s", -50 * s, -40 * s, 0, -100 * s, 50 * s, -40 * s), "none", 6 * s, STRAW)
    return g


def loft(state="before"):
    g = wood_wall("#A98A6A", 7) + rect(0, 560, 720, 160, BARK, 0)
    g += line(0, 60, 720, 60, 30, BARK) + polygon(P(0, 0, 360, 0, 0, 200), BARK, 0, 0.6)
    g += rect(500, 90, 120, 90, GLASS, 6)  # the little window under the roof
    for r in range(2):
        for c in range(2):
            g += rect(40 + c * 80, 300 + r * 90, 70, 70, STRAW, 4) + circle(75 + c * 80, 335 + r * 90, 18, DARK)
    g += A.put(A.dove, 75, 280, 0.5) + A.put(A.dove, 155, 370, 0.5, 1.0, "sit", -1)
    for y in (240, 330, 420):
        g += circle(600, y, 8, IRON)  # the wall's pegs
    for i in range(14):  # straw on the boards
        x = 20 + (i * 53) % 680
        g += line(x, 600 + (i * 37) % 90, x + 30, 590 + (i * 23) % 90, 4, STRAW, 0.9)
    g += path("M120 700 q-20 -90 40 -110 q60 -20 100 10 q30 40 10 100 Z", "#D9C9A0")  # a sack of grain
    g += path("M150 598 q30 -20 60 0", "none", 5, BARK) + ellipse(200, 690, 30, 8, STRAW, 0)
    g += A.put(A.dove, 250, 40, 0.45, 1.0, "sit", 1)  # on the roof beam
    g += ellipse(640, 660, 46, 14, STONE) + ellipse(640, 656, 34, 8, LAKE, 0)  # the doves' water dish
    bx, by = to_pixels(*LF["Zoom_Pulley"][:2])
    arm = 90 if state == "before" else 0
    g += line(bx - 120, by - 60, bx + arm, by - 40, 10, BARK)
    g += circle(bx + arm, by - 30, 22, STONE) + circle(bx + arm, by - 30, 6, IRON)
    if state == "down":
        g += A.put(basket, *to_pixels(LF["Zoom_Basket"][0], LF["Zoom_Basket"][1] - 20), 1.1)
        g += line(bx, by - 8, bx, by + 120, 4, STRAW)
    else:
        g += line(bx + arm, by - 8, bx + arm, by + 60, 4, STRAW) + A.put(basket, bx + arm, by + 110, 0.8)
    return g


save_view("room_09", loft())
save_view("room_09_hooked", loft("hooked"))
save_view("room_09_down", loft("down"))
overlay("room_09_basket_open", A.put(basket, *to_pixels(LF["Zoom_Basket"][0], LF["Zoom_Basket"][1] - 20), 1.1, 1.0, True))


def nest_boxes(rope=True):
    g = wood_wall("#A98A6A", 7) + rect(80, 140, 560, 440, STRAW, 8)
    for r in range(2):
        for c in range(3):
            g += rect(110 + c * 180, 170 + r * 200, 140, 160, "#D9C9A0", 6) + circle(180 + c * 180, 240 + r * 200, 40, DARK)
    g += A.put(A.dove, 180, 160, 1.0)
    if rope:
        g += A.put(A.rope_item, 360, 500, 1.6)
    return g


save_view("room_09_01", nest_boxes())
save_view("room_09_01_empty", nest_boxes(False))


def loft_wall(hook=True):
    g = wood_wall("#A98A6A", 7)
    for y in (160, 560):
        g += circle(360, y, 14, IRON)
    if hook:
        g += '<g transform="translate(360,360) rotate(-90) scale(1.6)">%s</g>' % A.hook_item()
    return g


save_view("room_09_03", loft_wall())
save_view("room_09_03_empty", loft_wall(False))


def pulley_view(state="before", swing=0):
    g = wood_wall("#A98A6A", 7) + rect(0, 0, 720, 120, BARK, 0) + rect(420, 140, 240, 180, GLASS, 8)
    arm = {"before": 230, "hook_1": 150}.get(state, 0)
    g += line(100, 170, 360 + arm, 220, 18, BARK)
    g += circle(360 + arm, 240, 40, STONE) + circle(360 + arm, 240, 10, IRON)
    if state == "hook_1":
        g += '<g transform="translate(300,330) rotate(-40) scale(1.2)">%s</g>' % A.hook_item()
    if state in ("roped", "rope_1", "rope_2", "rope_3"):
        g += line(360, 280, 360, 720, 6, STRAW) + line(300, 240, 300, 720, 6, STRAW)
    low = {"before": 0, "hooked": 0, "hook_1": 0, "rope_1": 0, "rope_2": 120, "rope_3": 260}.get(state, 400)
    if state in ("before", "hooked", "hook_1", "rope_1", "rope_2", "rope_3"):
        x = 360 + (arm if state in ("before", "hook_1") else 0) + swing
        g += line(x, 280, x, 420 + low, 5, STRAW) + A.put(basket, x, 490 + low, 1.4)
    return g


save_view("room_09_02", pulley_view())
save_view("room_09_02_hooked", pulley_view("hooked"))
save_view("room_09_02_roped", pulley_view("roped"))
save_view("hook_1", pulley_view("hook_1"))
save_view("rope_1", pulley_view("rope_1"))
save_view("rope_2", pulley_view("rope_2"))
save_view("rope_3", pulley_view("rope_3"))
save_view("swing_1", pulley_view("before", -40))
save_view("swing_2", pulley_view("before", 40))


def basket_lock(state="shut"):
    g = rect(0, 0, 720, 720, BARK, 0, 0) + rect(60, 120, 600, 520, STRAW, 20)
    for i in range(8):
        g += line(70, 160 + i * 60, 650, 160 + i * 60, 4, BARK, 0.5)
    if state == "shut":
        for (x, y), kind in zip(L.BASKET["buttons"], ("daisy", "tulip", "bluebell")):
            cx, cy = to_pixels(x, y)
            g += circle(cx, cy, 80, PETAL) + flower_face(kind, cx, cy)
        g += rect(290, 480, 140, 80, BRICK, 8)  # the catch
    else:
        g += rect(90, 150, 540, 460, DARK, 10, 0, 0.6)
        if state == "basket_2":
            g += polygon(P(60, 120, 90, 10, 630, 10, 660, 120), STRAW)
    return g


def flower_face(kind, cx, cy):
    """The flower on a basket button: the flower head of its pot."""
    return A.put(flower_head, cx, cy, 1.6, kind)


def flower_head(kind, s=1.0):
    if kind == "daisy":
        g = "".join(A.turned(ellipse(16 * s, 0, 12 * s, 5 * s, PETAL, 2 * s), a * 36) for a in range(10))
        return g + circle(0, 0, 9 * s, STRAW, 2.5 * s)
    if kind == "tulip":
        return path(d("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s L%s %s Z", -20 * s, -14 * s, -22 * s, 20 * s, 0, 22 * s,
                      22 * s, 20 * s, 20 * s, -14 * s, 10 * s, -4 * s, 0, -18 * s, -10 * s, -4 * s), BRICK)
    return "".join(path(d("M%s %s q%s %s %s %s q%s %s %s %s Z", (bx - 8) * s, (by - 8) * s, 2 * s, 16 * s, 8 * s, 16 * s, 6 * s, 0,
                          8 * s, -16 * s), WISTERIA, 2.5 * s) for bx, by in ((-12, 0), (0, -10), (12, 0)))


save_view("room_09_04", basket_lock())
save_view("basket_1", basket_lock("basket_1"))
save_view("basket_2", basket_lock("basket_2"))
with outline(SMALL_WIDTH):
    save_picture("bead", document(44, circle(22, 22, 18, PETAL, 3)))


def open_basket(seal=True):
    g = rect(0, 0, 720, 720, BARK, 0, 0) + rect(60, 160, 600, 500, STRAW, 20) + rect(100, 200, 520, 420, "#D9C9A0", 14)
    g += polygon(P(60, 160, 90, 20, 630, 20, 660, 160), STRAW)
    if seal:
        g += A.put(A.seal_item, 360, 420, 2.0)
    return g


save_view("room_09_05", open_basket())
save_view("room_09_05_empty", open_basket(False))

# ================================================================ Room_07, the summerhouse
S = L.SUMMERHOUSE


def cupboard(s=1.0, open_=False):
    g = rect(-70 * s, -140 * s, 140 * s, 280 * s, LAKE, 8 * s)
    if open_:
        g += rect(-62 * s, -132 * s, 124 * s, 264 * s, DARK, 4 * s, 0, 0.7)
        g += rect(-62 * s, -20 * s, 124 * s, 8 * s, STRAW, 0, 2 * s)
        g += polygon(P(-70 * s, -140 * s, -130 * s, -120 * s, -130 * s, 120 * s, -70 * s, 140 * s), LAKE)
        g += polygon(P(70 * s, -140 * s, 130 * s, -120 * s, 130 * s, 120 * s, 70 * s, 140 * s), LAKE)
    else:
        g += line(0, -140 * s, 0, 140 * s, 4 * s) + circle(14 * s, 0, 6 * s, STRAW)
        for y in (-80, 60):
            g += circle(-34 * s, y * s, 14 * s, BLOSSOM, 3 * s) + circle(34 * s, y * s, 14 * s, BLOSSOM, 3 * s)
    return g


def perch_drawing(s=1.0, fed=False):
    g = line(-60 * s, 0, 60 * s, 0, 8 * s, BARK) + line(0, 0, 0, 90 * s, 8 * s, BARK)
    if not fed:
        g += A.put(A.mynah, 0, -36 * s, 0.8 * s, 1.0, "perch", True)
    return g


def feeder(s=1.0, fed=False, seeds=False):
    g = rect(-50 * s, -10 * s, 100 * s, 30 * s, STRAW, 4 * s)
    if seeds or fed:
        for i in range(6):
            g += ellipse(-30 * s + i * 12 * s, -12 * s, 5 * s, 3 * s, IRON, 0)
    if fed:
        g += A.put(A.mynah, -10 * s, -40 * s, 0.8 * s, 1.0, "eat")
    return g


def summerhouse(fed=False, open_=False):
    g = garden(260, 420, 9)
    for x in range(0, 721, 120):
        g += line(x, 0, x, 560, 10, PETAL)
    g += line(0, 140, 720, 140, 10, PETAL) + rect(0, 0, 720, 560, GLASS, 0, 0, 0.25)
    g += A.planks(0, 560, 720, 720, 5, STRAW, False, 0.35)
    g += rect(240, 320, 240, 24, PETAL, 4)  # the window sill
    for x, kind in zip((290, 360, 430), ("daisy", "tulip", "bluebell")):
        g += A.put(A.flower_pot, x, 318, 0.35, kind)
    g += at(perch_drawing, (S["Zoom_Perch"][0], S["Zoom_Perch"][1] - 20), 1.0, 1.0, fed)
    g += at(feeder, (S["Zoom_Feeder"][0], S["Zoom_Feeder"][1] - 20), 1.0, 1.0, fed)
    g += line(*to_pixels(S["Zoom_Feeder"][0], S["Zoom_Feeder"][1] - 30), *to_pixels(S["Zoom_Feeder"][0], -300), 8, BARK)
    g += at(cupboard, S["Zoom_Cupboard"][:2], 1.0, 1.0, open_)
    # the wicker chair, and the glass frame outside the door at the front
    g += path("M560 640 q60 -90 120 0 v60 h-120 Z", STRAW) + line(570, 700, 562, 720, 6, BARK) + line(670, 700, 678, 720, 6, BARK)
    g += path("M575 650 q45 -60 90 0", "none", 3, BARK, 0.6)
    g += at(glass_frame, S["Zoom_Frame"][:2], 0.45)
    return g


def glass_frame(s=1.0, open_=False, torch=False, bolt=False):
    g = rect(-220 * s, -40 * s, 440 * s, 120 * s, BARK, 6 * s)
    g += ellipse(-60 * s, 10 * s, 70 * s, 26 * s, LEAF, 3 * s)
    if open_:
        g += polygon(P(-220 * s, -40 * s, -200 * s, -180 * s, 200 * s, -180 * s, 220 * s, -40 * s), GLASS, None, 0.8)
    else:
        g += polygon(P(-220 * s, -40 * s, -210 * s, -90 * s, 210 * s, -90 * s, 220 * s, -40 * s), GLASS, None, 0.85)
    if bolt and not open_:
        g += rect(120 * s, -60 * s, 60 * s, 18 * s, IRON, 3 * s) + A.put(padlock, 150 * s, -40 * s, 0.8 * s)
    if torch:
        g += A.put(A.torch_item, 100 * s, -80 * s, 0.9 * s)
    return g


save_view("room_07", summerhouse())
overlay("room_07_frame_open", at(glass_frame, S["Zoom_Frame"][:2], 0.45, 1.0, True))
save_view("room_07_fed", summerhouse(True))
save_view("room_07_open", summerhouse(True, True))


def perch_view(state="before"):
    g = garden(200, 300, 10) + rect(0, 0, 720, 720, GLASS, 0, 0, 0.3)
    g += path("M380 0 Q460 60 420 150", "none", 10, BARK) + ellipse(510, 130, 90, 50, BARK)  # the vine and the nest
    g += ellipse(510, 120, 70, 30, "#8A6A55")
    fed = state in ("fed", "mynah_2")
    g += A.put(perch_drawing, 340, 330, 2.0, 1.0, fed)
    g += A.put(feeder, 340, 560, 2.0, 1.0, fed, state == "mynah_1")
    if state == "mynah_2":
        g += A.put(A.brush_item, 200, 640, 1.0)
    return g


save_view("room_07_01", perch_view())
save_view("room_07_01_fed", perch_view("fed"))
save_view("mynah_1", perch_view("mynah_1"))
save_view("mynah_2", perch_view("mynah_2"))


def nest_view(key=True):
    g = garden(200, 300, 11) + ellipse(360, 420, 300, 170, BARK) + ellipse(360, 390, 240, 110, "#8A6A55")
    for i in range(10):
        a = i * math.pi / 5
        g += line(360 + 200 * math.cos(a), 420 + 110 * math.sin(a), 360 + 300 * math.cos(a + 0.4), 420 + 150 * math.sin(a + 0.4), 8, BARK)
    g += path("M250 380 q40 -30 80 0 t80 0", "none", 10, BLOSSOM)  # a ribbon the mynah took
    if key:
        g += A.put(A.key, 400, 400, 1.4, 1.0, BRICK) + glint(460, 350, 18)
    return g


save_view("room_07_01_01", nest_view())
save_view("room_07_01_01_empty", nest_view(False))


def sill(worm=None):
    g = garden(250, 330, 12) + rect(0, 0, 720, 720, GLASS, 0, 0, 0.25)
    for x in (0, 240, 480, 720):
        g += line(x, 0, x, 480, 12, PETAL)
    g += rect(0, 470, 720, 60, PETAL, 4) + rect(0, 530, 720, 190, STRAW, 0)
    for (x, y), kind in zip(L.SILL["pots"], ("daisy", "tulip", "bluebell")):
        cx, cy = to_pixels(x, y)
        g += A.put(A.flower_pot, cx, cy, 1.2, kind)
    if worm is not None:
        top = (360, 60)
        spot = {0: (360, 110), 1: (360, 235), 2: (560, 240), 3: (160, 245)}[worm]
        g += line(top[0], 0, spot[0], spot[1] - 30, 3, OUTLINE, 0.7)
        g += A.put(A.inchworm, spot[0], spot[1], 2.4, 1.0, True)
    return g


save_view("room_07_02_0", sill(0))
for i in (1, 2, 3):
    save_view("room_07_02_%d" % i, sill(i))


def frame_view(state="torch"):
    g = garden(200, 280, 13)
    g += A.put(glass_frame, 360, 420, 1.4, 1.0, state in ("open",), state == "torch", state == "bolt")
    return g


save_view("room_07_03", frame_view("torch"))
save_view("room_07_03_bolt", frame_view("bolt"))
save_view("room_07_03_open", frame_view("open"))


def frame_lock(state="locked"):
    """Looking down into the glass frame: soil, a strawberry plant with one
    ripe strawberry (seen through the glass while locked), the lid's bolt
    and padlock at its front edge."""
    g = garden(120, 180, 14) + rect(30, 200, 660, 520, BARK, 10) + rect(60, 230, 600, 470, "#6A5040", 6, 0)
    for x, y in ((200, 430), (340, 470), (240, 520), (420, 420), (470, 520)):
        g += ellipse(x, y, 50, 28, "#5E8A3E", 3)
    g += ellipse(520, 600, 30, 18, PETAL, 3) + circle(520, 600, 8, STRAW, 2)  # a flower still to fruit
    if state != "empty":
        g += A.put(A.strawberry_item, 300, 440, 1.1)
    if state in ("locked", "frame_1"):
        g += rect(30, 200, 660, 520, GLASS, 10, 4, 0.32)
        g += line(120, 260, 260, 660, 10, PETAL, 0.5) + line(480, 240, 600, 560, 8, PETAL, 0.5)
        g += rect(280, 214, 200, 40, IRON, 6) + A.put(padlock, 360, 290, 3.2, 1.0, state == "frame_1")
    else:
        g += polygon(P(30, 200, 80, 20, 640, 20, 690, 200), GLASS, 4, 0.6)  # the lid propped open
    return g


save_view("room_07_03_01", frame_lock())
save_view("room_07_03_01_open", frame_lock("open"))
save_view("room_07_03_01_empty", frame_lock("empty"))
save_view("frame_1", frame_lock("frame_1"))


def cupboard_view(open_=False, half=False):
    g = rect(0, 0, 720, 720, GLASS, 0, 0) + A.planks(0, 580, 720, 720, 4, STRAW, False, 0.35)
    g += A.put(cupboard, 360, 320, 2.4, 1.0, open_)
    if half:
        g += polygon(P(360, 0, 500, 40, 500, 640, 360, 660), LAKE)
    return g


save_view("room_07_04", cupboard_view())
save_view("room_07_04_open", cupboard_view(True))
save_view("cupboard_1", cupboard_view(False, True))
CB = L.CUPBOARD
overlay("cupboard_ladder", at(A.ladder_folded, CB["Get_Ladder"][:2], 1.3))
overlay("cupboard_biscuit", at(A.biscuit_item, CB["Get_Biscuit"][:2], 1.0))

# ================================================================ items
BACKDROP = rect(0, 0, 520, 520, PETAL, 0, 0) + rect(0, 360, 520, 160, LEAF, 0, 0, 0.5)
ITEM_DRAWINGS = [
    ("charcoal", A.crayon_item, 0.5, -30), ("tin", A.tin_item, 0.55, 0), ("trowel", A.trowel_item, 0.5, -30),
    ("hatchkey", A.key, 0.65, -30), ("torch", A.torch_item, 0.6, -20), ("knife", A.knife_item, 0.5, -20),
    ("screwdriver", A.screwdriver_item, 0.55, -40), ("fuse", A.fuse_item, 0.6, 0), ("hammer", A.hammer_item, 0.55, 20),
    ("brush", A.brush_item, 0.5, -40), ("white", lambda: A.tube_item(PETAL), 0.6, -20),
    ("strawberry", A.strawberry_item, 0.8, 0), ("net", net_item, 0.45, 30),
    ("tinkey", lambda: A.key(1.0, LAKE, "clover"), 0.65, -30), ("seeds", A.seeds_item, 0.65, 0),
    ("cupboardkey", lambda: A.key(1.0, BRICK), 0.65, -30), ("ladder_folded", A.ladder_folded, 0.33, 40),
    ("biscuit", A.biscuit_item, 0.9, 0), ("smallkey", lambda: A.key(1.0, STONE, "clover"), 0.55, 30),
    ("pink", lambda: A.tube_item(BLOSSOM), 0.6, -20), ("crank", A.crank_item, 0.5, 0), ("hook", A.hook_item, 0.36, -40),
    ("rope", A.rope_item, 0.55, 0), ("seal", A.seal_item, 0.5, 0),
    ("tin_close", lambda: A.put(A.tin_item, 0, 30, 1.7, 1.0, True), 0.55, 0), ("ladder", A.ladder_open, 0.3, 0)]
for name, draw, scale, turn in ITEM_DRAWINGS:
    save_item_pictures(name, draw, scale, turn, BACKDROP)
save_picture("tin_open_1", closeup_frame(lambda: A.tin_item(1.0) + A.put(A.key, 0, -20, 0.5, 1.0, LAKE, "clover"), BACKDROP, 2.6))
save_picture("tin_open_2", closeup_frame(lambda: A.tin_item(1.0, False, True), BACKDROP, 2.6))
with outline(SMALL_WIDTH):
    save_picture("btn_zoom", document(100, circle(50, 50, 44, PETAL) + circle(44, 44, 20, GLASS, 5) + line(58, 58, 80, 80, 10)))
    save_picture("btn_unfold", document(100, circle(50, 50, 44, PETAL) + A.put(A.ladder_open, 50, 50, 0.28)))
    card = A.sky(95) + rect(0, 60, 270, 35, LAKE, 0, 0) + A.put(A.egret, 200, 56, 0.4)
    card += A.put(A.easel, 70, 40, 0.2, 1.0, 4) + A.blossom_tree(250, 100, 80, 70)
    save_picture("card", document(270, card, 95))
