"""Egret's play scripts, from one list of steps: the walkthrough egret.walk,
the restart pair egret-resume.1/.2.walk and the half-given pen pair
egret-progress.1/.2.walk (the brush given, the white not yet). Regenerate
with `make stages`; with `--shots --out DIR` every room state gets a `shot`."""
from stagekit.nodes import ROOMS
from stagekit.walk import CLEAR_DIALOG, DIALOG, Walk, grid_card

CARD = grid_card()  # Egret's card: its place in the build list
OPENING = 4.0  # three pictures: 1.2 + 1.4 + 1.4 s
def taps(w, name, n):
    for _ in range(n):
        w.tap(name)


def use_giving(w, item, spot, given, wait=None):
    """A use that gives an item: the used one leaves its slot first."""
    w.use(item, spot, wait)
    w.got(given)


def opening(w):
    w.comment("Loading, the stage-select grid and Egret's card, its title, Start.")
    w.start_from_grid(CARD, "Egret", "Room_01_01", any_language=True)
    w.comment("The gust scatters her things: the opening, with the goal's caption, plays at once.")
    w.expect_visible("Opening/Caption")
    w.wait(1.8)
    w.shot("opening")
    w.wait(OPENING - 1.8 + 0.3)
    w.expect_flag("LogicFlag001")
    w.expect_hidden("Opening/Caption")
    w.expect_visible("Balloon_Charcoal")
    w.expect_visible("Use_Cray")
    w.expect_hidden("Zoom_Foot")
    w.shot("room_01_01_a")
    w.hint(101, 102)
    w.hint_pages("hint_101", "hint_101_answer")


def part1(w):
    """Charcoal, the tin, the potting box's count, the iris bed, the torch."""
    w.comment("Step 1: the charcoal on the garden table.")
    w.back("Room_01"); w.shot("room_01")
    w.zoom("Zoom_Table", "Room_01_02"); w.shot("room_01_02")
    w.tap("Get_Charcoal"); w.got("Item001"); w.shot("room_01_02_empty")
    w.hint(103)
    w.comment("She sketches with it; her balloon asks for the palette knife next.")
    w.back("Room_01"); w.zoom("Zoom_Easel", "Room_01_01")
    w.use("Item001", "Use_Cray", 1.0)
    w.expect_hidden("Balloon_Charcoal"); w.expect_visible("Balloon_Knife"); w.shot("room_01_01_b")
    w.hint(103)
    w.comment("Step 2: the painted tin on the bench by the pond.")
    w.back("Room_01"); w.right("Room_02"); w.shot("room_02"); w.right("Room_04"); w.shot("room_04")
    w.zoom("Zoom_Bench", "Room_04_03"); w.shot("room_04_03")
    w.tap("Get_Tin"); w.got("Item002"); w.shot("room_04_03_empty")
    w.hint(104, 105)
    w.comment("Step 3: four doves, three irises, two fish on the potting box: the trowel.")
    w.back("Room_04"); w.left("Room_02")
    w.zoom("Zoom_PottingBox", "Room_02_03"); w.shot("room_02_03")
    for name, n in (("Count_1", 3), ("Count_2", 2), ("Count_3", 1)):
        taps(w, "CountInput/" + name, n)
    w.shot("room_02_03_set")
    w.tap("CountInput/Latch", 0.3); w.expect_flag("LogicFlag002"); w.shot("room_02_03_open")
    w.tap("Get_Trowel"); w.got("Item003"); w.shot("room_02_03_empty")
    w.hint(106)
    w.back("Room_02"); w.expect_visible("BoxOpen")
    w.comment("Step 4: the trowel in the iris bed's turned earth: a key.")
    w.left("Room_01"); w.zoom("Zoom_IrisBed", "Room_01_03"); w.shot("room_01_03")
    w.use("Item003", "Use", 1.1); w.shot("room_01_03_dug")
    w.hint(107, 108)
    w.tap("Get"); w.got("Item004"); w.shot("room_01_03_empty")
    w.hint(109)
    w.back("Room_01"); w.expect_visible("Hole"); w.shot("room_01_hole")
    w.comment("The key opens the cellar hatch, but without a torch the cellar is dark.")
    w.right("Room_02"); w.zoom("Zoom_Hatch", "Room_02_02"); w.shot("room_02_02")
    w.use("Item004", "Use_Key", 1.1); w.moved_to("Room_03_dark"); w.shot("room_03_dark")
    w.hint(109)
    w.back("Room_02"); w.expect_hidden("HatchLocked"); w.shot("room_02_hatch_open")
    w.comment("Step 6: the torch on the glass frame by the summerhouse.")
    w.left("Room_01"); w.left("Room_07"); w.shot("room_07")
    w.zoom("Zoom_Frame", "Room_07_03"); w.shot("room_07_03")
    w.tap("Get_Torch"); w.got("Item005")
    w.line("expect sprite %sRoom_07_03 egret/room_07_03_bolt" % ROOMS); w.shot("room_07_03_bolt")
    w.hint(110)


