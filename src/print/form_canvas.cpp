#include "print/form_canvas.h"

#include "model/code_tables.h"
#include "model/era_dates.h"
#include "model/sjis.h"

int FontPoints(FormFont font) {
  switch (font) {
    case FormFont::Pt5:
      return 5;
    case FormFont::Pt6:
      return 6;
    case FormFont::Pt7:
      return 7;
    case FormFont::Pt8:
      return 8;
    case FormFont::Pt9:
      return 9;
    case FormFont::Pt12:
      return 12;
    case FormFont::Pt14:
      return 14;
    case FormFont::Pt16:
      return 16;
    case FormFont::Vertical6:
      return 6;
  }
  return 9;
}

FormFont FontOfPoints(int points) {
  switch (points) {
    case 5:
      return FormFont::Pt5;
    case 6:
      return FormFont::Pt6;
    case 7:
      return FormFont::Pt7;
    case 8:
      return FormFont::Pt8;
    case 12:
      return FormFont::Pt12;
    case 14:
      return FormFont::Pt14;
    case 16:
      return FormFont::Pt16;
    default:
      return FormFont::Pt9;
  }
}

void FormCanvas::DrawThickBox(int x, int y, int w, int h) {
  for (int i = 0; i < 10; ++i) Box(x - i, y + i, w + 2 * i, h - 2 * i);
}

void FormCanvas::PutText(int x, int y, const std::string& text) { PutScaledText(x, y, text, 100); }

void FormCanvas::PutScaledText(int x, int y, const std::string& text, int scale) {
  if (!text.empty()) Text(x, y, font_, text, scale);
}

template <class Draw>
void FormCanvas::BreakLines(const std::string& text, int maxBytes, int maxLines, Draw draw) {
  if (text.empty()) return;
  std::string line;
  int lines = 0;
  std::size_t i = 0;
  auto flush = [&] {
    draw(lines++, line);
    line.clear();
  };
  while (lines < maxLines && i < text.size()) {
    if (sjis::CharLength(text, i) == 2) {
      if (static_cast<int>(line.size()) + 2 > maxBytes) {
        flush();  // the double-byte character starts the next line
        continue;
      }
      line.append(text, i, 2);
      i += 2;
    } else {
      line.push_back(text[i]);
      i += 1;
    }
    if (static_cast<int>(line.size()) == maxBytes || i >= text.size()) flush();
  }
}

std::vector<std::string> WrapLines(const std::string& text, int maxBytes, int maxLines) {
  std::vector<std::string> lines;
  FormCanvas::BreakLines(text, maxBytes, maxLines,
                         [&](int, const std::string& line) { lines.push_back(line); });
  return lines;
}

void FormCanvas::PutWrappedText(int x, int y, const std::string& text, int maxBytes, int maxLines,
                                int lineStep) {
  BreakLines(text, maxBytes, maxLines,
             [&](int k, const std::string& line) { PutText(x, y - k * lineStep, line); });
}

void FormCanvas::PutWrappedColumns(int x, int y, const std::string& text, int maxBytes,
                                   int maxLines, int step) {
  BreakLines(text, maxBytes, maxLines,
             [&](int k, const std::string& line) { PutText(x + k * step, y, line); });
}

void FormCanvas::PutColumnText(int x, int y, const std::string& text) {
  const int h = FontCellHeight(font_);
  for (std::size_t i = 0, row = 0; i < text.size(); i += 2, ++row)
    PutText(x, y - static_cast<int>(row) * h, text.substr(i, 2));
}

void FormCanvas::PutEraDate(int x, int y, std::int32_t date) { PutText(x, y, FormatEraDate(date)); }

void FormCanvas::PutEraDateSpaced(int x, int y, std::int32_t date) {
  PutText(x, y, FormatEraDateSpaced(date));
}

void FormCanvas::PutBirthDate(int x, int y, std::int32_t date) {
  PutText(x, y, FormatBirthDate(date));
}

void FormCanvas::PutQualification(int x, int y, std::string_view code, std::string_view subCode,
                                  std::string_view text) {
  PutText(x, y, QualificationDisplayText(code, subCode, text));
}

std::string LicenseTypeText(std::string_view flags) {
  std::string labels;
  if (flags.size() != kTradeCount) return labels;
  for (std::size_t k = 0; k < kTradeCount; ++k)
    if (flags[k] == '1') labels += TradeList()[k].label;
  return labels;
}
