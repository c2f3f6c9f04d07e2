#include "support/pdf_facts.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>

PdfFacts ReadPdfFacts(const QString& path) {
  PdfFacts facts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return facts;
  const QString pdf = QString::fromLatin1(file.readAll());
  // The page tree's /Count; dictionaries are not compressed by Qt's writer.
  static const QRegularExpression count(QStringLiteral("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch pages = count.match(pdf);
  if (pages.hasMatch()) facts.pages = pages.captured(1).toInt();
  static const QRegularExpression box(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  const QRegularExpressionMatch size = box.match(pdf);
  if (!size.hasMatch()) return facts;
  const int width = static_cast<int>(std::lround(size.captured(1).toDouble()));
  const int height = static_cast<int>(std::lround(size.captured(2).toDouble()));
  const int shorter = std::min(width, height), longer = std::max(width, height);
  const QString name = shorter == 842 && longer == 1191  ? QStringLiteral("A3")
                       : shorter == 595 && longer == 842 ? QStringLiteral("A4")
                                                         : QString();
  facts.pageSize = QStringLiteral("%1 x %2 pts").arg(width).arg(height);
  if (!name.isEmpty()) facts.pageSize += QStringLiteral(" (%1)").arg(name);
  facts.paper = name + (width > height ? " landscape" : " portrait");
  return facts;
}
