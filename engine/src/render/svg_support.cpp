/*
 * Scans SVG source for features on fixed lists of names and reports each with its line, without
 * building a document tree. UnsupportedSvg goes from one '<' to the next, cuts out the element
 * name and the text up to '>', and has attributes turn that text into a map to test. Problems come
 * out in document order, and an empty result means that nothing listed was found.
 */
#include "engine/svg_support.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace eng {

namespace {

// A small scanner rather than std::regex, whose recursion overflows the stack
// on long path data.
std::map<std::string, std::string> attributes(std::string_view tag) {
  std::map<std::string, std::string> out;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    const std::size_t nameStart = i;
    while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    const std::string name(tag.substr(nameStart, i - nameStart));
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      ++i;
      continue;
    }
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value runs to the next quote of the same kind, so the other kind may stand inside it, as
    // in a="it's".
    const char q = tag[i++];
    const std::size_t close = tag.find(q, i);
    // An unclosed quote ends the scan; the attributes found before it are kept.
    if (close == std::string_view::npos) break;
    // When a name is repeated, the later value replaces the earlier one.
    out[name] = std::string(tag.substr(i, close - i));
    i = close + 1;
  }
  return out;
}

}  // namespace

std::vector<SvgProblem> UnsupportedSvg(std::string_view svg) {
  // Compared exactly, since XML names are case-sensitive: clipPath matches, clippath does not.
  static const std::set<std::string, std::less<>> kElements = {
      "text", "tspan", "textPath", "use", "symbol", "clipPath", "mask", "filter", "image", "pattern", "foreignObject", "marker"};
  std::vector<SvgProblem> out;
  int line = 1;
  std::size_t counted = 0;  // line holds the line of svg[counted]
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    std::size_t i = at + 1;
    if (i >= svg.size() || !std::isalpha(static_cast<unsigned char>(svg[i]))) continue;  // </x>, <!--, <?xml
    while (i < svg.size() &&
           (std::isalnum(static_cast<unsigned char>(svg[i])) || svg[i] == '-' || svg[i] == '_' || svg[i] == ':'))
      ++i;
    const std::string name(svg.substr(at + 1, i - at - 1));
    const std::size_t end = svg.find('>', i);
    const std::string_view rest = svg.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    // Counts only the line feeds since the last start tag, so the text is gone through once
    // however many tags it has. Tags skipped above leave `counted` alone, and their lines are
    // added at the next start tag.
    line += static_cast<int>(std::count(svg.begin() + static_cast<std::ptrdiff_t>(counted),
                                        svg.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    counted = at;
    auto problem = [&](const std::string& what) { out.push_back({line, what}); };
    if (kElements.count(name)) problem("<" + name + "> is not drawn");
    const auto attrs = attributes(rest);
    for (const char* a : {"clip-path", "mask", "filter"})
      if (attrs.count(a)) problem(std::string(a) + "= on <" + name + "> is not drawn");
    if (auto s = attrs.find("style"); s != attrs.end())
      for (const char* a : {"clip-path", "mask", "filter"})
        if (s->second.find(a) != std::string::npos) problem(std::string(a) + " in the style of <" + name + "> is not drawn");
    if (name == "linearGradient" || name == "radialGradient") {
      auto units = attrs.find("gradientUnits");
      // In user space plain numbers are ordinary coordinates, so there is nothing to report.
      // Without the attribute SVG measures a gradient against the bounding box, and the loop below
      // applies.
      if (units != attrs.end() && units->second == "userSpaceOnUse") continue;
      for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        auto v = attrs.find(a);
        // x1="0.5" is reported, x1="50%" is not.
        if (v != attrs.end() && !v->second.empty() && v->second.back() != '%')
          problem("<" + name + "> " + a + "=\"" + v->second +
                  "\" is a bounding-box fraction; use a percentage or userSpaceOnUse");
      }
    }
  }
  return out;
}

}  // namespace eng
