/*
 * Checks dialogs that own a layout: which classes EnableLayout accepts, and what a layout changes
 * in the frame, the minimum size and the size gripper. Further tests cover the maximized size
 * beside auto-hidden taskbars and right-to-left mirroring. EnableLayout and the global or look
 * settings come before Open, because the layout attaches and the frame is chosen during creation.
 * The fixture's look is a member and so is current for the whole test, and TearDown puts the
 * global data back for the next one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "testing/win32/win32/GeometryPrinting.h"
#include "ui/controls/tests/PlacementResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"

// A layout of the application's own.
class ColumnLayout : public CDovoControlsLayout {
  // EnableLayout receives only a CRuntimeClass and makes the object from it, which requires
  // dynamic creation.
  DECLARE_DYNCREATE(ColumnLayout)

 public:
  // Returning TRUE accepts the container and lets the dialog's creation go on.
  BOOL Create(CWnd* container) override {
    m_container = container;
    return TRUE;
  }
  // Arranges nothing; the count is enough to tell that a resize reached the layout.
  void AdjustLayout() override { ++m_adjusted; }

  int m_adjusted = 0;
};
IMPLEMENT_DYNCREATE(ColumnLayout, CDovoControlsLayout)

// A layout that cannot attach to its container.
class RefusingLayout : public CDovoControlsLayout {
  DECLARE_DYNCREATE(RefusingLayout)

 public:
  // The refusal is what makes creation of the whole dialog fail.
  BOOL Create(CWnd* /*container*/) override { return FALSE; }
  void AdjustLayout() override {}
};
IMPLEMENT_DYNCREATE(RefusingLayout, CDovoControlsLayout)

// A creatable class that is no layout.
class NotALayout : public CObject {
  // Can be created dynamically like the layouts, so only a check of its base class can turn it
  // down.
  DECLARE_DYNCREATE(NotALayout)
};
IMPLEMENT_DYNCREATE(NotALayout, CObject)

namespace {

// A modeless dialog destroyed with the object.
class LaidOutDialog : public CDovoDialog {
 public:
  explicit LaidOutDialog(UINT templateId) : CDovoDialog(templateId), m_templateId(templateId) {}
  // Destroys the window while the object is still a complete LaidOutDialog. The check covers
  // dialogs that were never opened or failed to open.
  ~LaidOutDialog() override {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
  }
  // Create wants the template id again, so the object keeps its own copy.
  BOOL Open(CWnd* parent = nullptr) { return Create(m_templateId, parent); }

  CRect Client() const {
    CRect rect;
    GetClientRect(rect);
    return rect;
  }
  CRect Window() const {
    CRect rect;
    GetWindowRect(rect);
    return rect;
  }

 private:
  UINT m_templateId;
};

CSize SizeOf(const CRect& rect) { return rect.Size(); }

class DialogLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests overwrite these globals to imitate taskbars and a mirrored application, so the
    // real values are kept and restored.
    m_savedEdges = dovoGlobalData.m_taskbarAutoHideEdges;
    m_savedEdgesRead = dovoGlobalData.m_taskbarEdgesRead;
    m_savedLayout = dovoGlobalData.m_layoutRTL;
  }
  void TearDown() override {
    dovoGlobalData.m_taskbarAutoHideEdges = m_savedEdges;
    dovoGlobalData.m_taskbarEdgesRead = m_savedEdgesRead;
    dovoGlobalData.m_layoutRTL = m_savedLayout;
    dovoGlobalData.m_highContrastBlack = FALSE;
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // The look is current from the test's start.
  wintest::RecordingLook m_look;

 private:
  DWORD m_savedEdges = 0;
  BOOL m_savedEdgesRead = FALSE;
  DWORD m_savedLayout = 0;
};

