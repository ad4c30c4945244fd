/*
 * Gives an owner window the current look: standard child controls are taken over by library
 * controls, their colours are answered here, and glass margins are extended into the client area.
 * EnableVisualManagerStyle records the control objects it attaches in m_arSubclassedCtrls, and
 * OnDestroy must release them, since the destructor does not. EnableAero works from the stored
 * margins and switches the style on when it needs to. Before the owner has a window, settings are
 * only stored and no child is touched.
 */
#include "ui/controls/CDovoDlgImpl.h"

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/CDovoProgressCtrl.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/foundation/CDovoControlsLayout.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

CString WindowClassName(HWND hWnd) {
  TCHAR name[256] = {};
  ::GetClassName(hWnd, name, 255);
  return name;
}

BOOL ListHolds(const CList<UINT, UINT>* ids, UINT id) { return ids != nullptr && ids->Find(id) != nullptr; }

// The library control that takes over a child of the window class given.
CWnd* CreateReskinnedControl(const CString& className, DWORD style) {
  if (className == _T("Static")) return new CDovoStatic;
  if (className == _T("Button")) {
    // The low four bits hold the button type: a group box is 7 and gets its own class, while a
    // push button (0) or check box (2) becomes a CDovoButton.
    if ((style & 0xF) == BS_GROUPBOX) return new CDovoGroup;
    return new CDovoButton;
  }
  if (className == _T("msctls_progress32")) return new CDovoProgressCtrl;
  if (className == _T("msctls_trackbar32")) return new CDovoSliderCtrl;
  if (className == _T("Edit")) return new CDovoEdit;
  if (className == _T("ComboBox")) return new CDovoComboBox;
  if (className == _T("ScrollBar")) return new CDovoScrollBar;
  if (className == _T("msctls_updown32")) return new CDovoSpinButtonCtrl;
  return nullptr;
}

HBRUSH StockBrush(int brush) { return static_cast<HBRUSH>(::GetStockObject(brush)); }

void RedrawAll(CWnd& wnd) {
  if (wnd.IsWindowVisible())
    wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace

CDovoDlgImpl::CDovoDlgImpl(CWnd& owner) : m_owner(owner) {}

// Re-skinned controls are not freed here; OnDestroy must have run first, while their windows still
// existed.
CDovoDlgImpl::~CDovoDlgImpl() {
  while (!m_lstCaptionSysButtons.IsEmpty()) delete m_lstCaptionSysButtons.RemoveHead();
  delete m_pLayout;
  delete m_pShadow;
}

// Can be called again: a child that already has a permanent CWnd is not subclassed twice, it just
// gets the mode message. Turning the style off leaves the library controls attached and tells them
// the new mode.
void CDovoDlgImpl::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea, const CList<UINT, UINT>* skippedIds) {
  m_bVisualManagerStyle = enable;
  m_bVisualManagerNCArea = nonClientArea;
  // Kept even before the window exists, so that ids given at construction
  // still hold when the owner re-skins its controls.
  if (m_lstNonSubclassedItems.IsEmpty() && skippedIds != nullptr) {
    // The first non-empty list stays. Ids from a later call are skipped in the loop below for that
    // call only, and OnCtlColor, which reads the stored list, does not see them.
    for (POSITION pos = skippedIds->GetHeadPosition(); pos != nullptr;) {
      m_lstNonSubclassedItems.AddTail(skippedIds->GetNext(pos));
    }
  }
  const HWND hOwner = m_owner.GetSafeHwnd();
  if (hOwner == nullptr) return;

  for (HWND hChild = ::GetWindow(hOwner, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(hChild));
    if (ListHolds(skippedIds, id) || ListHolds(&m_lstNonSubclassedItems, id)) continue;
    CWnd* pExisting = CWnd::FromHandlePermanent(hChild);
    if (auto* pButton = dynamic_cast<CDovoButton*>(pExisting)) pButton->m_bVisualManagerStyle = enable;
    // MFC maps one permanent object to a handle, so a child that already has one must not be given
    // a second.
    if (enable && pExisting == nullptr) {
      const CString className = WindowClassName(hChild);
      if (m_lstNonSubclassedClasses.Find(className) != nullptr) continue;
      if (CWnd* pControl = CreateReskinnedControl(className, static_cast<DWORD>(::GetWindowLong(hChild, GWL_STYLE)))) {
        if (pControl->SubclassWindow(hChild)) {
          m_arSubclassedCtrls.Add(pControl);
        } else {
          delete pControl;
        }
      }
    }
    ::SendMessage(hChild, DOVO_WM_ONSETCONTROLVMMODE, enable, 0);
  }
  // This comes after the loop because the frame code reads the flags set above and passes the look
  // change on to the children, new control objects included.
  OnChangeVisualManager();
  RedrawAll(m_owner);
}

