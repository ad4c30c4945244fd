// The saved tabs of a tabbed pane: what the docking layout wrote brings
// back the panes, labels, colours, detach flags, visibility, order and the
// active tab; a record cut short or foreign fails and keeps what was read.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// Writing leaves the file position at the end, hence the seek before the read. An empty file gives
// an empty vector and is not read at all.
std::vector<BYTE> Bytes(CMemFile& file) {
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

std::vector<BYTE> Store(CDovoBaseTabbedBar& tabbed) {
  CMemFile file;
  {
    // The archive buffers what it is given and flushes when it is destroyed. The inner block ends
    // it before the file is read; without that the tail of the record could be missing from the
    // bytes.
    CArchive ar(&file, CArchive::store);
    tabbed.SerializeTabWnd(ar);
  }
  return Bytes(file);
}

// The bytes are taken by value because CMemFile needs a writable buffer and does not own the one
// it is attached to; the copy outlives both file and archive. A CArchiveException from a bad
// record passes through to the caller.
void Load(CDovoBaseTabbedBar& tabbed, std::vector<BYTE> bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  tabbed.SerializeTabWnd(ar);
}

class TabbedPaneRestoreTest : public docktest::TabbedPaneTest {
 protected:
  static CDovoTabWnd& Tabs(CDovoBaseTabbedBar& tabbed) {
    return *static_cast<CDovoTabWnd*>(tabbed.GetUnderlyingTabWnd());
  }
  // Reads the window's own style bit. IsWindowVisible would also ask for every parent to be
  // visible, and so would mix in the state of the frame.
  static bool Shown(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }
  static CString Label(CDovoBaseTabbedBar& tabbed, int tab) {
    CString label;
    tabbed.GetUnderlyingTabWnd()->GetTabLabel(tab, label);
    return label;
  }
};

TEST_F(TabbedPaneRestoreTest, TheSavedTabsComeBackWithTheirPaneLabelColourFlagsPlaceAndActiveTab) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 100, L"First");
  CDovoDockingControlBar& second = NewPane(101, L"Second");
  CDovoDockingControlBar& third = NewPane(102, L"Third");
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second, &third});
  ASSERT_NE(tabbed, nullptr);
  CDovoTabWnd& tabs = Tabs(*tabbed);
  tabs.SetTabLabel(0, L"Saved first");
  // Each tab gets a different change: a label and text colour on tab 0, a detach flag on tab 1, a
  // background colour on tab 2. A value restored to the wrong tab therefore shows up.
  tabs.SetTabTextColor(0, RGB(10, 20, 30));
  tabs.SetTabBkColor(2, RGB(200, 100, 50));
  tabs.SetTabDetachable(1, FALSE);
  tabs.SetActiveTab(2);
  const std::vector<BYTE> saved = Store(*tabbed);

  // Everything changes after the save; the second pane floats away.
  tabs.SetTabLabel(0, L"Renamed");
  // The value -1 stands for no colour of its own; the table below expects it for tabs that were
  // never given one.
  tabs.SetTabTextColor(0, static_cast<COLORREF>(-1));
  tabs.SetTabBkColor(2, static_cast<COLORREF>(-1));
  tabs.SetTabDetachable(1, TRUE);
  ASSERT_TRUE(tabbed->FloatTab(&second, 1, DM_UNKNOWN, FALSE));
  ASSERT_NE(second.GetParentMiniFrame(), nullptr);
  // With the second pane gone, the first is tab 0 and the third is tab 1. The swap reverses them,
  // so the restore has to reorder the tabs as well as bring one back.
  tabs.SwapTabs(0, 1);
  tabs.SetActiveTab(0);

  // Restoring takes two steps: loading fills the list of saved tab records, and
  // ApplyRestoredTabInfo then changes the tabs to match it.
  Load(*tabbed, saved);
  EXPECT_EQ(tabbed->GetTabsNum(), 2) << "loading alone changes no tab";
  ASSERT_TRUE(tabbed->ApplyRestoredTabInfo(TRUE));

  ASSERT_EQ(tabbed->GetTabsNum(), 3) << "the floating pane was pulled back in";
  EXPECT_EQ(second.GetParentMiniFrame(), nullptr);
  EXPECT_EQ(second.GetParentTabbedBar(), tabbed);
  const struct {
    CDovoDockingControlBar* pane;
    LPCTSTR label;
    COLORREF text;
    COLORREF back;
    BOOL detachable;
  } expected[] = {
      {&first, L"Saved first", RGB(10, 20, 30), static_cast<COLORREF>(-1), TRUE},
      {&second, L"Second", static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), FALSE},
      {&third, L"Third", static_cast<COLORREF>(-1), RGB(200, 100, 50), TRUE},
  };
  for (int tab = 0; tab < 3; tab++) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(tabs.GetTabWnd(tab), expected[tab].pane) << "in the saved order";
    EXPECT_EQ(Label(*tabbed, tab), expected[tab].label);
    EXPECT_EQ(tabs.GetTabTextColor(tab), expected[tab].text);
    EXPECT_EQ(tabs.GetTabBkColor(tab), expected[tab].back);
    EXPECT_EQ(tabs.IsTabDetachable(tab), expected[tab].detachable);
    EXPECT_TRUE(tabs.IsTabVisible(tab));
  }
  EXPECT_EQ(tabs.GetActiveTab(), 2);
  // The index alone would not prove that the right pane is in front, so the active window and its
  // visible style are checked too.
  EXPECT_EQ(tabs.GetActiveWnd(), &third);
  EXPECT_TRUE(Shown(third));
}

