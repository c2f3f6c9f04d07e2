#pragma once
// The about box (235 × 55 dialog units, "ＭＳ Ｐゴシック" 9 point).
#include <QDialog>

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
