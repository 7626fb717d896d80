"""Scene nodes inside a room view: plain nodes, hot spots, zooms, pictures
and frame animations.

Positions and sizes are in room-view coordinates (720 x 720, origin at the
centre, y up); a rectangle is (x, y, w, h) with (x, y) its centre. Sprites
are named without their folder: `sprite("puff")` is the stage's own
picture sprites/<stage>/puff.svg; a name with a folder ("ui/slot") is kept.
"""
from . import stage
from .scene_yaml import Flow, FlowMap

ROOMS = "/GameView/Game/GamePanel/Rooms/"  # where the game view keeps the room nodes
CLEAR = "#FFFFFF00"  # a hot spot is invisible: it lies over what is drawn for it
_ONE_LINE = 110  # components shorter than this (as Python text) are written on one line


def sprite(name):
    """The sprite reference of a picture: the stage's own unless name has a folder."""
    return name if "/" in name else stage.current().name + "/" + name


def room_path(room):
    """The absolute path of a room node, as a ZoomButton or a move names it."""
    return ROOMS + room


def node(name, x=0, y=0, w=None, h=None, components=None, children=None, active=True, scale=None):
    """A scene node at (x, y) of size (w, h), with component records and children."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if x or y:
        n["position"] = Flow([x, y])
    if scale is not None:
        n["scale"] = Flow([scale, scale])
    if w is not None:
        n["size"] = Flow([w, h])
    if components:
        n["components"] = [FlowMap(c) if isinstance(c, dict) and len(str(c)) < _ONE_LINE else c for c in components]
    if children:
        n["children"] = children
    return n


def button(name, x, y, w, h, component, click, active=True):
    """An invisible tap target whose click calls `click` ("Type.OnClicked")
    of its own `component` record."""
    return node(name, x, y, w, h, [{"type": "Image", "color": CLEAR}, {"type": "Button", "onClick": Flow([click])},
                                   component], active=active)


def hotspot(name, x, y, w, h, sound="", active=True):
    """A hot spot (EventButton) that a room behaviour listens to; sound is its clickSound."""
    return button(name, x, y, w, h, {"type": "EventButton", "clickSound": sound}, "EventButton.OnClicked", active)


def zoom(name, x, y, w, h, room, active=True):
    """A silent hot spot that moves the player into another room (a close-up)."""
    return button(name, x, y, w, h, {"type": "ZoomButton", "destinationRoom": room_path(room)},
                  "ZoomButton.OnClicked", active)


def picture(name, picture_name, x, y, w, h, active=True, children=None, components=None):
    """A picture laid over the room view; taps go through it. components:
    further component records of its node."""
    comps = [{"type": "Image", "sprite": sprite(picture_name), "raycastTarget": False}]
    if components:
        comps += components
    return node(name, x, y, w, h, comps, children, active=active)


def frames(*frames):
    """A frame animation (AnimeParameterList) from (picture, seconds) or
    (picture, seconds, sound) tuples."""
    out = []
    for f in frames:
        m = FlowMap({"AnimeSprite": sprite(f[0])})
        if len(f) > 2 and f[2]:
            m["Sound"] = f[2]
        m["Duration"] = f[1]
        out.append(m)
    return out
