/*
 * Checks the application menu's panel: the order of its elements, their layout, the command
 * search, recent files and sub-menus. Layout tests fill m_panel, the ribbon's own panel, and call
 * LayOut, which needs no open menu. The others fill it and then call Open, which shows the menu
 * and returns the copy of the panel inside it. Changes made to m_panel must therefore come before
 * Open, and what the open menu does is read from the copy. Tests that open the menu more than once
 * close it and pump the messages between passes.
 */
#include <afxadv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonMainPanelButton.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonRecentFilesList.h"
#include "ui/ribbon/CDovoRibbonSearchBox.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"

namespace ribbontest {
namespace {

constexpr UINT kDeleteId = 0x8102;
// First of eight consecutive IDs, 0x8110 to 0x8117, given to the items that overfill the results
// column.
constexpr UINT kFirstItemId = 0x8110;

// An element of a fixed size in every mode.
class SizedElement : public CDovoRibbonButton {
 public:
  // The text is the same for all of them, so tests tell these elements apart by ID or by place.
  SizedElement(UINT nID, CSize size) : CDovoRibbonButton(nID, L"Sized"), m_size(size) {}
  CSize GetRegularSize(CDC* /*pDC*/) override { return m_size; }
  CSize GetIntermediateSize(CDC* /*pDC*/) override { return m_size; }
  CSize GetCompactSize(CDC* /*pDC*/) override { return m_size; }

 private:
  CSize m_size;
};

// Update handlers that enable one command and disable every other.
class CommandsOwner : public CFrameWnd {
 public:
  explicit CommandsOwner(UINT enabled) : m_enabled(enabled) {}
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pExtra != nullptr) {
      // The answer for a command depends on its ID alone, so a test knows exactly which commands
      // are disabled. Returning TRUE ends the routing, and no other handler can change the state
      // afterwards.
      static_cast<CCmdUI*>(pExtra)->Enable(nID == m_enabled);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  // The test keeps it on its stack: a frame's own delete after its window
  // goes would free memory the heap never gave.
  void PostNcDestroy() override {}

 private:
  UINT m_enabled;
};

// The application menu of the docked ribbon, laid out on its own or opened
// from the application button.
class RibbonMainPanelTest : public DockedRibbonTest {
 public:
  // Finds the panel in the ribbon's main category and empties it, so that a test's indexes and
  // counts cover only what the test adds.
  void SetUp() override {
    DockedRibbonTest::SetUp();
    m_panel = dynamic_cast<CDovoRibbonMainPanel*>(m_ribbon.GetMainCategory()->GetPanel(0));
    ASSERT_NE(m_panel, nullptr);
    m_panel->RemoveAll();
  }
  // Lays out the ribbon's own panel with a DC of the ribbon window. The rectangles can then be
  // read from m_panel without a menu being shown.
  void LayOut() {
    CClientDC dc(&m_ribbon);
    m_panel->RecalcWidths(&dc, 32767);
  }
  // The panel the open menu shows, a copy of the ribbon's.
  CDovoRibbonMainPanel* Open() {
    // Each step that fails gives null, which is why the callers assert on the result before using
    // it. The pointer belongs to the open menu and must not be used once that is closed.
    if (!m_mainButton.ShowMainMenu()) return nullptr;
    auto* menu = dynamic_cast<CDovoRibbonPanelMenu*>(m_mainButton.m_pPopupMenu);
    if (menu == nullptr) return nullptr;
    // Lets the messages caused by opening run, so that the panel is returned in its settled state.
    wintest::pumpPendingMessages();
    return dynamic_cast<CDovoRibbonMainPanel*>(menu->GetRibbonBar()->GetPanel());
  }
  static std::vector<CString> ResultTexts(const CDovoRibbonMainPanel& panel) {
    std::vector<CString> texts;
    // Results stand at the end of the array, after the bottom row. With four elements and two
    // results, the loop reads indexes 2 and 3.
    for (int index = panel.GetCount() - panel.GetResultCount(); index < panel.GetCount(); ++index) {
      texts.push_back(panel.GetElement(index)->GetText());
    }
    return texts;
  }

