#!/usr/bin/env python3
"""Writes the Lark play scripts assets/walkthroughs/lark.walk and the
restart pair lark-resume.1.walk / lark-resume.2.walk from one list of
steps, keeping track of which slot holds which item.

  python3 make_walks.py            the three walkthroughs
  python3 make_walks.py --shots D  a copy of lark.walk with a `shot` in
                                   every room state, written to D/lark-shots.walk"""
import os, sys
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
import sys
R = "/GameView/Game/GamePanel/Rooms/"
ARROWS = "/GameView/Game/GamePanel/CommonUI/Arrows/"
SLOT = "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot"
DIALOG = "/GameView/Game/ItemPanel/ItemDialog/Panel/"

class Walk:
    def __init__(self, shots=False):
        self.lines, self.slots, self.room, self.selected, self.shots = [], [None] * 6, None, None, shots
    def c(self, text): self.lines.append("# " + text)
    def l(self, text): self.lines.append(text)
    def tap(self, name, wait=None):
        self.l(f"tap {R}{self.room}/{name}")
        if wait: self.l(f"wait {wait}")
    def zoom(self, name, to):
        self.tap(name); self.room = to
    def arrow(self, which, to):
        self.l(f"tap {ARROWS}{which}Arrow"); self.room = to
    def back(self, to): self.arrow("Back", to)
    def left(self, to): self.arrow("Left", to)
    def right(self, to): self.arrow("Right", to)
    def expect_room(self): self.l(f"expect room {self.room}")
    def got(self, item):
        i = self.slots.index(None); self.slots[i] = item
        self.l(f"expect slot {i} {item}")
    def used(self, item):
        i = self.slots.index(item); self.slots[i] = None
        if self.selected == item: self.selected = None
        self.l(f"expect item {item} used")
    def swap(self, old, new):
        i = self.slots.index(old); self.slots[i] = new
    def select(self, item):
        assert self.selected != item
        self.l(f"tap {SLOT}{self.slots.index(item)}"); self.selected = item
    def closeup(self, item):
        if self.selected != item: self.select(item)
        self.l(f"tap {SLOT}{self.slots.index(item)}"); self.selected = None
    def hint(self, *ids): self.l("expect hint " + " ".join(map(str, ids)))
    def shot(self, name):
        if self.shots: self.l(f"shot {name}")
    def text(self): return "\n".join(self.lines) + "\n"

def opening(w):
    w.c("Loading, then the stage-select grid; Lark is the first card.")
    w.l("wait 1.5")
    w.l("expect visible /StageSelect/Stage01")
    w.l('expect text /StageSelect/Stage01/Label "Lark"')
    w.shot("stage_select")
    w.l("tap /StageSelect/Stage01")
    w.l("wait 1.2")
    w.l("expect title")
    w.l('expect text /TitleView/Title/StageTitle "Lark"')
    w.shot("title")
    w.l("tap /TitleView/Title/StartButton")
    w.l("expect game")
    w.room = "Room_01"; w.expect_room()
    w.hint(101, 102)

