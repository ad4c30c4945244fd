#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/menus/CDovoContextMenuManager.h"

// Refuses what the test names, as a registry the user may not write would:
// every key whose path holds the text, and the managers' values of that name
// (they keep them in the workspace's own key).
class KeyFragmentRefusingRegistry : public CDovoRegistry {
  DECLARE_DYNCREATE(KeyFragmentRefusingRegistry)

 public:
  using CDovoRegistry::Write;
  BOOL CreateKey(LPCTSTR path) override { return !Refuses(path, FALSE) && CDovoRegistry::CreateKey(path); }
  BOOL Write(LPCTSTR name, CObject& object) override {
    return !Refuses(name, TRUE) && CDovoRegistry::Write(name, object);
  }
  BOOL Write(LPCTSTR name, CObList& list) override { return !Refuses(name, TRUE) && CDovoRegistry::Write(name, list); }

  static inline CString s_refused;

 private:
  static BOOL Refuses(LPCTSTR text, BOOL whole) {
    if (s_refused.IsEmpty()) return FALSE;
    return whole ? s_refused == text : CString(text).Find(s_refused) >= 0;
  }
};

IMPLEMENT_DYNCREATE(KeyFragmentRefusingRegistry, CDovoRegistry)

namespace {

using frametest::FrameImplTest;

constexpr UINT kToolBarId = 0xE900;
constexpr UINT kTornOffBarId = 0xE905;
constexpr UINT kRebarId = 0xE910;

// A frame with something of every kind the workspace saves: a toolbar, a
// toolbar the user made, a torn-off bar, a rebar, and all the managers.
class WorkspaceSaveFailureTest : public FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    m_toolBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_toolBar.CWnd::Create(nullptr, L"Standard", WS_CHILD, CRect(0, 0, 300, 30), m_frame, kToolBarId));
    m_toolBar.InsertButton(new CDovoToolbarButton(101, -1));

    const CString userBars = m_application.WorkspacePath() + L"UserBars\\";
    impl().SetUserToolbarRange(100, 101, userBars);
    ASSERT_NE(m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(L"Mine")), 0);

    // The frame implementation owns the torn-off bar.
    auto* tornOff = new CDovoToolBar;
    ASSERT_TRUE(tornOff->Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kTornOffBarId));
    impl().RegisterTornOffBar(tornOff);

    ASSERT_TRUE(m_rebar.Create(m_frame, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP, kRebarId));

    CDovoWorkspace& workspace = *m_application.m_workspace;
    ASSERT_TRUE(workspace.InitKeyboardManager());
    ASSERT_TRUE(workspace.InitMouseManager());
    ASSERT_TRUE(workspace.InitUserToolsManager(0xE200, 0xE201, 0xE210));
    g_pContextMenuManager = &m_contextMenus;
    CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(KeyFragmentRefusingRegistry);
  }
  void TearDown() override {
    CDovoRegistryHolder::s_registryClass = nullptr;
    KeyFragmentRefusingRegistry::s_refused.Empty();
    g_pContextMenuManager = nullptr;
    m_toolBar.DestroyWindow();
    m_rebar.DestroyWindow();
    FrameImplTest::TearDown();
  }

  CDovoToolBar m_toolBar;
  CDovoReBar m_rebar;
  CDovoContextMenuManager m_contextMenus;
};

// A save that lost any part of the state says so; the parts after the one
// that failed are saved all the same.
TEST_F(WorkspaceSaveFailureTest, ASaveWithAnyPartUnwrittenAnswersFalse) {
  CDovoWorkspace& workspace = *m_application.m_workspace;
  ASSERT_TRUE(workspace.SaveState(m_frame)) << "everything written";
  const struct {
    const char* what;
    LPCTSTR refused;
  } cases[] = {{"a toolbar", L"DIDAzarAdu-59648"},
               {"a toolbar the user made", L"UserBars\\DIDAzarAdu-100"},
               {"a torn-off toolbar", L"ControlBars-TearOff"},
               {"a rebar", L"ZAVRebar"},
               {"the toolbar options", L"DIDAzaraduParameters"},
               {"the command images", L"ZAVCommandManager"},
               {"the shortcut keys", L"ZAVKeyboard"},
               {"the double-click commands", L"Mouse"},
               {"the context menus", L"ZAVContextMenuManager"},
               {"the user tools", L"Tools"}};
  const std::wstring section(m_application.WorkspacePath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KeyFragmentRefusingRegistry::s_refused = c.refused;
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, section.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    ::RegDeleteValueW(key, L"Tools");
    ::RegCloseKey(key);

    EXPECT_FALSE(workspace.SaveState(m_frame));

    EXPECT_EQ(wintest::readUserValue(section, L"Tools").result == ERROR_SUCCESS, CString(c.refused) != L"Tools")
        << "the last part";
  }
}

}  // namespace
