#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/RegistrySandbox.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr UINT kBarId = 0xE81B;

// The application's strings are malloc'd copies it frees itself.
void Replace(LPCTSTR& member, LPCTSTR value) {
  free(const_cast<LPTSTR>(member));
  member = value != nullptr ? _wcsdup(value) : nullptr;
}

// Points the application's registry key at a sandbox key for the test and
// gives the old key and profile back afterwards.
class BaseControlBarStateTest : public testing::Test {
 protected:
  void SetUp() override {
    m_app = AfxGetApp();
    if (m_app == nullptr) {
      m_ownApp = std::make_unique<CWinApp>(L"BarTests");
      m_app = m_ownApp.get();
    }
    m_hadKey = m_app->m_pszRegistryKey != nullptr;
    m_hadProfile = m_app->m_pszProfileName != nullptr;
    if (m_hadKey) m_savedKey = m_app->m_pszRegistryKey;
    if (m_hadProfile) m_savedProfile = m_app->m_pszProfileName;
    m_app->SetRegistryKey(m_sandbox.name().c_str());
    ASSERT_TRUE(m_bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24),
                             CWnd::FromHandle(m_host.handle()), kBarId));
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    Replace(m_app->m_pszRegistryKey, m_hadKey ? static_cast<LPCTSTR>(m_savedKey) : nullptr);
    Replace(m_app->m_pszProfileName, m_hadProfile ? static_cast<LPCTSTR>(m_savedProfile) : nullptr);
    AfxDeleteTempMaps();
  }

  // The bar's key below HKEY_CURRENT_USER.
  CString BarKey(LPCTSTR name) const {
    return CString(L"SOFTWARE\\") + m_sandbox.name().c_str() + L"\\" + m_app->m_pszProfileName +
           L"\\DOVOBaseControlBars\\" + name;
  }
  static bool ReadVisible(const CString& key, DWORD& value) {
    DWORD size = sizeof(value);
    return ::RegGetValueW(HKEY_CURRENT_USER, key, L"IsVisible", RRF_RT_REG_DWORD, nullptr, &value, &size) ==
           ERROR_SUCCESS;
  }

  wintest::RegistrySandbox m_sandbox;
  wintest::TestWindow m_host{SIZE{200, 100}};
  CDovoBaseControlBar m_bar;
  CWinApp* m_app = nullptr;
  std::unique_ptr<CWinApp> m_ownApp;
  CString m_savedKey;
  CString m_savedProfile;
  bool m_hadKey = false;
  bool m_hadProfile = false;
};

TEST_F(BaseControlBarStateTest, SavesVisibilityUnderTheBarsKey) {
  const struct {
    const char* name;
    int id;
    UINT subId;
    BOOL visible;
    LPCTSTR key;
  } cases[] = {
      {"own id", 0x81, static_cast<UINT>(-1), TRUE, L"DOVOBaseControlBar-129"},
      {"control id", -1, static_cast<UINT>(-1), TRUE, L"DOVOBaseControlBar-59419"},
      {"sub-id in hex", 7, 0x2A, FALSE, L"DOVOBaseControlBar-72a"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.ShowWindow(test.visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    EXPECT_TRUE(m_bar.SaveState(nullptr, test.id, test.subId));
    DWORD value = 99;
    ASSERT_TRUE(ReadVisible(BarKey(test.key), value));
    EXPECT_EQ(value, static_cast<DWORD>(test.visible));
    // A bar without a window has no control ID to stand in for -1.
    CDovoBaseControlBar reader;
    EXPECT_TRUE(reader.LoadState(nullptr, test.id == -1 ? static_cast<int>(kBarId) : test.id, test.subId));
    EXPECT_TRUE(reader.IsStateLoaded());
    EXPECT_EQ(reader.GetRestoredVisible(), test.visible);
  }
}

TEST_F(BaseControlBarStateTest, LoadingAMissingKeyFindsNothing) {
  EXPECT_FALSE(m_bar.LoadState(nullptr, 4711));
  EXPECT_FALSE(m_bar.IsStateLoaded());
}

// Without an application key there is no path, and the value must not land
// at the root of the user's hive.
TEST_F(BaseControlBarStateTest, WithoutARegistryPathNothingIsSavedOrLoaded) {
  Replace(m_app->m_pszRegistryKey, nullptr);
  Replace(m_app->m_pszProfileName, nullptr);
  EXPECT_FALSE(m_bar.SaveState(nullptr, 0x82));
  DWORD value = 0;
  EXPECT_FALSE(ReadVisible(L"DOVOBaseControlBar-130", value));
  EXPECT_FALSE(m_bar.LoadState(nullptr, 0x82));
}

TEST_F(BaseControlBarStateTest, AKeyThatCannotBeCreatedIsReportedAsNotSaved) {
  // A key name may not hold more than 255 characters.
  const CString tooLong(L'x', 300);
  EXPECT_FALSE(m_bar.SaveState(tooLong + L"\\", 0x83));
}

TEST(BaseControlBarTest, FixedLayoutStretchesOnlyAlongTheOrientation) {
  CDovoBaseControlBar bar;
  const struct {
    BOOL stretch;
    BOOL horizontal;
    CSize expected;
  } cases[] = {
      {FALSE, TRUE, CSize(0, 0)},
      {FALSE, FALSE, CSize(0, 0)},
      {TRUE, TRUE, CSize(32767, 0)},
      {TRUE, FALSE, CSize(0, 32767)},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(bar.CalcFixedLayout(test.stretch, test.horizontal), test.expected)
        << test.stretch << " " << test.horizontal;
  }
}

TEST(BaseControlBarTest, HidingAFloatingBarHidesItsMiniFrameAndAsksItToCheckForBars) {
  // A frame deletes itself once its window is gone.
  auto* frame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(50, 50, 250, 120)));
  CDovoBaseControlBar bar;
  ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24), frame, 3));
  ASSERT_TRUE(bar.IsFloating());
  MSG stale;
  while (::PeekMessageW(&stale, frame->GetSafeHwnd(), DOVO_WM_CHECKEMPTYMINIFRAME, DOVO_WM_CHECKEMPTYMINIFRAME,
                        PM_REMOVE)) {
  }

  bar.ShowControlBar(FALSE, FALSE, FALSE);

  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_FALSE(frame->IsWindowVisible());
  MSG posted;
  EXPECT_TRUE(::PeekMessageW(&posted, frame->GetSafeHwnd(), DOVO_WM_CHECKEMPTYMINIFRAME, DOVO_WM_CHECKEMPTYMINIFRAME,
                             PM_REMOVE));
  EXPECT_EQ(posted.wParam, 0u);
  EXPECT_EQ(posted.lParam, 0);
  frame->DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
