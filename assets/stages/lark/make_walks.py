"""Lark's play scripts, from one list of steps: the walkthrough lark.walk,
the restart pair lark-resume.1/.2.walk and the half-finished sort puzzle
lark-progress.1/.2.walk. Regenerate with `make stages`; with
`--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import (CLEAR_DIALOG, CLEAR_DIALOG_HOME, DIALOG, INTERSTITIAL_CLOSE, TITLE_CONTINUE, TOP_BAR_HOME,
                           Walk)

CARD = "/StageSelect/Stage01"


def opening(w):
    w.comment("Loading, then the stage-select grid; Lark is the first card.")
    w.start_from_grid(CARD, "Lark", "Room_01")
    w.hint(101, 102)


def part1(w):
    """From a fresh game to the unfolded ladder."""
    w.comment("The lark at the window flies off with the key: the opening, once.")
    w.shot("room_01_lark")
    w.zoom("Zoom_Window", "Room_01_02")
    w.expect_visible("Goal/Caption")
    w.shot("op_01_02_1"); w.wait(2.1)
    w.expect_flag("LogicFlag001")
    w.comment("The goal stays written over the window until the player turns away.")
    w.expect_visible("Goal/Caption")
    w.shot("room_01_02")
    w.back("Room_01"); w.shot("room_01")
    w.comment("Step 1: the coat pocket holds the small brass key.")
    w.zoom("Zoom_Coat", "Room_01_01"); w.shot("room_01_01")
    w.tap("Get_Pocket"); w.got("Item001"); w.shot("room_01_01_empty")
    w.hint(103, 104)
    w.back("Room_01")
    w.comment("Step 2: the sewing basket in the dresser wall: the sun figure.")
    w.right("Room_02"); w.shot("room_02")
    w.zoom("Zoom_Basket", "Room_02_03"); w.shot("room_02_03")
    w.tap("Open_Basket", 0.1); w.shot("room_02_03_open")
    w.tap("Get_Sun"); w.got("Item003"); w.shot("room_02_03_empty")
    w.hint(105)
    w.back("Room_02")
    w.comment("Step 3: the small key opens the cellar padlock; the folded ladder.")
    w.right("Room_03"); w.shot("room_03")
    w.right("Room_04"); w.shot("room_04")
    w.zoom("Zoom_CellarDoor", "Room_04_01"); w.shot("room_04_01")
    w.select("Item001"); w.tap("Use_CellarKey"); w.used("Item001"); w.shot("room_04_01_unlocked")
    w.expect_visible("Open_CellarDoor")
    w.tap("Open_CellarDoor"); w.shot("room_04_01_open")
    w.zoom("Zoom_Cellar", "Room_04_01_01"); w.shot("room_04_01_01")
    w.tap("Get_Ladder"); w.got("Item024"); w.shot("room_04_01_01_empty")
    w.hint(152)
    w.comment("Back up from the cellar the door is still open.")
    w.back("Room_04_01")
    w.expect_visible("Zoom_Cellar")
    w.comment("Step 4: the folded ladder unfolds in its close-up.")
    w.closeup("Item024")
    w.line(f"expect visible {DIALOG}OpenLadder")
    w.shot("closeup_foldedladder")
    w.line(f"tap {DIALOG}OpenLadder")
    w.wait(0.7)
    w.swap("Item024", "Item002")
    w.line("expect item Item024 used"); w.line("expect item Item002 held")
    w.line(f"expect hidden {DIALOG}OpenLadder")
    w.shot("closeup_ladder")
    w.line(f"tap {DIALOG}CloseButton")
    w.hint(106)


def part2(w):
    """The dresser, the doll's house, the workbench and the spectacles."""
    w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.comment("Step 5: the ladder at the tall dresser.")
    w.zoom("Zoom_Dresser", "Room_02_01"); w.shot("room_02_01")
    w.select("Item002"); w.tap("Use_Ladder"); w.used("Item002"); w.shot("room_02_01_ladder")
    w.hint(107, 108)
    w.comment("Step 6: lift the cheese dome.")
    w.zoom("Zoom_DresserTop", "Room_02_01_01"); w.shot("room_02_01_01")
    w.tap("Open_Dome", 0.7); w.shot("room_02_01_01_open")
    w.tap("Get_Cheese"); w.got("Item007"); w.shot("room_02_01_01_empty")
    w.hint(109)
    w.comment("Step 7: the cheese for the mouse.")
    w.zoom("Zoom_DollHouse", "Room_02_01_01_01"); w.shot("room_02_01_01_01")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); w.shot("room_02_01_01_01_01")
    w.tap("Talk_Pair")
    w.expect_flag("LogicFlag007")
    w.expect_visible("BalloonL")
    w.shot("room_02_01_01_01_01_talked")
    w.select("Item007"); w.tap("Use_Mouse", 0.9); w.used("Item007")
    w.expect_hidden("BalloonL")
    w.expect_visible("BalloonR")
    w.shot("room_02_01_01_01_01_fed")
    w.hint(110, 111)
    w.comment("Step 8: the mouse's plate: a brass cog.")
    w.zoom("Zoom_Plate", "Room_02_01_01_01_01_01"); w.shot("room_02_01_01_01_01_01")
    w.tap("Get_Cog"); w.got("Item006"); w.shot("room_02_01_01_01_01_01_empty")
    w.hint(112)
    w.comment("Step 9: the cog in the workbench drawer.")
    w.back("Room_02_01_01_01_01"); w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_fed")
    w.back("Room_02_01_01"); w.back("Room_02_01"); w.back("Room_02")
    w.right("Room_03"); w.right("Room_04")
    w.zoom("Zoom_Workbench", "Room_04_02"); w.shot("room_04_02")
    w.select("Item006"); w.tap("Use_Cog"); w.used("Item006"); w.shot("room_04_02_open")
    w.hint(113)
    w.comment("Step 10: the first cell; the sketch shows the case's colours.")
    w.tap("Get_Cell1"); w.got("Item010"); w.shot("room_04_02_empty")
    w.hint(114, 115)
    w.comment("Step 11: the spectacle case: the sketch's book, candle and teacup,")
    w.comment("counted in the study: 4, 2, 3.")
    w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Dresser", "Room_02_01"); w.zoom("Zoom_DresserTop", "Room_02_01_01")
    w.zoom("Zoom_DollHouse", "Room_02_01_01_01"); w.zoom("Zoom_Study", "Room_02_01_01_01_02")
    w.shot("room_02_01_01_01_02")
    w.zoom("StudyBefore/Zoom_Case", "Room_02_01_01_01_02_01"); w.shot("room_02_01_01_01_02_01")
    for wheel, count in ((1, 4), (2, 2), (3, 3)):
        for _ in range(count - 1):
            w.tap(f"CaseInput/Wheel_{wheel}")
    w.tap("CaseInput/Case_CheckReady/Case_Check")
    w.expect_flag("LogicFlag008"); w.shot("room_02_01_01_01_02_01_open")
    w.tap("Get_Specs"); w.got("Item008"); w.shot("room_02_01_01_01_02_01_empty")
    w.hint(116)
    w.comment("Step 12: the spectacles for the mole; it leaves for its study.")
    w.back("Room_02_01_01_01_02"); w.expect_visible("StudyBefore/Case_Open")
    w.back("Room_02_01_01_01")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01")
    w.select("Item008"); w.tap("Use_Mole", 0.9); w.used("Item008")
    w.moved_to("Room_02_01_01_01_02"); w.shot("room_02_01_01_01_02_open")
    w.expect_hidden("StudyBefore")
    w.hint(117, 118)


