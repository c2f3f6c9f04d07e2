/*
 * Supplies filled test data for the sheets and compares what they draw with stored lists.
 * FilledSheetChain reads a tier chain from a text file, and FillChainDocument turns that chain
 * into companies of a document. DrawnOps records a sheet as op lines, in a form that can be held
 * against the lines ExpectedOps reads. ExpectSameOps wants two such lists equal, while ExtraOps
 * returns what one has beyond the other.
 */
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "model/sjis.h"
#include "print/recording_canvas.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TierChain FilledSheetChain() {
  TierChain chain;
  // A line such as "1 num[0] 20240301" sets num[0] of company[1]. The value runs to the end of the
  // line and may be empty for a text, but a num needs digits for stoi.
  const std::regex field(R"((\d) (name|text\[(\d+)\]|num\[(\d+)\]) (.*))");
  for (const std::string& line : ReadLines(VOKLATU_TEST_DATA "/forms/sheet_chain.txt")) {
    if (line.empty() || line[0] == '#') continue;
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, field)) << line;
    // EXPECT_TRUE only records the failure, so a line that does not match is skipped before its
    // groups are read.
    if (m.empty()) continue;
    CompanyRecord& record = chain.company[std::stoi(m[1])];
    if (m[2] == "name")
      record.name = Sjis(m[5].str());
    else if (m[3].matched)
      record.text[std::stoi(m[3])] = Sjis(m[5].str());
    else
      record.num[std::stoi(m[4])] = std::stoi(m[5]);
  }
  return chain;
}

void FillChainDocument(CVoklatuDoc& doc) {
  TierChain chain = FilledSheetChain();
  chain.company[3].name = Sjis("三次電工");
  std::string pathKey;
  for (int tier = 0; tier < 4; ++tier) {
    CompanyRecord record = chain.company[tier];
    record.tier = tier;
    record.companyId = std::to_string(tier + 1);
    record.parentId = tier == 0 ? "0" : std::to_string(tier);
    // Grows by one id per tier: "1", "1/2", "1/2/3", "1/2/3/4".
    pathKey += (tier == 0 ? "" : "/") + record.companyId;
    record.pathKey = pathKey;
    doc.AppendCompany(record);
  }
}

std::vector<std::string> ExpectedOps(const std::string& name) {
  return ReadLines(VOKLATU_TEST_DATA "/forms/" + name);
}

std::vector<std::string> DrawnOps(SheetDraw draw, const TierChain& chain) {
  RecordingCanvas canvas;
  canvas.StartPage(PaperSize::A4, Orientation::Portrait);
  draw(canvas, chain);
  std::vector<std::string> lines;
  for (const DrawOp& op : canvas.Ops()) lines.push_back(OpLine(op));
  return lines;
}

std::vector<std::string> ExtraOps(const std::vector<std::string>& ops,
                                  const std::vector<std::string>& base) {
  std::vector<std::string> extra;
  std::size_t j = 0;
  for (const std::string& op : ops) {
    // Walks base in order: a, b, x, c against a, b, c leaves x.
    if (j < base.size() && op == base[j])
      ++j;
    else
      extra.push_back(op);
  }
  EXPECT_EQ(j, base.size()) << "the base ops are not all drawn";
  return extra;
}

void ExpectSameOps(const std::vector<std::string>& actual,
                   const std::vector<std::string>& expected) {
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i)
    if (actual[i] != expected[i]) {
      // Only the first difference is reported, since one inserted row shifts all that follow.
      ADD_FAILURE() << "row " << i + 1 << "\n  drawn:    " << actual[i]
                    << "\n  expected: " << expected[i];
      return;
    }
  EXPECT_EQ(actual.size(), expected.size()) << "rows drawn vs expected";
}

std::string TextOp(int x, int y, int points, const std::string& utf8) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(points) +
         " \"" + utf8 + "\"";
}
