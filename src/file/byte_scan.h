#pragma once
// Byte scanning eight bytes at a time, for the project file's hot loops:
// its fields are mostly short, so a call per field into the C library costs
// more than the scan itself.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace byte_scan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// High bit set in each byte of word that equals b (exact for the lowest such
// byte; bytes above it may be flagged wrongly).
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char b) {
  const std::uint64_t x = word ^ (kOnes * b);
  return (x - kOnes) & ~x & kHighs;
}

inline std::uint64_t Load(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The first c in [p, end), or end.
inline const char* Find(const char* p, const char* end, char c) {
  for (; end - p >= 8; p += 8)
    if (std::uint64_t hit = BytesEqual(Load(p), static_cast<unsigned char>(c)))
      return p + std::countr_zero(hit) / 8;
  while (p != end && *p != c) ++p;
  return p;
}

// High bit set in exactly the bytes of word that equal b.
inline std::uint64_t BytesEqualExact(std::uint64_t word, unsigned char b) {
  constexpr std::uint64_t kLows = ~kHighs;
  const std::uint64_t x = word ^ (kOnes * b);
  return ~(((x & kLows) + kLows) | x | kLows);
}

// Stores the positions of the first c in [p, end), at most max of them, in
// out; returns how many it stored. One pass, with no branch per byte.
inline std::size_t FindAll(const char* p, const char* end, char c, const char** out,
                           std::size_t max) {
  std::size_t n = 0;
  const auto b = static_cast<unsigned char>(c);
  for (; end - p >= 8 && n < max; p += 8)
    for (std::uint64_t hit = BytesEqualExact(Load(p), b); hit != 0 && n < max; hit &= hit - 1)
      out[n++] = p + std::countr_zero(hit) / 8;
  for (; p != end && n < max; ++p)
    if (*p == c) out[n++] = p;
  return n;
}

// Copies n bytes, writing every TAB (when tabsToo), CR and LF as one space.
inline void CopyWithoutBreaks(char* dst, const char* src, std::size_t n, bool tabsToo) {
  std::memcpy(dst, src, n);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t word = Load(src + i);
    if ((BytesEqual(word, '\n') | BytesEqual(word, '\r') |
         (tabsToo ? BytesEqual(word, '\t') : 0)) == 0)
      continue;
    for (std::size_t k = i; k < i + 8; ++k)
      if (dst[k] == '\n' || dst[k] == '\r' || (tabsToo && dst[k] == '\t')) dst[k] = ' ';
  }
  for (; i < n; ++i)
    if (dst[i] == '\n' || dst[i] == '\r' || (tabsToo && dst[i] == '\t')) dst[i] = ' ';
}

}  // namespace byte_scan
