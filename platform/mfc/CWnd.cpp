/*
 * Joins CWnd objects to window handles through a map that belongs to the thread: a permanent entry
 * is an object that was attached, a temporary one a wrapper made on demand. A window gets its
 * object through CreateEx, SubclassWindow or a plain Attach. When it dies, OnNcDestroy gives back
 * the old window procedure, detaches the object and calls PostNcDestroy last, since the object may
 * delete itself there. Default works on the message kept in the thread state. The other methods
 * mostly wrap Win32 calls on m_hWnd and turn the handles they get into objects with FromHandle.
 */
#include "platform/mfc/CWnd.h"

#include <utility>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CHandleMap.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CRgn.h"
#include "platform/mfc/CWinThread.h"
#include "platform/mfc/WindowClasses.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace {

// Sets m_hWnd directly instead of calling Attach, which would enter the wrapper in the map as
// permanent.
CWnd* CreateTemporaryWnd(HWND hWnd) {
  auto* pWnd = new CWnd;
  pWnd->m_hWnd = hWnd;
  return pWnd;
}

void DeleteTemporaryWnd(CWnd* pWnd) {
  // With the handle cleared, the destructor finds nothing permanent and leaves the real window
  // alone.
  pWnd->m_hWnd = nullptr;
  delete pWnd;
}

// The result can be null and is tested by its users; Detach need not, because IsPermanent has
// already found the map by then.
CHandleMap<CWnd, HWND>* WindowMap() { return AfxThreadHandleMap<CWnd, HWND>(CreateTemporaryWnd, DeleteTemporaryWnd); }

// The insert-after markers hold values that are no windows.
bool IsInsertAfterMarker(HWND hWnd) { return hWnd == HWND_BOTTOM || hWnd == HWND_TOPMOST || hWnd == HWND_NOTOPMOST; }

// Compares the map's entry with pWnd itself, because a temporary object can carry the same handle
// value. HWND_TOP needs no place among the markers: it is null and fails the handle test.
bool IsPermanent(const CWnd* pWnd) {
  if (IsInsertAfterMarker(pWnd->m_hWnd)) return false;
  CHandleMap<CWnd, HWND>* pMap = WindowMap();
  return pMap != nullptr && pWnd->m_hWnd != nullptr && pMap->LookupPermanent(pWnd->m_hWnd) == pWnd;
}

}  // namespace

// Each thread gets its own state, built on its first call here and gone when the thread ends, so
// the pointer must not be kept for another thread.
AFX_THREAD_STATE* AFXAPI AfxGetThreadState() {
  thread_local AFX_THREAD_STATE state;
  return &state;
}

HWND AFXAPI AfxGetSafeHwnd(const CWnd* pWnd) { return pWnd == nullptr ? nullptr : pWnd->m_hWnd; }

CWnd::CWnd()
    : m_hWnd(nullptr), m_hWndOwner(nullptr), m_pStdObject(nullptr), m_pAccessibleProxy(nullptr), m_pfnSuper(nullptr) {}

CWnd::CWnd(HWND hWnd)
    : m_hWnd(hWnd), m_hWndOwner(nullptr), m_pStdObject(nullptr), m_pAccessibleProxy(nullptr), m_pfnSuper(nullptr) {}

// Derived parts are already destroyed here, so virtual calls reach CWnd's own versions. A derived
// class that needs its overrides while the window closes must destroy the window in its own
// destructor.
CWnd::~CWnd() {
  // A window still joined to its object goes with it; temporary objects
  // and the insert-after markers never own theirs.
  if (IsPermanent(this) || m_pCtrlSite != nullptr) DestroyWindow();
  ReleaseControlContainer();
  ReleaseAccessibleObjects();
}

// May hand out a temporary wrapper, which DeleteTempMap frees during idle work. Use the pointer at
// once and store the HWND instead if it is needed later.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  CHandleMap<CWnd, HWND>* pMap = WindowMap();
  return pMap == nullptr ? nullptr : pMap->FromHandle(hWnd);
}

// Makes no wrapper: null means that no object of this thread is attached to the handle.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  CHandleMap<CWnd, HWND>* pMap = WindowMap();
  return pMap == nullptr || hWnd == nullptr ? nullptr : pMap->LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap() {
  if (CHandleMap<CWnd, HWND>* pMap = WindowMap()) pMap->DeleteTemp();
}

