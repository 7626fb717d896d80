"""Play scripts (walks) written from a stage's steps.

A Walk writes the lines `escape --headless --script` plays, and keeps
track of where the player is (`room`), which slot holds which item and
which item is selected, so steps name rooms and items, never slot numbers:

    w = Walk()
    w.start_from_grid("/StageSelect/Stage01", "Lark", "Room_01")
    w.zoom("Zoom_Coat", "Room_01_01")
    w.tap("Get_Pocket"); w.got("Item001")
    w.back("Room_01")
    w.save("lark.walk", HEADER)

A restart set (NAME.1.walk, NAME.2.walk, ... played in order on one data
directory) continues with `w.restarted()`: the same slots, after a new
process start. With --shots every `shot NAME` line is written (screenshots
of each room state); without, shot() writes nothing. With --from-title a
walk starts at the stage's own title view instead of the stage-select
grid, to be played with the stage's scene given to escape:

    build/escape --headless --script WALK scenes/STAGE.yaml
"""
import os

import yaml

from . import stage
from .nodes import ROOMS

ARROWS = "/GameView/Game/GamePanel/CommonUI/Arrows/"
SLOT = "/GameView/Game/ItemPanel/ItemUI/ItemBar/Slot"
DIALOG = "/GameView/Game/ItemPanel/ItemDialog/Panel/"
TOP_BAR_HOME = "/GameView/Game/GamePanel/CommonUI/TopBarButtons/HomeButton"
CLEAR_DIALOG = "/GameView/Game/Dialogs/ClearDialog"
CLEAR_DIALOG_HOME = CLEAR_DIALOG + "/Panel/HomeButton"
INTERSTITIAL_CLOSE = "/PhoneServices/Ads/Interstitial/Close"
REWARDED_CLOSE = "/PhoneServices/Ads/Rewarded/Close"
HINT_BUTTON = "/GameView/Game/GamePanel/CommonUI/TopBarButtons/HintButton"
HINT_PANEL = "/GameView/Game/Dialogs/HintDialog/Panel/"
TITLE_START = "/TitleView/Title/StartButton"
TITLE_CONTINUE = "/TitleView/Title/ContinueButton"
TITLE_STAGE_TITLE = "/TitleView/Title/StageTitle"
SLOT_COUNT = 6
FIRST_STAGE_INDEX = 2  # build indexes 0 and 1 are the loading and stage-select scenes


def grid_card(name=None):
    """The stage-select card of stage `name` (default: the stage being
    generated): the grid gives the stages of the build list its cards in
    build order, so the card follows from the stage's line in build.yaml."""
    st = stage.current()
    name = name or st.name
    build = os.path.join(os.path.dirname(os.path.dirname(st.folder)), "build.yaml")
    with open(build, encoding="utf-8") as fh:
        scenes = yaml.safe_load(fh)["scenes"]
    index = scenes.index("scenes/%s.yaml" % name)
    if index < FIRST_STAGE_INDEX:
        raise ValueError("%s is not a stage of the build list" % name)
    return "/StageSelect/Stage%02d" % (index - FIRST_STAGE_INDEX + 1)


