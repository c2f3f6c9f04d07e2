#pragma once
// The edition of the sheets chosen in 印刷 → 様式, kept in the settings.
#include "print/edition.h"

// The edition chosen last; the current edition until one is chosen (or when
// the settings hold something else).
Edition StoredEdition();
void StoreEdition(Edition edition);