def part2(w):
    """Down the hatch by torchlight: knife, screwdriver; the lamp post's fuse; light."""
    w.comment("Step 7: down the hatch by torchlight; the knife on the shelf.")
    w.back("Room_07"); w.left("Room_04"); w.left("Room_02")
    w.zoom("Zoom_Hatch", "Room_02_02"); w.shot("room_02_02_open")
    w.tap("Open_Hatch", 1.0); w.moved_to("Room_03_torch"); w.shot("room_03_torch")
    w.zoom("Zoom_Shelf", "Room_03_01"); w.shot("room_03_01")
    w.tap("Get_Knife"); w.got("Item006"); w.shot("room_03_01_empty")
    w.hint(111, 112)
    w.comment("Step 8: the screwdriver on the tool rack.")
    w.back("Room_03_torch"); w.zoom("Zoom_Rack", "Room_03_02"); w.shot("room_03_02")
    w.tap("Get_Screwdriver"); w.got("Item007"); w.shot("room_03_02_empty")
    w.hint(113, 114)
    w.comment("The fuse box has an empty holder.")
    w.back("Room_03_torch"); w.zoom("Zoom_FuseBox", "Room_03_03"); w.shot("room_03_03")
    w.back("Room_03_torch"); w.back("Room_02")
    w.comment("Step 9: the screwdriver takes the lamp post's plate off: a spare fuse.")
    w.zoom("Zoom_LampPost", "Room_02_04"); w.shot("room_02_04")
    w.use("Item007", "Use", 1.0); w.shot("room_02_04_open")
    w.tap("Get"); w.got("Item008"); w.shot("room_02_04_empty")
    w.hint(115, 116)
    w.comment("On the way, the knife for Madame Egret: the sky and the lake.")
    w.back("Room_02"); w.expect_visible("PlateOff"); w.left("Room_01")
    w.zoom("Zoom_Easel", "Room_01_01")
    w.use("Item006", "Use_Hera", 1.0)
    w.expect_visible("Balloon_Brush"); w.expect_visible("Balloon_White"); w.expect_visible("Zoom_Foot")
    w.shot("room_01_01_c")
    w.hint(115, 116)
    w.comment("Step 10: the fuse in the fuse box: the cellar's lamp comes on.")
    w.back("Room_01"); w.right("Room_02"); w.zoom("Zoom_Hatch", "Room_02_02")
    w.tap("Open_Hatch", 1.0); w.moved_to("Room_03_torch")
    w.zoom("Zoom_FuseBox", "Room_03_03")
    w.use("Item008", "Use_Fuse", 1.1); w.moved_to("Room_03_lit")
    w.expect_flag("LogicFlag011"); w.shot("room_03_lit")
    w.wait(0.6); w.shot("room_03_lit_swing")
    w.hint(117, 118)


