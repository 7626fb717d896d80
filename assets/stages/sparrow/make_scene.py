"""Sparrow's scene, assets/scenes/sparrow.yaml: the rooms of DESIGN.md with
their behaviours, hot spots, puzzles and pictures. Rectangles are (x, y, w, h)
in room-view coordinates, y up. Regenerate with `make stages`."""
from stagekit.item_pictures import closeups, icons
from stagekit.nodes import frames, hotspot, node, picture, room_path, sprite, zoom
from stagekit.puzzles import answer_check, dial, dial_room, order_room, plates
from stagekit.rooms import (behaviour, closeup, flag_param, flag_room, get_param, get_room, room, use_param,
                            use_room)
from stagekit.scene import save_scene, settings, stage_scene
from stagekit.scene_yaml import Flow, FlowMap

ITEMS = ["pampas", "pole", "chestnut", "rabbit", "persimmon", "smallkey", "scissors", "piece_left", "piece_right",
         "striker", "dough", "dango", "doll_tall", "doll_round", "doll_hat", "shrinekey", "pincers", "bellflower",
         "candle", "tea", "net", "ramune", "opener", "moonglass", "ramune_open", "timer"]
BEAD_COLOURS = ("#6B6470", "#F2C94C")  # a stone lantern bead before and after its press
LAMPS = [("animeLamp1", 0, 1), ("animeLamp2", 1, 2), ("animeLamp3", 2, 3)]


def state(params, pictures):
    """The `State` child of a view: overlays shown by flags (LogicRoomManager on
    a node without a picture of its own). params: [(flag, before, after)]
    with node names or None."""
    lps = []
    for flag, before, after in params:
        lp = {"LogicFlag": flag}
        if before:
            lp["ObjectBeforeClear"] = "./" + before
        if after:
            lp["ObjectAfterClear"] = "./" + after
        lps.append(FlowMap(lp))
    return node("State", components=[{"type": "LogicRoomManager", "logicParams": lps}], children=pictures)


def open_room(name, parent, closed, opened, empty, item, open_rect, open_sound, get_rect, get_sound="pickup",
              animation=None):
    """A container opened on every visit (GetAfterOpenRoomManager): closed,
    then opened with the item, then opened and empty."""
    b = {"type": "GetAfterOpenRoomManager", "defaultSprite": sprite(closed), "openButton": "./Open",
         "openAnimeParam": animation or [], "getParam": get_param(item, opened, empty, "Get")}
    return closeup(name, closed, b, parent,
                   [hotspot("Open", *open_rect, open_sound), hotspot("Get", *get_rect, get_sound, active=False)])


def use_then_get(name, parent, before, after_use, after_get, use, get, use_rect, use_sound, get_rect,
                 get_sound="pickup", animation=None, flag=None):
    """A use that uncovers an item to take (GetAfterUseRoomManager)."""
    b = {"type": "GetAfterUseRoomManager",
         "useParam": use_param(use, before, after_use, "Use", animation, flag),
         "getParam": get_param(get, after_use, after_get, "Get")}
    return closeup(name, before, b, parent,
                   [hotspot("Use", *use_rect, use_sound), hotspot("Get", *get_rect, get_sound, active=False)])


def use_giving(item, before, after, button, gift, flag, animation=None):
    """A UseRoomManager whose use gives an item and sets a flag (for the
    parent view's overlays)."""
    b = use_room(item, before, after, button, animation, flag)
    b["useParam"]["ItemGotAfterUsed"] = gift
    return b


def needs(room_node, check_name, items=None, flags=None):
    """Preconditions on the check button `check_name` of a puzzle room."""
    def find(nodes):
        for n in nodes:
            if n["name"] == check_name:
                return n
            found = find(n.get("children", []))
            if found:
                return found
    check = find(room_node["children"])["components"][2]
    if items:
        check["needUsedItems"] = Flow(items)
    if flags:
        check["needClearLogics"] = Flow(flags)
    return room_node


def cord_frames(room_no):
    return frames(("cord_%s_1" % room_no, 0.2), ("cord_%s_2" % room_no, 0.2))


rooms = []

