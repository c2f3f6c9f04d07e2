// 再下請負通知書, left half, on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/fields.h"
#include "model/sjis.h"
#include "print/forms/forms.h"
#include "sheet_fixture.h"

namespace {

std::vector<std::string> EmptyOps() { return DrawnOps(DrawNoticeLeft, TierChain{}); }

// Ops beyond an empty chain's for a chain whose only data is set by fill.
template <class Fill>
std::vector<std::string> ExtraFor(Fill fill) {
  TierChain chain;
  fill(chain);
  return ExtraOps(DrawnOps(DrawNoticeLeft, chain), EmptyOps());
}

std::string Repeat(const std::string& utf8, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += utf8;
  return s;
}

TEST(NoticeLeft, DrawsEveryRowOfItsTablesInOrder) {
  // The expected files list the grid and labels, the notes and the data rows
  // in table order with their fonts, for the filled chain and an empty one.
  ExpectSameOps(DrawnOps(DrawNoticeLeft, FilledSheetChain()),
                ExpectedOps("notice_left_filled.ops"));
  ExpectSameOps(EmptyOps(), ExpectedOps("notice_left_empty.ops"));
}

TEST(NoticeLeft, PrintsTheThreeCompaniesOfTheChain) {
  CVoklatuDoc doc;
  FillChainDocument(doc);
  // Third-tier C selected: B reports, A is its orderer, P the prime contractor.
  const std::vector<TierChain> third = BuildChainOfCompany(doc, "4");
  ASSERT_EQ(third.size(), 1u);
  ExpectSameOps(DrawnOps(DrawNoticeLeft, third[0]), ExpectedOps("notice_left_filled.ops"));

  // Second-tier B selected: A reports, and the prime contractor is both its
  // orderer and the prime contractor.
  const std::vector<TierChain> second = BuildChainOfCompany(doc, "3");
  ASSERT_EQ(second.size(), 1u);
  const auto ops = DrawnOps(DrawNoticeLeft, second[0]);
  const std::vector<std::string> names = {
      TextOp(1800, -2200, 9, "株式会社　青葉建設"),
      TextOp(6500, -4200, 9, "一次建設株式会社"),
      TextOp(2100, -4300, 9, "株式会社　青葉建設"),
  };
  std::vector<std::string> drawnNames;
  for (const std::string& op : ops)
    if (op.starts_with("text 1800 -2200 ") || op.starts_with("text 6500 -4200 ") ||
        op.starts_with("text 2100 -4300 "))
      drawnNames.push_back(op);
  EXPECT_EQ(drawnNames, names);
}

TEST(NoticeLeft, WrapsThePrimeContractorsNameInItsBox) {
  const std::string nineteen = Repeat("建", 19);  // 38 bytes: one full line
  struct Case {
    std::string name;
    std::vector<std::string> drawn;
  } cases[] = {
      {nineteen, {TextOp(2100, -4300, 9, nineteen)}},
      {nineteen + "設", {TextOp(2100, -4300, 9, nineteen), TextOp(2100, -4500, 9, "設")}},
      // Beyond 76 bytes nothing more is printed.
      {nineteen + nineteen + "株式",
       {TextOp(2100, -4300, 9, nineteen), TextOp(2100, -4500, 9, nineteen)}},
      // A double-byte character that would straddle byte 38 starts line 2.
      {std::string(37, 'A') + "建",
       {TextOp(2100, -4300, 9, std::string(37, 'A')), TextOp(2100, -4500, 9, "建")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtraFor([&](TierChain& chain) { chain.company[0].name = Sjis(c.name); }), c.drawn)
        << c.name;
}

TEST(NoticeLeft, WrapsTheAddressOverItsTwoUnderlines) {
  const std::string line = Repeat("町", 21);  // 42 bytes
  struct Case {
    std::string address;
    std::vector<std::string> drawn;
  } cases[] = {
      {line + "一", {TextOp(7000, -3000, 9, line), TextOp(7000, -3400, 9, "一")}},
      // More than 84 bytes: cut after the second line.
      {line + line + "丁目", {TextOp(7000, -3000, 9, line), TextOp(7000, -3400, 9, line)}},
      {std::string(41, '1') + "番",
       {TextOp(7000, -3000, 9, std::string(41, '1')), TextOp(7000, -3400, 9, "番")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtraFor([&](TierChain& chain) {
                chain.company[2].text[tf::CompanyAddress] = Sjis(c.address);
              }),
              c.drawn)
        << c.address;
}

TEST(NoticeLeft, ChoicesPrintTheirWordOrRingOnlyForOneAndTwo) {
  struct Case {
    int field;
    int value;
    std::vector<std::string> drawn;
  } cases[] = {
      {nf::License1Authority, 1, {TextOp(4500, -7600, 9, "大臣")}},
      {nf::License1Authority, 2, {TextOp(4500, -7600, 9, "知事")}},
      {nf::License1Authority, 3, {}},
      {nf::License1Class, 1, {TextOp(5250, -7600, 9, "特")}},
      {nf::License1Class, 2, {TextOp(5150, -7600, 9, "一般")}},
      {nf::License2Authority, 1, {TextOp(4500, -8300, 9, "大臣")}},
      {nf::License2Authority, 2, {TextOp(4500, -8300, 9, "知事")}},
      {nf::License2Class, 1, {TextOp(5250, -8300, 9, "特")}},
      {nf::License2Class, 2, {TextOp(5150, -8300, 9, "一般")}},
      {nf::License2Class, 4, {}},
      {nf::ChiefFullTime, 1, {"oval 2750 -11800 400 -400"}},
      {nf::ChiefFullTime, 2, {"oval 2750 -12100 600 -400"}},
      {nf::ChiefFullTime, 3, {}},
      // The prime contractor's choices are not the reporting company's.
      {nf::ChiefKind, 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtraFor([&](TierChain& chain) { chain.company[2].num[c.field] = c.value; }), c.drawn)
        << "num[" << c.field << "] = " << c.value;
  EXPECT_EQ(ExtraFor([](TierChain& chain) { chain.company[0].num[nf::License1Authority] = 1; }),
            std::vector<std::string>{});
}

TEST(NoticeLeft, EmptyRecordPrintsTheBlankDateForms) {
  const std::string blank = "令和　　年　　月　　日";
  const auto ops = EmptyOps();
  for (auto [x, y] :
       {std::pair{2900, -6080}, {2900, -6430}, {7500, -6250}, {8000, -7600}, {8000, -8300}})
    EXPECT_NE(std::find(ops.begin(), ops.end(), TextOp(x, y, 9, blank)), ops.end()) << x << y;
}

}  // namespace
