// The app flow on the flow fixture: loading, consent, stage select, title.
#include <gtest/gtest.h>

#include "engine/ad_network.h"
#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/settings.h"
#include "engine/test_driver.h"

namespace {

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/flow");
  }
  std::string active() { return driver->GetEngine().Scenes().Active()->File(); }
  std::unique_ptr<eng::TestDriver> driver;
};

TEST_F(FlowTest, LoadingSceneGoesOnToStageSelect) {
  driver->Load("0");
  driver->Advance(1.0f);
  EXPECT_EQ(active(), "scenes/stage_select.yaml");
}

}  // namespace
