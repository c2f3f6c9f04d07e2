// TEMPORARY, NOT COMMITTED: PNG and ops of both tree forms for a project file.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#include "file/project_file.h"
#include "print/form_job.h"
#include "print/print_mode.h"
#include "print/qt/page_output.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) return 0;
  CVoklatuDoc doc;
  FileResult r = OpenDocumentFile(doc, argv[1]);
  if (!r.ok) { std::printf("open failed %s\n", r.error.c_str()); return 1; }
  for (int mode : {OrgChart, EngineersLedger}) {
    FormJob job = ProjectJob(mode);
    RefreshJob(job, doc);
    QStringList files;
    QString error;
    WriteJobPngs(job, QString("%1-%2").arg(argv[2]).arg(mode), 150, files, error);
    std::printf("mode %d rows %zu pages %s\n", mode, job.chainList.size(), qPrintable(files.join(" ")));
  }
  return 0;
}
