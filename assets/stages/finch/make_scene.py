"""Finch's scene, assets/scenes/finch.yaml: the rooms of DESIGN.md with their
behaviours, hot spots, puzzles and pictures. Positions come from
finch_layout.py, which the pictures use too. Rectangles are (x, y, w, h)
in room-view coordinates, y up. Regenerate with `make stages`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from finch_layout import *  # noqa: E402,F401,F403
from stagekit.item_pictures import closeups, icons  # noqa: E402
from stagekit.nodes import button, frames, hotspot, node, picture, room_path, sprite, zoom  # noqa: E402
from stagekit.puzzles import answer_check, dial, order_room  # noqa: E402
from stagekit.rooms import closeup, flag_param, flag_room, get_param, get_room, room, use_param, use_room  # noqa: E402
from stagekit.scene import save_scene, settings, stage_scene  # noqa: E402
from stagekit.scene_yaml import Flow, FlowMap  # noqa: E402

ITEMS = ["token", "bulb", "boot", "clapper", "songcard", "crank", "cap", "spyglass", "brasshorse", "plumhorse",
         "stallkey", "wrench", "sandypenny", "magnet", "valvewheel", "shinypenny", "capsulekey", "boathook", "lantern",
         "litlantern", "foldedladder", "ladder", "wick", "oilcan", "capsule", "bootsole"]
LAMP_COLOURS = ("#5B5F7A", "#E6A838")  # an order puzzle's lamp before and after its press
CAPTION_TEXT = 160  # the opening's caption: the goal


def at(obj, scale, lx, ly):
    """The wall point of an object's own drawing point (lx, ly), the object
    drawn at wall point obj and scale (its drawing's y runs down)."""
    return obj[0] + lx * scale, obj[1] - ly * scale


def spot(z, obj, scale, lx, ly, w, h):
    """A hot-spot rectangle of size (w, h) in close-up z, over the object's
    drawing point (lx, ly)."""
    x, y = z.at(*at(obj, scale, lx, ly))
    return x, y, w, h


def still(flag="LogicFlag001", picture_name=None, **fields):
    """The behaviour of a view that never changes (a FlagRoomManager whose
    two pictures are the same)."""
    return flag_room(flag, picture_name, picture_name, **fields)


def overlay(name, picture_name, x, y, w, h, item=None, flag=None):
    """A picture over part of a view, shown while an item is used or a flag
    clear (StateOverlay on a holder node, the picture inside it)."""
    c = {"type": "StateOverlay", "target": "./" + name}
    if item:
        c["usedItem"] = item
    if flag:
        c["clearFlag"] = flag
    return node(name + "Holder", components=[c], children=[picture(name, picture_name, x, y, w, h, active=False)])


def switch(name, flag, before=None, after=None, children=None):
    """A node whose FlagRoomManager shows `before` (a child) until flag is
    clear and `after` from then on, each time its room is shown."""
    fields = {}
    if before:
        fields["beforeInputUI"] = "./" + before
    if after:
        fields["afterInputUI"] = "./" + after
    return node(name, components=[flag_room(flag, **fields)], children=children)


def gate(name, flag, children):
    """A node holding `children` that are shown only once flag is clear."""
    return switch(name, flag, after="Ready", children=[node("Ready", active=False, children=children)])


def logic_room(name, parent, picture_name, flag, inputs, dials, check, answers, animation, destination,
               behaviour="MoveAfterLogicRoomManager", extra=None, need_items=None):
    """A puzzle close-up that plays `animation` and leaves for `destination`
    once its dials (nodes, in answer order) match `answers`."""
    check_name, check_rect = check[0], check[1:]
    c = answer_check(check_name, check_rect, flag, [n["name"] for n in dials], answers)
    if need_items:
        c["components"][-1]["needUsedItems"] = Flow(need_items)
    b = {"type": behaviour, "logicCheckButton": "./%s/%s" % (inputs, check_name), "logicSprite": sprite(picture_name),
         "inputUI": "./" + inputs, "destinationRoom": room_path(destination), "animeParam": animation}
    return closeup(name, picture_name, b, parent, [node(inputs, children=dials + [c] + (extra or []))])


def logic_dial(name, x, y, w, h, kind, fields, picture_name=None, children=None):
    """A dial of kind (Color, Move, Round, Scale, Image) + "LogicButton"."""
    comps = [{"type": "Image", "sprite": sprite(picture_name)} if picture_name else {"type": "Image", "color": "#FFFFFF00"},
             {"type": "Button", "onClick": Flow([kind + ".OnClicked"])}, dict({"type": kind, "clickSound": "input"}, **fields)]
    return node(name, x, y, w, h, comps, children)


rooms = []

# ================================================================ the hall

# ---- Room_01: the Fortune Finch's wall
rooms.append(room("Room_01", "room_01_no1", {
    "type": "Finch_01_Manager", **{"no%dSprite" % i: sprite("room_01_no%d" % i) for i in range(1, 7)}},
    [zoom("Zoom_Booth", 0, 60, 250, 400, "Room_01_01")],
    left="Room_04", right="Room_02"))

# ---- Room_01_01: the booth (the stage's first room): the opening, the wishes
zb = ZOOM_BOOTH
gift = lambda name, extra=(): frames(("gift_1", 0.3), ("gift_2", 0.3), ("gift_" + name, 0.5, "pickup"), *extra)
rooms.append(closeup("Room_01_01", "room_01_01_no1", {
    "type": "Finch_01_01_Manager",
    "animeOpeningParam": frames(("op_1", 0.6), ("op_2", 0.4, "switch"), ("op_3", 0.4, "bird"), ("op_4", 0.3),
                                ("op_5", 0.5, "item"), ("op_6", 0.7)),
    "animeGetItem2Param": gift("bulb"), "animeGetItem3Param": gift("boot"), "animeGetItem4Param": gift("clapper"),
    "animeGetItem5Param": gift("songcard", [("gift_5_curtain", 0.4)]),
    "animeShowBoxParam": frames(("box_1", 0.4, "notes"), ("box_2", 0.4), ("box_3", 0.5)),
    "balloon": "./Balloon", "imgBalloon": "./Balloon/Wish",
    "balloonImages": Flow([sprite("wish_%d" % i) for i in range(5)]),
    "no1Sprite": sprite("room_01_01_no1"), "no2Sprite": sprite("room_01_01_no2"), "no3Sprite": sprite("room_01_01_no3"),
    "talkButton": "./Talk_Finch", "zoomBox": "./Zoom_Box"},
    "Room_01",
    [hotspot("Talk_Finch", *spot(zb, BOOTH, 1.0, 0, 0, 230, 210), "bird"),
     zoom("Zoom_Box", *spot(zb, BOOTH, 1.0, 0, 30, 200, 150), "Room_01_01_01", active=False),
     picture("Balloon", "balloon", 214, 250, 220, 170, active=False,
             children=[picture("Wish", "wish_0", 0, 12, 112, 112)]),
     switch("CaptionSwitch", "LogicFlag001", before="Caption", children=[
         node("Caption", 0, 270, 620, 150, [{"type": "PanelGroup", "blocksRaycasts": False},
                                             {"type": "TimedNote", "seconds": 3.2, "showOnActivate": True},
                                             {"type": "Image", "sprite": "ui/note_plate", "raycastTarget": False}],
              [node("Text", 0, 2, 560, 130, [{"type": "Text", "fontSize": 28, "bold": True, "color": "#F6ECD6"},
                                             {"type": "LocalizedText", "textId": CAPTION_TEXT}])], active=False)])]))

# ---- Room_01_01_01: the finch's box, the clock lock (the clear)
zx = ZOOM_BOX
clock = at(at(BOOTH, 1.0, 0, 30), 0.9, 0, 12)
cx, cy = zx.at(*clock)
knob = lambda side: zx.at(*at(at(BOOTH, 1.0, 0, 30), 0.9, 38 * side, 12))
hour = [[0, 0, -30 * k] for k in range(12)]             # twelve, one, ... eleven o'clock
minute = [[0, 0, -90 * k] for k in (1, 2, 3, 0)]         # a quarter past, half past, to, o'clock
rooms.append(logic_room(
    "Room_01_01_01", "Room_01_01", "room_01_01_01", "LogicFlag020", "BoxInput",
    [logic_dial("Knob_Hour", *knob(-1), 120, 140, "RoundLogicButton",
                {"targetTransform": "../HandHour", "degrees": Flow([Flow(v) for v in hour])}),
     logic_dial("Knob_Minute", *knob(1), 120, 140, "RoundLogicButton",
                {"targetTransform": "../HandMinute", "degrees": Flow([Flow(v) for v in minute])})],
    ("Box_Latch",) + spot(zx, at(BOOTH, 1.0, 0, 30), 0.9, 0, -22, 150, 100),
    [9, 3],  # nine o'clock: the fireworks poster on the front door
    frames(("end_1", 0.5, "unlock"), ("end_2", 0.6, "bird"), ("end_3", 0.7, "door"), ("end_4", 0.9, "notes")),
    "Room_01_01", behaviour="Finch_01_01_01_Manager",
    extra=[picture("HandHour", "hand_hour", cx, cy, 200, 200), picture("HandMinute", "hand_minute", cx, cy, 200, 200)]))

# ---- Room_02: the shutter wall
rooms.append(room("Room_02", "room_02", {
    "type": "Finch_02_Manager", "beforeSprite": sprite("room_02"), "after1Sprite": sprite("room_02_open"),
    "after2Sprite": sprite("room_02_ladder"), "zoomBefore": "./Zoom_Socket", "zoomAfter": "./Zoom_Pier"},
    [zoom("Zoom_Socket", *CRANK_SOCKET, 100, 110, "Room_02_01"),
     zoom("Zoom_Pier", SHUTTER[0], SHUTTER[1] - 20, 300, 320, "Room_05", active=False),
     zoom("Zoom_Hatch", *HATCH, 130, 100, "Room_02_02")],
    left="Room_01", right="Room_03"))

rooms.append(closeup("Room_02_01", "room_02_01", use_room(
    "Item006", "room_02_01", "room_02_01_crank", "Use_Socket",
    frames(("shutter_1", 0.3, "key"), ("shutter_2", 0.3, "door"), ("shutter_3", 0.3))),
    "Room_02", [hotspot("Use_Socket", 0, 0, 220, 220, "switch")]))

zh = ZOOM_HATCH
rooms.append(closeup("Room_02_02", "room_02_02", use_room(
    "Item022", "room_02_02", "room_02_02_ladder", "Use_Ladder", after_input="Zoom_Loft"),
    "Room_02",
    [hotspot("Use_Ladder", *zh.at(HATCH[0], HATCH[1] - 120), 240, 220, "ladder"),
     zoom("Zoom_Loft", *zh.rect(*HATCH, 130, 100), "Room_02_02_01", active=False)]))

rooms.append(closeup("Room_02_02_01", "room_02_02_01", get_room("Item023", "room_02_02_01", "room_02_02_01_empty", "Get_Wick"),
    "Room_02_02",
    [hotspot("Get_Wick", LOFT_WICK[0], LOFT_WICK[1] + 10, 160, 130, "pickup"),
     zoom("Zoom_Trunk", LOFT_TRUNK[0], LOFT_TRUNK[1] + 10, 230, 150, "Room_02_02_01_01")]))

zt = ZOOM_TRUNK
rooms.append(closeup("Room_02_02_01_01", "room_02_02_01_01", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_02_02_01_01"), "openButton": "./Open_Trunk",
    "openAnimeParam": [],
    "getParam": get_param("Item024", "room_02_02_01_01_open", "room_02_02_01_01_empty", "Get_Oil")},
    "Room_02_02_01",
    [hotspot("Open_Trunk", *spot(zt, LOFT_TRUNK, 1.0, 0, 10, 500, 240), "lid"),
     hotspot("Get_Oil", *spot(zt, LOFT_TRUNK, 1.0, 10, -30, 220, 220), "pickup", active=False)]))