# ---- Room_01 front hall -------------------------------------------------------
rooms.append(room("Room_01", "room_01", {
    "type": "Sparrow_01_Manager", "aSprite": sprite("room_01"), "bSprite": sprite("room_01_b"),
    "cSprite": sprite("room_01_c"), "dSprite": sprite("room_01_d"), "eSprite": sprite("room_01_e"),
    "zoomGlass": "./Zoom_Glass", "zoomFlower": "./Zoom_Flower"},
    [zoom("Zoom_Suzu", 0, 100, 200, 160, "Room_01_01"),
     zoom("Zoom_Glass", 70, -35, 150, 90, "Room_01_02", active=False),
     zoom("Zoom_Flower", 150, 10, 100, 130, "Room_01_03", active=False),
     zoom("Zoom_GuestRoom", -215, 160, 150, 220, "Sparrow_03_Front"),
     zoom("Zoom_ShoeCupboard", 265, -130, 130, 140, "Room_01_04"),
     zoom("Zoom_CounterDrawer", -100, -165, 140, 90, "Room_01_05")],
    left="Room_09", right="Room_04"))

GIFTS = [("Item001", "room_01_01", "room_01_01_b"), ("Item012", None, "room_01_01_c"),
         ("Item018", None, "room_01_01_d"), ("Item024", None, "room_01_01_e")]
suzu = {"type": "Sparrow_01_01_Manager",
        "openingSprite": Flow([sprite("op_%d" % i) for i in range(1, 8)]), "openingCaption": "./Caption"}
for i, (item, before, after) in enumerate(GIFTS, 1):
    suzu["useParam%d" % i] = use_param(item, before, after, "Give_%d" % i,
                                       frames(("give_%d_1" % i, 0.3), ("give_%d_2" % i, 0.3)))
suzu["useParam3"]["ItemGotAfterUsed"] = "Item019"  # for the bellflower she hands over a candle
for i in range(1, 5):
    suzu["balloon%d" % i] = "./Balloon_%d" % i
rooms.append(closeup("Room_01_01", "room_01_01", suzu, "Room_01",
    [hotspot("Give_%d" % i, 0, 60, 260, 300, "bird", active=(i == 1)) for i in range(1, 5)]
    + [picture("Balloon_%d" % i, "balloon_" + w, 185, 225, 170, 130, active=False)
       for i, w in enumerate(["pampas", "dango", "flower", "glass"], 1)]
    + [node("Caption", 0, -240, 680, 144, [{"type": "Image", "color": "#1C2440D9", "raycastTarget": False}],
            [node("Words", 0, 0, 640, 128, [{"type": "Text", "fontSize": 26, "color": "#F3E9D2"},
                                             {"type": "LocalizedText", "textId": 160}])], active=False)]))

rooms.append(closeup("Room_01_02", "room_01_02", {
    "type": "Sparrow_01_02_Manager",
    "defaultSprite": Flow([sprite("room_01_02")] + [sprite("room_01_02_%d" % k) for k in range(1, 5)]),
    "glass1Button": "./Cup_1", "glass2Button": "./Cup_2", "glass3Button": "./Cup_3", "glass4Button": "./Cup_4"},
    "Room_01", [hotspot("Cup_%d" % (i + 1), x, -120, 130, 150, "glass") for i, x in enumerate([-240, -80, 80, 240])]))

rooms.append(closeup("Room_01_03", "room_01_03", flag_room("LogicFlag001", "room_01_03", "room_01_03"), "Room_01"))
rooms.append(open_room("Room_01_04", "Room_01", "room_01_04", "room_01_04_open", "room_01_04_empty", "Item006",
                       (0, 20, 320, 380), "door", (80, -60, 140, 120), "key"))
rooms.append(open_room("Room_01_05", "Room_01", "room_01_05", "room_01_05_open", "room_01_05_empty", "Item017",
                       (0, 0, 360, 220), "drawer", (60, 0, 200, 120)))

# ---- the guest room: two views turned with left and right ---------------------
STAND_X = [-150, -30, 90]
OFFERINGS = ["Item005", "Item004", "Item003"]  # persimmon, rabbit, chestnut: the picture board's order
rooms.append(room("Sparrow_03_Front", "room_03_front", {
    "type": "Sparrow_03_Front_Manager", "beforeSprite": sprite("room_03_front"), "onSprite": sprite("room_03_front_on"),
    "offSprite": sprite("room_03_front_off"), "afterSprite": sprite("room_03_front_after"),
    "zoomBefore": "./Zoom_Stands", "zoomAfter": "./Zoom_StandsOpen",
    "lImage": "./StandImage_L", "cImage": "./StandImage_C", "rImage": "./StandImage_R",
    "lSprites": Flow([sprite(s) for s in ("stand_persimmon", "stand_rabbit", "stand_chestnut")]),
    "cSprites": Flow([sprite(s) for s in ("stand_persimmon", "stand_rabbit", "stand_chestnut")]),
    "rSprites": Flow([sprite(s) for s in ("stand_persimmon", "stand_rabbit", "stand_chestnut")]),
    "answers": Flow(OFFERINGS)},
    [picture("StandImage_%s" % k, "stand_persimmon", x, -45, 100, 100, active=False)
     for k, x in zip("LCR", STAND_X)]
    + [zoom("Zoom_Stands", -30, -70, 380, 170, "Room_03_01"),
       zoom("Zoom_StandsOpen", -30, -130, 380, 230, "Room_03_01", active=False),
       zoom("Zoom_Shrine", 200, 110, 110, 150, "Room_03_02")],
    left="Sparrow_03_Back", right="Sparrow_03_Back", down="Room_01"))

