/*
 * Runs a throwaway PostgreSQL server for tests. Start creates the cluster in a temporary folder,
 * starts it on a free local port and points PGPASSFILE at the password; NewDatabase then logs in
 * over that port without setting a password, because libpq looks it up in that file. Start must
 * therefore have succeeded before NewDatabase is called. The destructor stops the server in its
 * body, before the members that hold the temporary folders are destroyed.
 */
#include "support/postgres_server.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

constexpr char kPassword[] = "test-secret";

// The server's programs: VOKLATU_PG_BIN, else Debian's newest version.
QString ServerBin() {
  if (qEnvironmentVariableIsSet("VOKLATU_PG_BIN")) return qEnvironmentVariable("VOKLATU_PG_BIN");
  QDir root(QStringLiteral("/usr/lib/postgresql"));
  QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // Compared as numbers, since as text "9" would sort after "16".
  std::sort(versions.begin(), versions.end(),
            [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
  // From the newest down, taking the first folder that holds initdb; one with client programs only
  // is passed over.
  for (auto it = versions.rbegin(); it != versions.rend(); ++it)
    if (QFile::exists(root.filePath(*it + QStringLiteral("/bin/initdb"))))
      return root.filePath(*it + QStringLiteral("/bin"));
  return {};
}

// Listening on port 0 makes the system choose a free port. The probe closes on return, so another
// process can take the port before the server does, which is why Start tries several times.
// Returns 0 when listening fails.
int FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

#ifndef _WIN32
bool Chown(const QString& path, const passwd* user) {
  return ::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0;
}
#endif

}  // namespace

bool PostgresServer::Run(const QString& program, const QStringList& args, QString* error,
                         bool asServer) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  // With runuser the program runs as another user, who may have no access to the test's own
  // working directory but owns this one. serverDir_ must exist before Run is called.
  p.setWorkingDirectory(serverDir_->path());
  if (asServer && !runAs_.isEmpty()) {
    p.start(QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), runAs_, QStringLiteral("--"), program} + args);
  } else {
    p.start(program, args);
  }
  // A program that cannot be started, runs past two minutes, crashes or exits with a code other
  // than 0 counts as failed; its merged output goes into the error text.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    if (error)
      *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()) +
               p.errorString();
    return false;
  }
  return true;
}

// Unlike Run, this writes to error without a null check, so callers must pass a string.
bool PostgresServer::Start(QString* error) {
  bin_ = ServerBin();
  if (bin_.isEmpty()) {
    *error = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql (package postgresql)");
    return false;
  }
  serverDir_ = std::make_unique<QTemporaryDir>();
  clientDir_ = std::make_unique<QTemporaryDir>();
  const QString dir = serverDir_->path();
  const QString pwfile = dir + QStringLiteral("/pw");
  QFile pw(pwfile);
  if (!pw.open(QIODevice::WriteOnly)) return false;
  pw.write(kPassword);
  pw.close();
  QDir(dir).mkpath(QStringLiteral("sock"));
#ifndef _WIN32
  if (::geteuid() == 0) {
    // The server refuses to run as root.
    const passwd* user = ::getpwnam("postgres");
    if (user == nullptr) user = ::getpwnam("nobody");
    if (user == nullptr) {
      *error = QStringLiteral("no user to run the server as");
      return false;
    }
    runAs_ = QString::fromLocal8Bit(user->pw_name);
    // Done before initdb, which runs as that user and has to read the password file and create the
    // data folder inside a directory that root made for itself alone.
    for (const QString& path : {dir, pwfile, dir + QStringLiteral("/sock")})
      if (!Chown(path, user)) {
        *error = QStringLiteral("chown failed");
        return false;
      }
  }
#endif
  if (!Run(bin_ + QStringLiteral("/initdb"),
           {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-U"),
            QString::fromLatin1(kUser), QStringLiteral("--pwfile=") + pwfile,
            QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
            QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
           error, true))
    return false;
  // Each attempt picks a new port. With -w, pg_ctl returns only once the server is ready or has
  // failed. error can keep the text of a failed attempt even if a later one succeeds, so the
  // return value decides.
  for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
    port_ = FreePort();
    running_ = Run(bin_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), dir + QStringLiteral("/data"), QStringLiteral("-l"),
                    dir + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
                    QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                        .arg(port_)
                        .arg(dir + QStringLiteral("/sock")),
                    QStringLiteral("start")},
                   error, true);
  }
  if (!running_) return false;
  // The client side: the password only in a .pgpass file of this user.
  const QString pgpass = clientDir_->path() + QStringLiteral("/pgpass");
  QFile file(pgpass);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The fields are host, port, database, user and password, with * for any database. The host must
  // be spelled as the connections spell it, 127.0.0.1.
  file.write(QStringLiteral("127.0.0.1:%1:*:%2:%3\n").arg(port_).arg(kUser, kPassword).toUtf8());
  file.close();
  // On Unix, libpq ignores a password file that group or others can read.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  qputenv("PGPASSFILE", QFile::encodeName(pgpass));
  return true;
}

std::optional<LibraryLocation> PostgresServer::NewDatabase(QString* error) {
  const QString name = QStringLiteral("library%1").arg(++databases_);
  {
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, so both live
    // in this block and removeDatabase follows it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(port_);
    db.setUserName(QString::fromLatin1(kUser));
    db.setDatabaseName(QStringLiteral("postgres"));
    bool ok = db.open();
    if (ok) {
      QSqlQuery q(db);
      ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
      if (!ok && error) *error = q.lastError().text();
    } else if (error) {
      *error = db.lastError().text();
    }
    db.close();
    if (!ok) {
      // The early return is still inside the block, so the handle is cleared by hand before the
      // connection is removed.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("admin"));
      return std::nullopt;
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("admin"));
  LibraryLocation location;
  location.kind = LibraryLocation::Postgres;
  location.host = QStringLiteral("127.0.0.1");
  location.port = port_;
  location.user = QString::fromLatin1(kUser);
  location.database = name;
  return location;
}

PostgresServer::~PostgresServer() {
  // Fast mode disconnects clients that are still open instead of waiting for them to leave.
  if (running_)
    Run(bin_ + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), serverDir_->path() + QStringLiteral("/data"), QStringLiteral("-m"),
         QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")},
        nullptr, true);
}
