/*
 * Checks how a static layout moves and stretches anchored children when their container is
 * resized, and which container rectangle it works out for property pages, scrolled forms and
 * dialog bars. The fixture tests create a child, anchor it, resize the container and read the
 * child's place back in container coordinates. Growth counts from the container's size at the
 * moment of anchoring, so the order of these steps matters. The container tests attach MFC objects
 * to plain test windows and compare GetContainerRect with the expected rectangle.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/frames/CDovoFormView.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using Layout = CDovoStaticLayout;

// A container of 200 by 100 inside a top-level window, with its children.
class ControlsLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_container.handle(), nullptr);
    m_window.Attach(m_container.handle());
    ASSERT_TRUE(m_layout.Create(&m_window));
  }
  // The CWnd destructor destroys a window still attached to it, and this handle belongs to
  // m_container.
  void TearDown() override { m_window.Detach(); }

  HWND AddChild(const wchar_t* className, const CRect& rect, DWORD style = 0, int id = 0) {
    return ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                             rect.Height(), m_container.handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             ::GetModuleHandleW(nullptr), nullptr);
  }
  // Attach does not subclass the window, so m_window sees no size message; AdjustLayout has to be
  // called by hand once the new size is in place.
  void Resize(int width, int height) {
    ::MoveWindow(m_container.handle(), 0, 0, width, height, FALSE);
    m_layout.AdjustLayout();
  }
  CRect PlaceOf(HWND child) const {
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, m_container.handle(), reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
  }

  wintest::TestWindow m_frame{SIZE{400, 300}};
  wintest::TestWindow m_container{m_frame.handle(), RECT{0, 0, 200, 100}};
  CWnd m_window;
  Layout m_layout;
};

TEST_F(ControlsLayoutTest, AnchoredChildrenFollowTheContainer) {
  // Percentages apply to the growth on each axis that the move or size type covers. Last row:
  // growth (100, 60) moves the child down by 60 and stretches it by 25 and 30, so the right edge
  // is 190 + 25 = 215 and the bottom 90 + 60 + 30 = 180.
  const struct {
    const char* what;
    Layout::MoveType move;
    Layout::SizeType size;
    CPoint movePercent;
    CPoint sizePercent;
    CRect expected;  // after growing by (100, 60) from (150, 60, 190, 90)
  } cases[] = {
      {"keeps its distance to the corner",
       Layout::e_MoveTypeBoth,
       Layout::e_SizeTypeNone,
       {100, 100},
       {100, 100},
       {250, 120, 290, 150}},
      {"moves by half the growth",
       Layout::e_MoveTypeBoth,
       Layout::e_SizeTypeNone,
       {50, 50},
       {100, 100},
       {200, 90, 240, 120}},
      {"stretches in width only",
       Layout::e_MoveTypeNone,
       Layout::e_SizeTypeHorz,
       {100, 100},
       {100, 100},
       {150, 60, 290, 90}},
      {"zero move percentages keep it put",
       Layout::e_MoveTypeBoth,
       Layout::e_SizeTypeNone,
       {0, 0},
       {100, 100},
       {150, 60, 190, 90}},
      {"moves down and stretches by a quarter and a half",
       Layout::e_MoveTypeVert,
       Layout::e_SizeTypeBoth,
       {100, 100},
       {25, 50},
       {150, 120, 215, 180}},
  };
  for (const auto& c : cases) {
    // Anchoring takes the container's current size as the base, so it must be 200 by 100 again
    // before the next child is added.
    Resize(200, 100);
    const HWND child = AddChild(L"STATIC", CRect(150, 60, 190, 90));
    ASSERT_TRUE(m_layout.AddAnchor(child, c.move, c.size, c.movePercent, c.sizePercent)) << c.what;
    Resize(300, 160);
    EXPECT_EQ(PlaceOf(child), c.expected) << c.what;
    // The way back must give the exact starting rectangle, which fails if offsets pile up from one
    // adjustment to the next.
    Resize(200, 100);
    EXPECT_EQ(PlaceOf(child), CRect(150, 60, 190, 90)) << c.what << ", back at the start size";
    ::DestroyWindow(child);
  }
}

// The first size asked of a window, seen before the window applies its own
// rules (a closed combo box sets its height back at once).
struct RequestedSize {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<RequestedSize*>(::GetPropW(window, L"RequestedSize"));
    const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
    // The message is tested first because lParam is a WINDOWPOS only for this one. With SWP_NOSIZE
    // set, cx and cy carry no request.
    if (message == WM_WINDOWPOSCHANGING && (position->flags & SWP_NOSIZE) == 0 && !self->asked) {
      self->asked = true;
      self->size = CSize(position->cx, position->cy);
    }
    return ::CallWindowProcW(self->original, window, message, wParam, lParam);
  }
  // The property is set before the procedure is swapped, because Procedure reads through it
  // without a null check. The recorder must stay alive until the caller restores the original
  // procedure.
  void Watch(HWND window) {
    ::SetPropW(window, L"RequestedSize", this);
    original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RequestedSize::Procedure)));
  }
  WNDPROC original = nullptr;
  bool asked = false;
  CSize size = CSize(0, 0);
};

TEST_F(ControlsLayoutTest, DropDownCombosKeepTheirHeight) {
  const struct {
    const char* what;
    DWORD style;
    // Out of 60 pixels of container growth: only the CBS_DROPDOWN row expects none, while the
    // drop-down list is asked for the full amount.
    int heightGrowth;
  } cases[] = {
      {"drop-down", CBS_DROPDOWN, 0},
      {"simple", CBS_SIMPLE, 60},
      {"drop-down list", CBS_DROPDOWNLIST, 60},
  };
  for (const auto& c : cases) {
    Resize(200, 100);
    const HWND combo = AddChild(L"COMBOBOX", CRect(10, 10, 110, 90), c.style);
    const CRect before = PlaceOf(combo);
    RequestedSize requested;
    // Watching starts after creation, so the first size recorded comes from the layout and not
    // from CreateWindowExW.
    requested.Watch(combo);
    ASSERT_TRUE(m_layout.AddAnchor(combo, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth)) << c.what;
    Resize(300, 160);
    EXPECT_EQ(requested.size.cx - before.Width(), 100) << c.what;
    EXPECT_EQ(requested.size.cy - before.Height(), c.heightGrowth) << c.what;
    ::SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(requested.original));
    ::RemovePropW(combo, L"RequestedSize");
    ::DestroyWindow(combo);
  }
}

TEST_F(ControlsLayoutTest, BelowTheMinimumSizeChildrenStayAsAtTheMinimum) {
  m_layout.SetMinSize(CSize(200, 100));
  const HWND child = AddChild(L"STATIC", CRect(150, 60, 190, 90));
  ASSERT_TRUE(m_layout.AddAnchor(child, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  // Both axes are under the minimum, so the layout works as if the container were still 200 by
  // 100.
  Resize(120, 40);
  EXPECT_EQ(PlaceOf(child), CRect(150, 60, 190, 90));
  // The minimum holds for each axis by itself: width 220 moves the child by 20, while height 40
  // counts as 100 and moves it by nothing.
  Resize(220, 40);
  EXPECT_EQ(PlaceOf(child), CRect(170, 60, 210, 90));
}

TEST_F(ControlsLayoutTest, AnchoringRefusals) {
  const HWND child = AddChild(L"STATIC", CRect(10, 10, 20, 20), 0, 1001);
  // The id leads to the same window as the handle on the next line, so that second call is a
  // duplicate and is refused.
  EXPECT_TRUE(m_layout.AddAnchor(1001, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  EXPECT_FALSE(m_layout.AddAnchor(child, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  EXPECT_FALSE(m_layout.AddAnchor(1002, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  EXPECT_FALSE(m_layout.AddAnchor(m_frame.handle(), Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  EXPECT_FALSE(m_layout.AddAnchor(HWND(nullptr), Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  // This layout has no container, so it refuses even a valid child.
  Layout unattached;
  EXPECT_FALSE(unattached.AddAnchor(child, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  CWnd none;
  EXPECT_FALSE(unattached.Create(&none));
}

TEST_F(ControlsLayoutTest, AChildOfAnEmptyContainerIsNotAnchored) {
  ::MoveWindow(m_container.handle(), 0, 0, 0, 0, FALSE);
  const HWND child = AddChild(L"STATIC", CRect(10, 10, 20, 20));
  EXPECT_FALSE(m_layout.AddAnchor(child, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone));
  Resize(200, 100);
  // A duplicate would be refused, so success here shows that the failed call kept no record of the
  // child.
  EXPECT_TRUE(m_layout.AddAnchor(child, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone)) << "not anchored before";
}

// Counts the position changes a window is asked for.
struct PositionCounter {
  int changes = 0;
  wintest::TestWindow::Procedure procedure() {
    return [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (message == WM_WINDOWPOSCHANGING) ++changes;
      return ::DefWindowProcW(window, message, wParam, lParam);
    };
  }
};

TEST_F(ControlsLayoutTest, AChildAtItsBasePlaceIsNotRepositioned) {
  // Declared before the windows, whose callbacks point at these counters, so that the counters are
  // destroyed last.
  PositionCounter fixed, moving;
  wintest::TestWindow fixedChild(m_container.handle(), RECT{20, 20, 60, 40}, fixed.procedure());
  wintest::TestWindow movingChild(m_container.handle(), RECT{20, 50, 60, 70}, moving.procedure());
  ASSERT_TRUE(m_layout.AddAnchor(fixedChild.handle(), Layout::e_MoveTypeNone, Layout::e_SizeTypeNone));
  ASSERT_TRUE(m_layout.AddAnchor(movingChild.handle(), Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone));
  // Creating the windows may already have sent position messages, so counting starts here.
  fixed.changes = moving.changes = 0;
  Resize(260, 150);
  // WM_WINDOWPOSCHANGING is sent even for a move to the current place, so zero means the layout
  // skipped this window altogether.
  EXPECT_EQ(fixed.changes, 0);
  EXPECT_EQ(moving.changes, 1);
  EXPECT_EQ(PlaceOf(fixedChild.handle()), CRect(20, 20, 60, 40));
  EXPECT_EQ(PlaceOf(movingChild.handle()), CRect(80, 50, 120, 70));
}

TEST(ControlsLayoutContainerTest, PagesLeaveRoomForTheSheetsPaneAndHeader) {
  using Sheet = CDovoPropertySheet;
  // The page is 200 by 100. The navigation width is taken off for the list and tree looks only:
  // 200 - 50 = 150 and 200 - 30 = 170. A header of 20 costs the tabs 20 in height but the list and
  // the wizard 40, and nothing when it sits in the caption.
  const struct {
    const char* what;
    Sheet::PropSheetLook look;
    int navigationWidth;
    int headerHeight;
    BOOL headerInCaption;
    CRect expected;
  } cases[] = {
      {"tabs with a header", Sheet::PropSheetLook_Tabs, 50, 20, FALSE, {0, 0, 200, 80}},
      {"list with pane and header", Sheet::PropSheetLook_List, 50, 20, FALSE, {0, 0, 150, 60}},
      {"tree with a pane", Sheet::PropSheetLook_Tree, 30, 0, FALSE, {0, 0, 170, 100}},
      {"wizard with its header in the caption", Sheet::PropSheetLook_WizardOnGlass, 50, 20, TRUE, {0, 0, 200, 100}},
      {"wizard with a header", Sheet::PropSheetLook_Wizard, 50, 20, FALSE, {0, 0, 200, 60}},
  };
  wintest::TestWindow sheetWindow(SIZE{300, 200});
  wintest::TestWindow pageWindow(sheetWindow.handle(), RECT{10, 10, 210, 110});
  Sheet sheet;
  CDovoPropertyPage page;
  // The page is linked to the sheet only through its window's parent, so both are attached before
  // a layout is created.
  sheet.Attach(sheetWindow.handle());
  page.Attach(pageWindow.handle());
  for (const auto& c : cases) {
    sheet.m_look = c.look;
    sheet.m_navigationWidth = c.navigationWidth;
    sheet.m_headerHeight = c.headerHeight;
    sheet.m_headerInCaption = c.headerInCaption;
    CDovoStaticLayout layout;
    ASSERT_TRUE(layout.Create(&page));
    CRect rect;
    layout.GetContainerRect(rect);
    EXPECT_EQ(rect, c.expected) << c.what;
  }
  page.Detach();
  sheet.Detach();
}

TEST(ControlsLayoutContainerTest, AScrolledFormLaysOutOverItsScrolledArea) {
  struct Form : CDovoFormView {
    Form() : CDovoFormView(1u) {}
  } form;
  wintest::TestWindow frame(SIZE{300, 200});
  wintest::TestWindow formWindow(frame.handle(), RECT{0, 0, 200, 100}, {},
                                 WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
  form.Attach(formWindow.handle());
  ::SetScrollRange(formWindow.handle(), SB_HORZ, 0, 500, FALSE);
  ::SetScrollRange(formWindow.handle(), SB_VERT, 0, 500, FALSE);
  ::SetScrollPos(formWindow.handle(), SB_HORZ, 30, FALSE);
  ::SetScrollPos(formWindow.handle(), SB_VERT, 12, FALSE);
  // Measured with the scroll bars in place, since their thickness depends on the system and
  // reduces the client area.
  CRect client;
  ::GetClientRect(formWindow.handle(), &client);
  CDovoStaticLayout layout;
  ASSERT_TRUE(layout.Create(&form));
  CRect rect;
  layout.GetContainerRect(rect);
  // The origin moves to minus the scroll position, while the right and bottom edges stay those of
  // the visible client area.
  EXPECT_EQ(rect, CRect(-30, -12, client.right, client.bottom));
  form.Detach();
}

// The bar's own content offset counts, not the position of any scroll bar
// its window has.
TEST(ControlsLayoutContainerTest, AScrolledDialogBarLaysOutOverItsScrolledArea) {
  struct Bar : CDovoDialogBar {
    void ScrollTo(CPoint offset) { m_scrollPos = offset; }
  } bar;
  wintest::TestWindow frame(SIZE{300, 200});
  wintest::TestWindow barWindow(frame.handle(), RECT{0, 0, 200, 100}, {}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
  ::SetScrollRange(barWindow.handle(), SB_VERT, 0, 500, FALSE);
  ::SetScrollPos(barWindow.handle(), SB_VERT, 7, FALSE);
  CRect client;
  ::GetClientRect(barWindow.handle(), &client);
  bar.Attach(barWindow.handle());
  // An offset of (25, 40) gives the origin (-25, -40); the 7 set on the scroll bar shows up in no
  // row.
  const struct {
    CPoint offset;
    CRect expected;
  } cases[] = {
      {{0, 0}, {0, 0, client.right, client.bottom}},
      {{25, 40}, {-25, -40, client.right, client.bottom}},
      {{0, 15}, {0, -15, client.right, client.bottom}},
  };
  for (const auto& c : cases) {
    bar.ScrollTo(c.offset);
    CDovoStaticLayout layout;
    ASSERT_TRUE(layout.Create(&bar));
    CRect rect;
    layout.GetContainerRect(rect);
    EXPECT_EQ(rect, c.expected) << c.offset.x << ", " << c.offset.y;
  }
  bar.Detach();
}

}  // namespace
