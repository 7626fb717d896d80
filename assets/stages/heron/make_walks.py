"""Heron's play scripts, from one list of steps: the walkthrough heron.walk,
the restart pair heron-resume.1/.2.walk and the half-set display shelf
heron-progress.1/.2.walk. Regenerate with `make stages`; with
`--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk, grid_card

CARD = grid_card()  # Heron's card, placed by its line in the build list


def shows(w, picture):
    """The current view's own picture is `picture` (the state table of the
    design note); with --shots it is shot under that name."""
    w.line("expect sprite %s%s heron/%s" % (ROOMS, w.room, picture))
    w.shot(picture)


def dial(w, name, taps):
    for _ in range(taps):
        w.tap(name)


def to_loft(w):
    """From the stair corner's main view up the ladder."""
    w.zoom("Zoom_Hatch", "Room_04_01")
    w.zoom("Zoom_Climb", "Room_05")


def down_to(w, main):
    """From a loft view down the ladder to the hatch corner, then to `main` downstairs."""
    while w.room not in ("Room_05", "Room_06", "Room_07", "Room_08"):
        w.back(w.room.rsplit("_", 1)[0])
    w.back("Room_04_01")
    w.back("Room_04")
    turns = {"Room_04": [], "Room_01": ["right"], "Room_03": ["left"], "Room_02": ["right", "right"]}[main]
    ring = ["Room_01", "Room_02", "Room_03", "Room_04"]
    for t in turns:
        i = ring.index(w.room)
        if t == "right":
            w.right(ring[(i + 1) % 4])
        else:
            w.left(ring[(i - 1) % 4])


def opening(w):
    w.comment("Loading, then the stage-select grid and Heron's card.")
    w.start_from_grid(CARD, "Heron", "Room_01", any_language=True)
    w.comment("The goal is captioned over the door wall until the opening has been seen.")
    w.expect_visible("Opening/Caption")
    w.shot("room_01_caption")
    w.hint_shot(101, 102)


def part1(w):
    """The heron's first gift, the figures, the display shelf and the net."""
    part1a(w)
    part1b(w)
    part1c(w)


def part1a(w):
    """The opening, the knife, the fish for the heron, the frog in the lantern."""
    w.comment("The heron on its key box: the opening plays once, with the goal captioned.")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.expect_visible("Opening/Caption")
    w.wait(1.0); w.shot("op_heron")
    w.wait(3.6)
    w.expect_flag("LogicFlag001")
    w.expect_hidden("Opening/Caption")
    w.expect_visible("BalloonFish")
    shows(w, "room_01_01_a")
    w.back("Room_01"); shows(w, "room_01")
    w.comment("Step 1: the tackle basket by the door holds the fish knife.")
    w.zoom("Zoom_Tackle", "Room_01_03"); shows(w, "room_01_03")
    w.tap("Get_Knife"); w.got("Item001"); shows(w, "room_01_03_empty")
    w.hint_shot(103)
    w.comment("Step 2: the knife cuts the fish basket's rope over the sink.")
    w.back("Room_01"); w.right("Room_02"); shows(w, "room_02")
    w.zoom("Zoom_Sink", "Room_02_02"); shows(w, "room_02_02_rope")
    w.zoom("Zoom_Cards", "Room_02_02_02"); shows(w, "cards_1")
    for i in range(2, 5):
        w.tap("Tap_Cards"); w.shot("cards_%d" % i)
    w.back("Room_02_02")
    w.zoom("Zoom_Basket", "Room_02_02_03"); shows(w, "room_02_02_03_hanging")
    w.select("Item001"); w.tap("Use_Knife", 0.5); w.used("Item001"); shows(w, "room_02_02_03_fish")
    w.tap("Get_Fish"); w.got("Item002"); shows(w, "room_02_02_03_empty")
    w.hint_shot(104)
    w.back("Room_02_02"); shows(w, "room_02_02_off")
    w.comment("Step 3: the fish for the heron; the lantern behind it is lit.")
    w.back("Room_02"); w.shot("room_02_basket_down"); w.left("Room_01")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.select("Item002"); w.tap("Use_Fish", 1.2); w.used("Item002")
    w.expect_flag("LogicFlag020")
    w.expect_visible("Zoom_Lantern"); w.expect_visible("BalloonShrimp"); w.expect_hidden("BalloonFish")
    shows(w, "room_01_01_b")
    w.hint_shot(105)
    w.comment("Step 4: inside the lit lantern, the carved frog; the lantern's painting is the shelf's order.")
    w.zoom("Zoom_Lantern", "Room_01_01_01"); shows(w, "room_01_01_01")
    w.tap("Get_Frog"); w.got("Item003"); shows(w, "room_01_01_01_empty")
    w.hint_shot(106, 107)