# ---- Room_03: the front doors and the prize counter
horse_spot = lambda colour: CAROUSEL_SPOTS[{"brass": "right", "plum": "left"}[colour]]


def horse_overlays(view_zoom, suffix):
    """The two found horses on their poles, each shown once put back."""
    out = []
    for colour, item in (("brass", "Item009"), ("plum", "Item010")):
        lx, ly, s = horse_spot(colour)
        x, y = at(CAROUSEL, CAROUSEL_SCALE, lx, ly)
        if view_zoom:
            x, y = view_zoom.at(x, y)
        k = view_zoom.s if view_zoom else 1.0
        size = round(240 * s * CAROUSEL_SCALE * k)
        out.append(overlay("Horse_%s" % colour.title(), "horse_%s_%s" % (colour, suffix), x, y, size, size, item=item))
    return out


rooms.append(room("Room_03", "room_03", {
    "type": "Finch_03_Manager", "beforeSprite": sprite("room_03"), "afterSprite": sprite("room_03_cap"),
    "after2Sprite": sprite("room_03_full")},
    horse_overlays(None, "wall") +
    [zoom("Zoom_Counter", CAROUSEL[0], CAROUSEL[1] + 30, 150, 150, "Room_03_01"),
     zoom("Zoom_Poster", *POSTER, 96, 120, "Room_03_02"),
     zoom("Zoom_Viewer", VIEWER[0], VIEWER[1], 110, 100, "Room_03_03")],
    left="Room_02", right="Room_04"))

