#pragma once
// The numbered texts of a company record, all in one buffer: text i is the
// bytes from End(i - 1) to End(i). One allocation per record instead of one
// per text longer than a short-string buffer, and a record a sixth of the size
// of one string per text, which is what reading and copying large projects
// spend their time on.
//
// Reading gives std::string_view; a view is valid until the next change of
// any text of the same record. Writing goes through Ref (text[i] = value).
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

class TextFields {
 public:
  static constexpr std::size_t kCount = 100;

  // One writable text: assigns, reads and compares like a string.
  class Ref {
   public:
    Ref& operator=(std::string_view value) {
      fields_.Set(index_, value);
      return *this;
    }
    Ref& operator=(const Ref& other) { return *this = other.view(); }
    operator std::string_view() const { return view(); }
    std::string_view view() const { return static_cast<const TextFields&>(fields_)[index_]; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }
    std::size_t size() const { return view().size(); }
    void clear() { *this = std::string_view(); }
    friend bool operator==(const Ref& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const Ref& r) { return out << r.view(); }

   private:
    friend class TextFields;
    Ref(TextFields& fields, std::size_t index) : fields_(fields), index_(index) {}
    TextFields& fields_;
    std::size_t index_;
  };

  std::string_view operator[](std::size_t i) const {
    return std::string_view(bytes_.data() + Begin(i), end_[i] - Begin(i));
  }
  Ref operator[](std::size_t i) { return Ref(*this, i); }
  static constexpr std::size_t size() { return kCount; }
  std::size_t ByteCount() const { return bytes_.size(); }  // of all texts together

  void Set(std::size_t i, std::string_view value);
  // Replaces every text at once, from kCount views (a file line's fields).
  void Assign(const std::string_view* values);

  bool operator==(const TextFields&) const = default;

 private:
  std::uint32_t Begin(std::size_t i) const { return i == 0 ? 0 : end_[i - 1]; }

  std::string bytes_;
  std::array<std::uint32_t, kCount> end_{};
};
