// PrimeEntryDialog: loading, saving, the refusals and the keys that must not
// close it.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "entry/entry_dialog.h"
#include "entry_test_helpers.h"
#include "model/code_tables.h"
#include "print/qt/painter_canvas.h"
#include "support/fake_prompts.h"

namespace {

CompanyRecord NewPrime() {
  CompanyRecord record;
  InitNewCompany(record, "2026121811000001");
  record.parentId = "0";
  record.pathKey = record.companyId;
  return record;
}

// A prime contractor with every field the dialog edits filled in the form
// the dialog writes back, plus odd bytes in texts and reserved fields.
CompanyRecord FilledPrime() {
  CompanyRecord r = NewPrime();
  r.name = Sjis("山田建設株式会社");
  for (int i = 0; i < kTextFieldCount; ++i)
    if (r.text[i].empty()) r.text[i] = Sjis("項目") + std::to_string(i);
  r.text[tf::Reserved6] = "\x81\xFF\x82";  // not valid Shift-JIS
  r.text[tf::OfficeName] = "\x82\xA0\xFD" + Sjis("支店");
  r.text[tf::WorkName] = Sjis("○○ビル新築工事");
  r.text[tf::License1Trades] = "1100000000000000000000000001";
  r.text[tf::License2Trades] = std::string(28, '0');
  const std::array<std::array<const char*, 3>, 8> slotValues = {{
      {"   ", "     ", ""},  // chief, slot 1 (list without 監理技術者証)
      {"001", "     ", "A-1"},
      {"038", "00013", "B-2"},
      {"999", "     ", "other"},
      {"901", "90105", "C-3"},
      {"990", "     ", "D-4"},
      {"011", "     ", "E-5"},
      {"   ", "     ", ""},
  }};
  const QualificationSlot fields[] = {kChiefQual1, kChiefQual2, kSpec1Qual1, kSpec1Qual2,
                                      kSpec2Qual1, kSpec2Qual2, kAgentQual1, kAgentQual2};
  for (int i = 0; i < 8; ++i) {
    r.text[fields[i].code] = slotValues[i][0];
    r.text[fields[i].subCode] = slotValues[i][1];
    r.text[fields[i].number] = slotValues[i][2];
  }
  r.text[tf::Rank] = "B";
  r.text[tf::ContractAmount] = "12345000";
  r.num = {20040401, 1,        2, 19750401, 2, 1, 20190501, 20250401, 20260331, 20250315,
           1,        19520229, 1, 0,        1, 2, 0,        1,        0,        0};
  return r;
}

}  // namespace

class PrimeEntryDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { prompts_ = std::make_unique<FakePrompts>(); }
  void cleanup() { prompts_.reset(); }

  void windowAndTabs();
  void newPrimeShowsDefaults();
  void boxKinds();
  void tabOrder();
  void untouchedRecordSurvivesOk();
  void refusalOrder();
  void qualificationRefusals();
  void certificateRule();
  void savesTypedValues();
  void unsavableCharacterRefused();
  void keysDoNotClose();
  void cancelLeavesNothing();

 private:
  std::unique_ptr<FakePrompts> prompts_;
};