zc = ZOOM_COUNTER
carousel_rect = spot(zc, CAROUSEL, CAROUSEL_SCALE, 0, -70, 300, 320)
spin_rect = spot(zc, CAROUSEL, CAROUSEL_SCALE, 0, -95, 300, 230)
drawer = spot(zc, CAROUSEL, CAROUSEL_SCALE, 0, 12, 0, 0)[:2]
# With both horses back the carousel's base drawer springs open: the kiosk's
# key lies in it (a library get behaviour on its own node, shown once both
# horses are used).
carousel_drawer = node("HorseGate", components=[{"type": "StateOverlay", "usedItem": "Item009", "target": "./Both"}],
    children=[node("Both", active=False, components=[
        {"type": "StateOverlay", "usedItem": "Item010", "target": "./Drawer"}], children=[
        node("Drawer", active=False, components=[{
            "type": "GetRoomManager", "getParam": {"ItemType": "Item011", "GetButton": "./Get_Key"},
            "beforeInputUI": "./KeyIn", "afterInputUI": "./KeyOut"}], children=[
            picture("KeyIn", "drawer_key", drawer[0], drawer[1] - 12, 240, 120, active=False),
            picture("KeyOut", "drawer_empty", drawer[0], drawer[1] - 12, 240, 120, active=False),
            hotspot("Get_Key", drawer[0], drawer[1] - 20, 160, 92, "key")])])])
rooms.append(closeup("Room_03_01", "room_03_01", {
    "type": "Finch_03_01_Manager",
    "getParam": get_param("Item007", "room_03_01", "room_03_01_empty", "Get_Cap"),
    "afterInputUI": "./Zoom_Carousel", "animeButton": "./Spin",
    "animeToy": frames(("spin_1", 0.4, "notes"), ("spin_2", 0.4), ("spin_3", 0.4), ("spin_4", 0.4), ("room_03_01_full", 0.2)),
    "after2Sprite": sprite("room_03_01_full")},
    "Room_03",
    horse_overlays(zc, "counter") +
    [hotspot("Get_Cap", *spot(zc, CAROUSEL, CAROUSEL_SCALE, 0, CAP_ON_COUNTER_Y - 10, 330, 240), "pickup"),
     zoom("Zoom_Carousel", *carousel_rect, "Room_03_01_01", active=False),
     hotspot("Spin", *spin_rect, "notes", active=False),
     carousel_drawer]))

zk = ZOOM_CAROUSEL
rooms.append(closeup("Room_03_01_01", "room_03_01_01", {
    "type": "Finch_03_01_01_Manager",
    "useParam": use_param("Item009", "room_03_01_01", "room_03_01_01_full", "Use_Horse"),
    "destinationRoom": room_path("Room_03_01"),
    "animeLast": frames(("carousel_spin_1", 0.4, "notes"), ("carousel_spin_2", 0.4), ("carousel_spin_3", 0.4),
                        ("carousel_spin_4", 0.4), ("room_03_01_01_full", 0.3))},
    "Room_03_01",
    horse_overlays(zk, "carousel") +
    [hotspot("Use_Horse", *spot(zk, CAROUSEL, CAROUSEL_SCALE, 0, -70, 600, 460), "input")]))

rooms.append(closeup("Room_03_02", "room_03_02", still(picture_name="room_03_02"), "Room_03"))
zv = ZOOM_VIEWER
rooms.append(closeup("Room_03_03", "room_03_03", still(picture_name="room_03_03"), "Room_03",
    [zoom("Zoom_Eyepiece", *spot(zv, VIEWER, 0.9, 0, -69, 220, 130), "Room_03_03_01")]))
rooms.append(closeup("Room_03_03_01", "viewer_card_1", {
    "type": "Finch_03_03_01_Manager", "toyImages": Flow([sprite("viewer_card_%d" % i) for i in range(1, 6)]),
    "toyButton": "./Turn_Card"},
    "Room_03_03", [hotspot("Turn_Card", 0, 30, 560, 520, "paper")]))

# ---- Room_04: the photo booth, the Laughing Sailor, the claw machine
rooms.append(room("Room_04", "room_04", {
    "type": "GetAfterFlagRoomManager", "flagParam": flag_param("LogicFlag008", "room_04"),
    "getParam": {"ItemType": "Item009", "BeforeSprite": sprite("room_04_won"), "AfterSprite": sprite("room_04_taken")}},
    [overlay("SailorCap", "sailor_case_cap", *SAILOR_CASE, 200, 450, item="Item007"),
     overlay("SailorDone", "sailor_case_done", *SAILOR_CASE, 200, 450, item="Item008"),
     zoom("Zoom_Photo", PHOTO_BOOTH[0] + 9, PHOTO_BOOTH[1], 130, 320, "Room_04_02"),
     zoom("Zoom_Case", SAILOR_CASE[0], SAILOR_CASE[1] + 10, 180, 400, "Room_04_01"),
     zoom("Zoom_Claw", CLAW_MACHINE[0], CLAW_MACHINE[1], 130, 380, "Room_04_03")],
    left="Room_03", right="Room_01"))