class Walk:
    def __init__(self, shots=None):
        self.lines = []
        self.slots = [None] * SLOT_COUNT
        self.room = None
        self.selected = None
        self.shots = stage.current().shots if shots is None else shots

    # -- lines
    def comment(self, text):
        self.lines.append("# " + text)

    def line(self, text):
        """A script line as it stands."""
        self.lines.append(text)

    def wait(self, seconds):
        self.line("wait %s" % seconds)

    def shot(self, name):
        """A screenshot NAME.png, only in a --shots run."""
        if self.shots:
            self.line("shot " + name)

    def hint_pages(self, page, answer_page=None):
        """Only with --shots: the hint dialog opened (the rewarded video
        watched and closed), its page shot as `page` and, given answer_page,
        the answer shown and shot under that name, then the dialog closed.
        A played walk never opens it: every opening runs the video."""
        if not self.shots:
            return
        self.line("tap " + HINT_BUTTON)
        self.line("tap %sConfirm/YesButton" % HINT_PANEL)
        self.wait(5.2)
        self.line("tap " + REWARDED_CLOSE)
        self.wait(0.3)
        self.shot(page)
        if answer_page:
            self.line("tap %sHintPage/AnswerButton" % HINT_PANEL)
            self.wait(0.3)
            self.shot(answer_page)
        self.line("tap %sHintPage/CloseButton" % HINT_PANEL)
        self.wait(1.2)

    def text(self):
        return "\n".join(self.lines) + "\n"

    def save(self, name, header=""):
        """Saves the walk as walkthroughs/<name>, after its header comment."""
        stage.save_walk(name, header + self.text())

    # -- moving
    def path(self, name):
        """The absolute path of node `name` in the current room."""
        return "%s%s/%s" % (ROOMS, self.room, name)

    def tap(self, name, wait=None):
        """Taps node `name` of the current room, then waits `wait` seconds."""
        self.line("tap " + self.path(name))
        if wait:
            self.wait(wait)

    def zoom(self, name, to):
        """Taps zoom `name` into room `to`."""
        self.tap(name)
        self.room = to

    def arrow(self, which, to):
        self.line("tap %s%sArrow" % (ARROWS, which))
        self.room = to

    def back(self, to):
        self.arrow("Back", to)

    def left(self, to):
        self.arrow("Left", to)

    def right(self, to):
        self.arrow("Right", to)

    def moved_to(self, room):
        """The game moved the player (after an animation): check the room."""
        self.room = room
        self.expect_room()

    # -- items
    def got(self, item):
        """The item just picked up lies in the first empty slot."""
        i = self.slots.index(None)
        self.slots[i] = item
        self.line("expect slot %d %s" % (i, item))

    def used(self, item):
        """The item was used: its slot is empty."""
        i = self.slots.index(item)
        self.slots[i] = None
        if self.selected == item:
            self.selected = None
        self.line("expect item %s used" % item)

    def swap(self, old, new):
        """One item turned into another (ItemManager.ChangeItem): the new one
        takes the first free slot if it lies before the old one's, else the
        old one's slot."""
        i = self.slots.index(old)
        free = self.slots.index(None) if None in self.slots else len(self.slots)
        self.slots[i] = None
        self.slots[min(i, free)] = new

    def select(self, item):
        """Taps the item's slot to select it."""
        if self.selected == item:
            raise ValueError("%s is selected already: a second tap opens its close-up" % item)
        self.line("tap %s%d" % (SLOT, self.slots.index(item)))
        self.selected = item

    def use(self, item, spot, wait=None):
        """Selects the item and taps hot spot `spot` with it: a use that takes
        it out of its slot."""
        self.select(item)
        self.tap(spot, wait)
        self.used(item)

    def closeup(self, item):
        """Opens the item's close-up (a tap on the selected slot)."""
        if self.selected != item:
            self.select(item)
        self.line("tap %s%d" % (SLOT, self.slots.index(item)))
        self.selected = None

    def combine(self, item, other, button, result, wait=None):
        """With item's close-up open: other selected and the close-up's
        `button` tapped, both leave their slots and `result` takes the first
        empty one."""
        self.select(other)
        self.line("tap %s%s" % (DIALOG, button))
        if wait:
            self.wait(wait)
        for it in (item, other):
            self.slots[self.slots.index(it)] = None
        self.selected = None
        self.got(result)
        self.line("expect item %s used" % item)
        self.line("expect item %s used" % other)

    # -- checks
    def expect_room(self):
        self.line("expect room " + self.room)

    def expect_visible(self, name):
        """Node `name` of the current room is shown."""
        self.line("expect visible " + self.path(name))

    def expect_hidden(self, name):
        self.line("expect hidden " + self.path(name))

    def expect_flag(self, flag, state="clear"):
        self.line("expect flag %s %s" % (flag, state))

    def hint(self, *ids):
        """The hint dialog would show these text ids now."""
        self.line("expect hint " + " ".join(map(str, ids)))

    def hint_shot(self, *ids):
        """hint(*ids), and with --shots its page shot as hint_<id> (and the
        answer as hint_<id>_<answer id>)."""
        self.hint(*ids)
        self.hint_pages("hint_%d" % ids[0], "hint_%d_%d" % ids[:2] if len(ids) > 1 else None)

    # -- the app around the stage
    def start_from_grid(self, card, title, first_room, any_language=False):
        """From the app's start: the stage-select card, its title view, Start
        (with --from-title: from the title view, see start_from_title).
        title is the name the card and the title view show; any_language:
        the walk is played in every shipped language, so the card is known
        by its picture (<stage>/card) and no name is checked."""
        if stage.current().from_title:
            self.start_from_title(title, first_room, any_language)
            return
        self.wait(1.5)
        self.line("expect visible " + card)
        if any_language:
            self.line("expect sprite %s/Picture %s/card" % (card, stage.current().name))
        else:
            self.line('expect text %s/Label "%s"' % (card, title))
        self.shot("stage_select")
        self.line("tap " + card)
        self.wait(1.2)
        self._title_to_game(title, first_room, any_language)

    def start_from_title(self, title, first_room, any_language=False):
        """From the stage's title view, its scene started directly: Start."""
        self.wait(1.2)
        self._title_to_game(title, first_room, any_language)

    def _title_to_game(self, title, first_room, any_language=False):
        self.line("expect title")
        if not any_language:
            self.line('expect text %s "%s"' % (TITLE_STAGE_TITLE, title))
        self.shot("title")
        self.line("tap " + TITLE_START)
        self.line("expect game")
        self.moved_to(first_room)

    def continue_from_grid(self, card, first_room, check_title=True):
        """After a process restart: the stage-select card, Continue."""
        self.wait(1.5)
        self.line("tap " + card)
        self.wait(1.2)
        if check_title:
            self.line("expect title")
        self.line("tap " + TITLE_CONTINUE)
        self.line("expect game")
        self.moved_to(first_room)

    def home_and_continue(self, first_room, from_clear=False):
        """Home (the top bar's, or the clear dialog's), the interstitial
        closed, Continue: back in the first room, nothing selected."""
        self.line("tap " + (CLEAR_DIALOG_HOME if from_clear else TOP_BAR_HOME))
        self.wait(0.2)
        self.line("expect title")
        self.line("tap " + INTERSTITIAL_CLOSE)
        self.wait(0.2)
        self.line("tap " + TITLE_CONTINUE)
        self.line("expect game")
        self.selected = None
        self.moved_to(first_room)

    def expect_slots(self):
        """Every slot holds what the walk has put there (after a restart)."""
        for i, item in enumerate(self.slots):
            self.line("expect slot %d %s" % (i, item or "empty"))

    def restarted(self):
        """The next walk of a restart set: same slots, nothing selected, no room yet."""
        w = Walk(self.shots)
        w.slots = list(self.slots)
        return w
