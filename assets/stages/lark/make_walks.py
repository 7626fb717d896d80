"""Lark's play scripts, from one list of steps: the walkthrough lark.walk,
the restart pair lark-resume.1/.2.walk and the half-finished sort puzzle
lark-progress.1/.2.walk. Regenerate with `make stages`; with
`--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk, grid_card

CARD = grid_card()  # Lark's card: its place in the build list


HINT_DIALOG = "/GameView/Game/Dialogs/HintDialog/Panel/"


def hint(w, *ids):
    """The hint dialog would show these text ids now; with --shots its page
    is opened (after the rewarded video) and shot, answer included."""
    w.hint(*ids)
    if not w.shots:
        return
    w.line("tap /GameView/Game/GamePanel/CommonUI/TopBarButtons/HintButton")
    w.line("tap %sConfirm/YesButton" % HINT_DIALOG)
    w.wait(5.1)
    w.line("tap /PhoneServices/Ads/Rewarded/Close")
    w.wait(0.2)
    w.shot("hint_%d" % ids[0])
    if len(ids) > 1:
        w.line("tap %sHintPage/AnswerButton" % HINT_DIALOG)
        w.shot("hint_%d_%d" % ids)
    w.line("tap %sHintPage/CloseButton" % HINT_DIALOG)
    w.wait(1.2)


def shows(w, node, picture):
    """The current room shows `picture` on its own image (node "") or on the
    state picture `node` (DESIGN.md, "Pictures and the state")."""
    path = ROOMS + w.room if not node else w.path(node)
    w.line("expect sprite %s lark/%s" % (path, picture))


def opening(w):
    w.comment("Loading, then the stage-select grid; Lark's card is its place in the build list.")
    w.start_from_grid(CARD, "Lark", "Room_01", any_language=True)
    hint(w, 101, 102)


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
    w.expect_hidden("Window_Lark"); shows(w, "Window", "r01_window")
    w.comment("Step 1: the coat pocket holds the small brass key.")
    w.zoom("Zoom_Coat", "Room_01_01"); w.shot("room_01_01")
    w.tap("Get_Pocket"); w.got("Item001"); w.shot("room_01_01_empty")
    hint(w, 103, 104)
    w.back("Room_01"); shows(w, "Coat", "r01_coat_empty")
    w.comment("Step 2: the sewing basket in the dresser wall: the sun figure.")
    w.right("Room_02"); w.shot("room_02")
    w.zoom("Zoom_Basket", "Room_02_03"); w.shot("room_02_03")
    w.tap("Open_Basket", 0.1); w.shot("room_02_03_open")
    w.tap("Get_Sun"); w.got("Item003"); w.shot("room_02_03_empty")
    hint(w, 105)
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
    hint(w, 152)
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
    hint(w, 106)


def part2(w):
    """The dresser, the doll's house, the workbench and the spectacles."""
    w.back("Room_04"); shows(w, "CellarDoor", "r04_door_unlocked"); shows(w, "Workbench", "r04_bench")
    w.left("Room_03"); w.left("Room_02")
    w.comment("Step 5: the ladder at the tall dresser.")
    w.zoom("Zoom_Dresser", "Room_02_01"); w.shot("room_02_01")
    w.select("Item002"); w.tap("Use_Ladder"); w.used("Item002"); w.shot("room_02_01_ladder")
    hint(w, 107, 108)
    w.comment("Step 6: lift the cheese dome.")
    w.zoom("Zoom_DresserTop", "Room_02_01_01"); w.shot("room_02_01_01")
    w.expect_visible("Open_Dome/DomeCheese/Cheese"); shows(w, "DollsWindow", "r020101_dolls")
    w.tap("Open_Dome", 0.7); w.shot("room_02_01_01_open")
    w.tap("Get_Cheese"); w.got("Item007"); w.shot("room_02_01_01_empty")
    hint(w, 109)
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
    hint(w, 110, 111)
    w.expect_visible("Zoom_Plate/PlateCog/Cog")
    w.comment("Step 8: the mouse's plate: a brass cog.")
    w.zoom("Zoom_Plate", "Room_02_01_01_01_01_01"); w.shot("room_02_01_01_01_01_01")
    w.tap("Get_Cog"); w.got("Item006"); w.shot("room_02_01_01_01_01_01_empty")
    hint(w, 112)
    w.comment("Step 9: the cog in the workbench drawer.")
    w.back("Room_02_01_01_01_01"); w.expect_hidden("Zoom_Plate/PlateCog/Cog")
    w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_fed")
    w.back("Room_02_01_01"); w.expect_hidden("Open_Dome/DomeCheese/Cheese")
    w.back("Room_02_01"); w.back("Room_02"); shows(w, "Dresser", "r02_dresser_ladder")
    w.right("Room_03"); w.right("Room_04")
    w.zoom("Zoom_Workbench", "Room_04_02"); w.shot("room_04_02")
    w.select("Item006"); w.tap("Use_Cog"); w.used("Item006"); w.shot("room_04_02_open")
    hint(w, 113)
    w.comment("Step 10: the first cell; the sketch shows the case's colours.")
    w.tap("Get_Cell1"); w.got("Item010"); w.shot("room_04_02_empty")
    hint(w, 114, 115)
    w.back("Room_04"); shows(w, "Workbench", "r04_bench_empty"); w.zoom("Zoom_Workbench", "Room_04_02")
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
    hint(w, 116)
    w.comment("Step 12: the spectacles for the mole; it leaves for its study.")
    w.back("Room_02_01_01_01_02"); w.expect_visible("StudyBefore/Case_Open"); shows(w, "StudyBefore/Case_Open", "case_empty")
    w.back("Room_02_01_01_01")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01")
    w.select("Item008"); w.tap("Use_Mole", 0.9); w.used("Item008")
    w.moved_to("Room_02_01_01_01_02"); w.shot("room_02_01_01_01_02_open")
    w.expect_hidden("StudyBefore")
    hint(w, 117, 118)


