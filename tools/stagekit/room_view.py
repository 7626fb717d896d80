"""Room-view coordinates, shared by pictures and scene.

A room view is 720 x 720. The scene places things in room coordinates
(origin at the centre, x right, y up); a picture draws in SVG pixels (origin
at the top left, y down): pixel = (x + 360, 360 - y). An object drawn once,
centred on its own (0, 0), and placed with `place()` at the same room
coordinates as its hot spot looks the same in every view and lies under it.

The arrows are drawn over the room view; no tap target may lie under them
(`keep_out_zones`).
"""
from . import outline, stage
from .svg import document, num

SIZE = 720
HALF = SIZE // 2
MIN_TAP = 88  # a fingertip on a phone

LEFT_ARROW = (-312, 0, 88, 88)
RIGHT_ARROW = (312, 0, 88, 88)
BACK_ARROW = (0, -312, 88, 88)


def to_pixels(x, y):
    """The SVG pixel of room point (x, y)."""
    return x + HALF, HALF - y


def place(draw, x, y, scale=1.0, *args, **kwargs):
    """Draws object `draw(*args, **kwargs)` (drawn centred on (0, 0), y down)
    at room point (x, y), scaled; its outline keeps the weight of the view."""
    with outline.outline(outline.width() / scale):
        body = draw(*args, **kwargs)
    px, py = to_pixels(x, y)
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (num(px), num(py), num(scale), body)


def save_view(name, body):
    """Saves picture `name`: a whole room view (720 px) drawn by body."""
    stage.save_picture(name, document(SIZE, body))


def part_of_view(rect, body):
    """The picture of the part of a room view that rect (x, y, w, h in room
    coordinates) covers, from body drawn in the whole view's pixels: laid
    over the view at rect (a state picture, a picture node), it lines up
    with the view pixel for pixel."""
    x, y, w, h = rect
    left, top = to_pixels(x - w / 2, y + h / 2)
    return document(w, '<g transform="translate(%s,%s)">%s</g>' % (num(-left), num(-top), body), h)


def save_part(name, rect, body):
    """Saves picture `name`: the part of a room view under rect (part_of_view)."""
    stage.save_picture(name, part_of_view(rect, body))


def keep_out_zones(left=False, right=False, back=False):
    """The arrows a room shows, as (name, rect): side arrows in main rooms
    with a neighbour on that side, the back arrow in close-ups."""
    zones = []
    if left:
        zones.append(("left arrow", LEFT_ARROW))
    if right:
        zones.append(("right arrow", RIGHT_ARROW))
    if back:
        zones.append(("back arrow", BACK_ARROW))
    return zones


def overlap(a, b):
    """Whether rectangles a and b, (x, y, w, h) around their centres, share area."""
    return abs(a[0] - b[0]) * 2 < a[2] + b[2] and abs(a[1] - b[1]) * 2 < a[3] + b[3]