// Keeps the pairing one to one: an object that already has a window and a handle that already has
// a permanent object are both refused.
BOOL CWnd::Attach(HWND hWndNew) {
  CHandleMap<CWnd, HWND>* pMap = WindowMap();
  if (hWndNew == nullptr || m_hWnd != nullptr || pMap == nullptr || pMap->LookupPermanent(hWndNew) != nullptr)
    return FALSE;
  // A temporary object for the handle would be stale from now on.
  if (CWnd* pTemporary = pMap->LookupTemporary(hWndNew)) {
    pMap->RemoveHandle(hWndNew);
    DeleteTemporaryWnd(pTemporary);
  }
  pMap->SetPermanent(hWndNew, this);
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  // Asked while m_hWnd is still set, because the lookup goes by handle. Temporary objects and
  // markers leave the map untouched.
  if (IsPermanent(this)) WindowMap()->RemoveHandle(hWnd);
  m_hWnd = nullptr;
  return hWnd;
}

// Callers both read and write the previous window procedure through this pointer.
WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

void CWnd::PreSubclassWindow() {}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  // A window already running AfxWndProc is refused; otherwise our own procedure would be saved as
  // the one to fall back on.
  if (!::IsWindow(hWnd) || reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == AfxWndProc)
    return FALSE;
  // Attached before the procedure is swapped, so the object is in the map when messages start to
  // come through AfxWndProc.
  if (!Attach(hWnd)) return FALSE;
  // An override can already use m_hWnd here, while messages still go to the old procedure.
  PreSubclassWindow();
  WNDPROC* lplpfn = GetSuperWndProcAddr();
  auto oldWndProc =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc())));
  // A procedure already stored in the slot is kept; only an empty slot takes the old one.
  if (*lplpfn == nullptr) *lplpfn = oldWndProc;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, nID);
  return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
  // The slot is emptied after use, so that a later SubclassWindow can store a fresh procedure in
  // it.
  WNDPROC* lplpfn = GetSuperWndProcAddr();
  ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*lplpfn));
  *lplpfn = nullptr;
  // Comes last because restoring the procedure needs m_hWnd. The window lives on, and its handle
  // passes to the caller.
  return Detach();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
  // Create makes child windows only; top-level windows use CreateEx.
  if (pParentWnd == nullptr || (dwStyle & WS_POPUP) != 0) return FALSE;
  // CreateEx takes a size, not corners: left 10 and right 110 give a width of 100. The ID travels
  // in the menu argument, which Windows reads as the control ID of a child window.
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  // Without WS_CHILD in dwStyle, Windows takes the ID argument as a menu handle, so a top-level
  // window normally passes 0.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  // PostNcDestroy is not called on this failure, unlike those below: the object still has its
  // earlier window.
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCT cs = {};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle;
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;

  // PreCreateWindow may change any field, which is why the creation below reads everything from cs
  // and not from the parameters. A refusal still ends in PostNcDestroy, so an object that deletes
  // itself there must not be used after FALSE.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // Set right before the creation, so that the object is waiting when the new window gets its
  // first message.
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                               cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // The hook is still set when the system refused before the first message;
  // the object then never saw its window and is finished with here.
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  // Tests the local handle and no member, since PostNcDestroy may have deleted the object.
  return hWnd != nullptr;
}

// Supplies the default class only when none is named; an override can refuse the creation by
// returning FALSE.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = AfxDefaultWndClass();
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  // A control's window goes when the control closes.
  if (m_pCtrlSite != nullptr) return DestroyControl();
  if (m_hWnd == nullptr) return FALSE;
  // The handle and the permanence are read beforehand, because WM_NCDESTROY clears m_hWnd and may
  // delete the object during the call. If the system refuses, a permanent object stays attached.
  HWND hWndOrig = m_hWnd;
  const bool bPermanent = IsPermanent(this);
  const BOOL bResult = ::DestroyWindow(hWndOrig);
  // A window that ran through our procedure was detached by WM_NCDESTROY,
  // and its object may be deleted by now: only the map is asked. A window
  // that was attached without being subclassed, and any temporary object,
  // still holds the dead handle.
  if (!bPermanent || (bResult && FromHandlePermanent(hWndOrig) == this)) Detach();
  return bResult;
}

