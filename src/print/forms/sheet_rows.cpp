/*
 * Walks the row tables of a company sheet and turns the rows into canvas calls. Layout and note
 * rows carry their own texts; a data row first finds its company, then has its condition tested,
 * its font selected and its value fetched from that company. The canvas keeps the selected font
 * between rows, so table order matters wherever a row has font 0.
 */
#include "print/forms/sheet_rows.h"

#include "model/sjis.h"

namespace sheet_rows {

namespace {

void SelectPoints(FormCanvas& canvas, int points) {
  if (points != 0) canvas.SelectFont(FontOfPoints(points));
}

// The slot is not range-checked here, so a table must name one that the chain's company array has.
const CompanyRecord& CompanyOf(const Source& source, const CompanyRecord& own,
                               const TierChain* chain) {
  if (source.slot < 0 || chain == nullptr) return own;
  return chain->company[source.slot];
}

// The text a text row draws (empty for dates, qualifications and rings).
std::string TextOf(const Source& source, const CompanyRecord& company) {
  switch (source.kind) {
    case Source::Kind::Name:
      return company.name;
    case Source::Kind::Text:
      return company.text[source.field];
    case Source::Kind::Trades:
      return LicenseTypeText(company.text[source.field]);
    case Source::Kind::Word:
      return Sjis(source.word);
    case Source::Kind::Date:
    case Source::Kind::Qualification:
    case Source::Kind::Ring:
      break;
  }
  return {};
}

// Operation and source kind must agree: PutEraDateSpaced reads num[field] whatever the kind, and a
// text operation on a Date source draws an empty string. A ring takes its size from the source.
void DrawDataRow(FormCanvas& canvas, const DataRow& row, const CompanyRecord& company, int X) {
  const Source& s = row.source;
  const int x = X + row.x;
  switch (row.op) {
    case Op::PutText:
      canvas.PutText(x, row.y, TextOf(s, company));
      break;
    case Op::PutWrappedText:
      canvas.PutWrappedText(x, row.y, TextOf(s, company), s.wrap.maxBytes, s.wrap.maxLines,
                            s.wrap.step);
      break;
    case Op::PutEraDateSpaced:
      canvas.PutEraDateSpaced(x, row.y, company.num[s.field]);
      break;
    case Op::PutQualification: {
      const QualificationSlot& q = s.qualification;
      canvas.PutQualification(x, row.y, company.text[q.code], company.text[q.subCode],
                              company.text[q.number]);
      break;
    }
    case Op::DrawOval:
      canvas.DrawOval(x, row.y, s.w, s.h);
      break;
    case Op::DrawLine:
    case Op::DrawBox:
      break;  // not data
  }
}

}  // namespace

void DrawLayoutRows(FormCanvas& canvas, std::span<const LayoutRow> rows, int X) {
  for (const LayoutRow& row : rows) {
    SelectPoints(canvas, row.font);
    switch (row.op) {
      case Op::DrawLine:
        canvas.DrawLine(X + row.x, row.y, row.w, row.h);
        break;
      case Op::DrawBox:
        canvas.DrawBox(X + row.x, row.y, row.w, row.h);
        break;
      case Op::DrawOval:
        canvas.DrawOval(X + row.x, row.y, row.w, row.h);
        break;
      case Op::PutText:
        canvas.PutText(X + row.x, row.y, Sjis(row.text));
        break;
      default:
        break;  // data operations have no layout rows
    }
  }
}

void DrawNoteRows(FormCanvas& canvas, std::span<const NoteRow> rows, int font, int X) {
  SelectPoints(canvas, font);
  for (const NoteRow& row : rows) canvas.PutText(X + row.x, row.y, Sjis(row.text));
}

void DrawDataRows(FormCanvas& canvas, std::span<const DataRow> rows, const CompanyRecord& own,
                  const TierChain* chain, int X) {
  for (const DataRow& row : rows) {
    const CompanyRecord& company = CompanyOf(row.source, own, chain);
    // The condition is tested on the company the row draws, which for a chain slot may not be own.
    // A skipped row selects no font, so a later font 0 row keeps that of the last row drawn.
    if (row.when.field >= 0 && company.num[row.when.field] != row.when.value) continue;
    SelectPoints(canvas, row.font);
    DrawDataRow(canvas, row, company, X);
  }
}

}  // namespace sheet_rows
