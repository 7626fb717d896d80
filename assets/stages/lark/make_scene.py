#!/usr/bin/env python3
"""Writes assets/scenes/lark.yaml from the room list below (the layout of
assets/stages/lark/DESIGN.md). Run from anywhere: python3 make_scene.py
Hot-spot rectangles are (x, y, w, h) in room-view coordinates, y up."""
import os, sys
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
# helpers
import yaml

R = "/GameView/Game/GamePanel/Rooms/"

class Flow(list): pass
class FlowMap(dict): pass

def _flow_list(dumper, data):
    return dumper.represent_sequence('tag:yaml.org,2002:seq', data, flow_style=True)
def _flow_map(dumper, data):
    return dumper.represent_mapping('tag:yaml.org,2002:map', data.items(), flow_style=True)

class D(yaml.SafeDumper):
    def ignore_aliases(self, data): return True
D.add_representer(Flow, _flow_list)
D.add_representer(FlowMap, _flow_map)
D.add_representer(dict, lambda d, m: d.represent_mapping('tag:yaml.org,2002:map', m.items(), flow_style=False))

# Hot spots are invisible; --show-hotspots FILE writes a copy of the scene
# with them tinted, to check on screenshots that each lies over its drawing.
SHOW = "--show-hotspots" in sys.argv
CLEAR = "#FF00FF70" if SHOW else "#FFFFFF00"

def node(name, x=0, y=0, w=None, h=None, comps=None, children=None, active=True, scale=None):
    n = {"name": name}
    if not active: n["active"] = False
    if x or y: n["position"] = Flow([x, y])
    if scale is not None: n["scale"] = Flow([scale, scale])
    if w is not None: n["size"] = Flow([w, h])
    if comps: n["components"] = [FlowMap(c) if isinstance(c, dict) and len(str(c)) < 110 else c for c in comps]
    if children: n["children"] = children
    return n

def hs(name, x, y, w, h, sound="", active=True):
    return node(name, x, y, w, h, [
        {"type": "Image", "color": CLEAR},
        {"type": "Button", "onClick": Flow(["EventButton.OnClicked"])},
        {"type": "EventButton", "clickSound": sound}], active=active)

def zoom(name, x, y, w, h, dest, active=True):
    return node(name, x, y, w, h, [
        {"type": "Image", "color": CLEAR},
        {"type": "Button", "onClick": Flow(["ZoomButton.OnClicked"])},
        {"type": "ZoomButton", "destinationRoom": R + dest}], active=active)

def pic(name, sprite, x, y, w, h, active=True, children=None, extra=None):
    comps = [{"type": "Image", "sprite": "lark/" + sprite, "raycastTarget": False}]
    if extra: comps += extra
    return node(name, x, y, w, h, comps, children, active=active)

def anim(*frames):
    out = []
    for f in frames:
        s, d = f[0], f[1]
        m = FlowMap({"AnimeSprite": "lark/" + s})
        if len(f) > 2 and f[2]: m["Sound"] = f[2]
        m["Duration"] = d
        out.append(m)
    return out

def room(name, sprite, behaviour, children=None, left=None, right=None, down=None):
    rc = {"type": "Room"}
    if left: rc["leftRoom"] = "../" + left
    if right: rc["rightRoom"] = "../" + right
    if down: rc["downRoom"] = "../" + down
    comps = [rc, {"type": "Image", "sprite": "lark/" + sprite}] + ([behaviour] if isinstance(behaviour, dict) else behaviour)
    return node(name, 0, 0, 720, 720, comps, children, active=False)

def sp(s): return "lark/" + s

def closeup(name, sprite, behaviour, parent, children=None):
    return room(name, sprite, behaviour, children, down=parent)

def get(item, before, after, button, sound_anim=None):
    g = {"ItemType": item, "BeforeSprite": sp(before), "AfterSprite": sp(after), "GetButton": "./" + button}
    if sound_anim: g["AnimeParamList"] = sound_anim
    return g

def flag(logic_flag, before=None, after=None):
    f = {"LogicFlag": logic_flag}
    if before: f["BeforeSprite"] = sp(before)
    if after: f["AfterSprite"] = sp(after)
    return FlowMap(f)

def use(item, before, after, button, anime=None, flag=None, remove=True):
    u = {"ItemType": item}
    if before: u["BeforeSprite"] = sp(before)
    if after: u["AfterSprite"] = sp(after)
    u["UseButton"] = "./" + button
    if not remove: u["RemoveItem"] = False
    if flag: u["UsedFlag"] = flag
    if anime: u["AnimeParamList"] = anime
    return u

def note_cluster(name, x, y, scale, notes, active=True):
    """A rising group of notes: one moving node, its pictures side by side."""
    kids = [pic(f"{name}_{i}", s, dx, dy, 120, 120) for i, (s, dx, dy) in enumerate(notes)]
    return node(name, x, 0, None, None, [{"type": "Lark_Musicnotes_Manager", "defaultPosX": x}], kids, active=active, scale=None)
def riser(root, x, y, scale, mover, posx, pictures, active=True):
    """A parent at (x, y) with a scale, holding one rising node (the note
    manager) whose pictures move with it."""
    kids = [pic(f"{mover}_{i}", s, dx, dy, w, w) for i, (s, dx, dy, w) in enumerate(pictures)]
    m = node(mover, posx, -100, None, None, [{"type": "Lark_Musicnotes_Manager", "defaultPosX": posx}], kids, active=active)
    return node(root, x, y, None, None, None, [m], scale=scale)

rooms = []

# ---- Room_01 window wall ----
rooms.append(room("Room_01", "room_01_lark", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag001", "room_01_lark", "room_01")},
    [zoom("Zoom_Coat", -200, 20, 130, 260, "Room_01_01"),
     zoom("Zoom_Window", 20, 110, 240, 240, "Room_01_02"),
     zoom("Zoom_Seat", 20, -200, 300, 130, "Room_01_03"),
     zoom("Zoom_Tin", 205, -10, 110, 100, "Room_01_04")],
    left="Room_05", right="Room_02"))

