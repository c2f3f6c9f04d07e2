#include <cstdio>

#include "print/qt/export_command.h"

// Placeholder until the project-wide forms exist.
int RunExportAll(const QString&, const QString&) {
  std::fputs("--export-all: not available in this build\n", stderr);
  return 1;
}
