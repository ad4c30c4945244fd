/*
 * A dialog bar is checked as a host for OLE controls that its dialog template names. The fixture
 * starts OLE, registers a browser double, turns on control containment and makes a frame; each
 * test then creates the bar from one template. The bar keeps the answer of its WM_INITDIALOG
 * handler, and the double's log shows whether the control was made and released.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/OleSession.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr UINT kBrowserTemplate = 7602;
constexpr UINT kMissingControlTemplate = 7603;
constexpr int kEdit = 1001;
constexpr int kBrowser = 1047;
constexpr int kTextBox = 1044;

// A dialog bar that keeps what its WM_INITDIALOG answered.
class InitRecordingDialogBar : public CDovoDialogBar {
 public:
  // Starts at neither TRUE nor FALSE, so a WM_INITDIALOG that never came is not taken for an
  // answer.
  LRESULT m_initResult = -1;

 protected:
  afx_msg LRESULT OnInitDialogRecorded(WPARAM wParam, LPARAM lParam) {
    m_initResult = CDovoDialogBar::OnInitDialog(wParam, lParam);
    return m_initResult;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(InitRecordingDialogBar, CDovoDialogBar)
ON_MESSAGE(WM_INITDIALOG, OnInitDialogRecorded)
END_MESSAGE_MAP()

// OLE control hosting on, with the browser double registered.
class DialogBarControlSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_registration.ok());
    AfxEnableControlContainer();
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    // The bar is a child of the frame and goes first. The frame object is gone once its window is
    // destroyed, so m_frame must not be used after the next line.
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // No message loop runs here to clear MFC's temporary window objects in idle time, so they are
    // freed by hand.
    AfxDeleteTempMaps();
    afxOccManager = m_previousManager;
  }

  BOOL CreateBar(UINT nTemplate) {
    return m_bar.Create(L"Preview", m_frame, TRUE, nTemplate, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 201, 0,
                        CDovoDialogBar::kDefaultLibraryStyle);
  }

  // Read while the fixture is constructed, before SetUp enables containment, so that TearDown can
  // put the earlier manager back.
  COccManager* m_previousManager = afxOccManager;
  wintest::OleSession m_ole;
  wintest::BrowserDoubleLog m_log;
  // Holds on to the log and needs OLE running, so it is declared after both and destroyed before
  // them.
  wintest::BrowserDoubleRegistration m_registration{m_log};
  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  InitRecordingDialogBar m_bar;
};

TEST_F(DialogBarControlSiteTest, TheTemplatesControlsAreMadeInTheBarAtInitDialog) {
  ASSERT_TRUE(CreateBar(kBrowserTemplate));
  EXPECT_EQ(m_bar.m_initResult, TRUE);
  HWND hWndBrowser = ::GetDlgItem(m_bar.m_hWnd, kBrowser);
  ASSERT_NE(hWndBrowser, nullptr);
  EXPECT_EQ(hWndBrowser, m_log.window);
  EXPECT_NE(::GetDlgItem(m_bar.m_hWnd, kEdit), nullptr);
  EXPECT_EQ(m_log.liveObjects, 1);
  m_bar.DestroyWindow();
  // Destroying the bar's window must also release the control and the references it held on its
  // container.
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
}

TEST_F(DialogBarControlSiteTest, AControlThatCannotBeMadeMakesInitDialogAnswerFalse) {
  // A control that fails does not fail the bar: creation succeeds, the edit box is there, and only
  // the WM_INITDIALOG answer tells.
  ASSERT_TRUE(CreateBar(kMissingControlTemplate));
  EXPECT_EQ(m_bar.m_initResult, FALSE);
  EXPECT_EQ(::GetDlgItem(m_bar.m_hWnd, kTextBox), nullptr);
  EXPECT_NE(::GetDlgItem(m_bar.m_hWnd, kEdit), nullptr);
}

}  // namespace
