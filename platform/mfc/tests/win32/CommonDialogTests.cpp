/*
 * Runs the system's find and colour dialogs through their MFC classes and checks what they report.
 * The find dialog is modeless: it tells its owner of each button by a registered message and
 * deletes itself once closed. The colour dialogs are modal and block the test, so the subclasses
 * post themselves a message from OnInitDialog, do their work when it arrives, and then post IDOK
 * to end DoModal.
 */
#include <afxdlgs.h>
#include <colordlg.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/win32/win32/MessagePump.h"

namespace {

// The number is assigned at run time, and registering the same string gives the same number the
// dialog uses. It can't be a compile-time constant, hence ON_REGISTERED_MESSAGE in the map below.
const UINT kFindMessage = ::RegisterWindowMessage(FINDMSGSTRING);

// Flags and text are copied while the message is handled, because the dialog they come from is
// gone by the time the last event is read.
struct FindEvent {
  DWORD flags;
  CString text;
};

// The owner hears of the dialog's buttons.
class FindOwner : public CWnd {
 public:
  std::vector<FindEvent> m_events;

 protected:
  afx_msg LRESULT OnFind(WPARAM, LPARAM lParam) {
    // The lParam points to the dialog's FINDREPLACE structure, and GetNotifier leads from there
    // back to the C++ object.
    CFindReplaceDialog* pDialog = CFindReplaceDialog::GetNotifier(lParam);
    m_events.push_back({pDialog->m_fr.Flags, pDialog->GetFindString()});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FindOwner, CWnd)
ON_REGISTERED_MESSAGE(kFindMessage, OnFind)
END_MESSAGE_MAP()

class TrackedFindDialog : public CFindReplaceDialog {
 public:
  explicit TrackedFindDialog(bool* pDeleted) : m_pDeleted(pDeleted) {}
  ~TrackedFindDialog() override { *m_pDeleted = true; }

