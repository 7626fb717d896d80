"""Puzzle rooms: dials checked against an answer, buttons pressed in order,
plates on which items are laid.

Rectangles are (x, y, w, h) in room coordinates, around their centre.
"""
from .nodes import button, hotspot, node, picture, room_path, sprite
from .rooms import closeup, state_switch
from .scene_yaml import Flow, FlowMap


def dial(name, x, y, faces, sound="input", size=110):
    """A picture dial (ImageLogicButton): each tap shows its next face."""
    return node(name, x, y, size, size, [
        {"type": "Image", "sprite": sprite(faces[0])},
        {"type": "Button", "onClick": Flow(["ImageLogicButton.OnClicked"])},
        {"type": "ImageLogicButton", "clickSound": sound, "sprites": Flow([sprite(s) for s in faces]),
         "buttonImage": "."}])


def answer_check(name, rect, flag, dial_names, answers, need_items=None, need_flags=None):
    """The button that compares the dials (siblings named dial_names) with
    answers (face indexes) and clears flag when they match; need_items:
    items that must be used first, need_flags: flags that must be clear
    first (else the check plays "incorrect")."""
    check = {"type": "LogicCheckBaseButton", "logicFlag": flag, "buttons": Flow(["../" + d for d in dial_names]),
             "answers": Flow(answers)}
    if need_items:
        check["needUsedItems"] = Flow(need_items)
    if need_flags:
        check["needClearLogics"] = Flow(need_flags)
    return button(name, *rect, check, "LogicCheckBaseButton.OnClicked")


def shown_after(button_node, conditions):
    """button_node inside switches that show it only once every one of
    `conditions` holds (library behaviour records with no pictures or hot
    spots, each showing its afterInputUI: use_room(item, None, None, None),
    flag_room(flag), ...), nested in the order given; returns (outermost
    node, path of the button below it). A puzzle's check button wrapped so
    answers only once its clue can have been seen: nothing is guessed ahead
    of the story, and the stage checker explores no such shortcut."""
    node_, path = button_node, button_node["name"]
    for i, record in reversed(list(enumerate(conditions))):
        inner = node_["name"]
        record = dict(record, afterInputUI="./" + inner)
        node_ = state_switch("%sReady%s" % (button_node["name"], i + 1 if len(conditions) > 1 else ""), record, [node_])
        path = node_["name"] + "/" + path
    return node_, path


def dial_room(name, parent, picture_name, flag, inputs, dials, faces, check, answers, prize, prize_spot,
              prize_sound="pickup", need_items=None, check_after=None, need_flags=None):
    """A close-up with a dial lock that gives an item once opened
    (RoomGetItemAfterLogicManager).

    inputs: the name of the node holding the dials and the check;
    dials: [(name, x, y)], each showing `faces`, or (name, x, y, its own
    faces); check: (name, x, y, w, h); answers: the face index wanted on
    each dial; prize: the get_param of the item inside, picked up at
    prize_spot (x, y, w, h), playing prize_sound, once the lock is open;
    need_items, need_flags: items used and flags cleared that the check wants
    first (see answer_check);
    check_after: conditions under which alone the check is shown (shown_after).
    """
    from .dials import lock_room  # dials.py builds on answer_check here
    return lock_room(name, parent, picture_name, flag, inputs,
                     [dial(d[0], d[1], d[2], d[3] if len(d) > 3 else faces) for d in dials], check, answers, prize,
                     prize_spot, prize_sound, need_items=need_items, check_after=check_after,
                     need_flags=need_flags)


def order_room(name, parent, picture_name, flag, inputs, buttons, sound, lamps, lamp_picture, lamp_colours, check,
               answers, animation, destination, need_items=None, lamp_size=40, check_after=None):
    """A close-up of buttons pressed in order (MoveAfterOrderLogicRoomManager);
    the right order plays `animation` and moves to `destination`.

    buttons: [(name, x, y, w, h, order type)], each playing `sound`;
    lamps: [(x, y)], one per press, lit one by one (lamp_colours: off, on),
    lamp_size px wide;
    check: (name, x, y, w, h) the button that tries the presses; answers:
    the order types wanted; need_items: items that must be used first;
    check_after: conditions under which alone the check is shown (shown_after).
    """
    off, on = lamp_colours
    kids = [button(n, x, y, w, h, {"type": "OrderLogicButton", "buttonType": t, "clickSound": sound},
                   "OrderLogicButton.OnClicked") for n, x, y, w, h, t in buttons]
    lamp_names = ["Lamp_%d" % (i + 1) for i in range(len(lamps))]
    kids += [node(n, x, y, lamp_size, lamp_size, [{"type": "Image", "sprite": sprite(lamp_picture), "color": off,
                                      "raycastTarget": False}]) for n, (x, y) in zip(lamp_names, lamps)]
    check_node, check_path = hotspot(*check, ""), check[0]
    if check_after:
        check_node, check_path = shown_after(check_node, check_after)
    kids.append(check_node)
    b = {"type": "MoveAfterOrderLogicRoomManager", "logicFlag": flag, "defaultImage": sprite(picture_name),
         "circleImages": Flow(["./%s/%s" % (inputs, n) for n in lamp_names]),
         "redCircleColor": off, "greenCircleColor": on,
         "orderButtons": Flow(["./%s/%s" % (inputs, b[0]) for b in buttons]),
         "orderAnswerButton": "./%s/%s" % (inputs, check_path),
         "answers": Flow(answers), "inputs": Flow(["None"] * len(answers)),
         "correctAnimeParam": animation, "inputUI": "./" + inputs, "destinationRoom": room_path(destination)}
    if need_items:
        b["needUsedItems"] = Flow(need_items)
    return closeup(name, picture_name, b, parent, [node(inputs, children=kids)])


class Plates:
    """The plates of a sort puzzle: `params` for the behaviour's sortParams,
    and the `images` and `buttons` nodes for the room's children."""

    def __init__(self, params, images, buttons):
        self.params, self.images, self.buttons = params, images, buttons


def plates(prefix, spots, item_pictures, sound="input"):
    """Plates named <prefix>_1, <prefix>_2, ... with their item pictures
    <prefix>Image_1, ...

    spots: [(plate flag, image rect, button rect)]; item_pictures: the
    picture of each answer item as it lies on a plate (in answer order).
    """
    params, images, buttons = [], [], []
    for i, (flag, image_rect, button_rect) in enumerate(spots, 1):
        b, im = "%s_%d" % (prefix, i), "%sImage_%d" % (prefix, i)
        params.append(FlowMap({"SortButton": "./" + b, "ItemImage": "./" + im,
                               "ItemSprites": Flow([sprite(p) for p in item_pictures]), "SortLogicFlag": flag}))
        images.append(picture(im, item_pictures[0], *image_rect, active=False))
        buttons.append(hotspot(b, *button_rect, sound))
    return Plates(params, images, buttons)
