#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

class CDovoBaseTabbedBar;
class CDovoBaseTabWnd;

// A saved docking layout as read from its block, before anything of it is
// made or moved: the reader fills these, the restore consumes them.
struct DovoManagerRecord;

struct DovoSliderRecord {
  DWORD alignment = 0;
  DWORD barVisible = 0;
  int sliderId = -1;
  int step = -1;
  RECT rect{};
  BOOL visible = FALSE;
  DWORD style = 0;
  int thickness = 0;
  BOOL isDefault = FALSE;
  int minOffset = 0;
  int maxOffset = 0;
  std::unique_ptr<DovoManagerRecord> manager;  // a default slider's tree
};

// A tabbed pane stored inside a tree: its object is read, its window not
// made.
struct DovoTabbedPaneRecord {
  std::vector<int> tabIds;
  std::shared_ptr<CDovoBaseTabbedBar> pane;
  DWORD style = 0;
  std::shared_ptr<CDovoBaseTabWnd> tabs;
};

struct DovoBarEntryRecord {
  int id = 0;  // 0 none, -1 the tabbed pane below
  std::unique_ptr<DovoTabbedPaneRecord> tabbed;
};

struct DovoContainerRecord {
  DovoBarEntryRecord left;
  DovoBarEntryRecord right;
  int sliderId = 0;
  std::unique_ptr<DovoSliderRecord> slider;
  std::unique_ptr<DovoContainerRecord> leftChild;
  std::unique_ptr<DovoContainerRecord> rightChild;
};

struct DovoManagerRecord {
  DovoContainerRecord root;
  // Pane ids in docking order; a tabbed pane (-1) with its first tab's id.
  std::vector<std::pair<int, int>> barIds;
};

struct DovoMiniFrameRecord {
  CRuntimeClass* frameClass = nullptr;
  DWORD style = 0;
  RECT rect{};
  BOOL visible = FALSE;
  int barId = 0;
  DWORD buttonFlags = 0;
  BOOL pinned = FALSE;
  std::unique_ptr<DovoManagerRecord> manager;  // a multi frame's tree
};

struct DovoAutoHideRecord {
  int id = -1;
  DWORD alignment = 0;
  BOOL visible = FALSE;
  std::vector<int> siblingIds;
  RECT rect{};
  int groupValues[3] = {1, 1, 1};
};

// One item of the docked part, read from the tail of the bar list.
struct DovoDockedItemRecord {
  std::unique_ptr<DovoSliderRecord> slider;  // a 0 item
  int id = 0;                                // a 1 item
  int firstTabId = 0;                        // with id -1
};

struct DovoDockLayoutRecord {
  // Tabbed panes that cannot float: each found one's tab window read its
  // record; the records of ids that name no tabbed pane were read and
  // dropped.
  struct FixedTabbedPane {
    int id = 0;
    CDovoBaseTabbedBar* pane = nullptr;
    std::shared_ptr<CDovoBaseTabWnd> tabs;
  };
  std::vector<FixedTabbedPane> fixedTabbedPanes;
  std::vector<DovoDockedItemRecord> docked;
  std::vector<DovoMiniFrameRecord> miniFrames;
  std::vector<DovoAutoHideRecord> autoHidden;
  std::vector<int> hiddenIds;
  BOOL hiddenIdsRead = FALSE;
};

class CDovoDockManager;

// The key a frame's layout is stored under; empty without a registry path.
CString DovoDockLayoutKey(LPCTSTR profileName, UINT id);
constexpr wchar_t kDovoDockLayoutValue[] = L"DockingCBAndSliders";

// Reads a whole layout block; throws the archive's exception, with nothing
// made, when the block is short, names a class other than the one its place
// requires, counts more entries than it has bytes for, or cannot come back
// whole (DovoIsDockLayoutWhole).
std::shared_ptr<DovoDockLayoutRecord> DovoReadDockLayout(CArchive& ar, CDovoDockManager& manager);
