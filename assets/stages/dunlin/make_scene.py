"""Dunlin's scene, assets/scenes/dunlin.yaml: the rooms of DESIGN.md with
their behaviours, hot spots, puzzles and pictures. Rectangles come from
dunlin_layout.py (room-view coordinates, y up), which the pictures are
drawn from too. Regenerate with `make stages`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dunlin_layout as L  # noqa: E402
from stagekit.item_pictures import closeups, icons  # noqa: E402
from stagekit.nodes import button, frames, hotspot, node, picture, room_path, sprite, zoom  # noqa: E402
from stagekit.puzzles import answer_check, dial, dial_room, order_room, plates, shown_after  # noqa: E402
from stagekit.rooms import (behaviour, closeup, flag_param, flag_room, get_param, get_room, room,  # noqa: E402
                            use_param)
from stagekit.scene import save_scene, settings, stage_scene  # noqa: E402
from stagekit.scene_yaml import Flow, FlowMap  # noqa: E402

FLAG = {  # the stage's flags beyond those its code names (DESIGN.md, Flags)
    "locker": "LogicFlag002", "eggs": "LogicFlag003", "decoys": "LogicFlag004", "hut": "LogicFlag010",
    "handle": "LogicFlag011", "fire": "LogicFlag012", "stove": "LogicFlag014", "wheel": "LogicFlag015",
    "frog": "LogicFlag016", "lodge": "LogicFlag017", "oil": "LogicFlag018", "chest": "LogicFlag020",
    "bells": "LogicFlag024", "beaver_talk": "LogicFlag025", "lamp": "LogicFlag030",
}
LAMP_COLOURS = ("#8C8794", "#F2C14E")  # an order lamp before and after its press


def R(rect):
    """A layout rectangle as the kit's (x, y, w, h)."""
    return tuple(rect)


def spot(name, rect, sound="", active=True):
    return hotspot(name, *R(rect), sound, active)


def go(name, rect, to, active=True):
    return zoom(name, *R(rect), to, active)


def seen(flag):
    """A condition of a lock's check (shown_after): the step that shows its
    clue, known by the flag that step clears. A lock answers only once its
    clue can have been seen, so no answer is guessed ahead of the story."""
    return flag_room(flag)


def shows(flag, before=None, after=None):
    """A LogicParameter: `before` shown until flag is clear, `after` once it is."""
    p = FlowMap({"LogicFlag": flag})
    if before:
        p["ObjectBeforeClear"] = "./" + before
    if after:
        p["ObjectAfterClear"] = "./" + after
    return p


def watch_use(item, before, after, flag=None):
    """A UseParameter with no hot spot of its own: a view that only shows
    whether a use made in another view has happened."""
    u = {"ItemType": item, "BeforeSprite": sprite(before), "AfterSprite": sprite(after)}
    if flag:
        u["UsedFlag"] = flag
    return u


def layer(name, pic, active=True, children=None, components=None):
    """A whole-view picture of what changes in a view (make_sprites.layer)."""
    return picture(name, pic, 0, 0, 720, 720, active=active, children=children, components=components)


def flag_layer(name, flag, after, before="blank", **fields):
    """A layer that follows a flag: its own small FlagRoomManager (fields:
    its beforeInputUI, afterInputUI, ...)."""
    return layer(name, before, components=[flag_room(flag, before, after, **fields)])


def get_layer(name, item, pic, button_rect, sound="pickup"):
    """A second thing to take in one view: a layer with its own
    GetRoomManager and its hot spot."""
    return layer(name, pic, components=[behaviour("GetRoomManager", getParam=get_param(item, pic, "blank", "Get"))],
                 children=[spot("Get", button_rect, sound)])


def ring_dial(name, x, y, faces, w, h):
    """A picture dial of any size (the lamp's rings)."""
    return node(name, x, y, w, h, [
        {"type": "Image", "sprite": sprite(faces[0])},
        {"type": "Button", "onClick": Flow(["ImageLogicButton.OnClicked"])},
        {"type": "ImageLogicButton", "clickSound": "input", "sprites": Flow([sprite(s) for s in faces]),
         "buttonImage": "."}])


rooms = []

# ================================================================ the west landing

rooms.append(room("Room_01", "room_01", flag_room(FLAG["locker"], "room_01", "room_01_open"),
    [go("Zoom_JettyEnd", L.JETTY["Zoom_JettyEnd"], "Room_01_01"),
     go("Zoom_Locker", L.JETTY["Zoom_Locker"], "Room_01_02")],
    left="Room_04", right="Room_02"))

caption = node("Caption", 0, 275, 720, 170, [{"type": "Image", "sprite": sprite("caption_band"), "raycastTarget": False}],
               [node("Text", 0, 0, 660, 156, [{"type": "Text", "text": "", "fontSize": 30, "color": "#FBF1DF"},
                                              {"type": "LocalizedText", "textId": 201}])], active=False)
