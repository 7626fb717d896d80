"""Heron's scene, assets/scenes/heron.yaml: the rooms of DESIGN.md with their
behaviours, hot spots, puzzles and pictures. Rectangles are (x, y, w, h) in
room-view coordinates, y up; the places of things are in heron_layout.py,
shared with the pictures. Regenerate with `make stages`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import heron_layout as L  # noqa: E402

from stagekit.dials import colour_dial, lock_room, turn_dial  # noqa: E402
from stagekit.item_pictures import closeups, icons  # noqa: E402
from stagekit.nodes import frames, hotspot, node, picture, room_path, sprite, zoom  # noqa: E402
from stagekit.overlays import chain  # noqa: E402
from stagekit.puzzles import dial_room, order_room, plates  # noqa: E402
from stagekit.rooms import closeup, flag_room, get_param, get_room, room, use_param, use_room  # noqa: E402
from stagekit.scene import save_scene, settings, stage_scene  # noqa: E402
from stagekit.scene_yaml import Flow, FlowMap  # noqa: E402

ITEM_NAMES = ["knife", "fish", "frog", "turtle", "dragonfly", "smallkey", "net", "tongs", "rustykey", "eraser", "paper",
              "sootypaper", "drawing", "shawl", "sickle", "boundladder", "ladder", "drawerpull", "screwdriver",
              "matchbox", "litmatch", "pumphandle", "cup", "cupofwater", "salve", "shrimp", "ladderknot", "ironkey",
              "littlekey", "hook", "nail"]
PIPS = ["dial_pips_%d" % n for n in range(1, 7)]
LAMP_COLOURS = ("#9AAFC2", "#F2A93B")  # a chime's lamp before and after its press
TOOLBOX_COLOURS = ["#9AAFC2", "#F2A93B", "#3E7C74", "#E27D8E"]  # heron grey, lantern, marsh, lotus

rooms = []


def main_room(name, picture_name, children, left, right, down=None, chains_of=None):
    """A main view: its picture, with what has changed in it laid over it (OVERLAY_CHAINS)."""
    nodes, params = [], []
    for i, (rect, links) in enumerate(L.OVERLAY_CHAINS.get(chains_of or name, [])):
        n, p = chain("State%d" % (i + 1), rect, links)
        nodes += n
        params += p
    behaviour = {"type": "LogicRoomManager", "defaultSprite": sprite(picture_name), "logicParams": params}
    return room(name, picture_name, behaviour, nodes + children, left=left, right=right, down=down)


def state_node(name, flag, rect, picture_name, extra=None, before=None):
    """A node that shows one overlay (and extra nodes) once flag is clear, in a
    view whose own behaviour does not (a FlagRoomManager of its own)."""
    after = node("Open", children=[picture(picture_name, picture_name, *rect)] + (extra or []), active=False)
    fields = {"afterInputUI": "./Open"}
    if before:
        fields["beforeInputUI"] = before
    return node(name, components=[flag_room(flag, **fields)], children=[after])


def caption(low=False):
    """The goal, from the tables, over the top of the view (or, low, its foot) until the opening has been seen."""
    return node("Opening", components=[{"type": "CaptionUntilFlag", "logicFlag": "LogicFlag001", "caption": "./Caption"}],
                children=[node("Caption", 0, -262 if low else 262, 720, 180,
                               [{"type": "Image", "sprite": sprite("caption_band_low" if low else "caption_band"),
                                                              "raycastTarget": False}],
                               [node("Text", 0, 0, 670, 170, [
                                   {"type": "Text", "fontSize": 26, "color": "#F3EEDC", "bold": True},
                                   {"type": "LocalizedText", "textId": 160}])], active=False)])


# ================================================================ Room_01, the door wall
rooms.append(main_room("Room_01", "room_01", [caption(),
    zoom("Zoom_Door", *L.R01_ZOOM_DOOR, "Room_01_04"),
    zoom("Zoom_Heron", *L.R01_ZOOM_HERON, "Room_01_01"),
    zoom("Zoom_Hatch", *L.R01_ZOOM_HATCH, "Room_01_02"),
    zoom("Zoom_Tackle", *L.R01_ZOOM_TACKLE, "Room_01_03")], left="Room_04", right="Room_02"))

# The heron takes its five gifts in order; the balloon over it shows the next
# (the empty frame asks for the drawing). The goal is captioned while the
# opening plays.
rooms.append(closeup("Room_01_01", "room_01_01_a", [{
    "type": "Heron_01_01_Manager",
    "animeOpeningParam": frames(("op_1", 0.6, "door"), ("op_2", 0.5), ("op_3", 0.5, "bird"), ("op_4", 0.5),
                                ("op_5", 2.2)),
    "aSprite": sprite("room_01_01_a"), "bSprite": sprite("room_01_01_b"), "cSprite": sprite("room_01_01_c"),
    "dSprite": sprite("room_01_01_d"), "eSprite": sprite("room_01_01_e"), "fSprite": sprite("room_01_01_f"),
    "useCandyParam": use_param("Item002", None, None, "Use_Fish",
                               frames(("gift_fish_1", 0.3), ("gift_fish_2", 0.3), ("gift_fish_3", 0.4, "switch")),
                               flag="LogicFlag020"),
    "useIceParam": dict(use_param("Item026", None, None, "Use_Shrimp",
                                  frames(("gift_shrimp_1", 0.3), ("gift_shrimp_2", 0.4, "paper"), ("gift_shrimp_3", 0.4)),
                                  flag="LogicFlag021"), ItemGotAfterUsed="Item011"),
    "useDonutsParam": use_param("Item013", None, None, "Use_Drawing",
                                frames(("gift_drawing_1", 0.4), ("gift_drawing_2", 0.6)), flag="LogicFlag022"),
    "useSweetParam": use_param("Item014", None, None, "Use_Shawl",
                               frames(("gift_shawl_1", 0.4), ("gift_shawl_2", 0.5)), flag="LogicFlag023"),
    "useCakeParam": dict(use_param("Item025", None, None, "Use_Salve",
                                   frames(("gift_salve_1", 0.4, "glass"), ("gift_salve_2", 0.3, "bird"),
                                          ("gift_salve_3", 0.5, "key")), flag="LogicFlag024"), ItemGotAfterUsed="Item029"),
    "balloonCandy": "./BalloonFish", "balloonIce": "./BalloonShrimp", "balloonSweet": "./BalloonShawl",
    "balloonCake": "./BalloonSalve",
    "zoomLantern": "./Zoom_Lantern", "zoomScar": "./Zoom_Scar", "zoomLogic": "./Zoom_Logic"}],
    "Room_01",
    [state_node("BoxState", "LogicFlag015", L.R0101_BOX, "r0101_box_open"),
     hotspot("Use_Fish", *L.USE_FISH, "eat", active=False),
     hotspot("Use_Shrimp", *L.USE_SHRIMP, "eat", active=False),
     hotspot("Use_Drawing", *L.USE_DRAWING, "paper", active=False),
     hotspot("Use_Shawl", *L.USE_SHAWL, "lid", active=False),
     hotspot("Use_Salve", *L.USE_SALVE, "lid", active=False),
     zoom("Zoom_Lantern", *L.ZOOM_LANTERN, "Room_01_01_01", active=False),
     zoom("Zoom_Scar", *L.ZOOM_SCAR, "Room_01_01_03", active=False),
     zoom("Zoom_Logic", *L.ZOOM_LOGIC, "Room_01_01_02", active=False),
     picture("BalloonFish", "balloon_fish", *L.BALLOON_FISH, active=False),
     picture("BalloonShrimp", "balloon_shrimp", *L.BALLOON_SHRIMP, active=False),
     picture("BalloonShawl", "balloon_shawl", *L.BALLOON_SHAWL, active=False),
     picture("BalloonSalve", "balloon_salve", *L.BALLOON_SALVE, active=False),
     caption(low=True)]))  # the heron rears up into the top of the view

rooms.append(closeup("Room_01_01_01", "room_01_01_01", get_room("Item003", "room_01_01_01", "room_01_01_01_empty", "Get_Frog"),
                     "Room_01_01", [hotspot("Get_Frog", 0, -110, 240, 140, "pickup")]))

# The key box: the moons of the keeper's heron log (half, full, crescent, new),
# then its latch; the ending plays and the stage is cleared.
MOON_FACES = ["dial_moon_%s" % p for p in ("new", "crescent", "half", "full")]
box_dials = [node("Moon_%d" % (i + 1), x, -20, 110, 110, [
    {"type": "Image", "sprite": sprite(MOON_FACES[0])},
    {"type": "Button", "onClick": Flow(["ImageLogicButton.OnClicked"])},
    {"type": "ImageLogicButton", "clickSound": "input", "sprites": Flow([sprite(f) for f in MOON_FACES]), "buttonImage": "."}])
    for i, x in enumerate((-210, -70, 70, 210))]
from stagekit.puzzles import answer_check  # noqa: E402
rooms.append(closeup("Room_01_01_02", "room_01_01_02", {
    "type": "Heron_01_01_02_Manager", "logicCheckButton": "./Lock/KeyBoxInput/Box_Latch",
    "logicSprite": sprite("room_01_01_02"), "inputUI": "./Lock", "destinationRoom": room_path("Room_01_01"),
    "animeParam": frames(("end_1", 0.6, "unlock"), ("end_2", 0.6, "key"), ("end_3", 0.8, "door"), ("end_4", 1.2, "bird"),
                         ("end_5", 1.4))},
    "Room_01_01",
    # The dials and the open box in one node that the ending hides, so its frames are seen
    # (also when an ending cut short plays again over the box saved open).
    [node("Lock", children=[
        node("KeyBoxInput", children=box_dials + [answer_check("Box_Latch", (0, 170, 160, 88), "LogicFlag015",
                                                                ["Moon_1", "Moon_2", "Moon_3", "Moon_4"], [2, 3, 1, 0],
                                                                need_items=["Item029"])]),
        node("Solved", components=[flag_room("LogicFlag015", beforeInputUI="../KeyBoxInput", afterInputUI="./Opened")],
             children=[node("Opened", 0, 0, 720, 720, [{"type": "Image", "sprite": sprite("room_01_01_02_open")}],
                            active=False)])])]))

rooms.append(closeup("Room_01_01_03", "room_01_01_03", flag_room("LogicFlag024", "room_01_01_03", "room_01_01_03"), "Room_01_01"))

rooms.append(closeup("Room_01_02", "room_01_02", {
    "type": "Heron_01_02_Manager",
    "useParam": use_param("Item007", "room_01_02", "room_01_02_caught", "Use_Net", frames(("net_1", 0.4), ("net_2", 0.4)),
                          flag="LogicFlag028"),
    "getParam": get_param("Item026", "room_01_02_caught", "room_01_02_empty", "Get_Shrimp"),
    "afterArea": "./Zoom_Mud"},
    "Room_01",
    [hotspot("Use_Net", 0, 0, 420, 340, "water"),
     hotspot("Get_Shrimp", *L.GET_SHRIMP, "pickup", active=False),
     zoom("Zoom_Mud", *L.ZOOM_MUD, "Room_01_02_01", active=False)]))

rooms.append(closeup("Room_01_02_01", "room_01_02_01", get_room("Item009", "room_01_02_01", "room_01_02_01_empty", "Get_Key"),
                     "Room_01_02", [hotspot("Get_Key", 40, -60, 240, 120, "key")]))
rooms.append(closeup("Room_01_03", "room_01_03", get_room("Item001", "room_01_03", "room_01_03_empty", "Get_Knife"),
                     "Room_01", [hotspot("Get_Knife", 40, 40, 320, 110, "pickup")]))
rooms.append(closeup("Room_01_04", "room_01_04", flag_room("LogicFlag015", "room_01_04", "room_01_04_open"), "Room_01"))

# ================================================================ Room_02, the kitchen wall
rooms.append(main_room("Room_02", "room_02", [
    zoom("Zoom_Sink", *L.R02_ZOOM_SINK, "Room_02_02"),
    zoom("Zoom_Stove", *L.R02_ZOOM_STOVE, "Room_02_03"),
    zoom("Zoom_Pantry", *L.R02_ZOOM_PANTRY, "Room_02_01"),
    zoom("Zoom_Table", *L.R02_ZOOM_TABLE, "Room_02_04")], left="Room_01", right="Room_03"))

rooms.append(closeup("Room_02_01", "room_02_01", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_02_01"),
    "logicParams": chain("State1", *L.OVERLAY_CHAINS["Room_02_01"][0])[1]},
    "Room_02", chain("State1", *L.OVERLAY_CHAINS["Room_02_01"][0])[0] + [zoom("Zoom_Tin", *L.ZOOM_TIN, "Room_02_01_02")]))

rooms.append(closeup("Room_02_01_02", "room_02_01_02_tongs", {
    "type": "Heron_02_01_02_Manager",
    "getParam": get_param("Item008", "room_02_01_02_tongs", "room_02_01_02_shut", "Get_Tongs"),
    "useParam": use_param("Item006", None, "room_02_01_02_open", "Use_SmallKey", flag="LogicFlag026"),
    "zoomCake": "./Zoom_Inside"},
    "Room_02_01",
    [hotspot("Get_Tongs", 0, 100, 560, 100, "pickup"),
     hotspot("Use_SmallKey", 0, 10, 130, 130, "unlock", active=False),
     zoom("Zoom_Inside", 0, 40, 560, 240, "Room_02_01_02_01", active=False)]))

rooms.append(closeup("Room_02_01_02_01", "room_02_01_02_01",
                     get_room("Item004", "room_02_01_02_01", "room_02_01_02_01_empty", "Get_Turtle"),
                     "Room_02_01_02", [hotspot("Get_Turtle", 20, 10, 280, 220, "pickup")]))

rooms.append(closeup("Room_02_02", "room_02_02_rope", {
    "type": "Heron_02_02_Manager", "ropeSprite": sprite("room_02_02_rope"), "offSprite": sprite("room_02_02_off"),
    "onSprite": sprite("room_02_02_on")},
    "Room_02",
    [zoom("Zoom_Pump", *L.ZOOM_PUMP, "Room_02_02_01"),
     zoom("Zoom_Cards", *L.ZOOM_CARDS, "Room_02_02_02"),
     zoom("Zoom_Basket", *L.ZOOM_BASKET, "Room_02_02_03")]))

rooms.append(closeup("Room_02_02_01", "room_02_02_01", {
    "type": "Heron_02_02_01_Manager",
    "useParam": use_param("Item022", "room_02_02_01", "room_02_02_01_handle", "Use_Handle", flag="LogicFlag036"),
    "afterInputUI": "./Lever", "tapLeverButton": "./Lever/Tap_Lever",
    "animeWater": frames(("pump_1", 0.25), ("pump_2", 0.35), ("pump_3", 0.3)),
    "animeCup": frames(("pump_cup_1", 0.3), ("pump_cup_2", 0.4), ("pump_cup_3", 0.4))},
    "Room_02_02",
    [hotspot("Use_Handle", *L.USE_HANDLE, "switch"),
     node("Lever", active=False, children=[hotspot("Tap_Lever", *L.TAP_LEVER, "water")])]))

rooms.append(closeup("Room_02_02_02", "cards_1", {
    "type": "Heron_02_02_02_Manager", "plateImages": Flow([sprite("cards_%d" % i) for i in range(1, 5)]),
    "plateButton": "./Tap_Cards"},
    "Room_02_02", [hotspot("Tap_Cards", 0, 30, 440, 480, "paper")]))

rooms.append(closeup("Room_02_02_03", "room_02_02_03_hanging", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item001", "room_02_02_03_hanging", "room_02_02_03_fish", "Use_Knife",
                          frames(("room_02_02_03_falling", 0.3, "lid")), flag="LogicFlag025"),
    "getParam": get_param("Item002", "room_02_02_03_fish", "room_02_02_03_empty", "Get_Fish")},
    "Room_02_02",
    [hotspot("Use_Knife", 0, 170, 160, 140, "sickle"),
     hotspot("Get_Fish", 0, -120, 260, 160, "pickup", active=False)]))

rooms.append(closeup("Room_02_03", "room_02_03_gap", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item008", "room_02_03_gap", "room_02_03_out", "Use_Tongs", flag="LogicFlag027"),
    "getParam": get_param("Item005", "room_02_03_out", "room_02_03_empty", "Get_Dragonfly")},
    "Room_02",
    [hotspot("Use_Tongs", 125, -40, 120, 340, "drawer"),
     hotspot("Get_Dragonfly", -160, -205, 200, 110, "pickup", active=False)]))

rooms.append(closeup("Room_02_04", "room_02_04_locked", {
    "type": "GetAfterUseRoomManager",
    "useParam": use_param("Item009", "room_02_04_locked", "room_02_04_eraser", "Use_RustyKey", flag="LogicFlag029"),
    "getParam": get_param("Item010", "room_02_04_eraser", "room_02_04_empty", "Get_Eraser")},
    "Room_02",
    [hotspot("Use_RustyKey", 0, 55, 140, 130, "unlock"),
     hotspot("Get_Eraser", 130, -20, 180, 120, "pickup", active=False)]))

# ================================================================ Room_03, the shelf wall
FIG_MAIN = [sprite("fig_main_" + k) for k in ("frog", "turtle", "dragonfly")]  # Item003, Item004, Item005
rooms.append(room("Room_03", "room_03", {
    "type": "Heron_03_Manager", "beforeInputUI": "./CabinetShut", "afterInputUI": "./CabinetOpen",
    "imageDeco2": "./Deco_1", "imageDeco3": "./Deco_2", "imageDeco4": "./Deco_3",
    "spriteDeco2": Flow(FIG_MAIN), "spriteDeco3": Flow(FIG_MAIN), "spriteDeco4": Flow(FIG_MAIN)},
    [picture("CabinetShut", "r03_cabinet_shut", *L.R03_CHANGES["r03_cabinet_open"]),
     picture("CabinetOpen", "r03_cabinet_open", *L.R03_CHANGES["r03_cabinet_open"], active=False),
     state_node("MoneyBoxState", "LogicFlag002", L.R03_CHANGES["r03_moneybox_open"], "r03_moneybox_open")]
    + [picture("Deco_%d" % (i + 1), "fig_main_frog", x, y, 64, 64, active=False) for i, (x, y) in enumerate(L.STANDS_MAIN)]
    + [zoom("Zoom_Stands", *L.R03_ZOOM_STANDS, "Room_03_01"),
       zoom("Zoom_Jar", *L.R03_ZOOM_JAR, "Room_03_02"),
       zoom("Zoom_MoneyBox", *L.R03_ZOOM_MONEYBOX, "Room_03_03")],
    left="Room_02", right="Room_04"))

# The stands take the figures in the lantern's order: dragonfly, frog, turtle.
ANSWER_FIGS = ["dragonfly", "frog", "turtle"]
STANDS = plates("Stand", [("LogicFlag00%d" % (5 + i), (x, y, 140, 140), (x, y - 10, 170, 200))
                          for i, (x, y) in enumerate(L.STANDS_CU)], ["fig_stand_" + k for k in ANSWER_FIGS], sound="item")
rooms.append(closeup("Room_03_01", "room_03_01", {
    "type": "GetAfterSortRoomManager", "defaultSprite": sprite("room_03_01"), "sortParams": STANDS.params,
    "logicFlag": "LogicFlag008", "answers": Flow(["Item005", "Item003", "Item004"]),
    "animeParam": frames(("sort_1", 0.4, "chime"), ("sort_2", 0.4, "door")),
    "getParam": get_param("Item007", "room_03_01_net", "room_03_01_empty", "Get_Net")},
    "Room_03", STANDS.images + STANDS.buttons + [hotspot("Get_Net", 0, -150, 320, 140, "pickup", active=False)]))

rooms.append(closeup("Room_03_02", "room_03_02", {
    "type": "Heron_03_02_Manager", "defaultSprite": sprite("room_03_02"),
    "animeLight": frames(("jar_dark", 1.4), ("jar_2", 0.6), ("jar_dark", 0.35), ("jar_5", 0.6), ("jar_dark", 0.35),
                         ("jar_3", 0.6))},
    "Room_03"))

# Counted from the jar's flashes: 2, 5, 3.
rooms.append(dial_room(
    "Room_03_03", parent="Room_03", picture_name="room_03_03", flag="LogicFlag002", inputs="MoneyBoxInput",
    dials=[("Pips_1", -144, -84), ("Pips_2", 0, -84), ("Pips_3", 144, -84)], faces=PIPS,
    check=("MoneyBox_Lid", 0, 72, 320, 88), answers=[1, 4, 2],
    prize=get_param("Item006", "room_03_03_open", "room_03_03_empty", "Get_SmallKey"), prize_spot=(0, 180, 240, 120),
    prize_sound="key"))

# ================================================================ Room_04, the hatch corner
rooms.append(room("Room_04", "room_04", {
    "type": "Heron_04_Manager", "beforeSprite": sprite("room_04"), "ladderSprite": sprite("room_04_ladder"),
    "afterSprite": sprite("room_04_after")},
    [state_node("ChestState", "LogicFlag003", L.R04_CHANGES["r04_chest_open"], "r04_chest_open"),
     state_node("CupboardState", "LogicFlag014", L.R04_CHANGES["r04_cupboard_open"], "r04_cupboard_open",
                [zoom("Zoom_Cupboard", *L.R04_ZOOM_CUPBOARD, "Room_04_04_01")]),
     zoom("Zoom_Hatch", *L.R04_ZOOM_HATCH, "Room_04_01"),
     zoom("Zoom_Niche", *L.R04_ZOOM_NICHE, "Room_04_02"),
     zoom("Zoom_Chest", *L.R04_ZOOM_CHEST, "Room_04_03"),
     zoom("Zoom_Chimes", *L.R04_ZOOM_CHIMES, "Room_04_04")],
    left="Room_03", right="Room_01"))

rooms.append(closeup("Room_04_01", "room_04_01", use_room(
    "Item017", "room_04_01", "room_04_01_ladder", "Use_Ladder", frames(("ladder_1", 0.4, "ladder"), ("ladder_2", 0.4, "door")),
    flag="LogicFlag030", after_input="Zoom_Climb"),
    "Room_04", [hotspot("Use_Ladder", 0, -20, 320, 400, "ladder"), zoom("Zoom_Climb", 0, 170, 300, 200, "Room_05", active=False)]))

rooms.append(closeup("Room_04_02", "room_04_02", {
    "type": "Heron_04_02_Manager", "upButton": "./Up_Curtain", "beforeSprite": sprite("room_04_02"),
    "afterSprite": sprite("room_04_02_lit"),
    "useNailParam": use_param("Item031", "room_04_02_open", "room_04_02_nailed", "Use_Nail", flag="LogicFlag038"),
    "useMatchParam": use_param("Item021", None, None, "Use_Match",
                               frames(("niche_lit_1", 0.4, "fire"), ("niche_lit_2", 0.5)), flag="LogicFlag039"),
    "animeFlyBat": frames(("bat_1", 0.25), ("bat_2", 0.25), ("bat_3", 0.25), ("bat_4", 0.25))},
    "Room_04",
    [hotspot("Up_Curtain", 0, 60, 480, 560, "lid"),
     hotspot("Use_Nail", *L.USE_NAIL, "switch", active=False),
     hotspot("Use_Match", *L.USE_MATCH, "match", active=False)]))

# Counted in the keeper's drawing: three fish, six reeds, two frogs (seen
# once the eraser has cleaned it).
rooms.append(dial_room(
    "Room_04_03", parent="Room_04", picture_name="room_04_03", flag="LogicFlag003", inputs="ChestInput",
    dials=[("Count_1", -198, -132), ("Count_2", 0, -132), ("Count_3", 198, -132)], faces=PIPS,
    check=("Chest_Latch", 0, 120, 160, 88), answers=[2, 5, 1],
    prize=get_param("Item015", "room_04_03_open", "room_04_03_empty", "Get_Sickle"), prize_spot=(0, 190, 340, 120),
    need_items=["Item010"]))

# The cards' order: moon, fish, frog, lotus (chimes fish, lotus, moon, frog from the left).
rooms.append(order_room(
    "Room_04_04", parent="Room_04", picture_name="room_04_04", flag="LogicFlag014", inputs="ChimesInput",
    buttons=[("Chime_Fish", -243, 120, 130, 340, "OrderButton1"), ("Chime_Lotus", -81, 120, 130, 340, "OrderButton2"),
             ("Chime_Moon", 81, 120, 130, 340, "OrderButton3"), ("Chime_Frog", 243, 120, 130, 340, "OrderButton4")],
    sound="chime", lamps=[(x, -120) for x in (-90, -30, 30, 90)], lamp_picture="lamp", lamp_colours=LAMP_COLOURS,
    check=("Chime_Striker", 0, -200, 220, 88),
    answers=["OrderButton3", "OrderButton1", "OrderButton4", "OrderButton2"],
    animation=frames(("chimes_1", 0.3, "notes"), ("chimes_2", 0.4, "door")), destination="Room_04_04_01", lamp_size=44))

rooms.append(closeup("Room_04_04_01", "room_04_04_01",
                     get_room("Item016", "room_04_04_01", "room_04_04_01_empty", "Get_Ladder"),
                     "Room_04_04", [hotspot("Get_Ladder", -20, -40, 560, 160, "ladder")]))

# ================================================================ the loft
rooms.append(main_room("Room_05", "room_05", [
    zoom("Zoom_Tansu", *L.R05_ZOOM_TANSU, "Room_05_01"),
    zoom("Zoom_Shelf", *L.R05_ZOOM_SHELF, "Room_05_02")], left="Room_08", right="Room_06", down="Room_04_01"))

rooms.append(closeup("Room_05_01", "room_05_01_default", {
    "type": "Heron_05_01_Manager", "defaultSprite": sprite("room_05_01_default"), "secondSprite": sprite("room_05_01_second"),
    "thirdSprite": sprite("room_05_01_third"), "finalSprite": sprite("room_05_01_final")},
    "Room_05",
    [zoom("Zoom_Drawer1", 0, 150, 520, 150, "Room_05_01_01"),
     zoom("Zoom_Drawer2", 0, -37, 520, 150, "Room_05_01_02"),
     zoom("Zoom_Drawer3", 0, -200, 520, 100, "Room_05_01_03")]))

for n, (item, gift, flag, sound) in enumerate((("Item018", "Item030", "LogicFlag031", "drawer"),
                                               ("Item028", "Item022", "LogicFlag032", "unlock")), 1):
    rn = "Room_05_01_0%d" % n
    pic = "room_05_01_0%d" % n
    rooms.append(closeup(rn, pic, {
        "type": "GetAfterUseRoomManager",
        "useParam": use_param(item, pic, pic + "_open", "Use_Drawer", flag=flag),
        "getParam": get_param(gift, pic + "_open", pic + "_empty", "Get_Inside")},
        "Room_05_01",
        [hotspot("Use_Drawer", 0, 20, 300 if n == 1 else 160, 160, sound),
         hotspot("Get_Inside", 0, 40, 440, 200, "pickup", active=False)]))
rooms.append(closeup("Room_05_01_03", "room_05_01_03", use_room(
    "Item029", "room_05_01_03", "room_05_01_03_open", "Use_Drawer", flag="LogicFlag033"),
    "Room_05_01", [hotspot("Use_Drawer", 0, 20, 160, 160, "unlock")]))

rooms.append(closeup("Room_05_02", "room_05_02_shelf", {
    "type": "Heron_05_02_Manager",
    "useHookParam": use_param("Item030", "room_05_02_shelf", "room_05_02_fallen", "Use_Hook",
                              frames(("hook_1", 0.3), ("hook_2", 0.3, "lid")), flag="LogicFlag034"),
    "getMatchParam": get_param("Item020", "room_05_02_fallen", "room_05_02_nomatch", "Get_Matchbox"),
    "useDriverParam": use_param("Item019", None, "room_05_02_unscrewed", "Use_Driver", flag="LogicFlag035"),
    "getNailParam": get_param("Item031", "room_05_02_unscrewed", "room_05_02_empty", "Get_Nail")},
    "Room_05",
    [hotspot("Use_Hook", 120, 270, 220, 150, "step"),
     hotspot("Get_Matchbox", *L.BOX_SPOT, "pickup", active=False),
     hotspot("Use_Driver", *L.BOX_SPOT, "switch", active=False),
     hotspot("Get_Nail", *L.BOX_SPOT, "pickup", active=False)]))

rooms.append(main_room("Room_06", "room_06", [
    zoom("Zoom_Medicine", *L.R06_ZOOM_MEDICINE, "Room_06_01"),
    zoom("Zoom_Washstand", *L.R06_ZOOM_WASHSTAND, "Room_06_03")], left="Room_05", right="Room_07", down="Room_04_01"))

# The paper lotus drifts to the frog, the moon, then the fish (once the basin has water).
MEDICINE_FACES = ["dial_symbol_%s" % k for k in ("reed", "fish", "moon_crescent", "frog")]
rooms.append(dial_room(
    "Room_06_01", parent="Room_06", picture_name="room_06_01", flag="LogicFlag010", inputs="MedicineInput",
    dials=[("Sign_1", -166, -72), ("Sign_2", 0, -72), ("Sign_3", 166, -72)], faces=MEDICINE_FACES,
    check=("Medicine_Plate", 0, 250, 180, 88), answers=[3, 2, 1],
    prize=get_param("Item025", "room_06_01_open", "room_06_01_empty", "Get_Salve"), prize_spot=(0, 60, 240, 180),
    need_items=["Item024"]))

rooms.append(closeup("Room_06_03", "room_06_03", get_room("Item023", "room_06_03", "room_06_03_empty", "Get_Cup"),
                     "Room_06",
                     [state_node("BasinState", "LogicFlag037", L.R0603_WATER, "r0603_water"),
                      hotspot("Get_Cup", *L.GET_CUP, "pickup"),
                      zoom("Zoom_Basin", *L.ZOOM_BASIN, "Room_06_03_02")]))

rooms.append(closeup("Room_06_03_02", "room_06_03_02", {
    "type": "Heron_06_03_02_Manager",
    "useParam": use_param("Item024", "room_06_03_02", "room_06_03_02_water", "Use_Water",
                          frames(("pour_1", 0.4, "water"), ("pour_2", 0.5)), flag="LogicFlag037"),
    "animeFloating": frames(*[("float_%d" % (i + 1), d) for i, d in enumerate((1.2, 0.9, 0.3, 0.9, 0.3, 0.9, 0.4))])},
    "Room_06_03", [hotspot("Use_Water", 0, 0, 460, 420, "water")]))

rooms.append(main_room("Room_07", "room_07", [
    zoom("Zoom_Wardrobe", *L.R07_ZOOM_WARDROBE, "Room_07_02"),
    zoom("Zoom_Toolbox", *L.R07_ZOOM_TOOLBOX, "Room_07_01")], left="Room_06", right="Room_08", down="Room_04_01"))

# The matchbox's label: lantern, marsh, lotus (once the tin box holding it is down).
rooms.append(lock_room(
    "Room_07_01", "Room_07", "room_07_01", "LogicFlag004", "ToolboxInput",
    [colour_dial("Colour_%d" % (i + 1), x, -52, "dial_colour", TOOLBOX_COLOURS) for i, x in enumerate((-168, 0, 168))],
    ("Toolbox_Handle", 0, 146, 180, 88), [1, 2, 3],
    get_param("Item019", "room_07_01_open", "room_07_01_empty", "Get_Driver"), (0, 210, 380, 100),
    need_flags=["LogicFlag034"]))

rooms.append(closeup("Room_07_02", "room_07_02", {
    "type": "Heron_07_02_Manager", "closeSprite": sprite("room_07_02"), "openButton": "./Open_Wardrobe",
    "getParam": get_param("Item014", "room_07_02_open", "room_07_02_empty", "Get_Shawl")},
    "Room_07",
    [hotspot("Open_Wardrobe", 0, 20, 400, 540, "door"),
     hotspot("Get_Shawl", 45, 20, 200, 320, "pickup", active=False)]))

rooms.append(main_room("Room_08", "room_08", [
    zoom("Zoom_DeskTop", *L.R08_ZOOM_DESKTOP, "Room_08_01"),
    zoom("Zoom_Drawer", *L.R08_ZOOM_DRAWER, "Room_08_02")], left="Room_07", right="Room_05", down="Room_04_01"))

rooms.append(closeup("Room_08_01", "room_08_01", {
    "type": "Heron_08_01_Manager",
    "getParam": get_param("Item018", "room_08_01", "room_08_01_empty", "Get_Pull"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag009", "ObjectBeforeClear": "./DrawerShut", "ObjectAfterClear": "./DrawerOpen"})]},
    "Room_08",
    [picture("DrawerShut", "r0801_drawer_shut", *L.R0801_DRAWER),
     picture("DrawerOpen", "r0801_drawer_open", *L.R0801_DRAWER, active=False),
     hotspot("Get_Pull", 150, -40, 200, 110, "pickup")]))

# The niche's weathervanes point left, up, right (once its lamp is lit).
rooms.append(lock_room(
    "Room_08_02", "Room_08", "room_08_02", "LogicFlag009", "DrawerInput",
    [turn_dial("Arrow_%d" % (i + 1), x, 20, "dial_arrow_base", "dial_arrow", [0, -90, 180, 90]) for i, x in enumerate((-200, 0, 200))],
    ("Drawer_Pull", 0, -170, 200, 88), [3, 0, 1],
    get_param("Item028", "room_08_02_open", "room_08_02_empty", "Get_IronKey"), (0, 30, 260, 140), "key",
    need_items=["Item021"]))


def dialog_target(name, op, rect):
    """A tap target over the close-up's picture (coordinates of the 520 px picture, y up)."""
    x, y, w, h = rect
    return node(name, x, y, w, h, [
        {"type": "Image", "color": "#FFFFFF00"},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "HeronItemDialog." + op})]}], active=False)