BOOL CDovoDlgImpl::IsWhiteBackground() const {
  // Worked out on each call, so a change of theme or contrast takes effect without touching the
  // stored flag.
  return m_bIsWhiteBackground && !dovoGlobalData.IsHighContrast() && !CDovoVisualManager::GetInstance()->IsDarkTheme();
}

// Picks brushes for statics and for buttons that ask with the static colour type; every other case
// returns null, meaning no brush was chosen here. Skipped ids count only while the style is on,
// skipped classes either way.
HBRUSH CDovoDlgImpl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (pWnd == nullptr) return nullptr;
  if (m_bVisualManagerStyle && ListHolds(&m_lstNonSubclassedItems, static_cast<UINT>(pWnd->GetDlgCtrlID()))) {
    return nullptr;
  }
  if (nCtlColor != CTLCOLOR_STATIC) return nullptr;
  const CString className = WindowClassName(pWnd->GetSafeHwnd());
  if (m_lstNonSubclassedClasses.Find(className) != nullptr) return nullptr;

  const DWORD style = pWnd->GetStyle();
  const BOOL white = IsWhiteBackground();
  const auto lookBrush = [this]() -> HBRUSH {
    return static_cast<HBRUSH>(CDovoVisualManager::GetInstance()->GetDlgBackBrush(&m_owner).GetSafeHandle());
  };
  if (className == _T("Static")) {
    pDC->SetBkMode(TRANSPARENT);
    if (m_bVisualManagerStyle) pDC->SetTextColor(dovoGlobalData.m_colorBarText);
    // Icons, simple texts and black frames (types ending in binary 11) paint
    // over their whole rectangle, so they keep a real background.
    if (m_bTransparentStaticCtrls && (style & 3) != 3) return StockBrush(NULL_BRUSH);
    return white ? StockBrush(WHITE_BRUSH) : lookBrush();
  }
  if (className == _T("Button")) {
    // The low three bits are zero for a plain push button, which falls through to the lines below;
    // a check box (2) or radio button (4) takes the look's brush here.
    if ((style & 7) != 0 && m_bVisualManagerStyle) {
      pDC->SetTextColor(dovoGlobalData.m_colorBarText);
      pDC->SetBkMode(TRANSPARENT);
      return lookBrush();
    }
    if ((style & 2) == 0) pDC->SetBkMode(TRANSPARENT);
    return white ? StockBrush(WHITE_BRUSH) : StockBrush(NULL_BRUSH);
  }
  return nullptr;
}

// Bands are in client coordinates and overlap at the corners. In a 300 by 200 client area, a left
// margin of 10 and a top margin of 20 give (0,0,10,200) and (0,0,300,20), so the corner lies in
// both. Neither the black fill nor the overlap test minds.
std::vector<CRect> CDovoDlgImpl::GetAeroBands() const {
  std::vector<CRect> bands;
  CRect client;
  m_owner.GetClientRect(client);
  const MARGINS& margins = m_AeroMargins;
  if (margins.cxLeftWidth != 0)
    bands.emplace_back(client.left, client.top, client.left + margins.cxLeftWidth, client.bottom);
  if (margins.cxRightWidth != 0) {
    bands.emplace_back(client.right - margins.cxRightWidth, client.top, client.right, client.bottom);
  }
  if (margins.cyTopHeight != 0)
    bands.emplace_back(client.left, client.top, client.right, client.top + margins.cyTopHeight);
  if (margins.cyBottomHeight != 0) {
    bands.emplace_back(client.left, client.bottom - margins.cyBottomHeight, client.right, client.bottom);
  }
  return bands;
}