rooms.append(closeup("Room_01_01", "room_01_01", behaviour(
    "Dunlin_01_01_Manager",
    getParam=get_param("Item001", "room_01_01", "room_01_01_empty", "Get_Bottle"),
    animeOpeningParam=frames(("op_01", 1.0, "water"), ("op_02", 0.9), ("op_03", 0.8, "bird"), ("op_04", 0.8), ("op_05", 1.2)),
    afterRoom=room_path("Room_05"), openingCaption="./Caption"),
    "Room_01", [spot("Get_Bottle", L.JETTY_END["Get_Bottle"], "glass"), caption]))

# The counting lock: puffs from the smokehouse stove, fish on the line, crabs on
# the mud; its latch answers once the stove is lit.
rooms.append(dial_room(
    "Room_01_02", parent="Room_01", picture_name="room_01_02", flag=FLAG["locker"], inputs="LockerInput",
    dials=[("Pips_%d" % (i + 1), x, y) for i, (x, y) in enumerate(L.LOCKER["dials"])],
    faces=["pips_%d" % n for n in range(1, 7)], check=("Locker_Latch",) + R(L.LOCKER["Locker_Latch"]),
    answers=[3, 4, 1],
    prize=get_param("Item005", "room_01_02_open", "room_01_02_empty", "Get_Lantern"),
    prize_spot=R(L.LOCKER["Get_Lantern"]), check_after=[seen(FLAG["stove"])]))

# The hut's wall: its door and the pump's handle follow their flags.
rooms.append(room("Room_02", "room_02", behaviour(
    "LogicRoomManager", defaultSprite=sprite("room_02"),
    logicParams=[shows(FLAG["hut"], None, "DoorOpen"), shows(FLAG["handle"], None, "Handle")]),
    [layer("DoorOpen", "room_02_door_open", active=False), layer("Handle", "room_02_handle", active=False),
     go("Zoom_Pump", L.HUT["Zoom_Pump"], "Room_02_02"),
     go("Zoom_HutDoor", L.HUT["Zoom_HutDoor"], "Room_02_01"),
     go("Zoom_Goose", L.HUT["Zoom_Goose"], "Room_02_04")],
    left="Room_01", right="Room_03"))

rooms.append(closeup("Room_02_01", "room_02_01", behaviour(
    "DoorAfterUseRoomManager",
    useParam=use_param("Item006", "room_02_01", "room_02_01_open", "Use_Key",
                       frames(("hutdoor_1", 0.3, "key"), ("hutdoor_2", 0.3, "unlock"), ("hutdoor_3", 0.3, "door")),
                       flag=FLAG["hut"]),
    afterInputUI="./Enter_Hut", openButton="./Enter_Hut", destinationRoom=room_path("Room_02_01_01")),
    "Room_02", [spot("Use_Key", L.HUT_DOOR["Use_Key"], "key"),
                spot("Enter_Hut", L.HUT_DOOR["Enter_Hut"], "door", active=False)]))

rooms.append(closeup("Room_02_01_01", "room_02_01_01", flag_room(FLAG["hut"], "room_02_01_01", "room_02_01_01"),
    "Room_02_01", [get_layer("Matchbox", "Item007", "hut_matchbox", L.HUT_INSIDE["Get_Matchbox"])]))

rooms.append(closeup("Room_02_02", "room_02_02", flag_room(FLAG["handle"], "room_02_02", "room_02_02_handle"),
    "Room_02", [go("Zoom_PumpHead", L.PUMP["Zoom_PumpHead"], "Room_02_02_01")]))

# The lever always answers: water spills, or the held empty bottle fills.
rooms.append(closeup("Room_02_02_01", "room_02_02_01", behaviour(
    "Dunlin_02_02_01_Manager",
    useParam=use_param("Item004", "room_02_02_01", "room_02_02_01_handle", "Use_Handle", flag=FLAG["handle"]),
    afterInputUI="./Tap_Lever", tapLeverButton="./Tap_Lever",
    animeWater=frames(("pump_water_1", 0.3), ("pump_water_2", 0.4, "water"), ("pump_water_3", 0.4)),
    animeCup=frames(("pump_cup_1", 0.3), ("pump_cup_2", 0.5, "water"), ("pump_cup_3", 0.4))),
    "Room_02_02", [spot("Tap_Lever", L.PUMP_HEAD["Tap_Lever"], "switch", active=False),
                   spot("Use_Handle", L.PUMP_HEAD["Use_Handle"], "switch")]))