def part1(w):
    """From a fresh game to the unfolded ladder."""
    w.c("The lark at the window flies off with the key: the opening, once.")
    w.shot("room_01_lark")
    w.zoom("Zoom_Window", "Room_01_02"); w.l("wait 1.7")
    w.l("expect flag LogicFlag001 clear")
    w.shot("room_01_02")
    w.back("Room_01"); w.shot("room_01")
    w.c("Step 1: the coat pocket holds the small brass key.")
    w.zoom("Zoom_Coat", "Room_01_01"); w.shot("room_01_01")
    w.tap("Get_Pocket"); w.got("Item001"); w.shot("room_01_01_empty")
    w.hint(103, 104)
    w.back("Room_01")
    w.c("Step 2: the sewing basket in the dresser wall: the sun figure.")
    w.right("Room_02"); w.shot("room_02")
    w.zoom("Zoom_Basket", "Room_02_03"); w.shot("room_02_03")
    w.tap("Open_Basket", 0.1); w.shot("room_02_03_open")
    w.tap("Get_Sun"); w.got("Item003"); w.shot("room_02_03_empty")
    w.hint(105)
    w.back("Room_02")
    w.c("Step 3: the small key opens the cellar padlock; the folded ladder.")
    w.right("Room_03"); w.shot("room_03")
    w.right("Room_04"); w.shot("room_04")
    w.zoom("Zoom_CellarDoor", "Room_04_01"); w.shot("room_04_01")
    w.select("Item001"); w.tap("Use_CellarKey"); w.used("Item001"); w.shot("room_04_01_unlocked")
    w.l(f"expect visible {R}Room_04_01/Open_CellarDoor")
    w.tap("Open_CellarDoor"); w.shot("room_04_01_open")
    w.zoom("Zoom_Cellar", "Room_04_01_01"); w.shot("room_04_01_01")
    w.tap("Get_Ladder"); w.got("Item024"); w.shot("room_04_01_01_empty")
    w.hint(152)
    w.c("Back up from the cellar the door is still open.")
    w.back("Room_04_01")
    w.l(f"expect visible {R}Room_04_01/Zoom_Cellar")
    w.c("Step 4: the folded ladder unfolds in its close-up.")
    w.closeup("Item024")
    w.l(f"expect visible {DIALOG}OpenLadder")
    w.shot("closeup_foldedladder")
    w.l(f"tap {DIALOG}OpenLadder")
    w.l("wait 0.7")
    w.swap("Item024", "Item002")
    w.l("expect item Item024 used"); w.l("expect item Item002 held")
    w.l(f"expect hidden {DIALOG}OpenLadder")
    w.shot("closeup_ladder")
    w.l(f"tap {DIALOG}CloseButton")
    w.hint(106)

def part2(w):
    """The dresser, the doll's house, the workbench and the spectacles."""
    w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.c("Step 5: the ladder at the tall dresser.")
    w.zoom("Zoom_Dresser", "Room_02_01"); w.shot("room_02_01")
    w.select("Item002"); w.tap("Use_Ladder"); w.used("Item002"); w.shot("room_02_01_ladder")
    w.hint(107, 108)
    w.c("Step 6: lift the cheese dome.")
    w.zoom("Zoom_DresserTop", "Room_02_01_01"); w.shot("room_02_01_01")
    w.tap("Open_Dome", 0.7); w.shot("room_02_01_01_open")
    w.tap("Get_Cheese"); w.got("Item007"); w.shot("room_02_01_01_empty")
    w.hint(109)
    w.c("Step 7: the cheese for the mouse.")
    w.zoom("Zoom_DollHouse", "Room_02_01_01_01"); w.shot("room_02_01_01_01")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); w.shot("room_02_01_01_01_01")
    w.tap("Talk_Pair")
    w.l("expect flag LogicFlag007 clear")
    w.l(f"expect visible {R}Room_02_01_01_01_01/BalloonL")
    w.shot("room_02_01_01_01_01_talked")
    w.select("Item007"); w.tap("Use_Mouse", 0.9); w.used("Item007")
    w.l(f"expect hidden {R}Room_02_01_01_01_01/BalloonL")
    w.l(f"expect visible {R}Room_02_01_01_01_01/BalloonR")
    w.shot("room_02_01_01_01_01_fed")
    w.hint(110, 111)
    w.c("Step 8: the mouse's plate: a brass cog.")
    w.zoom("Zoom_Plate", "Room_02_01_01_01_01_01"); w.shot("room_02_01_01_01_01_01")
    w.tap("Get_Cog"); w.got("Item006"); w.shot("room_02_01_01_01_01_01_empty")
    w.hint(112)
    w.c("Step 9: the cog in the workbench drawer.")
    w.back("Room_02_01_01_01_01"); w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_fed")
    w.back("Room_02_01_01"); w.back("Room_02_01"); w.back("Room_02")
    w.right("Room_03"); w.right("Room_04")
    w.zoom("Zoom_Workbench", "Room_04_02"); w.shot("room_04_02")
    w.select("Item006"); w.tap("Use_Cog"); w.used("Item006"); w.shot("room_04_02_open")
    w.hint(113)
    w.c("Step 10: the first cell; the sketch shows the case's colours.")
    w.tap("Get_Cell1"); w.got("Item010"); w.shot("room_04_02_empty")
    w.hint(114, 115)
    w.c("Step 11: the spectacle case: red, yellow, blue.")
    w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Dresser", "Room_02_01"); w.zoom("Zoom_DresserTop", "Room_02_01_01")
    w.zoom("Zoom_DollHouse", "Room_02_01_01_01"); w.zoom("Zoom_Study", "Room_02_01_01_01_02")
    w.shot("room_02_01_01_01_02")
    w.zoom("StudyBefore/Zoom_Case", "Room_02_01_01_01_02_01"); w.shot("room_02_01_01_01_02_01")
    w.tap("CaseInput/Wheel_2"); w.tap("CaseInput/Wheel_3"); w.tap("CaseInput/Wheel_3")
    w.tap("CaseInput/Case_Check")
    w.l("expect flag LogicFlag008 clear"); w.shot("room_02_01_01_01_02_01_open")
    w.tap("Get_Specs"); w.got("Item008"); w.shot("room_02_01_01_01_02_01_empty")
    w.hint(116)
    w.c("Step 12: the spectacles for the mole; it leaves for its study.")
    w.back("Room_02_01_01_01_02"); w.l(f"expect visible {R}Room_02_01_01_01_02/StudyBefore/Case_Open")
    w.back("Room_02_01_01_01")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01")
    w.select("Item008"); w.tap("Use_Mole", 0.9); w.used("Item008")
    w.room = "Room_02_01_01_01_02"; w.expect_room(); w.shot("room_02_01_01_01_02_open")
    w.l(f"expect hidden {R}Room_02_01_01_01_02/StudyBefore")
    w.hint(117, 118)

