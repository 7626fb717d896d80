// Every label that takes its words from the text tables fits its box, in
// every shipped language: the loading and stage-select scenes, every stage
// of the build list (title view, game view, their dialogs, hidden ones
// included) and the house-ad frames. The hint page lays itself out and has
// its own test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ad_network.h"
#include "engine/consent.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/test_driver.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/services/purchaser.h"
#include "game/ui/stage_list.h"
#include "game/ui/text_manager.h"
#include "shipped_content.h"

namespace {

constexpr float kSlack = 1.0f;

// Why text overflows the element of t, or "".
std::string overflow(const eng::Text& t, const std::string& text) {
  const eng::Node& n = t.GetNode();
  const eng::TextMetrics m = eng::MeasureText(text, t.fontSize, t.bold, n.size.x, t.wrap);
  if (m.height > n.size.y + kSlack) return fmt::format("{} lines, {} high in a box {} high", m.lines.size(), m.height, n.size.y);
  if (m.width > n.size.x + kSlack) return fmt::format("{} wide in a box {} wide", m.width, n.size.x);
  return {};
}

// The words a node shows from the tables, or nothing when it shows none.
std::optional<std::string> tableText(const eng::Node& n, const std::string& language) {
  if (auto* l = n.GetComponent<game::LocalizedText>()) return game::TextManager::Get(l->textId);
  if (n.GetComponent<game::StageNameText>()) {
    const std::string name = game::TextManager::Get(game::STAGE_NAME_TEXT_ID);
    const game::OriginalManager* o = game::OriginalManager::Find();
    return name.empty() && o ? o->GameTitle() : name;
  }
  return std::nullopt;
}

void collect(const eng::Node& n, const std::string& language, const std::string& where, std::vector<std::string>& faults,
             int& labels) {
  if (auto* t = n.GetComponent<eng::Text>())
    if (auto text = tableText(n, language)) {
      ++labels;
      if (std::string why = overflow(*t, *text); !why.empty())
        faults.push_back(fmt::format("{} {} {}: \"{}\" {}", where, language, n.Path(), *text, why));
    }
  for (auto& c : n.Children()) collect(*c, language, where, faults, labels);
}

TEST(Labels, EveryTableTextFitsItsBoxInEveryLanguage) {
  eng::Log::SetQuiet(true);
  std::vector<std::string> faults;
  int labels = 0;
  for (const std::string& language : shipped::Languages()) {
    eng::TestDriver d(eng::SourceRoot() / "assets");
    game::SaveStoreManager::Save(game::EscapeTextManager::SAVE_KEY_LANGUAGE, language,
                                 game::EscapeTextManager::SAVE_KEY_LANGUAGE);
    std::vector<std::string> scenes = {"scenes/loading.yaml", "scenes/stage_select.yaml"};
    for (const auto& stage : game::FindStages()) scenes.push_back(stage.scene);
    for (const std::string& scene : scenes) {
      d.Load(scene);
      d.Frames(1);
      for (eng::Node* root : d.GetEngine().RootsInDrawOrder()) collect(*root, language, scene, faults, labels);
      // The stage-select cards: names and the locked label, as filled.
      if (scene == "scenes/stage_select.yaml")
        for (int i = 1; i <= 10; ++i)
          if (auto* t = d.Get<eng::Text>(fmt::format("/StageSelect/Stage{:02d}/Label", i)))
            if (std::string why = overflow(*t, t->text); !why.empty())
              faults.push_back(fmt::format("{} {} card {}: \"{}\" {}", scene, language, i, t->text, why));
    }
    // The house-ad frames in this language.
    d.Frames(2);
    const eng::ads::HouseAdTexts& ad = eng::ads::AdNetwork::Get().Texts();
    struct Frame {
      const char* path;
      const std::string* text;
      int id;  // of the common table
    };
    const Frame frames[] = {
        {"/PhoneServices/Ads/Banner/Label", &ad.banner, 40},
        {"/PhoneServices/Ads/Interstitial/Title", &ad.interstitialTitle, 41},
        {"/PhoneServices/Ads/Interstitial/Body", &ad.interstitialBody, 40},
        {"/PhoneServices/Ads/Rewarded/Title", &ad.videoTitle, 42},
        {"/PhoneServices/Ads/Rewarded/Status", &ad.videoWatch, 43},
        {"/PhoneServices/Ads/Rewarded/Status", &ad.videoEarned, 44},
    };
    for (const Frame& f : frames) {
      auto* t = d.Get<eng::Text>(f.path);
      ASSERT_NE(t, nullptr) << f.path;
      EXPECT_EQ(*f.text, game::TextManager::Get(f.id)) << language << " " << f.path;
      if (std::string why = overflow(*t, *f.text); !why.empty())
        faults.push_back(fmt::format("ads {} {}: \"{}\" {}", language, f.path, *f.text, why));
    }
  }
  EXPECT_GT(labels, 50);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// No label of the shared screens keeps words of its own: each text element
// reads the tables (LocalizedText, StageNameText) or is one that code fills
// from them or with figures. The stage's rooms and close-up are its content.
TEST(Labels, EverySharedScreenTextComesFromTheTables) {
  eng::Log::SetQuiet(true);
  const std::vector<std::string> filledByCode = {
      "/StageSelect/Stage",                             // the grid: names and "coming soon"
      "/StageSelect/DonateDialog/Panel/Donate",         // the store's prices
      "/GameView/Game/Dialogs/HintDialog/Panel/HintPage/HintText",
      "/GameView/Game/Dialogs/HintDialog/Panel/HintPage/AnswerText",
      "/SaveNotice/Panel/Text",                         // cannot save / saved again
  };
  const std::vector<std::string> stageContent = {"/GameView/Game/GamePanel/Rooms", "/GameView/Game/ItemPanel/ItemDialog/Panel"};
  auto startsWithAny = [](const std::string& path, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return path.rfind(p, 0) == 0; });
  };
  std::vector<std::string> faults;
  int texts = 0;
  std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
    const std::string path = n.Path();
    if (startsWithAny(path, stageContent) || path.rfind("/PhoneServices", 0) == 0) return;
    if (n.GetComponent<eng::Text>()) {
      ++texts;
      const bool fromTables = n.GetComponent<game::LocalizedText>() || n.GetComponent<game::StageNameText>();
      if (!fromTables && !startsWithAny(path, filledByCode)) faults.push_back(path + ": \"" + n.GetComponent<eng::Text>()->text + "\"");
    }
    for (auto& c : n.Children()) walk(*c);
  };
  eng::TestDriver d(eng::SourceRoot() / "assets");
  std::vector<std::string> scenes = {"scenes/loading.yaml", "scenes/stage_select.yaml"};
  for (const auto& stage : game::FindStages()) scenes.push_back(stage.scene);
  for (const std::string& scene : scenes) {
    d.Load(scene);
    for (eng::Node* root : d.GetEngine().RootsInDrawOrder()) walk(*root);
  }
  EXPECT_GT(texts, 50);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// The phone's own dialogs that the game fills, the privacy consent and the