def part1b(w):
    """The money box, the tongs, the turtle and the dragonfly."""
    w.comment("Step 5: the fireflies flash 2, 5, 3; the money box.")
    w.back("Room_01_01"); w.back("Room_01"); w.shot("room_01_b"); w.left("Room_04"); shows(w, "room_04"); w.left("Room_03")
    shows(w, "room_03")
    w.zoom("Zoom_Jar", "Room_03_02"); w.wait(1.6); w.shot("room_03_02"); w.back("Room_03")
    w.zoom("Zoom_MoneyBox", "Room_03_03"); shows(w, "room_03_03")
    dial(w, "MoneyBoxInput/Pips_1", 1); dial(w, "MoneyBoxInput/Pips_2", 4); dial(w, "MoneyBoxInput/Pips_3", 2)
    w.tap("MoneyBoxInput/MoneyBox_Lid")
    w.expect_flag("LogicFlag002"); shows(w, "room_03_03_open")
    w.tap("Get_SmallKey"); w.got("Item006"); shows(w, "room_03_03_empty")
    w.hint_shot(108)
    w.comment("Step 6: the tongs on the cake tin's lid.")
    w.back("Room_03"); w.shot("room_03_moneybox"); w.left("Room_02")
    w.zoom("Zoom_Pantry", "Room_02_01"); shows(w, "room_02_01")
    w.zoom("Zoom_Tin", "Room_02_01_02"); shows(w, "room_02_01_02_tongs")
    w.tap("Get_Tongs"); w.got("Item008"); shows(w, "room_02_01_02_shut")
    w.hint_shot(109, 110)
    w.comment("Step 7: the small key opens the tin; the wooden turtle.")
    w.select("Item006"); w.tap("Use_SmallKey"); w.used("Item006"); shows(w, "room_02_01_02_open")
    w.zoom("Zoom_Inside", "Room_02_01_02_01"); shows(w, "room_02_01_02_01")
    w.tap("Get_Turtle"); w.got("Item004"); shows(w, "room_02_01_02_01_empty")
    w.hint_shot(111, 112)
    w.comment("Step 8: the tongs reach the dragonfly behind the stove.")
    w.back("Room_02_01_02"); w.back("Room_02_01"); w.shot("room_02_01_open"); w.back("Room_02")
    w.zoom("Zoom_Stove", "Room_02_03"); shows(w, "room_02_03_gap")
    w.select("Item008"); w.tap("Use_Tongs"); w.used("Item008"); shows(w, "room_02_03_out")
    w.tap("Get_Dragonfly"); w.got("Item005"); shows(w, "room_02_03_empty")
    w.hint_shot(113, 114)
    w.back("Room_02"); w.right("Room_03")


def part1c(w):
    """The display shelf and the net."""
    w.comment("Step 9: the display shelf: dragonfly, frog, turtle, as on the lantern.")
    w.zoom("Zoom_Stands", "Room_03_01"); shows(w, "room_03_01")
    w.select("Item005"); w.tap("Stand_1"); w.used("Item005")
    w.select("Item003"); w.tap("Stand_2"); w.used("Item003"); w.shot("room_03_01_two")
    w.select("Item004"); w.tap("Stand_3", 1.0); w.used("Item004")
    w.expect_flag("LogicFlag008"); shows(w, "room_03_01_net")
    w.hint_shot(115, 116)
    w.comment("Step 10: the net in the cabinet under the shelf.")
    w.tap("Get_Net"); w.got("Item007"); shows(w, "room_03_01_empty")
    w.hint_shot(118)
    w.back("Room_03"); w.shot("room_03_open")
    w.expect_visible("Deco_1"); w.expect_visible("CabinetOpen")


