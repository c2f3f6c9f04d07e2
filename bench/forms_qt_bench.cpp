// The three project-wide forms of a project of 1,000 companies: building the
// rows and writing every page to PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>

#include "model/fields.h"
#include "model/sjis.h"
#include "model/voklatu_doc.h"
#include "print/form_job.h"
#include "print/qt/export_all.h"
#include "print/qt/page_output.h"
#include "print/tier_chain.h"

namespace {

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "forms_qt_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

// The prime contractor and 999 subcontractors: first-tier companies with
// four second-tier ones each, two third-tier below each of those and one
// fourth-tier below each third-tier company; every panel and box filled.
CVoklatuDoc Project(int companies) {
  CVoklatuDoc doc;
  doc.projectName = Sjis("駅前再開発ビル新築工事");
  int next = 0;
  auto add = [&](const CompanyRecord* parent) {
    CompanyRecord c;
    c.tier = parent ? parent->tier + 1 : 0;
    doc.InitNewCompany(c);
    c.companyId = std::to_string(100000 + next++);
    c.parentId = parent ? parent->companyId : "0";
    c.pathKey = parent ? parent->pathKey + "/" + c.companyId : c.companyId;
    c.name = Sjis("株式会社サンプル建設") + c.companyId;
    for (int f :
         {tf::WorkContent, tf::ChiefName, tf::Spec1Name, tf::Spec1Work1, tf::SafetyResponsible,
          tf::ManagementWork1, tf::DirectLabourText, tf::WorkContentShort})
      c.text[f] = Sjis("鉄筋コンクリート工事一式");
    c.text[tf::ContractAmount] = "123456789";
    c.text[tf::License1Trades] = std::string(28, '1');
    c.num[nf::License1Class] = 1;
    c.num[nf::PeriodFrom] = 20240401;
    c.num[nf::PeriodTo] = 20250331;
    c.num[nf::ChiefBirthDate] = 19700115;
    return *doc.InsertCompany(c);
  };
  const CompanyRecord prime = add(nullptr);
  while (next < companies) {
    const CompanyRecord first = add(&prime);
    for (int i = 0; i < 4 && next < companies; ++i) {
      const CompanyRecord second = add(&first);
      for (int j = 0; j < 2 && next < companies; ++j) {
        const CompanyRecord third = add(&second);
        if (next < companies) add(&third);
      }
    }
  }
  return doc;
}

// Builds the rows of a project-wide form and writes all its pages to PDF;
// returns the page count.
int WriteProjectForm(benchmark::State& state, CVoklatuDoc& doc, int mode, const QString& path) {
  FormJob job = ProjectJob(mode);
  RefreshJob(job, doc);
  QString error;
  if (!WriteJobPdf(job, path, error)) state.SkipWithError(error.toStdString().c_str());
  return JobPageCount(job);
}

void WriteForm(benchmark::State& state, int mode) {
  App();
  CVoklatuDoc doc = Project(1000);
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) pages = WriteProjectForm(state, doc, mode, dir.filePath("form.pdf"));
  state.counters["pages"] = pages;
}

void AllThreeForms(benchmark::State& state) {
  App();
  CVoklatuDoc doc = Project(1000);
  QTemporaryDir dir;
  for (auto _ : state)
    for (int mode : {int(OrgChart), int(EngineersLedger), int(RoleTable)})
      WriteProjectForm(state, doc, mode, dir.filePath(QString::number(mode) + ".pdf"));
}

// Every form of a project of 100 companies, as --export-all writes them.
void ExportAll100(benchmark::State& state) {
  App();
  CVoklatuDoc doc = Project(100);
  QTemporaryDir dir;
  int files = 0;
  for (auto _ : state) {
    const ExportAllResult result = ExportAllForms(doc, dir.path());
    if (!result.errors.isEmpty()) state.SkipWithError(result.errors.front().toStdString().c_str());
    files = static_cast<int>(result.written.size());
  }
  state.counters["files"] = files;
}

}  // namespace

BENCHMARK(AllThreeForms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteForm, OrgChart, int(OrgChart))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteForm, EngineersLedger, int(EngineersLedger))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteForm, RoleTable, int(RoleTable))->Unit(benchmark::kMillisecond);
BENCHMARK(ExportAll100)->Unit(benchmark::kMillisecond);
