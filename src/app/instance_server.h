#pragma once
// One running window per user: a later start with a file hands the file's
// path over a local socket that only the same user can reach, and the running
// window opens it. One absolute path per connection, ended by a line feed;
// anything else is dropped.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class InstanceServer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxMessageBytes = 4096;

  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;

  // The socket in the user's runtime folder.
  static QString DefaultName();
  // Gives the path to a running instance; false when none answers.
  static bool HandOver(const QString& name, const QString& absolutePath);
  // Starts listening unless another instance already does; a socket left by
  // an instance that ended is replaced.
  bool Listen(const QString& name);

 signals:
  void pathReceived(const QString& path);

 private:
  void Accept();
  void Read(QLocalSocket* socket);

  QLocalServer* server_;
};

// A path as a client may send it: absolute, without control characters.
bool IsAcceptablePath(const QString& path);
