#include "app/voklatu_app.h"

#include <QApplication>
#include <QMainWindow>

#include "app/command_line.h"

int RunVoklatu(int argc, char* argv[]) {
  if (auto status = RunCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("無題 - ヴォクラ(Ver1.4.2)"));
  window.resize(800, 600);
  window.show();
  return app.exec();
}
