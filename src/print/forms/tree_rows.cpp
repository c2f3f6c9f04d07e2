#include "print/forms/tree_rows.h"

namespace {
const FormRow& Blank() {
  static const FormRow blank = BlankRow();
  return blank;
}
}  // namespace

void ForEachRowOfPage(const std::vector<FormRow>& rows, int page, int rowsPerPage,
                      const std::function<void(int, const FormRow&)>& draw) {
  // Pages below 1 start at row 0 rather than at a negative index.
  std::size_t pageFirstRow = page > 1 ? static_cast<std::size_t>(page - 1) * rowsPerPage : 0;
  for (int i = 0; i < rowsPerPage; ++i, ++pageFirstRow)
    draw(i, pageFirstRow < rows.size() ? rows[pageFirstRow] : Blank());
}

const FormRow& HeadRow(const std::vector<FormRow>& rows) {
  return rows.empty() ? Blank() : rows.front();
}

void DrawTierConnectors(FormCanvas& canvas, const FormRow& row, int t, int x, int yc,
                        const ConnectorGeometry& g) {
  if (row.lineToChild[t]) canvas.DrawLine(x + g.childLineX, yc, g.childLineLength, 0);
  if (!row.noLineUp[t]) canvas.DrawLine(x, yc, 0, g.halfRow);
  if (!row.noLineDown[t]) canvas.DrawLine(x, yc, 0, -g.halfRow);
}
