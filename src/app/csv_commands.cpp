#include "app/csv_commands.h"

#include <cstdio>

#include "file/company_csv.h"
#include "file/file_access.h"
#include "file/project_file.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "voklatu: %s\n", message.c_str());
  return 1;
}

}  // namespace

int ExportCsvCommand(const std::string& csvPath, const std::string& projectPath) {
  const FileResult file = LoadProjectFile(projectPath);
  if (!file.ok) return Fail(file.error);
  std::string error;
  if (!WriteFileAtomically(csvPath, CompaniesCsv(file.read.projectName, file.read.companies),
                           error))
    return Fail(error);
  return 0;
}

int ImportCsvCommand(const std::string& projectPath, const std::string& csvPath) {
  std::string bytes, error;
  if (!ReadWholeFile(csvPath, bytes, error)) return Fail(error);
  const CsvImport read = ReadProjectCsv(bytes);
  if (!read.ok) return Fail(csvPath + ": " + read.error);
  for (const std::string& warning : read.warnings)
    std::fprintf(stderr, "voklatu: %s: %s\n", csvPath.c_str(), warning.c_str());
  const FileResult saved = SaveProjectFile(projectPath, read.projectName, read.companies);
  return saved.ok ? 0 : Fail(saved.error);
}
