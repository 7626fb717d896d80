"""Sparrow's play scripts, from one list of steps: the walkthrough
sparrow.walk, the restart pair sparrow-resume.1/.2.walk and the half-laid
offering stands sparrow-progress.1/.2.walk. Regenerate with `make stages`;
with `--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk, grid_card

CARD = grid_card()  # Sparrow's card: its place in the build list
OPENING = 5.8  # seven pictures of 0.8 s
LAMP = 1.8  # a cord's frames and the terrace lanterns


HINT = "/GameView/Game/Dialogs/HintDialog/Panel/"


def hint_pages(w, name, answer=True):
    """Screenshots only: the hint page and its answer as a player sees them."""
    if not w.shots:
        return
    w.line("tap /GameView/Game/GamePanel/CommonUI/TopBarButtons/HintButton")
    w.line("tap %sConfirm/YesButton" % HINT)
    w.wait(5.2)
    w.line("tap /PhoneServices/Ads/Rewarded/Close")
    w.wait(0.3)
    w.shot("hint_%s" % name)
    if answer:
        w.line("tap %sHintPage/AnswerButton" % HINT)
        w.wait(0.3)
        w.shot("hint_%s_answer" % name)
    w.line("tap %sHintPage/CloseButton" % HINT)
    w.wait(1.2)


def use_giving(w, item, spot, given, wait=None):
    """A use that gives an item: the used one leaves its slot first, and the
    new item lands in the first empty slot."""
    w.use(item, spot, wait)
    w.got(given)


def dial(w, name, taps):
    for _ in range(taps):
        w.tap(name)


def opening(w):
    w.comment("Loading, then the stage-select grid and Sparrow's card.")
    w.start_from_grid(CARD, "Sparrow", "Room_01_01", any_language=True)
    w.comment("The gate shuts behind: the opening, with its caption, plays at once.")
    w.expect_visible("Caption")
    w.wait(2.4)
    w.shot("opening")
    w.wait(OPENING - 2.4)
    w.expect_flag("LogicFlag001")
    w.expect_hidden("Caption")
    w.expect_visible("Balloon_1")
    w.shot("room_01_01")
    w.hint(101)
    hint_pages(w, "101", answer=False)


def to_guest_room(w, side="Sparrow_03_Front"):
    if w.room != "Room_01":
        w.back("Room_01")
    w.zoom("Zoom_GuestRoom", "Sparrow_03_Front")
    if side == "Sparrow_03_Back":
        w.right("Sparrow_03_Back")


def part1(w):
    """The pole, the persimmon, the chestnut, the key, the scissors, the pampas."""
    w.comment("Step 1: the bamboo pole on the guest room's peg wall.")
    w.back("Room_01"); w.shot("room_01")
    w.zoom("Zoom_GuestRoom", "Sparrow_03_Front"); w.shot("room_03_front")
    w.right("Sparrow_03_Back"); w.shot("room_03_back")
    w.tap("Get_Pole"); w.got("Item002"); w.expect_hidden("Pole"); w.shot("room_03_back_pole")
    w.hint(102, 103)
    w.comment("Step 2: the pole knocks the persimmon down in the garden.")
    w.back("Room_01"); w.left("Room_09"); w.shot("room_09")
    w.zoom("Zoom_Persimmon", "Room_09_04"); w.shot("room_09_04")
    use_giving(w, "Item002", "Use_Pole", "Item005", 0.7); w.shot("room_09_04_after")
    w.hint(104)
    w.comment("Step 3: the chestnut under the picture lantern.")
    w.back("Room_09"); w.expect_hidden("Persimmon")
    w.zoom("Zoom_PictureLantern", "Room_09_01"); w.shot("room_09_01")
    w.tap("Get_Chestnut"); w.got("Item003"); w.shot("room_09_01_empty")
    w.hint(105, 106)
    w.comment("Step 4: the small key in a clog in the counter's cupboard.")
    w.back("Room_09"); w.right("Room_01")
    w.zoom("Zoom_ShoeCupboard", "Room_01_04"); w.shot("room_01_04")
    w.tap("Open"); w.shot("room_01_04_open")
    w.tap("Get"); w.got("Item006"); w.shot("room_01_04_empty")
    w.hint(107, 108)
    w.comment("Step 5: the key opens the tea room chest's drawer: scissors.")
    w.back("Room_01"); w.right("Room_04"); w.shot("room_04"); w.right("Room_07"); w.shot("room_07")
    w.zoom("Zoom_Chest", "Room_07_03"); w.shot("room_07_03")
    w.use("Item006", "Use"); w.shot("room_07_03_open")
    w.tap("Get"); w.got("Item007"); w.shot("room_07_03_empty")
    w.hint(109, 110)
    w.comment("Step 6: the scissors cut the tallest pampas plume.")
    w.back("Room_07"); w.expect_visible("State/ChestOpen")
    w.right("Room_08"); w.shot("room_08"); w.right("Room_09")
    w.zoom("Zoom_Pampas", "Room_09_02"); w.shot("room_09_02")
    use_giving(w, "Item007", "Use_Scissors", "Item001", 0.6); w.shot("room_09_02_cut")
    w.hint(112)
    w.comment("Step 8: the pampas for Suzu; she asks for dumplings next.")
    w.back("Room_09"); w.expect_hidden("Plume"); w.right("Room_01")
    w.zoom("Zoom_Suzu", "Room_01_01")
    w.use("Item001", "Give_1", 0.7)
    w.expect_visible("Balloon_2"); w.shot("room_01_01_b")
    w.hint(113, 114)


def part2(w):
    """The picture board's pieces, the rabbit, the stands and the striker."""
    w.comment("Step 9: a picture piece in the tea caddy.")
    w.back("Room_01"); w.shot("room_01_b"); w.right("Room_04"); w.right("Room_07")
    w.zoom("Zoom_Caddy", "Room_07_04"); w.shot("room_07_04")
    w.tap("Open"); w.shot("room_07_04_open")
    w.tap("Get"); w.got("Item008"); w.shot("room_07_04_empty")
    w.hint(115, 116)
    w.comment("Step 10: the other piece under the bench's cushion.")
    w.back("Room_07"); w.right("Room_08")
    w.zoom("Zoom_Bench", "Room_08_03"); w.shot("room_08_03")
    w.tap("Open"); w.shot("room_08_03_open")
    w.tap("Get"); w.got("Item009"); w.shot("room_08_03_empty")
    w.hint(117)
    w.comment("Step 11: both pieces in the picture board; the stone rabbit.")
    w.back("Room_08"); w.right("Room_09"); w.right("Room_01")
    to_guest_room(w, "Sparrow_03_Back")
    w.zoom("Zoom_Board", "Room_03_03"); w.shot("room_03_03")
    w.use("Item008", "Use_Piece1"); w.shot("room_03_03_1")
    w.back("Sparrow_03_Back"); w.shot("room_03_back_board_1"); w.zoom("Zoom_Board", "Room_03_03")
    w.use("Item009", "Use_Piece2", 0.7); w.shot("room_03_03_on")
    w.tap("Get_Rabbit"); w.got("Item004"); w.shot("room_03_03_off")
    w.hint(118, 119)
    w.comment("Step 12: persimmon, rabbit, chestnut on the stands, as the picture shows.")
    w.back("Sparrow_03_Back"); w.expect_hidden("Board"); w.shot("room_03_back_board")
    w.left("Sparrow_03_Front")
    w.zoom("Zoom_Stands", "Room_03_01"); w.shot("room_03_01")
    w.use("Item005", "Stand_1")
    w.use("Item004", "Stand_2"); w.shot("room_03_01_two")
    w.back("Sparrow_03_Front"); w.expect_visible("StandImage_L"); w.shot("room_03_front_two")
    w.zoom("Zoom_Stands", "Room_03_01")
    w.use("Item003", "Stand_3", 0.7)
    w.expect_flag("LogicFlag014"); w.shot("room_03_01_open")
    w.tap("Get_Striker"); w.got("Item010"); w.shot("room_03_01_empty")
    w.hint(120)
    w.back("Sparrow_03_Front"); w.expect_visible("Zoom_StandsOpen"); w.shot("room_03_front_off")