rooms.append(closeup("Room_01_01", "room_01_01", {
    "type": "GetRoomManager", "getParam": get("Item001", "room_01_01", "room_01_01_empty", "Get_Pocket")},
    "Room_01", [hs("Get_Pocket", 115, -40, 170, 230, "pickup")]))

rooms.append(closeup("Room_01_02", "room_01_02", {
    "type": "Lark_01_02_Manager",
    "animeOpeningParam": anim(("op_01_02_1", 0.3, "bird"), ("op_01_02_2", 0.3), ("op_01_02_3", 0.3),
                              ("op_01_02_4", 0.2), ("op_01_02_5", 0.2), ("op_01_02_6", 0.3)),
    "beforeSprite": sp("room_01_02"), "after1Sprite": sp("room_01_02_mole"),
    "after2Sprite": sp("room_01_02_frost"), "after3Sprite": sp("room_01_02_cow"),
    "zoomMoleButton": "./Zoom_Mole", "zoomIceButton": "./Zoom_Ice"},
    "Room_01",
    [zoom("Zoom_Mole", -170, -90, 150, 130, "Room_01_02_01", active=False),
     zoom("Zoom_Ice", 170, -60, 150, 130, "Room_01_02_02", active=False)]))

# The puffs rise blue, red, green, yellow: the pipes' order.
puffs = [("Blue", 80), ("Red", -240), ("Green", 240), ("Yellow", -80)]
rooms.append(closeup("Room_01_02_01", "room_01_02_01", {
    "type": "Lark_01_02_01_Manager", "defaultSprite": sp("room_01_02_01"),
    "animeList": anim(("mole_1", 0.3), ("mole_2", 0.2), ("mole_3", 0.3)),
    "smokes": Flow([f"./PuffRoot_{c}/Puff_{c}" for c, _ in puffs])},
    "Room_01_02",
    [node(f"PuffRoot_{c}", x, -40, None, None, None,
          [pic(f"Puff_{c}", "puff", 0, -100, 300, 300, active=False,
               extra=[{"type": "Lark_Musicnotes_Manager", "defaultPosX": 0}])], scale=0.3)
     for c, x in puffs]))

rooms.append(closeup("Room_01_02_02", "room_01_02_02", {
    "type": "GetRoomManager", "getParam": get("Item013", "room_01_02_02", "room_01_02_02_empty", "Get_Key")},
    "Room_01_02", [hs("Get_Key", 60, 40, 200, 160, "glass")]))

def dial_room(name, parent, flag, before, item, open_, empty, getbtn, getrect, inputname, dials, sprites,
              check, checkrect, answers):
    dial_nodes = []
    for dn, (x, y) in dials:
        dial_nodes.append(node(dn, x, y, 110, 110, [
            {"type": "Image", "sprite": sp(sprites[0])},
            {"type": "Button", "onClick": Flow(["ImageLogicButton.OnClicked"])},
            {"type": "ImageLogicButton", "clickSound": "input", "sprites": Flow([sp(s) for s in sprites]),
             "buttonImage": "."}]))
    cx, cy, cw, ch = checkrect
    dial_nodes.append(node(check, cx, cy, cw, ch, [
        {"type": "Image", "color": CLEAR},
        {"type": "Button", "onClick": Flow(["LogicCheckBaseButton.OnClicked"])},
        {"type": "LogicCheckBaseButton", "logicFlag": flag,
         "buttons": Flow([f"../{dn}" for dn, _ in dials]), "answers": Flow(answers)}]))
    gx, gy, gw, gh = getrect
    return closeup(name, before, {
        "type": "RoomGetItemAfterLogicManager",
        "getParam": get(item, open_, empty, getbtn),
        "logicCheckButton": f"./{inputname}/{check}", "flagType": flag, "beforeImage": sp(before),
        "inputUI": "./" + inputname},
        parent, [node(inputname, children=dial_nodes), hs(getbtn, gx, gy, gw, gh, "pickup", active=False)])

KNOBS = ["knob_red", "knob_yellow", "knob_blue", "knob_green"]
rooms.append(dial_room("Room_01_03", "Room_01", "LogicFlag004", "room_01_03", "Item004", "room_01_03_open",
                       "room_01_03_empty", "Get_Cloud", (0, 80, 220, 180), "SeatInput",
                       [("Knob_1", (-150, -20)), ("Knob_2", (0, -20)), ("Knob_3", (150, -20))], KNOBS,
                       "Seat_Check", (0, 150, 200, 90), [3, 0, 2]))
rooms.append(dial_room("Room_01_04", "Room_01", "LogicFlag011", "room_01_04", "Item011", "room_01_04_open",
                       "room_01_04_empty", "Get_Cell", (0, 60, 200, 160), "TinInput",
                       [("Shape_1", (-150, -30)), ("Shape_2", (0, -30)), ("Shape_3", (150, -30))],
                       ["shape_moon", "shape_star", "shape_heart", "shape_drop"],
                       "Tin_Check", (0, 150, 160, 90), [0, 1, 2]))
# ---- Room_02 dresser wall ----
rooms.append(room("Room_02", "room_02", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag014", "room_02", "room_02")},
    [zoom("Zoom_Dresser", -150, 10, 220, 500, "Room_02_01"),
     zoom("Zoom_Cupboard", 150, -110, 200, 240, "Room_02_02"),
     zoom("Zoom_Basket", 150, 130, 140, 110, "Room_02_03")],
    left="Room_01", right="Room_03"))

