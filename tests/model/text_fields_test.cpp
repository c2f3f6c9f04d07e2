#include "model/text_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace {

// The texts as one string each: what TextFields must behave like.
using Reference = std::array<std::string, TextFields::kCount>;

void ExpectSame(const TextFields& t, const Reference& ref, int step) {
  for (std::size_t i = 0; i < TextFields::kCount; ++i)
    ASSERT_EQ(t[i], ref[i]) << "text " << i << " after step " << step;
}

}  // namespace

// Random writes in any order, growing, shrinking, emptying, and one text set
// from another of the same record (a view into its own buffer).
TEST(TextFields, BehavesLikeOneStringPerText) {
  std::mt19937 random(7);
  TextFields t;
  Reference ref;
  ExpectSame(t, ref, 0);
  for (int step = 1; step <= 3000; ++step) {
    const std::size_t i = random() % TextFields::kCount;
    const std::size_t from = random() % TextFields::kCount;
    switch (random() % 4) {
      case 0:
        ref[i] = std::string(random() % 40, static_cast<char>('a' + step % 26));
        t[i] = ref[i];
        break;
      case 1:
        ref[i].clear();
        t[i].clear();
        break;
      case 2:
        ref[i] = ref[from];
        t[i] = t[from];
        break;
      default:
        ref[i] = ref[from].substr(0, ref[from].size() / 2) + "\t\n";
        t[i] = std::string(t[from].view().substr(0, t[from].size() / 2)) + "\t\n";
    }
    ExpectSame(t, ref, step);
  }
}

// Equal texts compare equal whatever the history; any one differing text
// makes them differ.
TEST(TextFields, ComparesByTheTexts) {
  TextFields built, assigned;
  built[5] = "long text that is set first and then replaced";
  built[99] = "z";
  built[5] = "x";
  built[0] = "";
  std::array<std::string_view, TextFields::kCount> views{};
  views[5] = "x";
  views[99] = "z";
  assigned.Assign(views.data());
  EXPECT_EQ(built, assigned);
  EXPECT_EQ(built.ByteCount(), 2u);
  assigned[50] = "y";
  EXPECT_NE(built, assigned);
  built[5] = "";
  built[99] = "";
  EXPECT_EQ(built, TextFields{});
}
