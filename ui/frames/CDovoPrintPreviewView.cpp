/*
 * Runs the platform's print preview under the library's own controls. OnCreate finds the host
 * frame's ribbon and status bar, then either switches a visible ribbon to preview mode or lays a
 * toolbar over the platform's preview bar. OnSize keeps that toolbar as wide as the frame, and
 * command updates swap the image of the one/two pages button on whichever of the two is shown.
 * OnDestroy gives ribbon and status bar back and drops the pointers to them, so later calls must
 * cope with null.
 */
#include "ui/frames/CDovoPrintPreviewView.h"

#include <afxext.h>

#include "ui/bars/CDovoStatusBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoPrintPreviewHost.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;

// The 32-bit images need a screen of more than 256 colours, and give way to
// a high-contrast scheme.
BOOL UsesHighColourImages() {
  // A 256-colour screen has 8 bits per pixel and fails the test; 16 bits are enough.
  return dovoGlobalData.m_highColorImages && dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast();
}

}  // namespace

IMPLEMENT_DYNCREATE(CDovoPrintPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CDovoPrintPreviewView, CPreviewView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdatePreviewNumPage)
END_MESSAGE_MAP()

CDovoPrintPreviewView::~CDovoPrintPreviewView() {
  // A later preview may have registered itself in OnCreate by now, and its entry must stay.
  if (m_pActivePreview == this) m_pActivePreview = nullptr;
}

BOOL CDovoPrintPreviewView::IsRibbonShown() const {
  // Asked afresh on each call, since the ribbon can be hidden or shown while the preview is open.
  return m_pWndRibbonBar != nullptr && m_pWndRibbonBar->GetSafeHwnd() != nullptr && m_pWndRibbonBar->IsVisible();
}

int CDovoPrintPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPreviewView::OnCreate(lpCreateStruct) == -1) return -1;
  m_pActivePreview = this;
  CFrameWnd* frame = PrintPreviewHostFrame(this);
  // Without a frame the preview still opens, with no toolbar, and page numbers go the base class's
  // way.
  if (frame == nullptr) return 0;
  m_pWndRibbonBar = PrintPreviewHostRibbon(frame);
  // The ribbon shows the preview's commands itself.
  if (IsRibbonShown()) {
    m_pWndRibbonBar->SetPrintPreviewMode(TRUE);
  } else if (CreateToolBar(frame)) {
    PositionToolBar();
  }
  m_pWndStatusBar = dynamic_cast<CDovoStatusBar*>(frame->GetDlgItem(AFX_IDW_STATUS_BAR));
  if (m_pWndStatusBar != nullptr) m_pWndStatusBar->SetPaneText(CDovoStatusBar::kSimplePane, nullptr, TRUE);
  return 0;
}

// Cleared while the frame's bars still exist: by the time this view is
// deleted the status bar may be gone with its frame.
void CDovoPrintPreviewView::OnDestroy() {
  if (m_pWndStatusBar != nullptr && m_pWndStatusBar->GetSafeHwnd() != nullptr) {
    m_pWndStatusBar->SetPaneText(CDovoStatusBar::kSimplePane, nullptr, TRUE);
  }
  // From here on OnDisplayPageNumber falls back to the base class instead of reaching for a bar
  // that may be gone.
  m_pWndStatusBar = nullptr;
  // Also a ribbon hidden since keeps no categories away.
  if (m_pWndRibbonBar != nullptr && m_pWndRibbonBar->GetSafeHwnd() != nullptr) {
    m_pWndRibbonBar->SetPrintPreviewMode(FALSE);
  }
  m_pWndRibbonBar = nullptr;
  m_pNumPageButton = nullptr;
  CPreviewView::OnDestroy();
}

void CDovoPrintPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) {
  if (m_pWndStatusBar == nullptr || m_pPreviewInfo == nullptr) {
    CPreviewView::OnDisplayPageNumber(nPage, nPagesDisplayed);
    return;
  }
  CString format;
  // The description holds two formats parted by a line break: the first for a single page, the
  // second for a range.
  AfxExtractSubString(format, m_pPreviewInfo->m_strPageDesc, nPagesDisplayed == 1 ? 0 : 1);
  CString text;
  // Page 3 with two pages shown passes 3 and 4; a single page passes 3 twice, and its format needs
  // just the first.
  text.Format(format, nPage, nPage + nPagesDisplayed - 1);
  m_pWndStatusBar->SetPaneText(CDovoStatusBar::kSimplePane, text, TRUE);
}

