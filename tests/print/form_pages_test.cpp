// Which form each mode draws, and where the right half goes.
#include "print/form_pages.h"

#include <gtest/gtest.h>

#include "model/sjis.h"
#include "print/print_mode.h"

namespace {

// Where a text is drawn on page 1 of a job of the mode with one chain: the
// x values of every occurrence.
std::vector<int> XOf(int mode, const std::string& utf8) {
  FormJob job;
  job.printMode = mode;
  job.chainList.push_back(TierChain{});
  std::vector<int> xs;
  const std::vector<RecordedPage> pages = RecordJob(job);
  for (const DrawOp& op : pages.at(0).ops)
    if (op.kind == DrawOp::Kind::Text && Utf8(op.text) == utf8) xs.push_back(op.x);
  return xs;
}

using Xs = std::vector<int>;

}  // namespace

TEST(DrawFormPage, ModesDrawTheirHalvesAndForms) {
  // 様式施－６の１ marks the ledger's left half, 様式施－６の２ its right half
  // (at X + 850), 再　下　請　負　通　知　書 the notice's left half.
  EXPECT_EQ(XOf(LedgerA3, "様式施－６の１"), Xs{850});
  EXPECT_EQ(XOf(LedgerA3, "様式施－６の２"), Xs{11700 + 850});
  EXPECT_EQ(XOf(LedgerLeftA4, "様式施－６の１"), Xs{850});
  EXPECT_EQ(XOf(LedgerLeftA4, "様式施－６の２"), Xs{});
  EXPECT_EQ(XOf(LedgerRightA4, "様式施－６の２"), Xs{850});
  EXPECT_EQ(XOf(LedgerRightA4, "様式施－６の１"), Xs{});
  EXPECT_EQ(XOf(NoticeA3, "再　下　請　負　通　知　書"), Xs{3900});
  EXPECT_EQ(XOf(NoticeA3, "様式施－６の２"), Xs{});
  EXPECT_EQ(XOf(NoticeLeftA4, "再　下　請　負　通　知　書"), Xs{3900});
  EXPECT_EQ(XOf(NoticeRightA4, "再　下　請　負　通　知　書"), Xs{});
  EXPECT_EQ(XOf(OrgChart, "様式施－６の３"), Xs{950});
  EXPECT_EQ(XOf(EngineersLedger, "様式施－６の４"), Xs{950});
  EXPECT_EQ(XOf(RoleTable, "様式施－６の５"), Xs{1150});
}

TEST(DrawFormPage, RightHalvesOfBothSheetsDrawTheSameBlockAtTheOffset) {
  // The notice's right half on A3 is its A4 right half moved by 11700.
  FormJob a3, a4;
  a3.printMode = NoticeA3;
  a4.printMode = NoticeRightA4;
  a3.chainList = a4.chainList = {TierChain{}};
  const std::vector<DrawOp> whole = RecordJob(a3).at(0).ops;
  const std::vector<DrawOp> right = RecordJob(a4).at(0).ops;
  ASSERT_GT(right.size(), 10u);
  ASSERT_GT(whole.size(), right.size());
  std::vector<DrawOp> tail(whole.end() - static_cast<std::ptrdiff_t>(right.size()), whole.end());
  for (DrawOp& op : tail) op.x -= 11700;
  EXPECT_EQ(tail, right);
}

TEST(DrawFormPage, NoFormOrNoChainDrawsNothing) {
  for (int mode : {0, 10, -3}) {
    FormJob job;
    job.printMode = mode;
    job.chainList.push_back(TierChain{});
    EXPECT_TRUE(RecordJob(job).at(0).ops.empty()) << mode;
  }
  for (int mode : {LedgerA3, NoticeLeftA4, LedgerRightA4}) {
    FormJob job;
    job.printMode = mode;
    EXPECT_TRUE(RecordJob(job).at(0).ops.empty()) << mode;
  }
}
