/*
 * Checks the conversation between the preview dialog and its browser control, using the log kept
 * by the browser double. The tests create the dialog, clear the part of the log they do not care
 * about, perform one action, and compare the recorded calls, rectangles or counts. They cover the
 * opening sequence, resizing, the switch between plain text and page, and the order and
 * completeness of the teardown.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "app/shell/CdlgPreview.h"
#include "app/shell/GetModuleFolder.h"
#include "resources/app/ShellResourceIds.h"
#include "app/shell/tests/win32/BrowserHostTest.h"
#include "testing/win32/win32/BrowserDouble.h"

namespace {

using wintest::VariantText;

using BrowserHost = shelltest::BrowserHostTest;

TEST_F(BrowserHost, HidesTheBrowserThenShowsTheProgramsProcessPage) {
  CdlgPreview dialog;
  ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &m_parent));
  const std::wstring processPage = std::wstring(CStringW(GetModuleFolder())) + L"Process.html";
  const struct {
    DISPID id;
    WORD flags;
    std::vector<VariantText> arguments;
  } expected[] = {
      {402, DISPATCH_PROPERTYPUT, {{VT_BOOL, L"False"}}},
      {402, DISPATCH_PROPERTYPUT, {{VT_BOOL, L"True"}}},
      {500,
       DISPATCH_METHOD,
       {{VT_BSTR, processPage}, {VT_I4, L"14"}, {VT_EMPTY, L""}, {VT_EMPTY, L""}, {VT_EMPTY, L""}}},
      {554, DISPATCH_PROPERTYPUT, {{VT_BOOL, L"True"}}},
  };
  // The sizes must agree before the loop, which indexes both lists with the same counter.
  ASSERT_EQ(m_log.invocations.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_log.invocations[i].id, expected[i].id);
    EXPECT_EQ(m_log.invocations[i].flags, expected[i].flags);
    ASSERT_EQ(m_log.invocations[i].arguments.size(), expected[i].arguments.size());
    for (size_t j = 0; j < expected[i].arguments.size(); ++j) {
      EXPECT_EQ(m_log.invocations[i].arguments[j].vt, expected[i].arguments[j].vt) << "argument " << j;
      EXPECT_EQ(m_log.invocations[i].arguments[j].text, expected[i].arguments[j].text) << "argument " << j;
    }
  }
  // The user mode ambient tells a control that it is running rather than being designed.
  EXPECT_EQ(m_log.ambients[DISPID_AMBIENT_USERMODE].text, L"True");
  dialog.DestroyWindow();
}

TEST_F(BrowserHost, ResizingGivesTheBrowserAndTheTextTheWholeDialog) {
  CdlgPreview dialog;
  ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &m_parent));
  // Drops the rectangles recorded during creation, so that the last one left comes from the resize
  // below.
  m_log.objectRects.clear();
  dialog.SetWindowPos(nullptr, 0, 0, 321, 123, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_FALSE(m_log.objectRects.empty());
  EXPECT_EQ(CRect(m_log.objectRects.back()), CRect(0, 0, 321, 123));
  CRect text;
  dialog.m_text.GetWindowRect(&text);
  // GetWindowRect answers in screen coordinates; the expected rectangle is in the dialog's client
  // coordinates.
  dialog.ScreenToClient(&text);
  EXPECT_EQ(text, CRect(0, 0, 321, 123));
  dialog.DestroyWindow();
}

TEST_F(BrowserHost, PlainTextTakesTheBrowsersPlaceUntilTheNextPage) {
  CdlgPreview dialog;
  ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &m_parent));
  dialog.ShowWindow(SW_SHOW);
  EXPECT_FALSE(dialog.m_text.IsWindowVisible());
  // Forgets the opening sequence, so the indexes below count from ShowText.
  m_log.invocations.clear();
  dialog.ShowText(_T("Click item to see preview"));
  EXPECT_TRUE(dialog.m_text.IsWindowVisible());
  CString shown;
  dialog.m_text.GetWindowText(shown);
  EXPECT_STREQ(shown, _T("Click item to see preview"));
  ASSERT_EQ(m_log.invocations.size(), 1u);
  EXPECT_EQ(m_log.invocations[0].id, 402);
  EXPECT_EQ(m_log.invocations[0].arguments[0].text, L"False");

  dialog.Navigate(_T("c:\\mail\\preview.mht"));
  EXPECT_FALSE(dialog.m_text.IsWindowVisible());
  // One call came from ShowText and three from Navigate: the browser is shown again at index 1 and
  // given its address at index 2.
  ASSERT_EQ(m_log.invocations.size(), 4u);
  EXPECT_EQ(m_log.invocations[1].arguments[0].text, L"True");
  EXPECT_EQ(m_log.invocations[2].arguments[0].text, L"c:\\mail\\preview.mht");
  dialog.DestroyWindow();
}

TEST_F(BrowserHost, DestroyingClosesTheBrowserAndTakesItsSite) {
  {
    CdlgPreview dialog;
    ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &m_parent));
    m_log.calls.clear();
    dialog.DestroyWindow();
    // The order matters: the control is deactivated and closed while it still has its site, and
    // loses the site last.
    const std::vector<std::string> expected = {"InPlaceDeactivate", "Close", "SetClientSite(null)"};
    EXPECT_EQ(m_log.calls, expected);
  }
  // Checked outside the block, when the dialog object itself is gone too, so a reference held by
  // one of its members would have been released by now.
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
}

TEST_F(BrowserHost, AHundredHostsLeaveNoBrowserAndNoReferenceBehind) {
  for (int cycle = 0; cycle < 100; ++cycle) {
    CdlgPreview dialog;
    ASSERT_TRUE(dialog.Create(IDD_PREVIEW, &m_parent));
    // Exactly one, so a browser left over from the cycle before would show here as a second.
    ASSERT_EQ(m_log.liveObjects, 1);
    dialog.DestroyWindow();
  }
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
}

}  // namespace
