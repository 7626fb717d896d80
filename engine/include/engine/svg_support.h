// What the rasteriser (SDL2_image's nanosvg) cannot draw. It silently skips
// <text>, <use>, clip paths, masks, filters, embedded images and patterns,
// and misreads gradients whose coordinates are bounding-box fractions
// (x2="1" paints the whole shape in the last colour): such art looks right
// in a browser and wrong in the game. The art checks of the tests, the stage
// checker and svg_preview all ask here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SvgProblem {
  int line = 0;      // 1-based line of the element
  std::string what;  // "<text> is not drawn"
};

std::vector<SvgProblem> UnsupportedSvg(std::string_view svg);

}  // namespace eng