def part3(w):
    """The mole's puffs, the pipes, the cupboard and the hidden nook."""
    w.back("Room_02_01_01_01"); w.shot("room_02_01_01_01_gone")
    w.zoom("Zoom_Dining", "Room_02_01_01_01_01"); w.shot("room_02_01_01_01_01_gone")
    w.back("Room_02_01_01_01")
    w.back("Room_02_01_01"); w.back("Room_02_01"); w.back("Room_02"); w.left("Room_01")
    w.c("Step 13: from the window the mole is out; its snow puffs rise")
    w.c("blue, red, green, yellow. The opening does not play again.")
    w.zoom("Zoom_Window", "Room_01_02"); w.shot("room_01_02_mole")
    w.zoom("Zoom_Mole", "Room_01_02_01")
    w.l("wait 3.5"); w.shot("room_01_02_01")
    w.back("Room_01_02"); w.back("Room_01"); w.left("Room_05"); w.left("Room_04")
    w.zoom("Zoom_CellarDoor", "Room_04_01")
    w.l(f"expect hidden {R}Room_04_01/Zoom_Cellar")
    w.tap("Open_CellarDoor")
    w.zoom("Zoom_Cellar", "Room_04_01_01")
    w.zoom("Zoom_Pipes", "Room_04_01_01_01"); w.shot("room_04_01_01_01")
    for p in ["Blue", "Red", "Green", "Yellow"]:
        w.tap(f"PipesInput/Pipe_{p}")
    w.shot("room_04_01_01_01_entered")
    w.tap("PipesInput/Pipe_Listen", 1.0)
    w.l("expect flag LogicFlag009 clear")
    w.room = "Room_04_01_01_02"; w.expect_room(); w.shot("room_04_01_01_02")
    w.tap("Get_RustyKey"); w.got("Item009"); w.shot("room_04_01_01_02_empty")
    w.hint(119)
    w.back("Room_04_01_01"); w.shot("room_04_01_01_drain")
    w.c("Step 14: the rusty key opens the cupboard under the stairs.")
    w.back("Room_04_01"); w.back("Room_04"); w.left("Room_03"); w.left("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.shot("room_02_02")
    w.select("Item009"); w.tap("Use_Padlock"); w.used("Item009"); w.shot("room_02_02_open")
    w.hint(120)
    w.c("Step 15: the first crawl through the tiny door is the long one.")
    w.zoom("Zoom_TinyDoor", "Room_02_02_01"); w.shot("room_02_02_01")
    w.tap("Move_TinyDoor", 1.3)
    w.l("expect flag LogicFlag014 clear")
    w.room = "Room_02_02_01_01"; w.expect_room(); w.shot("room_02_02_01_01")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); w.shot("room_02_02_01_01_01"); w.back("Room_02_02_01_01")
    w.zoom("Zoom_Cubby", "Room_02_02_01_01_03"); w.shot("room_02_02_01_01_03")
    w.tap("Get_ClockKey"); w.got("Item012"); w.shot("room_02_02_01_01_03_empty")
    w.hint(121, 122)
    w.back("Room_02_02_01_01")
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02"); w.shot("room_02_02_01_01_02")
    w.back("Room_02_02_01_01")
    w.c("Step 16: the clock key opens the trunk; the frost figure.")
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
    w.c("Step 17: the tin box: moon, star, heart (painted in the trunk door).")
    w.left("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Tin", "Room_01_04"); w.shot("room_01_04")
    w.tap("TinInput/Shape_2"); w.tap("TinInput/Shape_3"); w.tap("TinInput/Shape_3")
    w.tap("TinInput/Tin_Check"); w.shot("room_01_04_open")
    w.tap("Get_Cell"); w.got("Item011"); w.shot("room_01_04_empty")
    w.hint(125)
    w.c("Step 18: both cells in the tin lark, the second one first.")
    w.back("Room_01"); w.right("Room_02")
    w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.room = "Room_02_02_01_01"; w.expect_room()
    w.zoom("Zoom_Toy", "Room_02_02_01_01_02")
    w.tap("Open_Lid"); w.shot("room_02_02_01_01_02_cell0")
    w.select("Item011"); w.tap("Use_Cell"); w.used("Item011"); w.shot("room_02_02_01_01_02_cell1")
    w.select("Item010"); w.tap("Use_Cell", 0.7); w.used("Item010")
    w.l(f"expect visible {R}Room_02_02_01_01_02/Push_Toy"); w.shot("room_02_02_01_01_02_closed")
    w.hint(126, 127)
    w.c("Step 19: the toy's lamp flashes green, red, blue.")
    w.tap("Push_Toy", 1.4)
    w.back("Room_02_02_01_01"); w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Seat", "Room_01_03"); w.shot("room_01_03")
    for _ in range(3): w.tap("SeatInput/Knob_1")
    w.tap("SeatInput/Knob_3"); w.tap("SeatInput/Knob_3")
    w.tap("SeatInput/Seat_Check"); w.shot("room_01_03_open")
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
    w.c("Step 20: the weather house: cloud, sun, frost as in the embroidery.")
    to_weather_house(w)
    for stand, item in [(1, "Item004"), (2, "Item003")]:
        w.select(item); w.tap(f"Stand_{stand}"); w.used(item)
    w.shot("room_02_02_01_01_two")
    w.select("Item005"); w.tap("Stand_3", 1.0); w.used("Item005")
    w.l("expect flag LogicFlag013 clear")
    w.room = "Room_01_02"; w.expect_room(); w.shot("room_01_02_frost")
    w.hint(130, 131)