def part3(w):
    """The stove, the dough, the steamer and the dumplings."""
    w.comment("Step 13: the striker lights the stove; on to the steamer.")
    w.back("Room_01"); w.right("Room_04")
    w.zoom("Zoom_Firebox", "Room_04_02"); w.shot("room_04_02")
    w.use("Item010", "Use_Striker", 0.8)
    w.moved_to("Room_04_03"); w.shot("room_04_03")
    w.hint(121)
    w.comment("Step 14: the dough and the sand timer from the kitchen cupboard.")
    w.back("Room_04"); w.shot("room_04_lit")
    w.zoom("Zoom_Cupboard", "Room_04_01"); w.shot("room_04_01")
    w.tap("Get_Dough"); w.got("Item011")
    w.tap("TimerShelf/Get_Timer"); w.got("Item026"); w.expect_hidden("TimerShelf/TimerPicture"); w.shot("room_04_01_empty")
    w.hint(122, 123)
    w.comment("Step 15: dough in the steamer, the timer beside it: dumplings.")
    w.back("Room_04"); w.zoom("Zoom_Steamer", "Room_04_03")
    w.use("Item011", "Use_Dough", 0.7); w.shot("room_04_03_dough")
    w.use("Item026", "Use_Timer", 1.0)
    w.expect_flag("LogicFlag004"); w.expect_visible("Flip_Timer"); w.shot("room_04_03_timer")
    w.comment("The timer turns over and back; it looks the same either end up.")
    w.tap("Flip_Timer", 1.0); w.expect_flag("LogicFlag004", "none")
    w.tap("Flip_Timer", 1.0); w.expect_flag("LogicFlag004")
    w.zoom("Flip_Timer/Zoom_Basket", "Room_04_03_01"); w.shot("room_04_03_01")
    w.tap("Get_Dango"); w.got("Item012"); w.shot("room_04_03_01_empty")
    w.hint(124)
    w.comment("Step 16: the dumplings for Suzu; she pours her tea.")
    w.back("Room_04_03"); w.back("Room_04"); w.shot("room_04_state")
    w.zoom("Zoom_Firebox", "Room_04_02"); w.shot("room_04_02_done"); w.back("Room_04")
    w.left("Room_01"); w.zoom("Zoom_Suzu", "Room_01_01")
    w.use("Item012", "Give_2", 0.7)
    w.expect_visible("Balloon_3"); w.shot("room_01_01_c")
    w.hint(121, 125)
    hint_pages(w, "121_125")


