#include "print/edition.h"

const char* EditionName(Edition edition) {
  return edition == Edition::Current ? "current" : "classic";
}

std::optional<Edition> EditionOfName(std::string_view name) {
  if (name == "current") return Edition::Current;
  if (name == "classic") return Edition::Classic;
  return std::nullopt;
}
