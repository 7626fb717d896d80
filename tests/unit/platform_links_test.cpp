// What the desktop opens for each link the game asks for: store pages (the
// review prompt, the maker's other apps, house ads) become the project's own
// page, web links open as they are, anything else is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/platform.h"

namespace {

struct Link {
  std::string asked;
  std::string opened;  // "" = refused
};

TEST(PlatformLinks, StorePagesOpenTheProjectsOwnPage) {
  const std::string home = ESCAPE_HOMEPAGE;
  const Link cases[] = {
      {"market://details?id=com.studio.escapecollection", home},
      {"market://search?q=escape", home},
      {"http://play.google.com/store/apps/dev?id=7130452816640393847", home},
      {"https://play.google.com/store/apps/details?id=other.app", home},
      {"https://apps.apple.com/developer/id1234567890", home},
      {"itms-apps://itunes.apple.com/app/id1", home},
      {"https://games.example.com/privacy", "https://games.example.com/privacy"},
      {"http://ja.example.com/page", "http://ja.example.com/page"},
      // Only a store's own pages count: a look-alike host is an ordinary link.
      {"https://play.google.com.evil.example/store/", "https://play.google.com.evil.example/store/"},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"https://a.example/x y", ""},
      {"", ""},
  };
  eng::Log::SetQuiet(true);
  for (const Link& c : cases) {
    eng::Platform p;
    const bool accepted = p.OpenURL(c.asked);
    EXPECT_EQ(accepted, !c.opened.empty()) << c.asked;
    EXPECT_EQ(p.LastOpenedAddress(), c.opened) << c.asked;
    EXPECT_EQ(p.LastOpenedURL(), accepted ? c.asked : "") << c.asked;
  }
  eng::Log::SetQuiet(false);
}

}  // namespace
