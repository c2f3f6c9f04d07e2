// 施工体制台帳, left half, on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/fields.h"
#include "print/forms/forms.h"
#include "sheet_fixture.h"

namespace {

const std::string kBlankDate = "令和　　年　　月　　日";

TEST(LedgerLeft, DrawsEveryRowOfItsTablesInOrder) {
  // The expected files list the grid and labels, the notes and the data rows
  // in table order with their fonts, for the filled and for an empty record.
  ExpectSameOps(DrawnOps(DrawLedgerLeft, FilledSheetChain()),
                ExpectedOps("ledger_left_filled.ops"));
  ExpectSameOps(DrawnOps(DrawLedgerLeft, TierChain{}), ExpectedOps("ledger_left_empty.ops"));
}

TEST(LedgerLeft, EmptyRecordPrintsOnlyBlankDatesAndBlankQualifications) {
  const auto ops = DrawnOps(DrawLedgerLeft, TierChain{});
  ASSERT_GT(ops.size(), 110u);
  // What follows the 100 ops of the grid and labels and the 10 note lines.
  const std::vector<std::string> data(ops.begin() + 110, ops.end());
  const std::vector<std::string> expected = {
      TextOp(8000, -3500, 9, kBlankDate), TextOp(8000, -4200, 9, kBlankDate),
      TextOp(2900, -6280, 9, kBlankDate), TextOp(2900, -6630, 9, kBlankDate),
      TextOp(7500, -6450, 9, kBlankDate), TextOp(6900, -10850, 9, " "),
      TextOp(6900, -11100, 9, " "),       TextOp(2150, -12150, 7, " "),
      TextOp(2150, -12300, 7, " "),       TextOp(6900, -12150, 7, " "),
      TextOp(6900, -12300, 7, " "),
  };
  EXPECT_EQ(data, expected);
}

struct ChoiceCase {
  int field;
  int value;
  std::vector<std::string> drawn;  // beyond an empty record's ops
};

TEST(LedgerLeft, ChoicesPrintTheirWordOrRingOnlyForOneAndTwo) {
  const ChoiceCase cases[] = {
      {nf::License1Authority, 1, {TextOp(4500, -3500, 9, "大臣")}},
      {nf::License1Authority, 2, {TextOp(4500, -3500, 9, "知事")}},
      {nf::License1Authority, 3, {}},
      {nf::License1Class, 1, {TextOp(5250, -3500, 9, "特")}},
      {nf::License1Class, 2, {TextOp(5150, -3500, 9, "一般")}},
      {nf::License1Class, -1, {}},
      {nf::License2Authority, 1, {TextOp(4500, -4200, 9, "大臣")}},
      {nf::License2Authority, 2, {TextOp(4500, -4200, 9, "知事")}},
      {nf::License2Class, 1, {TextOp(5250, -4200, 9, "特")}},
      {nf::License2Class, 2, {TextOp(5150, -4200, 9, "一般")}},
      {nf::License2Class, 3, {}},
      {nf::ChiefKind, 1, {"oval 850 -10700 400 -400"}},
      {nf::ChiefKind, 2, {"oval 1430 -10700 400 -400"}},
      {nf::ChiefKind, 3, {}},
      {nf::ChiefFullTime, 1, {"oval 2100 -10700 400 -400"}},
      {nf::ChiefFullTime, 2, {"oval 2100 -11000 600 -400"}},
      {nf::ChiefFullTime, 9, {}},
  };
  const auto empty = DrawnOps(DrawLedgerLeft, TierChain{});
  for (const ChoiceCase& c : cases) {
    TierChain chain;
    chain.company[0].num[c.field] = c.value;
    EXPECT_EQ(ExtraOps(DrawnOps(DrawLedgerLeft, chain), empty), c.drawn)
        << "num[" << c.field << "] = " << c.value;
  }
}

TEST(LedgerLeft, TradesWrapAtTwelveCharactersInThreeLines) {
  TierChain chain;
  chain.company[0].text[tf::License1Trades] = std::string(28, '1');
  chain.company[0].text[tf::License2Trades] = std::string(27, '1');  // not 28: no trades
  const std::vector<std::string> expected = {
      TextOp(2100, -3300, 9, "土建大左と石屋電管タ鋼筋"),
      TextOp(2100, -3500, 9, "舗し板ガ塗防内機熱通園井"),
      TextOp(2100, -3700, 9, "具水消清"),
  };
  EXPECT_EQ(ExtraOps(DrawnOps(DrawLedgerLeft, chain), DrawnOps(DrawLedgerLeft, TierChain{})),
            expected);
}

TEST(LedgerLeft, LongTextRunsOnUncut) {
  TierChain chain;
  const std::string content(80, 'W');  // 7200 twips from x 2400: past x 10800
  chain.company[0].text[tf::WorkContent] = content;
  EXPECT_EQ(ExtraOps(DrawnOps(DrawLedgerLeft, chain), DrawnOps(DrawLedgerLeft, TierChain{})),
            std::vector<std::string>{TextOp(2400, -5230, 9, content)});
}

TEST(LedgerLeft, DatesPrintInTheirEra) {
  TierChain chain;
  chain.company[0].num[nf::License1Date] = 20050401;
  chain.company[0].num[nf::ContractDate] = 20190501;
  const auto ops = DrawnOps(DrawLedgerLeft, chain);
  EXPECT_NE(std::find(ops.begin(), ops.end(), TextOp(8000, -3500, 9, "平成　17年　 4月　 1日")),
            ops.end());
  EXPECT_NE(std::find(ops.begin(), ops.end(), TextOp(7500, -6450, 9, "令和　 1年　 5月　 1日")),
            ops.end());
}

TEST(LedgerLeft, IsThePrimeContractorsForItselfAndItsFirstTier) {
  // Selecting the prime contractor puts it in slots 0 to 2 and a blank work
  // record in slot 3; a first-tier company goes to slot 3. Either way the
  // left half is the prime contractor's.
  CVoklatuDoc doc;
  FillChainDocument(doc);
  for (const char* id : {"1", "2"}) {
    const std::vector<TierChain> chain = BuildChainOfCompany(doc, id);
    ASSERT_EQ(chain.size(), 1u) << id;
    ExpectSameOps(DrawnOps(DrawLedgerLeft, chain[0]), ExpectedOps("ledger_left_filled.ops"));
  }
}

}  // namespace
