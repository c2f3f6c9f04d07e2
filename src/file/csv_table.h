#pragma once
// Comma-separated values as spreadsheets write them: a cell holding a comma,
// a quote or a line break is quoted, quotes inside doubled; rows end in CRLF.
#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;

// One row, CRLF included.
std::string CsvLine(const CsvRow& cells);

struct CsvTable {
  bool ok = false;
  std::vector<CsvRow> rows;
  int badRow = 0;  // 1-based, when a quoted cell is not closed
};
// Rows end in CRLF, LF or CR (inside quotes line breaks are kept as they
// stand); a last empty line is no row. The bytes are taken as they are.
CsvTable ParseCsv(std::string_view bytes);
