"""Lark's scene, assets/scenes/lark.yaml: the rooms of DESIGN.md with their
behaviours, hot spots, puzzles and pictures. Rectangles are (x, y, w, h) in
room-view coordinates, y up. Regenerate with `make stages`."""
import layout
from stagekit.nodes import frames, hotspot, node, picture, room_path, sprite, zoom
from stagekit.puzzles import dial_room, order_room, plates
from stagekit.rooms import (behaviour, closeup, flag_param, flag_room, get_param, get_room, room, state_picture,
                            state_switch, use_param, use_room)
from stagekit.scene import settings, save_scene, stage_scene
from stagekit.item_pictures import closeups, icons
from stagekit.scene_yaml import Flow, FlowMap

KNOBS = ["knob_red", "knob_yellow", "knob_blue", "knob_green"]
PIPS = ["pips_%d" % n for n in range(1, 5)]  # one to four dots: the checker explores every dial position
LAMP_COLOURS = ("#8C8794", "#E9C46A")  # a lamp of an order puzzle before and after its press


def riser(root, x, y, scale, mover, posx, pictures, active=True):
    """A parent at (x, y) with a scale, holding one rising node (the note
    manager) whose pictures move with it."""
    kids = [picture(f"{mover}_{i}", s, dx, dy, w, w) for i, (s, dx, dy, w) in enumerate(pictures)]
    m = node(mover, posx, -100, None, None, [{"type": "Lark_Musicnotes_Manager", "defaultPosX": posx}], kids, active=active)
    return node(root, x, y, None, None, None, [m], scale=scale)


def under(spot, child_rect):
    """child_rect (room coordinates) as a child of hot spot `spot` (a node): relative to its centre."""
    x, y = spot.get("position", (0, 0))
    return (child_rect[0] - x, child_rect[1] - y) + tuple(child_rect[2:])


def with_children(spot, *children):
    """Hot spot `spot` (a node) with pictures laid in it: they show and hide with it."""
    spot["children"] = list(children)
    return spot


def item_there(name, item, pictures):
    """A node showing `pictures` (its children; the first is shown) while
    `item` has never been got."""
    return state_switch(name, behaviour("GetRoomManager", getParam=FlowMap({"ItemType": item}),
                                        beforeInputUI="./" + pictures[0]["name"]), pictures)


def used(item):
    """A condition of shown_after: `item` has been used."""
    return use_room(item, None, None, None)


def lock_and_prize(flag, item, closed, open_, empty):
    """A state picture's behaviour for a lock with a prize inside: `closed`
    until the flag is clear, then `open_` until the item is got, then `empty`."""
    return behaviour("RoomGetItemAfterLogicManager", getParam=get_param(item, open_, empty), flagType=flag,
                     beforeImage=sprite(closed))


def use_then_get(use_item, get_item, before, used, got):
    """A state picture's behaviour: `before`, then `used` once use_item is
    used, then `got` once get_item is got."""
    return behaviour("GetAfterUseRoomManager", getParam=get_param(get_item, used, got),
                     useParam=use_param(use_item, before, used))


rooms = []

# ---- Room_01 window wall ----
# The lark sits outside the window until the opening has been seen; the
# coat, the window's weather, the chest and the tin show their own state.
rooms.append(room("Room_01", "room_01",
    flag_room("LogicFlag001", "room_01", "room_01", beforeInputUI="./Window_Lark", afterInputUI="./Window"),
    [state_picture("Coat", layout.COAT, get_room("Item001", "r01_coat", "r01_coat_empty", None), "r01_coat"),
     picture("Window_Lark", "r01_window_lark", *layout.WINDOW),
     state_picture("Window", layout.WINDOW, flag_room("LogicFlag013", "r01_window", "r01_window_frost"), "r01_window",
                   active=False),
     state_picture("Seat", layout.SEAT, lock_and_prize("LogicFlag004", "Item004", "r01_seat", "r01_seat_open",
                                                       "r01_seat_empty"), "r01_seat"),
     state_picture("Tin", layout.TIN, lock_and_prize("LogicFlag011", "Item011", "r01_tin", "r01_tin_open", "r01_tin_empty"),
                   "r01_tin"),
     zoom("Zoom_Coat", -200, 20, 130, 260, "Room_01_01"),
     zoom("Zoom_Window", 20, 110, 240, 240, "Room_01_02"),
     zoom("Zoom_Seat", 20, -200, 300, 130, "Room_01_03"),
     zoom("Zoom_Tin", 205, -10, 110, 100, "Room_01_04")],
    left="Room_05", right="Room_02"))

rooms.append(closeup("Room_01_01", "room_01_01", get_room("Item001", "room_01_01", "room_01_01_empty", "Get_Pocket"),
    "Room_01", [hotspot("Get_Pocket", 115, -40, 170, 230, "pickup")]))

# The goal is told while the opening plays (and stays until the player
# leaves the window); the key frozen in the bird bath shows until taken.
ZOOM_ICE = zoom("Zoom_Ice", 170, -60, 150, 130, "Room_01_02_02", active=False)
rooms.append(closeup("Room_01_02", "room_01_02", {
    "type": "Lark_01_02_Manager",
    "animeOpeningParam": frames(("op_01_02_1", 0.4, "bird"), ("op_01_02_2", 0.4), ("op_01_02_3", 0.3),
                              ("op_01_02_4", 0.25), ("op_01_02_5", 0.25), ("op_01_02_6", 0.4)),
    "beforeSprite": sprite("room_01_02"), "after1Sprite": sprite("room_01_02_mole"),
    "after2Sprite": sprite("room_01_02_frost"), "after3Sprite": sprite("room_01_02_cow"),
    "zoomMoleButton": "./Zoom_Mole", "zoomIceButton": "./Zoom_Ice"},
    "Room_01",
    [state_switch("Goal", flag_room("LogicFlag001", beforeInputUI="./Caption"), [
        picture("Caption", "caption", *layout.CAPTION, children=[
            node("Text", 0, 0, 600, 96, [{"type": "Text", "fontSize": 30, "bold": True, "color": "#2B2233"},
                                          {"type": "LocalizedText", "textId": 201}])])]),
     zoom("Zoom_Mole", -170, -90, 150, 130, "Room_01_02_01", active=False),
     with_children(ZOOM_ICE, item_there("IceKey", "Item013", [
         picture("Key", "r0102_icekey", *under(ZOOM_ICE, layout.ICE_KEY))]))]))

