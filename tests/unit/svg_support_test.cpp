// Every shipped SVG stays within what the rasteriser (SDL2_image's nanosvg)
// draws. It silently skips <text>, <use>, clip paths, masks, filters,
// embedded images and patterns, and misreads gradients whose coordinates are
// bounding-box fractions (x2="1" paints the whole shape in the last colour);
// such art looks right in a browser and wrong in the game.
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <set>
#include <sstream>

#include "engine/test_driver.h"

namespace {

// A small scanner rather than std::regex, whose recursion overflows the stack
// on long path data.
std::map<std::string, std::string> attributes(const std::string& tag) {
  std::map<std::string, std::string> out;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    const std::size_t nameStart = i;
    while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    const std::string name = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      ++i;
      continue;
    }
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char q = tag[i++];
    const std::size_t close = tag.find(q, i);
    if (close == std::string::npos) break;
    out[name] = tag.substr(i, close - i);
    i = close + 1;
  }
  return out;
}

// "line N: what" for each thing the rasteriser cannot draw.
std::vector<std::string> Unsupported(const std::string& svg) {
  static const std::set<std::string> kElements = {"text",   "tspan", "textPath", "use",   "symbol", "clipPath",
                                                  "mask",   "filter", "image",   "pattern", "foreignObject", "marker"};
  std::vector<std::string> out;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    std::size_t i = at + 1;
    if (i >= svg.size() || !std::isalpha(static_cast<unsigned char>(svg[i]))) continue;  // </x>, <!--, <?xml
    while (i < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[i])) || svg[i] == '-' || svg[i] == '_' || svg[i] == ':')) ++i;
    const std::string name = svg.substr(at + 1, i - at - 1);
    const std::size_t end = svg.find('>', i);
    const std::string rest = svg.substr(i, end == std::string::npos ? std::string::npos : end - i);
    const auto line = 1 + std::count(svg.begin(), svg.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    auto where = [&](const std::string& what) { out.push_back("line " + std::to_string(line) + ": " + what); };
    if (kElements.count(name)) where("<" + name + "> is not drawn");
    const auto attrs = attributes(rest);
    for (const char* a : {"clip-path", "mask", "filter"})
      if (attrs.count(a)) where(std::string(a) + "= on <" + name + "> is not drawn");
    if (auto s = attrs.find("style"); s != attrs.end())
      for (const char* a : {"clip-path", "mask", "filter"})
        if (s->second.find(a) != std::string::npos) where(std::string(a) + " in the style of <" + name + "> is not drawn");
    if (name == "linearGradient" || name == "radialGradient") {
      auto units = attrs.find("gradientUnits");
      if (units != attrs.end() && units->second == "userSpaceOnUse") continue;
      for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        auto v = attrs.find(a);
        if (v != attrs.end() && !v->second.empty() && v->second.back() != '%')
          where("<" + name + "> " + a + "=\"" + v->second + "\" is a bounding-box fraction; use a percentage or userSpaceOnUse");
      }
    }
  }
  return out;
}

struct SnippetCase {
  const char* what;
  const char* svg;
  bool drawable;
};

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
    EXPECT_EQ(problems.empty(), c.drawable) << c.what << (problems.empty() ? "" : ": " + problems.front());
  }
}

TEST(SvgSupport, EveryShippedSvgIsDrawable) {
  const auto assets = eng::SourceRoot() / "assets";
  ASSERT_TRUE(std::filesystem::exists(assets)) << assets;
  std::string report;
  int files = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(assets)) {
    if (e.path().extension() != ".svg") continue;
    ++files;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    for (auto& p : Unsupported(ss.str()))
      report += std::filesystem::relative(e.path(), eng::SourceRoot()).string() + ":" + p + "\n";
  }
  EXPECT_GT(files, 0);
  EXPECT_EQ(report, "");
}

}  // namespace
