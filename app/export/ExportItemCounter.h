#pragma once

// Numbers the files, labels and progress of the running save; every loop
// starts it at 1 for its mailbox.
extern int g_nExportItemCounter;

// Below 100 for every count: (n + 1) * 100 / (n + 100); a count below 1
// keeps the last position.
int ExportProgressPosition(int counter);
