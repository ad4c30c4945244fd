/*
 * Tests a page for changing keyboard shortcuts, from picking a command to the accelerator table
 * that ends up on the frame or document template. The fixture builds a frame with two shortcuts,
 * makes it the main window, creates the keyboard manager and shows the page in a modeless sheet.
 * The helpers work on m_shownPage: they select an item, then send the notification a user's choice
 * would cause. Changes are judged by the installed table, read with Entries(), and by the page's
 * own lists. TearDown() closes the sheet before the page, the manager and the frame go.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoKeyboardPage.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

using customizetest::CustomizePageHost;

constexpr WORD kOpen = 34001;
constexpr WORD kSaveAs = 34002;
constexpr WORD kRecent = 34003;
// Resource id of an accelerator table with a single entry, which gives Recent a key with N, as the
// reset test expects.
constexpr UINT kResetTable = 34100;

// Counts the keyboard resets it is told of.
class ResetNotedFrame : public CDovoFrameWnd {
 public:
  int m_resets = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The message is counted and still passed on, so the frame behaves as usual.
    if (message == DOVO_WM_RESETKEYBOARD) ++m_resets;
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

std::vector<ACCEL> Entries(HACCEL table) {
  // With no buffer the call returns the number of entries, which sizes the vector for the second
  // call. A null table gives an empty list.
  const int count = table != nullptr ? ::CopyAcceleratorTableW(table, nullptr, 0) : 0;
  std::vector<ACCEL> entries(static_cast<size_t>(count));
  if (count > 0) ::CopyAcceleratorTableW(table, entries.data(), count);
  return entries;
}

// Finds the first entry for the key that has Ctrl among its modifiers, or null. The result points
// into the caller's vector and is good only as long as that vector lives.
const ACCEL* Find(const std::vector<ACCEL>& entries, BYTE ctrlKey) {
  for (const ACCEL& entry : entries)
    if (entry.key == ctrlKey && (entry.fVirt & FCONTROL) != 0) return &entry;
  return nullptr;
}

// The page in a Customize sheet over a main frame whose table gives Ctrl+O
// to Open and Ctrl+S to Save As; Recent
// has no key.
class KeyboardPageTest : public testing::Test {
 protected:
  void SetUp() override {
    // MFC allows one application object, so one is made here only if the test program has none.
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"KeyboardPageTest");
    // An MFC frame deletes itself when its window is destroyed. TearDown() therefore works from
    // the saved handle and does not touch this pointer.
    m_frame = new ResetNotedFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 680, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', kOpen}, {FVIRTKEY | FCONTROL, 'S', kSaveAs}};
    m_frame->m_hAccelTable = ::CreateAcceleratorTableW(keys, 2);
    CWinApp* app = AfxGetApp();
    m_savedMainWnd = app->m_pMainWnd;
    // The manager needs the main window to install a table; the test of a refused table clears
    // this pointer to make it fail.
    app->m_pMainWnd = m_frame;
    m_manager = std::make_unique<CDovoKeyboardManager>();

    m_page = std::make_unique<CDovoKeyboardPage>(m_frame, FALSE);
    Show(*m_page);
  }
  void TearDown() override {
    // The sheet still refers to the page, so its window goes and the pending messages are handled
    // before the page is deleted.
    CloseSheet();
    m_page.reset();
    m_manager.reset();
    // A static setting that the test of captured keys leaves at FALSE.
    CDovoKeyboardManager::s_allowReassign = TRUE;
    AfxGetApp()->m_pMainWnd = m_savedMainWnd;
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    m_ownApp.reset();
  }

  static void AddCommands(CDovoToolbarCustomize& sheet) {
    sheet.AddButton(L"File", CDovoToolbarButton(kOpen, -1, L"Open"));
    sheet.AddButton(L"File", CDovoToolbarButton(kSaveAs, -1, L"Save As"));
    sheet.AddButton(L"File", CDovoToolbarButton(kRecent, -1, L"Recent"));
  }
  // The page, on the File category, in a sheet of its own.
  void Show(CDovoKeyboardPage& page) {
    // This also clears m_shownPage, so the new page is noted after it.
    CloseSheet();
    m_shownPage = &page;
    auto* sheet = new CDovoToolbarCustomize(m_frame, FALSE, 0);
    page.SetAllCommandsCategory(L"All Commands");
    AddCommands(*sheet);
    // The test's page stands in for the one the sheet makes for a frame with keys.
    for (int index = sheet->GetPageCount() - 1; index >= 0; --index) {
      if (dynamic_cast<CDovoKeyboardPage*>(sheet->GetPage(index)) != nullptr) sheet->RemovePage(index);
    }
    sheet->AddPage(&page);
    // The cast reaches the base class's Create(), which takes a parent; Reopen() uses the sheet's
    // own, which takes no arguments.
    ASSERT_TRUE(static_cast<CPropertySheet*>(sheet)->Create(m_frame));
    m_sheetHandle = sheet->GetSafeHwnd();
    // A property page gets its window when it is first activated, so the controls cannot be used
    // before this.
    sheet->SetActivePage(&page);
    ASSERT_NE(page.GetSafeHwnd(), nullptr);
    ChooseCategory(L"File");
  }
  void CloseSheet() {
    // IsWindow() is false for a null or already destroyed handle, so closing twice does no harm.
    if (::IsWindow(m_sheetHandle)) ::DestroyWindow(m_sheetHandle);
    wintest::pumpPendingMessages();
    m_shownPage = nullptr;
  }
  // Closes the sheet and opens it again as the application does; its
  // Keyboard page, shown, or null when it has none.
  CDovoKeyboardPage* Reopen() {
    CloseSheet();
    auto* sheet = new CDovoToolbarCustomize(m_frame, FALSE, 0);
    AddCommands(*sheet);
    // Here the sheet decides for itself whether to add a keyboard page, which is what the callers
    // want to learn. No category is chosen yet, unlike after Show().
    EXPECT_TRUE(sheet->Create());
    m_sheetHandle = sheet->GetSafeHwnd();
    for (int index = 0; index < sheet->GetPageCount(); ++index) {
      if (auto* page = dynamic_cast<CDovoKeyboardPage*>(sheet->GetPage(index))) {
        sheet->SetActivePage(page);
        m_shownPage = page;
      }
    }
    return m_shownPage;
  }
  CListBox& List(UINT id) { return *static_cast<CListBox*>(m_shownPage->GetDlgItem(static_cast<int>(id))); }
  std::wstring Text(UINT id) {
    CString text;
    m_shownPage->GetDlgItemText(static_cast<int>(id), text);
    return text.GetString();
  }
  BOOL Enabled(UINT id) { return m_shownPage->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }
  BOOL Visible(UINT id) { return m_shownPage->GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
  void ChooseCategory(const wchar_t* name) {
    auto* categories = static_cast<CComboBox*>(m_shownPage->GetDlgItem(CDovoKeyboardPage::kCategory));
    ASSERT_NE(categories->SelectString(-1, name), CB_ERR);
    // Selecting by code sends no CBN_SELCHANGE, so the page would not notice without this. The
    // same holds for the list boxes below.
    CustomizePageHost::Notify(*m_shownPage, CDovoKeyboardPage::kCategory, CBN_SELCHANGE);
  }
  void ChooseCommand(const wchar_t* name) {
    // SelectString() looks for an item that begins with the text, so the names used here must not
    // be prefixes of one another.
    ASSERT_NE(List(CDovoKeyboardPage::kCommands).SelectString(-1, name), LB_ERR);
    CustomizePageHost::Notify(*m_shownPage, CDovoKeyboardPage::kCommands, LBN_SELCHANGE);
  }
  void ChooseKey(int item) {
    List(CDovoKeyboardPage::kCurrentKeys).SetCurSel(item);
    CustomizePageHost::Notify(*m_shownPage, CDovoKeyboardPage::kCurrentKeys, LBN_SELCHANGE);
  }
  // Ctrl and the key, typed into the key edit as the dialog's loop hands
  // the keys over.
  // Extra bits outside the key's own make no other key.
  void TypeCtrlKey(WPARAM key, BYTE extraBits = 0) {
    CKeyAssign& edit = m_shownPage->GetKeyAssign();
    edit.ResetKey();
    // The release of Tab comes first because the edit may swallow the first key message it gets;
    // Ctrl would be lost otherwise.
    for (const auto& step :
         {std::make_pair(UINT{WM_KEYUP}, WPARAM{VK_TAB}), std::make_pair(UINT{WM_KEYDOWN}, WPARAM{VK_CONTROL}),
          std::make_pair(UINT{WM_KEYDOWN}, key)}) {
      MSG msg = {edit.GetSafeHwnd(), step.first, step.second, 0, 0, {0, 0}};
      edit.PreTranslateMessage(&msg);
    }
    ASSERT_TRUE(edit.IsKeyDefined());
    if (extraBits == 0) return;
    // GetAccel() gives access to the edit's own entry, so the bits go in directly and the
    // notification below makes the page look at it again.
    edit.GetAccel().fVirt |= extraBits;
    CustomizePageHost::Notify(*m_shownPage, CDovoKeyboardPage::kNewKey, EN_UPDATE);
  }
  void Click(UINT id) { CustomizePageHost::Notify(*m_shownPage, id, BN_CLICKED); }
  std::vector<std::wstring> CurrentKeys() {
    std::vector<std::wstring> keys;
    CListBox& list = List(CDovoKeyboardPage::kCurrentKeys);
    for (int item = 0; item < list.GetCount(); ++item) {
      CString text;
      list.GetText(item, text);
      keys.emplace_back(text.GetString());
    }
    return keys;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  ResetNotedFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  HWND m_sheetHandle = nullptr;
  CWnd* m_savedMainWnd = nullptr;
  std::unique_ptr<CDovoKeyboardManager> m_manager;
  std::unique_ptr<CDovoKeyboardPage> m_page;
  // The page the helpers work on.
  CDovoKeyboardPage* m_shownPage = nullptr;
};

TEST_F(KeyboardPageTest, ChosenCommandShowsItsKeysAndPrompt) {
  ChooseCommand(L"Open");
  ASSERT_EQ(CurrentKeys().size(), 1u);
  // The part before the plus sign is spelt by the keyboard layout, which this fixture does not
  // fix, so only the end is compared.
  EXPECT_NE(CurrentKeys()[0].find(L"+O"), std::wstring::npos);
  EXPECT_EQ(Text(CDovoKeyboardPage::kDescription), L"Opens a mailbox");
  EXPECT_TRUE(Enabled(CDovoKeyboardPage::kNewKey));
  EXPECT_FALSE(Enabled(CDovoKeyboardPage::kRemove)) << "no key chosen yet";
  // Remove works on the key selected in the list, so it stays disabled until there is one.
  ChooseKey(0);
  EXPECT_TRUE(Enabled(CDovoKeyboardPage::kRemove));
  ChooseCommand(L"Recent");
  EXPECT_TRUE(CurrentKeys().empty());
}

// What a captured key shows, and whether it may be assigned to Open.
TEST_F(KeyboardPageTest, CapturedKeyShowsWhoHasIt) {
  // All rows run with Open chosen. A key of another command may be taken over only while
  // reassigning is allowed, a free key may be assigned either way, and the command's own key
  // offers nothing to assign. FNOINVERT is no modifier, so Ctrl+S with it still counts as Save
  // As's key.
  const struct {
    const char* name;
    WPARAM key;
    BYTE extraBits;
    BOOL allowReassign;
    const wchar_t* assignedTo;
    BOOL assignable;
  } cases[] = {
      {"another command's key", 'S', 0, TRUE, L"Save As", TRUE},
      {"another command's key with a bit besides its own", 'S', FNOINVERT, TRUE, L"Save As", TRUE},
      {"another command's key, moving refused", 'S', 0, FALSE, L"Save As", FALSE},
      {"the command's own key", 'O', 0, TRUE, L"Open", FALSE},
      {"a free key", 'K', 0, TRUE, L"[Unassigned]", TRUE},
      {"a free key, moving refused", 'K', 0, FALSE, L"[Unassigned]", TRUE},
  };
  ChooseCommand(L"Open");
  EXPECT_FALSE(Visible(CDovoKeyboardPage::kAssignedToLabel)) << "nothing captured yet";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before typing, because the page decides on the Assign button when the key is captured.
    CDovoKeyboardManager::s_allowReassign = c.allowReassign;
    TypeCtrlKey(c.key, c.extraBits);
    EXPECT_EQ(Text(CDovoKeyboardPage::kAssignedTo), c.assignedTo);
    EXPECT_TRUE(Visible(CDovoKeyboardPage::kAssignedToLabel));
    EXPECT_EQ(Enabled(CDovoKeyboardPage::kAssign), c.assignable);
  }
}

TEST_F(KeyboardPageTest, AssigningAnotherCommandsKeyMovesIt) {
  ChooseCommand(L"Open");
  TypeCtrlKey('S');
  Click(CDovoKeyboardPage::kAssign);
  const std::vector<ACCEL> installed = Entries(m_frame->m_hAccelTable);
  // Before, O belonged to Open and S to Save As; now both belong to Open, so the table still has 2
  // entries while Open lists 2 keys and Save As none.
  ASSERT_EQ(installed.size(), 2u) << "the entry changes hands, none is added";
  ASSERT_NE(Find(installed, 'S'), nullptr);
  EXPECT_EQ(Find(installed, 'S')->cmd, kOpen);
  EXPECT_EQ(CurrentKeys().size(), 2u);
  EXPECT_EQ(m_shownPage->GetKeyAssign().IsKeyDefined(), FALSE) << "the edit is ready for the next key";
  ChooseCommand(L"Save As");
  EXPECT_TRUE(CurrentKeys().empty());
}

TEST_F(KeyboardPageTest, AssigningAFreeKeyAppendsIt) {
  ChooseCommand(L"Recent");
  TypeCtrlKey('K');
  Click(CDovoKeyboardPage::kAssign);
  const std::vector<ACCEL> installed = Entries(m_frame->m_hAccelTable);
  ASSERT_EQ(installed.size(), 3u);
  ASSERT_NE(Find(installed, 'K'), nullptr);
  EXPECT_EQ(Find(installed, 'K')->cmd, kRecent);
  // The two old entries are kept beside the new one, which makes 3.
  EXPECT_EQ(Find(installed, 'O')->cmd, kOpen);
  ASSERT_EQ(CurrentKeys().size(), 1u);
  EXPECT_NE(CurrentKeys()[0].find(L"+K"), std::wstring::npos);
}

// A table the keyboard manager could not install leaves the keys as they
// were, on screen and in the page's copy, and the user learns of it.
TEST_F(KeyboardPageTest, RefusedTableRollsTheWorkingCopyBack) {
  HACCEL before = m_frame->m_hAccelTable;
  // Without a main window the manager cannot install a table. TearDown() puts the saved pointer
  // back.
  AfxGetApp()->m_pMainWnd = nullptr;
  wintest::MessageBoxHook boxes(IDOK);
  ChooseCommand(L"Recent");
  TypeCtrlKey('K');
  Click(CDovoKeyboardPage::kAssign);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"Can't change the keyboard shortcuts!");
  EXPECT_EQ(m_frame->m_hAccelTable, before);
  EXPECT_EQ(Entries(m_frame->m_hAccelTable).size(), 2u);
  EXPECT_TRUE(CurrentKeys().empty()) << "the key is not shown as assigned";
  EXPECT_TRUE(m_shownPage->GetKeyAssign().IsKeyDefined()) << "the captured key stays for another try";

  // Removing a key fails in the same way, so it brings the second message box and leaves Ctrl+O in
  // the list.
  ChooseCommand(L"Open");
  ChooseKey(0);
  Click(CDovoKeyboardPage::kRemove);
  EXPECT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(CurrentKeys().size(), 1u) << "the key was not removed";
  // Typing the same key again asks the page's working copy who has it; an entry left over from the
  // failed attempt would name Recent.
  TypeCtrlKey('K');
  EXPECT_EQ(Text(CDovoKeyboardPage::kAssignedTo), L"[Unassigned]") << "the refused entry is gone from the copy";
}

TEST_F(KeyboardPageTest, RemovingTheLastKeyInstallsAnEmptyTable) {
  wintest::MessageBoxHook boxes(IDOK);
  ChooseCommand(L"Open");
  ChooseKey(0);
  Click(CDovoKeyboardPage::kRemove);
  EXPECT_TRUE(CurrentKeys().empty());
  const std::vector<ACCEL> installed = Entries(m_frame->m_hAccelTable);
  ASSERT_EQ(installed.size(), 1u);
  EXPECT_EQ(installed[0].cmd, kSaveAs);

  ChooseCommand(L"Save As");
  ChooseKey(0);
  Click(CDovoKeyboardPage::kRemove);
  // Windows makes no accelerator table with zero entries, so having no keys is expressed by a null
  // handle.
  EXPECT_EQ(m_frame->m_hAccelTable, nullptr) << "no keys at all";
  EXPECT_TRUE(boxes.calls().empty());

  // From the null handle the page has to build a table anew rather than extend one.
  ChooseCommand(L"Recent");
  TypeCtrlKey('K');
  Click(CDovoKeyboardPage::kAssign);
  ASSERT_EQ(Entries(m_frame->m_hAccelTable).size(), 1u) << "an empty table takes a first key";
}

// A frame from its resources whose keys were all removed has no table, yet
// the user must be able to give it keys again.
TEST_F(KeyboardPageTest, AFrameWhoseKeysWereAllRemovedKeepsThePage) {
  // MFC keeps a frame's resource id in m_nIDHelp. Through it the sheet can tell that the frame has
  // keys of its own even when its table is gone.
  m_frame->m_nIDHelp = kResetTable;
  wintest::MessageBoxHook boxes(IDOK);
  for (const wchar_t* command : {L"Open", L"Save As"}) {
    ChooseCommand(command);
    ChooseKey(0);
    Click(CDovoKeyboardPage::kRemove);
  }
  ASSERT_EQ(m_frame->m_hAccelTable, nullptr);

  // From here on the helpers work on the page the sheet made itself, not on m_page.
  ASSERT_NE(Reopen(), nullptr) << "the sheet offers the page again";
  auto* viewTypes = static_cast<CComboBox*>(m_shownPage->GetDlgItem(CDovoKeyboardPage::kViewType));
  ASSERT_EQ(viewTypes->GetCount(), 1);
  // An item stands for a document template by its pointer, as the next test shows, and 0 stands
  // for the frame.
  EXPECT_EQ(viewTypes->GetItemData(0), DWORD_PTR{0}) << "the frame's own table";
  ChooseCategory(L"File");
  ChooseCommand(L"Recent");
  TypeCtrlKey('K');
  Click(CDovoKeyboardPage::kAssign);
  const std::vector<ACCEL> installed = Entries(m_frame->m_hAccelTable);
  ASSERT_EQ(installed.size(), 1u) << "a table is installed again";
  EXPECT_EQ(installed[0].cmd, kRecent);
  EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(KeyboardPageTest, ATemplateWhoseKeysWereAllRemovedIsStillOffered) {
  CWinApp* app = AfxGetApp();
  CDocManager* savedDocuments = app->m_pDocManager;
  CDocManager documents;
  // Its resource gives the template a table, which the user emptied.
  auto* docTemplate =
      new CMultiDocTemplate(kResetTable, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
  // Adding the template makes MFC load its resources, the accelerator table among them, so the
  // handle can be checked right after. The manager then owns the template and deletes it.
  documents.AddDocTemplate(docTemplate);
  ASSERT_NE(docTemplate->m_hAccelTable, nullptr);
  CDovoKeyboardManager::UpdateAccelTable(docTemplate, nullptr, 0);
  // The application's document manager is swapped before the page is built and shown, so that the
  // page lists this template.
  app->m_pDocManager = &documents;
  // TRUE has the page list document templates as well; the fixture's own page is made with FALSE.
  CDovoKeyboardPage page(m_frame, TRUE);
  Show(page);
  auto* viewTypes = static_cast<CComboBox*>(page.GetDlgItem(CDovoKeyboardPage::kViewType));
  int templateItem = CB_ERR;
  for (int item = 0; item < viewTypes->GetCount(); ++item) {
    if (viewTypes->GetItemData(item) == reinterpret_cast<DWORD_PTR>(docTemplate)) templateItem = item;
  }
  const int count = viewTypes->GetCount();
  // If the template is missing, the steps are skipped and the checks at the end report it, after
  // everything has been put back.
  if (templateItem != CB_ERR) {
    viewTypes->SetCurSel(templateItem);
    CustomizePageHost::Notify(page, CDovoKeyboardPage::kViewType, CBN_SELCHANGE);
    ChooseCommand(L"Recent");
    TypeCtrlKey('K');
    Click(CDovoKeyboardPage::kAssign);
  }
  // The results are copied out before the sheet closes. The local page and document manager must
  // be out of use before an ASSERT can end the test and destroy them.
  const std::vector<ACCEL> installed = Entries(docTemplate->m_hAccelTable);
  CloseSheet();
  app->m_pDocManager = savedDocuments;

  EXPECT_EQ(count, 2) << "the template and the frame's table";
  ASSERT_NE(templateItem, CB_ERR);
  ASSERT_EQ(installed.size(), 1u) << "the template has a table again";
  EXPECT_EQ(installed[0].cmd, kRecent);
}

TEST_F(KeyboardPageTest, TheSheetOffersThePageToFramesWithKeys) {
  const struct {
    const char* name;
    bool table;
    UINT resource;
    bool offered;
  } cases[] = {
      {"a table", true, 0, true},
      {"no table, a resource table", false, kResetTable, true},
      {"no table, a resource without one", false, kOpen, false},
      {"no table, no resource", false, 0, false},
  };
  HACCEL table = m_frame->m_hAccelTable;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_frame->m_hAccelTable = c.table ? table : nullptr;
    m_frame->m_nIDHelp = c.resource;
    EXPECT_EQ(Reopen() != nullptr, c.offered);
  }
  // The handle was taken away for some rows; the frame gets it back before it is destroyed.
  m_frame->m_hAccelTable = table;
}

TEST_F(KeyboardPageTest, ResetAllAsksThenTakesTheResourceTable) {
  m_frame->m_nIDHelp = kResetTable;
  // The first answer is No, after which the table and the reset count must be unchanged.
  wintest::MessageBoxHook boxes(IDNO);
  HACCEL before = m_frame->m_hAccelTable;
  Click(CDovoKeyboardPage::kResetAll);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(m_frame->m_hAccelTable, before);
  EXPECT_EQ(m_frame->m_resets, 0);

  boxes.answer(IDYES);
  // Recent has no key in the current table but one in the resource, so its list shows whether the
  // page has read the new table.
  ChooseCommand(L"Recent");
  Click(CDovoKeyboardPage::kResetAll);
  const std::vector<ACCEL> installed = Entries(m_frame->m_hAccelTable);
  // The resource table replaces the old one rather than being merged with it: 2 entries become 1.
  ASSERT_EQ(installed.size(), 1u);
  EXPECT_EQ(installed[0].cmd, kRecent);
  EXPECT_EQ(m_frame->m_resets, 1);
  ASSERT_EQ(CurrentKeys().size(), 1u) << "the page reads the reset table";
  EXPECT_NE(CurrentKeys()[0].find(L"+N"), std::wstring::npos);
}

// Whatever face the system gives the page's font, the sheet that holds it
// shows every control whole, and every label its whole text.
TEST_F(KeyboardPageTest, EveryControlFitsTheSheetAndEveryLabelItsText) {
  auto* sheet = static_cast<CPropertySheet*>(CWnd::FromHandle(m_sheetHandle));
  CRect shown;
  // Both rectangles are in screen coordinates, so they can be compared although the windows have
  // different parents.
  sheet->GetTabControl()->GetWindowRect(&shown);
  int labels = 0;
  for (CWnd* child = m_shownPage->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    SCOPED_TRACE(child->GetDlgCtrlID());
    CRect control;
    child->GetWindowRect(&control);
    CRect inside;
    inside.IntersectRect(&control, &shown);
    // The intersection equals the control exactly when no part of it lies outside.
    EXPECT_TRUE(inside == control) << "the control reaches outside the sheet: right " << control.right << " of "
                                   << shown.right << ", bottom " << control.bottom << " of " << shown.bottom;

    wchar_t className[16] = {};
    ::GetClassNameW(child->GetSafeHwnd(), className, 16);
    // Only text labels are measured; other controls and the icon have no text that must fit.
    if (wcscmp(className, L"Static") != 0 || (child->GetStyle() & SS_TYPEMASK) == SS_ICON) continue;
    CString text;
    child->GetWindowText(text);
    // The ampersand marks the shortcut letter and is not drawn, so it must not add to the width.
    text.Remove(L'&');
    CClientDC dc(child);
    // Measured in the label's own font, since the DC starts out with the system font and would
    // give another width.
    CFont* oldFont = dc.SelectObject(child->GetFont());
    const int needed = dc.GetTextExtent(text).cx;
    dc.SelectObject(oldFont);
    CRect client;
    child->GetClientRect(&client);
    EXPECT_LE(needed, client.Width()) << CStringA(text).GetString();
    ++labels;
  }
  // Guards against a loop that finds no labels and so passes without checking anything.
  EXPECT_GE(labels, 9) << "the labels were measured";
}

TEST_F(KeyboardPageTest, PageRendersItsControls) {
  const auto* icon = static_cast<CStatic*>(m_shownPage->GetDlgItem(CDovoKeyboardPage::kViewIcon));
  EXPECT_NE(icon->GetIcon(), nullptr) << "a frame without an icon shows the system's";
  ChooseCommand(L"Open");
  // Ctrl+S belongs to Save As, so the picture also shows the fields that name a key's present
  // owner.
  TypeCtrlKey('S');
  // Paints the page and its controls before the capture, which takes the whole sheet.
  m_shownPage->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_sheetHandle);
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/keyboard-page.png"));
}

}  // namespace