void PrimeEntryDialogTest::windowAndTabs() {
  PrimeEntryDialog dialog("", NewPrime());
  QCOMPARE(dialog.windowTitle(), QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
  QCOMPARE(QFontInfo(dialog.font()).family(), PainterCanvas::FixedFace());
  const DialogUnits du(dialog.font());
  QCOMPARE(dialog.size(), QSize(du.X(452), du.Y(395)));
  QCOMPARE(dialog.tabs()->geometry(), du.Rect(4, 24, 444, 363));
  QCOMPARE(dialog.okButton()->geometry(), du.Rect(336, 4, 50, 14));
  QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  const QStringList titles = {"台帳－１", "台帳－２", "台帳－３", "役割分担"};
  QCOMPARE(dialog.tabs()->count(), 4);
  for (int i = 0; i < 4; ++i) QCOMPARE(dialog.tabs()->tabText(i), titles[i]);
  QCOMPARE(dialog.currentPage(), 0);
  dialog.show();
  dialog.tabs()->setCurrentIndex(2);
  QCOMPARE(dialog.currentPage(), 2);
  for (int i = 0; i < 4; ++i) QCOMPARE(dialog.page(i)->isVisible(), i == 2);
  // Boxes stand where the page tables put them.
  QCOMPARE(dialog.page(0)->EditOf(kNameField)->geometry(), du.Rect(51, 4, 172, 14));
  QCOMPARE(dialog.page(3)->EditOf(T(tf::ContractAmount))->geometry(), du.Rect(284, 67, 87, 14));
  QCOMPARE(dialog.page(2)->SlotOf(kSpec1Qual1)->subItems->geometry(), du.Rect(323, 149, 109, 14));
}

void PrimeEntryDialogTest::newPrimeShowsDefaults() {
  PrimeEntryDialog dialog("", NewPrime());
  EntryPage* page2 = dialog.page(1);
  QCOMPARE(page2->EditOf(T(tf::OrdererSupervisorAuthority))->text(),
           QStringLiteral("契約書第9条第2項に関する権限"));
  QCOMPARE(page2->EditOf(T(tf::SupervisorAuthority))->text(),
           QStringLiteral("下請契約約款第11条に関する権限"));
  QCOMPARE(page2->EditOf(T(tf::AgentAuthority))->text(),
           QStringLiteral("契約書第10条第2項に関する権限"));
  QCOMPARE(page2->EditOf(T(tf::AgentOpinion))->text(), QStringLiteral("書面による"));
  EntryPage* page3 = dialog.page(2);
  QVERIFY(page3->ChoiceOf(N(nf::ChiefKind))->first->isChecked());
  QCOMPARE(page3->DateOf(N(nf::ChiefBirthDate))->era->count(), 6);
  QCOMPARE(dialog.page(0)->DateOf(N(nf::RegisteredDate))->era->count(), 3);
  QCOMPARE(page3->SlotOf(kChiefQual1)->list->count(), 31);
  QCOMPARE(page3->SlotOf(kChiefQual2)->list->count(), 32);
  QCOMPARE(dialog.page(3)->RankOf()->list->currentIndex(), -1);
  // Input method off for exactly the rank value and amount boxes of the page.
  QVERIFY(!dialog.page(3)->EditOf(T(tf::RankValue))->testAttribute(Qt::WA_InputMethodEnabled));
  QVERIFY(!dialog.page(3)->EditOf(T(tf::ContractAmount))->testAttribute(Qt::WA_InputMethodEnabled));
  QVERIFY(dialog.page(3)->EditOf(T(tf::ManagementWork1))->testAttribute(Qt::WA_InputMethodEnabled));
  QVERIFY(dialog.page(0)->EditOf(T(tf::License1Number))->testAttribute(Qt::WA_InputMethodEnabled));
  QCOMPARE(dialog.page(0)->EditOf(T(tf::License1Number))->alignment() & Qt::AlignRight,
           Qt::AlignRight);
  // Every other box is empty.
  QVERIFY(dialog.page(0)->EditOf(kNameField)->text().isEmpty());
  QVERIFY(dialog.page(0)->EditOf(kProjectField)->text().isEmpty());
  for (QCheckBox* box : dialog.page(0)->TradesOf(T(tf::License1Trades))->boxes)
    QVERIFY(!box->isChecked());
}

void PrimeEntryDialogTest::boxKinds() {
  PrimeEntryDialog dialog("", NewPrime());
  EntryPage *p1 = dialog.page(0), *p3 = dialog.page(2), *p4 = dialog.page(3);
  const QSet<QWidget*> imeOff =
      NumberBoxes(dialog) +
      QSet<QWidget*>{p4->EditOf(T(tf::RankValue)), p4->EditOf(T(tf::ContractAmount))};
  QCOMPARE(NumberBoxes(dialog).size(), 7 * 3 + 8);  // seven dates, the qualification slots
  CheckBoxKinds(&dialog, imeOff,
                {p1->EditOf(T(tf::License1Number)), p1->EditOf(T(tf::License2Number)),
                 p4->EditOf(T(tf::ContractAmount))},
                {p3->DateOf(N(nf::ChiefBirthDate))->era});
}

void PrimeEntryDialogTest::tabOrder() {
  PrimeEntryDialog dialog("", NewPrime());
  CheckLicenceTabOrder(dialog.page(0));
  EntryPage* role = dialog.page(3);
  const QList<QWidget*> expected = {role->RankOf()->list, role->EditOf(T(tf::RankValue)),
                                    role->EditOf(T(tf::ContractAmount)),
                                    role->EditOf(T(tf::ManagementWork1))};
  QCOMPARE(TabSequence(role->EditOf(T(tf::CouncilSecretary)), 4), expected);
}

void PrimeEntryDialogTest::untouchedRecordSurvivesOk() {
  const CompanyRecord original = FilledPrime();
  PrimeEntryDialog dialog(Sjis("○○ビル新築工事"), original);
  ClickOk(dialog);
  QVERIFY(prompts_->messages.isEmpty());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.projectName(), Sjis("○○ビル新築工事"));
  const CompanyRecord& saved = dialog.record();
  for (int i = 0; i < kTextFieldCount; ++i)
    QVERIFY2(saved.text[i] == original.text[i], qPrintable(QString::number(i)));
  for (int i = 0; i < kNumFieldCount; ++i) QCOMPARE(saved.num[i], original.num[i]);
  QVERIFY(saved == original);
}

