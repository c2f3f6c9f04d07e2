#include <windows.h>

#include <algorithm>

#include "model/sjis.h"

// The Windows codec: code page 932 through MultiByteToWideChar and
// WideCharToMultiByte, made to give exactly the bytes and the refusals of
// glibc's iconv CP932, so that a file reads and saves the same on both systems.
namespace sjis {
namespace {

constexpr UINT kCodePage = 932;

// Characters iconv also writes that code page 932 does not hold itself: the
// JIS forms of characters it keeps in their full-width or Windows form.
struct ExtraEncoding {
  char32_t codePoint;
  const char* bytes;
};
constexpr ExtraEncoding kExtraEncodings[] = {
    {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00A5, "\x5C"},
    {0x00AC, "\x81\xCA"}, {0x2014, "\x81\x5C"}, {0x2016, "\x81\x61"},
    {0x203E, "\x7E"},     {0x2212, "\x81\x7C"}, {0x301C, "\x81\x60"},
};

// Decodes the UTF-8 sequence at text[i] as iconv does: no overlong forms, no
// surrogates, nothing past U+10FFFF. Returns its length, 0 if invalid.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& codePoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char b = byte(0);
  if (b < 0x80) {
    codePoint = b;
    return 1;
  }
  size_t length = 0;
  char32_t min = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2, codePoint = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, codePoint = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, codePoint = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(k) & 0x3F);
  }
  if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Appends the code page 932 bytes of one character; false if it has none.
bool Encode(char32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
    return true;
  }
  // iconv drops the tag characters and refuses what Windows maps to the
  // bytes 0x80, 0xA0 and 0xFD-0xFF, which it does not read either.
  if (codePoint >= 0xE0000 && codePoint <= 0xE007F) return true;
  if (codePoint == 0x80 || (codePoint >= 0xF8F0 && codePoint <= 0xF8F3)) return false;
  for (const ExtraEncoding& extra : kExtraEncodings) {
    if (extra.codePoint == codePoint) {
      out += extra.bytes;
      return true;
    }
  }
  wchar_t wide[2];
  int units = 1;
  if (codePoint < 0x10000) {
    wide[0] = static_cast<wchar_t>(codePoint);
  } else {
    wide[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    units = 2;
  }
  char bytes[4];
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, units, bytes,
                                    sizeof bytes, nullptr, &usedDefault);
  if (n <= 0 || usedDefault) return false;
  out.append(bytes, static_cast<size_t>(n));
  return true;
}

// Decodes the character of length 1 or 2 at text[i]; false if the code page
// has none there. Single bytes outside ASCII and half-width katakana (0x80,
// 0xA0, 0xFD-0xFF) are refused as iconv does, although Windows maps them.
bool Decode(std::string_view text, size_t i, int length, char32_t& codePoint) {
  const auto first = static_cast<unsigned char>(text[i]);
  if (length == 1 && !(first < 0x80 || (first >= 0xA1 && first <= 0xDF))) return false;
  wchar_t wide[2];
  const int n =
      MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, text.data() + i, length, wide, 2);
  if (n != 1) return false;
  codePoint = wide[0];
  return true;
}

// Converts UTF-8 to code page 932; calls onError at each character that fails
// with the index of its first byte: it returns false to stop.
template <class OnError>
std::string Encode(std::string_view utf8, OnError onError) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t codePoint = 0;
    const size_t length = DecodeUtf8(utf8, i, codePoint);
    if (length > 0 && Encode(codePoint, out)) {
      i += length;
      continue;
    }
    if (!onError(out)) return out;
    i += std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
  }
  return out;
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  return Encode(utf8, [](std::string& out) {
    out.push_back('?');
    return true;
  });
}

bool FromUtf8Exact(std::string_view utf8, std::string& out) {
  bool ok = true;
  out = Encode(utf8, [&ok](std::string&) { return ok = false; });
  return ok;
}

std::string ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 2);
  size_t i = 0;
  while (i < cp932.size()) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    char32_t codePoint = 0;
    const int length = IsLeadByte(b) && i + 1 < cp932.size() ? 2 : 1;
    if (Decode(cp932, i, length, codePoint)) {
      AppendUtf8(codePoint, out);
      i += static_cast<size_t>(length);
    } else {
      out += "\xEF\xBF\xBD";  // iconv's refusal: skip one byte
      ++i;
    }
  }
  return out;
}

}  // namespace sjis