rooms.append(closeup("Room_02_01", "room_02_01", {
    "type": "UseRoomManager", "useParam": use("Item002", "room_02_01", "room_02_01_ladder", "Use_Ladder"),
    "afterInputUI": "./Zoom_DresserTop"},
    "Room_02",
    [hs("Use_Ladder", 0, 70, 360, 300, "ladder"),
     zoom("Zoom_DresserTop", 0, 250, 300, 150, "Room_02_01_01", active=False)]))

rooms.append(closeup("Room_02_01_01", "room_02_01_01", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sp("room_02_01_01"), "openButton": "./Open_Dome",
    "openAnimeParam": anim(("dome_1", 0.2), ("dome_2", 0.2), ("dome_3", 0.2)),
    "getParam": get("Item007", "room_02_01_01_open", "room_02_01_01_empty", "Get_Cheese")},
    "Room_02_01",
    [zoom("Zoom_DollHouse", 170, 40, 240, 300, "Room_02_01_01_01"),
     hs("Open_Dome", -170, 0, 220, 220, "glass"),
     hs("Get_Cheese", -170, -20, 200, 160, "pickup", active=False)]))

rooms.append(closeup("Room_02_01_01_01", "room_02_01_01_01", {
    "type": "Lark_02_01_01_01_Manager", "beforeSprite": sp("room_02_01_01_01"),
    "after1Sprite": sp("room_02_01_01_01_fed"), "after2Sprite": sp("room_02_01_01_01_gone")},
    "Room_02_01_01",
    [zoom("Zoom_Dining", 0, -20, 420, 130, "Room_02_01_01_01_01"),
     zoom("Zoom_Study", 0, 170, 300, 170, "Room_02_01_01_01_02")]))

rooms.append(closeup("Room_02_01_01_01_01", "room_02_01_01_01_01", {
    "type": "Lark_02_01_01_01_01_Manager",
    "zoomDishArea": "./Zoom_Plate", "balloonL": "./BalloonL", "balloonR": "./BalloonR",
    "talkButton": "./Talk_Pair",
    "useParam1": use("Item007", "room_02_01_01_01_01", "room_02_01_01_01_01_fed", "Use_Mouse",
                     anim(("mouse_eat_1", 0.3), ("mouse_eat_2", 0.2), ("mouse_eat_3", 0.3))),
    "useParam2": use("Item008", None, "room_02_01_01_01_01_gone", "Use_Mole",
                     anim(("mole_glasses_1", 0.3), ("mole_glasses_2", 0.3), ("mole_glasses_3", 0.2))),
    "destRoom": R + "Room_02_01_01_01_02"},
    "Room_02_01_01_01",
    [hs("Use_Mouse", -170, 40, 220, 260, "eat"),
     hs("Use_Mole", 170, 40, 220, 260, "glass"),
     hs("Talk_Pair", 0, 230, 320, 100, ""),  # the speech dots above the pair
     pic("BalloonL", "balloon_cheese", -170, 250, 180, 130, active=False),
     pic("BalloonR", "balloon_glasses", 170, 250, 180, 130, active=False),
     zoom("Zoom_Plate", -170, -150, 200, 110, "Room_02_01_01_01_01_01", active=False)]))

rooms.append(closeup("Room_02_01_01_01_01_01", "room_02_01_01_01_01_01", {
    "type": "GetRoomManager",
    "getParam": get("Item006", "room_02_01_01_01_01_01", "room_02_01_01_01_01_01_empty", "Get_Cog")},
    "Room_02_01_01_01_01", [hs("Get_Cog", 80, 40, 200, 180, "pickup")]))

rooms.append(closeup("Room_02_01_01_01_02", "room_02_01_01_01_02", {
    "type": "Lark_02_01_01_01_02_Manager", "defaultSprite": sp("room_02_01_01_01_02"),
    "afterSprite": sp("room_02_01_01_01_02_open"), "beforeInputUI": "./StudyBefore",
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag008", "ObjectBeforeClear": "./StudyBefore/Case_Closed",
                             "ObjectAfterClear": "./StudyBefore/Case_Open"})]},
    "Room_02_01_01_01",
    [node("StudyBefore", children=[
        pic("Case_Closed", "case_closed", 150, 60, 200, 150),
        pic("Case_Open", "case_open", 150, 60, 200, 150, active=False),
        zoom("Zoom_Case", 150, 60, 200, 150, "Room_02_01_01_01_02_01")])]))

rooms.append(dial_room("Room_02_01_01_01_02_01", "Room_02_01_01_01_02", "LogicFlag008", "room_02_01_01_01_02_01",
                       "Item008", "room_02_01_01_01_02_01_open", "room_02_01_01_01_02_01_empty", "Get_Specs",
                       (0, 90, 260, 160), "CaseInput",
                       [("Wheel_1", (-150, -20)), ("Wheel_2", (0, -20)), ("Wheel_3", (150, -20))], KNOBS,
                       "Case_Check", (0, 200, 160, 90), [0, 1, 2]))

rooms.append(closeup("Room_02_02", "room_02_02", {
    "type": "UseRoomManager", "useParam": use("Item009", "room_02_02", "room_02_02_open", "Use_Padlock"),
    "afterInputUI": "./Zoom_TinyDoor"},
    "Room_02",
    [hs("Use_Padlock", 0, 40, 200, 200, "unlock"),
     zoom("Zoom_TinyDoor", 0, 40, 220, 220, "Room_02_02_01", active=False)]))

rooms.append(closeup("Room_02_02_01", "room_02_02_01", {
    "type": "Lark_02_02_01_Manager", "defaultImage": sp("room_02_02_01"), "moveButton": "./Move_TinyDoor",
    "animeParam": anim(("passage_1", 0.2), ("passage_2", 0.2)),
    "firstAnimeParam": anim(("passage_1", 0.3), ("passage_dark", 0.3), ("passage_crawl", 0.3), ("passage_2", 0.3)),
    "destinationRoom": R + "Room_02_02_01_01"},
    "Room_02_02", [hs("Move_TinyDoor", 0, 60, 260, 260, "door")]))