void PrimeEntryDialogTest::refusalOrder() {
  PrimeEntryDialog dialog("", NewPrime());
  dialog.tabs()->setCurrentIndex(3);
  ClickOk(dialog);
  QCOMPARE(prompts_->messages, QStringList{"会社名を入力して下さい。"});
  QCOMPARE(dialog.currentPage(), 3);  // the page on show does not change
  QVERIFY(dialog.result() != QDialog::Accepted);
  Type(dialog.page(0)->EditOf(kNameField), QStringLiteral("ABC"));
  ClickOk(dialog);
  QCOMPARE(prompts_->messages.last(), QStringLiteral("工事名を入力して下さい。"));
  Type(dialog.page(0)->EditOf(kProjectField), QStringLiteral("Work"));
  // A new prime contractor's engineer is a 監理技術者, who needs 監理技術者証.
  ClickOk(dialog);
  QCOMPARE(prompts_->messages.last(), QStringLiteral("監理技術者証の資格を入力して下さい。"));
  dialog.page(2)->ChoiceOf(N(nf::ChiefKind))->second->click();
  ClickOk(dialog);
  QCOMPARE(prompts_->messages.size(), 3);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.record().name, std::string("ABC"));
  QCOMPARE(dialog.projectName(), std::string("Work"));
  QCOMPARE(dialog.record().text[tf::WorkName], std::string("Work"));
  QCOMPARE(dialog.record().num[nf::ChiefKind], 2);
  // Fields never edited come back in their blank forms.
  QCOMPARE(dialog.record().text[tf::License1Trades], std::string(28, '0'));
  QCOMPARE(dialog.record().text[tf::ChiefQual2Code], std::string("   "));
  QCOMPARE(dialog.record().text[tf::ChiefQual2Sub], std::string("     "));
  QCOMPARE(dialog.record().text[tf::ChiefQual2Number], std::string());
}

