#include <algorithm>
#include <map>
#include <vector>

#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutRestore.h"

namespace {

using Pane = CDovoDockingControlBar;

// What a layout's records make, before anything of the frame moves. Kept
// by window, since a step of the restore may end a window another step
// would still visit.
struct MadeLayout {
  // The sliders and panes in the order they join the bar list.
  std::vector<HWND> bars;
  // The default slider of each pane a made tree holds.
  std::map<HWND, HWND> sliderOf;
  std::vector<HWND> miniFrames;
  DovoMadeLayoutWindows windows;
};

template <typename Window>
Window* Live(HWND window) {
  return dynamic_cast<Window*>(CWnd::FromHandlePermanent(window));
}

// Read from the tail of the saved bar list, the docked items go to the head
// of the loaded list, which so ends in the saved order. A pane takes the
// slider of the tree that holds it; a pane not found yet may be a tabbed
// pane a later slider's tree makes.
class DockedItemsMaker {
 public:
  DockedItemsMaker(CDovoDockManager& manager, MadeLayout& made) : m_manager(manager), m_made(made) {}

  BOOL Make(const std::vector<DovoDockedItemRecord>& items) {
    for (const DovoDockedItemRecord& item : items) {
      if (item.slider == nullptr) {
        Named(item.id, item.firstTabId);
        continue;
      }
      CDovoSlider* slider = DovoMakeDefaultSlider(*item.slider, m_manager, m_made.windows);
      if (slider == nullptr) return FALSE;
      m_last = slider;
      AddHead(slider);
      TakeTree(*slider);
    }
    // Panes a tree holds that no item named still come with their slider.
    for (CDovoSlider* slider : m_sliders) {
      const CObList& panes = slider->m_pContainerManager->m_lstBars;
      for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
        if (auto* pane = dynamic_cast<Pane*>(panes.GetNext(position))) AddHead(pane);
      }
    }
    // A pane no made tree holds has no loaded place: it keeps its own.
    for (CDovoBaseControlBar* bar : m_loaded) {
      const HWND window = bar->GetSafeHwnd();
      if (dynamic_cast<Pane*>(bar) == nullptr || m_made.sliderOf.count(window) != 0) m_made.bars.push_back(window);
    }
    return TRUE;
  }

 private:
  void Named(int id, int firstTabId) {
    Pane* pane = nullptr;
    if (id == -1) {
      pane = m_last != nullptr ? m_last->FindTabbedBarByTabID(firstTabId) : nullptr;
    } else {
      pane = dynamic_cast<Pane*>(m_manager.FindBarByID(static_cast<UINT>(id), TRUE));
    }
    if (pane == nullptr) {
      m_pending.emplace_back(id, firstTabId);
      return;
    }
    AddHead(pane);
  }

  void TakeTree(CDovoSlider& slider) {
    if (slider.m_pContainerManager == nullptr) return;
    m_sliders.push_back(&slider);
    const CObList& panes = slider.m_pContainerManager->m_lstBars;
    for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
      if (auto* pane = dynamic_cast<Pane*>(panes.GetNext(position))) {
        m_made.sliderOf[pane->GetSafeHwnd()] = slider.GetSafeHwnd();
      }
    }
    for (auto entry = m_pending.begin(); entry != m_pending.end();) {
      Pane* pane = entry->first == -1 ? slider.FindTabbedBarByTabID(entry->second) : FindInTree(slider, entry->first);
      if (pane == nullptr) {
        ++entry;
        continue;
      }
      AddHead(pane);
      entry = m_pending.erase(entry);
    }
  }

  static Pane* FindInTree(const CDovoSlider& slider, int id) {
    const CObList& panes = slider.m_pContainerManager->m_lstBars;
    for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<Pane*>(panes.GetNext(position));
      if (pane != nullptr && pane->GetDlgCtrlID() == id) return pane;
    }
    return nullptr;
  }

  void AddHead(CDovoBaseControlBar* bar) {
    if (std::find(m_loaded.begin(), m_loaded.end(), bar) == m_loaded.end()) m_loaded.insert(m_loaded.begin(), bar);
  }

  CDovoDockManager& m_manager;
  MadeLayout& m_made;
  CDovoSlider* m_last = nullptr;
  std::vector<CDovoSlider*> m_sliders;
  std::vector<CDovoBaseControlBar*> m_loaded;
  std::vector<std::pair<int, int>> m_pending;
};

BOOL MakeLayout(const DovoDockLayoutRecord& layout, CDovoDockManager& manager, MadeLayout& made) {
  if (!DockedItemsMaker(manager, made).Make(layout.docked)) return FALSE;
  for (const DovoMiniFrameRecord& record : layout.miniFrames) {
    CDovoMiniFrameWnd* frame = DovoMakeMiniFrame(record, manager, made.windows);
    if (frame == nullptr) return FALSE;
    made.miniFrames.push_back(frame->GetSafeHwnd());
  }
  return TRUE;
}

