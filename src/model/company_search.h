#pragma once
// Incremental search over the companies of the library as the user types:
// every word of the query must occur in the name or the address, compared
// without regard to case, full- or half-width letters and digits, and
// spaces; a trade filter keeps the companies licensed for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SearchEntry {
  std::int64_t id = 0;
  std::string name, address;  // UTF-8
  std::string trades;         // 28 characters "0"/"1" of both licence rows together
};

class CompanySearch {
 public:
  void Assign(std::vector<SearchEntry> entries);
  const std::vector<SearchEntry>& entries() const { return entries_; }
  // Positions in entries(), in their order. trade: index into TradeList(), -1 for any.
  std::vector<std::size_t> Find(std::string_view utf8Query, int trade = -1) const;

 private:
  std::vector<SearchEntry> entries_;
  std::vector<std::string> folded_;  // name "\n" address, folded
};

// The text folded for comparison: ASCII lower case, full-width letters,
// digits and signs as ASCII, spaces (ASCII and ideographic) removed.
std::string FoldForSearch(std::string_view utf8);
// Prefecture and city of an address (UTF-8): up to the first 市, 区, 町 or
// 村 after the prefecture; "" when none is found.
std::string CityOf(std::string_view utf8Address);