def part4(w):
    """The tea cups' count, the three dolls and the cabinet."""
    w.back("Room_01"); w.expect_visible("Zoom_Glass"); w.shot("room_01_c")
    w.comment("The tea stalks: waves 3, dots 1, stripes 4, checks 2.")
    w.zoom("Zoom_Glass", "Room_01_02"); w.shot("room_01_02")
    for k in range(1, 5):
        w.tap("Cup_%d" % k); w.shot("room_01_02_%d" % k)
    w.tap("Cup_4"); w.line("expect sprite %sRoom_01_02 sparrow/room_01_02" % ROOMS)
    w.back("Room_01")
    w.comment("Step 17: the cupboard drawer: checks 2, waves 3, stripes 4, dots 1.")
    w.right("Room_04"); w.zoom("Zoom_Cupboard", "Room_04_01")
    w.zoom("Zoom_Drawer", "Room_04_01_01"); w.shot("room_04_01_01")
    for name, taps in [("Count_1", 1), ("Count_2", 2), ("Count_3", 3)]:
        dial(w, "CountInput/" + name, taps)
    w.tap("CountInput/Drawer_Pull"); w.expect_flag("LogicFlag016"); w.shot("room_04_01_01_open")
    w.tap("Get_Doll"); w.got("Item013"); w.shot("room_04_01_01_empty")
    w.hint(126, 127)
    w.back("Room_04_01"); w.expect_visible("State/DrawerOpen"); w.shot("room_04_01_drawer")
    w.comment("Step 18: the pincers in the counter drawer.")
    w.back("Room_04"); w.left("Room_01")
    w.zoom("Zoom_CounterDrawer", "Room_01_05"); w.shot("room_01_05")
    w.tap("Open"); w.shot("room_01_05_open")
    w.tap("Get"); w.got("Item017"); w.shot("room_01_05_empty")
    w.hint(128)
    w.comment("Step 19: the pincers pull the nail of the box on the high shelf.")
    to_guest_room(w, "Sparrow_03_Back")
    w.zoom("Zoom_Box", "Room_03_04"); w.shot("room_03_04")
    w.use("Item017", "Use", 0.7); w.shot("room_03_04_open")
    w.tap("Get"); w.got("Item014"); w.shot("room_03_04_empty")
    w.hint(129, 130)
    w.back("Sparrow_03_Back"); w.expect_hidden("Nail"); w.shot("room_03_back_nail")
    w.comment("Step 20: the hatted doll floats in the pond.")
    w.back("Room_01"); w.left("Room_09")
    w.zoom("Zoom_Pond", "Room_09_05"); w.shot("room_09_05")
    w.tap("Get_Doll"); w.got("Item015"); w.shot("room_09_05_empty")
    w.hint(131)
    w.comment("Step 21: each doll in its niche; the cabinet opens on the tea doll.")
    w.back("Room_09"); w.left("Room_08"); w.left("Room_07")
    w.zoom("Zoom_Niches", "Room_07_01"); w.shot("room_07_01")
    w.use("Item014", "Niche_2"); w.shot("room_07_01_one")
    w.use("Item013", "Niche_1")
    w.use("Item015", "Niche_3", 1.0)
    w.moved_to("Room_07_02"); w.shot("room_07_02")
    w.hint(132, 133)
    w.comment("Without a cup the tea doll only bows.")
    w.tap("Tap_Doll", 0.9); w.expect_flag("LogicFlag025", "none")


