// The page 「保険・外国人等」, laid out from the extension-field dictionary, so
// that a field added there gets its box without a table of its own.
#include <cstring>
#include <vector>

#include "entry/page_tables.h"
#include "model/extension_fields.h"

namespace {

constexpr int kLeft = 4;
constexpr int kWidth = 432;  // inside the tab page
constexpr int kColumn = kWidth / 2;
constexpr int kLine = 18;     // height of a line of boxes
constexpr int kHeading = 14;  // height of a block's heading
constexpr int kGap = 4;       // between blocks

const char* BoxLabel(const ExtFieldInfo& field) {
  return field.boxLabel ? field.boxLabel : field.label;
}

bool SameGroup(const char* a, const char* b) {
  return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

// Rows of one block of fields: headed by its group, each field with a ruled
// label (a flag carries its own) and its box, two to a line where they fit.
void LayOutBlock(std::vector<Row>& rows, int& y, const std::vector<const ExtFieldInfo*>& block) {
  if (const char* group = block.front()->group) {
    rows.push_back(Frame(kLeft, y, kWidth, kHeading, group));
    y += kHeading + 2;
  }
  int labelWidth = 0;
  for (const ExtFieldInfo* field : block)
    if (field->kind != ExtKind::Flag)
      labelWidth = std::max(labelWidth, TextUnits(BoxLabel(*field)) + 8);
  int column = 0;
  for (const ExtFieldInfo* field : block) {
    const bool flag = field->kind == ExtKind::Flag;
    const int boxLeft = flag ? 2 : labelWidth + 4;
    const bool wide = boxLeft + ExtBoxUnits(*field) > kColumn;
    if (wide && column == 1) {
      y += kLine;
      column = 0;
    }
    const int x = kLeft + column * kColumn;
    if (!flag) rows.push_back(Frame(x, y, labelWidth, kLine, BoxLabel(*field)));
    const int boxTop = field->kind == ExtKind::Text || field->kind == ExtKind::Digits ||
                               field->kind == ExtKind::Photo
                           ? 2
                           : 4;
    rows.push_back(ExtBox(x + boxLeft, y + boxTop, field->name, kWidth - boxLeft - 4));
    if (wide || column == 1) {
      y += kLine;
      column = 0;
    } else {
      column = 1;
    }
  }
  if (column == 1) y += kLine;
  y += kGap;
}

std::vector<Row> LayOut(int tier) {
  std::vector<Row> rows;
  std::vector<const ExtFieldInfo*> block;
  int y = 4;
  for (const ExtFieldInfo& field : ExtFields()) {
    if (field.page != kExtensionPage || !UsedBy(field.usedBy, tier)) continue;
    if (!block.empty() && !SameGroup(block.front()->group, field.group)) {
      LayOutBlock(rows, y, block);
      block.clear();
    }
    block.push_back(&field);
  }
  if (!block.empty()) LayOutBlock(rows, y, block);
  return rows;
}

}  // namespace

std::span<const Row> ExtensionPage(int tier) {
  static const std::vector<Row> prime = LayOut(0), sub = LayOut(1);
  return tier == 0 ? prime : sub;
}