zs = ZOOM_SAILOR
rooms.append(closeup("Room_04_01", "room_04_01", {
    "type": "Finch_04_01_Manager", "defaultSprite": sprite("room_04_01"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag021", "ObjectBeforeClear": "./WantedCard"})],
    "after1Sprite": sprite("room_04_01_cap"), "after2Sprite": sprite("room_04_01_done")},
    "Room_04",
    [picture("WantedCard", "wanted_card", *ZOOM_CASE.at(*at(SAILOR_CASE, 1.0, 0, 172)), 150, 90),
     zoom("Zoom_Sailor", *ZOOM_CASE.rect(SAILOR_CASE[0], SAILOR_CASE[1] + 40, 150, 260), "Room_04_01_01")]))

rooms.append(closeup("Room_04_01_01", "room_04_01_01", {
    "type": "Finch_04_01_01_Manager",
    "useParam1": use_param("Item007", "room_04_01_01", "room_04_01_01_cap", "Use_Head",
                           frames(("sailor_cap_on", 0.4), ("room_04_01_01_cap", 0.2))),
    "useParam2": dict(use_param("Item008", None, "room_04_01_01_done", "Use_Hand",
                                frames(("sailor_laugh_1", 0.3, "bird"), ("sailor_laugh_2", 0.3), ("sailor_laugh_1", 0.3),
                                       ("sailor_laugh_2", 0.3)), flag="LogicFlag021", remove=True),
                      ItemGotAfterUsed="Item018")},
    "Room_04_01",
    [hotspot("Use_Head", *spot(zs, SAILOR_CASE, 1.0, *[v * SAILOR_SCALE for v in SAILOR_HEAD], 200, 200), "item"),
     hotspot("Use_Hand", *spot(zs, SAILOR_CASE, 1.0, *[v * SAILOR_SCALE for v in SAILOR_HAND], 170, 170), "glass")]))

zp = ZOOM_PHOTO
rooms.append(closeup("Room_04_02", "room_04_02", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_04_02"), "openButton": "./Open_Curtain",
    "openAnimeParam": [], "getParam": get_param("Item006", "room_04_02_open", "room_04_02_empty", "Get_Crank")},
    "Room_04",
    [hotspot("Open_Curtain", *spot(zp, PHOTO_BOOTH, 1.0, 0, -20, 250, 440), "paper"),
     hotspot("Get_Crank", *spot(zp, PHOTO_BOOTH, 1.0, 4, 40, 160, 130), "pickup", active=False)]))

zm = ZOOM_CLAW
claw = node("Carriage", CLAW_COLUMNS[0], 0, None, None, None, [
    picture("Rail", "picker_rail", 0, zm.at(*at(CLAW_MACHINE, 1.0, 0, -30))[1] - 4, 60, 340),
    node("Head", 0, CLAW_ROWS[0] + 30, None, None, None, [picture("HeadPicture", "picker_head", 0, 0, 80, 80)])])
rooms.append(closeup("Room_04_03", "room_04_03", {
    "type": "RoomGetItemAfterLogicManager",
    "getParam": get_param("Item009", "room_04_03_won", "room_04_03_empty", "Get_Horse"),
    "logicCheckButton": "./ClawInput/Grab", "flagType": "LogicFlag008", "beforeImage": sprite("room_04_03"),
    "inputUI": "./ClawInput"},
    "Room_04",
    [node("ClawInput", children=[
        claw,
        logic_dial("Across", *CLAW_BUTTONS[0], 92, 92, "MoveLogicButton",
                   {"targetTransform": "../Carriage", "movePositions": Flow([Flow([x, 0, 0]) for x in CLAW_COLUMNS])}),
        logic_dial("UpDown", *CLAW_BUTTONS[1], 92, 92, "MoveLogicButton",
                   {"targetTransform": "../Carriage/Head",
                    "movePositions": Flow([Flow([0, y + 30, 0]) for y in CLAW_ROWS])}),
        answer_check("Grab", CLAW_BUTTONS[2] + (92, 92), "LogicFlag008", ["Across", "UpDown"], [2, 1])]),
     hotspot("Get_Horse", *spot(zm, CLAW_MACHINE, 1.0, 0, 160, 130, 90), "pickup", active=False)]))

# ================================================================ the pier

# ---- Room_05: the arcade's back door and the capsule machine
rooms.append(room("Room_05", "room_05", {
    "type": "UseAfterFlagRoomManager", "flagParam": flag_param("LogicFlag006", "room_05"),
    "useParam": {"ItemType": "Item002", "BeforeSprite": sprite("room_05_open"), "AfterSprite": sprite("room_05_lit")}},
    [zoom("Zoom_Inside", BACK_DOOR[0] + 16, BACK_DOOR[1], 140, 330, "Room_02"),
     zoom("Zoom_Capsule", CAPSULE_MACHINE[0], CAPSULE_MACHINE[1] + 60, 180, 420, "Room_05_03")],
    left="Room_09", right="Room_06"))

zc = ZOOM_CAPSULE
panel = spot(zc, CAPSULE_MACHINE, 1.0, -52, 44, 0, 0)[:2]
rooms.append(closeup("Room_05_03", "room_05_03", {
    "type": "Finch_05_03_Manager",
    "useParam": use_param("Item002", "room_05_03", "room_05_03_lit", "PanelOpen/Use_Bulb", frames(("room_05_03_lit", 0.3))),
    "afterInputUI": "./PanelOpen/Bulb",
    "logicParam": FlowMap({"LogicFlag": "LogicFlag006", "ObjectBeforeClear": "./Zoom_Panel", "ObjectAfterClear": "./PanelOpen"})},
    "Room_05",
    [zoom("Zoom_Slot", *spot(zc, CAPSULE_MACHINE, 1.0, 10, -26, 170, 150), "Room_05_03_01"),
     zoom("Zoom_Panel", *panel, 100, 90, "Room_05_03_02"),
     picture("PanelOpen", "panel_open", *panel, 140, 120, active=False, children=[
         picture("Bulb", "panel_bulb", 0, 0, 140, 120, active=False),
         hotspot("Use_Bulb", 0, 0, 110, 100, "switch")])]))

zs = ZOOM_SLOT
rooms.append(closeup("Room_05_03_01", "room_05_03_01", {
    "type": "Finch_05_03_01_Manager",
    "useParam": dict(use_param("Item016", "room_05_03_01", "room_05_03_01_used", "Use_Coin",
                               frames(("coin_1", 0.3, "input"), ("coin_2", 0.3, "switch"), ("coin_3", 0.5, "pickup"))),
                     ItemGotAfterUsed="Item025"),
    "animeButton": "./Turn_Handle",
    "animeToyList": frames(("handle_1", 0.25), ("handle_2", 0.25), ("handle_3", 0.25), ("room_05_03_01_used", 0.2))},
    "Room_05_03",
    [hotspot("Use_Coin", *spot(zs, CAPSULE_MACHINE, 1.0, 0, -41, 200, 120), "input"),
     hotspot("Turn_Handle", *spot(zs, CAPSULE_MACHINE, 1.0, 0, -10, 200, 180), "switch", active=False)]))

