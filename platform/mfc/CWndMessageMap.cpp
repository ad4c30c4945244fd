/*
 * Carries window messages from the system to CWnd member functions and their results back.
 * AfxWndProc finds the object for a handle, AfxCallWndProc records the message in the thread state
 * and stops exceptions, and WindowProc asks OnWndMsg to search the message maps.
 * DispatchWindowMessage then unpacks the parameters by the signature of the entry found; what
 * stays unhandled goes to the window's former procedure or the system's. New windows join this
 * path through CreationHook, so AfxHookWindowCreate must come before the creating call and
 * AfxUnhookWindowCreate after it.
 */
#include "afxpriv.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"

// OnWndMsg searches from the most derived map towards the base, so an entry in a derived class
// wins over one for the same message here.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_DELETEITEM()
ON_WM_COMPAREITEM()
ON_WM_CHARTOITEM()
ON_WM_VKEYTOITEM()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_PARENTNOTIFY()
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_WM_DISPLAYCHANGE()
ON_WM_DEVMODECHANGE()
ON_MESSAGE(WM_GETOBJECT, OnGetObject)
ON_MESSAGE(WM_ACTIVATETOPLEVEL, OnActivateTopLevel)
END_MESSAGE_MAP()

namespace {

// The input-method windows the system makes on its own during a creation
// are never the window being created.
bool IsInputMethodWindow(HWND hWnd) {
  if ((::GetClassLongPtr(hWnd, GCL_STYLE) & CS_IME) != 0) return true;
  // Seven characters and the NUL are enough: a longer class name is cut short but still cannot
  // equal the three letters compared below.
  wchar_t className[8] = {};
  ::GetClassNameW(hWnd, className, 8);
  return ::lstrcmpiW(className, L"IME") == 0;
}

// A handler that threw: the exception stops here, since it cannot cross the
// system's frames, and the message fails the way its sender can see.
LRESULT EndFailedMessage(CException* e, HWND hWnd, UINT nMsg) {
  // Whoever catches an MFC exception must dispose of it, and Delete does so in the way that fits
  // how it was made.
  e->Delete();
  // Minus one makes the system destroy the half-made window, and the creating call returns null.
  if (nMsg == WM_CREATE) return -1;
  // A region left invalid would bring the next WM_PAINT at once, and probably the same exception
  // again.
  if (nMsg == WM_PAINT) ::ValidateRect(hWnd, nullptr);
  return 0;
}

}  // namespace

// CreationHook both installs and compares the procedure through this function, so the two always
// mean the same address.
WNDPROC AFXAPI AfxGetAfxWndProc() { return AfxWndProc; }

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // The permanent lookup makes no temporary object. A window without an object of its own, be it
  // not yet attached or already detached, gets the system's plain treatment.
  if (pWnd == nullptr) return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

namespace {

// A dialog that its OnInitDialog neither showed nor moved, and whose owner
// it disables (a modal one) or that has none, is centred on its owner.
void CenterInitialisedDialog(CWnd* pWnd, const CRect& rectBefore, DWORD dwStyleBefore) {
  if ((dwStyleBefore & WS_VISIBLE) != 0 || (pWnd->GetStyle() & (WS_VISIBLE | WS_CHILD)) != 0) return;
  CRect rect;
  pWnd->GetWindowRect(&rect);
  // Only the corner is compared, so a dialog that was resized in place still counts as not moved.
  if (rect.TopLeft() != rectBefore.TopLeft()) return;
  HWND hWndOwner = ::GetWindow(pWnd->m_hWnd, GW_OWNER);
  // A modal dialog has its owner disabled by now; an enabled owner means a modeless dialog, which
  // keeps its position.
  if (hWndOwner != nullptr && ::IsWindowEnabled(hWndOwner)) return;
  if (pWnd->CheckAutoCenter()) pWnd->CenterWindow();
}

}  // namespace

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // Messages nest: a handler that sends another message comes back through here. The outer message
  // is kept on this stack frame and put back at the end, so that the outer handler finds its own
  // message in the thread state again.
  const MSG previous = pState->m_lastSentMsg;
  pState->m_lastSentMsg.hwnd = hWnd;
  pState->m_lastSentMsg.message = nMsg;
  pState->m_lastSentMsg.wParam = wParam;
  pState->m_lastSentMsg.lParam = lParam;
  CRect rectBefore;
  DWORD dwStyleBefore = 0;
  // Position and style must be taken before the handler runs, since they are what its changes are
  // measured against.
  if (nMsg == WM_INITDIALOG) {
    ::GetWindowRect(hWnd, &rectBefore);
    dwStyleBefore = pWnd->GetStyle();
  }
  LRESULT lResult;
  try {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    lResult = EndFailedMessage(e, hWnd, nMsg);
  }
  // The handler may have destroyed the dialog, and perhaps its object too, so the handle is tested
  // before pWnd is touched.
  if (nMsg == WM_INITDIALOG && ::IsWindow(hWnd)) CenterInitialisedDialog(pWnd, rectBefore, dwStyleBefore);
  pState->m_lastSentMsg = previous;
  return lResult;
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // One hook serves the thread; a further call before the unhooking just replaces the waiting
  // object.
  if (pState->m_hHookOldCbtFilter == nullptr)
    pState->m_hHookOldCbtFilter = ::SetWindowsHookEx(WH_CBT, CWnd::CreationHook, nullptr, ::GetCurrentThreadId());
  pState->m_pWndInit = pWnd;
}

