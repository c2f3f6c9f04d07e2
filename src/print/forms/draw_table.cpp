/*
 * Turns a form's static rows into canvas calls, one row at a time and in table order. For each row
 * Draw picks the company its content reads, tests the row's condition against that company, shifts
 * the position, then draws a shape or selects the font and writes. TextOf supplies the string for
 * text and picture rows, while date and qualification rows read the record's fields directly.
 */
#include "print/forms/draw_table.h"

#include <algorithm>

#include "model/extension_fields.h"
#include "model/sjis.h"

namespace draw_table {
namespace {

using Kind = Content::Kind;
using Who = Condition::Who;

// A slot counts only when the subject has a chain; without one the row falls back to the subject's
// own company. The slot must be a valid index into the chain's companies.
const CompanyRecord& CompanyOf(const Content& c, const Subject& s) {
  return c.slot >= 0 && s.chain != nullptr ? s.chain->company[c.slot] : s.company;
}

// The parts combine with AND. Prime and Tiers test the subject's tier even when the row reads
// another slot's company; the field and extension tests use that company.
bool Holds(const Condition& when, const CompanyRecord& company, int tier) {
  if (when.who == Who::Prime && tier != 0) return false;
  if (when.who == Who::Tiers && tier == 0) return false;
  if (when.ext != nullptr && ExtValue(company, when.ext) != Sjis(when.extIs)) return false;
  return when.field < 0 || company.num[when.field] == when.value;
}

// The text a text row draws.
std::string TextOf(const Content& c, const CompanyRecord& company, const Subject& s) {
  switch (c.kind) {
    case Kind::Label:
      return Sjis(c.labels[0]);
    case Kind::Text:
      return std::string(company.text[c.field]);
    case Kind::Name:
      return company.name;
    case Kind::Project:
      return std::string(s.projectName) + Sjis(c.labels[0]);
    case Kind::Trades:
      if (c.ext != nullptr && ExtFlag(company, c.ext))
        return LicenseTypeText(company.text[c.field]) + Sjis("解");
      return LicenseTypeText(company.text[c.field]);
    case Kind::PerTier:
      // Clamping keeps the index inside the four labels: tier 5 draws the text of tier 3.
      return Sjis(c.labels[std::clamp(s.tier, 0, 3)]);
    case Kind::Mark:
      return Sjis(company.num[c.field] == c.value ? "■" : "□");
    case Kind::Computed:
      return c.computed(company);
    case Kind::Ext:
      return ExtValue(company, c.ext);
    // These kinds carry no text, so a text row given one gets an empty string.
    case Kind::None:
    case Kind::Num:
    case Kind::Qualification:
      break;
  }
  return {};
}

}  // namespace

void Draw(FormCanvas& canvas, std::span<const Row> rows, const Subject& subject, int X, int Y) {
  for (const Row& r : rows) {
    const CompanyRecord& company = CompanyOf(r.content, subject);
    if (!Holds(r.content.when, company, subject.tier)) continue;
    // Only the position moves; w and h stay as given. With X = 3700, a box at x = 250 starts at
    // 3950 and keeps its width.
    const int x = X + r.x;
    const int y = Y + r.y;
    // Shapes and pictures end in continue, so they leave the canvas's font selection untouched.
    switch (r.op) {
      case Op::DrawLine:
        canvas.DrawLine(x, y, r.w, r.h);
        continue;
      case Op::DrawBox:
        canvas.DrawBox(x, y, r.w, r.h);
        continue;
      case Op::DrawThickBox:
        canvas.DrawThickBox(x, y, r.w, r.h);
        continue;
      case Op::DrawOval:
        canvas.DrawOval(x, y, r.w, r.h);
        continue;
      case Op::DrawImage:
        canvas.DrawImage(x, y, r.w, r.h, TextOf(r.content, company, subject));
        continue;
      default:
        break;
    }
    canvas.SelectFont(r.font);
    switch (r.op) {
      case Op::PutText:
        canvas.PutText(x, y, TextOf(r.content, company, subject));
        break;
      case Op::PutWrappedText:
        canvas.PutWrappedText(x, y, TextOf(r.content, company, subject), r.w, r.h, r.step);
        break;
      case Op::PutWrappedColumns:
        canvas.PutWrappedColumns(x, y, TextOf(r.content, company, subject), r.w, r.h, r.step);
        break;
      case Op::PutColumnText:
        canvas.PutColumnText(x, y, TextOf(r.content, company, subject));
        break;
      case Op::PutEraDate:
        canvas.PutEraDate(x, y, company.num[r.content.field]);
        break;
      case Op::PutEraDateSpaced:
        canvas.PutEraDateSpaced(x, y, company.num[r.content.field]);
        break;
      case Op::PutBirthDate:
        canvas.PutBirthDate(x, y, company.num[r.content.field]);
        break;
      case Op::PutQualification: {
        const QualificationSlot& q = r.content.qualification;
        canvas.PutQualification(x, y, company.text[q.code], company.text[q.subCode],
                                company.text[q.number]);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace draw_table