  // Belongs to the ribbon's main category; the fixture only looks at it.
  CDovoRibbonMainPanel* m_panel = nullptr;
};

TEST_F(RibbonMainPanelTest, TheElementsKeepTheirPlacesInTheArray) {
  m_panel->Add(std::make_unique<SizedElement>(1, CSize(10, 10)));
  m_panel->AddToBottom(std::make_unique<SizedElement>(2, CSize(10, 10)));
  m_panel->AddToRight(std::make_unique<SizedElement>(3, CSize(10, 10)), 100);
  // Added after the bottom and right-hand elements, yet it must land at index 1, directly behind
  // the first command.
  m_panel->Add(std::make_unique<SizedElement>(4, CSize(10, 10)));
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 100);
  m_panel->AddToBottom(std::make_unique<SizedElement>(5, CSize(10, 10)));
  std::vector<UINT> ids;
  for (int index = 0; index < m_panel->GetCount(); ++index) ids.push_back(m_panel->GetElement(index)->GetID());
  // The 0 is the search box, which has no ID of its own here. It counts as part of the bottom row
  // and keeps the place it was added in, between 2 and 5.
  EXPECT_EQ(ids, (std::vector<UINT>{1, 4, 3, 2, 0, 5})) << "commands, the right-hand element, the bottom row";
  EXPECT_EQ(m_panel->GetCommandCount(), 2);
  EXPECT_EQ(m_panel->GetBottomCount(), 3);
  ASSERT_NE(m_panel->GetSearchBox(), nullptr);
  EXPECT_EQ(m_panel->GetSearchBox()->GetKeys(), CString(L"Q"));

