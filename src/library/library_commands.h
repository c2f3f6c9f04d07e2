#pragma once
// The library commands without a window: --library-add and --library-list.
#include <string>

// Stores the company of that companyId of a project file in the library
// (libraryText: a SQLite path or a postgresql:// address; "" for the user's
// library). Exit status 0 when stored or already the same.
int LibraryAddCommand(const std::string& projectPath, const std::string& companyId,
                      const std::string& libraryText);
// Prints one entry a line: library id, name and address, TAB-separated;
// with a search text only the entries it finds.
int LibraryListCommand(const std::string& libraryText, const std::string& search);
