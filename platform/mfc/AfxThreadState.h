#pragma once
#include "platform/mfc/AfxDefs.h"

class CFrameWnd;
struct AFX_MODULE_STATE;
class CToolTipCtrl;
class CWnd;
class CWinThread;

// What the window layer keeps per thread: the message being handled (for
// Default and GetCurrentMessage), the window being created (attached by the
// creation hook before its first message), the notification lockout (set
// while a dialog initialises its controls) and the idle-message state.
struct AFX_THREAD_STATE {
  MSG m_lastSentMsg = {};
  CWnd* m_pWndInit = nullptr;
  HHOOK m_hHookOldCbtFilter = nullptr;
  HWND m_hLockoutNotifyWindow = nullptr;
  CWinThread* m_pCurrentWinThread = nullptr;
  // The last message that made the thread busy, to tell repeated mouse
  // moves at one place (which do not) from real input.
  POINT m_ptCursorLast = {};
  UINT m_nMsgLast = 0;
  // The one tooltip control of the windows with EnableToolTips, and the
  // tool it has now.
  CToolTipCtrl* m_pToolTip = nullptr;
  HWND m_hWndLastTool = nullptr;
  UINT_PTR m_nLastToolId = 0;
  // The frames made on this thread, linked through their own member, so
  // that idle work reaches each of them.
  CFrameWnd* m_pFirstFrameWnd = nullptr;
  // The module state made current by AFX_MANAGE_STATE; NULL for the
  // program's own.
  AFX_MODULE_STATE* m_pModuleState = nullptr;
};

AFX_THREAD_STATE* AFXAPI AfxGetThreadState();
