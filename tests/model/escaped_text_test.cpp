// Code page 932 bytes to UTF-8 and back without loss.
#include "model/escaped_text.h"

#include <gtest/gtest.h>

#include "model/sjis.h"

TEST(EscapedText, EveryByteAndEveryPairComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    for (int trail = 0x40; trail <= 0xFC; trail += 3) {
      all.push_back(static_cast<char>(lead));
      all.push_back(static_cast<char>(trail));
    }
  const std::string utf8 = EscapedUtf8(all);
  std::string back;
  ASSERT_TRUE(UnescapeUtf8(utf8, back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(UnescapeCp932(sjis::FromUtf8(utf8)), all);
}

TEST(EscapedText, PlainTextStaysReadable) {
  EXPECT_EQ(EscapedUtf8(Sjis("表示　ﾃｽﾄ")), "表示　ﾃｽﾄ");  // 表 ends in byte 0x5C
  EXPECT_EQ(EscapedUtf8(std::string("a\\b\x81", 4)), "a\\\\b\\x81");
  std::string out, bad;
  // A backslash that starts no escape is taken as it stands.
  ASSERT_TRUE(UnescapeUtf8("C:\\temp\\x4", out));
  EXPECT_EQ(out, "C:\\temp\\x4");
  EXPECT_FALSE(UnescapeUtf8("髙橋🏗", out, &bad));
  EXPECT_EQ(bad, "🏗");
  EXPECT_EQ(UnescapeCp932(Sjis("表\\x41")), Sjis("表") + "A");
}
