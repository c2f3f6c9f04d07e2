// Feeds arbitrary bytes to the CSV reader. Beyond not crashing, a file that
// is read must write out as a file that reads back, and that file must
// write out again byte for byte.
#include <cstdint>
#include <cstdlib>

#include "file/company_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CsvImport read =
      ReadCompaniesCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok) {
    if (read.error.empty() || !read.companies.empty()) std::abort();
    return 0;
  }
  const std::string written = CompaniesCsv(read.projectName, read.companies);
  const CsvImport again = ReadCompaniesCsv(written);
  if (!again.ok || again.companies.size() != read.companies.size()) std::abort();
  if (CompaniesCsv(again.projectName, again.companies) != written) std::abort();
  return 0;
}
