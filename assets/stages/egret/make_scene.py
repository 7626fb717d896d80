"""Egret's scene, assets/scenes/egret.yaml: the rooms of DESIGN.md with their
behaviours, hot spots, puzzles and pictures, placed from egret_layout.py.
Regenerate with `make stages`."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import egret_layout as L  # noqa: E402
from stagekit.item_pictures import closeups, icons  # noqa: E402
from stagekit.nodes import frames, hotspot, node, picture, room_path, sprite, zoom  # noqa: E402
from stagekit.puzzles import answer_check, dial, dial_room, order_room  # noqa: E402
from stagekit.rooms import behaviour, closeup, get_param, get_room, room, use_param, use_room  # noqa: E402
from stagekit.scene import save_scene, settings, stage_scene  # noqa: E402
from stagekit.scene_yaml import Flow, FlowMap  # noqa: E402

# By item number: Item021 is not used by the stage and has no pictures.
ITEMS = ["charcoal", "tin", "trowel", "hatchkey", "torch", "knife", "screwdriver", "fuse", "hammer", "brush",
         "white", "strawberry", "net", "tinkey", "seeds", "cupboardkey", "ladder_folded", "biscuit", "smallkey",
         "pink", None, "crank", "hook", "rope", "seal", "tin_close", "ladder"]
COLOURS = ["colour_lake", "colour_blossom", "colour_straw", "colour_leaf", "colour_wisteria"]
DOTS = ["dots_%d" % n for n in range(1, 6)]


def overlays(params, pictures):
    """A `State` node: pictures shown by flags (LogicRoomManager on a node
    without a picture of its own). params: [(flag, before, after)]."""
    lps = []
    for flag, before, after in params:
        lp = {"LogicFlag": flag}
        if before:
            lp["ObjectBeforeClear"] = "./" + before
        if after:
            lp["ObjectAfterClear"] = "./" + after
        lps.append(FlowMap(lp))
    return node("State", components=[{"type": "LogicRoomManager", "logicParams": lps}], children=pictures)


def full(name, picture_name, active=False):
    """A whole-view overlay picture (its drawing stands where it stands in the view)."""
    return picture(name, picture_name, 0, 0, 720, 720, active=active)


def get_spot(name, item, rect, picture_name, sound="pickup"):
    """A second thing to take in a view: a node of its own (GetRoomManager)
    with its picture, hidden once taken."""
    b = behaviour("GetRoomManager", getParam=FlowMap({"ItemType": item, "GetButton": "./" + name}),
                  beforeInputUI="./%sPicture" % name)
    return node(name + "Spot", components=[b], children=[
        full(name + "Picture", picture_name, active=True), hotspot(name, *rect, sound)])


def get_after_use(name, parent, before, after_use, after_get, use, get, use_rect, get_rect, use_sound,
                  animation=None, flag=None, get_sound="pickup"):
    b = {"type": "GetAfterUseRoomManager",
         "useParam": use_param(use, before, after_use, "Use", animation, flag),
         "getParam": get_param(get, after_use, after_get, "Get")}
    return closeup(name, before, b, parent,
                   [hotspot("Use", *use_rect, use_sound), hotspot("Get", *get_rect, get_sound, active=False)])


def plain(picture_name):
    """A view with nothing of its own to change: its picture only."""
    return behaviour("LogicRoomManager", defaultSprite=sprite(picture_name), logicParams=[])


def balloon(name, thing, rect):
    return picture(name, "balloon_" + thing, *rect, active=False)


def caption():
    """The goal, from the tables, over the top of the view until the opening has been seen."""
    return node("Opening", components=[{"type": "CaptionUntilFlag", "logicFlag": "LogicFlag001",
                                        "caption": "./Caption"}],
                children=[node("Caption", 0, 262, 720, 180, [{"type": "Image", "color": "#2B2233D9",
                                                              "raycastTarget": False}],
                               [node("Text", 0, 0, 670, 170, [
                                   {"type": "Text", "fontSize": 26, "color": "#FAF5E6", "bold": True},
                                   {"type": "LocalizedText", "textId": 160}])], active=False)])


rooms = []

# ================================================================ Room_01, the terrace
T = L.TERRACE
rooms.append(room("Room_01", "room_01", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_01"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag003", "ObjectAfterClear": "./Hole"})]},
    [full("Hole", "room_01_hole"),
     zoom("Zoom_Easel", *T["Zoom_Easel"], "Room_01_01"),
     zoom("Zoom_Table", *T["Zoom_Table"], "Room_01_02"),
     zoom("Zoom_IrisBed", *T["Zoom_IrisBed"], "Room_01_03")],
    left="Room_07", right="Room_02"))

E = L.EASEL
CANVAS = E["canvas"]
easel = {
    "type": "Egret_01_01_Manager",
    "animeOpeningParam": frames(("op_1", 1.2), ("op_2", 1.4, "paper"), ("op_3", 1.4)),
    **{"%sSprite" % k: sprite("room_01_01_%s" % k) for k in "abcdef"},
    "useCrayParam": use_param("Item001", None, None, "Use_Cray", frames(("sketch_1", 0.4), ("room_01_01_b", 0.3))),
    "balloonCray": "./Balloon_Charcoal",
    "useHeraParam": use_param("Item006", None, None, "Use_Hera", frames(("knife_1", 0.4), ("room_01_01_c", 0.3))),
    "balloonHera": "./Balloon_Knife",
    "usePenParam": FlowMap({"ItemType": "Item010", "UseButton": "./Use_Pen",
                            "AnimeParamList": frames(("brush_1", 0.4), ("room_01_01_e", 0.3))}),
    "balloonPen": "./Balloon_Brush",
    "balloonColor1": "./Balloon_White",
    "zoomFoot": "./Zoom_Foot",
    "useColor2Param": use_param("Item020", None, None, "Use_Color2", frames(("blossom_1", 0.4), ("room_01_01_f", 0.3))),
    "balloonColor2": "./Balloon_Pink",
    "zoomPallet": "./Zoom_Pallet",
    "useStandParam": use_param("Item025", None, None, "Use_Stand",
                               frames(("end_1", 1.0), ("end_2", 1.0, "button"), ("end_3", 1.6)), "LogicFlag025"),
    "balloonStand": "./Balloon_Seal"}
rooms.append(closeup("Room_01_01", "room_01_01_a", easel, "Room_01",
    [overlays([("LogicFlag025", None, "Sealed")], [full("Sealed", "room_01_01_sealed")]),
     hotspot("Use_Cray", *CANVAS, "paper", active=False),
     hotspot("Use_Hera", *CANVAS, "paper", active=False),
     hotspot("Use_Pen", *CANVAS, "paper", active=False),
     hotspot("Use_Color2", *CANVAS, "paper", active=False),
     hotspot("Use_Stand", *CANVAS, "switch", active=False),
     zoom("Zoom_Foot", *E["Zoom_Foot"], "Room_01_01_01", active=False),
     zoom("Zoom_Pallet", *E["Zoom_Pallet"], "Room_01_01_02", active=False)]
    + [balloon("Balloon_" + k.capitalize(), k, E["balloon"]) for k in ("charcoal", "knife", "pink", "seal")]
    + [balloon("Balloon_Brush", "brush", (E["balloon"][0] - 85, E["balloon"][1], 168, 120)),
       balloon("Balloon_White", "white", (E["balloon"][0] + 85, E["balloon"][1], 168, 120))]
    + [caption()]))

mouse = use_room("Item018", "room_01_01_01", "room_01_01_01_empty", "Use_Biscuit",
                 frames(("mouse_1", 0.5), ("mouse_2", 0.5)), "LogicFlag004")
mouse["useParam"]["ItemGotAfterUsed"] = "Item011"
rooms.append(closeup("Room_01_01_01", "room_01_01_01", mouse, "Room_01_01",
                     [hotspot("Use_Biscuit", *L.FOOT["Use_Biscuit"], "pickup")]))
rooms.append(closeup("Room_01_01_02", "room_01_01_02", plain("room_01_01_02"), "Room_01_01"))

rooms.append(closeup("Room_01_02", "room_01_02", get_room("Item001", "room_01_02", "room_01_02_empty", "Get_Charcoal"),
                     "Room_01", [hotspot("Get_Charcoal", *L.TABLE["Get_Charcoal"], "pickup")]))
rooms.append(get_after_use("Room_01_03", "Room_01", "room_01_03", "room_01_03_dug", "room_01_03_empty", "Item003",
                           "Item004", L.IRIS_BED["Use_Trowel"], L.IRIS_BED["Get_Key"], "step",
                           frames(("dig_1", 0.4), ("dig_2", 0.4)), "LogicFlag003", "key"))

# ================================================================ Room_02, the shed yard
Y = L.YARD
rooms.append(room("Room_02", "room_02", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_02"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag012", "ObjectBeforeClear": "./Board"}),
                    FlowMap({"LogicFlag": "LogicFlag016", "ObjectBeforeClear": "./PadlockShut",
                             "ObjectAfterClear": "./PadlockOpen"}),
                    FlowMap({"LogicFlag": "LogicFlag005", "ObjectBeforeClear": "./HatchLocked"}),
                    FlowMap({"LogicFlag": "LogicFlag006", "ObjectBeforeClear": "./PlateOn",
                             "ObjectAfterClear": "./PlateOff"}),
                    FlowMap({"LogicFlag": "LogicFlag002", "ObjectAfterClear": "./BoxOpen"})]},
    [full("Board", "room_02_board", True), full("PadlockShut", "room_02_padlock", True),
     full("PadlockOpen", "room_02_padlock_open"), full("HatchLocked", "room_02_hatch_locked", True),
     full("PlateOn", "room_02_plate", True), full("PlateOff", "room_02_plate_off"),
     full("BoxOpen", "room_02_box_open"),
     zoom("Zoom_ShedDoor", *Y["Zoom_ShedDoor"], "Room_02_01"),
     zoom("Zoom_Hatch", *Y["Zoom_Hatch"], "Room_02_02"),
     zoom("Zoom_PottingBox", *Y["Zoom_PottingBox"], "Room_02_03"),
     zoom("Zoom_LampPost", *Y["Zoom_LampPost"], "Room_02_04")],
    left="Room_01", right="Room_04"))

D = L.SHED_DOOR
rooms.append(closeup("Room_02_01", "room_02_01", {
    "type": "Egret_02_01_Manager",
    "useNailParam": use_param("Item009", "room_02_01", "room_02_01_unboarded", "Use_Hammer",
                              frames(("nails_1", 0.4, "opener"), ("nails_2", 0.4)), "LogicFlag012"),
    "zoomLogicArea": "./Zoom_Padlock", "openButton": "./Open_Door",
    "animeOpen": frames(("shed_door_1", 0.4), ("shed_door_2", 0.4)), "destRoom": room_path("Room_02_01_open")},
    "Room_02",
    [overlays([("LogicFlag016", None, "PadlockOpen")], [full("PadlockOpen", "room_02_01_padlock_open")]),
     hotspot("Use_Hammer", *D["Use_Hammer"], "opener"),
     zoom("Zoom_Padlock", *D["Zoom_Padlock"], "Room_02_01_01", active=False),
     hotspot("Open_Door", *D["Open_Door"], "door", active=False)]))

lock_dials = ["Colour_%d" % i for i in range(1, 4)]
rooms.append(closeup("Room_02_01_01", "room_02_01_01", {
    "type": "MoveAfterLogicRoomManager", "logicCheckButton": "./LockInput/Shackle",
    "logicSprite": sprite("room_02_01_01"), "inputUI": "./LockInput",
    "destinationRoom": room_path("Room_02_01"), "animeParam": frames(("padlock_open", 0.6, "unlock"))},
    "Room_02_01",
    [node("LockInput", children=[dial(n, x, y, COLOURS) for n, (x, y) in zip(lock_dials, L.PADLOCK["dials"])]
          + [answer_check("Shackle", L.PADLOCK["Shackle"], "LogicFlag016", lock_dials, [0, 2, 4])])]))

W = L.DOORWAY
doorway = use_room("Item012", "room_02_01_open", "room_02_01_open_after", "Use_Strawberry",
                   frames(("tortoise_1", 0.6, "eat"), ("tortoise_2", 0.6)), "LogicFlag020", after_input="Zoom_Shed")
doorway.update({"type": "Egret_02_01_open_Manager", "balloon": "./Balloon"})
rooms.append(closeup("Room_02_01_open", "room_02_01_open", doorway, "Room_02",
    [get_spot("Get_SmallKey", "Item019", W["Get_SmallKey"], "doorway_smallkey", "key"),
     get_spot("Get_Pink", "Item020", W["Get_Pink"], "doorway_pink"),
     hotspot("Use_Strawberry", *W["Use_Strawberry"], "pickup"),
     balloon("Balloon", "strawberry", W["balloon"]),
     zoom("Zoom_Shed", *W["Zoom_Shed"], "Room_06", active=False)]))

rooms.append(room("Room_06", "room_06", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_06"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag031", "ObjectAfterClear": "./BenchLit"})]},
    [full("BenchLit", "room_06_bench_lit"),
     zoom("Zoom_UnderBench", *L.SHED["Zoom_UnderBench"], "Room_06_01")], down="Room_02_01_open"))
rooms.append(closeup("Room_06_01", "room_06_01", {
    "type": "Egret_06_01_Manager",
    "useParam": use_param("Item005", "room_06_01", "room_06_01_lit", "Use_Torch",
                          frames(("torch_1", 0.5, "switch"), ("room_06_01_lit", 0.4)), "LogicFlag031"),
    "afterInputUI": "./Zoom_Crank", "destinationRoom": room_path("Room_06_01_01"), "logicParams": []},
    "Room_06", [hotspot("Use_Torch", *L.UNDER_BENCH["Use_Torch"], "switch"),
                zoom("Zoom_Crank", *L.UNDER_BENCH["Zoom_Crank"], "Room_06_01_01", active=False)]))
rooms.append(closeup("Room_06_01_01", "room_06_01_01",
                     get_room("Item022", "room_06_01_01", "room_06_01_01_empty", "Get_Crank"), "Room_06_01",
                     [hotspot("Get_Crank", *L.CRANK["Get_Crank"], "pickup")]))

H = L.HATCH
rooms.append(closeup("Room_02_02", "room_02_02", {
    "type": "Egret_02_02_Manager",
    "useParam": use_param("Item004", "room_02_02", "room_02_02_open", "Use_Key",
                          frames(("hatch_1", 0.4, "door"), ("hatch_2", 0.4)), "LogicFlag005"),
    "afterInputUI": "./Open_Hatch", "openButton": "./Open_Hatch", "destinationRoom": room_path("Room_03_dark"),
    "destRoom1": room_path("Room_03_dark"), "destRoom2": room_path("Room_03_torch"),
    "destRoom3": room_path("Room_03_lit")},
    "Room_02", [hotspot("Use_Key", *H["Use_Key"], "unlock"), hotspot("Open_Hatch", *H["Open_Hatch"], "door", active=False)]))

# ---- the cellar: dark, by torchlight, lit
C = L.CELLAR
torch_zooms = [zoom("Zoom_Shelf", *C["Zoom_Shelf"], "Room_03_01"), zoom("Zoom_Rack", *C["Zoom_Rack"], "Room_03_02"),
               zoom("Zoom_FuseBox", *C["Zoom_FuseBox"], "Room_03_03")]
rooms.append(room("Room_03_dark", "room_03_dark", plain("room_03_dark"), down="Room_02"))
rooms.append(room("Room_03_torch", "room_03_torch", plain("room_03_torch"), torch_zooms, down="Room_02"))
# Lit, the rack has been emptied and the fuse box done (the fuse needs the
# screwdriver from the rack), but the knife may still lie on the shelf: the
# lit view has a close-up of the shelf of its own, going back to it.
rooms.append(room("Room_03_lit", "room_03_lit_1", {
    "type": "Egret_02_02_Anime_Manager", "defaultSprite": sprite("room_03_lit_1"),
    "animeLight": frames(("room_03_lit_2", 0.5), ("room_03_lit_1", 0.5), ("room_03_lit_3", 0.5), ("room_03_lit_1", 0.5))},
    [zoom("Zoom_Shelf", *C["Zoom_Shelf"], "Room_03_01_lit"),
     zoom("Zoom_Pegboard", *C["Zoom_Pegboard"], "Room_03_04"), zoom("Zoom_Beam", *C["Zoom_Beam"], "Room_03_05")],
    down="Room_02"))
CELLAR_BACK = "Room_03_torch"
for name, back in (("Room_03_01", CELLAR_BACK), ("Room_03_01_lit", "Room_03_lit")):
    rooms.append(closeup(name, "room_03_01", get_room("Item006", "room_03_01", "room_03_01_empty", "Get_Knife"),
                         back, [hotspot("Get_Knife", *L.SHELF["Get_Knife"], "pickup")]))
rooms.append(closeup("Room_03_02", "room_03_02",
                     get_room("Item007", "room_03_02", "room_03_02_empty", "Get_Screwdriver"), CELLAR_BACK,
                     [hotspot("Get_Screwdriver", *L.RACK["Get_Screwdriver"], "pickup")]))
# The lamp comes on with the fuse: the player is taken back to the cellar as it is now lit.
fuse_box = use_room("Item008", "room_03_03", "room_03_03_on", "Use_Fuse",
                    frames(("fuse_1", 0.4, "switch"), ("room_03_03_on", 0.4)), "LogicFlag011")
fuse_box.update({"type": "MoveAfterUseRoomManager", "destinationRoom": room_path("Room_03_lit")})
rooms.append(closeup("Room_03_03", "room_03_03", fuse_box, CELLAR_BACK,
                     [hotspot("Use_Fuse", *L.FUSE_BOX["Use_Fuse"], "switch")]))
rooms.append(closeup("Room_03_04", "room_03_04", get_room("Item009", "room_03_04", "room_03_04_empty", "Get_Hammer"),
                     "Room_03_lit", [hotspot("Get_Hammer", *L.PEGBOARD["Get_Hammer"], "pickup")]))
rooms.append(closeup("Room_03_05", "room_03_05", get_room("Item013", "room_03_05", "room_03_05_empty", "Get_Net"),
                     "Room_03_lit", [hotspot("Get_Net", *L.BEAM["Get_Net"], "pickup")]))

# ---- the potting box (counting) and the lamp post
PB = L.POTTING_BOX
rooms.append(dial_room(
    "Room_02_03", parent="Room_02", picture_name="room_02_03", flag="LogicFlag002", inputs="CountInput",
    dials=[("Count_%d" % (i + 1), x, y) for i, (x, y) in enumerate(PB["dials"])], faces=DOTS,
    check=("Latch",) + PB["Latch"], answers=[3, 2, 1],
    prize=get_param("Item003", "room_02_03_open", "room_02_03_empty", "Get_Trowel"), prize_spot=PB["Get_Trowel"]))
rooms.append(get_after_use("Room_02_04", "Room_02", "room_02_04", "room_02_04_open", "room_02_04_empty", "Item007",
                           "Item008", L.LAMP_FOOT["Use_Screwdriver"], L.LAMP_FOOT["Get_Fuse"], "switch",
                           frames(("plate_1", 0.4), ("plate_2", 0.4)), "LogicFlag006"))

# ================================================================ Room_04, the dovecote lawn
LW = L.LAWN
rooms.append(room("Room_04", "room_04", {
    "type": "Egret_04_Manager", "beforeSprite": sprite("room_04"), "offSprite": sprite("room_04_ladder"),
    "onSprite": sprite("room_04_open")},
    [zoom("Zoom_Foot", *LW["Zoom_Foot"], "Room_04_01"), zoom("Zoom_Pond", *LW["Zoom_Pond"], "Room_04_02"),
     zoom("Zoom_Bench", *LW["Zoom_Bench"], "Room_04_03")],
    left="Room_02", right="Room_07"))
foot = use_room("Item027", "room_04_01", "room_04_01_ladder", "Use_Ladder", frames(("ladder_1", 0.4, "ladder")),
                "LogicFlag021", after_input="Zoom_Up")
foot.update({"type": "Egret_04_01_Manager", "handleSprite": sprite("room_04_01_open")})
rooms.append(closeup("Room_04_01", "room_04_01", foot, "Room_04",
                     [hotspot("Use_Ladder", *L.DOVE_FOOT["Use_Ladder"], "ladder"),
                      zoom("Zoom_Up", *L.DOVE_FOOT["Zoom_Up"], "Room_04_01_01", active=False)]))
LH = L.LOFT_HATCH
rooms.append(closeup("Room_04_01_01", "room_04_01_01", {
    "type": "Egret_04_01_01_Manager",
    "useParam": use_param("Item022", "room_04_01_01", "room_04_01_01_open", "Use_Crank",
                          frames(("winch_1", 0.4, "switch"), ("winch_2", 0.4), ("room_04_01_01_open", 0.3)), "LogicFlag022"),
    "afterInputUI": "./Open_Hatch", "openButton": "./Open_Hatch", "destinationRoom": room_path("Room_09"),
    "animeOpen": frames(("climb_1", 0.4, "ladder"))},
    "Room_04_01", [hotspot("Use_Crank", *LH["Use_Crank"], "switch"),
                   hotspot("Open_Hatch", *LH["Open_Hatch"], "door", active=False)]))
rooms.append(get_after_use("Room_04_02", "Room_04", "room_04_02", "room_04_02_net", "room_04_02_empty", "Item013",
                           "Item014", L.POND["Use_Net"], L.POND["Get_Key"], "water",
                           frames(("net_1", 0.4, "water"), ("net_2", 0.4)), "LogicFlag013", "key"))
rooms.append(closeup("Room_04_03", "room_04_03", get_room("Item002", "room_04_03", "room_04_03_empty", "Get_Tin"),
                     "Room_04", [hotspot("Get_Tin", *L.BENCH["Get_Tin"], "pickup")]))

# ================================================================ Room_09, the loft
LF = L.LOFT
rooms.append(room("Room_09", "room_09", {
    "type": "Egret_09_Manager", "beforeSprite": sprite("room_09"), "stickSprite": sprite("room_09_hooked"),
    "closeSprite": sprite("room_09_down"), "zoomBefore": "./Zoom_Pulley",
    "logicParam": FlowMap({"LogicFlag": "LogicFlag030", "ObjectBeforeClear": "./Zoom_Basket",
                           "ObjectAfterClear": "./Zoom_BasketOpen"})},
    [overlays([("LogicFlag030", None, "BasketOpen")], [full("BasketOpen", "room_09_basket_open")]),
     zoom("Zoom_Pulley", *LF["Zoom_Pulley"], "Room_09_02"),
     zoom("Zoom_Basket", *LF["Zoom_Basket"], "Room_09_04", active=False),
     zoom("Zoom_BasketOpen", *LF["Zoom_Basket"], "Room_09_05", active=False),
     zoom("Zoom_NestBoxes", *LF["Zoom_NestBoxes"], "Room_09_01"),
     zoom("Zoom_Wall", *LF["Zoom_Wall"], "Room_09_03")],
    down="Room_04"))
rooms.append(closeup("Room_09_01", "room_09_01", get_room("Item024", "room_09_01", "room_09_01_empty", "Get_Rope"),
                     "Room_09", [hotspot("Get_Rope", *L.NEST_BOXES["Get_Rope"], "pickup")]))
rooms.append(closeup("Room_09_03", "room_09_03", get_room("Item023", "room_09_03", "room_09_03_empty", "Get_Hook"),
                     "Room_09", [hotspot("Get_Hook", *L.LOFT_WALL["Get_Hook"], "pickup")]))
PU = L.PULLEY
rooms.append(closeup("Room_09_02", "room_09_02", {
    "type": "Egret_09_02_Manager",
    "useStickParam": use_param("Item023", "room_09_02", "room_09_02_hooked", "Use_Hook",
                               frames(("hook_1", 0.4, "switch"), ("room_09_02_hooked", 0.3))),
    "useRopeParam": use_param("Item024", None, "room_09_02_roped", "Use_Rope",
                              frames(("rope_1", 0.4, "switch"), ("rope_2", 0.5), ("rope_3", 0.5))),
    "destRoom": room_path("Room_09"), "animeButton": "./Tap_Basket",
    "animeParam": frames(("swing_1", 0.3), ("swing_2", 0.3), ("swing_1", 0.3))},
    "Room_09", [hotspot("Use_Hook", *PU["Use_Hook"], "switch"),
                hotspot("Use_Rope", *PU["Use_Rope"], "switch", active=False),
                hotspot("Tap_Basket", *PU["Tap_Basket"], "bird")]))
B = L.BASKET
rooms.append(order_room(
    "Room_09_04", parent="Room_09", picture_name="room_09_04", flag="LogicFlag030", inputs="FlowerInput",
    buttons=[("Flower_%s" % f, x, y, 150, 150, "OrderButton%d" % t)
             for f, (x, y), t in zip(("Daisy", "Tulip", "Bluebell"), B["buttons"], (1, 2, 3))],
    sound="input", lamps=B["lamps"], lamp_picture="bead", lamp_colours=("#6B5444", "#F2A7B8"),
    check=("Try",) + B["Try"], answers=["OrderButton2", "OrderButton3", "OrderButton1"],
    animation=frames(("basket_1", 0.4, "unlock"), ("basket_2", 0.4)), destination="Room_09_05"))
rooms.append(closeup("Room_09_05", "room_09_05", get_room("Item025", "room_09_05", "room_09_05_empty", "Get_Seal"),
                     "Room_09", [hotspot("Get_Seal", *B["Get_Seal"], "pickup")]))

# ================================================================ Room_07, the summerhouse
S = L.SUMMERHOUSE
rooms.append(room("Room_07", "room_07", {
    "type": "Egret_07_Manager", "beforeSprite": sprite("room_07"), "onSprite": sprite("room_07_fed"),
    "offSprite": sprite("room_07_open"),
    "beforeLZoom": "./Zoom_Perch", "afterLZoom": "./Zoom_Feeder",
    "beforeRZoom": "./Zoom_Cupboard", "afterRZoom": "./Zoom_CupboardOpen"},
    [overlays([("LogicFlag019", None, "FrameOpen")], [full("FrameOpen", "room_07_frame_open")]),
     zoom("Zoom_Perch", *S["Zoom_Perch"], "Room_07_01"), zoom("Zoom_Feeder", *S["Zoom_Feeder"], "Room_07_01", active=False),
     zoom("Zoom_Cupboard", *S["Zoom_Cupboard"], "Room_07_04"),
     zoom("Zoom_CupboardOpen", *S["Zoom_CupboardOpen"], "Room_07_04", active=False),
     zoom("Zoom_Sill", *S["Zoom_Sill"], "Room_07_02"), zoom("Zoom_Frame", *S["Zoom_Frame"], "Room_07_03")],
    left="Room_04", right="Room_01"))
perch = use_room("Item015", "room_07_01", "room_07_01_fed", "Use_Seeds",
                 frames(("mynah_1", 0.5, "bird"), ("mynah_2", 0.5)), "LogicFlag017", after_input="Zoom_Nest")
perch["useParam"]["ItemGotAfterUsed"] = "Item010"
rooms.append(closeup("Room_07_01", "room_07_01", perch, "Room_07",
                     [hotspot("Use_Seeds", *L.PERCH["Use_Seeds"], "bird"),
                      zoom("Zoom_Nest", *L.PERCH["Zoom_Nest"], "Room_07_01_01", active=False)]))
rooms.append(closeup("Room_07_01_01", "room_07_01_01",
                     get_room("Item016", "room_07_01_01", "room_07_01_01_empty", "Get_Key"), "Room_07_01",
                     [hotspot("Get_Key", *L.NEST["Get_Key"], "key")]))
rooms.append(closeup("Room_07_02", "room_07_02_0", {
    "type": "Egret_07_02_Manager", "defaultSprite": sprite("room_07_02_0"),
    "animeWorm": frames(*[("room_07_02_%d" % i, 0.6) for i in (1, 2, 3, 0)])}, "Room_07"))
rooms.append(closeup("Room_07_03", "room_07_03", {
    "type": "Egret_07_03_Manager",
    "getParam": get_param("Item005", "room_07_03", "room_07_03_open", "Get_Torch"),
    "afterInputUI": "./Zoom_Padlock", "boltSprite": sprite("room_07_03_bolt")},
    "Room_07", [hotspot("Get_Torch", *L.FRAME["Get_Torch"], "pickup"),
                zoom("Zoom_Padlock", *L.FRAME["Zoom_Padlock"], "Room_07_03_01", active=False)]))
rooms.append(get_after_use("Room_07_03_01", "Room_07_03", "room_07_03_01", "room_07_03_01_open",
                           "room_07_03_01_empty", "Item019", "Item012", L.FRAME_LOCK["Use_SmallKey"],
                           L.FRAME_LOCK["Get_Strawberry"], "unlock", frames(("frame_1", 0.4, "lid")), "LogicFlag019"))
CB = L.CUPBOARD
cupboard = use_room("Item016", "room_07_04", "room_07_04_open", "Use_Key",
                    frames(("cupboard_1", 0.4, "door"),), "LogicFlag018", after_input="Inside")
rooms.append(closeup("Room_07_04", "room_07_04", cupboard, "Room_07",
    [hotspot("Use_Key", *CB["Use_Key"], "unlock"),
     node("Inside", active=False, children=[
         get_spot("Get_Ladder", "Item017", CB["Get_Ladder"], "cupboard_ladder"),
         get_spot("Get_Biscuit", "Item018", CB["Get_Biscuit"], "cupboard_biscuit")])]))

HEADER = """# Stage Egret: Madame Egret's water garden on a spring morning. The rooms,
# hot spots, puzzles and pictures follow assets/stages/egret/DESIGN.md; this
# file is made by assets/stages/egret/make_scene.py (edit that, then run
# `make stages`).
#
# Main views 01, 02, 04, 07 in a ring; the cellar is one of three views under
# the hatch; the shed and the dovecote's loft lie beyond their doors.
# Hot-spot rectangles are in room-view coordinates (720 x 720, y up).
"""
names = [n or "charcoal" for n in ITEMS]  # Item021 has no item of its own: never shown
save_scene(HEADER, stage_scene(
    settings("EgretOriginalManager", "Egret"),
    first_room="Room_01_01", item_icons=icons(names), rooms=rooms,
    item_dialog={"EgretItemDialog": {
        "itemImage": "./Panel/Picture", "zoomBoxButton": "./Panel/ZoomBox", "openBoxButton": "./Panel/OpenBox",
        "openBoxAnimeList": frames(("tin_open_1", 0.3, "lid"), ("tin_open_2", 0.4)),
        "openLadderButton": "./Panel/OpenLadder", "closeUpImages": closeups(names)}},
    item_dialog_buttons=[
        node("ZoomBox", 190, -190, 100, 100, [
            {"type": "Image", "sprite": sprite("btn_zoom")},
            {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "EgretItemDialog.ZoomBox"})]}],
            active=False),
        node("OpenBox", 0, 0, 400, 400, [
            {"type": "Image", "color": "#FFFFFF00"},
            {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "EgretItemDialog.OpenBox"})]}],
            active=False),
        node("OpenLadder", 190, -190, 100, 100, [
            {"type": "Image", "sprite": sprite("btn_unfold")},
            {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "EgretItemDialog.OpenLadder"})]}],
            active=False)]))
