/*
 * Manages one tree of dock nodes: layout, visibility and search calls go to the root, which
 * recurses. Beside the tree it keeps flat lists of bars and sliders, which the counting, hiding
 * and query loops walk without touching the nodes. Tree and lists refer to the same windows, so
 * taking out a pane or a slider has to update both. Create builds the root; without one, the
 * forwarding methods do nothing or return empty results. The lists hold plain pointers, and
 * emptying them deletes no window.
 */
#include "ui/docking/CDovoBarContainerManager.h"

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoSlider.h"

IMPLEMENT_DYNCREATE(CDovoBarContainerManager, CObject)

CRuntimeClass* g_pSliderClass = RUNTIME_CLASS(CDovoSlider);
CRuntimeClass* g_pContainerManagerClass = RUNTIME_CLASS(CDovoBarContainerManager);

CDovoBarContainerManager::~CDovoBarContainerManager() {
  // A tree that is not owned is left untouched, and its sliders keep their manager pointer.
  if (m_bOwnsTree) {
    for (POSITION position = m_lstSliders.GetHeadPosition(); position != nullptr;) {
      if (auto* slider = dynamic_cast<CDovoSlider*>(m_lstSliders.GetNext(position))) {
        // Done before the tree goes, so that no listed slider keeps a pointer to a manager that is
        // being destroyed.
        slider->m_pContainerManager = nullptr;
      }
    }
    CDovoBarContainer::DeleteOrDispose(m_pRootContainer);
  }
  m_pRootContainer = nullptr;
  m_lstBars.RemoveAll();
  m_lstSliders.RemoveAll();
}

BOOL CDovoBarContainerManager::Create(CWnd* pParentWnd, CDovoSlider* pDefaultSlider, CRuntimeClass* nodeClass) {
  m_pDockSite = pParentWnd;
  // Has to be set before MakeNode, which reads it; a null class gives plain CDovoBarContainer
  // nodes.
  m_pContainerClass = nodeClass;
  // On a repeated call an owned old tree is disposed of first, while one that is not owned is just
  // let go.
  if (m_bOwnsTree) CDovoBarContainer::DeleteOrDispose(m_pRootContainer);
  m_bOwnsTree = TRUE;
  m_pRootContainer = MakeNode();
  m_pDefaultSlider = pDefaultSlider;
  return TRUE;
}

CDovoBarContainer* CDovoBarContainerManager::MakeNode(CDovoDockingControlBar* left, CDovoDockingControlBar* right,
                                                      CDovoSlider* slider) {
  if (m_pContainerClass == nullptr) return new CDovoBarContainer(this, left, right, slider);
  // CreateObject uses the default constructor, so the fields are filled in by hand. The cast is
  // unchecked: the class must derive from CDovoBarContainer.
  auto* node = static_cast<CDovoBarContainer*>(m_pContainerClass->CreateObject());
  node->SetContainerManager(this, FALSE);
  node->m_pLeftBar = left;
  node->m_pRightBar = right;
  node->m_pSlider = slider;
  return node;
}

// The pane takes the root's left slot, whatever that held before.
void CDovoBarContainerManager::AddControlBar(CDovoDockingControlBar* pBarToAdd) {
  if (m_pRootContainer == nullptr) return;
  m_pRootContainer->SetBar(pBarToAdd, TRUE);
  m_lstBars.AddTail(pBarToAdd);
}

BOOL CDovoBarContainerManager::RemoveControlBar(CDovoDockingControlBar* pBarToRemove) {
  if (m_pRootContainer == nullptr) return FALSE;
  BOOL left = FALSE;
  CDovoBarContainer* node = FindContainer(pBarToRemove, left);
  if (node == nullptr) return FALSE;
  // The node's flag stands for the right side, hence the negation.
  node->RemoveControlBar(pBarToRemove, !left);
  m_pRootContainer->UpdateSliderVisibility();
  if (node->m_pSlider != nullptr && node->m_pSlider->GetSafeHwnd() != nullptr) node->m_pSlider->ShowWindow(SW_HIDE);
  if (POSITION position = m_lstBars.Find(pBarToRemove)) {
    // Runs while the pane is still listed. The position is used right afterwards, so this call
    // must leave that entry in place.
    SaveListOfBars(pBarToRemove);
    m_lstBars.RemoveAt(position);
  }
  return TRUE;
}

BOOL CDovoBarContainerManager::ReplaceControlBar(CDovoDockingControlBar* pOldBar, CDovoDockingControlBar* pNewBar) {
  POSITION position = m_lstBars.Find(pOldBar);
  // An old bar that is not listed has no place to pass on: the new one joins the list but enters
  // no node.
  if (position == nullptr) {
    m_lstBars.AddTail(pNewBar);
    return TRUE;
  }
  BOOL left = FALSE;
  if (CDovoBarContainer* node = FindContainer(pOldBar, left)) {
    node->SetBar(pNewBar, left);
    // SetAt keeps the rank in the list, on which GetFirstBar and GetFirstVisibleBar depend.
    m_lstBars.SetAt(position, pNewBar);
  }
  return TRUE;
}

