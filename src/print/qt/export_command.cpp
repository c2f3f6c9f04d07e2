#include "print/qt/export_command.h"

#include <cstdio>

// Placeholder until the print pipeline exists.
int RunExport(const ExportRequest&) {
  std::fputs("--export: not available in this build\n", stderr);
  return 1;
}
