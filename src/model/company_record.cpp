#include "model/company_record.h"

#include <cstdio>

#include "model/fields.h"
#include "model/sjis.h"

std::string MakeCompanyId(const std::tm& t, int random) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, random);
  return buffer;
}

void InitNewCompany(CompanyRecord& record, std::string companyId) {
  static const std::string kPrimeOrdererAuthority = Sjis("契約書第9条第2項に関する権限");
  static const std::string kInWriting = Sjis("書面による");
  static const std::string kSupervisorAuthority = Sjis("下請契約約款第11条に関する権限");
  static const std::string kPrimeAgentAuthority = Sjis("契約書第10条第2項に関する権限");
  static const std::string kSubAgentAuthority = Sjis("下請約款第12条に関する権限");

  record.companyId = std::move(companyId);
  record.num.fill(0);
  for (auto& t : record.text) t.clear();

  const bool prime = record.tier == 0;
  if (prime) {
    record.text[tf::OrdererSupervisorAuthority] = kPrimeOrdererAuthority;
    record.text[tf::OrdererSupervisorOpinion] = kInWriting;
    record.num[nf::ChiefKind] = 1;
  }
  record.text[tf::SupervisorAuthority] = kSupervisorAuthority;
  record.text[tf::SupervisorOpinion] = kInWriting;
  record.text[tf::AgentAuthority] = prime ? kPrimeAgentAuthority : kSubAgentAuthority;
  record.text[tf::AgentOpinion] = kInWriting;
}
