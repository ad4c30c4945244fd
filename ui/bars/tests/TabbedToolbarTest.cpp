/*
 * Checks a toolbar that holds other toolbars as tabs. The fixture makes toolbars of a chosen size
 * on a real frame, adds them with AddTab, and looks at the bar's layout, its tab window and what
 * changed on the added toolbar. The bar has to be created before AddTab, since its tab window does
 * not exist earlier. The last test stores the bar in an archive and reads it back by run-time
 * class.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/bars/CDovoTabbedToolbar.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// A toolbar whose buttons need the given size.
class SizedToolBar : public CDovoToolBar {
 public:
  explicit SizedToolBar(CSize size) : m_size(size) {}
  // A fixed answer, whatever the stretch or direction, makes the expected widths exact.
  CSize CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) override { return m_size; }
  CSize m_size;
};

class HostFrame : public CFrameWnd {
 public:
  // CFrameWnd deletes itself here, but this frame is a member of the fixture and was never
  // allocated on its own.
  void PostNcDestroy() override {}
};

class TabbedToolbarTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300))); }
  void TearDown() override {
    // The bar goes first and takes the toolbars that became its tabs with it. The loop then
    // destroys only those that still have a window, such as one whose AddTab was refused.
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    for (auto& toolBar : m_toolBars) {
      if (toolBar->GetSafeHwnd() != nullptr) toolBar->DestroyWindow();
    }
    m_frame.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void create(DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, DWORD behaviour = DOVO_CBRS_FLOAT) {
    ASSERT_TRUE(m_bar.Create(&m_frame, style, 0xE820, behaviour));
  }
  SizedToolBar& toolBar(LPCTSTR name, CSize size) {
    m_toolBars.push_back(std::make_unique<SizedToolBar>(size));
    // The reference stays valid when more toolbars are added: the vector moves its pointers, not
    // the toolbars.
    SizedToolBar& made = *m_toolBars.back();
    EXPECT_TRUE(made.Create(&m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 0xE830 + m_toolBars.size()));
    // AddTab takes the tab's label from the window text.
    made.SetWindowText(name);
    return made;
  }
  int barWidth() { return m_bar.CalcFixedLayout(FALSE, TRUE).cx; }

  wintest::RecordingLook m_look;
  HostFrame m_frame;
  CDovoTabbedToolbar m_bar;
  std::vector<std::unique_ptr<SizedToolBar>> m_toolBars;
};

TEST_F(TabbedToolbarTest, AddingATabBeforeTheWindowExistsIsRefused) {
  SizedToolBar& mail = toolBar(L"Mail", CSize(100, 26));
  EXPECT_EQ(m_bar.GetTabWnd(), nullptr);
  EXPECT_FALSE(m_bar.AddTab(&mail));
  // A refused toolbar is left untouched: it keeps its parent and its gripper.
  EXPECT_EQ(mail.GetParent(), &m_frame);
  EXPECT_NE(mail.GetBarStyle() & CBRS_GRIPPER, 0u);
}

TEST_F(TabbedToolbarTest, TheBarNeverShrinksAndGrowsByTheDifferenceOfAWiderToolbar) {
  create();
  const struct {
    const char* name;
    int width;
    int growth;
  } cases[] = {
      {"a first toolbar: its width and the tab window's borders", 200, 200 + 2 * 2},
      {"a narrower one", 120, 0},
      {"a wider one", 260, 60},
      {"another narrower one", 40, 0},
  };
  // Growth is measured from the bar without tabs. Widths of 200, 120, 260 and 40 add 204, 0, 60
  // and 0: only the part beyond the widest toolbar so far counts, and the borders count once.
  int width = barWidth();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(m_bar.AddTab(&toolBar(L"Tab", CSize(test.width, 26))));
    EXPECT_EQ(barWidth() - width, test.growth);
    width = barWidth();
  }
  CRect tabs;
  m_bar.GetTabWnd()->GetWindowRect(tabs);
  EXPECT_EQ(tabs.Width(), 260 + 2 * m_bar.GetTabWnd()->GetTabBorderSize());
  EXPECT_EQ(m_bar.GetTabWnd()->GetTabsNum(), 4);
}

TEST_F(TabbedToolbarTest, SideDockingIsReducedToTopOrBottom) {
  const struct {
    const char* name;
    DWORD style;
    DWORD alignment;
  } cases[] = {
      {"any side", CBRS_ALIGN_ANY, CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM},
      {"left", CBRS_LEFT, CBRS_ALIGN_TOP},
      {"right", CBRS_RIGHT, CBRS_ALIGN_TOP},
      {"bottom", CBRS_BOTTOM, CBRS_ALIGN_BOTTOM},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTabbedToolbar bar;
    ASSERT_TRUE(bar.Create(&m_frame, WS_CHILD | test.style, 0xE821, DOVO_CBRS_FLOAT));
    // Left and right both end up at the top; only a request for the bottom is kept.
    EXPECT_EQ(bar.GetCurrentAlignment(), test.alignment);
    EXPECT_EQ(bar.GetBarStyle() & (CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT), 0u);
    EXPECT_TRUE(bar.IsHorizontal());
    // The next case creates a bar with the same ID, and this object ends with the pass.
    bar.DestroyWindow();
  }
}

TEST_F(TabbedToolbarTest, AnAddedToolbarLosesItsGripperOnlyAndServesTheFrame) {
  create();
  SizedToolBar& mail = toolBar(L"Mail", CSize(100, 26));
  const DWORD before = mail.GetBarStyle();
  ASSERT_NE(before & CBRS_GRIPPER, 0u);
  ASSERT_TRUE(m_bar.AddTab(&mail, TRUE, TRUE, FALSE));
  // Comparing the whole style shows that no bit but the gripper was changed.
  EXPECT_EQ(mail.GetBarStyle(), before & ~CBRS_GRIPPER);
  EXPECT_EQ(mail.GetParent(), m_bar.GetTabWnd());
  // The toolbar becomes a child of the tab window, but its owner is still the frame.
  EXPECT_EQ(mail.GetOwner(), &m_frame);
  CString label;
  ASSERT_TRUE(m_bar.GetTabWnd()->GetTabLabel(0, label));
  EXPECT_EQ(label, CString(L"Mail"));
  EXPECT_FALSE(m_bar.GetTabWnd()->IsTabDetachable(0));
  EXPECT_EQ(m_bar.GetTabWnd()->GetActiveTab(), 0);
}

TEST_F(TabbedToolbarTest, AHiddenTabIsAddedWithoutBeingActivated) {
  create();
  ASSERT_TRUE(m_bar.AddTab(&toolBar(L"Mail", CSize(100, 26))));
  // The first tab stays active, and the new one is counted but not shown.
  ASSERT_TRUE(m_bar.AddTab(&toolBar(L"Calendar", CSize(100, 26)), FALSE, FALSE));
  EXPECT_EQ(m_bar.GetTabWnd()->GetActiveTab(), 0);
  EXPECT_FALSE(m_bar.GetTabWnd()->IsTabVisible(1));
}

TEST_F(TabbedToolbarTest, TheBarIsItsTabWindowWithTheRoomOfItsGripper) {
  create();
  ASSERT_TRUE(m_bar.AddTab(&toolBar(L"Mail", CSize(100, 26))));
  CRect tabs;
  m_bar.GetTabWnd()->GetWindowRect(tabs);
  const int border = m_bar.GetTabWnd()->GetTabBorderSize();
  // The toolbar's 100 by 26 plus a border on both sides; the height also takes the row of tabs and
  // 2 pixels more.
  EXPECT_EQ(tabs.Size(), CSize(100 + 2 * border, m_bar.GetTabWnd()->GetTabsHeight() + 26 + 2 + 2 * border));
  // No borders of its own: the gripper's 7 pixels beside the tabs, and the
  // line below that a bar docked at the top has.
  EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, FALSE), CSize(tabs.Width() + 7, tabs.Height() + 1));
}

// An archive read back only as a toolbar, as the frame reads the bars torn
// off its menus: the object, or null when it holds another class.
std::unique_ptr<CObject> ReadBackAsToolBar(const CObject& stored) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(&stored);
    // Closing flushes the archive's buffer into the file, which has to happen before the file is
    // read.
    archive.Close();
  }
  // Writing left the position at the end of the file.
  file.SeekToBegin();
  CArchive archive(&file, CArchive::load);
  try {
    // ReadObject throws when the stored class is not derived from the one asked for.
    return std::unique_ptr<CObject>(archive.ReadObject(RUNTIME_CLASS(CDovoToolBar)));
  } catch (CException* error) {
    // MFC exceptions are caught by pointer and released with Delete.
    error->Delete();
    return nullptr;
  }
}

TEST_F(TabbedToolbarTest, RunTimeClassChecksSeeAToolbar) {
  EXPECT_TRUE(RUNTIME_CLASS(CDovoTabbedToolbar)->IsDerivedFrom(RUNTIME_CLASS(CDovoToolBar)));
  EXPECT_TRUE(m_bar.IsKindOf(RUNTIME_CLASS(CDovoToolBar)));

  const std::unique_ptr<CObject> read = ReadBackAsToolBar(m_bar);
  ASSERT_NE(read, nullptr) << "a toolbar where a toolbar is asked for";
  EXPECT_EQ(read->GetRuntimeClass(), RUNTIME_CLASS(CDovoTabbedToolbar));

  // A button can be stored as well, but it is no toolbar, so reading it back has to fail.
  const CDovoToolbarButton button(0xE901, -1, L"not a bar");
  EXPECT_EQ(ReadBackAsToolBar(button), nullptr);
}

}  // namespace
