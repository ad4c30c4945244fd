#pragma once

// Collapsed panels' buttons take commands from a process-wide countdown;
// tests start it over so each sees the same commands.
void DovoResetRibbonDefaultButtonIDs();