def part2(w):
    """The shrimp, the heron's paper, the rusty key, the eraser and the sickle."""
    w.comment("Step 11: the net catches a shrimp in the fishing hatch; the heron eats it")
    w.comment("and coughs up a folded paper.")
    w.left("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Hatch", "Room_01_02"); shows(w, "room_01_02")
    w.select("Item007"); w.tap("Use_Net", 1.0); w.used("Item007"); shows(w, "room_01_02_caught")
    w.tap("Get_Shrimp"); w.got("Item026"); shows(w, "room_01_02_empty")
    w.hint_shot(118)
    w.back("Room_01"); w.shot("room_01_net")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.select("Item026"); w.tap("Use_Shrimp", 1.3); w.used("Item026"); w.got("Item011")
    w.expect_hidden("Zoom_Lantern"); shows(w, "room_01_01_c")
    w.hint_shot(119, 120)
    w.comment("Step 12: in the mud the net stirred up, a rusty key.")
    w.back("Room_01")
    w.zoom("Zoom_Hatch", "Room_01_02")
    w.zoom("Zoom_Mud", "Room_01_02_01"); shows(w, "room_01_02_01")
    w.tap("Get_Key"); w.got("Item009"); shows(w, "room_01_02_01_empty")
    w.hint_shot(121)
    w.comment("Step 13: the rusty key opens the kitchen table's drawer.")
    w.back("Room_01_02"); w.back("Room_01"); w.right("Room_02")
    w.zoom("Zoom_Table", "Room_02_04"); shows(w, "room_02_04_locked")
    w.select("Item009"); w.tap("Use_RustyKey"); w.used("Item009"); shows(w, "room_02_04_eraser")
    w.hint_shot(122)
    w.comment("Step 14: the eraser.")
    w.tap("Get_Eraser"); w.got("Item010"); shows(w, "room_02_04_empty")
    w.hint_shot(123, 124)
    w.comment("The heron's paper, opened, then rubbed clean with the eraser: the keeper's drawing.")
    w.closeup("Item011"); w.shot("closeup_paper")
    w.line(f"expect visible {DIALOG}OpenPaper")
    w.line(f"tap {DIALOG}OpenPaper")
    w.swap("Item011", "Item012"); w.line("expect item Item012 held"); w.shot("closeup_sootypaper")
    w.line(f"tap {DIALOG}RubPaper")
    w.line("expect item Item012 held")
    w.select("Item010")
    w.line(f"tap {DIALOG}RubPaper")
    w.used("Item010"); w.swap("Item012", "Item013"); w.line("expect item Item013 held")
    w.shot("closeup_drawing")
    w.line(f"tap {DIALOG}CloseButton")
    w.back("Room_02"); w.shot("room_02_drawer_open")
    w.comment("Step 15: the tool chest counts the drawing's fish, reeds and frogs: 3, 6, 2.")
    w.right("Room_03"); w.right("Room_04")
    w.zoom("Zoom_Chest", "Room_04_03"); shows(w, "room_04_03")
    dial(w, "ChestInput/Count_1", 2); dial(w, "ChestInput/Count_2", 5); dial(w, "ChestInput/Count_3", 1)
    w.tap("ChestInput/Chest_Latch"); w.expect_flag("LogicFlag003"); shows(w, "room_04_03_open")
    w.tap("Get_Sickle"); w.got("Item015"); shows(w, "room_04_03_empty")
    w.hint_shot(125, 126)
    w.comment("The drawing goes in the empty frame beside the heron.")
    w.back("Room_04"); w.shot("room_04_chest"); w.right("Room_01")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.select("Item013"); w.tap("Use_Drawing", 1.1); w.used("Item013")
    w.expect_flag("LogicFlag022"); w.expect_visible("BalloonShawl"); shows(w, "room_01_01_d")
    w.hint_shot(125, 126)