# The goose on the slipway: once woken it shows its fare; both tokens, and it flies you over.
rooms.append(closeup("Room_02_04", "room_02_04", behaviour(
    "Dunlin_02_04_Manager", defaultSprite=sprite("room_02_04"),
    balloonCoin1="./BalloonFish", balloonCoin2="./BalloonGoose", talkButton="./Talk_Goose",
    animeReject=frames(("goose_hiss_1", 0.3, "bird"), ("goose_hiss_2", 0.3), ("goose_hiss_3", 0.4)),
    itemButton="./Give_Tokens",
    animeFly=frames(("goose_fly_1", 0.4, "bird"), ("goose_fly_2", 0.4), ("goose_fly_3", 0.4), ("goose_fly_4", 0.6)),
    destinationRoom=room_path("Room_05")),
    "Room_02",
    [go("Zoom_Nest", L.GOOSE["Zoom_Nest"], "Room_02_04_01"),
     spot("Talk_Goose", L.GOOSE["Talk_Goose"], "bird"),
     node("Give_Tokens", *R(L.GOOSE["Give_Tokens"]), [
         {"type": "Image", "color": "#FFFFFF00"}, {"type": "Button", "onClick": Flow(["EventButton.OnClicked"])},
         {"type": "EventButton", "clickSound": "pickup"}],
         [picture("Eggs", "slipway_eggs", -L.GOOSE["Give_Tokens"][0], -L.GOOSE["Give_Tokens"][1], 720, 720)],
         active=False),
     picture("BalloonFish", "balloon_token_fish", *L.GOOSE["BalloonFish"], 180, 140, active=False),
     picture("BalloonGoose", "balloon_token_goose", *L.GOOSE["BalloonGoose"], 180, 140, active=False)]))

rooms.append(closeup("Room_02_04_01", "room_02_04_01", behaviour(
    "Dunlin_02_04_01_Manager", defaultSprite=sprite("room_02_04_01"),
    logicParams=[shows("LogicFlag007", "Straw", "Eggs")]),
    "Room_02_04", [layer("Straw", "nest_straw"), layer("Eggs", "nest_eggs", active=False)]))

# The boat shed and the old dog; its bubbles rise over it while it pants.
dog = L.SHED["dog_head"]
souls = node("Bubbles", dog[0], dog[1] + 20, None, None, None, [
    picture("Bubble_%d" % (i + 1), "thought_water", 0, 100, 200, 200, active=False,
            components=[{"type": "Dunlin_Soul_Manager", "defaultPosX": x}])
    for i, x in enumerate((-60, 20, 100))], scale=0.45)
for b in souls["children"]:
    b["components"][0]["color"] = "#FFFFFF00"  # each bubble fades in from nothing
rooms.append(room("Room_03", "room_03", behaviour(
    "Dunlin_03_Manager", startSprite=sprite("room_03"), beforeSprite=sprite("room_03_watered"),
    afterSprite=sprite("room_03_lit"), talkButton="./Talk_Dog",
    animeTalk=frames(("dog_talk_1", 0.4), ("dog_talk_2", 0.4)),
    animeWater=frames(("dog_water_1", 0.4, "water"), ("dog_water_2", 0.4), ("dog_water_3", 0.5, "eat"), ("dog_water_4", 0.4)),
    afterInputUI="./Zoom_ShedDoor", souls=Flow(["./Bubbles/Bubble_%d" % (i + 1) for i in range(3)]),
    destRoom=room_path("Room_03_01")),
    [go("Zoom_Boat", L.SHED["Zoom_Boat"], "Room_03_02"),
     go("Zoom_ShedDoor", L.SHED["Zoom_ShedDoor"], "Room_03_01", active=False),
     spot("Talk_Dog", L.SHED["Talk_Dog"], "eat"), souls],
    left="Room_02", right="Room_04"))

rooms.append(closeup("Room_03_01", "room_03_01", get_room("Item010", "room_03_01", "room_03_01_empty", "Get_Gull"),
    "Room_03", [go("Zoom_Inside", L.SHED_DOOR["Zoom_Inside"], "Room_03_01_01"),
                spot("Get_Gull", L.SHED_DOOR["Get_Gull"], "pickup")]))

# Inside the shed: dark until the glow-worm lantern hangs over the bench.
rooms.append(closeup("Room_03_01_01", "room_03_01_01", behaviour(
    "UseRoomManager", useParam=watch_use("Item005", "room_03_01_01", "room_03_01_01_lit"),
    afterInputUI="./Lit"),
    "Room_03_01",
    [go("Zoom_Bench", L.SHED_INSIDE["Zoom_Bench"], "Room_03_01_01_03"),
     node("Lit", active=False, children=[
         flag_layer("EggsOpen", FLAG["eggs"], "shed_eggs_open"),
         get_layer("Eider", "Item011", "shed_eider", L.SHED_INSIDE["Get_Eider"]),
         go("Zoom_ToolChest", L.SHED_INSIDE["Zoom_ToolChest"], "Room_03_01_01_02"),
         go("Zoom_EggLocker", L.SHED_INSIDE["Zoom_EggLocker"], "Room_03_01_01_04")])]))

rooms.append(closeup("Room_03_01_01_02", "room_03_01_01_02", behaviour(
    "GetAfterOpenRoomManager", defaultSprite=sprite("room_03_01_01_02"), openButton="./Open_Chest",
    openAnimeParam=[], getParam=get_param("Item013", "room_03_01_01_02_open", "room_03_01_01_02_empty", "Get_Token")),
    "Room_03_01_01", [spot("Open_Chest", L.TOOL_CHEST["Open_Chest"], "lid"),
                      spot("Get_Token", L.TOOL_CHEST["Get_Token"], "pickup", active=False)]))

