#pragma once
// Field values as the entry pages show them, as one line of UTF-8 text: dates
// in the era form, choices and flags by their labels, trades by their
// one-character names, qualifications by name. Free texts keep every byte
// (escaped_text.h). A value the pages cannot show (an odd number, a code
// outside the tables) is given as it is stored.
#include <cstdint>
#include <string>

inline constexpr char kFlagOnText[] = "○";       // a checked flag
inline constexpr char kNoTradesText[] = "なし";  // a trade row with no trade checked

std::string TextFieldText(int i, const std::string& value);
std::string NumFieldText(int i, std::int32_t value);
std::string ExtFieldText(const std::string& name, const std::string& value);
// A date number as "yyyy-mm-dd", "" for 0, the number itself when it is no date.
std::string DateIsoText(std::int32_t value);

bool IsCalendarDate(int year, int month, int day);
// 28 characters "0"/"1".
bool IsTradeFlags(const std::string& value);
