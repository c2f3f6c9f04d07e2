#include "check/checker.h"

#include <string_view>
#include <unordered_map>

#include "check/calendar.h"
#include "model/extension_fields.h"
#include "model/fields.h"

ProjectFacts ReadProjectFacts(const std::list<CompanyRecord>& companies, std::int32_t today) {
  ProjectFacts p;
  p.today = today;
  p.basisDate = today;
  for (const CompanyRecord& c : companies) {
    if (c.tier == 0 && p.prime == nullptr) p.prime = &c;
    if (c.tier != 1) continue;
    p.hasSubcontracts = true;
    const YenAmount amount = ParseYen(c.text[tf::ContractAmount]);
    if (amount.status == AmountStatus::Read) p.subcontractTotal += amount.yen;
  }
  if (p.prime != nullptr) {
    const std::int32_t contract = p.prime->num[nf::ContractDate];
    if (IsCalendarDate(contract)) p.basisDate = contract;
    p.publicWork = ExtFlag(*p.prime, xf::ProjectPublic);
    p.building = ExtFlag(*p.prime, xf::ProjectBuilding);
    // Works for the state or a local government are important works in law,
    // whatever the box says.
    p.important = p.publicWork || ExtFlag(*p.prime, xf::ProjectImportant);
  }
  return p;
}

CheckReport CheckProject(const std::list<CompanyRecord>& companies, std::int32_t today) {
  const ProjectFacts project = ReadProjectFacts(companies, today);
  std::unordered_map<std::string_view, const CompanyRecord*> byId;
  byId.reserve(companies.size());
  for (const CompanyRecord& c : companies) byId.emplace(c.companyId, &c);

  CheckReport report;
  const std::span<const Rule> rules = CheckRules();
  for (const CompanyRecord& c : companies) {
    const CompanyRecord* parent = nullptr;
    if (c.tier > 0) {
      const auto it = byId.find(c.parentId);
      if (it != byId.end()) parent = it->second;
    }
    const CompanyFacts company{c, parent, ParseYen(c.text[tf::ContractAmount])};
    for (const Rule& rule : rules) {
      if (!UsedBy(rule.kinds, c.tier)) continue;
      MessageSlots slots;
      const Outcome outcome = rule.test(rule, project, company, slots);
      if (outcome == Outcome::Pass) continue;
      report.findings.push_back(
          {&rule, c.companyId, c.name, c.tier,
           FindingMessage(rule, outcome == Outcome::Unreadable, c.name, slots)});
      ++report.counts[static_cast<int>(rule.severity)];
    }
  }
  return report;
}
