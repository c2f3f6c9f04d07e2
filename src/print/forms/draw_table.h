#pragma once
// Drawing tables: a form's operations as static rows (operation, x, y, w / dx,
// h / dy, content, font), drawn in order with an offset (X, Y) added to every
// x and y. A row's content says what it draws (a fixed label, a field of the
// company, its name, ...) and when (a condition on a num field or on the
// company's tier). Fixed texts are written as UTF-8 and converted to code page
// 932 when drawn.
#include <span>
#include <string>
#include <string_view>

#include "model/company_record.h"
#include "model/fields.h"
#include "print/form_canvas.h"
#include "print/tier_chain.h"

namespace draw_table {

enum class Op {
  DrawLine,
  DrawBox,
  DrawThickBox,
  DrawOval,
  DrawImage,  // the picture file named by the content's text, into (x, y, w, h)
  PutText,
  PutWrappedText,
  PutWrappedColumns,
  PutColumnText,
  PutEraDate,
  PutEraDateSpaced,
  PutBirthDate,
  PutQualification,
};

// What a table is drawn for: a company, its tier (0 for the prime contractor;
// per-tier texts and tier conditions read it), the chain whose slots a row may
// name, and the construction name.
struct Subject {
  const CompanyRecord& company;
  int tier = 0;
  const TierChain* chain = nullptr;
  std::string_view projectName = {};
};

// A computed text, for what a row cannot say (a form's own formatting).
using TextFn = std::string (*)(const CompanyRecord&);

// A row is drawn only when its condition holds: num[field] = value (field −1:
// any), and the subject is the prime contractor or a subcontractor if so
// restricted.
struct Condition {
  enum class Who { All, Prime, Tiers };
  int field = -1;
  int value = 0;
  Who who = Who::All;
  // An extension field's condition: the field holds extIs (UTF-8), when ext is set.
  const char* ext = nullptr;
  const char* extIs = nullptr;
};

struct Content {
  enum class Kind {
    None,
    Label,
    Text,
    Name,
    Project,
    Trades,
    Num,
    Qualification,
    PerTier,
    Mark,
    Computed,
    Ext,
  };
  Kind kind = Kind::None;
  // UTF-8: the label; the text after the construction name; the texts of the
  // prime contractor and tiers 1 to 3.
  const char* labels[4] = {};
  int field = 0;  // text[field] or num[field]
  int value = 0;  // Mark: the value of num[field] that is marked
  QualificationSlot qualification{};
  TextFn computed = nullptr;
  // Ext: the extension field's name; Trades: the flag that adds 解体 (none: classic).
  const char* ext = nullptr;
  int slot = -1;  // chain slot whose company the row reads; −1 for the subject's
  Condition when{};
};

constexpr Content Label(const char* utf8) {
  return {.kind = Content::Kind::Label, .labels = {utf8}};
}
constexpr Content Text(int textField) { return {.kind = Content::Kind::Text, .field = textField}; }
constexpr Content Name() { return {.kind = Content::Kind::Name}; }
// The name of the company in a chain slot.
constexpr Content NameOf(int slot) { return {.kind = Content::Kind::Name, .slot = slot}; }
// The construction name, followed by a fixed text.
constexpr Content Project(const char* utf8After = "") {
  return {.kind = Content::Kind::Project, .labels = {utf8After}};
}
// LicenseTypeText of a trade-flags field.
constexpr Content Trades(int textField) {
  return {.kind = Content::Kind::Trades, .field = textField};
}
// The same with 解体 after the 28 trades when the extension flag is on.
constexpr Content Trades(int textField, const char* demolitionFlag) {
  return {.kind = Content::Kind::Trades, .field = textField, .ext = demolitionFlag};
}
// The value of an extension field of the company in a chain slot.
constexpr Content ExtOf(int slot, const char* name) {
  return {.kind = Content::Kind::Ext, .ext = name, .slot = slot};
}
// A date number num[field].
constexpr Content Num(int numField) { return {.kind = Content::Kind::Num, .field = numField}; }
constexpr Content Qualification(QualificationSlot slot) {
  return {.kind = Content::Kind::Qualification, .qualification = slot};
}
// A label by tier: the prime contractor's and those of tiers 1, 2 and 3.
constexpr Content PerTier(const char* prime, const char* tier1, const char* tier2,
                          const char* tier3) {
  return {.kind = Content::Kind::PerTier, .labels = {prime, tier1, tier2, tier3}};
}
// "■" when num[field] holds value, else "□".
constexpr Content Mark(int numField, int value) {
  return {.kind = Content::Kind::Mark, .field = numField, .value = value};
}
constexpr Content Computed(TextFn text) {
  return {.kind = Content::Kind::Computed, .computed = text};
}
// The value of an extension field.
constexpr Content Ext(const char* name) { return {.kind = Content::Kind::Ext, .ext = name}; }

// Conditions: the content drawn only when num[field] = value (a ring or a
// line with no content of its own: If(field, value)), or only for the prime
// contractor or only for a subcontractor.
constexpr Content If(int numField, int value, Content content = {}) {
  content.when.field = numField;
  content.when.value = value;
  return content;
}
// Drawn only when the extension field holds the option (UTF-8): a ring round
// the chosen word.
constexpr Content IfExt(const char* name, const char* option, Content content = {}) {
  content.when.ext = name;
  content.when.extIs = option;
  return content;
}
constexpr Content PrimeOnly(Content content) {
  content.when.who = Condition::Who::Prime;
  return content;
}
constexpr Content TiersOnly(Content content = {}) {
  content.when.who = Condition::Who::Tiers;
  return content;
}

// One row. Lines, boxes and rings take no font. For the wrapped texts w is the
// bytes per line, h the lines and step the line (column) step.
struct Row {
  Op op;
  int x, y;
  int w = 0, h = 0;  // a line's dx and dy; a box's or ring's width and height
  Content content = {};
  FormFont font = FormFont::Pt9;
  int step = 0;
};

// Draws the rows in order for subject with (X, Y) added to every x and y; a
// text row selects its font first.
void Draw(FormCanvas& canvas, std::span<const Row> rows, const Subject& subject, int X = 0,
          int Y = 0);

}  // namespace draw_table
