"""Dial kinds beside the picture dial of puzzles.py, and a lock room that
takes any of them: colour dials (a tinted disc), turning dials (a needle
that turns a step a tap), both checked like the picture dials.

Rectangles are (x, y, w, h) in room coordinates, around their centre.
"""
from .nodes import hotspot, node, sprite
from .puzzles import answer_check, shown_after
from .rooms import closeup
from .scene_yaml import Flow


def colour_dial(name, x, y, picture, colours, sound="input", size=110):
    """A ColorLogicButton: each tap tints `picture` the next of `colours` ("#RRGGBB")."""
    return node(name, x, y, size, size, [
        {"type": "Image", "sprite": sprite(picture), "color": colours[0]},
        {"type": "Button", "onClick": Flow(["ColorLogicButton.OnClicked"])},
        {"type": "ColorLogicButton", "clickSound": sound, "colorImage": ".", "colors": Flow(colours)}])


def turn_dial(name, x, y, base, needle, degrees, sound="input", size=110):
    """A RoundLogicButton: `needle` (a picture over `base`) turns to the next
    of `degrees` (angles about z) on each tap."""
    return node(name, x, y, size, size, [
        {"type": "Image", "sprite": sprite(base)},
        {"type": "Button", "onClick": Flow(["RoundLogicButton.OnClicked"])},
        {"type": "RoundLogicButton", "clickSound": sound, "targetTransform": "./Needle",
         "degrees": Flow([Flow([0, 0, d]) for d in degrees])}],
        [node("Needle", 0, 0, size, size, [{"type": "Image", "sprite": sprite(needle), "raycastTarget": False}])])


def lock_room(name, parent, picture_name, flag, inputs, dials, check, answers, prize, prize_spot,
              prize_sound="pickup", children=None, need_items=None, check_after=None, need_flags=None):
    """A close-up locked by dials of any kind (RoomGetItemAfterLogicManager):
    like puzzles.dial_room, with the dial nodes given (their names in order
    are the answer's order) and further children of the room; need_items,
    need_flags and check_after as there."""
    check_name, check_rect = check[0], check[1:]
    depth = "../" * len(check_after or [])
    check_node = answer_check(check_name, check_rect, flag, [depth + d["name"] for d in dials], answers, need_items,
                              need_flags)
    check_path = check_name
    if check_after:
        check_node, check_path = shown_after(check_node, check_after)
    kids = list(dials) + [check_node]
    get_button = prize["GetButton"][2:]
    return closeup(name, picture_name, {
        "type": "RoomGetItemAfterLogicManager",
        "getParam": prize,
        "logicCheckButton": "./%s/%s" % (inputs, check_path), "flagType": flag, "beforeImage": sprite(picture_name),
        "inputUI": "./" + inputs},
        parent, [node(inputs, children=kids), hotspot(get_button, *prize_spot, prize_sound, active=False)]
        + (children or []))
