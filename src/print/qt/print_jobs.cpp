#include "print/qt/print_jobs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>

#include "print/form_job.h"
#include "print/qt/page_output.h"

namespace {

// Most of the screen, centred: a whole sheet is readable at once, as in a
// preview that fills the main window.
void FitToScreen(QWidget& dialog, QWidget* parent) {
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect wanted(QPoint(), area.size() * 0.9);
  wanted.moveCenter(area.center());
  dialog.setGeometry(wanted);
}

class DialogPresenter : public PrintPresenter {
 public:
  void Preview(QWidget* parent, QPrinter& printer, const PaintPages& paint) override {
    QPrintPreviewDialog dialog(&printer, parent);
    FitToScreen(dialog, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* target) { paint(*target); });
    // Ctrl+P prints from the preview as its print button does: the print
    // dialog, the pages, then the preview closes.
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &dialog);
    QObject::connect(print, &QShortcut::activated, &dialog, [&] {
      if (!ChoosePrinter(&dialog, printer)) return;
      paint(printer);
      dialog.accept();
    });
    dialog.exec();
  }
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
};

PrintPresenter* installed = nullptr;

// The mode's paper and orientation, inside the printer's printable area.
void SetPaper(QPrinter& printer, int printMode) {
  const QPageLayout wanted = JobPageLayout(printMode);
  printer.setPageSize(wanted.pageSize());
  printer.setPageOrientation(wanted.orientation());
  printer.setPageMargins(printer.pageLayout().minimumMargins());
  printer.setFullPage(false);
}

}  // namespace

PrintPresenter& PrintPresenter::Current() {
  static DialogPresenter dialogs;
  return installed ? *installed : dialogs;
}

void PrintPresenter::Install(PrintPresenter* presenter) { installed = presenter; }

void PrintJobs::PrintSheetA3(QWidget* parent, TreeItem selected) {
  PrintSheet(parent, selected, SheetSide::A3);
}
void PrintJobs::PrintSheetLeftA4(QWidget* parent, TreeItem selected) {
  PrintSheet(parent, selected, SheetSide::Left);
}
void PrintJobs::PrintSheetRightA4(QWidget* parent, TreeItem selected) {
  PrintSheet(parent, selected, SheetSide::Right);
}
void PrintJobs::PrintOrgChart(QWidget* parent) { PrintProjectForm(parent, OrgChart); }
void PrintJobs::PrintEngineersLedger(QWidget* parent) { PrintProjectForm(parent, EngineersLedger); }
void PrintJobs::PrintRoleTable(QWidget* parent) { PrintProjectForm(parent, RoleTable); }

void PrintJobs::PrintSheet(QWidget* parent, TreeItem selected, SheetSide side) {
  std::optional<FormJob> job = SheetJobOfSelection(doc_, side, selected);
  if (!job) return;  // no company selected: no mode change, no preview
  job_ = std::move(*job);
  OpenPreview(parent);
}

void PrintJobs::PrintProjectForm(QWidget* parent, int printMode) {
  job_ = ProjectJob(printMode);
  OpenPreview(parent);
}

void PrintJobs::OpenPreview(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetPaper(printer, job_.printMode);
  PrintPresenter::Current().Preview(parent, printer,
                                    [this](QPrinter& target) { PrintPages(target); });
}

void PrintJobs::FilePrint(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetPaper(printer, job_.printMode);
  if (PrintPresenter::Current().ChoosePrinter(parent, printer)) PrintPages(printer);
}

void PrintJobs::PrintPages(QPrinter& printer) {
  RefreshJob(job_, doc_);
  SetPaper(printer, job_.printMode);
  const int pages = JobPageCount(job_);
  int first = 1, last = pages;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(1, printer.fromPage());
    last = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return;  // the printer reports its own failure
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    PaintJobPage(painter, job_, page);
  }
  painter.end();
}
