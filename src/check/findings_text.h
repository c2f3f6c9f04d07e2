#pragma once
// The findings as the command line writes them, in UTF-8.
#include <string>

#include "check/checker.h"

// One line per finding: "SEVERITY company-id rule-id message".
std::string FindingsText(const CheckReport& report);
// {"counts":{"エラー":n,"警告":n,"確認":n},"findings":[{...}, ...]}: each finding
// with severity, company (id), companyName, tier, rule, message, basis, page.
std::string FindingsJson(const CheckReport& report);
