// Applying a loaded docking layout: the sliders, trees, floating frames,
// tabs, auto-hidden and closed panes a saved layout names come back in a
// frame whose code placed its panes elsewhere.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/docking/tests/DockStatePersistTestSupport.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

using docktest::Blob;
using docktest::Bytes;
using docktest::DockStatePersistTest;
using docktest::kLayoutId;
using docktest::Store;
using Pane = CDovoDockingControlBar;

// Handles the messages already queued on this thread and returns without waiting for more, so work
// that a docking call posts is done before the checks or the next step.
void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// Where a pane stands, as a saved layout gives it back.
struct Place {
  CRect rect;
  CWnd* parent;
  DWORD alignment;
  // Parents compare by pointer, so a place taken in one frame does not equal the same spot in
  // another frame unless the parent is swapped, as the first test does.
  bool operator==(const Place& other) const {
    return rect == other.rect && parent == other.parent && alignment == other.alignment;
  }
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << "(" << place.rect.left << "," << place.rect.top << "," << place.rect.right << "," << place.rect.bottom
             << ") parent " << place.parent << " alignment " << place.alignment;
}

// Carries the save, restart and load cycle the tests share. A test arranges panes; Reload() saves
// them, replaces the frame, lets the test's own code dock the panes elsewhere and then applies the
// saved layout. FreshFrame() destroys the old panes, so they must be looked up again by ID with
// PaneWithId() afterwards.
class DockStateApplyTest : public DockStatePersistTest {
 protected:
  void SetUp() override {
    DockStatePersistTest::SetUp();
    EnableSides();
  }

  void EnableSides() {
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
  }

  // The frame and its panes go; a new frame of the same size takes their
  // place, as at the program's next start.
  void FreshFrame() {
    // Pane windows go before their frame. The posted messages are then pumped so that none meant
    // for the old windows is left when the new frame is made.
    for (auto& pane : m_panes) {
      if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
    }
    m_panes.clear();
    m_frame->DestroyWindow();
    PumpPosted();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(docktest::kFrameClient));
    EnableSides();
  }

  Pane& PaneWithId(UINT id) {
    auto* pane = dynamic_cast<Pane*>(manager().FindBarByID(id, TRUE));
    EXPECT_NE(pane, nullptr) << id;
    return *pane;
  }

  // Files (301) docked left over Search (302), split by a slider; Output
  // (303) floating.
  void SplitPanesAndAFloatingPane() {
    Pane& first = DockedPane(CBRS_ALIGN_LEFT, 301, L"Files");
    Pane& second = NewPane(302, L"Search");
    ASSERT_TRUE(second.DockToWindow(&first, CBRS_ALIGN_BOTTOM));
    ASSERT_TRUE(NewPane(303, L"Output").FloatControlBar(CRect(420, 300, 600, 420), DM_UNKNOWN));
    m_frame->RecalcLayout();
  }

  // The rectangle is in screen coordinates, so comparing across a restart relies on the new frame
  // standing where the old one stood.
  Place PlaceOf(UINT id) {
    Pane& pane = PaneWithId(id);
    CRect rect;
    pane.GetWindowRect(rect);
    return {rect, pane.GetParent(), pane.GetCurrentAlignment()};
  }

  // Saved, then loaded into a fresh frame that `build` fills, and applied.
  BOOL Reload(const std::function<void()>& build) {
    // The state is written while the old frame still lives. Loading keeps the layout in the
    // manager and SetDockState() does the moving, so the result tells whether the layout was read,
    // not whether it was applied.
    EXPECT_TRUE(manager().SaveState(nullptr, kLayoutId));
    FreshFrame();
    build();
    m_frame->RecalcLayout();
    const BOOL loaded = manager().LoadState(nullptr, kLayoutId);
    manager().SetDockState();
    PumpPosted();
    return loaded;
  }

  // Sliders are listed among the manager's control bars. Hidden ones are left out, so an emptied
  // group that is hidden rather than destroyed counts as gone.
  std::vector<CDovoSlider*> ShownSliders() {
    std::vector<CDovoSlider*> sliders;
    for (CDovoBaseControlBar* bar : docktest::Listed(manager().m_lstControlBars)) {
      auto* slider = dynamic_cast<CDovoSlider*>(bar);
      if (slider != nullptr && slider->IsWindowVisible()) sliders.push_back(slider);
    }
    return sliders;
  }
};