// store's purchase sheet, speak the player's language and fit.
TEST(Labels, ConsentDialogAndPurchaseSheetReadTheTables) {
  eng::Log::SetQuiet(true);
  std::vector<std::string> faults;
  for (const std::string& language : shipped::Languages()) {
    eng::TestDriver d(eng::SourceRoot() / "assets");
    game::SaveStoreManager::Save(game::EscapeTextManager::SAVE_KEY_LANGUAGE, language,
                                 game::EscapeTextManager::SAVE_KEY_LANGUAGE);
    d.GetEngine().GetSettings().Set("consent.applies", "true");
    struct Row {
      std::string path;
      int id;  // of the common table
    };
    auto check = [&](const std::vector<Row>& rows) {
      for (const Row& r : rows) {
        auto* t = d.Get<eng::Text>(r.path);
        if (!t) {
          faults.push_back(language + " " + r.path + ": not there");
          continue;
        }
        std::string want = game::TextManager::Get(r.id);
        if (std::size_t at = want.find('#'); r.id == 59 && at != std::string::npos)
          want = want.substr(0, at) + "1" + want.substr(at + 1);
        if (t->text.find(want) == std::string::npos || want.empty())
          faults.push_back(fmt::format("{} {}: \"{}\" is not text {} \"{}\"", language, r.path, t->text, r.id, want));
        if (std::string why = overflow(*t, t->text); !why.empty())
          faults.push_back(fmt::format("{} {}: \"{}\" {}", language, r.path, t->text, why));
      }
    };
    d.Load("scenes/loading.yaml");
    d.Frames(1);
    ASSERT_TRUE(eng::consent::ConsentDialog::Showing()) << language;
    const std::string consent = "/PhoneServices/Consent/Panel/";
    check({{consent + "Title", 47},
           {consent + "Section0/Heading", 48},
           {consent + "Section0/Description", 49},
           {consent + "Links/Link0/Label", 50},
           {consent + "Links/Link1/Label", 51},
           {consent + "Links/Link2/Label", 52},
           {consent + "Links/Link3/Label", 53},
           {consent + "Section0/Toggle/Label", 54},
           {consent + "Close/Label", 9}});
    eng::consent::ConsentDialog::SetToggle("GDPR_CONSENT", false);
    check({{consent + "Section0/Toggle/Label", 55}});
    eng::consent::ConsentDialog::Close();

    d.Load("scenes/stage_select.yaml");
    d.Find("/StageSelect/DonateDialog")->SetActive(true);
    d.Frames(2);  // start hook, then the store's answer
    auto* purchaser = d.Get<game::Purchaser>("/StageSelect/DonateDialog");
    ASSERT_NE(purchaser, nullptr);
    purchaser->BuyDonate1();
    ASSERT_TRUE(eng::store::StoreService::Get().DialogShowing()) << language;
    const std::string sheet = "/PhoneServices/PurchaseDialog/Panel/";
    check({{sheet + "Title", 56}, {sheet + "Body", 59}, {sheet + "Buy/Label", 57}, {sheet + "Cancel/Label", 58}});
    eng::store::StoreService::Get().Cancel();
  }
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
