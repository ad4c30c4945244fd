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

}  // namespace