def part5(w):
    """The frozen key, the kitchen, Daisy's first two meals."""
    w.c("Step 21: the frozen bird bath holds the kitchen key.")
    w.zoom("Zoom_Ice", "Room_01_02_02"); w.shot("room_01_02_02")
    w.tap("Get_Key"); w.got("Item013"); w.shot("room_01_02_02_empty")
    w.hint(132)
    w.c("Step 22: the kitchen door.")
    w.back("Room_01_02"); w.back("Room_01"); w.left("Room_05"); w.shot("room_05")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.shot("room_05_01")
    w.select("Item013"); w.tap("Use_KitchenKey"); w.used("Item013"); w.shot("room_05_01_open")
    w.hint(133)
    w.c("Step 23: the icebox: the yogurt.")
    w.zoom("Zoom_Counter", "Room_05_01_01"); w.shot("room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.shot("room_05_01_01_03")
    w.tap("Open_Icebox", 0.5); w.room = "Room_05_01_01_03_02"; w.expect_room(); w.shot("room_05_01_01_03_02")
    w.tap("Get_Yogurt"); w.got("Item014")
    w.l(f"expect hidden {R}Room_05_01_01_03_02/YogurtImage"); w.shot("room_05_01_01_03_02_yogurt")
    w.hint(134)
    w.c("Step 24: wake Daisy, then the yogurt.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02"); w.shot("room_05_02")
    w.tap("Talk_Cow", 0.7)
    w.l("expect flag LogicFlag018 clear"); w.shot("room_05_02_talked")
    w.c("The hay is refused before the yogurt: nothing happens.")
    w.select("Item014"); w.tap("Talk_Cow", 1.0); w.used("Item014"); w.shot("room_05_02_yogurt")
    w.hint(135)
    w.c("Step 25: the oven: the music-box crank.")
    w.back("Room_05"); w.shot("room_05_yogurt")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Stove", "Room_05_01_01_01"); w.shot("room_05_01_01_01")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01"); w.shot("room_05_01_01_01_01")
    w.tap("Get_Crank"); w.got("Item018"); w.shot("room_05_01_01_01_01_empty")
    w.hint(136)
    w.c("Step 26: the crank on the music box: yellow, blue, blue, red.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_MusicBox", "Room_05_03"); w.shot("room_05_03")
    w.zoom("Zoom_Crank", "Room_05_03_01"); w.shot("room_05_03_01")
    w.select("Item018"); w.tap("Use_Crank", 1.5); w.used("Item018")
    w.l(f"expect visible {R}Room_05_03_01/MusicNotes/Rise"); w.shot("room_05_03_01_crank")
    w.hint(137, 138)
    w.tap("Turn_Crank", 1.5)
    w.back("Room_05_03"); w.shot("room_05_03_crank"); w.back("Room_05")
    w.l(f"expect visible {R}Room_05/MusicBoxCrank")
    w.c("Step 27: the tool cabinet; the sickle.")
    w.left("Room_04"); w.zoom("Zoom_Cabinet", "Room_04_03"); w.shot("room_04_03")
    w.tap("CabinetInput/Note_1")
    for n in (2, 3):
        w.tap(f"CabinetInput/Note_{n}"); w.tap(f"CabinetInput/Note_{n}")
    w.tap("CabinetInput/Cabinet_Check"); w.shot("room_04_03_open")
    w.tap("Get_Sickle"); w.got("Item019"); w.shot("room_04_03_empty")
    w.hint(139)
    w.c("Step 28: the sickle cuts the bale's twine; the hay.")
    w.back("Room_04"); w.right("Room_05")
    w.zoom("Zoom_Hay", "Room_05_04"); w.shot("room_05_04")
    w.select("Item019"); w.tap("Use_Sickle"); w.used("Item019"); w.shot("room_05_04_cut")
    w.tap("Get_Hay"); w.got("Item015"); w.shot("room_05_04_empty")
    w.hint(140)
    w.c("Step 29: the hay for Daisy.")
    w.back("Room_05"); w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item015"); w.tap("Talk_Cow", 1.0); w.used("Item015"); w.shot("room_05_02_hay")
    w.hint(133)
    w.back("Room_05"); w.shot("room_05_hay")

