#include "app/command_line.h"

// Placeholder: every start opens the window until the modes are built.
std::optional<int> RunCommandLine(int, char*[]) { return std::nullopt; }
