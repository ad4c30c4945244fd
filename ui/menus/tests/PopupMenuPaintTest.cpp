/*
 * Draws popup menus and checks what was painted, in three ways: pixels of a memory canvas that
 * DrawMenu fills, calls noted by a look that takes the place of the current one, and pictures
 * captured from the window or the screen. A look replaces the current one in its constructor, so
 * it has to exist before the menu's window is created, and the current look is destroyed again
 * afterwards. Frames delete themselves with their windows, so tests close the menu first and then
 * the frame.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const COLORREF kUnpainted = RGB(255, 0, 255);
const COLORREF kLogo = RGB(0, 0, 200);

// The tests compare these strings, such as "0,0,104,84" for left, top, right and bottom, so a
// change of format must also reach the literal "0,0,0,0" in the shadow test.
std::string Describe(const CRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// A look, current for its life, that writes down the popup parts asked of
// it with their rectangles and flags, and draws the base look's way.
class RecordingLook : public CDovoVisualManager {
 public:
  // The base constructor's argument is evaluated before that constructor runs, so the look in use
  // is destroyed before this one is set up. The helper is static because no part of the object
  // exists yet at that point.
  RecordingLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }

  std::vector<std::string> m_calls;

  // Noted before the base class draws, so entries stand in the order of the requests. The save
  // bitmaps and bRTL are passed on but not noted.
  void OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth, int iMinBrightness,
                        int iMaxBrightness, CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRTL) override {
    m_calls.push_back("shadow " + Describe(rectClient) + " exclude " + Describe(rectExclude) + " depth " +
                      std::to_string(nDepth) + " " + std::to_string(iMinBrightness) + "-" +
                      std::to_string(iMaxBrightness));
    CDovoVisualManager::OnDrawMenuShadow(pDC, rectClient, rectExclude, nDepth, iMinBrightness, iMaxBrightness,
                                         pBmpSaveBottom, pBmpSaveRight, bRTL);
  }
  void OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) override {
    m_calls.push_back("border " + Describe(rect));
    CDovoVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
  }
  void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override {
    m_calls.push_back("tear-off " + Describe(rect) + (bIsActive ? " on" : " off"));
    CDovoVisualManager::OnDrawTearOffCaption(pDC, rect, bIsActive);
  }
  // The pressed and disabled flags are passed on without being noted, so a test on the strings
  // cannot see them.
  void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited, BOOL bIsPressed,
                              BOOL bIsDisabled) override {
    m_calls.push_back(std::string(bIsScrollDown ? "scroll down " : "scroll up ") + Describe(rect) +
                      (bIsHighlited ? " on" : " off"));
    CDovoVisualManager::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlited, bIsPressed, bIsDisabled);
  }
  void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override {
    m_calls.push_back("gripper " + Describe(rect) + " kind " + std::to_string(nResizeFlags));
    CDovoVisualManager::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
  }

  std::vector<std::string> CallsOf(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& call : m_calls) {
      // Matches the start of the entry: "scroll" finds both "scroll up" and "scroll down", in
      // drawing order.
      if (call.compare(0, part.size(), part) == 0) found.push_back(call);
    }
    return found;
  }

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// A look, current for its life, whose popup menus have a frame of one pixel.
class ThinFrameLook : public CDovoVisualManager {
 public:
  ThinFrameLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  int GetPopupMenuBorderSize() const override { return 1; }

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

// A library frame whose menus show its logo in their side band.
class LogoFrame : public CDovoFrameWnd {
 public:
  void OnDrawMenuLogo(CDC* pDC, CDovoPopupMenu* /*pMenu*/, const CRect& rectBand) override {
    pDC->FillSolidRect(rectBand, kLogo);
  }
};

class PopupMenuPaintTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A look declared in a test body is already gone here, as locals are destroyed before TearDown
    // runs.
    if (m_menu.GetSafeHwnd() != nullptr) m_menu.DestroyWindow();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // DrawMenu into a canvas the size of the window, first filled with a colour
  // the menu never draws.
  wintest::MemoryCanvas DrawMenuOnCanvas() {
    const CRect window = WindowRectOf(m_menu);
    wintest::MemoryCanvas canvas(window.Size());
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(CRect(CPoint(0, 0), window.Size()), kUnpainted);
    // Called directly, so no paint message is needed, and canvas point (0, 0) is the window's top
    // left corner.
    m_menu.DrawMenu(dc);
    return canvas;
  }

  // Declared first, so it is constructed before m_menu and destroyed after it.
  PopupMenuSettings m_settings;
  PlacedPopupMenu m_menu;
};

TEST_F(PopupMenuPaintTest, WithoutAFrameTheSideBandTakesTheBarFace) {
  AddRows(m_menu, 3, 80);
  m_menu.m_nShadowDepth = 0;
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  m_menu.SetSideBand(20, CDovoPopupMenu::kBandLeft);
  ASSERT_EQ(m_menu.GetTopLevelFrame(), nullptr);

  const wintest::MemoryCanvas canvas = DrawMenuOnCanvas();
  const int border = m_menu.GetBorderSize();
  const int middle = canvas.size().cy / 2;
  // The band is 20 wide and starts after the border: with a border of 2 it fills columns 2 to 21,
  // and the two probes read 3 and 21.
  EXPECT_EQ(canvas.pixel(border + 1, middle), dovoGlobalData.m_colorBarFace);
  EXPECT_EQ(canvas.pixel(border + 19, middle), dovoGlobalData.m_colorBarFace);
}

