#pragma once
// A PrintPresenter for tests: renders each preview and print into a PDF
// instead of showing a window, and reads back its pages, paper and title.
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <optional>
#include <vector>

#include "print/qt/print_jobs.h"
#include "support/pdf_facts.h"

class PdfPresenter : public PrintPresenter {
 public:
  explicit PdfPresenter(QString dir) : dir_(std::move(dir)) { PrintPresenter::Install(this); }
  ~PdfPresenter() override { PrintPresenter::Install(nullptr); }

  struct Shown {
    bool preview;
    int pages;
    QString paper;  // "A3 landscape", "A4 portrait"
    QString title;  // the PDF's title: the job's name
    QString file;
  };
  std::vector<Shown> shown;
  bool printAnswer = true;
  int printDialogs = 0;
  // The paper the user picks in the preview's page setup before it renders
  // (none: the sheet's own).
  std::optional<QPageLayout> pickedPaper;

  void Preview(QWidget*, QPrinter& printer, const PaintPages& paint, const SavePdf&) override {
    ToFile(printer);
    if (pickedPaper) printer.setPageLayout(*pickedPaper);
    paint(printer);
    Record(true);
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    ++printDialogs;
    if (printAnswer) ToFile(printer);
    return printAnswer;
  }

  // Ctrl+P through the command, the dialog answered with OK.
  void CtrlP(PrintJobs& jobs) {
    jobs.FilePrint(nullptr);
    RecordPrint();
  }
  // After a print that went through ChoosePrinter with OK.
  void RecordPrint() { Record(false); }

 private:
  void ToFile(QPrinter& printer) {
    file_ = QStringLiteral("%1/job%2.pdf").arg(dir_).arg(shown.size());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_);
  }
  void Record(bool preview) {
    const PdfFacts facts = ReadPdfFacts(file_);
    shown.push_back(
        {preview, facts.pages, facts.pages > 0 ? facts.paper : QString(), facts.title, file_});
  }
  QString dir_, file_;
};
