/*
 * Checks, without the double, that the browser class registered for the current user is the one
 * the preview dialog really hosts. It reads the registered server path, then creates the dialog in
 * a shown parent and examines the control and the text it displays.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CdlgPreview.h"
#include "app/shell/tests/win32/ShownPage.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/OleSession.h"

namespace {

// The path of the server registered for the browser's class among the
// user's own classes; empty when there is none.
std::wstring UserClassServer() {
  wchar_t path[MAX_PATH] = {};
  // RegGetValueW counts this size in bytes, not characters.
  DWORD size = sizeof(path);
  if (::RegGetValueW(HKEY_CURRENT_USER,
                     L"Software\\Classes\\CLSID\\{8856F961-340A-11D0-A96B-00C04FD705A2}\\InprocServer32", nullptr,
                     RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
    return L"";
  return path;
}

TEST(BrowserStandIn, IsTheUsersClassAndTheHostsControl1047ShowingTheProcessPage) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  COccManager* previousManager = afxOccManager;
  AfxEnableControlContainer();
  AfxInitRichEdit2();
  EXPECT_NE(UserClassServer().find(L"BrowserServer.dll"), std::wstring::npos) << UserClassServer();

  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("parent"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300),
                              nullptr, 0));
  CdlgPreview dialog;
  ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &parent));
  dialog.ShowWindow(SW_SHOW);
  HWND control = ::GetDlgItem(dialog.m_hWnd, IDC_PREVIEW_BROWSER);
  ASSERT_NE(control, nullptr);
  // FromHandlePermanent ignores temporary wrappers, so a match proves that the dialog's own member
  // is attached to the window.
  EXPECT_EQ(CWnd::FromHandlePermanent(control), &dialog.m_browser);
  EXPECT_NE(dialog.m_browser.GetControlUnknown(), nullptr);
  EXPECT_TRUE(dialog.m_browser.IsWindowVisible());
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(ShownText(dialog.m_browser).rfind(L"Select a mailbox", 0), 0u) << ShownText(dialog.m_browser);
  parent.DestroyWindow();
  afxOccManager = previousManager;
}

}  // namespace