void CDovoBarContainerManager::ResizeManager(const CRect& rect, HDWP& hdwp) {
  if (m_pRootContainer != nullptr) m_pRootContainer->ResizeToRect(rect, hdwp, FALSE);
}

// Shrinking is a negative stretch: side 1 with grow FALSE and an amount of 20 passes -20 and TRUE.
// Sides other than 1 and 2 pass FALSE as the second argument.
void CDovoBarContainerManager::StretchFromSide(int side, BOOL grow, int amount, HDWP& hdwp) {
  if (m_pRootContainer == nullptr) return;
  m_pRootContainer->StretchBy(grow ? amount : -amount, side == 1 || side == 2, TRUE, TRUE, hdwp);
}

void CDovoBarContainerManager::GetManagerRect(CRect& rect) const {
  rect.SetRectEmpty();
  if (m_pRootContainer != nullptr) m_pRootContainer->GetContainerRect(rect, FALSE);
}

BOOL CDovoBarContainerManager::UpdateVisibility() {
  if (m_pRootContainer == nullptr) return FALSE;
  m_pRootContainer->UpdateSliderVisibility();
  return IsVisible();
}

BOOL CDovoBarContainerManager::IsVisible() const {
  return m_pRootContainer != nullptr && m_pRootContainer->IsVisible();
}

void CDovoBarContainerManager::GetMinSize(CSize& size) const {
  size = CSize(0, 0);
  if (m_pRootContainer != nullptr) m_pRootContainer->GetMinSize(size);
}

int CDovoBarContainerManager::GetVisibleBarCount() const {
  int count = 0;
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CWnd*>(m_lstBars.GetNext(position));
    // Tests the window's own style bit, so a pane inside a hidden parent still counts.
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr && (bar->GetStyle() & WS_VISIBLE) != 0) count++;
  }
  return count;
}

void CDovoBarContainerManager::SetPaneCaptionStyle(BOOL bHasCaption) {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position))) {
      pane->SetCaptionStyle(bHasCaption);
    }
  }
}

void CDovoBarContainerManager::GetUncoveredRect(CRect& rect) const {
  GetManagerRect(rect);
  CRect covered;
  for (const CObList* list : {&m_lstBars, &m_lstSliders}) {
    for (POSITION position = list->GetHeadPosition(); position != nullptr;) {
      auto* window = dynamic_cast<CWnd*>(list->GetNext(position));
      if (window == nullptr || window->GetSafeHwnd() == nullptr) continue;
      CRect part;
      window->GetWindowRect(part);
      covered.UnionRect(covered, part);
    }
  }
  CRect uncovered;
  // SubtractRect cuts something off only when the covered area spans the full width or height.
  // From 200 by 100, a covered 150 by 100 at the left leaves the strip from 150 to 200; a covered
  // corner leaves the rectangle whole.
  uncovered.SubtractRect(rect, covered);
  rect = uncovered;
}

void CDovoBarContainerManager::HideAll() {
  for (const CObList* list : {&m_lstBars, &m_lstSliders}) {
    for (POSITION position = list->GetHeadPosition(); position != nullptr;) {
      auto* window = dynamic_cast<CWnd*>(list->GetNext(position));
      if (window != nullptr && window->GetSafeHwnd() != nullptr) window->ShowWindow(SW_HIDE);
    }
  }
}

BOOL CDovoBarContainerManager::AnyBarCanFloat() const {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(m_lstBars.GetNext(position));
    if (bar != nullptr && bar->CanFloat()) return TRUE;
  }
  return FALSE;
}

// Tests the float flag itself instead of asking CanFloat, so the two answers may differ.
BOOL CDovoBarContainerManager::AnyBarCanFloatByStyle() const {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(m_lstBars.GetNext(position));
    if (bar != nullptr && (bar->GetBehaviourStyle() & DOVO_CBRS_FLOAT) != 0) return TRUE;
  }
  return FALSE;
}

// An empty list gives TRUE; an entry that is no CDovoBaseControlBar gives FALSE.
BOOL CDovoBarContainerManager::AllBarsArePanes() const {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(m_lstBars.GetNext(position));
    if (bar == nullptr || !bar->CanBeAttached()) return FALSE;
  }
  return TRUE;
}

CDovoDockingControlBar* CDovoBarContainerManager::GetFirstBar() const {
  return m_lstBars.IsEmpty() ? nullptr : dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetHead());
}

CDovoDockingControlBar* CDovoBarContainerManager::GetFirstVisibleBar() const {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr && (bar->GetStyle() & WS_VISIBLE) != 0) return bar;
  }
  return nullptr;
}