zp = ZOOM_PANEL
gem_x = lambda k: zp.at(*at(CAPSULE_MACHINE, 1.0, -52 + (-42 + 28 * k) * 0.4, 44))
GEMS = ["#1E9A93", "#EE6A52", "#8C5C9C", "#E6A838"]  # teal, coral, plum, brass
rooms.append(logic_room(
    "Room_05_03_02", "Room_05_03", "room_05_03_02", "LogicFlag006", "PanelInput",
    [logic_dial("Gem_%d" % (k + 1), *gem_x(k), 96, 96, "ColorLogicButton", {"colorImage": ".", "colors": Flow(GEMS)},
                "gem") for k in range(4)],
    ("Panel_Latch",) + zp.at(*at(CAPSULE_MACHINE, 1.0, -52, 44 + 26 * 0.4)) + (200, 92),
    [1, 3, 0, 2],  # coral, brass, teal, plum: the carousel's lamp
    frames(("panel_1", 0.3, "unlock"), ("panel_2", 0.3)), "Room_05_03"))

# ---- Room_06: the kiosk and the lost-property lockers
lock_main = at(LOCKERS, 1.0, 80, 106)
rooms.append(room("Room_06", "room_06", {
    "type": "FlagAfterUseRoomManager",
    "useParam": {"ItemType": "Item011", "BeforeSprite": sprite("room_06"), "AfterSprite": sprite("room_06_hatch")},
    "flagParam": flag_param("LogicFlag010", after="room_06_grille")},
    [zoom("Zoom_Hatch", *at(KIOSK, 1.0, 0, -5), 220, 140, "Room_06_02"),
     zoom("Zoom_FishBoard", *FISH_BOARD, 110, 100, "Room_06_03"),
     switch("GrilleSwitch", "LogicFlag010", "Zoom_Grille", "Zoom_Locker", [
         zoom("Zoom_Grille", LOCKERS[0] - 20, LOCKERS[1], 190, 300, "Room_06_01", active=False),
         zoom("Zoom_Locker", *at(LOCKERS, 1.0, 80, 78), 90, 150, "Room_06_04", active=False)]),
     switch("LockSwitch", "LogicFlag012", after="LockOpen", children=[
         picture("LockOpen", "lock_open_small", *lock_main, 40, 28, active=False)])],
    left="Room_05", right="Room_07"))

rooms.append(closeup("Room_06_01", "room_06_01", use_room(
    "Item017", "room_06_01", "room_06_01_open", "Use_Padlock", frames(("grille_1", 0.3, "door")), flag="LogicFlag010"),
    "Room_06", [hotspot("Use_Padlock", 0, 0, 200, 220, "unlock")]))

zh = ZOOM_KIOSK_HATCH
inside = lambda lx, ly, s: zh.at(*at(KIOSK, 1.0, lx, ly))
rooms.append(closeup("Room_06_02", "room_06_02", use_room(
    "Item011", "room_06_02", "room_06_02_open", "Use_HatchLock", after_input="Inside"),
    "Room_06",
    [hotspot("Use_HatchLock", *spot(zh, KIOSK, 1.0, 60, 30, 130, 140), "unlock"),
     node("Inside", active=False, children=[
         zoom("Zoom_Till", *inside(-46, 4, 0.6), 140, 110, "Room_06_02_02"),
         zoom("Zoom_Drawer", *inside(40, 30, 0.6), 150, 90, "Room_06_02_01"),
         zoom("Zoom_Tin", *inside(64, 6, 0.45), 110, 100, "Room_06_02_03")])]))


def kiosk_box(name, view, picture_base, item, opener, getter, sound, opener_rect, getter_rect):
    rooms.append(closeup(name, picture_base, {
        "type": "GetAfterOpenRoomManager", "defaultSprite": sprite(picture_base), "openButton": "./" + opener,
        "openAnimeParam": [], "getParam": get_param(item, picture_base + "_open", picture_base + "_empty", getter)},
        "Room_06_02",
        [hotspot(opener, *opener_rect, sound), hotspot(getter, *getter_rect, "pickup", active=False)]))


kiosk_box("Room_06_02_01", ZOOM_DRAWER, "room_06_02_01", "Item012", "Open_Drawer", "Get_Wrench", "drawer",
          (0, 0, 420, 220), (0, -90, 300, 150))
kiosk_box("Room_06_02_02", ZOOM_TILL, "room_06_02_02", "Item013", "Open_Till", "Get_Penny", "drawer",
          (0, 40, 420, 300), (0, -150, 220, 130))
kiosk_box("Room_06_02_03", ZOOM_TIN, "room_06_02_03", "Item014", "Open_Tin", "Get_Magnet", "lid",
          (0, 0, 380, 240), (0, 30, 200, 160))

rooms.append(closeup("Room_06_03", "room_06_03", still(picture_name="room_06_03"), "Room_06"))

zl = ZOOM_LOCKER
door = spot(zl, LOCKERS, 1.0, 80, 78, 0, 0)[:2]
lock = spot(zl, LOCKERS, 1.0, 80, 106, 0, 0)[:2]
rel = lambda p, origin: (p[0] - origin[0], p[1] - origin[1])
rooms.append(closeup("Room_06_04", "room_06_04", {
    "type": "Finch_06_04_Manager", "closeSprite": sprite("room_06_04"),
    "useParam": use_param("Item003", "room_06_04_open", "room_06_04_pair", "Use_Boot"),
    "zoomLogic": "./Zoom_Lock", "zoomIcon": "./Zoom_BoxShelf", "openButton": "./Open_Locker"},
    "Room_06",
    [hotspot("Open_Locker", *door, 210, 400, "", active=False) | {"children": [
        picture("LockHanging", "lock_open", *rel(lock, door), 120, 80)]},
     zoom("Zoom_Lock", *lock, 130, 100, "Room_06_04_02") | {"children": [picture("LockShut", "lock_shut", 0, 0, 120, 80)]},
     hotspot("Use_Boot", *spot(zl, LOCKERS, 1.0, 80, 112, 200, 120), "item", active=False),
     zoom("Zoom_BoxShelf", *spot(zl, LOCKERS, 1.0, 80, 40, 190, 130), "Room_06_04_01", active=False)]))

rooms.append(closeup("Room_06_04_01", "room_06_04_01", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_06_04_01"), "openButton": "./Open_Box",
    "openAnimeParam": [], "getParam": get_param("Item008", "room_06_04_01_open", "room_06_04_01_empty", "Get_Spyglass")},
    "Room_06_04",
    [hotspot("Open_Box", 0, -20, 600, 300, "lid"), hotspot("Get_Spyglass", 0, 40, 380, 160, "pickup", active=False)]))