# The puffs rise blue, red, green, yellow: the pipes' order.
puffs = [("Blue", 80), ("Red", -240), ("Green", 240), ("Yellow", -80)]
rooms.append(closeup("Room_01_02_01", "room_01_02_01", {
    "type": "Lark_01_02_01_Manager", "defaultSprite": sprite("room_01_02_01"),
    "animeList": frames(("mole_1", 0.3), ("mole_2", 0.2), ("mole_3", 0.3)),
    "smokes": Flow([f"./PuffRoot_{c}/Puff_{c}" for c, _ in puffs])},
    "Room_01_02",
    [node(f"PuffRoot_{c}", x, -40, None, None, None,
          [picture(f"Puff_{c}", "puff", 0, -100, 300, 300, active=False,
               components=[{"type": "Lark_Musicnotes_Manager", "defaultPosX": 0}])], scale=0.3)
     for c, x in puffs]))

rooms.append(closeup("Room_01_02_02", "room_01_02_02", get_room("Item013", "room_01_02_02", "room_01_02_02_empty", "Get_Key"),
    "Room_01_02", [hotspot("Get_Key", 60, 40, 200, 160, "glass")]))

# The knobs' rims are red, blue and green; each shows one to four dots. The
# tin lark's lamp blinks green twice, red three times, blue once.
rooms.append(dial_room(
    "Room_01_03", parent="Room_01", picture_name="room_01_03", flag="LogicFlag004", inputs="SeatInput",
    dials=[("Knob_%d" % (i + 1), x, -20, ["seat_%s_%d" % (c, n) for n in range(1, 5)])
           for i, (x, c) in enumerate(((-150, "red"), (0, "blue"), (150, "green")))], faces=None,
    check=("Seat_Check", 0, 150, 200, 90), answers=[2, 0, 1],
    prize=get_param("Item004", "room_01_03_open", "room_01_03_empty", "Get_Cloud"), prize_spot=(0, 80, 220, 180),
    check_after=[used("Item010"), used("Item011")]))
rooms.append(dial_room(
    "Room_01_04", parent="Room_01", picture_name="room_01_04", flag="LogicFlag011", inputs="TinInput",
    dials=[("Shape_1", -150, -30), ("Shape_2", 0, -30), ("Shape_3", 150, -30)],
    faces=["shape_moon", "shape_star", "shape_heart", "shape_drop"],
    check=("Tin_Check", 0, 150, 160, 90), answers=[0, 1, 2],
    prize=get_param("Item011", "room_01_04_open", "room_01_04_empty", "Get_Cell"), prize_spot=(0, 60, 200, 160),
    check_after=[used("Item012")]))
# ---- Room_02 dresser wall ----
rooms.append(room("Room_02", "room_02", flag_room("LogicFlag014", "room_02", "room_02"),
    [state_picture("Dresser", layout.DRESSER, use_room("Item002", "r02_dresser", "r02_dresser_ladder", None), "r02_dresser"),
     state_picture("Cupboard", layout.CUPBOARD, use_room("Item009", "r02_cupboard", "r02_cupboard_open", None),
                   "r02_cupboard"),
     zoom("Zoom_Dresser", -150, 10, 220, 500, "Room_02_01"),
     zoom("Zoom_Cupboard", 150, -110, 200, 240, "Room_02_02"),
     zoom("Zoom_Basket", 150, 130, 140, 110, "Room_02_03")],
    left="Room_01", right="Room_03"))

rooms.append(closeup("Room_02_01", "room_02_01", use_room("Item002", "room_02_01", "room_02_01_ladder", "Use_Ladder", after_input="Zoom_DresserTop"),
    "Room_02",
    [hotspot("Use_Ladder", 0, 70, 360, 300, "ladder"),
     zoom("Zoom_DresserTop", 0, 250, 300, 150, "Room_02_01_01", active=False)]))

# The closed dome shows the cheese inside until it is taken (the open button
# stays shown while the dome lifts); the doll's house window shows the
# mole at the table until it has left for its study.
OPEN_DOME = hotspot("Open_Dome", -170, 0, 220, 220, "glass")
rooms.append(closeup("Room_02_01_01", "room_02_01_01", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_02_01_01"), "openButton": "./Open_Dome",
    "openAnimeParam": frames(("dome_1", 0.2), ("dome_2", 0.2), ("dome_3", 0.2)),
    "getParam": get_param("Item007", "room_02_01_01_open", "room_02_01_01_empty", "Get_Cheese")},
    "Room_02_01",
    [state_picture("DollsWindow", layout.DOLLS_WINDOW, use_room("Item008", "r020101_dolls", "r020101_dolls_gone", None),
                   "r020101_dolls"),
     zoom("Zoom_DollHouse", 170, 40, 240, 300, "Room_02_01_01_01"),
     with_children(OPEN_DOME, item_there("DomeCheese", "Item007", [
         picture("Cheese", "r020101_cheese", *under(OPEN_DOME, layout.CHEESE_UNDER_DOME))])),
     hotspot("Get_Cheese", -170, -20, 200, 160, "pickup", active=False)]))

rooms.append(closeup("Room_02_01_01_01", "room_02_01_01_01", {
    "type": "Lark_02_01_01_01_Manager", "beforeSprite": sprite("room_02_01_01_01"),
    "after1Sprite": sprite("room_02_01_01_01_fed"), "after2Sprite": sprite("room_02_01_01_01_gone")},
    "Room_02_01_01",
    [zoom("Zoom_Dining", 0, -20, 420, 130, "Room_02_01_01_01_01"),
     zoom("Zoom_Study", 0, 170, 300, 170, "Room_02_01_01_01_02")]))

