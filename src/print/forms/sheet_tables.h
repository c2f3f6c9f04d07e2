#pragma once
// Rows of the drawing tables of the company sheets. A sheet is a list of rows,
// each one drawing operation with its x, y, size, fixed text or field and font,
// drawn in order for one company record at an x offset. The constructors below
// keep a table readable as one row per operation, for example
//   Box(800, -1800, 10000, -2800),
//   Text(1000, -2050, "会 社 名", 9),
//   Text(4500, -5350, "大臣", 9).When(nf::License1Authority, 1),
//   Field(7200, -2050, tf::RepresentativeName, 9),
// Fixed texts are written in UTF-8 and drawn in code page 932.
#include <span>

#include "model/company_record.h"
#include "model/fields.h"
#include "print/form_canvas.h"

namespace sheet {

struct Row {
  enum class Op { Line, Box, Oval, Text, Name, Field, Date, Trades, Qualification };

  Op op = Op::Text;
  int x = 0, y = 0;
  int w = 0, h = 0;                              // Line: dx, dy; Box, Oval: width, height
  const char* text = nullptr;                    // Text: the fixed text (UTF-8)
  int field = -1;                                // Field, Trades: text[field]; Date: num[field]
  QualificationSlot slot{};                      // Qualification
  int maxBytes = 0, maxLines = 0, lineStep = 0;  // Trades: the line breaking
  int points = 0;                                // font of a text row
  int whenNum = -1, whenValue = 0;               // drawn only when num[whenNum] == whenValue

  // The row drawn only when num[numField] equals value (a class word, a ring).
  constexpr Row When(int numField, int value) const {
    Row row = *this;
    row.whenNum = numField;
    row.whenValue = value;
    return row;
  }
};

constexpr Row Line(int x, int y, int dx, int dy) {
  return {.op = Row::Op::Line, .x = x, .y = y, .w = dx, .h = dy};
}
constexpr Row Box(int x, int y, int w, int h) {
  return {.op = Row::Op::Box, .x = x, .y = y, .w = w, .h = h};
}
constexpr Row Oval(int x, int y, int w, int h) {
  return {.op = Row::Op::Oval, .x = x, .y = y, .w = w, .h = h};
}
// PutText of a fixed text.
constexpr Row Text(int x, int y, const char* text, int points) {
  return {.op = Row::Op::Text, .x = x, .y = y, .text = text, .points = points};
}
// PutText of the company's name.
constexpr Row Name(int x, int y, int points) {
  return {.op = Row::Op::Name, .x = x, .y = y, .points = points};
}
// PutText of text[field].
constexpr Row Field(int x, int y, int field, int points) {
  return {.op = Row::Op::Field, .x = x, .y = y, .field = field, .points = points};
}
// PutEraDateSpaced of num[field].
constexpr Row Date(int x, int y, int field, int points) {
  return {.op = Row::Op::Date, .x = x, .y = y, .field = field, .points = points};
}
// PutWrappedText of LicenseTypeText(text[field]).
constexpr Row Trades(int x, int y, int field, int maxBytes, int maxLines, int lineStep,
                     int points) {
  return {.op = Row::Op::Trades,
          .x = x,
          .y = y,
          .field = field,
          .maxBytes = maxBytes,
          .maxLines = maxLines,
          .lineStep = lineStep,
          .points = points};
}
// PutQualification of a qualification slot.
constexpr Row Qualification(int x, int y, QualificationSlot slot, int points) {
  return {.op = Row::Op::Qualification, .x = x, .y = y, .slot = slot, .points = points};
}

// Draws the rows in order for the record, every x moved by X. A text row
// selects its font first; the font stays selected afterwards.
void DrawRows(FormCanvas& canvas, std::span<const Row> rows, const CompanyRecord& record, int X);

}  // namespace sheet
