/*
 * Follows the layout of control bars from a frame into a CDockState, through the application's
 * profile in the registry and back onto the frame. The fixture gives each test an application
 * object with its own registry key and a frame window, and removes both afterwards. One test reads
 * the stored values with the system's registry tool, so the format is checked independently of the
 * code that wrote it. The others compare the state before and after a round trip, and feed in an
 * incomplete profile.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kRegistryKey[] = L"MailMigration Dock Tests";

class Bar : public CControlBar {
 public:
  BOOL Create(CWnd* pFrame, UINT nID, DWORD dwBarStyle, BOOL bVisible, int y) {
    // The style is set before the window exists, so creation already sees it. CBRS_TOP or
    // CBRS_LEFT in it decides whether the saved state calls the bar horizontal.
    SetBarStyle(dwBarStyle);
    return CreateEx(0, nullptr, _T("bar"), WS_CHILD | (bVisible ? WS_VISIBLE : 0), CRect(0, y, 300, y + 20), pFrame,
                    nID);
  }
};

// What `reg query` prints for a key, as the system's own tool reads it.
std::string RegQuery(const std::wstring& key) {
  // The key is quoted because its path contains spaces; unquoted, the tool would take it for
  // several arguments.
  const std::wstring command = L"reg query \"" + key + L"\"";
  FILE* output = _wpopen(command.c_str(), L"rt");
  if (output == nullptr) return {};
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), output) != nullptr) text += buffer;
  _pclose(output);
  return text;
}

bool HasValue(const std::string& listing, const std::string& name, int value) {
  char hex[16];
  std::snprintf(hex, sizeof(hex), "0x%x", value);
  // The trailing blank ends the name, so a search for "Bars" does not stop at a longer name that
  // starts the same way.
  const size_t at = listing.find(name + " ");
  if (at == std::string::npos) return false;
  const size_t lineEnd = listing.find('\n', at);
  // If the last line has no line break, lineEnd is npos and the length is huge, which substr cuts
  // to the end of the text.
  const std::string line = listing.substr(at, lineEnd - at);
  return line.find("REG_DWORD") != std::string::npos && line.find(hex) != std::string::npos;
}

class DockState : public ::testing::Test {
 protected:
  void SetUp() override {
    // Profile calls go to the registry under this key and the application's name, so it has to be
    // set before any state is saved.
    m_app.SetRegistryKey(kRegistryKey);
    // Allocated with new because a CFrameWnd deletes itself when its window is destroyed; TearDown
    // therefore calls only DestroyWindow.
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, _T("Frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  }
  void TearDown() override {
    m_frame->DestroyWindow();
    ::RegDeleteTree(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kRegistryKey).c_str());
  }

  CWinApp m_app{L"DockStateTests"};
  CFrameWnd* m_frame = nullptr;
};

TEST_F(DockState, AFrameWithoutBarsSavesTheSummaryTheRegistryToolReads) {
  CDockState state;
  m_frame->GetDockState(state);
  EXPECT_EQ(state.m_arrBarInfo.GetSize(), 0);
  ASSERT_TRUE(state.SaveState(_T("Workspace\\ControlBars")));

  const std::string listing =
      RegQuery(std::wstring(L"HKCU\\Software\\") + kRegistryKey + L"\\DockStateTests\\Workspace\\ControlBars-Summary");
  EXPECT_TRUE(HasValue(listing, "Bars", 0)) << listing;
  EXPECT_TRUE(HasValue(listing, "ScreenCX", ::GetSystemMetrics(SM_CXSCREEN))) << listing;
  EXPECT_TRUE(HasValue(listing, "ScreenCY", ::GetSystemMetrics(SM_CYSCREEN))) << listing;
}

TEST_F(DockState, BarsRoundTripThroughTheProfileAndComeBackOnTheFrame) {
  Bar* tools = new Bar;
  Bar* status = new Bar;
  ASSERT_TRUE(tools->Create(m_frame, AFX_IDW_TOOLBAR, CBRS_TOP, TRUE, 0));
  // The opposite of the first bar in every respect: hidden, vertical through CBRS_LEFT, and
  // floating. A flag that was lost or swapped would show in one of the two.
  ASSERT_TRUE(status->Create(m_frame, AFX_IDW_STATUS_BAR, CBRS_LEFT | CBRS_FLOATING, FALSE, 40));

  CDockState saved;
  m_frame->GetDockState(saved);
  ASSERT_EQ(saved.m_arrBarInfo.GetSize(), 2);
  ASSERT_TRUE(saved.SaveState(_T("Layout")));
  // A fresh object, so whatever it holds afterwards must have come from the profile.
  CDockState loaded;
  ASSERT_TRUE(loaded.LoadState(_T("Layout")));
  ASSERT_EQ(loaded.m_arrBarInfo.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    const auto* before = static_cast<CControlBarInfo*>(saved.m_arrBarInfo[i]);
    const auto* after = static_cast<CControlBarInfo*>(loaded.m_arrBarInfo[i]);
    SCOPED_TRACE(before->m_nBarID);
    EXPECT_EQ(after->m_nBarID, before->m_nBarID);
    EXPECT_EQ(after->m_bVisible, before->m_bVisible);
    EXPECT_EQ(after->m_bHorz, before->m_bHorz);
    EXPECT_EQ(after->m_bFloating, before->m_bFloating);
    EXPECT_EQ(after->m_pointPos, before->m_pointPos);
  }
  const struct {
    UINT id;
    BOOL visible;
    BOOL horz;
    BOOL floating;
  } bars[] = {
      {AFX_IDW_TOOLBAR, TRUE, TRUE, FALSE},
      {AFX_IDW_STATUS_BAR, FALSE, FALSE, TRUE},
  };
  // The bars are looked up by identifier, so this part does not depend on the order in which the
  // frame lists them.
  for (const auto& bar : bars) {
    const CControlBarInfo* info = nullptr;
    for (INT_PTR i = 0; i < loaded.m_arrBarInfo.GetSize(); ++i) {
      const auto* candidate = static_cast<CControlBarInfo*>(loaded.m_arrBarInfo[i]);
      if (candidate->m_nBarID == bar.id) info = candidate;
    }
    ASSERT_NE(info, nullptr) << bar.id;
    EXPECT_EQ(info->m_bVisible, bar.visible) << bar.id;
    EXPECT_EQ(info->m_bHorz, bar.horz) << bar.id;
    EXPECT_EQ(info->m_bFloating, bar.floating) << bar.id;
  }

  // The saved layout applied to the frame shows and hides its bars again.
  tools->ShowWindow(SW_HIDE);
  // Both bars now show the reverse of the saved state, so the load has to change each of them.
  status->ShowWindow(SW_SHOW);
  m_frame->LoadBarState(_T("Layout"));
  EXPECT_TRUE(tools->GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(status->GetStyle() & WS_VISIBLE);
}

TEST_F(DockState, AMissingBarSectionFailsTheLoadAndKeepsNothing) {
  // The summary announces two bars but only Bar0 is written, so the load fails on reaching the
  // second.
  ASSERT_TRUE(m_app.WriteProfileInt(_T("Broken-Summary"), _T("Bars"), 2));
  ASSERT_TRUE(m_app.WriteProfileInt(_T("Broken-Bar0"), _T("BarID"), AFX_IDW_TOOLBAR));
  CDockState state;
  EXPECT_FALSE(state.LoadState(_T("Broken")));
  // Bar0 could be read, yet it must not remain: a failed load leaves no partial layout.
  EXPECT_EQ(state.m_arrBarInfo.GetSize(), 0);
}

}  // namespace
