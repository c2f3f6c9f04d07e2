#include "model/sjis.h"

// The codec of glibc systems: iconv's CP932.

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace sjis {
namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as possible; calls onError(in, inLeft, out) at each
  // sequence that cannot be converted, which must skip input and may append.
  template <class OnError>
  std::string Run(std::string_view input, OnError onError) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        if (!onError(in, inLeft, out)) return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& ToCp932() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}
Converter& FromCp932() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  return ToCp932().Run(utf8, [](char*& in, size_t& inLeft, std::string& out) {
    size_t skip = std::min(Utf8SequenceLength(static_cast<unsigned char>(*in)), inLeft);
    in += skip;
    inLeft -= skip;
    out.push_back('?');
    return true;
  });
}

bool FromUtf8Exact(std::string_view utf8, std::string& out) {
  bool ok = true;
  out = ToCp932().Run(utf8, [&ok](char*&, size_t&, std::string&) {
    ok = false;
    return false;
  });
  return ok;
}

std::string ToUtf8(std::string_view cp932) {
  return FromCp932().Run(cp932, [](char*& in, size_t& inLeft, std::string& out) {
    ++in;
    --inLeft;
    out += "\xEF\xBF\xBD";
    return true;
  });
}

}  // namespace sjis
