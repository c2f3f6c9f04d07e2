#include "print/forms/forms.h"
#include "print/forms/sheet_rows.h"

// 再下請負通知書, right half: the heading, then the block of the
// re-subcontractor, the same block as on the ledger's right half.

namespace {

using namespace sheet_rows;
using enum sheet_rows::Op;

// The heading: the date, then the title line.
constexpr DataRow kHeadingDate[] = {
    {PutEraDateSpaced, 8800, -800, Date(nf::RegisteredDate), 9},
};
constexpr LayoutRow kHeading[] = {
    {PutText, 800, -1600, 0, 0,
     "<<再下請負関係>>　　再下請負業者及び再下請負契約関係について次の通り報告いたします。", 9},
};

}  // namespace

void DrawNoticeRight(FormCanvas& canvas, const TierChain& chain, int X) {
  const CompanyRecord& company = chain.company[3];
  DrawDataRows(canvas, kHeadingDate, company, nullptr, X);
  DrawLayoutRows(canvas, kHeading, X);
  SubcontractorBlock(canvas, company, X, BlockSheet::Notice);
}
