/*
 * Prepares, initialises and resizes the sheet, and passes its window messages on to the styling
 * helper m_Impl. SetLook and AddPage set up state that OnInitDialog relies on when it creates the
 * navigation control, applies the style and places the contents. Later, each library page reports
 * its activation through OnActivatePage, which selects the matching navigation item and then
 * places the page. Many handlers call both m_Impl and CPropertySheet, and the order of the two
 * calls differs between them.
 */
#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/foundation/CDovoControlsLayout.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CDovoPropertySheet, CPropertySheet)
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_WM_NCMOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_NCHITTEST()
ON_WM_NCCALCSIZE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_ERASEBKGND()
ON_WM_GETMINMAXINFO()
ON_WM_CTLCOLOR()
ON_WM_CREATE()
ON_WM_SHOWWINDOW()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_PAINT()
ON_WM_SYSCOMMAND()
ON_MESSAGE(kAfterActivateMessage, OnAfterActivate)
ON_MESSAGE(kRedrawButtonsMessage, OnRedrawButtons)
ON_MESSAGE(kFitToPageMessage, OnFitToPage)
ON_NOTIFY(TVN_SELCHANGEDW, kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_SELCHANGEDA, kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_GETDISPINFOW, kTreeId, OnTreeGetDispInfo)
ON_NOTIFY(TVN_GETDISPINFOA, kTreeId, OnTreeGetDispInfo)
ON_LBN_SELCHANGE(kListId, OnListSelChange)
ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, OnDWMCompositionChanged)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLBACKSTAGEMODE, OnSetBackstageMode)
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

constexpr UINT kBackGlyphs16Bitmap = 17112;

}  // namespace

CDovoPropertySheet::CDovoPropertySheet() = default;

CDovoPropertySheet::CDovoPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CDovoPropertySheet::CDovoPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

void CDovoPropertySheet::SetLook(PropSheetLook look, int navigationWidth, BOOL allowGlass) {
  m_look = look;
  m_navigationWidth = navigationWidth;
  m_allowGlass = allowGlass;
  m_headerInCaption = look == PropSheetLook_WizardOnGlass;
  // The platform reads this flag when it creates the sheet, so setting it on a live window would
  // not turn the sheet into a wizard.
  if (look == PropSheetLook_Wizard || look == PropSheetLook_WizardOnGlass) m_psh.dwFlags |= PSH_WIZARD;
  if (look != PropSheetLook_Tabs) EnableStackedTabs(FALSE);
  if (look == PropSheetLook_WizardOnGlass) {
    // The back button draws itself from the glyphs.
    m_Impl.m_lstNonSubclassedItems.AddTail(ID_WIZBACK);
    PrepareBackGlyphs();
  }
}

BOOL CDovoPropertySheet::IsLargeDisplay() {
  const double scale = dovoGlobalData.m_dpiScale > 0 ? dovoGlobalData.m_dpiScale : 1.0;
  const BOOL highContrast = dovoGlobalData.IsHighContrast();
  // All three conditions must hold. A scale of 1.25 in 32-bit colour passes; 1.0 does not, and
  // neither does an unset scale, which counts as 1.0.
  return scale >= 1.2 && dovoGlobalData.m_bitsPerPixel > 8 && !highContrast;
}

void CDovoPropertySheet::PrepareBackGlyphs() {
  CDovoLocalResource libraryResources;
  const BOOL large = IsLargeDisplay();
  const CSize glyph = large ? CSize(32, 32) : CSize(25, 25);
  m_backGlyphs.SetImageSize(glyph);
  m_backGlyphs16.SetImageSize(glyph);
  // The 16-colour glyphs stand on magenta.
  m_backGlyphs16.SetTransparentColor(RGB(255, 0, 255));
  m_backGlyphs16.Load(kBackGlyphs16Bitmap);
  m_backGlyphs.Load(CDovoVisualManager::GetInstance()->GetNavigationButtonsImageID(large));
  // The header is one and a half glyphs high in whole pixels: 25 gives 37 and 32 gives 48.
  m_headerHeight = glyph.cy * 3 / 2;
}

void CDovoPropertySheet::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea) {
  if (enable) EnableStackedTabs(FALSE);
  // The non-client area is styled only together with the rest, so disabling the style drops both.
  m_Impl.EnableVisualManagerStyle(enable, enable && nonClientArea);
  for (int i = 0; i < GetPageCount(); i++) {
    if (auto* page = dynamic_cast<CDovoPropertyPage*>(GetPage(i))) page->EnableVisualManagerStyle(enable);
  }
}