// Returns TRUE when the hook has met the window. FALSE means that the object was still waiting,
// for example because the creation failed before a window existed; clearing it keeps the next
// window of this thread from being joined to it.
BOOL AFXAPI AfxUnhookWindowCreate() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_hHookOldCbtFilter != nullptr) {
    ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
    pState->m_hHookOldCbtFilter = nullptr;
  }
  if (pState->m_pWndInit != nullptr) {
    pState->m_pWndInit = nullptr;
    return FALSE;
  }
  return TRUE;
}

// Joins the window being created to its object before the window's first
// message, so that the object sees WM_NCCREATE and WM_CREATE.
LRESULT CALLBACK CWnd::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  auto hWnd = reinterpret_cast<HWND>(wParam);
  CWnd* pWndInit = pState->m_pWndInit;
  if (code == HCBT_CREATEWND && pWndInit != nullptr && !IsInputMethodWindow(hWnd)) {
    // PreSubclassWindow still finds its window in creation here.
    if (pWndInit->Attach(hWnd)) {
      pWndInit->PreSubclassWindow();
      // The former procedure is stored in the slot that DefWindowProc reads, so a system control
      // keeps its built-in behaviour beneath the message maps.
      WNDPROC* pOldWndProc = pWndInit->GetSuperWndProcAddr();
      auto oldWndProc = reinterpret_cast<WNDPROC>(
          ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc())));
      // A window class registered with AfxWndProc itself has no other procedure to keep. Storing
      // it would send unhandled messages from DefWindowProc straight back here without end.
      if (oldWndProc != AfxGetAfxWndProc()) *pOldWndProc = oldWndProc;
    }
    // One object takes one window. Windows that its handlers create during the same creation must
    // not be attached to it as well.
    pState->m_pWndInit = nullptr;
  }
  // The result of the next filter is returned because a nonzero answer to HCBT_CREATEWND stops the
  // creation.
  return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  // FALSE says that the message was not handled, whatever the result would have been, so a handler
  // returning 0 does not bring on default processing.
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  // Only these two: after WM_NCDESTROY the object may be gone.
  if (message == WM_SIZE || message == WM_DESTROY) NotifyControlContainer(message);
  return lResult;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  WNDPROC pfnSuper = *GetSuperWndProcAddr();
  // A procedure got from a window may be a special handle that converts between ANSI and Unicode,
  // so it has to go through CallWindowProc and cannot be called directly.
  if (pfnSuper != nullptr) return ::CallWindowProc(pfnSuper, m_hWnd, nMsg, wParam, lParam);
  return ::DefWindowProc(m_hWnd, nMsg, wParam, lParam);
}

