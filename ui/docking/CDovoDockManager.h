#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

class CDovoDockBar;

// Docks the control bars of one frame window.
class CDovoDockManager : public CObject {
 public:
  // Binds the manager to the frame whose bars it docks; the frame calls it
  // before its window exists.
  BOOL Create(CFrameWnd* frame) {
    m_pParentWnd = frame;
    return TRUE;
  }
  CFrameWnd* GetDockSiteFrameWnd() const { return m_pParentWnd; }

  // The bars the frame docks, in layout order; not owned.
  const CList<CDovoBaseControlBar*, CDovoBaseControlBar*>& GetControlBars() const { return m_controlBars; }
  // A bar already listed keeps its place.
  BOOL AddControlBar(CDovoBaseControlBar* bar, BOOL tail = TRUE) {
    if (m_controlBars.Find(bar) != nullptr) return TRUE;
    if (tail) {
      m_controlBars.AddTail(bar);
    } else {
      m_controlBars.AddHead(bar);
    }
    return TRUE;
  }
  // FALSE when `target` is not one of the frame's bars.
  BOOL InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* target, BOOL after = TRUE) {
    POSITION position = m_controlBars.Find(target);
    if (position == nullptr || m_controlBars.Find(bar) != nullptr) return FALSE;
    if (after) {
      m_controlBars.InsertAfter(position, bar);
    } else {
      m_controlBars.InsertBefore(position, bar);
    }
    return TRUE;
  }
  // A replacement takes the bar's place in the list.
  void RemoveControlBarFromDockManager(CDovoBaseControlBar* bar, BOOL destroy, BOOL adjustLayout,
                                       CDovoBaseControlBar* replacement) {
    POSITION position = m_controlBars.Find(bar);
    if (position != nullptr) {
      if (replacement != nullptr) {
        m_controlBars.SetAt(position, replacement);
      } else {
        m_controlBars.RemoveAt(position);
      }
    }
    if (destroy) bar->DestroyWindow();
    if (adjustLayout) AdjustDockingLayout();
  }
  // With a dock bar ID, the bar docks into that dock bar of the frame at
  // the screen rectangle (its own place when null). Without one it docks at
  // the first side it may dock to (top, bottom, left, right) and the frame
  // lays out again. FALSE when it may dock nowhere.
  BOOL DockControlBar(CDovoBaseControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
  // The dock bar of the frame at a side: the outermost one (nearest the head
  // of the bars) when `outer`, else the innermost; null when the side has none.
  CDovoDockBar* FindDockBar(DWORD alignment, BOOL outer) const;
  // The visible bar whose window holds the screen point, or is within
  // `sensitivity` pixels of it unless `exact`; of `barClass` when given.
  CDovoBaseControlBar* ControlBarFromPoint(CPoint point, int sensitivity, BOOL exact, CRuntimeClass* barClass) const {
    for (POSITION position = m_controlBars.GetHeadPosition(); position != nullptr;) {
      CDovoBaseControlBar* bar = m_controlBars.GetNext(position);
      if (bar->GetSafeHwnd() == nullptr || !bar->IsVisible()) continue;
      if (barClass != nullptr && !bar->IsKindOf(barClass)) continue;
      CRect window;
      bar->GetWindowRect(window);
      if (!exact) window.InflateRect(sensitivity, sensitivity);
      if (window.PtInRect(point)) return bar;
    }
    return nullptr;
  }
  // TRUE when the screen point lies inside the frame's client area within
  // the dock sensitivity of one of its edges, which `alignment` names; the
  // frame's own edges are outer edges.
  BOOL IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const {
    alignment = 0;
    outerEdge = FALSE;
    if (m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr) return FALSE;
    CRect client;
    m_pParentWnd->GetClientRect(client);
    m_pParentWnd->ClientToScreen(client);
    if (!client.PtInRect(point)) return FALSE;
    if (point.y < client.top + m_dockSensitivity) {
      alignment = CBRS_ALIGN_TOP;
    } else if (point.y >= client.bottom - m_dockSensitivity) {
      alignment = CBRS_ALIGN_BOTTOM;
    } else if (point.x < client.left + m_dockSensitivity) {
      alignment = CBRS_ALIGN_LEFT;
    } else if (point.x >= client.right - m_dockSensitivity) {
      alignment = CBRS_ALIGN_RIGHT;
    }
    outerEdge = alignment != 0;
    return outerEdge;
  }
  // A popup menu at the screen point lists the bars by their window texts,
  // each checked while it is visible; the bar picked is shown or hidden.
  // FALSE when there is no bar to list.
  BOOL OnControlBarContextMenu(CPoint point) {
    CArray<CDovoBaseControlBar*, CDovoBaseControlBar*> listed;
    CMenu menu;
    if (m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr || !menu.CreatePopupMenu()) return FALSE;
    for (POSITION position = m_controlBars.GetHeadPosition(); position != nullptr;) {
      CDovoBaseControlBar* bar = m_controlBars.GetNext(position);
      if (bar->GetSafeHwnd() == nullptr) continue;
      CString text;
      bar->GetWindowText(text);
      listed.Add(bar);
      menu.AppendMenu(MF_STRING | (bar->IsVisible() ? MF_CHECKED : MF_UNCHECKED), listed.GetSize(), text);
    }
    if (listed.IsEmpty()) return FALSE;
    const UINT picked =
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, m_pParentWnd);
    if (picked > 0 && picked <= static_cast<UINT>(listed.GetSize())) {
      CDovoBaseControlBar* bar = listed[picked - 1];
      bar->ShowControlBar(!bar->IsVisible(), FALSE, TRUE);
    }
    return TRUE;
  }
  // The frame places its bars again.
  void AdjustDockingLayout() {
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr) m_pParentWnd->RecalcLayout();
  }
  // Set while a saved docking layout is restored: bars then answer the
  // visibility they were saved with.
  static inline BOOL m_restoringLayout = FALSE;

  // Process-wide: how bars dock while dragged, and the look of the
  // smart-docking markers.
  static void SetDockMode(int mode, int theme = 0) {
    // Smart docking always keeps the immediate mode beside it.
    m_dockMode = mode == kSmartDocking ? kSmartDocking | kImmediate : mode;
    m_smartDockingTheme = mode == kSmartDocking ? theme : 0;
  }
  static int GetDockMode() { return m_dockMode; }
  static int GetSmartDockingTheme() { return m_smartDockingTheme; }

  static constexpr int kImmediate = 1;
  // A drag frame follows the mouse, and the bar moves on release.
  static constexpr int kStandard = 2;
  static constexpr int kSmartDocking = 128;

  // Set when the system colours change; a dock manager that finds it set
  // makes its smart-docking markers anew, in the new colours, and clears it.
  static inline BOOL m_refreshSmartDocking = FALSE;
  // Pixels from a dock target's edge within which a dragged bar docks there.
  static inline int m_dockSensitivity = 15;
  // Lets a dragged bar dock at sides outside its enabled alignments.
  static inline BOOL m_ignoreEnabledAlignment = FALSE;

  // The frame that owns the manager; null until Create.
  CFrameWnd* m_pParentWnd = nullptr;

 private:
  CList<CDovoBaseControlBar*, CDovoBaseControlBar*> m_controlBars;

  static inline int m_dockMode = 1;
  static inline int m_smartDockingTheme = 0;
};