def part3(w):
    """The hammer; the shed door's nails; the net; the key in the pond; the tin."""
    w.comment("Step 11: the claw hammer on the pegboard, lit now.")
    w.zoom("Zoom_Pegboard", "Room_03_04"); w.shot("room_03_04")
    w.tap("Get_Hammer"); w.got("Item009"); w.shot("room_03_04_empty")
    w.hint(119)
    w.comment("Step 12: the hammer pulls the board's nails off the shed door: a padlock.")
    w.back("Room_03_lit"); w.back("Room_02")
    w.zoom("Zoom_ShedDoor", "Room_02_01"); w.shot("room_02_01")
    w.use("Item009", "Use_Hammer", 1.0)
    w.expect_visible("Zoom_Padlock"); w.expect_hidden("Open_Door"); w.shot("room_02_01_unboarded")
    w.hint(120, 121)
    w.comment("Step 13: the net on the beam over the cellar steps.")
    w.back("Room_02"); w.expect_hidden("Board")
    w.zoom("Zoom_Hatch", "Room_02_02"); w.tap("Open_Hatch", 1.0); w.moved_to("Room_03_lit")
    w.zoom("Zoom_Beam", "Room_03_05"); w.shot("room_03_05")
    w.tap("Get_Net"); w.got("Item013"); w.shot("room_03_05_empty")
    w.hint(122)
    w.comment("Step 14: the net in the pond brings up the tin's little key.")
    w.back("Room_03_lit"); w.back("Room_02"); w.right("Room_04")
    w.zoom("Zoom_Pond", "Room_04_02"); w.shot("room_04_02")
    w.use("Item013", "Use", 1.0); w.shot("room_04_02_net")
    w.hint(123, 124)
    w.tap("Get"); w.got("Item014"); w.shot("room_04_02_empty")
    w.hint(125)


def open_tin(w):
    w.comment("Step 16: the tin seen closer, the little key selected, the tin tapped: seeds.")
    w.closeup("Item002")
    w.line("expect visible %sZoomBox" % DIALOG); w.shot("closeup_tin")
    w.line("tap %sZoomBox" % DIALOG)
    w.line("expect visible %sOpenBox" % DIALOG); w.line("expect hidden %sZoomBox" % DIALOG); w.shot("closeup_tin_close")
    w.comment("Tapped with nothing selected, the closer view goes back to the tin.")
    w.line("tap %sOpenBox" % DIALOG)
    w.line("expect visible %sZoomBox" % DIALOG); w.line("expect item Item002 held")
    w.line("tap %sZoomBox" % DIALOG)
    w.select("Item014")
    w.line("tap %sOpenBox" % DIALOG); w.wait(0.9)
    w.slots[w.slots.index("Item002")] = None
    w.slots[w.slots.index("Item014")] = None
    w.selected = None
    w.got("Item015")
    w.line("expect item Item002 used"); w.line("expect item Item014 used")
    w.line("expect hidden %sOpenBox" % DIALOG); w.shot("closeup_seeds")
    w.line("tap %sCloseButton" % DIALOG)
    w.hint(126)


