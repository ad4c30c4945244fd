#pragma once
#include <afxwin.h>

class CDovoBarContainerManager;
class CDovoDockManager;
class CDovoDockingControlBar;

// Operations that several UI classes share but no one class owns: keeping
// rectangles on a monitor, the docking hit test, border sizes, value
// conversions through VARIANT, window icons, drop shadows and mouse-wheel
// routing. One object for the process; UI thread only.
class CDovoGlobalUtils {
 public:
  CDovoGlobalUtils() = default;
  virtual ~CDovoGlobalUtils() = default;
  CDovoGlobalUtils(const CDovoGlobalUtils&) = delete;
  CDovoGlobalUtils& operator=(const CDovoGlobalUtils&) = delete;

  // The dock manager of the frame the window belongs to: a floating mini
  // frame leads on to its parent, unless it has a manager of its own. Null
  // for a dialog, and for a window outside the library's frames.
  CDovoDockManager* GetDockManager(CWnd* window);
  // Moves the bars into the new parent, hidden bars too unless checkVisible;
  // each lands just outside the parent's top left corner, for the next
  // layout to place. A slider only changes its parent.
  void SetNewParent(const CObList& bars, CWnd* newParent, BOOL checkVisible = TRUE) const;

  // The docking strips around (outer) or just inside a bar's window, or the
  // bounding rectangle when no bar is given; top, left, bottom, right first.
  BOOL CheckAlignment(CPoint point, CWnd* bar, int sensitivity, BOOL outerEdge, DWORD& alignment,
                      DWORD enabledAlignments = CBRS_ALIGN_ANY, LPCRECT bounds = nullptr) const;
  static void FlipRect(CRect& rect, int angle);
  // The pane of the container under a screen point: on its caption or its
  // tab strip (to dock as a tab), or near an edge, which `alignment` names.
  // Always TRUE; `target` stays null when no pane is there.
  BOOL FindDockTarget(CDovoBarContainerManager& container, CPoint point, CDovoDockingControlBar*& target,
                      DWORD& alignment, BOOL& onCaption, BOOL& onTabArea) const;
  // Where a dragged bar or mini frame would dock in the container: the
  // target pane, whether it becomes its tab, and else the rectangle it would
  // take beside it (empty when it may not dock). Nothing docks while Ctrl is
  // held.
  void GetDockingTarget(CDovoBarContainerManager& container, CWnd* dragged, CPoint point, CRect& targetRect,
                        BOOL& dockAsTab, CDovoDockingControlBar*& target) const;
  // Whether the window (a mini frame stands for the bar it holds) may join
  // another pane as a tab.
  BOOL AllowsAttach(CWnd* window) const;
  // Whether the bar (or the bar a mini frame holds) may share a floating
  // frame with other panes.
  BOOL IsMultiPaneCapable(CWnd* window) const;
  // Moves the rectangle, keeping its size, until at least the margins of it
  // lie inside the work area of its monitor.
  void AdjustRectToWorkArea(CRect& rect, LPCRECT margins = nullptr) const;

  // Has the manager's frame lay its bars out again by resizing it one pixel
  // and back, unseen. FALSE when nothing was done: no manager, a hidden frame
  // unless forceInvisible, or minimum-size handling off unless forced.
  BOOL ForceAdjustLayout(CDovoDockManager* dockManager, BOOL force = FALSE, BOOL forceInvisible = FALSE,
                         BOOL forceNonClient = FALSE);

  BOOL CurrencyToString(CString& text, CY value) const;
  BOOL StringToCurrency(CY& value, LPCTSTR text) const;
  BOOL DecimalToString(CString& text, const DECIMAL& value) const;
  BOOL StringToDecimal(DECIMAL& value, LPCTSTR text) const;

  // Sets `destroy` when the caller owns the icon returned. A window without
  // an icon shows the application's, unless `noDefault` or it is a dialog.
  HICON GetWndIcon(CWnd* window, BOOL* destroy = nullptr, BOOL noDefault = FALSE) const;
  // A greyscale copy the caller owns.
  HICON GrayIcon(HICON icon) const;
  void EnableWindowShadow(CWnd* window, BOOL enable) const;
  static CSize GetSystemBorders(CWnd* window);
  static CSize GetSystemBordersByStyle(DWORD style);
  BOOL ProcessMouseWheel(WPARAM wParam, LPARAM lParam) const;

  BOOL m_dialogApp = FALSE;
  BOOL m_useCursorMonitor = FALSE;
  BOOL m_climbToOwner = FALSE;
  BOOL m_adjustingMaximized = FALSE;

  // The override when one is set, else the window's own top-level frame.
  CWnd* GetTopLevelFrame(const CWnd& window) const;
  // Stands in for every window's top-level frame while set; not owned.
  CWnd* m_topLevelFrameOverride = nullptr;
};

extern CDovoGlobalUtils dovoGlobalUtils;
