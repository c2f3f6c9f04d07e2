#pragma once
// The tree arrangement shared by the project-wide forms: the rows of a page
// and the connector lines of each tier of a row.
#include <functional>
#include <vector>

#include "print/form_canvas.h"
#include "print/tier_chain.h"

// Calls draw(i, row) for the row positions i = 0 .. rowsPerPage − 1 of a page
// (from 1): the rows from (page − 1) × rowsPerPage on, BlankRow past the end.
void ForEachRowOfPage(const std::vector<FormRow>& rows, int page, int rowsPerPage,
                      const std::function<void(int, const FormRow&)>& draw);

// The first row, whose company[0] is the prime contractor; BlankRow if none.
const FormRow& HeadRow(const std::vector<FormRow>& rows);

// Where a form draws the connectors, relative to a tier's connector line.
struct ConnectorGeometry {
  int childLineX;       // start of the line to the next tier's connector
  int childLineLength;  // its length to the right
  int halfRow;          // length of the vertical lines up and down
};

// The connector lines of tier t of a row at connector point (x, yc): the
// line to the first child when lineToChild, then the half-row line up
// unless noLineUp and down unless noLineDown.
void DrawTierConnectors(FormCanvas& canvas, const FormRow& row, int t, int x, int yc,
                        const ConnectorGeometry& g);