# The speech dots go with the talk spot; the cog on the mouse's plate shows
# with the plate's zoom until it is taken.
TALK_PAIR = hotspot("Talk_Pair", 0, 230, 320, 100, "")
ZOOM_PLATE = zoom("Zoom_Plate", -170, -150, 200, 110, "Room_02_01_01_01_01_01", active=False)
rooms.append(closeup("Room_02_01_01_01_01", "room_02_01_01_01_01", {
    "type": "Lark_02_01_01_01_01_Manager",
    "zoomDishArea": "./Zoom_Plate", "balloonL": "./BalloonL", "balloonR": "./BalloonR",
    "talkButton": "./Talk_Pair",
    "useParam1": use_param("Item007", "room_02_01_01_01_01", "room_02_01_01_01_01_fed", "Use_Mouse",
                     frames(("mouse_eat_1", 0.3), ("mouse_eat_2", 0.2), ("mouse_eat_3", 0.3))),
    "useParam2": use_param("Item008", None, "room_02_01_01_01_01_gone", "Use_Mole",
                     frames(("mole_glasses_1", 0.3), ("mole_glasses_2", 0.3), ("mole_glasses_3", 0.2))),
    "destRoom": room_path("Room_02_01_01_01_02")},
    "Room_02_01_01_01",
    [hotspot("Use_Mouse", -170, 40, 220, 260, "eat"),
     hotspot("Use_Mole", 170, 40, 220, 260, "glass"),
     with_children(TALK_PAIR, picture("Dots", "r02010101_dots", *under(TALK_PAIR, layout.TALK_DOTS))),
     picture("BalloonL", "balloon_cheese", -170, 250, 180, 130, active=False),
     picture("BalloonR", "balloon_glasses", 170, 250, 180, 130, active=False),
     with_children(ZOOM_PLATE, item_there("PlateCog", "Item006", [
         picture("Cog", "r02010101_cog", *under(ZOOM_PLATE, layout.COG_ON_PLATE))]))]))

rooms.append(closeup("Room_02_01_01_01_01_01", "room_02_01_01_01_01_01", get_room("Item006", "room_02_01_01_01_01_01", "room_02_01_01_01_01_01_empty", "Get_Cog"),
    "Room_02_01_01_01_01", [hotspot("Get_Cog", 80, 40, 200, 180, "pickup")]))

rooms.append(closeup("Room_02_01_01_01_02", "room_02_01_01_01_02", {
    "type": "Lark_02_01_01_01_02_Manager", "defaultSprite": sprite("room_02_01_01_01_02"),
    "afterSprite": sprite("room_02_01_01_01_02_open"), "beforeInputUI": "./StudyBefore",
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag008", "ObjectBeforeClear": "./StudyBefore/Case_Closed",
                             "ObjectAfterClear": "./StudyBefore/Case_Open"})]},
    "Room_02_01_01_01",
    [node("StudyBefore", children=[
        picture("Case_Closed", "case_closed", 150, 60, 200, 150),
        state_picture("Case_Open", (150, 60, 200, 150), get_room("Item008", "case_open", "case_empty", None), "case_open",
                      active=False),
        zoom("Zoom_Case", 150, 60, 200, 150, "Room_02_01_01_01_02_01")])]))

# Books, candles, teacups (the sketch in the workbench drawer) counted in
# the study: 4, 2, 3. The case opens only once the cog is in the drawer, so
# the mole never gets its spectacles before the mouse has eaten (its plate,
# with the cog, is shown only between the two).
rooms.append(dial_room(
    "Room_02_01_01_01_02_01", parent="Room_02_01_01_01_02", picture_name="room_02_01_01_01_02_01",
    flag="LogicFlag008", inputs="CaseInput",
    dials=[("Wheel_1", -150, -20), ("Wheel_2", 0, -20), ("Wheel_3", 150, -20)], faces=PIPS,
    check=("Case_Check", 0, 200, 160, 90), answers=[3, 1, 2],
    prize=get_param("Item008", "room_02_01_01_01_02_01_open", "room_02_01_01_01_02_01_empty", "Get_Specs"),
    prize_spot=(0, 90, 260, 160), check_after=[used("Item006")]))

rooms.append(closeup("Room_02_02", "room_02_02", use_room("Item009", "room_02_02", "room_02_02_open", "Use_Padlock", after_input="Zoom_TinyDoor"),
    "Room_02",
    [hotspot("Use_Padlock", 0, 40, 200, 200, "unlock"),
     zoom("Zoom_TinyDoor", 0, 40, 220, 220, "Room_02_02_01", active=False)]))

rooms.append(closeup("Room_02_02_01", "room_02_02_01", {
    "type": "Lark_02_02_01_Manager", "defaultImage": sprite("room_02_02_01"), "moveButton": "./Move_TinyDoor",
    "animeParam": frames(("passage_1", 0.2), ("passage_2", 0.2)),
    "firstAnimeParam": frames(("passage_1", 0.3), ("passage_dark", 0.3), ("passage_crawl", 0.3), ("passage_2", 0.3)),
    "destinationRoom": room_path("Room_02_02_01_01")},
    "Room_02_02", [hotspot("Move_TinyDoor", 0, 60, 260, 260, "door")]))

# The weather house: cloud, sun, frost on the three stands, as in the embroidery.
STANDS = plates("Stand", [("LogicFlag03%d" % i, (x, 76, 120, 150), (x, 40, 110, 130)) for i, x in ((1, -130), (2, 0), (3, 130))],
                ["fig_cloud_stand", "fig_sun_stand", "fig_frost_stand"])
rooms.append(closeup("Room_02_02_01_01", "room_02_02_01_01", {
    "type": "Lark_02_02_01_01_Manager", "defaultSprite": sprite("room_02_02_01_01"),
    "afterSprite": sprite("room_02_02_01_01_frost"), "logicFlag": "LogicFlag013",
    "answers": Flow(["Item004", "Item003", "Item005"]),
    "sortParams": STANDS.params,
    "animeParam": frames(("weather_1", 0.3, "chime"), ("weather_2", 0.3), ("weather_3", 0.3)),
    "destinationRoom": room_path("Room_01_02")},
    "Room_02_02_01",
    [zoom("Zoom_HouseFront", 0, 240, 240, 120, "Room_02_02_01_01_01"),
     zoom("Zoom_Toy", -230, -210, 160, 120, "Room_02_02_01_01_02"),
     zoom("Zoom_Cubby", 250, -40, 120, 160, "Room_02_02_01_01_03")] + STANDS.images + STANDS.buttons))

