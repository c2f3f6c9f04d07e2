// 施工体系図: the drawing tables as ops for small projects, and the page and
// connector rules of the tree of boxes.
#include <gtest/gtest.h>

#include "model/fields.h"
#include "model/sjis.h"
#include "print/forms/forms.h"
#include "print/print_mode.h"
#include "tree_row_fixtures.h"

namespace {

std::vector<RecordedPage> Chart(const std::vector<FormRow>& rows, int pages) {
  return DrawPages(DrawOrgChartPage, PaperSize::A3, Orientation::Landscape, rows, pages);
}

// Box outlines of company boxes (3500 × 2500) on a page, as "x y".
std::vector<std::string> CompanyBoxes(const RecordedPage& page) {
  return BoxesOfSize(page, 3500, -2500);
}

const CompanyRecord P = FixtureCompany("100", "0", 0, "元請建設株式会社");
const CompanyRecord A = FixtureCompany("110", "100", 1, "一次工業");
const CompanyRecord A1 = FixtureCompany("111", "110", 2, "二次設備");
const CompanyRecord A1a = FixtureCompany("112", "111", 3, "三次電工");
const CompanyRecord A1a1 = FixtureCompany("113", "112", 4, "四次塗装");

TEST(OrgChart, PrimeContractorOnly) {
  // Title, header and the prime contractor's block, every row of the table in
  // order with the fields of the prime contractor; no boxes, no first-tier line.
  const auto pages = Chart(FixtureRows({{{&P}, "xx xx xx xx"}}), 1);
  ExpectGolden(pages, "org_chart_prime_only.ops");
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(lines.front(), "text 8950 -950 16 \"工事作業所災害防止協議会兼施工体系図\"");
  EXPECT_TRUE(CompanyBoxes(pages[0]).empty());
  EXPECT_FALSE(HasLine(lines, "line 6800 -3725 0 -2300"));
  EXPECT_TRUE(HasLine(lines, "text 2400 -1950 9 \"県道改良工事\""));
}

TEST(OrgChart, OneFirstTierSubcontractor) {
  const auto pages = Chart(FixtureRows({{{&P, &A}, "xx xx xx xx"}}), 1);
  ExpectGolden(pages, "org_chart_one_first_tier.ops");
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(CompanyBoxes(pages[0]), std::vector<std::string>{"7000 -2500"});
  // The stub into the box and the line down to the prime contractor's line.
  EXPECT_TRUE(HasLine(lines, "line 6800 -3725 200 0"));
  EXPECT_TRUE(HasLine(lines, "line 6800 -3725 0 -2300"));
  EXPECT_TRUE(HasLine(lines, "line 4500 -6050 2300 0"));
  // 担当工事内容 prints its first line only.
  EXPECT_TRUE(HasLine(lines, "text 8950 -4400 9 \"t61\""));
  EXPECT_EQ(CountContaining(lines, "\"t62\""), 0);
  // The vertical 工事内容 strip and the short 工事内容 of the chart.
  EXPECT_TRUE(HasLine(lines, "text 7220 -2600 v6 \"t22\""));
  EXPECT_TRUE(HasLine(lines, "text 8950 -3000 9 \"t89\""));
}

TEST(OrgChart, ChainDownToTheFourthTier) {
  const auto pages = Chart(FixtureRows({{{&P, &A, &A1, &A1a, &A1a1}, "xx xx xx xx"}}), 1);
  ExpectGolden(pages, "org_chart_chain4.ops");
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(CompanyBoxes(pages[0]),
            (std::vector<std::string>{"7000 -2500", "10900 -2500", "14800 -2500", "18700 -2500"}));
  // Each box's right edge joins the next tier's connector, which is the
  // left end of the next box's stub; no vertical connectors for only children.
  for (int t = 1; t <= 3; ++t) {
    const int xt = 7000 + 3900 * (t - 1);
    EXPECT_TRUE(HasLine(lines, "line " + std::to_string(xt + 3500) + " -3725 200 0")) << t;
    EXPECT_TRUE(HasLine(lines, "line " + std::to_string(xt + 3700) + " -3725 200 0")) << t;
  }
  EXPECT_FALSE(HasLine(lines, "line 22200 -3725 200 0"));
  for (int t = 1; t <= 4; ++t) {
    const std::string x = std::to_string(7000 + 3900 * (t - 1) - 200);
    EXPECT_FALSE(HasLine(lines, "line " + x + " -3725 0 1600"));
    EXPECT_FALSE(HasLine(lines, "line " + x + " -3725 0 -1600"));
  }
}

TEST(OrgChart, FiveRowsRunOfSiblingsAcrossThePageBoundary) {
  const CompanyRecord B = FixtureCompany("120", "100", 1, "乙");
  const CompanyRecord C = FixtureCompany("130", "100", 1, "丙");
  const CompanyRecord D = FixtureCompany("140", "100", 1, "丁");
  const CompanyRecord E = FixtureCompany("150", "100", 1, "戊");
  const auto rows = FixtureRows({{{&P, &A}, "x| xx xx xx"},
                                 {{&B}, "|| xx xx xx"},
                                 {{&C}, "|| xx xx xx"},
                                 {{&D}, "|| xx xx xx"},
                                 {{&E}, "|x xx xx xx"}});
  const auto pages = Chart(rows, 2);
  ExpectGolden(pages, "org_chart_five_rows.ops");
  const auto one = PageLines(pages[0]);
  const auto two = PageLines(pages[1]);
  EXPECT_EQ(CompanyBoxes(pages[0]).size(), 4u);
  // Half lines of neighbouring rows meet halfway: row 0 down to −5325,
  // row 1 up from −6925; the last position of page 1 goes down, the first
  // of page 2 goes up.
  EXPECT_TRUE(HasLine(one, "line 6800 -3725 0 -1600"));
  EXPECT_TRUE(HasLine(one, "line 6800 -6925 0 1600"));
  EXPECT_TRUE(HasLine(one, "line 6800 -13325 0 -1600"));
  EXPECT_TRUE(HasLine(two, "line 6800 -3725 0 1600"));
  EXPECT_FALSE(HasLine(two, "line 6800 -3725 0 -1600"));
  // Page 2: the title, the fifth row at position 0 and nothing else: no
  // header, no prime contractor's block, no line down to it.
  EXPECT_EQ(two.front(), "text 8950 -950 16 \"工事作業所災害防止協議会兼施工体系図\"");
  EXPECT_EQ(CompanyBoxes(pages[1]), std::vector<std::string>{"7000 -2500"});
  EXPECT_EQ(CountContaining(two, "様式施"), 0);
  EXPECT_EQ(CountContaining(two, "元請建設"), 0);
  EXPECT_FALSE(HasLine(two, "line 6800 -3725 0 -2300"));
  EXPECT_TRUE(HasLine(two, "text 8950 -2550 8 \"戊\""));
}

TEST(OrgChart, CarriedOverSlotsDrawNoBox) {
  // The worked tree: P; A with A1, A2; B with B1. Row 1 places A2 alone;
  // A stays in its tier-1 slot but is not drawn again.
  const CompanyRecord A2 = FixtureCompany("114", "110", 2, "二次甲");
  const CompanyRecord B = FixtureCompany("120", "100", 1, "乙");
  const CompanyRecord B1 = FixtureCompany("121", "120", 2, "二次乙");
  const auto rows = FixtureRows(
      {{{&P, &A, &A1}, "x| x| xx xx"}, {{&A2}, "|| |x xx xx"}, {{&B, &B1}, "|x xx xx xx"}});
  ASSERT_EQ(rows[1].company[1]->companyId, "110");
  const auto pages = Chart(rows, 1);
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(CompanyBoxes(pages[0]),
            (std::vector<std::string>{"7000 -2500", "10900 -2500", "10900 -5700", "7000 -8900",
                                      "10900 -8900"}));
  // Tier 1 passes straight through row 1; tier 2 closes at A2.
  EXPECT_TRUE(HasLine(lines, "line 6800 -6925 0 1600"));
  EXPECT_TRUE(HasLine(lines, "line 6800 -6925 0 -1600"));
  EXPECT_TRUE(HasLine(lines, "line 10700 -6925 0 1600"));
  EXPECT_FALSE(HasLine(lines, "line 10700 -6925 0 -1600"));
  EXPECT_EQ(CountContaining(lines, "一次工業"), 1);
}

TEST(OrgChart, LongTextsAreCutAndBlankDatesPrintTheEmptyForm) {
  CompanyRecord a = A;
  a.name = Sjis("一二三四五六七八九十一二三四五六七八九十");  // 20 characters, 40 bytes
  a.text[tf::WorkContent] = Sjis(std::string(50, 'w') + "あいうえおかきくけこさしすせそたちつてと");
  a.num[nf::PeriodFrom] = 0;
  const auto lines = PageLines(Chart(FixtureRows({{{&P, &a}, "xx xx xx xx"}}), 1)[0]);
  EXPECT_TRUE(HasLine(lines, "text 8950 -2550 8 \"一二三四五六七八九\""));
  EXPECT_TRUE(HasLine(lines, "text 8950 -2700 8 \"十一二三四五六七八\""));
  EXPECT_EQ(CountContaining(lines, "九十\""), 0);
  EXPECT_TRUE(HasLine(lines, "text 7220 -2600 v6 \"" + std::string(40, 'w') + "\""));
  EXPECT_TRUE(HasLine(lines, "text 7320 -2600 v6 \"wwwwwwwwwwあいうえおかきくけこさしすせそ\""));
  EXPECT_EQ(CountContaining(lines, "たち"), 0);
  EXPECT_TRUE(HasLine(lines, "text 7750 -4750 7 \"令和　年　月　日\""));
  EXPECT_TRUE(HasLine(lines, "text 9300 -4750 7 \"令和 7年 3月31日\""));
}

TEST(OrgChart, LeftOutSubcontractorTakesItsSubtreeAndTheLinesClose) {
  const CVoklatuDoc doc = LeftOutProject();
  const auto pages = Chart(BuildFormRows(doc, true), 1);
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(CompanyBoxes(pages[0]), (std::vector<std::string>{"7000 -2500", "7000 -5700"}));
  EXPECT_EQ(CountContaining(lines, "除外"), 0);
  // The siblings on both sides of the gap are joined, and the run ends at the last.
  EXPECT_TRUE(HasLine(lines, "line 6800 -3725 0 -1600"));
  EXPECT_TRUE(HasLine(lines, "line 6800 -6925 0 1600"));
  EXPECT_FALSE(HasLine(lines, "line 6800 -6925 0 -1600"));
  EXPECT_TRUE(HasLine(lines, "text 8950 -5750 8 \"乙工業\""));
}

TEST(OrgChart, EveryPageOfATreeProject) {
  // The whole project through the row builder: the tier columns, the runs of
  // siblings across page boundaries, the left-out subtree.
  const std::vector<FormRow> rows = ProjectRows("forms/tree_project.vkt");
  ASSERT_EQ(rows.size(), 7u);
  ASSERT_EQ(PageCount(OrgChart, 7, Edition::Classic), 2);
  const auto pages = Chart(rows, 2);
  ExpectGolden(pages, "org_chart_tree_project.ops");
  EXPECT_EQ(CountContaining(PageLines(pages[0]), "除外"), 0);
}

TEST(OrgChart, SampleProject) {
  const auto pages = Chart(ProjectRows("../../examples/sample.vkt"), 1);
  ExpectGolden(pages, "org_chart_sample.ops");
}

}  // namespace
