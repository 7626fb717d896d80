/*
 * Keeps single bitmaps as compressed files in one directory, reached through a descriptor that the
 * constructor opens once. Write packs pixels and spans, seals them with a header and renames the
 * finished file into place; Read undoes those steps and gives null at the first check that fails.
 * Both build the file name with EntryName, so content and size alone select an entry. Prune alone
 * deletes entries, oldest modification time first, and relies on Read to renew that time.
 */
#include "sprite_disk_cache.h"

#include <SDL2/SDL_image.h>
#include <dirent.h>
#include <zstd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <fmt/format.h>
#include <vector>

#include "content_hash.h"

namespace eng {

namespace {

// Not a C string: there is no closing zero, so it is copied and compared as raw bytes over its
// sizeof.
constexpr char kMagic[8] = {'E', 'S', 'C', 'S', 'P', 'R', 'T', 1};
// Read demands an exact match, so a change to the header or to the packed layout needs a new
// number here: older entries then read as missing.
constexpr std::uint32_t kFormat = 2;
// Art is mostly flat colour: zstd's fastest level packs a room view a
// hundredfold and unpacks it at gigabytes a second.
constexpr int kPackLevel = 1;
// Bounds the arithmetic: 16384 x 16384 pixels of 4 bytes are 1 GiB, so even zstd's worst-case
// packed sizes fit the header's 32-bit fields.
constexpr int kMaxSide = 16384;
constexpr const char* kSuffix = ".sprite";
// A temporary file older than this was left by a writer that stopped.
constexpr std::time_t kStaleTemporarySeconds = 600;

// Written and read as raw memory, in the machine's own byte order, so the order and width of the
// fields are the file format.
struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t rasteriser;  // the SVG rasteriser's version: a new one draws anew
  std::uint64_t content;
  std::uint32_t w, h;
  std::uint64_t checksum;  // of the header (this field 0) and the packed bytes
  std::uint32_t pxBytes, spanBytes;  // the packed pixels and spans that follow
};
// 8 + 4 + 4 + 8 + 4 + 4 + 8 + 4 + 4 = 48 leaves no padding, whose bytes would otherwise enter the
// checksum with unsettled values.
static_assert(sizeof(Header) == 48);

// Asks the library loaded at run time, not the headers compiled against, so replacing the library
// alone already retires old entries. Version 2.6.3 gives 0x00020603.
std::uint32_t rasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return (static_cast<std::uint32_t>(v->major) << 16) | (static_cast<std::uint32_t>(v->minor) << 8) | v->patch;
}


// Spans as two 32-bit words a row: x0, and x1 with the opaque flag on top.
std::vector<std::uint32_t> packSpans(const Bitmap& b) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(b.h) * 2);
  for (int y = 0; y < b.h; ++y) {
    // A bitmap without exactly one span per row is stored with full-width rows that are not marked
    // opaque, which claims nothing about its pixels.
    const Bitmap::Span s = static_cast<int>(b.spans.size()) == b.h ? b.spans[y] : Bitmap::Span{0, b.w, false};
    out[2 * y] = static_cast<std::uint32_t>(s.x0);
    // x1 is at most kMaxSide, so the top bit is free for the flag: an opaque row ending at 100
    // becomes 0x80000064.
    out[2 * y + 1] = static_cast<std::uint32_t>(s.x1) | (s.opaque ? 0x80000000u : 0u);
  }
  return out;
}

// Takes the header by value, so clearing the field leaves the caller's copy alone. The header's
// hash goes into the hash of the packed bytes, and one number covers both.
std::uint64_t checksumOf(Header h, const void* packed, std::size_t n) {
  h.checksum = 0;
  return ContentHash(packed, n, ContentHash(&h, sizeof h));
}

// Unpacks exactly `want` bytes into `to`.
bool unpack(const char* from, std::size_t n, void* to, std::size_t want) {
  const std::size_t got = ZSTD_decompress(to, want, from, n);
  // Output longer than `want` is a zstd error; shorter output is not, hence the second test.
  return !ZSTD_isError(got) && got == want;
}

