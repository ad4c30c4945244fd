/*
 * Turns object lifetime into calls that count the application's wait cursor up and down.
 */
#include "platform/mfc/CWaitCursor.h"

#include "platform/mfc/CWinApp.h"

namespace {

void WaitCursor(int nCode) {
  if (CWinApp* pApp = AfxGetApp()) pApp->DoWaitCursor(nCode);
}

}  // namespace

CWaitCursor::CWaitCursor() { WaitCursor(1); }

CWaitCursor::~CWaitCursor() { WaitCursor(-1); }

void CWaitCursor::Restore() { WaitCursor(0); }
