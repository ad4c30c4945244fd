/*
 * Runs property sheets as a wizard, as a modal tabbed dialog and as a modeless window, and checks
 * the order of page notifications, the button states and the exchange of data. Two page classes
 * append to one global log, which each test clears first. DoModal does not return until the sheet
 * closes, so a timer-driven script plays the user from inside its message loop. The tests then
 * compare the log, what the script saw and the pages' members with fixed expectations.
 */
#include <afxdlgs.h>
#include <afxres.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/tests/DialogResourceIds.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

std::vector<std::string> notifications;

// Pages that log every notification and set the wizard's buttons as pages
// of a two-page wizard do.
class SourcePage : public CPropertyPage {
 public:
  // The caption ID of 0 leaves the page's title to its dialog template. The last two IDs are the
  // header title and subtitle.
  SourcePage() : CPropertyPage(IDD_TEST_PAGE_ONE, 0, IDS_TEST_PAGE_ONE_TITLE, IDS_TEST_PAGE_ONE_SUBTITLE) {}
  CString m_name = L"Inbox";
  int m_subfolders = BST_UNCHECKED;

 protected:
  // Runs in both directions: OnInitDialog fills the controls from the members, and the base
  // OnKillActive reads them back when the page is left.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_TEST_NAME, m_name);
    DDX_Check(pDX, IDC_TEST_FLAG, m_subfolders);
  }
  BOOL OnInitDialog() override {
    notifications.push_back("one init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    notifications.push_back("one set active");
    // The same page also serves in tabbed sheets, which have no wizard buttons to set. As the
    // first page it offers Next and no Back.
    if (auto* pSheet = static_cast<CPropertySheet*>(GetParent()); pSheet->IsWizard())
      pSheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    notifications.push_back("one kill active");
    return CPropertyPage::OnKillActive();
  }
  LRESULT OnWizardNext() override {
    notifications.push_back("one next");
    return CPropertyPage::OnWizardNext();
  }
  BOOL OnApply() override {
    notifications.push_back("one apply");
    return CPropertyPage::OnApply();
  }
  void OnReset() override { notifications.push_back("one reset"); }
  // Returning TRUE lets the cancel go ahead; OnReset follows.
  BOOL OnQueryCancel() override {
    notifications.push_back("one query cancel");
    return TRUE;
  }
};

class DestinationPage : public CPropertyPage {
 public:
  DestinationPage() : CPropertyPage(IDD_TEST_PAGE_TWO, 0, IDS_TEST_PAGE_TWO_TITLE, 0) {}
  int m_kind = 0;
  int m_hierarchy = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_CBIndex(pDX, IDC_TEST_KIND, m_kind);
    // The radio value is a zero-based index into the group that starts at this ID, so 1 means the
    // second button.
    DDX_Radio(pDX, IDC_TEST_RADIO_FIRST, m_hierarchy);
  }
  BOOL OnInitDialog() override {
    notifications.push_back("two init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    notifications.push_back("two set active");
    if (auto* pSheet = static_cast<CPropertySheet*>(GetParent()); pSheet->IsWizard())
      pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    notifications.push_back("two kill active");
    return CPropertyPage::OnKillActive();
  }
  LRESULT OnWizardBack() override {
    notifications.push_back("two back");
    return CPropertyPage::OnWizardBack();
  }
  // No kill-active notification follows Finish, so without this exchange the page's last input
  // would be lost. A failed exchange returns FALSE, which keeps the wizard open.
  BOOL OnWizardFinish() override {
    notifications.push_back("two finish");
    // The last page's values are taken here: no page is left after it.
    return UpdateData(TRUE);
  }
  BOOL OnApply() override {
    notifications.push_back("two apply");
    return CPropertyPage::OnApply();
  }
  void OnReset() override { notifications.push_back("two reset"); }
};

// Runs one step of a script each time its timer fires inside the sheet's
// modal loop; after the last step, or when a step finds the sheet not as it
// expects, it presses Cancel so that the loop always ends.
class SheetScript {
 public:
  using Step = std::function<bool(CPropertySheet&)>;