def part4(w):
    """The mynah, its nest, the cupboard, the mouse, the brush and the white."""
    w.comment("Step 17: sunflower seeds for the mynah: it drops her brush.")
    if w.room != "Room_04":
        w.back("Room_04")
    w.right("Room_07"); w.zoom("Zoom_Perch", "Room_07_01"); w.shot("room_07_01")
    use_giving(w, "Item015", "Use_Seeds", "Item010", 1.2); w.shot("room_07_01_fed")
    w.hint(127, 128)
    w.comment("Step 18: the cupboard key in the nest the mynah left.")
    w.zoom("Zoom_Nest", "Room_07_01_01"); w.shot("room_07_01_01")
    w.tap("Get_Key"); w.got("Item016"); w.shot("room_07_01_01_empty")
    w.hint(129)
    w.back("Room_07_01"); w.back("Room_07")
    w.expect_visible("Zoom_Feeder"); w.expect_hidden("Zoom_Perch"); w.shot("room_07_fed")
    w.comment("Steps 19 and 20: the painted cupboard: the folded ladder and the biscuit.")
    w.zoom("Zoom_Cupboard", "Room_07_04"); w.shot("room_07_04")
    w.use("Item016", "Use_Key", 0.6); w.shot("room_07_04_open")
    w.tap("Inside/Get_LadderSpot/Get_Ladder"); w.got("Item017")
    w.hint(130, 131)
    w.tap("Inside/Get_BiscuitSpot/Get_Biscuit"); w.got("Item018"); w.shot("room_07_04_empty")
    w.hint(132)
    w.back("Room_07"); w.expect_visible("Zoom_CupboardOpen"); w.shot("room_07_open")
    w.comment("On the window sill the inchworm lets itself down on the flowers, over and over.")
    w.zoom("Zoom_Sill", "Room_07_02"); w.wait(0.3); w.shot("room_07_02_1")
    for k in (2, 3, 0):
        w.wait(0.6); w.shot("room_07_02_%d" % k)
    w.back("Room_07")
    w.comment("Step 21: the biscuit for the mouse at the easel's foot: it leaves her white.")
    w.right("Room_01"); w.zoom("Zoom_Easel", "Room_01_01")
    w.zoom("Zoom_Foot", "Room_01_01_01"); w.shot("room_01_01_01")
    use_giving(w, "Item018", "Use_Biscuit", "Item011", 1.2); w.shot("room_01_01_01_empty")
    w.hint(133)
    w.back("Room_01_01"); w.expect_hidden("Zoom_Foot"); w.shot("room_01_01_d")


def give_brush(w):
    w.comment("Step 22: the brush first: no painting yet, the white is still asked for.")
    w.use("Item010", "Use_Pen", 0.3)
    w.expect_hidden("Balloon_Brush"); w.expect_visible("Balloon_White"); w.expect_visible("Use_Pen")
    w.shot("room_01_01_d_brush")
    w.hint(133)


def give_white(w):
    w.comment("The white next: she paints the egrets, then asks for her pink.")
    w.use("Item011", "Use_Pen", 1.0)
    w.expect_hidden("Balloon_White"); w.expect_visible("Balloon_Pink"); w.expect_visible("Zoom_Pallet")
    w.shot("room_01_01_e")
    w.hint(134, 135)
    w.hint_pages("hint_134", "hint_134_answer")


def part5(w):
    """Her palette, the colour padlock, the shed, the pink, the strawberry."""
    w.comment("Step 23: her palette's three colours on the shed door's padlock.")
    w.zoom("Zoom_Pallet", "Room_01_01_02"); w.shot("room_01_01_02")
    w.back("Room_01_01"); w.back("Room_01"); w.right("Room_02")
    w.zoom("Zoom_ShedDoor", "Room_02_01"); w.zoom("Zoom_Padlock", "Room_02_01_01"); w.shot("room_02_01_01")
    for name, n in (("Colour_2", 2), ("Colour_3", 4)):
        taps(w, "LockInput/" + name, n)
    w.shot("room_02_01_01_set")
    w.tap("LockInput/Shackle", 0.9); w.moved_to("Room_02_01")
    w.expect_flag("LogicFlag016"); w.expect_visible("Open_Door"); w.expect_hidden("Zoom_Padlock")
    w.shot("room_02_01_unlocked")
    w.hint(136, 137)
    w.comment("Step 24: the shed door opens: the tortoise asleep, the small key on its nail.")
    w.tap("Open_Door", 1.0); w.moved_to("Room_02_01_open"); w.shot("room_02_01_open")
    w.tap("Get_SmallKeySpot/Get_SmallKey"); w.got("Item019")
    w.hint(138)
    w.comment("Step 25: her pink on the shelf inside the door.")
    w.tap("Get_PinkSpot/Get_Pink"); w.got("Item020"); w.shot("room_02_01_open_taken")
    w.hint(139)
    w.comment("The pink for the blossom; she asks for her seal.")
    w.back("Room_02"); w.expect_visible("PadlockOpen"); w.shot("room_02_unlocked")
    w.left("Room_01"); w.zoom("Zoom_Easel", "Room_01_01")
    w.use("Item020", "Use_Color2", 1.0)
    w.expect_visible("Balloon_Seal"); w.expect_hidden("Zoom_Pallet"); w.shot("room_01_01_f")
    w.hint(139)
    w.comment("Step 26: the small key opens the glass frame: the strawberry.")
    w.back("Room_01"); w.left("Room_07")
    w.zoom("Zoom_Frame", "Room_07_03"); w.zoom("Zoom_Padlock", "Room_07_03_01"); w.shot("room_07_03_01")
    w.use("Item019", "Use", 0.6); w.shot("room_07_03_01_open")
    w.tap("Get"); w.got("Item012"); w.shot("room_07_03_01_empty")
    w.hint(140)
    w.back("Room_07_03")
    w.line("expect sprite %sRoom_07_03 egret/room_07_03_open" % ROOMS); w.shot("room_07_03_open")
    w.back("Room_07"); w.expect_visible("State/FrameOpen"); w.shot("room_07_frame_open")


