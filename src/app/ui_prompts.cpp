#include "app/ui_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QString FileFilter() { return QStringLiteral("役割分担データ (*.vkt)"); }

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
    return QFileDialog::getOpenFileName(parent, QString(), QString(), FileFilter());
  }
  QString SaveFileName(QWidget* parent, const QString& proposed) override {
    return QFileDialog::getSaveFileName(parent, QString(), proposed, FileFilter());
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