  SheetScript(CPropertySheet& sheet, std::vector<Step> steps) : m_sheet(sheet), m_steps(std::move(steps)) {
    current = this;
    // With no window, SetTimer ignores the ID passed in and returns a new one, which must be kept
    // for KillTimer. The modal loop dispatches the timer messages and so calls Tick.
    m_timer = ::SetTimer(nullptr, 0, 20, Tick);
  }
  ~SheetScript() {
    ::KillTimer(nullptr, m_timer);
    current = nullptr;
  }
  // Equals the number of steps only if each of them ran and returned true.
  size_t StepsDone() const { return m_next; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    SheetScript* pScript = current;
    // A tick may come before the sheet's window exists or after it has gone, and there is nothing
    // to press then.
    if (pScript == nullptr || pScript->m_sheet.m_hWnd == nullptr) return;
    // One step per page change: wait until the sheet has settled.
    if (pScript->m_next < pScript->m_steps.size()) {
      if (pScript->m_steps[pScript->m_next](pScript->m_sheet)) {
        ++pScript->m_next;
        return;
      }
      // One past the end both stops further steps and marks the failure: if any of four steps
      // fails, StepsDone gives 5, not 4.
      pScript->m_next = pScript->m_steps.size() + 1;
    }
    // Posted, not sent, so this callback returns before the sheet handles the button. It is
    // repeated on each later tick while the sheet is still open.
    pScript->m_sheet.PostMessage(PSM_PRESSBUTTON, PSBTN_CANCEL);
  }

  // A timer callback gets no pointer of the caller's, so it finds its script here. Hence one
  // script at a time can be active.
  static SheetScript* current;
  // Held by reference, so the sheet must be declared before the script and outlive it.
  CPropertySheet& m_sheet;
  std::vector<Step> m_steps;
  size_t m_next = 0;
  UINT_PTR m_timer = 0;
};
SheetScript* SheetScript::current = nullptr;

// What the wizard's buttons show.
struct ButtonStates {
  int activeIndex;
  bool backEnabled;
  bool nextEnabled;
  bool finishShown;

  bool operator==(const ButtonStates& other) const {
    return activeIndex == other.activeIndex && backEnabled == other.backEnabled && nextEnabled == other.nextEnabled &&
           finishShown == other.finishShown;
  }
};

// GoogleTest calls this to show the values when a comparison fails.
void PrintTo(const ButtonStates& s, std::ostream* os) {
  *os << "{page " << s.activeIndex << ", back " << s.backEnabled << ", next " << s.nextEnabled << ", finish "
      << s.finishShown << "}";
}

ButtonStates ReadButtons(CPropertySheet& sheet) {
  // A button counts only if it exists, is visible and is enabled. A false nextEnabled can
  // therefore mean that Next is hidden.
  auto enabledAndShown = [&](int nID) {
    HWND hWnd = ::GetDlgItem(sheet.m_hWnd, nID);
    return hWnd != nullptr && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd);
  };
  return {sheet.GetActiveIndex(), enabledAndShown(ID_WIZBACK), enabledAndShown(ID_WIZNEXT),
          enabledAndShown(ID_WIZFINISH)};
}

CString ItemTextOf(CWnd* pPage, int nID) {
  CString text;
  // Without a page the text stays empty, so the test fails on a comparison and does not crash in
  // the timer callback.
  if (pPage != nullptr) pPage->GetDlgItemText(nID, text);
  return text;
}

HBITMAP SolidBitmap(SIZE size, COLORREF colour) {
  HDC hScreen = ::GetDC(nullptr);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and
  // would give a monochrome one. The caller owns the result and must delete it.
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, size.cx, size.cy);
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  HBRUSH hBrush = ::CreateSolidBrush(colour);
  RECT rect = {0, 0, size.cx, size.cy};
  ::FillRect(hDC, &rect, hBrush);
  ::DeleteObject(hBrush);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(nullptr, hScreen);
  return hBitmap;
}

void SaveScreenshot(CPropertySheet& sheet, const char* name) {
  wintest::MemoryCanvas canvas = wintest::captureWindow(sheet.m_hWnd);
  EXPECT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/") + name));
}