def part6(w):
    """The tortoise, the torch under the bench, the ladder, the dovecote's hatch."""
    w.comment("Step 27: the strawberry for the tortoise: the way into the shed.")
    w.left("Room_04"); w.left("Room_02")
    w.zoom("Zoom_ShedDoor", "Room_02_01"); w.tap("Open_Door", 1.0); w.moved_to("Room_02_01_open")
    w.use("Item012", "Use_Strawberry", 1.4)
    w.expect_hidden("Balloon"); w.expect_visible("Zoom_Shed"); w.shot("room_02_01_open_after")
    w.hint(141)
    w.comment("Step 28: the torch under the potting bench: the crank handle.")
    w.zoom("Zoom_Shed", "Room_06"); w.shot("room_06")
    w.zoom("Zoom_UnderBench", "Room_06_01"); w.shot("room_06_01")
    w.use("Item005", "Use_Torch", 1.1); w.moved_to("Room_06_01_01"); w.shot("room_06_01_01")
    w.tap("Get_Crank"); w.got("Item022"); w.shot("room_06_01_01_empty")
    w.hint(142)
    w.comment("Step 29: the folded ladder opened in its close-up.")
    w.closeup("Item017")
    w.line("expect visible %sOpenLadder" % DIALOG); w.shot("closeup_ladder_folded")
    w.line("tap %sOpenLadder" % DIALOG)
    w.slots[w.slots.index("Item017")] = None  # the folded ladder leaves its slot; the ladder takes the first free one
    w.got("Item027")
    w.line("expect item Item017 used")
    w.line("expect hidden %sOpenLadder" % DIALOG); w.shot("closeup_ladder")
    w.line("tap %sCloseButton" % DIALOG)
    w.hint(143)
    w.comment("Step 30: the ladder up the dovecote, the crank on the hatch's winch.")
    w.back("Room_06_01"); w.expect_visible("Zoom_Crank"); w.shot("room_06_01_lit")
    w.back("Room_06"); w.expect_visible("BenchLit"); w.shot("room_06_lit"); w.back("Room_02_01_open"); w.back("Room_02"); w.right("Room_04")
    w.zoom("Zoom_Foot", "Room_04_01"); w.shot("room_04_01")
    w.use("Item027", "Use_Ladder", 0.6); w.shot("room_04_01_ladder")
    w.zoom("Zoom_Up", "Room_04_01_01"); w.shot("room_04_01_01")
    w.use("Item022", "Use_Crank", 1.3); w.moved_to("Room_09"); w.shot("room_09")
    w.hint(144, 145)


