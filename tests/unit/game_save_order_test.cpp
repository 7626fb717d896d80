// Every tap of the test stage that saves more than once, stopped after each
// of its writes (the child process exits inside the store's write observer),
// then a restart on the same data: the stage must still be finishable, that
// is no item may be lost on the way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "game_test_support.h"

using namespace teststage;

namespace {

const std::string kRight = "tap " + kArrows + "RightArrow\n";

std::string Pick(const std::string& path) { return "tap " + kRooms + path + "\nwait 1\n"; }
std::string SlotOf(Session& s, game::ItemTypes t) {
  for (int i = 0; i < 6; ++i)
    if (s.data().GetBelongingItem(i) == t) return Slot(i);
  return Slot(0);
}

// Plays on from whatever state the store holds, the way a player would,
// until the door is open. False when no move is left.
bool Finish(Session& s) {
  auto& data = s.data();
  auto& items = s.items();
  for (int step = 0; step < 12; ++step) {
    std::string lines = "enter game\n";
    if (data.IsClearFlag(kDoorFlag)) return true;
    if (items.HaveItem(kKey)) {
      lines += "tap " + kRooms + "Room_01/DoorZoom\ntap " + SlotOf(s, kKey) + "\n" + Pick("Room_01_01/Lock") +
               "wait 3\n";
    } else if (items.HaveItem(kTin) && data.IsClearFlag(kLidFlag)) {
      lines += "tap " + SlotOf(s, kTin) + "\ntap " + SlotOf(s, kTin) + "\ntap " + kDialog + "/Panel/OpenLid\nwait 1\n";
    } else if (items.HaveItem(kTin) && items.HaveItem(kOpener)) {
      lines += "tap " + SlotOf(s, kTin) + "\ntap " + SlotOf(s, kTin) + "\ntap " + SlotOf(s, kOpener) + "\ntap " +
               kDialog + "/Panel/PryLid\n";
    } else if (!data.GotItem(kTin)) {
      lines += kRight + Pick("Room_02/Tin");
    } else if (items.HaveItem(kCoin) && !data.UsedItem(kCoin)) {
      lines += kRight + kRight + "tap " + SlotOf(s, kCoin) + "\n" + Pick("Room_03/CoinSlot");
    } else if (!data.GotItem(kCoin)) {
      lines += kRight + "tap " + kRooms + "Room_02/ShelfZoom\n" + Pick("Room_02_01/Coin");
    } else {
      return false;
    }
    s.driver.Script(lines);
  }
  return false;
}

struct TapCase {
  const char* name;
  std::string before;  // lines played normally
  std::string tap;     // the lines whose writes are cut; empty: the scene load
};

std::vector<TapCase> Cases() {
  const std::string toShelf = "enter game\n" + kRight + "tap " + kRooms + "Room_02/ShelfZoom\n";
  const std::string tin = "enter game\n" + kRight + Pick("Room_02/Tin");
  const std::string coin = "tap " + kRooms + "Room_02/ShelfZoom\n" + Pick("Room_02_01/Coin") + "tap " + kArrows +
                           "BackArrow\n";
  const std::string useCoin = "tap " + kArrows + "RightArrow\ntap " + Slot(1) + "\ntap " + kRooms + "Room_03/CoinSlot\n";
  const std::string zoomTin = "tap " + Slot(0) + "\ntap " + Slot(0) + "\n";
  const std::string pry = "tap " + Slot(2) + "\ntap " + kDialog + "/Panel/PryLid\n";
  const std::string open = "tap " + kDialog + "/Panel/OpenLid\nwait 1\n";
  const std::string door = "enter game\ntap " + kRooms + "Room_01/DoorZoom\ntap " + Slot(0) + "\ntap " + kRooms +
                           "Room_01_01/Lock\n";
  return {
      {"first start", "", ""},
      {"pick up", toShelf + "tap " + kArrows + "BackArrow\n", "tap " + kRooms + "Room_02/Tin\n"},
      {"use with a gift", tin + coin, useCoin},
      {"use in the close-up", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin, pry},
      {"transformation", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin + pry, open},
      {"use with a flag", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin + pry + open, door},
  };
}

// Runs before+tap in a child that exits after the k-th write of the tap;
// returns the child's exit code (0: stopped at k, 3: the tap wrote fewer).
int RunCut(const std::filesystem::path& dir, const TapCase& c, int k, const std::function<void(Session&)>& prepare) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    {
      Session s(dir, /*load=*/false);
      int writes = 0;
      auto cut = [&](std::string_view) {
        if (++writes == k) ::_exit(0);
      };
      if (c.tap.empty()) s.driver.GetEngine().Saves().SetWriteObserver(cut);
      s.driver.Load("scenes/teststage.yaml");
      if (!c.tap.empty()) {
        if (prepare) prepare(s);
        s.driver.Script(c.before);
        s.driver.GetEngine().Saves().SetWriteObserver(cut);
        s.driver.Script(c.tap);
      }
    }
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

void CheckEveryCut(const TapCase& c, const std::function<void(Session&)>& prepare = {}) {
  int cuts = 0;
  for (int k = 1; k < 20; ++k) {
    const auto dir = TempDir("save_order");
    const int code = RunCut(dir, c, k, prepare);
    if (code == 3) break;  // the tap finished before write k: every cut seen
    ASSERT_EQ(code, 0) << c.name << " cut after write " << k;
    ++cuts;
    Session s(dir);
    EXPECT_TRUE(Finish(s)) << c.name << ": stuck after a stop after write " << k;
    std::filesystem::remove_all(dir);
  }
  EXPECT_GE(cuts, 2) << c.name << " writes more than once";
}

TEST(GameSaveOrder, EveryCutOfEveryMultiWriteTapLeavesTheStageFinishable) {
  for (const TapCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CheckEveryCut(c);
  }
}

TEST(GameSaveOrder, FullInventoryGiftCutsLeaveTheStageFinishable) {
  const std::string tin = "enter game\n" + kRight + Pick("Room_02/Tin");
  const std::string coin = "tap " + kRooms + "Room_02/ShelfZoom\n" + Pick("Room_02_01/Coin") + "tap " + kArrows +
                           "BackArrow\n";
  // Four items of no use here first: tin and coin fill slots 4 and 5, so the
  // gift must take the coin's own slot.
  TapCase c{"full inventory gift", tin + coin,
            "tap " + kArrows + "RightArrow\ntap " + Slot(5) + "\ntap " + kRooms + "Room_03/CoinSlot\n"};
  CheckEveryCut(c, [](Session& s) {
    s.driver.Script("enter game");
    for (int n : {20, 21, 22, 23}) s.items().AddItem(game::Item(n));
  });
}

TEST(GameSaveOrder, FinishDetectsALostItem) {
  Session s;
  s.driver.Script("enter game");
  s.data().SaveItemStatus(kTin, game::ItemStatus::Used);  // used up, key never given
  EXPECT_FALSE(Finish(s));
}

}  // namespace