def part5(w):
    """The bellflower, the candle, the letter box and the first lantern."""
    w.comment("Step 22: the bellflower in the cabinet's top drawer.")
    w.back("Room_07"); w.shot("room_07_open")
    w.zoom("CabinetOpen/Zoom_CabinetTop", "Room_07_05"); w.shot("room_07_05")
    w.tap("Open"); w.shot("room_07_05_open")
    w.tap("Get"); w.got("Item018"); w.shot("room_07_05_empty")
    w.hint(134)
    w.comment("Step 23: the bellflower for Suzu; she gives a candle and sets her vase.")
    w.back("Room_07"); w.right("Room_08"); w.right("Room_09"); w.right("Room_01")
    w.zoom("Zoom_Suzu", "Room_01_01")
    use_giving(w, "Item018", "Give_3", "Item019", 0.7)
    w.expect_visible("Balloon_4"); w.shot("room_01_01_d")
    w.hint(135, 136)
    hint_pages(w, "135_136")
    w.back("Room_01"); w.expect_hidden("Zoom_Glass"); w.shot("room_01_d")
    w.zoom("Zoom_Flower", "Room_01_03"); w.shot("room_01_03"); w.back("Room_01")
    w.comment("Step 24: the letter box: bush clover, bellflower, patrinia.")
    w.left("Room_09"); w.left("Room_08")
    w.zoom("Zoom_LetterBox", "Room_08_04"); w.shot("room_08_04")
    for name, taps in [("Flower_1", 2), ("Flower_2", 1), ("Flower_3", 3)]:
        dial(w, "FlowerInput/" + name, taps)
    w.tap("FlowerInput/Box_Cord"); w.expect_flag("LogicFlag017"); w.shot("room_08_04_open")
    w.tap("Get_ShrineKey"); w.got("Item016"); w.shot("room_08_04_empty")
    w.hint(137)
    w.back("Room_08"); w.expect_visible("BoxOpen"); w.shot("room_08_box")
    w.zoom("Zoom_RoundWindow", "Room_08_02"); w.shot("lanterns_0"); w.back("Room_08")
    w.comment("Step 25: the shrine key, then the cord: the first terrace lantern.")
    w.right("Room_09"); w.right("Room_01"); to_guest_room(w)
    w.zoom("Zoom_Shrine", "Room_03_02"); w.shot("room_03_02")
    w.use("Item016", "Use_ShrineKey"); w.shot("room_03_02_open")
    w.tap("Pull_Cord", 0.5); w.shot("lamp_1"); w.wait(LAMP - 0.5)
    w.expect_flag("LogicFlag008"); w.expect_hidden("Pull_Cord"); w.shot("room_03_02_pulled")
    w.hint(138)
    w.back("Sparrow_03_Front"); w.shot("room_03_front_after")


