#pragma once
// What every numbered field of a CompanyRecord holds: its kind, which kind of
// company uses it and its default in a new record. The field numbers have
// names in fields.h.
#include <cstdint>
#include <string>

#include "model/company_record.h"

enum class FieldKind {
  FreeText,              // any text; "" = not given
  QualificationCode,     // three characters of the qualification table; "   " or "" = none
  QualificationSubCode,  // five characters of the sub-item table; "     " or "" = none
  QualificationNumber,   // holder's number, or the description when the code is "999"
  TradeFlags,            // 28 characters "0"/"1", one per trade of TradeList
  RankLetter,            // an entry of RankList, or "" when none is chosen
  DateNumber,            // yyyymmdd, 0 = no date
  ChoicePair,            // 0 neither, 1 the first option, 2 the second
  Flag,                  // 0 or 1
  Reserved,              // edited by nobody: kept, saved and loaded as it is
};

enum class CompanyKind { Both, Prime, Subcontractor, Nobody };

struct TextFieldInfo {
  FieldKind kind;
  CompanyKind usedBy;
  const char* primeDefault;  // UTF-8; "" when the field starts empty
  const char* subDefault;
  const char* label;  // UTF-8, short; "" for a reserved field
};

struct NumFieldInfo {
  FieldKind kind;
  CompanyKind usedBy;
  std::int32_t primeDefault;
  std::int32_t subDefault;
  const char* firstOption;   // UTF-8, for a choice pair: the option stored as 1
  const char* secondOption;  // stored as 2
  const char* label;         // UTF-8, short
};

const TextFieldInfo& TextFieldOf(int i);  // 0 <= i < kTextFieldCount
const NumFieldInfo& NumFieldOf(int i);    // 0 <= i < kNumFieldCount

// The label of a field (UTF-8); a reserved text field is named by its number
// ("予備32").
std::string TextFieldLabel(int i);
std::string NumFieldLabel(int i);

bool UsedBy(CompanyKind usedBy, int tier);
// Defaults of a new record of the tier (0 prime, else subcontractor); texts in
// code page 932.
const std::string& TextDefault(int i, int tier);
std::int32_t NumDefault(int i, int tier);