FIGS = [sp("fig_cloud_stand"), sp("fig_sun_stand"), sp("fig_frost_stand")]
stands = [(1, -130), (2, 0), (3, 130)]
rooms.append(closeup("Room_02_02_01_01", "room_02_02_01_01", {
    "type": "Lark_02_02_01_01_Manager", "defaultSprite": sp("room_02_02_01_01"),
    "afterSprite": sp("room_02_02_01_01_frost"), "logicFlag": "LogicFlag013",
    "answers": Flow(["Item004", "Item003", "Item005"]),
    "sortParams": [FlowMap({"SortButton": f"./Stand_{i}", "ItemImage": f"./StandImage_{i}",
                            "ItemSprites": Flow(FIGS), "SortLogicFlag": f"LogicFlag03{i}"}) for i, _ in stands],
    "animeParam": anim(("weather_1", 0.3, "chime"), ("weather_2", 0.3), ("weather_3", 0.3)),
    "destinationRoom": R + "Room_01_02"},
    "Room_02_02_01",
    [zoom("Zoom_HouseFront", 0, 240, 240, 120, "Room_02_02_01_01_01"),
     zoom("Zoom_Toy", -230, -210, 160, 120, "Room_02_02_01_01_02"),
     zoom("Zoom_Cubby", 250, -40, 120, 160, "Room_02_02_01_01_03")]
    + [pic(f"StandImage_{i}", "fig_cloud_stand", x, 50, 100, 130, active=False) for i, x in stands]
    + [hs(f"Stand_{i}", x, 40, 110, 130, "input") for i, x in stands]))

rooms.append(closeup("Room_02_02_01_01_01", "room_02_02_01_01_01", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag013", "room_02_02_01_01_01", "room_02_02_01_01_01_frost")},
    "Room_02_02_01_01"))

rooms.append(closeup("Room_02_02_01_01_02", "room_02_02_01_01_02", {
    "type": "Lark_02_02_01_01_02_Manager", "closeSprite": sp("room_02_02_01_01_02"),
    "cell0Sprite": sp("room_02_02_01_01_02_cell0"), "cell1Sprite": sp("room_02_02_01_01_02_cell1"),
    "openButton": "./Open_Lid", "cellButton": "./Use_Cell", "pushButton": "./Push_Toy",
    "animeClose": anim(("toy_close_1", 0.2), ("toy_close_2", 0.2), ("toy_close_3", 0.2)),
    "animeToy": anim(("toy_green", 0.3, "bird"), ("toy_off", 0.1), ("toy_red", 0.3), ("toy_off", 0.1),
                     ("toy_blue", 0.3), ("toy_off", 0.2))},
    "Room_02_02_01_01",
    [hs("Open_Lid", 0, -20, 260, 120, "lid"),
     hs("Use_Cell", 0, -20, 260, 120, "input", active=False),
     hs("Push_Toy", 200, 80, 120, 120, "switch", active=False)]))

rooms.append(closeup("Room_02_02_01_01_03", "room_02_02_01_01_03", {
    "type": "GetRoomManager",
    "getParam": get("Item012", "room_02_02_01_01_03", "room_02_02_01_01_03_empty", "Get_ClockKey")},
    "Room_02_02_01_01", [hs("Get_ClockKey", 0, 40, 200, 200, "key")]))

rooms.append(closeup("Room_02_03", "room_02_03", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sp("room_02_03"), "openButton": "./Open_Basket",
    "openAnimeParam": [],
    "getParam": get("Item003", "room_02_03_open", "room_02_03_empty", "Get_Sun")},
    "Room_02",
    [hs("Open_Basket", 0, 50, 340, 240, "lid"),
     hs("Get_Sun", 40, 40, 160, 160, "pickup", active=False)]))
# ---- Room_03 clock and front door ----
rooms.append(room("Room_03", "room_03", {
    "type": "Lark_03_Manager", "beforeSprite": sp("room_03"), "after1Sprite": sp("room_03_trunk"),
    "after2Sprite": sp("room_03_loft")},
    [zoom("Zoom_Door", -130, -10, 240, 460, "Room_03_01"),
     zoom("Zoom_Clock", 140, 10, 160, 520, "Room_03_02"),
     zoom("Zoom_Embroidery", -130, 285, 200, 100, "Room_03_03")],
    left="Room_02", right="Room_04"))

# After the song latch is open the latch zoom gives way to the open door.
rooms.append(closeup("Room_03_01", "room_03_01", {
    "type": "UseRoomManager",
    "useParam": use("Item025", "room_03_01", "room_03_01_key", "Use_DoorKey",
                    anim(("doorkey_1", 0.3), ("doorkey_2", 0.3))),
    "afterInputUI": "./DoorAfter"},
    "Room_03",
    [hs("Use_DoorKey", -120, 40, 140, 160, "key"),
     node("DoorAfter", active=False, comps=[
         {"type": "FlagRoomManager", "flagParam": flag("LogicFlag020"),
          "beforeInputUI": "./Zoom_Latch", "afterInputUI": "./Zoom_Meadow"}],
          children=[zoom("Zoom_Latch", 130, 80, 200, 200, "Room_03_01_01", active=False),
                    zoom("Zoom_Meadow", -60, 40, 360, 480, "Room_03_01_02", active=False)])]))

BELLS = [("Bell_Red", -240, "OrderButton1"), ("Bell_Yellow", -80, "OrderButton2"),
         ("Bell_Blue", 80, "OrderButton3"), ("Bell_Green", 240, "OrderButton4")]
