#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "file/file_access.h"

// File access on Windows: paths arrive as UTF-8 and go to the wide-character
// API (never the ANSI code page, which cannot hold every Japanese name).
namespace {

// Closes the handle when leaving the scope.
struct Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  bool Close() { return CloseHandle(std::exchange(h, INVALID_HANDLE_VALUE)) != 0; }
};

std::wstring Wide(const std::string& utf8) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                      nullptr, nullptr);
  return utf8;
}

// The reason for a Windows error code in Japanese.
std::string WindowsReason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return "ファイルまたはフォルダーが見つかりません。";
    case ERROR_ACCESS_DENIED:
      return "アクセスが拒否されました。";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return "ほかのプログラムが使用中です。";
    case ERROR_DIRECTORY:
      return "フォルダーです。";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "ディスクの空き容量が足りません。";
    case ERROR_WRITE_PROTECT:
      return "読み取り専用の場所です。";
    case ERROR_FILENAME_EXCED_RANGE:
      return "ファイル名が長すぎます。";
    case ERROR_INVALID_NAME:
      return "ファイル名に使えない文字が含まれています。";
    case ERROR_NOT_SUPPORTED:
    case ERROR_BAD_FILE_TYPE:
      return "通常のファイルではありません。";
    default:
      break;
  }
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = text ? text : L"";
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
    message.pop_back();
  std::string reason = "エラーが発生しました（";
  reason += std::to_string(error);
  if (!message.empty()) reason.append(" ").append(Narrow(message));
  return reason.append("）。");
}

std::string Failure(const std::string& path, const char* what, DWORD error) {
  return "ファイル「" + path + "」を" + what + "。\n" + WindowsReason(error);
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"/\\");
  if (slash == std::wstring::npos) return L".";
  return path.substr(0, slash == 0 || path[slash - 1] == L':' ? slash + 1 : slash);
}

// Opens a file for reading; it fails while another program has it open for
// writing, as sharing only reading is asked.
HANDLE OpenForReading(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string ErrnoReason(int error) {
  switch (error) {
    case ENOENT:
      return WindowsReason(ERROR_FILE_NOT_FOUND);
    case EACCES:
    case EPERM:
      return WindowsReason(ERROR_ACCESS_DENIED);
    case ENOSPC:
      return WindowsReason(ERROR_DISK_FULL);
    default:
      return std::string("エラーが発生しました（") + std::strerror(error) + "）。";
  }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = Failure(path, "開けません", ERROR_DIRECTORY);
    return false;
  }
  Handle file{OpenForReading(wide)};
  if (file.h == INVALID_HANDLE_VALUE) {
    error = Failure(path, "開けません", GetLastError());
    return false;
  }
  // Only a file on disk: a device or pipe name (CON, NUL, \\.\pipe\...) would
  // block or never end.
  if (GetFileType(file.h) != FILE_TYPE_DISK) {
    error = Failure(path, "開けません", ERROR_BAD_FILE_TYPE);
    return false;
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.h, &size)) bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.h, buffer, sizeof buffer, &got, nullptr)) {
      error = Failure(path, "読み込めません", GetLastError());
      return false;
    }
    if (got == 0) return true;
    bytes.append(buffer, got);
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const std::wstring target = Wide(path);
  const std::wstring folder = FolderOf(target);
  const bool replacing = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (replacing) {
    // A file another program has open for writing is reported, not replaced.
    Handle probe{OpenForReading(target)};
    if (probe.h == INVALID_HANDLE_VALUE) {
      error = Failure(path, "保存できません", GetLastError());
      return false;
    }
  }
  std::wstring temp;
  Handle file;
  DWORD reason = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 100 && file.h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = folder + L"\\.voklatu-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt) + L".tmp";
    file.h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    reason = GetLastError();
    if (file.h == INVALID_HANDLE_VALUE && reason != ERROR_FILE_EXISTS) break;
  }
  if (file.h == INVALID_HANDLE_VALUE) {
    error = Failure(path, "保存できません", reason);
    return false;
  }
  bool ok = WriteAll(file.h, bytes) && FlushFileBuffers(file.h);
  if (!ok) reason = GetLastError();
  if (!file.Close() && ok) ok = false, reason = GetLastError();
  // ReplaceFileW keeps the replaced file's attributes and permissions.
  if (ok && replacing) {
    ok = ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr);
    if (!ok) reason = GetLastError();
  }
  if (ok && !replacing) {
    ok = MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) reason = GetLastError();
  }
  if (!ok) {
    DeleteFileW(temp.c_str());
    error = Failure(path, "保存できません", reason);
  }
  return ok;
}
