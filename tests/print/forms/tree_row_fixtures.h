#pragma once
// Rows of the project-wide forms built by hand, with the connector flags that
// the row builder gives, and helpers to look at the recorded ops of a page.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/company_record.h"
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
std::vector<TierChain> FixtureRows(std::initializer_list<RowSpec> specs);

// Every op of one drawn page as ops text lines.
std::vector<std::string> PageLines(const RecordedPage& page);
bool HasLine(const std::vector<std::string>& lines, const std::string& line);
// Lines of the page that contain the UTF-8 text.
int CountContaining(const std::vector<std::string>& lines, const std::string& utf8);
// The ops text of the pages compared with a file under tests/data/forms;
// writes NAME.actual next to the build's working directory when they differ.
std::string GoldenText(const std::string& name);
void WriteActual(const std::string& name, const std::string& text);
