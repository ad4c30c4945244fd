/*
 * Checks CFormView inside a real CFrameWnd. The frame creates the view from a runtime class in its
 * create context, the form builds its controls from a dialog template, and the first update moves
 * members into controls through DoDataExchange. One test follows a form through data, keys and
 * scrolling to its end; the fixture's tests look at list items before any update and at a form
 * that cannot be created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "../CStringPrinting.h"
#include "../DocViewResourceIds.h"
#include "testing/win32/win32/MessagePump.h"

namespace {

class AccountForm : public CFormView {
  DECLARE_DYNCREATE(AccountForm)

 public:
  CString m_name = _T("archive");
  int m_subfolders = BST_CHECKED;

 protected:
  // Protected is enough, because the frame creates the form through its runtime class.
  AccountForm() : CFormView(IDD_TEST_FORM) {}
  // Serves both directions: the first update writes the members out, UpdateData(TRUE) reads the
  // controls back.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_TEST_FORM_NAME, m_name);
    DDX_Check(pDX, IDC_TEST_FORM_CHECK, m_subfolders);
  }
};

IMPLEMENT_DYNCREATE(AccountForm, CFormView)

TEST(FormViewTest, TheTemplateBecomesTheFramesViewWithDataKeysAndScrolling) {
  CWinApp app(_T("FormTests"));
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(AccountForm);
  // Not deleted by the test, since a CFrameWnd deletes itself when its window goes.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(
      frame->Create(nullptr, _T("Form"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420), nullptr, nullptr, 0, &context));
  app.m_pMainWnd = frame;
  // Sends the initial update and makes the form the active view; the control and active view
  // checks below depend on it.
  frame->InitialUpdateFrame(nullptr, TRUE);

  CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->IsKindOf(RUNTIME_CLASS(AccountForm)));
  auto* form = static_cast<AccountForm*>(pane);
  EXPECT_EQ(frame->GetActiveView(), form);
  EXPECT_NE(form->GetStyle() & WS_CHILD, 0u);
  EXPECT_NE(form->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  CRect frameClient;
  frame->GetClientRect(frameClient);
  CRect formRect;
  form->GetWindowRect(formRect);
  // Only sizes are compared, as one rectangle is in client and the other in screen coordinates.
  EXPECT_EQ(frameClient.Size(), formRect.Size());

  // The first update put the members into the controls.
  CString name;
  form->GetDlgItemText(IDC_TEST_FORM_NAME, name);
  EXPECT_EQ(CString(_T("archive")), name);
  EXPECT_EQ(BST_CHECKED, static_cast<int>(form->IsDlgButtonChecked(IDC_TEST_FORM_CHECK)));
  form->SetDlgItemText(IDC_TEST_FORM_NAME, _T("outbox"));
  form->CheckDlgButton(IDC_TEST_FORM_CHECK, BST_UNCHECKED);
  EXPECT_TRUE(form->UpdateData(TRUE));
  EXPECT_EQ(CString(_T("outbox")), form->m_name);
  EXPECT_EQ(BST_UNCHECKED, form->m_subfolders);

  // Tab goes from control to control.
  CWnd* edit = form->GetDlgItem(IDC_TEST_FORM_NAME);
  edit->SetFocus();
  ASSERT_EQ(::GetFocus(), edit->m_hWnd);
  // This message is never posted, only handed to PreTranslateMessage, where TRUE means it was used
  // up. The focus has to be on the edit first, because Tab moves on from the focused control.
  MSG tab = {edit->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_TRUE(app.PreTranslateMessage(&tab));
  EXPECT_EQ(::GetFocus(), form->GetDlgItem(IDC_TEST_FORM_CHECK)->m_hWnd);

  // The form scrolls over the template's size once the frame is smaller.
  CRect templateRect(0, 0, 200, 120);
  ::MapDialogRect(form->m_hWnd, templateRect);
  // 200 by 120 are dialog units, which MapDialogRect turned into pixels by the form's font.
  EXPECT_EQ(templateRect.Size(), form->GetTotalSize());
  EXPECT_EQ(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
  // Smaller than the form in both directions, so both scroll bars are due.
  frame->SetWindowPos(nullptr, 0, 0, 160, 120, SWP_NOMOVE | SWP_NOZORDER);
  wintest::pumpPendingMessages();
  EXPECT_EQ(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL), static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL));

  // Frame and form are deleted here; neither pointer may be used afterwards.
  frame->DestroyWindow();
  app.m_pMainWnd = nullptr;
  // The main window's end asked the thread to quit; the next test runs on.
  MSG quit;
  while (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

class DamagedForm : public CFormView {
  DECLARE_DYNCREATE(DamagedForm)

 protected:
  DamagedForm() : CFormView(IDD_TEST_FORM_DAMAGED) {}
};

IMPLEMENT_DYNCREATE(DamagedForm, CFormView)

// Frames of the given form view, closed with their windows.
class FormItemsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Reads through the pointer, so frame must be null or still alive.
    if (frame != nullptr && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
  }
  // Sends no initial update, so a test sees the controls as the template alone left them.
  BOOL CreateFrame(CRuntimeClass* pViewClass) {
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    frame = new CFrameWnd;  // deletes itself with its window, made or not
    return frame->Create(nullptr, _T("Form"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420), nullptr, nullptr, 0,
                         &context);
  }

  // The strings of a list or combo box, asked for with its own messages.
  static std::vector<CString> Items(CWnd* form, int nID, UINT nCountMessage, UINT nTextMessage) {
    // The two messages must be a pair for the same kind of control, LB_ or CB_. An error count of
    // -1 gives an empty result.
    std::vector<CString> items;
    const auto count = static_cast<int>(form->SendDlgItemMessage(nID, nCountMessage));
    for (int i = 0; i < count; ++i) {
      // The text messages carry no buffer size, so an item may have at most 63 characters.
      TCHAR text[64] = {};
      form->SendDlgItemMessage(nID, nTextMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }

  CFrameWnd* frame = nullptr;
};

TEST_F(FormItemsTest, TheTemplatesListAndComboItemsAreThereBeforeTheFirstUpdate) {
  ASSERT_TRUE(CreateFrame(RUNTIME_CLASS(AccountForm)));
  CWnd* form = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ((std::vector<CString>{_T("IMAP"), _T("POP3")}), Items(form, IDC_TEST_FORM_KIND, CB_GETCOUNT, CB_GETLBTEXT));
  EXPECT_EQ((std::vector<CString>{_T("Inbox"), _T("Sent"), _T("Drafts")}),
            Items(form, IDC_TEST_FORM_FOLDERS, LB_GETCOUNT, LB_GETTEXT));
}

TEST_F(FormItemsTest, ItemsForAControlTheTemplateLacksFailTheView) {
  EXPECT_FALSE(CreateFrame(RUNTIME_CLASS(DamagedForm)));
  // The failed creation already deleted the frame, and TearDown would otherwise read it.
  frame = nullptr;
}

}  // namespace
