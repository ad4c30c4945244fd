/*
 * Makes the sliders, splits a pane's place for a new pane or tree, and turns slider drags into new
 * sizes. An insertion runs in a fixed order: measure in screen coordinates, convert to the dock
 * site's, calculate the split, make the slider, move the windows, then hang a new node in the
 * tree. A drag asks first for its limits and then moves either the node that holds the slider or,
 * for the default slider, the edge of the whole tree.
 */
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// Accepts exactly one side; zero or a combination of sides is refused, since the split has a case
// for single sides alone.
BOOL IsSide(DWORD side) {
  return side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_RIGHT || side == CBRS_ALIGN_BOTTOM;
}

DWORD Mirrored(DWORD side) {
  if (side == CBRS_ALIGN_LEFT) return CBRS_ALIGN_RIGHT;
  if (side == CBRS_ALIGN_RIGHT) return CBRS_ALIGN_LEFT;
  return side;
}

void PlaceAtOnce(CDovoDockingControlBar* bar, const CRect& rect) {
  bar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
}

}  // namespace

CDovoSlider* CDovoBarContainerManager::CreateSlider(const CRect& rect, DWORD orientation, int id) {
  auto* slider = static_cast<CDovoSlider*>(g_pSliderClass->CreateObject());
  slider->Init(FALSE);
  if (id == -1) {
    id = g_nNextSliderID++;
  } else if (id >= g_nNextSliderID) {
    g_nNextSliderID = id + 1;
  }
  // Every id below the counter was handed out already: the counter's next
  // value is free.
  for (POSITION position = m_lstSliders.GetHeadPosition(); position != nullptr;) {
    auto* other = dynamic_cast<CWnd*>(m_lstSliders.GetNext(position));
    if (other != nullptr && other->GetSafeHwnd() != nullptr && other->GetDlgCtrlID() == id) id = g_nNextSliderID++;
  }
  if (!slider->Create(orientation, rect, m_pDockSite, static_cast<UINT>(id))) {
    delete slider;
    return nullptr;
  }
  // Set only once the window exists: from here on the window deletes the object, while the failed
  // creation above has to delete it by hand.
  slider->m_bAutoDelete = TRUE;
  slider->ShowWindow(SW_SHOW);
  slider->m_pContainerManager = this;
  m_lstSliders.AddTail(slider);
  return slider;
}

BOOL CDovoBarContainerManager::InsertControlBar(CDovoDockingControlBar* pBarToInsert,
                                                CDovoDockingControlBar* pTargetBar, DWORD alignment) {
  POSITION targetPosition = m_lstBars.Find(pTargetBar);
  const DWORD side = alignment & CBRS_ALIGN_ANY;
  if (targetPosition == nullptr || m_pRootContainer == nullptr || !IsSide(side)) return FALSE;

  CRect target;
  CRect inserted;
  pTargetBar->GetWindowRect(target);
  pBarToInsert->GetWindowRect(inserted);
  ScreenToSite(target);
  ScreenToSite(inserted);
  CSize minimum;
  pBarToInsert->GetMinSize(minimum);
  // The rectangles and the order in the node follow the mirrored side in a right-to-left site; the
  // pane list below follows the side as asked for.
  const DWORD placedSide = IsSiteRightToLeft() ? Mirrored(side) : side;
  CRect sliderRect;
  DWORD orientation = 0;
  // For the right side, a target from 0 to 400 and a pane 150 wide give the pane 250 to 400, the
  // slider 246 to 250 and the target 0 to 246, at a thickness of 4. A pane 300 wide would be cut
  // to half the target, 200.
  CalcInsertRects(target, inserted, sliderRect, orientation, placedSide, minimum);

  // The slider first: when it cannot be made, nothing has moved yet.
  CDovoSlider* slider = CreateSlider(sliderRect, orientation, -1);
  if (slider == nullptr) return FALSE;

  if (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_TOP) {
    m_lstBars.InsertBefore(targetPosition, pBarToInsert);
  } else {
    m_lstBars.InsertAfter(targetPosition, pBarToInsert);
  }
  PlaceAtOnce(pTargetBar, target);
  PlaceAtOnce(pBarToInsert, inserted);
  const BOOL insertedFirst = placedSide == CBRS_ALIGN_LEFT || placedSide == CBRS_ALIGN_TOP;
  CDovoBarContainer* node =
      insertedFirst ? MakeNode(pBarToInsert, pTargetBar, slider) : MakeNode(pTargetBar, pBarToInsert, slider);
  // The flag is TRUE when the target is the left part of the new node, here as in HangNodeAtBar.
  if (!m_pRootContainer->AddNode(node, !insertedFirst)) {
    delete node;
    return FALSE;
  }
  return TRUE;
}