def part7(w):
    """The loft: rope, hook, pulley, basket, seal."""
    w.comment("Step 31: the rope among the nest boxes.")
    w.zoom("Zoom_NestBoxes", "Room_09_01"); w.shot("room_09_01")
    w.tap("Get_Rope"); w.got("Item024"); w.shot("room_09_01_empty")
    w.hint(146, 147)
    w.comment("Step 32: the boat hook on the wall.")
    w.back("Room_09"); w.zoom("Zoom_Wall", "Room_09_03"); w.shot("room_09_03")
    w.tap("Get_Hook"); w.got("Item023"); w.shot("room_09_03_empty")
    w.hint(148)
    w.comment("Step 33: the rope tapped on without the hook changes nothing; the basket swings.")
    w.back("Room_09"); w.zoom("Zoom_Pulley", "Room_09_02"); w.shot("room_09_02")
    w.tap("Tap_Basket", 1.0); w.expect_room(); w.expect_visible("Use_Hook")
    w.use("Item023", "Use_Hook", 0.8)
    w.expect_hidden("Use_Hook"); w.expect_visible("Use_Rope"); w.shot("room_09_02_hooked")
    w.hint(149)
    w.comment("Step 34: the rope through the pulley: the basket comes down.")
    w.use("Item024", "Use_Rope", 1.6); w.moved_to("Room_09")
    w.expect_visible("Zoom_Basket"); w.expect_hidden("Zoom_Pulley"); w.shot("room_09_down")
    w.hint(150, 151)
    w.hint_pages("hint_150", "hint_150_answer")
    w.comment("Step 35: the inchworm's order on the basket's lock: tulip, bluebell, daisy.")
    w.zoom("Zoom_Basket", "Room_09_04"); w.shot("room_09_04")
    for flower in ("Tulip", "Bluebell", "Daisy"):
        w.tap("FlowerInput/Flower_" + flower)
    w.tap("FlowerInput/Try", 1.0); w.moved_to("Room_09_05")
    w.expect_flag("LogicFlag030"); w.shot("room_09_05")
    w.tap("Get_Seal"); w.got("Item025"); w.shot("room_09_05_empty")
    w.hint(152)
    w.back("Room_09"); w.expect_visible("State/BasketOpen"); w.shot("room_09_open")


def final(w):
    """The seal on the painting: the ending and the clear."""
    w.comment("The seal for Madame Egret: she stamps the finished picture and hands it back.")
    w.back("Room_04"); w.shot("room_04_open"); w.left("Room_02"); w.left("Room_01")
    w.zoom("Zoom_Easel", "Room_01_01")
    w.select("Item025")
    w.tap("Use_Stand", 1.6)
    w.shot("ending")
    w.wait(2.4)
    w.slots[w.slots.index("Item025")] = None
    w.selected = None
    w.got("Item025")
    w.line("expect item Item025 held")
    w.line("expect cleared Egret")
    w.line("expect visible " + CLEAR_DIALOG)
    w.line("expect sound correct")
    w.wait(1); w.shot("clear_dialog")
    w.hint(152)


