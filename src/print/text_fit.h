#pragma once
// Texts fitted into the cells of a drawn page. A line of text's cell ends at
// the nearest rule or box edge to its right that its middle row meets, or
// where its characters would meet those of another text on that row (a text
// drawn into the blanks of another, as a number into its parentheses, is
// framed by it: the frame stays, the number gives way to the frame's next
// characters). A column of the vertical font ends at the nearest rule or box
// edge below it that its middle meets. A text that would cross its end is
// condensed (長体) just enough to end there, down to 50 %; below that it is
// set in the largest smaller font that fits at 50 % or more (the smallest
// font, condensed further, when none does). A column that would run past its
// strip gets a closer character step. Texts with no such end, and texts that
// fit, are left exactly as drawn.
#include <vector>

#include "print/recording_canvas.h"

// The extent of a text op along its direction at its scale, in twips: half an
// em per byte across a line; down a column one em per double-byte character
// and half an em per single-byte one.
int TextExtent(const DrawOp& op);

// Fits every text op of a page's ops (lines and boxes anywhere in the list
// count as edges).
void FitTexts(std::vector<DrawOp>& ops);
