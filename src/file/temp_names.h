#pragma once
// The names of the program's temporary files beside a file being replaced,
// ".voklatu-HOST-PID-N.tmp" (an older release wrote ".voklatu-PID-N.tmp"),
// and which of them a killed process left behind.
#include <ctime>
#include <string>
#include <string_view>

inline constexpr std::string_view kTempNamePrefix = ".voklatu-";

// The temporary name number n of this process.
std::string TempFileName(unsigned n);

// Whether a file of this name is a temporary file of a process of this host
// that is gone. modified is the file's modification time: a name of the
// older pattern, which names no host, counts only once it is an hour old.
bool LeftBehindTemporary(std::string_view name, std::time_t modified);