def part6(w):
    """The warm pizza, the bell, the lark: the clear."""
    w.c("Step 30: the pizza from the icebox.")
    w.zoom("Zoom_Kitchen", "Room_05_01"); w.zoom("Zoom_Counter", "Room_05_01_01")
    w.zoom("Zoom_Icebox", "Room_05_01_01_03"); w.tap("Open_Icebox", 0.5); w.room = "Room_05_01_01_03_02"
    w.tap("Get_Pizza"); w.got("Item016"); w.shot("room_05_01_01_03_02_empty")
    w.hint(133, 141)
    w.c("Step 31: the matches.")
    w.back("Room_05_01_01_03"); w.back("Room_05_01_01")
    w.zoom("Zoom_Matches", "Room_05_01_01_02"); w.shot("room_05_01_01_02")
    w.tap("Get_Matches"); w.got("Item021"); w.shot("room_05_01_01_02_empty")
    w.hint(142)
    w.c("Step 32: strike a match in the matchbox's close-up.")
    w.closeup("Item021"); w.shot("closeup_matches")
    w.l(f"tap {DIALOG}FireMatch"); w.l("wait 0.8")
    w.swap("Item021", "Item022"); w.l("expect item Item022 held"); w.shot("closeup_litmatch")
    w.l(f"tap {DIALOG}CloseButton")
    w.hint(143)
    w.c("Step 33: the lit match in the firebox (the pizza not in yet).")
    w.back("Room_05_01_01"); w.zoom("Zoom_Stove", "Room_05_01_01_01")
    w.zoom("Zoom_Firebox", "Room_05_01_01_01_02"); w.shot("room_05_01_01_01_02")
    w.select("Item022"); w.tap("Use_Match"); w.used("Item022"); w.shot("room_05_01_01_01_02_lit")
    w.l("expect item Item017 none")
    w.hint(144)
    w.c("Step 34: the pizza in the oven, over the fire: warm.")
    w.back("Room_05_01_01_01"); w.shot("room_05_01_01_01_lit")
    w.zoom("Zoom_Oven", "Room_05_01_01_01_01")
    w.select("Item016"); w.tap("Use_Pizza", 1.0); w.used("Item016"); w.got("Item017")
    w.shot("room_05_01_01_01_01_baked")
    w.hint(145)
    w.c("Step 35: the warm pizza for Daisy; she gives her bell and leaves.")
    w.back("Room_05_01_01_01"); w.back("Room_05_01_01"); w.shot("room_05_01_01_lit")
    w.back("Room_05_01"); w.back("Room_05")
    w.zoom("Zoom_Cow", "Room_05_02")
    w.select("Item017"); w.tap("Talk_Cow", 1.3); w.used("Item017"); w.got("Item020")
    w.room = "Room_05"; w.expect_room(); w.shot("room_05_gone")
    w.l(f"expect hidden {R}Room_05/Zoom_Cow")
    w.hint(146)
    w.right("Room_01"); w.zoom("Zoom_Window", "Room_01_02"); w.shot("room_01_02_cow"); w.back("Room_01")
    w.c("Step 36: the bell in the clock hood; the lark's door opens.")
    w.left("Room_05"); w.left("Room_04"); w.left("Room_03")
    w.zoom("Zoom_Clock", "Room_03_02"); w.zoom("Zoom_Hood", "Room_03_02_01"); w.shot("room_03_02_01")
    w.select("Item020"); w.tap("Use_Bell", 1.2); w.used("Item020"); w.shot("room_03_02_01_open")
    w.hint(147, 148)
    w.c("Step 37: the lark wants millet; the seed box.")
    w.zoom("Zoom_Loft", "Room_03_02_01_01"); w.shot("room_03_02_01_01")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.shot("room_03_02_01_01_01")
    w.tap("Talk_Lark"); w.l("expect flag LogicFlag023 clear"); w.shot("room_03_02_01_01_01_talked")
    w.back("Room_03_02_01_01"); w.shot("room_03_02_01_01_talked")
    w.zoom("Zoom_SeedBox", "Room_03_02_01_01_02"); w.shot("room_03_02_01_01_02")
    w.tap("Open_SeedBox", 0.5); w.shot("room_03_02_01_01_02_open")
    w.tap("Get_Millet"); w.got("Item023"); w.shot("room_03_02_01_01_02_empty")
    w.hint(149)
    w.c("Step 38: the millet for the lark: the ending and the clear.")
    w.back("Room_03_02_01_01"); w.zoom("Zoom_Lark", "Room_03_02_01_01_01")
    w.select("Item023"); w.tap("Use_Lark")
    w.l("wait 0.5")
    w.l('expect hidden /GameView/Game/Dialogs/ClearDialog')
    w.l("wait 1.1")
    w.used("Item023"); w.got("Item025")
    w.l('expect cleared Lark')
    w.l('expect visible /GameView/Game/Dialogs/ClearDialog')
    w.l("expect sound correct")
    w.l("wait 1")
    w.shot("clear_dialog")
    w.hint(153, 154)