TEST_F(DialogLayoutTest, EnableLayoutMakesOnlyLayouts) {
  const struct {
    const char* layoutClass;
    BOOL enable;
    CRuntimeClass* requested;
    // Null when the dialog is left without a layout.
    CRuntimeClass* made;
  } cases[] = {
      {"default", TRUE, nullptr, RUNTIME_CLASS(CDovoStaticLayout)},
      {"the application's", TRUE, RUNTIME_CLASS(ColumnLayout), RUNTIME_CLASS(ColumnLayout)},
      {"not a layout", TRUE, RUNTIME_CLASS(NotALayout), nullptr},
      {"switched off", FALSE, RUNTIME_CLASS(ColumnLayout), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layoutClass);
    CDovoDialog dialog(IDD_PLACEMENT_FIXED);
    // An earlier layout never survives.
    dialog.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout), FALSE);

    dialog.EnableLayout(c.enable, c.requested, TRUE);

    if (c.made == nullptr) {
      EXPECT_EQ(dialog.m_Impl.m_pLayout, nullptr);
    } else {
      ASSERT_NE(dialog.m_Impl.m_pLayout, nullptr);
      EXPECT_EQ(dialog.m_Impl.m_pLayout->GetRuntimeClass(), c.made);
      // The first call passed FALSE for the gripper, so TRUE here shows that the second call's
      // choice replaced it.
      EXPECT_TRUE(dialog.m_Impl.m_bShowSizeGripper);
    }
  }
}

TEST_F(DialogLayoutTest, ALayoutThatCannotAttachFailsTheDialogsCreation) {
  LaidOutDialog dialog(IDD_PLACEMENT_FIXED);
  dialog.EnableLayout(TRUE, RUNTIME_CLASS(RefusingLayout));

  EXPECT_FALSE(dialog.Open());
  // Neither a window nor the rejected layout may be left behind after the failure.
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dialog.m_Impl.m_pLayout, nullptr);
}

TEST_F(DialogLayoutTest, ATopLevelLayoutGetsASizingFrameAroundTheSameClientArea) {
  // The same template without a layout is the yardstick for both the client and the window size.
  LaidOutDialog fixed(IDD_PLACEMENT_FIXED);
  ASSERT_TRUE(fixed.Open());
  LaidOutDialog sizable(IDD_PLACEMENT_FIXED);
  sizable.EnableLayout();

  ASSERT_TRUE(sizable.Open());

  const DWORD style = sizable.GetStyle();
  EXPECT_EQ(style & WS_THICKFRAME, static_cast<DWORD>(WS_THICKFRAME));
  // DS_MODALFRAME is included in the mask to show that the fixed dialog frame was taken away when
  // the sizing frame was added.
  EXPECT_EQ(style & (WS_POPUP | DS_MODALFRAME), static_cast<DWORD>(WS_POPUP));
  EXPECT_EQ(SizeOf(sizable.Client()), SizeOf(fixed.Client()));
  // The client area stays the same while the sizing frame is thicker, so the window has to grow
  // around it.
  EXPECT_GT(sizable.Window().Width(), fixed.Window().Width());
  // The size at creation becomes the smallest one allowed, measured as client area.
  EXPECT_EQ(sizable.m_Impl.m_pLayout->GetMinSize(), SizeOf(sizable.Client()));

  MINMAXINFO limits = {};
  sizable.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  // Tracking limits are window sizes, so the frame is added to the layout's minimum. A 200 x 100
  // client area in a 216 x 139 window gives a limit of 216 x 139.
  EXPECT_EQ(CSize(limits.ptMinTrackSize.x, limits.ptMinTrackSize.y), SizeOf(sizable.Window()));
}

TEST_F(DialogLayoutTest, TheLooksCaptionMakesRoomWithoutComposition) {
  const int caption = ::GetSystemMetrics(SM_CYCAPTION);
  const struct {
    const char* what;
    BOOL lookFramed;
    BOOL ownerDrawCaption;
    BOOL composition;
    // Room for a caption is added only when the look has the frame, draws the caption and
    // composition is off; each later case changes one of these.
    int extraHeight;
  } cases[] = {
      {"look's caption", TRUE, TRUE, FALSE, caption},
      {"look's caption on glass", TRUE, TRUE, TRUE, 0},
      {"system's caption", TRUE, FALSE, FALSE, 0},
      {"look off the frame", FALSE, TRUE, FALSE, 0},
  };
  // Has a layout as well, so it shares the sizing frame and differs from the cases only by the
  // added caption height.
  LaidOutDialog plain(IDD_PLACEMENT_FIXED);
  plain.EnableLayout();
  ASSERT_TRUE(plain.Open());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_look.m_ownerDrawCaption = c.ownerDrawCaption;
    m_look.m_dwmCompositionEnabled = c.composition;
    LaidOutDialog dialog(IDD_PLACEMENT_FIXED);
    // Has to be set before Open, where the size is worked out.
    dialog.m_Impl.m_bVisualManagerNCArea = c.lookFramed;
    dialog.EnableLayout();

    ASSERT_TRUE(dialog.Open());

    EXPECT_EQ(dialog.Window().Height(), plain.Window().Height() + c.extraHeight);
    EXPECT_EQ(dialog.Window().Width(), plain.Window().Width());
  }
}