STANDS = plates("Stand", [("LogicFlag%03d" % (11 + i), (x, 80, 150, 150), (x, 30, 170, 200))
                          for i, x in enumerate([-220, 0, 220])],
                ["plate_persimmon", "plate_rabbit", "plate_chestnut"])
rooms.append(closeup("Room_03_01", "room_03_01", {
    "type": "GetAfterSortRoomManager", "defaultSprite": sprite("room_03_01"), "sortParams": STANDS.params,
    "logicFlag": "LogicFlag014", "answers": Flow(OFFERINGS),
    "animeParam": frames(("stands_1", 0.3, "drawer"), ("stands_2", 0.3)),
    "getParam": get_param("Item010", "room_03_01_open", "room_03_01_empty", "Get_Striker")},
    "Sparrow_03_Front", STANDS.images + STANDS.buttons + [hotspot("Get_Striker", 0, -135, 240, 110, "pickup", active=False)]))

shrine = use_room("Item016", "room_03_02", "room_03_02_open", "Use_ShrineKey")
shrine.update({"type": "Sparrow_03_02_Manager", "pushedSprite": sprite("room_03_02_pulled"), "lockButton": "./Pull_Cord",
               "animeStart": cord_frames("03")})
rooms.append(closeup("Room_03_02", "room_03_02", shrine, "Sparrow_03_Front",
    [hotspot("Use_ShrineKey", 0, 0, 200, 260, "unlock"), hotspot("Pull_Cord", 0, 20, 140, 220, "chime", active=False)]))

rooms.append(room("Sparrow_03_Back", "room_03_back", {
    "type": "Sparrow_03_Back_Manager",
    "getFlagsParam": FlowMap({"ItemType": "Item002", "GetButton": "./Get_Pole"}),
    "defaultSprite": sprite("room_03_back"), "imageFlags": "./Pole", "imageNail": "./Nail",
    "puzzle0Sprite": sprite("board_0"), "puzzle1Sprite": sprite("board_1"), "puzzle2Sprite": sprite("board_2"),
    "imagePuzzle": "./Board"},
    [picture("Pole", "pole_on_pegs", -170, 160, 300, 140),
     picture("Nail", "nail", 220, 175, 40, 40),
     picture("Board", "board_0", 40, 0, 290, 290),
     hotspot("Get_Pole", -170, 150, 260, 100, "pickup"),
     zoom("Zoom_Board", 40, 20, 280, 260, "Room_03_03"),
     zoom("Zoom_Box", 220, 190, 140, 130, "Room_03_04")],
    left="Sparrow_03_Front", right="Sparrow_03_Front", down="Room_01"))

rooms.append(closeup("Room_03_03", "room_03_03", {
    "type": "Sparrow_03_03_Manager", "noneSprite": sprite("room_03_03"), "puzzle1Sprite": sprite("room_03_03_1"),
    "puzzle2Sprite": sprite("room_03_03_2"), "onSprite": sprite("room_03_03_on"), "offSprite": sprite("room_03_03_off"),
    "usePuzzle1Param": FlowMap({"ItemType": "Item008", "UseButton": "./Use_Piece1"}),
    "usePuzzle2Param": FlowMap({"ItemType": "Item009", "UseButton": "./Use_Piece2"}),
    "getParam": FlowMap({"ItemType": "Item004", "GetButton": "./Get_Rabbit"}),
    "clearAnime": frames(("board_glow", 0.3, "chime"), ("board_drawer", 0.3))},
    "Sparrow_03_Back",
    [hotspot("Use_Piece1", -150, 60, 180, 200, "input"), hotspot("Use_Piece2", 150, 60, 180, 200, "input"),
     hotspot("Get_Rabbit", 0, -175, 200, 110, "pickup", active=False)]))

