#pragma once
// Small helpers for driving entry boxes in tests.
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QString>
#include <QtTest>
#include <string>

#include "entry/edit_box.h"
#include "model/sjis.h"

inline QString Q(const std::string& cp932) { return QString::fromStdString(Utf8(cp932)); }

// Types into a box character by character as a user would, so its width
// limit applies: ASCII as key presses, anything else as input method commits.
inline void Type(EditBox* box, const QString& text, bool clearFirst = true) {
  if (clearFirst) box->clear();
  box->setFocus();
  for (const uint codePoint : text.toUcs4()) {
    const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
    if (codePoint < 0x80) {
      QTest::keyClicks(box, one);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(one);
      QCoreApplication::sendEvent(box, &commit);
    }
  }
}

// Chooses a list entry as a user would (emits activated).
inline void Choose(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  emit list->activated(position);
}

class EntryDialog;
// Presses "OK" of an entry dialog.
template <class Dialog>
void ClickOk(Dialog& dialog) {
  dialog.okButton()->click();
}
