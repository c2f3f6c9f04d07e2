#include "model/extension_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "model/sjis.h"

TEST(ExtensionFields, DictionaryNamesAreUniqueAsciiAndFindable) {
  std::set<std::string> names;
  for (const ExtFieldInfo& f : ExtFields()) {
    SCOPED_TRACE(f.name);
    const std::string name = f.name;
    EXPECT_TRUE(names.insert(name).second);
    for (char c : name)
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_');
    EXPECT_EQ(FindExtField(name), &f);
    EXPECT_FALSE(std::string(f.label).empty());
    EXPECT_EQ(f.kind == ExtKind::Choice, !f.options.empty());
    if (f.kind == ExtKind::Text || f.kind == ExtKind::Digits || f.kind == ExtKind::Photo) {
      EXPECT_GT(f.length, 0);
    }
  }
  EXPECT_EQ(FindExtField("no.such.field"), nullptr);
}

TEST(ExtensionFields, SetKeepsPlaceAppendsNewAndRemovesOnEmpty) {
  CompanyRecord r;
  SetExt(r, "b", "1");
  SetExt(r, "a", "2");
  SetExt(r, "b", "3");
  ASSERT_EQ(r.ext.size(), 2u);
  EXPECT_EQ(r.ext[0].name, "b");
  EXPECT_EQ(r.ext[0].value, "3");
  SetExt(r, "b", "");
  ASSERT_EQ(r.ext.size(), 1u);
  EXPECT_EQ(ExtValue(r, "a"), "2");
  EXPECT_EQ(ExtValue(r, "b"), "");
  SetExt(r, "missing", "");  // removing what is not there changes nothing
  EXPECT_EQ(r.ext.size(), 1u);
}

TEST(ExtensionFields, SettingANameHeldTwiceKeepsOneValue) {
  for (const std::string value : {"", "new"}) {
    SCOPED_TRACE(value);
    CompanyRecord r;
    r.ext = {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}, {"a", "5"}};
    SetExt(r, "a", value);
    EXPECT_EQ(ExtValue(r, "a"), value);
    ASSERT_EQ(r.ext.size(), value.empty() ? 2u : 3u);
    EXPECT_EQ(r.ext.back().name, "c");
  }
}

TEST(ExtensionFields, ChoiceIndexAndFlag) {
  const ExtFieldInfo* health = FindExtField(xf::InsHealth);
  ASSERT_NE(health, nullptr);
  CompanyRecord r;
  EXPECT_EQ(ExtChoiceIndex(r, *health), -1);
  SetExt(r, xf::InsHealth, Sjis("適用除外"));
  EXPECT_EQ(ExtChoiceIndex(r, *health), 2);
  SetExt(r, xf::InsHealth, Sjis("その他"));
  EXPECT_EQ(ExtChoiceIndex(r, *health), -1);
  EXPECT_FALSE(ExtFlag(r, xf::Lic1Demolition));
  SetExt(r, xf::Lic1Demolition, "1");
  EXPECT_TRUE(ExtFlag(r, xf::Lic1Demolition));
}

TEST(ExtensionFields, NewCompanyStartsWithoutExtensionFields) {
  CompanyRecord r;
  SetExt(r, xf::CcusBusinessId, "1");
  InitNewCompany(r, "42");
  EXPECT_TRUE(r.ext.empty());
}