void PrimeEntryDialogTest::qualificationRefusals() {
  // Each slot, in the order of saving, refuses a qualification without number.
  const QualificationSlot order[] = {kAgentQual1, kAgentQual2, kChiefQual1, kSpec1Qual1,
                                     kSpec1Qual2, kSpec2Qual1, kSpec2Qual2};
  for (const QualificationSlot slot : order) {
    FakePrompts prompts;
    CompanyRecord record = FilledPrime();
    record.text[slot.code] = "013";
    record.text[slot.number] = "";
    PrimeEntryDialog dialog("P", record);
    ClickOk(dialog);
    QCOMPARE(prompts.messages, QStringList{"資格者番号を入力して下さい。"});
    QVERIFY(dialog.result() != QDialog::Accepted);
  }
  // Slot refusals come after the construction name and before the 監理技術者証 rule.
  FakePrompts prompts;
  CompanyRecord record = FilledPrime();
  record.text[tf::AgentQual1Code] = "013";
  record.text[tf::AgentQual1Number] = "";
  record.text[tf::ChiefQual2Code] = "   ";
  PrimeEntryDialog dialog("", record);
  ClickOk(dialog);
  QCOMPARE(prompts.messages, QStringList{"工事名を入力して下さい。"});
  Type(dialog.page(0)->EditOf(kProjectField), QStringLiteral("P"));
  ClickOk(dialog);
  QCOMPARE(prompts.messages.last(), QStringLiteral("資格者番号を入力して下さい。"));
  Type(dialog.page(1)->SlotOf(kAgentQual1)->number, QStringLiteral("9"));
  ClickOk(dialog);
  QCOMPARE(prompts.messages.last(), QStringLiteral("監理技術者証の資格を入力して下さい。"));
  QCOMPARE(prompts.messages.size(), 3);
}

void PrimeEntryDialogTest::certificateRule() {
  struct Case {
    int kind;
    const char* code2;
    bool refused;
  };
  const Case cases[] = {
      {1, "001", false}, {1, "   ", true}, {1, "013", true}, {2, "   ", false}, {0, "013", false}};
  for (const Case& c : cases) {
    FakePrompts prompts;
    CompanyRecord record = FilledPrime();
    record.num[nf::ChiefKind] = c.kind;
    record.text[tf::ChiefQual2Code] = c.code2;
    record.text[tf::ChiefQual2Number] = "7";
    PrimeEntryDialog dialog("P", record);
    ClickOk(dialog);
    QCOMPARE(dialog.result() != QDialog::Accepted, c.refused);
    QCOMPARE(prompts.messages,
             c.refused ? QStringList{"監理技術者証の資格を入力して下さい。"} : QStringList{});
  }
  // Choosing 監理技術者証 in 資格免許２ needs a number like any qualification.
  FakePrompts prompts;
  CompanyRecord record = FilledPrime();
  record.text[tf::ChiefQual2Code] = "   ";
  PrimeEntryDialog dialog("P", record);
  QualificationSlotBoxes* slot = dialog.page(2)->SlotOf(kChiefQual2);
  Choose(slot->list, 1);
  ClickOk(dialog);
  QCOMPARE(prompts.messages.last(), QStringLiteral("資格者番号を入力して下さい。"));
  Type(slot->number, QStringLiteral("K-77"));
  ClickOk(dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.record().text[tf::ChiefQual2Code], std::string("001"));
  QCOMPARE(dialog.record().text[tf::ChiefQual2Number], std::string("K-77"));
  // A chief engineer's 資格免許１ of "001" is not offered and becomes blank.
  QCOMPARE(dialog.record().text[tf::ChiefQual1Code], std::string("   "));
}