HEADER = """# Stage Heron: the heron-keeper's stilt house on a summer night.
# The rooms, hot spots, puzzles and pictures follow
# assets/stages/heron/DESIGN.md; this file is made by
# assets/stages/heron/make_scene.py (edit that, then run `make stages`).
#
# Main rooms 01 to 04 (downstairs) and 05 to 08 (the loft) in two rings;
# every close-up goes back to its parent. Rectangles are in room-view
# coordinates (720 x 720, y up).
"""
save_scene(HEADER, stage_scene(
    settings("HeronOriginalManager", "Heron"), first_room="Room_01", item_icons=icons(ITEM_NAMES), rooms=rooms,
    item_dialog={"HeronItemDialog": {
        "itemImage": "./Panel/Picture",
        "paperButton": "./Panel/OpenPaper", "openPaperButton": "./Panel/RubPaper",
        "zoomLadderButton": "./Panel/LookKnot", "cutLadderButton": "./Panel/CutKnot",
        "ladderAnimeList": frames(("cut_1", 0.3), ("cut_2", 0.3), ("cut_3", 0.4)),
        "matchButton": "./Panel/StrikeMatch",
        "fireAnimeList": frames(("strike_1", 0.25, "match"), ("strike_2", 0.2), ("strike_3", 0.3)),
        "closeUpImages": closeups(ITEM_NAMES)}},
    item_dialog_buttons=[dialog_target("OpenPaper", "OpenPaper", (0, 0, 260, 200)),
                         dialog_target("RubPaper", "ErasePaper", (0, 0, 400, 300)),
                         dialog_target("LookKnot", "ZoomLadder", (0, 0, 160, 160)),
                         dialog_target("CutKnot", "CutLadder", (0, 0, 200, 200)),
                         dialog_target("StrikeMatch", "FireMatch", (0, 0, 380, 240))]))
