#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallJapaneseQtTexts() {
  static QTranslator translator;
  static bool installed = false;
  if (!installed && translator.load(QStringLiteral("qtbase_ja"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installed = QCoreApplication::installTranslator(&translator);
  return installed;
}
