#pragma once
// Test support for the company sheets: the filled chain of
// tests/data/forms/sheet_chain.txt, expected ops files, and the op lines a
// sheet draws.
#include <string>
#include <vector>

#include "model/voklatu_doc.h"
#include "print/form_canvas.h"
#include "print/tier_chain.h"

using SheetDraw = void (*)(FormCanvas&, const TierChain&);

// The chain of sheet_chain.txt (slots 0 to 2 filled, 3 and 4 default records).
TierChain FilledSheetChain();
// A project of the chain's three companies and a third-tier company under
// them: P (companyId "1"), A ("2"), B ("3"), C ("4", named "三次電工").
void FillChainDocument(CVoklatuDoc& doc);
// The lines of tests/data/forms/<name>.
std::vector<std::string> ExpectedOps(const std::string& name);
// The op lines (OpLine) a sheet draws for a chain on a fresh page.
std::vector<std::string> DrawnOps(SheetDraw draw, const TierChain& chain);
// The lines of ops that are not part of base, base being a subsequence of ops.
std::vector<std::string> ExtraOps(const std::vector<std::string>& ops,
                                  const std::vector<std::string>& base);
// Compares row by row; a failure names the first differing row.
void ExpectSameOps(const std::vector<std::string>& actual,
                   const std::vector<std::string>& expected);
// An op line for a text in UTF-8, as OpLine writes it.
std::string TextOp(int x, int y, int points, const std::string& utf8);