def order_room(name, parent, flag, image, buttons, btn_y, btn_w, btn_h, sound, lamps_y, lamp_xs,
               answer_btn, answer_rect, answers, need_items, anime, inputname, dest):
    kids = []
    for bn, x, t in buttons:
        kids.append(node(bn, x, btn_y, btn_w, btn_h, [
            {"type": "Image", "color": CLEAR},
            {"type": "Button", "onClick": Flow(["OrderLogicButton.OnClicked"])},
            {"type": "OrderLogicButton", "buttonType": t, "clickSound": sound}]))
    for i, x in enumerate(lamp_xs):
        kids.append(node(f"Lamp_{i + 1}", x, lamps_y, 40, 40, [
            {"type": "Image", "sprite": sp("lamp"), "color": "#8C8794", "raycastTarget": False}]))
    ax, ay, aw, ah = answer_rect
    kids.append(hs(answer_btn, ax, ay, aw, ah, ""))
    b = {"type": "MoveAfterOrderLogicRoomManager", "logicFlag": flag, "defaultImage": sp(image),
         "circleImages": Flow([f"./{inputname}/Lamp_{i + 1}" for i in range(len(lamp_xs))]),
         "redCircleColor": "#8C8794", "greenCircleColor": "#E9C46A",
         "orderButtons": Flow([f"./{inputname}/{bn}" for bn, _, _ in buttons]),
         "orderAnswerButton": f"./{inputname}/{answer_btn}",
         "answers": Flow(answers), "inputs": Flow(["None"] * len(answers)),
         "correctAnimeParam": anime, "inputUI": "./" + inputname, "destinationRoom": R + dest}
    if need_items: b["needUsedItems"] = Flow(need_items)
    return closeup(name, image, b, parent, [node(inputname, children=kids)])

rooms.append(order_room("Room_03_01_01", "Room_03_01", "LogicFlag020", "room_03_01_01", BELLS, 60, 120, 120,
                        "chime", 320, [-160, -80, 0, 80, 160], "Latch_Lever", (0, -200, 160, 110),
                        ["OrderButton1", "OrderButton3", "OrderButton2", "OrderButton3", "OrderButton4"],
                        ["Item025"], anim(("latch_1", 0.3), ("latch_2", 0.3), ("latch_3", 0.3)),
                        "LatchInput", "Room_03_01_02"))

rooms.append(closeup("Room_03_01_02", "spring_1", [
    {"type": "AnimeRoomManager", "defaultSprite": sp("spring_1"),
     "animeList": anim(("spring_1", 0.3, "bird"), ("spring_2", 0.3), ("spring_3", 0.3), ("spring_2", 0.3))}],
    "Room_03_01",
    [node("NotesSwitch", comps=[
        {"type": "FlagRoomManager", "flagParam": flag("LogicFlag020"),
         "afterInputUI": "./Notes/Rise"}],
        children=[riser("Notes", 0, 60, 0.45, "Rise", 0,
                        [("note_gold", -120, 0, 160), ("note_gold", 80, 60, 160), ("note_gold", 280, -20, 160)],
                        active=False)])]))

rooms.append(closeup("Room_03_02", "room_03_02", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag021", "room_03_02", "room_03_02_bell")},
    "Room_03",
    [zoom("Zoom_Hood", 0, 190, 300, 240, "Room_03_02_01"),
     zoom("Zoom_Trunk", 0, -10, 200, 140, "Room_03_02_02")]))

rooms.append(closeup("Room_03_02_01", "room_03_02_01", {
    "type": "UseRoomManager",
    "useParam": use("Item020", "room_03_02_01", "room_03_02_01_open", "Use_Bell",
                    anim(("strike_1", 0.2, "chime"), ("strike_2", 0.2), ("strike_1", 0.2, "chime"), ("strike_2", 0.2),
                         ("strike_3", 0.3)), flag="LogicFlag021"),
    "afterInputUI": "./Zoom_Loft"},
    "Room_03_02",
    [hs("Use_Bell", 0, 130, 200, 150, "chime"),
     zoom("Zoom_Loft", 0, 260, 180, 140, "Room_03_02_01_01", active=False)]))

rooms.append(closeup("Room_03_02_01_01", "room_03_02_01_01", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag023", "room_03_02_01_01", "room_03_02_01_01_talked")},
    "Room_03_02_01",
    [zoom("Zoom_Lark", -150, 20, 240, 320, "Room_03_02_01_01_01"),
     zoom("Zoom_SeedBox", 170, -20, 200, 180, "Room_03_02_01_01_02")]))

rooms.append(closeup("Room_03_02_01_01_01", "room_03_02_01_01_01", {
    "type": "Lark_03_02_01_01_01_Manager",
    "talkButton": "./Talk_Lark", "talkFlag": "LogicFlag023", "balloon": "./LarkBalloon",
    "useParam": use("Item023", "room_03_02_01_01_01", "room_03_02_01_01_01_song", "Use_Lark",
                    anim(("end_1", 0.3), ("end_2", 0.3), ("end_3", 0.3, "notes"), ("end_4", 0.3), ("end_5", 0.3))),
    "afterInputUI": "./SongNotes/Rise"},
    "Room_03_02_01_01",
    [hs("Talk_Lark", 0, 80, 260, 300, "bird"),
     hs("Use_Lark", 0, 80, 260, 300, "eat", active=False),
     pic("LarkBalloon", "balloon_millet", 150, 230, 180, 130, active=False),
     # Gold and small, from the beak, below the song's row of coloured notes
     # (the latch's clue), so that they never mix with it.
     riser("SongNotes", -170, 40, 0.18, "Rise", 0,
           [("note_gold", -100, 0, 300), ("note_gold", 150, 80, 300)], active=False)]))

rooms.append(closeup("Room_03_02_01_01_02", "room_03_02_01_01_02", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sp("room_03_02_01_01_02"), "openButton": "./Open_SeedBox",
    "openAnimeParam": anim(("seedbox_1", 0.2), ("seedbox_2", 0.2)),
    "getParam": get("Item023", "room_03_02_01_01_02_open", "room_03_02_01_01_02_empty", "Get_Millet")},
    "Room_03_02_01_01",
    [hs("Open_SeedBox", 0, 40, 300, 220, "lid"),
     hs("Get_Millet", 0, 50, 240, 180, "pickup", active=False)]))

