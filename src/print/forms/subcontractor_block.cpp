/*
 * Draws one subcontractor's block for either of two sheets from three constant tables: grid and
 * labels, printed notes, and company data. The tables hold the ledger's positions; for the notice,
 * a copy of the grid gets two labels moved before it is drawn, while notes and data are used
 * unchanged. Data rows are placed by the coordinates of the grid's cells and labels, so a change
 * to the grid usually needs a matching change in the data table. No state is kept between calls.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "print/forms/draw_table.h"
#include "print/forms/forms.h"

// The company block of the right halves of the ledger and the notice: its grid
// and labels, the notes on the engineers, then the company's data.

namespace {

using namespace draw_table;
using enum Op;
using enum FormFont;

// Grid and fixed labels, at the ledger's positions.
constexpr Row kGrid[] = {
    {DrawBox, 800, -1800, 10000, -2800},
    {DrawLine, 2000, -1800, 0, -2800},
    {DrawLine, 5800, -1800, 0, -700},
    {DrawLine, 7000, -1800, 0, -700},
    {DrawLine, 800, -2500, 10000, 0},
    {DrawLine, 800, -3200, 10000, 0},
    {DrawLine, 800, -3900, 10000, 0},
    {DrawLine, 5800, -3900, 0, -700},
    {DrawLine, 7000, -3900, 0, -700},
    {PutText, 1000, -2050, 0, 0, Label("会 社 名"), Pt9},
    {PutText, 6000, -2050, 0, 0, Label("代表者名"), Pt9},
    {PutText, 1000, -2580, 0, 0, Label("住　　所"), Pt9},
    {PutText, 1000, -2930, 0, 0, Label("電話番号"), Pt9},
    {PutText, 2500, -2530, 0, 0, Label("〒"), Pt9},
    {PutText, 6100, -2980, 0, 0, Label("（ＴＥＬ"), Pt9},
    {PutText, 10400, -2980, 0, 0, Label("）"), Pt9},
    {PutText, 1000, -3240, 0, 0, Label("工事名称"), Pt9},
    {PutText, 1000, -3460, 0, 0, Label("及　　び"), Pt9},
    {PutText, 1000, -3680, 0, 0, Label("工事内容"), Pt9},
    {PutText, 1000, -4150, 0, 0, Label("工　　期"), Pt9},
    {PutText, 2400, -3980, 0, 0, Label("自"), Pt9},
    {PutText, 2400, -4330, 0, 0, Label("至"), Pt9},
    {PutText, 6000, -4150, 0, 0, Label("契 約 日"), Pt9},
    {DrawBox, 800, -4800, 10000, -1700},
    {DrawLine, 2000, -4800, 0, -1700},
    {DrawLine, 4400, -4800, 0, -1700},
    {DrawLine, 7700, -4800, 0, -1700},
    {DrawLine, 2000, -5100, 8800, 0},
    {DrawLine, 2000, -5800, 8800, 0},
    {PutText, 1000, -5300, 0, 0, Label("建設業の"), Pt9},
    {PutText, 1000, -5700, 0, 0, Label("許　　可"), Pt9},
    {PutText, 2300, -4850, 0, 0, Label("施工に必要な許可業種"), Pt9},
    {PutText, 5500, -4850, 0, 0, Label("許　可　番　号"), Pt9},
    {PutText, 8500, -4850, 0, 0, Label("許可（更新）年月日"), Pt9},
    {PutText, 4900, -5350, 0, 0, Label("（　　 －　 ）"), Pt9},
    {PutText, 6300, -5350, 0, 0, Label("第"), Pt9},
    {PutText, 7400, -5350, 0, 0, Label("号"), Pt9},
    {PutText, 4900, -6050, 0, 0, Label("（　　 －　 ）"), Pt9},
    {PutText, 6300, -6050, 0, 0, Label("第"), Pt9},
    {PutText, 7400, -6050, 0, 0, Label("号"), Pt9},
    {DrawBox, 800, -6700, 4800, -2800},
    {DrawLine, 2700, -6700, 0, -2800},
    {DrawLine, 800, -8100, 4800, 0},
    {DrawLine, 1200, -7400, 0, -700},
    {DrawLine, 1200, -7400, 4400, 0},
    {DrawLine, 1200, -8800, 0, -700},
    {DrawLine, 1200, -8800, 4400, 0},
    {PutText, 1200, -6950, 0, 0, Label("現場代理人名"), Pt9},
    {PutText, 1400, -7500, 0, 0, Label("権限及び"), Pt9},
    {PutText, 1400, -7750, 0, 0, Label("意見申出方法"), Pt9},
    {PutText, 1100, -8350, 0, 0, Label("※主任技術者名"), Pt9},
    {PutText, 2800, -8200, 0, 0, Label("専任"), Pt9},
    {PutText, 2800, -8500, 0, 0, Label("非専任"), Pt9},
    {PutText, 1400, -9050, 0, 0, Label("資格内容"), Pt9},
    {DrawBox, 5800, -6700, 5000, -4200},
    {DrawLine, 7700, -6700, 0, -4200},
    {DrawLine, 5800, -7400, 5000, 0},
    {DrawLine, 5800, -8100, 5000, 0},
    {DrawLine, 5800, -8800, 5000, 0},
    {DrawLine, 6200, -9500, 0, -1400},
    {DrawLine, 6200, -9500, 4600, 0},
    {DrawLine, 6200, -10200, 4600, 0},
    {PutText, 6000, -6950, 0, 0, Label("安全衛生責任者名"), Pt9},
    {PutText, 6000, -7650, 0, 0, Label("安全衛生推進者名"), Pt9},
    {PutText, 6000, -8350, 0, 0, Label("雇用監理責任者名"), Pt9},
    {PutText, 6000, -9050, 0, 0, Label("※専門技術者名"), Pt9},
    {PutText, 6400, -9750, 0, 0, Label("資格内容"), Pt9},
    {PutText, 6400, -10450, 0, 0, Label("担当工事内容"), Pt9},
    {PutText, 900, -11900, 0, 0, Label("※［主任技術者、専門技術者の記入要領］"), Pt9},
};

// The two labels that sit differently on the two sheets.
struct SheetLabel {
  // Compared character by character with the grid row's label, so it must repeat that label
  // exactly, full-width spaces included.
  const char* text;
  // Together with the text this is the key that finds the grid row. When a label is moved in
  // kGrid, these numbers must follow, or the notice silently keeps the label at its ledger
  // position.
  int ledgerX, ledgerY;
  // Absolute position on the notice, before the block's x offset is added; it is not a distance
  // from the ledger position.
  int noticeX, noticeY;
};
// The address label goes from y -2580 to -2650, 70 units lower at the same x, since y falls toward
// the foot of the sheet. The engineer label goes from x 1100 to 1200, 100 units to the right at
// the same height. A further label that differs needs only another entry here, as GridOf tries
// them all.
constexpr SheetLabel kSheetLabels[] = {
    {"住　　所", 1000, -2580, 1000, -2650},
    {"※主任技術者名", 1100, -8350, 1200, -8350},
};

// Notes on the engineers, in the 8-point font.
constexpr Row kNotes[] = {
    {PutText, 1000, -12400, 0, 0, Label("1　主任技術者の配属状況について［専任・非専任］の"), Pt8},
    {PutText, 1000, -12600, 0, 0, Label(" いずれかに○印を付すこと。"), Pt8},
    {PutText, 1000, -12800, 0, 0, Label("2　専門技術者には、土木・建築一式工事を施工する場"), Pt8},
    {PutText, 1000, -13000, 0, 0, Label(" 合等でその工事に含まれる専門工事を施工するために"), Pt8},
    {PutText, 1000, -13200, 0, 0, Label(" 必要な主任技術者を記載する。（一式工事の主任技術"), Pt8},
    {PutText, 1000, -13400, 0, 0, Label(" 者が専門工事の主任技術者としての資格を有する場合"), Pt8},
    {PutText, 1000, -13600, 0, 0, Label(" は専門技術者を兼ねることができる。"), Pt8},
    {PutText, 1000, -13800, 0, 0, Label(" 　複数の専門工事を施工するために複数の専門技術者"), Pt8},
    {PutText, 1000, -14000, 0, 0, Label(" を要する場合は適宜欄を設けて全員を記載する。"), Pt8},
    {PutText, 6300, -12000, 0, 0, Label("3　主任技術者の資格内容（該当するものを選んで記"), Pt8},
    {PutText, 6300, -12200, 0, 0, Label(" 入する）"), Pt8},
    {PutText, 6300, -12400, 0, 0, Label("①経験年数による場合"), Pt8},
    {PutText, 6300, -12600, 0, 0, Label("　1）大学卒［指定学科］　　 3年以上の実務経験"), Pt8},
    {PutText, 6300, -12800, 0, 0, Label("　2）高校卒［指定学科］　　 5年以上の実務経験"), Pt8},
    {PutText, 6300, -13000, 0, 0, Label("　3）その他　　　　　　　　10年以上の実務経験"), Pt8},
    {PutText, 6300, -13200, 0, 0, Label("②資格等による場合"), Pt8},
    {PutText, 6300, -13400, 0, 0, Label("　1）建設業法「技術検定」"), Pt8},
    {PutText, 6300, -13600, 0, 0, Label("　2）建築士法「建築士試験」"), Pt8},
    {PutText, 6300, -13800, 0, 0, Label("　3）技術士法「技術士試験」"), Pt8},
    {PutText, 6300, -14000, 0, 0, Label("　4）電気工事士法「電気工事士試験」"), Pt8},
    {PutText, 6300, -14200, 0, 0, Label("　5）電気事業法「電気主任技術者国家試験等」"), Pt8},
    {PutText, 6300, -14400, 0, 0, Label("　6）消防法「消防設備士試験」"), Pt8},
    {PutText, 6300, -14600, 0, 0, Label("　7）職業能力開発促進法「技能検定」"), Pt8},
};

// The company's data. A row with If is drawn only for that value.
constexpr Row kData[] = {
    {PutText, 2100, -2050, 0, 0, Name(), Pt9},
    {PutText, 7200, -2050, 0, 0, Text(tf::RepresentativeName), Pt9},
    {PutText, 3000, -2530, 0, 0, Text(tf::PostalCode), Pt9},
    {PutText, 3000, -2750, 0, 0, Text(tf::CompanyAddress), Pt9},
    {PutText, 7100, -2980, 0, 0, Text(tf::Telephone), Pt9},
    {PutText, 2100, -3280, 0, 0, Text(tf::WorkName), Pt9},
    {PutText, 2100, -3630, 0, 0, Text(tf::WorkContent), Pt9},
    {PutEraDateSpaced, 2900, -3980, 0, 0, Num(nf::PeriodFrom), Pt9},
    {PutEraDateSpaced, 2900, -4330, 0, 0, Num(nf::PeriodTo), Pt9},
    {PutEraDateSpaced, 7800, -4150, 0, 0, Num(nf::ContractDate), Pt9},
    {PutWrappedText, 2100, -5150, 24, 3, Trades(tf::License1Trades), Pt9, 200},
    {PutText, 4500, -5350, 0, 0, If(nf::License1Authority, 1, Label("大臣")), Pt9},
    {PutText, 4500, -5350, 0, 0, If(nf::License1Authority, 2, Label("知事")), Pt9},
    {PutText, 5150, -5350, 0, 0, If(nf::License1Class, 1, Label("特定")), Pt9},
    {PutText, 5150, -5350, 0, 0, If(nf::License1Class, 2, Label("一般")), Pt9},
    {PutText, 5750, -5350, 0, 0, Text(tf::License1Bracket), Pt9},
    {PutText, 6600, -5350, 0, 0, Text(tf::License1Number), Pt9},
    {PutEraDateSpaced, 8000, -5350, 0, 0, Num(nf::License1Date), Pt9},
    {PutWrappedText, 2100, -5850, 24, 3, Trades(tf::License2Trades), Pt9, 200},
    {PutText, 4500, -6050, 0, 0, If(nf::License2Authority, 1, Label("大臣")), Pt9},
    {PutText, 4500, -6050, 0, 0, If(nf::License2Authority, 2, Label("知事")), Pt9},
    {PutText, 5150, -6050, 0, 0, If(nf::License2Class, 1, Label("特定")), Pt9},
    {PutText, 5150, -6050, 0, 0, If(nf::License2Class, 2, Label("一般")), Pt9},
    {PutText, 5750, -6050, 0, 0, Text(tf::License2Bracket), Pt9},
    {PutText, 6600, -6050, 0, 0, Text(tf::License2Number), Pt9},
    {PutEraDateSpaced, 8000, -6050, 0, 0, Num(nf::License2Date), Pt9},
    {PutText, 2800, -6950, 0, 0, Text(tf::AgentName), Pt9},
    {PutText, 2800, -7500, 0, 0, Text(tf::AgentAuthority), Pt9},
    {PutText, 2800, -7750, 0, 0, Text(tf::AgentOpinion), Pt9},
    {DrawOval, 2750, -8100, 400, -400, If(nf::ChiefFullTime, 1)},
    {DrawOval, 2750, -8400, 600, -400, If(nf::ChiefFullTime, 2)},
    {PutText, 3600, -8350, 0, 0, Text(tf::ChiefName), Pt9},
    {PutQualification, 2800, -8950, 0, 0, Qualification(kChiefQual1), Pt9},
    {PutQualification, 2800, -9200, 0, 0, Qualification(kChiefQual2), Pt9},
    {PutText, 7800, -6950, 0, 0, Text(tf::SafetyResponsible), Pt9},
    {PutText, 7800, -7650, 0, 0, Text(tf::SafetyPromoter), Pt9},
    {PutText, 7800, -8350, 0, 0, Text(tf::EmploymentManager), Pt9},
    {PutText, 7800, -9050, 0, 0, Text(tf::Spec1Name), Pt9},
    {PutQualification, 7800, -9650, 0, 0, Qualification(kSpec1Qual1), Pt9},
    {PutQualification, 7800, -9850, 0, 0, Qualification(kSpec1Qual2), Pt9},
    {PutText, 7800, -10350, 0, 0, Text(tf::Spec1Work1), Pt9},
    {PutText, 7800, -10550, 0, 0, Text(tf::Spec1Work2), Pt9},
};

// The grid with the two labels moved to the sheet's positions.
std::array<Row, std::size(kGrid)> GridOf(BlockSheet sheet) {
  // A local copy, because kGrid is constant and serves both sheets. Its size is taken from kGrid,
  // so adding or removing a grid row needs no change here, and the copy below fills every element.
  std::array<Row, std::size(kGrid)> grid;
  std::copy(std::begin(kGrid), std::end(kGrid), grid.begin());
  // The table already holds the ledger's positions, so only the notice goes on to the search.
  if (sheet == BlockSheet::Ledger) return grid;
  // Each grid row is tried against each label. The operation and position are tested before the
  // text, so labels[0] is read only for a text row standing at a listed position. The string_view
  // makes the comparison one of characters; comparing the two pointers would depend on whether
  // equal literals share storage.
  for (Row& row : grid)
    for (const SheetLabel& label : kSheetLabels)
      if (row.op == PutText && row.x == label.ledgerX && row.y == label.ledgerY &&
          std::string_view(row.content.labels[0]) == label.text) {
        // Only the position changes; text, font and place in the drawing order stay. A moved row
        // is still compared with the remaining entries, but their texts differ, so it cannot be
        // moved twice.
        row.x = label.noticeX;
        row.y = label.noticeY;
      }
  return grid;
}

}  // namespace

// X moves the whole block sideways: with X 500 the outer box starts at 1300 instead of 800. The
// grid copy is a temporary that lives until its Draw call ends. Data rows that share a position
// exclude each other by value: authority 1 prints 大臣, 2 prints 知事, and another value leaves the
// place blank. The rings rely on grid labels in the same way: ChiefFullTime 1 draws one from
// (2750, -8100), 400 wide and high, around 専任 at (2800, -8200), so label and ring must be moved
// together.
void SubcontractorBlock(FormCanvas& canvas, const CompanyRecord& company, int X, BlockSheet sheet) {
  const Subject subject{.company = company};
  Draw(canvas, GridOf(sheet), subject, X);
  Draw(canvas, kNotes, subject, X);
  // Both licence lists wrap at 24 bytes, which is 12 double-byte characters, over at most 3 lines
  // with a step of 200; that suits grid rows about 700 high. Raising the line count or the step
  // would run the text into the next row.
  Draw(canvas, kData, subject, X);
}
