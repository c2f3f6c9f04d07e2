#include "print/forms/forms.h"
#include "print/forms/sheet_tables.h"

// 再下請負通知書, right half: the heading, then the block of the
// re-subcontractor, the same block as on the ledger's right half.

namespace {

using namespace sheet;

constexpr Row kHeading[] = {
    Date(8800, -800, nf::RegisteredDate, 9),
    Text(800, -1600,
         "<<再下請負関係>>　　再下請負業者及び再下請負契約関係について次の通り報告いたします。", 9),
};

}  // namespace

void DrawNoticeRight(FormCanvas& canvas, const TierChain& chain, int X) {
  const CompanyRecord& company = chain.company[3];
  DrawRows(canvas, kHeading, company, X);
  SubcontractorBlock(canvas, company, X, BlockSheet::Notice);
}
