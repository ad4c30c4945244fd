/*
 * Exercises CDialog through real windows: the modal loop and its results, the transfer of values
 * between members and controls, template initialisation data, and the routing of control
 * notifications. One dialog class holds a member for each transfer and logs its virtual calls, and
 * it can post its own closing command so that modal tests end unattended. The transfer tests use a
 * modeless instance created anew for each test. Failed checks open a real message box, which a
 * thread timer finds and closes from inside the box's own message loop.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// The fields dialog with a member for each kind of transfer.
class FieldsDialog : public CDialog {
 public:
  explicit FieldsDialog(CWnd* pParent = nullptr) : CDialog(IDD_TEST_FIELDS, pParent) {}

  // These starting values are also the expected ones: the load tests look for them in the
  // controls, and a cancelled dialog must still hold this name.
  CString m_name = L"Inbox";
  int m_count = 12;
  int m_flag = BST_CHECKED;
  // Zero-based position within the radio group: 2 means the third button, and -1 means that none
  // is checked.
  int m_radio = 2;
  int m_kindIndex = 1;
  CString m_colour = L"Blue";
  std::vector<std::string> m_calls;
  // Posted from OnInitDialog so that the modal loop ends by itself.
  UINT m_endCommand = 0;
  // Stands in for typing: it replaces the loaded name in the edit, while an empty string leaves
  // the loaded name there.
  CString m_typedName;

 protected:
  // Runs in both directions, from members to controls on load and back on save. The order matters:
  // a failed check abandons the rest of the exchange, so a name that is too long means the count
  // is never read.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_TEST_NAME, m_name);
    // Has to follow the transfer of the same field, because a failing check puts the focus on the
    // control prepared last. On load it also sets the edit's text limit to 20.
    DDV_MaxChars(pDX, m_name, 20);
    DDX_Text(pDX, IDC_TEST_COUNT, m_count);
    DDX_Check(pDX, IDC_TEST_FLAG, m_flag);
    DDX_Radio(pDX, IDC_TEST_RADIO_FIRST, m_radio);
    DDX_CBIndex(pDX, IDC_TEST_KIND, m_kindIndex);
    DDX_CBString(pDX, IDC_TEST_COLOUR, m_colour);
  }
  void PreInitDialog() override { m_calls.push_back("PreInitDialog"); }
  BOOL OnInitDialog() override {
    m_calls.push_back("OnInitDialog");
    // The base call loads the members into the controls, so the typed name has to be set after it
    // or the load would overwrite it.
    const BOOL bResult = CDialog::OnInitDialog();
    if (!m_typedName.IsEmpty()) SetDlgItemText(IDC_TEST_NAME, m_typedName);
    // Posted so that it is handled by the modal loop once initialisation is over, as a real button
    // press would be.
    if (m_endCommand != 0) PostMessage(WM_COMMAND, m_endCommand, 0);
    return bResult;
  }
  void OnOK() override {
    // Logged before the base call, which saves the controls into the members and ends the dialog
    // only if that succeeds.
    m_calls.push_back("OnOK");
    CDialog::OnOK();
  }
  void OnCancel() override {
    m_calls.push_back("OnCancel");
    CDialog::OnCancel();
  }
};

// Returns at most 63 characters, since the buffer keeps one place for the terminator. A missing
// item yields an empty string.
CString ItemText(HWND hWnd, int nID) {
  wchar_t text[64] = {};
  ::GetDlgItemTextW(hWnd, nID, text, 64);
  return text;
}

TEST(DialogModal, EndsWithTheCommandItWasGiven) {
  struct Case {
    UINT command;
    INT_PTR result;
    const char* handler;
    const wchar_t* nameAfter;  // OK moves the typed name into the member
  };
  static const Case cases[] = {
      {IDOK, IDOK, "OnOK", L"Archive"},
      {IDCANCEL, IDCANCEL, "OnCancel", L"Inbox"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    FieldsDialog dialog;
    dialog.m_endCommand = c.command;
    // Both cases type the same name, so only the closing command decides whether the member
    // becomes Archive or stays Inbox.
    dialog.m_typedName = L"Archive";
    EXPECT_EQ(c.result, dialog.DoModal());
    const std::vector<std::string> expected = {"PreInitDialog", "OnInitDialog", c.handler};
    EXPECT_EQ(expected, dialog.m_calls);
    EXPECT_STREQ(c.nameAfter, dialog.m_name);
    // The window is gone when DoModal returns, but the members stay readable because the C++
    // object lives on.
    EXPECT_EQ(nullptr, dialog.m_hWnd);
  }
}

TEST(DialogModal, MissingTemplateFailsWithoutAWindow) {
  CDialog dialog(4242u);
  // A result of -1 reports that no dialog could be created, which keeps it apart from the command
  // identifiers a finished dialog returns.
  EXPECT_EQ(-1, dialog.DoModal());
  EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(DialogModal, OwnerIsDisabledWhileItRunsAndEnabledAfter) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                             nullptr, nullptr));
  struct OwnerWatch : FieldsDialog {
    using FieldsDialog::FieldsDialog;
    BOOL ownerEnabledInside = TRUE;
    BOOL OnInitDialog() override {
      // Sampled during initialisation, so the owner must already be disabled before the dialog's
      // own setup runs, not just once the loop is going.
      ownerEnabledInside = m_pParentWnd->IsWindowEnabled();
      return FieldsDialog::OnInitDialog();
    }
  } dialog(&owner);
  dialog.m_endCommand = IDCANCEL;
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_FALSE(dialog.ownerEnabledInside);
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

// A modeless fields dialog for the transfers.
class DialogDataExchange : public ::testing::Test {
 protected:
  // Create handles WM_INITDIALOG before it returns, so each test starts with the lists filled and
  // the members already loaded into the controls.
  void SetUp() override { ASSERT_TRUE(dialog.Create(IDD_TEST_FIELDS)); }
  void TearDown() override { dialog.DestroyWindow(); }
  HWND Item(int nID) const { return ::GetDlgItem(dialog.m_hWnd, nID); }

  FieldsDialog dialog;
};

TEST_F(DialogDataExchange, InitialisationDataFillsTheListsBeforeTheMembersAreShown) {
  EXPECT_EQ(3, ::SendMessage(Item(IDC_TEST_KIND), CB_GETCOUNT, 0, 0));
  EXPECT_EQ(2, ::SendMessage(Item(IDC_TEST_LIST), LB_GETCOUNT, 0, 0));
  wchar_t text[16] = {};
  ::SendMessage(Item(IDC_TEST_LIST), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(L"Sent", text);
  // DDX_CBIndex selected the second item from the data.
  EXPECT_EQ(1, ::SendMessage(Item(IDC_TEST_KIND), CB_GETCURSEL, 0, 0));
}

TEST_F(DialogDataExchange, MembersReachTheControls) {
  EXPECT_STREQ(L"Inbox", ItemText(dialog.m_hWnd, IDC_TEST_NAME));
  EXPECT_STREQ(L"12", ItemText(dialog.m_hWnd, IDC_TEST_COUNT));
  EXPECT_EQ(BST_CHECKED, ::SendMessage(Item(IDC_TEST_FLAG), BM_GETCHECK, 0, 0));
  static const int radios[] = {IDC_TEST_RADIO_FIRST, IDC_TEST_RADIO_SECOND, IDC_TEST_RADIO_THIRD};
  // With m_radio at 2 only the last button may be checked, so the loop also proves that the other
  // two are clear.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(i == 2 ? BST_CHECKED : BST_UNCHECKED, ::SendMessage(Item(radios[i]), BM_GETCHECK, 0, 0)) << i;
  // Not among the items of the editable combo box: shown as its text.
  EXPECT_STREQ(L"Blue", ItemText(dialog.m_hWnd, IDC_TEST_COLOUR));
  // The limit comes from the length check in DoDataExchange, which sets it during the load.
  EXPECT_EQ(20u, static_cast<UINT>(::SendMessage(Item(IDC_TEST_NAME), EM_GETLIMITTEXT, 0, 0)));
}

TEST_F(DialogDataExchange, ControlsReachTheMembers) {
  ::SetWindowTextW(Item(IDC_TEST_NAME), L"Drafts");
  ::SetWindowTextW(Item(IDC_TEST_COUNT), L" -40 ");
  ::SendMessage(Item(IDC_TEST_FLAG), BM_SETCHECK, BST_UNCHECKED, 0);
  // Checks the first button and clears the others in the range, so the group reads back as index
  // 0.
  dialog.CheckRadioButton(IDC_TEST_RADIO_FIRST, IDC_TEST_RADIO_THIRD, IDC_TEST_RADIO_FIRST);
  ::SendMessage(Item(IDC_TEST_KIND), CB_SETCURSEL, 2, 0);
  ::SendMessage(Item(IDC_TEST_COLOUR), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Green"));
  ::SendMessage(Item(IDC_TEST_COLOUR), CB_SETCURSEL, 0, 0);

  // TRUE means from controls to members. The count was typed as " -40 ", so the conversion has to
  // accept a sign and surrounding blanks.
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_STREQ(L"Drafts", dialog.m_name);
  EXPECT_EQ(-40, dialog.m_count);
  EXPECT_EQ(BST_UNCHECKED, dialog.m_flag);
  EXPECT_EQ(0, dialog.m_radio);
  EXPECT_EQ(2, dialog.m_kindIndex);
  EXPECT_STREQ(L"Green", dialog.m_colour);
}

TEST_F(DialogDataExchange, NoRadioCheckedReadsAsMinusOne) {
  // Walking the range by increment relies on the three radio identifiers being consecutive.
  for (int nID = IDC_TEST_RADIO_FIRST; nID <= IDC_TEST_RADIO_THIRD; ++nID)
    ::SendMessage(Item(nID), BM_SETCHECK, BST_UNCHECKED, 0);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(-1, dialog.m_radio);
}

// Closes the message box a failed check shows, keeping its text.
CString lastMessageBoxText;
BOOL CALLBACK CloseMessageBoxWindow(HWND hWnd, LPARAM) {
  wchar_t className[16] = {};
  ::GetClassNameW(hWnd, className, 16);
  // Dialogs share this window class, so the class name alone is not enough. The window must also
  // be visible and own the item whose text is read below.
  if (::lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(hWnd) || ::GetDlgItem(hWnd, 0xFFFF) == nullptr)
    return TRUE;
  lastMessageBoxText = ItemText(hWnd, 0xFFFF);
  ::PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
  // FALSE ends the enumeration once the box is found; TRUE above lets it go on to the thread's
  // next window.
  return FALSE;
}

// Runs whenever a message loop dispatches the timer, including the loop inside the message box. A
// tick that finds no box changes nothing, and the next one tries again.
void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
  ::EnumThreadWindows(::GetCurrentThreadId(), CloseMessageBoxWindow, 0);
  if (!lastMessageBoxText.IsEmpty()) ::KillTimer(nullptr, nIDEvent);
}

TEST_F(DialogDataExchange, AFailedCheckKeepsTheMembersAndFocusesTheField) {
  struct Case {
    const wchar_t* name;
    const wchar_t* count;
    const wchar_t* message;
    int focused;
  };
  static const Case cases[] = {
      {L"Drafts", L"12x", L"Enter an integer.", IDC_TEST_COUNT},
      {L"Drafts", L"99999999999", L"Enter an integer.", IDC_TEST_COUNT},
      {L"A name far too long for the limit", L"5", L"Enter no more than 20 characters.", IDC_TEST_NAME},
  };
  // The first two cases pass the name and fail at the count, once for a trailing letter and once
  // for a number too large for an int. The third fails at the name, before the count is read.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count);
    // The limit of the load would keep the long text out of the edit.
    ::SendMessage(Item(IDC_TEST_NAME), EM_LIMITTEXT, 0, 0);
    ::SetWindowTextW(Item(IDC_TEST_NAME), c.name);
    ::SetWindowTextW(Item(IDC_TEST_COUNT), c.count);
    // Differs from the 12 the dialog started with and the 5 typed in the last case, so any write
    // to the member would show.
    dialog.m_count = 7;
    // Must be empty before the timer starts. With text left from the previous case, a tick
    // arriving before the box would stop the timer, and nothing would close the box.
    lastMessageBoxText.Empty();
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, CloseMessageBox);
    // Blocks while the message box is open and returns only after the timer callback has dismissed
    // it.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ::KillTimer(nullptr, timer);
    EXPECT_STREQ(c.message, lastMessageBoxText);
    EXPECT_EQ(7, dialog.m_count);
    EXPECT_EQ(Item(c.focused), ::GetFocus());
  }
}

TEST_F(DialogDataExchange, MapDialogRectGivesTheControlsPlaces) {
  // The name edit sits at 7, 7 and is 100 by 14 dialog units.
  CRect mapped(7, 7, 107, 21);
  dialog.MapDialogRect(&mapped);
  CRect placed;
  ::GetWindowRect(Item(IDC_TEST_NAME), &placed);
  dialog.ScreenToClient(&placed);
  EXPECT_EQ(mapped, placed);
  // Dialog units scale with the font: at a base width of 6 pixels, 100 units become 100 * 6 / 4 =
  // 150. A mapping that did nothing would leave exactly 100.
  EXPECT_GT(mapped.Width(), 100);
}

TEST_F(DialogDataExchange, GroupItemsWrapWithinTheirGroup) {
  struct Case {
    int from;
    BOOL previous;
    int to;
  };
  static const Case cases[] = {
      {IDC_TEST_RADIO_FIRST, FALSE, IDC_TEST_RADIO_SECOND},
      {IDC_TEST_RADIO_THIRD, FALSE, IDC_TEST_RADIO_FIRST},
      {IDC_TEST_RADIO_FIRST, TRUE, IDC_TEST_RADIO_THIRD},
  };
  for (const Case& c : cases) {
    // Going forward from the third button has to land on the first, and going back from the first
    // on the third, without leaving the group.
    CWnd* pNext = dialog.GetNextDlgGroupItem(dialog.GetDlgItem(c.from), c.previous);
    ASSERT_NE(nullptr, pNext);
    EXPECT_EQ(c.to, pNext->GetDlgCtrlID()) << c.from << (c.previous ? " back" : "");
  }
}

TEST_F(DialogDataExchange, DamagedInitialisationDataIsRefused) {
  // A record whose text lacks its end, then the end marker.
  static const BYTE damaged[] = {0xEF, 0x03, 0x03, 0x04, 0x03, 0, 0, 0, 'a', 'b', 'c', 0, 0};
  EXPECT_FALSE(dialog.ExecuteDlgInit(const_cast<BYTE*>(damaged)));
  static const BYTE unknownMessage[] = {0xEF, 0x03, 0x99, 0x00, 0x02, 0, 0, 0, 'a', 0, 0, 0};
  EXPECT_FALSE(dialog.ExecuteDlgInit(const_cast<BYTE*>(unknownMessage)));
}

// A button that keeps its clicks to itself, and a dialog that would see them.
class ClickButton : public CButton {
 public:
  int m_clicks = 0;

 protected:
  // Mapped by reflection, so the button handles its own click. A reflected handler without a
  // result counts as having handled it, and the parent's handler is not called.
  afx_msg void OnClicked() { ++m_clicks; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class ClickDialog : public CDialog {
 public:
  ClickDialog() : CDialog(IDD_TEST_FIELDS) {}
  ClickButton m_button;
  CEdit m_edit;
  CString m_text = L"Loaded";
  int m_parentClicks = 0;
  int m_parentChanges = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The controls are attached on the first exchange only; later UpdateData calls find them
    // attached and leave them alone.
    DDX_Control(pDX, IDC_TEST_CLICKER, m_button);
    DDX_Control(pDX, IDC_TEST_NAME, m_edit);
    DDX_Text(pDX, IDC_TEST_NAME, m_text);
  }
  afx_msg void OnClicked() { ++m_parentClicks; }
  afx_msg void OnNameChange() { ++m_parentChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickDialog, CDialog)
ON_BN_CLICKED(IDC_TEST_CLICKER, OnClicked)
ON_EN_CHANGE(IDC_TEST_NAME, OnNameChange)
END_MESSAGE_MAP()

TEST(DialogControls, AnAttachedControlGetsItsNotificationsFirst) {
  ClickDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_TEST_FIELDS));
  ASSERT_EQ(::GetDlgItem(dialog.m_hWnd, IDC_TEST_CLICKER), dialog.m_button.m_hWnd);
  EXPECT_EQ(&dialog.m_button, CWnd::FromHandlePermanent(dialog.m_button.m_hWnd));

  dialog.m_button.Click();
  EXPECT_EQ(1, dialog.m_button.m_clicks);
  EXPECT_EQ(0, dialog.m_parentClicks);

  // The edit maps nothing: its change reaches the dialog, unless it is a
  // transfer's own.
  dialog.m_edit.SetWindowText(L"Typed");
  // Create already put "Loaded" into this edit without raising the count, so the single change
  // comes from the text set just above.
  EXPECT_EQ(1, dialog.m_parentChanges);
  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_STREQ(L"Loaded", ItemText(dialog.m_hWnd, IDC_TEST_NAME));
  EXPECT_EQ(1, dialog.m_parentChanges);
  // An edit after the transfer counts again, which shows that notifications are held back only
  // while the transfer runs.
  dialog.m_edit.ReplaceSel(L"x");
  EXPECT_EQ(2, dialog.m_parentChanges);

  dialog.DestroyWindow();
  // Destroying the dialog destroys the button's window, and the member object has to let go of the
  // handle although it still exists.
  EXPECT_EQ(nullptr, dialog.m_button.m_hWnd);
}

}  // namespace