rooms.append(closeup("Room_03_02_02", "room_03_02_02", {
    "type": "Lark_03_02_02_Manager", "useParam": use("Item012", "room_03_02_02", "room_03_02_02_open", "Use_TrunkKey"),
    "zoomBeforeArea": "./Zoom_TrunkWindow", "zoomAfterArea": "./Zoom_TrunkInside"},
    "Room_03_02",
    [zoom("Zoom_TrunkWindow", -60, 120, 200, 200, "Room_03_02_02_02"),
     zoom("Zoom_TrunkInside", 0, 60, 320, 260, "Room_03_02_02_01", active=False),
     hs("Use_TrunkKey", 150, 40, 120, 140, "unlock")]))

rooms.append(closeup("Room_03_02_02_01", "room_03_02_02_01", {
    "type": "GetRoomManager", "getParam": get("Item005", "room_03_02_02_01", "room_03_02_02_01_empty", "Get_Frost")},
    "Room_03_02_02", [hs("Get_Frost", 140, 20, 180, 220, "pickup")]))

rooms.append(closeup("Room_03_02_02_02", "room_03_02_02_02", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag021", "room_03_02_02_02", "room_03_02_02_02")},
    "Room_03_02_02"))

rooms.append(closeup("Room_03_03", "room_03_03", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag013", "room_03_03", "room_03_03")},
    "Room_03"))
# ---- Room_04 cellar and workbench ----
rooms.append(room("Room_04", "room_04", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag009", "room_04", "room_04")},
    [zoom("Zoom_CellarDoor", -150, -60, 220, 380, "Room_04_01"),
     zoom("Zoom_Workbench", 130, -130, 240, 180, "Room_04_02"),
     zoom("Zoom_Cabinet", 150, 140, 180, 200, "Room_04_03")],
    left="Room_03", right="Room_05"))

rooms.append(closeup("Room_04_01", "room_04_01", {
    "type": "Lark_04_01_Manager", "useParam": use("Item001", "room_04_01", "room_04_01_unlocked", "Use_CellarKey"),
    "openButton": "./Open_CellarDoor", "zoomArea": "./Zoom_Cellar", "openSprite": sp("room_04_01_open")},
    "Room_04",
    [hs("Use_CellarKey", 120, 0, 140, 160, "unlock"),
     hs("Open_CellarDoor", 0, 40, 330, 460, "door", active=False),
     zoom("Zoom_Cellar", 0, 60, 300, 280, "Room_04_01_01", active=False)]))