rooms.append(closeup("Room_02_02_01_01_01", "room_02_02_01_01_01", flag_room("LogicFlag013", "room_02_02_01_01_01", "room_02_02_01_01_01_frost"),
    "Room_02_02_01_01"))

rooms.append(closeup("Room_02_02_01_01_02", "room_02_02_01_01_02", {
    "type": "Lark_02_02_01_01_02_Manager", "closeSprite": sprite("room_02_02_01_01_02"),
    "cell0Sprite": sprite("room_02_02_01_01_02_cell0"), "cell1Sprite": sprite("room_02_02_01_01_02_cell1"),
    "openButton": "./Open_Lid", "cellButton": "./Use_Cell", "pushButton": "./Push_Toy",
    "animeClose": frames(("toy_close_1", 0.2), ("toy_close_2", 0.2), ("toy_close_3", 0.2)),
    # Green twice, red three times, blue once: each blink a step of its own.
    "animeToy": frames(("toy_green", 0.3, "bird"), ("toy_off", 0.15), ("toy_green", 0.3), ("toy_off", 0.5),
                     ("toy_red", 0.3), ("toy_off", 0.15), ("toy_red", 0.3), ("toy_off", 0.15), ("toy_red", 0.3), ("toy_off", 0.5),
                     ("toy_blue", 0.3), ("toy_off", 0.3))},
    "Room_02_02_01_01",
    [hotspot("Open_Lid", 0, -20, 260, 120, "lid"),
     hotspot("Use_Cell", 0, -20, 260, 120, "input", active=False),
     hotspot("Push_Toy", 200, 80, 120, 120, "switch", active=False)]))

rooms.append(closeup("Room_02_02_01_01_03", "room_02_02_01_01_03", get_room("Item012", "room_02_02_01_01_03", "room_02_02_01_01_03_empty", "Get_ClockKey"),
    "Room_02_02_01_01", [hotspot("Get_ClockKey", 0, 40, 200, 200, "key")]))

rooms.append(closeup("Room_02_03", "room_02_03", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_02_03"), "openButton": "./Open_Basket",
    "openAnimeParam": [],
    "getParam": get_param("Item003", "room_02_03_open", "room_02_03_empty", "Get_Sun")},
    "Room_02",
    [hotspot("Open_Basket", 0, 50, 340, 240, "lid"),
     hotspot("Get_Sun", 40, 40, 160, 160, "pickup", active=False)]))
# ---- Room_03 clock and front door ----
rooms.append(room("Room_03", "room_03", {
    "type": "Lark_03_Manager", "beforeSprite": sprite("room_03"), "after1Sprite": sprite("room_03_trunk"),
    "after2Sprite": sprite("room_03_loft")},
    [state_picture("FrontDoor", layout.FRONT_DOOR, use_room("Item025", "r03_door", "r03_door_key", None), "r03_door"),
     state_switch("DoorOpened", flag_room("LogicFlag020", afterInputUI="./Open"),
                  [picture("Open", "r03_door_open", *layout.FRONT_DOOR, active=False)]),
     zoom("Zoom_Door", -130, -10, 240, 460, "Room_03_01"),
     zoom("Zoom_Clock", 140, 10, 160, 520, "Room_03_02"),
     zoom("Zoom_Embroidery", -130, 285, 200, 100, "Room_03_03")],
    left="Room_02", right="Room_04"))

# After the song latch is open the latch zoom gives way to the open door.
rooms.append(closeup("Room_03_01", "room_03_01", use_room("Item025", "room_03_01", "room_03_01_key", "Use_DoorKey", frames(("doorkey_1", 0.3), ("doorkey_2", 0.3)),
             after_input="DoorAfter"),
    "Room_03",
    [hotspot("Use_DoorKey", -120, 40, 140, 160, "key"),
     node("DoorAfter", active=False, components=[
         flag_room("LogicFlag020", beforeInputUI="./Zoom_Latch", afterInputUI="./Opened")],
          children=[zoom("Zoom_Latch", 130, 80, 200, 200, "Room_03_01_01", active=False),
                    node("Opened", active=False, children=[
                        picture("DoorOpen", "room_03_01_open", 0, 0, 720, 720),
                        zoom("Zoom_Meadow", -60, 40, 360, 480, "Room_03_01_02")])])]))

# Red, blue, yellow, blue, green: the song the lark sings at the clear.
rooms.append(order_room(
    "Room_03_01_01", parent="Room_03_01", picture_name="room_03_01_01", flag="LogicFlag020", inputs="LatchInput",
    buttons=[("Bell_Red", -240, 60, 120, 120, "OrderButton1"), ("Bell_Yellow", -80, 60, 120, 120, "OrderButton2"),
             ("Bell_Blue", 80, 60, 120, 120, "OrderButton3"), ("Bell_Green", 240, 60, 120, 120, "OrderButton4")],
    sound="chime", lamps=[(x, 320) for x in (-160, -80, 0, 80, 160)], lamp_picture="lamp", lamp_colours=LAMP_COLOURS,
    check=("Latch_Lever", 0, -200, 160, 110),
    answers=["OrderButton1", "OrderButton3", "OrderButton2", "OrderButton3", "OrderButton4"],
    need_items=["Item025"], animation=frames(("latch_1", 0.3), ("latch_2", 0.3), ("latch_3", 0.3)),
    destination="Room_03_01_02"))

rooms.append(closeup("Room_03_01_02", "spring_1", [
    {"type": "AnimeRoomManager", "defaultSprite": sprite("spring_1"),
     "animeList": frames(("spring_1", 0.3, "bird"), ("spring_2", 0.3), ("spring_3", 0.3), ("spring_2", 0.3))}],
    "Room_03_01",
    [node("NotesSwitch", components=[
        flag_room("LogicFlag020", afterInputUI="./Notes/Rise")],
        children=[riser("Notes", 0, 60, 0.45, "Rise", 0,
                        [("note_gold", -120, 0, 160), ("note_gold", 80, 60, 160), ("note_gold", 280, -20, 160)],
                        active=False)])]))

