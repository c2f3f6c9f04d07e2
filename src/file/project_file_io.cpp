#include <utility>

#include "file/file_access.h"
#include "file/project_file.h"
#include "model/sjis.h"

namespace {

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileResult LoadProjectFile(const std::string& path) {
  FileResult result;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, result.error)) return result;
  result.read = ParseProjectFile(bytes);
  result.ok = result.read.ok;
  if (!result.ok) result.error = Utf8(result.read.message);
  return result;
}

FileResult SaveProjectFile(const std::string& path, const std::string& projectName,
                           const CVoklatuDoc::CompanyList& companies) {
  FileResult result;
  result.ok = WriteFileAtomically(path, SerializeProject(projectName, companies), result.error);
  return result;
}

FileResult OpenDocumentFile(CVoklatuDoc& doc, const std::string& path) {
  FileResult result = LoadProjectFile(path);
  if (!result.ok) return result;
  doc.projectName = std::move(result.read.projectName);
  doc.companies.swap(result.read.companies);
  result.read.companies.clear();
  doc.SetPathName(path);
  doc.SetTitle(FileNameOf(path));
  doc.SetModifiedFlag(false);
  return result;
}

FileResult SaveDocumentFile(CVoklatuDoc& doc, const std::string& path) {
  std::string name = AsWrittenText(doc.projectName);
  FileResult result = SaveProjectFile(path, name, doc.companies);
  if (!result.ok) return result;
  doc.projectName = std::move(name);
  doc.SetPathName(path);
  doc.SetTitle(FileNameOf(path));
  doc.SetModifiedFlag(false);
  return result;
}