def part3(w):
    """The chimes, the ladder and the way up."""
    w.comment("Step 16: the chimes in the cards' order: moon, fish, frog, lotus.")
    w.back("Room_01"); w.shot("room_01_d"); w.left("Room_04")
    w.zoom("Zoom_Chimes", "Room_04_04"); shows(w, "room_04_04")
    for c in ("Moon", "Fish", "Frog"):
        w.tap("ChimesInput/Chime_" + c)
    w.shot("room_04_04_three")
    w.tap("ChimesInput/Chime_Lotus")
    w.tap("ChimesInput/Chime_Striker", 1.0)
    w.expect_flag("LogicFlag014")
    w.moved_to("Room_04_04_01"); shows(w, "room_04_04_01")
    w.hint_shot(127)
    w.comment("Step 17: the bound ladder in the low cupboard.")
    w.tap("Get_Ladder"); w.got("Item016"); shows(w, "room_04_04_01_empty")
    w.hint_shot(128)
    w.comment("Step 18: its lashing, close up, cut with the sickle.")
    w.closeup("Item016"); w.shot("closeup_boundladder")
    w.line(f"tap {DIALOG}LookKnot")
    w.line(f"expect visible {DIALOG}CutKnot"); w.shot("closeup_ladderknot")
    w.line(f"tap {DIALOG}CutKnot")
    w.line(f"expect visible {DIALOG}LookKnot")
    w.line("expect item Item016 held")
    w.line(f"tap {DIALOG}LookKnot")
    w.select("Item015")
    w.line(f"tap {DIALOG}CutKnot"); w.wait(1.2)
    w.used("Item015"); w.swap("Item016", "Item017"); w.line("expect item Item017 held"); w.shot("closeup_ladder")
    w.line(f"tap {DIALOG}CloseButton")
    w.hint_shot(129)
    w.comment("The ladder goes up to the ceiling hatch; up into the loft.")
    w.back("Room_04_04"); w.back("Room_04"); w.shot("room_04_cupboard")
    w.zoom("Zoom_Hatch", "Room_04_01"); shows(w, "room_04_01")
    w.select("Item017"); w.tap("Use_Ladder", 1.0); w.used("Item017"); shows(w, "room_04_01_ladder")
    w.back("Room_04"); shows(w, "room_04_ladder")
    to_loft(w); shows(w, "room_05")
    w.hint_shot(129)


