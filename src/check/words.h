#pragma once
// Fixed words of the checks' messages and lists in code page 932, each
// converted once: the checks run over thousands of companies.
#include <string>

// utf8 must be a string literal (it is remembered by its address).
const std::string& Word(const char* utf8);
