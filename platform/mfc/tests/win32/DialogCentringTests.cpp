/*
 * Checks where a dialog stands relative to its owner window: a modal one must share the owner's
 * centre, while a modeless one made from the same template must not. The dialog posts itself a
 * message while it initialises; the handler runs later in the modal loop, records the window's
 * rectangle and ends the dialog, so DoModal returns without any user input.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// Notes where it stands once it runs, then ends.
class PlacedDialog : public CDialog {
 public:
  explicit PlacedDialog(CWnd* pOwner) : CDialog(IDD_TEST_HELP, pOwner) {}
  CRect m_rectShown;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Posted, not sent, so the handler waits until initialisation has returned and the loop
    // fetches messages.
    PostMessage(WM_APP);
    return TRUE;
  }
  afx_msg LRESULT OnPlaced(WPARAM, LPARAM) {
    GetWindowRect(&m_rectShown);
    EndDialog(IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlacedDialog, CDialog)
ON_MESSAGE(WM_APP, OnPlaced)
END_MESSAGE_MAP()

bool CentredOn(const CRect& inner, const CRect& outer) {
  // One pixel of slack absorbs integer halving: edges 0 and 5 give the centre 2, not 2.5.
  return std::abs(inner.CenterPoint().x - outer.CenterPoint().x) <= 1 &&
         std::abs(inner.CenterPoint().y - outer.CenterPoint().y) <= 1;
}

TEST(DialogCentring, AModalDialogStandsInTheMiddleOfItsOwner) {
  CWnd owner;
  ASSERT_TRUE(
      owner.CreateEx(0, nullptr, _T("owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 500, 360, nullptr, nullptr));
  CRect rectOwner;
  owner.GetWindowRect(&rectOwner);

  PlacedDialog modal(&owner);
  EXPECT_EQ(modal.DoModal(), IDOK);
  EXPECT_TRUE(CentredOn(modal.m_rectShown, rectOwner)) << modal.m_rectShown.left << "," << modal.m_rectShown.top;

  // A modeless one, its owner still enabled, stays where its template puts it.
  PlacedDialog modeless(&owner);
  ASSERT_TRUE(modeless.Create(IDD_TEST_HELP, &owner));
  CRect rectModeless;
  modeless.GetWindowRect(&rectModeless);
  EXPECT_FALSE(CentredOn(rectModeless, rectOwner));
  modeless.DestroyWindow();
  owner.DestroyWindow();
}

}  // namespace