  // The new element takes index 2 from element 3, so the number of elements stays at 6.
  m_panel->AddToRight(std::make_unique<SizedElement>(6, CSize(10, 10)), 100);
  EXPECT_EQ(m_panel->GetElement(2)->GetID(), 6U) << "a new right-hand element replaces the old one";
  EXPECT_EQ(m_panel->GetCount(), 6);
  // Turning the search off takes the box out of the array, so the bottom row and the whole panel
  // each lose one element.
  m_panel->EnableCommandSearch(FALSE, nullptr, nullptr, 0);
  EXPECT_EQ(m_panel->GetSearchBox(), nullptr);
  EXPECT_EQ(m_panel->GetBottomCount(), 2);
  EXPECT_EQ(m_panel->GetCount(), 5);
}

// mx 4 and my 2 are the panel's margins: the commands start at (4, 2) and
// their column, one pixel outside them, is 8 wider than the widest.
TEST_F(RibbonMainPanelTest, TheColumnsAndTheBottomRowTakeTheirPlaces) {
  // Needed for the case without bottom buttons: the panel then still keeps a strip one text line
  // high under the commands.
  const int textHeight = dovoGlobalData.m_textHeight;
  const struct {
    const char* what;
    CSize right;
    // The column is as wide as the larger of this and the element's own width: 200 against 150
    // gives 200, 100 against 150 gives 150.
    int rightWidth;
    std::vector<int> bottomWidths;
    // The widest command is 120, so the commands run from 4 to 4 + 120 + 8 = 132 and the column
    // from 3 to 133. Two commands of 30 reach down to 62 and the column to 63, unless a right-hand
    // element of 100 stretches it from 1 to 101.
    CRect commands;
    CRect rightRect;
    // Listed from the right end. The row ends 8 pixels before the panel's right edge, 340 - 8 =
    // 332, and a button is placed 3 pixels wider than its own width. Of the buttons of 90, three
    // fit, from 332 down to 45; a fourth would start at 45 - 4 - 93 = -52, so it opens the next
    // row.
    std::vector<CRect> bottom;
    // The right edge lies 7 pixels beyond the right-hand column and the bottom 2 pixels below the
    // last row: 333 + 7 = 340 and 123 + 2 = 125.
    CRect panel;
  } cases[] = {
      {"the right-hand column is never narrower than its element and the commands reach its height",
       CSize(200, 100),
       150,
       {50, 50, 50},
       CRect(3, 1, 133, 101),
       CRect(133, 2, 333, 100),
       {CRect(279, 103, 332, 123), CRect(222, 103, 275, 123), CRect(165, 103, 218, 123)},
       CRect(0, 0, 340, 125)},
      {"the right-hand column takes the width asked for when that is more",
       CSize(100, 40),
       150,
       {},
       CRect(3, 1, 133, 63),
       CRect(133, 2, 283, 62),
       {},
       CRect(0, 0, 290, 63 + textHeight + 2)},
      {"a narrow bottom row wraps, right-aligned, with 4 pixels between buttons",
       CSize(200, 100),
       150,
       {90, 90, 90, 90, 90},
       CRect(3, 1, 133, 101),
       CRect(133, 2, 333, 100),
       {CRect(239, 103, 332, 123), CRect(142, 103, 235, 123), CRect(45, 103, 138, 123), CRect(239, 123, 332, 143),
        CRect(142, 123, 235, 143)},
       CRect(0, 0, 340, 145)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one panel, so the elements of the case before have to go first.
    m_panel->RemoveAll();
    m_panel->Add(std::make_unique<SizedElement>(1, CSize(100, 30)));
    m_panel->Add(std::make_unique<SizedElement>(2, CSize(120, 30)));
    m_panel->AddToRight(std::make_unique<SizedElement>(3, c.right), c.rightWidth);
    for (size_t index = 0; index < c.bottomWidths.size(); ++index) {
      m_panel->AddToBottom(
          std::make_unique<SizedElement>(10 + static_cast<UINT>(index), CSize(c.bottomWidths[index], 20)));
    }
    LayOut();
    EXPECT_EQ(m_panel->GetElement(0)->GetRect(), CRect(4, 2, 132, 32)) << "each command as wide as the widest";
    EXPECT_EQ(m_panel->GetElement(1)->GetRect(), CRect(4, 32, 132, 62));
    EXPECT_EQ(m_panel->m_rectCommands, c.commands);
    EXPECT_EQ(m_panel->GetRightElement()->GetRect(), c.rightRect);
    EXPECT_EQ(m_panel->GetSeparatorX(), c.commands.right);
    for (size_t index = 0; index < c.bottom.size(); ++index) {
      // The last added stands at the right end.
      const int element = m_panel->GetCount() - 1 - static_cast<int>(index);
      // With three bottom buttons the panel has six elements, so index 0 reads element 5, the last
      // one added.
      EXPECT_EQ(m_panel->GetElement(element)->GetRect(), c.bottom[index]) << "bottom button " << index;
    }
    EXPECT_EQ(m_panel->GetRect(), c.panel);
    // A single width means the panel offers no narrower layouts to choose from.
    ASSERT_EQ(m_panel->GetWidths().size(), 1U);
    EXPECT_EQ(m_panel->GetWidths()[0], c.panel.Width());
  }
}

TEST_F(RibbonMainPanelTest, TheSearchBoxStandsUnderTheCommandsAndTheButtonsRightOfIt) {
  m_panel->Add(std::make_unique<SizedElement>(1, CSize(100, 30)));
  m_panel->AddToRight(std::make_unique<SizedElement>(3, CSize(200, 100)), 150);
  // The last number is the least width of the search. It is more than the 100 of the only command,
  // so it decides the width of the column.
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150);
  // As above, a button of 90 takes 93 pixels. Three of them with two gaps of 4 need 287, more than
  // the 200 of the right-hand column, so one has to move to another row instead of sliding under
  // the box.
  for (UINT id = 10; id < 13; ++id) m_panel->AddToBottom(std::make_unique<SizedElement>(id, CSize(90, 20)));
  LayOut();
  const CRect commands = m_panel->m_rectCommands;
  EXPECT_EQ(commands.Width(), 150 + 8 + 2) << "the search gives the commands their least width";
  const CRect box = m_panel->GetSearchBox()->GetRect();
  EXPECT_EQ(box.left, commands.left + 2);
  EXPECT_EQ(box.right, commands.right);
  EXPECT_EQ(box.top, commands.bottom + 2);
  const int last = m_panel->GetCount() - 1;
  EXPECT_EQ(m_panel->GetElement(last)->GetRect().right, m_panel->GetRect().right - 8);
  for (int index = last - 2; index <= last; ++index) {
    EXPECT_GE(m_panel->GetElement(index)->GetRect().left, commands.right - 2) << "buttons stay right of the box";
  }
  // Buttons are placed from the last one added backwards, so the one that wraps is the first
  // added, at last - 2. It starts its row at the right end again, level with the last one.
  EXPECT_GT(m_panel->GetElement(last - 2)->GetRect().top, m_panel->GetElement(last)->GetRect().top)
      << "the third button goes to a new row";
  EXPECT_EQ(m_panel->GetElement(last - 2)->GetRect().right, m_panel->GetElement(last)->GetRect().right);
}

// A look that names the margin of the application menu and hears for which category.
class MenuMarginLook : public wintest::RecordingLook {
 public:
  // Remembers the category it was asked about, so the test can see both that the question came and
  // for which menu.
  int GetRibbonMainPanelMargin(CDovoRibbonCategory* pCategory) override {
    m_asked = pCategory;
    return m_margin;
  }
  int m_margin = 2;
  CDovoRibbonCategory* m_asked = nullptr;
};

// The look's margin around the menu takes its room from the four pixels
// before the box, which never starts left of the commands.
TEST_F(RibbonMainPanelTest, TheSearchBoxStartsWhereTheLooksMarginLeavesIt) {
  m_panel->Add(std::make_unique<SizedElement>(1, CSize(100, 30)));
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150);
  // The indent is what the margin leaves of four pixels, and never below zero: 4 - 0 = 4, 4 - 2 =
  // 2, 4 - 4 = 0, and a margin of 6 also gives 0.
  const struct {
    int margin;
    int indent;
  } cases[] = {{0, 4}, {2, 2}, {4, 0}, {6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.margin);
    // A new look for each case, so m_asked starts at null and shows that this layout asked again.
    MenuMarginLook look;
    look.m_margin = c.margin;
    LayOut();
    EXPECT_EQ(m_ribbon.GetMainCategory(), look.m_asked);
    const CRect commands = m_panel->m_rectCommands;
    const CRect box = m_panel->GetSearchBox()->GetRect();
    EXPECT_EQ(box.left, commands.left + c.indent);
    // Only the left edge moves with the margin, so a larger margin makes the box wider.
    EXPECT_EQ(box.right, commands.right);
  }
}

