#pragma once
// Which edition of the one-company sheets (modes 1 to 6) and the organization
// chart (mode 7) a job draws: the current forms, with the items added to the
// ledger since Ver1.4 (insurance, CCUS ids, foreign workers, 監理技術者補佐,
// 解体), or the Ver1.4 forms, drawn as they always were.
#include <optional>
#include <string_view>

enum class Edition { Current, Classic };

// "current" and "classic", as the command line and the settings spell them.
const char* EditionName(Edition edition);
std::optional<Edition> EditionOfName(std::string_view name);
