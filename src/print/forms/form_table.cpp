/*
 * Draws a table of rows at an origin from one company's record and the construction name. Draw
 * shifts each row's position and makes the matching canvas call, with TextOf supplying the
 * strings.
 */
#include "print/forms/form_table.h"

#include "model/sjis.h"

namespace form_table {
namespace {

using Kind = Content::Kind;

// Only labels are converted; the other texts are returned as they are held. Kinds without text
// give an empty string.
std::string TextOf(const Content& c, const CompanyRecord& company, const std::string& projectName) {
  switch (c.kind) {
    case Kind::Label:
      return Sjis(c.label);
    case Kind::Text:
      return company.text[c.field];
    case Kind::Name:
      return company.name;
    case Kind::Project:
      return projectName;
    case Kind::None:
    case Kind::Num:
    case Kind::NumIs:
      break;
  }
  return {};
}

}  // namespace

void Draw(FormCanvas& canvas, std::span<const FormOp> rows, int X, int Y,
          const CompanyRecord& company, const std::string& projectName) {
  for (const FormOp& r : rows) {
    const int x = X + r.x;
    const int y = Y + r.y;
    switch (r.op) {
      case Op::DrawLine:
        canvas.DrawLine(x, y, r.w, r.h);
        break;
      case Op::DrawBox:
        canvas.DrawBox(x, y, r.w, r.h);
        break;
      case Op::DrawOval:
        // NumIs is tested here alone: NumIs(f, 2) rings when num[f] is 2 and is skipped when it is
        // 1. An oval with another kind of content is drawn unconditionally.
        if (r.content.kind != Kind::NumIs || company.num[r.content.field] == r.content.value)
          canvas.DrawOval(x, y, r.w, r.h);
        break;
      case Op::PutText:
        // Selecting per text row keeps it independent of the font an earlier row left behind.
        canvas.SelectFont(r.font);
        canvas.PutText(x, y, TextOf(r.content, company, projectName));
        break;
      case Op::PutWrappedText:
        canvas.SelectFont(r.font);
        canvas.PutWrappedText(x, y, TextOf(r.content, company, projectName), r.w, r.h, r.step);
        break;
      case Op::PutWrappedColumns:
        canvas.SelectFont(r.font);
        canvas.PutWrappedColumns(x, y, TextOf(r.content, company, projectName), r.w, r.h, r.step);
        break;
      case Op::PutEraDate:
        canvas.SelectFont(r.font);
        canvas.PutEraDate(x, y, company.num[r.content.field]);
        break;
    }
  }
}

}  // namespace form_table
