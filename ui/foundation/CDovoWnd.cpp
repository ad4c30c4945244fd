/*
 * Handles the messages that the library's windows share and keeps the state they carry: the look
 * flag, the glass flag and the font. The two flags arrive through registered messages, and
 * InheritParentVisualStyle lets a window fetch the look flag from its parent instead. WM_GETOBJECT
 * must pass the library-wide switch and the class's own SupportsAccessibleObject before CWnd
 * answers it. The handlers store what they get, and only WM_SETFONT can repaint.
 */
#include "ui/foundation/CDovoWnd.h"

#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// The tablet's press-and-hold query, from the tablet headers.
const UINT kTabletQuerySystemGestureStatus = 0x02CC;
const LRESULT kTabletDisablePressAndHold = 1;

}  // namespace

IMPLEMENT_DYNCREATE(CDovoWnd, CWnd)

BEGIN_MESSAGE_MAP(CDovoWnd, CWnd)
ON_WM_STYLECHANGED()
ON_MESSAGE(WM_GETOBJECT, OnGetObject)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_MESSAGE(WM_GESTURE, OnGesture)
ON_MESSAGE(kTabletQuerySystemGestureStatus, OnTabletQuerySystemGestureStatus)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

CDovoWnd::CDovoWnd() {
  // CWnd's WM_GETOBJECT handler offers the window's own accessible object only while this flag is
  // set.
  m_bEnableActiveAccessibility = TRUE;
  m_pStdObject = nullptr;
}

// Clients in other processes that still hold the window's object are cut
// off before the object goes away.
CDovoWnd::~CDovoWnd() {
  if (m_pAccessibleProxy != nullptr) ::CoDisconnectObject(reinterpret_cast<IUnknown*>(m_pAccessibleProxy), 0);
}

// Calls OnFrameMove only when the right-to-left bit flips: going from 0 to WS_EX_LAYOUTRTL passes
// TRUE, while a change of WS_EX_TOPMOST alone calls nothing.
void CDovoWnd::OnStyleChanged(int styleType, LPSTYLESTRUCT style) {
  Default();
  if (styleType != GWL_EXSTYLE) return;
  const DWORD before = style->styleOld & WS_EX_LAYOUTRTL;
  const DWORD after = style->styleNew & WS_EX_LAYOUTRTL;
  if (before != after) OnFrameMove(after != 0);
}

// Off, the system answers with its own object for the window.
LRESULT CDovoWnd::OnGetObject(WPARAM wParam, LPARAM lParam) {
  if (!dovoGlobalData.m_accessibilitySupport || !SupportsAccessibleObject()) return 0;
  return CWnd::OnGetObject(wParam, lParam);
}

LRESULT CDovoWnd::OnSetControlVMMode(WPARAM wParam, LPARAM) {
  m_visualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

void CDovoWnd::InheritParentVisualStyle(CWnd* parent) {
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return;
  // The first matching type decides, and its FALSE is copied as well, so a flag set earlier can be
  // cleared here.
  if (const auto* dialog = dynamic_cast<const CDovoDialog*>(parent)) {
    m_visualManagerStyle = dialog->IsVisualManagerStyle();
  } else if (const auto* page = dynamic_cast<const CDovoPropertyPage*>(parent)) {
    m_visualManagerStyle = page->IsVisualManagerStyle();
  } else if (const auto* bar = dynamic_cast<const CDovoDialogBar*>(parent)) {
    m_visualManagerStyle = bar->IsVisualManagerStyle();
  }
}

LRESULT CDovoWnd::OnSetControlAero(WPARAM wParam, LPARAM) {
  m_onGlass = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoWnd::OnGesture(WPARAM wParam, LPARAM lParam) {
  if (ProcessGestureEvent(this, wParam, lParam)) return Default();
  return 0;
}

// Press and hold must not turn into a right click over the library's windows.
LRESULT CDovoWnd::OnTabletQuerySystemGestureStatus(WPARAM, LPARAM) { return kTabletDisablePressAndHold; }

LRESULT CDovoWnd::OnSetFont(WPARAM wParam, LPARAM lParam) {
  // Only the handle is kept, so the sender must keep the font alive while the window uses it.
  // Default is not called, which is why OnGetFont has to answer from this field.
  m_windowFont = reinterpret_cast<HFONT>(wParam);
  // The low word of lParam is the sender's redraw request.
  if (LOWORD(lParam) != 0) {
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
  }
  return 0;
}

LRESULT CDovoWnd::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_windowFont); }
