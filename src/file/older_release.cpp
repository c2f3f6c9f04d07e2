#include "file/older_release.h"

#include <algorithm>

#include "model/extension_fields.h"

std::vector<DroppedField> CountExtensionFields(const CVoklatuDoc::CompanyList& companies) {
  std::vector<DroppedField> counts;
  for (const CompanyRecord& r : companies)
    for (const ExtensionField& f : r.ext) {
      if (f.value.empty()) continue;
      auto it = std::find_if(counts.begin(), counts.end(),
                             [&](const DroppedField& d) { return d.name == f.name; });
      if (it == counts.end()) it = counts.insert(counts.end(), {f.name, 0});
      ++it->count;
    }
  return counts;
}

CVoklatuDoc::CompanyList WithoutExtensionFields(CVoklatuDoc::CompanyList companies) {
  for (CompanyRecord& r : companies) r.ext.clear();
  return companies;
}

std::string DroppedFieldsText(const std::vector<DroppedField>& dropped) {
  if (dropped.empty()) return "Ver1.4形式で保存しても失われる項目はありません。";
  std::string text = "Ver1.4形式では次の項目が保存されません。";
  for (const DroppedField& d : dropped) {
    const ExtFieldInfo* info = FindExtField(d.name);
    text +=
        "\n  " + (info ? std::string(info->label) : d.name) + ": " + std::to_string(d.count) + "社";
  }
  return text;
}
