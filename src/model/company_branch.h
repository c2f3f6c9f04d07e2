#pragma once
// Branches of the company list: a company with every company below it, as
// the tree shows them. A record's parent is the nearest earlier record whose
// companyId is its parentId; the first record and a record whose parentId
// matches no earlier one have none. Positions are indices into the list.
#include <functional>
#include <string>
#include <vector>

#include "model/voklatu_doc.h"

// The index of each record's parent, -1 for none. One pass over the list.
std::vector<int> ParentIndices(const CVoklatuDoc::CompanyList& companies);

// The head and every record below it, ascending.
std::vector<int> BranchIndices(const CVoklatuDoc::CompanyList& companies,
                               const std::vector<int>& parents, int head);

// Copies of a branch's records in list order (the head first); parent[i] is
// the index in `records` of record i's parent, -1 for the head.
struct Branch {
  std::vector<CompanyRecord> records;
  std::vector<int> parent;
};

// The branch of the record at `head`, tree handles cleared.
Branch TakeBranch(const CVoklatuDoc::CompanyList& companies, int head);

// Tiers below the head down to the branch's deepest record (0 for one company).
int BranchDepth(const Branch& branch);

// Whether every company of the branch would stay within the fourth tier under `parent`.
bool FitsUnder(const Branch& branch, const CompanyRecord& parent);

// Puts the branch under `parent`: the head's parentId, then every tier and
// pathKey from the parent down.
void PlaceBranch(Branch& branch, const CompanyRecord& parent);

// Gives every record of the branch a new companyId from makeId that no record
// of `companies` and no earlier record of the branch holds; parentIds inside
// the branch follow. makeId must in time return an unused number.
void RenumberBranch(Branch& branch, const CVoklatuDoc::CompanyList& companies,
                    const std::function<std::string()>& makeId);

// The index at which a record with this pathKey keeps the list in order: the
// first one from `from` on whose pathKey is greater, else the end.
int SortedIndex(const CVoklatuDoc::CompanyList& companies, const std::string& pathKey,
                int from = 0);
