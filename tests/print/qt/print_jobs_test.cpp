// The print commands: modes chosen by tier, the preview on the mode's paper,
// Ctrl+P printing the form chosen last with the current data.
#include "print/qt/print_jobs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/sjis.h"
#include "model/voklatu_doc.h"
#include "print/print_mode.h"
#include "print/qt/pdf_presenter.h"

namespace {

// P; A (tier 1) under P; B (tier 2) under A; C (tier 3); D (tier 4).
struct Project {
  CVoklatuDoc doc;
  int nodes[5] = {};
  Project() {
    const char* ids[] = {"P", "A", "B", "C", "D"};
    std::string path;
    for (int tier = 0; tier < 5; ++tier) {
      CompanyRecord r;
      r.companyId = ids[tier];
      r.parentId = tier == 0 ? "0" : ids[tier - 1];
      path += (tier ? "/" : "") + r.companyId;
      r.pathKey = path;
      r.name = r.companyId;
      r.tier = tier;
      r.treeItem = &nodes[tier];
      doc.AppendCompany(r);
    }
  }
  TreeItem Node(int tier) { return &nodes[tier]; }
};

}  // namespace

class PrintJobsTest : public QObject {
  Q_OBJECT

 private slots:
  void sheetCommandsChooseLedgerOrNoticeByTier();
  void noSelectionDoesNothing();
  void projectFormsPreviewTheirRowsOnTheirPaper();
  void ctrlPPrintsTheLastFormWithCurrentData();
  void ctrlPBeforeAnyCommandIsOneEmptyA4Page();
  void realPreviewFillsMostOfTheScreen();
  void ctrlPInThePreviewOpensThePrintDialog();

 private:
  QTemporaryDir dir_;
};

void PrintJobsTest::sheetCommandsChooseLedgerOrNoticeByTier() {
  Project p;
  PdfPresenter presenter(dir_.path());
  PrintJobs jobs(p.doc);
  struct Case {
    int tier;
    void (PrintJobs::*command)(QWidget*, TreeItem);
    int mode;
    QString paper;
  };
  const Case cases[] = {
      {0, &PrintJobs::PrintSheetA3, LedgerA3, "A3 landscape"},
      {1, &PrintJobs::PrintSheetLeftA4, LedgerLeftA4, "A4 portrait"},
      {1, &PrintJobs::PrintSheetRightA4, LedgerRightA4, "A4 portrait"},
      {2, &PrintJobs::PrintSheetLeftA4, NoticeLeftA4, "A4 portrait"},
      {3, &PrintJobs::PrintSheetA3, NoticeA3, "A3 landscape"},
      {4, &PrintJobs::PrintSheetRightA4, NoticeRightA4, "A4 portrait"},
  };
  for (const Case& c : cases) {
    (jobs.*c.command)(nullptr, p.Node(c.tier));
    QCOMPARE(jobs.printMode(), c.mode);
    QCOMPARE(presenter.shown.back().preview, true);
    QCOMPARE(presenter.shown.back().paper, c.paper);
    QCOMPARE(presenter.shown.back().pages, 1);
  }
  QCOMPARE(presenter.shown.size(), std::size(cases));
  QCOMPARE(jobs.job().chainList.at(0).company[3].companyId, std::string("D"));
}

void PrintJobsTest::noSelectionDoesNothing() {
  Project p;
  PdfPresenter presenter(dir_.path());
  PrintJobs jobs(p.doc);
  jobs.PrintOrgChart(nullptr);
  jobs.PrintSheetA3(nullptr, nullptr);
  QCOMPARE(jobs.printMode(), int(OrgChart));
  QCOMPARE(presenter.shown.size(), std::size_t(1));
  CVoklatuDoc empty;
  PrintJobs none(empty);
  int node = 0;
  none.PrintSheetLeftA4(nullptr, &node);
  QCOMPARE(none.printMode(), 0);
  QCOMPARE(presenter.shown.size(), std::size_t(1));
}

void PrintJobsTest::projectFormsPreviewTheirRowsOnTheirPaper() {
  Project p;
  for (const char* id : {"E", "F", "G", "H"}) {  // four more first-tier: five rows
    CompanyRecord r;
    r.companyId = id;
    r.parentId = "P";
    r.pathKey = std::string("P/") + id;
    r.tier = 1;
    p.doc.InsertCompany(r);
  }
  PdfPresenter presenter(dir_.path());
  PrintJobs jobs(p.doc);
  jobs.PrintOrgChart(nullptr);
  QCOMPARE(jobs.printMode(), int(OrgChart));
  QCOMPARE(presenter.shown.back().pages, 2);
  QCOMPARE(presenter.shown.back().paper, QString("A3 landscape"));
  jobs.PrintEngineersLedger(nullptr);
  QCOMPARE(presenter.shown.back().pages, 2);
  QCOMPARE(presenter.shown.back().paper, QString("A4 landscape"));
  jobs.PrintRoleTable(nullptr);  // the fourth tier is left out: still five rows
  QCOMPARE(jobs.printMode(), int(RoleTable));
  QCOMPARE(int(jobs.job().chainList.size()), 5);
  QCOMPARE(presenter.shown.back().pages, 2);
}

