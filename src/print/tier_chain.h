#pragma once
// Copies of company data that a print job reads: one chain of orderers for a
// one-company sheet, or the company tree cut into rows for the project-wide
// forms, with the connector flags of each row.
#include <array>
#include <string>
#include <vector>

#include "model/company_record.h"

class CVoklatuDoc;
class CompanyIndex;

struct TierChain {
  std::array<std::string, 5> placedId;        // companyId placed at tier k in this row
  std::array<std::string, 5> placedParentId;  // its parentId
  std::array<std::string, 5> placedName;      // its name
  std::array<CompanyRecord, 5> company;       // slot per tier (see the builders)
  std::array<bool, 5> noLineUp{};             // no connector upward at tier k
  std::array<bool, 5> noLineDown{};           // no connector downward at tier k
  std::array<bool, 5> lineToChild{};          // first child placed in the same row

  bool operator==(const TierChain&) const = default;
};

// What stands in the slots of a one-company chain that hold no company: a
// work record with the defaults a new company gets (the classic sheets print
// those defaults, such as the authority lines of an absent subcontractor), or
// an empty record, so that a half with no company prints no company data.
enum class EmptySlots { NewCompanyDefaults, Blank };

// The row drawn for a row position after the last row: draws nothing.
TierChain BlankRow();

// The record a selected node stands for: the first holding the node, the
// last of the list when none does; nullptr for no node or no companies.
const CompanyRecord* SelectedCompany(const CVoklatuDoc& doc, TreeItem selected);

// The chain of the selected company: slots 0..3 are the prime contractor, the
// orderer's orderer, the orderer and the selected company (see the table of
// the one-company sheets); empty when no node is selected (nullptr).
// The document is only read; blank work records get numbers from it.
std::vector<TierChain> BuildSelectedChain(CVoklatuDoc& doc, TreeItem selected,
                                          EmptySlots empty = EmptySlots::NewCompanyDefaults);

// The same, for the first company holding the companyId; empty when none does.
std::vector<TierChain> BuildChainOfCompany(CVoklatuDoc& doc, const std::string& companyId,
                                           EmptySlots empty = EmptySlots::NewCompanyDefaults);
// The same, for a record of the document, its orderers found in the index.
std::vector<TierChain> BuildChainOfRecord(CVoklatuDoc& doc, const CompanyIndex& index,
                                          const CompanyRecord& company,
                                          EmptySlots empty = EmptySlots::NewCompanyDefaults);

// The company tree cut into rows with connector flags; at least one row.
// chartRules: true for the organization chart and the engineers ledger
// (leave out num[19] companies), false for the role table (leave out tier 4).
std::vector<TierChain> BuildFormRows(const CVoklatuDoc& doc, bool chartRules);