TEST_F(DialogLayoutTest, TheGripperFollowsTheBottomRightCornerOfTopLevelDialogsOnly) {
  // Declared before the dialogs and therefore destroyed after them, so a child dialog still has
  // its parent when it destroys its window.
  wintest::TestWindow parent(SIZE{500, 400});
  const CSize gripper(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
  const struct {
    const char* what;
    UINT templateId;
    bool child;
    BOOL sizeGripper;
    bool gripperShown;
  } cases[] = {
      {"top level", IDD_PLACEMENT_FIXED, false, TRUE, true},
      {"top level without gripper", IDD_PLACEMENT_FIXED, false, FALSE, false},
      {"child", IDD_PLACEMENT_CHILD, true, TRUE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LaidOutDialog dialog(c.templateId);
    dialog.EnableLayout(TRUE, RUNTIME_CLASS(ColumnLayout), c.sizeGripper);
    ASSERT_TRUE(dialog.Open(c.child ? CWnd::FromHandle(parent.handle()) : nullptr));
    // The cast is valid because ColumnLayout was the class requested above.
    auto* layout = static_cast<ColumnLayout*>(dialog.m_Impl.m_pLayout);
    // Creation may already have adjusted the layout, so only the increase caused by the resize
    // counts.
    const int adjustedBefore = layout->m_adjusted;

    dialog.SetWindowPos(nullptr, 0, 0, 420, 320, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    EXPECT_GT(layout->m_adjusted, adjustedBefore);
    const CRect client = dialog.Client();
    // The gripper is as large as the corner between two scroll bars. In a 400 x 280 client area
    // with 17 x 17 scroll bars it is (383, 263, 400, 280); when not shown, the rectangle stays
    // empty.
    const CRect expected = c.gripperShown ? CRect(client.BottomRight() - gripper, client.BottomRight()) : CRect();
    EXPECT_EQ(dialog.m_Impl.m_rectGripper, expected);
    m_look.clear();
    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    // The gripper is drawn as part of erasing the background, here into a memory bitmap of the
    // client area's size.
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()));
    if (c.gripperShown) {
      EXPECT_EQ(m_look.lastArguments("OnDrawDialogSizeGrip"),
                wintest::RecordingLook::describe(&dialog) + " " + wintest::RecordingLook::describe(expected));
    } else {
      EXPECT_EQ(m_look.count("OnDrawDialogSizeGrip"), 0);
    }
  }
}

TEST_F(DialogLayoutTest, AChildDialogKeepsItsStyle) {
  wintest::TestWindow parent(SIZE{500, 400});
  LaidOutDialog dialog(IDD_PLACEMENT_CHILD);
  dialog.EnableLayout();

  ASSERT_TRUE(dialog.Open(CWnd::FromHandle(parent.handle())));

  const DWORD style = dialog.GetStyle();
  // A child must not gain the sizing frame or turn into a popup, although it has a layout like the
  // top-level dialogs.
  EXPECT_EQ(style & (WS_CHILD | WS_POPUP | WS_THICKFRAME), static_cast<DWORD>(WS_CHILD));
  EXPECT_FALSE(dialog.m_Impl.m_bShowSizeGripper);
  // The minimum size is still recorded, even though the child's frame is left alone.
  EXPECT_EQ(dialog.m_Impl.m_pLayout->GetMinSize(), SizeOf(dialog.Client()));
}

TEST_F(DialogLayoutTest, TheGripperIsDrawnTransparentlyInHighContrast) {
  const struct {
    BOOL highContrast;
    int mode;
  } cases[] = {{FALSE, OPAQUE}, {TRUE, TRANSPARENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highContrast);
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    CDovoDialog dialog(IDD_PLACEMENT_FIXED);
    // No window exists here, so the rectangle that a resize would compute is set by hand.
    dialog.m_Impl.m_rectGripper.SetRect(80, 60, 96, 76);
    wintest::MemoryCanvas canvas(SIZE{100, 80});
    CDC* dc = CDC::FromHandle(canvas.dc());
    // Starts from opaque, so a transparent mode afterwards can only have been set by
    // DrawSizeGripper, which leaves it in place.
    dc->SetBkMode(OPAQUE);

    dialog.m_Impl.DrawSizeGripper(dc);

    EXPECT_EQ(dc->GetBkMode(), c.mode);
    EXPECT_EQ(m_look.count("OnDrawDialogSizeGrip"), 1);
    // The look lives through the whole loop; without clearing, the second case would count two
    // calls.
    m_look.clear();
  }
}

TEST_F(DialogLayoutTest, AMaximizedLookFramedDialogLeavesAutoHiddenTaskbarsTheirEdge) {
  const struct {
    const char* edges;
    // One bit for each screen edge, which can be combined: 4 | 1 stands for top and left together.
    DWORD bits;
    // An edge with a hidden taskbar is left 2 pixels free so that the pointer can still reach it.
    // With bit 8 and a work area ending at 1040, the dialog ends at 1038.
    CRect inset;  // how far each side stays in from the work area
  } cases[] = {
      {"none", 0, CRect(0, 0, 0, 0)},
      {"bottom", 8, CRect(0, 0, 0, 2)},
      {"top and left", 4 | 1, CRect(2, 2, 0, 0)},
      {"right", 2, CRect(0, 0, 2, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edges);
    dovoGlobalData.m_taskbarAutoHideEdges = c.bits;
    // Marks the edges as already known, so that the value set above is used in place of the real
    // taskbar's.
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
    LaidOutDialog dialog(IDD_PLACEMENT_LOOK_FRAMED);
    ASSERT_TRUE(dialog.Open());

    dialog.ShowWindow(SW_SHOWMAXIMIZED);

    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(dialog.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    // Compared with the work area and not the whole monitor, since a taskbar that stays visible
    // takes its space from there.
    const CRect work(monitor.rcWork);
    const CRect expected(work.left + c.inset.left, work.top + c.inset.top, work.right - c.inset.right,
                         work.bottom - c.inset.bottom);
    EXPECT_EQ(dialog.Window(), expected);
  }
}

TEST_F(DialogLayoutTest, TheSystemsBorderKeepsTheSystemsMaximizedSize) {
  // The bottom edge is marked as taken, so a dialog framed by the look would be shortened; this
  // one has the system's border and must ignore it.
  dovoGlobalData.m_taskbarAutoHideEdges = 8;
  dovoGlobalData.m_taskbarEdgesRead = TRUE;
  LaidOutDialog dialog(IDD_PLACEMENT_FIXED);
  ASSERT_TRUE(dialog.Open());
  MINMAXINFO limits = {};
  // Arbitrary values standing for what the system proposes; they must come back exactly as they
  // went in.
  limits.ptMaxPosition = CPoint(-4, -4);
  limits.ptMaxSize = CPoint(1000, 700);

  dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));

  EXPECT_EQ(CPoint(limits.ptMaxPosition), CPoint(-4, -4));
  EXPECT_EQ(CPoint(limits.ptMaxSize), CPoint(1000, 700));
}

TEST_F(DialogLayoutTest, ARightToLeftApplicationMirrorsItsDialogs) {
  const struct {
    // Holds the extended style bit itself, not a yes or no, so it can be combined directly with a
    // window's style.
    DWORD rtl;
    DWORD exStyle;
  } cases[] = {{0, 0}, {WS_EX_LAYOUTRTL, WS_EX_LAYOUTRTL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rtl);
    // Read when the window is created, so it has to be set before Open.
    dovoGlobalData.m_layoutRTL = c.rtl;
    LaidOutDialog dialog(IDD_PLACEMENT_FIXED);

    ASSERT_TRUE(dialog.Open());

    EXPECT_EQ(dialog.GetExStyle() & WS_EX_LAYOUTRTL, c.exStyle);
  }
}

}  // namespace