TEST_F(DockStateApplyTest, SplitPanesAndAFloatingPaneComeBackWhereTheCodePutThemElsewhere) {
  ASSERT_NO_FATAL_FAILURE(SplitPanesAndAFloatingPane());
  Pane& first = PaneWithId(301);
  Pane& second = PaneWithId(302);
  Pane& floating = PaneWithId(303);
  const std::map<UINT, Place> saved = {{301, PlaceOf(301)}, {302, PlaceOf(302)}};
  CRect savedFrame;
  floating.GetParentMiniFrame()->GetWindowRect(savedFrame);
  ASSERT_EQ(first.GetDefaultSlider(), second.GetDefaultSlider());

  // Each pane starts at a side that differs from its saved place, so a match afterwards can come
  // only from the loaded layout.
  ASSERT_TRUE(Reload([this] {
    DockedPane(CBRS_ALIGN_RIGHT, 301, L"Files");
    DockedPane(CBRS_ALIGN_TOP, 302, L"Search");
    DockedPane(CBRS_ALIGN_BOTTOM, 303, L"Output");
  }));

  for (const auto& [id, place] : saved) {
    // The saved parent was the old frame, which no longer exists, so the new frame is put in its
    // place before comparing.
    EXPECT_EQ(PlaceOf(id), (Place{place.rect, m_frame, place.alignment})) << id;
  }
  CDovoSlider* slider = PaneWithId(301).GetDefaultSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(PaneWithId(302).GetDefaultSlider(), slider) << "one group again";
  EXPECT_EQ(slider->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
  // This list holds the dividers inside the group, not the default slider at its edge: two panes
  // need one divider.
  EXPECT_EQ(slider->m_pContainerManager->m_lstSliders.GetCount(), 1) << "the slider between the two";
  EXPECT_EQ(ShownSliders(), std::vector<CDovoSlider*>{slider}) << "the code's groups are gone";
  CDovoMiniFrameWnd* frame = PaneWithId(303).GetParentMiniFrame();
  ASSERT_NE(frame, nullptr);
  CRect frameRect;
  frame->GetWindowRect(frameRect);
  EXPECT_EQ(frameRect, savedFrame);
  EXPECT_EQ(manager().m_lstMiniFrames.GetCount(), 1);
  EXPECT_EQ(manager().m_pLoadedLayout, nullptr) << "applied once";
  // These flags are static, so one left set would carry over to other dock managers and later
  // tests.
  EXPECT_FALSE(CDovoDockManager::m_restoringLayout);
  EXPECT_FALSE(CDovoDockManager::m_bRestoringDockState);
  EXPECT_FALSE(CDovoDockManager::m_bDisableRecalcLayout);
}

TEST_F(DockStateApplyTest, ATabbedPaneComesBackWithItsTabsInOrderAndItsActiveTab) {
  Pane& first = DockedPane(CBRS_ALIGN_LEFT, 401, L"Class View");
  Pane& second = NewPane(402, L"Resources");
  Pane& third = NewPane(403, L"Properties");
  CDovoDockingControlBar* tabbedPane = nullptr;
  ASSERT_NE(third.AttachToTabWnd(&first, DM_UNKNOWN, TRUE, &tabbedPane), nullptr);
  ASSERT_NE(second.AttachToTabWnd(&first, DM_UNKNOWN, TRUE), nullptr);
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(first.GetParentTabbedBar());
  ASSERT_NE(tabbed, nullptr);
  ASSERT_EQ(tabbed->GetTabsNum(), 3);
  // With the middle of three tabs active, a restore that fell back to the first or the last tab
  // would fail the check below.
  tabbed->GetUnderlyingTabWnd()->SetActiveTab(1);
  m_frame->RecalcLayout();
  // The order is read from the window rather than assumed, since 403 was attached before 402; the
  // restored tabs are compared with this list.
  std::vector<int> order;
  for (int tab = 0; tab < 3; tab++) order.push_back(tabbed->GetTab(tab)->GetDlgCtrlID());
  const int active = tabbed->GetUnderlyingTabWnd()->GetActiveTab();
  CRect savedRect;
  tabbed->GetWindowRect(savedRect);

  ASSERT_TRUE(Reload([this] {
    DockedPane(CBRS_ALIGN_RIGHT, 401, L"Class View");
    DockedPane(CBRS_ALIGN_BOTTOM, 402, L"Resources");
    DockedPane(CBRS_ALIGN_TOP, 403, L"Properties");
  }));

  CDovoBaseTabbedBar* restored = PaneWithId(401).GetParentTabbedBar();
  ASSERT_NE(restored, nullptr);
  ASSERT_EQ(restored->GetTabsNum(), 3);
  std::vector<int> restoredOrder;
  for (int tab = 0; tab < 3; tab++) restoredOrder.push_back(restored->GetTab(tab)->GetDlgCtrlID());
  EXPECT_EQ(restoredOrder, order);
  EXPECT_EQ(restored->GetUnderlyingTabWnd()->GetActiveTab(), active);
  EXPECT_EQ(restored->GetParent(), m_frame);
  CRect restoredRect;
  restored->GetWindowRect(restoredRect);
  EXPECT_EQ(restoredRect, savedRect);
  EXPECT_EQ(ShownSliders().size(), 1u) << "the tabs left the code's groups";
}

TEST_F(DockStateApplyTest, AnAutoHiddenPaneComesBackPinnedAwayAtItsSide) {
  Pane& pane = DockedPane(CBRS_ALIGN_RIGHT, 501, L"Output");
  CDovoAutoHideToolBar* toolBar = pane.ChangeAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, nullptr, FALSE);
  ASSERT_NE(toolBar, nullptr);
  // The second switch and the text are turned off while the first switch stays as it was, so the
  // checks below would notice values that were not restored or that were swapped with one another.
  toolBar->m_bSecondDockingSwitch = FALSE;
  toolBar->m_bAutoHideText = FALSE;

  ASSERT_TRUE(Reload([this] { DockedPane(CBRS_ALIGN_LEFT, 501, L"Output"); }));

  Pane& restored = PaneWithId(501);
  EXPECT_TRUE(restored.IsAutoHideMode());
  EXPECT_EQ(restored.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  const CDovoAutoHideToolBar* restoredBar = restored.GetAutoHideToolBar();
  ASSERT_NE(restoredBar, nullptr);
  EXPECT_EQ(restoredBar->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  EXPECT_TRUE(restoredBar->m_bFirstDockingSwitch);
  EXPECT_FALSE(restoredBar->m_bSecondDockingSwitch);
  EXPECT_FALSE(restoredBar->m_bAutoHideText);
  EXPECT_TRUE(restoredBar->GetRestoredVisible());
  EXPECT_TRUE(ShownSliders().empty()) << "no docked group at the left is left";
}

TEST_F(DockStateApplyTest, AClosedPaneComesBackClosedAndListedAsHidden) {
  // The closed panes' list is read from blocks of this library.
  m_application.m_workspace->m_savedVersionMajor = 9;
  m_application.m_workspace->m_savedVersionMinor = 2;
  DockedPane(CBRS_ALIGN_LEFT, 601, L"Files");
  Pane& closed = DockedPane(CBRS_ALIGN_BOTTOM, 602, L"Find");
  closed.ShowControlBar(FALSE, FALSE, FALSE);
  manager().AddHiddenBar(&closed);

  ASSERT_TRUE(Reload([this] {
    DockedPane(CBRS_ALIGN_LEFT, 601, L"Files");
    DockedPane(CBRS_ALIGN_BOTTOM, 602, L"Find");
  }));

  Pane& restored = PaneWithId(602);
  EXPECT_FALSE(restored.IsWindowVisible());
  // The list is keyed by window handle, so the lookup uses the handle of the newly made pane.
  EXPECT_NE(manager().m_lstHiddenBars.Find(restored.GetSafeHwnd()), nullptr);
  EXPECT_EQ(manager().m_lstHiddenBars.GetCount(), 1);
  EXPECT_TRUE(PaneWithId(601).IsWindowVisible());
}

// A pane that is gone leaves its place and its frame empty; the rest of
// the layout comes back.
TEST_F(DockStateApplyTest, APaneNoLongerMadeIsSkippedAndTheRestApplies) {
  Pane& first = DockedPane(CBRS_ALIGN_LEFT, 301, L"Files");
  Pane& second = NewPane(302, L"Search");
  ASSERT_TRUE(second.DockToWindow(&first, CBRS_ALIGN_BOTTOM));
  Pane& gone = NewPane(304, L"Old");
  ASSERT_TRUE(gone.DockToWindow(&first, CBRS_ALIGN_RIGHT));
  Pane& floating = NewPane(305, L"Old floating");
  ASSERT_TRUE(floating.FloatControlBar(CRect(420, 300, 600, 420), DM_UNKNOWN));
  m_frame->RecalcLayout();

  // Neither 304 nor 305 is made this time. Panes 301 and 302 must still come back as one group of
  // two at the left, and the floating frame of 305 must not stay behind empty.
  ASSERT_TRUE(Reload([this] {
    DockedPane(CBRS_ALIGN_TOP, 301, L"Files");
    DockedPane(CBRS_ALIGN_TOP, 302, L"Search");
  }));

  CDovoSlider* slider = PaneWithId(301).GetDefaultSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(PaneWithId(302).GetDefaultSlider(), slider);
  EXPECT_EQ(slider->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
  EXPECT_EQ(slider->m_pContainerManager->m_lstBars.GetCount(), 2);
  EXPECT_TRUE(manager().m_lstMiniFrames.IsEmpty()) << "the frame of the gone pane went";
}

// Blocks that do not read whole load nothing: the apply after them moves no
// pane and makes no window.
TEST_F(DockStateApplyTest, ABlockThatDoesNotReadLeavesTheCodesLayout) {
  m_application.m_workspace->m_savedVersionMajor = 9;
  m_application.m_workspace->m_savedVersionMinor = 2;
  ASSERT_NO_FATAL_FAILURE(SplitPanesAndAFloatingPane());
  Pane& first = PaneWithId(301);
  Pane& second = PaneWithId(302);
  const Bytes whole = Store(manager());
  // The code's layout the next start would build differs from the saved one.
  second.DockToFrameWindow(CBRS_ALIGN_RIGHT);
  first.FloatControlBar(CRect(100, 300, 260, 420), DM_UNKNOWN);
  m_frame->RecalcLayout();
  PumpPosted();
  // From here the frame differs from the stored layout in the places of 301 and 302, so even a
  // partial apply would show up against these snapshots.
  const std::map<UINT, Place> before = {{301, PlaceOf(301)}, {302, PlaceOf(302)}, {303, PlaceOf(303)}};
  const Shape shape = ShapeNow();

  // Frame fields naming pane 303, used behind two class names: one that does not exist and one
  // that exists but is not a floating frame.
  const Bytes frameFields = Blob().Ints({WS_VISIBLE, 10, 10, 200, 200, 1, 303, 0, 0}).bytes();
  // The first two blocks are real data cut short, by one byte and after 40 bytes. The last one
  // claims 0x40000000 docked items while the data for one follows.
  const struct {
    const char* what;
    Bytes block;
  } cases[] = {
      {"cut in its last value", Bytes(whole.begin(), whole.end() - 1)},
      {"cut in its slider", Bytes(whole.begin(), whole.begin() + 40)},
      {"a class no program has", Blob().Ints({0, 0, 1}).NewClass("CNoSuchFrame", 2).Append(frameFields).bytes()},
      {"a slider where a frame goes",
       Blob().Ints({0, 0, 1}).NewClass("CDovoSlider", 0).Append(frameFields).Ints({0, 0}).bytes()},
      {"a count past the block", Blob().Ints({0, 0x40000000, 1, 301}).bytes()},
  };
  // The same manager takes the blocks one after another, so a case also fails if the one before it
  // left something behind.
  for (const auto& c : cases) {
    EXPECT_FALSE(LoadBlob(c.block)) << c.what;
    manager().SetDockState();
    PumpPosted();
    EXPECT_TRUE(ShapeNow() == shape) << c.what;
    for (const auto& [id, place] : before) EXPECT_EQ(PlaceOf(id), place) << c.what << " " << id;
  }
  // Had this failed too, the refusals above would prove nothing about the damage in each block.
  EXPECT_TRUE(LoadBlob(whole)) << "the whole block still loads";
}

// A tab window's record naming the panes of its tabs, with its active tab.
Bytes TabRecord(std::initializer_list<UINT> ids, int active) {
  // The count comes from the list, but the active index and repeated IDs are written as given, so
  // a caller can build records that contradict themselves, such as one tab with active index 3.
  return wintest::Archived([&](CArchive& ar) {
    ar << static_cast<int>(ids.size());
    for (UINT id : ids) {
      ar << CString(L"Tab") << TRUE << id << TRUE << static_cast<COLORREF>(-1) << static_cast<COLORREF>(-1);
    }
    ar << active << 0;
  });
}

// A stored layout is outside input: one that names a pane in two places,
// points past a tab record's tabs or floats a frame as a child window is
// refused whole before anything moves, and the frame keeps the layout its
// code built.
TEST_F(DockStateApplyTest, ALayoutThatCannotComeBackWholeIsRefusedWhole) {
  ASSERT_NO_FATAL_FAILURE(SplitPanesAndAFloatingPane());
  // A tabbed pane that cannot float, with one tab.
  auto* fixed = new CDovoTabbedControlBar(TRUE);
  // The styles allow resizing and closing but not floating. That matters because such tabbed panes
  // have a section of their own at the head of the block, which the cases with ID 700 fill.
  ASSERT_TRUE(fixed->Create(L"", m_frame, CRect(0, 0, 200, 150), TRUE, 700, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0x20,
                            DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE));
  fixed->EnableDocking(CBRS_ALIGN_ANY);
  ASSERT_TRUE(fixed->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
  ASSERT_FALSE(fixed->CanFloatByStyle());
  ASSERT_NE(NewPane(401, L"Class View").AttachToTabWnd(fixed, DM_UNKNOWN, TRUE), nullptr);
  m_frame->RecalcLayout();
  PumpPosted();
  const Bytes whole = Store(manager());
  const std::map<UINT, Place> before = {
      {301, PlaceOf(301)}, {302, PlaceOf(302)}, {303, PlaceOf(303)}, {401, PlaceOf(401)}};
  const Shape shape = ShapeNow();

  const auto frameFields = [](DWORD style, int paneId) {
    return Blob().Ints({static_cast<int>(style), 10, 10, 200, 200, 1, paneId, 0, 0}).bytes();
  };
  const Bytes floating303 = frameFields(WS_VISIBLE, 303);
  Blob treeNamingTwice;
  treeNamingTwice.Ints({0, 1, 0});  // no fixed tabbed pane, one docked item: a slider
  treeNamingTwice.Ints({CBRS_ALIGN_LEFT, 1, 9, -1}).Rect(CRect(0, 0, 4, 300)).Ints({1, WS_VISIBLE, 4, 1, 0, 0});
  treeNamingTwice.Ints({301, 301, 0, 0, 0}).Ints({1, 301});  // both places of the root, then its pane list
  treeNamingTwice.Ints({0, 0});                              // no frame, nothing auto-hidden
  // Each block breaks a rule about what a layout may name, except the last, whose count has no
  // data behind it. With the tabs {401} the one valid active index is 0, so 3 is refused. In the
  // block with two frames, 0x8001 is how an MFC archive refers back to a class: the high bit marks
  // a class and 1 is its index, given to the first class read.
  const struct {
    const char* what;
    Bytes block;
  } cases[] = {
      {"a pane named twice in the tabs of a tabbed pane that cannot float",
       Blob().Ints({1, 700}).Append(TabRecord({401, 401}, 0)).Ints({0, 0, 0}).bytes()},
      {"an active tab past the tabs", Blob().Ints({1, 700}).Append(TabRecord({401}, 3)).Ints({0, 0, 0}).bytes()},
      {"a pane in both places of a tree", treeNamingTwice.bytes()},
      {"a pane named twice among the docked panes", Blob().Ints({0, 2, 1, 301, 1, 301, 0, 0}).bytes()},
      {"two floating frames naming one pane", Blob()
                                                  .Ints({0, 0, 2})
                                                  .NewClass("CDovoMiniFrameWnd", 2)
                                                  .Append(floating303)
                                                  .Word(0x8001)  // the class read just before
                                                  .Append(floating303)
                                                  .Ints({0})
                                                  .bytes()},
      {"a floating frame stored as a child window", Blob()
                                                        .Ints({0, 0, 1})
                                                        .NewClass("CDovoMiniFrameWnd", 2)
                                                        .Append(frameFields(WS_CHILD | WS_VISIBLE, 303))
                                                        .Int(0)
                                                        .bytes()},
      {"a floating pane that is auto-hidden too", Blob()
                                                      .Ints({0, 0, 1})
                                                      .NewClass("CDovoMiniFrameWnd", 2)
                                                      .Append(floating303)
                                                      .Ints({1, 303, CBRS_ALIGN_LEFT, 1, 0})
                                                      .Rect(CRect(0, 0, 150, 200))
                                                      .Ints({1, 1, 1})
                                                      .bytes()},
      {"a count past the block", Blob().Ints({0, 0x40000000, 1, 301}).bytes()},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(LoadBlob(c.block)) << c.what;
    // Refusing the layout also raises this flag. SetDockState() is called all the same, to show
    // that applying after a refusal moves nothing and throws nothing.
    EXPECT_TRUE(manager().m_bDisableRestoreDockState) << c.what;
    EXPECT_NO_THROW(manager().SetDockState()) << c.what;
    PumpPosted();
    EXPECT_TRUE(ShapeNow() == shape) << c.what;
    for (const auto& [id, place] : before) EXPECT_EQ(PlaceOf(id), place) << c.what << " " << id;
    EXPECT_EQ(fixed->GetTabsNum(), 1) << c.what;
  }
  EXPECT_TRUE(LoadBlob(whole)) << "the frame's own layout still loads";
}

// A tab record that slipped through names a pane twice: the pane takes one
// place, and no place past the tabs is asked for.
TEST_F(DockStateApplyTest, ATabRecordNamingAPaneTwicePlacesItOnce) {
  auto* fixed = new CDovoTabbedControlBar(TRUE);
  ASSERT_TRUE(fixed->Create(L"", m_frame, CRect(0, 0, 200, 150), TRUE, 700, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0x20,
                            DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE));
  ASSERT_TRUE(fixed->DockToFrameWindow(CBRS_ALIGN_BOTTOM));
  ASSERT_NE(NewPane(401, L"Class View").AttachToTabWnd(fixed, DM_UNKNOWN, TRUE), nullptr);
  // The tabs are read straight into a tab window and handed over from there, without the checks of
  // a full load that refuse such a record.
  CDovoTabWnd read;
  ASSERT_EQ(docktest::Load(read, TabRecord({401, 401, 401}, 0)), -1);
  DovoTakeRestoredTabs(*fixed->GetUnderlyingTabWnd(), read);

  // Three entries for 401 give one tab at index 0; the second and third name a pane already placed
  // and must not ask for index 1 or 2.
  EXPECT_NO_THROW(fixed->ApplyRestoredTabInfo(TRUE));
  ASSERT_EQ(fixed->GetTabsNum(), 1);
  EXPECT_EQ(fixed->GetTab(0), &PaneWithId(401));
  EXPECT_EQ(fixed->GetUnderlyingTabWnd()->GetActiveTab(), 0);
}

// A test frame class whose window is refused.
class RefusedMiniFrame : public CDovoMiniFrameWnd {
  // The dynamic-creation macros give the class a CRuntimeClass, which a frame record names as the
  // class to make.
  DECLARE_DYNCREATE(RefusedMiniFrame)

 public:
  // MFC gives up creating a window when this returns FALSE, so the object is built but its
  // creation fails.
  BOOL PreCreateWindow(CREATESTRUCT& /*cs*/) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusedMiniFrame, CDovoMiniFrameWnd)

// Records that read but whose windows cannot all be made apply nothing.
TEST_F(DockStateApplyTest, AWindowTheLayoutCannotMakeUndoesEveryOtherItMade) {
  DockedPane(CBRS_ALIGN_TOP, 301, L"Files");
  DockedPane(CBRS_ALIGN_RIGHT, 302, L"Search");
  DockedPane(CBRS_ALIGN_BOTTOM, 303, L"Output");
  m_frame->RecalcLayout();
  const std::map<UINT, Place> before = {{301, PlaceOf(301)}, {302, PlaceOf(302)}, {303, PlaceOf(303)}};
  const Shape shape = ShapeNow();

  // The record is built by hand and set on the manager directly, so it skips the checks made on
  // loading, which refuse two frames that name one pane, as the two below do.
  auto layout = std::make_shared<DovoDockLayoutRecord>();
  DovoDockedItemRecord item;
  item.slider = std::make_unique<DovoSliderRecord>();
  item.slider->alignment = CBRS_ALIGN_LEFT;
  item.slider->rect = CRect(200, 0, 204, 400);
  item.slider->style = CDovoSlider::SLIDER_STYLE_VERT;
  item.slider->visible = TRUE;
  item.slider->isDefault = TRUE;
  item.slider->manager = std::make_unique<DovoManagerRecord>();
  // Panes 301 and 302 sit on the two sides of the root, with slider 7 dividing them. The divider's
  // rectangle is 200 wide and 4 high, matching its horizontal style, while the group's own slider
  // is 4 wide and 400 high.
  item.slider->manager->root.left.id = 301;
  item.slider->manager->root.right.id = 302;
  item.slider->manager->root.sliderId = 7;
  item.slider->manager->root.slider = std::make_unique<DovoSliderRecord>();
  item.slider->manager->root.slider->rect = CRect(0, 200, 200, 204);
  item.slider->manager->root.slider->style = CDovoSlider::SLIDER_STYLE_HORZ;
  item.slider->manager->barIds = {{301, 0}, {302, 0}};
  layout->docked.push_back(std::move(item));
  // The plain frame comes first in the list and the refused one second, so with frames made in
  // list order a window already exists when the failure strikes and has to be undone.
  for (CRuntimeClass* frameClass : {RUNTIME_CLASS(CDovoMiniFrameWnd), RUNTIME_CLASS(RefusedMiniFrame)}) {
    DovoMiniFrameRecord frame;
    frame.frameClass = frameClass;
    frame.style = WS_VISIBLE;
    frame.rect = CRect(300, 300, 450, 400);
    frame.barId = 303;
    layout->miniFrames.push_back(std::move(frame));
  }
  manager().m_pLoadedLayout = layout;

  manager().SetDockState();
  PumpPosted();

  // Panes 301 to 303 must stand where the code docked them, at the top, right and bottom, with
  // nothing left of the frame or sliders made on the way.
  EXPECT_TRUE(ShapeNow() == shape);
  for (const auto& [id, place] : before) EXPECT_EQ(PlaceOf(id), place) << id;
  EXPECT_EQ(manager().m_pLoadedLayout, nullptr) << "a layout that failed is not tried again";
}

}  // namespace
