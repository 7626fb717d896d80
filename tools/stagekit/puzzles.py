"""Puzzle rooms: dials checked against an answer, buttons pressed in order,
plates on which items are laid.

Rectangles are (x, y, w, h) in room coordinates, around their centre.
"""
from .nodes import button, hotspot, node, picture, room_path, sprite
from .rooms import closeup
from .scene_yaml import Flow, FlowMap


def dial(name, x, y, faces, sound="input", size=110):
    """A picture dial (ImageLogicButton): each tap shows its next face."""
    return node(name, x, y, size, size, [
        {"type": "Image", "sprite": sprite(faces[0])},
        {"type": "Button", "onClick": Flow(["ImageLogicButton.OnClicked"])},
        {"type": "ImageLogicButton", "clickSound": sound, "sprites": Flow([sprite(s) for s in faces]),
         "buttonImage": "."}])


def answer_check(name, rect, flag, dial_names, answers):
    """The button that compares the dials (siblings named dial_names) with
    answers (face indexes) and clears flag when they match."""
    return button(name, *rect, {"type": "LogicCheckBaseButton", "logicFlag": flag,
                                "buttons": Flow(["../" + d for d in dial_names]), "answers": Flow(answers)},
                  "LogicCheckBaseButton.OnClicked")


def dial_room(name, parent, picture_name, flag, inputs, dials, faces, check, answers, prize, prize_spot,
              prize_sound="pickup"):
    """A close-up with a dial lock that gives an item once opened
    (RoomGetItemAfterLogicManager).

    inputs: the name of the node holding the dials and the check;
    dials: [(name, x, y)], each showing `faces`; check: (name, x, y, w, h);
    answers: the face index wanted on each dial; prize: the get_param of the
    item inside, picked up at prize_spot (x, y, w, h), playing prize_sound,
    once the lock is open.
    """
    from .dials import lock_room  # dials.py builds on answer_check here
    return lock_room(name, parent, picture_name, flag, inputs, [dial(n, x, y, faces) for n, x, y in dials], check,
                     answers, prize, prize_spot, prize_sound)


def order_room(name, parent, picture_name, flag, inputs, buttons, sound, lamps, lamp_picture, lamp_colours, check,
               answers, animation, destination, need_items=None, lamp_size=40):
    """A close-up of buttons pressed in order (MoveAfterOrderLogicRoomManager);
    the right order plays `animation` and moves to `destination`.

    buttons: [(name, x, y, w, h, order type)], each playing `sound`;
    lamps: [(x, y)], one per press, lit one by one (lamp_colours: off, on),
    lamp_size px wide;
    check: (name, x, y, w, h) the button that tries the presses; answers:
    the order types wanted; need_items: items that must be used first.
    """
    off, on = lamp_colours
    kids = [button(n, x, y, w, h, {"type": "OrderLogicButton", "buttonType": t, "clickSound": sound},
                   "OrderLogicButton.OnClicked") for n, x, y, w, h, t in buttons]
    lamp_names = ["Lamp_%d" % (i + 1) for i in range(len(lamps))]
    kids += [node(n, x, y, lamp_size, lamp_size, [{"type": "Image", "sprite": sprite(lamp_picture), "color": off,
                                      "raycastTarget": False}]) for n, (x, y) in zip(lamp_names, lamps)]
    kids.append(hotspot(*check, ""))
    b = {"type": "MoveAfterOrderLogicRoomManager", "logicFlag": flag, "defaultImage": sprite(picture_name),
         "circleImages": Flow(["./%s/%s" % (inputs, n) for n in lamp_names]),
         "redCircleColor": off, "greenCircleColor": on,
         "orderButtons": Flow(["./%s/%s" % (inputs, b[0]) for b in buttons]),
         "orderAnswerButton": "./%s/%s" % (inputs, check[0]),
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
