// A fast 64-bit hash of bytes, for cache keys and checksums of cached
// pixels (not for anything an attacker chooses: it is not cryptographic).
// Four independent lanes keep the multiplier busy, so megabytes of pixels
// hash in well under a millisecond. Chaining: pass one hash as the next
// call's seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {

inline std::uint64_t ContentHash(const void* data, std::size_t n, std::uint64_t seed = 0) {
  constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ull, k2 = 0xC2B2AE3D27D4EB4Full, k3 = 0x165667B19E3779F9ull;
  auto rotl = [](std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); };
  auto round = [&](std::uint64_t acc, std::uint64_t word) { return rotl(acc + word * k2, 31) * k1; };
  auto mix = [&](std::uint64_t h) {
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    h *= k3;
    return h ^ (h >> 32);
  };
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t a = seed + k1 + k2, b = seed + k2, c = seed, d = seed - k1;
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, p + i, 32);
    a = round(a, w[0]);
    b = round(b, w[1]);
    c = round(c, w[2]);
    d = round(d, w[3]);
  }
  std::uint64_t h = rotl(a, 1) + rotl(b, 7) + rotl(c, 12) + rotl(d, 18) + n * k3;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = rotl(h ^ round(0, w), 27) * k1 + k3;
  }
  for (; i < n; ++i) h = rotl(h ^ (p[i] * k3), 11) * k1;
  return mix(h);
}

}  // namespace eng
