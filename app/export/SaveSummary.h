#pragma once

// How a save ended, as its finish dialog tells it: every message met is
// counted once as delivered, filtered out or failed.
struct SaveSummary {
  int delivered = 0;
  int filtered = 0;
  int failed = 0;
  bool stopped = false;  // the user stopped the save, or the program closed
};