zq = ZOOM_LOCKER_LOCK
FACES = ["face_anchor", "face_shell", "face_star", "face_fish"]
rooms.append(logic_room(
    "Room_06_04_02", "Room_06_04", "room_06_04_02", "LogicFlag012", "LockInput",
    [dial("Wheel_%d" % (k + 1), *zq.at(*at(LOCKERS, 1.0, 80 + (-30 + 30 * k) * 0.3, 106)), FACES, size=92) for k in range(3)],
    ("Lock_Bar",) + zq.at(*at(LOCKERS, 1.0, 80, 106 + 33 * 0.3)) + (220, 90),
    [1, 2, 0],  # shell, star, anchor: the boot's sole, toe to heel
    frames(("lock_1", 0.4, "unlock")), "Room_06_04"))

# ---- Room_07: the steam calliope and the washstand
rooms.append(room("Room_07", "room_07", flag_room("LogicFlag019", "room_07", "room_07_fired"),
    [overlay("ReaderOpen", "reader_open", *at(CALLIOPE, 1.0, 116, 10), 80, 80, flag="LogicFlag017"),
     overlay("ReaderCard", "reader_card", *at(CALLIOPE, 1.0, 116, 0), 80, 100, item="Item005"),
     zoom("Zoom_Calliope", CALLIOPE[0], CALLIOPE[1] + 40, 280, 380, "Room_07_01"),
     zoom("Zoom_Washstand", WASHSTAND[0], WASHSTAND[1] - 20, 150, 360, "Room_07_03")],
    left="Room_06", right="Room_08"))

zc = ZOOM_CALLIOPE
whistle_tops = [zc.at(*at(CALLIOPE, 1.0, x, -90 - 130 * h - 10)) for x, h in WHISTLES]
PUFF_ORDER = [2, 0, 3, 1]  # steam from whistles 3, 1, 4, 2: the tune
puff_scale = 0.22
rooms.append(closeup("Room_07_01", "room_07_01", {
    "type": "Finch_07_01_Manager",
    "useParam": use_param("Item020", "room_07_01", "room_07_01_fired", "BurnerGate/Ready/Use_Burner",
                          frames(("fire_1", 0.3, "fire"), ("fire_2", 0.4)), flag="LogicFlag019"),
    "smokes": Flow(["./Puff_%d/Steam" % (k + 1) for k in PUFF_ORDER])},
    "Room_07",
    [overlay("ReaderOpen", "reader_open", *zc.at(*at(CALLIOPE, 1.0, 116, 10)), round(80 * zc.s), round(80 * zc.s),
             flag="LogicFlag017"),
     overlay("ReaderCard", "reader_card", *zc.at(*at(CALLIOPE, 1.0, 116, 0)), round(80 * zc.s), round(100 * zc.s),
             item="Item005")] +
    [node("Puff_%d" % (k + 1), x, y + 100 * puff_scale, None, None, None,
          [picture("Steam", "puff", 0, -100, 220, 220, active=False,
                   components=[{"type": "Finch_Smoke_Manager", "defaultPosX": 0}])], scale=puff_scale)
     for k, (x, y) in enumerate(whistle_tops)] +
    [gate("BurnerGate", "LogicFlag018", [hotspot("Use_Burner", *spot(zc, CALLIOPE, 1.0, 10, 70, 150, 120), "fire")]),
     zoom("Zoom_Lamp", *spot(zc, CALLIOPE, 1.0, -100, 70, 110, 110), "Room_07_01_01"),
     zoom("Zoom_Keys", *spot(zc, CALLIOPE, 1.0, 0, -10, 300, 100), "Room_07_01_02"),
     zoom("Zoom_Reader", *spot(zc, CALLIOPE, 1.0, 116, 10, 100, 130), "Room_07_01_03")]))

rooms.append(closeup("Room_07_01_01", "lamp_empty", {
    "type": "UseAfterUseManager",
    "useParam1": use_param("Item023", "lamp_empty", "lamp_wick", "Use_Wick"),
    "useParam2": use_param("Item024", None, "lamp_full", "Use_Oil", frames(("lamp_pour", 0.5), ("lamp_full", 0.2)),
                           flag="LogicFlag018")},
    "Room_07_01", [hotspot("Use_Wick", 0, 40, 260, 220, "item"), hotspot("Use_Oil", 0, 40, 300, 240, "water")]))

zk = ZOOM_KEYS
key_x = [zk.at(*at(CALLIOPE, 1.0, -72 + 48 * k, -10))[0] for k in range(4)]
rooms.append(order_room(
    "Room_07_01_02", parent="Room_07_01", picture_name="room_07_01_02", flag="LogicFlag017", inputs="KeysInput",
    buttons=[("Key_%d" % (k + 1), key_x[k], 10, 118, 150, "OrderButton%d" % (k + 1)) for k in range(4)],
    sound="input", lamps=[(x, 160) for x in (-90, -30, 30, 90)], lamp_picture="lamp", lamp_colours=LAMP_COLOURS,
    check=("Play_Lever", 250, -150, 110, 160),
    answers=["OrderButton%d" % (k + 1) for k in PUFF_ORDER],
    need_items=["Item020"],
    animation=frames(*[("tune_%d" % (i + 1), 0.35, "notes" if i == 0 else None) for i in range(4)]),
    destination="Room_07_01"))

rooms.append(closeup("Room_07_01_03", "room_07_01_03", {
    "type": "UseAfterFlagRoomManager", "flagParam": flag_param("LogicFlag017", "room_07_01_03"),
    "useParam": use_param("Item005", "room_07_01_03_open", "room_07_01_03_card", "Use_Reader",
                          frames(("reader_1", 0.4, "paper"), ("reader_2", 0.5, "notes"), ("reader_3", 0.5)))},
    "Room_07_01", [hotspot("Use_Reader", 0, 30, 220, 300, "paper", active=False)]))

zw = ZOOM_WASHSTAND
pipe = spot(zw, WASHSTAND, 1.0, 0, 120, 0, 0)[:2]
rooms.append(closeup("Room_07_03", "room_07_03", {
    "type": "Finch_07_03_Manager", "closeSprite": sprite("room_07_03"), "beforeSprite": sprite("room_07_03_open"),
    "afterSprite": sprite("room_07_03_freed"), "openButton": "./Open_Cupboard", "zoomWrench": "./Zoom_Pipe"},
    "Room_07",
    [hotspot("Open_Cupboard", pipe[0], pipe[1] + 10, 190, 150, "door"),
     zoom("Zoom_Pipe", pipe[0], pipe[1] + 10, 190, 150, "Room_07_03_03", active=False) | {"children": [
         overlay("WheelOn", "valve_wheel_on", 0, round((104 - 120) * -zw.s) - 10, 60, 60, item="Item015")]},
     zoom("Zoom_Tap", *spot(zw, WASHSTAND, 1.0, 30, -110, 190, 150), "Room_07_03_02")]))