// A look that names the layout mode of the application menu and hears for which category.
class MenuLayoutLook : public wintest::RecordingLook {
 public:
  int GetRibbonMainPanelLayout(CDovoRibbonCategory* pCategory) override {
    m_asked = pCategory;
    return 4;
  }
  CDovoRibbonCategory* m_asked = nullptr;
};

TEST_F(RibbonMainPanelTest, TheOpeningMenuTakesTheLooksLayoutMode) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"&Open..."));
  // Has to exist before the menu opens, because the layout mode is asked for during the opening.
  MenuLayoutLook look;
  CDovoRibbonMainPanel* shown = Open();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(look.m_asked, m_ribbon.GetMainCategory());
  // The mode is stored in the ribbon's own panel too, not just in the copy that is shown.
  EXPECT_EQ(m_panel->m_nLayoutMode, 4);
  EXPECT_EQ(shown->m_nLayoutMode, 4) << "the menu's copy keeps it";
  m_mainButton.ClosePopupMenu();
  wintest::pumpPendingMessages();
}

TEST_F(RibbonMainPanelTest, SearchingShowsMatchesFromTheSecondCharacterAndTheCommandsAtOne) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"Open"));
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150);
  // Joins the Paste button already on this panel, which gives the search two matches for \"te\".
  m_view->GetPanel(0)->Add(std::make_unique<CDovoRibbonButton>(kDeleteId, L"Delete"));
  CDovoRibbonMainPanel* shown = Open();
  ASSERT_NE(shown, nullptr);
  // An element of the open menu's copy. It stays in the array during a search and only its
  // rectangle is emptied, so the pointer can be used throughout.
  CDovoBaseRibbonElement* open = shown->GetElement(0);
  ASSERT_FALSE(open->GetRect().IsRectEmpty());

  shown->OnSearch(L"t");
  EXPECT_FALSE(shown->IsShowingResults());
  EXPECT_EQ(shown->GetResultCount(), 0);
  EXPECT_FALSE(open->GetRect().IsRectEmpty()) << "one character keeps the commands";

  // Both names hold these letters, \"Paste\" at its end and \"Delete\" in its middle, so a match
  // need not start a word. The command \"Open\" does not hold them.
  shown->OnSearch(L"te");
  EXPECT_TRUE(shown->IsShowingResults());
  EXPECT_EQ(ResultTexts(*shown), (std::vector<CString>{L"Paste", L"Delete"}));
  EXPECT_TRUE(open->GetRect().IsRectEmpty()) << "the results take the commands' place";
  // The two results are the last elements, so the first of them is at the count minus 2.
  CDovoBaseRibbonElement* first = shown->GetElement(shown->GetCount() - 2);
  EXPECT_TRUE(first->m_bIsSearchResult);
  // A result is a separate element that points back to the button on the ribbon it stands for.
  EXPECT_EQ(first->GetOriginal(), m_paste);
  EXPECT_EQ(shown->GetHighlighted(), first);
  EXPECT_TRUE(first->IsFocused());
  EXPECT_FALSE(first->GetRect().IsRectEmpty());
  EXPECT_EQ(first->GetRect().right, shown->m_rectCommands.right);

  // The count would be 4 if the results of the search before were kept.
  shown->OnSearch(L"tE");
  EXPECT_EQ(shown->GetResultCount(), 2) << "a new search replaces the results, and case does not count";

  shown->OnSearch(L"t");
  EXPECT_EQ(shown->GetResultCount(), 0);
  // The results have left the array and are not merely hidden.
  EXPECT_EQ(shown->GetCount(), 2) << "the command and the search box";
  EXPECT_FALSE(open->GetRect().IsRectEmpty()) << "back to one character, the commands return";
}

