#include "app/voklatu_app.h"

int main(int argc, char* argv[]) { return RunVoklatu(argc, argv); }
