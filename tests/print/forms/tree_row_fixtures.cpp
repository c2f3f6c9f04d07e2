/*
 * Builds rows for the project-wide forms, either by hand from companies and a string of connector
 * flags or from a project file, and runs a form's page function over them on a recording canvas.
 * The recorded pages can then be searched as text lines, filtered for boxes of one size, or
 * compared whole with a stored file. Hand-built rows pass their company slots down from row to
 * row, whereas placed ids, names and connector flags start afresh in each.
 */
#include "tree_row_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "file/project_file.h"
#include "model/fields.h"
#include "model/sjis.h"

CompanyRecord FixtureCompany(const std::string& id, const std::string& parentId, int tier,
                             const std::string& utf8Name, int fullTime) {
  CompanyRecord c;
  c.companyId = id;
  c.parentId = parentId;
  c.tier = tier;
  c.name = Sjis(utf8Name);
  // Each field gets a text of its own, t0, t1 and so on, so a drawn text tells which field it came
  // from.
  for (int k = 0; k < kTextFieldCount; ++k) c.text[k] = "t" + std::to_string(k);
  c.num[nf::PeriodFrom] = 20240401;
  c.num[nf::PeriodTo] = 20250331;
  c.num[nf::ChiefBirthDate] = 19700115;
  c.num[nf::ChiefFullTime] = fullTime;
  return c;
}

std::vector<FormRow> FixtureRows(std::initializer_list<RowSpec> specs) {
  std::vector<FormRow> rows;
  FormRow g;
  for (const RowSpec& layout : specs) {
    FormRow row;
    row.company = g.company;
    for (const CompanyRecord* c : layout.placed) {
      const int t = c->tier;
      row.company[t] = *c;
      row.placedId[t] = c->companyId;
      row.placedParentId[t] = c->parentId;
      row.placedName[t] = c->name;
      // The parent must stand before its child in placed, since its id is looked up in this row: A
      // at tier 1 followed by its child at tier 2 sets lineToChild[1]. A parent placed only in an
      // earlier row sets nothing.
      if (t > 0 && row.placedId[t - 1] == c->parentId) row.lineToChild[t - 1] = true;
    }
    std::string f = layout.flags;
    std::erase(f, ' ');
    // Without its spaces "x| || |x xx" is "x||||xxx"; tier 3 reads positions 4 and 5, a line up
    // and none down. With fewer than eight characters at() throws.
    for (int t = 1; t <= 4; ++t) {
      row.noLineUp[t] = f.at(2 * (t - 1)) == 'x';
      row.noLineDown[t] = f.at(2 * (t - 1) + 1) == 'x';
    }
    rows.push_back(row);
    g = row;
  }
  return rows;
}

CVoklatuDoc LeftOutProject() {
  CVoklatuDoc doc;
  doc.projectName = Sjis("県道改良工事");
  auto add = [&](const char* id, const char* parent, int tier, const char* name,
                 const char* pathKey) {
    CompanyRecord c = FixtureCompany(id, parent, tier, name);
    c.pathKey = pathKey;
    return c;
  };
  // The mark has to be set before the loop, whose list takes a copy of x.
  CompanyRecord x = add("120", "100", 1, "除外工業", "100/120");
  x.num[nf::LeaveOutOfChart] = 1;
  for (const CompanyRecord& c :
       {add("100", "0", 0, "元請建設株式会社", "100"), add("110", "100", 1, "甲工業", "100/110"), x,
        add("121", "120", 2, "除外の下", "100/120/121"), add("130", "100", 1, "乙工業", "100/130")})
    doc.AppendCompany(c);
  return doc;
}

std::vector<FormRow> ProjectRows(const std::string& pathInTestData) {
  // The rows refer to the records: each project stays read for the whole run.
  static std::map<std::string, CVoklatuDoc> projects;
  // References into a std::map survive later insertions, so the rows of one project hold while
  // another is loaded. A project that gave no companies is read again at the next call.
  CVoklatuDoc& doc = projects[pathInTestData];
  if (doc.companies.empty()) {
    const FileResult file = LoadProjectFile(std::string(VOKLATU_TEST_DATA) + "/" + pathInTestData);
    EXPECT_TRUE(file.ok) << file.error;
    doc.companies = file.read.companies;
  }
  return BuildFormRows(doc, true);
}

std::vector<std::string> PageLines(const RecordedPage& page) {
  std::vector<std::string> lines;
  for (const DrawOp& op : page.ops) lines.push_back(OpLine(op));
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CountContaining(const std::vector<std::string>& lines, const std::string& utf8) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(utf8) != std::string::npos;
  }));
}

std::vector<RecordedPage> DrawPages(FormPageFn draw, PaperSize paper, Orientation orientation,
                                    const std::vector<FormRow>& rows, int pages) {
  RecordingCanvas canvas;
  for (int page = 1; page <= pages; ++page) {
    canvas.StartPage(paper, orientation);
    draw(canvas, rows, page, Sjis("県道改良工事"));
  }
  return canvas.Pages();
}

std::vector<std::string> BoxesOfSize(const RecordedPage& page, int w, int h) {
  std::vector<std::string> boxes;
  for (const DrawOp& op : page.ops)
    if (op.kind == DrawOp::Kind::Box && op.w == w && op.h == h)
      boxes.push_back(std::to_string(op.x) + " " + std::to_string(op.y));
  return boxes;
}

void ExpectGolden(const std::vector<RecordedPage>& pages, const std::string& name) {
  // A stored file that cannot be opened reads as empty text, so the comparison fails and the
  // .actual file is still written.
  std::ifstream in(std::string(VOKLATU_TEST_DATA) + "/forms/" + name);
  std::stringstream golden;
  golden << in.rdbuf();
  const std::string text = OpsText(pages);
  EXPECT_EQ(text, golden.str()) << "see " << name << ".actual";
  if (text != golden.str()) std::ofstream(name + ".actual") << text;
}