def after_clear_shots(w):
    """Views only seen after the clear, for the screenshot run."""
    w.back("Room_03"); w.zoom("Zoom_Clock", "Room_03_02"); w.shot("room_03_02_bell")
    w.zoom("Zoom_Hood", "Room_03_02_01"); w.zoom("Zoom_Loft", "Room_03_02_01_01")
    w.zoom("Zoom_Lark", "Room_03_02_01_01_01"); w.l("wait 1"); w.shot("room_03_02_01_01_01_song")
    w.back("Room_03_02_01_01"); w.back("Room_03_02_01"); w.back("Room_03_02"); w.back("Room_03")
    w.left("Room_02"); w.zoom("Zoom_Cupboard", "Room_02_02"); w.zoom("Zoom_TinyDoor", "Room_02_02_01")
    w.tap("Move_TinyDoor", 0.5); w.room = "Room_02_02_01_01"; w.shot("room_02_02_01_01_frost")
    w.zoom("Zoom_HouseFront", "Room_02_02_01_01_01"); w.shot("room_02_02_01_01_01_frost")


def part7(w):
    """After the clear: Continue, the front door and the song latch."""
    w.c("Home from the clear dialog, then Continue.")
    w.l("tap /GameView/Game/Dialogs/ClearDialog/Panel/HomeButton")
    w.l("wait 0.2")
    w.l("tap /PhoneServices/Ads/Interstitial/Close")
    w.l("wait 0.2")
    w.l("expect title")
    w.l("tap /TitleView/Title/ContinueButton")
    w.l("expect game")
    w.room = "Room_01"; w.expect_room()
    w.hint(153, 154)
    w.c("Step 40: the key in the front door, then the song latch:")
    w.c("red, blue, yellow, blue, green, as the lark's notes showed.")
    w.right("Room_02"); w.right("Room_03"); w.shot("room_03_loft")
    w.zoom("Zoom_Door", "Room_03_01"); w.shot("room_03_01")
    w.select("Item025"); w.tap("Use_DoorKey", 0.7); w.used("Item025"); w.shot("room_03_01_key")
    w.zoom("DoorAfter/Zoom_Latch", "Room_03_01_01"); w.shot("room_03_01_01")
    for b in ["Red", "Blue", "Yellow", "Blue", "Green"]:
        w.tap(f"LatchInput/Bell_{b}")
    w.tap("LatchInput/Latch_Lever", 1.0)
    w.l("expect flag LogicFlag020 clear")
    w.room = "Room_03_01_02"; w.expect_room()
    w.l("wait 1"); w.shot("room_03_01_02")
    w.hint(155)
    w.back("Room_03_01")
    w.l(f"expect visible {R}Room_03_01/DoorAfter/Zoom_Meadow")
    if w.shots:
        after_clear_shots(w)
    w.c("The stage-select card of Lark now wears its cleared mark.")
    w.l("load 1")
    w.l("wait 0.6")
    w.l("expect sprite /StageSelect/Stage01/Mark ui/cleared_stamp")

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


