#include "model/company_index.h"

#include <algorithm>

CompanyIndex::CompanyIndex(const CVoklatuDoc::CompanyList& companies) {
  byId_.reserve(companies.size());
  order_.reserve(companies.size());
  for (const CompanyRecord& c : companies) {
    order_.emplace(&c, order_.size());
    byId_[c.companyId].push_back(&c);
  }
}

const std::vector<const CompanyRecord*>& CompanyIndex::Holding(std::string_view companyId) const {
  static const std::vector<const CompanyRecord*> kNone;
  const auto it = byId_.find(companyId);
  return it == byId_.end() ? kNone : it->second;
}

const CompanyRecord* CompanyIndex::ParentOf(const CompanyRecord& record) const {
  const std::vector<const CompanyRecord*>& holders = Holding(record.parentId);
  const auto self = order_.find(&record);
  auto after = holders.begin();
  if (self != order_.end())
    after = std::upper_bound(
        holders.begin(), holders.end(), self->second,
        [&](std::size_t position, const CompanyRecord* r) { return position < order_.at(r); });
  for (auto it = after; it != holders.begin();)
    if (*--it != &record) return *it;
  for (auto it = after; it != holders.end(); ++it)
    if (*it != &record) return *it;
  return nullptr;
}
