#include "app/app_icon.h"

// The resources live in a static library, so they are registered explicitly.
static void InitResources() { Q_INIT_RESOURCE(voklatu); }

QIcon VoklatuIcon() {
  static const bool registered = (InitResources(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/voklatu/voklatu.png"));
}
