#include "model/escaped_text.h"

#include "model/sjis.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte of an escape "\xHH" at text[i], or -1 when there is none.
int EscapedByte(std::string_view text, std::size_t i) {
  if (i + 3 >= text.size() || text[i + 1] != 'x') return -1;
  const int high = HexValue(text[i + 2]), low = HexValue(text[i + 3]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Appends the unescaped form of text, whose plain characters are handed to
// plain(begin, end) in runs.
template <class Plain>
void Unescape(std::string_view text, bool cp932, std::string& out, Plain plain) {
  std::size_t run = 0, i = 0;
  while (i < text.size()) {
    if (text[i] != '\\') {
      i += cp932 ? static_cast<std::size_t>(sjis::CharLength(text, i)) : 1;
      continue;
    }
    plain(text.substr(run, i - run));
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out.push_back('\\');
      i += 2;
    } else if (const int byte = EscapedByte(text, i); byte >= 0) {
      out.push_back(static_cast<char>(byte));
      i += 4;
    } else {
      out.push_back('\\');
      i += 1;
    }
    run = i;
  }
  plain(text.substr(run));
}

// Whether the character at text[i] (length bytes) goes to UTF-8 and back unchanged.
bool RoundTrips(std::string_view text, std::size_t i, int length) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  if (length == 1) return (b < 0x80 && b != '\\') || (b >= 0xA1 && b <= 0xDF);
  std::string back;
  const std::string_view c = text.substr(i, 2);
  return sjis::FromUtf8Exact(sjis::ToUtf8(c), back) && back == c;
}

}  // namespace

std::string EscapedUtf8(std::string_view cp932) {
  // Most texts convert as they are.
  if (cp932.find('\\') == std::string_view::npos) {
    std::string utf8 = sjis::ToUtf8(cp932), back;
    if (sjis::FromUtf8Exact(utf8, back) && back == cp932) return utf8;
  }
  std::string out;
  std::size_t run = 0, i = 0;
  auto flush = [&](std::size_t end) {
    if (end > run) out += sjis::ToUtf8(cp932.substr(run, end - run));
  };
  while (i < cp932.size()) {
    const int length = sjis::CharLength(cp932, i);
    if (RoundTrips(cp932, i, length)) {
      i += static_cast<std::size_t>(length);
      continue;
    }
    flush(i);
    const unsigned char b = static_cast<unsigned char>(cp932[i]);
    if (b == '\\') {
      out += "\\\\";
    } else {
      out += "\\x";
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 15]);
    }
    ++i;
    run = i;
  }
  flush(cp932.size());
  return out;
}

bool UnescapeUtf8(std::string_view utf8, std::string& cp932, std::string* badCharacter) {
  cp932.clear();
  bool ok = true;
  Unescape(utf8, false, cp932, [&](std::string_view plain) {
    if (!ok || plain.empty()) return;
    std::string bytes;
    if (sjis::FromUtf8Exact(plain, bytes)) {
      cp932 += bytes;
      return;
    }
    ok = false;
    if (badCharacter == nullptr) return;
    // Find the first character that does not convert.
    for (std::size_t i = 0; i < plain.size();) {
      std::size_t n = 1;
      while (i + n < plain.size() && (static_cast<unsigned char>(plain[i + n]) & 0xC0) == 0x80) ++n;
      if (!sjis::FromUtf8Exact(plain.substr(i, n), bytes)) {
        *badCharacter = std::string(plain.substr(i, n));
        return;
      }
      i += n;
    }
  });
  return ok;
}

std::string UnescapeCp932(std::string_view cp932) {
  std::string out;
  Unescape(cp932, true, out, [&](std::string_view plain) { out += plain; });
  return out;
}
