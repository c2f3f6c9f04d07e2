#include "app/voklatu_app.h"

#include <QApplication>
#include <QMainWindow>

int RunVoklatu(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("無題 - ヴォクラ(Ver1.4.2)"));
  window.resize(800, 600);
  window.show();
  return app.exec();
}