// TRUE means handled, with the result in pResult if the caller gave one. FALSE asks for default
// processing and leaves pResult untouched.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;
  // Done apart from the map search, so the top-level window hears of the change even if no class
  // handles WM_ACTIVATE; the message itself goes on as usual.
  if (message == WM_ACTIVATE) NotifyTopLevelActivation(wParam, reinterpret_cast<HWND>(lParam));
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    // OnCommand reports only whether the command was taken, so a handled command has the fixed
    // result 1.
    lResult = 1;
  } else if (message == WM_NOTIFY) {
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom == nullptr || !OnNotify(wParam, lParam, &lResult)) return FALSE;
  } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    // Every control colour message goes to the one WM_CTLCOLOR handler.
    AFX_CTLCOLOR ctl = {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
    // The type is the distance from the first colour message: WM_CTLCOLORSTATIC, 0x0138, less
    // WM_CTLCOLORMSGBOX, 0x0132, is 6, which is CTLCOLOR_STATIC. The structure may live on the
    // stack because the nested call ends before this one returns.
    return OnWndMsg(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), pResult);
  } else {
    const AFX_MSGMAP_ENTRY* lpEntry = nullptr;
    // The first entry found ends the walk, and so does the root map, which has no base map
    // function.
    for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != nullptr && lpEntry == nullptr;
         pMessageMap = pMessageMap->pfnGetBaseMap == nullptr ? nullptr : (*pMessageMap->pfnGetBaseMap)()) {
      // Numbers from 0xC000 up come from RegisterWindowMessage at run time, so a table fixed at
      // compile time cannot hold them.
      if (message < 0xC000) {
        lpEntry = AfxFindMessageEntry(pMessageMap->lpEntries, message, 0, 0);
        continue;
      }
      // Registered messages: the entry holds the variable with the number.
      for (const AFX_MSGMAP_ENTRY* entry = pMessageMap->lpEntries; entry->nSig != AfxSig_end; ++entry) {
        if (entry->nMessage == 0xC000 && *reinterpret_cast<const UINT*>(entry->nSig) == message) {
          lpEntry = entry;
          break;
        }
      }
    }
    if (lpEntry == nullptr) return FALSE;
    // In these entries nSig is an address and no signature, so they must not reach the switch in
    // DispatchWindowMessage and are called with the raw parameters.
    if (message >= 0xC000) {
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)(WPARAM, LPARAM)>(lpEntry->pfn))(wParam, lParam);
    } else if (!DispatchWindowMessage(lpEntry, wParam, lParam, &lResult)) {
      return FALSE;
    }
  }
  if (pResult != nullptr) *pResult = lResult;
  return TRUE;
}