rooms.append(use_then_get("Room_03_04", "Sparrow_03_Back", "room_03_04", "room_03_04_open", "room_03_04_empty",
                          "Item017", "Item014", (0, 60, 220, 160), "key", (0, 0, 180, 200),
                          animation=frames(("nail_1", 0.3), ("nail_2", 0.3))))

# ---- Room_04 kitchen ---------------------------------------------------------------
rooms.append(room("Room_04", "room_04", flag_room("LogicFlag020", "room_04", "room_04_lit", afterInputUI="./Zoom_Steamer"),
    [state([("LogicFlag023", None, "Bowl"), ("LogicFlag021", None, "Timer")],
           [picture("Bowl", "kitchen_bowl", -50, 20, 70, 50, active=False),
            picture("Timer", "kitchen_timer", 90, 40, 40, 60, active=False)]),
     zoom("Zoom_Cupboard", -200, 160, 160, 180, "Room_04_01"),
     zoom("Zoom_Firebox", 110, -150, 200, 130, "Room_04_02"),
     zoom("Zoom_Steamer", 20, 60, 150, 160, "Room_04_03", active=False),
     zoom("Zoom_Kettle", 200, 60, 130, 150, "Room_04_04")],
    left="Room_01", right="Room_07"))

timer_shelf = behaviour("GetRoomManager", getParam=FlowMap({"ItemType": "Item026", "GetButton": "./Get_Timer"}),
                        beforeInputUI="./TimerPicture")
rooms.append(closeup("Room_04_01", "room_04_01", get_room("Item011", "room_04_01", "room_04_01_empty", "Get_Dough"),
    "Room_04",
    [state([("LogicFlag016", None, "DrawerOpen")], [picture("DrawerOpen", "cupboard_drawer_open", 0, -150, 420, 150, active=False)]),
     hotspot("Get_Dough", -120, 150, 180, 130, "pickup"),
     node("TimerShelf", components=[timer_shelf], children=[
         picture("TimerPicture", "shelf_timer", 130, 160, 120, 150),
         hotspot("Get_Timer", 130, 160, 120, 150, "pickup")]),
     zoom("Zoom_Drawer", 0, -150, 400, 140, "Room_04_01_01")]))

DOTS = ["dots_%d" % n for n in range(1, 6)]
rooms.append(needs(dial_room(
    "Room_04_01_01", parent="Room_04_01", picture_name="room_04_01_01", flag="LogicFlag016", inputs="CountInput",
    dials=[("Count_%d" % (i + 1), x, -20) for i, x in enumerate([-225, -75, 75, 225])], faces=DOTS,
    check=("Drawer_Pull", 0, -190, 180, 100), answers=[1, 2, 3, 0],
    prize=get_param("Item013", "room_04_01_01_open", "room_04_01_01_empty", "Get_Doll"), prize_spot=(0, 90, 220, 200)),
    "Drawer_Pull", items=["Item012"]))  # Suzu pours her tea once she has her dumplings

firebox = use_room("Item010", "room_04_02", "room_04_02_lit", "Use_Striker",
                   frames(("fire_1", 0.2), ("fire_2", 0.2), ("fire_3", 0.3)), "LogicFlag020", after_input="Burning")
firebox.update({"type": "Sparrow_04_02_Manager", "destinationRoom": room_path("Room_04_03"),
                "logicParam": FlowMap({"LogicFlag": "LogicFlag021", "ObjectBeforeClear": "./Burning/Steam"})})
rooms.append(closeup("Room_04_02", "room_04_02", firebox, "Room_04",
    [hotspot("Use_Striker", 0, -20, 300, 200, "fire"),
     node("Burning", active=False, children=[picture("Steam", "firebox_steam", 0, 290, 420, 140)])]))

TIMER_CW = frames(("timer_cw_1", 0.15), ("timer_cw_2", 0.15), ("timer_run_1", 0.3), ("timer_run_2", 0.3))
TIMER_CCW = frames(("timer_ccw_1", 0.15), ("timer_ccw_2", 0.15), ("timer_run_1", 0.3), ("timer_run_2", 0.3))
flip = hotspot("Flip_Timer", 200, 0, 130, 200, "input", active=False)
flip["children"] = [zoom("Zoom_Basket", -260, 40, 260, 220, "Room_04_03_01")]
rooms.append(closeup("Room_04_03", "room_04_03", {
    "type": "Sparrow_04_03_Manager",
    "useParam1": use_param("Item011", "room_04_03", "room_04_03_dough", "Use_Dough",
                           frames(("steam_lid", 0.3), ("steam_in", 0.3)), "LogicFlag023"),
    "useParam2": use_param("Item026", None, "room_04_03_timer", "Use_Timer", flag="LogicFlag021"),
    "flipButton": "./Flip_Timer", "animeFlipFront": TIMER_CCW, "animeFlipBack": TIMER_CW},
    "Room_04",
    [hotspot("Use_Dough", -60, 40, 260, 220, "lid"), hotspot("Use_Timer", 200, 0, 130, 200, "input", active=False),
     flip]))

