/*
 * Connects one page to the styling helper m_Impl and to the sheet around it. Messages are offered
 * to m_Impl and, where it does not settle them, to CPropertyPage. The sheet supplies the layout
 * class, the header height and the wizard line height, so the page reads them while it is created,
 * initialised and resized. In a sheet of another class GetDovoSheet gives null and those steps are
 * skipped. Activation runs the other way: the page reports to the sheet before it arranges its own
 * controls.
 */
#include "ui/controls/CDovoPropertyPage.h"

#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoControlsLayout.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Posted to itself once the header strip moved, so the strip repaints
// after the size change has settled.
constexpr UINT kRedrawHeaderMessage = WM_USER + 1003;

}  // namespace

IMPLEMENT_DYNCREATE(CDovoPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoPropertyPage, CPropertyPage)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_NCPAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(kRedrawHeaderMessage, OnRedrawHeader)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

CDovoPropertyPage::CDovoPropertyPage() = default;

CDovoPropertyPage::CDovoPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption, static_cast<DWORD>(sizeof(PROPSHEETPAGE))) {}

void CDovoPropertyPage::EnableVisualManagerStyle(BOOL enable, const CList<UINT, UINT>* skippedIds) {
  m_Impl.EnableVisualManagerStyle(enable, FALSE, skippedIds);
}

void CDovoPropertyPage::EnableLayout(BOOL enable, CRuntimeClass* layoutClass) {
  m_Impl.EnableLayout(enable, layoutClass, FALSE);
}

CDovoPropertySheet* CDovoPropertyPage::GetDovoSheet() const { return dynamic_cast<CDovoPropertySheet*>(GetParent()); }

BOOL CDovoPropertyPage::OnInitDialog() {
  const BOOL result = CPropertyPage::OnInitDialog();
  // The style can be switched on before the page has a window, so it is applied again here, where
  // the dialog's controls exist.
  if (IsVisualManagerStyle()) {
    m_Impl.EnableVisualManagerStyle(TRUE, FALSE);
    if (m_Impl.m_bBackstageMode) m_Impl.EnableBackstageMode();
  }
  CDovoPropertySheet* sheet = GetDovoSheet();
  if (sheet == nullptr) return result;
  m_underHeader = sheet->m_headerHeight > 0;
  // Under a header in high contrast the page is styled even if nobody asked for it; otherwise a
  // page under a header gets a white background.
  if (m_underHeader && dovoGlobalData.IsHighContrast()) m_Impl.EnableVisualManagerStyle(TRUE, FALSE);
  m_Impl.m_bIsWhiteBackground = m_underHeader && !dovoGlobalData.IsHighContrast();
  if (m_Impl.m_pLayout != nullptr) {
    CRect client;
    GetClientRect(client);
    // The wizard line is left out of the minimum size: a client area 100 high with a line of 1
    // gives a minimum height of 99.
    if (sheet->m_look != CDovoPropertySheet::PropSheetLook_Tabs) client.top += sheet->m_wizardLineHeight;
    m_Impl.m_pLayout->SetMinSize(client.Size());
  }
  return result;
}

BOOL CDovoPropertyPage::OnSetActive() {
  // The sheet comes first because it may move or resize the page, and the controls must be laid
  // out for the final size.
  if (CDovoPropertySheet* sheet = GetDovoSheet()) sheet->OnActivatePage(this);
  AdjustControlsLayout();
  return CPropertyPage::OnSetActive();
}

void CDovoPropertyPage::AdjustControlsLayout() { m_Impl.AdjustControlsLayout(); }

BOOL CDovoPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  return m_Impl.OnCommand(wParam, lParam) || CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CDovoPropertyPage::OnApply() {
  const BOOL result = CPropertyPage::OnApply();
  CDovoPropertySheet* sheet = GetDovoSheet();
  // Posted rather than sent, so the buttons are redrawn after the current apply handling has
  // returned to the message loop.
  if (sheet != nullptr && sheet->IsVisualManagerStyle()) sheet->PostMessage(CDovoPropertySheet::kRedrawButtonsMessage);
  return result;
}

BOOL CDovoPropertyPage::PreTranslateMessage(MSG* pMsg) {
  return m_Impl.PreTranslateMessage(pMsg) || CPropertyPage::PreTranslateMessage(pMsg);
}

int CDovoPropertyPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPropertyPage::OnCreate(lpCreateStruct) == -1) return -1;
  CDovoPropertySheet* sheet = GetDovoSheet();
  if (sheet == nullptr) return 0;
  // The page gets a layout object of its own, of the same class as the sheet's; the two objects
  // are not shared.
  if (sheet->m_Impl.m_pLayout != nullptr) EnableLayout(TRUE, sheet->m_Impl.m_pLayout->GetRuntimeClass());
  return m_Impl.OnCreate();
}

