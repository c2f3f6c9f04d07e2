#include "model/field_text.h"

#include <cstdio>

#include "model/code_tables.h"
#include "model/era_dates.h"
#include "model/escaped_text.h"
#include "model/extension_fields.h"
#include "model/field_dictionary.h"
#include "model/sjis.h"

namespace {

std::string Printf(const char* pattern, int a, int b, int c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
  return buffer;
}

bool IsDateNumber(std::int32_t v) {
  return v >= 10000000 && IsCalendarDate(v / 10000, v / 100 % 100, v % 100);
}

}  // namespace

bool IsCalendarDate(int y, int m, int d) { return y >= 1 && d >= 1 && d <= DaysInMonth(y, m); }

bool IsTradeFlags(const std::string& v) {
  return v.size() == kTradeCount && v.find_first_not_of("01") == std::string::npos;
}

std::string DateIsoText(std::int32_t v) {
  if (v == 0) return {};
  if (IsDateNumber(v)) return Printf("%04d-%02d-%02d", v / 10000, v / 100 % 100, v % 100);
  return std::to_string(v);  // a number the date boxes keep as it is
}

std::string TextFieldText(int i, const std::string& v) {
  switch (TextFieldOf(i).kind) {
    case FieldKind::QualificationCode:
      if (const std::string name = QualificationName(v); !name.empty()) return Utf8(name);
      break;
    case FieldKind::QualificationSubCode:
      if (const std::string name = SubItemName(v); !name.empty()) return Utf8(name);
      break;
    case FieldKind::TradeFlags:
      if (IsTradeFlags(v)) {
        std::string labels;
        for (std::size_t k = 0; k < kTradeCount; ++k)
          if (v[k] == '1') labels += Utf8(TradeList()[k].label);
        return labels.empty() ? kNoTradesText : labels;
      }
      break;
    default:
      break;
  }
  return EscapedUtf8(v);
}

std::string NumFieldText(int i, std::int32_t v) {
  const NumFieldInfo& f = NumFieldOf(i);
  switch (f.kind) {
    case FieldKind::DateNumber:
      if (v == 0 || !IsDateNumber(v)) return {};
      if (SplitEraDate(v).eraIndex == EraBlank)
        return Printf("%d年%d月%d日", v / 10000, v / 100 % 100, v % 100);
      return Utf8(FormatEraDate(v));
    case FieldKind::ChoicePair:
      if (v == 0) return {};
      if (v == 1 || v == 2) return v == 1 ? f.firstOption : f.secondOption;
      break;
    case FieldKind::Flag:
      if (v == 0) return {};
      if (v == 1) return kFlagOnText;
      break;
    default:
      break;
  }
  return std::to_string(v);
}

std::string ExtFieldText(const std::string& name, const std::string& v) {
  const ExtFieldInfo* f = FindExtField(name);
  if (f && f->kind == ExtKind::Flag && v == "1") return kFlagOnText;
  return EscapedUtf8(v);
}
