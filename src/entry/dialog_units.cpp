/*
 * Picks a font for a dialog face name and turns dialog units into pixels with sizes measured from
 * a font.
 */
#include "entry/dialog_units.h"

#include <QFontMetrics>

QFont DialogFont(const QString& faceName, int pointSize) {
  QString family = faceName;
  if (family.startsWith(QLatin1Char('@'))) family.remove(0, 1);
  if (family == QStringLiteral("ＭＳ ゴシック")) family = QStringLiteral("IPAGothic");
  if (family == QStringLiteral("ＭＳ Ｐゴシック")) family = QStringLiteral("IPAPGothic");
  QFont font(family, pointSize);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average over the 52 Latin letters, rounded up, as dialog templates use.
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // An advance of 390 gives 390 / 26 = 15, then (15 + 1) / 2 = 8.
  baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  baseY_ = metrics.height();
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  // Sizes are differences of rounded edges, so boxes that touch in units also touch in pixels.
  return QRect(X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y));
}