TEST(PropertySheetWizard, RunsModallyWithButtonsNotificationsAndDataAsThePagesSay) {
  notifications.clear();
  HBITMAP hWatermark = SolidBitmap({164, 314}, RGB(40, 90, 160));
  HBITMAP hHeader = SolidBitmap({49, 49}, RGB(230, 160, 40));
  // The sheet is lent the bitmaps for the run; the test deletes them once DoModal has returned.
  CPropertySheet sheet(IDS_TEST_WIZARD_CAPTION, nullptr, 0, hWatermark, nullptr, hHeader);
  SourcePage one;
  DestinationPage two;
  // Differs from the default of 0, so the combo box shows 1 only if the member really reached it.
  two.m_kind = 1;
  sheet.AddPage(&one);
  sheet.AddPage(&two);

  std::vector<ButtonStates> seen;
  CString shownName;
  int kindShown = -1;
  SheetScript script(
      sheet, {
                 [&](CPropertySheet& s) {
                   seen.push_back(ReadButtons(s));
                   shownName = ItemTextOf(s.GetActivePage(), IDC_TEST_NAME);
                   SaveScreenshot(s, "wizard-page-one.png");
                   // Changes go to the controls, as a user's would. The members take them over
                   // when Next leaves the page.
                   s.GetActivePage()->SetDlgItemText(IDC_TEST_NAME, L"Archive 2024");
                   s.GetActivePage()->CheckDlgButton(IDC_TEST_FLAG, BST_CHECKED);
                   return s.PressButton(PSBTN_NEXT);
                 },
                 [&](CPropertySheet& s) {
                   seen.push_back(ReadButtons(s));
                   kindShown = static_cast<int>(s.GetActivePage()->SendDlgItemMessage(IDC_TEST_KIND, CB_GETCURSEL));
                   SaveScreenshot(s, "wizard-page-two.png");
                   return s.PressButton(PSBTN_BACK);
                 },
                 [&](CPropertySheet& s) {
                   seen.push_back(ReadButtons(s));
                   // The page shows its members again, as the user left them.
                   shownName += L"|" + ItemTextOf(s.GetActivePage(), IDC_TEST_NAME);
                   return s.PressButton(PSBTN_NEXT);
                 },
                 [&](CPropertySheet& s) {
                   seen.push_back(ReadButtons(s));
                   // Both choices differ from what the members hold, 1 for the kind and 0 for the
                   // radio group, so the final checks prove that Finish read the controls.
                   s.GetActivePage()->SendDlgItemMessage(IDC_TEST_KIND, CB_SETCURSEL, 0);
                   s.GetActivePage()->CheckRadioButton(IDC_TEST_RADIO_FIRST, IDC_TEST_RADIO_SECOND,
                                                       IDC_TEST_RADIO_SECOND);
                   return s.PressButton(PSBTN_FINISH);
                 },
             });

  EXPECT_EQ(ID_WIZFINISH, sheet.DoModal());
  EXPECT_EQ(4u, script.StepsDone());
  EXPECT_EQ(nullptr, sheet.m_hWnd);
  ::DeleteObject(hWatermark);
  ::DeleteObject(hHeader);

  // One entry for each visit, in the order page 0, 1, 0, 1.
  static const ButtonStates expectedButtons[] = {
      {0, false, true, false}, {1, true, false, true}, {0, false, true, false}, {1, true, false, true}};
  EXPECT_EQ(std::vector<ButtonStates>(std::begin(expectedButtons), std::end(expectedButtons)), seen);

  // Each page has one init, since its window is made on the first visit and kept. The page being
  // left is told before the next is made or activated, and the log ends with "two finish".
  static const char* const expectedNotifications[] = {
      "one init",        "one set active", "one next",        "one kill active", "two init",
      "two set active",  "two back",       "two kill active", "one set active",  "one next",
      "one kill active", "two set active", "two finish"};
  EXPECT_EQ(std::vector<std::string>(std::begin(expectedNotifications), std::end(expectedNotifications)),
            notifications);

  // Members to controls and back.
  EXPECT_STREQ(L"Inbox|Archive 2024", shownName);
  EXPECT_EQ(1, kindShown);
  EXPECT_STREQ(L"Archive 2024", one.m_name);
  EXPECT_EQ(BST_CHECKED, one.m_subfolders);
  EXPECT_EQ(0, two.m_kind);
  EXPECT_EQ(1, two.m_hierarchy);
}

