/*
 * Covers a plain window built from a dialog template without being a CDialog. Creation must attach
 * the object to its handle, make it a child of the host and deliver WM_INITDIALOG once, where the
 * panel loads its own initialisation data. Key messages are then fed straight to PreTranslateInput
 * to see which ones it consumes and where the focus goes.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// A window that is no dialog, made from a child template, as dialog bars
// and form views are.
class Panel : public CWnd {
 public:
  int m_nInitDialogs = 0;
  BOOL Create(CWnd* pParent) { return CreateDlg(MAKEINTRESOURCE(IDD_TEST_PANEL), pParent); }

 protected:
  afx_msg LRESULT OnInitDialog(WPARAM, LPARAM) {
    ++m_nInitDialogs;
    ExecuteDlgInit(MAKEINTRESOURCE(IDD_TEST_PANEL));
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Panel, CWnd)
ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
END_MESSAGE_MAP()

MSG KeyMessage(HWND hWnd, UINT message, WPARAM key) {
  MSG msg = {};
  msg.hwnd = hWnd;
  msg.message = message;
  msg.wParam = key;
  return msg;
}

TEST(DialogPanel, IsAChildWithItsDataThatTabsBetweenItsControls) {
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, nullptr, _T("host"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200, nullptr, nullptr));
  Panel panel;
  ASSERT_TRUE(panel.Create(&host));
  EXPECT_EQ(CWnd::FromHandlePermanent(panel.m_hWnd), &panel);
  EXPECT_EQ(panel.GetParent()->m_hWnd, host.m_hWnd);
  EXPECT_NE(panel.GetStyle() & WS_CHILD, 0u);
  EXPECT_EQ(panel.m_nInitDialogs, 1);

  CComboBox* kinds = static_cast<CComboBox*>(panel.GetDlgItem(IDC_TEST_KIND));
  ASSERT_NE(kinds, nullptr);
  ASSERT_EQ(kinds->SendMessage(CB_GETCOUNT), 2);
  TCHAR text[16] = {};
  // List indexes start at zero, so 1 asks for the second of the two strings.
  kinds->SendMessage(CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, _T("Maildir"));

  panel.ShowWindow(SW_SHOW);
  host.SetForegroundWindow();
  panel.GetDlgItem(IDC_TEST_NAME)->SetFocus();
  const struct {
    MSG msg;
    BOOL taken;
    int focusAfter;
  } steps[] = {
      {KeyMessage(panel.GetDlgItem(IDC_TEST_NAME)->m_hWnd, WM_KEYDOWN, VK_TAB), TRUE, IDC_TEST_KIND},
      {KeyMessage(panel.GetDlgItem(IDC_TEST_KIND)->m_hWnd, WM_KEYDOWN, VK_TAB), TRUE, IDC_TEST_CLICKER},
      {KeyMessage(panel.m_hWnd, WM_TIMER, 0), FALSE, IDC_TEST_CLICKER},
  };
  // The steps build on each other: each Tab starts from the focus the step before left, going from
  // name to kind to clicker. The timer message is not consumed and must leave the focus on the
  // clicker.
  for (const auto& step : steps) {
    MSG msg = step.msg;
    EXPECT_EQ(panel.PreTranslateInput(&msg), step.taken) << step.focusAfter;
    ASSERT_NE(::GetFocus(), nullptr);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), step.focusAfter);
  }
  // Destroying the host destroys its child panel too, while both C++ objects are still in scope.
  host.DestroyWindow();
}

}  // namespace
