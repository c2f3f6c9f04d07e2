// Copying chosen companies of another project under a company of this one.
#include "model/branch_import.h"

#include <gtest/gtest.h>

#include "../file/sample_project.h"

namespace {

std::time_t Noon() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 18;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace

TEST(BranchImport, ChosenCompaniesKeepTheirShapeUnderTheTarget) {
  // Source: prime, then chains 1-2-3-4 (sample order: tiers 1,2,3,4,1,2,...).
  const CVoklatuDoc::CompanyList source = sample::Project(9);
  std::vector<const CompanyRecord*> s;
  for (const CompanyRecord& r : source) s.push_back(&r);
  // Choose the second tier-1 company's chain (5..8) but leave out its tier 2
  // (6): the tier-3 company (7) then goes directly under the target.
  const std::set<std::string> chosen = {s[5]->companyId, s[7]->companyId, s[8]->companyId};
  const CVoklatuDoc::CompanyList project = sample::Project(3);
  const CompanyRecord& target = *std::next(project.begin());  // a first-tier company
  CompanyIdMaker ids(CompanyIds(project), Noon(), 1);
  const BranchCopy copy = CopyBranches(target, source, chosen, ids);
  ASSERT_TRUE(copy.ok) << copy.error;
  ASSERT_EQ(copy.records.size(), 3u);
  auto it = copy.records.begin();
  const CompanyRecord &a = *it++, &b = *it++, &c = *it;
  EXPECT_EQ(a.name, s[5]->name);
  EXPECT_EQ(a.text, s[5]->text);
  EXPECT_EQ(a.tier, 2);
  EXPECT_EQ(a.parentId, target.companyId);
  EXPECT_EQ(b.name, s[7]->name);
  EXPECT_EQ(b.tier, 2);  // its parent was not chosen
  EXPECT_EQ(b.parentId, target.companyId);
  EXPECT_EQ(c.tier, 3);
  EXPECT_EQ(c.parentId, b.companyId);
  EXPECT_EQ(c.pathKey, target.pathKey + "/" + b.companyId + "/" + c.companyId);
  std::set<std::string> all = CompanyIds(project);
  for (const CompanyRecord& r : copy.records) {
    EXPECT_TRUE(all.insert(r.companyId).second) << "id reused";
    EXPECT_EQ(r.companyId.substr(0, 8), "20261218");
  }
}

TEST(BranchImport, BelowTheFourthTierNothingIsCopied) {
  const CVoklatuDoc::CompanyList source = sample::Project(5);  // prime and tiers 1..4
  std::set<std::string> chosen;
  for (const CompanyRecord& r : source)
    if (r.tier >= 2) chosen.insert(r.companyId);                // a chain of three
  const CVoklatuDoc::CompanyList project = sample::Project(3);  // prime, 1, 2
  CompanyIdMaker ids(CompanyIds(project), Noon(), 1);
  EXPECT_TRUE(CopyBranches(*std::next(project.begin()), source, chosen, ids).ok);  // 2,3,4
  const BranchCopy refused = CopyBranches(project.back(), source, chosen, ids);    // 3,4,5
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.records.empty());
  EXPECT_NE(refused.error.find("五次下請会社は、作成できません"), std::string::npos);
}

TEST(BranchImport, IdsStayUniqueWhenASecondRunsOut) {
  CompanyIdMaker ids({}, Noon(), 7);
  std::set<std::string> made;
  for (int i = 0; i < 3000; ++i) EXPECT_TRUE(made.insert(ids.Next()).second);
  EXPECT_GT(*made.rbegin(), std::string("20261218120003"));  // moved on by seconds
}