def tour(w):
    """After the clear, every solved view again: each shows what was taken
    and opened, as the player left it."""
    def sees(picture):
        w.line("expect sprite %s%s egret/%s" % (ROOMS, w.room, picture))

    def look(zoom_name, room, picture, back_to):
        w.zoom(zoom_name, room); sees(picture); w.back(back_to)

    w.comment("Every solved view again, as the player left it.")
    w.back("Room_01"); sees("room_01"); w.expect_visible("Hole")
    look("Zoom_Table", "Room_01_02", "room_01_02_empty", "Room_01")
    look("Zoom_IrisBed", "Room_01_03", "room_01_03_empty", "Room_01")
    w.right("Room_02")
    for name in ("PadlockOpen", "PlateOff", "BoxOpen"):
        w.expect_visible(name)
    for name in ("Board", "PadlockShut", "HatchLocked", "PlateOn"):
        w.expect_hidden(name)
    look("Zoom_PottingBox", "Room_02_03", "room_02_03_empty", "Room_02")
    look("Zoom_LampPost", "Room_02_04", "room_02_04_empty", "Room_02")
    w.zoom("Zoom_ShedDoor", "Room_02_01"); sees("room_02_01_unboarded"); w.expect_visible("State/PadlockOpen")
    w.tap("Open_Door", 1.0); w.moved_to("Room_02_01_open"); sees("room_02_01_open_after")
    w.expect_hidden("Get_SmallKeySpot/Get_SmallKeyPicture"); w.expect_hidden("Get_PinkSpot/Get_PinkPicture")
    w.zoom("Zoom_Shed", "Room_06"); w.expect_visible("BenchLit")
    w.zoom("Zoom_UnderBench", "Room_06_01"); sees("room_06_01_lit")
    look("Zoom_Crank", "Room_06_01_01", "room_06_01_01_empty", "Room_06_01")
    w.back("Room_06"); w.back("Room_02_01_open"); w.back("Room_02")
    w.zoom("Zoom_Hatch", "Room_02_02"); sees("room_02_02_open")
    w.tap("Open_Hatch", 1.0); w.moved_to("Room_03_lit")
    for zoom_name, room, picture in (("Zoom_Shelf", "Room_03_01_lit", "room_03_01_empty"),
                                     ("Zoom_Pegboard", "Room_03_04", "room_03_04_empty"),
                                     ("Zoom_Beam", "Room_03_05", "room_03_05_empty")):
        look(zoom_name, room, picture, "Room_03_lit")
    w.back("Room_02"); w.right("Room_04"); sees("room_04_open")
    look("Zoom_Pond", "Room_04_02", "room_04_02_empty", "Room_04")
    look("Zoom_Bench", "Room_04_03", "room_04_03_empty", "Room_04")
    w.zoom("Zoom_Foot", "Room_04_01"); sees("room_04_01_open")
    w.zoom("Zoom_Up", "Room_04_01_01"); sees("room_04_01_01_open")
    w.tap("Open_Hatch", 0.6); w.moved_to("Room_09"); sees("room_09_down"); w.expect_visible("State/BasketOpen")
    look("Zoom_NestBoxes", "Room_09_01", "room_09_01_empty", "Room_09")
    look("Zoom_Wall", "Room_09_03", "room_09_03_empty", "Room_09")
    look("Zoom_BasketOpen", "Room_09_05", "room_09_05_empty", "Room_09")
    w.back("Room_04"); w.right("Room_07"); sees("room_07_open"); w.expect_visible("State/FrameOpen")
    w.zoom("Zoom_Feeder", "Room_07_01"); sees("room_07_01_fed")
    look("Zoom_Nest", "Room_07_01_01", "room_07_01_01_empty", "Room_07_01")
    w.back("Room_07")
    w.zoom("Zoom_CupboardOpen", "Room_07_04"); sees("room_07_04_open")
    w.expect_hidden("Inside/Get_LadderSpot/Get_LadderPicture"); w.expect_hidden("Inside/Get_BiscuitSpot/Get_BiscuitPicture")
    w.back("Room_07")
    w.zoom("Zoom_Frame", "Room_07_03"); sees("room_07_03_open")
    look("Zoom_Padlock", "Room_07_03_01", "room_07_03_01_empty", "Room_07_03")
    w.back("Room_07"); w.right("Room_01")
    w.zoom("Zoom_Easel", "Room_01_01"); sees("room_01_01_f"); w.expect_visible("State/Sealed")


def after_clear(w):
    """Home, Continue: the sealed picture on the easel, nothing to tap, the card's mark."""
    w.comment("Home from the clear dialog, then Continue: the picture keeps its seal.")
    w.home_and_continue("Room_01_01", from_clear=True)
    w.expect_visible("State/Sealed"); w.expect_hidden("Use_Stand"); w.expect_hidden("Balloon_Seal")
    w.shot("room_01_01_sealed")
    w.hint(152)
    tour(w)
    w.comment("The stage-select card of Egret now wears its cleared mark.")
    w.line("load 1")
    w.wait(0.6)
    w.line("expect sprite %s/Mark ui/cleared_stamp" % CARD)