rooms.append(closeup("Room_04_03_01", "room_04_03_01", {
    "type": "GetAfterFlagRoomManager", "flagParam": flag_param("LogicFlag021", "room_04_03_01"),
    "getParam": get_param("Item012", "room_04_03_01", "room_04_03_01_empty", "Get_Dango")},
    "Room_04_03", [hotspot("Get_Dango", 0, 0, 300, 240, "pickup", active=False)]))

rooms.append(closeup("Room_04_04", "room_04_04", {
    "type": "GetAfterFlagRoomManager", "flagParam": flag_param("LogicFlag020", "room_04_04"),
    "getParam": get_param("Item020", "room_04_04_hot", "room_04_04_empty", "Get_Tea")},
    "Room_04", [hotspot("Get_Tea", 120, -60, 160, 140, "glass", active=False)]))

# ---- Room_07 tea room --------------------------------------------------------------
rooms.append(room("Room_07", "room_07", {
    "type": "Sparrow_07_Manager", "defaultSprite": sprite("room_07"), "after1Sprite": sprite("room_07_open"),
    "after2Sprite": sprite("room_07_cup"), "after3Sprite": sprite("room_07_served"),
    "zoomBefore": "./Zoom_Niches", "zoomAfter1": "./CabinetOpen"},
    [state([("LogicFlag022", None, "ChestOpen")], [picture("ChestOpen", "chest_open", -220, -140, 150, 120, active=False)]),
     zoom("Zoom_Niches", 100, 40, 240, 300, "Room_07_01"),
     node("CabinetOpen", active=False, children=[
         zoom("Zoom_TeaDoll", 100, -10, 220, 260, "Room_07_02"),
         zoom("Zoom_CabinetTop", 100, 240, 200, 100, "Room_07_05")]),
     zoom("Zoom_Chest", -220, -140, 150, 160, "Room_07_03"),
     zoom("Zoom_Caddy", -40, -230, 140, 110, "Room_07_04")],
    left="Room_04", right="Room_08"))

NICHE_X = [-180, 0, 180]
niches = {"type": "Sparrow_07_01_Manager", "defaultSprite": sprite("room_07_01"), "destRoom": room_path("Room_07_02"),
          "animeOpen": frames(("niches_1", 0.3, "door"), ("niches_2", 0.3), ("niches_3", 0.3))}
for i, item in enumerate(["Item013", "Item014", "Item015"], 1):
    niches["useParam%d" % i] = FlowMap({"ItemType": item, "UseButton": "./Niche_%d" % i})
    niches["doll%dSprite" % i] = "./NicheDoll_%d" % i
rooms.append(closeup("Room_07_01", "room_07_01", niches, "Room_07",
    [picture("NicheDoll_%d" % i, "niche_doll_%d" % i, x, 20, 150, 240, active=False) for i, x in enumerate(NICHE_X, 1)]
    + [hotspot("Niche_%d" % i, x, 20, 150, 240, "input") for i, x in enumerate(NICHE_X, 1)]))

rooms.append(closeup("Room_07_02", "room_07_02", {
    "type": "Sparrow_07_02_Manager", "after1Sprite": sprite("room_07_02"), "after2Sprite": sprite("room_07_02_cup"),
    "after3Sprite": sprite("room_07_02_served"), "after4Sprite": sprite("room_07_02_pulled"),
    "animeButton": "./Tap_Doll", "animeBefore": frames(("doll_bow", 0.3), ("room_07_02", 0.2), ("doll_bow", 0.3)),
    "animeAfter": frames(("doll_walk_1", 0.3), ("doll_walk_2", 0.3), ("doll_walk_3", 0.3)),
    "useCupParam": FlowMap({"ItemType": "Item020", "UseButton": "./Use_Tray"}),
    "openButton": "./Pull_Cord", "animeStart": cord_frames("07")},
    "Room_07",
    [hotspot("Tap_Doll", 0, 130, 170, 150, "switch"), hotspot("Use_Tray", 0, -20, 220, 110, "glass"),
     hotspot("Pull_Cord", 220, 40, 120, 220, "chime", active=False)]))

