/*
 * Each case draws the subcontractor block for an empty record and again for a record with one
 * field set, then compares only the lines the second drawing has on top of the first. Drawings are
 * compared as text lines that include the coordinates, so a wrong position fails as surely as a
 * wrong word. A table supplies the fields with their expected lines and runs against both kinds of
 * sheet, while the last test looks for the fixed wording of an unlicensed row.
 */
#include <gtest/gtest.h>

#include "print/forms/forms.h"
#include "right_half_records.h"
#include "sheet_fixture.h"

// What single fields add to the block of an empty record: the authority and
// class words, the rings, the trade lines, and long texts that are not cut.

namespace {

using namespace right_half;

// Expected lines carry absolute coordinates for this offset: the authority word at 16200 sits 4500
// to its right, so another value here means rewriting the table.
constexpr int X = 11700;

std::vector<std::string> BlockLines(const CompanyRecord& company, BlockSheet sheet) {
  return OpLines([&](FormCanvas& c) { SubcontractorBlock(c, company, X, sheet); });
}

// An empty added list means that the value must draw nothing, as with authority 3 or class -1. The
// plain function pointer accepts only lambdas without captures.
struct FieldCase {
  const char* what;
  void (*fill)(CompanyRecord&);
  std::vector<std::string> added;  // at X = 11700
};

std::vector<FieldCase> FieldCases() {
  return {
      {"licence 1 大臣",
       [](CompanyRecord& r) { r.num[nf::License1Authority] = 1; },
       {"text 16200 -5350 9 \"大臣\""}},
      {"licence 1 知事",
       [](CompanyRecord& r) { r.num[nf::License1Authority] = 2; },
       {"text 16200 -5350 9 \"知事\""}},
      {"licence 1 authority 3", [](CompanyRecord& r) { r.num[nf::License1Authority] = 3; }, {}},
      {"licence 1 特定",
       [](CompanyRecord& r) { r.num[nf::License1Class] = 1; },
       {"text 16850 -5350 9 \"特定\""}},
      {"licence 1 一般",
       [](CompanyRecord& r) { r.num[nf::License1Class] = 2; },
       {"text 16850 -5350 9 \"一般\""}},
      {"licence 1 class -1", [](CompanyRecord& r) { r.num[nf::License1Class] = -1; }, {}},
      {"licence 2 大臣",
       [](CompanyRecord& r) { r.num[nf::License2Authority] = 1; },
       {"text 16200 -6050 9 \"大臣\""}},
      {"licence 2 知事",
       [](CompanyRecord& r) { r.num[nf::License2Authority] = 2; },
       {"text 16200 -6050 9 \"知事\""}},
      {"licence 2 特定",
       [](CompanyRecord& r) { r.num[nf::License2Class] = 1; },
       {"text 16850 -6050 9 \"特定\""}},
      {"licence 2 一般",
       [](CompanyRecord& r) { r.num[nf::License2Class] = 2; },
       {"text 16850 -6050 9 \"一般\""}},
      {"licence 2 class 3", [](CompanyRecord& r) { r.num[nf::License2Class] = 3; }, {}},
      {"ring 専任",
       [](CompanyRecord& r) { r.num[nf::ChiefFullTime] = 1; },
       {"oval 14450 -8100 400 -400"}},
      {"ring 非専任",
       [](CompanyRecord& r) { r.num[nf::ChiefFullTime] = 2; },
       {"oval 14450 -8400 600 -400"}},
      {"no ring for 3", [](CompanyRecord& r) { r.num[nf::ChiefFullTime] = 3; }, {}},
      {"all 28 trades of licence 1 in three lines",
       [](CompanyRecord& r) { r.text[tf::License1Trades] = std::string(28, '1'); },
       {"text 13800 -5150 9 \"土建大左と石屋電管タ鋼筋\"",
        "text 13800 -5350 9 \"舗し板ガ塗防内機熱通園井\"", "text 13800 -5550 9 \"具水消清\""}},
      {"licence 2 flags all 0",
       [](CompanyRecord& r) { r.text[tf::License2Trades] = std::string(28, '0'); },
       {}},
      {"licence 1 flags of 27 characters",
       [](CompanyRecord& r) { r.text[tf::License1Trades] = std::string(27, '1'); },
       {}},
      {"long address on one line",
       [](CompanyRecord& r) {
         r.text[tf::CompanyAddress] =
             Sjis("北海道札幌市中央区北一条西二丁目一番地札幌市役所本庁舎内");
       },
       {"text 14700 -2750 9 \"北海道札幌市中央区北一条西二丁目一番地札幌市役所本庁舎内\""}},
      {"long name on one line",
       [](CompanyRecord& r) { r.name = Sjis("株式会社右原総合建設工業北日本支店第二工事部"); },
       {"text 13800 -2050 9 \"株式会社右原総合建設工業北日本支店第二工事部\""}},
  };
}

TEST(SubcontractorBlock, WhatEachFieldAddsToAnEmptyRecord) {
  for (BlockSheet sheet : {BlockSheet::Ledger, BlockSheet::Notice}) {
    // Drawn anew for each sheet, so whatever that sheet prints anyway drops out of the comparison
    // and one expected list serves both.
    const auto empty = BlockLines({}, sheet);
    for (const auto& c : FieldCases()) {
      SCOPED_TRACE(c.what);
      CompanyRecord record;
      c.fill(record);
      EXPECT_EQ(ExtraOps(BlockLines(record, sheet), empty), c.added);
    }
  }
}

// The licence rows keep their brackets, "第" and "号" when nothing is licensed.
TEST(SubcontractorBlock, LicenceRowsPrintTheirFrameWithoutTrades) {
  CompanyRecord record;
  record.text[tf::License2Trades] = std::string(28, '0');
  const auto lines = BlockLines(record, BlockSheet::Ledger);
  // The coordinates tie each line to the second licence row, and the count of exactly 1 also
  // catches a frame drawn twice.
  for (const char* frame : {"text 16600 -6050 9 \"（　　 －　 ）\"", "text 18000 -6050 9 \"第\"",
                            "text 19100 -6050 9 \"号\""})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), frame), 1) << frame;
}

}  // namespace