def part4(w):
    """The loft: the drawer pull, the hook, the matchbox, the screwdriver, the shawl."""
    w.comment("Step 19: the iron drawer pull on the keeper's desk.")
    w.left("Room_08"); shows(w, "room_08")
    w.zoom("Zoom_DeskTop", "Room_08_01"); shows(w, "room_08_01")
    w.tap("Get_Pull"); w.got("Item018"); shows(w, "room_08_01_empty")
    w.hint_shot(130)
    w.comment("Step 20: the pull on the top drawer of the chest of drawers; the hook inside.")
    w.back("Room_08"); w.right("Room_05")
    w.zoom("Zoom_Tansu", "Room_05_01"); shows(w, "room_05_01_default")
    w.zoom("Zoom_Drawer1", "Room_05_01_01"); shows(w, "room_05_01_01")
    w.select("Item018"); w.tap("Use_Drawer"); w.used("Item018"); shows(w, "room_05_01_01_open")
    w.hint_shot(131)
    w.tap("Get_Inside"); w.got("Item030"); shows(w, "room_05_01_01_empty")
    w.hint_shot(131)
    w.comment("Step 21: the hook brings the tin box down from the high shelf; the matchbox.")
    w.back("Room_05_01"); shows(w, "room_05_01_second"); w.back("Room_05")
    w.zoom("Zoom_Shelf", "Room_05_02"); shows(w, "room_05_02_shelf")
    w.select("Item030"); w.tap("Use_Hook", 0.8); w.used("Item030"); shows(w, "room_05_02_fallen")
    w.tap("Get_Matchbox"); w.got("Item020"); shows(w, "room_05_02_nomatch")
    w.hint_shot(132, 133)
    w.closeup("Item020"); w.shot("closeup_matchbox"); w.line(f"tap {DIALOG}CloseButton")
    w.comment("Step 22: the toolbox's colours are the matchbox's bands: orange, green, pink.")
    w.back("Room_05"); w.shot("room_05_box"); w.right("Room_06"); shows(w, "room_06"); w.right("Room_07"); shows(w, "room_07")
    w.zoom("Zoom_Toolbox", "Room_07_01"); shows(w, "room_07_01")
    dial(w, "ToolboxInput/Colour_1", 1); dial(w, "ToolboxInput/Colour_2", 2); dial(w, "ToolboxInput/Colour_3", 3)
    w.tap("ToolboxInput/Toolbox_Handle"); w.expect_flag("LogicFlag004"); shows(w, "room_07_01_open")
    w.tap("Get_Driver"); w.got("Item019"); shows(w, "room_07_01_empty")
    w.hint_shot(134)
    w.comment("Step 23: the shawl in the wardrobe.")
    w.back("Room_07"); w.shot("room_07_toolbox")
    w.zoom("Zoom_Wardrobe", "Room_07_02"); shows(w, "room_07_02")
    w.tap("Open_Wardrobe"); shows(w, "room_07_02_open")
    w.tap("Get_Shawl"); w.got("Item014"); shows(w, "room_07_02_empty")
    w.hint_shot(135)
    w.comment("Shut again on the next visit; opened, it shows the empty peg.")
    w.back("Room_07"); w.zoom("Zoom_Wardrobe", "Room_07_02")
    w.expect_visible("Open_Wardrobe"); w.tap("Open_Wardrobe"); w.expect_hidden("Get_Shawl")
    w.back("Room_07")


def part5(w):
    """The shawl for the heron, the nail, the niche lamp and the desk drawer."""
    w.comment("Step 24: the shawl for the heron, who lifts its hurt leg.")
    down_to(w, "Room_01")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.select("Item014"); w.tap("Use_Shawl", 1.0); w.used("Item014")
    w.expect_visible("Zoom_Scar"); w.expect_visible("BalloonSalve"); shows(w, "room_01_01_e")
    w.zoom("Zoom_Scar", "Room_01_01_03"); shows(w, "room_01_01_03"); w.back("Room_01_01")
    w.hint_shot(136)
    w.comment("A match struck on its box.")
    w.closeup("Item020")
    w.line(f"tap {DIALOG}StrikeMatch"); w.wait(0.9)
    w.swap("Item020", "Item021"); w.line("expect item Item021 held"); w.shot("closeup_litmatch")
    w.line(f"tap {DIALOG}CloseButton")
    w.comment("The screwdriver lifts the tin box's false bottom: a long nail.")
    w.back("Room_01"); w.shot("room_01_e"); w.left("Room_04")
    to_loft(w)
    w.zoom("Zoom_Shelf", "Room_05_02")
    w.select("Item019"); w.tap("Use_Driver"); w.used("Item019"); shows(w, "room_05_02_unscrewed")
    w.tap("Get_Nail"); w.got("Item031"); shows(w, "room_05_02_empty")
    w.hint_shot(136)
    w.comment("Step 25: the niche: the curtain up, the lamp on the nail, lit; the bat wakes.")
    down_to(w, "Room_04")
    w.zoom("Zoom_Niche", "Room_04_02"); shows(w, "room_04_02")
    w.tap("Up_Curtain"); shows(w, "room_04_02_open")
    w.select("Item031"); w.tap("Use_Nail"); w.used("Item031"); shows(w, "room_04_02_nailed")
    w.comment("Down and back: the curtain is drawn again and must be lifted again.")
    w.back("Room_04"); w.zoom("Zoom_Niche", "Room_04_02")
    w.expect_visible("Up_Curtain"); w.line(f"expect sprite {ROOMS}Room_04_02 heron/room_04_02")
    w.tap("Up_Curtain"); w.expect_visible("Use_Match")
    w.select("Item021"); w.tap("Use_Match", 1.0); w.used("Item021")
    w.line(f"expect sprite {ROOMS}Room_04_02 heron/bat_1"); w.shot("room_04_02_lit")
    w.hint_shot(137, 138)
    w.back("Room_04"); shows(w, "room_04_after")
    w.comment("Step 26: the desk drawer's arrows turn as the vanes point: left, up, right.")
    to_loft(w); w.left("Room_08")
    w.zoom("Zoom_Drawer", "Room_08_02"); shows(w, "room_08_02")
    dial(w, "DrawerInput/Arrow_1", 3); dial(w, "DrawerInput/Arrow_3", 1)
    w.tap("DrawerInput/Drawer_Pull"); w.expect_flag("LogicFlag009"); shows(w, "room_08_02_open")
    w.tap("Get_IronKey"); w.got("Item028"); shows(w, "room_08_02_empty")
    w.hint_shot(139)
    w.back("Room_08"); w.shot("room_08_drawer")
    w.zoom("Zoom_DeskTop", "Room_08_01"); w.expect_visible("DrawerOpen"); w.shot("room_08_01_drawer"); w.back("Room_08")


