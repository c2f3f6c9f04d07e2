// 工事担当技術者台帳 (様式施－６の４), A4 landscape, three rows per page: the
// header on every page, the prime contractor's card and the notes on page 1,
// and one card with a photograph frame per company in tier columns; a
// company's chief engineer's photo, when one is chosen, fills its frame.
#include "model/extension_fields.h"
#include "model/fields.h"
#include "print/forms/draw_table.h"
#include "print/forms/forms.h"
#include "print/forms/tree_rows.h"

namespace {

using namespace draw_table;
using enum Op;
using enum FormFont;

constexpr int kRowsPerPage = 3;

// Header, every page.
constexpr Row kHeader[] = {
    {PutText, 950, -500, 0, 0, Label("様式施－６の４"), Pt9},
    {PutText, 950, -800, 0, 0, Label("≪参考≫"), Pt9},
    {PutText, 950, -1020, 0, 0, Label("施工体制台帳　様式例－４（工事担当技術者）"), Pt9},
    {DrawBox, 900, -1000, 3800, -220},
    {PutText, 12300, -900, 0, 0, Label("工事担当技術者台帳"), Pt9},
    {DrawLine, 6400, -1100, 8000, 0},
};

// Prime contractor's card and the notes on the photograph, page 1 only.
constexpr Row kPrimeCard[] = {
    {DrawLine, 3400, -2900, 300, 0},
    {DrawBox, 900, -1300, 2500, -3000},
    {DrawLine, 900, -1550, 2500, 0},
    {DrawLine, 900, -1750, 2500, 0},
    {DrawLine, 900, -1950, 2500, 0},
    {DrawLine, 1700, -1300, 0, -650},
    {DrawBox, 1300, -2380, 1700, -1700},
    {PutText, 900, -5200, 0, 0, Label("【注意事項】"), Pt8},
    {PutText, 900, -5400, 0, 0, Label("※貼付する写真は、"), Pt8},
    {PutText, 900, -5600, 0, 0, Label("　縦　3cm"), Pt8},
    {PutText, 900, -5800, 0, 0, Label("　横　2.5cm"), Pt8},
    {PutText, 900, -6000, 0, 0, Label("　程度の大きさとし、"), Pt8},
    {PutText, 900, -6200, 0, 0, Label("　顔が判別できるものとする。"), Pt8},
    {PutText, 900, -6800, 0, 0, Label("※本様式は、2部作成し、"), Pt8},
    {PutText, 900, -7000, 0, 0, Label("　1部保管し、1部提出する。"), Pt8},
    {PutText, 900, -7200, 0, 0, Label("　ただし、カラーコピーもしくは"), Pt8},
    {PutText, 900, -7400, 0, 0, Label("　デジタルカメラ写真を印刷し"), Pt8},
    {PutText, 900, -7600, 0, 0, Label("　たものを提出してもよい。"), Pt8},
    {PutText, 1500, -3200, 0, 0, Label("【写真貼付欄】"), Pt9},
    {PutText, 950, -1375, 0, 0, Label("元請会社名"), Pt6},
    {PutText, 950, -1600, 0, 0, Label("監理技術者名"), Pt6},
    {PutText, 950, -1800, 0, 0, Label("生 年 月 日"), Pt6},
    {PutWrappedText, 1750, -1325, 26, 2, Name(), Pt6, 100},
    {PutText, 1750, -1600, 0, 0, Text(tf::ChiefName), Pt6},
    {PutBirthDate, 1750, -1800, 0, 0, Num(nf::ChiefBirthDate), Pt6},
    {DrawImage, 1320, -2400, 1660, -1660, Ext(xf::ChiefPhoto)},
};

// The construction name, every page, left of the title on its underline.
constexpr Row kProjectName[] = {
    {PutText, 7800, -900, 0, 0, Project(), Pt9},
};

// Card of a subcontractor, relative to its tier's connector line and the row top.
constexpr Row kCard[] = {
    {DrawLine, 0, -1600, 250, 0},
    {DrawBox, 250, 0, 2600, -3000},
    {DrawLine, 250, -250, 2600, 0},
    {DrawLine, 250, -450, 2600, 0},
    {DrawLine, 250, -650, 2600, 0},
    {DrawLine, 250, -850, 2600, 0},
    {DrawLine, 1050, 0, 0, -650},
    {DrawBox, 700, -1050, 1700, -1700},
    {PutText, 900, -1800, 0, 0, Label("【写真貼付欄】"), Pt9},
    {PutText, 300, -75, 0, 0, Label("会　社　名"), Pt6},
    {PutText, 300, -300, 0, 0, Label("主任技術者名"), Pt6},
    {PutText, 300, -500, 0, 0, Label("生 年 月 日"), Pt6},
    {PutText, 1250, -700, 0, 0, Label("専任・非専任"), Pt6},
    {PutWrappedText, 1100, -25, 28, 2, Name(), Pt6, 100},
    {PutText, 1100, -300, 0, 0, Text(tf::ChiefName), Pt6},
    {PutBirthDate, 1100, -500, 0, 0, Num(nf::ChiefBirthDate), Pt6},
    {DrawOval, 1240, -630, 300, -300, If(nf::ChiefFullTime, 1)},
    {DrawOval, 1660, -630, 300, -300, If(nf::ChiefFullTime, 2)},
    {DrawImage, 720, -1070, 1660, -1660, Ext(xf::ChiefPhoto)},
};

// Row i: top Yi, connector point Yc. Tier t: connector line at Xt, cards 250 right of it.
int RowTop(int i) { return -1300 - 3200 * i; }
int ConnectorY(int i) { return RowTop(i) - 1600; }
int TierX(int t) { return 3700 + 3100 * (t - 1); }
// The line to a first child starts at the card's right edge, Xt + 2850.
constexpr ConnectorGeometry kConnectors{2850, 250, 1600};

void DrawRow(FormCanvas& canvas, const FormRow& row, int i) {
  const int yi = RowTop(i);
  const int yc = ConnectorY(i);
  for (int t = 1; t <= kMaxTier; ++t) {
    const int xt = TierX(t);
    DrawTierConnectors(canvas, row, t, xt, yc, kConnectors);
    if (!row.placedId[t].empty()) Draw(canvas, kCard, {.company = row.company[t]}, xt, yi);
  }
}

}  // namespace

void DrawEngineersLedgerPage(FormCanvas& canvas, const std::vector<FormRow>& rows, int currentPage,
                             const std::string& projectName) {
  const Subject prime{.company = HeadRow(rows).company[0], .projectName = projectName};
  Draw(canvas, kHeader, prime);
  if (currentPage == 1) Draw(canvas, kPrimeCard, prime);
  Draw(canvas, kProjectName, prime);
  ForEachRowOfPage(rows, currentPage, kRowsPerPage,
                   [&](int i, const FormRow& row) { DrawRow(canvas, row, i); });
}
