// 工事担当技術者台帳: the drawing tables as ops for small projects, the cards'
// rings, and the page and connector rules of the tree of cards.
#include <gtest/gtest.h>

#include "model/extension_fields.h"
#include "model/fields.h"
#include "model/sjis.h"
#include "print/forms/forms.h"
#include "print/print_mode.h"
#include "tree_row_fixtures.h"

namespace {

std::vector<RecordedPage> Ledger(const std::vector<FormRow>& rows, int pages) {
  return DrawPages(DrawEngineersLedgerPage, PaperSize::A4, Orientation::Landscape, rows, pages);
}

// Outlines of subcontractor cards (2600 × 3000) on a page, as "x y".
std::vector<std::string> Cards(const RecordedPage& page) { return BoxesOfSize(page, 2600, -3000); }

std::vector<std::string> Ovals(const RecordedPage& page) {
  std::vector<std::string> ovals;
  for (const DrawOp& op : page.ops)
    if (op.kind == DrawOp::Kind::Oval) ovals.push_back(OpLine(op));
  return ovals;
}

const CompanyRecord P = FixtureCompany("100", "0", 0, "元請建設株式会社");
const CompanyRecord A = FixtureCompany("110", "100", 1, "一次工業");

TEST(EngineersLedger, PrimeContractorOnly) {
  // Header, the prime contractor's card with the notes, then the construction
  // name on the title's underline; no cards.
  const auto pages = Ledger(FixtureRows({{{&P}, "xx xx xx xx"}}), 1);
  ExpectGolden(pages, "engineers_ledger_prime_only.ops");
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(lines.back(), "text 7800 -900 9 \"県道改良工事\"");
  EXPECT_TRUE(Cards(pages[0]).empty());
  // text[51] under "監理技術者名" on the prime contractor's card.
  EXPECT_TRUE(HasLine(lines, "text 950 -1600 6 \"監理技術者名\""));
  EXPECT_TRUE(HasLine(lines, "text 1750 -1600 6 \"t51\""));
}

TEST(EngineersLedger, OneFirstTierCard) {
  const auto pages = Ledger(FixtureRows({{{&P, &A}, "xx xx xx xx"}}), 1);
  ExpectGolden(pages, "engineers_ledger_one_first_tier.ops");
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(Cards(pages[0]), std::vector<std::string>{"3950 -1300"});
  // The prime contractor's line reaches the connector where the card's line starts.
  EXPECT_TRUE(HasLine(lines, "line 3400 -2900 300 0"));
  EXPECT_TRUE(HasLine(lines, "line 3700 -2900 250 0"));
  // The same field under "主任技術者名" on a subcontractor's card.
  EXPECT_TRUE(HasLine(lines, "text 4000 -1600 6 \"主任技術者名\""));
  EXPECT_TRUE(HasLine(lines, "text 4800 -1600 6 \"t51\""));
  EXPECT_TRUE(HasLine(lines, "text 4800 -1800 6 \"昭和45年 1月15日\""));
}

TEST(EngineersLedger, ChainDownToTheFourthTier) {
  const CompanyRecord A1 = FixtureCompany("111", "110", 2, "二次設備");
  const CompanyRecord A1a = FixtureCompany("112", "111", 3, "三次電工");
  const CompanyRecord A1a1 = FixtureCompany("113", "112", 4, "四次塗装");
  const auto pages = Ledger(FixtureRows({{{&P, &A, &A1, &A1a, &A1a1}, "xx xx xx xx"}}), 1);
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(Cards(pages[0]),
            (std::vector<std::string>{"3950 -1300", "7050 -1300", "10150 -1300", "13250 -1300"}));
  // From each card's right edge to the next connector, where the next card's line starts.
  for (int t = 1; t <= 3; ++t) {
    const int xt = 3700 + 3100 * (t - 1);
    EXPECT_TRUE(HasLine(lines, "line " + std::to_string(xt + 2850) + " -2900 250 0")) << t;
    EXPECT_TRUE(HasLine(lines, "line " + std::to_string(xt + 3100) + " -2900 250 0")) << t;
  }
  EXPECT_FALSE(HasLine(lines, "line 15850 -2900 250 0"));
  EXPECT_EQ(CountContaining(lines, " 0 1600") + CountContaining(lines, " 0 -1600"), 0);
}

TEST(EngineersLedger, SevenRowsOnThreePages) {
  std::vector<CompanyRecord> subs;
  for (int k = 0; k < 7; ++k)
    subs.push_back(FixtureCompany(std::to_string(110 + k), "100", 1, "下請" + std::to_string(k)));
  std::initializer_list<RowSpec> specs = {
      {{&P, &subs[0]}, "x| xx xx xx"}, {{&subs[1]}, "|| xx xx xx"}, {{&subs[2]}, "|| xx xx xx"},
      {{&subs[3]}, "|| xx xx xx"},     {{&subs[4]}, "|| xx xx xx"}, {{&subs[5]}, "|| xx xx xx"},
      {{&subs[6]}, "|x xx xx xx"}};
  const auto pages = Ledger(FixtureRows(specs), 3);
  ExpectGolden(pages, "engineers_ledger_seven_rows.ops");
  const std::vector<std::string> threeRows = {"3950 -1300", "3950 -4500", "3950 -7700"};
  EXPECT_EQ(Cards(pages[0]), threeRows);
  EXPECT_EQ(Cards(pages[1]), threeRows);
  EXPECT_EQ(Cards(pages[2]), std::vector<std::string>{"3950 -1300"});
  for (int p = 0; p < 3; ++p) {
    const auto lines = PageLines(pages[p]);
    EXPECT_EQ(CountContaining(lines, "\"下請" + std::to_string(3 * p)), 1) << p;
    // Header, construction name and title on every page; the prime
    // contractor's card and the notes on page 1 only.
    EXPECT_TRUE(HasLine(lines, "text 950 -500 9 \"様式施－６の４\"")) << p;
    EXPECT_TRUE(HasLine(lines, "text 12300 -900 9 \"工事担当技術者台帳\"")) << p;
    EXPECT_TRUE(HasLine(lines, "text 7800 -900 9 \"県道改良工事\"")) << p;
    EXPECT_EQ(CountContaining(lines, "元請"), p == 0 ? 2 : 0) << p;
    EXPECT_EQ(CountContaining(lines, "注意事項"), p == 0 ? 1 : 0) << p;
  }
  // The run of siblings crosses both page boundaries: down from the last
  // position, up into the first.
  EXPECT_TRUE(HasLine(PageLines(pages[0]), "line 3700 -9300 0 -1600"));
  EXPECT_TRUE(HasLine(PageLines(pages[1]), "line 3700 -2900 0 1600"));
  EXPECT_TRUE(HasLine(PageLines(pages[1]), "line 3700 -9300 0 -1600"));
  EXPECT_TRUE(HasLine(PageLines(pages[2]), "line 3700 -2900 0 1600"));
  EXPECT_FALSE(HasLine(PageLines(pages[2]), "line 3700 -2900 0 -1600"));
}

TEST(EngineersLedger, RingAroundTheChosenFullTimeWord) {
  struct Case {
    int fullTime;
    std::vector<std::string> ovals;
  };
  const Case cases[] = {
      {0, {}},
      {1, {"oval 4940 -1930 300 -300"}},
      {2, {"oval 5360 -1930 300 -300"}},
      {3, {}},
  };
  for (const Case& c : cases) {
    CompanyRecord a = A;
    a.num[nf::ChiefFullTime] = c.fullTime;
    const auto pages = Ledger(FixtureRows({{{&P, &a}, "xx xx xx xx"}}), 1);
    EXPECT_EQ(Ovals(pages[0]), c.ovals) << c.fullTime;
  }
}

TEST(EngineersLedger, LongNamesAreCut) {
  CompanyRecord p = P;
  p.name = Sjis("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");  // 60 bytes
  CompanyRecord a = A;
  a.name = p.name;
  const auto lines = PageLines(Ledger(FixtureRows({{{&p, &a}, "xx xx xx xx"}}), 1)[0]);
  // Prime contractor: two lines of 26 bytes; subcontractor: two lines of 28.
  EXPECT_TRUE(HasLine(lines, "text 1750 -1325 6 \"一二三四五六七八九十一二三\""));
  EXPECT_TRUE(HasLine(lines, "text 1750 -1425 6 \"四五六七八九十一二三四五六\""));
  EXPECT_TRUE(HasLine(lines, "text 4800 -1325 6 \"一二三四五六七八九十一二三四\""));
  EXPECT_TRUE(HasLine(lines, "text 4800 -1425 6 \"五六七八九十一二三四五六七八\""));
  EXPECT_EQ(CountContaining(lines, "九十\""), 0);
}

TEST(EngineersLedger, LeftOutSubcontractorHasNoCardNorHasItsSubtree) {
  const CVoklatuDoc doc = LeftOutProject();
  const auto pages = Ledger(BuildFormRows(doc, true), 1);
  const auto lines = PageLines(pages[0]);
  EXPECT_EQ(Cards(pages[0]), (std::vector<std::string>{"3950 -1300", "3950 -4500"}));
  EXPECT_EQ(CountContaining(lines, "除外"), 0);
  EXPECT_TRUE(HasLine(lines, "line 3700 -2900 0 -1600"));
  EXPECT_TRUE(HasLine(lines, "line 3700 -6100 0 1600"));
  EXPECT_FALSE(HasLine(lines, "line 3700 -6100 0 -1600"));
}

TEST(EngineersLedger, EveryPageOfATreeProject) {
  // The whole project through the row builder: the tier columns, the runs of
  // siblings across page boundaries, the left-out subtree.
  const std::vector<FormRow> rows = ProjectRows("forms/tree_project.vkt");
  ASSERT_EQ(rows.size(), 7u);
  ASSERT_EQ(PageCount(EngineersLedger, 7, Edition::Classic), 3);
  const auto pages = Ledger(rows, 3);
  ExpectGolden(pages, "engineers_ledger_tree_project.ops");
  EXPECT_EQ(CountContaining(PageLines(pages[0]), "除外"), 0);
}

TEST(EngineersLedger, SampleProject) {
  const auto pages = Ledger(ProjectRows("../../examples/sample.vkt"), 1);
  ExpectGolden(pages, "engineers_ledger_sample.ops");
}

}  // namespace

