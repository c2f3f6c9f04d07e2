/*
 * Draws a company sheet's table row by row: each row is tested against its condition, given its
 * font and passed to the canvas call of its operation. Field numbers are range-checked on the way,
 * so a row left at the default field -1 reads an empty text or 0 instead of indexing outside the
 * record.
 */
#include "print/forms/sheet_tables.h"

#include "model/sjis.h"

namespace sheet {

namespace {

const std::string& TextField(const CompanyRecord& record, int field) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string kNone;
  return field >= 0 && field < kTextFieldCount ? record.text[field] : kNone;
}

std::int32_t NumField(const CompanyRecord& record, int field) {
  return field >= 0 && field < kNumFieldCount ? record.num[field] : 0;
}

void DrawRow(FormCanvas& canvas, const Row& row, const CompanyRecord& record, int X) {
  // Tested before the font is selected, so a skipped row leaves the canvas font alone. A condition
  // on a number past the range compares whenValue with 0.
  if (row.whenNum >= 0 && NumField(record, row.whenNum) != row.whenValue) return;
  if (row.points > 0) canvas.SelectFont(FontOfPoints(row.points));
  const int x = X + row.x;
  switch (row.op) {
    case Row::Op::Line:
      canvas.DrawLine(x, row.y, row.w, row.h);
      break;
    case Row::Op::Box:
      canvas.DrawBox(x, row.y, row.w, row.h);
      break;
    case Row::Op::Oval:
      canvas.DrawOval(x, row.y, row.w, row.h);
      break;
    case Row::Op::Text:
      canvas.PutText(x, row.y, Sjis(row.text));
      break;
    case Row::Op::Name:
      canvas.PutText(x, row.y, record.name);
      break;
    case Row::Op::Field:
      canvas.PutText(x, row.y, TextField(record, row.field));
      break;
    case Row::Op::Date:
      canvas.PutEraDateSpaced(x, row.y, NumField(record, row.field));
      break;
    case Row::Op::Trades:
      canvas.PutWrappedText(x, row.y, LicenseTypeText(TextField(record, row.field)), row.maxBytes,
                            row.maxLines, row.lineStep);
      break;
    case Row::Op::Qualification:
      canvas.PutQualification(x, row.y, TextField(record, row.slot.code),
                              TextField(record, row.slot.subCode),
                              TextField(record, row.slot.number));
      break;
  }
}

}  // namespace

void DrawRows(FormCanvas& canvas, std::span<const Row> rows, const CompanyRecord& record, int X) {
  for (const Row& row : rows) DrawRow(canvas, row, record, X);
}

}  // namespace sheet
