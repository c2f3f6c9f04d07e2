#include "file/temp_names.h"

#include <algorithm>
#include <cstdint>

#include "file/file_access.h"

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::time_t kOldPatternAge = 3600;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TempFileName(unsigned n) {
  return std::string(kTempNamePrefix) + ThisHost() + "-" + std::to_string(ThisProcessId()) + "-" +
         std::to_string(n) + std::string(kTempSuffix);
}

bool LeftBehindTemporary(std::string_view name, std::time_t modified) {
  if (!name.starts_with(kTempNamePrefix) || !name.ends_with(kTempSuffix)) return false;
  std::string_view middle = name.substr(kTempNamePrefix.size(),
                                        name.size() - kTempNamePrefix.size() - kTempSuffix.size());
  const std::size_t lastDash = middle.rfind('-');
  if (lastDash == std::string_view::npos || !AllDigits(middle.substr(lastDash + 1))) return false;
  middle = middle.substr(0, lastDash);
  const std::size_t pidDash = middle.rfind('-');
  const bool oldPattern = pidDash == std::string_view::npos;
  const std::string_view pidText = oldPattern ? middle : middle.substr(pidDash + 1);
  if (!AllDigits(pidText)) return false;
  if (!oldPattern && middle.substr(0, pidDash) != ThisHost()) return false;
  const long long pid = std::stoll(std::string(pidText));
  if (pid <= 0 || pid > INT32_MAX || pid == ThisProcessId()) return false;
  if (!ProcessEnded(static_cast<long>(pid))) return false;
  return !oldPattern || std::time(nullptr) - modified >= kOldPatternAge;
}
