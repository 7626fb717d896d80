// What a start of Lark writes: on the app's very first start the language
// choice (a file of its own, kept from then on whatever the system
// language becomes) when the scene loads, and the stage file once, with
// Start; the stage's defaults wait for that write. A later start, to the
// game view and back, writes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/test_driver.h"
#include "game/core/data_manager.h"
#include "game/ui/game_manager.h"

namespace {

namespace fs = std::filesystem;

TEST(LarkStartSaves, AFirstStartWritesEachFileOnceALaterStartNothing) {
  eng::Log::SetQuiet(true);
  const fs::path dir = fs::temp_directory_path() / ("lark_start_saves_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* button : {"/TitleView/Title/StartButton", "/TitleView/Title/ContinueButton"}) {
    SCOPED_TRACE(button);
    const bool first = std::string(button).find("Start") != std::string::npos;
    eng::TestDriver d(eng::SourceRoot() / "assets", dir);
    std::vector<std::string> written;
    d.GetEngine().Saves().SetWriteObserver([&](std::string_view f) { written.emplace_back(f); });
    d.Load("scenes/lark.yaml");
    d.Advance(0.7f);  // the title's fade-in
    EXPECT_EQ(written, first ? std::vector<std::string>{"selected_language"} : std::vector<std::string>{});
    ASSERT_EQ(d.Tap(button), "");
    d.Advance(1);
    EXPECT_TRUE(game::GameManager::Instance().IsGameActive());
    EXPECT_EQ(written, first ? (std::vector<std::string>{"selected_language", "lark"}) : std::vector<std::string>{});
    EXPECT_TRUE(game::DataManager::Instance().LoadGameStarted());
  }
  eng::SaveStore disk(dir);
  EXPECT_TRUE(disk.GetBool("lark", "is_data_created", false));
  EXPECT_EQ(disk.GetInts("lark", "item_belonging", {}).size(), 6u);
  fs::remove_all(dir);
}

}  // namespace
