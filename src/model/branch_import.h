#pragma once
// Copies of companies of another project (or of a CSV file) for a place
// under a company of this one: new companyIds, parents, tiers and pathKeys;
// every other field as it was.
#include <ctime>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/voklatu_doc.h"

// Company numbers not yet used: MakeCompanyId of the time given with a
// random part, moving on a second when a second's numbers run short.
class CompanyIdMaker {
 public:
  CompanyIdMaker(std::set<std::string> used, std::time_t now, unsigned seed);
  std::string Next();

 private:
  std::set<std::string> used_;
  std::time_t now_;
  std::mt19937 random_;
};

struct BranchCopy {
  bool ok = false;
  std::string error;                 // UTF-8, when refused
  CVoklatuDoc::CompanyList records;  // parents before their children
};

// The chosen source companies (by companyId) copied under target: a chosen
// company whose parent is chosen too stays under its parent's copy, the
// others go directly under target. Refused (nothing copied) when a copy
// would be below the fourth tier.
BranchCopy CopyBranches(const CompanyRecord& target, const CVoklatuDoc::CompanyList& source,
                        const std::set<std::string>& chosen, CompanyIdMaker& ids);

// The ids of every company of a list.
std::set<std::string> CompanyIds(const CVoklatuDoc::CompanyList& companies);