def part6(w):
    """The pump handle, the cup of water, the lotus, the salve and the clear."""
    w.comment("Step 27: the iron key opens the middle drawer.")
    w.right("Room_05")
    w.zoom("Zoom_Tansu", "Room_05_01")
    w.zoom("Zoom_Drawer2", "Room_05_01_02"); shows(w, "room_05_01_02")
    w.select("Item028"); w.tap("Use_Drawer"); w.used("Item028"); shows(w, "room_05_01_02_open")
    w.hint_shot(140, 141)
    w.comment("Step 28: the pump handle.")
    w.tap("Get_Inside"); w.got("Item022"); shows(w, "room_05_01_02_empty")
    w.hint_shot(142, 143)
    w.comment("Step 29: the tin cup on the washstand.")
    w.back("Room_05_01"); shows(w, "room_05_01_third"); w.back("Room_05"); w.right("Room_06")
    w.zoom("Zoom_Washstand", "Room_06_03"); shows(w, "room_06_03")
    w.zoom("Zoom_Basin", "Room_06_03_02"); shows(w, "room_06_03_02"); w.back("Room_06_03")
    w.tap("Get_Cup"); w.got("Item023"); shows(w, "room_06_03_empty")
    w.hint_shot(144, 145)
    w.comment("Step 30: the handle on the kitchen pump; the pump fills the cup.")
    down_to(w, "Room_02")
    w.zoom("Zoom_Sink", "Room_02_02")
    w.zoom("Zoom_Pump", "Room_02_02_01"); shows(w, "room_02_02_01")
    w.select("Item022"); w.tap("Use_Handle"); w.used("Item022"); shows(w, "room_02_02_01_handle")
    w.expect_visible("Lever/Tap_Lever")
    w.tap("Lever/Tap_Lever", 1.0); w.line("expect item Item023 held")
    w.select("Item023"); w.tap("Lever/Tap_Lever", 1.2)
    w.swap("Item023", "Item024"); w.line("expect item Item024 held"); w.line("expect item Item023 used")
    w.hint_shot(146)
    w.back("Room_02_02"); shows(w, "room_02_02_on"); w.back("Room_02"); w.shot("room_02_pump")
    w.comment("Step 31: the water in the stone basin; the paper lotus drifts to the frog, the moon, the fish.")
    w.left("Room_01"); w.left("Room_04"); to_loft(w); w.right("Room_06")
    w.zoom("Zoom_Washstand", "Room_06_03")
    w.zoom("Zoom_Basin", "Room_06_03_02")
    w.select("Item024"); w.tap("Use_Water", 1.0); w.used("Item024")
    w.line(f"expect sprite {ROOMS}Room_06_03_02 heron/float_1"); w.shot("room_06_03_02_water")
    w.wait(1.0); w.shot("float_frog")
    w.hint_shot(147, 148)
    w.back("Room_06_03"); w.shot("room_06_03_water"); w.back("Room_06"); w.shot("room_06_water")
    w.comment("Step 32: the medicine cabinet: frog, moon, fish; the salve.")
    w.zoom("Zoom_Medicine", "Room_06_01"); shows(w, "room_06_01")
    dial(w, "MedicineInput/Sign_1", 3); dial(w, "MedicineInput/Sign_2", 2); dial(w, "MedicineInput/Sign_3", 1)
    w.tap("MedicineInput/Medicine_Plate"); w.expect_flag("LogicFlag010"); shows(w, "room_06_01_open")
    w.tap("Get_Salve"); w.got("Item025"); shows(w, "room_06_01_empty")
    w.hint_shot(149)
    w.comment("Step 33: the salve on the heron's leg; healed, it hops off the box and gives a little key.")
    down_to(w, "Room_01")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.select("Item025"); w.tap("Use_Salve", 1.4); w.used("Item025"); w.got("Item029")
    w.expect_visible("Zoom_Logic"); w.expect_hidden("Zoom_Scar"); shows(w, "room_01_01_f")
    w.hint_shot(150)
    w.comment("Step 34: the little key opens the bottom drawer: the keeper's heron log.")
    w.back("Room_01"); w.shot("room_01_f"); w.left("Room_04"); to_loft(w)
    w.zoom("Zoom_Tansu", "Room_05_01")
    w.zoom("Zoom_Drawer3", "Room_05_01_03"); shows(w, "room_05_01_03")
    w.select("Item029"); w.tap("Use_Drawer"); w.used("Item029"); shows(w, "room_05_01_03_open")
    w.hint_shot(151, 152)
    w.back("Room_05_01"); shows(w, "room_05_01_final"); w.back("Room_05"); w.shot("room_05_drawers")
    w.comment("Step 35: the key box's moons: half, full, crescent, new; the ending and the clear.")
    down_to(w, "Room_01")
    w.zoom("Zoom_Heron", "Room_01_01")
    w.zoom("Zoom_Logic", "Room_01_01_02"); shows(w, "room_01_01_02")
    dial(w, "Lock/KeyBoxInput/Moon_1", 2); dial(w, "Lock/KeyBoxInput/Moon_2", 3); dial(w, "Lock/KeyBoxInput/Moon_3", 1)
    w.tap("Lock/KeyBoxInput/Box_Latch")
    w.expect_flag("LogicFlag015")
    w.wait(2.0); w.shot("ending_door")
    w.line("expect hidden " + CLEAR_DIALOG)
    w.wait(2.8)
    w.line("expect cleared Heron")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1.0); w.shot("clear_dialog")
    w.hint(151, 152)  # the clear dialog covers the hint button: its page is shot after Continue