def full(shots=False):
    w = Walk(shots)
    opening(w)
    for p in [part1, part2, part3, part4, part4b, part5, part6, part7]:
        p(w)
    return w.text()


def resume():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3]:
        p(w)
    w.c("Half way: the clock trunk is open and the frost figure is held.")
    w.c("The process ends here; lark-resume.2.walk goes on after a restart.")
    slots = list(w.slots)
    w2 = Walk()
    w2.slots = slots
    w2.c("After a restart: loading, stage select, Continue.")
    w2.l("wait 1.5")
    w2.l("tap /StageSelect/Stage01")
    w2.l("wait 1.2")
    w2.l("expect title")
    w2.l("tap /TitleView/Title/ContinueButton")
    w2.l("expect game")
    w2.room = "Room_01"
    w2.expect_room()
    w2.c("The saved state is back: slots, used items, puzzle flags, the hint.")
    for i, it in enumerate(slots):
        w2.l(f"expect slot {i} {it or 'empty'}")
    for it in ["Item001", "Item002", "Item006", "Item007", "Item008", "Item009", "Item012"]:
        w2.l(f"expect item {it} used")
    for f in ["LogicFlag001", "LogicFlag007", "LogicFlag008", "LogicFlag009", "LogicFlag014"]:
        w2.l(f"expect flag {f} clear")
    w2.hint(123, 124)
    w2.c("The opening has been seen: the window shows the mole at once.")
    w2.zoom("Zoom_Window", "Room_01_02")
    w2.l(f"expect sprite {R}Room_01_02 lark/room_01_02_mole")
    w2.l(f"expect visible {R}Room_01_02/Zoom_Mole")
    w2.back("Room_01")
    w2.c("The mole's study stays open, the trunk stays unlocked.")
    w2.left("Room_05"); w2.left("Room_04"); w2.left("Room_03")
    w2.zoom("Zoom_Clock", "Room_03_02"); w2.zoom("Zoom_Trunk", "Room_03_02_02")
    w2.l(f"expect visible {R}Room_03_02_02/Zoom_TrunkInside")
    w2.back("Room_03_02"); w2.back("Room_03")
    w2.c("The passage through the tiny door is the short one after the restart.")
    part4(w2)
    part4b(w2)
    return w.text(), w2.text()


