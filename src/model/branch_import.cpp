#include "model/branch_import.h"

#include <map>

#include "model/sjis.h"

CompanyIdMaker::CompanyIdMaker(std::set<std::string> used, std::time_t now, unsigned seed)
    : used_(std::move(used)), now_(now), random_(seed) {}

std::string CompanyIdMaker::Next() {
  for (;;) {
    std::tm local{};
    localtime_r(&now_, &local);
    // A few random tries in this second, then the next second.
    for (int attempt = 0; attempt < 16; ++attempt) {
      std::string id = MakeCompanyId(local, static_cast<int>(random_() % 1000));
      if (used_.insert(id).second) return id;
    }
    ++now_;
  }
}

std::set<std::string> CompanyIds(const CVoklatuDoc::CompanyList& companies) {
  std::set<std::string> ids;
  for (const CompanyRecord& r : companies) ids.insert(r.companyId);
  return ids;
}

BranchCopy CopyBranches(const CompanyRecord& target, const CVoklatuDoc::CompanyList& source,
                        const std::set<std::string>& chosen, CompanyIdMaker& ids) {
  BranchCopy copy;
  // The copy of each chosen source company, by its old id.
  std::map<std::string, const CompanyRecord*> copies;
  for (const CompanyRecord& r : source) {
    if (chosen.count(r.companyId) == 0) continue;
    auto parent = copies.find(r.parentId);
    const CompanyRecord& newParent = parent != copies.end() ? *parent->second : target;
    if (newParent.tier + 1 > kMaxTier) {
      copy.error = Utf8(r.name) + ": 五次下請会社は、作成できません。";
      copy.records.clear();
      return copy;
    }
    CompanyRecord record = r;
    record.treeItem = nullptr;
    record.companyId = ids.Next();
    record.parentId = newParent.companyId;
    record.tier = newParent.tier + 1;
    record.pathKey = newParent.pathKey + "/" + record.companyId;
    copy.records.push_back(std::move(record));
    copies[r.companyId] = &copy.records.back();
  }
  copy.ok = true;
  return copy;
}