// The base class method is not virtual: a call through a CPropertySheet pointer bypasses this one,
// and the page is then neither styled nor given a navigation item here.
void CDovoPropertySheet::AddPage(CPropertyPage* pPage) {
  CPropertySheet::AddPage(pPage);
  if (auto* page = dynamic_cast<CDovoPropertyPage*>(pPage)) {
    page->EnableVisualManagerStyle(IsVisualManagerStyle());
    if (m_backstageMode) page->m_Impl.EnableBackstageMode();
  }
  if (GetSafeHwnd() != nullptr && (m_look != PropSheetLook_Tabs || IsVisualManagerStyle())) {
    // The base class has already appended a tab for the new page to the live sheet, so the last
    // tab's index is that of the page.
    AddNavigationItem(GetTabControl()->GetItemCount() - 1);
  }
}

void CDovoPropertySheet::OnActivatePage(CPropertyPage* pPage) {
  SyncNavigation(pPage);
  if (IsWizard()) {
    AdjustWizardPage(pPage);
  } else {
    PlaceChildSheetPage(pPage);
  }
}

BOOL CDovoPropertySheet::OnInitDialog() {
  // As the application's main window the sheet also sets the reading direction for the whole
  // library, before its own controls are initialised.
  if (AfxGetMainWnd() == this) {
    dovoGlobalData.m_layoutRTL = GetExStyle() & WS_EX_LAYOUTRTL;
    CDovoToolBarImages::EnableRTL(dovoGlobalData.m_layoutRTL != 0);
  }
  const BOOL result = CPropertySheet::OnInitDialog();
  const DWORD style = GetStyle();
  m_Impl.m_bHadBorder = (style & WS_BORDER) == WS_BORDER;
  // WS_CAPTION consists of two bits, one of them WS_BORDER, so the full mask is compared; a plain
  // border must not count as a caption.
  m_Impl.m_bHadCaption = (style & WS_CAPTION) == WS_CAPTION;
  m_isChild = (style & WS_CHILD) != 0;
  CWnd* navigation = CreateNavigationControl();
  if (IsVisualManagerStyle()) {
    if ((m_psh.dwFlags & PSH_WIZARD97) != 0) m_Impl.m_lstNonSubclassedClasses.AddTail(_T("Static"));
    m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.m_bVisualManagerNCArea);
  }
  const BOOL classicWizard = (m_psh.dwFlags & PSH_WIZARD) != 0 && (m_psh.dwFlags & PSH_WIZARD97) == 0;
  // Set before the placement below, which has to make room for the line. A height that is already
  // set is kept.
  if (m_wizardLineHeight == 0 && classicWizard && IsVisualManagerStyle()) m_wizardLineHeight = 1;
  if (navigation != nullptr && navigation == &m_wndTab) {
    PlaceTabNavigation();
  } else if (navigation != nullptr) {
    PlaceNavigationControl();
  } else {
    PlaceWithoutNavigation();
  }
  CRect client;
  GetClientRect(client);
  // Measured after placement, so these sizes include any growth for the navigation, the wizard
  // line or the header.
  m_lastClientSize = m_initialClientSize = client.Size();
  if (m_Impl.m_pLayout != nullptr) {
    CRect window;
    GetWindowRect(window);
    // With a layout the sheet can be enlarged, but its initial window size becomes the smallest
    // the user can drag it to.
    m_Impl.m_LayoutMMI.ptMinTrackSize = CPoint(window.Width(), window.Height());
    m_Impl.m_pLayout->SetMinSize(client.Size());
  }
  // Comes last because pages hold back their own layout until this is set.
  m_initialised = TRUE;
  return result;
}

void CDovoPropertySheet::OnSysColorChange() {
  CPropertySheet::OnSysColorChange();
  // The shared colours are refreshed by the main window only; a sheet opened from another window
  // leaves that to it.
  if (AfxGetMainWnd() == this) dovoGlobalData.UpdateSysColors();
}

void CDovoPropertySheet::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CPropertySheet::OnSettingChange(uFlags, lpszSection);
  if (AfxGetMainWnd() == this) dovoGlobalData.UpdateSysMetrics();
}

int CDovoPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
  return m_Impl.OnCreate();
}

void CDovoPropertySheet::OnDestroy() {
  m_Impl.OnDestroy();
  // Another showing may use other page templates.
  m_wizardPageRect.SetRectEmpty();
  CPropertySheet::OnDestroy();
}

void CDovoPropertySheet::OnNcMouseMove(UINT nHitTest, CPoint point) {
  m_Impl.OnNcMouseMove(nHitTest, point);
  CPropertySheet::OnNcMouseMove(nHitTest, point);
}

void CDovoPropertySheet::OnMouseMove(UINT nFlags, CPoint point) {
  m_Impl.OnMouseMove(point);
  CPropertySheet::OnMouseMove(nFlags, point);
}

void CDovoPropertySheet::OnLButtonUp(UINT nFlags, CPoint point) {
  m_Impl.OnLButtonUp(point);
  CPropertySheet::OnLButtonUp(nFlags, point);
}

LRESULT CDovoPropertySheet::OnNcHitTest(CPoint point) {
  const UINT hit = m_Impl.HitTest(point);
  // Zero means m_Impl claims no part of the window at this point, and the base class decides.
  return hit != 0 ? hit : CPropertySheet::OnNcHitTest(point);
}

void CDovoPropertySheet::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) CPropertySheet::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CDovoPropertySheet::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  // Plain moves and resizes skip m_Impl; it is told only when the frame was recalculated. The
  // shadow follows last, once the base class has dealt with the new position.
  if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0) m_Impl.OnWindowPosChanged(lpwndpos);
  CPropertySheet::OnWindowPosChanged(lpwndpos);
  if (m_Impl.m_pShadow != nullptr) m_Impl.m_pShadow->Reposition();
}

void CDovoPropertySheet::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  m_Impl.OnGetMinMaxInfo(lpMMI);
  CPropertySheet::OnGetMinMaxInfo(lpMMI);
}

void CDovoPropertySheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CPropertySheet::OnActivate(nState, pWndOther, bMinimized);
  m_Impl.OnActivate(nState, pWndOther);
}

BOOL CDovoPropertySheet::OnNcActivate(BOOL bActive) {
  const BOOL result = static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, bActive, 0));
  // m_Impl learns of the change only if the default procedure accepted it; a refused deactivation
  // leaves the frame as it is.
  if (result) m_Impl.OnNcActivate(bActive);
  return result;
}

void CDovoPropertySheet::OnEnable(BOOL bEnable) {
  CPropertySheet::OnEnable(bEnable);
  // Enabling and disabling are passed on as activation changes, so a disabled sheet is treated
  // like an inactive one.
  m_Impl.OnNcActivate(bEnable);
}

void CDovoPropertySheet::OnSysCommand(UINT nID, LPARAM lParam) {
  m_Impl.OnSysCommand(nID, lParam);
  CPropertySheet::OnSysCommand(nID, lParam);
}

LRESULT CDovoPropertySheet::OnDWMCompositionChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_Impl.OnDWMCompositionChanged();
  return 0;
}

LRESULT CDovoPropertySheet::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_Impl.OnChangeVisualManager();
  if (m_wndPane.GetSafeHwnd() != nullptr) {
    // The new look may give the buttons other sizes, so the old scroll offset is dropped before
    // they are arranged and redrawn.
    m_wndPane.ResetScroll();
    m_wndPane.AdjustLocations();
    m_wndPane.RedrawWindow();
  }
  return 0;
}

void CDovoPropertySheet::OnSize(UINT nType, int cx, int cy) {
  // A running animation was set up for the old size. It is stopped and finished by hand, so that
  // the page waiting for its end is dealt with before the new layout.
  if (!m_transitionRect.IsRectEmpty()) {
    StopTransition();
    OnPageTransitionFinished();
  }
  m_Impl.OnOwnerSize();
  // Ordinary resizing bypasses the base class. After maximising, m_wasMaximized is TRUE, so the
  // restore that follows still reaches the base class and clears it; the next drag of the border
  // does not.
  if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_wasMaximized) {
    CPropertySheet::OnSize(nType, cx, cy);
    m_wasMaximized = nType == SIZE_MAXIMIZED;
  }
  m_Impl.AdjustControlsLayout();
  Relayout();
}
