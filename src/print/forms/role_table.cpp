// 役割分担表 (様式施－６の５): one panel per company, the prime contractor's at
// the left of page 1, the subcontractors' of tiers 1 to 3 in the tree
// arrangement of the rows, four rows per page.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/fields.h"
#include "model/sjis.h"
#include "print/forms/forms.h"
#include "print/forms/tree_rows.h"

namespace {

constexpr int kRowsPerPage = 4;
constexpr int kRowPitch = 3550;
constexpr int kFirstRowTop = -2000;
constexpr int kConnectorDrop = 1800;  // from a row's top to its connector point
constexpr int kFirstPanelX = 6500;
constexpr int kTierPitch = 5400;
constexpr int kLastTier = 3;  // no column for the fourth tier

// What a text of a table reads: the panel's company and its tier (0 for the
// prime contractor), or the prime contractor for the header.
struct Subject {
  const CompanyRecord& company;
  int tier;
  const std::string& projectName;
};
using TextOf = std::string (*)(const Subject&);

// A UTF-8 literal usable as a template argument, converted to code page 932
// once.
template <std::size_t N>
struct Literal {
  char utf8[N];
  constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, utf8); }
};
template <Literal L>
const std::string& Cp932() {
  static const std::string text = Sjis(L.utf8);
  return text;
}

// Texts of the tables.
template <Literal L>
std::string Lit(const Subject&) {
  return Cp932<L>();
}
template <Literal Prime, Literal Tier1, Literal Tier2, Literal Tier3>
std::string ByTier(const Subject& s) {
  switch (s.tier) {
    case 0:
      return Cp932<Prime>();
    case 1:
      return Cp932<Tier1>();
    case 2:
      return Cp932<Tier2>();
    default:
      return Cp932<Tier3>();
  }
}
template <int Field>
std::string TextField(const Subject& s) {
  return s.company.text[Field];
}
std::string Name(const Subject& s) { return s.company.name; }
std::string ProjectName(const Subject& s) { return s.projectName; }
std::string Title(const Subject& s) {
  return s.projectName + Cp932<"における役割分担表（実質関与）">();
}

// Rank letter and the value typed beside it.
std::string RankText(const Subject& s) {
  const std::string& rank = s.company.text[tf::Rank];
  const std::string& value = s.company.text[tf::RankValue];
  if (value.empty()) return rank;
  if (rank.empty()) return value;
  return rank + " - " + value;
}

// Licence class and the labels of the licensed trades. A flags text that is
// not 28 long counts as no trade, which LicenseTypeText already gives.
std::string LicenceText(std::int32_t licenceClass, const std::string& flags) {
  const std::string& start = licenceClass == 1   ? Cp932<"特定建設業　　">()
                             : licenceClass == 2 ? Cp932<"一般建設業　　">()
                                                 : Cp932<"　　　　　　　">();
  return start + LicenseTypeText(flags);
}
std::string Licence1(const Subject& s) {
  return LicenceText(s.company.num[nf::License1Class], s.company.text[tf::License1Trades]);
}
std::string Licence2(const Subject& s) {
  return LicenceText(s.company.num[nf::License2Class], s.company.text[tf::License2Trades]);
}

