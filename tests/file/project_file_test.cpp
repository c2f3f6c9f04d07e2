#include "file/project_file.h"

#include <gtest/gtest.h>

#include <map>

#include "model/fields.h"
#include "model/sjis.h"
#include "sample_project.h"

namespace {

const std::string kHeader = "VOKLA\tDATA\tVER\t140\n";

// One company line of 125 fields; fields not given (1-based numbers) are empty.
std::string CompanyLine(const std::map<int, std::string>& fields) {
  std::string line;
  for (int k = 1; k <= 125; ++k) {
    auto it = fields.find(k);
    if (it != fields.end()) line += it->second;
    if (k < 125) line += '\t';
  }
  return line + "\n";
}

// Field numbers of the file for text[i] and num[i].
int TextField(int i) { return 5 + i; }
int NumField(int i) { return 105 + i; }

ProjectReadResult ParseOk(const std::string& bytes) {
  ProjectReadResult r = ParseProjectFile(bytes);
  EXPECT_TRUE(r.ok) << Utf8(r.message);
  return r;
}

}  // namespace

TEST(ProjectFile, WritesTheDocumentedLineLayout) {
  CompanyRecord r;
  r.companyId = "2004040112000105";
  r.parentId = "0";
  r.pathKey = "2004040112000105";
  r.name = Sjis("山田建設");
  r.text[0] = "T0";
  r.text[99] = "T99";
  r.num[0] = 20040401;
  r.num[3] = -5;
  r.num[19] = 1;
  std::string zeros;
  for (int i = 4; i < 19; ++i) zeros += "0\t";
  const std::string expected = kHeader + Sjis("工事") + "\n" + "2004040112000105\t0\t0\t" +
                               Sjis("山田建設") + "\tT0\t" + std::string(98, '\t') + "T99\t" +
                               "20040401\t0\t0\t-5\t" + zeros + "1\t" + "2004040112000105\n";
  EXPECT_EQ(SerializeProject(Sjis("工事"), {r}), expected);
  EXPECT_EQ(SerializeProject("", {}), kHeader + "\n");
}

TEST(ProjectFile, ReadingAndWritingASystemFileGivesTheSameBytes) {
  CVoklatuDoc::CompanyList companies = sample::Project(40);
  // Bytes that are no valid Shift-JIS, a NUL, extreme numbers and a pathKey
  // holding TABs survive untouched.
  CompanyRecord& odd = companies.back();
  odd.text[tf::Reserved6] = std::string("\x82\xFD\xFE\xFF\x80\xA0\x00\x81", 8);
  odd.name = std::string("\x81", 1);  // lead byte right before the TAB
  odd.num[nf::License1Date] = INT32_MIN;
  odd.num[nf::PriceKind] = INT32_MAX;
  odd.pathKey += "\tx\ty";
  const std::string written = SerializeProject(Sjis("（仮称）中央区庁舎新築工事"), companies);

  ProjectReadResult read = ParseOk(written);
  EXPECT_EQ(read.formatVersion, 140);
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(read.companies, companies);
  EXPECT_EQ(SerializeProject(read.projectName, read.companies), written);
}

TEST(ProjectFile, TabsAndLineBreaksInTextsAreWrittenAsSpaces) {
  CompanyRecord r;
  r.name = "a\tb";
  r.text[5] = "c\r\nd";
  r.text[6] = "\n";
  r.pathKey = "1\r2\n";  // line breaks only; TABs stay in the last field
  const std::string written = SerializeProject("A\tB\r\nC", {r});
  EXPECT_EQ(r.name, "a\tb");  // the record itself keeps its TAB
  ProjectReadResult read = ParseOk(written);
  EXPECT_EQ(read.projectName, "A B  C");
  ASSERT_EQ(read.companies.size(), 1u);
  const CompanyRecord& back = read.companies.front();
  EXPECT_EQ(back.name, "a b");
  EXPECT_EQ(back.text[5], "c  d");
  EXPECT_EQ(back.text[6], " ");
  EXPECT_EQ(back.pathKey, "1 2 ");
  EXPECT_EQ(AsWrittenText("x\ty\nz\r"), "x y z ");
}