rooms.append(closeup("Room_03_02", "room_03_02", flag_room("LogicFlag021", "room_03_02", "room_03_02_bell"),
    "Room_03",
    [state_picture("Trunk", layout.CLOCK_TRUNK, use_room("Item012", "r0302_trunk", "r0302_trunk_open", None), "r0302_trunk"),
     zoom("Zoom_Hood", 0, 190, 300, 240, "Room_03_02_01"),
     zoom("Zoom_Trunk", 0, -10, 200, 140, "Room_03_02_02")]))

rooms.append(closeup("Room_03_02_01", "room_03_02_01", use_room(
    "Item020", "room_03_02_01", "room_03_02_01_open", "Use_Bell",
    frames(("strike_1", 0.2, "chime"), ("strike_2", 0.2), ("strike_1", 0.2, "chime"), ("strike_2", 0.2), ("strike_3", 0.3)),
    flag="LogicFlag021", after_input="Zoom_Loft"),
    "Room_03_02",
    [hotspot("Use_Bell", 0, 130, 200, 150, "chime"),
     zoom("Zoom_Loft", 0, 260, 180, 140, "Room_03_02_01_01", active=False)]))

# The lark beams once fed; the key lies on its perch until it gives it.
rooms.append(closeup("Room_03_02_01_01", "room_03_02_01_01", flag_room("LogicFlag023", "room_03_02_01_01", "room_03_02_01_01_talked"),
    "Room_03_02_01",
    [state_switch("Fed", behaviour("UseRoomManager", useParam=use_param("Item023", None, None), afterInputUI="./Lark"),
                  [picture("Lark", "r03020101_lark_fed", *layout.LOFT_LARK, active=False)]),
     item_there("PerchKey", "Item025", [picture("Key", "r03020101_key", *layout.LOFT_KEY)]),
     zoom("Zoom_Lark", -150, 20, 240, 320, "Room_03_02_01_01_01"),
     zoom("Zoom_SeedBox", 170, -20, 200, 180, "Room_03_02_01_01_02")]))

rooms.append(closeup("Room_03_02_01_01_01", "room_03_02_01_01_01", {
    "type": "Lark_03_02_01_01_01_Manager",
    "talkButton": "./Talk_Lark", "talkFlag": "LogicFlag023", "balloon": "./LarkBalloon",
    "useParam": use_param("Item023", "room_03_02_01_01_01", "room_03_02_01_01_01_song", "Use_Lark",
                    frames(("end_1", 0.3), ("end_2", 0.3), ("end_3", 0.3, "notes"), ("end_4", 0.3), ("end_5", 0.3))),
    "afterInputUI": "./SongNotes/Rise"},
    "Room_03_02_01_01",
    [hotspot("Talk_Lark", 0, 80, 260, 300, "bird"),
     hotspot("Use_Lark", 0, 80, 260, 300, "eat", active=False),
     picture("LarkBalloon", "balloon_millet", 150, 230, 180, 130, active=False),
     # Gold and small, from the beak, below the song's row of coloured notes
     # (the latch's clue), so that they never mix with it.
     riser("SongNotes", -170, 40, 0.18, "Rise", 0,
           [("note_gold", -100, 0, 300), ("note_gold", 150, 80, 300)], active=False)]))

rooms.append(closeup("Room_03_02_01_01_02", "room_03_02_01_01_02", {
    "type": "GetAfterOpenRoomManager", "defaultSprite": sprite("room_03_02_01_01_02"), "openButton": "./Open_SeedBox",
    "openAnimeParam": frames(("seedbox_1", 0.2), ("seedbox_2", 0.2)),
    "getParam": get_param("Item023", "room_03_02_01_01_02_open", "room_03_02_01_01_02_empty", "Get_Millet")},
    "Room_03_02_01_01",
    [hotspot("Open_SeedBox", 0, 40, 300, 220, "lid"),
     hotspot("Get_Millet", 0, 50, 240, 180, "pickup", active=False)]))

ZOOM_TRUNK_INSIDE = zoom("Zoom_TrunkInside", 0, 60, 320, 260, "Room_03_02_02_01", active=False)
rooms.append(closeup("Room_03_02_02", "room_03_02_02", {
    "type": "Lark_03_02_02_Manager", "useParam": use_param("Item012", "room_03_02_02", "room_03_02_02_open", "Use_TrunkKey"),
    "zoomBeforeArea": "./Zoom_TrunkWindow", "zoomAfterArea": "./Zoom_TrunkInside"},
    "Room_03_02",
    [zoom("Zoom_TrunkWindow", -60, 120, 200, 200, "Room_03_02_02_02"),
     with_children(ZOOM_TRUNK_INSIDE, item_there("TrunkFrost", "Item005", [
         picture("Frost", "r030202_frost", *under(ZOOM_TRUNK_INSIDE, layout.TRUNK_FROST))])),
     hotspot("Use_TrunkKey", 150, 40, 120, 140, "unlock")]))

rooms.append(closeup("Room_03_02_02_01", "room_03_02_02_01", get_room("Item005", "room_03_02_02_01", "room_03_02_02_01_empty", "Get_Frost"),
    "Room_03_02_02", [hotspot("Get_Frost", 140, 20, 180, 220, "pickup")]))

rooms.append(closeup("Room_03_02_02_02", "room_03_02_02_02", flag_room("LogicFlag021", "room_03_02_02_02", "room_03_02_02_02"),
    "Room_03_02_02"))

rooms.append(closeup("Room_03_03", "room_03_03", flag_room("LogicFlag013", "room_03_03", "room_03_03"),
    "Room_03"))
