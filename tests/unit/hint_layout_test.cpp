// Every hint page of every stage in the build list, in every shipped
// language: the hint and its answer lie inside the text area (clear of the
// title and the buttons), the answer below the hint, each box as tall as
// its measured text, no font below the readable floor.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log.h"
#include "engine/test_driver.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "game/core/original_manager.h"
#include "game/ui/hint_dialog.h"
#include "game/ui/stage_list.h"
#include "game/ui/text_manager.h"
#include "shipped_content.h"

namespace {

struct Box {
  float left, right, bottom, top;
};

Box box(const eng::Node& n) {
  const auto c = eng::ElementCorners(n);
  Box b{c[0].x, c[0].x, c[0].y, c[0].y};
  for (auto& p : c) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
  }
  return b;
}

constexpr float kSlack = 0.5f;
bool inside(const Box& in, const Box& out) {
  return in.left >= out.left - kSlack && in.right <= out.right + kSlack && in.bottom >= out.bottom - kSlack &&
         in.top <= out.top + kSlack;
}
bool apart(const Box& a, const Box& b) {
  return a.right <= b.left + kSlack || b.right <= a.left + kSlack || a.top <= b.bottom + kSlack ||
         b.top <= a.bottom + kSlack;
}

const std::string kPage = "/GameView/Game/Dialogs/HintDialog/Panel/";

// Why the laid-out text t overflows, or "".
std::string overflow(const eng::Text& t, const Box& area) {
  const eng::Node& n = t.GetNode();
  if (t.fontSize < game::HintDialog::MIN_FONT_SIZE) return fmt::format("size {} below the floor", t.fontSize);
  const float need = eng::MeasureText(t.text, t.fontSize, t.bold, n.size.x).height;
  if (need > n.size.y + kSlack) return fmt::format("{} high in a box of {}", need, n.size.y);
  if (!inside(box(n), area)) return "outside the text area";
  return {};
}

TEST(HintPages, EveryHintAndAnswerOfEveryStageFitsInEveryLanguage) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  const auto stages = game::FindStages();
  ASSERT_FALSE(stages.empty());
  std::vector<std::string> faults;
  int pages = 0;
  for (const auto& stage : stages) {
    d.Load(stage.scene);
    const game::OriginalManager* settings = game::OriginalManager::Find();
    ASSERT_NE(settings, nullptr) << stage.scene;
    const auto results = settings->HintResults();
    EXPECT_FALSE(results.empty()) << stage.scene << " lists no hint results";
    auto* dialog = d.Get<game::HintDialog>("/GameView/Game/Dialogs/HintDialog");
    ASSERT_NE(dialog, nullptr) << stage.scene;
    eng::Node* area = d.Find(kPage + "HintPage/TextArea");
    ASSERT_NE(area, nullptr);
    const Box areaBox = box(*area);
    // The area itself is clear of the title and of both buttons, with the
    // close button at either of its places.
    EXPECT_TRUE(apart(areaBox, box(*d.Find(kPage + "Title")))) << stage.scene;
    EXPECT_TRUE(apart(areaBox, box(*d.Find(kPage + "HintPage/AnswerButton")))) << stage.scene;
    eng::Node* close = d.Find(kPage + "HintPage/CloseButton");
    for (float x : {0.0f, 180.0f}) {
      close->position.x = x;
      EXPECT_TRUE(apart(areaBox, box(*close))) << stage.scene << " close button at x " << x;
    }
    auto* hint = d.Get<eng::Text>(kPage + "HintPage/HintText");
    auto* answer = d.Get<eng::Text>(kPage + "HintPage/AnswerText");
    const int hintSize = hint->fontSize, answerSize = answer->fontSize;  // as the scene has them
    for (const std::string& language : shipped::Languages()) {
      game::TextManager::langDir = "LocalizeText/" + stage.languageDir + "/";
      game::TextManager::Init(language);
      auto results18 = results;
      results18.push_back({18});  // the error page
      for (const auto& ids : results18) {
        const std::string h = game::TextManager::Get(ids.at(0));
        const std::string a = ids.size() > 1 ? game::TextManager::Get(ids[1]) : std::string();
        const std::string where = fmt::format("{} {} {}", stage.scene, language, fmt::join(ids, "+"));
        if (h.empty()) faults.push_back(where + ": no text for the hint");
        hint->text = h;
        answer->text = a;
        dialog->LayOut(h, a);
        ++pages;
        // A page that fits at the scene's sizes is shown at them.
        const float full = eng::MeasureText(h, hintSize, hint->bold, area->size.x).height +
                           (a.empty() ? 0 : game::HintDialog::ANSWER_GAP +
                                                eng::MeasureText(a, answerSize, answer->bold, area->size.x).height);
        if (full <= area->size.y && (hint->fontSize != hintSize || (!a.empty() && answer->fontSize != answerSize)))
          faults.push_back(where + ": stepped down although it fits");
        if (std::string why = overflow(*hint, areaBox); !why.empty()) faults.push_back(where + ": hint " + why);
        if (a.empty()) continue;
        if (std::string why = overflow(*answer, areaBox); !why.empty()) faults.push_back(where + ": answer " + why);
        if (box(answer->GetNode()).top > box(hint->GetNode()).bottom + kSlack)
          faults.push_back(where + ": the answer is not below the hint");
      }
    }
  }
  EXPECT_GT(pages, 0);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