def part7(w):
    """After the clear: Continue shows the door open and the box empty."""
    w.comment("Home from the clear dialog, then Continue: the door stands open.")
    w.home_and_continue("Room_01", from_clear=True)
    w.expect_visible("State2_1"); w.shot("room_01_cleared")
    w.hint_shot(151, 152)
    w.zoom("Zoom_Door", "Room_01_04"); w.line(f"expect sprite {ROOMS}Room_01_04 heron/room_01_04_open"); shows(w, "room_01_04_open")
    w.back("Room_01")
    w.zoom("Zoom_Heron", "Room_01_01"); w.expect_visible("BoxState/Open"); w.shot("room_01_01_cleared")
    w.zoom("Zoom_Logic", "Room_01_01_02"); w.expect_hidden("Lock/KeyBoxInput"); w.shot("room_01_01_02_open")
    w.back("Room_01_01"); w.back("Room_01")
    w.comment("The stage-select card of Heron now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "heron.walk": "# Heron from a fresh data directory: loading, stage select, Start, every\n"
                  "# step in the order of the hint selector to the clear, then Continue to the\n"
                  "# open door. Made by assets/stages/heron/make_walks.py from the same steps\n"
                  "# as the resume and progress pairs.\n",
    "heron-resume.1.walk": "# Heron half played (up to the ladder cut free); heron-resume.2.walk goes on\n"
                           "# after a process restart on the same data directory.\n",
    "heron-resume.2.walk": "# Continues heron-resume.1.walk after a restart: the saved state is back, the\n"
                           "# opening does not play again, and the stage goes on up into the loft.\n",
    "heron-progress.1.walk": "# A half-set display shelf keeps its figure after leaving the room and after\n"
                             "# the title view; heron-progress.2.walk checks it after a process restart and\n"
                             "# finishes the shelf.\n",
    "heron-progress.2.walk": "# Continues heron-progress.1.walk after a restart: the dragonfly is still on\n"
                             "# its stand, and the other two figures finish the shelf.\n",
}


