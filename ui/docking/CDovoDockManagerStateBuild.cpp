#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/docking/DovoTabbedStyle.h"

namespace {

// Tabbed panes made from a record look and behave like those the docking
// code makes: tabs along the bottom; they float, auto-hide, resize and close.
constexpr DWORD kTabbedBehaviour = 0x0F;

DWORD WithVisibleBit(DWORD style, BOOL visible) { return visible ? (style | WS_VISIBLE) : (style & ~WS_VISIBLE); }

CDovoSlider* MakeSlider(const DovoSliderRecord& record, CWnd* site, BOOL isDefault, DovoMadeLayoutWindows& made) {
  CObject* object = g_pSliderClass->CreateObject();
  auto* slider = dynamic_cast<CDovoSlider*>(object);
  if (slider == nullptr) {
    delete object;
    return nullptr;
  }
  slider->Init(isDefault);
  // The saved visibility wins over the style bit saved with it.
  const DWORD style = WithVisibleBit(record.style, record.visible);
  if (site == nullptr || !slider->CreateEx(0, style, record.rect, site, static_cast<UINT>(record.sliderId))) {
    delete slider;
    return nullptr;
  }
  slider->m_bAutoDelete = TRUE;
  slider->SetBarAlignment(record.alignment);
  slider->SetRestoredVisible(record.barVisible != 0);
  made.Add(slider);
  return slider;
}

// The record's object only carries what was read; the window is made for a
// new object of its class, which the window deletes.
CDovoBaseTabbedBar* MakeTabbedPane(const DovoTabbedPaneRecord& record, CWnd* site, DovoMadeLayoutWindows& made) {
  const CDovoBaseTabbedBar& read = *record.pane;
  CObject* object = read.GetRuntimeClass()->CreateObject();
  auto* pane = dynamic_cast<CDovoBaseTabbedBar*>(object);
  if (pane == nullptr) {
    delete object;
    return nullptr;
  }
  pane->m_rectSavedDockedRect = read.m_rectSavedDockedRect;
  pane->m_recentDockInfo.m_rectRecentFloatingRect = read.m_recentDockInfo.m_rectRecentFloatingRect;
  pane->m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect =
      read.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect;
  pane->m_bRecentFloatingState = read.m_bRecentFloatingState;
  pane->SetRestoredVisible(read.GetRestoredVisible());
  const DWORD style = record.style | (read.GetBarStyle() & CBRS_ALL);
  if (site == nullptr || !pane->Create(L"", site, read.m_rectSavedDockedRect, TRUE, static_cast<UINT>(-1), style,
                                       kDovoTabbedStyleTabs, kTabbedBehaviour)) {
    delete pane;
    return nullptr;
  }
  // Set only now: a window that failed to be made leaves the object to us.
  pane->m_bAutoDestroy = TRUE;
  made.Add(pane);
  // The record's visibility counts as the pane's loaded state.
  pane->SetStateLoaded(TRUE);
  CDovoBaseTabWnd* tabs = pane->GetUnderlyingTabWnd();
  if (tabs != nullptr && record.tabs != nullptr) DovoTakeRestoredTabs(*tabs, *record.tabs);
  return pane;
}

// Fills a tree made empty with its window from the tree's record.
class TreeMaker {
 public:
  TreeMaker(CDovoBarContainerManager& tree, CDovoDockManager& manager, DovoMadeLayoutWindows& made)
      : m_tree(tree), m_manager(manager), m_made(made) {}

  void Fill(const DovoManagerRecord& record) {
    if (m_tree.m_pRootContainer == nullptr) return;
    Node(*m_tree.m_pRootContainer, record.root);
    PlacePanes(record.barIds);
  }

 private:
  void Node(CDovoBarContainer& node, const DovoContainerRecord& record) {
    node.m_nSavedLeftBarID = record.left.id;
    node.m_nSavedRightBarID = record.right.id;
    node.m_nSavedSliderID = record.sliderId;
    // A tabbed pane or slider whose window cannot be made leaves its place
    // empty; the rest of the tree still comes back.
    if (record.left.tabbed != nullptr) node.m_pLeftBar = Tabbed(*record.left.tabbed, node.m_lstLeftTabIDs);
    if (record.right.tabbed != nullptr) node.m_pRightBar = Tabbed(*record.right.tabbed, node.m_lstRightTabIDs);
    if (record.slider != nullptr) {
      if (CDovoSlider* slider = MakeSlider(*record.slider, m_tree.GetDockSite(), FALSE, m_made)) {
        slider->m_pContainerManager = &m_tree;
        m_tree.m_lstSliders.AddTail(slider);
        node.m_pSlider = slider;
      }
    }
    const struct {
      const std::unique_ptr<DovoContainerRecord>& record;
      BOOL left;
    } children[] = {{record.leftChild, TRUE}, {record.rightChild, FALSE}};
    for (const auto& child : children) {
      if (child.record == nullptr) continue;
      CDovoBarContainer* made = m_tree.MakeNode();
      node.SetChild(made, child.left);
      Node(*made, *child.record);
    }
  }

  CDovoDockingControlBar* Tabbed(const DovoTabbedPaneRecord& record, CList<int, int>& tabIds) {
    CDovoBaseTabbedBar* pane = MakeTabbedPane(record, m_tree.GetDockSite(), m_made);
    if (pane == nullptr) return nullptr;
    for (int id : record.tabIds) tabIds.AddTail(id);
    return pane;
  }

