#include "print/form_pages.h"

#include "print/form_job.h"
#include "print/forms/forms.h"
#include "print/print_mode.h"

namespace {
// x offset of the right half on an A3 sheet.
constexpr int kRightHalfX = 11700;
}  // namespace

void DrawFormPage(FormCanvas& canvas, const FormJob& job, int page) {
  canvas.SelectFont(FormFont::Pt9);
  const std::vector<TierChain>& rows = job.chainList;
  switch (job.printMode) {
    case OrgChart:
      return DrawOrgChartPage(canvas, rows, page, job.projectName);
    case EngineersLedger:
      return DrawEngineersLedgerPage(canvas, rows, page, job.projectName);
    case RoleTable:
      return DrawRoleTablePage(canvas, rows, page, job.projectName);
    case CheckList:
    case Overview:
      return DrawListPage(canvas, job.list, page);
    default:
      break;
  }
  if (rows.empty()) return;  // a one-company job whose company is gone
  const TierChain& chain = rows.front();
  switch (job.printMode) {
    case LedgerA3:
      DrawLedgerLeft(canvas, chain);
      return DrawLedgerRight(canvas, chain, kRightHalfX);
    case LedgerLeftA4:
      return DrawLedgerLeft(canvas, chain);
    case LedgerRightA4:
      return DrawLedgerRight(canvas, chain, 0);
    case NoticeA3:
      DrawNoticeLeft(canvas, chain);
      return DrawNoticeRight(canvas, chain, kRightHalfX);
    case NoticeLeftA4:
      return DrawNoticeLeft(canvas, chain);
    case NoticeRightA4:
      return DrawNoticeRight(canvas, chain, 0);
    default:
      return;  // no form chosen: an empty page
  }
}

std::vector<RecordedPage> RecordJob(const FormJob& job) {
  RecordingCanvas canvas;
  const int pages = JobPageCount(job);
  for (int page = 1; page <= pages; ++page) {
    canvas.StartPage(PaperOf(job.printMode), OrientationOf(job.printMode));
    DrawFormPage(canvas, job, page);
  }
  return canvas.Pages();
}