rooms.append(use_then_get("Room_07_03", "Room_07", "room_07_03", "room_07_03_open", "room_07_03_empty", "Item006",
                          "Item007", (0, 0, 220, 170), "unlock", (0, -10, 260, 140), flag="LogicFlag022"))
rooms.append(open_room("Room_07_04", "Room_07", "room_07_04", "room_07_04_open", "room_07_04_empty", "Item008",
                       (0, 0, 260, 280), "lid", (0, 10, 200, 160)))
rooms.append(open_room("Room_07_05", "Room_07", "room_07_05", "room_07_05_open", "room_07_05_empty", "Item018",
                       (0, 0, 360, 200), "drawer", (0, 0, 240, 140)))

# ---- Room_08 terrace door wall -----------------------------------------------------
rooms.append(room("Room_08", "room_08", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_08"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag017", "ObjectAfterClear": "./BoxOpen"})]},
    [picture("BoxOpen", "letterbox_open", -230, 210, 150, 100, active=False),
     zoom("Zoom_TerraceDoor", -60, -20, 260, 420, "Room_08_01"),
     zoom("Zoom_RoundWindow", 200, 150, 160, 160, "Room_08_02"),
     zoom("Zoom_Bench", 190, -180, 200, 110, "Room_08_03"),
     zoom("Zoom_LetterBox", -230, 210, 140, 100, "Room_08_04")],
    left="Room_07", right="Room_09"))

rooms.append(closeup("Room_08_01", "room_08_01", {
    "type": "Sparrow_08_01_Manager", "defaultSprite": sprite("room_08_01"), "openButton": "./Open_Door",
    "animeOpen": frames(("door_1", 0.25), ("door_2", 0.25), ("door_3", 0.3)), "destinationRoom": room_path("Room_13")},
    "Room_08", [hotspot("Open_Door", 70, 0, 160, 300, "door", active=False)]))

rooms.append(closeup("Room_08_02", "lanterns_0", {
    "type": "Sparrow_08_02_Manager",
    **{"s%dSprite" % n: sprite("lanterns_%d" % n) for n in range(4)}}, "Room_08"))

rooms.append(open_room("Room_08_03", "Room_08", "room_08_03", "room_08_03_open", "room_08_03_empty", "Item009",
                       (0, 0, 400, 200), "paper", (80, -40, 200, 130)))

FLOWERS = ["flower_pampas", "flower_bellflower", "flower_clover", "flower_patrinia", "flower_pink"]
rooms.append(needs(dial_room(
    "Room_08_04", parent="Room_08", picture_name="room_08_04", flag="LogicFlag017", inputs="FlowerInput",
    dials=[("Flower_%d" % (i + 1), x, -10) for i, x in enumerate([-180, 0, 180])], faces=FLOWERS,
    check=("Box_Cord", 0, -185, 200, 90), answers=[2, 1, 3],
    prize=get_param("Item016", "room_08_04_open", "room_08_04_empty", "Get_ShrineKey"), prize_spot=(0, 20, 240, 160),
    prize_sound="key"), "Box_Cord", items=["Item018"]))  # her vase stands once she has the bellflower


# ---- Room_09 garden veranda --------------------------------------------------------
rooms.append(room("Room_09", "room_09", {
    "type": "LogicRoomManager", "defaultSprite": sprite("room_09"),
    "logicParams": [FlowMap({"LogicFlag": "LogicFlag026", "ObjectBeforeClear": "./LanternDark", "ObjectAfterClear": "./LanternLit"}),
                    FlowMap({"LogicFlag": "LogicFlag009", "ObjectAfterClear": "./StoneLit"}),
                    FlowMap({"LogicFlag": "LogicFlag027", "ObjectBeforeClear": "./Persimmon"}),
                    FlowMap({"LogicFlag": "LogicFlag028", "ObjectBeforeClear": "./Plume"})]},
    [picture("LanternDark", "garden_lantern_dark", -190, 110, 110, 150),
     picture("LanternLit", "garden_lantern_lit", -190, 110, 110, 150, active=False),
     picture("StoneLit", "garden_stone_lit", 170, 50, 80, 60, active=False),
     picture("Persimmon", "garden_persimmon", 250, 215, 50, 60),
     picture("Plume", "garden_plume", 40, 10, 80, 160),
     zoom("Zoom_PictureLantern", -190, 120, 130, 180, "Room_09_01"),
     zoom("Zoom_Pampas", 40, -40, 160, 160, "Room_09_02"),
     zoom("Zoom_StoneLantern", 170, 30, 130, 220, "Room_09_03"),
     zoom("Zoom_Persimmon", 240, 240, 160, 150, "Room_09_04"),
     zoom("Zoom_Pond", -90, -190, 240, 120, "Room_09_05")],
    left="Room_08", right="Room_01"))