def progress():
    """A half-finished weather house: one figure on its stand survives
    leaving the room, the title view and a process restart."""
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4]:
        p(w)
    w.c("One figure on the first stand; the other two stands stay empty.")
    to_weather_house(w)
    w.select("Item004"); w.tap("Stand_1"); w.used("Item004")
    stand = f"{R}Room_02_02_01_01/StandImage_1"

    def still_half(w):
        w.l("expect flag LogicFlag031 3")  # Item004 lies on the stand
        w.l("expect flag LogicFlag032 0")
        w.l("expect flag LogicFlag013 none")
        w.l(f"expect sprite {stand} lark/fig_cloud_stand")
    still_half(w)
    w.c("Leaving the nook and coming back keeps the arrangement.")
    w.back("Room_02_02_01"); w.back("Room_02_02"); w.back("Room_02"); w.left("Room_01")
    to_weather_house(w)
    still_half(w)
    w.c("Home, the interstitial, Continue: the arrangement is still there.")
    w.l("tap /GameView/Game/GamePanel/CommonUI/TopBarButtons/HomeButton")
    w.l("wait 0.1")
    w.l("expect title")
    w.l("tap /PhoneServices/Ads/Interstitial/Close")
    w.l("tap /TitleView/Title/ContinueButton")
    w.l("expect game")
    w.room = "Room_01"; w.expect_room(); w.selected = None
    to_weather_house(w)
    still_half(w)
    w.c("The process ends here; lark-progress.2.walk goes on after a restart.")
    w2 = Walk()
    w2.slots = list(w.slots)
    w2.c("After a restart: loading, stage select, Continue, back to the nook.")
    w2.l("wait 1.5")
    w2.l("tap /StageSelect/Stage01")
    w2.l("wait 1.2")
    w2.l("tap /TitleView/Title/ContinueButton")
    w2.l("expect game")
    w2.room = "Room_01"; w2.expect_room()
    to_weather_house(w2)
    still_half(w2)
    w2.c("The other two figures finish the puzzle.")
    w2.select("Item003"); w2.tap("Stand_2"); w2.used("Item003")
    w2.select("Item005"); w2.tap("Stand_3", 1.0); w2.used("Item005")
    w2.l("expect flag LogicFlag013 clear")
    return w.text(), w2.text()


if __name__ == "__main__":
    if "--shots" in sys.argv:
        out = sys.argv[sys.argv.index("--shots") + 1]
        open(os.path.join(out, "lark-shots.walk"), "w").write(full(True))
        sys.exit(0)
    walks = os.path.join(ROOT, "assets/walkthroughs")
    one, two = resume()
    p1, p2 = progress()
    for name, text in [("lark.walk", full()), ("lark-resume.1.walk", one), ("lark-resume.2.walk", two),
                       ("lark-progress.1.walk", p1), ("lark-progress.2.walk", p2)]:
        open(os.path.join(walks, name), "w").write(HEADERS[name] + text)
