#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

#include "ui/docking/CDovoMiniFrameWnd.h"

class CDovoBarContainerManager;

// The floating frame that holds several docking panes side by side or as
// tabs. Its layout tree fills the client area, the way panes docked at an
// edge of a main frame fill theirs; with one pane left it looks like a
// plain mini frame.
class CDovoMultiMiniFrameWnd : public CDovoMiniFrameWnd {
  DECLARE_SERIAL(CDovoMultiMiniFrameWnd)

 public:
  CDovoMultiMiniFrameWnd();
  ~CDovoMultiMiniFrameWnd() override;

  // The panes of this frame, their layout tree and sliders; the tree is
  // made with the window.
  CDovoBarContainerManager& GetContainerManager() const { return *m_pContainerManager; }
  // The panes in layout order; not owned.
  const CObList& GetControlBars() const;

  // Merges the panes of another floating multi frame into this one, as tabs
  // of the pane under the cursor or beside it. TRUE when nothing merged.
  virtual BOOL DockMultiFrame(CDovoMiniFrameWnd* other, int method);
  // A floating pane joins the layout beside the pane under the cursor.
  // TRUE when it was not placed.
  virtual BOOL DockBarAtCursor(CDovoBaseControlBar* bar);
  // Puts a pane back where it last floated in this frame; FALSE when it
  // remembers no place here.
  virtual BOOL AddRecentControlBar(CDovoDockingControlBar* pane);
  // The pane leaves the floating bars and docks back where it was docked
  // last, as a double click docks it.
  virtual BOOL DockToRecentPos(CDovoDockingControlBar* pane);
  // The pane enters the floating bars; placing it in the tree is the
  // container manager's.
  virtual BOOL InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* target, BOOL after);

  BOOL CanBeDockedToBar(const CDovoDockingControlBar* target) const override;
  BOOL IsPaneKind() const override;
  // Only the first pane enters this way; the others come through the
  // tree's own insertions.
  void AddControlBar(CDovoBaseControlBar* bar) override;
  void RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy = FALSE, BOOL hideWhenEmpty = FALSE) override;
  void ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar) override;
  // The frame's caption stands for a single shown pane, which draws none of
  // its own; with more each pane shows its own caption.
  void AdjustBarFrames() override;
  // The hosted pane, else the first shown one, else the tree's first.
  CDovoBaseControlBar* GetControlBar() const override;
  int GetBarCount() const override;
  int GetVisibleBarCount() const override;
  CWnd* GetFirstVisibleBar() const override;
  // One shown pane gives its title; several the application's name.
  void GetCaptionText(CString& text) const override;
  void CalcExpectedDockedRect(CWnd* wndToDock, CPoint screen, CRect& result, BOOL& drawTab,
                              CDovoDockingControlBar** targetBar) override;
  CDovoBaseControlBar* ControlBarFromPoint(CPoint screen, int sensitivity, BOOL checkVisible) override;
  // The tree fills the client area; while the bars keep their least size
  // the frame grows to hold it.
  void RecalcLayout(BOOL notify = TRUE) override;
  // The tree lays the panes out; nothing more to fit.
  void AdjustLayout() override {}
  BOOL SaveState(LPCTSTR profile, UINT id) override;
  BOOL LoadState(LPCTSTR profile, UINT id) override;
  void StoreRecentDockInfo(CDovoDockingControlBar* bar) override;
  void StoreRecentTabRelatedInfo(CDovoDockingControlBar* bar, CDovoDockingControlBar* tabbedBar) override;
  void OnShowControlBar(CDovoDockingControlBar* bar, BOOL show) override;
  void ValidateHostedBar() override;
  void StartRollUpTimer() override;
  void StopRollUpTimer() override;
  // Each pane draws its own caption and border, which a look change resizes.
  void RefreshBarFrames() override;
  void ConvertToTabbedDocument() override;
  void SaveRecentFloatingState() override;
  void CloseMiniFrame() override;
  // Every pane docks back where it was docked last.
  BOOL OnDockToRecentPos() override;
  // Docks the whole tree beside the target (method 1) or every pane as its
  // tab (method 2); without a target pane, at the edge of the dock site.
  DovoMoveOutcome DockToTarget(int method, CDovoDockingControlBar* target, int origin) override;
  // The drag outline's drop: merges into a multi frame under it, else docks
  // as DockToTarget does. Never names a single pane.
  CDovoDockingControlBar* DockFrameStandard(BOOL& docked) override;
  // Writes the frame record, then the layout tree's.
  void Serialize(CArchive& ar) override;
  // After a layout loaded: the panes the tree's record found come in (a
  // tabbed pane takes back its tabs); a tree left empty closes the frame.
  void SetDockState(CDovoDockManager* manager) override;

  // The pane that had the focus last; the frame hands the focus back to it.
  HWND m_hLastFocusedPane = nullptr;

  // Every pane's descendants hear of a new look.
  void SendLookChangeToBars(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The tree may go once no pane is left, or hide while none shows.
  void CheckEmpty();
  void OnSetFocusToPane();
  // A pane that was in this frame and is still in its tree.
  BOOL HoldsPane(HWND window) const;
  BOOL AnyPaneRollsUp() const;
  // Every pane of the other tree becomes a tab of the target; FALSE when
  // none did.
  BOOL AddManagerAsTabs(CDovoDockingControlBar* target, CDovoBarContainerManager& other);

  std::unique_ptr<CDovoBarContainerManager> m_pContainerManager;
};
