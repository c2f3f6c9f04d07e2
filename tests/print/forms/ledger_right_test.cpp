#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "print/forms/forms.h"
#include "right_half_records.h"

// The ledger's right half against golden ops files: one op per line, every
// grid row, label, note and data item of the half in drawing order with its
// font. Set VOKLATU_UPDATE_GOLDEN=1 to rewrite them after a deliberate change.

namespace {

using namespace right_half;

std::vector<DrawOp> LedgerRightOps(const CompanyRecord& company, int X) {
  RecordingCanvas canvas;
  DrawLedgerRight(canvas, ChainOf(company), X);
  return canvas.Ops();
}

std::vector<std::string> Golden(const std::string& name, const std::vector<std::string>& actual) {
  const std::string path = std::string(VOKLATU_TEST_DATA) + "/forms/" + name;
  if (std::getenv("VOKLATU_UPDATE_GOLDEN")) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : actual) out << line << "\n";
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void ExpectSameLines(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    ASSERT_EQ(expected[i], actual[i]) << "op " << i + 1;
  EXPECT_EQ(expected.size(), actual.size());
}

struct GoldenCase {
  const char* file;
  CompanyRecord company;
};

std::vector<GoldenCase> GoldenCases() {
  return {{"ledger_right_full.ops", FullSubcontractor()}, {"ledger_right_empty.ops", {}}};
}

TEST(LedgerRight, MatchesGoldenOpsAtZeroAndEveryXMovesByTheOffset) {
  for (const auto& c : GoldenCases()) {
    SCOPED_TRACE(c.file);
    const auto atZero = LedgerRightOps(c.company, 0);
    ExpectSameLines(Golden(c.file, Lines(atZero)), Lines(atZero));
    EXPECT_EQ(LedgerRightOps(c.company, 11700), Shifted(atZero, 11700));
  }
}

TEST(LedgerRight, HeadingStartsAtTheOffset) {
  EXPECT_EQ(OpLine(LedgerRightOps({}, 0).front()),
            "text 800 -1500 12 \"<<下請負人に関する事項>>\"");
  EXPECT_EQ(OpLine(LedgerRightOps({}, 11700).front()),
            "text 12500 -1500 12 \"<<下請負人に関する事項>>\"");
  const auto date = LedgerRightOps({}, 11700)[5];
  EXPECT_EQ(OpLine(date), "text 20500 -800 9 \"令和　　年　　月　　日\"");
}

// With the prime contractor selected, slot 3 is a blank tier-0 record with the
// prime contractor's defaults: of its data only the site agent's two authority
// lines print; everything else is as for an empty record.
TEST(LedgerRight, BlankRecordOfSelectedPrimeContractor) {
  CompanyRecord blank;
  blank.tier = 0;
  InitNewCompany(blank, "2024030110000009");
  const auto empty = Lines(LedgerRightOps({}, 11700));
  EXPECT_EQ(ExtraLines(empty, Lines(LedgerRightOps(blank, 11700))),
            (std::vector<std::string>{"text 14500 -7500 9 \"契約書第10条第2項に関する権限\"",
                                      "text 14500 -7750 9 \"書面による\""}));
}

}  // namespace