# ---- Room_04 cellar and workbench ----
rooms.append(room("Room_04", "room_04", flag_room("LogicFlag009", "room_04", "room_04"),
    [state_picture("CellarDoor", layout.CELLAR_DOOR, use_room("Item001", "r04_door", "r04_door_unlocked", None),
                   "r04_door"),
     state_picture("Workbench", layout.WORKBENCH, use_then_get("Item006", "Item010", "r04_bench", "r04_bench_open",
                                                               "r04_bench_empty"), "r04_bench"),
     state_picture("Cabinet", layout.CABINET, lock_and_prize("LogicFlag019", "Item019", "r04_cabinet", "r04_cabinet_open",
                                                             "r04_cabinet_empty"), "r04_cabinet"),
     zoom("Zoom_CellarDoor", -150, -60, 220, 380, "Room_04_01"),
     zoom("Zoom_Workbench", 130, -130, 240, 180, "Room_04_02"),
     zoom("Zoom_Cabinet", 150, 140, 180, 200, "Room_04_03")],
    left="Room_03", right="Room_05"))

rooms.append(closeup("Room_04_01", "room_04_01", {
    "type": "Lark_04_01_Manager", "useParam": use_param("Item001", "room_04_01", "room_04_01_unlocked", "Use_CellarKey"),
    "openButton": "./Open_CellarDoor", "zoomArea": "./Zoom_Cellar", "openSprite": sprite("room_04_01_open")},
    "Room_04",
    [hotspot("Use_CellarKey", 120, 0, 140, 160, "unlock"),
     hotspot("Open_CellarDoor", 0, 40, 330, 460, "door", active=False),
     zoom("Zoom_Cellar", 0, 60, 300, 280, "Room_04_01_01", active=False)]))

