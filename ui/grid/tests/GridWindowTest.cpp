/*
 * Checks how a grid window comes to life and what it holds afterwards: its window class, child
 * scroll bars, tooltip, default switches, fonts, brushes, pens and cursors, and the messages it
 * sends its owner. Each test makes its own grid, mostly as a child of the fixture's host window,
 * while some need no window at all. ProbeGrid opens protected state where the public methods do
 * not reach. The window class, the underline font and the cursors live in dovoGlobalData, which
 * the grids share, so a test that changes them has to put them back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <iterator>

#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Counts the set-ups of its window and opens the protected state to the
// tests.
class ProbeGrid : public CDovoGridCtrl {
 public:
  // Counts first and then runs the real set-up, so the grid under test is as complete as a plain
  // one.
  void InitControl() override {
    ++initCount;
    CDovoGridCtrl::InitControl();
  }
  // Sets the scale directly, without a wheel turn or a zoom range, and then has the fonts rebuilt,
  // since they depend on the scale.
  void Zoom(double scale) {
    m_dScale = scale;
    CreateScaledFonts();
  }
  // Only the handle is stored here, so the caller keeps the font alive for as long as the grid may
  // use it.
  void SetGridFont(HFONT font) { m_hFont = font; }
  const CDovoToolBarImages& IconSetImages() const { return m_IconSetImages; }
  using CDovoGridCtrl::CreateBrushesAndPens;
  using CDovoGridCtrl::SetDefaults;

  int initCount = 0;
};

CString ClassNameOf(HWND window) {
  // The buffer starts zeroed, so a failed call gives an empty name and not stray characters.
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, 256);
  return name;
}

LOGFONT DescriptionOf(HFONT font) {
  // Zeroed for the same reason: a null font gives a description of zeros, which fails the
  // comparisons in the tests.
  LOGFONT description = {};
  ::GetObject(font, sizeof description, &description);
  return description;
}

COLORREF PenColour(CPen& pen) {
  LOGPEN description = {};
  pen.GetLogPen(&description);
  return description.lopnColor;
}

// The grids are locals of the test bodies, so they are gone before the host window is. TearDown
// then drops the temporary CWnd objects that CWnd::FromHandle made for the host.
class GridWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { AfxDeleteTempMaps(); }

  wintest::TestWindow host_{SIZE{400, 300}};
};

TEST_F(GridWindowTest, OneRegisteredClassServesEveryGrid) {
  CDovoGridCtrl first;
  CDovoGridCtrl second;
  ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 200, 200), CWnd::FromHandle(host_.handle()), 2));
  const CString name = ClassNameOf(first.GetSafeHwnd());
  // Find returns 0 only when the name begins with this text; what follows the colon is left open.
  EXPECT_EQ(0, name.Find(L"DOVOGridCtrl:")) << static_cast<LPCWSTR>(name);
  EXPECT_EQ(name, ClassNameOf(second.GetSafeHwnd()));
  // Registering again under the same short name must give back the existing class, not a second
  // one.
  EXPECT_EQ(name, dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl"));
  WNDCLASSW windowClass = {};
  ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), name, &windowClass));
  // Double clicks are the only class style. Without CS_DBLCLKS the system would send no
  // double-click messages, and with CS_HREDRAW or CS_VREDRAW each change of size would repaint the
  // whole window.
  EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS), windowClass.style);
}

TEST_F(GridWindowTest, InitControlRunsOnceForACreatedWindow) {
  ProbeGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  EXPECT_EQ(1, grid.initCount);
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, InitControlRunsOnceForAnAttachedWindow) {
  const CString name = dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl");
  // For a child window the menu argument carries the control ID, here 5. The window has received
  // its WM_CREATE before a grid object is attached, so the set-up cannot depend on the grid seeing
  // that message.
  const HWND window = ::CreateWindowExW(0, name, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, host_.handle(),
                                        reinterpret_cast<HMENU>(5), AfxGetInstanceHandle(), nullptr);
  ASSERT_NE(window, nullptr);
  ProbeGrid grid;
  ASSERT_TRUE(grid.SubclassWindow(window));
  EXPECT_EQ(1, grid.initCount);
  // Set up as a created grid is: both scroll bars are its children.
  EXPECT_NE(::GetDlgItem(window, 2), nullptr);
  EXPECT_NE(::GetDlgItem(window, 3), nullptr);
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, SetUpMakesScrollBarsAndTheInplaceToolTip) {
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  // The grid gives its vertical bar the child ID 2 and its horizontal bar the ID 3.
  const HWND vertical = ::GetDlgItem(grid.GetSafeHwnd(), 2);
  const HWND horizontal = ::GetDlgItem(grid.GetSafeHwnd(), 3);
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  // SBS_VERT is a single bit and SBS_HORZ is 0, so a horizontal bar shows only by the absence of
  // that bit.
  EXPECT_EQ(static_cast<LONG_PTR>(SBS_VERT), ::GetWindowLongPtrW(vertical, GWL_STYLE) & SBS_VERT);
  EXPECT_EQ(0, ::GetWindowLongPtrW(horizontal, GWL_STYLE) & SBS_VERT);
  // The in-place tooltip is a hidden pop-up; a child cannot own one, so
  // its owner is the grid's top-level window.
  const HWND tip =
      ::FindWindowExW(nullptr, nullptr, dovoGlobalData.RegisterWindowClass(L"DOVOInplaceToolTip"), nullptr);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(host_.handle(), ::GetWindow(tip, GW_OWNER));
  EXPECT_FALSE(::IsWindowVisible(tip));
  // The grid asks a dialog for the arrow keys and characters only, so Tab still moves between the
  // controls.
  EXPECT_EQ(static_cast<UINT>(DLGC_WANTARROWS | DLGC_WANTCHARS), grid.SendMessage(WM_GETDLGCODE));
  // A parent that is no dialog gives the bar colours.
  EXPECT_TRUE(grid.IsControlBarColors());
}

// A bordered grid keeps one more pixel free inside its border.
TEST_F(GridWindowTest, ABorderTakesOneMorePixelOnEachSide) {
  CDovoGridCtrl grid;
  ASSERT_TRUE(
      grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  CRect client;
  grid.GetClientRect(client);
  // With a system border of 1 pixel, each side takes 1 + 1 = 2 pixels, so the client area is 200 -
  // 4 = 196 wide and 100 - 4 = 96 high.
  EXPECT_EQ(200 - 2 * (::GetSystemMetrics(SM_CXBORDER) + 1), client.Width());
  EXPECT_EQ(100 - 2 * (::GetSystemMetrics(SM_CYBORDER) + 1), client.Height());
  grid.DestroyWindow();
}

// Inside a dialog the grid paints with the dialog's button colours.
TEST_F(GridWindowTest, ADialogParentGivesTheButtonColours) {
  const wintest::DialogTemplate dialogTemplate(WS_POPUP | WS_CAPTION, 0, RECT{0, 0, 200, 120});
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.get()));
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &dialog, 1));
  EXPECT_FALSE(grid.IsControlBarColors());
  // The grid is a child of the dialog, so it goes first, while its parent still exists.
  grid.DestroyWindow();
  dialog.DestroyWindow();
}

TEST_F(GridWindowTest, AFreshGridHasItsDefaults) {
  // No window is created, so these values come from the construction alone and not from
  // InitControl.
  CDovoGridCtrl grid;
  EXPECT_TRUE(grid.IsHeaderVisible());
  EXPECT_EQ(0xFFFFFFFFu, grid.GetHeaderFlags());
  EXPECT_FALSE(grid.IsRowHeaderVisible());
  EXPECT_EQ(0xFFFFFFFFu, grid.GetRowHeaderFlags());
  EXPECT_FALSE(grid.IsGroupByBox());
  EXPECT_TRUE(grid.IsColumnReorderEnabled());
  EXPECT_TRUE(grid.IsEditable());
  EXPECT_TRUE(grid.IsEditFirstClick());
  EXPECT_TRUE(grid.IsAcceptEdit());
  EXPECT_EQ(0u, grid.GetBeginEditReason());
  EXPECT_EQ(0u, grid.GetEndEditReason());
  EXPECT_TRUE(grid.IsSelectionBorderEnabled());
  EXPECT_FALSE(grid.IsSortedColumnMarked());
  EXPECT_TRUE(grid.CanHideColumnByDrag(0));
  EXPECT_EQ(1.0, grid.GetZoomScale());
  EXPECT_EQ(nullptr, grid.GetImageList());
  EXPECT_EQ(nullptr, grid.GetHeaderImageList());
  // The const and the plain accessor must hand out the same object, not a copy.
  EXPECT_EQ(&grid.GetColumnsInfo(), &static_cast<const CDovoGridCtrl&>(grid).GetColumnsInfo());
}

TEST_F(GridWindowTest, SetDefaultsPutsTheSwitchesBack) {
  ProbeGrid grid;
  // Each switch is first moved away from its default, or the checks below would prove nothing. The
  // flag 0x04 on its own also turns column reordering off.
  grid.EnableHeader(FALSE, 0x04);
  grid.EnableRowHeader(TRUE, 0x02, 40);
  grid.EnableGroupByBox(TRUE);
  grid.SetReadOnly();
  grid.SetDefaults();
  EXPECT_TRUE(grid.IsHeaderVisible());
  EXPECT_EQ(0xFFFFFFFFu, grid.GetHeaderFlags());
  EXPECT_TRUE(grid.IsColumnReorderEnabled());
  EXPECT_FALSE(grid.IsRowHeaderVisible());
  EXPECT_EQ(0, grid.GetRowHeaderWidth());
  EXPECT_FALSE(grid.IsGroupByBox());
  EXPECT_FALSE(grid.IsReadOnly());
}

// Sorting by a click without dragging stops the reordering of columns, and
// only while it holds: the flags of each call decide anew.
TEST_F(GridWindowTest, EnableHeaderStoresFlagsAndRecomputesReordering) {
  // Bit 0x08 is dropped when 0x04 is set too, so 0x0C is stored as 0x04, while 0x08 alone stays.
  // The call with all bits set also loses 0x100, which gives 0xFFFFFEF7. Reordering is off when
  // 0x04 comes without 0x01: 0x04 gives FALSE, 0x05 gives TRUE. Hiding the header does not change
  // that rule.
  static const struct {
    BOOL enable;
    DWORD flags;
    DWORD stored;
    BOOL reorder;
  } calls[] = {
      {TRUE, 0xFFFFFFFF, 0xFFFFFEF7, TRUE},
      {TRUE, 0x04, 0x04, FALSE},
      {TRUE, 0x0C, 0x04, FALSE},
      {TRUE, 0x05, 0x05, TRUE},
      {TRUE, 0x08, 0x08, TRUE},
      {FALSE, 0x04, 0x04, FALSE},
      {TRUE, 0x02, 0x02, TRUE},
  };
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  // One grid takes all the calls in turn, so a flag left over from an earlier call would show in a
  // later one.
  for (const auto& call : calls) {
    SCOPED_TRACE(testing::Message() << std::hex << "flags 0x" << call.flags);
    grid.EnableHeader(call.enable, call.flags);
    EXPECT_EQ(call.enable, grid.IsHeaderVisible());
    EXPECT_EQ(call.stored, grid.GetHeaderFlags());
    EXPECT_EQ(call.reorder, grid.IsColumnReorderEnabled());
  }
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, RowHeaderFlagsAndWidth) {
  CDovoGridCtrl grid;
  grid.EnableRowHeader(TRUE, static_cast<DWORD>(-1), 0);
  EXPECT_TRUE(grid.IsRowHeaderVisible());
  // Bit 0x01 is not kept, so all bits set come back as 0xFFFFFFFE.
  EXPECT_EQ(0xFFFFFFFEu, grid.GetRowHeaderFlags());
  EXPECT_EQ(0, grid.GetRowHeaderWidth());
  grid.SetRowHeaderWidth(40, FALSE);
  EXPECT_EQ(40, grid.GetRowHeaderWidth());
  // Hiding the row header still stores the flags and the width given with the call.
  grid.EnableRowHeader(FALSE, 0x06, 25);
  EXPECT_FALSE(grid.IsRowHeaderVisible());
  EXPECT_EQ(0x06u, grid.GetRowHeaderFlags());
  EXPECT_EQ(25, grid.GetRowHeaderWidth());
}

TEST_F(GridWindowTest, TheOwnerHearsOfAChangedItemWithItsRecord) {
  wintest::TestOwnerWindow owner;
  // The message carries only a pointer to the record, so the owner copies it while handling the
  // message; the pointer need not hold afterwards.
  owner.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
  owner.answer(DOVO_WM_GRID_ITEM_CHANGED, 7);
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(owner.handle()), 9));
  CDovoGridItem item;
  // The owner's answer comes back as the result, and the grid's control ID, 9, travels in wParam.
  EXPECT_EQ(7, grid.OnItemChanged(&item, 3, 2));
  const auto entries = owner.entriesOf(DOVO_WM_GRID_ITEM_CHANGED);
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(wintest::Delivery::sent, entries[0].delivery);
  EXPECT_EQ(9u, entries[0].wParam);
  const GridNotifyInfo info = entries[0].recordAs<GridNotifyInfo>();
  EXPECT_EQ(&item, info.pItem);
  EXPECT_EQ(3, info.nRow);
  EXPECT_EQ(2, info.nColumn);
  EXPECT_EQ(0, info.nReserved);
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, TheOwnerMayTakeADragOver) {
  wintest::TestOwnerWindow owner;
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(owner.handle()), 4));
  // Without a prepared answer the owner returns 0, and the grid keeps the drag.
  EXPECT_FALSE(grid.OnBeginDrag(CPoint(12, 34)));
  owner.answer(DOVO_WM_GRID_BEGINDRAG, 1);
  EXPECT_TRUE(grid.OnBeginDrag(CPoint(12, 34)));
  const auto entries = owner.entriesOf(DOVO_WM_GRID_BEGINDRAG);
  // Both calls reached the owner, whatever it answered. The point is packed into lParam with x in
  // the low word and y in the high word.
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(4u, entries[1].wParam);
  EXPECT_EQ(MAKELPARAM(12, 34), entries[1].lParam);
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, WithoutAnOwnerNothingIsSent) {
  // A window that is not the grid's owner; its empty log shows that nothing strays to it. The
  // calls are made twice, first with no window at all and then with a pop-up that has no parent.
  wintest::TestOwnerWindow bystander;
  CDovoGridCtrl grid;
  CDovoGridItem item;
  EXPECT_EQ(0, grid.OnItemChanged(&item, 0, 0));
  EXPECT_FALSE(grid.OnBeginDrag(CPoint(1, 1)));
  ASSERT_TRUE(grid.CreateEx(0, dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl"), L"", WS_POPUP,
                            CRect(0, 0, 100, 100), nullptr, 0));
  EXPECT_EQ(0, grid.OnItemChanged(&item, 0, 0));
  EXPECT_FALSE(grid.OnBeginDrag(CPoint(1, 1)));
  EXPECT_TRUE(bystander.log().empty());
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, FontsFollowTheGridFontAndTheZoom) {
  ProbeGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  ASSERT_NE(grid.GetBoldFont(), nullptr);
  EXPECT_EQ(FW_BOLD, DescriptionOf(grid.GetBoldFont()).lfWeight);
  // At a scale of 1 there is no scaled font.
  EXPECT_EQ(nullptr, grid.GetScaledFont());

  LOGFONT description = {};
  description.lfHeight = -13;
  wcscpy_s(description.lfFaceName, L"Tahoma");
  CFont font;
  font.CreateFontIndirect(&description);
  grid.SetGridFont(font);
  grid.Zoom(1.5);
  ASSERT_NE(grid.GetScaledFont(), nullptr);
  // -13 * 1.5 is -19.5, and the fraction is cut off toward zero, so the height is -19 and not -20.
  EXPECT_EQ(-19, DescriptionOf(grid.GetScaledFont()).lfHeight);
  grid.Zoom(1.0);
  EXPECT_EQ(nullptr, grid.GetScaledFont());
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, BrushesExistOnlyForColoursThatAreSet) {
  ProbeGrid grid;
  CDovoGridColors colours;
  // Only these two colours are set. The background gets a brush, while the group and selection
  // backgrounds, left unset, have none.
  colours.m_clrBackground = RGB(10, 20, 30);
  colours.m_clrVertLine = RGB(1, 2, 3);
  grid.SetColorTheme(colours);
  grid.CreateBrushesAndPens();
  EXPECT_NE(grid.GetBackgroundBrush().GetSafeHandle(), nullptr);
  EXPECT_EQ(grid.GetGroupBackgroundBrush().GetSafeHandle(), nullptr);
  EXPECT_EQ(grid.GetSelBackgroundBrush().GetSafeHandle(), nullptr);
  EXPECT_EQ(RGB(1, 2, 3), PenColour(grid.GetVertLinePen()));
  // Pens differ from brushes: a line without a colour of its own still gets a pen, black in high
  // contrast and otherwise in the face colour.
  const COLORREF defaultLine = dovoGlobalData.IsHighContrast() ? RGB(0, 0, 0) : dovoGlobalData.m_colorFace;
  EXPECT_EQ(defaultLine, PenColour(grid.GetHorzLinePen()));
  EXPECT_EQ(dovoGlobalData.m_colorBtnText, PenColour(grid.GetDragPen()));
}

TEST_F(GridWindowTest, TheUnderlineFontIsZoomedWithTheOthers) {
  ProbeGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  CFont* library = &dovoGlobalData.m_fontGuiUnderline;
  // The pointers are compared, not the descriptions: unzoomed, the grid hands out the shared font
  // itself, whichever argument is given.
  EXPECT_EQ(library, grid.GetUnderlineFont(FALSE));
  EXPECT_EQ(library, grid.GetUnderlineFont(TRUE));

  grid.Zoom(1.5);
  CFont* zoomed = grid.GetUnderlineFont(TRUE);
  ASSERT_NE(zoomed, library);
  // FALSE asks for the unzoomed font and gets the shared one even while the grid is zoomed.
  EXPECT_EQ(library, grid.GetUnderlineFont(FALSE));
  const LOGFONT original = DescriptionOf(static_cast<HFONT>(library->GetSafeHandle()));
  const LOGFONT scaled = DescriptionOf(static_cast<HFONT>(zoomed->GetSafeHandle()));
  EXPECT_TRUE(scaled.lfUnderline);
  // The cast cuts toward zero as the grid does: a height of -15 would give -22, not -23.
  EXPECT_EQ(static_cast<LONG>(original.lfHeight * 1.5), scaled.lfHeight);
  EXPECT_STREQ(original.lfFaceName, scaled.lfFaceName);

  grid.Zoom(1.0);
  EXPECT_EQ(library, grid.GetUnderlineFont(TRUE));
  grid.DestroyWindow();
}

// The painting covers the whole client area, so erasing first would only
// make it flicker.
TEST_F(GridWindowTest, ErasingTheBackgroundLeavesItToThePainting) {
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  CClientDC screen(&grid);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 200, 100));
  CBitmap* old = dc.SelectObject(&bitmap);
  // The bitmap is filled with a known colour beforehand, so any erasing into it would change the
  // pixels read below.
  dc.FillSolidRect(0, 0, 200, 100, RGB(12, 34, 56));

  // A nonzero result tells Windows that the background needs no more erasing.
  EXPECT_NE(0, grid.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())));
  EXPECT_EQ(RGB(12, 34, 56), dc.GetPixel(5, 5));
  EXPECT_EQ(RGB(12, 34, 56), dc.GetPixel(150, 80));
  // The bitmap is destroyed before the device context, and GDI does not delete a bitmap that is
  // still selected, so the old one goes back first.
  dc.SelectObject(old);
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, TheIconSetStripOfFiveArrowsIsLoaded) {
  ProbeGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  EXPECT_EQ(5, grid.IconSetImages().GetCount());
  EXPECT_EQ(CSize(14, 14), grid.IconSetImages().GetImageSize());
  EXPECT_NE(nullptr, grid.IconSetImages().GetImageWell());
  grid.DestroyWindow();
}

// Pairs a cursor member of the global data, reached by a pointer to member, with the ID of the
// resource expected in it.
struct SharedCursor {
  HCURSOR CDovoGlobalData::*slot;
  UINT resource;
};

const SharedCursor kSharedCursors[] = {
    {&CDovoGlobalData::m_cursorSplitHorz, 30980},
    {&CDovoGlobalData::m_cursorSplitVert, 30981},
    {&CDovoGlobalData::m_cursorColumnDrag, 17063},
    {&CDovoGlobalData::m_cursorNoDrop, 30982},
};

TEST_F(GridWindowTest, AGridLoadsTheSharedCursorsWithTheirHotspotInTheMiddle) {
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  for (const SharedCursor& cursor : kSharedCursors) {
    const HCURSOR loaded = dovoGlobalData.*cursor.slot;
    ASSERT_NE(nullptr, loaded) << cursor.resource;
    // Loading a cursor resource again returns the handle it already has, so equal handles prove
    // that the slot holds this very resource.
    EXPECT_EQ(::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(cursor.resource)), loaded) << cursor.resource;
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(loaded, &info)) << cursor.resource;
    BITMAP mask = {};
    ::GetObject(info.hbmMask, sizeof mask, &mask);
    EXPECT_FALSE(info.fIcon);
    // The hotspot is half the mask's width: a cursor 32 pixels wide has it at 16. Only the
    // horizontal position is checked.
    EXPECT_EQ(static_cast<DWORD>(mask.bmWidth / 2), info.xHotspot) << cursor.resource;
    ::DeleteObject(info.hbmMask);
    // GetIconInfo hands over copies of the bitmaps that the caller must delete; a monochrome
    // cursor has no colour bitmap.
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  }
  grid.DestroyWindow();
}

TEST_F(GridWindowTest, ALaterGridLeavesTheSharedCursorsAsTheyAre) {
  CDovoGridCtrl first;
  ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(host_.handle()), 1));
  // Cursors set since by other code must survive the next grid.
  const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  // Keeps the cursors the first grid loaded, so that the slots can be restored for the tests that
  // follow.
  HCURSOR before[std::size(kSharedCursors)] = {};
  for (size_t i = 0; i < std::size(kSharedCursors); ++i) {
    before[i] = dovoGlobalData.*kSharedCursors[i].slot;
    dovoGlobalData.*kSharedCursors[i].slot = arrow;
  }
  CDovoGridCtrl second;
  // The result is kept and checked only after the loop below: an assertion here would leave the
  // test with the arrow still in the shared slots.
  const BOOL created =
      second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 200, 200), CWnd::FromHandle(host_.handle()), 2);
  for (size_t i = 0; i < std::size(kSharedCursors); ++i) {
    EXPECT_EQ(arrow, dovoGlobalData.*kSharedCursors[i].slot) << kSharedCursors[i].resource;
    dovoGlobalData.*kSharedCursors[i].slot = before[i];
  }
  EXPECT_TRUE(created);
  second.DestroyWindow();
  first.DestroyWindow();
}

}  // namespace
