/*
 * Hosts the browser control in an MFC dialog and checks it from the host's side. BrowserDialog
 * builds a template that names the control by class id, and HostedBrowser opens one such dialog
 * for each of its tests and cleans up afterwards. The tests reach the control through MFC's CWnd
 * wrappers, through IDispatch and through a probe interface that reports what the control was
 * told. Some also ask the server DLL whether it could be unloaded, which shows objects left alive.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/browser/BrowserControlProbe.h"
#include "platform/browser/BrowserDispatchIds.h"
#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/OleSession.h"

namespace {

constexpr WORD kBrowserId = 1047;
constexpr int kMargin = 7;

// The preview dialog's shape: the browser control, bound to a member, fills
// the dialog within a margin on every resize.
class BrowserDialog : public CDialog {
 public:
  BOOL Create() {
    wintest::DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, {0, 0, 200, 120}, L"Preview");
    // A class id in braces in place of a window class makes MFC create an ActiveX control, which
    // works only once AfxEnableControlContainer has been called.
    dialog.AddNamedControl(WS_CHILD | WS_VISIBLE | WS_TABSTOP, {5, 5, 195, 115}, kBrowserId,
                           L"{8856F961-340A-11D0-A96B-00C04FD705A2}");
    return CreateIndirect(dialog.get());
  }

  // The caller must release the probe. It is null when the dialog has no control or the control
  // lacks the interface.
  IBrowserControlProbe* probe() {
    IBrowserControlProbe* probe = nullptr;
    IUnknown* control = m_browser.GetControlUnknown();
    if (control != nullptr) control->QueryInterface(IID_IBrowserControlProbe, reinterpret_cast<void**>(&probe));
    return probe;
  }

  CWnd m_browser;

 protected:
  // Runs while the dialog initialises and ties m_browser to the control's window.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kBrowserId, m_browser); }
  afx_msg void OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the control is bound. A client width of 400 leaves the control
    // 386.
    if (m_browser.m_hWnd != nullptr) m_browser.MoveWindow(kMargin, kMargin, cx - 2 * kMargin, cy - 2 * kMargin);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BrowserDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

// The server's own answer to whether any of its objects is alive.
HRESULT serverCanUnloadNow() {
  // GetModuleHandleW neither loads the DLL nor adds a reference, so the question goes to the copy
  // COM has loaded. E_FAIL matches neither S_OK nor S_FALSE, so a DLL that is not loaded fails the
  // tests.
  HMODULE module = GetModuleHandleW(L"BrowserServer.dll");
  if (module == nullptr) return E_FAIL;
  auto canUnloadNow =
      reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")));
  return canUnloadNow != nullptr ? canUnloadNow() : E_FAIL;
}

// Reads the window's own style bit. IsWindowVisible would also ask for a visible parent, and the
// dialog is created without WS_VISIBLE.
bool isVisible(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Control hosting on and OLE running, for one test.
class HostedBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    // Must come before Create, which needs the container to make the control.
    AfxEnableControlContainer();
    ASSERT_TRUE(m_dialog.Create());
    m_window = ::GetDlgItem(m_dialog.m_hWnd, kBrowserId);
    ASSERT_NE(m_window, nullptr);
  }
  void TearDown() override {
    if (::IsWindow(m_dialog.m_hWnd)) m_dialog.DestroyWindow();
    // AfxEnableControlContainer changes this global, so the value from before the test is put
    // back.
    afxOccManager = m_previousManager;
  }

  // Taken when the fixture is constructed, before SetUp changes the global. m_ole is declared
  // ahead of m_dialog, so OLE outlasts the dialog object.
  COccManager* m_previousManager = afxOccManager;
  wintest::OleSession m_ole;
  BrowserDialog m_dialog;
  HWND m_window = nullptr;
};

TEST_F(HostedBrowser, TheTemplatesControlIsTheServersAndIsBound) {
  wchar_t className[64] = {};
  ::GetClassNameW(m_window, className, 64);
  EXPECT_STREQ(className, L"MailMigrationBrowserControl");
  // FromHandlePermanent finds only windows attached to a lasting CWnd, so a temporary wrapper
  // would not pass.
  EXPECT_EQ(CWnd::FromHandlePermanent(m_window), &m_dialog.m_browser);
  EXPECT_NE(m_dialog.m_browser.GetControlUnknown(), nullptr);
  EXPECT_TRUE(isVisible(m_window));
  EXPECT_EQ(serverCanUnloadNow(), S_FALSE);
}

TEST_F(HostedBrowser, HidesNavigatesShowsAndKeepsTheHostsFlag) {
  CWnd& browser = m_dialog.m_browser;
  browser.SetProperty(browserdispatch::kVisible, VT_BOOL, FALSE);
  EXPECT_FALSE(isVisible(m_window));

  const wchar_t address[] = L"c:\\program\\Process.html";
  COleVariant target(address);
  COleVariant flags(14L);
  COleVariant empty;
  // InvokeHelper reads its arguments by the list of type codes, so the five VTS_VARIANT must match
  // the five pointers; the compiler does not check this.
  browser.InvokeHelper(browserdispatch::kNavigate2, DISPATCH_METHOD, VT_EMPTY, nullptr,
                       reinterpret_cast<const BYTE*>(VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
                       static_cast<const VARIANT*>(&target), static_cast<const VARIANT*>(&flags),
                       static_cast<const VARIANT*>(&empty), static_cast<const VARIANT*>(&empty),
                       static_cast<const VARIANT*>(&empty));
  CString location;
  browser.GetProperty(browserdispatch::kLocationUrl, VT_BSTR, &location);
  // The address must come back as it was given, not rewritten as a file URL.
  EXPECT_STREQ(CStringW(location), address);

  browser.SetProperty(browserdispatch::kVisible, VT_BOOL, TRUE);
  EXPECT_TRUE(isVisible(m_window));
  BOOL flag = FALSE;
  browser.SetProperty(browserdispatch::kHostFlag, VT_BOOL, TRUE);
  browser.GetProperty(browserdispatch::kHostFlag, VT_BOOL, &flag);
  EXPECT_TRUE(flag);
}

TEST_F(HostedBrowser, MembersNobodyCallsAreNotImplemented) {
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(m_dialog.m_browser.GetControlUnknown()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)),
            S_OK);
  // These members must answer E_NOTIMPL and not DISP_E_MEMBERNOTFOUND.
  for (DISPID member : {100, 203, 300, 501}) {
    SCOPED_TRACE(member);
    DISPPARAMS none = {};
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(dispatch->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), E_NOTIMPL);
  }
  dispatch->Release();
}

TEST_F(HostedBrowser, ReadsUserModeAndLocaleFromItsSite) {
  IBrowserControlProbe* probe = m_dialog.probe();
  ASSERT_NE(probe, nullptr);
  // Both values start out different from the expected ones, so an answer that was never written
  // shows.
  VARIANT_BOOL userMode = VARIANT_FALSE;
  LCID localeId = 0;
  ASSERT_EQ(probe->GetAmbients(&userMode, &localeId), S_OK);
  EXPECT_EQ(userMode, VARIANT_TRUE);
  EXPECT_EQ(localeId, ::GetThreadLocale());
  probe->Release();
}

TEST_F(HostedBrowser, ResizingTheDialogGivesTheControlItsNewRectangle) {
  m_dialog.SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect client;
  // The 500 by 400 above include the frame, so the expected rectangle is worked out from the real
  // client area.
  m_dialog.GetClientRect(client);
  const CRect expected(kMargin, kMargin, client.right - kMargin, client.bottom - kMargin);
  IBrowserControlProbe* probe = m_dialog.probe();
  ASSERT_NE(probe, nullptr);
  RECT told = {};
  ASSERT_EQ(probe->GetObjectRect(&told), S_OK);
  probe->Release();
  EXPECT_EQ(CRect(told), expected);
  CRect placed;
  ::GetWindowRect(m_window, placed);
  // GetWindowRect answers in screen coordinates. Both the rectangle the control was told and the
  // place of its window must match.
  m_dialog.ScreenToClient(placed);
  EXPECT_EQ(placed, expected);
}

TEST_F(HostedBrowser, ClosingLeavesNoWindowAndNoObject) {
  // TearDown then finds no window and does not destroy it again.
  m_dialog.DestroyWindow();
  EXPECT_FALSE(::IsWindow(m_window));
  EXPECT_EQ(m_dialog.m_browser.GetControlUnknown(), nullptr);
  EXPECT_EQ(serverCanUnloadNow(), S_OK);
}

// Creates its own dialogs, so it stands outside the fixture. A reference leaked in a single cycle
// is enough to keep the final answer from being S_OK.
TEST(BrowserControlLifetime, HundredHostedDialogsLeaveNoObjectAlive) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  COccManager* previousManager = afxOccManager;
  AfxEnableControlContainer();
  for (int cycle = 0; cycle < 100; ++cycle) {
    BrowserDialog dialog;
    ASSERT_TRUE(dialog.Create());
    ASSERT_NE(dialog.m_browser.GetControlUnknown(), nullptr);
    dialog.DestroyWindow();
  }
  EXPECT_EQ(serverCanUnloadNow(), S_OK);
  afxOccManager = previousManager;
}

}  // namespace