rooms.append(closeup("Room_03_01_01_03", "room_03_01_01_03", behaviour(
    "Dunlin_03_01_01_03_Manager",
    useParam=use_param("Item005", "room_03_01_01_03", "room_03_01_01_03_lit", "Use_Lantern",
                       frames(("room_03_01_01_03_lit", 0.3, "glass"))),
    afterInputUI="./Zoom_Perches"),
    "Room_03_01_01",
    [flag_layer("Decoys", FLAG["decoys"], "bench_decoys"),
     spot("Use_Lantern", L.BENCH["Use_Lantern"], "glass"),
     go("Zoom_Perches", L.BENCH["Zoom_Perches"], "Room_03_01_01_03_02", active=False)]))

# The decoys in the jetty's order: eider, dunlin, gull.
PERCH = plates("Perch", [("LogicFlag03%d" % (i + 1), (x, y + 30, 160, 140), (x, y + 20, 170, 200))
                         for i, (x, y) in enumerate(L.PERCHES["perches"])],
               ["perch_eider", "perch_dunlin", "perch_gull"], "pickup")
rooms.append(closeup("Room_03_01_01_03_02", "room_03_01_01_03_02", behaviour(
    "Dunlin_03_01_01_03_02_Manager", defaultSprite=sprite("room_03_01_01_03_02"), sortParams=PERCH.params,
    logicFlag=FLAG["decoys"], answers=Flow(["Item011", "Item012", "Item010"]),
    animeParam=frames(("perch_slide_1", 0.3, "drawer"), ("perch_slide_2", 0.6), ("perch_slide_3", 0.3, "pickup")),
    destinationRoom=room_path("Room_03_01_01_03")),
    "Room_03_01_01_03", PERCH.images + PERCH.buttons))

rooms.append(dial_room(
    "Room_03_01_01_04", parent="Room_03_01_01", picture_name="room_03_01_01_04", flag=FLAG["eggs"], inputs="EggInput",
    dials=[("Egg_%d" % (i + 1), x, y) for i, (x, y) in enumerate(L.EGG_LOCKER["dials"])],
    faces=["egg_plain", "egg_dots", "egg_stripes", "egg_zigzag", "egg_waves"],
    check=("Locker_Knob",) + R(L.EGG_LOCKER["Locker_Knob"]), answers=[2, 1, 3],
    prize=get_param("Item012", "room_03_01_01_04_open", "room_03_01_01_04_empty", "Get_Dunlin"),
    prize_spot=R(L.EGG_LOCKER["Get_Dunlin"]), check_after=[seen("LogicFlag007")]))

rooms.append(closeup("Room_03_02", "room_03_02", behaviour(
    "GetAfterOpenRoomManager", defaultSprite=sprite("room_03_02"), openButton="./Lift_Boat",
    openAnimeParam=frames(("boat_lift_1", 0.2, "lid"), ("boat_lift_2", 0.2)),
    getParam=get_param("Item004", "room_03_02_open", "room_03_02_empty", "Get_Handle")),
    "Room_03", [spot("Lift_Boat", L.BOAT["Lift_Boat"], "lid"),
                spot("Get_Handle", L.BOAT["Get_Handle"], "pickup", active=False)]))

# The fire pit: the key from the ashes, the driftwood, the match; then the fire, close.
rooms.append(room("Room_04", "room_04", behaviour(
    "Dunlin_04_Manager",
    getParam=get_param("Item006", "room_04", "room_04_nokey", "Get_Key"),
    useWoodParam=use_param("Item003", "room_04_nokey", "room_04_wood", "Use_Wood"),
    useMatchParam=use_param("Item008", "room_04_wood", "room_04_lit", "Use_Match",
                            frames(("firepit_lit_1", 0.3, "fire"), ("firepit_lit_2", 0.4)), flag=FLAG["fire"])),
    [go("Zoom_Fire", L.FIRE["Pit"], "Room_04_02"),
     spot("Get_Key", L.FIRE["Pit"], "key"),
     spot("Use_Wood", L.FIRE["Pit"], "step", active=False),
     spot("Use_Match", L.FIRE["Pit"], "match", active=False),
     go("Zoom_Smokehouse", L.FIRE["Zoom_Smokehouse"], "Room_04_01"),
     flag_layer("Smoke", FLAG["stove"], "room_04_smoke"),
     get_layer("Driftwood", "Item003", "room_04_driftwood", L.FIRE["Get_Wood"])],
    left="Room_03", right="Room_01"))

rooms.append(closeup("Room_04_02", "room_04_02", behaviour(
    "GetAfterFlagRoomManager", flagParam=flag_param(FLAG["fire"], "room_04_02"),
    getParam=get_param("Item009", "room_04_02", "room_04_02_empty", "Get_Stick")),
    "Room_04", [spot("Get_Stick", L.FIRE_CLOSE["Get_Stick"], "fire", active=False)]))

rooms.append(closeup("Room_04_01", "room_04_01", flag_room(FLAG["stove"], "room_04_01", "room_04_01_smoke"),
    "Room_04", [go("Zoom_Stove", L.SMOKEHOUSE["Zoom_Stove"], "Room_04_01_02")]))

