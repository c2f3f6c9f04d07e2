#pragma once
// The print commands of the main view: each chooses the print mode, gathers
// the chains and opens the print preview on the mode's paper. The view owns
// one PrintJobs and calls it from its buttons, menu and context menu.
#include <functional>

#include "model/company_record.h"
#include "print/form_pages.h"
#include "print/print_mode.h"

class CVoklatuDoc;
class QPrinter;
class QWidget;

// How the preview and the print dialog are shown. Tests install their own,
// so no window ever waits.
class PrintPresenter {
 public:
  // Paints every page of the current job on a printer (one job).
  using PaintPages = std::function<void(QPrinter&)>;

  virtual ~PrintPresenter() = default;
  // The print preview of printer (paper and orientation already set); paint
  // is called for every rendering, including printing from the preview.
  virtual void Preview(QWidget* parent, QPrinter& printer, const PaintPages& paint) = 0;
  // The print dialog; true to print.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;

  // The presenter in use: the real dialogs unless a test installed another.
  static PrintPresenter& Current();
  // Installs a presenter (not owned); nullptr restores the real dialogs.
  static void Install(PrintPresenter* presenter);
};

class PrintJobs {
 public:
  explicit PrintJobs(CVoklatuDoc& doc) : doc_(doc) {}

  int printMode() const { return job_.printMode; }
  const FormJob& job() const { return job_; }

  // One-company sheets of the selected company (nothing when none selected).
  void PrintSheetA3(QWidget* parent, TreeItem selected);
  void PrintSheetLeftA4(QWidget* parent, TreeItem selected);
  void PrintSheetRightA4(QWidget* parent, TreeItem selected);
  // Project-wide forms.
  void PrintOrgChart(QWidget* parent);
  void PrintEngineersLedger(QWidget* parent);
  void PrintRoleTable(QWidget* parent);
  // Ctrl+P: the print dialog, then the form chosen last.
  void FilePrint(QWidget* parent);

  // One job on a printer: the job's data taken afresh, the mode's paper and
  // orientation set, every page (or the printer's page range) painted.
  void PrintPages(QPrinter& printer);

 private:
  void PrintSheet(QWidget* parent, TreeItem selected, SheetSide side);
  void PrintProjectForm(QWidget* parent, int printMode);
  void OpenPreview(QWidget* parent);

  CVoklatuDoc& doc_;
  FormJob job_;
};
