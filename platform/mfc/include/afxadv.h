#pragma once
// Shared-memory files and the recent file list.
#include "afx.h"
#include "platform/mfc/CSharedFile.h"
#include "platform/mfc/CRecentFileList.h"
