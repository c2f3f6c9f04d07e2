// Every code page 932 character, both ways, against the table iconv made:
// each platform's codec gives the same bytes and the same refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "code_points.h"
#include "model/sjis.h"

namespace {

struct Cp932Table {
  std::map<std::string, std::string> decoded;  // cp932 hex -> UTF-8 hex
  std::map<char32_t, std::string> encoded;     // code point -> cp932 hex
};

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

Cp932Table ReadTable() {
  Cp932Table table;
  std::ifstream in(VOKLATU_TEST_DATA "/cp932_table.txt", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, key, value;
    fields >> kind >> key >> value;
    if (kind == "D") table.decoded[key] = value;
    if (kind == "E") table.encoded[static_cast<char32_t>(std::stoul(key, nullptr, 16))] = value;
  }
  return table;
}

}  // namespace

TEST(SjisTable, EveryByteSequenceDecodesAsIconvDoes) {
  const Cp932Table table = ReadTable();
  ASSERT_EQ(table.decoded.size(), 256u + 60u * 189u);
  int wrong = 0;
  for (const auto& [bytes, utf8] : table.decoded) {
    const std::string got = HexBytes(sjis::ToUtf8(FromHex(bytes)));
    if (got != utf8 && ++wrong <= 20) ADD_FAILURE() << bytes << ": " << got << ", iconv " << utf8;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(SjisTable, EveryCodePointEncodesOrIsRefusedAsIconvDoes) {
  const Cp932Table table = ReadTable();
  ASSERT_GT(table.encoded.size(), 7000u);
  int wrong = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    const bool ok = sjis::FromUtf8Exact(Utf8Of(c), bytes);
    const auto expected = table.encoded.find(c);
    const std::string want = expected == table.encoded.end() ? "refused" : expected->second;
    const std::string got = ok ? HexBytes(bytes) : "refused";
    if (got != want && ++wrong <= 20)
      ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": " << got << ", iconv "
                    << want;
  }
  EXPECT_EQ(wrong, 0);
}