rooms.append(closeup("Room_07_03_02", "room_07_03_02", {
    "type": "Finch_07_03_02_Manager", "defaultSprite": sprite("room_07_03_02"), "waterButton": "./Tap",
    "anime1Param": frames(("tap_dry", 0.3), ("room_07_03_02", 0.2), ("tap_dry", 0.3)),
    "anime2Param": frames(("tap_run_1", 0.3), ("tap_run_2", 0.3), ("tap_run_1", 0.3)),
    "anime3Param": frames(("tap_wash_1", 0.4), ("tap_wash_2", 0.4), ("tap_wash_3", 0.5))},
    "Room_07_03", [hotspot("Tap", 0, 0, 520, 480, "")]))

rooms.append(closeup("Room_07_03_03", "room_07_03_03", {
    "type": "Finch_07_03_03_Manager",
    "useParam1": use_param("Item012", "room_07_03_03", "room_07_03_03_freed", "Use_Cap",
                           frames(("valve_1", 0.3, "key"), ("valve_2", 0.3))),
    "useParam2": use_param("Item015", None, "room_07_03_03_wheel", "Use_Spindle")},
    "Room_07_03",
    [hotspot("Use_Cap", 0, 20, 220, 200, "key"), hotspot("Use_Spindle", 0, 50, 240, 240, "switch")]))

# ---- Room_08: the end of the pier (the counting clue: gulls, boats, buoys)
rooms.append(room("Room_08", "room_08", {
    "type": "UseRoomManager",
    "useParam": {"ItemType": "Item014", "BeforeSprite": sprite("room_08"), "AfterSprite": sprite("room_08_fished")}},
    [zoom("Zoom_Nest", LAMP_POST[0], 290, 130, 110, "Room_08_01"),
     zoom("Zoom_Gap", PLANK_GAP[0], PLANK_GAP[1], 220, 90, "Room_08_03")],
    left="Room_07", right="Room_09"))

zn = ZOOM_NEST
rooms.append(closeup("Room_08_01", "room_08_01", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_08_01"), "openButton": "./Shoo_Gull",
    "openAnimeParam": frames(("gull_1", 0.4), ("room_08_01_open", 0.2)),
    "getParam": get_param("Item010", "room_08_01_open", "room_08_01_empty", "Get_Horse")},
    "Room_08",
    [hotspot("Shoo_Gull", *zn.at(LAMP_POST[0], 308), 300, 200, "bird"),
     hotspot("Get_Horse", *zn.at(LAMP_POST[0], 292), 280, 140, "pickup", active=False)]))

zg = ZOOM_GAP
rooms.append(closeup("Room_08_03", "room_08_03", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item014", "room_08_03", "room_08_03_pulled", "Use_Magnet"),
    "getParam": get_param("Item015", "room_08_03_pulled", "room_08_03_empty", "Get_Wheel")},
    "Room_08",
    [hotspot("Use_Magnet", *zg.rect(*PLANK_GAP, 160, 40), "item"),
     hotspot("Get_Wheel", *zg.at(PLANK_GAP[0] + 10, PLANK_GAP[1] + 30), 200, 200, "pickup", active=False)]))

# ---- Room_09: the boat shed and the bandstand with its jukebox
rooms.append(room("Room_09", "room_09", {
    "type": "UseAfterFlagRoomManager", "flagParam": flag_param("LogicFlag007", "room_09"),
    "useParam": {"ItemType": "Item001", "BeforeSprite": sprite("room_09_unlocked"), "AfterSprite": sprite("room_09_playing")}},
    [overlay("ShedUnbarred", "shed_unbarred", *at(BOAT_SHED, 1.0, 0, 16), 180, 320, flag="LogicFlag022"),
     overlay("ShedOpen", "shed_open", *at(BOAT_SHED, 1.0, 0, 16), 180, 320, flag="LogicFlag015"),
     zoom("Zoom_ShedDoor", BOAT_SHED[0], BOAT_SHED[1] - 20, 160, 320, "Room_09_02"),
     zoom("Zoom_Jukebox", JUKEBOX[0], JUKEBOX[1] + 6, 140, 250, "Room_09_03")],
    left="Room_08", right="Room_05"))

zd = ZOOM_SHED_DOOR
# The bar over the flag buttons, the lantern hanging from it: a library use
# behaviour on a node of its own (the room's behaviour is the door's). The
# boat hook brings both down: the lantern into the inventory.
bar = node("Bar", components=[{
    "type": "UseRoomManager",
    "useParam": dict(use_param("Item018", None, None, "Use_Hook", flag="LogicFlag022"), ItemGotAfterUsed="Item019"),
    "beforeInputUI": "./Board", "afterInputUI": "./Zoom_Flags"}], children=[
    picture("Board", "shed_board", *spot(zd, BOAT_SHED, 1.0, 0, -100, 0, 0)[:2], 400, 220),
    hotspot("Use_Hook", *spot(zd, BOAT_SHED, 1.0, 0, -90, 380, 200), "door"),
    zoom("Zoom_Flags", *spot(zd, BOAT_SHED, 1.0, 0, -40, 300, 140), "Room_09_02_01", active=False)])
rooms.append(closeup("Room_09_02", "room_09_02", flag_room(
    "LogicFlag015", "room_09_02", "room_09_02_open", beforeInputUI="./Bar", afterInputUI="./Zoom_Inside"),
    "Room_09",
    [bar, zoom("Zoom_Inside", *spot(zd, BOAT_SHED, 1.0, 0, 20, 290, 420), "Room_09_02_02", active=False)]))

zf = ZOOM_FLAGS
flag_x = lambda k: zf.at(*at(BOAT_SHED, 1.0, (-150 + 100 * k) * 0.35, -40))[0]
rooms.append(order_room(
    "Room_09_02_01", parent="Room_09_02", picture_name="room_09_02_01", flag="LogicFlag015", inputs="FlagsInput",
    buttons=[("Flag_%s" % f.title(), flag_x(k), 0, 130, 110, "OrderButton%d" % (k + 1)) for k, f in enumerate(
        ["coral", "teal", "brass", "plum"])],
    sound="input", lamps=[(zf.at(*at(BOAT_SHED, 1.0, (-60 + 40 * k) * 0.35, -40 - 82 * 0.35))[0],
                           zf.at(*at(BOAT_SHED, 1.0, 0, -40 - 82 * 0.35))[1]) for k in range(4)],
    lamp_picture="lamp", lamp_colours=LAMP_COLOURS,
    check=("Bell_Push",) + zf.at(*at(BOAT_SHED, 1.0, 0, -40 + 96 * 0.35)) + (150, 110),
    answers=["OrderButton3", "OrderButton1", "OrderButton4", "OrderButton2"],  # brass, coral, plum, teal: the viewer
    animation=frames(("shed_door_1", 0.3, "unlock"), ("shed_door_2", 0.4, "door")), destination="Room_09_02_02"))

