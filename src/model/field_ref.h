#pragma once
// One field of a record: the name, a text[i], a num[i] or an extension field.
// Used to say which fields differ from a library entry and which box of the
// entry dialogs holds a value.
#include <string>

struct FieldRef {
  enum Kind { Name, Text, Num, Ext } kind = Name;
  int index = 0;
  std::string ext = {};  // ASCII name of an extension field
  bool operator==(const FieldRef&) const = default;
};

inline FieldRef NameRef() { return {FieldRef::Name}; }
inline FieldRef TextRef(int i) { return {FieldRef::Text, i}; }
inline FieldRef NumRef(int i) { return {FieldRef::Num, i}; }
inline FieldRef ExtRef(const char* name) { return {FieldRef::Ext, 0, name}; }
