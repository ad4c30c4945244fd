#pragma once
#include <afx.h>

#include "app/export/SaveJob.h"

// The line that names the sources a save could not read, for the finish
// and the end box; empty when it read them all.
CString UnreadSourcesText(const SaveOutcome& outcome);