// The final call on an object whose window is gone or was never made. An override may delete the
// object, so the callers here touch no member afterwards.
void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy() {
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr && pThread->m_pMainWnd == this) {
    // The main window ends the thread's message loop with it.
    ::PostQuitMessage(0);
    pThread->m_pMainWnd = nullptr;
  }
  ReleaseAccessibleObjects();
  // Read before Default, because the previous procedure may change the window's procedure while it
  // handles the message; the comparison below then leaves that change in place.
  auto pfnWndProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC));
  Default();
  // Gives the window back its own procedure unless someone subclassed it
  // after us in the meantime.
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC)) == pfnWndProc) {
    WNDPROC pfnSuper = *GetSuperWndProcAddr();
    if (pfnSuper != nullptr) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
  }
  // The lines above still need m_hWnd, so the detach waits until here. PostNcDestroy must follow
  // it, as nothing may use the object after that.
  Detach();
  PostNcDestroy();
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) {
  DWORD dwExStyle = GetExStyle();
  // With adjustBorder the rectangle does not grow by the sunken client edge. The menu argument
  // below is FALSE, so no room is added for a menu bar either.
  if (nAdjustType == adjustBorder) dwExStyle &= ~WS_EX_CLIENTEDGE;
  ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  const auto dwStyle = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_STYLE));
  // Removal comes first, so a bit named in both masks ends up set: style 5 with remove 4 and add 6
  // gives 1, then 7.
  const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
  // FALSE means that nothing had to change, not that the call failed.
  if (dwStyle == dwNewStyle) return FALSE;
  ::SetWindowLongPtr(hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNewStyle));
  // Windows caches frame data, so a change to the border needs SWP_FRAMECHANGED in nFlags to show.
  // Size, place, order and activation stay as they are.
  if (nFlags != 0)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  const auto dwStyle = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_EXSTYLE));
  const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
  // As in ModifyStyle, FALSE reports an unchanged style, and then no SetWindowPos is sent.
  if (dwStyle == dwNewStyle) return FALSE;
  ::SetWindowLongPtr(hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(dwNewStyle));
  if (nFlags != 0)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

CWnd* CWnd::GetOwner() const {
  if (m_hWndOwner != nullptr) return FromHandle(m_hWndOwner);
  // Reached when no owner was set on the object: a popup gives its real owner, while a child
  // window has none and gives its parent.
  return FromHandle(::GetWindow(m_hWnd, GW_OWNER) != nullptr ? ::GetWindow(m_hWnd, GW_OWNER) : ::GetParent(m_hWnd));
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop) {
  HWND hWnd = AfxGetSafeHwnd(pParent);
  if (hWnd == nullptr) hWnd = AfxGetSafeHwnd(AfxGetMainWnd());
  // A popup cannot be owned by a child window.
  while (hWnd != nullptr && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0) hWnd = ::GetParent(hWnd);
  // GetParent returns the owner of a popup, so this climb can end above hWnd, at the window
  // heading the whole chain.
  HWND hWndTop = hWnd;
  for (HWND hWndT = hWnd; hWndT != nullptr; hWndT = ::GetParent(hWndT)) hWndTop = hWndT;
  // Only a defaulted owner moves on to its last active popup, so that a new dialog appears above
  // one already open. An explicit parent is respected.
  if (pParent == nullptr && hWnd != nullptr) hWnd = ::GetLastActivePopup(hWnd);
  // The caller re-enables the disabled top-level window when its modal
  // window is done.
  if (pWndTop != nullptr) {
    *pWndTop = nullptr;
    // A window that was already disabled, or that is itself the returned owner, is left alone.
    // *pWndTop therefore names a window only if this call disabled it.
    if (hWndTop != nullptr && ::IsWindowEnabled(hWndTop) && hWndTop != hWnd) {
      *pWndTop = hWndTop;
      ::EnableWindow(hWndTop, FALSE);
    }
  }
  return FromHandle(hWnd);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (lpszString == nullptr) lpszString = _T("");
  CString current;
  GetWindowText(current);
  // Equal text is not set again, which spares the window a needless repaint. A null string counts
  // as empty.
  if (current != lpszString) ::SetWindowText(m_hWnd, lpszString);
}