void PrintJobsTest::ctrlPPrintsTheLastFormWithCurrentData() {
  Project p;
  PdfPresenter presenter(dir_.path());
  PrintJobs jobs(p.doc);
  jobs.PrintSheetA3(nullptr, p.Node(1));
  std::next(p.doc.companies.begin())->name = Sjis("改名");
  presenter.printAnswer = false;
  jobs.FilePrint(nullptr);  // the dialog is cancelled: nothing printed, nothing rebuilt
  QCOMPARE(jobs.job().chainList.at(0).company[3].name, std::string("A"));
  presenter.printAnswer = true;
  presenter.CtrlP(jobs);
  QCOMPARE(jobs.printMode(), int(LedgerA3));
  QCOMPARE(presenter.shown.back().paper, QString("A3 landscape"));
  QCOMPARE(Utf8(jobs.job().chainList.at(0).company[3].name), std::string("改名"));
  // The company is deleted: the sheet prints as one empty page.
  p.doc.RemoveCompany(std::next(p.doc.companies.begin()));
  presenter.CtrlP(jobs);
  QVERIFY(jobs.job().chainList.empty());
  QCOMPARE(presenter.shown.back().pages, 1);
  // After the engineers ledger, Ctrl+P prints it again with rebuilt rows.
  jobs.PrintEngineersLedger(nullptr);
  CompanyRecord late;
  late.companyId = "Z";
  late.parentId = "P";
  late.pathKey = "P/Z";
  late.tier = 1;
  p.doc.InsertCompany(late);
  presenter.CtrlP(jobs);
  QCOMPARE(jobs.printMode(), int(EngineersLedger));
  QCOMPARE(presenter.shown.back().preview, false);
  QCOMPARE(presenter.shown.back().paper, QString("A4 landscape"));
  QCOMPARE(jobs.job().chainList.back().placedId[1], std::string("Z"));
}

void PrintJobsTest::ctrlPBeforeAnyCommandIsOneEmptyA4Page() {
  Project p;
  PdfPresenter presenter(dir_.path());
  PrintJobs jobs(p.doc);
  presenter.CtrlP(jobs);
  QCOMPARE(presenter.shown.back().pages, 1);
  QCOMPARE(presenter.shown.back().paper, QString("A4 portrait"));
  QCOMPARE(jobs.printMode(), 0);
}

// The platform's preview, closed by the test as soon as it is up.
void PrintJobsTest::realPreviewFillsMostOfTheScreen() {
  Project p;
  PrintJobs jobs(p.doc);
  QRect shown;
  QString title;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) return;
    shown = preview->geometry();
    preview->reject();
  });
  jobs.PrintOrgChart(nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY(!shown.isEmpty());
  QVERIFY(area.contains(shown));
  QVERIFY(shown.width() >= area.width() * 0.85 && shown.height() >= area.height() * 0.85);
  QCOMPARE(shown.center(), area.center());
}

// Ctrl+P in the platform's preview opens the print dialog on the form's
// paper; cancelling it keeps the preview open.
void PrintJobsTest::ctrlPInThePreviewOpensThePrintDialog() {
#ifdef _WIN32
  QSKIP("Windows' print dialog is the system's own, not a Qt widget, and needs a real printer");
#endif
  Project p;
  PrintJobs jobs(p.doc);
  QString paper;
  bool previewStayed = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) return;
    preview->activateWindow();
    if (!QTest::qWaitForWindowActive(preview)) {
      preview->reject();
      return;
    }
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      const QPageLayout layout = dialog->printer()->pageLayout();
      paper = layout.pageSize().name() +
              (layout.orientation() == QPageLayout::Landscape ? " landscape" : " portrait");
      dialog->reject();
    });
    QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
    previewStayed = preview->isVisible();
    preview->reject();
  });
  jobs.PrintEngineersLedger(nullptr);
  QCOMPARE(paper, QStringLiteral("A4 landscape"));
  QVERIFY(previewStayed);
}

QTEST_MAIN(PrintJobsTest)
#include "print_jobs_test.moc"
