#include "print/forms/forms.h"
#include "print/forms/sheet_rows.h"

// 施工体制台帳, right half: the heading, then the block of the first-tier
// subcontractor (a blank record when the prime contractor is selected).

namespace {

using namespace sheet_rows;
using enum sheet_rows::Op;

// The heading: form identifiers, then the date.
constexpr LayoutRow kHeading[] = {
    {PutText, 800, -1500, 0, 0, "<<下請負人に関する事項>>", 12},
    {PutText, 850, -500, 0, 0, "様式施－６の２", 9},
    {PutText, 850, -800, 0, 0, "≪参考≫", 9},
    {PutText, 850, -1020, 0, 0, "施工体制台帳　様式例－２", 9},
    {DrawBox, 800, -1000, 2300, -220},
};
constexpr DataRow kHeadingDate[] = {
    {PutEraDateSpaced, 8800, -800, Date(nf::RegisteredDate), 9},
};

}  // namespace

void DrawLedgerRight(FormCanvas& canvas, const TierChain& chain, int X) {
  const CompanyRecord& company = chain.company[3];
  DrawLayoutRows(canvas, kHeading, X);
  DrawDataRows(canvas, kHeadingDate, company, nullptr, X);
  SubcontractorBlock(canvas, company, X, BlockSheet::Ledger);
}
