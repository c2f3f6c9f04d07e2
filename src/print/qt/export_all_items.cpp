// The files of an export of every form, and their names.
#include <QSet>

#include "model/sjis.h"
#include "model/voklatu_doc.h"
#include "print/print_mode.h"
#include "print/qt/export_all.h"

namespace {

constexpr int kNameChars = 40;  // a company name in a file name
constexpr int kIdChars = 24;    // a company number (17 digits when made by the system)

QString TierLabel(int tier) {
  static const char* const kLabels[] = {"元請", "一次", "二次", "三次", "四次"};
  if (tier >= 0 && tier <= kMaxTier) return QString::fromUtf8(kLabels[tier]);
  return QString::number(tier) + QStringLiteral("次");
}

QString FromModel(const std::string& cp932) { return QString::fromStdString(Utf8(cp932)); }

// The name itself, or with "_2", "_3" … before ".pdf" when it is taken
// (companies with the same number in a hand-edited file).
QString Unique(const QString& stem, QSet<QString>& taken) {
  QString name = stem + QStringLiteral(".pdf");
  for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
    name = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pdf");
  taken.insert(name.toCaseFolded());
  return name;
}

}  // namespace

QString SafeFileNamePart(const QString& text, int maxChars) {
  QString out;
  for (QChar c : text) {
    const bool reserved =
        c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
    out += reserved ? QLatin1Char('_') : c;
  }
  out = out.trimmed();
  if (out.size() > maxChars) {
    out.truncate(maxChars);
    if (out.back().isHighSurrogate()) out.chop(1);  // never half a character
  }
  return out;
}

std::vector<ExportAllItem> ExportAllItems(const CVoklatuDoc& doc) {
  QSet<QString> taken;
  std::vector<ExportAllItem> items;
  for (auto [mode, title] : {std::pair{int(OrgChart), "施工体系図"},
                             std::pair{int(EngineersLedger), "工事担当技術者台帳"},
                             std::pair{int(RoleTable), "役割分担表"}})
    items.push_back({Unique(QString::fromUtf8(title), taken), mode, {}});
  for (const CompanyRecord& company : doc.companies) {
    const int mode = SheetMode(SheetSide::A3, company.tier);
    const bool ledger = mode == LedgerA3;
    const QString stem = QString::fromUtf8(ledger ? "施工体制台帳" : "再下請負通知書") +
                         QLatin1Char('_') + TierLabel(company.tier) + QLatin1Char('_') +
                         SafeFileNamePart(FromModel(company.name), kNameChars) + QLatin1Char('_') +
                         SafeFileNamePart(FromModel(company.companyId), kIdChars);
    items.push_back({Unique(stem, taken), mode, company.companyId, &company});
  }
  return items;
}
