#include "file/read_checks.h"

#include <array>
#include <charconv>
#include <unordered_map>

#include "model/sjis.h"

namespace {

constexpr int kTierColumn = 3;
constexpr int kMaxLineWarnings = 10;  // lines of a kind described one by one
constexpr int kMaxFieldsNamed = 5;    // fields named in one line's warning
constexpr std::size_t kMaxShownBytes = 20;

// The field's text for a message: cut when long (the cut may split a character).
std::string Shown(std::string_view text) {
  if (text.size() <= kMaxShownBytes) return std::string(text);
  return std::string(text.substr(0, kMaxShownBytes)) + Sjis("…");
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

bool WrittenAsRead(std::string_view field, std::int32_t value) {
  if (field.size() == 1) return field[0] >= '0' && field[0] <= '9' && field[0] - '0' == value;
  char buffer[12];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return field == std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

void ReadChecks::Rewritten(int column, std::string_view field, std::int32_t value) {
  line_.push_back({column, Shown(field), value});
}

void ReadChecks::EndLine(int lineNumber, const CompanyRecord& record,
                         std::vector<std::string>& warnings) {
  lineNumbers_.push_back(lineNumber);
  std::string tierText;
  bool tierRewritten = false;
  std::string numbers;
  int named = 0, more = 0;
  for (const Field& f : line_) {
    if (f.column == kTierColumn) {
      tierText = f.text;
      tierRewritten = true;
    } else if (named++ < kMaxFieldsNamed) {
      numbers += (numbers.empty() ? "" : Sjis("、")) + Number(f.column) + Sjis("項目目「") +
                 f.text + Sjis("」を") + Number(f.value);
    } else {
      ++more;
    }
  }
  line_.clear();
  if (!numbers.empty() && ++numberLines_ <= kMaxLineWarnings) {
    if (more > 0) numbers += Sjis("（ほか") + Number(more) + Sjis("項目）");
    warnings.push_back(Number(lineNumber) + Sjis("行目の数値の項目のうち、") + numbers +
                       Sjis("として読み込みました。"));
  }
  if (tierRewritten || record.tier < 0 || record.tier > kMaxTier) {
    tierWarned_.push_back(true);
    if (++tierLines_ <= kMaxLineWarnings)
      warnings.push_back(Number(lineNumber) + Sjis("行目の階層「") +
                         (tierRewritten ? tierText : Number(record.tier)) +
                         Sjis("」は0から4の数値ではありません。") + Number(record.tier) +
                         Sjis("として読み込みました。"));
  } else {
    tierWarned_.push_back(false);
  }
}

void ReadChecks::RepeatedIds(
    const std::vector<const CompanyRecord*>& records,
    const std::unordered_map<std::size_t, std::vector<std::size_t>>& repeats,
    std::vector<std::string>& warnings) {
  for (std::size_t i = 0; i < records.size() && i < lineNumbers_.size(); ++i) {
    const auto repeat = repeats.find(i);
    if (repeat == repeats.end() || ++repeatedIds_ > kMaxLineWarnings) continue;
    std::string lines = Number(lineNumbers_[i]);
    for (std::size_t other : repeat->second) lines += Sjis("、") + Number(lineNumbers_[other]);
    warnings.push_back(Sjis("会社番号「") + Shown(records[i]->companyId) + Sjis("」を") +
                       Number(static_cast<long long>(repeat->second.size()) + 1) +
                       Sjis("社が持っています（") + lines +
                       Sjis("行目）。印刷ではそれぞれ別の会社として扱います。"));
  }
}

void ReadChecks::Finish(const CVoklatuDoc::CompanyList& companies,
                        std::vector<std::string>& warnings) {
  std::unordered_map<std::string_view, std::size_t> indexOfId;
  indexOfId.reserve(companies.size());
  std::vector<const CompanyRecord*> records;
  records.reserve(companies.size());
  std::unordered_map<std::size_t, std::vector<std::size_t>> repeats;  // by the first holder
  for (const CompanyRecord& c : companies) {
    const auto [first, fresh] = indexOfId.emplace(c.companyId, records.size());
    if (!fresh && !c.companyId.empty()) repeats[first->second].push_back(records.size());
    records.push_back(&c);
  }
  RepeatedIds(records, repeats, warnings);
  // In the written order the parent is the last company met one tier up; only
  // the other lines are looked up.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::array<std::size_t, kMaxTier + 1> lastAtTier;
  lastAtTier.fill(kNone);
  for (std::size_t i = 0; i < records.size() && i < lineNumbers_.size(); ++i) {
    const int tier = records[i]->tier;
    const bool inOrder = tier >= 1 && tier <= kMaxTier && lastAtTier[tier - 1] != kNone &&
                         records[lastAtTier[tier - 1]]->companyId == records[i]->parentId;
    if (tier >= 0 && tier <= kMaxTier) lastAtTier[tier] = i;
    if (inOrder || tierWarned_[i]) continue;
    const auto parent = indexOfId.find(records[i]->parentId);
    if (parent == indexOfId.end() || parent->second == i) continue;
    const CompanyRecord& p = *records[parent->second];
    if (records[i]->tier == p.tier + 1) continue;
    if (++tierLines_ <= kMaxLineWarnings)
      warnings.push_back(Number(lineNumbers_[i]) + Sjis("行目の階層") + Number(records[i]->tier) +
                         Sjis("は、親会社（") + Number(lineNumbers_[parent->second]) +
                         Sjis("行目）の階層") + Number(p.tier) + Sjis("の一つ下ではありません。"));
  }
  if (repeatedIds_ > kMaxLineWarnings)
    warnings.push_back(Sjis("ほかにも複数の会社が持つ会社番号が") +
                       Number(repeatedIds_ - kMaxLineWarnings) + Sjis("個あります。"));
  if (numberLines_ > kMaxLineWarnings)
    warnings.push_back(Sjis("ほかにも数値の項目を読み替えた行が") +
                       Number(numberLines_ - kMaxLineWarnings) + Sjis("行あります。"));
  if (tierLines_ > kMaxLineWarnings)
    warnings.push_back(Sjis("ほかにも階層の正しくない行が") +
                       Number(tierLines_ - kMaxLineWarnings) + Sjis("行あります。"));
}
