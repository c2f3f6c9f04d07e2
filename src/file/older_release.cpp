#include "file/older_release.h"

#include <algorithm>

#include "model/extension_fields.h"
#include "model/sjis.h"

namespace {

bool SharedLabel(const ExtFieldInfo& field) {
  for (const ExtFieldInfo& f : ExtFields())
    if (&f != &field && std::string_view(f.label) == field.label) return true;
  return false;
}

}  // namespace

std::vector<DroppedField> CountExtensionFields(const CVoklatuDoc::CompanyList& companies) {
  std::vector<DroppedField> counts;
  for (const CompanyRecord& r : companies)
    for (auto f = r.ext.begin(); f != r.ext.end(); ++f) {
      if (f->value.empty()) continue;
      // A name a hand-edited line holds twice counts its company once.
      const auto same = [&](const ExtensionField& e) {
        return e.name == f->name && !e.value.empty();
      };
      if (std::find_if(r.ext.begin(), f, same) != f) continue;
      auto it = std::find_if(counts.begin(), counts.end(),
                             [&](const DroppedField& d) { return d.name == f->name; });
      if (it == counts.end()) it = counts.insert(counts.end(), {f->name, 0});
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
    // A hand-edited file's name may hold code page 932 bytes; labels that two
    // fields share (解体 of both licence rows) are told apart by the name.
    std::string item = info ? std::string(info->label) : Utf8(d.name);
    if (info && SharedLabel(*info)) item += " (" + d.name + ")";
    text += "\n  " + item + ": " + std::to_string(d.count) + "社";
  }
  return text;
}
