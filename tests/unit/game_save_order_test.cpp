// Every tap of the test stage that changes several things, stopped before and
// after its write (the child process exits inside the store's write observer),
// then a restart on the same data: every item ever picked up must be held or
// used, and the stage still finishable.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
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

// Every item ever picked up is held (in a slot, Belonging) or used; "" when
// so, else the first item that is not.
std::string HeldOrUsed(Session& s) {
  for (int i = 0; i < game::DataManager::ITEM_NUM; ++i) {
    const auto item = static_cast<game::ItemTypes>(i);
    const game::ItemStatus st = s.data().GetItemStatus(item);
    const bool held = s.items().HaveItem(item);
    if (st == game::ItemStatus::Belonging && !held) return game::ItemName(item) + " was picked up but no slot holds it";
    if (held && st != game::ItemStatus::Belonging) return game::ItemName(item) + " is in a slot but not held";
  }
  return {};
}

struct TapCase {
  const char* name;
  std::string before;  // lines played normally
  std::string tap;     // the lines whose writes are cut; empty: the scene load
  std::function<void(Session&)> prepare = {};  // after the load, before `before`
  int writes = 1;      // durable writes of the tap
};

std::vector<TapCase> Cases() {
  const std::string toShelf = "enter game\n" + kRight + "tap " + kRooms + "Room_02/ShelfZoom\n";
  const std::string tin = "enter game\n" + kRight + Pick("Room_02/Tin");
  const std::string coin = "tap " + kRooms + "Room_02/ShelfZoom\n" + Pick("Room_02_01/Coin") + "tap " + kArrows +
                           "BackArrow\n";
  const std::string useCoin = "tap " + kArrows + "RightArrow\ntap " + Slot(1) + "\ntap " + kRooms + "Room_03/CoinSlot\n";
  const std::string zoomTin = "tap " + Slot(0) + "\ntap " + Slot(0) + "\n";
  const std::string pry = "tap " + Slot(1) + "\ntap " + kDialog + "/Panel/PryLid\n";
  const std::string open = "tap " + kDialog + "/Panel/OpenLid\nwait 1\n";
  const std::string door = "enter game\ntap " + kRooms + "Room_01/DoorZoom\ntap " + Slot(0) + "\ntap " + kRooms +
                           "Room_01_01/Lock\n";
  // Four items of no use here first: tin and coin fill slots 4 and 5, so the
  // gift must take the coin's own slot.
  auto fourSpares = [](Session& s) {
    s.driver.Script("enter game");
    for (int n : {20, 21, 22, 23}) s.items().AddItem(game::Item(n));
  };
  return {
      // The stage's defaults wait for its first change.
      {"first start", "", "", {}, 0},
      {"first change", "", "enter game\n" + kRight + "tap " + kRooms + "Room_02/Tin\n"},
      {"pick up", toShelf + "tap " + kArrows + "BackArrow\n", "tap " + kRooms + "Room_02/Tin\n"},
      {"use with a gift", tin + coin, useCoin},
      {"use in the close-up", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin, pry},
      {"transformation", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin + pry, open},
      {"use with a flag", tin + coin + useCoin + "wait 1\nenter game\n" + zoomTin + pry + open, door},
      {"use with neither flag nor gift", "enter game\ngo room Room_08_01\ntap " + Slot(0) + "\n",
       "tap " + kRooms + "Library/Room_08_01/Socket\n", [](Session& s) {
         s.driver.Script("enter game");
         s.items().AddItem(game::Item(12));
       }},
      {"full inventory gift", tin + coin, "tap " + kArrows + "RightArrow\ntap " + Slot(5) + "\ntap " + kRooms +
       "Room_03/CoinSlot\n", fourSpares},
  };
}

constexpr int kFinished = 10;  // child exit code: the tap ran whole, plus its writes

