#pragma once
// Shared-memory files.
#include "afx.h"
#include "platform/mfc/CSharedFile.h"
