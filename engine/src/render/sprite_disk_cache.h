// Rasterised sprites kept on disk between runs, so that a second start
// draws without rasterising. One file per sprite and drawn size, named by
// the hash of the picture file's content and the size; it holds a header
// that repeats the key and a checksum, then the pixels and the row spans,
// packed with zstd. A file that is short, long, foreign, of another format or
// rasteriser, or whose checksum fails, reads as missing (and is written
// anew by the caller). Safe from several threads and processes at once:
// each entry is written to a temporary file of its own and renamed into
// place, never opened through a symbolic link. Nothing is synced: a cache
// entry lost to a power cut is rasterised again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/renderer.h"

namespace eng {

class SpriteDiskCache {
 public:
  // Creates dir when missing; Usable() tells whether that worked.
  explicit SpriteDiskCache(std::filesystem::path dir);
  ~SpriteDiskCache();
  SpriteDiskCache(const SpriteDiskCache&) = delete;
  SpriteDiskCache& operator=(const SpriteDiskCache&) = delete;

  bool Usable() const { return dirFd_ >= 0; }
  const std::filesystem::path& Dir() const { return dir_; }

  // Whether an entry of this content at w x h exists (not whether it is good).
  bool Has(std::uint64_t content, int w, int h) const;
  // The entry of this content at w x h, or null.
  std::shared_ptr<Bitmap> Read(std::uint64_t content, int w, int h) const;
  // Stores b as the entry of this content at its size; false on failure
  // (a full disk: the sprite is simply rasterised next time).
  bool Write(std::uint64_t content, const Bitmap& b) const;
  // Removes the entries used least recently (by modification time, which a
  // read renews) until at most maxBytes remain, and temporary files left by
  // a stopped writer.
  void Prune(std::uintmax_t maxBytes) const;

  static std::string EntryName(std::uint64_t content, int w, int h);

 private:
  std::filesystem::path dir_;
  int dirFd_ = -1;
};

}  // namespace eng
