#include "model/text_fields.h"

#include <cstring>
#include <stdexcept>

void TextFields::Set(std::size_t i, std::string_view value) {
  const std::uint32_t begin = Begin(i);
  const std::size_t oldSize = end_[i] - begin;
  if (bytes_.size() - oldSize + value.size() > UINT32_MAX)
    throw std::length_error("company texts over 4 GB");
  // The value may be a view into this buffer, which replace handles.
  bytes_.replace(begin, oldSize, value.data(), value.size());
  const std::uint32_t grown = static_cast<std::uint32_t>(value.size() - oldSize);
  for (std::size_t k = i; k < kCount; ++k) end_[k] += grown;
}

void TextFields::Assign(const std::string_view* values) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < kCount; ++i) total += values[i].size();
  if (total > UINT32_MAX) throw std::length_error("company texts over 4 GB");
  std::string bytes(total, '\0');
  char* p = bytes.data();
  for (std::size_t i = 0; i < kCount; ++i) {
    if (!values[i].empty()) std::memcpy(p, values[i].data(), values[i].size());
    p += values[i].size();
    end_[i] = static_cast<std::uint32_t>(p - bytes.data());
  }
  bytes_ = std::move(bytes);
}
