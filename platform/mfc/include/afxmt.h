#pragma once
// Threads and their synchronization objects.
#include "afx.h"
#include "platform/mfc/CCriticalSection.h"
#include "platform/mfc/CEvent.h"
#include "platform/mfc/CMutex.h"
#include "platform/mfc/CSingleLock.h"
#include "platform/mfc/CSyncObject.h"
#include "platform/mfc/CWinThread.h"