rooms.append(closeup("Room_09_02_02", "room_09_02_02", {
    "type": "Finch_09_02_02_Manager", "beforeSprite": sprite("room_09_02_02"), "zoomLadder": "./Zoom_LadderBox",
    "useParam": use_param("Item004", "room_09_02_02_bell", "room_09_02_02_rung", "BellGate/Ready/Use_Bell",
                          frames(("bell_1", 0.3, "chime"), ("bell_2", 0.3, "chime"), ("bell_3", 0.4)))},
    "Room_09_02",
    [zoom("Zoom_LadderBox", SHED_BOX[0], SHED_BOX[1], 340, 120, "Room_09_02_02_01"),
     gate("BellGate", "LogicFlag016", [hotspot("Use_Bell", SHED_BELL[0], SHED_BELL[1] - 20, 200, 220, "chime")])]))

zx = ZOOM_LADDER_BOX
SIZES = [[0.45, 0.45, 1], [0.72, 0.72, 1], [1, 1, 1]]
rooms.append(logic_room(
    "Room_09_02_02_01", "Room_09_02_02", "room_09_02_02_01", "LogicFlag016", "BoxInput",
    [logic_dial("Fish_%d" % (k + 1), x, 0, 170, 120, "ScaleLogicButton",
                {"targetTransform": "./Fish", "scales": Flow([Flow(v) for v in SIZES])},
                children=[picture("Fish", "fish_dial", 0, 0, 170, 170)]) for k, x in enumerate(FISH_DIALS)],
    ("Box_Latch",) + zx.at(SHED_BOX[0] + 158, SHED_BOX[1]) + (88, 120),
    [2, 0, 1],  # big, small, middling: the kiosk's board
    frames(("ladderbox_1", 0.4, "unlock"), ("ladderbox_2", 0.5, "ladder")), "Room_09_02_02",
    behaviour="Finch_09_02_02_01_Manager"))

zj = ZOOM_JUKEBOX
rooms.append(closeup("Room_09_03", "room_09_03", {
    "type": "Finch_09_03_Manager", "flagParam": flag_param("LogicFlag007", "room_09_03"), "zoomLogicArea": "./Zoom_Cover",
    "useParam": use_param("Item001", "room_09_03_open", "room_09_03_playing", "Use_Slot",
                          frames(("jukebox_1", 0.3, "item"), ("jukebox_2", 0.5, "notes"), ("room_09_03_playing", 0.3))),
    "zoomIcon": "./Zoom_Record"},
    "Room_09",
    [zoom("Zoom_Cover", *spot(zj, JUKEBOX, 1.0, 0, 72, 220, 130), "Room_09_03_01"),
     hotspot("Use_Slot", *spot(zj, JUKEBOX, 1.0, 0, 66, 200, 120), "item", active=False),
     zoom("Zoom_Record", *spot(zj, JUKEBOX, 1.0, 0, -46, 200, 140), "Room_09_03_02", active=False)]))

zo = ZOOM_COVER
PIPS = ["pips_%d" % n for n in range(1, 7)]
rooms.append(logic_room(
    "Room_09_03_01", "Room_09_03", "room_09_03_01", "LogicFlag007", "CoverInput",
    [dial("Dial_%s" % n, *zo.at(*at(JUKEBOX, 1.0, (-56 + 56 * k) * 0.4, 72 + 2 * 0.4)), PIPS, size=112)
     for k, n in enumerate(("Gull", "Boat", "Buoy"))],
    ("Cover_Latch",) + zo.at(*at(JUKEBOX, 1.0, 0, 72 + 50 * 0.4)) + (180, 90),
    [2, 1, 3],  # three gulls, two boats, four buoys at the end of the pier
    frames(("cover_1", 0.4, "unlock")), "Room_09_03"))

rooms.append(closeup("Room_09_03_02", "room_09_03_02", {
    "type": "UseRoomManager",
    "useParam": {"ItemType": "Item001", "BeforeSprite": sprite("room_09_03_02"), "AfterSprite": sprite("room_09_03_02_playing")}},
    "Room_09_03"))


def dialog_button(name, picture_name, op, x=190, y=-190):
    return node(name, x, y, 100, 100, [
        {"type": "Image", "sprite": sprite(picture_name)},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "FinchItemDialog." + op})]}], active=False)


HEADER = """# Stage Finch: the pier arcade on the last night of summer.
# The rooms, hot spots, puzzles and pictures follow
# assets/stages/finch/DESIGN.md; this file is made by
# assets/stages/finch/make_scene.py (edit that, then run `make stages`).
#
# The hall's walls 01 to 04 in a ring, the pier's 05 to 09 in another; the
# shutter (Room_02) and the back door (Room_05) lead between them. Every
# close-up goes back to its parent. Hot-spot rectangles are in room-view
# coordinates (720 x 720, y up).
"""
save_scene(HEADER, stage_scene(
    settings("FinchOriginalManager", "Finch"), first_room="Room_01_01", item_icons=icons(ITEMS), rooms=rooms,
    item_dialog={"FinchItemDialog": {
        "itemImage": "./Panel/Picture",
        "closeUpImages": closeups(ITEMS),
        "openCapsuleButton": "./Panel/OpenCapsule",
        "openCapsuleAnimeList": frames(("capsule_open_1", 0.3), ("capsule_open_2", 0.3), ("capsule_open_3", 0.3)),
        "fireMatchButton": "./Panel/FireMatch",
        "fireMatchAnimeList": frames(("lantern_light_1", 0.3, "match"), ("lantern_light_2", 0.3), ("lantern_light_3", 0.4, "fire")),
        "openLadderButton": "./Panel/OpenLadder",
        "openLadderAnimeList": frames(("ladder_open_1", 0.25), ("ladder_open_2", 0.25), ("ladder_open_3", 0.25)),
        "bootZoomButton": "./Panel/TurnBoot"}},
    item_dialog_buttons=[dialog_button("OpenCapsule", "btn_twist", "OpenCapsule"),
                         dialog_button("FireMatch", "btn_strike", "FireMatch"),
                         dialog_button("OpenLadder", "btn_unfold", "OpenLadder"),
                         dialog_button("TurnBoot", "btn_turn", "ZoomBoot")]))
