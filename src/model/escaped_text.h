#pragma once
// Code page 932 bytes as UTF-8 text that loses nothing: bytes that are not
// valid Shift-JIS become "\xHH" and a backslash itself is doubled. Used where
// model texts leave the program as UTF-8 (CSV cells, the company library).
#include <string>
#include <string_view>

std::string EscapedUtf8(std::string_view cp932);

// The reverse: "\\" is one backslash, "\xHH" the byte HH; any other backslash
// is taken as it stands. False when the text holds a character code page 932
// cannot hold, which is then given in badCharacter (UTF-8).
bool UnescapeUtf8(std::string_view utf8, std::string& cp932, std::string* badCharacter = nullptr);
// The same for text that is already code page 932 (a Shift-JIS CSV file);
// the second byte of a double-byte character is never taken for a backslash.
std::string UnescapeCp932(std::string_view cp932);
