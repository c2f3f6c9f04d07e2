#pragma once
// Acting on a modal dialog from a test: the dialog's loop has to run first.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs act on the modal dialog D once its loop runs. A dialog left open by
// act (a refusal, a failed check) is closed, so a test never waits on it.
template <class D>
void WhenModal(std::function<void(D&)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<D*>(modal);
    if (dialog == nullptr) {
      if (auto* other = qobject_cast<QDialog*>(modal)) other->done(QDialog::Rejected);
      QFAIL("the expected dialog did not open");
    }
    act(*dialog);
    if (dialog->isVisible()) {
      dialog->done(QDialog::Rejected);
      QFAIL("the dialog stayed open");
    }
  });
}
