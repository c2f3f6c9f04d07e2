#include <algorithm>
#include <array>
#include <string_view>

#include "print/forms/forms.h"
#include "print/forms/sheet_rows.h"

// The company block of the right halves of the ledger and the notice: its grid
// and labels, the notes on the engineers, then the company's data.

namespace {

using namespace sheet_rows;
using enum sheet_rows::Op;

// Grid and fixed labels, at the ledger's positions.
constexpr LayoutRow kGrid[] = {
    {DrawBox, 800, -1800, 10000, -2800},
    {DrawLine, 2000, -1800, 0, -2800},
    {DrawLine, 5800, -1800, 0, -700},
    {DrawLine, 7000, -1800, 0, -700},
    {DrawLine, 800, -2500, 10000, 0},
    {DrawLine, 800, -3200, 10000, 0},
    {DrawLine, 800, -3900, 10000, 0},
    {DrawLine, 5800, -3900, 0, -700},
    {DrawLine, 7000, -3900, 0, -700},
    {PutText, 1000, -2050, 0, 0, "会 社 名", 9},
    {PutText, 6000, -2050, 0, 0, "代表者名", 9},
    {PutText, 1000, -2580, 0, 0, "住　　所", 9},
    {PutText, 1000, -2930, 0, 0, "電話番号", 9},
    {PutText, 2500, -2530, 0, 0, "〒", 9},
    {PutText, 6100, -2980, 0, 0, "（ＴＥＬ", 9},
    {PutText, 10400, -2980, 0, 0, "）", 9},
    {PutText, 1000, -3240, 0, 0, "工事名称", 9},
    {PutText, 1000, -3460, 0, 0, "及　　び", 9},
    {PutText, 1000, -3680, 0, 0, "工事内容", 9},
    {PutText, 1000, -4150, 0, 0, "工　　期", 9},
    {PutText, 2400, -3980, 0, 0, "自", 9},
    {PutText, 2400, -4330, 0, 0, "至", 9},
    {PutText, 6000, -4150, 0, 0, "契 約 日", 9},
    {DrawBox, 800, -4800, 10000, -1700},
    {DrawLine, 2000, -4800, 0, -1700},
    {DrawLine, 4400, -4800, 0, -1700},
    {DrawLine, 7700, -4800, 0, -1700},
    {DrawLine, 2000, -5100, 8800, 0},
    {DrawLine, 2000, -5800, 8800, 0},
    {PutText, 1000, -5300, 0, 0, "建設業の", 9},
    {PutText, 1000, -5700, 0, 0, "許　　可", 9},
    {PutText, 2300, -4850, 0, 0, "施工に必要な許可業種", 9},
    {PutText, 5500, -4850, 0, 0, "許　可　番　号", 9},
    {PutText, 8500, -4850, 0, 0, "許可（更新）年月日", 9},
    {PutText, 4900, -5350, 0, 0, "（　　 －　 ）", 9},
    {PutText, 6300, -5350, 0, 0, "第", 9},
    {PutText, 7400, -5350, 0, 0, "号", 9},
    {PutText, 4900, -6050, 0, 0, "（　　 －　 ）", 9},
    {PutText, 6300, -6050, 0, 0, "第", 9},
    {PutText, 7400, -6050, 0, 0, "号", 9},
    {DrawBox, 800, -6700, 4800, -2800},
    {DrawLine, 2700, -6700, 0, -2800},
    {DrawLine, 800, -8100, 4800, 0},
    {DrawLine, 1200, -7400, 0, -700},
    {DrawLine, 1200, -7400, 4400, 0},
    {DrawLine, 1200, -8800, 0, -700},
    {DrawLine, 1200, -8800, 4400, 0},
    {PutText, 1200, -6950, 0, 0, "現場代理人名", 9},
    {PutText, 1400, -7500, 0, 0, "権限及び", 9},
    {PutText, 1400, -7750, 0, 0, "意見申出方法", 9},
    {PutText, 1100, -8350, 0, 0, "※主任技術者名", 9},
    {PutText, 2800, -8200, 0, 0, "専任", 9},
    {PutText, 2800, -8500, 0, 0, "非専任", 9},
    {PutText, 1400, -9050, 0, 0, "資格内容", 9},
    {DrawBox, 5800, -6700, 5000, -4200},
    {DrawLine, 7700, -6700, 0, -4200},
    {DrawLine, 5800, -7400, 5000, 0},
    {DrawLine, 5800, -8100, 5000, 0},
    {DrawLine, 5800, -8800, 5000, 0},
    {DrawLine, 6200, -9500, 0, -1400},
    {DrawLine, 6200, -9500, 4600, 0},
    {DrawLine, 6200, -10200, 4600, 0},
    {PutText, 6000, -6950, 0, 0, "安全衛生責任者名", 9},
    {PutText, 6000, -7650, 0, 0, "安全衛生推進者名", 9},
    {PutText, 6000, -8350, 0, 0, "雇用監理責任者名", 9},
    {PutText, 6000, -9050, 0, 0, "※専門技術者名", 9},
    {PutText, 6400, -9750, 0, 0, "資格内容", 9},
    {PutText, 6400, -10450, 0, 0, "担当工事内容", 9},
    {PutText, 900, -11900, 0, 0, "※［主任技術者、専門技術者の記入要領］", 9},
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

// Notes on the engineers, in the 8-point font.
constexpr NoteRow kNotes[] = {
    {1000, -12400, "1　主任技術者の配属状況について［専任・非専任］の"},
    {1000, -12600, " いずれかに○印を付すこと。"},
    {1000, -12800, "2　専門技術者には、土木・建築一式工事を施工する場"},
    {1000, -13000, " 合等でその工事に含まれる専門工事を施工するために"},
    {1000, -13200, " 必要な主任技術者を記載する。（一式工事の主任技術"},
    {1000, -13400, " 者が専門工事の主任技術者としての資格を有する場合"},
    {1000, -13600, " は専門技術者を兼ねることができる。"},
    {1000, -13800, " 　複数の専門工事を施工するために複数の専門技術者"},
    {1000, -14000, " を要する場合は適宜欄を設けて全員を記載する。"},
    {6300, -12000, "3　主任技術者の資格内容（該当するものを選んで記"},
    {6300, -12200, " 入する）"},
    {6300, -12400, "①経験年数による場合"},
    {6300, -12600, "　1）大学卒［指定学科］　　 3年以上の実務経験"},
    {6300, -12800, "　2）高校卒［指定学科］　　 5年以上の実務経験"},
    {6300, -13000, "　3）その他　　　　　　　　10年以上の実務経験"},
    {6300, -13200, "②資格等による場合"},
    {6300, -13400, "　1）建設業法「技術検定」"},
    {6300, -13600, "　2）建築士法「建築士試験」"},
    {6300, -13800, "　3）技術士法「技術士試験」"},
    {6300, -14000, "　4）電気工事士法「電気工事士試験」"},
    {6300, -14200, "　5）電気事業法「電気主任技術者国家試験等」"},
    {6300, -14400, "　6）消防法「消防設備士試験」"},
    {6300, -14600, "　7）職業能力開発促進法「技能検定」"},
};

// The company's data. A row with If is drawn only for that value.
constexpr DataRow kData[] = {
    {PutText, 2100, -2050, Name(), 9},
    {PutText, 7200, -2050, Text(tf::RepresentativeName), 9},
    {PutText, 3000, -2530, Text(tf::PostalCode), 9},
    {PutText, 3000, -2750, Text(tf::CompanyAddress), 9},
    {PutText, 7100, -2980, Text(tf::Telephone), 9},
    {PutText, 2100, -3280, Text(tf::WorkName), 9},
    {PutText, 2100, -3630, Text(tf::WorkContent), 9},
    {PutEraDateSpaced, 2900, -3980, Date(nf::PeriodFrom), 9},
    {PutEraDateSpaced, 2900, -4330, Date(nf::PeriodTo), 9},
    {PutEraDateSpaced, 7800, -4150, Date(nf::ContractDate), 9},
    {PutWrappedText, 2100, -5150, Trades(tf::License1Trades, {24, 3, 200}), 9},
    {PutText, 4500, -5350, Word("大臣"), 9, If(nf::License1Authority, 1)},
    {PutText, 4500, -5350, Word("知事"), 9, If(nf::License1Authority, 2)},
    {PutText, 5150, -5350, Word("特定"), 9, If(nf::License1Class, 1)},
    {PutText, 5150, -5350, Word("一般"), 9, If(nf::License1Class, 2)},
    {PutText, 5750, -5350, Text(tf::License1Bracket), 9},
    {PutText, 6600, -5350, Text(tf::License1Number), 9},
    {PutEraDateSpaced, 8000, -5350, Date(nf::License1Date), 9},
    {PutWrappedText, 2100, -5850, Trades(tf::License2Trades, {24, 3, 200}), 9},
    {PutText, 4500, -6050, Word("大臣"), 9, If(nf::License2Authority, 1)},
    {PutText, 4500, -6050, Word("知事"), 9, If(nf::License2Authority, 2)},
    {PutText, 5150, -6050, Word("特定"), 9, If(nf::License2Class, 1)},
    {PutText, 5150, -6050, Word("一般"), 9, If(nf::License2Class, 2)},
    {PutText, 5750, -6050, Text(tf::License2Bracket), 9},
    {PutText, 6600, -6050, Text(tf::License2Number), 9},
    {PutEraDateSpaced, 8000, -6050, Date(nf::License2Date), 9},
    {PutText, 2800, -6950, Text(tf::AgentName), 9},
    {PutText, 2800, -7500, Text(tf::AgentAuthority), 9},
    {PutText, 2800, -7750, Text(tf::AgentOpinion), 9},
    {DrawOval, 2750, -8100, Ring(400, -400), 0, If(nf::ChiefFullTime, 1)},
    {DrawOval, 2750, -8400, Ring(600, -400), 0, If(nf::ChiefFullTime, 2)},
    {PutText, 3600, -8350, Text(tf::ChiefName), 9},
    {PutQualification, 2800, -8950, Qualification(kChiefQual1), 9},
    {PutQualification, 2800, -9200, Qualification(kChiefQual2), 9},
    {PutText, 7800, -6950, Text(tf::SafetyResponsible), 9},
    {PutText, 7800, -7650, Text(tf::SafetyPromoter), 9},
    {PutText, 7800, -8350, Text(tf::EmploymentManager), 9},
    {PutText, 7800, -9050, Text(tf::Spec1Name), 9},
    {PutQualification, 7800, -9650, Qualification(kSpec1Qual1), 9},
    {PutQualification, 7800, -9850, Qualification(kSpec1Qual2), 9},
    {PutText, 7800, -10350, Text(tf::Spec1Work1), 9},
    {PutText, 7800, -10550, Text(tf::Spec1Work2), 9},
};

// The grid with the two labels moved to the sheet's positions.
std::array<LayoutRow, std::size(kGrid)> GridOf(BlockSheet sheet) {
  std::array<LayoutRow, std::size(kGrid)> grid;
  std::copy(std::begin(kGrid), std::end(kGrid), grid.begin());
  if (sheet == BlockSheet::Ledger) return grid;
  for (LayoutRow& row : grid)
    for (const SheetLabel& label : kSheetLabels)
      if (row.op == PutText && row.x == label.ledgerX && row.y == label.ledgerY &&
          std::string_view(row.text) == label.text) {
        row.x = label.noticeX;
        row.y = label.noticeY;
      }
  return grid;
}

}  // namespace

void SubcontractorBlock(FormCanvas& canvas, const CompanyRecord& company, int X, BlockSheet sheet) {
  DrawLayoutRows(canvas, GridOf(sheet), X);
  DrawNoteRows(canvas, kNotes, 8, X);
  DrawDataRows(canvas, kData, company, nullptr, X);
}
