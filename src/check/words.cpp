#include "check/words.h"

#include <deque>
#include <utility>

#include "model/sjis.h"

const std::string& Word(const char* utf8) {
  static thread_local std::deque<std::pair<const char*, std::string>> words;  // stable refs
  for (const auto& [key, value] : words)
    if (key == utf8) return value;
  words.emplace_back(utf8, Sjis(utf8));
  return words.back().second;
}
