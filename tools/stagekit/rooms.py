"""Rooms and close-ups, and the records their library behaviours take.

A main room turns left and right to its neighbours; a close-up goes back
down to the room it was entered from. A room node holds its Room record,
its picture and its behaviour, and the hot spots, zooms and pictures over
it. Building a room checks its tap targets: none lies under an arrow it
shows, none is smaller than a fingertip.
"""
from . import room_view
from .nodes import node, sprite
from .scene_yaml import FlowMap


class LayoutError(ValueError):
    """A tap target under an arrow, or too small to hit."""


def behaviour(type_name, **fields):
    """A room behaviour's component record: its type, then its fields in the order given."""
    return {"type": type_name, **fields}


def room(name, picture_name, behaviour, children=None, left=None, right=None, down=None):
    """A room node: picture_name is its room image; behaviour one component
    record or a list of them; left, right, down the neighbouring rooms."""
    rc = {"type": "Room"}
    if left:
        rc["leftRoom"] = "../" + left
    if right:
        rc["rightRoom"] = "../" + right
    if down:
        rc["downRoom"] = "../" + down
    comps = [rc, {"type": "Image", "sprite": sprite(picture_name)}] + (
        [behaviour] if isinstance(behaviour, dict) else behaviour)
    check_tap_targets(name, children or [], room_view.keep_out_zones(bool(left), bool(right), bool(down)))
    return node(name, 0, 0, 720, 720, comps, children, active=False)


def closeup(name, picture_name, behaviour, parent, children=None):
    """A close-up of `parent`: the back arrow returns there."""
    return room(name, picture_name, behaviour, children, down=parent)


def get_param(item, before, after, button=None, animation=None):
    """A GetParameter: `item` is picked up with hot spot `button`; the room
    image is `before` while it is there, `after` once it is taken. Without
    a button the record only chooses a picture (see state_picture)."""
    g = {"ItemType": item, "BeforeSprite": sprite(before), "AfterSprite": sprite(after)}
    if button:
        g["GetButton"] = "./" + button
    if animation:
        g["AnimeParamList"] = animation
    return g


def use_param(item, before, after, button=None, animation=None, flag=None, remove=True):
    """A UseParameter: the selected `item` is used with hot spot `button`
    (and removed unless remove is False, and `flag` set); the room image is
    `before`, then `after`. before or after None: the record has none.
    Without a button the record only chooses a picture (see state_picture)."""
    u = {"ItemType": item}
    if before:
        u["BeforeSprite"] = sprite(before)
    if after:
        u["AfterSprite"] = sprite(after)
    if button:
        u["UseButton"] = "./" + button
    if not remove:
        u["RemoveItem"] = False
    if flag:
        u["UsedFlag"] = flag
    if animation:
        u["AnimeParamList"] = animation
    return u


def flag_param(logic_flag, before=None, after=None):
    """A FlagParameter: the room image is `before` until logic_flag is clear, then `after`."""
    f = {"LogicFlag": logic_flag}
    if before:
        f["BeforeSprite"] = sprite(before)
    if after:
        f["AfterSprite"] = sprite(after)
    return FlowMap(f)


def flag_room(logic_flag, before=None, after=None, **fields):
    """A FlagRoomManager: the room image is `before` until logic_flag is
    clear, then `after`; fields: further fields (beforeInputUI, ...)."""
    return behaviour("FlagRoomManager", flagParam=flag_param(logic_flag, before, after), **fields)


def get_room(item, before, after, button, animation=None):
    """A GetRoomManager: one item to pick up (see get_param)."""
    return behaviour("GetRoomManager", getParam=get_param(item, before, after, button, animation))


def use_room(item, before, after, button, animation=None, flag=None, after_input=None):
    """A UseRoomManager: one item to use (see use_param); after_input names
    the node shown once it is used (a zoom into what it opened)."""
    b = behaviour("UseRoomManager", useParam=use_param(item, before, after, button, animation, flag))
    if after_input:
        b["afterInputUI"] = "./" + after_input
    return b


def state_picture(name, rect, behaviour, first, active=True):
    """A picture laid over the room view at rect (x, y, w, h) whose look
    follows the saved state: `behaviour`, a library room behaviour whose
    records name no hot spot (get_room, use_room, flag_room, ... built with
    button None), sits on the picture's own node and sets its sprite from
    the state store each time the node is shown; `first` is the sprite it
    starts with. So one thing of a view (a coat, a door, a drawer) can show
    its own state beside the others.

    It redraws only when its node is shown: the state it shows must change
    in another view, or while the node is hidden (under a hot spot that is
    hidden at that moment, for instance)."""
    x, y, w, h = rect
    return node(name, x, y, w, h, [{"type": "Image", "sprite": sprite(first), "raycastTarget": False}, behaviour],
                active=active)


def state_switch(name, behaviour, children, active=True):
    """A node whose children are shown by the saved state: `behaviour` (a
    library room behaviour without pictures or hot spots of its own) shows
    its beforeInputUI or afterInputUI child ("./Child") each time the node
    is shown. Same rule as state_picture: the state must change elsewhere."""
    return node(name, components=[behaviour], children=children, active=active)


def _tap_targets(nodes, x0=0.0, y0=0.0, scale=1.0):
    """(name, rect in room coordinates) of every node with a Button, nested ones included."""
    for n in nodes:
        px, py = n.get("position", (0, 0))
        s = scale * n.get("scale", (1, 1))[0]
        x, y = x0 + scale * px, y0 + scale * py
        comps = n.get("components", [])
        if "size" in n and any(isinstance(c, dict) and c.get("type") == "Button" for c in comps):
            w, h = n["size"]
            yield n["name"], (x, y, w * s, h * s)
        yield from _tap_targets(n.get("children", []), x, y, s)


def check_tap_targets(room_name, children, zones):
    """Raises LayoutError for a tap target under one of `zones` or smaller than MIN_TAP."""
    for name, rect in _tap_targets(children):
        if rect[2] < room_view.MIN_TAP or rect[3] < room_view.MIN_TAP:
            raise LayoutError("%s: %s %s is smaller than %d x %d" % (room_name, name, _fmt(rect),
                                                                     room_view.MIN_TAP, room_view.MIN_TAP))
        for zone_name, zone in zones:
            if room_view.overlap(rect, zone):
                raise LayoutError("%s: %s %s lies under the %s %s" % (room_name, name, _fmt(rect), zone_name,
                                                                      _fmt(zone)))


def _fmt(rect):
    return "(%s)" % ", ".join("%g" % v for v in rect)
