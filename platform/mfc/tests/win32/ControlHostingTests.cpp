/*
 * Tests the hosting of OLE controls in dialogs, form views and plain windows, using a registered
 * browser double as the control. A test creates a host window, the framework creates the control
 * in it, and the double writes the calls, ambient values and rectangles it receives to a log that
 * the test then reads. The fixture starts OLE and registers the double before it enables hosting,
 * and puts the global control manager back at the end. Several tests also check that the log's
 * counts of live objects and held references fall to zero once the control is gone.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <mshtmdid.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "platform/mfc/tests/DialogResourceIds.h"
#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/OleSession.h"

namespace {

using wintest::BrowserDoubleLog;
using wintest::BrowserDoubleRegistration;
using wintest::kBrowserClassId;
using wintest::VariantText;

constexpr DISPID kNavigate2 = 500;
constexpr DISPID kVisible = 402;
constexpr DISPID kSilent = 554;

const CLSID kTextBoxClassId = {0x8BD21D10, 0xEC42, 0x11CE, {0x9E, 0x0D, 0x00, 0xAA, 0x00, 0x60, 0x02, 0xF3}};

// Hosting enabled and the browser double registered, for one test; the
// manager the program had before comes back afterwards.
class ControlHosting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_registration.ok());
    AfxEnableControlContainer();
  }
  void TearDown() override { afxOccManager = m_previousManager; }

  // Compares whole strings, so the argument part of a logged name counts: "SetClientSite" would
  // not find "SetClientSite(null)".
  std::vector<std::string> CallsNamed(const char* name) const {
    std::vector<std::string> found;
    for (const std::string& call : m_log.calls)
      if (call == name) found.push_back(call);
    return found;
  }

  // Initialised while the fixture is constructed, which is before SetUp replaces the global
  // manager.
  COccManager* m_previousManager = afxOccManager;
  // The order of these members matters. The registration takes the log, so the log has to be built
  // before it and destroyed after it, and the OLE session has to outlast both.
  wintest::OleSession m_ole;
  BrowserDoubleLog m_log;
  BrowserDoubleRegistration m_registration{m_log};
};

// The preview dialog's shape: the browser bound to a member, which fills
// the dialog below the name box on every resize.
class BrowserDialog : public CDialog {
 public:
  BrowserDialog() : CDialog(IDD_TEST_BROWSER) {}

  CWnd m_browser;
  // Copied during initialisation, so a test can tell that the binding was complete by then and can
  // still read the value after the window is gone.
  HWND m_browserAtInit = nullptr;
  bool m_hadUnknownAtInit = false;

 protected:
  // Attaches the member to the control's window, so that window must exist before the first data
  // exchange.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_BROWSER, m_browser); }
  BOOL OnInitDialog() override {
    // The base class runs the data exchange that binds m_browser. Reading the member before this
    // call would find no window.
    const BOOL bResult = CDialog::OnInitDialog();
    m_browserAtInit = m_browser.m_hWnd;
    m_hadUnknownAtInit = m_browser.GetControlUnknown() != nullptr;
    return bResult;
  }
  afx_msg void OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is being created, before the member is bound. With a
    // client area of 500 by 400 the browser gets 500 by 360, starting at y 40.
    if (m_browser.m_hWnd != nullptr) m_browser.MoveWindow(0, 40, cx, cy - 40);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BrowserDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST_F(ControlHosting, DialogMakesTheTemplatesControlAndBindsItsWindow) {
  BrowserDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_TEST_BROWSER));
  HWND hWndBrowser = ::GetDlgItem(dialog.m_hWnd, IDC_TEST_BROWSER);
  ASSERT_NE(hWndBrowser, nullptr);
  // The double logs its own window, so this shows that the dialog item is the control itself and
  // not a placeholder.
  EXPECT_EQ(hWndBrowser, m_log.window);
  // Bound by the time OnInitDialog ran.
  EXPECT_EQ(dialog.m_browserAtInit, hWndBrowser);
  EXPECT_TRUE(dialog.m_hadUnknownAtInit);
  // FromHandlePermanent never makes a temporary wrapper, so a match proves that the member is
  // attached to the window.
  EXPECT_EQ(CWnd::FromHandlePermanent(hWndBrowser), &dialog.m_browser);
  EXPECT_NE(::GetWindowLongPtr(hWndBrowser, GWL_STYLE) & WS_VISIBLE, 0);
  // The control keeps its place in the tab order, between the other two.
  EXPECT_EQ(::GetWindow(::GetDlgItem(dialog.m_hWnd, IDC_TEST_NAME), GW_HWNDNEXT), hWndBrowser);
  EXPECT_EQ(::GetWindow(hWndBrowser, GW_HWNDNEXT), ::GetDlgItem(dialog.m_hWnd, IDC_TEST_CLICKER));
  // Given in dialog units, which MapDialogRect turns into pixels according to the dialog's font.
  // This is the template's place, not the one OnSize would give.
  CRect expected(0, 20, 200, 100);
  dialog.MapDialogRect(expected);
  CRect placed;
  ::GetWindowRect(hWndBrowser, placed);
  dialog.ScreenToClient(placed);
  EXPECT_EQ(placed, expected);
  dialog.DestroyWindow();
}

TEST_F(ControlHosting, ModalDialogRunsWithItsControl) {
  struct EndingDialog : BrowserDialog {
    BOOL OnInitDialog() override {
      const BOOL bResult = BrowserDialog::OnInitDialog();
      // Posted, so it waits until the modal loop runs and then ends it; without it DoModal would
      // wait for a user.
      PostMessage(WM_COMMAND, IDOK);
      return bResult;
    }
  } dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The copies made at initialisation are checked because the window no longer exists once DoModal
  // returns.
  EXPECT_NE(dialog.m_browserAtInit, nullptr);
  EXPECT_TRUE(dialog.m_hadUnknownAtInit);
  EXPECT_EQ(m_log.liveObjects, 0);
}

TEST_F(ControlHosting, DispatchCallsReachTheControlInOrder) {
  BrowserDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_TEST_BROWSER));
  COleVariant address(L"file:///c:/preview.htm");
  COleVariant flags(2L);
  COleVariant frame(L"_self");
  // Left VT_EMPTY, to show that an empty argument still takes up its place in the call.
  COleVariant postData;
  COleVariant headers(L"X-Test: 1\r\n");
  // Each VTS_VARIANT describes one of the five arguments. Nothing converts types in a variable
  // argument list, so every COleVariant pointer is cast to the VARIANT pointer that the
  // description promises.
  dialog.m_browser.InvokeHelper(
      kNavigate2, DISPATCH_METHOD, VT_EMPTY, nullptr,
      reinterpret_cast<const BYTE*>(VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
      static_cast<const VARIANT*>(&address), static_cast<const VARIANT*>(&flags), static_cast<const VARIANT*>(&frame),
      static_cast<const VARIANT*>(&postData), static_cast<const VARIANT*>(&headers));
  dialog.m_browser.SetProperty(kVisible, VT_BOOL, TRUE);
  dialog.m_browser.SetProperty(kSilent, VT_BOOL, FALSE);
  // Starts out FALSE so that a call that stores nothing fails the check below.
  BOOL visible = FALSE;
  dialog.m_browser.GetProperty(kVisible, VT_BOOL, &visible);
  EXPECT_TRUE(visible);

  const struct {
    DISPID id;
    WORD flags;
    // Listed as written in the call, although COM hands arguments over last first in DISPPARAMS.
    std::vector<VariantText> arguments;
  } expected[] = {
      {kNavigate2,
       DISPATCH_METHOD,
       {{VT_BSTR, L"file:///c:/preview.htm"},
        {VT_I4, L"2"},
        {VT_BSTR, L"_self"},
        {VT_EMPTY, L""},
        {VT_BSTR, L"X-Test: 1\r\n"}}},
      {kVisible, DISPATCH_PROPERTYPUT, {{VT_BOOL, L"True"}}},
      {kSilent, DISPATCH_PROPERTYPUT, {{VT_BOOL, L"False"}}},
      {kVisible, DISPATCH_PROPERTYGET, {}},
  };
  // Four exactly: the loop indexes that many entries, and an additional call to the control would
  // be an error too.
  ASSERT_EQ(m_log.invocations.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_log.invocations[i].id, expected[i].id);
    EXPECT_EQ(m_log.invocations[i].flags, expected[i].flags);
    EXPECT_TRUE(m_log.invocations[i].arguments == expected[i].arguments);
  }
  dialog.DestroyWindow();
}

TEST_F(ControlHosting, AmbientPropertiesTellUserModeLocaleAndLooks) {
  BrowserDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_TEST_BROWSER));
  LOGFONTW dialogFont = {};
  ::GetObjectW(reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT)), sizeof(dialogFont), &dialogFont);
  // The download flags are compared as one whole number, so an additional flag fails as surely as
  // a lost one. Images are loaded only when DLCTL_DLIMAGES is set, so its absence from the sum is
  // what keeps them out.
  const struct {
    DISPID id;
    VariantText value;
  } expected[] = {
      {DISPID_AMBIENT_USERMODE, {VT_BOOL, L"True"}},
      {DISPID_AMBIENT_LOCALEID, {VT_I4, std::to_wstring(::GetThreadLocale())}},
      {DISPID_AMBIENT_DISPLAYNAME, {VT_BSTR, L""}},
      {DISPID_AMBIENT_BACKCOLOR, {VT_I4, std::to_wstring(::GetSysColor(COLOR_BTNFACE))}},
      {DISPID_AMBIENT_FORECOLOR, {VT_I4, std::to_wstring(::GetSysColor(COLOR_BTNTEXT))}},
      // The dialog's own font.
      {DISPID_AMBIENT_FONT, {VT_DISPATCH, dialogFont.lfFaceName}},
      // A browser runs no script or control, downloads nothing, not even
      // images, and goes to no server.
      {DISPID_AMBIENT_DLCONTROL,
       {VT_I4, std::to_wstring(DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA | DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS |
                               DLCTL_NO_FRAMEDOWNLOAD | DLCTL_NO_BEHAVIORS | DLCTL_NO_CLIENTPULL | DLCTL_FORCEOFFLINE |
                               DLCTL_SILENT)}},
  };
  for (const auto& c : expected) {
    SCOPED_TRACE(c.id);
    // Checked first because the lookups below would otherwise insert an empty entry for a missing
    // id.
    ASSERT_EQ(m_log.ambients.count(c.id), 1u);
    EXPECT_EQ(m_log.ambients[c.id].vt, c.value.vt);
    EXPECT_EQ(m_log.ambients[c.id].text, c.value.text);
  }
  dialog.DestroyWindow();
}

TEST_F(ControlHosting, ResizingTheDialogTellsTheControlItsNewRectangle) {
  BrowserDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_TEST_BROWSER));
  // Drops the rectangles logged during creation, so that the entries below come from the resize.
  m_log.objectRects.clear();
  // WM_SIZE is sent within this call, so OnSize has already run when it returns.
  dialog.SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect client;
  dialog.GetClientRect(client);
  ASSERT_FALSE(m_log.objectRects.empty());
  // OnSize passes a height of cy - 40 from y 40, so the bottom edge is again the full client
  // height.
  EXPECT_EQ(CRect(m_log.objectRects.back()), CRect(0, 40, client.right, client.bottom));
  // Where the control already is, it is not told again.
  const size_t told = m_log.objectRects.size();
  // Repeats the current size, so OnSize moves the browser to the rectangle it already has.
  dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  EXPECT_EQ(m_log.objectRects.size(), told);
  dialog.DestroyWindow();
}

TEST_F(ControlHosting, DestroyingTheDialogClosesTheControlAndDropsEveryReference) {
  {
    // The inner block ends the dialog object's life before the counts are read, so a reference
    // that it held until destruction is given back by then.
    BrowserDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_BROWSER));
    ASSERT_EQ(m_log.liveObjects, 1);
    m_log.calls.clear();
    dialog.DestroyWindow();
    // The order is part of the rule: the control is deactivated, then closed, and only then loses
    // its site. The log was cleared just before, so any other call during shutdown fails the
    // comparison.
    const std::vector<std::string> expected = {"InPlaceDeactivate", "Close", "SetClientSite(null)"};
    EXPECT_EQ(m_log.calls, expected);
    EXPECT_EQ(dialog.m_browser.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_browser.GetControlUnknown(), nullptr);
  }
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
}

TEST_F(ControlHosting, ControlObjectGoingFirstClosesItsControl) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  {
    // Goes out of scope while the host window still exists, so it is the object's destructor that
    // has to close the control, not the parent's destruction.
    CWnd browser;
    ASSERT_TRUE(browser.CreateControl(kBrowserClassId, _T("browser"), WS_CHILD | WS_VISIBLE, CRect(5, 5, 105, 85),
                                      &host, IDC_TEST_BROWSER));
    EXPECT_EQ(browser.GetDlgCtrlID(), IDC_TEST_BROWSER);
    EXPECT_EQ(browser.GetParent(), &host);
    EXPECT_EQ(m_log.liveObjects, 1);
    // The window text given at creation is what the control reads as its display name; the
    // dialog's control, tested above, has an empty one.
    EXPECT_EQ(m_log.ambients[DISPID_AMBIENT_DISPLAYNAME].text, L"browser");
  }
  EXPECT_EQ(::GetDlgItem(host.m_hWnd, IDC_TEST_BROWSER), nullptr);
  EXPECT_EQ(CallsNamed("Close").size(), 1u);
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
  host.DestroyWindow();
}

TEST_F(ControlHosting, ControlsAreMadeByClassIdOrProgIdOutsideDialogs) {
  static const wchar_t kProgId[] = L"PlatformTests.BrowserDouble";
  // Has to name the class the double is registered under, so that the ProgID leads to it as well.
  static const wchar_t kClassText[] = L"{8856F961-340A-11D0-A96B-00C04FD705A2}";
  // REG_SZ data includes its terminating null, and sizeof of the array counts it: 38 characters
  // and the null make 78 bytes.
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CLASSES_ROOT, L"PlatformTests.BrowserDouble\\CLSID", nullptr, REG_SZ, kClassText,
                              sizeof(kClassText)),
            ERROR_SUCCESS);

  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  const struct {
    const wchar_t* progId;  // null: by class id
    UINT id;
  } cases[] = {{nullptr, 10}, {kProgId, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A new object for each round, since a CWnd stands for one window at a time.
    CWnd control;
    const CRect rect(10, 10, 110, 60);
    const BOOL made = c.progId == nullptr
                          ? control.CreateControl(kBrowserClassId, nullptr, WS_CHILD | WS_VISIBLE, rect, &host, c.id)
                          : control.CreateControl(c.progId, nullptr, WS_CHILD | WS_VISIBLE, rect, &host, c.id);
    ASSERT_TRUE(made);
    EXPECT_EQ(::GetDlgItem(host.m_hWnd, static_cast<int>(c.id)), control.m_hWnd);
    EXPECT_NE(control.GetControlUnknown(), nullptr);
    control.SetProperty(kVisible, VT_BOOL, TRUE);
    EXPECT_EQ(m_log.invocations.back().id, kVisible);
    control.DestroyWindow();
    EXPECT_EQ(control.m_hWnd, nullptr);
  }
  EXPECT_EQ(m_log.liveObjects, 0);
  host.DestroyWindow();
  ::RegDeleteTreeW(HKEY_CLASSES_ROOT, L"PlatformTests.BrowserDouble");
}

TEST_F(ControlHosting, ControlsThatCannotBeMadeAnswerFalse) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CWnd control;
  const CRect rect(0, 0, 50, 50);
  EXPECT_FALSE(control.CreateControl(kTextBoxClassId, nullptr, WS_CHILD, rect, &host, 1));
  EXPECT_FALSE(control.CreateControl(L"PlatformTests.NoSuchControl", nullptr, WS_CHILD, rect, &host, 2));
  EXPECT_EQ(control.m_hWnd, nullptr);
  // A failed attempt must not leave a child window behind in the host.
  EXPECT_EQ(::GetWindow(host.m_hWnd, GW_CHILD), nullptr);
  // A window that stands for no control takes no calls.
  EXPECT_THROW(control.SetProperty(kVisible, VT_BOOL, TRUE), COleException*);
  host.DestroyWindow();
}

// The about box's shape: a text box control that is not installed.
class AboutDialog : public CDialog {
 public:
  AboutDialog() : CDialog(IDD_TEST_ABOUT) {}
  bool m_initialised = false;

 protected:
  BOOL OnInitDialog() override {
    m_initialised = true;
    // Posted before the base class has finished, but handled only once the modal loop takes it
    // from the queue.
    PostMessage(WM_COMMAND, IDOK);
    return CDialog::OnInitDialog();
  }
};

TEST_F(ControlHosting, UnregisteredControlLeavesAWorkingDialogWithoutIt) {
  AboutDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.m_initialised);

  // Nothing here pumps messages, so the IDOK posted at initialisation stays in the queue and the
  // dialog remains open for the checks.
  AboutDialog modeless;
  ASSERT_TRUE(modeless.Create(IDD_TEST_ABOUT));
  EXPECT_EQ(::GetDlgItem(modeless.m_hWnd, IDC_TEST_TEXTBOX), nullptr);
  EXPECT_NE(::GetDlgItem(modeless.m_hWnd, IDOK), nullptr);
  modeless.DestroyWindow();
}

// A form view's template holds its controls as a dialog's does.
class BrowserForm : public CFormView {
  // The frame creates the view from its runtime class, which is why the constructor can stay
  // protected.
  DECLARE_DYNCREATE(BrowserForm)

 public:
  CWnd m_browser;
  HWND m_browserAtFirstUpdate = nullptr;

 protected:
  BrowserForm() : CFormView(IDD_TEST_BROWSER_FORM) {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_BROWSER, m_browser); }
  void OnInitialUpdate() override {
    // The base class does the data exchange that binds m_browser, so the handle can only be read
    // after it.
    CFormView::OnInitialUpdate();
    m_browserAtFirstUpdate = m_browser.m_hWnd;
  }
};

IMPLEMENT_DYNCREATE(BrowserForm, CFormView)

class AboutForm : public CFormView {
  DECLARE_DYNCREATE(AboutForm)

 protected:
  AboutForm() : CFormView(IDD_TEST_ABOUT_FORM) {}
};

IMPLEMENT_DYNCREATE(AboutForm, CFormView)

// A frame whose view is a form of the given class, shown and updated.
class FormControlHosting : public ControlHosting {
 protected:
  void TearDown() override {
    // Runs before the base TearDown, so the form's control is closed while the manager that hosts
    // it is still in place. A test that destroys the frame itself must set m_frame to null,
    // because the object is deleted with its window.
    if (m_frame != nullptr && ::IsWindow(m_frame->m_hWnd)) m_frame->DestroyWindow();
    ControlHosting::TearDown();
  }
  CFormView* CreateForm(CRuntimeClass* pViewClass) {
    CCreateContext context;
    // While it is being created, the frame makes its view from this class.
    context.m_pNewViewClass = pViewClass;
    m_frame = new CFrameWnd;  // deletes itself with its window, made or not
    if (!m_frame->Create(nullptr, _T("Form"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420), nullptr, nullptr, 0,
                         &context)) {
      m_frame = nullptr;
      return nullptr;
    }
    // Sends the view its initial update, which a frame created directly does not do by itself;
    // TRUE also shows the frame.
    m_frame->InitialUpdateFrame(nullptr, TRUE);
    // The view is the frame's first pane and is found by that id. If there is none, the result is
    // null, which the tests check.
    return static_cast<CFormView*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
  }

  CFrameWnd* m_frame = nullptr;
};

TEST_F(FormControlHosting, FormViewMakesTheTemplatesControlBeforeTheFirstUpdate) {
  // The cast is unchecked and holds because the same class was passed to CreateForm.
  auto* form = static_cast<BrowserForm*>(CreateForm(RUNTIME_CLASS(BrowserForm)));
  ASSERT_NE(form, nullptr);
  HWND hWndBrowser = ::GetDlgItem(form->m_hWnd, IDC_TEST_BROWSER);
  ASSERT_NE(hWndBrowser, nullptr);
  EXPECT_EQ(hWndBrowser, m_log.window);
  EXPECT_EQ(form->m_browserAtFirstUpdate, hWndBrowser);
  EXPECT_NE(form->m_browser.GetControlUnknown(), nullptr);
  EXPECT_EQ(::GetWindow(::GetDlgItem(form->m_hWnd, IDC_TEST_NAME), GW_HWNDNEXT), hWndBrowser);
  EXPECT_EQ(::GetWindow(hWndBrowser, GW_HWNDNEXT), ::GetDlgItem(form->m_hWnd, IDC_TEST_CLICKER));
  CRect expected(0, 20, 200, 100);
  ::MapDialogRect(form->m_hWnd, expected);
  CRect placed;
  ::GetWindowRect(hWndBrowser, placed);
  form->ScreenToClient(placed);
  EXPECT_EQ(placed, expected);

  m_frame->DestroyWindow();
  m_frame = nullptr;
  EXPECT_EQ(m_log.liveObjects, 0);
  EXPECT_EQ(m_log.heldContainerReferences, 0);
}

TEST_F(FormControlHosting, UnregisteredControlLeavesAWorkingFormViewWithoutIt) {
  CFormView* form = CreateForm(RUNTIME_CLASS(AboutForm));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->IsKindOf(RUNTIME_CLASS(AboutForm)));
  EXPECT_EQ(m_frame->GetActiveView(), form);
  EXPECT_EQ(form->GetDlgItem(IDC_TEST_TEXTBOX), nullptr);
  EXPECT_NE(form->GetDlgItem(IDC_TEST_CLICKER), nullptr);
}

TEST(ControlHostingOff, WithoutHostingTheManagerIsAbsentAndNoControlIsMade) {
  // This test stands outside the fixture, which would enable hosting, so it saves and restores the
  // manager on its own.
  COccManager* pPrevious = afxOccManager;
  afxOccManager = nullptr;
  wintest::OleSession ole;
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CWnd control;
  EXPECT_FALSE(control.CreateControl(kBrowserClassId, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &host, 1));
  host.DestroyWindow();
  afxOccManager = pPrevious;
}

}  // namespace