def part3(w):
    """The mole's puffs, the pipes, the cupboard and the hidden nook."""
    w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_gone")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); w.shot("room_02_01_01_01_01_gone")
    w.back("Room_02_01_01_01")
    w.back("Room_02_01_01"); shows(w, "DollsWindow", "r020101_dolls_gone")
    w.back("Room_02_01"); w.back("Room_02"); w.left("Room_01")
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
    hint(w, 119)
    w.back("Room_04_01_01"); w.shot("room_04_01_01_drain")
    w.expect_visible("Cellar_DrainZoom"); w.expect_hidden("Cellar_DrainZoom/DrainKey/DrainGlint")
    w.comment("Step 14: the rusty key opens the cupboard under the stairs.")
    w.back("Room_04_01"); w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.shot("room_02_02")
    w.select("Item009"); w.tap("Use_Padlock"); w.used("Item009"); w.shot("room_02_02_open")
    w.back("Room_02"); shows(w, "Cupboard", "r02_cupboard_open"); w.zoom("Zoom_Cupboard", "Room_02_02")
    hint(w, 120)
    w.comment("Step 15: the first crawl through the tiny door is the long one.")
    w.zoom("Zoom_TinyDoor", "Room_02_02_01"); w.shot("room_02_02_01")
    w.tap("Move_TinyDoor", 1.3)
    w.expect_flag("LogicFlag014")
    w.moved_to("Room_02_02_01_01"); w.shot("room_02_02_01_01")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); w.shot("room_02_02_01_01_01"); w.back("Room_02_02_01_01")
    w.zoom("Zoom_Cubby", "Room_02_02_01_01_03"); w.shot("room_02_02_01_01_03")
    w.tap("Get_ClockKey"); w.got("Item012"); w.shot("room_02_02_01_01_03_empty")
    hint(w, 121, 122)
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
    w.expect_visible("Zoom_TrunkInside/TrunkFrost/Frost")
    w.zoom("Zoom_TrunkInside", "Room_03_02_02_01"); w.shot("room_03_02_02_01")
    w.tap("Get_Frost"); w.got("Item005"); w.shot("room_03_02_02_01_empty")
    hint(w, 123, 124)
    w.back("Room_03_02_02"); w.expect_hidden("Zoom_TrunkInside/TrunkFrost/Frost")
    w.back("Room_03_02"); shows(w, "Trunk", "r0302_trunk_open")
    w.back("Room_03"); w.shot("room_03_trunk"); shows(w, "", "room_03_trunk")


