#include "app/ui_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/recent_files.h"

namespace {

QString FileFilter() { return QStringLiteral("役割分担データ (*.vkt)"); }

// The folder of the file opened or saved last (the top of the recent-file
// list), so that the file dialogs open where the user worked last; empty
// (the dialog's own choice) before the first file.
QString LastFolder() {
  const QStringList files = RecentFiles().files();
  return files.isEmpty() ? QString() : QFileInfo(files.front()).absolutePath();
}

class DialogPrompts : public UiPrompts {
 public:
  void Message(QWidget* parent, const QString& text) override {
    QMessageBox::warning(parent, AppTitle(), text, QMessageBox::Ok);
  }
  bool OkCancel(QWidget* parent, const QString& text) override {
    return QMessageBox::warning(parent, AppTitle(), text, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
  }
  Answer YesNoCancel(QWidget* parent, const QString& text) override {
    switch (QMessageBox::warning(parent, AppTitle(), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes)) {
      case QMessageBox::Yes:
        return Answer::Yes;
      case QMessageBox::No:
        return Answer::No;
      default:
        return Answer::Cancel;
    }
  }
  QString OpenFileName(QWidget* parent) override {
    return QFileDialog::getOpenFileName(parent, QString(), LastFolder(), FileFilter());
  }
  QString SaveFileName(QWidget* parent, const QString& proposed) override {
    const QString folder = LastFolder();
    const QString start = QFileInfo(proposed).isRelative() && !folder.isEmpty()
                              ? QDir(folder).filePath(proposed)
                              : proposed;
    return QFileDialog::getSaveFileName(parent, QString(), start, FileFilter());
  }
  QString ExistingDirectory(QWidget* parent) override {
    return QFileDialog::getExistingDirectory(parent);
  }
};

UiPrompts* installed = nullptr;

}  // namespace

UiPrompts& UiPrompts::Current() {
  static DialogPrompts dialogs;
  return installed ? *installed : dialogs;
}

void UiPrompts::Install(UiPrompts* prompts) { installed = prompts; }

QString AppTitle() { return QStringLiteral("ヴォクラ(Ver1.4.2)"); }
