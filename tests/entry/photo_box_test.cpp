// The chief engineer's photo on page 3 of both dialogs: chosen through the
// file dialog, stored relative to the project's folder, refused when it is no
// picture or its path cannot be written in code page 932, and kept as it was
// when untouched.
#include "entry/photo_box.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "entry/entry_dialog.h"
#include "entry/entry_page.h"
#include "model/extension_fields.h"
#include "model/sjis.h"
#include "support/fake_prompts.h"

namespace {

constexpr int kPage3 = 2;

std::unique_ptr<EntryDialog> Dialog(int tier, const CompanyRecord& record) {
  static const std::string name = Sjis("工事");
  if (tier == 0) return std::make_unique<PrimeEntryDialog>(name, record);
  return std::make_unique<SubEntryDialog>(record);
}

CompanyRecord Company(int tier) {
  CompanyRecord r;
  r.tier = tier;
  InitNewCompany(r, "1");
  r.name = Sjis("会社");
  r.text[tf::ChiefName] = Sjis("技術者");
  r.num[nf::ChiefKind] = 2;  // 主任技術者, so that OK is not refused for the certificate
  return r;
}

}  // namespace

class PhotoBoxTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("写真")));
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir_.filePath(QStringLiteral("写真/主任.png"))));
    // More pixels than the image reader decodes at full size (a 48-megapixel phone).
    QImage large(8000, 6000, QImage::Format_RGB32);
    large.fill(Qt::green);
    QVERIFY(large.save(dir_.filePath(QStringLiteral("写真/大判.jpg")), "JPG", 10));
    QFile text(dir_.filePath(QStringLiteral("メモ.png")));  // named as a picture, but text
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
  }

  void chosenPhotoIsStoredRelativeToTheProject_data() {
    QTest::addColumn<int>("tier");
    QTest::addColumn<QString>("photo");
    QTest::newRow("prime") << 0 << QStringLiteral("写真/主任.png");
    QTest::newRow("sub") << 1 << QStringLiteral("写真/主任.png");
    QTest::newRow("large photo") << 1 << QStringLiteral("写真/大判.jpg");
  }
  void chosenPhotoIsStoredRelativeToTheProject() {
    QFETCH(int, tier);
    QFETCH(QString, photo);
    FakePrompts prompts;
    PhotoBox::SetProjectFolder(dir_.path());
    auto dialog = Dialog(tier, Company(tier));
    PhotoBox* box = dialog->page(kPage3)->ExtPhotoOf(xf::ChiefPhoto);
    QVERIFY(box != nullptr);
    QVERIFY(!box->clearButton()->isEnabled());
    prompts.fileNames.push_back(dir_.filePath(photo));
    box->chooseButton()->click();
    QVERIFY(!box->chooseButton()->icon().isNull());  // the thumbnail
    QVERIFY(box->clearButton()->isEnabled());
    dialog->okButton()->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(Utf8(ExtValue(dialog->record(), xf::ChiefPhoto)), photo.toStdString());
  }

  void refusalsLeaveTheValueAndUntouchedValuesStay() {
    FakePrompts prompts;
    PhotoBox::SetProjectFolder(dir_.path());
    CompanyRecord record = Company(1);
    SetExt(record, xf::ChiefPhoto, std::string("\x82\xA0/../x.png"));  // kept byte for byte
    {
      auto dialog = Dialog(1, record);
      PhotoBox* box = dialog->page(kPage3)->ExtPhotoOf(xf::ChiefPhoto);
      prompts.fileNames = {dir_.filePath(QStringLiteral("メモ.png")),
                           dir_.filePath(QStringLiteral("写真/주임.png"))};
      box->chooseButton()->click();  // not a picture
      QCOMPARE(prompts.messages.size(), 1);
      QVERIFY(prompts.messages[0].contains(QStringLiteral("写真として読める")));
      QImage(4, 4, QImage::Format_RGB32).save(dir_.filePath(QStringLiteral("写真/주임.png")));
      box->chooseButton()->click();  // Hangul has no Shift-JIS form
      QCOMPARE(prompts.messages.size(), 2);
      QVERIFY(prompts.messages[1].contains(QStringLiteral("Shift-JIS")));
      QVERIFY(!box->IsChanged());
      dialog->okButton()->click();
      QCOMPARE(ExtValue(dialog->record(), xf::ChiefPhoto), ExtValue(record, xf::ChiefPhoto));
    }
    auto dialog = Dialog(1, record);
    dialog->page(kPage3)->ExtPhotoOf(xf::ChiefPhoto)->clearButton()->click();
    dialog->okButton()->click();
    QVERIFY(ExtValue(dialog->record(), xf::ChiefPhoto).empty());
  }

  void withoutAProjectFileThePathIsAbsolute() {
    FakePrompts prompts;
    PhotoBox::SetProjectFolder(QString());
    auto dialog = Dialog(0, Company(0));
    prompts.fileNames.push_back(dir_.filePath(QStringLiteral("写真/主任.png")));
    dialog->page(kPage3)->ExtPhotoOf(xf::ChiefPhoto)->chooseButton()->click();
    dialog->okButton()->click();
    QCOMPARE(QString::fromStdString(Utf8(ExtValue(dialog->record(), xf::ChiefPhoto))),
             QDir(dir_.path()).absoluteFilePath(QStringLiteral("写真/主任.png")));
  }
};

QTEST_MAIN(PhotoBoxTest)
#include "photo_box_test.moc"
