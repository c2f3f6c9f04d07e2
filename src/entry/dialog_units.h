#pragma once
// Dialog units: positions and sizes of the entry dialogs are given in the
// units of their font, mapped to pixels as the original resources were:
// horizontal unit = average character width / 4, vertical = height / 8.
#include <QFont>
#include <QRect>
#include <QString>

// The installed face that stands in for a dialog font face name
// ("ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐゴシック" → IPAPGothic).
QFont DialogFont(const QString& faceName, int pointSize);

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int X(int units) const { return (units * baseX_ + 2) / 4; }
  int Y(int units) const { return (units * baseY_ + 4) / 8; }
  QRect Rect(int x, int y, int width, int height) const;
  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

 private:
  int baseX_;  // average width of the Latin letters, in pixels
  int baseY_;  // character height, in pixels
};
