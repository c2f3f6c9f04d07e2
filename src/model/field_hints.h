#pragma once
// One line for each entry box: what goes into the field, in words a site
// office uses. The entry boxes show it as their tooltip (with the box's byte
// limit) and the user's guide lists the same lines, so both say one thing.
#include <string_view>

// UTF-8 hints; nullptr for a field nobody edits (reserved) or a name the
// dictionary does not know. tier 0 is the prime contractor, else a
// subcontractor (the few fields that mean another thing for each say so).
const char* TextFieldHint(int i, int tier);  // 0 <= i < kTextFieldCount
const char* NumFieldHint(int i, int tier);   // 0 <= i < kNumFieldCount
const char* ExtFieldHint(std::string_view name);
// The company name (会社名) and the construction name of the project (工事名称
// in the prime contractor's dialog), which are not numbered fields.
const char* CompanyNameHint();
const char* ProjectNameHint();
