#include "file/byte_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// FindAll against a plain loop: every length and position around the
// eight-byte words, neighbouring and repeated bytes, bytes with the high bit
// (Shift-JIS lead and trail bytes), and the cap on how many it stores.
TEST(ByteScan, FindAllFindsWhatAPlainLoopFinds) {
  const std::string alphabet = std::string("\t\t\x81\t\x09\x08\x0a\x89\xff", 9) + "ab";
  for (std::size_t length = 0; length <= 40; ++length) {
    for (std::size_t seed = 0; seed < 30; ++seed) {
      std::string text;
      for (std::size_t k = 0; k < length; ++k)
        text += alphabet[(k * 7 + seed * 13 + k * k) % alphabet.size()];
      for (std::size_t max : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
        std::vector<const char*> expected;
        for (const char& c : text)
          if (c == '\t' && expected.size() < max) expected.push_back(&c);
        std::vector<const char*> found(max + 1);
        const std::size_t n =
            byte_scan::FindAll(text.data(), text.data() + text.size(), '\t', found.data(), max);
        found.resize(n);
        ASSERT_EQ(found, expected) << "length " << length << " seed " << seed << " max " << max;
      }
    }
  }
}