// An amount without its commas, grouped by three from the right and padded
// with half-width spaces in front to width bytes (right-aligned in the
// fixed-pitch font). The unit-price boxes take any text, so a text with
// double-byte characters (full-width digits, units) is left ungrouped:
// grouping by bytes would split its characters.
std::string AmountText(std::string field, std::size_t width) {
  std::erase(field, ',');
  const bool singleByte = std::all_of(field.begin(), field.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::string out;
  while (singleByte && field.size() > 3) {
    out = "," + field.substr(field.size() - 3) + out;
    field.resize(field.size() - 3);
  }
  out = field + out;
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}
std::string ContractAmount(const Subject& s) {
  return AmountText(s.company.text[tf::ContractAmount], s.tier == 0 ? 30 : 15);
}
bool UnitPriceContract(const Subject& s) { return s.company.num[nf::PriceKind] == 2; }
std::string UnitPrice(const Subject& s) {
  return UnitPriceContract(s) ? AmountText(s.company.text[tf::UnitPrice], 15) : std::string();
}
template <Literal L>
std::string IfUnitPrice(const Subject& s) {
  return UnitPriceContract(s) ? Cp932<L>() : std::string();
}

// "■" when the choice field holds the value, else "□".
std::string Mark(bool chosen) { return chosen ? Cp932<"■">() : Cp932<"□">(); }
template <int Field, int Value>
std::string MarkIf(const Subject& s) {
  return Mark(s.company.num[Field] == Value);
}
// The first chief-engineer box: 監理技術者 for the prime contractor, 主任技術者
// for a subcontractor.
std::string ChiefKindMark(const Subject& s) {
  return Mark(s.company.num[nf::ChiefKind] == (s.tier == 0 ? 1 : 2));
}

// A choice pair printed as "有り：" / "無し：".
template <int Field>
std::string PresentOrNot(const Subject& s) {
  switch (s.company.num[Field]) {
    case 1:
      return Cp932<"有り：">();
    case 2:
      return Cp932<"無し：">();
    default:
      return {};
  }
}
// A machine choice: the text of the first alternative, or "無し".
template <int Field, int Text>
std::string MachineText(const Subject& s) {
  switch (s.company.num[Field]) {
    case 1:
      return s.company.text[Text];
    case 2:
      return Cp932<"無し">();
    default:
      return {};
  }
}

// One row of a drawing table. Coordinates are relative to the table's origin.
enum class Op { Line, ThickBox, Text, Column, Wrapped, EraDate };
enum class Only { All, Prime, Tiers };
constexpr int kSameX = 1 << 30;

struct FormOp {
  Op op;
  int x, y;
  int w = 0, h = 0;  // a line's dx and dy, a box's size; wrapped: max bytes and lines
  int step = 0;      // wrapped: line step
  TextOf text = nullptr;
  int dateField = 0;  // era date: num[dateField]
  FormFont font = FormFont::Pt9;
  Only only = Only::All;
  int xTiers = kSameX;  // x of the subcontractors' panels where it differs

  constexpr FormOp For(Only who) const {
    FormOp op = *this;
    op.only = who;
    return op;
  }
  constexpr FormOp TiersAt(int x) const {
    FormOp op = *this;
    op.xTiers = x;
    return op;
  }
};

constexpr FormOp Put(int x, int y, TextOf text, FormFont font) {
  return {.op = Op::Text, .x = x, .y = y, .text = text, .font = font};
}
constexpr FormOp PutColumn(int x, int y, TextOf text, FormFont font) {
  return {.op = Op::Column, .x = x, .y = y, .text = text, .font = font};
}
constexpr FormOp PutWrapped(int x, int y, int maxBytes, int maxLines, int step, TextOf text,
                            FormFont font) {
  return {.op = Op::Wrapped,
          .x = x,
          .y = y,
          .w = maxBytes,
          .h = maxLines,
          .step = step,
          .text = text,
          .font = font};
}
constexpr FormOp PutDate(int x, int y, int dateField, FormFont font) {
  return {.op = Op::EraDate, .x = x, .y = y, .dateField = dateField, .font = font};
}
constexpr FormOp Line(int x, int y, int dx, int dy) {
  return {.op = Op::Line, .x = x, .y = y, .w = dx, .h = dy};
}
constexpr FormOp Thick(int x, int y, int w, int h) {
  return {.op = Op::ThickBox, .x = x, .y = y, .w = w, .h = h};
}

constexpr FormFont F5 = FormFont::Pt5, F6 = FormFont::Pt6, F8 = FormFont::Pt8, F9 = FormFont::Pt9,
                   F14 = FormFont::Pt14, V6 = FormFont::Vertical6;

// Table A: the header of every page.
constexpr FormOp kHeader[] = {
    Put(8500, -800, Title, F14),
    Put(22000, -500, Lit<"ver 1.4">, F9),
    Put(1150, -500, Lit<"様式施－６の５">, F9),
    Put(1150, -820, Lit<"施工体制台帳　様式施－６の５（役割分担表）">, F9),
    Thick(1100, -800, 3800, -220),
    Thick(1100, -1200, 5500, -500),
    Line(2100, -1200, 0, -500),
    Line(1100, -1450, 5500, 0),
    Put(1150, -1230, Lit<"発 注 者 名">, F8),
    Put(1150, -1480, Lit<"工 事 名 称">, F8),
    Put(2300, -1230, TextField<tf::OrdererName>, F8),
    Put(2300, -1480, ProjectName, F8),
};

// Table B: one company's panel, 5000 wide and 3400 high, from its top-left
// corner. Labels, then values, then the rules over the opaque text.
constexpr FormOp kPanel[] = {
    PutColumn(50, -1100,
              ByTier<"元　　　　請", "一　次　下　請", "二　次　下　請", "三　次　下　請">, F8),
    Put(2800, -80, Lit<"実　施　内　容　等">, F8),
    Put(700, -410, Lit<"許可の種類">, F8),
    Put(700, -750, Lit<"契 約 金 額">, F8),
    Put(700, -1050, Lit<"技　術　者">, F8),
    Put(3500, -1050, Lit<"氏名">, F8),
    Put(700, -1400, Lit<"契 約 内 容">, F8),
    Put(700, -1750, Lit<"契 約 工 期">, F8),
    Put(750, -2130, Lit<"管理業務の内容">, F8),
    Put(1530, -2450, Lit<"労務">, F8),
    Put(1530, -2800, Lit<"機械">, F8),
    Put(1530, -3150, Lit<"資材">, F8),
    PutColumn(350, -20, Lit<"会社名">, F5),
    PutColumn(570, -20, Lit<"ランク">, F5),
    Put(2100, -1020, ByTier<"監理技術者", "主任技術者", "主任技術者", "主任技術者">, F5),
    Put(2850, -1020, Lit<"主任技術者">, F5).For(Only::Prime),
    Put(2100, -1130, Lit<"専任">, F5),
    Put(2850, -1130, Lit<"非専任">, F5),
    Put(3350, -1800, Lit<"～">, F5),
    PutColumn(550, -2200,
              ByTier<"元請が実施する内容", "一次が実施する内容", "二次が実施する内容",
                     "三次が実施する内容">,
              F6),
    Put(800, -2800, Lit<"施工の内容">, F6),
    Put(450, -410, Name, V6),
    Put(1000, -100, RankText, F6).TiersAt(900),
    PutWrapped(1950, -355, 24, 3, 112, Licence1, F6),
    PutWrapped(3450, -355, 24, 3, 112, Licence2, F6),
    Put(3100, -750, ContractAmount, F6).TiersAt(4000),
    Put(2550, -750, UnitPrice, F6).For(Only::Tiers),
    Put(2050, -750, IfUnitPrice<"（単価）">, F6).For(Only::Tiers),
    Put(3500, -750, IfUnitPrice<"（総価）">, F6).For(Only::Tiers),
    Put(1950, -1020, ChiefKindMark, F6),
    Put(2700, -1020, MarkIf<nf::ChiefKind, 2>, F6).For(Only::Prime),
    Put(1950, -1130, MarkIf<nf::ChiefFullTime, 1>, F6),
    Put(2700, -1130, MarkIf<nf::ChiefFullTime, 2>, F6),
    Put(4000, -1050, TextField<tf::ChiefName>, F6),
    PutWrapped(1950, -1350, 50, 2, 120, TextField<tf::WorkContent>, F6),
    PutDate(1950, -1800, nf::PeriodFrom, F6),
    PutDate(3550, -1800, nf::PeriodTo, F6),
    Put(1950, -2050, TextField<tf::ManagementWork1>, F6),
    Put(1950, -2210, TextField<tf::ManagementWork2>, F6),
    Put(1950, -2450, PresentOrNot<nf::DirectLabour>, F6),
    Put(2300, -2450, TextField<tf::DirectLabourText>, F6),
    Put(2450, -2750, MachineText<nf::DirectOwnMachine, tf::DirectOwnMachineText>, F6),
    Put(1950, -2750, Lit<"自　社：">, F6),
    Put(2450, -2900, MachineText<nf::DirectLeaseMachine, tf::DirectLeaseMachineText>, F6),
    Put(1950, -2900, Lit<"リース：">, F6),
    Put(1950, -3150, PresentOrNot<nf::DirectMaterial>, F6),
    Put(2300, -3150, TextField<tf::DirectMaterialText>, F6),
    Line(-200, -1800, 200, 0).For(Only::Tiers),
    Thick(0, 0, 5000, -3400),
    Line(250, 0, 0, -3400),
    Line(250, -350, 4750, 0),
    Line(500, 0, 0, -3400),
    Line(700, 0, 0, -350),
    Line(1900, 0, 0, -3400),
    Line(3400, -350, 0, -350),
    Line(500, -705, 4500, 0),
    Line(500, -950, 4500, 0),
    Line(3400, -950, 0, -350),
    Line(3900, -950, 0, -350),
    Line(500, -1300, 4500, 0),
    Line(500, -1650, 4500, 0),
    Line(500, -2000, 4500, 0),
    Line(700, -2000, 0, -1400),
    Line(700, -2350, 4270, 0),
    Line(1430, -2350, 0, -1050),
    Line(1430, -2700, 3570, 0),
    Line(1430, -3050, 3570, 0),
};

void DrawTable(FormCanvas& canvas, std::span<const FormOp> table, int X, int Y, const Subject& s) {
  for (const FormOp& op : table) {
    if ((op.only == Only::Prime && s.tier != 0) || (op.only == Only::Tiers && s.tier == 0))
      continue;
    const int x = X + (s.tier != 0 && op.xTiers != kSameX ? op.xTiers : op.x);
    const int y = Y + op.y;
    if (op.op == Op::Line) {
      canvas.DrawLine(x, y, op.w, op.h);
      continue;
    }
    if (op.op == Op::ThickBox) {
      canvas.DrawThickBox(x, y, op.w, op.h);
      continue;
    }
    canvas.SelectFont(op.font);
    switch (op.op) {
      case Op::Text:
        canvas.PutText(x, y, op.text(s));
        break;
      case Op::Column:
        canvas.PutColumnText(x, y, op.text(s));
        break;
      case Op::Wrapped:
        canvas.PutWrappedText(x, y, op.text(s), op.w, op.h, op.step);
        break;
      case Op::EraDate:
        canvas.PutEraDate(x, y, s.company.num[op.dateField]);
        break;
      default:
        break;
    }
  }
}

// Draws the panel of company at (X, Y); tier 0 is the prime contractor.
void DrawPanel(FormCanvas& canvas, const CompanyRecord& company, int X, int Y, int tier,
               const std::string& projectName) {
  DrawTable(canvas, kPanel, X, Y, Subject{company, tier, projectName});
}

// From a tier's connector line: the line to the next tier's connector starts
// at the panel's right edge.
constexpr ConnectorGeometry kConnectors{5200, 200, kConnectorDrop};

// Row position i: the connector lines of tiers 1 to 3 and the placed panels.
void DrawRow(FormCanvas& canvas, const TierChain& row, int i, const std::string& projectName) {
  const int yTop = kFirstRowTop - kRowPitch * i;
  for (int t = 1; t <= kLastTier; ++t) {
    const int x = kFirstPanelX + kTierPitch * (t - 1);
    DrawTierConnectors(canvas, row, t, x - 200, yTop - kConnectorDrop, kConnectors);
    if (!row.placedId[t].empty()) DrawPanel(canvas, row.company[t], x, yTop, t, projectName);
  }
}

}  // namespace

void DrawRoleTablePage(FormCanvas& canvas, const std::vector<TierChain>& rows, int currentPage,
                       const std::string& projectName) {
  const CompanyRecord& prime = HeadRow(rows).company[0];
  DrawTable(canvas, kHeader, 0, 0, Subject{prime, 0, projectName});
  if (currentPage == 1) {
    DrawPanel(canvas, prime, 1100, -2000, 0, projectName);
    canvas.DrawLine(6100, -3800, 200, 0);
  }
  ForEachRowOfPage(rows, currentPage, kRowsPerPage,
                   [&](int i, const TierChain& row) { DrawRow(canvas, row, i, projectName); });
}
