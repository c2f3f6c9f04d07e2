// Grabs the eight entry pages as pictures into $VOKLATU_SCREENSHOT_DIR, for
// looking at them beside the page tables; skipped when it is not set.
#include <QTabWidget>
#include <QtTest>

#include "entry/entry_dialog.h"
#include "model/company_record.h"

class EntryScreens : public QObject {
  Q_OBJECT
 private slots:
  void grabPages();
};

void EntryScreens::grabPages() {
  const QString dir = qEnvironmentVariable("VOKLATU_SCREENSHOT_DIR");
  if (dir.isEmpty()) QSKIP("VOKLATU_SCREENSHOT_DIR not set");
  CompanyRecord prime;
  InitNewCompany(prime, "2026121811000001");
  CompanyRecord sub;
  sub.tier = 1;
  InitNewCompany(sub, "2026121811000102");
  PrimeEntryDialog primeDialog("", prime);
  SubEntryDialog subDialog(sub);
  const std::pair<EntryDialog*, const char*> dialogs[] = {{&primeDialog, "prime"},
                                                          {&subDialog, "sub"}};
  for (const auto& [dialog, name] : dialogs) {
    dialog->show();
    for (int i = 0; i < 4; ++i) {
      dialog->tabs()->setCurrentIndex(i);
      QVERIFY(
          dialog->grab().save(QStringLiteral("%1/%2_page%3.png").arg(dir).arg(name).arg(i + 1)));
    }
    dialog->hide();
  }
}

QTEST_MAIN(EntryScreens)
#include "entry_screens_test.moc"
