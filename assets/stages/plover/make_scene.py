"""Plover's scene, assets/scenes/plover.yaml: the rooms of DESIGN.md with
their behaviours, hot spots, puzzles and pictures. Rectangles come from
plover_layout.py, in room-view coordinates (x, y, w, h), y up. Regenerate
with `make stages`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import plover_layout as L  # noqa: E402
from stagekit.item_pictures import closeups, icons  # noqa: E402
from stagekit.nodes import frames, hotspot, node, picture, room_path, sprite, zoom  # noqa: E402
from stagekit.puzzles import answer_check, dial, dial_room, order_room, shown_after  # noqa: E402
from stagekit.rooms import behaviour, closeup, flag_room, get_param, get_room, room, use_param, use_room  # noqa: E402
from stagekit.scene import save_scene, settings, stage_scene  # noqa: E402
from stagekit.scene_yaml import Flow, FlowMap  # noqa: E402

ITEMS = ["tin", "tinkey", "trowel", "muddydish", "dish", "pumphandle", "opentin", "scissors", "seedbag", "clog",
         "catalogue", "songbook", "rusk", "knob", "tile", "weight", "spanner", "crank", "dancebook", "handle",
         "cupboardkey", "lamp", "oil", "dishback"]
SYMBOLS = ["face_tulip", "face_mill", "face_ship", "face_bird"]  # the picture dials of the case and the door
SKY = ["face_sun", "face_moon", "face_star", "face_cloud"]  # the clock face's windows
TULIPS = ["face_red", "face_yellow", "face_white", "face_purple"]  # the tray lock's colour dials
DOTS = ["dots_%d" % n for n in range(1, 6)]  # the kitchen drawer's counting dials
LAMP_COLOURS = ("#5B5566", "#F2C94C")  # a stop's lamp before and after its press


def r(layout, key):
    return layout[key]


def state(name, params, children):
    """A node whose pictures or zooms are shown by flags (LogicRoomManager on
    a node without a picture of its own). params: [(flag, before, after)]
    with child node names or None."""
    lps = []
    for flag, before, after in params:
        lp = {"LogicFlag": flag}
        if before:
            lp["ObjectBeforeClear"] = "./" + before
        if after:
            lp["ObjectAfterClear"] = "./" + after
        lps.append(FlowMap(lp))
    return node(name, components=[{"type": "LogicRoomManager", "logicParams": lps}], children=children)


def thing(name, rect, pic, comp, spots):
    """A thing of a view with a state of its own: a picture node (rect) whose
    behaviour `comp` changes its picture, with its hot spots as children
    (their rectangles given in the view's coordinates)."""
    x, y, w, h = rect
    kids = [hotspot(n, sx - x, sy - y, sw, sh, snd, active=act) for n, (sx, sy, sw, sh), snd, act in spots]
    return node(name, x, y, w, h, [{"type": "Image", "sprite": sprite(pic), "raycastTarget": False}, comp], kids)


def carried(name, rect, pic, item, spot, sound="pickup"):
    """An item lying in a view, picked up where it lies (a GetRoomManager on
    its own node; the picture goes with it)."""
    x, y, w, h = rect
    b = behaviour("GetRoomManager", getParam=FlowMap({"ItemType": item, "GetButton": "./Get"}),
                  beforeInputUI="./Picture")
    sx, sy, sw, sh = spot
    return node(name, components=[b], children=[picture("Picture", pic, x, y, w, h),
                                                hotspot("Get", sx, sy, sw, sh, sound)])


rooms = []

# ---- Room_01, the front room -------------------------------------------------
OPENING = frames(("opening_1", 0.9), ("opening_2", 0.25, "door"), ("opening_3", 0.25), ("opening_4", 2.6))
rooms.append(room("Room_01", "room_01", {
    "type": "Plover_01_Manager", "animeOpeningParam": OPENING, "beforeSprite": sprite("room_01"),
    "afterSprite": sprite("room_01_open"), "openingCaption": "./Caption"},
    [carried("Tin", (60, -100, 120, 90), "table_tin", "Item001", L.FRONT["Get_Tin"]),
     zoom("Zoom_Clock", *L.FRONT["Zoom_Clock"], "Room_01_02"),
     node("Caption", 0, -240, 680, 144, [{"type": "Image", "color": "#1F2D4AD9", "raycastTarget": False}],
          [node("Words", 0, 0, 640, 128, [{"type": "Text", "fontSize": 26, "color": "#F2F0E8"},
                                           {"type": "LocalizedText", "textId": 157}])], active=False)],
    left="Room_08", right="Room_02"))

# Once the case is open, the hood opens too: the way into the works.
rooms.append(closeup("Room_01_02", "clock", flag_room("LogicFlag013", "clock", "clock_open", afterInputUI="./Zoom_Works"),
                     "Room_01", [zoom("Zoom_Case", *L.CLOCK["Zoom_Case"], "Room_01_02_01"),
                                 zoom("Zoom_Works", *L.CLOCK["Zoom_Works"], "Room_01_02_01_01", active=False)]))

case = dial_room("Room_01_02_01", parent="Room_01_02", picture_name="case", flag="LogicFlag013", inputs="CaseInput",
                 dials=[("Case_%d" % (i + 1), x, y) for i, (x, y) in enumerate(L.CASE["dials"])], faces=SYMBOLS,
                 check=("Case_Knob",) + L.CASE["Case_Knob"], answers=[2, 1, 0],
                 prize=get_param("Item016", "case_open", "case_empty", "Get_Weight"),
                 prize_spot=L.CASE["Get_Weight"], prize_sound="key",
                 need_items=["Item015"])  # its clue: the tiles over the pump, finished
rooms.append(case)

works = behaviour("Plover_01_02_01_01_Manager", getParam=get_param("Item018", "works_crank", "works", "Get_Crank"),
                  beforeSprite=sprite("works_still"))
rooms.append(closeup("Room_01_02_01_01", "works_still", works, "Room_01_02_01",
    [hotspot("Get_Crank", *L.WORKS["Get_Crank"], "pickup", active=False),
     carried("Spanner", L.WORKS["spanner"], "works_spanner", "Item017", L.WORKS["Get_Spanner"]),
     zoom("Zoom_Face", *L.WORKS["Zoom_Face"], "Room_01_02_01_01_01"),
     zoom("Zoom_Weights", *L.WORKS["Zoom_Weights"], "Room_01_02_01_01_02")]))

face_dials = ["Window_%d" % i for i in range(1, 4)]
rooms.append(closeup("Room_01_02_01_01_01", "face", {
    "type": "Plover_01_02_01_01_01_Manager", "defaultSprite": sprite("face"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag020", "ObjectBeforeClear": "./FaceInput"})],
    "afterSprite": sprite("face_open")},
    "Room_01_02_01_01",
    [node("FaceInput", children=[dial(n, x, y, SKY) for n, (x, y) in zip(face_dials, L.FACE["dials"])]
          # its clue: the book the wound clock gives
          + [shown_after(answer_check("Face_Button", L.FACE["Face_Button"], "LogicFlag020", ["../" + d for d in face_dials],
                                      [0, 2, 1]),
                         [flag_room("LogicFlag021")])[0]])]))

rooms.append(closeup("Room_01_02_01_01_02", "weights", {
    "type": "Plover_01_02_01_01_02_Manager", "beforeSprite": sprite("weights"),
    "afterSprite": sprite("weights_hung"), "boltOffImage": "./BoltOff"},
    "Room_01_02_01_01",
    [picture("BoltOff", "bolt_off", L.WEIGHTS["bolt"][0], L.WEIGHTS["bolt"][1], 120, 120, active=False),
     zoom("Zoom_Wheel", *L.WEIGHTS["Zoom_Wheel"], "Room_01_02_01_01_02_01"),
     zoom("Zoom_Hook", *L.WEIGHTS["Zoom_Hook"], "Room_01_02_01_01_02_02")]))

wheel = use_room("Item017", "wheel", "wheel_free", "Use_Spanner", frames(("wheel_bolt_1", 0.2), ("wheel_bolt_2", 0.2),
                                                                         ("wheel_free", 0.2)))
wheel.update({"type": "Plover_01_02_01_01_02_01_Manager", "animeButton": "./Turn_Wheel",
              "beforeAnimeParam": frames(("wheel_spin_1", 0.15, "switch"), ("wheel_spin_2", 0.15), ("wheel_spin_3", 0.15),
                                         ("wheel_free", 0.2)),
              "afterAnimeParam": frames(("wheel_wind_1", 0.25, "ladder"), ("wheel_wind_2", 0.25), ("wheel_wind_3", 0.25),
                                        ("wheel_free", 0.2, "drawer"))})
rooms.append(closeup("Room_01_02_01_01_02_01", "wheel", wheel, "Room_01_02_01_01_02",
                     [hotspot("Use_Spanner", *L.WHEEL["Use_Spanner"], "unlock"),
                      hotspot("Turn_Wheel", *L.WHEEL["Turn_Wheel"], "", active=False)]))

rooms.append(closeup("Room_01_02_01_01_02_02", "hook", {
    "type": "Plover_01_02_01_01_02_02_Manager",
    "getParam": get_param("Item012", "hook_book", "hook_up", "Get_Book"),
    "useParam": use_param("Item016", "hook", "hook_weight", "Use_Weight")},
    "Room_01_02_01_01_02",
    [hotspot("Use_Weight", *L.HOOK["Use_Weight"], "key"), hotspot("Get_Book", *L.HOOK["Get_Book"], "paper", active=False)]))

# ---- Room_02, the organ room -------------------------------------------------
pot = behaviour("GetAfterOpenRoomManager", defaultSprite=sprite("pot"), openButton="./Open", openAnimeParam=[],
                getParam=FlowMap({"ItemType": "Item002", "BeforeSprite": sprite("pot_lifted"),
                                  "AfterSprite": sprite("pot_lifted_empty"), "GetButton": "./Get"}))
cupboard = behaviour("GetAfterUseRoomManager",
                     useParam=FlowMap({"ItemType": "Item021", "BeforeSprite": sprite("cupboard"),
                                       "AfterSprite": sprite("cupboard_oil"), "UseButton": "./Use"}),
                     getParam=FlowMap({"ItemType": "Item023", "BeforeSprite": sprite("cupboard_oil"),
                                       "AfterSprite": sprite("cupboard_open"), "GetButton": "./Get"}))
rooms.append(room("Room_02", "room_02", {
    "type": "Plover_02_Manager", "beforeSprite": sprite("room_02"), "after1Sprite": sprite("room_02_crank"),
    "after2Sprite": sprite("room_02_open"), "after3Sprite": sprite("room_02_cupboard")},
    [thing("Pot", (-210, 70, 130, 150), "pot", pot,
           [("Open", L.ORGAN_ROOM["Open_Pot"], "lid", True), ("Get", L.ORGAN_ROOM["Get_Key"], "key", False)]),
     thing("Cupboard", (240, 150, 130, 190), "cupboard", cupboard,
           [("Use", L.ORGAN_ROOM["Use_CupboardKey"], "unlock", True), ("Get", L.ORGAN_ROOM["Get_Oil"], "pickup", False)]),
     zoom("Zoom_Organ", *L.ORGAN_ROOM["Zoom_Organ"], "Room_02_02")],
    left="Room_01", right="Room_03"))

organ = use_room("Item018", "organ", "organ_crank", "Use_Crank", frames(("organ_crank_1", 0.2), ("organ_crank", 0.2)),
                 after_input="Zoom_Stops")
organ.update({"type": "Plover_02_02_Manager", "after2Sprite": sprite("organ_open")})
lamp = behaviour("GetRoomManager", getParam=FlowMap({"ItemType": "Item022", "GetButton": "./Get_Lamp"}),
                 beforeInputUI="./LampPicture")
rooms.append(closeup("Room_02_02", "organ", organ, "Room_02",
    [hotspot("Use_Crank", *L.ORGAN["Use_Crank"], "switch"),
     zoom("Zoom_Stops", *L.ORGAN["Zoom_Stops"], "Room_02_02_02", active=False),
     state("Inside", [("LogicFlag024", None, "Open")], [node("Open", active=False, children=[
         zoom("Zoom_Doll", *L.ORGAN["Zoom_Doll"], "Room_02_02_01"),
         zoom("Zoom_Cabinet", *L.ORGAN["Zoom_Cabinet"], "Room_02_02_03"),
         node("LampShelf", components=[lamp], children=[
             picture("LampPicture", "shelf_lamp", L.ORGAN["Get_Lamp"][0], L.ORGAN["Get_Lamp"][1], 100, 100),
             hotspot("Get_Lamp", *L.ORGAN["Get_Lamp"], "pickup")])])])]))

doll = use_room("Item010", "doll_1", "doll_still", "Use_Clog",
                frames(("doll_stop_1", 0.25, "step"), ("doll_stop_2", 0.25), ("doll_stop_3", 0.3, "notes")))
doll["useParam"]["ItemGotAfterUsed"] = "Item019"
doll.update({"type": "Plover_02_02_01_Manager",
             "animeList": frames(("doll_1", 0.25, "notes"), ("doll_2", 0.25, "step"), ("doll_3", 0.25), ("doll_2", 0.25, "step"))})
rooms.append(closeup("Room_02_02_01", "doll_1", doll, "Room_02_02", [hotspot("Use_Clog", *L.DOLL["Use_Clog"], "item")]))

# Ship, tulip, plover, windmill: the song on the music stand in the organ room.
rooms.append(order_room(
    "Room_02_02_02", parent="Room_02_02", picture_name="stops", flag="LogicFlag024", inputs="StopInput",
    buttons=[("Stop_%s" % m, x, y, 130, 170, "OrderButton%d" % t)
             for (m, t), (x, y) in zip([("Tulip", 1), ("Mill", 2), ("Ship", 3), ("Bird", 4)], L.STOPS["stops"])],
    sound="notes", lamps=L.STOPS["lamps"], lamp_picture="lamp_dot", lamp_colours=LAMP_COLOURS,
    check=("Organ_Pull",) + L.STOPS["Organ_Pull"],
    answers=["OrderButton3", "OrderButton1", "OrderButton4", "OrderButton2"],
    animation=frames(("organ_opening_1", 0.25, "door"), ("organ_opening_2", 0.25), ("organ_open", 0.3)),
    destination="Room_02_02", lamp_size=44, need_items=["Item018"]))

rooms.append(closeup("Room_02_02_03", "cabinet", {
    "type": "Plover_02_02_03_Manager", "getParam": get_param("Item020", "cabinet", "cabinet_bare", "Get_Handle"),
    "after2Sprite": sprite("cabinet_open"), "zoomBox": "./Zoom_Box", "zoomHandle": "./Zoom_Door"},
    "Room_02_02",
    [hotspot("Get_Handle", *L.CABINET["Get_Handle"], "pickup"),
     zoom("Zoom_Door", *L.CABINET["Zoom_Door"], "Room_02_02_03_01"),
     zoom("Zoom_Box", *L.CABINET["Zoom_Box"], "Room_02_02_03_04", active=False)]))

rooms.append(closeup("Room_02_02_03_01", "cabinet_door", use_room(
    "Item020", "cabinet_door", "cabinet_door_open", "Use_Handle",
    frames(("cabinet_door_handle", 0.3, "unlock"), ("cabinet_door_ajar", 0.25, "door"), ("cabinet_door_open", 0.2))),
    "Room_02_02_03", [hotspot("Use_Handle", *L.CABINET_DOOR["Use_Handle"], "")]))


rooms.append(closeup("Room_02_02_03_04", "box", {
    "type": "Plover_02_02_03_04_Manager",
    "useParam1": FlowMap({"ItemType": "Item012", "UseButton": "./Use_Right",
                          "AnimeParamList": frames(("box_play_1", 0.3, "notes"), ("box_play_2", 0.3), ("box_play_3", 0.3, "notes"),
                                                   ("box_play_4", 0.4, "drawer"))}),
    "useParam2": FlowMap({"ItemType": "Item019", "UseButton": "./Use_Left"}),
    "beforeSpirte": sprite("box"), "afterSpirte": sprite("box_done"), "leftSpirte": sprite("box_left"),
    "rightSpirte": sprite("box_right"), "destRoom": room_path("Room_02_02_03_05")},
    "Room_02_02_03",
    [hotspot("Use_Right", *L.MUSIC_BOX["Use_Right"], "paper"), hotspot("Use_Left", *L.MUSIC_BOX["Use_Left"], "paper"),
     # Both books in: the drawer stays within reach (the move shows it first).
     shown_after(zoom("Zoom_Drawer", *L.MUSIC_BOX["Zoom_Drawer"], "Room_02_02_03_05"),
                 [use_room("Item012", None, None, None), use_room("Item019", None, None, None)])[0]]))

rooms.append(closeup("Room_02_02_03_05", "drawer_key", get_room("Item021", "drawer_key", "drawer", "Get_CupboardKey"),
                     "Room_02_02_03_04", [hotspot("Get_CupboardKey", *L.DRAWER["Get_CupboardKey"], "key")]))

# ---- Room_03, the hall -------------------------------------------------------
hall = use_room("Item022", "room_03", "room_03_lamp", "Use_Lamp", after_input="Zoom_Lamp")
hall.update({"type": "Plover_03_Manager", "after2Image": sprite("room_03_lit")})
rooms.append(room("Room_03", "room_03", hall,
    [hotspot("Use_Lamp", *L.HALL["Use_Lamp"], "lid"),
     zoom("Zoom_Lamp", *L.HALL["Zoom_Lamp"], "Room_03_02", active=False),
     carried("PumpHandle", (-225, -150, 100, 170), "stand_handle", "Item006", L.HALL["Get_PumpHandle"]),
     zoom("Zoom_Door", *L.HALL["Zoom_Door"], "Room_03_01")],
    left="Room_02", right="Room_04"))

rooms.append(closeup("Room_03_01", "door", {
    "type": "Plover_03_01_Manager", "defaultImage": sprite("door"), "moveButton": "./Rattle_Handle",
    "destinationRoom": room_path("Room_03"),
    "animeParam": frames(("door_rattle_1", 0.15, "door_locked"), ("door_rattle_2", 0.15), ("door_rattle_1", 0.15), ("door", 0.2)),
    "afterImage": sprite("door_lit"), "zoomArea": "./Zoom_Lock"},
    "Room_03", [hotspot("Rattle_Handle", *L.DOOR["Rattle_Handle"], ""),
                zoom("Zoom_Lock", *L.DOOR["Zoom_Lock"], "Room_03_01_01", active=False)]))

rooms.append(closeup("Room_03_02", "lamp", use_room(
    "Item023", "lamp", "lamp_lit", "Use_Oil", frames(("lamp_pour", 0.3, "water"), ("lamp_match", 0.25, "match"),
                                                     ("lamp_flame", 0.25, "fire"), ("lamp_lit", 0.3))),
    "Room_03", [hotspot("Use_Oil", *L.LAMP["Use_Oil"], "")]))

lock_dials = ["Tile_%d" % i for i in range(1, 5)]
rooms.append(closeup("Room_03_01_01", "lock", {
    "type": "Plover_03_01_01_Manager", "logicCheckButton": "./LockInput/Lock_Knob", "logicSprite": sprite("lock"),
    "inputUI": "./LockInput", "destinationRoom": room_path("Room_03_01"),  # unused: the clear ends the stage here
    "animeParam": frames(("ending_1", 0.3, "unlock"), ("ending_2", 0.3, "door"), ("ending_3", 0.3), ("ending_4", 0.5, "bird"))},
    "Room_03_01",
    [node("LockInput", children=[dial(n, x, y, SYMBOLS) for n, (x, y) in zip(lock_dials, L.LOCK["dials"])]
          # its clue: the card in the tin
          + [answer_check("Lock_Knob", L.LOCK["Lock_Knob"], "LogicFlag030", lock_dials, [0, 2, 0, 3], ["Item001"])])]))

# ---- Room_04, the bulb shed ----------------------------------------------------
crate = behaviour("GetAfterUseRoomManager",
                  useParam=FlowMap({"ItemType": "Item003", "BeforeSprite": sprite("crate"),
                                    "AfterSprite": sprite("crate_dug"), "UseButton": "./Use"}),
                  getParam=FlowMap({"ItemType": "Item004", "BeforeSprite": sprite("crate_dug"),
                                    "AfterSprite": sprite("crate_empty"), "GetButton": "./Get"}))
bag = behaviour("GetAfterUseRoomManager",
                useParam=FlowMap({"ItemType": "Item008", "BeforeSprite": sprite("bag_hung"),
                                  "AfterSprite": sprite("bag_cut"), "UseButton": "./Use"}),
                getParam=FlowMap({"ItemType": "Item009", "BeforeSprite": sprite("bag_cut"),
                                  "AfterSprite": sprite("bag_gone"), "GetButton": "./Get"}))
rooms.append(room("Room_04", "room_04", {
    "type": "Plover_04_Manager", "beforeSprite": sprite("room_04"), "after1Sprite": sprite("room_04_knob"),
    "after2Sprite": sprite("room_04_unlocked"), "after3Sprite": sprite("room_04_can")},
    [carried("Trowel", (105, 30, 90, 120), "board_trowel", "Item003", L.SHED["Get_Trowel"]),
     thing("Bag", (130, 215, 110, 130), "bag_hung", bag,
           [("Use", L.SHED["Use_Scissors"], "sickle", True), ("Get", L.SHED["Get_Bag"], "pickup", False)]),
     thing("Crate", (120, -210, 240, 130), "crate", crate,
           [("Use", L.SHED["Use_Trowel"], "step", True), ("Get", L.SHED["Get_Dish"], "pickup", False)]),
     zoom("Zoom_Cabinet", *L.SHED["Zoom_Cabinet"], "Room_04_01")],
    left="Room_03", right="Room_07"))

rooms.append(closeup("Room_04_01", "cabinet_shed", {
    "type": "LogicRoomManager", "defaultSprite": sprite("cabinet_shed"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag014", "ObjectAfterClear": "./Knob"}),
                    FlowMap({"LogicFlag": "LogicFlag006", "ObjectAfterClear": "./Unlocked"})]},
    "Room_04",
    [picture("Knob", "cabinet_knob", 0, -110, 80, 80, active=False),
     picture("Unlocked", "cabinet_unlocked", 150, -80, 90, 90, active=False),
     zoom("Zoom_Tray", *L.SHED_CABINET["Zoom_Tray"], "Room_04_01_01")]))

rooms.append(closeup("Room_04_01_01", "tray", {
    "type": "Plover_04_01_01_Manager",
    "useParam": use_param("Item014", "tray", "tray_knob", "Use_Knob", flag="LogicFlag014"),
    "after2Sprite": sprite("tray_unlocked"), "zoomArea": "./Zoom_TrayLock", "slideButton": "./Pull_Knob",
    "animeSlide1": frames(("tray_jolt_1", 0.2, "drawer"), ("tray_jolt_2", 0.2, "step"), ("tray_slide_2", 0.25), ("tray_slide_3", 0.25)),
    "animeSlide2": frames(("tray_slide_1", 0.2, "drawer"), ("tray_slide_2", 0.2), ("tray_slide_3", 0.25)),
    "destRoom": room_path("Room_04_01_01_02")},
    "Room_04_01",
    [hotspot("Use_Knob", *L.TRAY["Use_Knob"], "switch"),
     hotspot("Pull_Knob", *L.TRAY["Pull_Knob"], "", active=False),
     zoom("Zoom_TrayLock", *L.TRAY["Zoom_TrayLock"], "Room_04_01_01_01", active=False)]))

tray_dials = ["Tulip_%d" % i for i in range(1, 4)]
rooms.append(closeup("Room_04_01_01_01", "tray_lock", {
    "type": "MoveAfterLogicRoomManager", "logicCheckButton": "./TrayInput/Lock_Shackle", "logicSprite": sprite("tray_lock"),
    "inputUI": "./TrayInput", "destinationRoom": room_path("Room_04_01_01"),
    "animeParam": frames(("tray_lock_open_1", 0.2, "unlock"), ("tray_lock_open_2", 0.2), ("tray_lock_open", 0.4))},
    "Room_04_01_01",
    [node("TrayInput", children=[dial(n, x, y, TULIPS) for n, (x, y) in zip(tray_dials, L.TRAY_LOCK["dials"])]
          # its clue: the catalogue, on the window seat by the parrot that eats the rusk
          + [answer_check("Lock_Shackle", L.TRAY_LOCK["Lock_Shackle"], "LogicFlag006", tray_dials, [0, 2, 1],
                          ["Item013"])])]))

rooms.append(closeup("Room_04_01_01_02", "tray_out_tile", get_room("Item015", "tray_out_tile", "tray_out", "Get_Tile"),
                     "Room_04_01_01", [hotspot("Get_Tile", *L.TRAY_OUT["Get_Tile"], "pickup")]))

# ---- Room_07, the kitchen ------------------------------------------------------
rack = behaviour("GetAfterUseRoomManager",
                 useParam=FlowMap({"ItemType": "Item005", "BeforeSprite": sprite("rack"), "AfterSprite": sprite("rack_rusk"),
                                   "UseButton": "./Use", "UsedFlag": "LogicFlag005"}),
                 getParam=FlowMap({"ItemType": "Item013", "BeforeSprite": sprite("rack_rusk"),
                                   "AfterSprite": sprite("rack_done"), "GetButton": "./Get"}))
rooms.append(room("Room_07", "room_07", [
    {"type": "Plover_07_Manager", "beforeSprite": sprite("room_07"), "after1Sprite": sprite("room_07_handle"),
     "after2Sprite": sprite("room_07_tiles")}],
    # The tiles above the pump are finished in the kitchen too, whatever its picture.
    [state("Tiles", [("LogicFlag015", None, "TilesDone")],
           [picture("TilesDone", "kitchen_tiles_done", L.KITCHEN["tiles"][0], L.KITCHEN["tiles"][1], 200, 120, active=False)]),
     thing("Rack", (150, 120, 220, 200), "rack", rack,
           [("Use", L.KITCHEN["Use_Dish"], "glass", True), ("Get", L.KITCHEN["Get_Rusk"], "drawer", False)]),
     zoom("Zoom_Pump", *L.KITCHEN["Zoom_Pump"], "Room_07_01"),
     zoom("Zoom_Drawer", *L.KITCHEN["Zoom_Drawer"], "Room_07_02")],
    left="Room_04", right="Room_08"))

pump = use_room("Item006", "pump", "pump_handle", "Use_PumpHandle", after_input="Zoom_Spout")
pump.update({"type": "Plover_07_01_Manager", "after2Sprite": sprite("pump_tiles")})
rooms.append(closeup("Room_07_01", "pump", pump, "Room_07",
                     [hotspot("Use_PumpHandle", *L.PUMP["Use_PumpHandle"], "switch"),
                      zoom("Zoom_Spout", *L.PUMP["Zoom_Spout"], "Room_07_01_01", active=False)]))

spout = use_room("Item015", "spout", "spout_tiles", "Use_Tile", flag="LogicFlag015")
spout.update({"type": "Plover_07_01_01_Manager", "waterButton": "./Work_Pump",
              "animeWater": frames(("spout_water_1", 0.15, "water"), ("spout_water_2", 0.2), ("spout_water_3", 0.2), ("spout_water_2", 0.2)),
              "animeClean": frames(("spout_clean_1", 0.2, "water"), ("spout_clean_2", 0.25), ("spout_clean_3", 0.25),
                                   ("spout_clean_4", 0.3, "glass"))})
rooms.append(closeup("Room_07_01_01", "spout", spout, "Room_07_01",
                     [state("Tiles", [("LogicFlag015", None, "TilesDone")],
                            [picture("TilesDone", "spout_tiles_done", *L.SPOUT["tiles"], active=False)]),
                      hotspot("Use_Tile", *L.SPOUT["Use_Tile"], "input"), hotspot("Work_Pump", *L.SPOUT["Work_Pump"], "")]))

rooms.append(dial_room(
    "Room_07_02", parent="Room_07", picture_name="drawer_lock", flag="LogicFlag008", inputs="DrawerInput",
    dials=[("Count_%d" % (i + 1), x, y) for i, (x, y) in enumerate(L.KITCHEN_DRAWER["dials"])], faces=DOTS,
    check=("Drawer_Pull",) + L.KITCHEN_DRAWER["Drawer_Pull"], answers=[2, 0, 3],
    prize=get_param("Item008", "drawer_lock_open", "drawer_lock_empty", "Get_Scissors"),
    prize_spot=L.KITCHEN_DRAWER["Get_Scissors"],
    need_items=["Item004"]))  # its clue: the underside of the washed dish

# ---- Room_08, the window nook --------------------------------------------------
rooms.append(room("Room_08", "room_08", {
    "type": "GetAfterFlagRoomManager",
    "getParam": get_param("Item014", "room_08_knob", "room_08_swing", "Get_Knob"),
    "flagParam": FlowMap({"LogicFlag": "LogicFlag010", "BeforeSprite": sprite("room_08")})},
    [hotspot("Get_Knob", *L.NOOK["Get_Knob"], "pickup", active=False),
     carried("Catalogue", L.NOOK["catalogue"], "seat_catalogue", "Item011", L.NOOK["Get_Catalogue"], "paper"),
     zoom("Zoom_Parrot", *L.NOOK["Zoom_Parrot"], "Room_08_01")],
    left="Room_07", right="Room_01"))

bx, by = L.PARROT["Balloon"]
rooms.append(closeup("Room_08_01", "parrot", {
    "type": "Plover_08_01_Manager", "balloon1": "./Balloon_1", "balloon2": "./Balloon_2", "talkButton": "./Talk_Parrot",
    "useParam1": use_param("Item009", "parrot", "parrot_fed", "Give_1",
                           frames(("parrot_eat_1", 0.25, "eat"), ("parrot_eat_2", 0.25), ("parrot_eat_3", 0.3, "bird"))),
    "useParam2": use_param("Item013", None, "parrot_swing", "Give_2",
                           frames(("parrot_fly_1", 0.25, "eat"), ("parrot_fly_2", 0.25, "bird"), ("parrot_fly_3", 0.3)),
                           flag="LogicFlag010")},
    "Room_08",
    [hotspot("Talk_Parrot", *L.PARROT["Talk_Parrot"], "bird"),
     hotspot("Give_1", *L.PARROT["Give_1"], "bird", active=False),
     hotspot("Give_2", *L.PARROT["Give_2"], "bird", active=False),
     picture("Balloon_1", "balloon_seeds", bx, by, 170, 130, active=False),
     picture("Balloon_2", "balloon_rusk", bx, by, 170, 130, active=False)]))
rooms[-1]["components"][2]["useParam1"]["ItemGotAfterUsed"] = "Item010"

HEADER = """# Stage Plover: the tile painter's canal house on a spring morning at tulip
# time. The rooms, hot spots, puzzles and pictures follow
# assets/stages/plover/DESIGN.md; this file is made by
# assets/stages/plover/make_scene.py (edit that, then run `make stages`).
#
# Main views 01, 02, 03, 04, 07, 08 in a ring. Hot-spot rectangles are in
# room-view coordinates (720 x 720, y up).
"""
save_scene(HEADER, stage_scene(
    settings("PloverOriginalManager", "Plover"),
    first_room="Room_01", item_icons=icons(ITEMS), rooms=rooms,
    item_dialog={"PloverItemDialog": {
        "itemImage": "./Panel/Picture", "boxButton": "./Panel/OpenTin", "dishButton": "./Panel/TurnDish",
        "openBoxAnimeList": frames(("tin_open_1", 0.2, "key"), ("tin_open_2", 0.2), ("tin_open_3", 0.3, "lid")),
        "closeUpImages": closeups(ITEMS)}},
    item_dialog_buttons=[
        node("OpenTin", 190, -190, 100, 100, [
            {"type": "Image", "sprite": sprite("btn_tin")},
            {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "PloverItemDialog.OpenBox"})]}], active=False),
        node("TurnDish", 190, -190, 100, 100, [
            {"type": "Image", "sprite": sprite("btn_turn")},
            {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "PloverItemDialog.UpDish"})]}], active=False)]))
