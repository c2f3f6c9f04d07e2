#include "check/yen_amount.h"

#include "model/sjis.h"

namespace {

constexpr std::int64_t kLimit = 999'999'999'999'999;  // far above any contract

// Code page 932 double-byte characters the reader knows, as byte pairs.
struct Glyphs {
  std::string fullZero = Sjis("０"), fullComma = Sjis("，"), ideographicComma = Sjis("、");
  std::string fullSpace = Sjis("　"), fullYen = Sjis("￥"), yen = Sjis("円");
  std::string man = Sjis("万"), oku = Sjis("億");
};

const Glyphs& G() {
  static const Glyphs glyphs;
  return glyphs;
}

bool Is(std::string_view text, std::size_t i, const std::string& glyph) {
  return text.compare(i, glyph.size(), glyph) == 0;
}

}  // namespace

YenAmount ParseYen(std::string_view text) {
  const Glyphs& g = G();
  std::int64_t total = 0;  // completed 億 and 万 groups
  std::int64_t group = 0;  // digits since the last unit
  bool digits = false, groupHasDigits = false, ended = false, sign = false;
  std::int64_t lastUnit = 0;  // 0 none yet; units must fall (億 before 万)
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = sjis::CharLength(text, i);
    int digit = -1;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (length == 2 && static_cast<unsigned char>(text[i]) == 0x82 &&
               static_cast<unsigned char>(text[i + 1]) >= 0x4F &&
               static_cast<unsigned char>(text[i + 1]) <= 0x58) {
      digit = static_cast<unsigned char>(text[i + 1]) - static_cast<unsigned char>(g.fullZero[1]);
    }
    if (digit >= 0) {
      if (ended) return {AmountStatus::Unreadable};
      group = group * 10 + digit;
      if (group > kLimit) return {AmountStatus::Unreadable};
      digits = groupHasDigits = true;
    } else if (c == ',' || c == ' ' || Is(text, i, g.fullComma) ||
               Is(text, i, g.ideographicComma) || Is(text, i, g.fullSpace)) {
      // separators and padding
    } else if ((c == '\\' || Is(text, i, g.fullYen)) && !digits) {
      sign = true;  // a yen sign before the amount
    } else if (Is(text, i, g.man) || Is(text, i, g.oku)) {
      const std::int64_t unit = Is(text, i, g.man) ? 10'000 : 100'000'000;
      if (!groupHasDigits || ended || (lastUnit != 0 && unit >= lastUnit))
        return {AmountStatus::Unreadable};
      if (group > 10'000'000) return {AmountStatus::Unreadable};
      if (lastUnit != 0 && group * unit >= lastUnit) return {AmountStatus::Unreadable};
      total += group * unit;
      group = 0;
      groupHasDigits = false;
      lastUnit = unit;
    } else if (Is(text, i, g.yen) && digits && !ended) {
      ended = true;
    } else {
      return {AmountStatus::Unreadable};
    }
    i += static_cast<std::size_t>(length);
  }
  if (!digits) return {sign ? AmountStatus::Unreadable : AmountStatus::Empty};
  if (lastUnit != 0 && group >= lastUnit) return {AmountStatus::Unreadable};  // "1万20000"
  return {AmountStatus::Read, total + group};
}

std::string YenText(std::int64_t yen) {
  std::string digits = std::to_string(yen < 0 ? -yen : yen);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return yen < 0 ? "-" + out : out;
}