TEST(ProjectFile, HeaderDecidesVersionOrRefusal) {
  struct Case {
    std::string header;
    int version;  // 0: refused
    const char* message;
  } cases[] = {
      {"VOKLA\tDATA\tVER\t140", 140, nullptr},
      {"VOKLA\tDATA\tVER\t139", 140, nullptr},
      {"VOKLA\tDATA\tVER\t100", 140, nullptr},
      {"VOKLA\tDATA\tVER\t-7", 140, nullptr},
      {"VOKLA", 140, nullptr},  // no TAB, no number: the whole line reads as 0
      {"VOKLAxyz\tgarbage", 140, nullptr},
      {"VOKLA\tDATA\tVER\t140\r", 140, nullptr},
      {"VOKLA\tDATA\tVER\t150", 150, nullptr},
      {"VOKLA\tDATA\tVER\t151", 0, UnsupportedVersionText()},
      {"VOKLA\tDATA\tVER\t 99999999999", 0, UnsupportedVersionText()},
      {"Vokla\tDATA\tVER\t999", 130, nullptr},  // the rest of an old header is not examined
      {"Vokla", 130, nullptr},
      {"vokla\tDATA\tVER\t140", 0, NotProjectDataText()},
      {"VOKL", 0, NotProjectDataText()},
      {"", 0, NotProjectDataText()},
      {"\xEF\xBB\xBFVOKLA\tDATA\tVER\t140", 0, NotProjectDataText()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    ProjectReadResult r = ParseProjectFile(c.header + "\n" + Sjis("工事") + "\n" + CompanyLine({}));
    EXPECT_EQ(r.ok, c.version != 0);
    if (c.version != 0) {
      EXPECT_EQ(r.formatVersion, c.version);
      EXPECT_EQ(r.projectName, Sjis("工事"));
      EXPECT_EQ(r.companies.size(), 1u);
    } else {
      EXPECT_EQ(Utf8(r.message), c.message);
      EXPECT_TRUE(r.projectName.empty());
      EXPECT_TRUE(r.companies.empty());
    }
  }
}

TEST(ProjectFile, ZeroBytesAndHeaderOnlyFiles) {
  ProjectReadResult empty = ParseProjectFile("");
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.message, Sjis("役割分担データではありません。"));

  for (const char* bytes : {"VOKLA\tDATA\tVER\t140\n", "VOKLA\tDATA\tVER\t140", "VOKLA\n\n"}) {
    ProjectReadResult r = ParseOk(bytes);
    EXPECT_EQ(r.projectName, "");
    EXPECT_TRUE(r.companies.empty());
    EXPECT_TRUE(r.warnings.empty());
  }
}

TEST(ProjectFile, FieldsAreReadAsTheTableSays) {
  const std::string line = CompanyLine({{1, "17"},
                                        {2, "0"},
                                        {3, " 2x"},
                                        {4, Sjis("会社")},
                                        {TextField(0), "t0"},
                                        {TextField(99), "t99"},
                                        {NumField(0), "20040401"},
                                        {NumField(3), "-5"},
                                        {NumField(4), "abc"},
                                        {NumField(5), "+12abc"},
                                        {NumField(19), "\t"},  // an extra TAB: goes to pathKey
                                        {125, "17/18"}});
  ProjectReadResult r = ParseOk(kHeader + "name\n" + line);
  ASSERT_EQ(r.companies.size(), 1u);
  const CompanyRecord& c = r.companies.front();
  EXPECT_EQ(c.companyId, "17");
  EXPECT_EQ(c.parentId, "0");
  EXPECT_EQ(c.tier, 2);
  EXPECT_EQ(c.name, Sjis("会社"));
  EXPECT_EQ(c.text[0], "t0");
  EXPECT_EQ(c.text[99], "t99");
  EXPECT_EQ(c.num[0], 20040401);
  EXPECT_EQ(c.num[3], -5);
  EXPECT_EQ(c.num[4], 0);
  EXPECT_EQ(c.num[5], 12);
  EXPECT_EQ(c.num[6], 0);  // empty
  EXPECT_EQ(c.num[19], 0);
  EXPECT_EQ(c.pathKey, "\t17/18");
  EXPECT_EQ(c.treeItem, nullptr);
  EXPECT_TRUE(r.warnings.empty());
}

