// PNG files of frames: 8-bit RGB from premultiplied ARGB pixels (taken as
// opaque), compressed at zlib's fastest level. Screenshots of a walk are
// written by the hundred, and the fastest level costs a few times less than
// the default for files about a third larger.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// Empty on success, else why not. stride is in pixels.
std::string WritePNG(const std::filesystem::path& file, const std::uint32_t* px, int w, int h, int stride);

}  // namespace eng
