#pragma once
// The search index of the library's list.
#include <vector>

#include "library/company_library.h"
#include "model/company_search.h"

// Entry k of the index is list[k].
CompanySearch SearchIndexOf(const std::vector<LibrarySummary>& list);
