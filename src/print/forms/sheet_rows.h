#pragma once
// The rows of the company sheets' drawing tables and the routines that draw
// them. A sheet is a few static tables of rows, drawn in order: its grid and
// fixed labels (LayoutRow), its printed notes (NoteRow) and its data
// (DataRow). Every x is shifted by the half's offset X. Fixed texts are
// written as UTF-8 and converted to code page 932 when drawn.
#include <span>

#include "model/company_record.h"
#include "model/fields.h"
#include "print/form_canvas.h"
#include "print/tier_chain.h"

namespace sheet_rows {

// The drawing operation of a row.
enum class Op {
  PutText,
  PutWrappedText,
  PutEraDateSpaced,
  PutQualification,
  DrawLine,
  DrawBox,
  DrawOval,
};

// A rule, a box or a fixed label. font is the point size of a text; 0 keeps
// the font selected (lines and boxes).
struct LayoutRow {
  Op op;
  int x, y;
  int w, h;                    // dx, dy of a line; width, height of a box
  const char* text = nullptr;  // UTF-8, for PutText
  int font = 0;
};

// One line of the printed notes; a note table is drawn in one font.
struct NoteRow {
  int x, y;
  const char* text;  // UTF-8
};

// How PutWrappedText breaks a text: bytes per line, lines, step between lines.
struct Wrap {
  int maxBytes, maxLines, step;
};

// What a data row draws: a field of a company (its own, or the one in a chain
// slot), a fixed word, or the size of a ring.
struct Source {
  enum class Kind { Name, Text, Trades, Date, Qualification, Word, Ring };
  Kind kind;
  int field = 0;  // text[field] or num[field]
  QualificationSlot qualification{};
  const char* word = nullptr;  // UTF-8
  Wrap wrap{};                 // PutWrappedText
  int w = 0, h = 0;            // DrawOval
  int slot = -1;               // chain slot; -1 for the sheet's own company
};

constexpr Source Name() { return {Source::Kind::Name}; }
// The name of the company in a chain slot, optionally wrapped.
constexpr Source NameOf(int slot, Wrap wrap = {}) {
  return {.kind = Source::Kind::Name, .wrap = wrap, .slot = slot};
}
constexpr Source Text(int field, Wrap wrap = {}) {
  return {.kind = Source::Kind::Text, .field = field, .wrap = wrap};
}
// LicenseTypeText of a trade-flags field.
constexpr Source Trades(int field, Wrap wrap) {
  return {.kind = Source::Kind::Trades, .field = field, .wrap = wrap};
}
// A date number field num[field].
constexpr Source Date(int field) { return {.kind = Source::Kind::Date, .field = field}; }
constexpr Source Qualification(QualificationSlot slot) {
  return {.kind = Source::Kind::Qualification, .qualification = slot};
}
// A fixed word, such as the authority or class word of a choice.
constexpr Source Word(const char* utf8) { return {.kind = Source::Kind::Word, .word = utf8}; }
// The ring drawn around a chosen option.
constexpr Source Ring(int w, int h) { return {.kind = Source::Kind::Ring, .w = w, .h = h}; }

// A row with a condition is drawn only when num[field] equals value.
struct Condition {
  int field = -1;  // -1: always drawn
  int value = 0;
};
constexpr Condition If(int numField, int value) { return {numField, value}; }

struct DataRow {
  Op op;
  int x, y;
  Source source;
  int font;  // point size; 0 keeps the font selected (rings)
  Condition when{};
};

void DrawLayoutRows(FormCanvas& canvas, std::span<const LayoutRow> rows, int X = 0);
void DrawNoteRows(FormCanvas& canvas, std::span<const NoteRow> rows, int font, int X = 0);
// Draws data rows for own; a row naming a chain slot reads chain->company[slot]
// (own when there is no chain).
void DrawDataRows(FormCanvas& canvas, std::span<const DataRow> rows, const CompanyRecord& own,
                  const TierChain* chain = nullptr, int X = 0);

}  // namespace sheet_rows
