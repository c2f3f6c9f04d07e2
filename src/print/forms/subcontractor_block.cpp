#include <algorithm>
#include <array>
#include <string_view>

#include "print/forms/forms.h"
#include "print/forms/sheet_tables.h"

// The company block of the right halves of the ledger and the notice: its grid
// and labels, the notes on the engineers, then the company's data.

namespace {

using namespace sheet;

// Grid and fixed labels, at the ledger's positions.
constexpr Row kGrid[] = {
    Box(800, -1800, 10000, -2800),
    Line(2000, -1800, 0, -2800),
    Line(5800, -1800, 0, -700),
    Line(7000, -1800, 0, -700),
    Line(800, -2500, 10000, 0),
    Line(800, -3200, 10000, 0),
    Line(800, -3900, 10000, 0),
    Line(5800, -3900, 0, -700),
    Line(7000, -3900, 0, -700),
    Text(1000, -2050, "会 社 名", 9),
    Text(6000, -2050, "代表者名", 9),
    Text(1000, -2580, "住　　所", 9),
    Text(1000, -2930, "電話番号", 9),
    Text(2500, -2530, "〒", 9),
    Text(6100, -2980, "（ＴＥＬ", 9),
    Text(10400, -2980, "）", 9),
    Text(1000, -3240, "工事名称", 9),
    Text(1000, -3460, "及　　び", 9),
    Text(1000, -3680, "工事内容", 9),
    Text(1000, -4150, "工　　期", 9),
    Text(2400, -3980, "自", 9),
    Text(2400, -4330, "至", 9),
    Text(6000, -4150, "契 約 日", 9),
    Box(800, -4800, 10000, -1700),
    Line(2000, -4800, 0, -1700),
    Line(4400, -4800, 0, -1700),
    Line(7700, -4800, 0, -1700),
    Line(2000, -5100, 8800, 0),
    Line(2000, -5800, 8800, 0),
    Text(1000, -5300, "建設業の", 9),
    Text(1000, -5700, "許　　可", 9),
    Text(2300, -4850, "施工に必要な許可業種", 9),
    Text(5500, -4850, "許　可　番　号", 9),
    Text(8500, -4850, "許可（更新）年月日", 9),
    Text(4900, -5350, "（　　 －　 ）", 9),
    Text(6300, -5350, "第", 9),
    Text(7400, -5350, "号", 9),
    Text(4900, -6050, "（　　 －　 ）", 9),
    Text(6300, -6050, "第", 9),
    Text(7400, -6050, "号", 9),
    Box(800, -6700, 4800, -2800),
    Line(2700, -6700, 0, -2800),
    Line(800, -8100, 4800, 0),
    Line(1200, -7400, 0, -700),
    Line(1200, -7400, 4400, 0),
    Line(1200, -8800, 0, -700),
    Line(1200, -8800, 4400, 0),
    Text(1200, -6950, "現場代理人名", 9),
    Text(1400, -7500, "権限及び", 9),
    Text(1400, -7750, "意見申出方法", 9),
    Text(1100, -8350, "※主任技術者名", 9),
    Text(2800, -8200, "専任", 9),
    Text(2800, -8500, "非専任", 9),
    Text(1400, -9050, "資格内容", 9),
    Box(5800, -6700, 5000, -4200),
    Line(7700, -6700, 0, -4200),
    Line(5800, -7400, 5000, 0),
    Line(5800, -8100, 5000, 0),
    Line(5800, -8800, 5000, 0),
    Line(6200, -9500, 0, -1400),
    Line(6200, -9500, 4600, 0),
    Line(6200, -10200, 4600, 0),
    Text(6000, -6950, "安全衛生責任者名", 9),
    Text(6000, -7650, "安全衛生推進者名", 9),
    Text(6000, -8350, "雇用監理責任者名", 9),
    Text(6000, -9050, "※専門技術者名", 9),
    Text(6400, -9750, "資格内容", 9),
    Text(6400, -10450, "担当工事内容", 9),
    Text(900, -11900, "※［主任技術者、専門技術者の記入要領］", 9),
};

// The two labels that sit differently on the two sheets.
struct SheetLabel {
  const char* text;
  int ledgerX, ledgerY;
  int noticeX, noticeY;
};
constexpr SheetLabel kSheetLabels[] = {
    {"住　　所", 1000, -2580, 1000, -2650},
    {"※主任技術者名", 1100, -8350, 1200, -8350},
};

// Notes on the engineers.
constexpr Row kNotes[] = {
    Text(1000, -12400, "1　主任技術者の配属状況について［専任・非専任］の", 8),
    Text(1000, -12600, " いずれかに○印を付すこと。", 8),
    Text(1000, -12800, "2　専門技術者には、土木・建築一式工事を施工する場", 8),
    Text(1000, -13000, " 合等でその工事に含まれる専門工事を施工するために", 8),
    Text(1000, -13200, " 必要な主任技術者を記載する。（一式工事の主任技術", 8),
    Text(1000, -13400, " 者が専門工事の主任技術者としての資格を有する場合", 8),
    Text(1000, -13600, " は専門技術者を兼ねることができる。", 8),
    Text(1000, -13800, " 　複数の専門工事を施工するために複数の専門技術者", 8),
    Text(1000, -14000, " を要する場合は適宜欄を設けて全員を記載する。", 8),
    Text(6300, -12000, "3　主任技術者の資格内容（該当するものを選んで記", 8),
    Text(6300, -12200, " 入する）", 8),
    Text(6300, -12400, "①経験年数による場合", 8),
    Text(6300, -12600, "　1）大学卒［指定学科］　　 3年以上の実務経験", 8),
    Text(6300, -12800, "　2）高校卒［指定学科］　　 5年以上の実務経験", 8),
    Text(6300, -13000, "　3）その他　　　　　　　　10年以上の実務経験", 8),
    Text(6300, -13200, "②資格等による場合", 8),
    Text(6300, -13400, "　1）建設業法「技術検定」", 8),
    Text(6300, -13600, "　2）建築士法「建築士試験」", 8),
    Text(6300, -13800, "　3）技術士法「技術士試験」", 8),
    Text(6300, -14000, "　4）電気工事士法「電気工事士試験」", 8),
    Text(6300, -14200, "　5）電気事業法「電気主任技術者国家試験等」", 8),
    Text(6300, -14400, "　6）消防法「消防設備士試験」", 8),
    Text(6300, -14600, "　7）職業能力開発促進法「技能検定」", 8),
};

// The company's data. A row with When is drawn only for that value.
constexpr Row kData[] = {
    Name(2100, -2050, 9),
    Field(7200, -2050, tf::RepresentativeName, 9),
    Field(3000, -2530, tf::PostalCode, 9),
    Field(3000, -2750, tf::CompanyAddress, 9),
    Field(7100, -2980, tf::Telephone, 9),
    Field(2100, -3280, tf::WorkName, 9),
    Field(2100, -3630, tf::WorkContent, 9),
    Date(2900, -3980, nf::PeriodFrom, 9),
    Date(2900, -4330, nf::PeriodTo, 9),
    Date(7800, -4150, nf::ContractDate, 9),
    Trades(2100, -5150, tf::License1Trades, 24, 3, 200, 9),
    Text(4500, -5350, "大臣", 9).When(nf::License1Authority, 1),
    Text(4500, -5350, "知事", 9).When(nf::License1Authority, 2),
    Text(5150, -5350, "特定", 9).When(nf::License1Class, 1),
    Text(5150, -5350, "一般", 9).When(nf::License1Class, 2),
    Field(5750, -5350, tf::License1Bracket, 9),
    Field(6600, -5350, tf::License1Number, 9),
    Date(8000, -5350, nf::License1Date, 9),
    Trades(2100, -5850, tf::License2Trades, 24, 3, 200, 9),
    Text(4500, -6050, "大臣", 9).When(nf::License2Authority, 1),
    Text(4500, -6050, "知事", 9).When(nf::License2Authority, 2),
    Text(5150, -6050, "特定", 9).When(nf::License2Class, 1),
    Text(5150, -6050, "一般", 9).When(nf::License2Class, 2),
    Field(5750, -6050, tf::License2Bracket, 9),
    Field(6600, -6050, tf::License2Number, 9),
    Date(8000, -6050, nf::License2Date, 9),
    Field(2800, -6950, tf::AgentName, 9),
    Field(2800, -7500, tf::AgentAuthority, 9),
    Field(2800, -7750, tf::AgentOpinion, 9),
    Oval(2750, -8100, 400, -400).When(nf::ChiefFullTime, 1),
    Oval(2750, -8400, 600, -400).When(nf::ChiefFullTime, 2),
    Field(3600, -8350, tf::ChiefName, 9),
    Qualification(2800, -8950, kChiefQual1, 9),
    Qualification(2800, -9200, kChiefQual2, 9),
    Field(7800, -6950, tf::SafetyResponsible, 9),
    Field(7800, -7650, tf::SafetyPromoter, 9),
    Field(7800, -8350, tf::EmploymentManager, 9),
    Field(7800, -9050, tf::Spec1Name, 9),
    Qualification(7800, -9650, kSpec1Qual1, 9),
    Qualification(7800, -9850, kSpec1Qual2, 9),
    Field(7800, -10350, tf::Spec1Work1, 9),
    Field(7800, -10550, tf::Spec1Work2, 9),
};

// The grid with the two labels moved to the sheet's positions.
std::array<Row, std::size(kGrid)> GridOf(BlockSheet sheet) {
  std::array<Row, std::size(kGrid)> grid;
  std::copy(std::begin(kGrid), std::end(kGrid), grid.begin());
  if (sheet == BlockSheet::Ledger) return grid;
  for (Row& row : grid)
    for (const SheetLabel& label : kSheetLabels)
      if (row.op == Row::Op::Text && row.x == label.ledgerX && row.y == label.ledgerY &&
          std::string_view(row.text) == label.text) {
        row.x = label.noticeX;
        row.y = label.noticeY;
      }
  return grid;
}

}  // namespace

void SubcontractorBlock(FormCanvas& canvas, const CompanyRecord& company, int X, BlockSheet sheet) {
  const auto grid = GridOf(sheet);
  DrawRows(canvas, grid, company, X);
  DrawRows(canvas, kNotes, company, X);
  DrawRows(canvas, kData, company, X);
}
