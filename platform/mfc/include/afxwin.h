#pragma once
// The window layer's entry header. So far it brings the core, the
// collections and worker threads; windows, dialogs and frames join later.
#include "afx.h"
#include "afxcoll.h"
#include "platform/mfc/CWinThread.h"