TEST(EngineersLedger, ChiefEngineersPhotoFillsItsFrameLast) {
  CompanyRecord prime = P;
  SetExt(prime, xf::ChiefPhoto, Sjis("写真/元請.jpg"));
  CompanyRecord sub = A;
  SetExt(sub, xf::ChiefPhoto, "a.png");
  const auto lines = PageLines(Ledger(FixtureRows({{{&prime, &sub}, "xx xx xx xx"}}), 1)[0]);
  // Inside the frames (prime 1300 -2380 1700 -1700, card 4400 -2350 1700 -1700),
  // after the frame's label so that the picture covers it.
  const auto image = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  const auto label = [&](const std::string& at) {
    return std::find(lines.begin(), lines.end(), "text " + at + " 9 \"【写真貼付欄】\"") -
           lines.begin();
  };
  const auto primeImage = image("image 1320 -2400 1660 -1660 \"写真/元請.jpg\"");
  const auto subImage = image("image 4420 -2370 1660 -1660 \"a.png\"");
  ASSERT_LT(primeImage, static_cast<long>(lines.size()));
  ASSERT_LT(subImage, static_cast<long>(lines.size()));
  EXPECT_GT(primeImage, label("1500 -3200"));
  EXPECT_GT(subImage, label("4600 -3100"));
  // Without a photo no image is drawn (the goldens above hold none).
  EXPECT_EQ(
      CountContaining(PageLines(Ledger(FixtureRows({{{&P, &A}, "xx xx xx xx"}}), 1)[0]), "image "),
      0);
}
