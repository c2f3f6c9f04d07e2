#include "library/library_search.h"

CompanySearch SearchIndexOf(const std::vector<LibrarySummary>& list) {
  std::vector<SearchEntry> entries;
  entries.reserve(list.size());
  for (const LibrarySummary& s : list)
    entries.push_back({s.id, s.name.toStdString(), s.address.toStdString(), s.trades});
  CompanySearch search;
  search.Assign(std::move(entries));
  return search;
}