void CWnd::GetWindowText(CString& rString) const {
  // The length leaves out the terminator: 5 characters need a copy limit of 6. It may also exceed
  // the real length, which ReleaseBuffer corrects by looking for the terminator.
  const int nLength = ::GetWindowTextLength(m_hWnd);
  ::GetWindowText(m_hWnd, rString.GetBufferSetLength(nLength), nLength + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  // Emptied first, so a missing control gives an empty string along with the 0.
  rString.Empty();
  HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
  if (hWndItem == nullptr) return 0;
  const int nLength = ::GetWindowTextLength(hWndItem);
  ::GetWindowText(hWndItem, rString.GetBufferSetLength(nLength), nLength + 1);
  rString.ReleaseBuffer();
  return rString.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

// Null takes the menu off the window. The menu that was there is not destroyed by this call and
// remains someone's to free.
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu != nullptr ? pMenu->m_hMenu : nullptr); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

// Besides a real window, pWndInsertAfter can be wndTop, wndBottom and the like, whose m_hWnd holds
// the HWND_ constant. Null has the same value as HWND_TOP.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  return ::SetWindowPos(m_hWnd, AfxGetSafeHwnd(pWndInsertAfter), x, y, cx, cy, nFlags);
}

// A mirrored window maps the corners to the other sides; the rectangle is
// given back with its left still the smaller x.
void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
  // In a mirrored window whose client origin lies at screen x 500, client 0 to 100 maps to 500 and
  // 400; the swap gives 400 to 500.
  if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) std::swap(lpRect->left, lpRect->right);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
  if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) std::swap(lpRect->left, lpRect->right);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  HWND hWndCenter = AfxGetSafeHwnd(pAlternateOwner);
  const bool bChild = (GetStyle() & WS_CHILD) != 0;
  // Without an alternate, a child is centred in its parent and a top-level window over its owner,
  // which may be null.
  if (hWndCenter == nullptr) hWndCenter = bChild ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);

  CRect rectWindow;
  GetWindowRect(&rectWindow);
  CRect rectArea;
  CRect rectCenter;
  if (bChild) {
    // A child is placed in its parent's client coordinates, so both rectangles are brought into
    // that space. The other branch stays in screen coordinates.
    HWND hWndParent = ::GetParent(m_hWnd);
    ::GetClientRect(hWndParent, &rectArea);
    ::GetClientRect(hWndCenter, &rectCenter);
    ::MapWindowPoints(hWndCenter, hWndParent, reinterpret_cast<LPPOINT>(&rectCenter), 2);
  } else {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(MONITORINFO);
    ::GetMonitorInfo(::MonitorFromWindow(hWndCenter != nullptr ? hWndCenter : m_hWnd, MONITOR_DEFAULTTOPRIMARY),
                     &monitor);
    // The work area leaves out the taskbar. It also stands in for an owner that is hidden or
    // minimized and so has no useful position.
    rectArea = monitor.rcWork;
    if (hWndCenter != nullptr && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
      ::GetWindowRect(hWndCenter, &rectCenter);
    else
      rectCenter = rectArea;
  }

  // A centre rectangle from 100 to 500 has its middle at 300; a window 200 wide then starts at
  // 200.
  int xLeft = (rectCenter.left + rectCenter.right) / 2 - rectWindow.Width() / 2;
  int yTop = (rectCenter.top + rectCenter.bottom) / 2 - rectWindow.Height() / 2;
  // Keeps the window inside the area it is centred in.
  if (xLeft + rectWindow.Width() > rectArea.right) xLeft = rectArea.right - rectWindow.Width();
  // The left edge is checked after the right, so it wins when the window is too wide: 1200 in an
  // area from 0 to 1000 goes from -100 to -200, then to 0.
  if (xLeft < rectArea.left) xLeft = rectArea.left;
  if (yTop + rectWindow.Height() > rectArea.bottom) yTop = rectArea.bottom - rectWindow.Height();
  if (yTop < rectArea.top) yTop = rectArea.top;
  SetWindowPos(nullptr, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::CheckAutoCenter() { return TRUE; }

// Climbs only while the window is a child, so it stops at the first top-level window or popup and
// does not go on to that window's owner.
CWnd* CWnd::GetParentOwner() const {
  HWND hWnd = m_hWnd;
  while (hWnd != nullptr && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
    HWND hWndParent = ::GetParent(hWnd);
    if (hWndParent == nullptr) break;
    hWnd = hWndParent;
  }
  return FromHandle(hWnd);
}

// Does not stop at a popup as GetParentOwner does: GetParent yields a popup's owner, and the climb
// continues from there.
CWnd* CWnd::GetTopLevelParent() const {
  if (m_hWnd == nullptr) return nullptr;
  HWND hWndParent = m_hWnd;
  for (HWND hWndT = ::GetParent(hWndParent); hWndT != nullptr; hWndT = ::GetParent(hWndT)) hWndParent = hWndT;
  return FromHandle(hWndParent);
}

// Follows owner links alone. A child window has no owner and so is its own answer.
CWnd* CWnd::GetTopLevelOwner() const {
  if (m_hWnd == nullptr) return nullptr;
  HWND hWndOwner = m_hWnd;
  for (HWND hWndT = ::GetWindow(hWndOwner, GW_OWNER); hWndT != nullptr; hWndT = ::GetWindow(hWndT, GW_OWNER))
    hWndOwner = hWndT;
  return FromHandle(hWndOwner);
}

namespace {

// Breadth-first over the direct children, then depth-first; a child with
// the id of its own parent wins over that parent.
CWnd* FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm) {
  if (HWND hWndChild = ::GetDlgItem(hWnd, nID)) {
    if (::GetTopWindow(hWndChild) != nullptr) {
      if (CWnd* pWnd = FindDescendant(hWndChild, nID, bOnlyPerm)) return pWnd;
    }
    if (!bOnlyPerm) return CWnd::FromHandle(hWndChild);
    // When only permanent objects count, a child without one is no answer, and the search goes on
    // through the other branches.
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild)) return pWnd;
  }
  for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    if (CWnd* pWnd = FindDescendant(hWndChild, nID, bOnlyPerm)) return pWnd;
  }
  return nullptr;
}

}  // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const { return FindDescendant(m_hWnd, nID, bOnlyPerm); }

