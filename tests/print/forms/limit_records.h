#pragma once
// Companies with every field the current sheets print filled to the limit of
// its entry box (the byte capacities of the entry dialogs' boxes at their
// default font; the extension fields' limits from their dictionary), the
// widest choice of every pair and ring, all 28 trades and 解体.
#include <string>
#include <utility>
#include <vector>

#include "model/company_record.h"
#include "model/extension_fields.h"
#include "model/fields.h"
#include "model/sjis.h"

namespace limit_records {

// bytes bytes of text: full-width characters, a half-width one if odd.
inline std::string Filled(int bytes, const char* fullWidth = "国") {
  std::string text;
  for (int i = 0; i + 2 <= bytes; i += 2) text += Sjis(fullWidth);
  if (bytes % 2 == 1) text += 'W';
  return text;
}

// The entry boxes' capacities of the fields the sheets print (checked
// against the dialogs by tests/entry/entry_limits_test.cpp), and of the
// company name (prime 42, subcontractor 35) and the construction name (48).
inline constexpr int kPrimeNameLimit = 42;
inline constexpr int kSubNameLimit = 35;
inline constexpr int kProjectNameLimit = 48;
inline const std::vector<std::pair<int, int>>& PrimeLimits() {
  static const std::vector<std::pair<int, int>> limits = {
      {tf::OfficeName, 42},
      {tf::License1Bracket, 2},
      {tf::License1Number, 9},
      {tf::License2Bracket, 2},
      {tf::License2Number, 9},
      {tf::WorkContent, 80},
      {tf::WorkContentShort, 16},
      {tf::OrdererName, 48},
      {tf::OrdererPostalCode, 8},
      {tf::OrdererAddress, 48},
      {tf::PrimeOfficeName, 19},
      {tf::PrimeOfficeAddress, 52},
      {tf::SubOfficeName, 19},
      {tf::SubOfficeAddress, 52},
      {tf::OrdererSupervisorName, 36},
      {tf::OrdererSupervisorAuthority, 36},
      {tf::OrdererSupervisorOpinion, 36},
      {tf::SupervisorName, 20},
      {tf::SupervisorAuthority, 36},
      {tf::SupervisorOpinion, 36},
      {tf::AgentName, 36},
      {tf::AgentAuthority, 36},
      {tf::AgentOpinion, 36},
      {tf::ChiefName, 16},
      {tf::Spec1Name, 20},
      {tf::Spec1Work1, 20},
      {tf::Spec1Work2, 36},
      {tf::Spec2Name, 20},
      {tf::Spec2Work1, 20},
      {tf::Spec2Work2, 36},
      {tf::CouncilChairman, 20},
      {tf::ViceChairman1, 20},
      {tf::ViceChairman2, 20},
      {tf::SafetyAdministrator, 20},
      {tf::CouncilSecretary, 20},
  };
  return limits;
}
inline const std::vector<std::pair<int, int>>& SubLimits() {
  static const std::vector<std::pair<int, int>> limits = {
      {tf::RepresentativeName, 36},  {tf::PostalCode, 8},         {tf::CompanyAddress, 58},
      {tf::Telephone, 23},           {tf::License1Bracket, 2},    {tf::License1Number, 9},
      {tf::License2Bracket, 2},      {tf::License2Number, 9},     {tf::WorkName, 48},
      {tf::WorkContent, 80},         {tf::WorkContentShort, 16},  {tf::SupervisorName, 30},
      {tf::SupervisorAuthority, 30}, {tf::SupervisorOpinion, 30}, {tf::AgentName, 30},
      {tf::AgentAuthority, 30},      {tf::AgentOpinion, 30},      {tf::ChiefName, 16},
      {tf::Spec1Name, 16},           {tf::Spec1Work1, 16},        {tf::Spec1Work2, 32},
      {tf::SafetyResponsible, 16},   {tf::SafetyPromoter, 16},    {tf::EmploymentManager, 16},
  };
  return limits;
}

// A qualification slot shown at its widest: "その他" with the description box full.
inline void WidestQualification(CompanyRecord& r, const QualificationSlot& slot, int bytes) {
  r.text[slot.code] = "999";
  r.text[slot.subCode] = "     ";
  r.text[slot.number] = Filled(bytes, "資");
}

// The limit of an extension field's box: its dictionary length.
inline int ExtLimit(const char* name) { return FindExtField(name)->length; }

inline void FillExtensions(CompanyRecord& r, bool prime) {
  SetExt(r, xf::CcusBusinessId, std::string(ExtLimit(xf::CcusBusinessId), '9'));
  if (prime) SetExt(r, xf::CcusSiteId, std::string(ExtLimit(xf::CcusSiteId), '8'));
  for (const char* f : {xf::InsHealth, xf::InsPension, xf::InsEmployment})
    SetExt(r, f, Sjis("適用除外"));
  for (const char* f : {xf::UpperOffice, xf::LowerOffice}) SetExt(r, f, Filled(ExtLimit(f), "営"));
  for (const char* f : {xf::UpperHealthNo, xf::UpperPensionNo, xf::UpperEmploymentNo,
                        xf::LowerHealthNo, xf::LowerPensionNo, xf::LowerEmploymentNo})
    SetExt(r, f, Filled(ExtLimit(f), "番"));
  for (const char* f : {xf::ForeignSkilled1, xf::ForeignTrainee, xf::ForeignConstructionWorker})
    SetExt(r, f, Sjis("無"));
  if (prime) {
    SetExt(r, xf::AssistantName, Filled(ExtLimit(xf::AssistantName), "補"));
    SetExt(r, xf::AssistantQualification, Filled(ExtLimit(xf::AssistantQualification), "格"));
  }
  SetExt(r, xf::Lic1Demolition, "1");
  SetExt(r, xf::Lic2Demolition, "1");
}

inline void FillCommon(CompanyRecord& r) {
  r.text[tf::License1Trades] = std::string(28, '1');
  r.text[tf::License2Trades] = std::string(28, '1');
  r.num[nf::RegisteredDate] = 20241231;
  r.num[nf::License1Authority] = 1;
  r.num[nf::License1Class] = 1;
  r.num[nf::License1Date] = 20221231;
  r.num[nf::License2Authority] = 2;
  r.num[nf::License2Class] = 2;
  r.num[nf::License2Date] = 20231231;
  r.num[nf::PeriodFrom] = 20241001;
  r.num[nf::PeriodTo] = 20261231;
  r.num[nf::ContractDate] = 20240930;
  r.num[nf::ChiefFullTime] = 2;
}

inline CompanyRecord LimitPrime() {
  CompanyRecord r;
  r.tier = 0;
  r.companyId = "1";
  r.parentId = "0";
  r.pathKey = "1";
  r.name = Filled(kPrimeNameLimit, "元");
  for (auto [field, bytes] : PrimeLimits()) r.text[field] = Filled(bytes);
  r.text[tf::WorkName] = Filled(kProjectNameLimit);  // the construction name's copy
  FillCommon(r);
  r.num[nf::ChiefKind] = 2;
  for (const QualificationSlot& q : {kChiefQual1, kChiefQual2, kSpec1Qual1, kSpec1Qual2,
                                     kSpec2Qual1, kSpec2Qual2, kAgentQual1, kAgentQual2})
    WidestQualification(r, q, 36);
  FillExtensions(r, true);
  return r;
}

// A subcontractor at the tier, below the parent.
inline CompanyRecord LimitSub(int tier, const std::string& id, const std::string& parentId,
                              const std::string& pathKey) {
  CompanyRecord r;
  r.tier = tier;
  r.companyId = id;
  r.parentId = parentId;
  r.pathKey = pathKey;
  r.name = Filled(kSubNameLimit, "下");
  for (auto [field, bytes] : SubLimits()) r.text[field] = Filled(bytes);
  FillCommon(r);
  for (const QualificationSlot& q : {kChiefQual1, kChiefQual2, kAgentQual1, kAgentQual2})
    WidestQualification(r, q, 30);
  for (const QualificationSlot& q : {kSpec1Qual1, kSpec1Qual2}) WidestQualification(r, q, 32);
  FillExtensions(r, false);
  return r;
}

}  // namespace limit_records
