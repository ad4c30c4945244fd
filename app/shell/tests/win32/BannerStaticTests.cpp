/*
 * Checks the banner controls as children of a bare popup window: where along the banner the hover
 * state and the hand cursor turn on, that the two derived banners keep distinct runtime classes,
 * and that a banner paints its bitmap unscaled from its corner. The window tests drive the control
 * by a sent message or a forced redraw and then read back its state, the cursor or the pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/CBannerStatic.h"

namespace {

TEST(BannerStatic, TheHandAndTheLinkActOnlyRightOfX600) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("page"), WS_POPUP, CRect(0, 0, 760, 120), nullptr, 0));
  CMBoxEMailClientStatic banner;
  ASSERT_TRUE(banner.Create(L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(2, 0, 722, 66), &parent, 1));
  EXPECT_FALSE(banner.IsOverLink()) << "before the mouse came by";

  const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
  const struct {
    int x;
    bool link;
  } cases[] = {{10, false}, {600, false}, {601, true}, {719, true}, {599, false}};
  // The arrow is set again in each round, so a hand left by the case at 719 cannot pass for the
  // result at 599.
  for (const auto& c : cases) {
    ::SetCursor(arrow);
    banner.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.x, 30));
    EXPECT_EQ(banner.IsOverLink(), c.link) << c.x;
    EXPECT_EQ(::GetCursor(), c.link ? hand : arrow) << c.x;
  }
  parent.DestroyWindow();
}

TEST(BannerStatic, EachPagesBannerKnowsItsClass) {
  CMBoxDestinatioStatic path;
  CMBoxEMailClientStatic client;
  EXPECT_TRUE(path.IsKindOf(RUNTIME_CLASS(CMBoxDestinatioStatic)));
  EXPECT_FALSE(path.IsKindOf(RUNTIME_CLASS(CMBoxEMailClientStatic)));
  EXPECT_TRUE(client.IsKindOf(RUNTIME_CLASS(CMBoxEMailClientStatic)));
  EXPECT_TRUE(client.IsKindOf(RUNTIME_CLASS(CDovoStatic)));
}

// The common controls library's own toolbar bitmap stands in for a banner:
// the test program carries no banner bitmaps of its own.
TEST(BannerStatic, PaintsItsBitmapAtItsOwnSizeInTheTopLeftCorner) {
  const UINT kToolbarBitmap = 120;
  HINSTANCE library = ::LoadLibrary(L"comctl32.dll");
  ASSERT_NE(library, nullptr);
  CBitmap expected;
  ASSERT_TRUE(expected.Attach(::LoadBitmap(library, MAKEINTRESOURCE(kToolbarBitmap))));
  BITMAP size = {};
  expected.GetBitmap(&size);
  // The bitmap has to fit inside the 400 by 100 banner, because GetPixel gives CLR_INVALID outside
  // the client area.
  ASSERT_LT(size.bmWidth, 400);
  ASSERT_LT(size.bmHeight, 100);

  // The redirect to the library lasts through creation and the first paint, so bitmap 120 is found
  // whichever of the two loads it.
  const HINSTANCE ownResources = AfxGetResourceHandle();
  AfxSetResourceHandle(library);
  CWnd parent;
  ASSERT_TRUE(
      parent.CreateEx(0, AfxRegisterWndClass(0), _T("page"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 120), nullptr, 0));
  CBannerStatic banner(kToolbarBitmap);
  ASSERT_TRUE(banner.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 100), &parent, 1));
  banner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  AfxSetResourceHandle(ownResources);

  CClientDC painted(&banner);
  CDC source;
  ASSERT_TRUE(source.CreateCompatibleDC(&painted));
  CBitmap* previous = source.SelectObject(&expected);
  int differing = 0;
  for (int y = 0; y < size.bmHeight; ++y) {
    for (int x = 0; x < size.bmWidth; ++x) {
      if (painted.GetPixel(x, y) != source.GetPixel(x, y)) ++differing;
    }
  }
  source.SelectObject(previous);
  EXPECT_EQ(differing, 0) << size.bmWidth << "x" << size.bmHeight;
  parent.DestroyWindow();
  ::FreeLibrary(library);
}

}  // namespace