chestnut = hotspot("Get_Chestnut", 150, -200, 130, 110, "pickup")
chestnut["children"] = [picture("Chestnut", "ground_chestnut", 0, 0, 110, 90)]
rooms.append(closeup("Room_09_01", "room_09_01", {
    "type": "Sparrow_09_01_Manager",
    "getParam": get_param("Item003", "room_09_01", "room_09_01", "Get_Chestnut"),
    "useParam": use_param("Item019", None, "room_09_01_lit", "Use_Candle",
                          frames(("plantern_1", 0.3), ("plantern_2", 0.3)), "LogicFlag026"),
    "logicParam": FlowMap({"LogicFlag": "LogicFlag026", "ObjectAfterClear": "./Zoom_Panels"})},
    "Room_09",
    [chestnut, hotspot("Use_Candle", 0, 80, 240, 280, "match"),
     zoom("Zoom_Panels", 0, 80, 240, 280, "Room_09_01_02", active=False)]))

rooms.append(closeup("Room_09_01_02", "panel_0", {
    "type": "Sparrow_09_01_02_Manager", "dishSprites": Flow([sprite("panel_%d" % i) for i in range(5)]),
    "animeButton": "./Turn_Lantern"},
    "Room_09_01", [hotspot("Turn_Lantern", 0, 40, 420, 440, "paper")]))

rooms.append(closeup("Room_09_02", "room_09_02", use_giving(
    "Item007", "room_09_02", "room_09_02_cut", "Use_Scissors", "Item001", "LogicFlag028",
    frames(("snip_1", 0.2), ("snip_2", 0.3))), "Room_09", [hotspot("Use_Scissors", 0, 60, 240, 300, "sickle")]))

# Rabbit, moon, sparrow, maple: the picture lantern's panels after the stone lantern.
rooms.append(order_room(
    "Room_09_03", parent="Room_09", picture_name="room_09_03", flag="LogicFlag018", inputs="StoneInput",
    buttons=[("Stone_%s" % m, x, -10, 130, 150, "OrderButton%d" % t)
             for m, x, t in [("Moon", -240, 1), ("Maple", -80, 2), ("Rabbit", 80, 3), ("Sparrow", 240, 4)]],
    sound="input", lamps=[(x, 200) for x in (-90, -30, 30, 90)], lamp_picture="bead", lamp_colours=BEAD_COLOURS,
    check=("Fire_Door", 0, -200, 160, 100), answers=["OrderButton3", "OrderButton1", "OrderButton4", "OrderButton2"],
    animation=frames(("stone_1", 0.3, "door"), ("stone_2", 0.3)), destination="Room_09_03_01", lamp_size=44))
rooms[-1]["components"][2]["needClearLogics"] = Flow(["LogicFlag026"])  # the clue shows once the picture lantern is lit

rooms.append(closeup("Room_09_03_01", "room_09_03_01", {
    "type": "Sparrow_09_03_01_Manager", "flagParam": flag_param("LogicFlag018", "room_09_03_01", "room_09_03_01"),
    "afterSprite": sprite("room_09_03_01_lit"), "pushButton": "./Pull_Cord", "animeStart": cord_frames("09")},
    "Room_09_03", [hotspot("Pull_Cord", 0, 30, 140, 240, "chime", active=False)]))

rooms.append(closeup("Room_09_04", "room_09_04", use_giving(
    "Item002", "room_09_04", "room_09_04_after", "Use_Pole", "Item005", "LogicFlag027",
    frames(("poke_1", 0.3), ("poke_2", 0.3))), "Room_09", [hotspot("Use_Pole", 40, 120, 260, 260, "step")]))

rooms.append(closeup("Room_09_05", "room_09_05", get_room("Item015", "room_09_05", "room_09_05_empty", "Get_Doll"),
    "Room_09", [hotspot("Get_Doll", 60, -40, 180, 200, "water")]))

