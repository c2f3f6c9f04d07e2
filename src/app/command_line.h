#pragma once
// The command-line modes that run without a window: --list, --convert,
// --export, --export-all, --help and --version.
#include <optional>

// Runs a command-line mode when argv asks for one and returns its exit
// status; std::nullopt when the window is to be started (no argument, or a
// file to open). Called before any QApplication exists.
std::optional<int> RunCommandLine(int argc, char* argv[]);
