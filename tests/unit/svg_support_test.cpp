// Every shipped SVG stays within what the rasteriser draws (the list is
// engine/svg_support.h's).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/svg_support.h"
#include "engine/test_driver.h"

namespace {

// "line N: what" for each thing the rasteriser cannot draw.
std::vector<std::string> Unsupported(const std::string& svg) {
  std::vector<std::string> out;
  // Each entry carries its line number, so a caller only has to put a file name in front; an empty
  // list is what the tests read as drawable.
  for (const eng::SvgProblem& p : eng::UnsupportedSvg(svg)) out.push_back("line " + std::to_string(p.line) + ": " + p.what);
  return out;
}

struct SnippetCase {
  const char* what;
  const char* svg;
  bool drawable;
};

// The gradient rows differ in how coordinates are given: percentages, userSpaceOnUse and left-out
// coordinates pass, while x2='1' with no gradientUnits is a fraction of the bounding box and must
// be refused.
const SnippetCase kSnippets[] = {
    {"shapes, paths, strokes, opacity",
     "<svg><rect x='1' y='1' width='5' height='5' fill='#fff' opacity='0.5'/><path d='M0 0L4 4' stroke='#000'/></svg>", true},
    {"class style", "<svg><style>.a{fill:#f00}</style><circle class='a' cx='5' cy='5' r='3'/></svg>", true},
    {"gradient in percentages", "<svg><linearGradient id='g' x1='0%' x2='100%'/></svg>", true},
    {"gradient in user space", "<svg><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' x2='80'/></svg>", true},
    {"gradient with default coordinates", "<svg><radialGradient id='g'/></svg>", true},
    {"text", "<svg><text x='1' y='1'>Hi</text></svg>", false},
    {"use", "<svg><circle id='c' r='2'/><use href='#c' x='5'/></svg>", false},
    {"clip path", "<svg><clipPath id='k'><rect width='2' height='2'/></clipPath><g clip-path='url(#k)'/></svg>", false},
    {"mask", "<svg><g mask='url(#m)'/></svg>", false},
    {"filter in a style", "<svg><g style='filter:url(#f)'/></svg>", false},
    {"bounding-box fraction", "<svg><linearGradient id='g' x1='0' y1='0' x2='1' y2='0'/></svg>", false},
};

TEST(SvgSupport, CheckerKnowsWhatTheRasteriserDraws) {
  for (const auto& c : kSnippets) {
    const auto problems = Unsupported(c.svg);
    // front() is reached only when there is a problem; on an empty vector it would be undefined.
    EXPECT_EQ(problems.empty(), c.drawable) << c.what << (problems.empty() ? "" : ": " + problems.front());
  }
}

TEST(SvgSupport, ProblemsNameTheirLine) {
  const auto problems = Unsupported("<svg>\n<rect width='2' height='2'/>\n\n<text>Hi</text>\n<g mask='url(#m)'/></svg>");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "line 4: <text> is not drawn");
  EXPECT_EQ(problems[1], "line 5: mask= on <g> is not drawn");
}

TEST(SvgSupport, EveryShippedSvgIsDrawable) {
  const auto assets = eng::SourceRoot() / "assets";
  // Stop here if the folder is missing, since the directory iterator below would throw.
  ASSERT_TRUE(std::filesystem::exists(assets)) << assets;
  std::string report;
  int files = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(assets)) {
    if (e.path().extension() != ".svg") continue;
    // A stage's puzzle chart (Graphviz's drawing, beside its design note) is
    // read by people, not drawn by the game.
    if (e.path().filename() == "chart.svg") continue;
    ++files;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    for (auto& p : Unsupported(ss.str()))
      report += std::filesystem::relative(e.path(), eng::SourceRoot()).string() + ":" + p + "\n";
  }
  // A walk that found no SVG would leave the report empty and pass, so at least one must have been
  // counted.
  EXPECT_GT(files, 0);
  EXPECT_EQ(report, "");
}

}  // namespace
