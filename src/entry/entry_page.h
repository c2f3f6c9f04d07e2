#pragma once
// An entry page described as a table of rows (kind, position in dialog units,
// field); the page is built, filled and read from the table in its order.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "entry/entry_boxes.h"
#include "model/company_record.h"
#include "model/fields.h"

class EditBox;

// What a page edits: the working record and, for the prime contractor, the
// construction name.
struct EntryData {
  CompanyRecord& record;
  std::string* projectName = nullptr;
};

struct Field {
  enum Kind { None, Name, ProjectName, Text, Num } kind = None;
  int index = 0;
};
inline constexpr Field kNameField{Field::Name, 0};
// The construction name; saved into text[21] as well.
inline constexpr Field kProjectField{Field::ProjectName, 0};
constexpr Field T(int i) { return {Field::Text, i}; }
constexpr Field N(int i) { return {Field::Num, i}; }

enum class RowKind {
  Frame,            // ruled box with centred lines of text
  Text,             // static text; with a size, a wrapped note
  Edit,             // plain edit box
  Date,             // date boxes
  Choice,           // choice pair
  Check,            // plain check box (flag)
  Trades,           // the 28 trade boxes
  Qualification,    // qualification slot
  Rank,             // rank list
  ContractPrice,    // 総価契約 / 単価契約 with their amount boxes
  CertificateRule,  // 監理技術者 needs 監理技術者証 in 資格免許２
};

enum EditFlags : unsigned {
  kPlain = 0,
  kRight = 1,        // right-aligned
  kImeOff = 2,       // input method off
  kStripCommas = 4,  // every "," removed on saving
  kAmount = 8,       // digits, "," and "-" only
};

struct Row {
  RowKind kind;
  int x = 0, y = 0, w = 0, h = 0;
  Field field{};
  const char* text = nullptr;   // label, caption of an edit box, first choice
  const char* text2 = nullptr;  // second choice; message of a required box
  int x2 = 0, y2 = 0;           // second choice box; edit row of a slot
  unsigned flags = kPlain;
  QualificationSlot slot{};
  EraList eras = EraList::Short;
  QualificationList qualifications = QualificationList::Full;
  ContractPriceLayout price{};
};

constexpr Row Frame(int x, int y, int w, int h, const char* text = "") {
  return {.kind = RowKind::Frame, .x = x, .y = y, .w = w, .h = h, .text = text};
}
constexpr Row Text(int x, int y, const char* text) {
  return {.kind = RowKind::Text, .x = x, .y = y, .text = text};
}
constexpr Row Note(int x, int y, int w, int h, const char* text) {
  return {.kind = RowKind::Text, .x = x, .y = y, .w = w, .h = h, .text = text};
}
// caption names the box in messages; required gives the message shown when
// the box is empty on saving.
constexpr Row Edit(int x, int y, int w, Field field, const char* caption, unsigned flags = kPlain,
                   const char* required = nullptr) {
  return {.kind = RowKind::Edit,
          .x = x,
          .y = y,
          .w = w,
          .field = field,
          .text = caption,
          .text2 = required,
          .flags = flags};
}
// caption names the date in messages.
constexpr Row Date(int x, int y, Field field, const char* caption, EraList eras = EraList::Short) {
  return {.kind = RowKind::Date, .x = x, .y = y, .field = field, .text = caption, .eras = eras};
}
constexpr Row Choice(int x1, int y1, const char* first, int x2, int y2, const char* second,
                     Field field) {
  return {.kind = RowKind::Choice,
          .x = x1,
          .y = y1,
          .field = field,
          .text = first,
          .text2 = second,
          .x2 = x2,
          .y2 = y2};
}
constexpr Row Check(int x, int y, const char* label, Field field) {
  return {.kind = RowKind::Check, .x = x, .y = y, .field = field, .text = label};
}
constexpr Row Trades(int y1, int y2, Field field) {
  return {.kind = RowKind::Trades, .y = y1, .field = field, .y2 = y2};
}
// Lists at (x, yLists), edits at (x, yEdits); the other-text box otherWidth
// wide. The slot brings its labels: the caption ("資格免許１") left of them,
// "資格免許名", "技術士選択科目・免許者", "資格者番号", "その他の内容".
constexpr Row QualificationBoxes(int x, int yLists, int yEdits, int otherWidth,
                                 QualificationSlot slot, const char* caption,
                                 QualificationList list = QualificationList::Full) {
  return {.kind = RowKind::Qualification,
          .x = x,
          .y = yLists,
          .w = otherWidth,
          .text = caption,
          .y2 = yEdits,
          .slot = slot,
          .qualifications = list};
}
constexpr Row Rank(int x, int y, int w, Field field) {
  return {.kind = RowKind::Rank, .x = x, .y = y, .w = w, .field = field};
}
constexpr Row ContractPrice(ContractPriceLayout at) {
  return {.kind = RowKind::ContractPrice, .price = at};
}
constexpr Row CertificateRule() { return {.kind = RowKind::CertificateRule}; }

class EntryPage : public QWidget {
  Q_OBJECT
 public:
  EntryPage(QWidget* parent, const DialogUnits& du, std::span<const Row> rows);
  ~EntryPage() override;

  void Show(EntryData& data);
  // Reads the rows in order into data; stops at the first refusal and gives
  // its message and box.
  std::optional<Refusal> Read(EntryData& data);
  // The first edit box whose typed text code page 932 cannot hold.
  EditBox* UnsavableBox(QString* character) const;

  // The boxes that edit a field (nullptr when the page has none).
  EditBox* EditOf(Field field) const;
  DateBoxes* DateOf(Field field) const;
  ChoicePair* ChoiceOf(Field field) const;
  QCheckBox* CheckOf(Field field) const;
  TradeBoxes* TradesOf(Field field) const;
  QualificationSlotBoxes* SlotOf(QualificationSlot slot) const;
  RankListBox* RankOf() const;
  ContractPriceBoxes* PriceOf() const;

 private:
  struct Item;
  const Item* Find(RowKind kind, Field field) const;
  std::vector<std::unique_ptr<Item>> items_;  // one per input row
};