  // Plain panes are found by id once the whole tree stands; an id no pane
  // has, or a pane another made tree took, leaves its place empty.
  void PlacePanes(const std::vector<std::pair<int, int>>& ids) {
    CDovoBarContainer& root = *m_tree.m_pRootContainer;
    for (const auto& [id, firstTabId] : ids) {
      if (id == -1) {
        CDovoDockingControlBar* tabbed = root.FindTabbedBarByTabID(firstTabId);
        if (tabbed != nullptr && m_tree.m_lstBars.Find(tabbed) == nullptr) m_tree.m_lstBars.AddTail(tabbed);
        continue;
      }
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_manager.FindBarByID(static_cast<UINT>(id), TRUE));
      if (pane == nullptr || m_made.IsPlaced(pane) || !root.SetBarByID(id, pane)) continue;
      m_made.Place(pane);
      m_tree.m_lstBars.AddTail(pane);
      // While the layout is restored bars answer the visibility they
      // loaded; one that loaded none answers the one it has.
      if (!pane->IsStateLoaded()) pane->SetRestoredVisible(DovoLoadedVisibility(*pane));
    }
  }

  CDovoBarContainerManager& m_tree;
  CDovoDockManager& m_manager;
  DovoMadeLayoutWindows& m_made;
};

}  // namespace

void DovoMadeLayoutWindows::Add(CWnd* window) { m_windows.push_back(window->GetSafeHwnd()); }

void DovoMadeLayoutWindows::DestroyAll() {
  // A default slider goes first, and its tree with the inner sliders it
  // holds; a window gone with an earlier one is passed over.
  for (const HWND window : m_windows) {
    if (CWnd* made = CWnd::FromHandlePermanent(window)) made->DestroyWindow();
  }
  m_windows.clear();
  m_placed.clear();
}

CDovoSlider* DovoMakeDefaultSlider(const DovoSliderRecord& record, CDovoDockManager& manager,
                                   DovoMadeLayoutWindows& made) {
  CDovoSlider* slider = MakeSlider(record, manager.GetDockSiteFrameWnd(), TRUE, made);
  if (slider == nullptr || slider->m_pContainerManager == nullptr) return slider;
  if (record.manager != nullptr) TreeMaker(*slider->m_pContainerManager, manager, made).Fill(*record.manager);
  return slider;
}

CDovoMiniFrameWnd* DovoMakeMiniFrame(const DovoMiniFrameRecord& record, CDovoDockManager& manager,
                                     DovoMadeLayoutWindows& made) {
  CFrameWnd* site = manager.GetDockSiteFrameWnd();
  CObject* object = record.frameClass->CreateObject();
  auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(object);
  if (frame == nullptr || site == nullptr || dovoGlobalUtils.GetDockManager(site) == nullptr) {
    delete object;
    return nullptr;
  }
  frame->m_nLoadedBarID = static_cast<UINT>(record.barId);
  frame->m_dwButtonFlags = record.buttonFlags;
  frame->m_bPinned = record.pinned;
  // With a dock site that has a dock manager, a frame fails only where its
  // window fails, and a frame deletes itself with its window.
  if (!frame->Create(L"", record.style, record.rect, site)) return nullptr;
  made.Add(frame);
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  CRect common;
  if (!common.IntersectRect(&record.rect, work)) {
    // Written back, a placement lands on a screen.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    frame->GetWindowPlacement(&placement);
    frame->SetWindowPlacement(&placement);
    if (!record.visible) frame->ShowWindow(SW_HIDE);
  }
  frame->m_hDockSite = site->GetSafeHwnd();
  auto* multi = dynamic_cast<CDovoMultiMiniFrameWnd*>(frame);
  if (multi != nullptr && record.manager != nullptr) {
    TreeMaker(multi->GetContainerManager(), manager, made).Fill(*record.manager);
  }
  return frame;
}

BOOL DovoLoadedVisibility(const CDovoBaseControlBar& bar) {
  return bar.IsStateLoaded() ? bar.GetRestoredVisible() : (bar.GetStyle() & WS_VISIBLE) != 0;
}

void DovoTakeRestoredTabs(CDovoBaseTabWnd& tabs, const CDovoBaseTabWnd& read) {
  tabs.m_lstRestoredTabInfo.RemoveAll();
  for (POSITION position = read.m_lstRestoredTabInfo.GetHeadPosition(); position != nullptr;) {
    tabs.m_lstRestoredTabInfo.AddTail(read.m_lstRestoredTabInfo.GetNext(position));
  }
  tabs.m_nRestoredActiveTabID = read.m_nRestoredActiveTabID;
}

void DovoTakeOutOfTabbedPane(CDovoDockingControlBar& pane) {
  CDovoBaseTabbedBar* tabbed = pane.GetParentTabbedBar();
  if (tabbed == nullptr) return;
  CWnd* site = pane.GetDockSite();
  pane.SetParent(site != nullptr ? site : tabbed->GetParent());
  tabbed->RemoveControlBar(&pane);
  pane.SetCaptionStyle(TRUE);
  pane.ShowWindow(SW_SHOW);
}
