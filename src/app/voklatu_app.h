#pragma once
// Entry point of the program: command-line modes without a display, else the window.
int RunVoklatu(int argc, char* argv[]);
