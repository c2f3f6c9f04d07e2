#pragma once
// The C library's reading of a leading decimal number (as atol does): leading
// white space skipped, an optional sign, digits up to the first non-digit;
// 0 when there are none. Saturates at the limits of a 32-bit integer.
#include <cstdint>
#include <string_view>

std::int32_t ParseLeadingDecimal(std::string_view text);