# The smokehouse stove: four puffs at a time rise from its pipe, then a rest.
pipe = L.STOVE["pipe_top"]
puffs = node("Puffs", pipe[0], pipe[1], None, None, None, [
    picture("Puff_%d" % (i + 1), "smoke_puff", 0, 0, 160, 140, active=False,
            components=[{"type": "Dunlin_Smoke_Manager", "defaultPosX": 0}]) for i in range(4)], scale=0.42)
rooms.append(closeup("Room_04_01_02", "room_04_01_02", behaviour(
    "Dunlin_04_01_02_Manager",
    useParam=use_param("Item009", "room_04_01_02", "room_04_01_02_lit", "Use_Stove",
                       frames(("stove_1", 0.3), ("stove_2", 0.3, "fire"), ("stove_3", 0.4)), flag=FLAG["stove"]),
    smokes=Flow(["./Puffs/Puff_%d" % (i + 1) for i in range(4)])),
    "Room_04_01", [spot("Use_Stove", L.STOVE["Use_Stove"], "lid"), puffs]))

# ================================================================ the far bank

rooms.append(room("Room_05", "room_05", behaviour(
    "LogicRoomManager", defaultSprite=sprite("room_05"),
    logicParams=[shows("LogicFlag021", None, "LeftFloat"), shows("LogicFlag022", None, "RightFloat")]),
    [layer("LeftFloat", "room_05_left_float", active=False), layer("RightFloat", "room_05_right_float", active=False),
     go("Zoom_Otters", L.WHARF["Zoom_Otters"], "Room_05_01")],
    left="Room_08", right="Room_06"))

rooms.append(closeup("Room_05_01", "room_05_01", behaviour(
    "Dunlin_05_01_Manager", defaultSprite=sprite("room_05_01"), leftSprite=sprite("room_05_01_left"),
    rightSprite=sprite("room_05_01_right"), finalSprite=sprite("room_05_01_final"),
    leftButton="./Tap_Left", rightButton="./Tap_Right",
    animeParam=frames(("otters_1", 0.4, "chime"), ("otters_2", 0.5, "drawer"), ("otters_3", 0.5, "pickup"))),
    "Room_05", [spot("Tap_Left", L.OTTERS["Tap_Left"], "glass"), spot("Tap_Right", L.OTTERS["Tap_Right"], "glass")]))

rooms.append(room("Room_06", "room_06", behaviour(
    "LogicRoomManager", defaultSprite=sprite("room_06"),
    logicParams=[shows(FLAG["frog"], "Frog", None), shows("LogicFlag019", None, "Bridge"),
                 shows(FLAG["lamp"], None, "LampLit")]),
    [layer("Frog", "room_06_frog"), layer("Bridge", "room_06_bridge", active=False),
     layer("LampLit", "room_06_lit", active=False),
     go("Zoom_Frog", L.CREEK["Zoom_Frog"], "Room_06_02"),
     go("Zoom_Bank", L.CREEK["Zoom_Bank"], "Room_06_03")],
    left="Room_05", right="Room_07"))

rooms.append(closeup("Room_06_02", "room_06_02", behaviour(
    "Dunlin_06_02_Manager",
    useParam=use_param("Item016", "room_06_02", "room_06_02_gone", "Use_Frog",
                       frames(("frog_eat_1", 0.4, "eat"), ("frog_eat_2", 0.3, "water"), ("frog_eat_3", 0.4)),
                       flag=FLAG["frog"]),
    afterInputUI="./Zoom_Pad",
    animeJump=frames(("frog_jump_1", 0.2), ("frog_jump_2", 0.3), ("frog_jump_3", 0.2, "water"))),
    "Room_06", [go("Zoom_Pad", L.FROG["Zoom_Pad"], "Room_06_02_01", active=False),
                spot("Use_Frog", L.FROG["Use_Frog"], "water")]))

rooms.append(closeup("Room_06_02_01", "room_06_02_01", get_room("Item018", "room_06_02_01", "room_06_02_01_empty", "Get_Key"),
    "Room_06_02", [spot("Get_Key", L.LILY_PAD["Get_Key"], "key")]))

bx, by = L.BANK["Cross_Bridge"][:2]
rooms.append(closeup("Room_06_03", "room_06_03", behaviour(
    "Dunlin_06_03_Manager", defaultImage=sprite("room_06_03"), moveButton="./Cross_Bridge",
    destinationRoom=room_path("Room_09"),
    animeParam=frames(("cross_1", 0.3, "step"), ("cross_2", 0.3, "step"), ("cross_3", 0.3, "step"))),
    "Room_06",
    [flag_layer("LampLit", FLAG["lamp"], "room_06_03_lit"),
     node("Cross_Bridge", *R(L.BANK["Cross_Bridge"]), [
         {"type": "Image", "color": "#FFFFFF00"}, {"type": "Button", "onClick": Flow(["EventButton.OnClicked"])},
         {"type": "EventButton", "clickSound": "step"}],
         [picture("Logs", "bridge_logs", -bx, -by, 720, 720)], active=False)]))

