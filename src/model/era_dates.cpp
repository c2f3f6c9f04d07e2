#include "model/era_dates.h"

#include <cstdio>

#include "model/decimal.h"
#include "model/sjis.h"

namespace {

struct Era {
  const char* name;     // UTF-8
  std::uint32_t first;  // first day as a date number
  int offset;           // Western year = era year + offset
};

// Newest first; a date belongs to the first era whose first day it reaches.
constexpr Era kEras[] = {
    {"令和", 20190501, 2018}, {"平成", 19890108, 1988}, {"昭和", 19261225, 1925},
    {"大正", 19120730, 1911}, {"明治", 18680909, 1867},
};
constexpr std::uint32_t kLastDayWithoutEra = 18680908;

const Era* EraOf(std::uint32_t date) {
  if (date <= kLastDayWithoutEra) return nullptr;
  for (const Era& era : kEras)
    if (date >= era.first) return &era;
  return nullptr;
}

std::string Format(std::int32_t date, const char* pattern, const char* blank) {
  const std::uint32_t v = static_cast<std::uint32_t>(date);
  const Era* era = EraOf(v);
  if (era == nullptr) return Sjis(blank);
  const std::uint32_t year = v / 10000;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, era->name, static_cast<int>(year) - era->offset,
                static_cast<int>((v % 10000) / 100), static_cast<int>(v % 100));
  return Sjis(buffer);
}

}  // namespace

const std::vector<std::string>& FullEraList() {
  static const std::vector<std::string> list = {"",           Sjis("令和"), Sjis("平成"),
                                                Sjis("昭和"), Sjis("大正"), Sjis("明治")};
  return list;
}

const std::vector<std::string>& ShortEraList() {
  static const std::vector<std::string> list = {"", Sjis("令和"), Sjis("平成")};
  return list;
}

EraDateParts SplitEraDate(std::int32_t date) {
  EraDateParts parts;
  if (date < 10000000 || date > 99999999) return parts;  // not eight digits
  const std::string text = std::to_string(date);
  parts.month = text.substr(4, 2);
  parts.day = text.substr(6, 2);
  const Era* era = EraOf(static_cast<std::uint32_t>(date));
  if (era == nullptr) {
    parts.year = text.substr(0, 4);
    return parts;
  }
  parts.eraIndex = static_cast<int>(era - kEras) + 1;
  parts.year = std::to_string(date / 10000 - era->offset);
  return parts;
}

std::int32_t JoinEraDate(const std::string& era, const std::string& year, const std::string& month,
                         const std::string& day) {
  if (year.empty() || month.empty() || day.empty()) return 0;
  std::int64_t y = ParseLeadingDecimal(year);
  for (const Era& e : kEras)
    if (era == Sjis(e.name)) y += e.offset;
  const std::int64_t value =
      y * 10000 + std::int64_t{ParseLeadingDecimal(month)} * 100 + ParseLeadingDecimal(day);
  return static_cast<std::int32_t>(value);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

DateProblem CheckEraDate(const std::string& era, const std::string& year, const std::string& month,
                         const std::string& day) {
  const int given = !year.empty() + !month.empty() + !day.empty();
  if (given == 0) return DateProblem::None;
  if (given < 3) return DateProblem::Incomplete;
  for (const std::string* part : {&year, &month, &day}) {
    if (part->size() > 4) return DateProblem::NotDigits;
    for (const char c : *part)
      if (c < '0' || c > '9') return DateProblem::NotDigits;
  }
  const int m = ParseLeadingDecimal(month), d = ParseLeadingDecimal(day);
  int y = ParseLeadingDecimal(year);
  const Era* chosen = nullptr;
  for (const Era& e : kEras)
    if (era == Sjis(e.name)) chosen = &e;
  if (chosen == nullptr) {
    if (year.size() != 4 || year[0] == '0') return DateProblem::WesternYear;
  } else {
    y += chosen->offset;
  }
  if (m < 1 || m > 12) return DateProblem::Month;
  if (d < 1 || d > DaysInMonth(y, m)) return DateProblem::Day;
  if (chosen != nullptr && EraOf(static_cast<std::uint32_t>(y * 10000 + m * 100 + d)) != chosen)
    return DateProblem::OutsideEra;
  return DateProblem::None;
}

std::string FormatEraDate(std::int32_t date) {
  return Format(date, "%s%2d年%2d月%2d日", "令和　年　月　日");
}

std::string FormatEraDateSpaced(std::int32_t date) {
  return Format(date, "%s　%2d年　%2d月　%2d日", "令和　　年　　月　　日");
}

std::string FormatBirthDate(std::int32_t date) {
  return Format(date, "%s%2d年%2d月%2d日", "　　年　　月　　日");
}