def part6(w):
    """The picture lantern, the stone lantern, the tea: the other two lanterns."""
    w.comment("Step 26: Suzu's candle in the picture lantern.")
    w.back("Room_01"); w.left("Room_09")
    w.zoom("Zoom_PictureLantern", "Room_09_01")
    w.use("Item019", "Use_Candle", 0.7)
    w.expect_visible("Zoom_Panels"); w.shot("room_09_01_lit")
    w.hint(139, 140)
    w.comment("Step 27: its panels after the stone lantern: rabbit, moon, sparrow, maple.")
    hint_pages(w, "139_140")
    w.zoom("Zoom_Panels", "Room_09_01_02"); w.shot("panel_0")
    for k in range(1, 5):
        w.tap("Turn_Lantern"); w.shot("panel_%d" % k)
    w.tap("Turn_Lantern"); w.line("expect sprite %sRoom_09_01_02 sparrow/panel_0" % ROOMS)
    w.back("Room_09_01"); w.back("Room_09"); w.shot("room_09_lantern")
    w.zoom("Zoom_StoneLantern", "Room_09_03"); w.shot("room_09_03")
    for stone in ["Rabbit", "Moon", "Sparrow", "Maple"]:
        w.tap("StoneInput/Stone_" + stone)
    w.tap("StoneInput/Fire_Door", 0.7); w.expect_flag("LogicFlag018")
    w.moved_to("Room_09_03_01"); w.shot("room_09_03_01")
    w.tap("Pull_Cord", LAMP); w.expect_flag("LogicFlag009"); w.shot("room_09_03_01_lit")
    w.hint(141, 142)
    w.back("Room_09_03"); w.back("Room_09"); w.expect_visible("StoneLit"); w.shot("room_09_stone")
    w.comment("Step 28: a cup of tea from the kettle, hot since the stove was lit.")
    w.right("Room_01"); w.right("Room_04")
    w.zoom("Zoom_Kettle", "Room_04_04"); w.shot("room_04_04_hot")
    w.tap("Get_Tea"); w.got("Item020"); w.shot("room_04_04_empty")
    w.hint(143, 154)
    hint_pages(w, "143_154")
    w.comment("Step 29: the tea on the doll's tray; it walks out; the cord behind it.")
    w.back("Room_04"); w.right("Room_07")
    w.zoom("CabinetOpen/Zoom_TeaDoll", "Room_07_02")
    w.use("Item020", "Use_Tray"); w.shot("room_07_02_cup")
    w.tap("Tap_Doll", 1.0); w.expect_flag("LogicFlag025"); w.expect_visible("Pull_Cord"); w.shot("room_07_02_served")
    w.tap("Pull_Cord", LAMP); w.expect_flag("LogicFlag010"); w.shot("room_07_02_pulled")
    w.hint(144, 145)
    w.back("Room_07"); w.shot("room_07_served")


