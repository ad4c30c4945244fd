#pragma once
#include <afxwin.h>

#include <algorithm>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

class CDovoSlider;

// Pixels of a slider between two panes.
inline int g_nDefaultSliderThickness = 4;

// The panes of one layout tree: those docked along one edge of a frame, or
// those of one floating frame made for several panes. The manager owns no
// pane.
class CDovoBarContainerManager : public CObject {
 public:
  CDovoBarContainerManager() = default;
  ~CDovoBarContainerManager() override { delete m_pRootContainer; }
  CDovoBarContainerManager(const CDovoBarContainerManager&) = delete;
  CDovoBarContainerManager& operator=(const CDovoBarContainerManager&) = delete;

  // --- The tree ---
  // Makes the root node; the default slider, when there is one, owns the manager.
  virtual BOOL Create(CWnd* pParentWnd, CDovoSlider* pDefaultSlider);
  // The pane becomes the root's pane and joins the list.
  virtual void AddControlBar(CDovoDockingControlBar* pBarToAdd);
  // Lays the tree out in the rectangle (client coordinates of the dock
  // site); the moves join the batch `hdwp` holds.
  virtual void ResizeManager(const CRect& rect, HDWP& hdwp);
  // The tree's shown parts, in screen coordinates; empty without a root.
  virtual void GetManagerRect(CRect& rect) const;
  virtual BOOL IsVisible() const;
  // The default slider serves an auto-hidden pane: its panes count as shown.
  BOOL IsAutoHideMode() const;

  void AddBarToList(CDovoDockingControlBar* pane) { m_lstBars.AddTail(pane); }
  CWnd* GetDockSite() const { return m_pDockSite; }

  // The pane under a screen point: on its tab strip (tabArea), its caption
  // (caption), or within `sensitivity` of its edges below the caption. When
  // nothing is there and not `exact`, any pane within `sensitivity` of the
  // point.
  virtual CDovoDockingControlBar* ControlBarFromPoint(CPoint point, int sensitivity, BOOL exact, BOOL& tabArea,
                                                      BOOL& caption) {
    tabArea = FALSE;
    for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
      if (pane == nullptr) continue;
      CRect topTabs;
      CRect bottomTabs;
      pane->GetTabArea(topTabs, bottomTabs);
      if (topTabs.PtInRect(point) || bottomTabs.PtInRect(point)) {
        tabArea = TRUE;
        return pane;
      }
      if (pane->HitTest(point, TRUE) == HTCAPTION) {
        caption = TRUE;
        return pane;
      }
      CRect body;
      pane->GetWindowRect(body);
      body.top += pane->GetCaptionHeight();
      body.bottom -= bottomTabs.Height();
      if (!body.PtInRect(point)) continue;
      body.DeflateRect(sensitivity, sensitivity);
      if (sensitivity == 0 || !body.PtInRect(point)) return pane;
    }
    if (exact) return nullptr;
    for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
      if (pane == nullptr) continue;
      CRect reach;
      pane->GetWindowRect(reach);
      reach.InflateRect(sensitivity, sensitivity);
      if (reach.PtInRect(point)) return pane;
    }
    return nullptr;
  }

  // Splits `target` for a new part at the side `alignment`: the new part
  // takes at most half of it and at least `minimum`, a slider lies between
  // them. Orientation 1 is a horizontal slider, 2 a vertical one.
  static void CalcInsertRects(CRect& target, CRect& inserted, CRect& slider, DWORD& orientation, DWORD alignment,
                              CSize minimum) {
    inserted.right = inserted.left + std::max<int>(inserted.Width(), minimum.cx);
    inserted.bottom = inserted.top + std::max<int>(inserted.Height(), minimum.cy);
    const DWORD side = alignment & CBRS_ALIGN_ANY;
    int h = 0;
    if (side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM) {
      h = std::min<int>(target.Height() / 2, inserted.Height());
      orientation = 1;
      inserted.left = slider.left = target.left;
      inserted.right = slider.right = target.right;
    } else {
      h = std::min<int>(target.Width() / 2, inserted.Width());
      orientation = 2;
      inserted.top = slider.top = target.top;
      inserted.bottom = slider.bottom = target.bottom;
    }
    const int t = g_nDefaultSliderThickness;
    switch (side) {
      case CBRS_ALIGN_RIGHT:
        inserted.SetRect(target.right - h, inserted.top, target.right, inserted.bottom);
        target.right = inserted.left - t;
        slider.left = target.right;
        slider.right = inserted.left;
        break;
      case CBRS_ALIGN_LEFT:
        inserted.SetRect(target.left, inserted.top, target.left + h, inserted.bottom);
        target.left = inserted.right + t;
        slider.left = inserted.right;
        slider.right = target.left;
        break;
      case CBRS_ALIGN_TOP:
        inserted.SetRect(inserted.left, target.top, inserted.right, target.top + h);
        target.top = inserted.bottom + t;
        slider.top = inserted.bottom;
        slider.bottom = target.top;
        break;
      case CBRS_ALIGN_BOTTOM:
        inserted.SetRect(inserted.left, target.bottom - h, inserted.right, target.bottom);
        target.bottom = inserted.top - t;
        slider.top = target.bottom;
        slider.bottom = inserted.top;
        break;
      default:
        break;
    }
  }

  // The panes of the tree in docking order.
  CObList m_lstBars;
  // The parent of the panes and sliders; not owned.
  CWnd* m_pDockSite = nullptr;
  // Owned; made by Create.
  CDovoBarContainer* m_pRootContainer = nullptr;
  // The slider that owns this manager, or null.
  CDovoSlider* m_pDefaultSlider = nullptr;
};
