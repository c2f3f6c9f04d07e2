#pragma once
// Reading an amount of yen as an office types it into 契約金額 (code page 932):
// digits half- or full-width, with commas, spaces, a yen sign before or 円
// after, and 億 / 万 as units ("1億2,000万円"). Anything else makes the text
// unreadable rather than guessed at.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class AmountStatus { Empty, Read, Unreadable };

struct YenAmount {
  AmountStatus status = AmountStatus::Empty;
  std::int64_t yen = 0;
};

YenAmount ParseYen(std::string_view cp932);

// "50,000,000" (ASCII).
std::string YenText(std::int64_t yen);