def part7(w):
    """The terrace: the net, the ramune and its opener, the moon glass, the gate."""
    w.comment("All three lanterns lit: the terrace door opens.")
    w.right("Room_08"); w.zoom("Zoom_RoundWindow", "Room_08_02"); w.shot("lanterns_3"); w.back("Room_08")
    w.zoom("Zoom_TerraceDoor", "Room_08_01"); w.expect_visible("Open_Door"); w.shot("room_08_01")
    w.tap("Open_Door", 0.9); w.moved_to("Room_13"); w.shot("room_13")
    w.comment("Step 30: the little net by the railing.")
    w.tap("Get_Net"); w.got("Item021"); w.shot("room_13_empty")
    w.hint(146)
    w.comment("Steps 31 and 32: the net fishes the ramune out of the jar; its opener lies beneath.")
    w.zoom("Zoom_Jar", "Room_13_02"); w.shot("room_13_02")
    use_giving(w, "Item021", "Use", "Item022"); w.shot("room_13_02_opener")
    w.hint(147, 148)
    w.tap("Get"); w.got("Item023"); w.shot("room_13_02_empty")
    w.hint(149)
    w.comment("Step 33: the ramune's close-up, the opener selected, its button.")
    w.closeup("Item022")
    w.line("expect visible %sOpenBottle" % DIALOG); w.shot("closeup_ramune")
    w.select("Item023")
    w.line("tap %sOpenBottle" % DIALOG); w.wait(0.8)
    w.slots[w.slots.index("Item022")] = None
    w.slots[w.slots.index("Item023")] = None
    w.selected = None
    w.got("Item025")
    w.line("expect item Item022 used"); w.line("expect item Item023 used")
    w.line("expect hidden %sOpenBottle" % DIALOG); w.shot("closeup_ramune_open")
    w.line("tap %sCloseButton" % DIALOG)
    w.hint(150)
    w.comment("Step 34: the ramune poured into the glass on the table: the moon in it.")
    w.back("Room_13"); w.zoom("Zoom_Table", "Room_13_03"); w.shot("room_13_03")
    w.use("Item025", "Use", 0.7); w.shot("room_13_03_full")
    w.tap("Get"); w.got("Item024"); w.shot("room_13_03_empty")
    w.hint(151)
    w.comment("Step 35: the moon glass for Suzu, her last wish.")
    w.back("Room_13"); w.back("Room_08"); w.right("Room_09"); w.right("Room_01")
    w.zoom("Zoom_Suzu", "Room_01_01")
    w.use("Item024", "Give_4", 0.7)
    w.expect_hidden("Balloon_4"); w.shot("room_01_01_e")
    w.hint(152, 153)
    hint_pages(w, "152_153")
    w.back("Room_01"); w.shot("room_01_e")


def final(w):
    """The gate's lock: the offerings in the order Suzu asked for them."""
    w.comment("Step 36: pampas, dumplings, bellflower, moon glass on the gate's lock.")
    w.left("Room_09"); w.left("Room_08")
    w.zoom("Zoom_TerraceDoor", "Room_08_01"); w.tap("Open_Door", 0.9); w.moved_to("Room_13")
    w.zoom("Zoom_Gate", "Room_13_01"); w.shot("room_13_01")
    w.zoom("Zoom_Lock", "Room_13_01_01"); w.shot("room_13_01_01")
    for name, taps in [("Offering_1", 3), ("Offering_2", 4), ("Offering_3", 1)]:
        dial(w, "LockInput/" + name, taps)
    w.shot("room_13_01_01_set")
    w.tap("LockInput/Lock_Knob"); w.expect_flag("LogicFlag030")
    w.wait(1.7); w.shot("ending")
    w.wait(2.5)
    w.line("expect cleared Sparrow")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1); w.shot("clear_dialog")
    w.hint(152, 153)


def after_clear(w):
    """Home, Continue: the gate stands open, the card wears its mark."""
    w.comment("Home from the clear dialog, then Continue: the gate stands open.")
    w.home_and_continue("Room_01_01", from_clear=True)
    w.hint(152, 153)
    w.back("Room_01"); w.left("Room_09"); w.left("Room_08")
    w.zoom("Zoom_TerraceDoor", "Room_08_01"); w.tap("Open_Door", 0.9); w.moved_to("Room_13")
    w.expect_visible("State/GateOpen"); w.shot("room_13_open")
    w.zoom("Zoom_Gate", "Room_13_01")
    w.line("expect sprite %sRoom_13_01 sparrow/room_13_01_open" % ROOMS); w.shot("room_13_01_open")
    w.comment("The stage-select card of Sparrow now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "sparrow.walk": "# Sparrow from a fresh data directory: loading, stage select, Start, every\n"
                    "# step in the order of the hint selector to the clear, then Continue and\n"
                    "# the open gate. Made by assets/stages/sparrow/make_walks.py from the same\n"
                    "# steps as the resume and progress pairs.\n",
    "sparrow-resume.1.walk": "# Sparrow half played (up to the dumplings given); sparrow-resume.2.walk\n"
                             "# goes on after a process restart on the same data directory.\n",
    "sparrow-resume.2.walk": "# Continues sparrow-resume.1.walk after a restart: the saved state is back,\n"
                             "# the opening does not play again, and the stage goes on to the dolls.\n",
    "sparrow-progress.1.walk": "# Half-laid offering stands keep their offerings after leaving the room\n"
                               "# and after the title view; sparrow-progress.2.walk checks them after a\n"
                               "# process restart and finishes them.\n",
    "sparrow-progress.2.walk": "# Continues sparrow-progress.1.walk after a restart: the two offerings are\n"
                               "# still on their stands, and the chestnut finishes them.\n",
}


