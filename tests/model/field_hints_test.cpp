// The hints of the entry boxes: one for every field a kind of company edits,
// none for the reserved fields or for the other kind's fields.
#include "model/field_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "model/extension_fields.h"
#include "model/field_dictionary.h"

namespace {

void ExpectHintExactlyWhenUsed(const char* hint, CompanyKind usedBy, int tier,
                               const std::string& what) {
  if (UsedBy(usedBy, tier)) {
    ASSERT_NE(hint, nullptr) << what << " tier " << tier;
    EXPECT_GT(std::string(hint).size(), 6u) << what;
    EXPECT_EQ(std::string(hint).find('\n'), std::string::npos) << what << ": one line";
  } else {
    EXPECT_EQ(hint, nullptr) << what << " tier " << tier;
  }
}

}  // namespace

TEST(FieldHints, EveryEditedFieldHasOneLineAndNoOtherHasAny) {
  for (int tier : {0, 1}) {
    for (int i = 0; i < kTextFieldCount; ++i)
      ExpectHintExactlyWhenUsed(TextFieldHint(i, tier), TextFieldOf(i).usedBy, tier,
                                "text[" + std::to_string(i) + "]");
    for (int i = 0; i < kNumFieldCount; ++i)
      ExpectHintExactlyWhenUsed(NumFieldHint(i, tier), NumFieldOf(i).usedBy, tier,
                                "num[" + std::to_string(i) + "]");
  }
  for (const ExtFieldInfo& field : ExtFields())
    EXPECT_NE(ExtFieldHint(field.name), nullptr) << field.name;
  EXPECT_EQ(ExtFieldHint("no.such.field"), nullptr);
  EXPECT_NE(CompanyNameHint(), nullptr);
  EXPECT_NE(ProjectNameHint(), nullptr);
}

TEST(FieldHints, TheFieldThatMeansTwoThingsSaysWhichForEachKind) {
  // text[39]: the prime contract office's address, or the subcontractor's own.
  EXPECT_NE(std::string(TextFieldHint(39, 0)), TextFieldHint(39, 1));
  EXPECT_NE(std::string(TextFieldHint(39, 1)).find("会社"), std::string::npos);
  // A subcontractor's representative is a subcontractor's field only.
  EXPECT_EQ(TextFieldHint(79, 0), nullptr);
  EXPECT_NE(TextFieldHint(79, 3), nullptr);
}
