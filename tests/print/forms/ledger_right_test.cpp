#include <gtest/gtest.h>

#include "print/forms/forms.h"
#include "right_half_records.h"
#include "sheet_fixture.h"

// The ledger's right half against expected ops files: one op per line, every
// grid row, label, note and data item of the half in drawing order with its
// font, at X = 0.

namespace {

using namespace right_half;

std::vector<std::string> LedgerRight(const CompanyRecord& company, int X) {
  return OpLines([&](FormCanvas& c) { DrawLedgerRight(c, ChainOf(company), X); });
}

// The op lines with every x moved by dx.
std::vector<std::string> Shifted(const std::vector<std::string>& lines, int dx) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const std::size_t kind = line.find(' '), x = line.find(' ', kind + 1);
    out.push_back(line.substr(0, kind + 1) + std::to_string(std::stoi(line.substr(kind + 1)) + dx) +
                  line.substr(x));
  }
  return out;
}

TEST(LedgerRight, MatchesExpectedOpsAtZeroAndEveryXMovesByTheOffset) {
  struct Case {
    const char* file;
    CompanyRecord company;
  };
  for (const Case& c :
       {Case{"ledger_right_full.ops", FullSubcontractor()}, Case{"ledger_right_empty.ops", {}}}) {
    SCOPED_TRACE(c.file);
    const auto atZero = LedgerRight(c.company, 0);
    ExpectSameOps(atZero, ExpectedOps(c.file));
    ExpectSameOps(LedgerRight(c.company, 11700), Shifted(atZero, 11700));
  }
}

TEST(LedgerRight, HeadingAndDateAtTheOffset) {
  EXPECT_EQ(LedgerRight({}, 0).front(), TextOp(800, -1500, 12, "<<下請負人に関する事項>>"));
  const auto onA3 = LedgerRight({}, 11700);
  EXPECT_EQ(onA3.front(), TextOp(12500, -1500, 12, "<<下請負人に関する事項>>"));
  EXPECT_EQ(onA3[5], TextOp(20500, -800, 9, "令和　　年　　月　　日"));
}

// With the prime contractor selected, slot 3 is a blank tier-0 record with the
// prime contractor's defaults: of its data only the site agent's two authority
// lines print; everything else is as for an empty record.
TEST(LedgerRight, BlankRecordOfSelectedPrimeContractor) {
  CompanyRecord blank;
  blank.tier = 0;
  InitNewCompany(blank, "2024030110000009");
  EXPECT_EQ(ExtraOps(LedgerRight(blank, 11700), LedgerRight({}, 11700)),
            (std::vector<std::string>{TextOp(14500, -7500, 9, "契約書第10条第2項に関する権限"),
                                      TextOp(14500, -7750, 9, "書面による")}));
}

}  // namespace
