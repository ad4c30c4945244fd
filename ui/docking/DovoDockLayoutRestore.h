#pragma once
// The steps that turn a loaded layout's records into the frame's layout.
#include <afxwin.h>

#include <set>
#include <vector>

#include "ui/docking/DovoDockLayoutRecord.h"

class CDovoBaseControlBar;
class CDovoBaseTabbedBar;
class CDovoBaseTabWnd;
class CDovoDockManager;
class CDovoDockingControlBar;
class CDovoMiniFrameWnd;
class CDovoSlider;

// The windows a loaded layout makes before any pane moves: when one of them
// cannot be made, all of them go again and the frame keeps its layout.
class DovoMadeLayoutWindows {
 public:
  void Add(CWnd* window);
  // Destroys what was made, in the order it was made.
  void DestroyAll();
  // A pane goes into one made tree at most: a record naming it twice
  // leaves the later place empty.
  BOOL IsPlaced(CDovoDockingControlBar* pane) const { return m_placed.count(pane) != 0; }
  void Place(CDovoDockingControlBar* pane) { m_placed.insert(pane); }

 private:
  std::vector<HWND> m_windows;
  std::set<CDovoDockingControlBar*> m_placed;
};

// A default slider of the frame made from its record, its tree holding the
// panes the frame still has (found by id; none of them moves yet), and the
// tabbed panes and inner sliders the record names; null when its window
// cannot be made.
CDovoSlider* DovoMakeDefaultSlider(const DovoSliderRecord& record, CDovoDockManager& manager,
                                   DovoMadeLayoutWindows& made);
// A mini frame of the recorded class and place, its record's bar id kept
// for its SetDockState; a multi frame gets its tree like a default slider.
// Null when its window cannot be made.
CDovoMiniFrameWnd* DovoMakeMiniFrame(const DovoMiniFrameRecord& record, CDovoDockManager& manager,
                                     DovoMadeLayoutWindows& made);
// A tab leaves its tabbed pane for the dock site, with its own caption
// back, shown.
void DovoTakeOutOfTabbedPane(CDovoDockingControlBar& pane);
// The visibility a bar's loaded state gives it; a bar whose state was not
// loaded keeps the one it has.
BOOL DovoLoadedVisibility(const CDovoBaseControlBar& bar);
// The tab window takes the tabs a record read, to restore once their panes
// are placed.
void DovoTakeRestoredTabs(CDovoBaseTabWnd& tabs, const CDovoBaseTabWnd& read);

// Steps of the restore, in the order the dock manager runs them.
// The panes the layout closed leave their places, hide, and are listed as
// hidden.
void DovoCloseHiddenPanes(CDovoDockManager& manager, const std::vector<int>& ids);
// Toolbars and other bars with a loaded state go back to the places it
// names; docking panes are placed by the records.
void DovoRestoreLoadedControlBars(CDovoDockManager& manager);
// A loaded pane leaves wherever it is for the frame and its default
// slider's tree; a tabbed pane takes back the tabs its record names.
void DovoPlaceLoadedPane(CDovoDockManager& manager, CDovoDockingControlBar& pane);
// The pane docks at the recorded side and pins away there again.
void DovoRestoreAutoHidden(CDovoDockManager& manager, const DovoAutoHideRecord& record);
// Tabbed panes that cannot float take back their saved tabs, in order.
void DovoApplyFixedTabs(CDovoDockManager& manager, const DovoDockLayoutRecord& layout);
// Sliders left with empty trees, and floatable tabbed panes left without
// tabs, go.
void DovoRemoveEmptyGroups(CDovoDockManager& manager);
