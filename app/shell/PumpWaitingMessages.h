#pragma once
#include "app/shell/WorkerControl.h"

// Dispatches every message waiting in the calling thread's queue, so a loop
// on the user-interface thread keeps the window alive between its steps.
// Answers whether the loop was asked to stop.
bool PumpWaitingMessages(const WorkerControl& workers);