// Runs before+tap in a child that stops after the k-th write of the tap
// (k = 0: at the start of the tap) and exits 0 there; one that is not stopped
// exits kFinished + the number of writes of the tap.
int RunCut(const std::filesystem::path& dir, const TapCase& c, int k) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    Session s(dir, /*load=*/false);
    int writes = 0;
    auto cut = [&](std::string_view) {
      if (++writes == k) ::_exit(0);
    };
    if (c.tap.empty()) {
      if (k == 0) ::_exit(0);
      s.driver.GetEngine().Saves().SetWriteObserver(cut);
    }
    s.driver.Load("scenes/teststage.yaml");
    if (!c.tap.empty()) {
      if (c.prepare) c.prepare(s);
      s.driver.Script(c.before);
      if (k == 0) ::_exit(0);
      s.driver.GetEngine().Saves().SetWriteObserver(cut);
      s.driver.Script(c.tap);
    }
    ::_exit(kFinished + std::min(writes, 100));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A tap is one write (a first start none), and a stop before or after it
// leaves every item held or used and the stage finishable.
void CheckEveryCut(const TapCase& c) {
  const auto whole = TempDir("save_order");
  const int writes = RunCut(whole, c, -1) - kFinished;
  std::filesystem::remove_all(whole);
  EXPECT_EQ(writes, c.writes) << c.name << ": one tap, one write";
  for (int k = 0; k <= writes && k < 20; ++k) {
    const auto dir = TempDir("save_order");
    ASSERT_EQ(RunCut(dir, c, k), 0) << c.name << " cut after write " << k;
    Session s(dir);
    EXPECT_EQ(HeldOrUsed(s), "") << c.name << ": after a stop after write " << k;
    EXPECT_TRUE(Finish(s)) << c.name << ": stuck after a stop after write " << k;
    std::filesystem::remove_all(dir);
  }
}

TEST(GameSaveOrder, EveryTapIsOneWriteAndAStopOnEitherSideLosesNoItem) {
  for (const TapCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CheckEveryCut(c);
  }
}

// Inside a tap the game reads what the tap changed, while storage still holds
// the state before it (a stop there keeps none of the tap); the tap's end
// writes all of it at once.
TEST(GameSaveOrder, ATapIsReadBackAtOnceAndWrittenWholeWhenItEnds) {
  const auto dir = TempDir("save_order_tap");
  {
    Session s(dir);
    s.play("enter game\n" + kRight + Pick("Room_02/Tin") + "tap " + kRooms + "Room_02/ShelfZoom\n" +
           Pick("Room_02_01/Coin") + "tap " + kArrows + "BackArrow\n" + kRight + "tap " + Slot(1));
    auto* coinSlot = s.driver.Get<eng::Button>(kRooms + "Room_03/CoinSlot");
    ASSERT_NE(coinSlot, nullptr);
    bool looked = false;
    coinSlot->listeners.push_back([&] {
      looked = true;
      EXPECT_TRUE(s.data().UsedItem(kCoin));
      EXPECT_EQ(s.data().GetBelongingItem(1), kOpener);
      eng::SaveStore disk(dir);
      EXPECT_EQ(disk.GetInts("teststage", "item_status", {}).at(game::ToInt(kCoin)), 1) << "coin still held on disk";
      EXPECT_EQ(disk.GetInts("teststage", "item_belonging", {}).at(1), game::ToInt(kCoin));
    });
    int* writes = s.countWrites();
    ASSERT_EQ(s.driver.Tap(kRooms + "Room_03/CoinSlot"), "");
    EXPECT_TRUE(looked);
    EXPECT_EQ(*writes, 1) << "slot, two item states: one write";
  }
  Session again(dir);
  EXPECT_TRUE(again.data().UsedItem(kCoin));
  EXPECT_EQ(again.data().GetBelongingItem(1), kOpener);
  std::filesystem::remove_all(dir);
}

TEST(GameSaveOrder, TheChecksCatchALostItem) {
  Session s;
  s.driver.Script("enter game");
  s.data().SaveItemStatus(kTin, game::ItemStatus::Used);  // used up, key never given
  EXPECT_FALSE(Finish(s));
  s.data().SaveItemStatus(kCoin, game::ItemStatus::Belonging);  // picked up, in no slot
  EXPECT_NE(HeldOrUsed(s), "");
}

}  // namespace
