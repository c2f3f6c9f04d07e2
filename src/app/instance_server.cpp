#include "app/instance_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

namespace {
constexpr int kConnectMs = 500;
constexpr int kIdleMs = 2000;
}  // namespace

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() = default;

QString InstanceServer::DefaultName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QStringLiteral("/voklatu-instance");
}

bool IsAcceptablePath(const QString& path) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
  for (const QChar c : path)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

bool InstanceServer::HandOver(const QString& name, const QString& absolutePath) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(absolutePath.toUtf8() + '\n');
  // A Windows pipe takes the bytes only as the other end reads them, which
  // in the same process needs the event loop.
  QDeadlineTimer deadline(kConnectMs);
  while (socket.bytesToWrite() > 0 && !deadline.hasExpired()) {
    socket.waitForBytesWritten(10);
    QCoreApplication::processEvents();
  }
  const bool sent = socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectMs);
  return sent;
}

bool InstanceServer::Listen(const QString& name) {
  // Listening would take the name over even from a live instance, so ask first.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kConnectMs)) return false;
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

void InstanceServer::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that sends nothing complete is dropped after a while.
    QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
    if (socket->bytesAvailable() > 0) Read(socket);
  }
}

void InstanceServer::Read(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
    return;
  }
  QByteArray line = socket->readLine(kMaxMessageBytes + 1);
  const bool alone = line.endsWith('\n') && socket->bytesAvailable() == 0;
  socket->disconnectFromServer();
  if (!alone) return;
  line.chop(1);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString path = utf8(line);
  if (utf8.hasError() || !IsAcceptablePath(path)) return;
  emit pathReceived(path);
}
