#pragma once
// The application icon, from the resources linked into the program.
#include <QIcon>

QIcon VoklatuIcon();