def part4(w):
    """The tin box, the tin lark, the window seat and the weather house."""
    w.comment("Step 17: the tin box: moon, star, heart (painted in the trunk door).")
    w.left("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Tin", "Room_01_04"); w.shot("room_01_04")
    w.tap("TinInput/Shape_2"); w.tap("TinInput/Shape_3"); w.tap("TinInput/Shape_3")
    w.tap("TinInput/Tin_CheckReady/Tin_Check"); w.shot("room_01_04_open")
    w.back("Room_01"); shows(w, "Tin", "r01_tin_open"); w.zoom("Zoom_Tin", "Room_01_04")
    w.tap("Get_Cell"); w.got("Item011"); w.shot("room_01_04_empty")
    w.back("Room_01"); shows(w, "Tin", "r01_tin_empty"); w.zoom("Zoom_Tin", "Room_01_04")
    hint(w, 125)
    w.comment("Step 18: both cells in the tin lark, the second one first.")
    w.back("Room_01"); w.right("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.moved_to("Room_02_02_01_01")
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02")
    w.tap("Open_Lid"); w.shot("room_02_02_01_01_02_cell0")
    w.select("Item011"); w.tap("Use_Cell"); w.used("Item011"); w.shot("room_02_02_01_01_02_cell1")
    w.select("Item010"); w.tap("Use_Cell", 0.7); w.used("Item010")
    w.expect_visible("Push_Toy"); w.shot("room_02_02_01_01_02_closed")
    hint(w, 126, 127)
    w.comment("Step 19: the toy's lamp blinks green twice, red three times, blue once.")
    w.tap("Push_Toy", 3.8)
    w.back("Room_02_02_01_01"); w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Seat", "Room_01_03"); w.shot("room_01_03")
    w.comment("Red rim three dots, blue one, green two.")
    w.tap("SeatInput/Knob_1"); w.tap("SeatInput/Knob_1")
    w.tap("SeatInput/Knob_3")
    w.tap("SeatInput/Seat_CheckReady1/Seat_CheckReady2/Seat_Check"); w.shot("room_01_03_open")
    w.back("Room_01"); shows(w, "Seat", "r01_seat_open"); w.zoom("Zoom_Seat", "Room_01_03")
    w.tap("Get_Cloud"); w.got("Item004"); w.shot("room_01_03_empty")
    hint(w, 128, 129)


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
    shows(w, "", "room_01_02_frost"); w.expect_visible("Zoom_Ice/IceKey/Key")
    hint(w, 130, 131)


def part5(w):
    """The frozen key, the kitchen, Daisy's first two meals."""
    w.comment("Step 21: the frozen bird bath holds the kitchen key.")
    w.zoom("Zoom_Ice", "Room_01_02_02"); w.shot("room_01_02_02")
    w.tap("Get_Key"); w.got("Item013"); w.shot("room_01_02_02_empty")
    w.back("Room_01_02"); w.expect_hidden("Zoom_Ice/IceKey/Key"); w.zoom("Zoom_Ice", "Room_01_02_02")
    hint(w, 132)
    w.comment("Step 22: the kitchen door.")
    w.back("Room_01_02"); w.back("Room_01"); w.left("Room_05"); w.shot("room_05")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.shot("room_05_01")
    w.select("Item013"); w.tap("Use_KitchenKey"); w.used("Item013"); w.shot("room_05_01_open")
    w.back("Room_05"); shows(w, "KitchenDoor", "r05_door_open"); w.zoom("Zoom_Kitchen", "Room_05_01")
    hint(w, 133)
    w.comment("Step 23: the icebox: the yogurt.")
    w.zoom("Zoom_Counter", "Room_05_01_01"); w.shot("room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.shot("room_05_01_01_03")
    w.tap("Open_Icebox", 0.5); w.moved_to("Room_05_01_01_03_02"); w.shot("room_05_01_01_03_02")
    w.tap("Get_Yogurt"); w.got("Item014")
    w.expect_hidden("YogurtImage"); w.shot("room_05_01_01_03_02_yogurt")
    hint(w, 134)
    w.comment("Step 24: wake Daisy, then the yogurt.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02"); w.shot("room_05_02")
    w.tap("Talk_Cow", 0.7)
    w.expect_flag("LogicFlag018"); w.shot("room_05_02_talked")
    w.comment("The hay is refused before the yogurt: nothing happens.")
    w.select("Item014"); w.tap("Talk_Cow", 1.0); w.used("Item014"); w.shot("room_05_02_yogurt")
    shows(w, "CowBalloon/Ledge", "r0502_ledge_yogurt")
    hint(w, 135)
    w.comment("Step 25: the oven: the music-box crank.")
    w.back("Room_05"); w.shot("room_05_yogurt")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Stove", "Room_05_01_01_01"); w.shot("room_05_01_01_01")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01"); w.shot("room_05_01_01_01_01")
    w.tap("Get_Crank"); w.got("Item018"); w.shot("room_05_01_01_01_01_empty")
    hint(w, 136)
    w.comment("Step 26: the crank on the music box: yellow, blue, blue, red.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_MusicBox", "Room_05_03"); w.shot("room_05_03")
    w.zoom("Zoom_Crank", "Room_05_03_01"); w.shot("room_05_03_01")
    w.select("Item018"); w.tap("Use_Crank", 2.0); w.used("Item018")
    w.expect_visible("MusicNotes/Rise"); w.shot("room_05_03_01_crank")
    hint(w, 137, 138)
    w.tap("Turn_Crank", 2.0)
    w.back("Room_05_03"); w.shot("room_05_03_crank"); w.back("Room_05")
    w.expect_visible("MusicBoxCrank")
    w.comment("Step 27: the tool cabinet; the sickle.")
    w.left("Room_04"); w.zoom("Zoom_Cabinet", "Room_04_03"); w.shot("room_04_03")
    w.tap("CabinetInput/Note_1")
    for n in (2, 3):
        w.tap(f"CabinetInput/Note_{n}"); w.tap(f"CabinetInput/Note_{n}")
    w.tap("CabinetInput/Cabinet_CheckReady/Cabinet_Check"); w.shot("room_04_03_open")
    w.back("Room_04"); shows(w, "Cabinet", "r04_cabinet_open"); w.zoom("Zoom_Cabinet", "Room_04_03")
    w.tap("Get_Sickle"); w.got("Item019"); w.shot("room_04_03_empty")
    hint(w, 139)
    w.comment("Step 28: the sickle cuts the bale's twine; the hay.")
    w.back("Room_04"); w.right("Room_05")
    w.zoom("Zoom_Hay", "Room_05_04"); w.shot("room_05_04")
    w.select("Item019"); w.tap("Use_Sickle"); w.used("Item019"); w.shot("room_05_04_cut")
    w.back("Room_05"); shows(w, "Hay", "r05_hay_cut"); w.zoom("Zoom_Hay", "Room_05_04")
    w.tap("Get_Hay"); w.got("Item015"); w.shot("room_05_04_empty")
    hint(w, 140)
    w.comment("Step 29: the hay for Daisy.")
    w.back("Room_05"); w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item015"); w.tap("Talk_Cow", 1.0); w.used("Item015"); w.shot("room_05_02_hay")
    shows(w, "CowBalloon/Ledge", "r0502_ledge_hay")
    hint(w, 133)
    w.back("Room_05"); w.shot("room_05_hay")


def part6(w):
    """The warm pizza, the bell, the lark: the clear."""
    w.comment("Step 30: the pizza from the icebox.")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.tap("Open_Icebox", 0.5); w.room = "Room_05_01_01_03_02"
    w.tap("Get_Pizza"); w.got("Item016"); w.shot("room_05_01_01_03_02_empty")
    hint(w, 133, 141)
    w.comment("Step 31: the matches.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01")
    w.zoom("Zoom_Matches", "Room_05_01_01_02"); w.shot("room_05_01_01_02")
    w.tap("Get_Matches"); w.got("Item021"); w.shot("room_05_01_01_02_empty")
    w.back("Room_05_01_01"); shows(w, "Zoom_Matches/Holder", "r050101_matches_empty"); w.zoom("Zoom_Matches", "Room_05_01_01_02")
    hint(w, 142)
    w.comment("Step 32: strike a match in the matchbox's close-up.")
    w.closeup("Item021"); w.shot("closeup_matches")
    w.line(f"tap {DIALOG}FireMatch"); w.wait(0.8)
    w.swap("Item021", "Item022"); w.line("expect item Item022 held"); w.shot("closeup_litmatch")
    w.line(f"tap {DIALOG}CloseButton")
    hint(w, 143)
    w.comment("Step 33: the lit match in the firebox (the pizza not in yet).")
    w.back("Room_05_01_01"); w.zoom("Zoom_Stove", "Room_05_01_01_01")
    w.zoom("Zoom_Firebox", "Room_05_01_01_01_02"); w.shot("room_05_01_01_01_02")
    w.select("Item022"); w.tap("Use_Match"); w.used("Item022"); w.shot("room_05_01_01_01_02_lit")
    w.line("expect item Item017 none")
    hint(w, 144)
    w.comment("Step 34: the pizza in the oven, over the fire: warm.")
    w.back("Room_05_01_01_01"); w.shot("room_05_01_01_01_lit")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01")
    w.select("Item016"); w.tap("Use_Pizza", 1.0); w.used("Item016"); w.got("Item017")
    w.shot("room_05_01_01_01_01_baked")
    hint(w, 145)
    w.comment("Step 35: the warm pizza for Daisy; she gives her bell and leaves.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.shot("room_05_01_01_lit")
    w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item017"); w.tap("Talk_Cow", 1.3); w.used("Item017"); w.got("Item020")
    w.moved_to("Room_05"); w.shot("room_05_gone")
    w.expect_hidden("Zoom_Cow")
    hint(w, 146)
    w.right("Room_01"); w.zoom("Zoom_Window", "Room_01_02"); w.shot("room_01_02_cow"); w.back("Room_01")
    w.comment("Step 36: the bell in the clock hood; the lark's door opens.")
    w.left("Room_05"); w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_Clock", "Room_03_02"); w.zoom("Zoom_Hood", "Room_03_02_01"); w.shot("room_03_02_01")
    w.select("Item020"); w.tap("Use_Bell", 1.2); w.used("Item020"); w.shot("room_03_02_01_open")
    hint(w, 147, 148)
    w.comment("Step 37: the lark wants millet; the seed box.")
    w.zoom("Zoom_Loft", "Room_03_02_01_01"); w.shot("room_03_02_01_01")
    w.expect_visible("PerchKey/Key"); w.expect_hidden("Fed/Lark")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.shot("room_03_02_01_01_01")
    w.tap("Talk_Lark"); w.expect_flag("LogicFlag023"); w.shot("room_03_02_01_01_01_talked")
    w.back("Room_03_02_01_01"); w.shot("room_03_02_01_01_talked")
    w.zoom("Zoom_SeedBox", "Room_03_02_01_01_02"); w.shot("room_03_02_01_01_02")
    w.tap("Open_SeedBox", 0.5); w.shot("room_03_02_01_01_02_open")
    w.tap("Get_Millet"); w.got("Item023"); w.shot("room_03_02_01_01_02_empty")
    hint(w, 149)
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
    w.hint(153, 154)  # (its page is shot after Continue: the clear dialog covers the hint button)


def look(w, room, picture, shot=None):
    """Checks the current room's own picture (and takes a shot of it)."""
    w.room = room
    shows(w, "", picture)
    if shot:
        w.shot(shot)


def tour(w):
    """Every view once more after the end, from the open front door: each
    shows what was taken, opened and solved (DESIGN.md, "Pictures and the
    state"). The views only seen then get their shots here."""
    w.comment("The last look round: every view shows what was taken and opened.")
    w.back("Room_03"); shows(w, "", "room_03_loft"); shows(w, "FrontDoor", "r03_door_open"); w.shot("room_03_end")
    w.zoom("Zoom_Clock", "Room_03_02"); shows(w, "", "room_03_02_bell"); shows(w, "Trunk", "r0302_trunk_open")
    w.shot("room_03_02_bell")
    w.zoom("Zoom_Hood", "Room_03_02_01"); shows(w, "", "room_03_02_01_open")
    w.zoom("Zoom_Loft", "Room_03_02_01_01"); shows(w, "", "room_03_02_01_01_talked")
    w.expect_visible("Fed/Lark"); w.expect_hidden("PerchKey/Key"); w.shot("room_03_02_01_01_end")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.wait(1); shows(w, "", "room_03_02_01_01_01_song")
    w.shot("room_03_02_01_01_01_song"); w.back("Room_03_02_01_01")
    w.zoom("Zoom_SeedBox", "Room_03_02_01_01_02"); shows(w, "", "room_03_02_01_01_02")
    w.tap("Open_SeedBox", 0.5); shows(w, "", "room_03_02_01_01_02_empty")
    w.back("Room_03_02_01_01"); w.back("Room_03_02_01"); w.back("Room_03_02")
    w.zoom("Zoom_Trunk", "Room_03_02_02"); shows(w, "", "room_03_02_02_open")
    w.expect_hidden("Zoom_TrunkInside/TrunkFrost/Frost")
    w.zoom("Zoom_TrunkInside", "Room_03_02_02_01"); shows(w, "", "room_03_02_02_01_empty")
    w.back("Room_03_02_02"); w.back("Room_03_02"); w.back("Room_03")
    w.left("Room_02"); shows(w, "Dresser", "r02_dresser_ladder"); shows(w, "Cupboard", "r02_cupboard_open")
    w.zoom("Zoom_Dresser", "Room_02_01"); shows(w, "", "room_02_01_ladder")
    w.zoom("Zoom_DresserTop", "Room_02_01_01"); shows(w, "", "room_02_01_01")
    w.expect_hidden("Open_Dome/DomeCheese/Cheese"); shows(w, "DollsWindow", "r020101_dolls_gone")
    w.shot("room_02_01_01_end")
    w.tap("Open_Dome", 0.7); shows(w, "", "room_02_01_01_empty")
    w.zoom("Zoom_DollHouse", "Room_02_01_01_01"); shows(w, "", "room_02_01_01_01_gone")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); shows(w, "", "room_02_01_01_01_01_gone")
    w.expect_hidden("Zoom_Plate"); w.back("Room_02_01_01_01")
    w.zoom("Zoom_Study", "Room_02_01_01_01_02"); shows(w, "", "room_02_01_01_01_02_open"); w.expect_hidden("StudyBefore")
    w.back("Room_02_01_01_01"); w.back("Room_02_01_01"); w.back("Room_02_01"); w.back("Room_02")
    w.zoom("Zoom_Basket", "Room_02_03"); shows(w, "", "room_02_03")
    w.tap("Open_Basket", 0.1); shows(w, "", "room_02_03_empty"); w.back("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); shows(w, "", "room_02_02_open")
    w.zoom("Zoom_TinyDoor", "Room_02_02_01"); w.tap("Move_TinyDoor", 0.5)
    w.moved_to("Room_02_02_01_01"); shows(w, "", "room_02_02_01_01_frost"); w.shot("room_02_02_01_01_frost")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); shows(w, "", "room_02_02_01_01_01_frost")
    w.shot("room_02_02_01_01_01_frost"); w.back("Room_02_02_01_01")
    w.zoom("Zoom_Cubby", "Room_02_02_01_01_03"); shows(w, "", "room_02_02_01_01_03_empty"); w.back("Room_02_02_01_01")
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02"); shows(w, "", "room_02_02_01_01_02"); w.expect_visible("Push_Toy")
    w.back("Room_02_02_01_01"); w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02")
    w.left("Room_01"); shows(w, "Coat", "r01_coat_empty"); shows(w, "Window", "r01_window_frost")
    w.expect_hidden("Window_Lark"); shows(w, "Seat", "r01_seat_empty"); shows(w, "Tin", "r01_tin_empty")
    w.shot("room_01_end")
    w.zoom("Zoom_Coat", "Room_01_01"); shows(w, "", "room_01_01_empty"); w.back("Room_01")
    w.zoom("Zoom_Window", "Room_01_02"); shows(w, "", "room_01_02_cow"); w.expect_hidden("Goal/Caption")
    w.expect_hidden("Zoom_Ice"); w.back("Room_01")
    w.zoom("Zoom_Seat", "Room_01_03"); shows(w, "", "room_01_03_empty"); w.back("Room_01")
    w.zoom("Zoom_Tin", "Room_01_04"); shows(w, "", "room_01_04_empty"); w.back("Room_01")
    w.left("Room_05"); shows(w, "", "room_05_gone"); shows(w, "KitchenDoor", "r05_door_lit"); shows(w, "Hay", "r05_hay_loose")
    w.expect_visible("MusicBoxCrank"); w.shot("room_05_end")
    w.zoom("Zoom_Kitchen", "Room_05_01"); shows(w, "", "room_05_01_open")
    shows(w, "Zoom_Counter/Stove", "r0501_stove_lit"); shows(w, "Zoom_Counter/Matches", "r0501_matches_empty")
    w.shot("room_05_01_end")
    w.zoom("Zoom_Counter", "Room_05_01_01"); shows(w, "", "room_05_01_01_lit")
    shows(w, "Zoom_Matches/Holder", "r050101_matches_empty")
    w.zoom("Zoom_Stove", "Room_05_01_01_01"); shows(w, "", "room_05_01_01_01_lit")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01"); shows(w, "", "room_05_01_01_01_01_baked"); w.expect_visible("Warm/Glow")
    w.back("Room_05_01_01_01")
    w.zoom("Zoom_Firebox", "Room_05_01_01_01_02"); shows(w, "", "room_05_01_01_01_02_lit")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.tap("Open_Icebox", 0.5); w.moved_to("Room_05_01_01_03_02")
    w.expect_hidden("PizzaImage"); w.expect_hidden("YogurtImage")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_MusicBox", "Room_05_03"); shows(w, "", "room_05_03_crank")
    w.zoom("Zoom_Crank", "Room_05_03_01"); shows(w, "", "room_05_03_01_crank")
    w.back("Room_05_03"); w.back("Room_05")
    w.zoom("Zoom_Hay", "Room_05_04"); shows(w, "", "room_05_04_empty"); w.back("Room_05")
    w.left("Room_04"); shows(w, "CellarDoor", "r04_door_unlocked"); shows(w, "Workbench", "r04_bench_empty")
    shows(w, "Cabinet", "r04_cabinet_empty"); w.shot("room_04_end")
    w.zoom("Zoom_Workbench", "Room_04_02"); shows(w, "", "room_04_02_empty"); w.back("Room_04")
    w.zoom("Zoom_Cabinet", "Room_04_03"); shows(w, "", "room_04_03_empty"); w.back("Room_04")
    w.zoom("Zoom_CellarDoor", "Room_04_01"); shows(w, "", "room_04_01_unlocked")
    w.tap("Open_CellarDoor"); w.zoom("Zoom_Cellar", "Room_04_01_01"); shows(w, "", "room_04_01_01_empty")
    w.expect_hidden("Cellar_DrainZoom/DrainKey/DrainGlint")
    w.zoom("Cellar_DrainZoom/Zoom_Drain", "Room_04_01_01_02"); shows(w, "", "room_04_01_01_02_empty")
    w.back("Room_04_01_01"); w.back("Room_04_01"); w.back("Room_04")


def part7(w):
    """After the clear: Continue, the front door and the song latch."""
    w.comment("Home from the clear dialog, then Continue.")
    w.home_and_continue("Room_01", from_clear=True)
    hint(w, 153, 154)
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
    hint(w, 155)
    w.back("Room_03_01")
    w.comment("The front door now stands open on the meadow.")
    w.expect_visible("DoorAfter/Opened/DoorOpen"); w.shot("room_03_01_open")
    w.expect_visible("DoorAfter/Opened/Zoom_Meadow")
    tour(w)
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
    hint(w2, 123, 124)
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
    w.home_and_continue("Room_01")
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