rooms.append(closeup("Room_04_01_01", "room_04_01_01", {
    "type": "Lark_04_01_01_Manager",
    "getParam": get("Item024", "room_04_01_01", "room_04_01_01_empty", "Get_Ladder"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag009", "ObjectAfterClear": "./Cellar_DrainZoom"})]},
    "Room_04_01",
    [zoom("Zoom_Pipes", 200, 60, 220, 260, "Room_04_01_01_01"),
     hs("Get_Ladder", -210, 0, 160, 400, "ladder"),
     node("Cellar_DrainZoom", active=False, children=[
         pic("DrainGlint", "drain_glint", 150, -240, 160, 100),
         zoom("Zoom_Drain", 150, -240, 160, 100, "Room_04_01_01_02")])]))

PIPES = [("Pipe_Yellow", -240, "OrderButton1"), ("Pipe_Green", -80, "OrderButton2"),
         ("Pipe_Red", 80, "OrderButton3"), ("Pipe_Blue", 240, "OrderButton4")]
rooms.append(order_room("Room_04_01_01_01", "Room_04_01_01", "LogicFlag009", "room_04_01_01_01", PIPES, 60, 110, 200,
                        "step", 250, [-120, -40, 40, 120], "Pipe_Listen", (200, -230, 140, 110),
                        ["OrderButton4", "OrderButton3", "OrderButton2", "OrderButton1"], None,
                        anim(("pipes_1", 0.3, "step"), ("pipes_2", 0.3), ("pipes_3", 0.3)),
                        "PipesInput", "Room_04_01_01_02"))

rooms.append(closeup("Room_04_01_01_02", "room_04_01_01_02_closed", {
    "type": "GetAfterFlagRoomManager",
    "flagParam": flag("LogicFlag009", "room_04_01_01_02_closed"),
    "getParam": get("Item009", "room_04_01_01_02", "room_04_01_01_02_empty", "Get_RustyKey")},
    "Room_04_01_01", [hs("Get_RustyKey", 0, 40, 220, 180, "key", active=False)]))

rooms.append(closeup("Room_04_02", "room_04_02", {
    "type": "GetAfterUseRoomManager",
    "useParam": use("Item006", "room_04_02", "room_04_02_open", "Use_Cog"),
    "getParam": get("Item010", "room_04_02_open", "room_04_02_empty", "Get_Cell1")},
    "Room_04",
    [hs("Use_Cog", -120, 60, 140, 140, "drawer"),
     hs("Get_Cell1", 140, -20, 160, 120, "pickup", active=False)]))

rooms.append(dial_room("Room_04_03", "Room_04", "LogicFlag019", "room_04_03", "Item019", "room_04_03_open",
                       "room_04_03_empty", "Get_Sickle", (0, 40, 260, 240), "CabinetInput",
                       [("Note_1", (-225, -10)), ("Note_2", (-75, -10)), ("Note_3", (75, -10)), ("Note_4", (225, -10))],
                       KNOBS, "Cabinet_Check", (0, 180, 160, 90), [1, 2, 2, 0]))

# ---- Room_05 kitchen and byre ----
rooms.append(room("Room_05", "room_05", {
    "type": "Lark_05_Manager", "beforeSprite": sp("room_05"), "after1Sprite": sp("room_05_yogurt"),
    "after2Sprite": sp("room_05_hay"), "after3Sprite": sp("room_05_gone"),
    "handleImage": "./MusicBoxCrank", "zoomCowArea": "./Zoom_Cow"},
    [zoom("Zoom_Kitchen", -170, -20, 170, 420, "Room_05_01"),
     zoom("Zoom_Cow", 60, 40, 200, 200, "Room_05_02"),
     zoom("Zoom_Hay", 60, -190, 200, 110, "Room_05_04"),
     pic("MusicBoxCrank", "crank_small", 250, 205, 60, 60, active=False),
     zoom("Zoom_MusicBox", 190, 210, 120, 100, "Room_05_03")],
    left="Room_04", right="Room_01"))

rooms.append(closeup("Room_05_01", "room_05_01", {
    "type": "UseRoomManager", "useParam": use("Item013", "room_05_01", "room_05_01_open", "Use_KitchenKey"),
    "afterInputUI": "./Zoom_Counter"},
    "Room_05",
    [hs("Use_KitchenKey", 96, -25, 120, 150, "unlock"),
     zoom("Zoom_Counter", 0, 80, 300, 300, "Room_05_01_01", active=False)]))

rooms.append(closeup("Room_05_01_01", "room_05_01_01", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag022", "room_05_01_01", "room_05_01_01_lit")},
    "Room_05_01",
    [zoom("Zoom_Stove", -190, -20, 260, 360, "Room_05_01_01_01"),
     zoom("Zoom_Matches", 20, 170, 120, 120, "Room_05_01_01_02"),
     zoom("Zoom_Icebox", 200, -10, 220, 400, "Room_05_01_01_03")]))

rooms.append(closeup("Room_05_01_01_01", "room_05_01_01_01", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag022", "room_05_01_01_01", "room_05_01_01_01_lit")},
    "Room_05_01_01",
    [zoom("Zoom_Oven", 0, 170, 360, 200, "Room_05_01_01_01_01"),
     zoom("Zoom_Firebox", 0, -20, 260, 130, "Room_05_01_01_01_02")]))

rooms.append(closeup("Room_05_01_01_01_01", "room_05_01_01_01_01", {
    "type": "Lark_05_01_01_01_01_Manager",
    "getParam": get("Item018", "room_05_01_01_01_01", "room_05_01_01_01_01_empty", "Get_Crank"),
    "useParam": use("Item016", None, "room_05_01_01_01_01_pizza", "Use_Pizza",
                    anim(("bake_1", 0.3, "fire"), ("bake_2", 0.3), ("bake_3", 0.3))),
    "afterSprite": sp("room_05_01_01_01_01_baked")},
    "Room_05_01_01_01",
    [hs("Get_Crank", 0, 20, 260, 160, "pickup"),
     hs("Use_Pizza", 0, 20, 320, 200, "lid", active=False)]))

rooms.append(closeup("Room_05_01_01_01_02", "room_05_01_01_01_02", {
    "type": "Lark_05_01_01_01_02_Manager",
    "useParam": use("Item022", "room_05_01_01_01_02", "room_05_01_01_01_02_lit", "Use_Match",
                    anim(("firebox_1", 0.2, "fire"), ("firebox_2", 0.2), ("firebox_3", 0.3)), flag="LogicFlag022")},
    "Room_05_01_01_01", [hs("Use_Match", 0, 20, 300, 200, "fire")]))

rooms.append(closeup("Room_05_01_01_02", "room_05_01_01_02", {
    "type": "GetRoomManager", "getParam": get("Item021", "room_05_01_01_02", "room_05_01_01_02_empty", "Get_Matches")},
    "Room_05_01_01", [hs("Get_Matches", 0, 40, 220, 220, "pickup")]))

rooms.append(closeup("Room_05_01_01_03", "room_05_01_01_03", {
    "type": "MoveAfterAnimeRoomManager", "defaultImage": sp("room_05_01_01_03"), "moveButton": "./Open_Icebox",
    "animeParam": anim(("icebox_1", 0.2), ("icebox_2", 0.2)), "destinationRoom": R + "Room_05_01_01_03_02"},
    "Room_05_01_01", [hs("Open_Icebox", 90, 20, 160, 200, "fridge")]))

rooms.append(closeup("Room_05_01_01_03_02", "room_05_01_01_03_02", {
    "type": "Lark_05_01_01_03_02_Manager", "defaultSprite": sp("room_05_01_01_03_02"),
    "pizzaButton": "./Get_Pizza", "yogurtButton": "./Get_Yogurt", "pizzaImage": "./PizzaImage",
    "yogurtImage": "./YogurtImage"},
    "Room_05_01_01_03",
    [pic("PizzaImage", "shelf_pizza", -140, 20, 240, 160),
     pic("YogurtImage", "shelf_yogurt", 160, 40, 140, 160),
     hs("Get_Pizza", -140, 20, 240, 160, "pickup"),
     hs("Get_Yogurt", 160, 40, 140, 160, "pickup")]))

rooms.append(closeup("Room_05_02", "room_05_02", {
    "type": "Lark_05_02_Manager", "beforeSprite": sp("room_05_02"), "talkButton": "./Talk_Cow",
    "balloon": "./CowBalloon", "balloomImage": "./CowBalloon/Food",
    "food1Sprite": sp("food_yogurt"), "food2Sprite": sp("food_hay"), "food3Sprite": sp("food_pizza"),
    "logicParam": FlowMap({"LogicFlag": "LogicFlag018", "ObjectBeforeClear": "./Cow_Zzz"}),
    "destRoom": R + "Room_05",
    "animeTalk": anim(("cow_talk_1", 0.3), ("cow_talk_2", 0.3)),
    "animeFood1": anim(("cow_yogurt_1", 0.3), ("cow_yogurt_2", 0.3), ("cow_yogurt_3", 0.3)),
    "animeFood2": anim(("cow_hay_1", 0.3), ("cow_hay_2", 0.3), ("cow_hay_3", 0.3)),
    "animeFood3": anim(("cow_pizza_1", 0.3), ("cow_pizza_2", 0.3), ("cow_pizza_3", 0.3, "chime"), ("cow_pizza_4", 0.3))},
    "Room_05",
    [hs("Talk_Cow", 0, 80, 340, 300, "eat"),
     pic("Cow_Zzz", "zzz", 150, 200, 100, 100),
     pic("CowBalloon", "balloon", 200, 240, 180, 130, active=False,
         children=[pic("Food", "food_yogurt", 0, 8, 90, 90)])]))

rooms.append(closeup("Room_05_03", "room_05_03", {
    "type": "FlagRoomManager",
    "flagParam": flag("LogicFlag024", "room_05_03", "room_05_03_crank")},
    "Room_05", [zoom("Zoom_Crank", 150, -20, 200, 200, "Room_05_03_01")]))

# The turn button lies under the use button until the crank is in.
rooms.append(closeup("Room_05_03_01", "room_05_03_01", {
    "type": "Lark_05_03_01_Manager",
    "useParam": use("Item018", "room_05_03_01", "room_05_03_01_crank", "Use_Crank",
                    anim(("mbox_yellow", 0.3), ("mbox_blue", 0.3), ("mbox_blue2", 0.3), ("mbox_red", 0.3), ("mbox_rest", 0.2)),
                    flag="LogicFlag024"),
    "animeButton": "./Turn_Crank", "afterInputUI": "./MusicNotes/Rise"},
    "Room_05_03",
    [hs("Turn_Crank", 200, -20, 160, 160, "notes"),
     hs("Use_Crank", 200, -20, 160, 160, "notes"),
     # Above the box, clear of the comb whose teeth are the cabinet's clue.
     riser("MusicNotes", 0, 170, 0.28, "Rise", 0,
           [("note_gold", -260, 0, 300), ("note_gold", 0, 90, 300), ("note_gold", 260, 30, 300)], active=False)]))

rooms.append(closeup("Room_05_04", "room_05_04", {
    "type": "GetAfterUseRoomManager",
    "useParam": use("Item019", "room_05_04", "room_05_04_cut", "Use_Sickle"),
    "getParam": get("Item015", "room_05_04_cut", "room_05_04_empty", "Get_Hay")},
    "Room_05",
    [hs("Use_Sickle", 0, 50, 360, 240, "sickle"),
     hs("Get_Hay", 0, 50, 300, 200, "pickup", active=False)]))


ITEMS = ["smallkey", "ladder", "sun", "cloud", "frost", "cog", "cheese", "glasses", "rustykey", "cell", "cell",
         "clockkey", "kitchenkey", "yogurt", "hay", "pizza", "hotpizza", "crank", "sickle", "bell", "matches",
         "litmatch", "millet", "foldedladder", "doorkey"]

def dialog_button(name, sprite, op):
    return node(name, 190, -190, 100, 100, [
        {"type": "Image", "sprite": sp(sprite)},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "LarkItemDialog." + op})]}], active=False)

