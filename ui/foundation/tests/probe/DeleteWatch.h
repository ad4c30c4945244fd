#pragma once

// What the module's deletes have met: blocks it deleted once, and blocks
// it had deleted already.
struct DeleteWatchCounts {
  long deletes = 0;
  long repeatedDeletes = 0;
};

// The counts live in the loading program, so that the deletes made while
// the module ends are still counted. Null stops counting.
void WatchDeletes(DeleteWatchCounts* counts);
