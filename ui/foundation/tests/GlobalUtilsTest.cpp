/*
 * Exercises the geometry, border, text and icon helpers reached through dovoGlobalUtils and
 * CDovoGlobalUtils. The rectangle, flip and strip tests feed tables of inputs to one helper and
 * compare the result with worked-out values. The window tests attach an MFC object to a handle
 * that a TestWindow made, and detach it before that object is destroyed, because a CWnd destroys a
 * window it still holds. The icon tests draw their own icons with SolidIcon and also check who has
 * to destroy the icon that comes back.
 */
#include <afxdlgs.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

// The work area leaves out the taskbar, so its corner need not be at (0, 0); the cases are
// therefore written relative to its sides.
CRect PrimaryWorkArea() {
  MONITORINFO info = {};
  // GetMonitorInfo fails unless cbSize is set. The zeroed structure would then yield an empty
  // rectangle, which the test asserts against.
  info.cbSize = sizeof(info);
  ::GetMonitorInfo(::MonitorFromPoint(CPoint(0, 0), MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcWork;
}

TEST(GlobalUtilsTest, RectanglesAreKeptOnTheWorkArea) {
  const CRect w = PrimaryWorkArea();
  ASSERT_FALSE(w.IsRectEmpty());
  // A rectangle is moved without changing its size, until its near edge reaches the margin inside
  // the work area. With a left margin of 20, a right edge at left + 10 has to come to left + 20,
  // so the rectangle moves 10 to the right. One whose top is at the bottom edge moves up 30 for a
  // bottom margin of 30. Overlapping by 30 with no margin is enough to stay put.
  const struct {
    const char* name;
    CRect rect;
    CRect margins;
    CRect expected;
  } cases[] = {
      {"left of it",
       {w.left - 100, w.top + 10, w.left - 50, w.top + 60},
       {},
       {w.left - 50, w.top + 10, w.left, w.top + 60}},
      {"overlapping",
       {w.left - 20, w.top + 10, w.left + 30, w.top + 60},
       {},
       {w.left - 20, w.top + 10, w.left + 30, w.top + 60}},
      {"10 inside, margin 20",
       {w.left - 40, w.top + 10, w.left + 10, w.top + 60},
       {20, 0, 0, 0},
       {w.left - 30, w.top + 10, w.left + 20, w.top + 60}},
      {"right of it",
       {w.right + 5, w.top + 10, w.right + 55, w.top + 60},
       {},
       {w.right, w.top + 10, w.right + 50, w.top + 60}},
      {"below it",
       {w.left + 10, w.bottom, w.left + 60, w.bottom + 50},
       {0, 0, 0, 30},
       {w.left + 10, w.bottom - 30, w.left + 60, w.bottom + 20}},
      {"above it",
       {w.left + 10, w.top - 80, w.left + 60, w.top - 30},
       {},
       {w.left + 10, w.top - 50, w.left + 60, w.top}},
  };
  for (const auto& c : cases) {
    // The helper changes the rectangle in place, so it works on a copy of the table's entry.
    CRect rect = c.rect;
    dovoGlobalUtils.AdjustRectToWorkArea(rect, c.margins);
    EXPECT_EQ(rect, c.expected) << c.name;
  }
}

// The sides swap places without being put in order again, so (1, 2, 3, 4) shows where each one
// goes. At 90 the old bottom becomes the left and the old left the top; at 180 top and bottom
// trade places. An angle of 45 leaves the rectangle as it is.
TEST(GlobalUtilsTest, FlippingRectangles) {
  const struct {
    int angle;
    CRect expected;
  } cases[] = {{90, {4, 1, 2, 3}}, {180, {1, 4, 3, 2}}, {-90, {2, 3, 4, 1}}, {275, {2, 3, 4, 1}}, {45, {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    CRect rect(1, 2, 3, 4);
    CDovoGlobalUtils::FlipRect(rect, c.angle);
    EXPECT_EQ(rect, c.expected) << c.angle;
  }
}

// The strips are 5 pixels deep and lie outside the bounds when outer is TRUE, inside when it is
// FALSE. The point (97, 97) is 3 pixels beyond both the top and the left side, so it is in two
// strips and the order of the tries decides. With the top disabled the left strip gets it. The
// point (200, 102) is 2 pixels below the top edge, which counts only for the inner strips.
TEST(GlobalUtilsTest, AlignmentStripsAreTriedTopFirst) {
  const CRect bounds(100, 100, 300, 200);
  const struct {
    const char* name;
    CPoint point;
    BOOL outer;
    DWORD enabled;
    BOOL found;
    DWORD alignment;
  } cases[] = {
      {"top and left strips", {97, 97}, TRUE, CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_TOP},
      {"top disabled", {97, 97}, TRUE, CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM, TRUE, CBRS_ALIGN_LEFT},
      {"below", {200, 203}, TRUE, CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_BOTTOM},
      {"right", {303, 150}, TRUE, CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_RIGHT},
      {"inside is not the outer edge", {200, 102}, TRUE, CBRS_ALIGN_ANY, FALSE, 0},
      {"inside near the top", {200, 102}, FALSE, CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_TOP},
      {"inside near the right", {297, 150}, FALSE, CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_RIGHT},
      {"middle", {200, 150}, FALSE, CBRS_ALIGN_ANY, FALSE, 0},
  };
  for (const auto& c : cases) {
    // Starting from 0 lets the rows that find nothing check that no alignment is reported either.
    DWORD alignment = 0;
    EXPECT_EQ(dovoGlobalUtils.CheckAlignment(c.point, nullptr, 5, c.outer, alignment, c.enabled, bounds), c.found)
        << c.name;
    EXPECT_EQ(alignment, c.alignment) << c.name;
  }
}

// Strips need a rectangle: without a bar or bounds there is none, not one
// at the screen's origin.
TEST(GlobalUtilsTest, NoAlignmentWithoutARectangle) {
  // These points lie within 5 pixels of the origin, so an empty rectangle there could be taken for
  // a match.
  for (const CPoint point : {CPoint(0, 0), CPoint(0, -2), CPoint(-2, 3)}) {
    for (const BOOL outer : {TRUE, FALSE}) {
      DWORD alignment = 0;
      EXPECT_FALSE(dovoGlobalUtils.CheckAlignment(point, nullptr, 5, outer, alignment)) << point.x << "," << point.y;
      EXPECT_EQ(alignment, 0u);
    }
  }
}

TEST(GlobalUtilsTest, BordersFollowTheStyle) {
  const CSize dialogFrame(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
  EXPECT_EQ(CDovoGlobalUtils::GetSystemBordersByStyle(WS_POPUP), CSize(0, 0));
  EXPECT_EQ(CDovoGlobalUtils::GetSystemBordersByStyle(WS_POPUP | WS_CAPTION), dialogFrame);
  // A minimized window has the dialog frame here although its style asks for a thick one.
  EXPECT_EQ(CDovoGlobalUtils::GetSystemBordersByStyle(WS_CHILD | WS_MINIMIZE | WS_THICKFRAME), dialogFrame);
  const CSize thick = CDovoGlobalUtils::GetSystemBordersByStyle(WS_OVERLAPPEDWINDOW);
  const CSize thickNoCaption = CDovoGlobalUtils::GetSystemBordersByStyle(WS_POPUP | WS_THICKFRAME);
  EXPECT_GT(thick.cx, 0);
  // WS_OVERLAPPEDWINDOW has a caption as well as the thick frame, and the caption accounts for one
  // more SM_CXBORDER.
  EXPECT_EQ(thick.cx - thickNoCaption.cx, ::GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(CDovoGlobalUtils::GetSystemBorders(nullptr), CSize(0, 0));
}

TEST(GlobalUtilsTest, CurrencyAndDecimalText) {
  CY currency = {};
  // A value other than 0 shows that the empty text really stores a zero and does not just report
  // success.
  currency.int64 = 99;
  ASSERT_TRUE(dovoGlobalUtils.StringToCurrency(currency, L""));
  EXPECT_EQ(currency.int64, 0);
  ASSERT_TRUE(dovoGlobalUtils.StringToCurrency(currency, L"12.5"));
  // CY counts ten-thousandths, so 12.5 is stored as 12.5 * 10000 = 125000.
  EXPECT_EQ(currency.int64, 125000);
  CString text;
  ASSERT_TRUE(dovoGlobalUtils.CurrencyToString(text, currency));
  EXPECT_EQ(text, CString(L"12.5"));
  CY kept = currency;
  // Text that is not a number must fail and leave the earlier amount in place.
  EXPECT_FALSE(dovoGlobalUtils.StringToCurrency(currency, L"twelve"));
  EXPECT_EQ(currency.int64, kept.int64);

  DECIMAL decimal = {};
  ASSERT_TRUE(dovoGlobalUtils.StringToDecimal(decimal, L"-1234.0625"));
  ASSERT_TRUE(dovoGlobalUtils.DecimalToString(text, decimal));
  EXPECT_EQ(text, CString(L"-1234.0625"));
}

// CreateIconIndirect copies both bitmaps, so they are deleted here and the caller has just the
// icon to destroy.
HICON SolidIcon(int size, COLORREF colour) {
  HDC screen = ::GetDC(nullptr);
  // The bitmap is made to match the screen, since a new memory DC holds a monochrome bitmap and
  // would give a picture without colours.
  HBITMAP picture = ::CreateCompatibleBitmap(screen, size, size);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, picture);
  HBRUSH brush = ::CreateSolidBrush(colour);
  const RECT all = {0, 0, size, size};
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  HBITMAP mask = ::CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info = {TRUE, 0, 0, mask, picture};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(picture);
  return icon;
}

// A window without an icon of its own or of its class shows the
// application's, which the caller does not own; a dialog shows none.
TEST(GlobalUtilsTest, AWindowWithoutAnIconFallsBackToTheApplications) {
  wintest::TestWindow plain(SIZE{100, 80});
  CWnd window;
  CDialog dialog;
  const struct {
    const char* name;
    CWnd* object;
    BOOL noDefault;
    HICON expected;
  } cases[] = {
      {"a plain window", &window, FALSE, dovoGlobalData.m_iconApplication},
      {"without the default", &window, TRUE, nullptr},
      {"a dialog", &dialog, FALSE, nullptr},
  };
  // If the application had no icon, the first row would compare null with null and prove nothing.
  ASSERT_NE(dovoGlobalData.m_iconApplication, nullptr);
  for (const auto& test : cases) {
    // Every row uses the same window, so the difference between the first and the last row comes
    // from the type of the MFC object alone.
    test.object->Attach(plain.handle());
    // Set to TRUE beforehand, so that the check below fails if the helper does not write the flag.
    BOOL destroy = TRUE;
    EXPECT_EQ(dovoGlobalUtils.GetWndIcon(test.object, &destroy, test.noDefault), test.expected) << test.name;
    EXPECT_FALSE(destroy) << test.name;
    // The handle must be released before the next row attaches it to another object, and before
    // the MFC objects are destroyed.
    test.object->Detach();
  }
}

TEST(GlobalUtilsTest, WindowIcons) {
  wintest::TestWindow plain(SIZE{100, 80});
  CWnd window;
  window.Attach(plain.handle());
  BOOL destroy = TRUE;

  // With just a big icon set, the helper has to make a 16 pixel version of this 32 pixel one.
  HICON big = SolidIcon(32, RGB(0, 0, 200));
  ::SendMessage(plain.handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  HICON small = dovoGlobalUtils.GetWndIcon(&window, &destroy);
  ASSERT_NE(small, nullptr);
  EXPECT_NE(small, big);
  EXPECT_TRUE(destroy) << "a small copy of the big icon belongs to the caller";
  ICONINFO info = {};
  // GetIconInfo creates new bitmaps for the caller, so both are deleted after the width is read.
  ASSERT_TRUE(::GetIconInfo(small, &info));
  BITMAP bitmap = {};
  ::GetObject(info.hbmColor, sizeof(bitmap), &bitmap);
  EXPECT_EQ(bitmap.bmWidth, 16);
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  ::DestroyIcon(small);

  ::SendMessage(plain.handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(big));
  // The small icon is handed back as the window has it, even at 32 pixels, so the caller must not
  // destroy it.
  EXPECT_EQ(dovoGlobalUtils.GetWndIcon(&window, &destroy), big);
  EXPECT_FALSE(destroy);
  window.Detach();
  ::DestroyIcon(big);
}

TEST(GlobalUtilsTest, AGreyIconHasEqualChannels) {
  // Three different channels, so that equal ones in the result can come only from the greying.
  HICON icon = SolidIcon(16, RGB(200, 40, 10));
  HICON gray = dovoGlobalUtils.GrayIcon(icon);
  ASSERT_NE(gray, nullptr);
  HBITMAP bitmap = CDovoDrawManager::CreateBitmapFromIcon(gray);
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section = {};
  ::GetObject(bitmap, sizeof(section), &section);
  // Row 8, column 8 of a 16 pixel wide image, at index 136. The icon has one colour throughout, so
  // it does not matter whether the rows run from the top or from the bottom.
  const DWORD pixel = static_cast<const DWORD*>(section.dsBm.bmBits)[8 * 16 + 8];
  const BYTE blue = pixel & 0xFF;
  const BYTE green = (pixel >> 8) & 0xFF;
  const BYTE red = (pixel >> 16) & 0xFF;
  EXPECT_EQ(red, green);
  EXPECT_EQ(green, blue);
  // A black picture would have equal channels too; this rules it out.
  EXPECT_NE(red, 0);
  ::DeleteObject(bitmap);
  ::DestroyIcon(gray);
  ::DestroyIcon(icon);
  EXPECT_EQ(dovoGlobalUtils.GrayIcon(nullptr), nullptr);
}

// CS_DROPSHADOW belongs to the window class, so the change reaches other windows of that class as
// well; the second call takes it off again.
TEST(GlobalUtilsTest, WindowShadowIsAClassStyle) {
  wintest::TestWindow plain(SIZE{100, 80});
  CWnd window;
  window.Attach(plain.handle());
  const ULONG_PTR before = ::GetClassLongPtr(plain.handle(), GCL_STYLE);
  dovoGlobalUtils.EnableWindowShadow(&window, TRUE);
  EXPECT_NE(::GetClassLongPtr(plain.handle(), GCL_STYLE) & CS_DROPSHADOW, 0u);
  EXPECT_TRUE(::IsWindowVisible(plain.handle()));
  dovoGlobalUtils.EnableWindowShadow(&window, FALSE);
  // The expected style is the earlier one with the shadow bit cleared, which holds whether or not
  // the class had a shadow at the start.
  EXPECT_EQ(::GetClassLongPtr(plain.handle(), GCL_STYLE), before & ~static_cast<ULONG_PTR>(CS_DROPSHADOW));
  window.Detach();
}

}  // namespace
