#include "print/forms/forms.h"
#include "print/forms/sheet_tables.h"

// 施工体制台帳, right half: the heading, then the block of the first-tier
// subcontractor (a blank record when the prime contractor is selected).

namespace {

using namespace sheet;

constexpr Row kHeading[] = {
    Text(800, -1500, "<<下請負人に関する事項>>", 12),
    Text(850, -500, "様式施－６の２", 9),
    Text(850, -800, "≪参考≫", 9),
    Text(850, -1020, "施工体制台帳　様式例－２", 9),
    Box(800, -1000, 2300, -220),
    Date(8800, -800, nf::RegisteredDate, 9),
};

}  // namespace

void DrawLedgerRight(FormCanvas& canvas, const TierChain& chain, int X) {
  const CompanyRecord& company = chain.company[3];
  DrawRows(canvas, kHeading, company, X);
  SubcontractorBlock(canvas, company, X, BlockSheet::Ledger);
}
