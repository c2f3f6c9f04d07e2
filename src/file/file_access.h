#pragma once
// Whole-file reading and atomic writing with POSIX calls. Errors come back as
// Japanese UTF-8 texts that name the file and the reason.
#include <string>
#include <string_view>

// Reads the whole file into bytes; false and error set on failure.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// Writes bytes to a temporary file in the target's folder, flushes it to
// disk and renames it over the target. On failure the target is untouched,
// the temporary file is removed and error is set.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
// The reason for an errno value in Japanese.
std::string ErrnoReason(int error);