BOOL CDovoPrintPreviewView::CreateToolBar(CFrameWnd* frame) {
  // The platform's preview bar is the toolbar's parent window, so there is nothing to build on
  // without it.
  if (m_pToolBar == nullptr) return FALSE;
  if (!m_wndToolBar.Create(m_pToolBar, kToolBarStyle, AFX_IDW_TOOLBAR)) return FALSE;
  const UINT png = UsesHighColourImages() ? kToolBarPng : 0;
  if (!m_wndToolBar.LoadToolBar(kToolBarResource, 0, 0, TRUE, 0, 0, png)) {
    // A toolbar window left without buttons would still pass the handle tests in PositionToolBar
    // and OnUpdatePreviewNumPage.
    m_wndToolBar.DestroyWindow();
    return FALSE;
  }
  m_wndToolBar.SetOwner(this);
  // The host bar's template button only gives the bar a body: the toolbar
  // lies over it.
  if (CWnd* placeholder = m_pToolBar->GetDlgItem(AFX_ID_PREVIEW_PRINT)) placeholder->ShowWindow(SW_HIDE);

  // The index is stored before the image carrier is removed below, so it holds as long as that
  // button comes after this one in the resource.
  m_togglePagesIndex = m_wndToolBar.CommandToIndex(AFX_ID_PREVIEW_NUMPAGE);
  if (const CDovoToolbarButton* toggle = m_wndToolBar.GetButton(m_togglePagesIndex)) {
    m_onePageImage = toggle->GetImage();
  }
  const int placeholder = m_wndToolBar.CommandToIndex(kTwoPagesImageCommand);
  if (const CDovoToolbarButton* twoPages = m_wndToolBar.GetButton(placeholder)) {
    m_twoPagesImage = twoPages->GetImage();
    m_wndToolBar.RemoveButton(placeholder);
  }
  // Looked up after the removal, so these indexes already fit the final row of buttons.
  m_wndToolBar.SetButtonTextMode(m_wndToolBar.CommandToIndex(AFX_ID_PREVIEW_PRINT), nullptr, TRUE, TRUE);
  m_wndToolBar.SetButtonTextMode(m_wndToolBar.CommandToIndex(AFX_ID_PREVIEW_CLOSE), nullptr, TRUE, FALSE);

  if (CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(frame)) {
    // The toolbar's own OnDestroy undoes this registration.
    manager->AddControlBar(&m_wndToolBar, FALSE, FALSE, FALSE);
  }
  return TRUE;
}

void CDovoPrintPreviewView::PositionToolBar() {
  CFrameWnd* frame = GetParentFrame();
  if (m_wndToolBar.GetSafeHwnd() == nullptr || m_pToolBar == nullptr || frame == nullptr) return;
  const int height = m_wndToolBar.CalcFixedLayout(TRUE, TRUE).cy;
  CRect frameClient;
  frame->GetClientRect(frameClient);
  const int width = frameClient.Width();
  CRect host;
  m_pToolBar->GetWindowRect(host);
  // SetWindowPos takes a child's position in its parent's client coordinates, not the screen's.
  frame->ScreenToClient(host);
  constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  m_pToolBar->SetWindowPos(nullptr, host.left, host.top, width, height, kFlags);
  // The toolbar is a child of the host bar, hence the origin 0, 0.
  m_wndToolBar.SetWindowPos(nullptr, 0, 0, width, height, kFlags);
  // The frame's layout asks a dialog bar for its default size; without this line it would keep the
  // height of the template.
  m_pToolBar->m_sizeDefault.cy = height;
  const CSize size(width, height);
  // RecalcLayout can resize this view and so come back here through OnSize. The size is stored
  // before that call, which makes the nested one stop at this test. The starting value of -1, -1
  // lets the first call through.
  if (size == m_recentToolBarSize) return;
  m_recentToolBarSize = size;
  frame->RecalcLayout(TRUE);
  frame->UpdateWindow();
}

void CDovoPrintPreviewView::OnSize(UINT nType, int cx, int cy) {
  CPreviewView::OnSize(nType, cx, cy);
  PositionToolBar();
}

void CDovoPrintPreviewView::OnUpdatePreviewNumPage(CCmdUI* pCmdUI) {
  OnUpdateNumPageChange(pCmdUI);
  // While zoomed in, m_nPages is the single page on screen and m_nZoomOutPages the number that
  // returns on zooming out. With two pages open and one zoomed, the count here is 2, so the button
  // goes on offering one page.
  const UINT shown = m_nZoomState != ZOOM_OUT ? m_nZoomOutPages : m_nPages;
  if (IsRibbonShown()) {
    UpdateRibbonNumPageButton(shown == 1);
    return;
  }
  CDovoToolbarButton* toggle =
      m_wndToolBar.GetSafeHwnd() != nullptr ? m_wndToolBar.GetButton(m_togglePagesIndex) : nullptr;
  if (toggle == nullptr) return;
  // The button offers the other way of showing.
  toggle->SetImage(shown == 1 ? m_twoPagesImage : m_onePageImage);
  m_wndToolBar.InvalidateRect(toggle->m_rect);
}

// Updates come with every idle turn: the button is redrawn only when it
// changes.
void CDovoPrintPreviewView::UpdateRibbonNumPageButton(BOOL onePageShown) {
  if (m_pNumPageButton == nullptr) {
    // The ribbon pointer is not tested here: the caller must have checked IsRibbonShown first.
    if (CDovoRibbonCategory* category = m_pWndRibbonBar->GetPrintPreviewCategory()) {
      m_pNumPageButton = dynamic_cast<CDovoRibbonButton*>(category->FindByID(AFX_ID_PREVIEW_NUMPAGE));
    }
  }
  if (m_pNumPageButton == nullptr) return;
  const int image = onePageShown ? kRibbonTwoPagesImage : kRibbonOnePageImage;
  if (m_pNumPageButton->GetImageIndex(TRUE) == image) return;
  m_pNumPageButton->SetImageIndex(image, TRUE);
  m_pNumPageButton->SetKeys(onePageShown ? L"2" : L"1");
  m_pNumPageButton->Redraw();
}

BOOL CDovoPrintPreviewView::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  // The base class paints only when the look reports that it did not.
  if (CDovoVisualManager::GetInstance()->OnErasePrintPreviewBackground(pDC, client)) return TRUE;
  return CPreviewView::OnEraseBkgnd(pDC);
}
