#include "ui/docking/DovoDockLayoutCheck.h"

#include <set>
#include <utility>
#include <vector>

#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

// An empty place of a tree; in a tab record, a tab that had no window.
constexpr int kNoPane = 0;
// A tabbed pane the docking code made has no id of its own: it stands for
// its tabs, and lists know it by its first tab.
constexpr int kTabbedPane = -1;
// The active tab of a tab record that has none.
constexpr int kNoActiveTab = -1;

class LayoutCheck {
 public:
  explicit LayoutCheck(const DovoDockLayoutRecord& layout) {
    std::set<int> fixedPanes;
    for (const DovoDockLayoutRecord::FixedTabbedPane& fixed : layout.fixedTabbedPanes) {
      Once(fixedPanes, fixed.id);
      if (fixed.tabs != nullptr) TabRecord(*fixed.tabs, TRUE);
    }
    std::vector<std::pair<int, int>> named;
    for (const DovoDockedItemRecord& item : layout.docked) {
      if (item.slider != nullptr) {
        Slider(*item.slider);
      } else {
        named.emplace_back(item.id, item.firstTabId);
      }
    }
    Listed(named);
    for (const DovoMiniFrameRecord& frame : layout.miniFrames) {
      // A floating frame made as a child window would sit inside another.
      if ((frame.style & WS_CHILD) != 0) m_whole = FALSE;
      if (frame.manager != nullptr) {
        Tree(*frame.manager);
      } else if (frame.barId != kTabbedPane) {
        Place(frame.barId);
      }
    }
    for (const DovoAutoHideRecord& record : layout.autoHidden) {
      if (record.id != kTabbedPane) Place(record.id);
    }
    std::set<int> hidden;
    // A pane gone when the layout was saved is listed as a tabbed pane.
    for (int id : layout.hiddenIds) {
      if (id != kTabbedPane) Once(hidden, id);
    }
  }

  BOOL IsWhole() const { return m_whole; }

 private:
  void Once(std::set<int>& names, int id) {
    if (!names.insert(id).second) m_whole = FALSE;
  }

  // Where a pane goes: in a tree, a floating frame, a tab or an auto-hide
  // button, once in the whole layout.
  void Place(int id) {
    if (id != kNoPane) Once(m_places, id);
  }

  // A tab window's record names each of its panes once, and its active
  // tab is one of its tabs. The tabs of a tabbed pane in a tree are placed
  // by the tree's list of them.
  void TabRecord(const CDovoBaseTabWnd& tabs, BOOL placesTabs) {
    std::set<int> named;
    for (POSITION position = tabs.m_lstRestoredTabInfo.GetHeadPosition(); position != nullptr;) {
      const int id = static_cast<int>(tabs.m_lstRestoredTabInfo.GetNext(position).m_nControlBarID);
      if (id == kNoPane) continue;
      Once(named, id);
      if (placesTabs) Place(id);
    }
    const int active = tabs.m_nRestoredActiveTabID;
    if (active < kNoActiveTab || active >= tabs.m_lstRestoredTabInfo.GetCount()) m_whole = FALSE;
  }

  void Slider(const DovoSliderRecord& slider) {
    if (slider.manager != nullptr) Tree(*slider.manager);
  }

  void Tree(const DovoManagerRecord& tree) {
    Container(tree.root);
    Listed(tree.barIds);
  }

  void Container(const DovoContainerRecord& node) {
    Entry(node.left);
    Entry(node.right);
    if (node.slider != nullptr) Slider(*node.slider);
    if (node.leftChild != nullptr) Container(*node.leftChild);
    if (node.rightChild != nullptr) Container(*node.rightChild);
  }

  void Entry(const DovoBarEntryRecord& entry) {
    if (entry.tabbed == nullptr) {
      if (entry.id != kTabbedPane) Place(entry.id);
      return;
    }
    for (int id : entry.tabbed->tabIds) Place(id);
    if (entry.tabbed->tabs != nullptr) TabRecord(*entry.tabbed->tabs, FALSE);
  }

  // A list of panes by id, a tabbed pane by its first tab, names each once.
  void Listed(const std::vector<std::pair<int, int>>& ids) {
    std::set<std::pair<int, int>> named;
    for (const std::pair<int, int>& id : ids) {
      if (!named.insert(id).second) m_whole = FALSE;
    }
  }

  std::set<int> m_places;
  BOOL m_whole = TRUE;
};

}  // namespace

BOOL DovoIsDockLayoutWhole(const DovoDockLayoutRecord& layout) { return LayoutCheck(layout).IsWhole(); }
