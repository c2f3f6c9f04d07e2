#include "print/qt/painter_canvas.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <vector>

#include "model/sjis.h"

namespace {

QString FirstInstalled(const QString& preferred, const QString& fallback) {
  return QFontDatabase::families().contains(preferred) ? preferred : fallback;
}

// A face at a size of one em in twips, with the distance from the cell's top
// (the em's top) to the baseline: the face's ascent, at most one em, whatever
// extra descent the face reports.
struct FaceAtSize {
  QRawFont raw;
  double ascent = 0;  // twips from the cell's top to the baseline
};

FaceAtSize MakeFace(const QString& family, int emTwips) {
  QFont font(family);
  font.setPixelSize(emTwips);
  font.setHintingPreference(QFont::PreferNoHinting);
  FaceAtSize face{QRawFont::fromFont(font), 0.0};
  face.ascent = std::min<double>(face.raw.ascent(), emTwips);
  return face;
}

const FaceAtSize& Face(FormFont font) {
  static std::array<FaceAtSize, 9> faces;
  static std::array<bool, 9> made{};
  const auto i = static_cast<std::size_t>(font);
  if (!made[i]) {
    const QString family =
        font == FormFont::Vertical6 ? PainterCanvas::VerticalFace() : PainterCanvas::FixedFace();
    faces[i] = MakeFace(family, FontCellHeight(font));
    made[i] = true;
  }
  return faces[i];
}

// One character of a text: its Unicode text and its cell width in half ems
// (1 for a single-byte character, 2 for a double-byte one).
struct Cell {
  QString chars;
  int halves;
};

// Cells by the code page 932 bytes, so a cell's width never depends on the
// substitute face.
std::vector<Cell> CellsOf(const std::string& text) {
  std::vector<Cell> cells;
  const QString whole = QString::fromStdString(Utf8(text));
  std::vector<int> halves;
  for (std::size_t i = 0; i < text.size();) {
    const int n = sjis::CharLength(text, i);
    halves.push_back(n);
    i += n;
  }
  const QList<uint> points = whole.toUcs4();
  if (points.size() == static_cast<qsizetype>(halves.size())) {
    for (std::size_t k = 0; k < halves.size(); ++k) {
      const char32_t c = points[static_cast<qsizetype>(k)];
      cells.push_back({QString::fromUcs4(&c, 1), halves[k]});
    }
    return cells;
  }
  // Bytes that are not valid Shift-JIS: convert character by character.
  for (std::size_t i = 0; i < text.size();) {
    const int n = sjis::CharLength(text, i);
    cells.push_back({QString::fromStdString(Utf8(text.substr(i, n))), n});
    i += n;
  }
  return cells;
}

// Full-width characters that vertical writing turns by 90° (dashes, long
// vowel mark, brackets), and those it moves to the cell's top right.
bool TurnedInColumn(char16_t c) {
  static const std::u16string kTurned = u"ー－～〜―‐…‥（）「」『』【】〔〕［］｛｝〈〉《》＝＜＞→←";
  return kTurned.find(c) != std::u16string::npos;
}
bool RaisedInColumn(char16_t c) { return c == u'、' || c == u'。' || c == u'，' || c == u'．'; }

// Draws the glyphs of one character with its origin at (0, 0) of the
// painter's current transform, centred in a cell of cellWidth twips.
void DrawGlyphs(QPainter& painter, const FaceAtSize& face, const QString& chars, double left,
                double baseline, double cellWidth) {
  QList<quint32> glyphs = face.raw.glyphIndexesForString(chars);
  if (glyphs.isEmpty()) return;
  QList<QPointF> advances = face.raw.advancesForGlyphIndexes(glyphs);
  double width = 0;
  for (const QPointF& a : advances) width += a.x();
  QList<QPointF> positions;
  double x = left + (cellWidth - width) / 2;
  for (const QPointF& a : advances) {
    positions.append(QPointF(x, baseline));
    x += a.x();
  }
  QGlyphRun run;
  run.setRawFont(face.raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace

QString PainterCanvas::FixedFace() { return FirstInstalled("ＭＳ ゴシック", "IPAGothic"); }
QString PainterCanvas::VerticalFace() { return FirstInstalled("ＭＳ Ｐゴシック", "IPAPGothic"); }

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.save();
  const QPaintDevice* device = painter_.device();
  painter_.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
  QPen pen(Qt::black);
  pen.setCosmetic(true);
  pen.setWidth(1);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

// Page y grows upward; the painter's grows downward.
void PainterCanvas::Line(int x, int y, int dx, int dy) {
  painter_.drawLine(QPointF(x, -y), QPointF(x + dx, -(y + dy)));
}

void PainterCanvas::Box(int x, int y, int w, int h) {
  painter_.drawRect(QRectF(QPointF(x, -y), QPointF(x + w, -(y + h))).normalized());
}

void PainterCanvas::Oval(int x, int y, int w, int h) {
  painter_.drawEllipse(QRectF(QPointF(x, -y), QPointF(x + w, -(y + h))).normalized());
}

void PainterCanvas::Text(int x, int y, FormFont font, const std::string& text) {
  if (font == FormFont::Vertical6)
    VerticalText(x, y, text);
  else
    HorizontalText(x, y, font, text);
}

// Cells of half an em per byte from the top-left corner (x, y), opaque.
void PainterCanvas::HorizontalText(int x, int y, FormFont font, const std::string& text) {
  const FaceAtSize& face = Face(font);
  const double em = FontCellHeight(font);
  const std::vector<Cell> cells = CellsOf(text);
  double width = 0;
  for (const Cell& cell : cells) width += cell.halves * em / 2;
  const double top = -y;
  painter_.fillRect(QRectF(x, top, width, em), Qt::white);
  double left = x;
  for (const Cell& cell : cells) {
    const double cellWidth = cell.halves * em / 2;
    DrawGlyphs(painter_, face, cell.chars, left, top + face.ascent, cellWidth);
    left += cellWidth;
  }
}

// Top to bottom in the column between x − em and x, from the top-right corner
// (x, y): full-width characters upright one em each, half-width ones turned
// 90° clockwise, each as long as its advance in the proportional face.
void PainterCanvas::VerticalText(int x, int y, const std::string& text) {
  const FaceAtSize& face = Face(FormFont::Vertical6);
  const double em = FontCellHeight(FormFont::Vertical6);
  const std::vector<Cell> cells = CellsOf(text);
  std::vector<double> lengths;
  double height = 0;
  for (const Cell& cell : cells) {
    double length = em;
    if (cell.halves == 1) {
      length = 0;
      const QList<quint32> glyphs = face.raw.glyphIndexesForString(cell.chars);
      for (const QPointF& a : face.raw.advancesForGlyphIndexes(glyphs)) length += a.x();
    }
    lengths.push_back(length);
    height += length;
  }
  const double left = x - em;
  double top = -y;
  painter_.fillRect(QRectF(left, top, em, height), Qt::white);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Cell& cell = cells[k];
    const char16_t c = cell.chars.isEmpty() ? u' ' : cell.chars.front().unicode();
    const bool turned = cell.halves == 1 || TurnedInColumn(c);
    if (turned) {
      // The glyph's top faces right; its baseline runs down the column.
      painter_.save();
      painter_.translate(left + (em - face.ascent), top);
      painter_.rotate(90);
      DrawGlyphs(painter_, face, cell.chars, 0, 0, lengths[k]);
      painter_.restore();
    } else {
      const double shift = RaisedInColumn(c) ? em * 0.6 : 0;
      DrawGlyphs(painter_, face, cell.chars, left + shift, top - shift + face.ascent, em);
    }
    top += lengths[k];
  }
}
