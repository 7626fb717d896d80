/*
 * Turns a frame of packed 32-bit pixels into an RGB PNG and writes it to disk. The whole file is
 * built in memory first: signature, header chunk, one compressed data chunk, end chunk. Rows are
 * filtered and fed to zlib one at a time, top to bottom, since each is coded against the one
 * before. An empty string means success; otherwise the result is the error text.
 */
#include "png_writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace eng {

namespace {

// Most significant byte first, as PNG requires: 13 becomes 0, 0, 0, 13.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// Appends a chunk: length, type, data, CRC of type and data.
void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t n) {
  put32(out, static_cast<std::uint32_t>(n));
  // An offset, not a pointer, because the inserts below may reallocate the buffer. It is taken
  // after the length, which the CRC must not cover.
  const std::size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(n + 4))));
}

}  // namespace

std::string WritePNG(const std::filesystem::path& file, const std::uint32_t* px, int w, int h, int stride) {
  if (w <= 0 || h <= 0) return "cannot write " + file.string() + ": the frame is empty";
  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char ihdr[13];
  for (int i = 0; i < 4; ++i) {
    ihdr[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(w) >> (24 - 8 * i));
    ihdr[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(h) >> (24 - 8 * i));
  }
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 2;   // RGB
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // adaptive filters
  ihdr[12] = 0;  // not interlaced
  chunk(out, "IHDR", ihdr, sizeof ihdr);

  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return "cannot write " + file.string() + ": zlib refused to start";
  // The first row has none above it, so it is filtered against zeros.
  std::vector<unsigned char> row(1 + static_cast<std::size_t>(w) * 3), prev(row.size(), 0), filtered(row.size());
  std::vector<unsigned char> packed(deflateBound(&z, static_cast<uLong>(row.size() * h)) + 64);
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  for (int y = 0; y < h; ++y) {
    // The stride counts pixels, not bytes.
    const std::uint32_t* src = px + static_cast<std::size_t>(y) * stride;
    unsigned char* d = row.data() + 1;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x];
      // The top byte of the pixel is dropped, so alpha never reaches the file.
      d[3 * x] = static_cast<unsigned char>(p >> 16);
      d[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      d[3 * x + 2] = static_cast<unsigned char>(p);
    }
    // "Up" filter: a row like the one above becomes zeros, which the fast
    // level packs well and quickly (art is mostly flat colour).
    filtered[0] = 2;
    // Differences wrap modulo 256: 3 below 5 is stored as 254, and a decoder's 254 + 5 wraps back
    // to 3.
    for (std::size_t i = 1; i < row.size(); ++i) filtered[i] = static_cast<unsigned char>(row[i] - prev[i]);
    std::swap(prev, row);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    if (deflate(&z, y + 1 == h ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR || z.avail_in != 0) {
      deflateEnd(&z);
      return "cannot write " + file.string() + ": compression failed";
    }
  }
  const std::size_t packedSize = packed.size() - z.avail_out;
  deflateEnd(&z);
  chunk(out, "IDAT", packed.data(), packedSize);
  chunk(out, "IEND", nullptr, 0);

  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) return "cannot write " + file.string() + ": " + std::strerror(errno);
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // Closing flushes buffered bytes, so a full disk may only show up here.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) return "cannot write " + file.string() + ": " + std::strerror(errno);
  return {};
}

}  // namespace eng