def full():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, part4, part5, part6, part7, final, after_clear]:
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3]:
        p(w)
    w.comment("Half way: the dumplings are given; the process ends here.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01_01")
    w2.comment("No opening again: Suzu's balloon shows her third wish at once.")
    w2.expect_hidden("Caption"); w2.expect_visible("Balloon_3")
    w2.line("expect sprite %sRoom_01_01 sparrow/room_01_01_c" % ROOMS)
    w2.comment("The saved state is back: slots, used items, puzzle flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line("expect slot %d %s" % (i, it or "empty"))
    for it in ["Item001", "Item002", "Item003", "Item004", "Item005", "Item006", "Item007", "Item008", "Item009",
               "Item010", "Item011", "Item012", "Item026"]:
        w2.line("expect item %s used" % it)
    for f in ["LogicFlag001", "LogicFlag014", "LogicFlag020", "LogicFlag021", "LogicFlag023", "LogicFlag027",
              "LogicFlag028"]:
        w2.expect_flag(f)
    w2.hint(121, 125)
    part4(w2)
    return w, w2


def progress():
    """Two offerings on their stands survive leaving the room, the title view
    and a process restart."""
    w = Walk()
    opening(w)
    part1(w)
    w.comment("The pieces and the rabbit, then two offerings on their stands.")
    w.back("Room_01"); w.right("Room_04"); w.right("Room_07")
    w.zoom("Zoom_Caddy", "Room_07_04"); w.tap("Open"); w.tap("Get"); w.got("Item008")
    w.back("Room_07"); w.right("Room_08")
    w.zoom("Zoom_Bench", "Room_08_03"); w.tap("Open"); w.tap("Get"); w.got("Item009")
    w.back("Room_08"); w.right("Room_09"); w.right("Room_01")
    to_guest_room(w, "Sparrow_03_Back"); w.zoom("Zoom_Board", "Room_03_03")
    w.use("Item008", "Use_Piece1")
    w.use("Item009", "Use_Piece2", 0.7)
    w.tap("Get_Rabbit"); w.got("Item004")
    w.back("Sparrow_03_Back"); w.left("Sparrow_03_Front")
    w.zoom("Zoom_Stands", "Room_03_01")
    w.use("Item005", "Stand_1")
    w.use("Item004", "Stand_2")

    def still_half(w):
        w.line("expect flag LogicFlag011 4")  # Item005 (number 4) lies on the left stand
        w.line("expect flag LogicFlag012 3")  # Item004 (number 3) in the middle
        w.line("expect flag LogicFlag013 0")
        w.line("expect flag LogicFlag014 none")

    def stands_shown(w):
        w.line("expect sprite %sSparrow_03_Front/StandImage_L sparrow/stand_persimmon" % ROOMS)
        w.line("expect sprite %sSparrow_03_Front/StandImage_C sparrow/stand_rabbit" % ROOMS)
        w.expect_hidden("StandImage_R")

    still_half(w)
    w.comment("Out of the alcove and back: the offerings are where they were laid.")
    w.back("Sparrow_03_Front"); stands_shown(w)
    w.back("Room_01"); to_guest_room(w); stands_shown(w); still_half(w)
    w.comment("Home, the interstitial, Continue: still there.")
    w.home_and_continue("Room_01_01")
    w.back("Room_01"); to_guest_room(w); stands_shown(w); still_half(w)
    w.comment("The process ends here; sparrow-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue, back to the alcove.")
    w2.continue_from_grid(CARD, "Room_01_01", check_title=False)
    w2.back("Room_01"); to_guest_room(w2); stands_shown(w2); still_half(w2)
    w2.comment("The chestnut on the right stand finishes them: the drawer opens.")
    w2.zoom("Zoom_Stands", "Room_03_01")
    w2.use("Item003", "Stand_3", 0.7)
    w2.expect_flag("LogicFlag014")
    w2.expect_visible("Get_Striker")
    return w, w2


full().save("sparrow.walk", HEADERS["sparrow.walk"])
for name, walk in zip(("sparrow-resume.1.walk", "sparrow-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("sparrow-progress.1.walk", "sparrow-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