rooms.append(room("Room_07", "room_07", flag_room(FLAG["wheel"], "room_07", "room_07_full"),
    [flag_layer("LodgeOpen", FLAG["lodge"], "room_07_lodge_open"),
     go("Zoom_Raft", L.POND["Zoom_Raft"], "Room_07_01"),
     go("Zoom_Lodge", L.POND["Zoom_Lodge"], "Room_07_02"),
     go("Zoom_Lantern", L.POND["Zoom_Lantern"], "Room_07_03")],
    left="Room_06", right="Room_08"))

rooms.append(closeup("Room_07_01", "room_07_01", flag_room(FLAG["wheel"], "room_07_01", "room_07_01_full"),
    "Room_07", [go("Zoom_OnRaft", L.POND_EDGE["Zoom_OnRaft"], "Room_07_01_01")]))

rooms.append(closeup("Room_07_01_01", "room_07_01_01", behaviour(
    "Dunlin_07_01_01_Manager", flagParam=flag_param(FLAG["wheel"], "room_07_01_01", "room_07_01_01_full"),
    afterInputUI="./Pole_Raft", animeButton="./Pole_Raft",
    animeParam=frames(("raft_1", 0.3, "water"), ("raft_2", 0.3), ("raft_3", 0.3, "water")),
    destinationRoom=room_path("Room_07_01_01_01")),
    "Room_07_01", [spot("Pole_Raft", L.RAFT["Pole_Raft"], "water", active=False)]))

rooms.append(closeup("Room_07_01_01_01", "room_07_01_01_01", get_room("Item017", "room_07_01_01_01", "room_07_01_01_01_empty", "Get_Oil"),
    "Room_07_01_01", [spot("Get_Oil", L.ISLAND["Get_Oil"], "pickup"),
                      get_layer("Jar", "Item016", "island_jar", L.ISLAND["Get_Jar"], "glass")]))

rooms.append(closeup("Room_07_02", "room_07_02", flag_room(FLAG["lodge"], "room_07_02", "room_07_02_open"),
    "Room_07", [go("Zoom_LodgeDoor", L.LODGE["Zoom_LodgeDoor"], "Room_07_02_01")]))

rooms.append(closeup("Room_07_02_01", "room_07_02_01", behaviour(
    "Dunlin_07_02_01_Manager",
    useParam=use_param("Item018", "room_07_02_01", "room_07_02_01_open", "Use_Key",
                       frames(("lodgedoor_1", 0.4, "unlock"), ("lodgedoor_2", 0.4, "door")), flag=FLAG["lodge"]),
    afterInputUI="./Enter_Lodge", openButton="./Enter_Lodge", destinationRoom=room_path("Room_07_02_01_open"),
    finalSprite=sprite("room_07_02_01_final")),
    "Room_07_02", [spot("Use_Key", L.LODGE_DOOR["Use_Key"], "key"),
                   spot("Enter_Lodge", L.LODGE_DOOR["Enter_Lodge"], "door", active=False)]))

rooms.append(closeup("Room_07_02_01_open", "room_07_02_01_inside", behaviour(
    "Dunlin_07_02_01_open_Manager", flagParam=flag_param(FLAG["chest"], "room_07_02_01_inside", "room_07_02_01_inside_chest"),
    zoomLogic="./Zoom_Chest", zoomBeaver="./Zoom_Beaver", finalSprite=sprite("room_07_02_01_inside_final")),
    "Room_07_02_01", [go("Zoom_Beaver", L.LODGE_INSIDE["Zoom_Beaver"], "Room_07_02_01_01"),
                      go("Zoom_Chest", L.LODGE_INSIDE["Zoom_Chest"], "Room_07_02_01_02")]))

rooms.append(closeup("Room_07_02_01_01", "room_07_02_01_01", behaviour(
    "Dunlin_07_02_01_01_Manager", defaultSprite=sprite("room_07_02_01_01"), talkButton="./Talk_Beaver",
    animeTalk=frames(("beaver_talk_1", 0.4), ("beaver_talk_2", 0.6), ("beaver_talk_3", 0.3)),
    talkFlag=FLAG["beaver_talk"], balloonGoggle="./BalloonGoggles", balloonSnorkel="./BalloonSnorkel",
    useButton="./Use_Beaver",
    animeGetShell=frames(("beaver_shell_1", 0.5, "pickup"), ("beaver_shell_2", 0.5, "water"), ("beaver_shell_3", 0.6, "glass"),
                         ("beaver_shell_4", 0.7, "step")),
    destRoom=room_path("Room_06_03")),
    "Room_07_02_01_open",
    [spot("Talk_Beaver", L.BEAVER["Talk_Beaver"], "eat"),
     spot("Use_Beaver", L.BEAVER["Use_Beaver"], "pickup", active=False),
     picture("BalloonGoggles", "balloon_goggles", *L.BEAVER["BalloonGoggles"], 180, 140, active=False),
     picture("BalloonSnorkel", "balloon_snorkel", *L.BEAVER["BalloonSnorkel"], 180, 140, active=False)]))