TEST_F(RibbonMainPanelTest, TypingInTheSearchBoxSearches) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"Open"));
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150);
  CDovoRibbonMainPanel* shown = Open();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->GetSearchBox(), nullptr);
  CDovoRibbonSearchBox* box = shown->GetSearchBox();
  ASSERT_NE(box->GetEditCtrl(), nullptr);
  // Setting the text of the edit control raises the same change notification as typing, so the
  // search runs without a direct call to OnSearch.
  box->GetEditCtrl()->SetWindowText(L"Pas");
  wintest::pumpPendingMessages();
  EXPECT_EQ(ResultTexts(*shown), (std::vector<CString>{L"Paste"}));
}

TEST_F(RibbonMainPanelTest, WithTheHideFlagDisabledCommandsAreNeverFound) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"Open"));
  m_view->GetPanel(0)->Add(std::make_unique<CDovoRibbonButton>(kDeleteId, L"Delete"));
  CommandsOwner owner(kPasteId);
  ASSERT_TRUE(owner.Create(nullptr, L"Commands"));
  // The ribbon's owner answers whether a command is enabled. With this one, Paste is enabled and
  // Delete is not.
  m_ribbon.SetOwner(&owner);
  for (const BOOL hide : {FALSE, TRUE}) {
    SCOPED_TRACE(hide ? "hiding disabled commands" : "showing every command");
    // The hide flag is given along with the search, so the search is set up again in each pass,
    // before the menu copies the panel.
    m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150, hide);
    CDovoRibbonMainPanel* shown = Open();
    ASSERT_NE(shown, nullptr);
    shown->OnSearch(L"te");
    const std::vector<CString> expected =
        hide ? std::vector<CString>{L"Paste"} : std::vector<CString>{L"Paste", L"Delete"};
    EXPECT_EQ(ResultTexts(*shown), expected);
    // Closes this pass's menu so that the next Open shows a new copy, made with the new flag.
    m_mainButton.ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
  // The ribbon gets its frame back before the owner's window is destroyed, since the owner lives
  // on this test's stack and the ribbon outlives it.
  m_ribbon.SetOwner(m_frame);
  owner.DestroyWindow();
}

TEST_F(RibbonMainPanelTest, ResultsThatDoNotFitTheColumnAreHidden) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"Open"));
  // The height of 70 sets the height of the commands column, which leaves too little room for
  // eight results.
  m_panel->AddToRight(std::make_unique<SizedElement>(3, CSize(100, 70)), 100);
  m_panel->EnableCommandSearch(TRUE, L"Search", L"Q", 150);
  for (UINT index = 0; index < 8; ++index) {
    m_view->GetPanel(0)->Add(std::make_unique<CDovoRibbonButton>(kFirstItemId + index, L"Item"));
  }
  CDovoRibbonMainPanel* shown = Open();
  ASSERT_NE(shown, nullptr);
  shown->OnSearch(L"it");
  ASSERT_EQ(shown->GetResultCount(), 8) << "every match is a result";
  int hidden = 0;
  for (int index = shown->GetCount() - 8; index < shown->GetCount(); ++index) {
    const CRect rect = shown->GetElement(index)->GetRect();
    if (rect.IsRectEmpty()) {
      ++hidden;
    } else {
      // Results are laid out in order, so once one is hidden no later one may be visible.
      EXPECT_EQ(hidden, 0) << "only the last ones are hidden";
      EXPECT_LE(rect.bottom, shown->m_rectCommands.bottom);
    }
  }
  // At least one must be hidden and at least one shown; how many fit depends on the height of a
  // result, so no exact number is asked for.
  EXPECT_GT(hidden, 0);
  EXPECT_LT(hidden, 8);
}

