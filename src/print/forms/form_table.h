#pragma once
// Drawing tables: a form's fixed operations as static rows (operation, x, y,
// w / dx, h / dy, content, font), drawn in order relative to an origin, with
// the data of one company and the construction name.
#include <span>
#include <string>

#include "model/company_record.h"
#include "print/form_canvas.h"

namespace form_table {

enum class Op {
  DrawLine,
  DrawBox,
  DrawOval,
  PutText,
  PutWrappedText,
  PutWrappedColumns,
  PutEraDate
};

// What a row draws: a fixed label, a field of the company, its name, the
// construction name, or (for an oval) the condition num[field] = value.
struct Content {
  enum class Kind { None, Label, Text, Num, Name, Project, NumIs };
  Kind kind = Kind::None;
  const char* label = nullptr;  // UTF-8, for Label
  int field = 0;                // text[field] or num[field]
  int value = 0;                // for NumIs
};

constexpr Content Label(const char* utf8) { return {Content::Kind::Label, utf8}; }
constexpr Content Text(int textField) { return {Content::Kind::Text, nullptr, textField}; }
constexpr Content Num(int numField) { return {Content::Kind::Num, nullptr, numField}; }
constexpr Content NumIs(int numField, int value) {
  return {Content::Kind::NumIs, nullptr, numField, value};
}
constexpr Content Name() { return {Content::Kind::Name}; }
constexpr Content Project() { return {Content::Kind::Project}; }

// One row. For PutWrappedText and PutWrappedColumns w is maxBytes, h is
// maxLines and step the line (column) step; lines and boxes take no font.
struct FormOp {
  Op op;
  int x, y, w, h;
  Content content = {};
  FormFont font = FormFont::Pt9;
  int step = 0;
};

// Draws the rows in order with (X, Y) added to every x and y. The text ops
// select their font first; an oval with a NumIs condition that does not
// hold draws nothing.
void Draw(FormCanvas& canvas, std::span<const FormOp> rows, int X, int Y,
          const CompanyRecord& company, const std::string& projectName);

}  // namespace form_table
