#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/fields.h"
#include "model/sjis.h"
#include "model/voklatu_doc.h"
#include "print/forms/forms.h"
#include "print/recording_canvas.h"

namespace {

using Kind = DrawOp::Kind;

// Panel left edges of tiers 1 to 3, and row tops of positions 0 to 3.
constexpr int kTierX[] = {1100, 6500, 11900, 17300};
int RowTop(int position) { return -2000 - 3550 * position; }

CompanyRecord Company(const std::string& id, const std::string& parent, int tier) {
  CompanyRecord c;
  c.companyId = id;
  c.parentId = parent;
  c.tier = tier;
  c.name = Sjis("会社") + id;
  return c;
}

// A row as the row builder leaves it: the companies placed in it by tier,
// the (up, down) flags of tiers 1 to 4 and the tiers with lineToChild.
struct Placed {
  int tier;
  std::string id;
};
TierChain Row(const std::vector<Placed>& placed,
              const std::vector<std::pair<bool, bool>>& flags = {},
              const std::vector<int>& toChild = {}) {
  TierChain row;
  for (int t = 1; t <= 4; ++t) row.noLineUp[t] = row.noLineDown[t] = true;
  for (std::size_t k = 0; k < flags.size(); ++k)
    std::tie(row.noLineUp[k + 1], row.noLineDown[k + 1]) = flags[k];
  for (const Placed& p : placed) {
    row.company[p.tier] = Company(p.id, p.tier == 0 ? "0" : "parent", p.tier);
    row.placedId[p.tier] = p.id;
    row.placedParentId[p.tier] = row.company[p.tier].parentId;
    row.placedName[p.tier] = row.company[p.tier].name;
  }
  for (int t : toChild) row.lineToChild[t] = true;
  return row;
}

std::vector<DrawOp> Page(const std::vector<TierChain>& rows, int page,
                         const std::string& projectName = Sjis("テスト工事")) {
  RecordingCanvas canvas;
  canvas.StartPage(PaperSize::A3, Orientation::Landscape);
  DrawRoleTablePage(canvas, rows, page, projectName);
  return canvas.Ops();
}

// Top-left corners of the panels drawn (the innermost outline of each frame).
std::vector<std::pair<int, int>> Panels(const std::vector<DrawOp>& ops) {
  std::vector<std::pair<int, int>> out;
  for (const DrawOp& op : ops)
    if (op.kind == Kind::Box && op.w == 5000 && op.h == -3400) out.emplace_back(op.x, op.y);
  return out;
}

// The connector lines: 200 long horizontals and half-pitch verticals.
std::vector<std::string> Connectors(const std::vector<DrawOp>& ops) {
  std::vector<std::string> out;
  for (const DrawOp& op : ops)
    if (op.kind == Kind::Line &&
        ((op.w == 200 && op.h == 0) || (op.w == 0 && (op.h == 1800 || op.h == -1800))))
      out.push_back(OpLine(op));
  std::sort(out.begin(), out.end());
  return out;
}

std::string Line(int x, int y, int dx, int dy) {
  return OpLine({Kind::Line, x, y, dx, dy, FormFont::Pt9, {}});
}

std::vector<std::string> TextsAt(const std::vector<DrawOp>& ops, int x, int y) {
  std::vector<std::string> out;
  for (const DrawOp& op : ops)
    if (op.kind == Kind::Text && op.x == x && op.y == y) out.push_back(Utf8(op.text));
  return out;
}

bool HasText(const std::vector<DrawOp>& ops, const std::string& utf8) {
  return std::any_of(ops.begin(), ops.end(),
                     [&](const DrawOp& op) { return Utf8(op.text) == utf8; });
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

// Panels and connector lines of the edge-case projects, page by page.
TEST(RoleTable, PanelsAndConnectorsOfEdgeCaseProjects) {
  const int c0 = RowTop(0) - 1800;  // connector point of position 0
  // P with five first-tier children A1..A5: five rows, the run of siblings
  // crosses from page 1 to page 2.
  std::vector<TierChain> fiveRows = {
      Row({{0, "P"}, {1, "A1"}}, {{true, false}}, {0}),
      Row({{1, "A2"}}, {{false, false}}),
      Row({{1, "A3"}}, {{false, false}}),
      Row({{1, "A4"}}, {{false, false}}),
      Row({{1, "A5"}}, {{false, true}}),
  };
  struct Case {
    const char* name;
    std::vector<TierChain> rows;
    int page;
    std::vector<std::pair<int, int>> panels;
    std::vector<std::string> connectors;
  };
  const std::vector<Case> cases = {
      {"prime only", {Row({{0, "P"}})}, 1, {{1100, -2000}}, {Line(6100, -3800, 200, 0)}},
      {"one first-tier subcontractor",
       {Row({{0, "P"}, {1, "A"}}, {}, {0})},
       1,
       {{1100, -2000}, {6500, -2000}},
       {Line(6100, -3800, 200, 0), Line(6300, c0, 200, 0)}},
      // P → A → B → C → D: the fourth tier is no row entry, so C has no line
      // toward the right.
      {"down to the fourth tier",
       {Row({{0, "P"}, {1, "A"}, {2, "B"}, {3, "C"}}, {}, {0, 1, 2})},
       1,
       {{1100, -2000}, {6500, -2000}, {11900, -2000}, {17300, -2000}},
       {Line(6100, -3800, 200, 0), Line(6300, c0, 200, 0), Line(11500, c0, 200, 0),
        Line(11700, c0, 200, 0), Line(16900, c0, 200, 0), Line(17100, c0, 200, 0)}},
      {"five rows, page 1",
       fiveRows,
       1,
       {{1100, -2000}, {6500, RowTop(0)}, {6500, RowTop(1)}, {6500, RowTop(2)}, {6500, RowTop(3)}},
       {Line(6100, -3800, 200, 0), Line(6300, c0, 0, -1800), Line(6300, c0, 200, 0),
        Line(6300, RowTop(1) - 1800, 0, 1800), Line(6300, RowTop(1) - 1800, 0, -1800),
        Line(6300, RowTop(1) - 1800, 200, 0), Line(6300, RowTop(2) - 1800, 0, 1800),
        Line(6300, RowTop(2) - 1800, 0, -1800), Line(6300, RowTop(2) - 1800, 200, 0),
        Line(6300, RowTop(3) - 1800, 0, 1800), Line(6300, RowTop(3) - 1800, 0, -1800),
        Line(6300, RowTop(3) - 1800, 200, 0)}},
      // Page 2: no prime panel; the last sibling's line comes down from the
      // top of the page; row positions past the end draw nothing.
      {"five rows, page 2",
       fiveRows,
       2,
       {{6500, RowTop(0)}},
       {Line(6300, c0, 0, 1800), Line(6300, c0, 200, 0)}},
      // Second-tier siblings B1..B3 under A, split by the page boundary,
      // with a run at tier 1 (A and A') passing through.
      {"second-tier siblings across a page, page 2",
       {Row({{0, "P"}, {1, "A"}}, {{true, false}}, {0}), Row({{2, "X"}}, {{false, false}}),
        Row({{2, "Y"}}, {{false, false}}), Row({{2, "B1"}}, {{false, false}, {true, false}}),
        Row({{2, "B2"}}, {{false, false}, {false, true}}), Row({{1, "A'"}}, {{false, true}})},
       2,
       {{11900, RowTop(0)}, {6500, RowTop(1)}},
       {Line(6300, c0, 0, 1800), Line(6300, c0, 0, -1800), Line(11700, c0, 0, 1800),
        Line(11700, c0, 200, 0), Line(6300, RowTop(1) - 1800, 0, 1800),
        Line(6300, RowTop(1) - 1800, 200, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<DrawOp> ops = Page(c.rows, c.page);
    std::vector<std::pair<int, int>> panels = Panels(ops);
    EXPECT_EQ(panels, c.panels);
    EXPECT_EQ(Connectors(ops), Sorted(c.connectors));
  }
}

TEST(RoleTable, HeaderOnEveryPagePrimePanelOnPageOne) {
  TierChain first = Row({{0, "P"}, {1, "A"}}, {}, {0});
  first.company[0].text[tf::OrdererName] = Sjis("発注太郎");
  std::vector<TierChain> rows = {first, Row({{1, "B"}}), Row({{1, "C"}}), Row({{1, "D"}}),
                                 Row({{1, "E"}})};
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const std::vector<DrawOp> ops = Page(rows, page, Sjis("駅前ビル新築工事"));
    EXPECT_EQ(TextsAt(ops, 8500, -800),
              std::vector<std::string>{"駅前ビル新築工事における役割分担表（実質関与）"});
    EXPECT_EQ(TextsAt(ops, 2300, -1230), std::vector<std::string>{"発注太郎"});
    EXPECT_EQ(TextsAt(ops, 2300, -1480), std::vector<std::string>{"駅前ビル新築工事"});
    EXPECT_EQ(TextsAt(ops, 1150, -500), std::vector<std::string>{"様式施－６の５"});
    EXPECT_EQ(HasText(ops, "元"), page == 1);
    EXPECT_EQ(HasText(ops, "会社P"), page == 1);
  }
}

// An empty project still has its one row: header and the blank prime panel.
TEST(RoleTable, EmptyProjectDrawsHeaderAndBlankPrimePanel) {
  for (const std::vector<TierChain>& rows :
       {std::vector<TierChain>{Row({})}, std::vector<TierChain>{}}) {
    const std::vector<DrawOp> ops = Page(rows, 1, "");
    EXPECT_EQ(Panels(ops), (std::vector<std::pair<int, int>>{{1100, -2000}}));
    EXPECT_EQ(Connectors(ops), std::vector<std::string>{Line(6100, -3800, 200, 0)});
    EXPECT_EQ(TextsAt(ops, 8500, -800), std::vector<std::string>{"における役割分担表（実質関与）"});
    // Blank dates, empty amount padded, unchosen marks.
    EXPECT_EQ(TextsAt(ops, 1100 + 1950, -2000 - 1800),
              std::vector<std::string>{"令和　年　月　日"});
    EXPECT_EQ(TextsAt(ops, 1100 + 3100, -2000 - 750),
              std::vector<std::string>{std::string(30, ' ')});
  }
}

// Texts of one panel, drawn for a company of the given tier at position 0.
struct PanelCase {
  const char* name;
  int tier;
  std::function<void(CompanyRecord&)> fill;
  int x, y;  // relative to the panel
  std::vector<std::string> texts;
};

TEST(RoleTable, PanelTexts) {
  const std::vector<PanelCase> cases = {
      {"unit price contract: unit price",
       1,
       [](CompanyRecord& c) {
         c.num[nf::PriceKind] = 2;
         c.text[tf::ContractAmount] = "1000000";
         c.text[tf::UnitPrice] = "5000";
       },
       2550,
       -750,
       {"          5,000"}},
      {"unit price contract: total",
       1,
       [](CompanyRecord& c) {
         c.num[nf::PriceKind] = 2;
         c.text[tf::ContractAmount] = "1000000";
       },
       4000,
       -750,
       {"      1,000,000"}},
      {"unit price label",
       2,
       [](CompanyRecord& c) { c.num[nf::PriceKind] = 2; },
       2050,
       -750,
       {"（単価）"}},
      {"total price label",
       3,
       [](CompanyRecord& c) { c.num[nf::PriceKind] = 2; },
       3500,
       -750,
       {"（総価）"}},
      {"lump sum: no unit price",
       1,
       [](CompanyRecord& c) {
         c.num[nf::PriceKind] = 1;
         c.text[tf::UnitPrice] = "5000";
       },
       2550,
       -750,
       {}},
      {"lump sum: no label", 1, [](CompanyRecord& c) { c.num[nf::PriceKind] = 1; }, 2050, -750, {}},
      {"commas typed in the amount",
       1,
       [](CompanyRecord& c) { c.text[tf::ContractAmount] = "12,34,5678"; },
       4000,
       -750,
       {"     12,345,678"}},
      {"prime amount at width 30",
       0,
       [](CompanyRecord& c) { c.text[tf::ContractAmount] = "1234567"; },
       3100,
       -750,
       {std::string(21, ' ') + "1,234,567"}},
      {"short amount",
       1,
       [](CompanyRecord& c) { c.text[tf::ContractAmount] = "999"; },
       4000,
       -750,
       {std::string(12, ' ') + "999"}},
      {"rank and value",
       1,
       [](CompanyRecord& c) {
         c.text[tf::Rank] = "A";
         c.text[tf::RankValue] = "850";
       },
       900,
       -100,
       {"A - 850"}},
      {"value only",
       2,
       [](CompanyRecord& c) { c.text[tf::RankValue] = "850"; },
       900,
       -100,
       {"850"}},
      {"rank only", 3, [](CompanyRecord& c) { c.text[tf::Rank] = "A"; }, 900, -100, {"A"}},
      {"prime rank further right",
       0,
       [](CompanyRecord& c) { c.text[tf::Rank] = "B"; },
       1000,
       -100,
       {"B"}},
      {"specific licence with three trades",
       1,
       [](CompanyRecord& c) {
         c.num[nf::License1Class] = 1;
         c.text[tf::License1Trades] = "11" + std::string(25, '0') + "1";
       },
       1950,
       -355,
       {"特定建設業　　土建清"}},
      {"general licence, flags of the wrong length",
       1,
       [](CompanyRecord& c) {
         c.num[nf::License2Class] = 2;
         c.text[tf::License2Trades] = std::string(27, '1');
       },
       3450,
       -355,
       {"一般建設業　　"}},
      {"no licence class",
       1,
       [](CompanyRecord& c) { c.num[nf::License1Class] = 0; },
       1950,
       -355,
       {"　　　　　　　"}},
      {"all trades: second line of twelve",
       1,
       [](CompanyRecord& c) { c.text[tf::License1Trades] = std::string(28, '1'); },
       1950,
       -355 - 112,
       {"石屋電管タ鋼筋舗し板ガ塗"}},
      {"new subcontractor's chief engineer box", 1, [](CompanyRecord&) {}, 1950, -1020, {"□"}},
      {"subcontractor's 主任技術者",
       1,
       [](CompanyRecord& c) { c.num[nf::ChiefKind] = 2; },
       1950,
       -1020,
       {"■"}},
      {"subcontractor with 1 is not 主任技術者",
       2,
       [](CompanyRecord& c) { c.num[nf::ChiefKind] = 1; },
       1950,
       -1020,
       {"□"}},
      {"prime 監理技術者",
       0,
       [](CompanyRecord& c) { c.num[nf::ChiefKind] = 1; },
       1950,
       -1020,
       {"■"}},
      {"prime 主任技術者 box",
       0,
       [](CompanyRecord& c) { c.num[nf::ChiefKind] = 2; },
       2700,
       -1020,
       {"■"}},
      {"second chief box on a subcontractor", 1, [](CompanyRecord&) {}, 2700, -1020, {}},
      {"prime second label", 0, [](CompanyRecord&) {}, 2850, -1020, {"主任技術者"}},
      {"subcontractor label", 1, [](CompanyRecord&) {}, 2100, -1020, {"主任技術者"}},
      {"prime label", 0, [](CompanyRecord&) {}, 2100, -1020, {"監理技術者"}},
      {"専任", 1, [](CompanyRecord& c) { c.num[nf::ChiefFullTime] = 1; }, 1950, -1130, {"■"}},
      {"非専任 unchosen",
       1,
       [](CompanyRecord& c) { c.num[nf::ChiefFullTime] = 1; },
       2700,
       -1130,
       {"□"}},
      {"work content, second line",
       1,
       [](CompanyRecord& c) { c.text[tf::WorkContent] = std::string(100, 'x') + "tail"; },
       1950,
       -1350 - 120,
       {std::string(50, 'x')}},
      {"work content cut after two lines",
       1,
       [](CompanyRecord& c) { c.text[tf::WorkContent] = std::string(100, 'x') + "tail"; },
       1950,
       -1350 - 240,
       {}},
      {"period from",
       1,
       [](CompanyRecord& c) { c.num[nf::PeriodFrom] = 20190501; },
       1950,
       -1800,
       {"令和 1年 5月 1日"}},
      {"period to before the new era",
       1,
       [](CompanyRecord& c) { c.num[nf::PeriodTo] = 20190430; },
       3550,
       -1800,
       {"平成31年 4月30日"}},
      {"labour present",
       1,
       [](CompanyRecord& c) { c.num[nf::DirectLabour] = 1; },
       1950,
       -2450,
       {"有り："}},
      {"labour absent",
       1,
       [](CompanyRecord& c) { c.num[nf::DirectLabour] = 2; },
       1950,
       -2450,
       {"無し："}},
      {"labour unset", 1, [](CompanyRecord& c) { c.num[nf::DirectLabour] = 3; }, 1950, -2450, {}},
      {"own machines",
       1,
       [](CompanyRecord& c) {
         c.num[nf::DirectOwnMachine] = 1;
         c.text[tf::DirectOwnMachineText] = Sjis("バックホウ");
       },
       2450,
       -2750,
       {"バックホウ"}},
      {"no leased machines",
       1,
       [](CompanyRecord& c) {
         c.num[nf::DirectLeaseMachine] = 2;
         c.text[tf::DirectLeaseMachineText] = Sjis("クレーン");
       },
       2450,
       -2900,
       {"無し"}},
      {"machine text without a choice",
       1,
       [](CompanyRecord& c) { c.text[tf::DirectOwnMachineText] = Sjis("バックホウ"); },
       2450,
       -2750,
       {}},
      {"materials",
       1,
       [](CompanyRecord& c) { c.num[nf::DirectMaterial] = 2; },
       1950,
       -3150,
       {"無し："}},
      {"second management line",
       2,
       [](CompanyRecord& c) { c.text[tf::ManagementWork2] = Sjis("品質管理"); },
       1950,
       -2210,
       {"品質管理"}},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TierChain row = c.tier == 0 ? Row({{0, "P"}}) : Row({{0, "P"}, {c.tier, "S"}});
    c.fill(row.company[c.tier]);
    const std::vector<DrawOp> ops = Page({row}, 1);
    const int X = kTierX[c.tier], Y = RowTop(0);
    EXPECT_EQ(TextsAt(ops, X + c.x, Y + c.y), c.texts);
  }
}

// Fonts and the tier's captions; the company name in the vertical font.
TEST(RoleTable, PanelCaptionsAndFonts) {
  const std::vector<DrawOp> ops = Page({Row({{0, "P"}, {1, "A"}, {2, "B"}, {3, "C"}})}, 1);
  const char* captions[] = {"元", "一", "二", "三"};
  const char* doers[] = {"元", "一", "二", "三"};
  for (int t = 0; t <= 3; ++t) {
    SCOPED_TRACE(t);
    const int X = kTierX[t], Y = RowTop(0);
    for (const DrawOp& op : ops) {
      if (op.kind != Kind::Text) continue;
      if (op.x == X + 50 && op.y == Y - 1100) {
        EXPECT_EQ(Utf8(op.text), captions[t]);
        EXPECT_EQ(op.font, FormFont::Pt8);
      }
      if (op.x == X + 550 && op.y == Y - 2200) {
        EXPECT_EQ(Utf8(op.text), doers[t]);
        EXPECT_EQ(op.font, FormFont::Pt6);
      }
      if (op.x == X + 450 && op.y == Y - 410) {
        EXPECT_EQ(op.font, FormFont::Vertical6);
      }
    }
    // The caption runs down the strip one character per 8-point cell.
    EXPECT_EQ(TextsAt(ops, X + 50, Y - 1100 - 160 * (t == 0 ? 5 : 6)),
              std::vector<std::string>{"請"});
    EXPECT_EQ(TextsAt(ops, X + 450, Y - 410),
              std::vector<std::string>{std::string("会社") + "PABC"[t]});
  }
}

// The rules of a panel come after all its text, so opaque text never hides them.
TEST(RoleTable, RulesDrawnAfterTexts) {
  TierChain row = Row({{0, "P"}, {1, "A"}}, {}, {0});
  row.company[1].text[tf::WorkContent] = Sjis("とても長い工事内容の説明がここに入ります");
  const std::vector<DrawOp> ops = Page({row}, 1);
  std::size_t lastText = 0, firstFrame = 0, frames = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind == Kind::Text && op.x >= 6500 && op.x < 11500 && op.y < -2000) lastText = i;
    if (op.kind == Kind::Box && op.x == 6500 && op.y == RowTop(0) && frames++ == 0) firstFrame = i;
  }
  EXPECT_EQ(frames, 1u);
  EXPECT_GT(lastText, 0u);
  EXPECT_LT(lastText, firstFrame);
}

// Rows cut from a document by the row builder, as the print job does.
namespace {

struct DocBuilder {
  CVoklatuDoc doc;
  CompanyRecord Add(const std::string& id, const CompanyRecord* parent) {
    CompanyRecord c = Company(id, parent ? parent->companyId : "0", parent ? parent->tier + 1 : 0);
    c.pathKey = parent ? parent->pathKey + "/" + id : id;
    return *doc.InsertCompany(c);
  }
};

}  // namespace

// A company left out of the chart keeps its panel and its subtree here; the
// fourth tier has no panel and its parent no line toward it.
TEST(RoleTable, RowsOfTheRoleTableFromTheDocument) {
  DocBuilder b;
  const CompanyRecord p = b.Add("1", nullptr);
  CompanyRecord a = b.Add("2", &p);
  const CompanyRecord aa = b.Add("3", &a);
  const CompanyRecord aaa = b.Add("4", &aa);
  b.Add("5", &aaa);
  a.num[nf::LeaveOutOfChart] = 1;
  b.doc.ReplaceCompany(std::next(b.doc.companies.begin()), a);
  b.Add("6", &p);
  const std::vector<DrawOp> ops = Page(BuildFormRows(b.doc, false), 1);
  EXPECT_EQ(Panels(ops), (std::vector<std::pair<int, int>>{{1100, -2000},
                                                           {6500, RowTop(0)},
                                                           {11900, RowTop(0)},
                                                           {17300, RowTop(0)},
                                                           {6500, RowTop(1)}}));
  const int c0 = RowTop(0) - 1800, c1 = RowTop(1) - 1800;
  EXPECT_EQ(Connectors(ops),
            Sorted({Line(6100, -3800, 200, 0), Line(6300, c0, 200, 0), Line(6300, c0, 0, -1800),
                    Line(11500, c0, 200, 0), Line(11700, c0, 200, 0), Line(16900, c0, 200, 0),
                    Line(17100, c0, 200, 0), Line(6300, c1, 200, 0), Line(6300, c1, 0, 1800)}));
}

// Five first-tier companies: the fifth is alone on page 2, joined upward.
TEST(RoleTable, FiveRowsFromTheDocumentMakeTwoPages) {
  DocBuilder b;
  const CompanyRecord p = b.Add("1", nullptr);
  for (const char* id : {"2", "3", "4", "5", "6"}) b.Add(id, &p);
  const std::vector<TierChain> rows = BuildFormRows(b.doc, false);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(Panels(Page(rows, 2)), (std::vector<std::pair<int, int>>{{6500, RowTop(0)}}));
  EXPECT_EQ(Connectors(Page(rows, 2)),
            Sorted({Line(6300, RowTop(0) - 1800, 200, 0), Line(6300, RowTop(0) - 1800, 0, 1800)}));
}