// Raises the process-wide flags of a restore and gives them back their
// values however it ends.
class RestoringLayout {
 public:
  RestoringLayout()
      : m_restoring(CDovoDockManager::m_restoringLayout),
        m_applying(CDovoDockManager::m_bRestoringDockState),
        m_suspended(CDovoDockManager::m_bDisableRecalcLayout) {
    CDovoDockManager::m_restoringLayout = TRUE;
    CDovoDockManager::m_bRestoringDockState = TRUE;
    CDovoDockManager::m_bDisableRecalcLayout = TRUE;
  }
  ~RestoringLayout() {
    CDovoDockManager::m_restoringLayout = m_restoring;
    CDovoDockManager::m_bRestoringDockState = m_applying;
    CDovoDockManager::m_bDisableRecalcLayout = m_suspended;
  }
  RestoringLayout(const RestoringLayout&) = delete;
  RestoringLayout& operator=(const RestoringLayout&) = delete;

  void ResumeLayout() const { CDovoDockManager::m_bDisableRecalcLayout = m_suspended; }

 private:
  BOOL m_restoring;
  BOOL m_applying;
  BOOL m_suspended;
};

// Panes of a group that auto-hid as one leave auto-hide mode; the records
// pin back those that were pinned when the layout was saved.
void LeaveAutoHideGroups(CDovoDockManager& manager) {
  CDovoDockManager::BarList sliders;
  sliders.AddTail(&manager.m_lstAutoHideBars);
  for (POSITION position = sliders.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* slider = sliders.GetNext(position);
    if (manager.m_lstAutoHideBars.Find(slider) == nullptr) continue;
    auto* group = dynamic_cast<CDovoSlider*>(slider);
    auto* pane = group != nullptr ? dynamic_cast<Pane*>(group->GetFirstBar()) : nullptr;
    if (pane == nullptr || !pane->IsAutoHideMode()) continue;
    const CDovoAutoHideToolBar* toolBar = pane->GetAutoHideToolBar();
    if (toolBar != nullptr && toolBar->m_bFirstDockingSwitch) {
      pane->ChangeAutoHideMode(FALSE, pane->GetCurrentAlignment(), nullptr, FALSE);
    }
  }
}

// A pane joins the group of its loaded slider, out of the tree it is in now.
void JoinLoadedSlider(Pane& pane, CDovoSlider& slider) {
  CDovoSlider* current = pane.GetDefaultSlider();
  if (current != nullptr && current != &slider && pane.GetParentMiniFrame() == nullptr) pane.UnDockControlBar(TRUE);
  pane.SetDefaultSlider(slider.GetSafeHwnd());
  pane.SetBarAlignment(slider.GetCurrentAlignment());
}

}  // namespace

void CDovoDockManager::SetDockState() {
  if (m_bDisableRestoreDockState || m_bDisableRestoreDockState2) return;
  // The records are applied once.
  const std::shared_ptr<const DovoDockLayoutRecord> layout = std::move(m_pLoadedLayout);
  m_pLoadedLayout.reset();
  if (layout == nullptr && m_lstControlBars.IsEmpty()) return;
  MadeLayout made;
  if (layout != nullptr && !MakeLayout(*layout, *this, made)) {
    // Nothing has moved yet: the frame keeps the layout its code built.
    made.windows.DestroyAll();
    return;
  }

  const RestoringLayout restoring;
  if (layout != nullptr) {
    DovoCloseHiddenPanes(*this, layout->hiddenIds);
    LeaveAutoHideGroups(*this);
  }
  for (const HWND window : made.bars) {
    Pane* pane = Live<Pane>(window);
    CDovoSlider* slider = pane != nullptr ? Live<CDovoSlider>(made.sliderOf.at(window)) : nullptr;
    if (slider == nullptr) continue;
    if (pane->IsAutoHideMode()) pane->ChangeAutoHideMode(FALSE, CBRS_ALIGN_ANY, nullptr, TRUE);
    JoinLoadedSlider(*pane, *slider);
  }
  for (const HWND window : made.miniFrames) {
    CDovoMiniFrameWnd* frame = Live<CDovoMiniFrameWnd>(window);
    if (frame == nullptr) continue;
    frame->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    frame->SetDockState(this);
  }
  DovoRestoreLoadedControlBars(*this);
  for (const HWND window : made.bars) {
    if (Pane* pane = Live<Pane>(window)) DovoPlaceLoadedPane(*this, *pane);
  }
  for (const HWND window : made.bars) {
    if (auto* bar = Live<CDovoBaseControlBar>(window)) AddControlBar(bar);
  }
  restoring.ResumeLayout();
  AdjustDockingLayout();

  if (layout != nullptr) {
    for (const DovoAutoHideRecord& record : layout->autoHidden) DovoRestoreAutoHidden(*this, record);
    DovoApplyFixedTabs(*this, *layout);
  }
  DovoRemoveEmptyGroups(*this);
  RecalcLayout(TRUE);
}