def part3(w):
    """The mole's puffs, the pipes, the cupboard and the hidden nook."""
    w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_gone")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); w.shot("room_02_01_01_01_01_gone")
    w.back("Room_02_01_01_01")
    w.back("Room_02_01_01"); w.back("Room_02_01"); w.back("Room_02"); w.left("Room_01")
    w.comment("Step 13: from the window the mole is out; its snow puffs rise")
    w.comment("blue, red, green, yellow. The opening does not play again.")
    w.zoom("Zoom_Window", "Room_01_02"); w.expect_hidden("Goal/Caption"); w.shot("room_01_02_mole")
    w.zoom("Zoom_Mole", "Room_01_02_01")
    w.wait(3.5); w.shot("room_01_02_01")
    w.back("Room_01_02"); w.back("Room_01"); w.left("Room_05"); w.left("Room_04")
    w.zoom("Zoom_CellarDoor", "Room_04_01")
    w.expect_hidden("Zoom_Cellar")
    w.tap("Open_CellarDoor")
    w.zoom("Zoom_Cellar", "Room_04_01_01")
    w.zoom("Zoom_Pipes", "Room_04_01_01_01"); w.shot("room_04_01_01_01")
    for p in ["Blue", "Red", "Green", "Yellow"]:
        w.tap(f"PipesInput/Pipe_{p}")
    w.shot("room_04_01_01_01_entered")
    w.tap("PipesInput/Pipe_ListenReady/Pipe_Listen", 1.0)
    w.expect_flag("LogicFlag009")
    w.moved_to("Room_04_01_01_02"); w.shot("room_04_01_01_02")
    w.tap("Get_RustyKey"); w.got("Item009"); w.shot("room_04_01_01_02_empty")
    w.hint(119)
    w.back("Room_04_01_01"); w.shot("room_04_01_01_drain")
    w.comment("Step 14: the rusty key opens the cupboard under the stairs.")
    w.back("Room_04_01"); w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.shot("room_02_02")
    w.select("Item009"); w.tap("Use_Padlock"); w.used("Item009"); w.shot("room_02_02_open")
    w.hint(120)
    w.comment("Step 15: the first crawl through the tiny door is the long one.")
    w.zoom("Zoom_TinyDoor", "Room_02_02_01"); w.shot("room_02_02_01")
    w.tap("Move_TinyDoor", 1.3)
    w.expect_flag("LogicFlag014")
    w.moved_to("Room_02_02_01_01"); w.shot("room_02_02_01_01")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); w.shot("room_02_02_01_01_01"); w.back("Room_02_02_01_01")
    w.zoom("Zoom_Cubby", "Room_02_02_01_01_03"); w.shot("room_02_02_01_01_03")
    w.tap("Get_ClockKey"); w.got("Item012"); w.shot("room_02_02_01_01_03_empty")
    w.hint(121, 122)
    w.back("Room_02_02_01_01")
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02"); w.shot("room_02_02_01_01_02")
    w.back("Room_02_02_01_01")
    w.comment("Step 16: the clock key opens the trunk; the frost figure.")
    w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.right("Room_03")
    w.zoom("Zoom_Embroidery", "Room_03_03"); w.shot("room_03_03"); w.back("Room_03")
    w.zoom("Zoom_Clock", "Room_03_02"); w.shot("room_03_02")
    w.zoom("Zoom_Trunk", "Room_03_02_02"); w.shot("room_03_02_02")
    w.zoom("Zoom_TrunkWindow", "Room_03_02_02_02"); w.shot("room_03_02_02_02"); w.back("Room_03_02_02")
    w.select("Item012"); w.tap("Use_TrunkKey"); w.used("Item012"); w.shot("room_03_02_02_open")
    w.zoom("Zoom_TrunkInside", "Room_03_02_02_01"); w.shot("room_03_02_02_01")
    w.tap("Get_Frost"); w.got("Item005"); w.shot("room_03_02_02_01_empty")
    w.hint(123, 124)
    w.back("Room_03_02_02"); w.back("Room_03_02"); w.back("Room_03"); w.shot("room_03_trunk")