TEST_F(RibbonMainPanelTest, TheOpenMenusDigitKeysOpenTheRecentFiles) {
  CRecentFileList recent(0, _T("Recent File List"), _T("File%d"), 4);
  ASSERT_TRUE(AfxGetApp()->WriteProfileString(_T("Recent File List"), _T("File1"), L"C:\\Mail\\a.mbox"));
  ASSERT_TRUE(AfxGetApp()->WriteProfileString(_T("Recent File List"), _T("File2"), L"C:\\Mail\\b.mbox"));
  // Fills the list from the two profile entries written above; the entry names come from the
  // File%d pattern and count from 1.
  recent.ReadList();
  CRecentFileList* saved = AfxGetApp()->m_pRecentFileList;
  // The application would delete the list it points to, and this one is on the stack, so the saved
  // pointer has to be put back before the test ends.
  AfxGetApp()->m_pRecentFileList = &recent;
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"&Open..."));
  m_panel->AddRecentFilesList(L"Recent");
  ASSERT_NE(Open(), nullptr);
  // The digit goes to the menu window as a key press. File 1 has the command 0xE110, the first of
  // MFC's recent file IDs, so the key 2 gives 0xE111.
  m_mainButton.m_pPopupMenu->SendMessage(WM_KEYDOWN, '2');
  EXPECT_EQ(Commands(), (std::vector<UINT>{0xE111})) << "the second file's command";
  AfxGetApp()->m_pRecentFileList = saved;
}

// What a person would see: commands, recent files with pins, the search
// box and two buttons at the bottom.
TEST_F(RibbonMainPanelTest, TheOpenMenuIsSavedAsAPicture) {
  const std::vector<CString> files = {L"C:\\Mail\\Inbox.mbox", L"C:\\Mail\\Archive 2019.pst", L"D:\\old\\sent.eml"};
  CRecentFileList recent(0, _T("Recent File List"), _T("File%d"), 4);
  for (size_t index = 0; index < files.size(); ++index) {
    CString entry;
    // The entries count from 1, so the file at index 0 is written as File1.
    entry.Format(_T("File%d"), static_cast<int>(index) + 1);
    ASSERT_TRUE(AfxGetApp()->WriteProfileString(_T("Recent File List"), entry, files[index]));
  }
  recent.ReadList();
  CRecentFileList* saved = AfxGetApp()->m_pRecentFileList;
  AfxGetApp()->m_pRecentFileList = &recent;
  // Pins the second file before the menu opens. In the list it is then shown once, as pinned, and
  // not again among the recent ones: 1 caption + 1 pinned + 2 others = 4.
  m_application.m_workspace->PinPath(TRUE, files[1], TRUE);

  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"&Open..."));
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8302, L"&Save As..."));
  m_panel->Add(std::make_unique<CDovoRibbonSeparator>(TRUE));
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8303, L"&Print"));
  m_panel->AddRecentFilesList(L"Recent Mailboxes", 300, TRUE);
  m_panel->EnableCommandSearch(TRUE, L"Search commands", L"Q", 150);
  m_panel->AddToBottom(std::make_unique<CDovoRibbonMainPanelButton>(0x8304, L"Options"));
  m_panel->AddToBottom(std::make_unique<CDovoRibbonMainPanelButton>(0x8305, L"E&xit"));
  CDovoRibbonMainPanel* shown = Open();
  ASSERT_NE(shown, nullptr);
  auto* list = dynamic_cast<CDovoRibbonRecentFilesList*>(shown->GetRightElement());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 4) << "the caption, the pinned file and two other recent ones";
  CWnd* popup = m_mainButton.m_pPopupMenu;
  // Paints the window and its children at once, because the capture that follows would otherwise
  // catch areas still waiting to be painted.
  popup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  const wintest::MemoryCanvas picture = wintest::captureWindow(popup->GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(picture, std::string(TEST_OUTPUT_DIR "/ribbon-application-menu.png")));
  AfxGetApp()->m_pRecentFileList = saved;
}