BOOL CDovoBarContainerManager::MakePlaceAtBar(CDovoDockingControlBar* pTargetBar, const CDovoBarContainer* pMeasured,
                                              DWORD alignment, PlaceAtBar& place) {
  if (m_pRootContainer == nullptr || pTargetBar == nullptr || pMeasured == nullptr) return FALSE;
  pTargetBar->GetWindowRect(place.target);
  ScreenToSite(place.target);
  pMeasured->GetContainerRect(place.inserted, FALSE);
  ScreenToSite(place.inserted);
  CSize minimum;
  pMeasured->GetMinSize(minimum);
  CRect sliderRect;
  DWORD orientation = 0;
  CalcInsertRects(place.target, place.inserted, sliderRect, orientation, alignment & CBRS_ALIGN_ANY, minimum);
  place.slider = CreateSlider(sliderRect, orientation, -1);
  return place.slider != nullptr;
}

BOOL CDovoBarContainerManager::HangNodeAtBar(CDovoDockingControlBar* pTargetBar, CDovoBarContainer* pNode,
                                             DWORD alignment, const PlaceAtBar& place) {
  pTargetBar->MoveWindow(place.target, TRUE, nullptr);
  // No batch is open, so the tree is resized outside any deferred move.
  HDWP atOnce = nullptr;
  CRect inserted = place.inserted;
  pNode->ResizeToRect(inserted, atOnce, FALSE);
  pNode->MoveTo(inserted.left, inserted.top);

  const DWORD side = alignment & CBRS_ALIGN_ANY;
  const DWORD targetFirstSide = IsSiteRightToLeft() ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT;
  const BOOL targetFirst = side == CBRS_ALIGN_BOTTOM || side == targetFirstSide;
  // The side meant for the tree stays empty at first, as MakeNode takes panes only; SetChild fills
  // it with the node.
  CDovoBarContainer* node =
      MakeNode(targetFirst ? pTargetBar : nullptr, targetFirst ? nullptr : pTargetBar, place.slider);
  node->SetChild(pNode, !targetFirst);
  // Changes the stacking order alone: place and size are left as CreateSlider set them.
  place.slider->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!m_pRootContainer->AddNode(node, targetFirst)) {
    // The tree is unhooked in both directions before the node goes; otherwise its parent pointer
    // would name a deleted node.
    node->SetChild(nullptr, !targetFirst);
    pNode->m_pParentContainer = nullptr;
    delete node;
    return FALSE;
  }
  return TRUE;
}

int CDovoBarContainerManager::OnSliderMove(CDovoSlider* pSlider, UINT /*flags*/, int offset, HDWP& hdwp) {
  if (m_pRootContainer == nullptr) return 0;
  // An inner slider shares out room between the two sides of its node, while the default slider
  // changes the size of the whole tree. A slider no node holds moves nothing and answers 0.
  if (pSlider != m_pDefaultSlider) {
    CDovoBarContainer* node = m_pRootContainer->FindNode(pSlider, CDovoBarContainer::kBySlider);
    return node != nullptr ? node->MoveInnerSlider(offset, hdwp) : 0;
  }
  return MoveDefaultSlider(offset, hdwp);
}

