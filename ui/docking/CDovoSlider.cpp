/*
 * Creates a slider's window, lays it out beside its tree of panes and forwards pane operations to
 * the container manager. A default slider gets its manager in CreateEx, so panes can be added only
 * after that; most calls do nothing or return an empty answer while there is no manager.
 * Operations that change the tree end by refreshing the slider's visibility, so that the strip
 * appears and disappears with its panes.
 */
#include "ui/docking/CDovoSlider.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTrackingWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"

IMPLEMENT_DYNCREATE(CDovoSlider, CDovoBaseControlBar)

CDovoSlider::~CDovoSlider() {
  // The tracking window belongs to either kind of slider, but an inner slider only borrows its
  // manager and must leave it alone.
  delete m_pTrackWnd;
  if (m_bDefaultSlider) delete m_pContainerManager;
}

// Pointers are overwritten and not freed, so call this only while the slider owns neither a
// manager nor a tracking window.
void CDovoSlider::Init(BOOL bDefaultSlider) {
  m_nSliderID = -1;
  m_dwSliderStyle = 0;
  m_nThickness = 0;
  m_bTracking = FALSE;
  m_pContainerManager = nullptr;
  m_bDefaultSlider = bDefaultSlider;
  m_rectTrack.SetRectEmpty();
  m_rectDragBounds.SetRectEmpty();
  m_pTrackWnd = nullptr;
  m_nMinOffset = 0;
  m_nMaxOffset = 0;
  m_nStep = -1;
  m_bAutoHideMode = FALSE;
}

BOOL CDovoSlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  return CreateEx(0, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CDovoSlider::CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                           CCreateContext* pContext) {
  m_nSliderID = static_cast<int>(nID);
  // Keeps the caller's style, without the window bits added for the base class below.
  m_dwSliderStyle = dwStyle;
  const CRect bounds(rect);
  m_nThickness = (dwStyle & SLIDER_STYLE_VERT) != 0 ? bounds.Width() : bounds.Height();
  if (m_bDefaultSlider) {
    // Creating again starts with a fresh tree. The class is chosen at run time and the cast is
    // unchecked, so the class set there must derive from CDovoBarContainerManager.
    delete m_pContainerManager;
    m_pContainerManager = static_cast<CDovoBarContainerManager*>(g_pContainerManagerClass->CreateObject());
    m_pContainerManager->Create(pParentWnd, this);
  }
  const CString className = dovoGlobalData.RegisterWindowClass(L"DOVOSlider");
  return CDovoBaseControlBar::CreateEx(dwStyleEx, className, L"",
                                       dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID, 0,
                                       pContext);
}

// Without a manager there is no pane to object, so the answer is yes; AnyBarCanFloatByStyle
// answers no in the same case.
BOOL CDovoSlider::CanFloat() const { return m_pContainerManager == nullptr || m_pContainerManager->AnyBarCanFloat(); }

CSize CDovoSlider::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  CRect window;
  GetWindowRect(window);
  CRect tree;
  if (m_pContainerManager != nullptr) m_pContainerManager->GetManagerRect(tree);
  return window.Size() + tree.Size();
}

void CDovoSlider::AddControlBar(CDovoDockingControlBar* pBar) {
  if (m_pContainerManager == nullptr) return;
  m_pContainerManager->AddControlBar(pBar);
  // The added pane may be the first visible one, in which case the slider has to appear too.
  UpdateVisibility();
}

BOOL CDovoSlider::InsertControlBar(CDovoDockingControlBar* pBar, CDovoDockingControlBar* pTarget, DWORD alignment,
                                   BOOL /*flag*/) {
  if (m_pContainerManager == nullptr) return FALSE;
  const BOOL inserted = m_pContainerManager->InsertControlBar(pBar, pTarget, alignment);
  UpdateVisibility();
  return inserted;
}

BOOL CDovoSlider::ReplaceControlBar(CDovoDockingControlBar* pOldBar, CDovoDockingControlBar* pNewBar) {
  pNewBar->SetDefaultSlider(GetSafeHwnd());
  if (m_pContainerManager == nullptr) return FALSE;
  const BOOL replaced = m_pContainerManager->ReplaceControlBar(pOldBar, pNewBar);
  UpdateVisibility();
  return replaced;
}