void CDovoPropertyPage::OnDestroy() {
  m_Impl.OnDestroy();
  CPropertyPage::OnDestroy();
}

void CDovoPropertyPage::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  m_Impl.OnActivate(nState, pWndOther);
  CPropertyPage::OnActivate(nState, pWndOther, bMinimized);
}

BOOL CDovoPropertyPage::OnNcActivate(BOOL bActive) {
  m_Impl.OnNcActivate(bActive);
  // Goes straight to the default window procedure, so the activation handling of CPropertyPage
  // does not run.
  return static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, bActive, 0));
}

// An unstyled page is filled white only under a header and outside high contrast. A styled page
// lets the look fill it and falls back to the base class if the look declines. In backstage mode
// the fill and the picture are drawn through a memory DC.
BOOL CDovoPropertyPage::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  if (!IsVisualManagerStyle()) {
    if (!m_underHeader || dovoGlobalData.IsHighContrast()) return CPropertyPage::OnEraseBkgnd(pDC);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
    return TRUE;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (!m_Impl.m_bBackstageMode) {
    return look->OnFillDialog(pDC, this, client) ? TRUE : CPropertyPage::OnEraseBkgnd(pDC);
  }
  CDovoMemDC memDC(*pDC, this);
  CDC& dc = memDC.GetDrawDC();
  look->OnFillWhiteDialog(&dc, this, client);
  if (!m_rectBackstagePicture.IsRectEmpty() && m_pBackstagePicture != nullptr && !dovoGlobalData.IsHighContrast()) {
    m_pBackstagePicture->DrawEx(&dc, m_rectBackstagePicture, 0);
  }
  return TRUE;
}

HBRUSH CDovoPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (IsVisualManagerStyle() || m_underHeader) {
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDovoPropertyPage::OnNcPaint() {
  // A styled page paints nothing here, so the system draws no frame or scroll bars for it on this
  // message.
  if (!IsVisualManagerStyle()) Default();
}

// Gives the top strip of the page, as high as the sheet's wizard line, or an empty rectangle
// without a sheet or line. Beside a navigation pane the strip runs on to the inner edge of the
// sheet's frame: if the sheet ends at 500 in page coordinates and the frame is 4 wide, the strip
// ends at 496.
CRect CDovoPropertyPage::ComputeHeaderStrip() const {
  CRect strip;
  CDovoPropertySheet* sheet = GetDovoSheet();
  if (sheet == nullptr || sheet->m_wizardLineHeight <= 0) return strip;
  GetClientRect(strip);
  strip.bottom = strip.top + sheet->m_wizardLineHeight;
  const auto look = sheet->m_look;
  if (look == CDovoPropertySheet::PropSheetLook_OutlookBar || look == CDovoPropertySheet::PropSheetLook_Tree ||
      look == CDovoPropertySheet::PropSheetLook_List) {
    CRect sheetWindow;
    sheet->GetWindowRect(sheetWindow);
    ScreenToClient(sheetWindow);
    const int frame = ::GetSystemMetrics(sheet->m_Impl.m_pLayout != nullptr ? SM_CXSIZEFRAME : SM_CXDLGFRAME);
    strip.right = sheetWindow.right - frame;
  }
  return strip;
}

void CDovoPropertyPage::OnSize(UINT nType, int cx, int cy) {
  CPropertyPage::OnSize(nType, cx, cy);
  CDovoPropertySheet* sheet = GetDovoSheet();
  // Inside a sheet the controls wait until m_initialised is set, since sizes before that are not
  // final; elsewhere they are laid out at once.
  if (sheet == nullptr || sheet->m_initialised) AdjustControlsLayout();
  const CRect oldStrip = m_rectHeader;
  m_rectHeader = ComputeHeaderStrip();
  if (!m_rectHeader.IsRectEmpty() && m_rectHeader != oldStrip) PostMessage(kRedrawHeaderMessage);
}

LRESULT CDovoPropertyPage::OnRedrawHeader(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  InvalidateRect(m_rectHeader);
  UpdateWindow();
  return 0;
}

void CDovoPropertyPage::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoPropertySheet* sheet = GetDovoSheet();
  if (sheet != nullptr && sheet->GetSafeHwnd() != nullptr && sheet->m_Impl.m_bDragClientArea) {
    // WM_NCLBUTTONDOWN carries screen coordinates. Sent with HTCAPTION, it makes the system drag
    // the whole sheet as if its caption had been pressed, and the page does not handle the click
    // itself.
    ClientToScreen(&point);
    sheet->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return;
  }
  CPropertyPage::OnLButtonDown(nFlags, point);
}

LRESULT CDovoPropertyPage::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (IsVisualManagerStyle()) m_Impl.OnChangeVisualManager();
  return 0;
}