// read may deliver less than asked or be interrupted by a signal, so it loops until n bytes are
// in; the end of the file before that is a failure.
bool readAll(int fd, void* to, std::size_t n) {
  auto* p = static_cast<char*>(to);
  while (n) {
    const ssize_t got = ::read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const void* from, std::size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n) {
    const ssize_t put = ::write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

// Together with the process id this gives each Write its own temporary name, even when two threads
// store the same sprite.
std::atomic<unsigned> g_temporaries{0};

}  // namespace

// The hash is padded to 16 digits: content 0xab at 64 x 32 gives 00000000000000ab-64x32.sprite.
// Prune knows entries by this suffix.
std::string SpriteDiskCache::EntryName(std::uint64_t content, int w, int h) {
  return fmt::format("{:016x}-{}x{}{}", content, w, h, kSuffix);
}

SpriteDiskCache::SpriteDiskCache(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  // On failure this stays negative, and the methods that touch the disk test for that first. Files
  // are named relative to this descriptor, not by path.
  dirFd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SpriteDiskCache::~SpriteDiskCache() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

bool SpriteDiskCache::Has(std::uint64_t content, int w, int h) const {
  struct stat st {};
  return dirFd_ >= 0 && ::fstatat(dirFd_, EntryName(content, w, h).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(st.st_mode);
}

std::shared_ptr<Bitmap> SpriteDiskCache::Read(std::uint64_t content, int w, int h) const {
  // Comes before the size arithmetic below, which relies on positive sides of bounded length.
  if (dirFd_ < 0 || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  const std::string name = EntryName(content, w, h);
  const int fd = ::openat(dirFd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // 4 bytes a pixel and two 32-bit words a row: 100 x 50 gives 20000 and 400 bytes.
  const std::size_t pxRaw = static_cast<std::size_t>(w) * h * 4, spanRaw = static_cast<std::size_t>(h) * 8;
  std::shared_ptr<Bitmap> b;
  struct stat st {};
  Header head{};
  std::string packed;
  // Each test relies on those before it: the header is read only when the file is longer than one,
  // and the two packed sizes must add up to the file's length and stay within zstd's bounds before
  // memory is reserved for them.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > sizeof head &&
      readAll(fd, &head, sizeof head) && std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 &&
      head.format == kFormat && head.rasteriser == rasteriserVersion() && head.content == content &&
      head.w == static_cast<std::uint32_t>(w) && head.h == static_cast<std::uint32_t>(h) &&
      static_cast<std::size_t>(st.st_size) == sizeof head + head.pxBytes + head.spanBytes &&
      head.pxBytes <= ZSTD_compressBound(pxRaw) && head.spanBytes <= ZSTD_compressBound(spanRaw)) {
    packed.resize(head.pxBytes + head.spanBytes);
    auto out = std::make_shared<Bitmap>();
    out->w = w;
    out->h = h;
    out->px.resize(static_cast<std::size_t>(w) * h);
    std::vector<std::uint32_t> spans(static_cast<std::size_t>(h) * 2);
    // The checksum is compared before anything is unpacked, so damaged data does not reach zstd.
    if (readAll(fd, packed.data(), packed.size()) && checksumOf(head, packed.data(), packed.size()) == head.checksum &&
        unpack(packed.data(), head.pxBytes, out->px.data(), pxRaw) &&
        unpack(packed.data() + head.pxBytes, head.spanBytes, spans.data(), spanRaw)) {
      out->spans.resize(static_cast<std::size_t>(h));
      bool sane = true;
      for (int y = 0; y < h && sane; ++y) {
        // A span must satisfy 0 <= x0 <= x1 <= w. One bad row drops the whole entry, even when its
        // checksum matched.
        const int x0 = static_cast<int>(spans[2 * y]), x1 = static_cast<int>(spans[2 * y + 1] & 0x7FFFFFFFu);
        sane = x0 >= 0 && x0 <= x1 && x1 <= w;
        out->spans[y] = {x0, x1, (spans[2 * y + 1] & 0x80000000u) != 0};
      }
      if (sane) b = std::move(out);
    }
  }
  // A read renews the entry's place among the recently used (Prune).
  if (b) ::futimens(fd, nullptr);
  ::close(fd);
  return b;
}

bool SpriteDiskCache::Write(std::uint64_t content, const Bitmap& b) const {
  // Read derives the unpacked size from w and h alone, so a bitmap whose pixel count differs could
  // not be read back.
  if (dirFd_ < 0 || b.w <= 0 || b.h <= 0 || b.w > kMaxSide || b.h > kMaxSide ||
      b.px.size() != static_cast<std::size_t>(b.w) * b.h)
    return false;
  const std::vector<std::uint32_t> spans = packSpans(b);
  const std::size_t pxRaw = b.px.size() * 4, spanRaw = spans.size() * 4;
  // Room for both worst cases: whatever the pixels take, the spans packed behind them still have
  // their full bound.
  std::string packed(ZSTD_compressBound(pxRaw) + ZSTD_compressBound(spanRaw), '\0');
  const std::size_t pxBytes = ZSTD_compress(packed.data(), ZSTD_compressBound(pxRaw), b.px.data(), pxRaw, kPackLevel);
  if (ZSTD_isError(pxBytes)) return false;
  const std::size_t spanBytes =
      ZSTD_compress(packed.data() + pxBytes, packed.size() - pxBytes, spans.data(), spanRaw, kPackLevel);
  if (ZSTD_isError(spanBytes)) return false;
  packed.resize(pxBytes + spanBytes);

  Header head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.format = kFormat;
  head.rasteriser = rasteriserVersion();
  head.content = content;
  head.w = static_cast<std::uint32_t>(b.w);
  head.h = static_cast<std::uint32_t>(b.h);
  head.pxBytes = static_cast<std::uint32_t>(pxBytes);
  head.spanBytes = static_cast<std::uint32_t>(spanBytes);
  // Must come last: the checksum covers the other header fields as well as the packed bytes.
  head.checksum = checksumOf(head, packed.data(), packed.size());

  const std::string name = EntryName(content, b.w, b.h);
  // The leading dot and the .tmp ending keep a half-written file from being counted as an entry by
  // Prune.
  const std::string tmp = fmt::format(".{}.{}.{}.tmp", name, static_cast<long>(::getpid()), ++g_temporaries);
  // Exclusive and without following links: nothing outside the directory
  // can be written, whatever was planted under these names.
  const int fd = ::openat(dirFd_, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, &head, sizeof head) && writeAll(fd, packed.data(), packed.size());
  // close stands first so that it runs even after a failed write; an error it reports also spoils
  // the entry.
  ok = ::close(fd) == 0 && ok;
  // The rename replaces the directory entry, so a link planted under the
  // entry's own name is replaced, not followed.
  if (ok) ok = ::renameat(dirFd_, tmp.c_str(), dirFd_, name.c_str()) == 0;
  if (!ok) ::unlinkat(dirFd_, tmp.c_str(), 0);
  return ok;
}

void SpriteDiskCache::Prune(std::uintmax_t maxBytes) const {
  if (dirFd_ < 0) return;
  // A descriptor of its own: a dup would share the read position with
  // another prune's.
  const int fd = ::openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return;
  }
  struct Entry {
    std::string name;
    std::time_t mtime;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  const std::time_t now = std::time(nullptr);
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    struct stat st {};
    // Another process may remove a file between the listing and this call; such a file is passed
    // over.
    if (::fstatat(dirFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool entry = name.size() > std::strlen(kSuffix) && name.front() != '.' &&
                       name.compare(name.size() - std::strlen(kSuffix), std::string::npos, kSuffix) == 0;
    // Temporary files still young enough to be in use are neither removed nor counted in the
    // total.
    const bool temporary = name.front() == '.' && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
    if (temporary && now - st.st_mtime > kStaleTemporarySeconds) {
      ::unlinkat(dirFd_, name.c_str(), 0);
    } else if (entry) {
      entries.push_back({name, st.st_mtime, static_cast<std::uintmax_t>(st.st_size)});
      total += static_cast<std::uintmax_t>(st.st_size);
    }
  }
  ::closedir(d);
  if (total <= maxBytes) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.mtime < b.mtime; });
  for (const Entry& e : entries) {
    if (total <= maxBytes) break;
    // Only a successful removal lowers the total. With sizes 40, 30 and 50 from oldest to newest
    // and a limit of 60, the total goes 120, 80, 50 and the newest stays.
    if (::unlinkat(dirFd_, e.name.c_str(), 0) == 0) total -= e.bytes;
  }
}

}  // namespace eng
