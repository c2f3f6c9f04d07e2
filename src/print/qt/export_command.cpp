#include "print/qt/export_command.h"

#include "file/project_file.h"
#include "model/sjis.h"
#include "model/voklatu_doc.h"

int RunExport(const ExportRequest& request) {
  FileResult loaded = LoadProjectFile(request.projectFile.toStdString());
  if (!loaded.ok) return ExportFailure(QString::fromStdString(loaded.error));
  for (const std::string& warning : loaded.read.warnings)
    ExportFailure(QString::fromStdString(Utf8(warning)));  // a note; the export goes on
  CVoklatuDoc doc;
  doc.projectName = std::move(loaded.read.projectName);
  doc.companies = std::move(loaded.read.companies);
  return ExportDocument(doc, request);
}