HEADERS = {
    "egret.walk": "# Egret from a fresh data directory: loading, stage select, Start, every\n"
                  "# step in the order of the hint selector to the clear, then Continue and\n"
                  "# the sealed picture. Made by assets/stages/egret/make_walks.py from the\n"
                  "# same steps as the resume and progress pairs.\n",
    "egret-resume.1.walk": "# Egret half played (up to the tin's little key); egret-resume.2.walk\n"
                           "# goes on after a process restart on the same data directory.\n",
    "egret-resume.2.walk": "# Continues egret-resume.1.walk after a restart: the saved state is back,\n"
                           "# the opening does not play again, and the stage goes on to the tin.\n",
    "egret-progress.1.walk": "# The pen given by halves: the brush given, the white held; leaving the\n"
                             "# room and the title view keep it so; egret-progress.2.walk checks it after\n"
                             "# a process restart and finishes it.\n",
    "egret-progress.2.walk": "# Continues egret-progress.1.walk after a restart: the brush is still\n"
                             "# given, the white still asked for; the white starts her painting.\n",
}


def full():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, open_tin, part4, give_brush, give_white, part5, part6, part7, final, after_clear]:
        p(w)
    return w


def resume():
    w = Walk()
    opening(w)
    for p in [part1, part2, part3]:
        p(w)
    w.comment("Half way: the tin's key is held; the process ends here.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01_01")
    w2.comment("No opening again: her balloons ask for the brush and the white at once.")
    w2.expect_hidden("Opening/Caption"); w2.expect_visible("Balloon_Brush"); w2.expect_visible("Balloon_White")
    w2.line("expect sprite %sRoom_01_01 egret/room_01_01_c" % ROOMS)
    w2.comment("The saved state is back: slots, used items, flags, the hint.")
    for i, it in enumerate(w2.slots):
        w2.line("expect slot %d %s" % (i, it or "empty"))
    for it in ["Item001", "Item003", "Item004", "Item006", "Item007", "Item008", "Item009", "Item013"]:
        w2.line("expect item %s used" % it)
    for f in ["LogicFlag001", "LogicFlag002", "LogicFlag003", "LogicFlag005", "LogicFlag006", "LogicFlag011",
              "LogicFlag012", "LogicFlag013"]:
        w2.expect_flag(f)
    w2.hint(125)
    w2.back("Room_01"); w2.right("Room_02"); w2.expect_hidden("Board"); w2.expect_visible("PlateOff")
    w2.right("Room_04")
    open_tin(w2)
    part4(w2)
    return w, w2


def progress():
    """The brush given, the white not: kept across leaving, Home and a restart."""
    w = Walk()
    opening(w)
    for p in [part1, part2, part3, open_tin, part4, give_brush]:
        p(w)

    def still_half(w):
        w.line("expect item Item010 used")
        w.line("expect item Item011 held")
        w.expect_visible("Balloon_White"); w.expect_hidden("Balloon_Brush"); w.expect_visible("Use_Pen")
        w.line("expect sprite %sRoom_01_01 egret/room_01_01_d" % ROOMS)

    w.comment("Out to the terrace and back: still only the brush given.")
    w.back("Room_01"); w.zoom("Zoom_Easel", "Room_01_01"); still_half(w)
    w.comment("Home, the interstitial, Continue: still so.")
    w.home_and_continue("Room_01_01"); still_half(w)
    w.comment("The process ends here; egret-progress.2.walk goes on after a restart.")
    w2 = w.restarted()
    w2.comment("After a restart: loading, stage select, Continue.")
    w2.continue_from_grid(CARD, "Room_01_01", check_title=False)
    still_half(w2)
    w2.hint(133)
    give_white(w2)
    return w, w2


full().save("egret.walk", HEADERS["egret.walk"])
for name, walk in zip(("egret-resume.1.walk", "egret-resume.2.walk"), resume()):
    walk.save(name, HEADERS[name])
for name, walk in zip(("egret-progress.1.walk", "egret-progress.2.walk"), progress()):
    walk.save(name, HEADERS[name])