TEST_F(TabbedPaneRestoreTest, HiddenSavedTabsStayHiddenAndNoneVisibleHidesThePane) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 110, L"First");
  CDovoDockingControlBar& second = NewPane(111, L"Second");
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second});
  ASSERT_NE(tabbed, nullptr);
  CDovoTabWnd& tabs = Tabs(*tabbed);

  // A record whose active tab is a hidden one: the visible one takes over.
  tabs.SetActiveTab(0);
  tabs.ShowTab(0, FALSE, TRUE, FALSE);
  std::vector<BYTE> oneHidden = Store(*tabbed);
  const int hiddenActive = 0;
  // The active tab is the second to last int of the record, so with 4-byte ints it sits 8 bytes
  // before the end. It is overwritten with 0, the hidden tab, a state the tab window would not
  // have saved by itself.
  std::memcpy(oneHidden.data() + oneHidden.size() - 2 * sizeof(int), &hiddenActive, sizeof(int));
  // Tab 0 is made visible and active again before loading, so that its hidden state afterwards can
  // only come from the record.
  tabs.ShowTab(0, TRUE, TRUE, FALSE);
  tabs.SetActiveTab(0);
  Load(*tabbed, oneHidden);
  ASSERT_TRUE(tabbed->ApplyRestoredTabInfo(FALSE));
  EXPECT_FALSE(tabs.IsTabVisible(0));
  EXPECT_TRUE(tabs.IsTabVisible(1));
  EXPECT_EQ(tabs.GetActiveTab(), 1) << "a hidden tab is never the active one";
  EXPECT_TRUE(Shown(*tabbed));

  // Tab 0 is still hidden by the restore above, so hiding tab 1 as well leaves no visible tab in
  // the next record. Both are then shown again, to make the load do the hiding.
  tabs.ShowTab(1, FALSE, TRUE, FALSE);
  const std::vector<BYTE> noneVisible = Store(*tabbed);
  tabs.ShowTab(0, TRUE, TRUE, FALSE);
  tabs.ShowTab(1, TRUE, TRUE, FALSE);
  Load(*tabbed, noneVisible);
  ASSERT_TRUE(tabbed->ApplyRestoredTabInfo(FALSE));
  EXPECT_EQ(tabbed->GetVisibleTabsNum(), 0);
  EXPECT_FALSE(Shown(*tabbed)) << "a pane with no tab to show is hidden";
}

TEST_F(TabbedPaneRestoreTest, ARecordCutShortOrForeignThrowsAndKeepsWhatWasReadBefore) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 120, L"First");
  CDovoDockingControlBar& second = NewPane(121, L"Second");
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second});
  ASSERT_NE(tabbed, nullptr);
  const std::vector<BYTE> good = Store(*tabbed);
  Load(*tabbed, good);
  CDovoBaseTabWnd& tabs = *tabbed->GetUnderlyingTabWnd();
  ASSERT_EQ(tabs.m_lstRestoredTabInfo.GetCount(), 2);

  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
  };
  std::vector<Case> cases;
  // The cuts fall at the borders of the record: nothing at all, inside the leading count, just
  // after it, in the middle, without the last int, and one byte short.
  for (const size_t cut : {size_t{0}, size_t{3}, size_t{4}, good.size() / 2, good.size() - 4, good.size() - 1}) {
    cases.push_back({"cut short", std::vector<BYTE>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});
  }
  // A count no record of this size could hold, and a negative one.
  for (const int count : {0x7FFFFFFF, 3, -1}) {
    std::vector<BYTE> bytes = good;
    // The record starts with the number of tabs, here 2. A count of 3 is only one too many and
    // makes the reader run past the last tab, while the largest int and -1 must be refused however
    // the reader uses them.
    std::memcpy(bytes.data(), &count, sizeof(count));
    cases.push_back({"bad count", bytes});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << ", " << c.bytes.size() << " bytes");
    bool threw = false;
    try {
      Load(*tabbed, c.bytes);
    } catch (CArchiveException* e) {
      // MFC throws its exceptions by pointer, and whoever catches one has to free it with Delete.
      // An exception of another type is not caught here and fails the test.
      threw = true;
      e->Delete();
    }
    EXPECT_TRUE(threw);
    // Checked after each bad record against the same list, so a failed load that emptied it or
    // added to it would be noticed at once.
    EXPECT_EQ(tabs.m_lstRestoredTabInfo.GetCount(), 2) << "the last good record stays";
  }
  EXPECT_EQ(tabs.m_lstRestoredTabInfo.GetHead().m_nControlBarID, 120u);
}

TEST_F(TabbedPaneRestoreTest, TheTabWindowFollowsThePanesActiveCaption) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 130, L"First");
  CDovoDockingControlBar& second = NewPane(131, L"Second");
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second});
  ASSERT_NE(tabbed, nullptr);
  // The focus can only go to a pane inside a visible frame, so the frame is shown and activated
  // first.
  m_frame->ShowWindow(SW_SHOW);
  m_frame->SetActiveWindow();

  tabbed->GetUnderlyingTabWnd()->GetActiveWnd()->SetFocus();
  // The update is called directly instead of waiting for the idle loop; it is the step at which
  // the tab window picks up where the focus is.
  tabbed->OnUpdateCmdUI(m_frame, FALSE);
  EXPECT_TRUE(tabbed->GetUnderlyingTabWnd()->IsActivePane());

  m_frame->SetFocus();
  tabbed->OnUpdateCmdUI(m_frame, FALSE);
  EXPECT_FALSE(tabbed->GetUnderlyingTabWnd()->IsActivePane());
}

}  // namespace