 private:
  bool* m_pDeleted;
};

TEST(FindReplaceDialog, TellsItsOwnerOfEachButtonAndGoesWhenClosed) {
  FindOwner owner;
  ASSERT_TRUE(
      owner.CreateEx(0, nullptr, _T("owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
  bool deleted = false;
  // Must come from the heap, as the dialog deletes itself after its window is destroyed; the test
  // never deletes it.
  auto* dialog = new TrackedFindDialog(&deleted);
  ASSERT_TRUE(dialog->Create(TRUE, _T("invoice"), nullptr, FR_DOWN, &owner));
  // Looks only in the permanent map, so the handle must be attached to this very object and not to
  // a temporary wrapper.
  EXPECT_EQ(CWnd::FromHandlePermanent(dialog->m_hWnd), dialog);

  dialog->SendMessage(WM_COMMAND, IDOK);
  ASSERT_EQ(owner.m_events.size(), 1u);
  // The mask leaves out flags that don't matter here but keeps FR_DIALOGTERM, so the comparison
  // also shows that the dialog is not closing.
  EXPECT_EQ(owner.m_events[0].flags & (FR_FINDNEXT | FR_DOWN | FR_DIALOGTERM),
            static_cast<DWORD>(FR_FINDNEXT | FR_DOWN));
  EXPECT_EQ(owner.m_events[0].text, CString(_T("invoice")));

  dialog->SendMessage(WM_COMMAND, IDCANCEL);
  // The object may go only after further messages are handled, so the test pumps until the flag is
  // set. `dialog` must not be used from here on.
  wintest::pumpMessagesUntil([&] { return deleted; });
  ASSERT_EQ(owner.m_events.size(), 2u);
  EXPECT_NE(owner.m_events[1].flags & FR_DIALOGTERM, 0u);
  EXPECT_TRUE(deleted) << "the dialog deletes itself with its window";
  owner.DestroyWindow();
}

// Chooses its colour as soon as it shows, typing it into the red, green
// and blue fields as a user would, and accepts it.
class ChoosingColorDialog : public CColorDialog {
 public:
  explicit ChoosingColorDialog(COLORREF clrChoice)
      : CColorDialog(RGB(255, 0, 0), CC_FULLOPEN), m_clrChoice(clrChoice) {}

  BOOL OnInitDialog() override {
    const BOOL bResult = CColorDialog::OnInitDialog();
    // Posted and not done here, so that the choice is made once initialisation is over and the
    // modal loop is running.
    PostMessage(WM_APP);
    return bResult;
  }

 protected:
  afx_msg LRESULT OnChoose(WPARAM, LPARAM) {
    // Each component goes into its own field as a number: RGB(12, 34, 56) is typed as 12, 34 and
    // 56.
    SetDlgItemInt(COLOR_RED, GetRValue(m_clrChoice), FALSE);
    SetDlgItemInt(COLOR_GREEN, GetGValue(m_clrChoice), FALSE);
    SetDlgItemInt(COLOR_BLUE, GetBValue(m_clrChoice), FALSE);
    PostMessage(WM_COMMAND, IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  COLORREF m_clrChoice;
};

BEGIN_MESSAGE_MAP(ChoosingColorDialog, CColorDialog)
ON_MESSAGE(WM_APP, OnChoose)
END_MESSAGE_MAP()

TEST(ColorDialog, ReturnsTheColourChosenInIt) {
  // None of these is the red the dialog starts with, so a choice that didn't take would show;
  // black and white are the ends of the range.
  const COLORREF choices[] = {RGB(12, 34, 56), RGB(0, 0, 0), RGB(255, 255, 255)};
  for (COLORREF choice : choices) {
    ChoosingColorDialog dialog(choice);
    EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), choice);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
}

// Runs onShown once it shows, then accepts; the colour messages sent
// meanwhile are noted on their way by a hook on the thread's sent messages.
class ProbedColorDialog : public CColorDialog {
 public:
  explicit ProbedColorDialog(COLORREF clrInit) : CColorDialog(clrInit) {}

  BOOL OnInitDialog() override {
    const BOOL bResult = CColorDialog::OnInitDialog();
    PostMessage(WM_APP);
    return bResult;
  }

  struct Sent {
    HWND hWnd;
    LPARAM lParam;
    bool operator==(const Sent& other) const { return hWnd == other.hWnd && lParam == other.lParam; }
  };
  // Static because the hook procedure is a plain callback with no object to write to. The entries
  // outlast a dialog, so a test that reads them clears them first.
  static std::vector<Sent> colourMessages;
  std::function<void(CColorDialog&)> onShown;
  // Kept for the test, since m_hWnd is null again once DoModal returns.
  HWND m_hWndShown = nullptr;

 protected:
  afx_msg LRESULT OnShown(WPARAM, LPARAM) {
    m_hWndShown = m_hWnd;
    // The hook covers this thread alone and is in place only while onShown runs, so colour
    // messages from the dialog's start or end aren't noted.
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteColourMessage, nullptr, ::GetCurrentThreadId());
    if (onShown) onShown(*this);
    ::UnhookWindowsHookEx(hHook);
    PostMessage(WM_COMMAND, IDOK);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  // WH_CALLWNDPROC passes a CWPSTRUCT for messages that are sent, not posted, before their window
  // gets them. The call is handed on to the next hook in every case.
  static LRESULT CALLBACK NoteColourMessage(int nCode, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && sent->message == ::RegisterWindowMessage(SETRGBSTRING))
      colourMessages.push_back({sent->hwnd, sent->lParam});
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
  }
};

std::vector<ProbedColorDialog::Sent> ProbedColorDialog::colourMessages;

BEGIN_MESSAGE_MAP(ProbedColorDialog, CColorDialog)
ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

TEST(ColorDialog, SetCurrentColorBeforeItShowsIsTheColourItStartsFrom) {
  // Black leaves the dialog without a start colour of its own.
  const COLORREF starts[] = {RGB(0, 0, 0), RGB(255, 0, 0)};
  for (COLORREF start : starts) {
    SCOPED_TRACE(start);
    ProbedColorDialog dialog(start);
    // No window exists yet, so the colour has to be stored in m_cc. CC_RGBINIT must be set with
    // it, or the system dialog would ignore the stored colour.
    dialog.SetCurrentColor(RGB(12, 34, 56));
    EXPECT_EQ(dialog.GetColor(), RGB(12, 34, 56));
    EXPECT_NE(dialog.m_cc.Flags & CC_RGBINIT, 0u);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(12, 34, 56));
  }
}

TEST(ColorDialog, SetCurrentColorWhileShownTellsTheDialog) {
  ProbedColorDialog::colourMessages.clear();
  ProbedColorDialog dialog(RGB(255, 0, 0));
  dialog.onShown = [](CColorDialog& shown) { shown.SetCurrentColor(RGB(12, 34, 56)); };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_NE(dialog.m_hWndShown, nullptr);
  // Exactly one message is expected, sent to the dialog's own window with the colour as its
  // lParam.
  const std::vector<ProbedColorDialog::Sent> expected = {{dialog.m_hWndShown, RGB(12, 34, 56)}};
  EXPECT_EQ(expected, ProbedColorDialog::colourMessages);
}

}  // namespace
