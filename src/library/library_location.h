#pragma once
// Where the company library lives: a SQLite file (by default in the user's
// settings folder) or a PostgreSQL database given as
// "postgresql://user@host:port/database". The password is never part of
// it: the PostgreSQL client finds it in the user's password file (.pgpass,
// or the file PGPASSFILE names; pgpass.conf under %APPDATA% on Windows).
#include <QString>
#include <optional>

struct LibraryLocation {
  enum Kind { Sqlite, Postgres } kind = Sqlite;
  QString path;  // SQLite file
  QString host, database, user;
  int port = 5432;

  // The text the location was given as: the file path or the address.
  QString Text() const;
};

// Parses a path or a postgresql:// address; nullopt and error (Japanese) when
// the address cannot be used, e.g. when it holds a password.
std::optional<LibraryLocation> ParseLibraryLocation(const QString& text, QString* error);
// <settings folder>/company_library.sqlite
QString DefaultLibraryPath();
// The location chosen in the settings, else the default file.
LibraryLocation ConfiguredLibrary();
void SetConfiguredLibrary(const LibraryLocation& location);
