// Feeds arbitrary bytes to the project file reader. Beyond not crashing, a
// file that is read must write out as a file that reads back to the same
// bytes, with no warning that the first read did not have (a warning about
// the data itself, such as two companies with one number, stays) and the
// same number of companies.
#include <cstdint>
#include <cstdlib>

#include "file/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ProjectReadResult read =
      ParseProjectFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok) {
    if (read.message.empty() || !read.companies.empty()) std::abort();
    return 0;
  }
  const std::string written = SerializeProject(read.projectName, read.companies);
  const ProjectReadResult again = ParseProjectFile(written);
  if (!again.ok || again.warnings.size() > read.warnings.size() ||
      again.formatVersion !=
          (NeedsExtendedFormat(read.companies) ? kExtendedFormatVersion : kCurrentFormatVersion) ||
      again.companies.size() != read.companies.size() ||
      SerializeProject(again.projectName, again.companies) != written)
    std::abort();
  return 0;
}
