/*
 * Keeps the item number and derives the progress position: 100 gives 10100 / 200 = 50.
 */
#include "app/export/ExportItemCounter.h"

int g_nExportItemCounter = 0;

namespace {
int lastPosition = 0;
}  // namespace

int ExportProgressPosition(int counter) {
  if (counter > 0) lastPosition = (counter + 1) * 100 / (counter + 100);
  return lastPosition;
}
