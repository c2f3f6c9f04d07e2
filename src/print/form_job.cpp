#include "print/form_job.h"

#include <filesystem>

#include "check/calendar.h"
#include "check/check_sheets.h"
#include "model/voklatu_doc.h"

namespace {

std::optional<FormJob> SheetJob(SheetSide side, const CVoklatuDoc& doc,
                                std::vector<TierChain> chain, const std::string& companyId,
                                EmptySlots empty) {
  if (chain.empty()) return std::nullopt;
  FormJob job;
  job.emptySlots = empty;
  job.printMode = SheetMode(side, chain.front().company[3].tier);
  job.chainList = std::move(chain);
  job.projectName = doc.projectName;
  job.sheetCompanyId = companyId;
  return job;
}

}  // namespace

std::optional<FormJob> SheetJobOfSelection(CVoklatuDoc& doc, SheetSide side, TreeItem selected,
                                           EmptySlots empty) {
  const CompanyRecord* s = SelectedCompany(doc, selected);
  if (s == nullptr) return std::nullopt;
  const std::string id = s->companyId;
  return SheetJob(side, doc, BuildSelectedChain(doc, selected, empty), id, empty);
}

std::optional<FormJob> SheetJobOfCompany(CVoklatuDoc& doc, SheetSide side,
                                         const std::string& companyId, EmptySlots empty) {
  return SheetJob(side, doc, BuildChainOfCompany(doc, companyId, empty), companyId, empty);
}

FormJob ProjectJob(int printMode) {
  FormJob job;
  job.printMode = printMode;
  return job;
}

void RefreshJob(FormJob& job, CVoklatuDoc& doc) {
  job.projectName = doc.projectName;
  job.projectFolder = std::filesystem::path(doc.PathName()).parent_path().string();
  switch (job.printMode) {
    case OrgChart:
    case EngineersLedger:
      job.chainList = BuildFormRows(doc, true);
      break;
    case RoleTable:
      job.chainList = BuildFormRows(doc, false);
      break;
    case LedgerA3:
    case LedgerLeftA4:
    case LedgerRightA4:
    case NoticeA3:
    case NoticeLeftA4:
    case NoticeRightA4:
      job.chainList = BuildChainOfCompany(doc, job.sheetCompanyId, job.emptySlots);
      break;
    case CheckList:
    case Overview: {
      const std::int32_t today = TodayDate();
      const CheckReport report = CheckProject(doc.companies, today);
      job.list = job.printMode == CheckList
                     ? FindingsSheet(report, doc.projectName, today)
                     : OverviewSheet(doc.companies, report, doc.projectName, today);
      break;
    }
    default:
      job.chainList.clear();
      break;
  }
}

int JobPageCount(const FormJob& job) {
  if (job.printMode == CheckList || job.printMode == Overview) return ListPageCount(job.list);
  return PageCount(job.printMode, static_cast<int>(job.chainList.size()));
}
