#pragma once
#include <afx.h>

class CFrameWnd;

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
  static inline int m_dockMode = 1;
  static inline int m_smartDockingTheme = 0;
};
