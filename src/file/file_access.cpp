#include "file/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

// Closes the descriptor when leaving the scope unless released.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  int Release() { return std::exchange(fd, -1); }
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Failure(const std::string& path, const char* what, int error) {
  return "ファイル「" + path + "」を" + what + "。\n" + ErrnoReason(error);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string ErrnoReason(int error) {
  switch (error) {
    case ENOENT:
      return "ファイルまたはフォルダーが見つかりません。";
    case EACCES:
    case EPERM:
      return "アクセスが拒否されました。";
    case EISDIR:
      return "フォルダーです。";
    case ENOTDIR:
      return "パスの途中にフォルダーでないものがあります。";
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空き容量が足りません。";
    case EROFS:
      return "読み取り専用の場所です。";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます。";
    case EIO:
      return "入出力エラーが発生しました。";
    case EFBIG:
      return "ファイルが大きすぎます。";
    case ENODEV:
      return "通常のファイルではありません。";
    default:
      return std::string("エラーが発生しました（") + std::strerror(error) + "）。";
  }
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  // Non-blocking, so that opening a FIFO does not wait for a writer; it is
  // refused below like any file that is not a regular one (a device such as
  // /dev/zero would never end).
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
    error = Failure(path, "開けません", errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = Failure(path, "開けません", S_ISDIR(info.st_mode) ? EISDIR : ENODEV);
    return false;
  }
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Failure(path, "読み込めません", errno);
      return false;
    }
    if (got == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// The file a save replaces: through a symbolic link, the file the link points
// to, so that the link stays; a dangling link is replaced itself.
std::string SaveTarget(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  return ec ? path : target.string();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string target = SaveTarget(path);
  const std::string folder = FolderOf(target);
  std::string temp;
  FileDescriptor file;
  for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
    // A short name of its own, so that a target name near the length limit
    // still leaves room for the temporary one.
    temp =
        folder + "/.voklatu-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) {
    error = Failure(path, "保存できません", errno);
    return false;
  }
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(file.fd, old.st_mode & 07777);

  const bool written = WriteAll(file.fd, bytes) && ::fsync(file.fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(file.Release()) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int reason = !written ? writeError : errno;
    ::unlink(temp.c_str());
    error = Failure(path, "保存できません", reason);
    return false;
  }
  // Make the rename itself durable.
  FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}