// The application button drawn over the menu's top: its commands start
// below the button's middle, or in the scenic look below the tab row's top.
TEST_F(RibbonMainPanelTest, TheOpenMenuLeavesTheButtonItsPlaceInEitherLook) {
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"&Open..."));
  m_panel->Add(std::make_unique<CDovoRibbonButton>(0x8302, L"&Save As..."));
  m_panel->AddToBottom(std::make_unique<CDovoRibbonMainPanelButton>(0x8305, L"E&xit"));
  for (const BOOL scenic : {FALSE, TRUE}) {
    SCOPED_TRACE(scenic ? "scenic" : "not scenic");
    m_ribbon.SetScenicLook(scenic);
    CDovoRibbonMainPanel* shown = Open();
    ASSERT_NE(shown, nullptr);
    // The room left for the button at the top of the menu. A button 40 high, for example, gives 40
    // / 2 - 2 = 18 in the ordinary look; in the scenic look the tab row's height decides instead.
    const int offset = scenic ? m_ribbon.GetTabsHeight() - 1 : m_mainButton.GetRect().Height() / 2 - 2;
    EXPECT_EQ(shown->GetElement(0)->GetRect().top - shown->GetRect().top, offset + shown->m_nYMargin);
    // The column lies one pixel outside its commands, so its top is one pixel higher than that of
    // the first command.
    EXPECT_EQ(shown->m_rectCommands.top - shown->GetRect().top, offset + shown->m_nYMargin - 1);
    CWnd* popup = m_mainButton.m_pPopupMenu;
    popup->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    const wintest::MemoryCanvas picture = wintest::captureWindow(popup->GetSafeHwnd());
    // The look is part of the file name, so the second pass does not overwrite the first one's
    // picture.
    const std::string name = scenic ? "scenic" : "plain";
    EXPECT_TRUE(wintest::savePng(picture, std::string(TEST_OUTPUT_DIR "/ribbon-application-menu-") + name + ".png"));
    m_mainButton.ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

// A command's sub-menu opens over the right-hand column, at least as wide
// as it, without the classic image column; without that column it opens
// beside the command, and still without the image column.
TEST_F(RibbonMainPanelTest, ACommandsSubMenuOpensOverTheRightHandColumn) {
  for (const BOOL withRight : {TRUE, FALSE}) {
    SCOPED_TRACE(withRight ? "with a right-hand column" : "without one");
    // Both passes use the same panel; without this, the second would still have the right-hand
    // column of the first.
    m_panel->RemoveAll();
    auto saveAs = std::make_unique<CDovoRibbonButton>(0x8302, L"&Save As...");
    saveAs->AddSubItem(std::make_unique<CDovoRibbonButton>(0x8306, L"Mailbox"));
    saveAs->AddSubItem(std::make_unique<CDovoRibbonButton>(0x8307, L"Folder"));
    m_panel->Add(std::move(saveAs));
    if (withRight) m_panel->AddToRight(std::make_unique<SizedElement>(3, CSize(200, 160)), 200);
    CDovoRibbonMainPanel* shown = Open();
    ASSERT_NE(shown, nullptr);
    CDovoBaseRibbonElement* command = shown->GetElement(0);
    ASSERT_TRUE(command->HasMenu());
    ASSERT_TRUE(command->OnShowPopupMenu());
    auto* subMenu = dynamic_cast<CDovoRibbonPanelMenu*>(command->m_pPopupMenu);
    ASSERT_NE(subMenu, nullptr);
    EXPECT_FALSE(subMenu->GetRibbonBar()->m_bHasImageColumn);
    // Without a right-hand column the sub-menu is placed by the command itself. With one,
    // GetMenuRect replaces this rectangle by the area the sub-menu is to cover.
    CRect expected = command->GetRect();
    if (withRight) {
      ASSERT_TRUE(shown->GetMenuRect(expected));
      CRect window;
      subMenu->GetRibbonBar()->GetWindowRect(window);
      EXPECT_GE(window.Width(), expected.Width()) << "as wide as the column";
    }
    CWnd* popup = m_mainButton.m_pPopupMenu->GetMenuBar();
    // Element rectangles are relative to the menu bar window, while the sub-menu's starting point
    // is in screen coordinates.
    popup->ClientToScreen(&expected);
    // Over the column the sub-menu starts at the column's top left corner; without it, at the
    // command's top right corner, so that it opens beside the command.
    const CPoint at = withRight ? expected.TopLeft() : CPoint(expected.right, expected.top);
    EXPECT_EQ(at, subMenu->m_ptInitialLocation);
    // The sub-menu hangs on an element of the open menu, so it is closed before the menu that
    // holds that element.
    command->ClosePopupMenu();
    m_mainButton.ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

}  // namespace
}  // namespace ribbontest