rooms.append(closeup("Room_07_02_01_02", "room_07_02_01_02", flag_room(FLAG["chest"], "room_07_02_01_02", "room_07_02_01_02"),
    "Room_07_02_01_open", [go("Zoom_ChestLock", L.CHEST["Zoom_ChestLock"], "Room_07_02_01_02_01")]))

# The chest's four colour wheels: the signal lantern's flashes, green, red, red, white.
WHEELS = ["wheel_coral", "wheel_amber", "wheel_marsh", "wheel_foam"]
wheel_names = ["Wheel_%d" % (i + 1) for i in range(4)]
chest_check, chest_check_path = shown_after(
    answer_check("Chest_Check", R(L.CHEST_LOCK["Chest_Check"]), FLAG["chest"], ["../" + n for n in wheel_names],
                 [2, 0, 0, 3]), [seen(FLAG["oil"])])
chest_input = node("ChestInput", children=[dial(n, x, y, WHEELS) for n, (x, y) in zip(wheel_names, L.CHEST_LOCK["wheels"])]
                   + [chest_check])
rooms.append(closeup("Room_07_02_01_02_01", "room_07_02_01_02_01", behaviour(
    "Dunlin_07_02_01_02_01_Manager", logicCheckButton="./ChestInput/" + chest_check_path,
    logicSprite=sprite("room_07_02_01_02_01"), inputUI="./ChestInput", destinationRoom=room_path("Room_07_02_01_open"),
    animeParam=frames(("chest_open_1", 0.3, "unlock"), ("chest_open_2", 0.5, "lid"), ("chest_open_3", 0.4))),
    "Room_07_02_01_02", [chest_input]))

# The signal lantern: its lever flashes green, red, red, white (dark between).
LIGHT = frames(("flash_green", 0.45, "switch"), ("room_07_03_oiled", 0.25), ("flash_red", 0.45), ("room_07_03_oiled", 0.25),
               ("flash_red", 0.45), ("room_07_03_oiled", 0.25), ("flash_white", 0.45), ("room_07_03_oiled", 0.4))
rooms.append(closeup("Room_07_03", "room_07_03", behaviour(
    "Dunlin_07_03_Manager",
    useParam=use_param("Item017", "room_07_03", "room_07_03_oiled", "Use_Oil",
                       frames(("oil_1", 0.3, "water"), ("oil_2", 0.3), ("oil_3", 0.3)), flag=FLAG["oil"]),
    afterInputUI="./Pull_Lever", pushButton="./Pull_Lever", animeLight=LIGHT),
    "Room_07", [spot("Use_Oil", L.SIGNAL["Use_Oil"], "glass"),
                spot("Pull_Lever", L.SIGNAL["Pull_Lever"], "switch", active=False)]))

# The tide mill: the bar across its door, the jammed wheel.
rooms.append(room("Room_08", "room_08", behaviour(
    "Dunlin_08_Manager",
    useParam=use_param("Item015", "room_08", "room_08_turning", "Use_Wheel",
                       frames(("wheel_1", 0.4, "switch"), ("wheel_2", 0.4, "water"), ("wheel_3", 0.4)), flag=FLAG["wheel"]),
    getParam=get_param("Item015", "room_08", "room_08", "Get_Bar"), barImage="./Bar"),
    [go("Zoom_MillDoor", L.MILL["Zoom_MillDoor"], "Room_08_01"),
     layer("Bar", "room_08_bar"),
     spot("Get_Bar", L.MILL["Get_Bar"], "pickup"),
     spot("Use_Wheel", L.MILL["Use_Wheel"], "switch")],
    left="Room_07", right="Room_05"))

# The gear room: the turning shaft strikes its bells big, small, small, medium.
BELLS = frames(("bells_big", 0.35, "chime"), ("bells_rest", 0.3), ("bells_small", 0.35, "chime"), ("bells_rest", 0.3),
               ("bells_small", 0.35, "chime"), ("bells_rest", 0.3), ("bells_medium", 0.35, "chime"), ("bells_rest", 1.6))
rooms.append(closeup("Room_08_01", "room_08_01", behaviour(
    "Dunlin_08_01_Manager",
    useParam=watch_use("Item015", "room_08_01", "room_08_01_turning", FLAG["wheel"]),
    beforeZoomUI="./BellsStill", afterZoomUI="./Bells",
    logicParams=[shows(FLAG["bells"], "Zoom_Locker", "LockerOpen")]),
    "Room_08",
    [layer("BellsStill", "bells_rest"),
     layer("Bells", "bells_rest", active=False,
           components=[behaviour("AnimeRoomManager", defaultSprite=sprite("bells_rest"), animeList=BELLS)]),
     go("Zoom_Locker", L.GEARS["Zoom_Locker"], "Room_08_01_01"),
     layer("LockerOpen", "gears_locker_open", active=False,
           children=[go("Zoom_LockerOpen", L.GEARS["Zoom_LockerOpen"], "Room_08_01_02")])]))

