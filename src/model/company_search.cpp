#include "model/company_search.h"

#include <algorithm>

#include "model/code_tables.h"

std::string FoldForSearch(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b == ' ' || b == '\t' || b == '\r' || b == '\n') {
      ++i;
    } else if (b < 0x80) {
      out.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b));
      ++i;
    } else if (s.compare(i, 3, "\xE3\x80\x80") == 0) {  // ideographic space
      i += 3;
    } else if (i + 2 < s.size() && b == 0xEF &&
               (static_cast<unsigned char>(s[i + 1]) == 0xBC ||
                static_cast<unsigned char>(s[i + 1]) == 0xBD)) {
      // U+FF01..U+FF5E, full-width ASCII: EF BC 81..BF, EF BD 80..9E.
      const unsigned code = (static_cast<unsigned char>(s[i + 1]) - 0xBC) * 64 +
                            (static_cast<unsigned char>(s[i + 2]) - 0x80);
      if (code >= 1 && code <= 0x5E) {
        const char c = static_cast<char>(0x20 + code);
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
      } else {
        out.append(s.substr(i, 3));
      }
      i += 3;
    } else {
      out.push_back(static_cast<char>(b));
      ++i;
    }
  }
  return out;
}

std::string CityOf(std::string_view a) {
  std::size_t start = 0;
  for (const char* end : {"都", "道", "府", "県"}) {
    const std::size_t p = a.find(end);
    if (p != std::string_view::npos && p <= 12) {  // at most four characters of prefecture
      start = p + 3;
      break;
    }
  }
  std::size_t best = std::string_view::npos;
  for (const char* end : {"市", "区", "町", "村", "郡"}) {
    const std::size_t p = a.find(end, start);
    if (p != std::string_view::npos && p > start) best = std::min(best, p);
  }
  return best == std::string_view::npos ? std::string() : std::string(a.substr(0, best + 3));
}

void CompanySearch::Assign(std::vector<SearchEntry> entries) {
  entries_ = std::move(entries);
  folded_.clear();
  folded_.reserve(entries_.size());
  for (const SearchEntry& e : entries_)
    folded_.push_back(FoldForSearch(e.name) + "\n" + FoldForSearch(e.address));
}

std::vector<std::size_t> CompanySearch::Find(std::string_view query, int trade) const {
  std::vector<std::string> words;
  std::string word;
  // Words are separated by spaces of either width.
  for (std::size_t i = 0; i <= query.size();) {
    const bool space =
        i == query.size() || query[i] == ' ' || query.compare(i, 3, "\xE3\x80\x80") == 0;
    if (space) {
      if (!word.empty()) words.push_back(FoldForSearch(word));
      word.clear();
      i += i < query.size() && query[i] != ' ' ? 3 : 1;
    } else {
      word.push_back(query[i++]);
    }
  }
  std::vector<std::size_t> found;
  const std::size_t tradeIndex = static_cast<std::size_t>(trade);
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    if (trade >= 0 &&
        (entries_[k].trades.size() <= tradeIndex || entries_[k].trades[tradeIndex] != '1'))
      continue;
    const std::string& text = folded_[k];
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::string& w) { return text.find(w) != std::string::npos; }))
      found.push_back(k);
  }
  return found;
}
