/*
 * Checks the Toolbars page of the Customize sheet against a live frame with six bars, each
 * standing for a different case: ordinary, untitled, permanent, hidden, user-defined and menu bar.
 * A test opens the page with Open, acts on its controls through notifications or mouse messages,
 * and then looks at the bars, the ticks and the requests the frame received. Message boxes are
 * answered by a hook, so no question waits for a user. The list's items point at the bars
 * themselves, so the page has to close before a bar it lists is destroyed. The last test covers
 * the dialog that asks for a toolbar's name.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarsPage.h"
#include "ui/menus/CToolbarNameDlg.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

using customizetest::CustomizePageHost;

// The fixture gives the frame ten ids from here, 0xE900 to 0xE909; a bar with an id in that range
// counts as user-defined.
constexpr UINT kUserToolbarFirst = 0xE900;

// A frame that answers the page's requests to delete a toolbar as the test
// asks, and notes them.
class AnsweringFrame : public CDovoFrameWnd {
 public:
  // Zero tells the page that the toolbar was not deleted, so it stays listed; with 1 the page
  // drops the entry.
  LRESULT m_deleteAnswer = 0;
  std::vector<LPARAM> m_deleteRequests;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered without the base class, so the bar stays alive whatever the answer is. That lets
    // one test go through several answers with the same bar.
    if (message == DOVO_WM_DELETE) {
      m_deleteRequests.push_back(lParam);
      return m_deleteAnswer;
    }
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A toolbar that notes its resets instead of reloading a resource.
class RestorableBar : public CDovoToolBar {
 public:
  int m_restores = 0;
  BOOL CanBeRestored() const override { return TRUE; }
  BOOL RestoreOriginalState() override {
    ++m_restores;
    return TRUE;
  }
};

class ToolbarsPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // The frame deletes itself with its window, which is why TearDown destroys it by handle.
    m_frame = new AnsweringFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 680, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_frame->m_Impl.SetUserToolbarRange(kUserToolbarFirst, kUserToolbarFirst + 9, nullptr);
    AddBar(m_standard, L"Standard", AFX_IDW_TOOLBAR);
    // An empty title, which the page has to list as <Untitled>.
    AddBar(m_untitled, L"", AFX_IDW_TOOLBAR + 1);
    AddBar(m_permanent, L"Permanent", AFX_IDW_TOOLBAR + 2);
    // A permanent bar cannot be closed, so its check box is expected to be disabled.
    m_permanent.m_bPermanent = TRUE;
    AddBar(m_hidden, L"Hidden", AFX_IDW_TOOLBAR + 3);
    m_hidden.ShowWindow(SW_HIDE);
    AddBar(m_userBar, L"Mine", kUserToolbarFirst);
    ASSERT_TRUE(m_menuBar.Create(m_frame));
  }
  void TearDown() override {
    // The page goes first, because its list still points at the bars destroyed below.
    m_host.reset();
    for (CDovoToolBar* bar :
         std::vector<CDovoToolBar*>{&m_standard, &m_untitled, &m_permanent, &m_hidden, &m_userBar, &m_menuBar}) {
      // Just the windows are destroyed here; the bar objects are members of the fixture. Bars that
      // were not created, after a failed SetUp, have no handle and are skipped.
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  void AddBar(CDovoToolBar& bar, LPCWSTR name, UINT id) {
    // A failed ASSERT leaves this helper alone, not the test that called it.
    ASSERT_TRUE(bar.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
    bar.SetWindowText(name);
  }
  // A new page in a plain sheet, or in a Customize sheet with the flags.
  void Open() {
    // The old host refers to the old page, so it has to go before m_page is replaced. Opening
    // again also builds the list afresh.
    m_host.reset();
    m_page = std::make_unique<CDovoToolbarsPage>(m_frame);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
  }
  void Open(UINT flags) {
    m_host.reset();
    m_page = std::make_unique<CDovoToolbarsPage>(m_frame);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame, flags);
  }

  CDovoExCheckList& List() {
    // The cast relies on the page having attached its own check list to this control, so it holds
    // only while a page is open.
    return *static_cast<CDovoExCheckList*>(m_page->GetDlgItem(CDovoToolbarsPage::kToolbarList));
  }
  // Searches from the top for the whole text. LB_ERR is -1, the same value the overload below
  // returns for a bar that is not listed.
  int FindItem(LPCWSTR name) { return List().FindStringExact(-1, name); }
  // Finds the entry by the bar stored as its item data, so it does not depend on the title.
  int FindItem(const CDovoToolBar& bar) {
    for (int i = 0; i < List().GetCount(); i++) {
      if (List().GetItemDataPtr(i) == &bar) return i;
    }
    return -1;
  }
  void Select(int item) {
    List().SetCurSel(item);
    // SetCurSel does not send LBN_SELCHANGE, so without this the page would not learn of the new
    // selection.
    CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kToolbarList, LBN_SELCHANGE);
  }
  // Clicks the item's check box as the user would.
  void ClickBox(int item) {
    CRect rect;
    ASSERT_NE(List().GetItemRect(item, rect), LB_ERR);
    // Asks the list itself where the box is, trying each x within twice the item's height from the
    // left. For an item 16 high that is 32 positions, all on its middle line.
    for (int x = rect.left; x < rect.left + rect.Height() * 2; ++x) {
      BOOL inCheck = FALSE;
      const CPoint point(x, rect.CenterPoint().y);
      if (List().CheckFromPoint(point, inCheck) == item && inCheck) {
        // Real mouse messages go through the list's own hit testing, so a disabled box is tested
        // as well.
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        return;
      }
    }
    FAIL() << "no check box found on item " << item;
  }
  BOOL IsControlVisible(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
  BOOL IsControlEnabled(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }

  AnsweringFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  CDovoToolBar m_standard;
  CDovoToolBar m_untitled;
  CDovoToolBar m_permanent;
  CDovoToolBar m_hidden;
  CDovoToolBar m_userBar;
  CDovoMenuBar m_menuBar;
  std::unique_ptr<CDovoToolbarsPage> m_page;
  // Declared after m_page and so destroyed before it, since the host holds a reference to the
  // page.
  std::unique_ptr<CustomizePageHost> m_host;
};

TEST_F(ToolbarsPageTest, ListsEachToolbarOfTheFrameTickedAsShownWithABoxOnlyWhereItMayClose) {
  // A bar of another frame stays off the list.
  AnsweringFrame* other = new AnsweringFrame;
  // The second frame has a visible bar of its own, so a page that listed every toolbar in the
  // program would fail the count below.
  ASSERT_TRUE(other->Create(nullptr, L"Other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CDovoToolBar foreign;
  ASSERT_TRUE(foreign.Create(other, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
  foreign.SetWindowText(L"Foreign");
  Open();

  const struct {
    LPCWSTR name;
    const CDovoToolBar* bar;
    int check;
    BOOL enabled;
  } expected[] = {
      {L"Standard", &m_standard, 1, TRUE},    {L"<Untitled>", &m_untitled, 1, TRUE},
      {L"Permanent", &m_permanent, 1, FALSE}, {L"Hidden", &m_hidden, 0, TRUE},
      {L"Mine", &m_userBar, 1, TRUE},         {L"Menu Bar", &m_menuBar, 1, FALSE},
  };
  // Six entries are expected; the count catches extra ones that the search by name would miss.
  EXPECT_EQ(List().GetCount(), static_cast<int>(std::size(expected)));
  EXPECT_EQ(FindItem(L"Foreign"), LB_ERR);
  for (const auto& entry : expected) {
    const int item = FindItem(entry.name);
    ASSERT_NE(item, LB_ERR) << CStringA(entry.name).GetString();
    EXPECT_EQ(List().GetItemDataPtr(item), entry.bar) << CStringA(entry.name).GetString();
    EXPECT_EQ(List().GetCheck(item), entry.check) << CStringA(entry.name).GetString();
    // The tick says whether the bar is shown and the enabled box whether it may be closed.
    // Permanent and Menu Bar are ticked but cannot be changed.
    EXPECT_EQ(List().IsCheckEnabled(item), entry.enabled) << CStringA(entry.name).GetString();
  }
  // The list sorts its items.
  EXPECT_LT(FindItem(L"Menu Bar"), FindItem(L"Mine"));
  EXPECT_LT(FindItem(L"Permanent"), FindItem(L"Standard"));

  // Closes the page before the bars go; the foreign bar is local and must lose its window before
  // its frame does.
  m_host.reset();
  foreign.DestroyWindow();
  other->DestroyWindow();
}

TEST_F(ToolbarsPageTest, TickingAnyItemShowsOrHidesItsOwnToolbarAtOnce) {
  Open();
  // Another item is selected while the user clicks the box of Standard.
  Select(FindItem(L"Mine"));
  // The selection stays on Mine, so a page that went by the selected item would hide the wrong
  // bar.
  ClickBox(FindItem(L"Standard"));
  EXPECT_FALSE(m_standard.IsWindowVisible());
  EXPECT_TRUE(m_userBar.IsWindowVisible());
  EXPECT_EQ(List().GetCheck(FindItem(L"Standard")), 0);

  ClickBox(FindItem(L"Hidden"));
  // Reads the bar's own style bit, which does not depend on whether its parent windows are
  // visible.
  EXPECT_TRUE(m_hidden.GetStyle() & WS_VISIBLE);

  // The box of a bar that cannot close does not change it.
  ClickBox(FindItem(L"Permanent"));
  EXPECT_EQ(List().GetCheck(FindItem(L"Permanent")), 1);
  EXPECT_TRUE(m_permanent.GetStyle() & WS_VISIBLE);
}

TEST_F(ToolbarsPageTest, ADoubleClickTogglesAClosableBarAndLeavesOneThatCannotClose) {
  Open();
  const struct {
    const CDovoToolBar* bar;
    BOOL shownAfter;
  } cases[] = {{&m_standard, FALSE}, {&m_menuBar, TRUE}};
  for (const auto& test : cases) {
    Select(FindItem(*test.bar));
    CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kToolbarList, LBN_DBLCLK);
    EXPECT_EQ((test.bar->GetStyle() & WS_VISIBLE) != 0, test.shownAfter != FALSE);
    EXPECT_EQ(List().GetCheck(FindItem(*test.bar)), test.shownAfter ? 1 : 0);
  }
}

// A bar that keeps itself off the list, such as one that belongs to another control.
TEST_F(ToolbarsPageTest, ABarThatDeclinesTheListIsNotListed) {
  struct UnlistedBar : CDovoToolBar {
    BOOL AllowShowOnList() const override { return FALSE; }
  } unlisted;
  AddBar(unlisted, L"Unlisted", AFX_IDW_TOOLBAR + 6);
  Open();
  EXPECT_EQ(FindItem(L"Unlisted"), LB_ERR);
  EXPECT_NE(FindItem(L"Standard"), LB_ERR);
  // The bar is local to this test, so the page closes and the bar's window goes before the object
  // does.
  m_host.reset();
  unlisted.DestroyWindow();
}

// The bar tells the open Customize sheet itself when it is shown or hidden.
TEST_F(ToolbarsPageTest, ABarShownOrHiddenWhileTheSheetIsOpenHasItsTickFollowed) {
  auto* sheet = new CDovoToolbarCustomize(m_frame, FALSE, CUSTOMIZE_TEXT_LABELS);
  ASSERT_TRUE(sheet->Create());
  const HWND sheetWindow = sheet->GetSafeHwnd();
  // The Toolbars page is the second one, at index 1; the cast below confirms it.
  sheet->SetActivePage(1);
  auto* page = dynamic_cast<CDovoToolbarsPage*>(sheet->GetActivePage());
  ASSERT_NE(page, nullptr);
  auto& list = *static_cast<CDovoExCheckList*>(page->GetDlgItem(CDovoToolbarsPage::kToolbarList));
  const auto tickOf = [&](LPCWSTR name) { return list.GetCheck(list.FindStringExact(-1, name)); };

  // Nothing is told to the page here, unlike in the next test: showing or hiding the bar must
  // reach the open sheet by itself.
  m_standard.ShowWindow(SW_HIDE);
  EXPECT_EQ(tickOf(L"Standard"), 0);
  m_hidden.ShowWindow(SW_SHOW);
  EXPECT_EQ(tickOf(L"Hidden"), 1);
  m_standard.ShowWindow(SW_SHOW);
  EXPECT_EQ(tickOf(L"Standard"), 1);
  EXPECT_EQ(tickOf(L"Permanent"), 1) << "only the bar's own entry follows";
  ::DestroyWindow(sheetWindow);
}

TEST_F(ToolbarsPageTest, AToolbarShownOrHiddenElsewhereGetsItsTickFollowed) {
  Open();
  m_standard.ShowControlBar(FALSE, FALSE, FALSE);
  // The page sits in a plain sheet here, so the test passes the new state on itself.
  m_page->SetToolBarCheck(&m_standard, FALSE);
  EXPECT_EQ(List().GetCheck(FindItem(L"Standard")), 0);
  EXPECT_EQ(List().GetCheck(FindItem(L"Permanent")), 1) << "only the bar's own entry follows";
  // Hidden was not shown before this call; the page ticks the state it is told.
  m_page->SetToolBarCheck(&m_hidden, TRUE);
  EXPECT_EQ(List().GetCheck(FindItem(L"Hidden")), 1);
}

TEST_F(ToolbarsPageTest, TextLabelsAreOfferedOnlyWhenTheSheetAsksAndUserToolbarButtonsNever) {
  const struct {
    bool customizeSheet;
    UINT flags;
    BOOL textLabelsShown;
  } cases[] = {{false, 0, FALSE}, {true, CUSTOMIZE_MENU_SHADOWS, FALSE}, {true, CUSTOMIZE_TEXT_LABELS, TRUE}};
  // A plain sheet and a Customize sheet with another flag both hide the text-label box;
  // CUSTOMIZE_TEXT_LABELS alone brings it up.
  for (const auto& test : cases) {
    if (test.customizeSheet) {
      Open(test.flags);
    } else {
      Open();
    }
    EXPECT_EQ(IsControlVisible(CDovoToolbarsPage::kTextLabels), test.textLabelsShown) << test.flags;
    EXPECT_FALSE(IsControlVisible(CDovoToolbarsPage::kNew));
    // Checked apart from visibility, because a hidden control that is still enabled could be
    // reached by its keyboard mnemonic.
    EXPECT_FALSE(IsControlEnabled(CDovoToolbarsPage::kNew));
    EXPECT_FALSE(IsControlVisible(CDovoToolbarsPage::kRename));
    EXPECT_FALSE(IsControlVisible(CDovoToolbarsPage::kDelete));
    m_host.reset();
  }
}

TEST_F(ToolbarsPageTest, TheSelectionDecidesWhatMayBeResetRenamedDeletedAndLabelled) {
  Open(CUSTOMIZE_TEXT_LABELS);
  // Switched on for Mine alone, so the box has to change its tick as the selection moves from bar
  // to bar.
  m_userBar.EnableTextLabels(TRUE);
  const struct {
    LPCWSTR name;
    BOOL reset;
    BOOL userDefined;
    BOOL labels;
    BOOL labelsChangeable;  // a menu bar shows no labels
  } cases[] = {{L"Standard", FALSE, FALSE, FALSE, TRUE},
               {L"Mine", FALSE, TRUE, TRUE, TRUE},
               {L"Menu Bar", TRUE, FALSE, FALSE, FALSE}};
  for (const auto& test : cases) {
    Select(FindItem(test.name));
    const CStringA name(test.name);
    // Standard has no original state to go back to, so Reset is off for it, while the menu bar can
    // be reset.
    EXPECT_EQ(IsControlEnabled(CDovoToolbarsPage::kReset), test.reset) << name.GetString();
    EXPECT_EQ(IsControlEnabled(CDovoToolbarsPage::kRename), test.userDefined) << name.GetString();
    EXPECT_EQ(IsControlEnabled(CDovoToolbarsPage::kDelete), test.userDefined) << name.GetString();
    EXPECT_EQ(m_page->IsDlgButtonChecked(CDovoToolbarsPage::kTextLabels), test.labels ? 1u : 0u) << name.GetString();
    EXPECT_EQ(IsControlEnabled(CDovoToolbarsPage::kTextLabels), test.labelsChangeable) << name.GetString();
  }
  // The box switches the labels of the selected bar.
  Select(FindItem(L"Standard"));
  m_page->CheckDlgButton(CDovoToolbarsPage::kTextLabels, BST_CHECKED);
  // CheckDlgButton changes the box without sending BN_CLICKED, so the click is reported by hand.
  CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kTextLabels, BN_CLICKED);
  EXPECT_TRUE(m_standard.AreTextLabels());
  // With no item selected there is no bar to label, so the box has to be disabled.
  List().SetCurSel(-1);
  CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kToolbarList, LBN_SELCHANGE);
  EXPECT_FALSE(IsControlEnabled(CDovoToolbarsPage::kTextLabels));
}

TEST_F(ToolbarsPageTest, ResetAllAnsweredNoChangesNothingAndYesResetsImagesAndEveryRestorableBar) {
  RestorableBar restorable;
  AddBar(restorable, L"Restorable", AFX_IDW_TOOLBAR + 5);
  Open();
  constexpr UINT kCommand = 40123;
  // Gives the command an image of its own, which stands for a user's change: it must survive the
  // answer No and be gone after Yes.
  GetCmdMgr()->SetCmdImage(kCommand, 7, FALSE);

  wintest::MessageBoxHook boxes(IDNO);
  ASSERT_TRUE(boxes.installed());
  CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kResetAll, BN_CLICKED);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            L"All your changes will be lost! Do you really want to reset all toolbars and menus?");
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(kCommand, FALSE), 7);
  EXPECT_EQ(restorable.m_restores, 0);

  // The next question is answered Yes, so the same button now does its work.
  boxes.answer(IDYES);
  CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kResetAll, BN_CLICKED);
  // With -1 the command has no image left, since this one came from no resource.
  EXPECT_EQ(GetCmdMgr()->GetCmdImage(kCommand, FALSE), -1) << "only the resources' images come back";
  EXPECT_EQ(restorable.m_restores, 1);

  m_host.reset();
  restorable.DestroyWindow();
}

TEST_F(ToolbarsPageTest, ResetAsksAboutTheSelectedToolbarByName) {
  RestorableBar restorable;
  AddBar(restorable, L"Restorable", AFX_IDW_TOOLBAR + 5);
  Open();
  Select(FindItem(L"Restorable"));
  ASSERT_TRUE(IsControlEnabled(CDovoToolbarsPage::kReset));

  wintest::MessageBoxHook boxes(IDNO);
  // Two answers are queued, No and then Yes, so the two presses of Reset should leave 0 and then 1
  // restores.
  boxes.answer(IDNO);
  boxes.answer(IDYES);
  for (int expectedRestores : {0, 1}) {
    CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kReset, BN_CLICKED);
    EXPECT_EQ(restorable.m_restores, expectedRestores);
  }
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text,
            L"All your changes will be lost! Do you really want to reset the toolbar 'Restorable'?");

  m_host.reset();
  restorable.DestroyWindow();
}

TEST_F(ToolbarsPageTest, AFrameThatDoesNotDeleteTheToolbarKeepsItListed) {
  const struct {
    int answerToQuestion;
    LRESULT frameAnswer;
    size_t requests;
    bool listedAfter;
  } cases[] = {{IDNO, 1, 0, true}, {IDYES, 0, 1, true}, {IDYES, 1, 1, false}};
  for (const auto& test : cases) {
    Open();
    m_frame->m_deleteAnswer = test.frameAnswer;
    m_frame->m_deleteRequests.clear();
    Select(FindItem(L"Mine"));
    wintest::MessageBoxHook boxes(test.answerToQuestion);
    CustomizePageHost::Notify(*m_page, CDovoToolbarsPage::kDelete, BN_CLICKED);

    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"Do you really want to delete the toolbar 'Mine'?");
    ASSERT_EQ(m_frame->m_deleteRequests.size(), test.requests);
    if (test.requests != 0) {
      // The request carries the bar's address in lParam, so the frame knows which toolbar is
      // meant.
      EXPECT_EQ(m_frame->m_deleteRequests[0], reinterpret_cast<LPARAM>(&m_userBar));
    }
    EXPECT_EQ(FindItem(L"Mine") != LB_ERR, test.listedAfter);
    m_host.reset();
  }
}

TEST(ToolbarNameDialogTest, OkIsOfferedOnlyWhileTheNameIsNotEmpty) {
  std::vector<BOOL> okEnabled;
  CToolbarNameDlg dialog;
  // DoModal blocks, so these steps run from the driver once the dialog's window is up.
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND window) {
    const HWND ok = ::GetDlgItem(window, IDOK);
    // The first reading is taken before any text is entered: the name starts empty, so OK must be
    // disabled already.
    okEnabled.push_back(::IsWindowEnabled(ok));
    ::SetDlgItemTextW(window, CToolbarNameDlg::kNameEdit, L"Tools");
    // Setting the text notifies the dialog within the call, so the button's state can be read
    // straight away.
    okEnabled.push_back(::IsWindowEnabled(ok));
    ::SetDlgItemTextW(window, CToolbarNameDlg::kNameEdit, L"");
    okEnabled.push_back(::IsWindowEnabled(ok));
    ::SetDlgItemTextW(window, CToolbarNameDlg::kNameEdit, L"Mine");
    // Ends the dialog with Mine as the last text; without this press DoModal would not return.
    wintest::ModalDriver::pressDialogButton(IDOK)(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(driver.ran());
  // The three readings are for the empty start, Tools and the emptied box; no reading is taken
  // after Mine.
  EXPECT_EQ(okEnabled, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
  EXPECT_EQ(dialog.m_strToolbarName, CString(L"Mine"));
}

}  // namespace