// The signature is the only record of the handler's real type. Each case casts the pointer back to
// that type, so a map macro must pair the two exactly, and a new signature needs a case of its
// own. A void handler leaves the 0 that OnWndMsg set, unless its case stores another result.
BOOL CWnd::DispatchWindowMessage(const AFX_MSGMAP_ENTRY* lpEntry, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const AFX_PMSG pfn = lpEntry->pfn;
  const CPoint point(lParam);
  // Just one reading of lParam, made before the message's meaning is known; it may be dereferenced
  // only in the two control colour cases.
  auto* ctl = reinterpret_cast<AFX_CTLCOLOR*>(lParam);
  // For a handle without a permanent object FromHandle gives a temporary one, so handlers must not
  // keep the pointer after the message.
  auto wnd = [](WPARAM handle) { return FromHandle(reinterpret_cast<HWND>(handle)); };
  LRESULT& lResult = *pResult;
  switch (lpEntry->nSig) {
    case AfxSig_v_v:
      (this->*AfxHandlerAs<void (CWnd::*)()>(pfn))();
      break;
    case AfxSig_b_v:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)()>(pfn))();
      break;
    case AfxSig_u_v:
      lResult = (this->*AfxHandlerAs<UINT (CWnd::*)()>(pfn))();
      break;
    case AfxSig_l_v:
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)()>(pfn))();
      break;
    case AfxSig_h_v:
      lResult = reinterpret_cast<LRESULT>((this->*AfxHandlerAs<HCURSOR (CWnd::*)()>(pfn))());
      break;
    case AfxSig_l_w_l:
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
      break;
    case AfxSig_i_CREATE:
      lResult = (this->*AfxHandlerAs<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_b_CREATE:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
      break;
    case AfxSig_v_u_pt:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), point);
      break;
    case AfxSig_v_u_u_pt:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT, CPoint)>(pfn))(GET_KEYSTATE_WPARAM(wParam),
                                                                     GET_XBUTTON_WPARAM(wParam), point);
      // The X button messages, unlike those of the other buttons, expect TRUE from a program that
      // handled them.
      lResult = TRUE;
      break;
    case AfxSig_v_u_i_i:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, int, int)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                 HIWORD(lParam));
      break;
    // Positions can be negative on a monitor left of or above the primary one, so the halves are
    // sign-extended: 0xFFF6 becomes -10. The sizes in the case above need no sign.
    case AfxSig_v_i_i:
      (this->*AfxHandlerAs<void (CWnd::*)(int, int)>(pfn))(static_cast<short>(LOWORD(lParam)),
                                                           static_cast<short>(HIWORD(lParam)));
      break;
    case AfxSig_b_D:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      break;
    case AfxSig_v_W:
      (this->*AfxHandlerAs<void (CWnd::*)(CWnd*)>(pfn))(wnd(wParam));
      break;
    // The handle comes in lParam, as in WM_CAPTURECHANGED, where AfxSig_v_W takes it from wParam,
    // as in WM_SETFOCUS.
    case AfxSig_v_W_l:
      (this->*AfxHandlerAs<void (CWnd::*)(CWnd*)>(pfn))(wnd(static_cast<WPARAM>(lParam)));
      break;
    case AfxSig_v_W_pt:
      (this->*AfxHandlerAs<void (CWnd::*)(CWnd*, CPoint)>(pfn))(wnd(wParam), point);
      break;
    case AfxSig_v_up:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT_PTR)>(pfn))(wParam);
      break;
    case AfxSig_v_u_l:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, LPARAM)>(pfn))(static_cast<UINT>(wParam), lParam);
      break;
    case AfxSig_v_u_u_split:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
      break;
    // The key messages: an lParam of 0x001E0001 gives a repeat count of 1 and flags of 0x001E,
    // whose low byte is the scan code.
    case AfxSig_v_u_u_u:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                   HIWORD(lParam));
      break;
    case AfxSig_u_u_u_u:
      lResult = (this->*AfxHandlerAs<UINT (CWnd::*)(UINT, UINT, UINT)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                             HIWORD(lParam));
      break;
    // The key state is the low word of wParam and the distance its signed high word: 0xFF88 is
    // -120, one notch back.
    case AfxSig_b_u_s_pt:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(GET_KEYSTATE_WPARAM(wParam),
                                                                                GET_WHEEL_DELTA_WPARAM(wParam), point);
      break;
    case AfxSig_v_u_s_pt:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, short, CPoint)>(pfn))(GET_KEYSTATE_WPARAM(wParam),
                                                                      GET_WHEEL_DELTA_WPARAM(wParam), point);
      break;
    case AfxSig_b_W_u_u:
      lResult =
          (this->*AfxHandlerAs<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(wnd(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_i_W_u_u:
      lResult =
          (this->*AfxHandlerAs<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(wnd(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    // With a FALSE first argument lParam points to a single RECT. It lies where rgrc[0] does, so
    // the handler may then use that member and nothing beyond it.
    case AfxSig_v_b_NCCALC:
      (this->*AfxHandlerAs<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))(
          static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
      break;
    case AfxSig_v_u_sz:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, LPCTSTR)>(pfn))(static_cast<UINT>(wParam),
                                                                reinterpret_cast<LPCTSTR>(lParam));
      break;
    case AfxSig_v_sz:
      (this->*AfxHandlerAs<void (CWnd::*)(LPTSTR)>(pfn))(reinterpret_cast<LPTSTR>(lParam));
      break;
    case AfxSig_v_POS:
      (this->*AfxHandlerAs<void (CWnd::*)(WINDOWPOS*)>(pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case AfxSig_v_MINMAX:
      (this->*AfxHandlerAs<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
      break;
    case AfxSig_b_HELPINFO:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(HELPINFO*)>(pfn))(reinterpret_cast<HELPINFO*>(lParam));
      break;
    case AfxSig_l_pt:
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)(CPoint)>(pfn))(point);
      break;
    case AfxSig_h_D_W_u:
      lResult = reinterpret_cast<LRESULT>((this->*AfxHandlerAs<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
          CDC::FromHandle(ctl->hDC), FromHandle(ctl->hWnd), ctl->nCtlType));
      break;
    case AfxSig_b_b:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(BOOL)>(pfn))(static_cast<BOOL>(wParam));
      break;
    case AfxSig_v_b:
      (this->*AfxHandlerAs<void (CWnd::*)(BOOL)>(pfn))(static_cast<BOOL>(wParam));
      break;
    case AfxSig_v_b_u:
      (this->*AfxHandlerAs<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      break;
    // WM_ACTIVATE packs the new state in the low word and the minimised flag in the high word;
    // lParam names the other window.
    case AfxSig_v_u_W_b:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam), wnd(static_cast<WPARAM>(lParam)),
                                                                    HIWORD(wParam));
      break;
    case AfxSig_v_b_dw:
      (this->*AfxHandlerAs<void (CWnd::*)(BOOL, DWORD)>(pfn))(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
      break;
    case AfxSig_v_u_RECT:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, LPRECT)>(pfn))(static_cast<UINT>(wParam),
                                                               reinterpret_cast<LPRECT>(lParam));
      // The handler may have changed the sender's rectangle in place, and TRUE tells the system
      // that the message was processed.
      lResult = TRUE;
      break;
    case AfxSig_v_i_STYLE:
      (this->*AfxHandlerAs<void (CWnd::*)(int, LPSTYLESTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                     reinterpret_cast<LPSTYLESTRUCT>(lParam));
      break;
    // WM_MDIACTIVATE goes to both children with the same parameters, lParam being the one
    // activated. Comparing it with this window's handle tells the handler which side it is on.
    case AfxSig_v_b_W_W:
      (this->*AfxHandlerAs<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(pfn))(reinterpret_cast<HWND>(lParam) == m_hWnd,
                                                                     wnd(static_cast<WPARAM>(lParam)), wnd(wParam));
      break;
    case AfxSig_u_u_l:
      lResult = (this->*AfxHandlerAs<UINT (CWnd::*)(UINT, LPARAM)>(pfn))(static_cast<UINT>(wParam), lParam);
      break;
    case AfxSig_l_u_u_M:
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(
          LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
      break;
    // The low word is the submenu's position in its parent menu, the high word tells whether it is
    // the window menu.
    case AfxSig_v_M_u_b:
      (this->*AfxHandlerAs<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)),
                                                                     LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_v_M:
      (this->*AfxHandlerAs<void (CWnd::*)(CMenu*)>(pfn))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
      break;
    case AfxSig_v_u_u_hmenu:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam),
                                                                    reinterpret_cast<HMENU>(lParam));
      break;
    case AfxSig_v_i_DRAW:
      (this->*AfxHandlerAs<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                        reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      // TRUE tells the sender that the owner-drawn item has been dealt with; the handler itself
      // returns nothing.
      lResult = TRUE;
      break;
    case AfxSig_v_i_MEASURE:
      (this->*AfxHandlerAs<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_i_DELETE:
      (this->*AfxHandlerAs<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                          reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    // The handler's int is widened with its sign, so -1 for sorts before arrives intact.
    case AfxSig_i_i_COMPARE:
      lResult = (this->*AfxHandlerAs<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))(
          static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    // The low word is the key and the high word the caret position. The answer may be negative: -1
    // asks the list box for its default action, -2 for none.
    case AfxSig_i_u_LB_u:
      lResult = (this->*AfxHandlerAs<int (CWnd::*)(UINT, CListBox*, UINT)>(pfn))(
          LOWORD(wParam), reinterpret_cast<CListBox*>(wnd(static_cast<WPARAM>(lParam))), HIWORD(wParam));
      break;
    // lParam is zero when the window's own scroll bar is used. The position has just 16 bits here,
    // so a handler with a longer range must ask GetScrollInfo.
    case AfxSig_v_u_u_SB:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
          LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(wnd(static_cast<WPARAM>(lParam))));
      break;
    case AfxSig_b_W_COPYDATA:
      lResult = (this->*AfxHandlerAs<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(pfn))(
          wnd(wParam), reinterpret_cast<COPYDATASTRUCT*>(lParam));
      break;
    case AfxSig_l_D_u:
      lResult = (this->*AfxHandlerAs<LRESULT (CWnd::*)(CDC*, UINT)>(pfn))(
          CDC::FromHandle(reinterpret_cast<HDC>(wParam)), static_cast<UINT>(lParam));
      break;
    case AfxSig_v_HDROP:
      (this->*AfxHandlerAs<void (CWnd::*)(HDROP)>(pfn))(reinterpret_cast<HDROP>(wParam));
      break;
    case AfxSig_v_u_W:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, CWnd*)>(pfn))(static_cast<UINT>(wParam),
                                                              wnd(static_cast<WPARAM>(lParam)));
      break;

    // Reflected messages.
    case AfxSig_h_D_u: {
      HBRUSH hbr = (this->*AfxHandlerAs<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle(ctl->hDC), ctl->nCtlType);
      // No brush: the parent chooses the colours after all.
      if (hbr == nullptr) return FALSE;
      lResult = reinterpret_cast<LRESULT>(hbr);
      break;
    }
    // The reflected forms carry no control ID, because the receiver is the control itself.
    case AfxSig_v_DRAW:
      (this->*AfxHandlerAs<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pfn))(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_MEASURE:
      (this->*AfxHandlerAs<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pfn))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_v_DELETE:
      (this->*AfxHandlerAs<void (CWnd::*)(LPDELETEITEMSTRUCT)>(pfn))(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      lResult = TRUE;
      break;
    case AfxSig_i_COMPARE:
      lResult =
          (this->*AfxHandlerAs<int (CWnd::*)(LPCOMPAREITEMSTRUCT)>(pfn))(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      break;
    case AfxSig_i_u_u:
      lResult = (this->*AfxHandlerAs<int (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
      break;
    // The scroll bar argument is missing for the same reason: the object called is the scroll bar.
    case AfxSig_v_u_u_scroll:
      (this->*AfxHandlerAs<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
      break;
    default:
      // Command signatures under a window message: not ours to call.
      return FALSE;
  }
  // A handler has run, so its result stands even when it is 0, and the default procedure is not
  // called by WindowProc.
  return TRUE;
}
