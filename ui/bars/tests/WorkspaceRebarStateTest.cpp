/*
 * Checks that the workspace saves the order of a rebar's bands to the registry and restores it.
 * The fixture builds a real frame with a rebar of three child windows, inside an application whose
 * settings are sandboxed. Bands are told apart by the control id of their child, because their
 * index changes when they move.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr UINT kRebarId = 0x305;

// A frame with one rebar of three bands around plain windows.
class WorkspaceRebarStateTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 340)));
    ASSERT_TRUE(m_rebar.Create(m_frame, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP, kRebarId));
    // The ids are deliberately unsorted, so a restored order cannot be confused with one sorted by
    // id.
    for (UINT id : {0xB2u, 0xA1u, 0xC3u}) AddBand(id);
  }
  void TearDown() override {
    // The frame deletes itself with its window.
    m_frame->DestroyWindow();
    // MFC normally drops temporary window wrappers in idle time; no message loop runs here, so it
    // is done by hand.
    AfxDeleteTempMaps();
  }
  void AddBand(UINT childId) {
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, m_rebar.GetSafeHwnd(),
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(childId)), nullptr, nullptr);
    REBARBANDINFOW band{};
    // The rebar control accepts only structure sizes its version knows, so the size comes from the
    // global data rather than from sizeof.
    band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
    band.hwndChild = child;
    band.cxMinChild = 40;
    band.cyMinChild = 20;
    band.cx = 120;
    // Index -1 appends the band, which keeps the order of the AddBand calls.
    ASSERT_TRUE(m_rebar.SendMessage(RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));
  }
  std::vector<UINT> BandOrder() {
    std::vector<UINT> ids;
    const int count = static_cast<int>(m_rebar.SendMessage(RB_GETBANDCOUNT));
    for (int index = 0; index < count; ++index) {
      REBARBANDINFOW band{};
      band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
      band.fMask = RBBIM_CHILD;
      m_rebar.SendMessage(RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band));
      ids.push_back(static_cast<UINT>(::GetDlgCtrlID(band.hwndChild)));
    }
    return ids;
  }

  // Declared first, so the application exists before the rebar and outlives it.
  SandboxedApplication m_application;
  CFrameWnd* m_frame = nullptr;
  CDovoReBar m_rebar;
};

TEST_F(WorkspaceRebarStateTest, TheWorkspaceBringsTheBandOrderBack) {
  CDovoWorkspace& workspace = *m_application.m_workspace;
  ASSERT_TRUE(workspace.SaveState(m_frame));
  // The key ends in the rebar's id in decimal: 0x305 gives "ZAVRebar-773".
  const std::wstring key = std::wstring(m_application.WorkspacePath()) + L"ZAVRebar-" + std::to_wstring(kRebarId);
  // One DWORD for each band, 12 bytes for the three.
  EXPECT_EQ(wintest::readUserValue(key, L"IDs").bytes.size(), 3 * sizeof(DWORD));
  // Moving the band at index 1 to 0 turns B2, A1, C3 into A1, B2, C3. The check after it makes
  // sure that LoadState has something to undo.
  m_rebar.SendMessage(RB_MOVEBAND, 1, 0);
  ASSERT_EQ(BandOrder(), (std::vector<UINT>{0xA1, 0xB2, 0xC3}));

  ASSERT_TRUE(workspace.LoadState(m_frame));

  EXPECT_EQ(BandOrder(), (std::vector<UINT>{0xB2, 0xA1, 0xC3}));
}

TEST_F(WorkspaceRebarStateTest, WithoutARegistryKeyNothingIsSavedOrLoaded) {
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(m_application.m_workspace->SaveState(m_frame));
  EXPECT_FALSE(m_application.m_workspace->LoadState(m_frame));
}

}  // namespace
