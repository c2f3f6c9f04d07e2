// Grabs the entry pages of both dialogs as pictures into $VOKLATU_SCREENSHOT_DIR, for
// looking at them beside the page tables; skipped when it is not set.
#include <QTabWidget>
#include <QtTest>

#include "entry/entry_dialog.h"
#include "model/company_record.h"
#include "model/fields.h"
#include "model/sjis.h"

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
    for (int i = 0; i < dialog->pageCount(); ++i) {
      dialog->tabs()->setCurrentIndex(i);
      QVERIFY(
          dialog->grab().save(QStringLiteral("%1/%2_page%3.png").arg(dir).arg(name).arg(i + 1)));
    }
    dialog->hide();
  }
  // Filled boxes: licences (one granted in 昭和, which the short era list
  // lacks), qualification slots with sub-items, dates, a unit-price contract.
  prime.name = Sjis("大和建設株式会社");
  prime.num[nf::RegisteredDate] = 20250401;
  prime.num[nf::License1Authority] = 2;
  prime.num[nf::License1Class] = 2;
  prime.text[tf::License1Bracket] = "6";
  prime.text[tf::License1Number] = "12345";
  prime.num[nf::License1Date] = 19750401;
  prime.text[tf::License1Trades] = "0100000100000000000000000000";
  prime.text[tf::ChiefName] = Sjis("山田太郎");
  prime.num[nf::ChiefBirthDate] = 19701203;
  prime.num[nf::ChiefFullTime] = 1;
  prime.text[tf::ChiefQual1Code] = "038";
  prime.text[tf::ChiefQual1Sub] = "00013";
  prime.text[tf::ChiefQual1Number] = "12345";
  prime.text[tf::ChiefQual2Code] = "001";
  prime.text[tf::ChiefQual2Number] = "00123";
  prime.text[tf::Spec1Qual1Code] = "999";
  prime.text[tf::Spec1Qual1Number] = Sjis("玉掛け技能講習");
  PrimeEntryDialog filledPrime(Sjis("市民会館改修工事"), prime);
  sub.num[nf::PriceKind] = 2;
  sub.text[tf::UnitPrice] = "12,500";
  sub.text[tf::ContractAmount] = "3,750,000";
  sub.text[tf::Rank] = "B";
  sub.text[tf::RankValue] = "850";
  sub.num[nf::DirectLabour] = 1;
  sub.text[tf::DirectLabourText] = Sjis("配管工 5名");
  SubEntryDialog filledSub(sub);
  CompanyRecord taken;
  taken.tier = 1;
  InitNewCompany(taken, "2026121811000103");
  TakeFromParent(taken, prime, Sjis("市民会館改修工事"));
  taken.num[nf::PeriodFrom] = 20250401;
  taken.num[nf::PeriodTo] = 20260331;
  SubEntryDialog inheritedSub(taken, nullptr, true);
  const std::tuple<EntryDialog*, int, const char*> filled[] = {
      {&filledPrime, 0, "prime_filled_page1"},
      {&filledPrime, 2, "prime_filled_page3"},
      {&filledSub, 3, "sub_filled_page4"},
      {&inheritedSub, 0, "sub_inherited_page1"}};
  for (const auto& [dialog, page, name] : filled) {
    dialog->show();
    dialog->tabs()->setCurrentIndex(page);
    QVERIFY(dialog->grab().save(QStringLiteral("%1/%2.png").arg(dir, name)));
    dialog->hide();
  }
}

QTEST_MAIN(EntryScreens)
#include "entry_screens_test.moc"
