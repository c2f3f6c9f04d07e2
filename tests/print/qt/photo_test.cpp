// Engineers' photos printed into the ledger's frames, read relative to the
// project's folder; a missing photo leaves its frame as it was.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "file/project_file.h"
#include "model/extension_fields.h"
#include "model/sjis.h"
#include "model/voklatu_doc.h"
#include "print/qt/export_command.h"

namespace {

constexpr int kDpi = 150;  // of the PNG export
// A point of the page given in twips from its top-left corner, as pixels.
QPoint Px(int x, int y) { return QPoint(x * kDpi / 1440, y * kDpi / 1440); }

CompanyRecord Company(const std::string& id, const std::string& parent, int tier,
                      const std::string& photo) {
  CompanyRecord r;
  r.companyId = id;
  r.parentId = parent;
  r.pathKey = parent == "0" ? id : parent + "/" + id;
  r.tier = tier;
  r.name = Sjis("会社") + id;
  SetExt(r, xf::ChiefPhoto, Sjis(photo));
  return r;
}

}  // namespace

class PhotoTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void photoIsPrintedIntoTheFrameAndAMissingOneLeavesIt() {
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("写真")));
    QImage photo(100, 120, QImage::Format_RGB32);  // taller than wide, as a portrait
    photo.fill(Qt::red);
    QVERIFY(photo.save(dir_.filePath(QStringLiteral("写真/主任.png"))));
    CVoklatuDoc::CompanyList companies = {Company("1", "0", 0, "写真/主任.png"),
                                          Company("2", "1", 1, "写真/ない.png")};
    const QString project = dir_.filePath(QStringLiteral("工事.vkt"));
    QVERIFY(SaveProjectFile(project.toStdString(), "P", companies).ok);

    ExportRequest request;
    request.output = dir_.filePath(QStringLiteral("ledger.png"));
    request.form = QStringLiteral("engineers");
    request.format = QStringLiteral("png");
    request.projectFile = project;
    QCOMPARE(RunExport(request), 0);
    const QImage page(dir_.filePath(QStringLiteral("ledger-1.png")));
    QVERIFY(!page.isNull());

    // The prime's frame spans x 1300..3000, y 2380..4080 twips: the photo is
    // centred in it, aspect kept (narrower than the frame), and stays inside.
    QCOMPARE(page.pixelColor(Px(2150, 3230)), QColor(Qt::red));
    QCOMPARE(page.pixelColor(Px(2150, 2450)), QColor(Qt::red));
    QCOMPARE(page.pixelColor(Px(1400, 3230)), QColor(Qt::white));  // beside the narrower photo
    QCOMPARE(page.pixelColor(Px(1250, 3230)), QColor(Qt::white));  // outside the frame
    // The first tier's frame (x 4400..6100, y 2350..4050) without its photo.
    for (int y = 2450; y < 4000; y += 100)
      QVERIFY2(page.pixelColor(Px(5250, y)) != QColor(Qt::red), qPrintable(QString::number(y)));
  }
};

QTEST_MAIN(PhotoTest)
#include "photo_test.moc"
