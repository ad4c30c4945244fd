#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoMiniFrameWnd.h"

// The floating frame that holds several docking panes side by side or as tabs.
class CDovoMultiMiniFrameWnd : public CDovoMiniFrameWnd {
 public:
  void AddControlBar(CDovoBaseControlBar* bar) { m_bars.AddTail(bar); }
  // Puts `bar` before or after `target` among the frame's panes; FALSE when
  // `target` is not one of them.
  BOOL InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* target, BOOL after) {
    POSITION position = m_bars.Find(target);
    if (position == nullptr) return FALSE;
    if (after) {
      m_bars.InsertAfter(position, bar);
    } else {
      m_bars.InsertBefore(position, bar);
    }
    return TRUE;
  }
  // The pane leaves the frame's list before the frame checks whether it is empty.
  void RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy = FALSE, BOOL keepWindow = FALSE) override {
    if (POSITION position = m_bars.Find(bar)) m_bars.RemoveAt(position);
    CDovoMiniFrameWnd::RemoveControlBar(bar, destroy, keepWindow);
  }
  const CList<CDovoBaseControlBar*, CDovoBaseControlBar*>& GetControlBars() const { return m_bars; }
  int GetBarCount() const override { return static_cast<int>(m_bars.GetCount()); }
  // The frame's caption stands for a single shown pane, which draws none of
  // its own; with more each pane shows its own caption.
  void AdjustBarFrames() override;
  // The pane leaves the floating bars and docks back where it was docked
  // last, as a double click docks it.
  virtual BOOL DockToRecentPos(CDovoDockingControlBar* pane);
  // Some pane of the frame and the target take each other.
  BOOL CanBeDockedToBar(const CDovoDockingControlBar* target) const override;
  // Each pane draws its own caption and border, which a look change resizes.
  void RefreshBarFrames() override {
    const UINT refresh = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    for (POSITION position = m_bars.GetHeadPosition(); position != nullptr;) {
      CDovoBaseControlBar* bar = m_bars.GetNext(position);
      if (bar->GetSafeHwnd() != nullptr) bar->SetWindowPos(nullptr, 0, 0, 0, 0, refresh, nullptr);
    }
  }

 private:
  // Not owned: the panes are child windows of the frame.
  CList<CDovoBaseControlBar*, CDovoBaseControlBar*> m_bars;
};
