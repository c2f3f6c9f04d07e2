#pragma once
// Rows of the project-wide forms built by hand, with the connector flags that
// the row builder gives, and helpers to look at the recorded ops of a page.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/company_record.h"
#include "model/voklatu_doc.h"
#include "print/recording_canvas.h"
#include "print/tier_chain.h"

// A company whose every text field k holds "t<k>", with the period
// 20240401–20250331, the engineer born 19700115 and num[10] = fullTime.
CompanyRecord FixtureCompany(const std::string& id, const std::string& parentId, int tier,
                             const std::string& utf8Name, int fullTime = 1);

// One row: the companies placed in it and the connector flags of tiers 1 to 4,
// two characters per tier, up then down: 'x' no line, '|' a line
// ("x| || |x xx": first child at tier 1, a run passing tier 2, last child at
// tier 3, nothing at tier 4). lineToChild follows from the placed parents.
struct RowSpec {
  std::vector<const CompanyRecord*> placed;
  std::string flags;
};

// The rows in order; company slots carry over from row to row as they do
// in the row builder.
std::vector<FormRow> FixtureRows(std::initializer_list<RowSpec> specs);

// A project of companies given in list order as (id, parentId, tier, name):
// the prime contractor P "100"; first tier A "110", X "120" marked
// "体系図、技術者台帳に印刷しない。" with X1 "121" below it, and B "130".
CVoklatuDoc LeftOutProject();

// The rows (chart rules) of a project file, by its path from tests/data.
// forms/tree_project.vkt: fourteen companies down to the fourth tier, one
// left out with its subtree, runs of siblings over several rows; seven rows.
// ../../examples/sample.vkt: the bundled sample project.
std::vector<FormRow> ProjectRows(const std::string& pathInTestData);

// Every op of one drawn page as ops text lines.
std::vector<std::string> PageLines(const RecordedPage& page);
bool HasLine(const std::vector<std::string>& lines, const std::string& line);
// Lines of the page that contain the UTF-8 text.
int CountContaining(const std::vector<std::string>& lines, const std::string& utf8);
// Pages 1 .. pages of a project-wide form for the rows, on the given paper,
// with the construction name "県道改良工事".
using FormPageFn = void (*)(FormCanvas&, const std::vector<FormRow>&, int, const std::string&);
std::vector<RecordedPage> DrawPages(FormPageFn draw, PaperSize paper, Orientation orientation,
                                    const std::vector<FormRow>& rows, int pages);
// Box outlines of one size on a page, as "x y", in drawing order.
std::vector<std::string> BoxesOfSize(const RecordedPage& page, int w, int h);
// Expects the ops text of the pages to equal the file tests/data/forms/NAME;
// writes NAME.actual into the working directory when they differ.
void ExpectGolden(const std::vector<RecordedPage>& pages, const std::string& name);