rooms.append(closeup("Room_04_01_01", "room_04_01_01", {
    "type": "Lark_04_01_01_Manager",
    "getParam": get_param("Item024", "room_04_01_01", "room_04_01_01_empty", "Get_Ladder"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag009", "ObjectAfterClear": "./Cellar_DrainZoom"})]},
    "Room_04_01",
    [zoom("Zoom_Pipes", 200, 60, 220, 260, "Room_04_01_01_01"),
     hotspot("Get_Ladder", -210, 0, 160, 400, "ladder"),
     node("Cellar_DrainZoom", active=False, children=[
         item_there("DrainKey", "Item009", [picture("DrainGlint", "drain_glint", 150, -240, 160, 100)]),
         zoom("Zoom_Drain", 150, -240, 160, 100, "Room_04_01_01_02")])]))

# Blue, red, green, yellow: the order the mole's puffs rise in.
rooms.append(order_room(
    "Room_04_01_01_01", parent="Room_04_01_01", picture_name="room_04_01_01_01", flag="LogicFlag009",
    inputs="PipesInput",
    buttons=[("Pipe_Yellow", -240, 60, 110, 200, "OrderButton1"), ("Pipe_Green", -80, 60, 110, 200, "OrderButton2"),
             ("Pipe_Red", 80, 60, 110, 200, "OrderButton3"), ("Pipe_Blue", 240, 60, 110, 200, "OrderButton4")],
    sound="step", lamps=[(x, 250) for x in (-120, -40, 40, 120)], lamp_picture="lamp", lamp_colours=LAMP_COLOURS,
    check=("Pipe_Listen", 200, -230, 140, 110),
    answers=["OrderButton4", "OrderButton3", "OrderButton2", "OrderButton1"],
    animation=frames(("pipes_1", 0.3, "step"), ("pipes_2", 0.3), ("pipes_3", 0.3)),
    destination="Room_04_01_01_02", check_after=[used("Item008")]))

rooms.append(closeup("Room_04_01_01_02", "room_04_01_01_02_closed", {
    "type": "GetAfterFlagRoomManager",
    "flagParam": flag_param("LogicFlag009", "room_04_01_01_02_closed"),
    "getParam": get_param("Item009", "room_04_01_01_02", "room_04_01_01_02_empty", "Get_RustyKey")},
    "Room_04_01_01", [hotspot("Get_RustyKey", 0, 40, 220, 180, "key", active=False)]))

rooms.append(closeup("Room_04_02", "room_04_02", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item006", "room_04_02", "room_04_02_open", "Use_Cog"),
    "getParam": get_param("Item010", "room_04_02_open", "room_04_02_empty", "Get_Cell1")},
    "Room_04",
    [hotspot("Use_Cog", -120, 60, 140, 140, "drawer"),
     hotspot("Get_Cell1", 140, -20, 160, 120, "pickup", active=False)]))

rooms.append(dial_room(
    "Room_04_03", parent="Room_04", picture_name="room_04_03", flag="LogicFlag019", inputs="CabinetInput",
    dials=[("Note_1", -225, -10), ("Note_2", -75, -10), ("Note_3", 75, -10), ("Note_4", 225, -10)], faces=KNOBS,
    check=("Cabinet_Check", 0, 180, 160, 90), answers=[1, 2, 2, 0],
    prize=get_param("Item019", "room_04_03_open", "room_04_03_empty", "Get_Sickle"), prize_spot=(0, 40, 260, 240),
    check_after=[flag_room("LogicFlag024")]))

# ---- Room_05 kitchen and byre ----
rooms.append(room("Room_05", "room_05", {
    "type": "Lark_05_Manager", "beforeSprite": sprite("room_05"), "after1Sprite": sprite("room_05_yogurt"),
    "after2Sprite": sprite("room_05_hay"), "after3Sprite": sprite("room_05_gone"),
    "handleImage": "./MusicBoxCrank", "zoomCowArea": "./Zoom_Cow"},
    [state_picture("KitchenDoor", layout.KITCHEN_DOOR, behaviour(
        "FlagAfterUseRoomManager", useParam=use_param("Item013", "r05_door", "r05_door_open"),
        flagParam=flag_param("LogicFlag022", None, "r05_door_lit")), "r05_door"),
     state_picture("Hay", layout.HAY, use_then_get("Item019", "Item015", "r05_hay", "r05_hay_cut", "r05_hay_loose"),
                   "r05_hay"),
     zoom("Zoom_Kitchen", -170, -20, 170, 420, "Room_05_01"),
     zoom("Zoom_Cow", 60, 40, 200, 200, "Room_05_02"),
     zoom("Zoom_Hay", 60, -190, 200, 110, "Room_05_04"),
     picture("MusicBoxCrank", "crank_small", 250, 205, 60, 60, active=False),
     zoom("Zoom_MusicBox", 190, 210, 120, 100, "Room_05_03")],
    left="Room_04", right="Room_01"))

ZOOM_COUNTER = zoom("Zoom_Counter", 0, 80, 300, 300, "Room_05_01_01", active=False)
rooms.append(closeup("Room_05_01", "room_05_01", use_room("Item013", "room_05_01", "room_05_01_open", "Use_KitchenKey", after_input="Zoom_Counter"),
    "Room_05",
    [hotspot("Use_KitchenKey", 96, -25, 120, 150, "unlock"),
     with_children(ZOOM_COUNTER,
                   state_picture("Stove", under(ZOOM_COUNTER, layout.KITCHEN_STOVE),
                                 flag_room("LogicFlag022", "r0501_stove", "r0501_stove_lit"), "r0501_stove"),
                   state_picture("Matches", under(ZOOM_COUNTER, layout.KITCHEN_MATCHES),
                                 get_room("Item021", "r0501_matches", "r0501_matches_empty", None), "r0501_matches"))]))

ZOOM_MATCHES = zoom("Zoom_Matches", 20, 170, 120, 120, "Room_05_01_01_02")
rooms.append(closeup("Room_05_01_01", "room_05_01_01", flag_room("LogicFlag022", "room_05_01_01", "room_05_01_01_lit"),
    "Room_05_01",
    [zoom("Zoom_Stove", -190, -20, 260, 360, "Room_05_01_01_01"),
     with_children(ZOOM_MATCHES, state_picture("Holder", under(ZOOM_MATCHES, layout.COUNTER_MATCHES),
                                               get_room("Item021", "r050101_matches", "r050101_matches_empty", None),
                                               "r050101_matches")),
     zoom("Zoom_Icebox", 200, -10, 220, 400, "Room_05_01_01_03")]))

rooms.append(closeup("Room_05_01_01_01", "room_05_01_01_01", flag_room("LogicFlag022", "room_05_01_01_01", "room_05_01_01_01_lit"),
    "Room_05_01_01",
    [zoom("Zoom_Oven", 0, 170, 360, 200, "Room_05_01_01_01_01"),
     zoom("Zoom_Firebox", 0, -20, 260, 130, "Room_05_01_01_01_02")]))

rooms.append(closeup("Room_05_01_01_01_01", "room_05_01_01_01_01", {
    "type": "Lark_05_01_01_01_01_Manager",
    "getParam": get_param("Item018", "room_05_01_01_01_01", "room_05_01_01_01_01_empty", "Get_Crank"),
    "useParam": use_param("Item016", None, "room_05_01_01_01_01_pizza", "Use_Pizza",
                    frames(("bake_1", 0.3, "fire"), ("bake_2", 0.3), ("bake_3", 0.3))),
    "afterSprite": sprite("room_05_01_01_01_01_baked")},
    "Room_05_01_01_01",
    [state_switch("Warm", flag_room("LogicFlag022", afterInputUI="./Glow"),
                  [picture("Glow", "r05010101_warm", *layout.OVEN_WARM, active=False)]),
     hotspot("Get_Crank", 0, 20, 260, 160, "pickup"),
     hotspot("Use_Pizza", 0, 20, 320, 200, "lid", active=False)]))

rooms.append(closeup("Room_05_01_01_01_02", "room_05_01_01_01_02", {
    "type": "Lark_05_01_01_01_02_Manager",
    "useParam": use_param("Item022", "room_05_01_01_01_02", "room_05_01_01_01_02_lit", "Use_Match",
                    frames(("firebox_1", 0.2, "fire"), ("firebox_2", 0.2), ("firebox_3", 0.3)), flag="LogicFlag022")},
    "Room_05_01_01_01", [hotspot("Use_Match", 0, 20, 300, 200, "fire")]))

rooms.append(closeup("Room_05_01_01_02", "room_05_01_01_02", get_room("Item021", "room_05_01_01_02", "room_05_01_01_02_empty", "Get_Matches"),
    "Room_05_01_01", [hotspot("Get_Matches", 0, 40, 220, 220, "pickup")]))

rooms.append(closeup("Room_05_01_01_03", "room_05_01_01_03", {
    "type": "MoveAfterAnimeRoomManager", "defaultImage": sprite("room_05_01_01_03"), "moveButton": "./Open_Icebox",
    "animeParam": frames(("icebox_1", 0.2), ("icebox_2", 0.2)), "destinationRoom": room_path("Room_05_01_01_03_02")},
    "Room_05_01_01", [hotspot("Open_Icebox", 90, 20, 160, 200, "fridge")]))

rooms.append(closeup("Room_05_01_01_03_02", "room_05_01_01_03_02", {
    "type": "Lark_05_01_01_03_02_Manager", "defaultSprite": sprite("room_05_01_01_03_02"),
    "pizzaButton": "./Get_Pizza", "yogurtButton": "./Get_Yogurt", "pizzaImage": "./PizzaImage",
    "yogurtImage": "./YogurtImage"},
    "Room_05_01_01_03",
    [picture("PizzaImage", "shelf_pizza", -140, 20, 240, 160),
     picture("YogurtImage", "shelf_yogurt", 160, 40, 140, 160),
     hotspot("Get_Pizza", -140, 20, 240, 160, "pickup"),
     hotspot("Get_Yogurt", 160, 40, 140, 160, "pickup")]))

# What Daisy has eaten stays on her ledge; it shows with her balloon, which
# is hidden while she eats.
COW_BALLOON = {"position": (200, 240)}
rooms.append(closeup("Room_05_02", "room_05_02", {
    "type": "Lark_05_02_Manager", "beforeSprite": sprite("room_05_02"), "talkButton": "./Talk_Cow",
    "balloon": "./CowBalloon", "balloomImage": "./CowBalloon/Food",
    "food1Sprite": sprite("food_yogurt"), "food2Sprite": sprite("food_hay"), "food3Sprite": sprite("food_pizza"),
    "logicParam": FlowMap({"LogicFlag": "LogicFlag018", "ObjectBeforeClear": "./Cow_Zzz"}),
    "destRoom": room_path("Room_05"),
    "animeTalk": frames(("cow_talk_1", 0.3), ("cow_talk_2", 0.3)),
    "animeFood1": frames(("cow_yogurt_1", 0.3), ("cow_yogurt_2", 0.3), ("cow_yogurt_3", 0.3)),
    "animeFood2": frames(("cow_hay_1", 0.3), ("cow_hay_2", 0.3), ("cow_hay_3", 0.3)),
    "animeFood3": frames(("cow_pizza_1", 0.3), ("cow_pizza_2", 0.3), ("cow_pizza_3", 0.3, "chime"), ("cow_pizza_4", 0.3))},
    "Room_05",
    [hotspot("Talk_Cow", 0, 80, 340, 300, "eat"),
     picture("Cow_Zzz", "zzz", 150, 200, 100, 100),
     picture("CowBalloon", "balloon", 200, 240, 180, 130, active=False,
         children=[picture("Food", "food_yogurt", 0, 8, 90, 90),
                   state_picture("Ledge", under(COW_BALLOON, layout.COW_LEDGE), behaviour(
                       "UseAfterUseManager", useParam1=use_param("Item014", "r0502_ledge", "r0502_ledge_yogurt"),
                       useParam2=use_param("Item015", None, "r0502_ledge_hay")), "r0502_ledge")])]))

rooms.append(closeup("Room_05_03", "room_05_03", flag_room("LogicFlag024", "room_05_03", "room_05_03_crank"),
    "Room_05", [zoom("Zoom_Crank", 150, -20, 200, 200, "Room_05_03_01")]))

# The turn button lies under the use button until the crank is in.
rooms.append(closeup("Room_05_03_01", "room_05_03_01", {
    "type": "Lark_05_03_01_Manager",
    "useParam": use_param("Item018", "room_05_03_01", "room_05_03_01_crank", "Use_Crank",
                    frames(("mbox_yellow", 0.3), ("mbox_rest", 0.15), ("mbox_blue", 0.3), ("mbox_rest", 0.15),
                           ("mbox_blue", 0.3), ("mbox_rest", 0.15), ("mbox_red", 0.3), ("mbox_rest", 0.2)),
                    flag="LogicFlag024"),
    "animeButton": "./Turn_Crank", "afterInputUI": "./MusicNotes/Rise"},
    "Room_05_03",
    [hotspot("Turn_Crank", 200, -20, 160, 160, "notes"),
     hotspot("Use_Crank", 200, -20, 160, 160, "notes"),
     # Above the box, the tune the teeth play, left to right: yellow, blue,
     # blue, red.
     riser("MusicNotes", 0, 170, 0.28, "Rise", 0,
           [("note_yellow", -390, 0, 300), ("note_blue", -130, 70, 300), ("note_blue", 130, 20, 300),
            ("note_red", 390, 90, 300)], active=False)]))

rooms.append(closeup("Room_05_04", "room_05_04", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item019", "room_05_04", "room_05_04_cut", "Use_Sickle"),
    "getParam": get_param("Item015", "room_05_04_cut", "room_05_04_empty", "Get_Hay")},
    "Room_05",
    [hotspot("Use_Sickle", 0, 50, 360, 240, "sickle"),
     hotspot("Get_Hay", 0, 50, 300, 200, "pickup", active=False)]))