// The slider takes the edge facing the rest of the frame and the tree gets what remains. For a
// rectangle from x 0 to 204 and a thickness of 4, left alignment puts the tree at 0 to 200 and the
// slider at 200 to 204; right alignment puts the slider at 0 to 4 and the tree at 4 to 204.
void CDovoSlider::RepositionInRect(CRect rect, HDWP& hdwp) {
  const int t = m_nThickness;
  CRect slider = rect;
  CRect tree = rect;
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
      slider.right = rect.left + t;
      tree.left = slider.right;
      break;
    case CBRS_ALIGN_LEFT:
      slider.left = rect.right - t;
      tree.right = slider.left;
      break;
    case CBRS_ALIGN_TOP:
      slider.top = rect.bottom - t;
      tree.bottom = slider.top;
      break;
    case CBRS_ALIGN_BOTTOM:
      slider.bottom = rect.top + t;
      tree.top = slider.bottom;
      break;
    default:
      break;
  }
  // Child windows are positioned in the parent's client coordinates, while `rect` came in screen
  // coordinates.
  if (CWnd* parent = GetParent()) {
    parent->ScreenToClient(slider);
    parent->ScreenToClient(tree);
  }
  // Deferring a move may return a different batch handle, so the new value must be the one passed
  // on to the tree.
  hdwp = MoveWindow(slider, TRUE, hdwp);
  if (m_pContainerManager != nullptr) m_pContainerManager->ResizeManager(tree, hdwp);
}

BOOL CDovoSlider::UpdateVisibility() {
  // FALSE here also covers sliders this rule does not govern; their window is left as it is.
  if (!m_bDefaultSlider || m_bAutoHideMode || m_pContainerManager == nullptr) return FALSE;
  const BOOL visible = m_pContainerManager->IsVisible();
  ShowWindow(visible ? SW_SHOW : SW_HIDE);
  return visible;
}

void CDovoSlider::ShowControlBar(CDovoDockingControlBar* pBar, BOOL show) {
  if (m_pContainerManager == nullptr || m_bAutoHideMode) return;
  // The tree updates its own visibility first, in both directions. After a show the slider appears
  // whatever the tree answers; after a hide it stays only while the tree still has something
  // visible.
  const BOOL visible = m_pContainerManager->UpdateVisibility();
  if (show) {
    ShowWindow(SW_SHOW);
    return;
  }
  ShowWindow(visible ? SW_SHOW : SW_HIDE);
  // FindContainer needs this output, but the side is of no interest here.
  BOOL left = FALSE;
  if (CDovoBarContainer* node = m_pContainerManager->FindContainer(pBar, left)) node->OnShowControlBar(pBar, FALSE);
}

BOOL CDovoSlider::AnyBarCanFloatByStyle() const {
  return m_pContainerManager != nullptr && m_pContainerManager->AnyBarCanFloatByStyle();
}

void CDovoSlider::FindDockTarget(CWnd* dragged, int x, int y, CRect& rect, BOOL& asTab,
                                 CDovoDockingControlBar*& target) {
  // The outputs are cleared first, so a slider without a manager reports no target and not the
  // caller's old values.
  rect.SetRectEmpty();
  asTab = FALSE;
  target = nullptr;
  if (m_pContainerManager != nullptr) {
    dovoGlobalUtils.GetDockingTarget(*m_pContainerManager, dragged, CPoint(x, y), rect, asTab, target);
  }
}

void CDovoSlider::RemoveSelfIfEmpty() {
  // Being empty is not enough: an empty tree with a use count of 1 keeps its slider.
  if (m_pContainerManager == nullptr || !m_pContainerManager->IsEmpty() ||
      m_pContainerManager->GetTotalUseCount() != 0) {
    return;
  }
  if (CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(GetDockSite())) {
    dockManager->RemoveControlBarFromDockManager(this, TRUE, FALSE, m_bAutoHideMode, nullptr);
  } else if (GetSafeHwnd() != nullptr) {
    // Has to be the last step, because a slider with `m_bAutoDelete` set is deleted while its
    // window is destroyed.
    DestroyWindow();
  }
}

CDovoBaseControlBar* CDovoSlider::GetFirstBar() const {
  return m_pContainerManager != nullptr ? m_pContainerManager->GetFirstBar() : nullptr;
}

void CDovoSlider::GetBars(CObList& bars) const {
  if (m_pContainerManager == nullptr) return;
  // CollectLists fills both lists, but only the panes are wanted, so the sliders are dropped.
  CObList sliders;
  m_pContainerManager->CollectLists(bars, sliders);
}

void CDovoSlider::GetManagerRect(CRect& rect) const {
  rect.SetRectEmpty();
  if (m_pContainerManager != nullptr) m_pContainerManager->GetManagerRect(rect);
}

CDovoBarContainer* CDovoSlider::FindContainer(CDovoDockingControlBar* pBar, BOOL& left) const {
  return m_pContainerManager->FindContainer(pBar, left);
}

CDovoDockingControlBar* CDovoSlider::FindTabbedBarByTabID(int id) const {
  return m_pContainerManager != nullptr ? m_pContainerManager->FindTabbedBarByTabID(id) : nullptr;
}

void CDovoSlider::PostNcDestroy() {
  CDovoBaseControlBar::PostNcDestroy();
  // Nothing may touch the object after this, so the base class does its part first.
  if (m_bAutoDelete) delete this;
}
