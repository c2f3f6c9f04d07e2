#pragma once
// A PostgreSQL server of its own for a test: initdb in a temporary folder, a
// free local port, password authentication with the password in a .pgpass
// file (PGPASSFILE), stopped and removed with the object. Run as root, the
// server runs as the system's "postgres" user (or "nobody"). The programs
// are Debian's (/usr/lib/postgresql/N/bin) unless VOKLATU_PG_BIN names a folder.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "library/library_location.h"

class PostgresServer {
 public:
  PostgresServer() = default;
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  bool Start(QString* error);
  // A new empty database on the server.
  std::optional<LibraryLocation> NewDatabase(QString* error);
  int port() const { return port_; }
  static constexpr const char* kUser = "voklatu";

 private:
  bool Run(const QString& program, const QStringList& args, QString* error, bool asServer);
  QString bin_, runAs_;
  std::unique_ptr<QTemporaryDir> serverDir_, clientDir_;
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
};