ITEMS = ["smallkey", "ladder", "sun", "cloud", "frost", "cog", "cheese", "glasses", "rustykey", "cell", "cell",
         "clockkey", "kitchenkey", "yogurt", "hay", "pizza", "hotpizza", "crank", "sickle", "bell", "matches",
         "litmatch", "millet", "foldedladder", "doorkey"]


def dialog_button(name, picture_name, op):
    return node(name, 190, -190, 100, 100, [
        {"type": "Image", "sprite": sprite(picture_name)},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "LarkItemDialog." + op})]}], active=False)


HEADER = """# Stage Lark (build index 2): the toymaker's cottage on Lark Hill.
# The rooms, hot spots, puzzles and pictures follow
# assets/stages/lark/DESIGN.md; this file is made by
# assets/stages/lark/make_scene.py (edit that, then run `make stages`).
#
# Main rooms 01 to 05 in a ring; every close-up goes back to its parent.
# Hot-spot rectangles are in room-view coordinates (720 x 720, y up).
"""
save_scene(HEADER, stage_scene(
    settings("LarkOriginalManager", "Lark"), first_room="Room_01", item_icons=icons(ITEMS), rooms=rooms,
    item_dialog={"LarkItemDialog": {
        "itemImage": "./Panel/Picture",
        "openLadderButton": "./Panel/OpenLadder",
        "openLadderAnimeList": frames(("ladder_open_1", 0.2), ("ladder_open_2", 0.2), ("ladder_open_3", 0.2)),
        "closeUpImages": closeups(ITEMS),
        "fireMatchButton": "./Panel/FireMatch",
        "fireMatchAnimeList": frames(("match_strike_1", 0.2, "match"), ("match_strike_2", 0.2), ("match_strike_3", 0.3))}},
    item_dialog_buttons=[dialog_button("OpenLadder", "btn_unfold", "OpenLadder"),
                         dialog_button("FireMatch", "btn_strike", "FireMatch")],
    # At the clear the player holds the front-door key but is still inside:
    # the clear dialog says so in the stage's words (its title, and a line
    # under "Stage Clear") instead of the shared "Escaped!".
    game_view_overrides=[
        {"path": "Game/Dialogs/ClearDialog/Panel/Title", "components": {"LocalizedText": FlowMap({"textId": 202})}},
        {"path": "Game/Dialogs/ClearDialog/Panel", "children": [
            node("StageNote", 0, -186, 540, 72, [FlowMap({"type": "Text", "fontSize": 24, "color": "#2B2233"}),
                                                 FlowMap({"type": "LocalizedText", "textId": 203})])]}]))
