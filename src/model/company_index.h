#pragma once
// The companies of a document by their number, made once for a print job or
// a rebuild of the tree so that no lookup walks the list. A number held by
// several records (a hand-edited file) maps to all of them, in list order:
// companies are addressed by their record, the number only finds them.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/voklatu_doc.h"

class CompanyIndex {
 public:
  explicit CompanyIndex(const CVoklatuDoc::CompanyList& companies);

  // The records holding the number, in list order (none: empty).
  const std::vector<const CompanyRecord*>& Holding(std::string_view companyId) const;
  // The record's parent: the nearest record before it holding its parentId,
  // else the first after it; nullptr when there is none.
  const CompanyRecord* ParentOf(const CompanyRecord& record) const;
  // Whether the record is one of the list's (a job's company may be gone).
  bool Contains(const CompanyRecord* record) const { return order_.count(record) > 0; }

 private:
  std::unordered_map<std::string_view, std::vector<const CompanyRecord*>> byId_;
  std::unordered_map<const CompanyRecord*, std::size_t> order_;  // position in the list
};
