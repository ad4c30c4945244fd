/*
 * Checks the page that edits the ribbon's own tabs and groups: the left tree offers sources, the
 * right tree shows the ribbon, and buttons, keys and a menu act on the right tree's selection.
 * Hiding goes into a working copy that reaches the ribbon's data on OK, while new tabs and groups
 * are put on the ribbon at once and removed ones of the user's are marked. The end of the sheet,
 * or CommitCustomizationChanges, then keeps or takes back these changes. Open gives a modeless
 * page for looking at states, and RunModal a full run ended by a chosen button.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoRenameDlg.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;
using Page = CDovoRibbonCustomizeRibbonPage;

// Counts the context menus the page asks for and answers them with a choice.
class MenuChooser : public CDovoContextMenuManager {
 public:
  UINT TrackPopupMenu(HMENU menu, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    ++m_shown;
    // The items are counted during the call, because the menu handle belongs to the caller and may
    // not outlive it.
    m_items = ::GetMenuItemCount(menu);
    return static_cast<UINT>(m_choice);
  }
  // With 0 no command is chosen, which suits tests that only count the menus.
  int m_choice = 0;
  int m_shown = 0;
  int m_items = 0;
};

std::vector<std::wstring> ComboTexts(CWnd& page, UINT id) {
  auto* combo = static_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)));
  std::vector<std::wstring> texts;
  for (int index = 0; index < combo->GetCount(); ++index) {
    CString text;
    combo->GetLBText(index, text);
    texts.emplace_back(text.GetString());
  }
  return texts;
}

class RibbonCustomizeRibbonPageTest : public CustomizationRibbonTest {
 protected:
  void SetUp() override {
    CustomizationRibbonTest::SetUp();
    m_ribbon.EnableCustomization();
  }
  void TearDown() override {
    CloseSheet();
    m_page.reset();
    CustomizationRibbonTest::TearDown();
  }
  // The page in a modeless sheet over the frame.
  void Open() {
    // Each call builds a new page and drops the old one, so an open sheet has to be closed first:
    // it refers to the old page.
    m_page = std::make_unique<Page>(&m_ribbon);
    m_sheet = std::make_unique<CPropertySheet>(L"Customize", m_frame);
    m_sheet->AddPage(m_page.get());
    ASSERT_TRUE(m_sheet->Create(m_frame));
    ASSERT_NE(m_page->GetSafeHwnd(), nullptr);
  }
  void CloseSheet() {
    if (m_sheet != nullptr && ::IsWindow(m_sheet->GetSafeHwnd())) m_sheet->DestroyWindow();
    m_sheet.reset();
    wintest::pumpPendingMessages();
  }
  // Runs the page in a modal sheet: `act` works on the shown page, then the
  // sheet closes with `answer`.
  void RunModal(int answer, const std::function<void()>& act) {
    m_page = std::make_unique<Page>(&m_ribbon);
    CPropertySheet sheet(L"Customize", m_frame);
    sheet.AddPage(m_page.get());
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&act, answer](HWND modal) {
      // An ASSERT that fails inside `act` returns from `act` alone; the button is still pressed
      // and DoModal ends.
      act();
      wintest::ModalDriver::pressDialogButton(answer)(modal);
    });
    EXPECT_EQ(sheet.DoModal(), answer);
    EXPECT_TRUE(driver.ran());
    // The page is destroyed after the run, so working data and trees can be read only inside
    // `act`; afterwards tests look at the ribbon.
    m_page.reset();
  }

  // Selects the row of the object in the right tree, as a click would.
  void SelectRight(CObject* object) {
    CDovoRibbonTreeCtrl& tree = m_page->GetRibbonTree();
    // Rows carry the address of the tab or group they stand for. The tests that select a
    // contextual tab call ShowAllTabs first.
    CDovoGridRow* row = tree.FindRowByData(reinterpret_cast<DWORD_PTR>(object), TRUE);
    ASSERT_NE(row, nullptr);
    tree.EnsureVisible(row, TRUE);
    tree.SelectRow(row);
    // The page is told of the new selection by hand, so its buttons are up to date before a test
    // reads them.
    m_page->SendMessage(DOVO_WM_GRID_SEL_CHANGED, 0, reinterpret_cast<LPARAM>(&tree));
  }
  void ShowAllTabs() {
    auto* kinds = static_cast<CComboBox*>(m_page->GetDlgItem(Page::kRibbonKind));
    // The kind's enum value serves as the index in the combo box, so the two orders have to match.
    kinds->SetCurSel(CDovoRibbonTreeCtrl::kAllTabs);
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(Page::kRibbonKind, CBN_SELENDOK),
                        reinterpret_cast<LPARAM>(kinds->GetSafeHwnd()));
  }
  void Click(UINT id) {
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(m_page->GetDlgItem(static_cast<int>(id))->GetSafeHwnd()));
  }
  BOOL Enabled(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }
  std::vector<CDovoRibbonCategory*> Categories() {
    std::vector<CDovoRibbonCategory*> categories;
    for (int index = 0; index < m_ribbon.GetCategoryCount(); ++index) categories.push_back(m_ribbon.GetCategory(index));
    return categories;
  }

  std::unique_ptr<Page> m_page;
  std::unique_ptr<CPropertySheet> m_sheet;
};

// Without contextual tabs the ribbon has only main tabs to offer.
TEST_F(RibbonCustomizeRibbonPageTest, WithoutContextsOnlyMainTabsAreOffered) {
  Open();
  EXPECT_EQ(ComboTexts(*m_page, Page::kSources), (std::vector<std::wstring>{L"All Tabs", L"Main Tabs", L"Tool Tabs"}));
  EXPECT_EQ(ComboTexts(*m_page, Page::kRibbonKind),
            (std::vector<std::wstring>{L"All Tabs", L"Main Tabs", L"Tool Tabs"}));
  CloseSheet();
  for (CDovoRibbonCategory* category : {m_format, m_crop, m_layout}) {
    // A contextual tab is hidden until its context shows, so dropping the context id alone would
    // leave these tabs invisible; the flag is set as well.
    category->m_uiContextID = 0;
    category->m_bIsVisible = TRUE;
  }
  Open();
  EXPECT_EQ(ComboTexts(*m_page, Page::kSources), (std::vector<std::wstring>{L"Main Tabs"}));
  EXPECT_EQ(ComboTexts(*m_page, Page::kRibbonKind), (std::vector<std::wstring>{L"Main Tabs"}));
  EXPECT_NE(m_page->GetRibbonTree().FindRowByData(reinterpret_cast<DWORD_PTR>(m_layout), TRUE), nullptr)
      << "every tab is a main tab now";
}

TEST_F(RibbonCustomizeRibbonPageTest, UntickingATabHidesItOnlyOnOk) {
  // Space toggles the tick, so the order matters: Cancel leaves View shown and the OK pass can
  // untick it. After an OK the same key would tick it again.
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    RunModal(answer, [this] {
      SelectRight(m_view);
      m_page->GetRibbonTree().SendMessage(WM_CHAR, L' ', 0);
      EXPECT_TRUE(m_page->GetWorkingData().IsCategoryHidden(*m_view));
      EXPECT_FALSE(m_ribbon.GetCustomizationData().IsCategoryHidden(*m_view)) << "not before OK";
    });
    EXPECT_EQ(m_ribbon.GetCustomizationData().IsCategoryHidden(*m_view), answer == IDOK);
  }
}

// A new tab under a contextual tab belongs to its context: hidden until
// the context shows, in its colour.
TEST_F(RibbonCustomizeRibbonPageTest, ANewTabTakesTheSelectedTabsContext) {
  Open();
  ShowAllTabs();
  SelectRight(m_crop);
  ASSERT_TRUE(Enabled(Page::kNewTab));
  // The click puts the tab on the ribbon at once, so comparing the tabs before and after finds it
  // by address, wherever it was inserted.
  const std::vector<CDovoRibbonCategory*> before = Categories();
  Click(Page::kNewTab);
  std::vector<CDovoRibbonCategory*> made;
  for (CDovoRibbonCategory* category : Categories()) {
    if (std::find(before.begin(), before.end(), category) == before.end()) made.push_back(category);
  }
  ASSERT_EQ(made.size(), 1u);
  CDovoRibbonCategory* tab = made[0];
  EXPECT_EQ(tab->GetName(), CString(L"New Tab"));
  EXPECT_EQ(tab->m_uiContextID, kPictureContext);
  EXPECT_FALSE(tab->IsVisible());
  EXPECT_EQ(tab->GetTabColor(), m_ribbon.GetContextColor(kPictureContext));
  EXPECT_TRUE(tab->m_bIsNew);
  ASSERT_EQ(tab->GetPanelCount(), 1);
  EXPECT_EQ(tab->GetPanel(0)->GetName(), CString(L"New Group"));
  EXPECT_EQ(CDovoRibbonTreeCtrl::PanelOf(m_page->GetRibbonTree().GetCurSel()), tab->GetPanel(0))
      << "the new group is selected";

  CloseSheet();
  // Destroying the modeless sheet presses neither OK nor Cancel, so the test itself ends the edits
  // with FALSE, which discards them.
  m_ribbon.CommitCustomizationChanges(FALSE);
  EXPECT_EQ(Categories(), before) << "a cancelled sheet takes the tab back";
}

// Remove takes only what the user made; a designed group is hidden instead.
TEST_F(RibbonCustomizeRibbonPageTest, RemoveHidesDesignedGroupsAndDeletesTheUsers) {
  CDovoRibbonPanel* font = m_home->GetPanel(1);
  CDovoRibbonPanel* mine = nullptr;
  RunModal(IDOK, [this, font, &mine] {
    SelectRight(m_home);
    EXPECT_FALSE(Enabled(Page::kRemove)) << "a designed tab stays";
    Click(Page::kNewGroup);
    // The new group is selected after the click, so the current row leads to it.
    mine = CDovoRibbonTreeCtrl::PanelOf(m_page->GetRibbonTree().GetCurSel());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetParentCategory(), m_home);
    SelectRight(font);
    EXPECT_TRUE(Enabled(Page::kRemove));
    Click(Page::kRemove);
    EXPECT_TRUE(m_page->GetWorkingData().IsPanelHidden(*font));
    SelectRight(mine);
    Click(Page::kRemove);
    // The group is only marked here and still exists, which is why it can be read inside the
    // sheet. OK deletes it.
    EXPECT_TRUE(mine->m_bPendingDelete);
  });
  EXPECT_TRUE(m_ribbon.GetCustomizationData().IsPanelHidden(*m_home->GetPanel(1)));
  // `mine` was deleted on OK and must not be read any more, so the remaining groups are searched
  // for one the user made.
  for (int index = 0; index < m_home->GetPanelCount(); ++index) {
    EXPECT_FALSE(m_home->GetPanel(index)->m_bIsUserCreated) << "the user's group went on OK";
  }
}

// Remove, Up and Rename on a designed ribbon's tab and groups show on the
// bar once the sheet closes with OK: the hidden group leaves no gap, the
// moved one stands first, and the tab and caption carry the new names.
TEST_F(RibbonCustomizeRibbonPageTest, RemoveMoveAndRenameShowOnTheBar) {
  CDovoRibbonPanel* clipboard = m_home->GetPanel(0);
  CDovoRibbonPanel* font = m_home->GetPanel(1);
  // A third group puts Font in the middle: hiding it can leave a gap, and Styles has something to
  // move past.
  CDovoRibbonPanel* styles = m_home->AddPanel(L"Styles");
  styles->Add(std::make_unique<CDovoRibbonButton>(kRuler, L"Styles"));
  // Adding a group changes the layout, so the positions below are measured only after it has been
  // recomputed.
  m_ribbon.ForceRecalcLayout();
  const int firstLeft = clipboard->GetRect().left;
  ASSERT_FALSE(font->GetRect().IsRectEmpty());
  // The normal space between neighbours: with Clipboard ending at 80 and Font starting at 83 it is
  // 3. After the edits Clipboard has to stand that far behind Styles.
  const int gap = font->GetRect().left - clipboard->GetRect().right;

  const auto rename = [this](LPCTSTR name) {
    // The rename dialog opens over the sheet while the outer driver's callback is still running,
    // so it needs a driver of its own, set up before the click that blocks.
    wintest::ModalDriver typing(wintest::ModalDriver::Awaited::dialog, [name](HWND dialog) {
      ::SetDlgItemText(dialog, CDovoRenameDlg::kNameEditId, name);
      wintest::ModalDriver::pressDialogButton(IDOK)(dialog);
    });
    Click(Page::kRename);
    EXPECT_TRUE(typing.ran());
  };
  RunModal(IDOK, [&] {
    SelectRight(font);
    Click(Page::kRemove);
    SelectRight(styles);
    // One Up is enough to bring Styles ahead of Clipboard, because the hidden Font between them
    // does not count as a step.
    Click(Page::kUp);
    SelectRight(clipboard);
    rename(L"Edit");
    SelectRight(m_home);
    rename(L"Start");
  });

  EXPECT_TRUE(font->GetRect().IsRectEmpty()) << "a hidden group takes no place";
  EXPECT_EQ(styles->GetRect().left, firstLeft) << "the group moved up stands first";
  EXPECT_EQ(clipboard->GetRect().left, styles->GetRect().right + gap) << "no gap where the hidden group stood";
  EXPECT_EQ(std::wstring(clipboard->GetDisplayName().GetString()), L"Edit");
  // The group's default button carries the caption too, so a rename has to reach both.
  EXPECT_EQ(std::wstring(clipboard->GetDefaultButton().GetText().GetString()), L"Edit");
  EXPECT_EQ(std::wstring(m_home->GetDisplayName().GetString()), L"Start");
  EXPECT_EQ(std::wstring(m_home->GetName().GetString()), L"Home") << "the designed name stays underneath";

  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-customized-on-screen.png"));
}

// The first designed tab of a context cannot leave it upwards; a tab the
// user made moves on into the neighbouring context.
TEST_F(RibbonCustomizeRibbonPageTest, UpStopsAtAContextsFirstDesignedTab) {
  Open();
  ShowAllTabs();
  // Format and Crop are both designed tabs of the picture context, in that order. Format can go
  // down past Crop but not up, and Crop can go up past Format.
  SelectRight(m_format);
  EXPECT_FALSE(Enabled(Page::kUp));
  EXPECT_TRUE(Enabled(Page::kDown));
  SelectRight(m_crop);
  EXPECT_TRUE(Enabled(Page::kUp));
  EXPECT_FALSE(Enabled(Page::kRemove));
}

// Reset marks what the user made for removal and empties the working copy;
// cancelling the sheet afterwards restores every mark.
TEST_F(RibbonCustomizeRibbonPageTest, ResetThenCancelRestoresEveryMark) {
  CDovoRibbonPanel* mine = nullptr;
  // This first run is accepted to create something to reset: a group of the user's in View and a
  // hidden Home.
  RunModal(IDOK, [this, &mine] {
    SelectRight(m_view);
    Click(Page::kNewGroup);
    mine = CDovoRibbonTreeCtrl::PanelOf(m_page->GetRibbonTree().GetCurSel());
    SelectRight(m_home);
    m_page->GetRibbonTree().SendMessage(WM_CHAR, L' ', 0);
  });
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(m_ribbon.GetCustomizationData().IsCategoryHidden(*m_home));
  const int viewPanels = m_view->GetPanelCount();

  {
    // The block ends this hook's life before the next one is installed with the other answer.
    wintest::MessageBoxHook boxes(IDNO);
    ASSERT_TRUE(boxes.installed());
    RunModal(IDCANCEL, [this] {
      Click(Page::kReset);
      EXPECT_TRUE(m_page->GetWorkingData().IsCategoryHidden(*m_home)) << "No changes nothing";
    });
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"Delete all Ribbon customizations for this program?");
    // The low byte is 0x04 for the buttons and 0x30 for the icon, together 0x34.
    EXPECT_EQ(boxes.calls()[0].type & 0xFF, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
  }

  wintest::MessageBoxHook yes(IDYES);
  RunModal(IDCANCEL, [this, mine] {
    Click(Page::kReset);
    EXPECT_FALSE(m_page->GetWorkingData().IsCategoryHidden(*m_home));
    EXPECT_TRUE(mine->m_bPendingDelete);
  });
  // Cancel clears the mark and does not delete the group, so `mine` is still valid here. The reset
  // emptied just the working copy, so the ribbon's data still hides Home.
  EXPECT_FALSE(mine->m_bPendingDelete) << "the mark goes with Cancel";
  EXPECT_EQ(m_view->GetPanelCount(), viewPanels);
  EXPECT_TRUE(m_ribbon.GetCustomizationData().IsCategoryHidden(*m_home));
}

TEST_F(RibbonCustomizeRibbonPageTest, TheContextMenuNeedsASelection) {
  MenuChooser chooser;
  CDovoContextMenuManager* previous = g_pContextMenuManager;
  // The chooser is local, so the global is set back at the end of the test, before the chooser is
  // destroyed.
  g_pContextMenuManager = &chooser;
  Open();
  CDovoRibbonTreeCtrl& tree = m_page->GetRibbonTree();
  tree.SelectRow(nullptr);
  // Clearing the selection has to be announced like a click, or the page would go on with the row
  // it knew before.
  m_page->SendMessage(DOVO_WM_GRID_SEL_CHANGED, 0, reinterpret_cast<LPARAM>(&tree));
  m_page->ShowTreeContextMenu(&tree, -1, -1);
  EXPECT_EQ(chooser.m_shown, 0);
  m_page->ShowTreeContextMenu(&m_page->GetSourceTree(), -1, -1);
  EXPECT_EQ(chooser.m_shown, 0) << "the left tree has none";

  SelectRight(m_home);
  // The chosen command is returned to the page as if the user had picked it, so the group count
  // shows whether the page acts on the answer.
  chooser.m_choice = Page::kMenuNewGroup;
  const int homePanels = m_home->GetPanelCount();
  m_page->ShowTreeContextMenu(&tree, -1, -1);
  EXPECT_EQ(chooser.m_shown, 1);
  // GetMenuItemCount counts separators as well as commands.
  EXPECT_EQ(chooser.m_items, 8);
  EXPECT_EQ(m_home->GetPanelCount(), homePanels + 1) << "the menu's New Group";
  g_pContextMenuManager = previous;
}

// Both trees select one whole row, draw no grid lines and take the
// selection and caption colours of the dialog around them.
TEST_F(RibbonCustomizeRibbonPageTest, TheTreesSelectWholeRowsInTheSystemsColours) {
  Open();
  for (CDovoRibbonTreeCtrl* tree : {&m_page->GetSourceTree(), &m_page->GetRibbonTree()}) {
    EXPECT_TRUE(tree->IsReadOnly());
    EXPECT_TRUE(tree->IsSingleSel());
    EXPECT_TRUE(tree->IsWholeRowSel());
    EXPECT_FALSE(tree->IsGridLines());
    const CDovoGridColors& colors = tree->GetColorTheme();
    // The expected colours are read from the system, so the test does not depend on the desktop's
    // colour scheme.
    EXPECT_EQ(colors.m_clrBackground, ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colors.m_SelColors.m_clrBackground, ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(colors.m_SelColors.m_clrText, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(colors.m_GroupColors.m_clrBackground, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(colors.m_GroupColors.m_clrText, ::GetSysColor(COLOR_BTNTEXT));
  }
}

// The tree opens the page's menu on a right-button release and on the menu
// key; the mouse's WM_CONTEXTMENU after the release opens nothing more.
TEST_F(RibbonCustomizeRibbonPageTest, TheRightTreeOpensThePagesMenuOnTheButtonAndTheKey) {
  MenuChooser chooser;
  CDovoContextMenuManager* previous = g_pContextMenuManager;
  g_pContextMenuManager = &chooser;
  Open();
  CDovoRibbonTreeCtrl& tree = m_page->GetRibbonTree();
  SelectRight(m_home);
  tree.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(chooser.m_shown, 1);
  CPoint screen(20, 20);
  // WM_RBUTTONUP carries client coordinates but WM_CONTEXTMENU screen ones, so the same point is
  // converted before it is sent again.
  tree.ClientToScreen(&screen);
  tree.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(chooser.m_shown, 1) << "the release has opened it already";
  // Windows reports the menu key with the position (-1, -1), which tells it from a mouse click;
  // this one has to open a second menu.
  tree.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()), MAKELPARAM(-1, -1));
  EXPECT_EQ(chooser.m_shown, 2);
  m_page->GetSourceTree().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(chooser.m_shown, 2) << "the left tree has none";
  g_pContextMenuManager = previous;
}

// The edits work on the bar and the working copy alone, without the page's
// windows.
TEST_F(RibbonCustomizeRibbonPageTest, TheEditsNeedNoWindows) {
  Page page(&m_ribbon);
  CDovoRibbonCategory* tab = page.NewTab(2, 0);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->IsVisible());
  CDovoRibbonPanel* group = tab->GetPanel(0);
  CDovoBaseRibbonElement* paste = m_home->GetPanel(0)->GetElement(0);
  ASSERT_EQ(paste->GetID(), kPaste);
  CDovoBaseRibbonElement* copy = page.AddCommandCopy(*paste, *group);
  ASSERT_NE(copy, nullptr);
  // A refused copy returns null and adds nothing, which keeps the record at two elements below.
  EXPECT_EQ(page.AddCommandCopy(*paste, *group), nullptr) << "a command once per group";
  EXPECT_NE(page.AddCommandCopy(*m_home->GetPanel(0)->GetElement(1), *group), nullptr);
  EXPECT_EQ(page.AddCommandCopy(*paste, *m_home->GetPanel(0)), nullptr) << "only a group the user made";
  // The working data's record mirrors the group's commands in order. Paste starts at 0, moves to 1
  // behind the second command, and its removal leaves one element.
  CDovoRibbonCustomPanel* record = page.GetWorkingData().FindCustomPanel(*group);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->m_arElements.size(), 2u);
  EXPECT_EQ(record->m_arElements[0].m_uiID, kPaste);
  page.MoveCommand(*copy, 1);
  EXPECT_EQ(record->m_arElements[1].m_uiID, kPaste);
  page.RemoveCommand(*copy);
  ASSERT_EQ(record->m_arElements.size(), 1u);
  // The command leaves the group itself at once, not only the record, unlike the groups and tabs
  // that are marked until the commit.
  EXPECT_EQ(group->GetCount(), 1) << "a command made here goes at once";

  const int homeIndex = page.GetWorkingData().GetCategoryIndex(*m_home);
  page.MoveTab(*m_home, 1, 0);
  EXPECT_EQ(page.GetWorkingData().GetCategoryIndex(*m_home), homeIndex + 1);
  EXPECT_TRUE(m_ribbon.GetCustomizationData().GetCategoryIndex(*m_home) != homeIndex + 1 || homeIndex + 1 == -1)
      << "the bar's own data waits for OK";

  CDovoRibbonPanel* zoom = m_view->GetPanel(0);
  page.RemoveGroup(*zoom);
  EXPECT_TRUE(page.GetWorkingData().IsPanelHidden(*zoom)) << "a designed group is hidden";
  EXPECT_FALSE(zoom->m_bPendingDelete);
  page.RemoveTab(*m_home);
  EXPECT_FALSE(m_home->m_bPendingDelete) << "a designed tab stays";
  page.RemoveTab(*tab);
  EXPECT_TRUE(tab->m_bPendingDelete);
  // There is no sheet to end the edits, so the test discards them: the new tab is already on the
  // ribbon.
  m_ribbon.CommitCustomizationChanges(FALSE);
}

// The ribbon is customized as it shows outside print preview; the frame
// around it stays open.
TEST_F(RibbonCustomizeRibbonPageTest, ThePageTakesTheRibbonOutOfPrintPreview) {
  m_ribbon.SetPrintPreviewMode(TRUE);
  ASSERT_TRUE(m_ribbon.IsPrintPreviewMode());
  // Building the page is enough to end print preview; no window is created.
  Page page(&m_ribbon);
  EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
  // Leaving the preview may post messages, so they are handled before the frame is checked.
  wintest::pumpPendingMessages();
  EXPECT_TRUE(::IsWindow(m_window));
}

TEST_F(RibbonCustomizeRibbonPageTest, ThePageShowsBothTrees) {
  Open();
  SelectRight(m_home->GetPanel(0));
  m_page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_sheet->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-customize-ribbon-page.png"));
  EXPECT_GT(m_page->GetSourceTree().GetRowCount(), 0);
}

}  // namespace
