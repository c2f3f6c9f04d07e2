#include "print/text_fit.h"

#include <algorithm>
#include <climits>

#include "model/sjis.h"

namespace {

constexpr int kLeastCondensed = 50;  // percent; below it a smaller font is taken

// Fonts from the largest down, for the smaller-font step.
constexpr FormFont kSizes[] = {FormFont::Pt16, FormFont::Pt14, FormFont::Pt12, FormFont::Pt9,
                               FormFont::Pt8,  FormFont::Pt7,  FormFont::Pt6,  FormFont::Pt5};

bool IsVertical(const DrawOp& op) { return op.font == FormFont::Vertical6; }

int NaturalExtent(const std::string& text, FormFont font) {
  const int em = FontCellHeight(font);
  if (font != FormFont::Vertical6) return static_cast<int>(text.size()) * em / 2;
  int length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int n = sjis::CharLength(text, i);
    length += n == 2 ? em : em / 2;
    i += n;
  }
  return length;
}

// A straight edge: at x = at from y lo to hi (vertical), or at y = at from x
// lo to hi (horizontal).
struct Edge {
  int at, lo, hi;
};

void AddEdge(std::vector<Edge>& edges, int at, int a, int b) {
  edges.push_back({at, std::min(a, b), std::max(a, b)});
}

struct Edges {
  std::vector<Edge> vertical, horizontal;
};

Edges EdgesOf(const std::vector<DrawOp>& ops) {
  Edges e;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Line) {
      if (op.w == 0) AddEdge(e.vertical, op.x, op.y, op.y + op.h);
      if (op.h == 0) AddEdge(e.horizontal, op.y, op.x, op.x + op.w);
    } else if (op.kind == DrawOp::Kind::Box) {
      AddEdge(e.vertical, op.x, op.y, op.y + op.h);
      AddEdge(e.vertical, op.x + op.w, op.y, op.y + op.h);
      AddEdge(e.horizontal, op.y, op.x, op.x + op.w);
      AddEdge(e.horizontal, op.y + op.h, op.x, op.x + op.w);
    }
  }
  return e;
}

// The x where the cell of a line of text ends, INT_MAX when nothing ends it:
// the nearest edge right of x that the text's middle row meets.
int RightLimit(const DrawOp& text, const Edges& edges) {
  const int middle = text.y - FontCellHeight(text.font) / 2;
  int limit = INT_MAX;
  for (const Edge& e : edges.vertical)
    if (e.at > text.x && e.lo <= middle && middle <= e.hi) limit = std::min(limit, e.at);
  return limit;
}

// The y where the strip of a column ends, INT_MIN when nothing ends it: the
// nearest horizontal edge below its top that its middle meets.
int BottomLimit(const DrawOp& column, const Edges& edges) {
  const int middle = column.x - FontCellHeight(column.font) / 2;
  int limit = INT_MIN;
  for (const Edge& e : edges.horizontal)
    if (e.at < column.y && e.lo <= middle && middle <= e.hi) limit = std::max(limit, e.at);
  return limit;
}

// The percentage of natural that fits room, at most 100, at least 1.
int ScaleFor(int room, int natural) {
  if (natural <= room) return 100;
  return std::clamp(static_cast<int>(static_cast<long long>(room) * 100 / natural), 1, 99);
}

void FitLine(DrawOp& text, int room) {
  const int natural = NaturalExtent(text.text, text.font);
  if (natural <= room) return;
  const int scale = ScaleFor(room, natural);
  if (scale >= kLeastCondensed) {
    text.scale = scale;
    return;
  }
  for (FormFont smaller : kSizes) {
    if (FontPoints(smaller) >= FontPoints(text.font)) continue;
    const int s = ScaleFor(room, NaturalExtent(text.text, smaller));
    if (s >= kLeastCondensed || smaller == FormFont::Pt5) {
      text.font = smaller;
      text.scale = s;
      return;
    }
  }
  text.scale = scale;  // already the smallest font
}

}  // namespace

int TextExtent(const DrawOp& op) {
  return static_cast<int>(static_cast<long long>(NaturalExtent(op.text, op.font)) * op.scale / 100);
}

void FitTexts(std::vector<DrawOp>& ops) {
  const Edges edges = EdgesOf(ops);
  for (DrawOp& op : ops) {
    if (op.kind != DrawOp::Kind::Text || op.scale != 100) continue;
    if (IsVertical(op)) {
      const int limit = BottomLimit(op, edges);
      if (limit != INT_MIN) op.scale = ScaleFor(op.y - limit, NaturalExtent(op.text, op.font));
    } else {
      const int limit = RightLimit(op, edges);
      if (limit != INT_MAX) FitLine(op, limit - op.x);
    }
  }
}
