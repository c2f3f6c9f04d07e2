#pragma once
// A reference to one field of a CompanyRecord: its name, a numbered text or
// num field, or a named extension field. Used to say which box of the entry
// dialogs holds a value.
#include <string_view>

struct FieldRef {
  enum class Kind { None, Name, Text, Num, Ext };
  Kind kind = Kind::None;
  int index = 0;              // text[index] or num[index]
  const char* ext = nullptr;  // an xf:: name

  bool operator==(const FieldRef& o) const {
    return kind == o.kind && index == o.index &&
           std::string_view(ext ? ext : "") == std::string_view(o.ext ? o.ext : "");
  }
};

constexpr FieldRef NameRef() { return {FieldRef::Kind::Name}; }
constexpr FieldRef TextRef(int i) { return {FieldRef::Kind::Text, i}; }
constexpr FieldRef NumRef(int i) { return {FieldRef::Kind::Num, i}; }
constexpr FieldRef ExtRef(const char* name) { return {FieldRef::Kind::Ext, 0, name}; }