int CDovoBarContainerManager::MoveDefaultSlider(int offset, HDWP& hdwp) {
  CRect rect;
  m_pRootContainer->GetContainerRect(rect, FALSE);
  ScreenToSite(rect);
  CSize minimum;
  m_pRootContainer->GetMinSize(minimum);
  const BOOL rightToLeft = IsSiteRightToLeft();
  switch (m_pDefaultSlider->GetCurrentAlignment() & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_RIGHT:
      (rightToLeft ? rect.right : rect.left) += offset;
      if (rect.Width() < minimum.cx) rect.left = rect.right - minimum.cx;
      break;
    case CBRS_ALIGN_LEFT:
      (rightToLeft ? rect.left : rect.right) += offset;
      // The outer edge stays put when the minimum applies: a tree from 0 to 200 with a minimum of
      // 80, dragged by -150, would end at 50 and is set to end at 80. The answer is still the
      // offset asked for.
      if (rect.Width() < minimum.cx) rect.right = rect.left + minimum.cx;
      break;
    case CBRS_ALIGN_TOP:
      rect.bottom += offset;
      if (rect.Height() < minimum.cy) rect.bottom = rect.top + minimum.cy;
      break;
    case CBRS_ALIGN_BOTTOM:
      rect.top += offset;
      if (rect.Height() < minimum.cy) rect.top = rect.bottom - minimum.cy;
      break;
    default:
      break;
  }
  ResizeManager(rect, hdwp);
  return offset;
}

void CDovoBarContainerManager::GetMinMaxOffsets(CDovoSlider* pSlider, int& minOffset, int& maxOffset, int& step) {
  // These values stand when no root, node or dock manager is found: the slider then has no room to
  // move.
  minOffset = 0;
  maxOffset = 0;
  step = -1;
  if (m_pRootContainer == nullptr || pSlider == nullptr) return;
  if (pSlider == m_pDefaultSlider) {
    GetDefaultSliderOffsets(minOffset, maxOffset, step);
    return;
  }
  CDovoBarContainer* node = m_pRootContainer->FindNode(pSlider, CDovoBarContainer::kBySlider);
  if (node == nullptr) return;
  CRect slider;
  pSlider->GetWindowRect(slider);
  CRect bounds;
  node->GetContainerRect(bounds, FALSE);
  CSize left;
  CSize right;
  node->GetLeftMinSize(left);
  node->GetRightMinSize(right);
  // Offsets count from the slider's present place. With bounds 0 to 300, a slider at 100 to 104
  // and minimum heights of 40 above and 50 below, the range is -59 to 145.
  if (pSlider->IsHorizontal()) {
    minOffset = bounds.top + left.cy - slider.top + 1;
    maxOffset = bounds.bottom - slider.bottom - right.cy - 1;
  } else {
    minOffset = bounds.left + left.cx - slider.left;
    maxOffset = bounds.right - slider.right - right.cx - 1;
  }
  step = node->GetResizeStep();
}

void CDovoBarContainerManager::GetDefaultSliderOffsets(int& minOffset, int& maxOffset, int& step) {
  CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(m_pDefaultSlider->GetDockSite());
  if (dockManager == nullptr) return;
  CRect slider;
  m_pDefaultSlider->GetWindowRect(slider);
  CRect free = dockManager->m_rectClientAreaBounds;
  if (CFrameWnd* frame = dockManager->GetDockSiteFrameWnd()) frame->ClientToScreen(free);
  // The free area is in screen coordinates by now, like the slider's and the tree's rectangles, so
  // the differences below can be taken directly.
  free.DeflateRect(g_nDockAreaMargin, g_nDockAreaMargin);
  CRect tree;
  m_pRootContainer->GetContainerRect(tree, FALSE);
  CSize minimum;
  m_pRootContainer->GetMinSize(minimum);
  // Moves each edge inwards by the minimum size. The edges may cross in a small tree, which does
  // no harm: each case reads only the outer edge, where the tree is docked.
  tree.DeflateRect(minimum.cx, minimum.cy);
  switch (m_pDefaultSlider->GetCurrentAlignment() & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT:
      // For a tree starting at 0 with a minimum width of 80 and the slider at 200 to 204, the
      // lower limit is -119. With the free area ending at 796 after the margin, the upper limit is
      // 591.
      minOffset = tree.left - slider.left + 1;
      maxOffset = free.right - slider.right - 1;
      break;
    case CBRS_ALIGN_TOP:
      minOffset = tree.top - slider.top + 1;
      maxOffset = free.bottom - slider.bottom - 1;
      break;
    case CBRS_ALIGN_RIGHT:
      minOffset = free.left - slider.left + 1;
      maxOffset = tree.right - slider.right - 1;
      break;
    case CBRS_ALIGN_BOTTOM:
      minOffset = free.top - slider.top + 1;
      maxOffset = tree.bottom - slider.bottom - 1;
      break;
    default:
      break;
  }
  step = m_pRootContainer->GetResizeStep();
}
