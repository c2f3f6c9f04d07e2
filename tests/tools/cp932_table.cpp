// Writes the code page 932 table that tests/model/sjis_table_test.cpp checks
// each platform's codec against, from this system's codec (iconv on Linux):
//   build/tests/cp932_table > tests/data/cp932_table.txt
#include <cstdio>
#include <string>

#include "model/code_points.h"
#include "model/sjis.h"

// Prints both directions of the codec: first what bytes decode to, then which code points encode.
// All bytes are written as hex, so control characters and malformed sequences cannot break the
// table's lines.
int main() {
  std::printf(
      "# Code page 932 as glibc's iconv converts it (tests/tools/cp932_table.cpp).\n"
      "# D bytes utf8: decoding each single byte and each lead byte with 0x40-0xFC\n"
      "# E code-point bytes: every code point that encodes; all others are refused\n");
  for (int b = 0; b < 256; ++b) {
    const std::string bytes(1, static_cast<char>(b));
    std::printf("D %s %s\n", HexBytes(bytes).c_str(), HexBytes(sjis::ToUtf8(bytes)).c_str());
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // Lead bytes are not contiguous: single-byte half-width katakana lie between the two ranges.
    if (!sjis::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    // Trail bytes that form no valid pair, such as 0x7F, are included, so the table also records
    // how malformed input decodes.
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      std::printf("D %s %s\n", HexBytes(bytes).c_str(), HexBytes(sjis::ToUtf8(bytes)).c_str());
    }
  }
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are not characters and have no valid UTF-8 form.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    if (sjis::FromUtf8Exact(Utf8Of(c), bytes))
      std::printf("E %04x %s\n", static_cast<unsigned>(c), HexBytes(bytes).c_str());
  }
}