void PrimeEntryDialogTest::savesTypedValues() {
  CompanyRecord record = FilledPrime();
  record.text[tf::Rank] = "a";
  record.text[tf::License1Trades] = "0101";
  PrimeEntryDialog dialog("P", record);
  // Loading already mends a trade field of the wrong length.
  QCOMPARE(dialog.record().text[tf::License1Trades], std::string(28, '0'));
  Type(dialog.page(3)->EditOf(T(tf::ContractAmount)), QStringLiteral("1,234,567"));
  Type(dialog.page(0)->EditOf(kProjectField), QStringLiteral("New work"));
  dialog.page(0)->ChoiceOf(N(nf::License1Authority))->second->click();
  dialog.page(0)->TradesOf(T(tf::License2Trades))->boxes[2]->click();
  DateBoxes* from = dialog.page(0)->DateOf(N(nf::PeriodFrom));
  Choose(from->era, 2);
  Type(from->year, QStringLiteral("16"));
  ClickOk(dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  const CompanyRecord& saved = dialog.record();
  QCOMPARE(saved.text[tf::ContractAmount], std::string("1234567"));
  QCOMPARE(saved.text[tf::Rank], std::string());
  QCOMPARE(saved.text[tf::WorkName], std::string("New work"));
  QCOMPARE(dialog.projectName(), std::string("New work"));
  QCOMPARE(saved.num[nf::License1Authority], 2);
  QCOMPARE(saved.text[tf::License2Trades], std::string("0010000000000000000000000000"));
  QCOMPARE(saved.num[nf::PeriodFrom], 20040401);
  // Members outside name, text and num go back as they came.
  QCOMPARE(saved.companyId, record.companyId);
  QCOMPARE(saved.pathKey, record.pathKey);
  QCOMPARE(saved.tier, 0);
}

void PrimeEntryDialogTest::unsavableCharacterRefused() {
  const CompanyRecord original = FilledPrime();
  PrimeEntryDialog dialog("P", original);
  EditBox* box = dialog.page(2)->EditOf(T(tf::Spec1Name));
  Type(box, QStringLiteral("田中🍣"));
  ClickOk(dialog);
  QCOMPARE(dialog.result() == QDialog::Accepted, false);
  QCOMPARE(prompts_->messages.size(), 1);
  QVERIFY(prompts_->messages[0].contains(QStringLiteral("専門技術者名")));
  QVERIFY(prompts_->messages[0].contains(QStringLiteral("🍣")));
  QCOMPARE(dialog.currentPage(), 2);
  QVERIFY(dialog.record() == original);  // nothing was read
  // The qualification number boxes are checked too.
  Type(box, QStringLiteral("田中"));
  Type(dialog.page(1)->SlotOf(kAgentQual1)->number, QStringLiteral("𠮷"));
  dialog.tabs()->setCurrentIndex(3);
  ClickOk(dialog);
  QVERIFY(prompts_->messages.last().contains(QStringLiteral("資格免許１ 資格者番号")));
  QCOMPARE(dialog.currentPage(), 1);
  Type(dialog.page(1)->SlotOf(kAgentQual1)->number, QStringLiteral("12"));
  ClickOk(dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.record().text[tf::Spec1Name], Sjis("田中"));
}

void PrimeEntryDialogTest::keysDoNotClose() {
  PrimeEntryDialog dialog("P", FilledPrime());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  EditBox* name = dialog.page(0)->EditOf(kNameField);
  name->setFocus();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(name, key);
    QTest::keyClick(&dialog, key);
    QVERIFY(dialog.isVisible());
  }
  dialog.okButton()->setFocus();
  QTest::keyClick(dialog.okButton(), Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  QVERIFY(!dialog.close());
  QVERIFY(dialog.isVisible());
  QVERIFY(prompts_->messages.isEmpty());
  ClickOk(dialog);
  QVERIFY(!dialog.isVisible());
}

void PrimeEntryDialogTest::cancelLeavesNothing() {
  PrimeEntryDialog dialog("", NewPrime());
  dialog.show();
  dialog.cancelButton()->click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(prompts_->messages.isEmpty());  // nothing tested or asked
}

QTEST_MAIN(PrimeEntryDialogTest)
#include "prime_entry_dialog_test.moc"
