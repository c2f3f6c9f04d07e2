// Stand-ins for the form entry points that are not built yet; each draws
// nothing. Delete a form's function from this file when the form lands (a
// form defined in both places fails to link, so none is lost silently).
#include "print/forms/forms.h"

void DrawLedgerRight(FormCanvas&, const TierChain&, int) {}

void DrawNoticeRight(FormCanvas&, const TierChain&, int) {}

void SubcontractorBlock(FormCanvas&, const CompanyRecord&, int, BlockSheet) {}

void DrawOrgChartPage(FormCanvas&, const std::vector<TierChain>&, int, const std::string&) {}

void DrawEngineersLedgerPage(FormCanvas&, const std::vector<TierChain>&, int, const std::string&) {}

void DrawRoleTablePage(FormCanvas&, const std::vector<TierChain>&, int, const std::string&) {}