rooms.append(order_room(
    "Room_08_01_01", parent="Room_08_01", picture_name="room_08_01_01", flag=FLAG["bells"], inputs="BellInput",
    buttons=L.BELL_LOCKER["buttons"], sound="chime", lamps=L.BELL_LOCKER["lamps"], lamp_picture="lamp_dot",
    lamp_colours=LAMP_COLOURS, check=("Locker_Handle",) + R(L.BELL_LOCKER["Locker_Handle"]),
    answers=["OrderButton1", "OrderButton3", "OrderButton3", "OrderButton2"],
    animation=frames(("locker_1", 0.3, "unlock"), ("locker_2", 0.4, "door"), ("locker_3", 0.4)),
    destination="Room_08_01_02", check_after=[seen(FLAG["wheel"])]))

rooms.append(closeup("Room_08_01_02", "room_08_01_02", get_room("Item021", "room_08_01_02", "room_08_01_02_empty", "Get_Goggles"),
    "Room_08_01", [spot("Get_Goggles", L.LOCKER_OPEN["Get_Goggles"], "pickup"),
                   get_layer("Float", "Item019", "locker_float", L.LOCKER_OPEN["Get_Float"], "glass")]))

# ================================================================ the lighthouse

rooms.append(room("Room_09", "room_09", behaviour(
    "Dunlin_09_Manager", beforeSprite=sprite("room_09"), afterSprite=sprite("room_09_open"),
    logicArea="./LampArea", animeButton="./Pull_Hood",
    animeParam=frames(("hood_1", 0.3, "paper"), ("hood_2", 0.3), ("hood_3", 0.3))),
    [go("Zoom_Sketch", L.LAMP_ROOM["Zoom_Sketch"], "Room_09_01"),
     spot("Pull_Hood", L.LAMP_ROOM["Pull_Hood"], "paper"),
     node("LampArea", active=False, children=[
         flag_layer("LampLit", FLAG["lamp"], "room_09_lit"),
         go("Zoom_Lamp", L.LAMP_ROOM["Zoom_Lamp"], "Room_09_02")])],
    down="Room_06_03"))

rooms.append(closeup("Room_09_01", "room_09_01", flag_room(FLAG["lamp"], "room_09_01", "room_09_01"), "Room_09"))

# The lamp's rings, top to bottom, in the tower's bands: coral, foam, amber.
RINGS = ["ring_coral", "ring_foam", "ring_marsh", "ring_amber"]
ring_names = ["Ring_%d" % (i + 1) for i in range(3)]
lamp_input = node("LampInput", children=[ring_dial(n, x, y, RINGS, 320, 100) for n, (x, y) in zip(ring_names, L.LAMP["rings"])]
                  + [answer_check("Lamp_Lever", R(L.LAMP["Lamp_Lever"]), FLAG["lamp"], ring_names, [0, 1, 3])])
rooms.append(closeup("Room_09_02", "room_09_02", behaviour(
    "Dunlin_09_02_Manager", logicCheckButton="./LampInput/Lamp_Lever", logicSprite=sprite("room_09_02"),
    inputUI="./LampInput", destinationRoom=room_path("Room_09"),
    animeParam=frames(("end_1", 0.5, "switch"), ("end_2", 0.8, "fire"), ("end_3", 0.8), ("end_4", 0.8, "bird"),
                      ("end_5", 1.6, "chime"))),
    "Room_09", [flag_layer("LampGlow", FLAG["lamp"], "lamp_lit"), lamp_input]))

ITEMS = ["bottle", "waterbottle", "driftwood", "pumphandle", "lantern", "sootykey", "matchbox", "litmatch",
         "burningstick", "gulldecoy", "eiderdecoy", "dunlindecoy", "fishtoken", "goosetoken", "ironbar", "flyjar",
         "oilcan", "lodgekey", "float", "float", "goggles", "snorkel"]

HEADER = """# Stage Dunlin (build index 3): Dunlin Sands, an estuary at the end of an
# autumn day. The rooms, hot spots, puzzles and pictures follow
# assets/stages/dunlin/DESIGN.md; this file is made by
# assets/stages/dunlin/make_scene.py (edit that, then run `make stages`).
#
# The west landing (rooms 01 to 04) and the far bank (05 to 08) are two
# rings; the goose flies the player from one to the other, the log bridge
# leads to the lighthouse (09). Every close-up goes back to its parent.
"""
save_scene(HEADER, stage_scene(
    settings("DunlinOriginalManager", "Dunlin"), first_room="Room_01_01", item_icons=icons(ITEMS), rooms=rooms,
    item_dialog={"DunlinItemDialog": {
        "itemImage": "./Panel/Picture", "closeUpImages": closeups(ITEMS), "matchButton": "./Panel/StrikeMatch",
        "fireAnimeList": frames(("match_strike_1", 0.2, "match"), ("match_strike_2", 0.2), ("match_strike_3", 0.3))}},
    item_dialog_buttons=[node("StrikeMatch", 190, -190, 100, 100, [
        {"type": "Image", "sprite": sprite("btn_strike")},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "DunlinItemDialog.FireMatch"})]}],
        active=False)]))