# ---- Room_13 moon terrace ------------------------------------------------------------
rooms.append(room("Room_13", "room_13", get_room("Item021", "room_13", "room_13_empty", "Get_Net"),
    [state([("LogicFlag030", None, "GateOpen")], [picture("GateOpen", "terrace_gate_open", 20, 60, 200, 300, active=False)]),
     hotspot("Get_Net", -270, -120, 110, 260, "pickup"),
     zoom("Zoom_Gate", 20, 60, 200, 300, "Room_13_01"),
     zoom("Zoom_Jar", 200, -120, 180, 200, "Room_13_02"),
     zoom("Zoom_Table", -130, -110, 200, 150, "Room_13_03")],
    down="Room_08"))

# The lock stays within reach once open: an ending cut short (the app closed
# during it) is finished by opening it again.
rooms.append(closeup("Room_13_01", "room_13_01", flag_room("LogicFlag030", "room_13_01", "room_13_01_open",
                                                          beforeInputUI="./Zoom_Lock", afterInputUI="./Zoom_LockOpen"),
    "Room_13", [zoom("Zoom_Lock", 0, 0, 220, 200, "Room_13_01_01"),
                zoom("Zoom_LockOpen", 200, -20, 140, 130, "Room_13_01_01", active=False)]))

OFFER_FACES = ["offer_glass", "offer_flower", "offer_persimmon", "offer_pampas", "offer_dango", "offer_chestnut"]
lock_dials = ["Offering_%d" % i for i in range(1, 5)]
lock_check = answer_check("Lock_Knob", (0, -190, 160, 100), "LogicFlag030", lock_dials, [3, 4, 1, 0])
lock_check["components"][2]["needUsedItems"] = Flow(["Item024"])
rooms.append(closeup("Room_13_01_01", "room_13_01_01", {
    "type": "Sparrow_13_01_01_Manager", "logicCheckButton": "./LockInput/Lock_Knob",
    "logicSprite": sprite("room_13_01_01"), "inputUI": "./LockInput",
    "destinationRoom": room_path("Room_13_01"),  # unused: the clear ends the stage here
    "endingSprite": Flow([sprite("end_%d" % i) for i in range(1, 6)])},
    "Room_13_01",
    [node("LockInput", children=[dial(n, x, -10, OFFER_FACES) for n, x in zip(lock_dials, [-240, -80, 80, 240])]
          + [lock_check])]))

rooms.append(use_then_get("Room_13_02", "Room_13", "room_13_02", "room_13_02_opener", "room_13_02_empty", "Item021",
                          "Item023", (0, 180, 320, 160), "water", (-30, 170, 170, 110)))
rooms[-1]["components"][2]["useParam"]["ItemGotAfterUsed"] = "Item022"
rooms.append(use_then_get("Room_13_03", "Room_13", "room_13_03", "room_13_03_full", "room_13_03_empty", "Item025",
                          "Item024", (0, 20, 220, 240), "water", (0, 20, 200, 240), "glass",
                          animation=frames(("pour_1", 0.3), ("pour_2", 0.3))))

HEADER = """# Stage Sparrow (the next build index after Lark): the Sparrow Inn in the
# bamboo grove on the night of the autumn moon-viewing. The rooms, hot spots,
# puzzles and pictures follow assets/stages/sparrow/DESIGN.md; this file is
# made by assets/stages/sparrow/make_scene.py (edit that, then run
# `make stages`).
#
# Main views 01, 04, 07, 08, 09 in a ring; the guest room's two views turn
# into each other; the terrace lies beyond the terrace door. Hot-spot
# rectangles are in room-view coordinates (720 x 720, y up).
"""
save_scene(HEADER, stage_scene(
    settings("SparrowOriginalManager", "Sparrow",
             **{name: frames(("lanterns_%d" % a, 0.3), ("lanterns_%d_spark" % b, 0.3, "match"), ("lanterns_%d" % b, 0.5))
                for name, a, b in LAMPS}),
    first_room="Room_01_01", item_icons=icons(ITEMS), rooms=rooms,
    item_dialog={"SparrowItemDialog": {
        "itemImage": "./Panel/Picture", "bottleButton": "./Panel/OpenBottle",
        "openBottleAnimeList": frames(("bottle_1", 0.2), ("bottle_2", 0.2), ("bottle_3", 0.3)),
        "closeUpImages": closeups(ITEMS)}},
    item_dialog_buttons=[node("OpenBottle", 190, -190, 100, 100, [
        {"type": "Image", "sprite": sprite("btn_opener")},
        {"type": "Button", "onClick": [FlowMap({"target": "../..", "call": "SparrowItemDialog.OpenBottle"})]}],
        active=False)]))
