#pragma once
// Texts fitted into the cells of a drawn page. A text's cell ends at the
// nearest rule or box edge to its right (for a column of the vertical font:
// below it) that its middle row (column) meets. Texts of one cell are placed
// by the forms themselves; some are drawn over the blanks of another (the
// parentheses of a licence number), so texts are no edges. A text that would cross that edge is
// condensed (長体) just enough to end there, down to 50 %; below that it is set in the largest
// smaller font that fits at 50 % or more (the smallest font, condensed further, when none does). A
// column that would run past its strip gets a closer character step. Texts with no such edge, and
// texts that fit, are left exactly as drawn.
#include <vector>

#include "print/recording_canvas.h"

// The extent of a text op along its direction at its scale, in twips: half an
// em per byte across a line; down a column one em per double-byte character
// and half an em per single-byte one.
int TextExtent(const DrawOp& op);

// Fits every text op of a page's ops (lines and boxes anywhere in the list
// count as edges).
void FitTexts(std::vector<DrawOp>& ops);
