#pragma once
// Shared-memory files.
#include "afx.h"
#include "platform/mfc/CSharedFile.h"
// The recent file list.
#include "platform/mfc/CRecentFileList.h"
