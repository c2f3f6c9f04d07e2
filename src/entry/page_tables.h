#pragma once
// The eight entry pages as tables of rows, in the order in which they are
// filled and read.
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
