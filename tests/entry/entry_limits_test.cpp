// The entry boxes take no more bytes than the current sheets were laid out
// for: the limits of tests/print/forms/limit_records.h, with which the sheets
// are checked for overlaps, are those of the dialogs' boxes.
#include <QTest>

#include "entry/edit_box.h"
#include "entry/entry_dialog.h"
#include "print/forms/limit_records.h"

namespace {

EditBox* BoxOf(const EntryDialog& dialog, Field field) {
  for (int i = 0; i < dialog.pageCount(); ++i)
    if (EditBox* box = dialog.page(i)->EditOf(field)) return box;
  return nullptr;
}

void CheckLimits(const EntryDialog& dialog, const std::vector<std::pair<int, int>>& limits,
                 int nameLimit) {
  for (auto [field, limit] : limits) {
    const EditBox* box = BoxOf(dialog, T(field));
    QVERIFY2(box, qPrintable(QString::number(field)));
    QVERIFY2(
        box->byteCapacity() <= limit,
        qPrintable(
            QStringLiteral("text[%1]: %2 > %3").arg(field).arg(box->byteCapacity()).arg(limit)));
  }
  const EditBox* name = BoxOf(dialog, kNameField);
  QVERIFY(name);
  QVERIFY2(name->byteCapacity() <= nameLimit, qPrintable(QString::number(name->byteCapacity())));
}

}  // namespace

class EntryLimitsTest : public QObject {
  Q_OBJECT
 private slots:
  void primeBoxes() {
    CompanyRecord prime;
    prime.tier = 0;
    PrimeEntryDialog dialog("", prime);
    CheckLimits(dialog, limit_records::PrimeLimits(), limit_records::kPrimeNameLimit);
    const EditBox* project = BoxOf(dialog, kProjectField);
    QVERIFY(project);
    QVERIFY(project->byteCapacity() <= limit_records::kProjectNameLimit);
  }
  void subcontractorBoxes() {
    CompanyRecord sub;
    sub.tier = 1;
    SubEntryDialog dialog(sub);
    CheckLimits(dialog, limit_records::SubLimits(), limit_records::kSubNameLimit);
  }
};

QTEST_MAIN(EntryLimitsTest)
#include "entry_limits_test.moc"