def full():
    w = Walk()
    opening(w)
    for p in (part1, part2, part3, part4, part5, part6, part7):
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in (part1, part2, part3):
        p(w)
    w.comment("Half way: the ladder is up and the loft reached. The process ends here.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01")
    w2.comment("The saved state is back: slots, used items, flags, the hint; no caption, no opening.")
    w2.expect_slots()
    for it in ("Item001", "Item002", "Item003", "Item004", "Item005", "Item006", "Item007", "Item009", "Item013",
               "Item015", "Item016", "Item017", "Item026"):
        w2.line(f"expect item {it} used")
    for f in ("LogicFlag001", "LogicFlag002", "LogicFlag003", "LogicFlag008", "LogicFlag014", "LogicFlag022", "LogicFlag030"):
        w2.line(f"expect flag {f} clear")
    w2.hint(129)
    w2.expect_hidden("Opening/Caption")
    w2.zoom("Zoom_Heron", "Room_01_01")
    w2.line(f"expect sprite {ROOMS}Room_01_01 heron/room_01_01_d")
    w2.expect_visible("BalloonShawl")
    w2.back("Room_01"); w2.left("Room_04")
    w2.line(f"expect sprite {ROOMS}Room_04 heron/room_04_ladder")
    to_loft(w2)
    part4(w2)
    return w, w2


def progress():
    """A half-set display shelf: one figure on its stand survives leaving the
    room, the title view and a process restart."""
    w = Walk()
    opening(w)
    part1a(w)
    part1b(w)
    w.comment("One figure on the first stand; the other two stay empty.")
    w.zoom("Zoom_Stands", "Room_03_01")
    w.select("Item005"); w.tap("Stand_1"); w.used("Item005")
    image = f"{ROOMS}Room_03_01/StandImage_1"

    def still_half(w):
        w.line("expect flag LogicFlag005 4")  # Item005 lies on the first stand
        w.line("expect flag LogicFlag006 0")
        w.line("expect flag LogicFlag008 none")
        w.line(f"expect sprite {image} heron/fig_stand_dragonfly")
    still_half(w)
    w.comment("Out to the shelf wall and back: the figure is still there, and on the wall too.")
    w.back("Room_03"); w.expect_visible("Deco_1"); w.line(f"expect sprite {ROOMS}Room_03/Deco_1 heron/fig_main_dragonfly")
    w.zoom("Zoom_Stands", "Room_03_01"); still_half(w)
    w.comment("Home, the interstitial, Continue: the arrangement is still there.")
    w.home_and_continue("Room_01")
    w.left("Room_04"); w.left("Room_03"); w.zoom("Zoom_Stands", "Room_03_01")
    still_half(w)
    w.comment("The process ends here; heron-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, back to the display shelf.")
    w2.continue_from_grid(CARD, "Room_01", check_title=False)
    w2.left("Room_04"); w2.left("Room_03"); w2.zoom("Zoom_Stands", "Room_03_01")
    still_half(w2)
    w2.comment("The frog and the turtle finish the shelf.")
    w2.select("Item003"); w2.tap("Stand_2"); w2.used("Item003")
    w2.select("Item004"); w2.tap("Stand_3", 1.0); w2.used("Item004")
    w2.expect_flag("LogicFlag008")
    return w, w2


full().save("heron.walk", HEADERS["heron.walk"])
for name, walk in zip(("heron-resume.1.walk", "heron-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("heron-progress.1.walk", "heron-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