doc = {"nodes": [
    {"name": "Stage", "tag": "Original", "components": [
        FlowMap({"type": "LarkOriginalManager", "saveDataDir": "lark", "languageDir": "Lark", "gameTitle": "Lark"}),
        FlowMap({"type": "DataManager"})]},
    {"include": "prefabs/screen_fader.yaml"},
    {"include": "prefabs/save_notice.yaml"},
    {"include": "prefabs/game_view.yaml", "set": [
        {"path": "", "components": {
            "RoomManager": FlowMap({"initRoom": R + "Room_01"}),
            "ItemManager": {"itemImages": [sp(f"item_{n}_icon") for n in ITEMS]}}},
        {"path": "Game/GamePanel/TopBar/StageName", "components": {"Text": FlowMap({"text": "Lark"})}},
        {"path": "Game/ItemPanel/ItemDialog", "components": {"LarkItemDialog": {
            "itemImage": "./Panel/Picture",
            "openLadderButton": "./Panel/OpenLadder",
            "openLadderAnimeList": anim(("ladder_open_1", 0.2), ("ladder_open_2", 0.2), ("ladder_open_3", 0.2)),
            "closeUpImages": [sp(f"item_{n}_closeup") for n in ITEMS],
            "fireMatchButton": "./Panel/FireMatch",
            "fireMatchAnimeList": anim(("match_strike_1", 0.2, "match"), ("match_strike_2", 0.2), ("match_strike_3", 0.3))}}},
        {"path": "Game/ItemPanel/ItemDialog/Panel", "children": [
            dialog_button("OpenLadder", "btn_unfold", "OpenLadder"),
            dialog_button("FireMatch", "btn_strike", "FireMatch")]},
        {"path": "Game/GamePanel/Rooms", "children": rooms}]},
    {"include": "prefabs/title_view.yaml", "set": [
        {"path": "Title/StageTitle", "components": {"Text": FlowMap({"text": "Lark"})}}]},
]}

HEADER = """# Stage Lark (build index 2): the toymaker's cottage on Lark Hill.
# The rooms, hot spots, puzzles and pictures follow
# assets/stages/lark/DESIGN.md; this file is made by
# assets/stages/lark/make_scene.py (edit that, then run it).
#
# Main rooms 01 to 05 in a ring; every close-up goes back to its parent.
# Hot-spot rectangles are in room-view coordinates (720 x 720, y up).
"""
out = HEADER + yaml.dump(doc, Dumper=D, sort_keys=False, width=120, allow_unicode=True)
target = sys.argv[sys.argv.index("--show-hotspots") + 1] if SHOW else os.path.join(ROOT, "assets/scenes/lark.yaml")
open(target, "w").write(out)
print(len(out.splitlines()), "lines;", len(rooms), "rooms")