TEST(ProjectFile, CrLfReadsLikeLf) {
  const std::string lf = SerializeProject(Sjis("工事"), sample::Project(6));
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  ProjectReadResult a = ParseOk(lf), b = ParseOk(crlf);
  EXPECT_EQ(a.projectName, b.projectName);
  EXPECT_EQ(a.companies, b.companies);
  // And a last line without a line end.
  crlf.resize(crlf.size() - 2);
  EXPECT_EQ(ParseOk(crlf).companies, a.companies);
}

TEST(ProjectFile, LinesTheWriterNeverWrites) {
  // Empty lines are skipped; a short line is read with the rest empty or zero
  // and reported with its line number; companies keep the file's order.
  const std::string bytes = kHeader + "name\n\n" + CompanyLine({{1, "1"}, {125, "1"}}) + "\r\n" +
                            "2\t1\t1\t" + Sjis("短い") + "\n" + "3\n" +
                            CompanyLine({{1, "4"}, {125, "0/4"}});
  ProjectReadResult r = ParseOk(bytes);
  ASSERT_EQ(r.companies.size(), 4u);
  auto it = r.companies.begin();
  EXPECT_EQ(it->companyId, "1");
  ++it;
  EXPECT_EQ(it->companyId, "2");
  EXPECT_EQ(it->tier, 1);
  EXPECT_EQ(it->name, Sjis("短い"));
  EXPECT_EQ(it->text[0], "");
  EXPECT_EQ(it->num[0], 0);
  EXPECT_EQ(it->pathKey, "");
  EXPECT_EQ((++it)->companyId, "3");
  EXPECT_EQ((++it)->pathKey, "0/4");
  ASSERT_EQ(r.warnings.size(), 2u);
  EXPECT_EQ(Utf8(r.warnings[0]),
            "6行目は項目が足りません（125項目中4項目）。足りない項目は空欄または0として読み込みまし"
            "た。");
  EXPECT_NE(Utf8(r.warnings[1]).find("7行目"), std::string::npos);
  // Many short lines: ten are named, the rest counted.
  std::string many = kHeader + "\n";
  for (int i = 0; i < 25; ++i) many += "x\n";
  ProjectReadResult lots = ParseOk(many);
  EXPECT_EQ(lots.companies.size(), 25u);
  ASSERT_EQ(lots.warnings.size(), 11u);
  EXPECT_NE(Utf8(lots.warnings[9]).find("12行目"), std::string::npos);
  EXPECT_EQ(Utf8(lots.warnings[10]), "ほかにも項目が足りない行が15行あります。");
  // 124 fields: everything but the pathKey.
  std::string noKey = CompanyLine({{1, "5"}});
  noKey.erase(noKey.size() - 2);  // the last TAB and LF
  ProjectReadResult one = ParseOk(kHeader + "\n" + noKey);
  ASSERT_EQ(one.warnings.size(), 1u);
  EXPECT_NE(Utf8(one.warnings[0]).find("125項目中124項目"), std::string::npos);
}

TEST(ProjectFile, OldVersionRebuildsQualificationCodes) {
  // Each code and sub-code pair follows its number field; the site agent's
  // slots and every other field are kept as they are.
  std::map<int, std::string> fields = {{TextField(1), "013"},    {TextField(2), "00013"},
                                       {TextField(3), "001"},    {TextField(4), "xxxxx"},
                                       {TextField(52), "A-1"},   {TextField(59), " "},
                                       {TextField(65), "desc"},  {TextField(26), "013"},
                                       {TextField(27), "00013"}, {TextField(28), "9"}};
  ProjectReadResult r = ParseOk("Vokla\tDATA\tVER\t130\nname\n" + CompanyLine(fields));
  EXPECT_EQ(r.formatVersion, 130);
  const CompanyRecord& c = r.companies.front();
  const std::pair<int, const char*> expected[] = {
      {1, "999"},  {2, "     "},  {3, "   "},  {4, "     "},  {9, "999"},  {10, "     "},
      {11, "   "}, {12, "     "}, {17, "   "}, {18, "     "}, {19, "999"}, {20, "     "},
      {52, "A-1"}, {53, ""},      {59, " "},   {65, "desc"},  {26, "013"}, {27, "00013"}};
  for (auto [field, value] : expected) EXPECT_EQ(c.text[field], value) << "text[" << field << "]";
  // Written back in the current format.
  EXPECT_EQ(SerializeProject(r.projectName, r.companies).substr(0, kHeader.size()), kHeader);
}