TEST_F(PopupMenuPaintTest, ALibraryFrameDrawsTheSideBand) {
  LogoFrame* frame = new LogoFrame;  // deletes itself with its window
  ASSERT_TRUE(frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  AddRows(m_menu, 3, 80);
  m_menu.m_nShadowDepth = 0;
  ASSERT_TRUE(m_menu.Create(frame, 100, 100, nullptr));
  m_menu.SetSideBand(20, CDovoPopupMenu::kBandLeft);

  const wintest::MemoryCanvas canvas = DrawMenuOnCanvas();
  EXPECT_EQ(canvas.pixel(m_menu.GetBorderSize() + 1, canvas.size().cy / 2), kLogo);
  m_menu.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(PopupMenuPaintTest, TheLookDrawsEachPartWhereTheLayoutPutIt) {
  RecordingLook look;
  AddRows(m_menu, 20, 80);
  m_menu.m_nShadowDepth = 4;
  const int rowHeight = m_menu.GetMenuBar()->GetRowHeight();
  m_menu.m_nMaxHeight = 6 * rowHeight;
  m_menu.EnableResizing(CSize(40, 3 * rowHeight));
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  // With row 0 hidden there is something to scroll up to, so AdjustScroll lays out both buttons;
  // the direction of 1 is what makes the lower one be drawn as "on".
  m_menu.GetMenuBar()->m_nFirstVisibleRow = 1;
  m_menu.m_nScrollDirection = 1;
  m_menu.AdjustScroll(TRUE);
  // Drops what creation and layout may have noted, so only the one DrawMenu call is compared.
  look.m_calls.clear();

  DrawMenuOnCanvas();
  const CRect window = WindowRectOf(m_menu);
  // The shadow of 4 lies outside this rectangle on the right and bottom, and both the shadow and
  // the border are given the rectangle without it.
  const CRect items(0, 0, window.Width() - 4, window.Height() - 4);
  EXPECT_EQ(look.CallsOf("shadow"),
            std::vector<std::string>{"shadow " + Describe(items) + " exclude 0,0,0,0 depth 4 100-65"});
  EXPECT_EQ(look.CallsOf("border"), std::vector<std::string>{"border " + Describe(items)});
  EXPECT_EQ(look.CallsOf("scroll"),
            (std::vector<std::string>{"scroll up " + Describe(m_menu.m_rectScrollUp) + " off",
                                      "scroll down " + Describe(m_menu.m_rectScrollDn) + " on"}));
  EXPECT_EQ(look.CallsOf("gripper"), std::vector<std::string>{"gripper " + Describe(m_menu.m_rectGripper) + " kind 1"});
  EXPECT_TRUE(look.CallsOf("tear-off").empty()) << "no tear-off bar without a tear-off id";
  EXPECT_TRUE(m_menu.m_bShadowReady);
}

TEST_F(PopupMenuPaintTest, APopupOverAWindowIsSavedForALook) {
  wintest::TestWindow below(SIZE{320, 260});
  ASSERT_NE(below.handle(), nullptr);
  AddRows(m_menu, 12, 120);
  m_menu.m_nShadowDepth = 6;
  const int rowHeight = m_menu.GetMenuBar()->GetRowHeight();
  m_menu.m_nMaxHeight = 7 * rowHeight;
  m_menu.EnableVerticalResizing(3 * rowHeight);
  // Create takes screen coordinates, so the client area's corner is converted first.
  CRect client;
  ::GetClientRect(below.handle(), &client);
  ::ClientToScreen(below.handle(), reinterpret_cast<POINT*>(&client));
  ASSERT_TRUE(m_menu.Create(CWnd::FromHandle(below.handle()), client.left + 40, client.top + 30, nullptr));
  m_menu.SetSideBand(18, CDovoPopupMenu::kBandLeft);
  m_menu.GetMenuBar()->m_nFirstVisibleRow = 2;
  m_menu.AdjustScroll(TRUE);
  // RDW_UPDATENOW paints before the call returns, so the capture below sees the scrolled state
  // with the band.
  m_menu.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

  const wintest::MemoryCanvas picture = wintest::captureWindow(m_menu.GetSafeHwnd());
  ASSERT_TRUE(picture.valid());
  EXPECT_TRUE(wintest::savePng(picture, TEST_OUTPUT_DIR "/popup-menu-scrolling.png"));
  // The side band, left of the items, is the bar face.
  EXPECT_EQ(picture.pixel(m_menu.GetBorderSize() + 4, picture.size().cy / 2), dovoGlobalData.m_colorBarFace);
}

TEST_F(PopupMenuPaintTest, TheFrameIsAsWideAsTheLookSays) {
  const struct {
    const char* what;
    bool thinLook;
    int border;
  } cases[] = {
      {"the base look", false, 2},
      {"a look of one pixel", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ThinFrameLook> look;
    // The look must be in place before the menu is created, and it is deleted only after the
    // menu's window is gone.
    if (c.thinLook) look = std::make_unique<ThinFrameLook>();
    PlacedPopupMenu menu;
    menu.m_nShadowDepth = 0;
    AddRows(menu, 3, 80);
    ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
    EXPECT_EQ(menu.GetBorderSize(), c.border);
    // The button grows with the frame: one glyph height plus 2 for a border of 1, or plus 4 for a
    // border of 2.
    EXPECT_EQ(menu.m_nScrollButtonHeight, CDovoGlyphImages::Size().cy + 2 * c.border);
    CRect items;
    menu.GetMenuBar()->GetWindowRect(items);
    menu.ScreenToClient(items);
    EXPECT_EQ(items.TopLeft(), CPoint(c.border, c.border));
    EXPECT_EQ(WindowRectOf(menu).Width(), 80 + kItemsBarFrame + 2 * c.border);
    menu.DestroyWindow();
    look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
  }
}

// What the screen shows where the window is.
wintest::MemoryCanvas CaptureScreenUnder(const CWnd& window) {
  const CRect rect = WindowRectOf(window);
  return wintest::renderDrawing(rect.Size(), [&rect](HDC dc) {
    // Reads the screen itself, so the picture shows the mirrored result as a user sees it, but
    // also whatever covers the menu at that moment.
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(dc, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
  });
}

// Pixels of another colour than the background in the columns [left, right) of the rows [top, bottom).
int CountOtherPixels(const wintest::MemoryCanvas& canvas, COLORREF background, int left, int right, int top,
                     int bottom) {
  // Right and bottom are exclusive; an empty range gives 0.
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += canvas.pixel(x, y) != background ? 1 : 0;
  }
  return count;
}

TEST_F(PopupMenuPaintTest, AMenuOfARightToLeftOwnerDrawsItsSideBandAndItemsMirrored) {
  const struct {
    const char* what;
    DWORD ownerExStyle;
    const char* picture;
  } cases[] = {
      {"left to right", 0, "popup-menu-left-to-right.png"},
      {"right to left", WS_EX_LAYOUTRTL, "popup-menu-right-to-left.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogoFrame* frame = new LogoFrame;  // deletes itself with its window
    ASSERT_TRUE(
        frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, c.ownerExStyle));
    PlacedPopupMenu menu;
    menu.m_nShadowDepth = 0;
    const BOOL rightToLeft = c.ownerExStyle != 0;
    // Right to left, x names the right edge, so the menu extends leftwards from 400. The long
    // second command makes the menu wide enough for "Open" to fit in one half of its row.
    ASSERT_TRUE(menu.Create(frame, rightToLeft ? 400 : 200, 100,
                            popuptest::MakeMenu({L"Open", L"A much longer command name", L"Save"})));
    menu.SetSideBand(20, CDovoPopupMenu::kBandLeft);
    menu.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    const wintest::MemoryCanvas picture = CaptureScreenUnder(menu);
    ASSERT_TRUE(picture.valid());
    EXPECT_TRUE(wintest::savePng(picture, (std::string(TEST_OUTPUT_DIR "/") + c.picture).c_str()));
    const int width = picture.size().cx;
    const int border = menu.GetBorderSize();
    const int middle = picture.size().cy / 2;
    // The band is on the side the menu's text starts from.
    const int bandX = rightToLeft ? width - border - 10 : border + 10;
    // For a width of 200 and a border of 2, the band fills columns 2 to 21 or, mirrored, 178 to
    // 197, and the band probe reads 12 or 188.
    const int otherX = rightToLeft ? border + 10 : width - border - 10;
    EXPECT_EQ(picture.pixel(bandX, middle), kLogo);
    EXPECT_NE(picture.pixel(otherX, middle), kLogo);

    // "Open" is short: its text lies in the half of its row next to the band.
    CRect row = menu.GetMenuItem(0)->m_rect;
    // The row is in the bar's coordinates and the picture in the menu window's. Only top and
    // bottom are used afterwards, so mirroring of x does not matter.
    menu.GetMenuBar()->MapWindowPoints(&menu, row);
    const int itemsLeft = rightToLeft ? border : border + 20;
    const int itemsRight = rightToLeft ? width - border - 20 : width - border;
    const int itemsMiddle = (itemsLeft + itemsRight) / 2;
    // Sampled near the end of the row away from the band, where the short text does not reach.
    const COLORREF background = picture.pixel(rightToLeft ? itemsLeft + 1 : itemsRight - 2, row.top + 1);
    const int leftHalf = CountOtherPixels(picture, background, itemsLeft, itemsMiddle, row.top + 1, row.bottom - 1);
    const int rightHalf = CountOtherPixels(picture, background, itemsMiddle, itemsRight, row.top + 1, row.bottom - 1);
    EXPECT_GT(rightToLeft ? rightHalf : leftHalf, 0);
    // A single differing pixel in the far half fails, so text drawn on the wrong side or not
    // mirrored is caught.
    EXPECT_EQ(rightToLeft ? leftHalf : rightHalf, 0);
    menu.DestroyWindow();
    frame->DestroyWindow();
  }
}

}  // namespace
