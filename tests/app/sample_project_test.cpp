// The bundled sample project is exactly what the writer makes of the sample
// built in sample_project.h, and the reader accepts it. With
// VOKLATU_WRITE_SAMPLE=path the test writes that file first.
#include "app/sample_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <set>

#include "file/project_file.h"

namespace {
const std::string kSampleFile = QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                                                QStringLiteral("/../../examples/sample.vkt"))
                                    .toStdString();
}

class SampleProjectTest : public QObject {
  Q_OBJECT
 private slots:
  void committedFileIsTheWritersOutput() {
    const SampleProject sample = BuildSampleProject();
    const std::string bytes = SerializeProject(sample.projectName, sample.companies);
    if (const QByteArray target = qgetenv("VOKLATU_WRITE_SAMPLE"); !target.isEmpty()) {
      QFile out(QString::fromLocal8Bit(target));
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QFile file(QString::fromStdString(kSampleFile));
    QVERIFY2(file.open(QIODevice::ReadOnly), kSampleFile.c_str());
    QCOMPARE(file.readAll(), QByteArray::fromStdString(bytes));
  }

  void readerAcceptsItWithEveryTier() {
    const FileResult result = LoadProjectFile(kSampleFile);
    QVERIFY(result.ok);
    QVERIFY(result.read.warnings.empty());
    QCOMPARE(result.read.projectName, BuildSampleProject().projectName);
    std::set<int> tiers;
    for (const CompanyRecord& company : result.read.companies) {
      tiers.insert(company.tier);
      QVERIFY(!company.name.empty());
    }
    QCOMPARE(tiers, (std::set<int>{0, 1, 2, 3, 4}));
    const CompanyRecord& prime = result.read.companies.front();
    QCOMPARE(prime.tier, 0);
    QVERIFY(!prime.text[tf::OrdererName].empty());
    QVERIFY(!prime.text[tf::ChiefName].empty());
    // Listed in pathKey order, each under an earlier company.
    for (auto it = std::next(result.read.companies.begin()); it != result.read.companies.end();
         ++it) {
      QVERIFY(PathKeyLess(std::prev(it)->pathKey, it->pathKey));
      QVERIFY(std::any_of(result.read.companies.begin(), it,
                          [&](const CompanyRecord& c) { return c.companyId == it->parentId; }));
    }
  }
};

QTEST_APPLESS_MAIN(SampleProjectTest)
#include "sample_project_test.moc"