TEST(PropertySheetTabbed, OkAppliesAndCancelResetsThePagesMade) {
  struct Case {
    int button;
    INT_PTR result;
    std::vector<std::string> notifications;
  };
  // The second page is never shown, so it logs nothing in either case. OK leaves the page first,
  // which stores its data, and then applies. Cancel asks and then resets without leaving the page,
  // so "Outbox" is not stored and the member stays "Inbox".
  const Case cases[] = {
      {PSBTN_OK, IDOK, {"one init", "one set active", "one kill active", "one apply"}},
      {PSBTN_CANCEL, IDCANCEL, {"one init", "one set active", "one query cancel", "one reset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    notifications.clear();
    CPropertySheet sheet(L"Settings");
    SourcePage one;
    DestinationPage two;
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    SheetScript script(sheet, {[&](CPropertySheet& s) {
                         s.GetActivePage()->SetDlgItemText(IDC_TEST_NAME, L"Outbox");
                         return s.PressButton(c.button);
                       }});
    EXPECT_EQ(c.result, sheet.DoModal());
    EXPECT_EQ(1u, script.StepsDone());
    EXPECT_EQ(c.notifications, notifications);
    EXPECT_STREQ(c.button == PSBTN_OK ? L"Outbox" : L"Inbox", one.m_name);
  }
}

TEST(PropertySheetModeless, PagesAreMadeWhenFirstShownAndGoWithTheSheet) {
  notifications.clear();
  CPropertySheet sheet(L"Settings");
  SourcePage one;
  DestinationPage two;
  SourcePage three;
  sheet.AddPage(&one);
  sheet.AddPage(&two);
  EXPECT_EQ(0, sheet.GetActiveIndex());
  ASSERT_TRUE(sheet.Create());
  EXPECT_EQ(&sheet, CWnd::FromHandlePermanent(sheet.m_hWnd));
  EXPECT_EQ(0, sheet.GetActiveIndex());
  EXPECT_NE(nullptr, one.m_hWnd);
  // The second page has no window until it is activated.
  EXPECT_EQ(nullptr, two.m_hWnd);

  EXPECT_TRUE(sheet.SetActivePage(&two));
  EXPECT_EQ(1, sheet.GetActiveIndex());
  EXPECT_EQ(&two, sheet.GetActivePage());
  EXPECT_EQ(&two, CWnd::FromHandlePermanent(two.m_hWnd));
  // Only indexes 0 and 1 exist here, so 5 is refused and the second page stays active.
  EXPECT_FALSE(sheet.SetActivePage(5));

  sheet.AddPage(&three);
  EXPECT_EQ(3, sheet.GetPageCount());
  // The native tab control is asked as well, to show that adding and removing pages on an open
  // sheet reaches the window and not just the sheet's own list.
  HWND hTabs = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL));
  EXPECT_EQ(3, ::SendMessage(hTabs, TCM_GETITEMCOUNT, 0, 0));
  sheet.RemovePage(&one);
  EXPECT_EQ(2, sheet.GetPageCount());
  EXPECT_EQ(2, ::SendMessage(hTabs, TCM_GETITEMCOUNT, 0, 0));
  // Removing a page from an open sheet destroys its window, while the page object stays with the
  // test.
  EXPECT_EQ(nullptr, one.m_hWnd);

  sheet.DestroyWindow();
  EXPECT_EQ(nullptr, two.m_hWnd);
  // The third page shares the first one's class, so had it been made, a second "one init" would
  // appear. Destroying the sheet sends the second page no kill-active.
  static const char* const expected[] = {"one init", "one set active", "one kill active", "two init", "two set active"};
  EXPECT_EQ(std::vector<std::string>(std::begin(expected), std::end(expected)), notifications);
}

}  // namespace
