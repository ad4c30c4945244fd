/*
 * Walks one header control through having no image list, a first, a second and none again,
 * checking what SetImageList and GetImageList return at each step.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

TEST(HeaderCtrlWrapper, KeepsTheImageListItIsGivenAndGivesBackThePreviousOne) {
  INITCOMMONCONTROLSEX init = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&init);
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, AfxRegisterWndClass(0), L"Header", WS_OVERLAPPEDWINDOW, 0, 0, 300, 100, nullptr, nullptr));
  CHeaderCtrl header;
  ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, CRect(0, 0, 200, 24), &host, 1));
  // Nothing is set yet, so the first SetImageList below also returns null.
  EXPECT_EQ(nullptr, header.GetImageList());

  CImageList first;
  CImageList second;
  ASSERT_TRUE(first.Create(16, 16, ILC_COLOR24, 1, 0));
  ASSERT_TRUE(second.Create(8, 8, ILC_COLOR24, 1, 0));
  EXPECT_EQ(nullptr, header.SetImageList(&first));
  EXPECT_EQ(&first, header.GetImageList());
  // The list this object wraps, not a temporary one for the same handle.
  EXPECT_EQ(&first, header.SetImageList(&second));
  EXPECT_EQ(second.GetSafeHandle(), header.GetImageList()->GetSafeHandle());
  // Detaches the second list while it still exists, as both lists are locals that the control
  // merely refers to.
  EXPECT_EQ(&second, header.SetImageList(nullptr));
  EXPECT_EQ(nullptr, header.GetImageList());
  host.DestroyWindow();
}

}  // namespace