def part4(w):
    """The tin box, the tin lark, the window seat and the weather house."""
    w.comment("Step 17: the tin box: moon, star, heart (painted in the trunk door).")
    w.left("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Tin", "Room_01_04"); w.shot("room_01_04")
    w.tap("TinInput/Shape_2"); w.tap("TinInput/Shape_3"); w.tap("TinInput/Shape_3")
    w.tap("TinInput/Tin_CheckReady/Tin_Check"); w.shot("room_01_04_open")
    w.tap("Get_Cell"); w.got("Item011"); w.shot("room_01_04_empty")
    w.hint(125)
    w.comment("Step 18: both cells in the tin lark, the second one first.")
    w.back("Room_01"); w.right("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.moved_to("Room_02_02_01_01")
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02")
    w.tap("Open_Lid"); w.shot("room_02_02_01_01_02_cell0")
    w.select("Item011"); w.tap("Use_Cell"); w.used("Item011"); w.shot("room_02_02_01_01_02_cell1")
    w.select("Item010"); w.tap("Use_Cell", 0.7); w.used("Item010")
    w.expect_visible("Push_Toy"); w.shot("room_02_02_01_01_02_closed")
    w.hint(126, 127)
    w.comment("Step 19: the toy's lamp blinks green twice, red three times, blue once.")
    w.tap("Push_Toy", 3.8)
    w.back("Room_02_02_01_01"); w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Seat", "Room_01_03"); w.shot("room_01_03")
    w.comment("Red rim three dots, blue one, green two.")
    w.tap("SeatInput/Knob_1"); w.tap("SeatInput/Knob_1")
    w.tap("SeatInput/Knob_3")
    w.tap("SeatInput/Seat_CheckReady1/Seat_CheckReady2/Seat_Check"); w.shot("room_01_03_open")
    w.tap("Get_Cloud"); w.got("Item004"); w.shot("room_01_03_empty")
    w.hint(128, 129)


def to_weather_house(w):
    """From the window seat (or the window wall) to the weather house, by the
    tiny door."""
    if w.room != "Room_01":
        w.back("Room_01")
    w.right("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.room = "Room_02_02_01_01"


def part4b(w):
    w.comment("Step 20: the weather house: cloud, sun, frost as in the embroidery.")
    to_weather_house(w)
    for stand, item in [(1, "Item004"), (2, "Item003")]:
        w.select(item); w.tap(f"Stand_{stand}"); w.used(item)
    w.shot("room_02_02_01_01_two")
    w.select("Item005"); w.tap("Stand_3", 1.0); w.used("Item005")
    w.expect_flag("LogicFlag013")
    w.moved_to("Room_01_02"); w.shot("room_01_02_frost")
    w.hint(130, 131)


def part5(w):
    """The frozen key, the kitchen, Daisy's first two meals."""
    w.comment("Step 21: the frozen bird bath holds the kitchen key.")
    w.zoom("Zoom_Ice", "Room_01_02_02"); w.shot("room_01_02_02")
    w.tap("Get_Key"); w.got("Item013"); w.shot("room_01_02_02_empty")
    w.hint(132)
    w.comment("Step 22: the kitchen door.")
    w.back("Room_01_02"); w.back("Room_01"); w.left("Room_05"); w.shot("room_05")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.shot("room_05_01")
    w.select("Item013"); w.tap("Use_KitchenKey"); w.used("Item013"); w.shot("room_05_01_open")
    w.hint(133)
    w.comment("Step 23: the icebox: the yogurt.")
    w.zoom("Zoom_Counter", "Room_05_01_01"); w.shot("room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.shot("room_05_01_01_03")
    w.tap("Open_Icebox", 0.5); w.moved_to("Room_05_01_01_03_02"); w.shot("room_05_01_01_03_02")
    w.tap("Get_Yogurt"); w.got("Item014")
    w.expect_hidden("YogurtImage"); w.shot("room_05_01_01_03_02_yogurt")
    w.hint(134)
    w.comment("Step 24: wake Daisy, then the yogurt.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02"); w.shot("room_05_02")
    w.tap("Talk_Cow", 0.7)
    w.expect_flag("LogicFlag018"); w.shot("room_05_02_talked")
    w.comment("The hay is refused before the yogurt: nothing happens.")
    w.select("Item014"); w.tap("Talk_Cow", 1.0); w.used("Item014"); w.shot("room_05_02_yogurt")
    w.hint(135)
    w.comment("Step 25: the oven: the music-box crank.")
    w.back("Room_05"); w.shot("room_05_yogurt")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Stove", "Room_05_01_01_01"); w.shot("room_05_01_01_01")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01"); w.shot("room_05_01_01_01_01")
    w.tap("Get_Crank"); w.got("Item018"); w.shot("room_05_01_01_01_01_empty")
    w.hint(136)
    w.comment("Step 26: the crank on the music box: yellow, blue, blue, red.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_MusicBox", "Room_05_03"); w.shot("room_05_03")
    w.zoom("Zoom_Crank", "Room_05_03_01"); w.shot("room_05_03_01")
    w.select("Item018"); w.tap("Use_Crank", 2.0); w.used("Item018")
    w.expect_visible("MusicNotes/Rise"); w.shot("room_05_03_01_crank")
    w.hint(137, 138)
    w.tap("Turn_Crank", 2.0)
    w.back("Room_05_03"); w.shot("room_05_03_crank"); w.back("Room_05")
    w.expect_visible("MusicBoxCrank")
    w.comment("Step 27: the tool cabinet; the sickle.")
    w.left("Room_04"); w.zoom("Zoom_Cabinet", "Room_04_03"); w.shot("room_04_03")
    w.tap("CabinetInput/Note_1")
    for n in (2, 3):
        w.tap(f"CabinetInput/Note_{n}"); w.tap(f"CabinetInput/Note_{n}")
    w.tap("CabinetInput/Cabinet_CheckReady/Cabinet_Check"); w.shot("room_04_03_open")
    w.tap("Get_Sickle"); w.got("Item019"); w.shot("room_04_03_empty")
    w.hint(139)
    w.comment("Step 28: the sickle cuts the bale's twine; the hay.")
    w.back("Room_04"); w.right("Room_05")
    w.zoom("Zoom_Hay", "Room_05_04"); w.shot("room_05_04")
    w.select("Item019"); w.tap("Use_Sickle"); w.used("Item019"); w.shot("room_05_04_cut")
    w.tap("Get_Hay"); w.got("Item015"); w.shot("room_05_04_empty")
    w.hint(140)
    w.comment("Step 29: the hay for Daisy.")
    w.back("Room_05"); w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item015"); w.tap("Talk_Cow", 1.0); w.used("Item015"); w.shot("room_05_02_hay")
    w.hint(133)
    w.back("Room_05"); w.shot("room_05_hay")


def part6(w):
    """The warm pizza, the bell, the lark: the clear."""
    w.comment("Step 30: the pizza from the icebox.")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.tap("Open_Icebox", 0.5); w.room = "Room_05_01_01_03_02"
    w.tap("Get_Pizza"); w.got("Item016"); w.shot("room_05_01_01_03_02_empty")
    w.hint(133, 141)
    w.comment("Step 31: the matches.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01")
    w.zoom("Zoom_Matches", "Room_05_01_01_02"); w.shot("room_05_01_01_02")
    w.tap("Get_Matches"); w.got("Item021"); w.shot("room_05_01_01_02_empty")
    w.hint(142)
    w.comment("Step 32: strike a match in the matchbox's close-up.")
    w.closeup("Item021"); w.shot("closeup_matches")
    w.line(f"tap {DIALOG}FireMatch"); w.wait(0.8)
    w.swap("Item021", "Item022"); w.line("expect item Item022 held"); w.shot("closeup_litmatch")
    w.line(f"tap {DIALOG}CloseButton")
    w.hint(143)
    w.comment("Step 33: the lit match in the firebox (the pizza not in yet).")
    w.back("Room_05_01_01"); w.zoom("Zoom_Stove", "Room_05_01_01_01")
    w.zoom("Zoom_Firebox", "Room_05_01_01_01_02"); w.shot("room_05_01_01_01_02")
    w.select("Item022"); w.tap("Use_Match"); w.used("Item022"); w.shot("room_05_01_01_01_02_lit")
    w.line("expect item Item017 none")
    w.hint(144)
    w.comment("Step 34: the pizza in the oven, over the fire: warm.")
    w.back("Room_05_01_01_01"); w.shot("room_05_01_01_01_lit")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01")
    w.select("Item016"); w.tap("Use_Pizza", 1.0); w.used("Item016"); w.got("Item017")
    w.shot("room_05_01_01_01_01_baked")
    w.hint(145)
    w.comment("Step 35: the warm pizza for Daisy; she gives her bell and leaves.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.shot("room_05_01_01_lit")
    w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item017"); w.tap("Talk_Cow", 1.3); w.used("Item017"); w.got("Item020")
    w.moved_to("Room_05"); w.shot("room_05_gone")
    w.expect_hidden("Zoom_Cow")
    w.hint(146)
    w.right("Room_01"); w.zoom("Zoom_Window", "Room_01_02"); w.shot("room_01_02_cow"); w.back("Room_01")
    w.comment("Step 36: the bell in the clock hood; the lark's door opens.")
    w.left("Room_05"); w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_Clock", "Room_03_02"); w.zoom("Zoom_Hood", "Room_03_02_01"); w.shot("room_03_02_01")
    w.select("Item020"); w.tap("Use_Bell", 1.2); w.used("Item020"); w.shot("room_03_02_01_open")
    w.hint(147, 148)
    w.comment("Step 37: the lark wants millet; the seed box.")
    w.zoom("Zoom_Loft", "Room_03_02_01_01"); w.shot("room_03_02_01_01")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.shot("room_03_02_01_01_01")
    w.tap("Talk_Lark"); w.expect_flag("LogicFlag023"); w.shot("room_03_02_01_01_01_talked")
    w.back("Room_03_02_01_01"); w.shot("room_03_02_01_01_talked")
    w.zoom("Zoom_SeedBox", "Room_03_02_01_01_02"); w.shot("room_03_02_01_01_02")
    w.tap("Open_SeedBox", 0.5); w.shot("room_03_02_01_01_02_open")
    w.tap("Get_Millet"); w.got("Item023"); w.shot("room_03_02_01_01_02_empty")
    w.hint(149)
    w.comment("Step 38: the millet for the lark: the ending and the clear.")
    w.back("Room_03_02_01_01"); w.zoom("Zoom_Lark", "Room_03_02_01_01_01")
    w.select("Item023"); w.tap("Use_Lark")
    w.wait(0.5)
    w.line("expect hidden " + CLEAR_DIALOG)
    w.wait(1.1)
    w.used("Item023"); w.got("Item025")
    w.line('expect cleared Lark')
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1)
    w.shot("clear_dialog")
    w.hint(153, 154)


def after_clear_shots(w):
    """Views only seen after the clear, for the screenshot run."""
    w.back("Room_03"); w.zoom("Zoom_Clock", "Room_03_02"); w.shot("room_03_02_bell")
    w.zoom("Zoom_Hood", "Room_03_02_01"); w.zoom("Zoom_Loft", "Room_03_02_01_01")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.wait(1); w.shot("room_03_02_01_01_01_song")
    w.back("Room_03_02_01_01"); w.back("Room_03_02_01"); w.back("Room_03_02"); w.back("Room_03")
    w.left("Room_02"); w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.room = "Room_02_02_01_01"; w.shot("room_02_02_01_01_frost")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); w.shot("room_02_02_01_01_01_frost")


def part7(w):
    """After the clear: Continue, the front door and the song latch."""
    w.comment("Home from the clear dialog, then Continue.")
    w.line("tap " + CLEAR_DIALOG_HOME)
    w.wait(0.2)
    w.line("tap " + INTERSTITIAL_CLOSE)
    w.wait(0.2)
    w.line("expect title")
    w.line("tap " + TITLE_CONTINUE)
    w.line("expect game")
    w.moved_to("Room_01")
    w.hint(153, 154)
    w.comment("Step 40: the key in the front door, then the song latch:")
    w.comment("red, blue, yellow, blue, green, as the lark's notes showed.")
    w.right("Room_02"); w.right("Room_03"); w.shot("room_03_loft")
    w.zoom("Zoom_Door", "Room_03_01"); w.shot("room_03_01")
    w.select("Item025"); w.tap("Use_DoorKey", 0.7); w.used("Item025"); w.shot("room_03_01_key")
    w.zoom("DoorAfter/Zoom_Latch", "Room_03_01_01"); w.shot("room_03_01_01")
    for b in ["Red", "Blue", "Yellow", "Blue", "Green"]:
        w.tap(f"LatchInput/Bell_{b}")
    w.tap("LatchInput/Latch_Lever", 1.0)
    w.expect_flag("LogicFlag020")
    w.moved_to("Room_03_01_02")
    w.wait(1); w.shot("room_03_01_02")
    w.hint(155)
    w.back("Room_03_01")
    w.comment("The front door now stands open on the meadow.")
    w.expect_visible("DoorAfter/Opened/DoorOpen")
    w.expect_visible("DoorAfter/Opened/Zoom_Meadow")
    if w.shots:
        after_clear_shots(w)
    w.comment("The stage-select card of Lark now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)

HEADERS = {
    "lark.walk": "# Lark from a fresh data directory: loading, stage select, Start, every\n"
                 "# step in the order of the hint selector to the clear, then Continue, the\n"
                 "# front door's song latch and the last hint. Made by\n"
                 "# assets/stages/lark/make_walks.py from the same steps as the resume pair.\n",
    "lark-resume.1.walk": "# Lark half played (up to the frost figure); lark-resume.2.walk goes on\n"
                          "# after a process restart on the same data directory.\n",
    "lark-progress.1.walk": "# A half-finished sort puzzle (the weather house) keeps its arrangement\n"
                            "# after leaving the room and after the title view; lark-progress.2.walk\n"
                            "# checks it after a process restart and finishes it.\n",
    "lark-progress.2.walk": "# Continues lark-progress.1.walk after a restart: the figure is still on\n"
                            "# its stand, and the other two finish the weather house.\n",
    "lark-resume.2.walk": "# Continues lark-resume.1.walk after a restart: the saved state is back\n"
                          "# and the stage goes on from there (tin box to weather house).\n",
}


def full():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4, part4b, part5, part6, part7]:
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3]:
        p(w)
    w.comment("Half way: the clock trunk is open and the frost figure is held.")
    w.comment("The process ends here; lark-resume.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01")
    w2.comment("The saved state is back: slots, used items, puzzle flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line(f"expect slot {i} {it or 'empty'}")
    for it in ["Item001", "Item002", "Item006", "Item007", "Item008", "Item009", "Item012"]:
        w2.line(f"expect item {it} used")
    for f in ["LogicFlag001", "LogicFlag007", "LogicFlag008", "LogicFlag009", "LogicFlag014"]:
        w2.line(f"expect flag {f} clear")
    w2.hint(123, 124)
    w2.comment("The opening has been seen: the window shows the mole at once.")
    w2.zoom("Zoom_Window", "Room_01_02")
    w2.line(f"expect sprite {ROOMS}Room_01_02 lark/room_01_02_mole")
    w2.expect_visible("Zoom_Mole")
    w2.back("Room_01")
    w2.comment("The mole's study stays open, the trunk stays unlocked.")
    w2.left("Room_05"); w2.left("Room_04"); w2.left("Room_03")
    w2.zoom("Zoom_Clock", "Room_03_02"); w2.zoom("Zoom_Trunk", "Room_03_02_02")
    w2.expect_visible("Zoom_TrunkInside")
    w2.back("Room_03_02"); w2.back("Room_03")
    w2.comment("The passage through the tiny door is the short one after the restart.")
    part4(w2)
    part4b(w2)
    return w, w2


def progress():
    """A half-finished weather house: one figure on its stand survives
    leaving the room, the title view and a process restart."""
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4]:
        p(w)
    w.comment("One figure on the first stand; the other two stands stay empty.")
    to_weather_house(w)
    w.select("Item004"); w.tap("Stand_1"); w.used("Item004")
    stand = f"{ROOMS}Room_02_02_01_01/StandImage_1"

    def still_half(w):
        w.line("expect flag LogicFlag031 3")  # Item004 lies on the stand
        w.line("expect flag LogicFlag032 0")
        w.line("expect flag LogicFlag013 none")
        w.line(f"expect sprite {stand} lark/fig_cloud_stand")
    still_half(w)
    w.comment("Leaving the nook and coming back keeps the arrangement.")
    w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.left("Room_01")
    to_weather_house(w)
    still_half(w)
    w.comment("Home, the interstitial, Continue: the arrangement is still there.")
    w.line("tap " + TOP_BAR_HOME)
    w.wait(0.1)
    w.line("expect title")
    w.line("tap " + INTERSTITIAL_CLOSE)
    w.line("tap " + TITLE_CONTINUE)
    w.line("expect game")
    w.moved_to("Room_01"); w.selected = None
    to_weather_house(w)
    still_half(w)
    w.comment("The process ends here; lark-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, back to the nook.")
    w2.continue_from_grid(CARD, "Room_01", check_title=False)
    to_weather_house(w2)
    still_half(w2)
    w2.comment("The other two figures finish the puzzle.")
    w2.select("Item003"); w2.tap("Stand_2"); w2.used("Item003")
    w2.select("Item005"); w2.tap("Stand_3", 1.0); w2.used("Item005")
    w2.expect_flag("LogicFlag013")
    return w, w2


full().save("lark.walk", HEADERS["lark.walk"])
for name, walk in zip(("lark-resume.1.walk", "lark-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("lark-progress.1.walk", "lark-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