void CDovoBarContainerManager::NotifyBarsDragging(BOOL dragging) {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    if (auto* bar = dynamic_cast<CDovoControlBar*>(m_lstBars.GetNext(position))) bar->SetDragMode(dragging);
  }
}

// Cuts the slider's ties in list, tree and back pointer without destroying it. The argument must
// not be null.
void CDovoBarContainerManager::RemoveSlider(CDovoSlider* pSlider) {
  if (POSITION position = m_lstSliders.Find(pSlider)) m_lstSliders.RemoveAt(position);
  pSlider->m_pContainerManager = nullptr;
  if (m_pRootContainer == nullptr) return;
  if (CDovoBarContainer* node = m_pRootContainer->FindNode(pSlider, CDovoBarContainer::kBySlider)) {
    node->m_pSlider = nullptr;
  }
}

// Searches the left slots of the whole tree before the right ones. The flag has a meaning just
// when a node is returned: after a miss it is FALSE, and without a root it is not touched.
CDovoBarContainer* CDovoBarContainerManager::FindContainer(CDovoDockingControlBar* pBar, BOOL& left) const {
  if (m_pRootContainer == nullptr) return nullptr;
  left = TRUE;
  if (CDovoBarContainer* node = m_pRootContainer->FindNode(pBar, CDovoBarContainer::kByLeftBar)) return node;
  left = FALSE;
  return m_pRootContainer->FindNode(pBar, CDovoBarContainer::kByRightBar);
}

BOOL CDovoBarContainerManager::IsAutoHideMode() const {
  return m_pDefaultSlider != nullptr && m_pDefaultSlider->IsAutoHideMode();
}

int CDovoBarContainerManager::GetNodeCount() const {
  return m_pRootContainer != nullptr ? m_pRootContainer->GetNodeCount() : 0;
}

int CDovoBarContainerManager::GetTotalUseCount() const {
  return m_pRootContainer != nullptr ? m_pRootContainer->GetTotalUseCount() : 0;
}

void CDovoBarContainerManager::RemoveInvalidBars() {
  if (m_pRootContainer != nullptr) m_pRootContainer->RemoveInvalidBars();
}

CDovoDockingControlBar* CDovoBarContainerManager::FindTabbedBarByTabID(int id) const {
  return m_pRootContainer != nullptr ? m_pRootContainer->FindTabbedBarByTabID(id) : nullptr;
}

// A pane is valid when its window exists and it has an ID other than -1 or holds at least one tab.
// A rejected pane leaves m_lstBars as a side effect, so a loop standing on that entry must not
// call this. The object itself must still be alive, since it is read.
BOOL CDovoBarContainerManager::IsValidBar(CDovoDockingControlBar* pBar) {
  const BOOL window = pBar != nullptr && ::IsWindow(pBar->GetSafeHwnd());
  if (window && pBar->GetDlgCtrlID() != -1) return TRUE;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(pBar);
  if (window && tabbed != nullptr && tabbed->GetTabsNum() > 0) return TRUE;
  if (POSITION position = m_lstBars.Find(pBar)) m_lstBars.RemoveAt(position);
  return FALSE;
}

void CDovoBarContainerManager::CollectLists(CObList& bars, CObList& sliders) const {
  // This overload of AddTail appends the other list's entries and does not change that list; the
  // cast just satisfies its signature.
  bars.AddTail(const_cast<CObList*>(&m_lstBars));
  sliders.AddTail(const_cast<CObList*>(&m_lstSliders));
}

// Uses the same style test by which CopyVisiblePart moves shown windows to the copied tree, so the
// lists can follow that split.
void CDovoBarContainerManager::RemoveVisibleFromLists() {
  for (CObList* list : {&m_lstBars, &m_lstSliders}) {
    for (POSITION position = list->GetHeadPosition(); position != nullptr;) {
      // RemoveAt frees this entry, so GetNext must have moved on before it.
      const POSITION current = position;
      auto* window = dynamic_cast<CWnd*>(list->GetNext(position));
      if (window != nullptr && window->GetSafeHwnd() != nullptr && (window->GetStyle() & WS_VISIBLE) != 0) {
        list->RemoveAt(current);
      }
    }
  }
}

void CDovoBarContainerManager::CheckDefaultSlider() {
  if (m_pDefaultSlider != nullptr) m_pDefaultSlider->RemoveSelfIfEmpty();
}

BOOL CDovoBarContainerManager::IsSiteRightToLeft() const {
  return m_pDockSite != nullptr && m_pDockSite->GetSafeHwnd() != nullptr &&
         (m_pDockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void CDovoBarContainerManager::ScreenToSite(CRect& rect) const {
  // Without a site window the rectangle stays in screen coordinates.
  if (m_pDockSite != nullptr && m_pDockSite->GetSafeHwnd() != nullptr) m_pDockSite->ScreenToClient(rect);
}
