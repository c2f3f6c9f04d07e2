#pragma once
// The eight entry pages as tables of rows, in the order in which the pages
// read, which is also the order of the Tab key. The pages are filled and read
// in this order; where a dialog loads or saves in another order, the boxes
// concerned neither refuse nor depend on one another.
#include <array>
#include <span>

#include "entry/entry_page.h"

std::span<const Row> PrimeLedgerPage1();
std::span<const Row> PrimeLedgerPage2();
std::span<const Row> PrimeLedgerPage3();
std::span<const Row> PrimeRolePage();
std::span<const Row> SubLedgerPage1();
std::span<const Row> SubLedgerPage2();
std::span<const Row> SubLedgerPage3();
std::span<const Row> SubRolePage();
// The page 「保険・外国人等」 of a company of the tier (0 prime, else a
// subcontractor), laid out from the extension-field dictionary: every field of
// that page the company uses, in dictionary order, in blocks under their
// group's heading, two to a line where they fit.
std::span<const Row> ExtensionPage(int tier);
// The five pages of the dialog of a company of the tier (0 prime, else a
// subcontractor), in the order of the tabs.
std::array<std::span<const Row>, 5> EntryPageTables(int tier);
