#include "file/csv_table.h"

std::string CsvLine(const CsvRow& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line.push_back(',');
    const std::string& cell = cells[i];
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
      line += cell;
      continue;
    }
    line.push_back('"');
    for (char c : cell) {
      if (c == '"') line.push_back('"');
      line.push_back(c);
    }
    line.push_back('"');
  }
  line += "\r\n";
  return line;
}

CsvTable ParseCsv(std::string_view bytes) {
  CsvTable table;
  CsvRow row;
  std::string cell;
  bool quoted = false, rowStarted = false;
  std::size_t i = 0;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  auto endRow = [&] {
    endCell();
    table.rows.push_back(std::move(row));
    row.clear();
    rowStarted = false;
  };
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
        cell.push_back('"');
        i += 2;
        continue;
      }
      if (c == '"') {
        quoted = false;
      } else {
        cell.push_back(c);
      }
      ++i;
      continue;
    }
    rowStarted = true;
    if (c == '"' && cell.empty()) {
      quoted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell.push_back(c);
    }
    ++i;
  }
  if (quoted) {
    table.badRow = static_cast<int>(table.rows.size()) + 1;
    return table;
  }
  if (rowStarted) endRow();
  table.ok = true;
  return table;
}