// The CDC only wraps the handle, so the DC must be given back with ReleaseDC, as must those of
// GetWindowDC and GetDCEx.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }

CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags) {
  return CDC::FromHandle(::GetDCEx(m_hWnd, static_cast<HRGN>(prgnClip->GetSafeHandle()), flags));
}

int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->m_hDC); }

// Belongs in a WM_PAINT handler and must be matched by EndPaint with the same structure.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
  ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

void CWnd::ValidateRgn(CRgn* pRgn) { ::ValidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle())); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
  return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

// Windows copies the update region into pRgn, which must therefore already hold a region.
int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase) {
  return ::GetUpdateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const {
  ::SendMessage(m_hWnd, WM_PRINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), dwFlags);
}

// Asks for the client area alone, whereas WM_PRINT can take in the frame and the children, as
// dwFlags says.
void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const {
  ::SendMessage(m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), dwFlags);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags) {
  return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, static_cast<HRGN>(prgnUpdate->GetSafeHandle()),
                          lpRectUpdate, flags);
}

void PASCAL CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                           BOOL bOnlyPerm) {
  for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    if (bOnlyPerm) {
      // Straight to the object, as a message it sent itself.
      if (CWnd* pWnd = FromHandlePermanent(hWndChild)) AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
    } else {
      ::SendMessage(hWndChild, message, wParam, lParam);
    }
    // Goes deeper even when the child itself was passed over for lack of a permanent object, since
    // its own children may have one.
    if (bDeep && ::GetTopWindow(hWndChild) != nullptr)
      SendMessageToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
  }
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
  SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

const MSG* PASCAL CWnd::GetCurrentMessage() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  pState->m_lastSentMsg.time = ::GetMessageTime();
  const DWORD position = ::GetMessagePos();
  // The casts through short keep the sign: on a monitor left of the primary one, a low word of
  // 65526 means x = -10.
  pState->m_lastSentMsg.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  return &pState->m_lastSentMsg;
}

// Resends the message as it was stored, so a handler that changed its own argument copies does not
// affect what DefWindowProc receives.
LRESULT CWnd::Default() {
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  if (lpszCaption == nullptr) lpszCaption = AfxGetAppName();
  return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept) {
  if (bAccept)
    ModifyStyleEx(0, WS_EX_ACCEPTFILES);
  else
    ModifyStyleEx(WS_EX_ACCEPTFILES, 0);
}

// FALSE lets the message go on: tooltips only watch it, and CWinThread::PreTranslateMessage then
// asks the next window up.
BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
  if (m_bToolTipsEnabled) FilterToolTipMessage(pMsg);
  return FALSE;
}

size_t PASCAL CWnd::GetHandleMapCount() {
  CHandleMap<CWnd, HWND>* pMap = WindowMap();
  // Temporary wrappers count too, so the figure can drop after DeleteTempMap with no window
  // closed.
  return pMap == nullptr ? 0 : pMap->GetPermanentCount() + pMap->GetTemporaryCount();
}