BOOL CDovoDlgImpl::EnableAero(const MARGINS& margins) {
  m_AeroMargins = margins;
  if (HasAeroMargins() && !m_bVisualManagerStyle) EnableVisualManagerStyle(TRUE, FALSE);
  const HWND hOwner = m_owner.GetSafeHwnd();
  // TRUE here means the margins were stored, not that glass was applied.
  if (hOwner == nullptr) return TRUE;

  const BOOL result = dovoGlobalData.DwmExtendFrameIntoClientArea(hOwner, &m_AeroMargins);
  std::vector<CRect> bands;
  // With composition off or all margins zero the list stays empty, so each child is told FALSE,
  // including one that was on glass before.
  if (dovoGlobalData.DwmIsCompositionEnabled() && HasAeroMargins()) bands = GetAeroBands();
  for (HWND hChild = ::GetWindow(hOwner, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    CRect rectChild;
    ::GetWindowRect(hChild, rectChild);
    ::MapWindowPoints(nullptr, hOwner, reinterpret_cast<LPPOINT>(&rectChild), 2);
    BOOL onGlass = FALSE;
    for (const CRect& band : bands) {
      CRect overlap;
      if (overlap.IntersectRect(band, rectChild)) {
        onGlass = TRUE;
        break;
      }
    }
    ::SendMessage(hChild, DOVO_WM_ONSETCONTROLAERO, onGlass, 0);
  }
  RedrawAll(m_owner);
  return result;
}

BOOL CDovoDlgImpl::HasAeroMargins() const {
  return m_AeroMargins.cxLeftWidth != 0 || m_AeroMargins.cxRightWidth != 0 || m_AeroMargins.cyTopHeight != 0 ||
         m_AeroMargins.cyBottomHeight != 0;
}

// Black is what the glass shows through.
void CDovoDlgImpl::ClearAeroAreas(CDC* pDC) {
  if (!HasAeroMargins() || m_owner.GetSafeHwnd() == nullptr || !dovoGlobalData.DwmIsCompositionEnabled()) return;
  for (const CRect& band : GetAeroBands()) pDC->FillSolidRect(band, RGB(0, 0, 0));
}

void CDovoDlgImpl::OnDWMCompositionChanged() {
  if (m_owner.GetSafeHwnd() == nullptr) return;
  OnChangeVisualManager();
  // The extended frame must be applied again after composition is switched. The argument is
  // m_AeroMargins itself, so EnableAero just assigns it to itself.
  if (HasAeroMargins()) EnableAero(m_AeroMargins);
  m_owner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDovoDlgImpl::EnableBackstageMode() {
  m_bBackstageMode = TRUE;
  m_bTransparentStaticCtrls = FALSE;
  m_bIsWhiteBackground = CDovoVisualManager::GetInstance()->IsWhiteBackgroundAllowed();
  const HWND hOwner = m_owner.GetSafeHwnd();
  if (hOwner == nullptr) return;
  for (HWND hChild = ::GetWindow(hOwner, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    ::SendMessage(hChild, DOVO_WM_ONSETCONTROLBACKSTAGEMODE, 0, 0);
  }
}

void CDovoDlgImpl::OnDestroy() {
  // The children outlive this message: each gets its own window procedure
  // back before its object goes, so no message reaches a deleted object.
  // One that was subclassed again after us cannot be unhooked and is
  // destroyed while its object is still whole.
  for (INT_PTR i = 0; i < m_arSubclassedCtrls.GetSize(); ++i) {
    CWnd* pControl = m_arSubclassedCtrls[i];
    if (pControl->GetSafeHwnd() != nullptr) {
      // SubclassWindow installs MFC's window procedure, so finding it still in place shows that no
      // later hook sits on top of ours.
      if (reinterpret_cast<WNDPROC>(::GetWindowLongPtr(pControl->GetSafeHwnd(), GWLP_WNDPROC)) == AfxGetAfxWndProc()) {
        pControl->UnsubclassWindow();
      } else {
        pControl->DestroyWindow();
      }
    }
    delete pControl;
  }
  m_arSubclassedCtrls.RemoveAll();
  ReleaseMenuHookOwnership();
  // Done during WM_DESTROY because a placement can be read only while the window exists.
  SavePlacement();
}
