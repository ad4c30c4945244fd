/*
 * Tests the keyboard customization dialog by running it modally and operating its controls from
 * inside the loop. The fixture gives the frame a known accelerator table of four entries and makes
 * the frame the application's main window. Steps choose a category and a command, type a key and
 * press a button; the checks then read the dialog's lists, texts and button states. Because
 * assignments take effect at once, tests also read the frame's table after the dialog has closed,
 * or translate a key and look at the command that reaches the frame.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonKeyboardCustomizeDlg.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;
using Dialog = CDovoRibbonKeyboardCustomizeDlg;
using wintest::ModalDriver;

// Global because the subclass procedure is a plain function with no access to the fixture. SetUp
// clears both records, so nothing carries over between tests.
std::vector<UINT> g_frameCommands;
int g_resetNotices = 0;

// Only listens: every message is passed on, so the frame behaves as it would without the recorder.
// The low word of wParam holds the command ID.
LRESULT CALLBACK RecordFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_COMMAND) g_frameCommands.push_back(LOWORD(wParam));
  if (message == DOVO_WM_RESETKEYBOARD) ++g_resetNotices;
  return ::DefSubclassProc(window, message, wParam, lParam);
}

// The frame's table binds F5 to Bold, F6 to Zoom and F7 to Zoom, and Ctrl+C to Copy.
class RibbonKeyboardCustomizeDlg : public CustomizationRibbonTest {
 protected:
  void SetUp() override {
    // The base class goes first, since the lines below use the frame and its window.
    CustomizationRibbonTest::SetUp();
    // Only F5 carries FNOINVERT; the test of keys that differ by that flag depends on it. The
    // order matters as well, because tests address entries by index and expect F6 before F7 for
    // Zoom.
    ACCEL table[] = {{FVIRTKEY | FNOINVERT, VK_F5, static_cast<WORD>(kBold)},
                     {FVIRTKEY, VK_F6, static_cast<WORD>(kZoom)},
                     {FVIRTKEY, VK_F7, static_cast<WORD>(kZoom)},
                     {FVIRTKEY | FCONTROL, 'C', static_cast<WORD>(kCopy)}};
    m_frame->m_hAccelTable = ::CreateAcceleratorTableW(table, 4);
    // Saved because the application object outlives the test; TearDown puts the pointer back
    // before the base class cleans up. A new table is accepted only while the main window is set,
    // as the test that clears it shows.
    m_savedMainWindow = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = m_frame;
    m_keyboard = std::make_unique<CDovoKeyboardManager>();
    g_frameCommands.clear();
    g_resetNotices = 0;
    // The recorder is removed with the same procedure and ID, and while the window still exists.
    ASSERT_TRUE(::SetWindowSubclass(m_window, RecordFrame, 1, 0));
  }
  void TearDown() override {
    ::RemoveWindowSubclass(m_window, RecordFrame, 1);
    m_keyboard.reset();
    AfxGetApp()->m_pMainWnd = m_savedMainWindow;
    CustomizationRibbonTest::TearDown();
  }

  // Runs the dialog with the steps inside its loop, then closes it.
  void Run(const std::function<void(Dialog&)>& steps) {
    Dialog dialog(&m_ribbon, m_frame);
    // DoModal does not return until the dialog closes, so the steps run from this callback. A
    // failed ASSERT in them leaves only the steps; the cancel that follows is still sent and the
    // test can't hang on an open dialog.
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
      steps(dialog);
      ::SendMessage(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // If the dialog never opened, none of the expectations in the steps would have run, and the
    // test would pass without checking anything.
    EXPECT_TRUE(driver.ran());
  }
  // Selecting an entry by code sends no notification, so the helpers send what the control would:
  // its ID in the low word, the code in the high word and its handle in lParam.
  static void Notify(Dialog& dialog, UINT id, UINT code) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(static_cast<int>(id))->GetSafeHwnd()));
  }
  static void ChooseCategory(Dialog& dialog, const CString& text) {
    const int index = dialog.m_wndCategoryList.FindStringExact(-1, text);
    // A failed ASSERT ends only this helper, not the steps that called it, so later expectations
    // may fail as a consequence; the text printed here names the cause.
    ASSERT_GE(index, 0) << CStringA(text).GetString();
    dialog.m_wndCategoryList.SetCurSel(index);
    Notify(dialog, Dialog::kCategoriesId, LBN_SELCHANGE);
  }
  static void ChooseCommand(Dialog& dialog, UINT command) {
    // Searched by ID and not by text, since a command and a panel can share one name, as Zoom
    // does.
    const int index = dialog.m_wndCommandsList.FindCommand(command);
    ASSERT_GE(index, 0);
    dialog.m_wndCommandsList.SetCurSel(index);
    Notify(dialog, Dialog::kCommandsId, LBN_SELCHANGE);
  }
  // Presses the key, with Ctrl when asked, in the key entry as a user would.
  static void Type(Dialog& dialog, UINT key, BOOL control = FALSE) {
    // Messages go straight to PreTranslateMessage, where the entry sees them before normal
    // dispatch, so the result does not depend on the message queue or on which window has the
    // focus. The click comes first, as a user would start.
    MSG click = {dialog.m_wndNewKey.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {0, 0}};
    dialog.m_wndNewKey.PreTranslateMessage(&click);
    if (control) {
      MSG down = {dialog.m_wndNewKey.GetSafeHwnd(), WM_KEYDOWN, VK_CONTROL, 1, 0, {0, 0}};
      dialog.m_wndNewKey.PreTranslateMessage(&down);
    }
    MSG press = {dialog.m_wndNewKey.GetSafeHwnd(), WM_KEYDOWN, key, 1, 0, {0, 0}};
    dialog.m_wndNewKey.PreTranslateMessage(&press);
  }
  // Copies the entries in list order, narrowed to std::string so that they compare with plain
  // literals and print readably on failure.
  static std::vector<std::string> Lines(const CListBox& list) {
    std::vector<std::string> lines;
    for (int index = 0; index < list.GetCount(); ++index) {
      CString text;
      list.GetText(index, text);
      lines.push_back(CStringA(text).GetString());
    }
    return lines;
  }
  static std::string Text(Dialog& dialog, UINT id) {
    CString text;
    dialog.GetDlgItemText(static_cast<int>(id), text);
    return CStringA(text).GetString();
  }
  // The first call, without a buffer, returns the number of entries and the second fills them in.
  // A frame without a table gives an empty vector.
  std::vector<ACCEL> FrameTable() const {
    std::vector<ACCEL> entries;
    if (m_frame->m_hAccelTable == nullptr) return entries;
    entries.resize(static_cast<size_t>(::CopyAcceleratorTableW(m_frame->m_hAccelTable, nullptr, 0)));
    ::CopyAcceleratorTableW(m_frame->m_hAccelTable, entries.data(), static_cast<int>(entries.size()));
    return entries;
  }

  // Tests reset this to run the dialog without a manager.
  std::unique_ptr<CDovoKeyboardManager> m_keyboard;
  CWnd* m_savedMainWindow = nullptr;
};

// Tabs of a context carry its name in front, as in "Picture Tools | Format", while ordinary tabs
// such as Home stand alone. The last entry covers all commands and carries item data 0, which sets
// it apart from a single category. The first category is selected at the start, with its commands
// already listed.
TEST_F(RibbonKeyboardCustomizeDlg, TheCategoriesAreTheTabsWithTheirContextsAndAllCommands) {
  Run([&](Dialog& dialog) {
    const std::vector<std::string> categories = Lines(dialog.m_wndCategoryList);
    EXPECT_EQ(categories.front(), std::string("Home"));
    EXPECT_NE(std::find(categories.begin(), categories.end(), std::string("Picture Tools | Format")), categories.end());
    EXPECT_NE(std::find(categories.begin(), categories.end(), std::string("Picture Tools | Crop")), categories.end());
    EXPECT_NE(std::find(categories.begin(), categories.end(), std::string("Table Tools | Layout")), categories.end());
    EXPECT_EQ(categories.back(), std::string("All Commands"));
    EXPECT_EQ(dialog.m_wndCategoryList.GetItemData(dialog.m_wndCategoryList.GetCount() - 1), 0u);
    EXPECT_EQ(dialog.m_wndCategoryList.GetCurSel(), 0);
    EXPECT_EQ(Lines(dialog.m_wndCommandsList),
              (std::vector<std::string>{"Bold", "Clipboard", "Copy", "Cut", "Font", "Paste"}))
        << "Home's commands and its two panels, sorted";
  });
}

// Each command of the bar shows once, wherever else it also sits.
TEST_F(RibbonKeyboardCustomizeDlg, AllCommandsListsEachCommandOnce) {
  // Paste and Zoom now sit both on a tab and on the quick access toolbar, so a list that gathered
  // every place would show them twice.
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPaste, kZoom});
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"All Commands");
    std::set<UINT> seen;
    for (int index = 0; index < dialog.m_wndCommandsList.GetCount(); ++index) {
      const UINT id = dialog.m_wndCommandsList.GetElement(index)->GetID();
      // The insert reports false for an ID already in the set, which exposes a repeated command
      // even if its two texts differ.
      EXPECT_TRUE(seen.insert(id).second) << "listed twice: " << id;
    }
    for (const UINT id : {kPaste, kCut, kCopy, kBold, kZoom, kRuler, kRotate, kCrop, kTable, kPrint}) {
      EXPECT_EQ(seen.count(id), 1u) << id;
    }
  });
}

// A menu button whose menu repeats its own command is listed once.
TEST_F(RibbonKeyboardCustomizeDlg, ACategoryListsACommandWithAMenuOnce) {
  // The button and its first menu item share this ID. The button's own text "Insert" is the one
  // listed and "Insert Again" does not appear, while "Insert Picture" has a different ID and keeps
  // its line.
  constexpr UINT kInsert = 0x8301;
  auto insert = std::make_unique<CDovoRibbonButton>(kInsert, L"Insert");
  insert->AddSubItem(std::make_unique<CDovoRibbonButton>(kInsert, L"Insert Again"));
  insert->AddSubItem(std::make_unique<CDovoRibbonButton>(0x8302, L"Insert Picture"));
  m_view->GetPanel(0)->Add(std::move(insert));
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"View");
    EXPECT_EQ(Lines(dialog.m_wndCommandsList),
              (std::vector<std::string>{"Insert", "Insert Picture", "Print", "Ruler", "Zoom", "Zoom"}))
        << "the Zoom command and the Zoom panel";
  });
}

// Zoom has two entries in the frame's table, and both show. Remove stays disabled until one of
// them is selected, while the new key entry needs only a command.
TEST_F(RibbonKeyboardCustomizeDlg, ACommandShowsItsKeysInTableOrder) {
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"View");
    ChooseCommand(dialog, kZoom);
    EXPECT_EQ(Lines(dialog.m_wndCurrentKeysList), (std::vector<std::string>{"F6", "F7"}));
    EXPECT_FALSE(dialog.m_wndRemoveButton.IsWindowEnabled()) << "no binding selected";
    EXPECT_TRUE(dialog.m_wndNewKey.IsWindowEnabled());
    // Ruler has no entry, so the keys of Zoom must be gone from the list and not merely left
    // standing.
    ChooseCommand(dialog, kRuler);
    EXPECT_TRUE(Lines(dialog.m_wndCurrentKeysList).empty());
  });
}

// A key that differs from a binding only by FNOINVERT is that binding: it
// names its command, and for the command it already belongs to it cannot be
// assigned again.
TEST_F(RibbonKeyboardCustomizeDlg, AKeyDifferingOnlyByNoInvertIsTheSameBinding) {
  Run([&](Dialog& dialog) {
    // Paste is on Home, the category shown when the dialog opens, so no category has to be chosen
    // first.
    ChooseCommand(dialog, kPaste);
    Type(dialog, VK_F5);
    EXPECT_EQ(Text(dialog, Dialog::kNewKeyId), std::string("F5"));
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("Bold"));
    EXPECT_TRUE(dialog.m_wndAssignedToTitle.IsWindowVisible());
    EXPECT_TRUE(dialog.m_wndAssignButton.IsWindowEnabled()) << "moving it to Paste";

    ChooseCommand(dialog, kBold);
    Type(dialog, VK_F5);
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("Bold"));
    EXPECT_FALSE(dialog.m_wndAssignButton.IsWindowEnabled()) << "Bold has it already";

    // F9 is in no entry of the table, so it is free for Bold even though Bold already has F5.
    Type(dialog, VK_F9);
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("[Unassigned]"));
    EXPECT_TRUE(dialog.m_wndAssignButton.IsWindowEnabled());
  });
}

// Assigning a bound key moves it: the record is rewritten, the table keeps
// its size, and the key now sends the new command.
TEST_F(RibbonKeyboardCustomizeDlg, ReassigningMovesTheBindingAndKeepsTheCount) {
  // Entry 0 changes its command from Bold to Paste in place, so the table still has four entries
  // and not five. Paste had no key before, which is why F5 is its only line afterwards.
  Run([&](Dialog& dialog) {
    ChooseCommand(dialog, kPaste);
    Type(dialog, VK_F5);
    Notify(dialog, Dialog::kAssignId, BN_CLICKED);
    EXPECT_EQ(Lines(dialog.m_wndCurrentKeysList), (std::vector<std::string>{"F5"}));
    EXPECT_EQ(Text(dialog, Dialog::kNewKeyId), std::string("")) << "the entry is cleared";
  });
  const std::vector<ACCEL> table = FrameTable();
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].key, VK_F5);
  EXPECT_EQ(table[0].cmd, kPaste);
  MSG key = {m_window, WM_KEYDOWN, VK_F5, 1, 0, {0, 0}};
  // Translating sends WM_COMMAND to the window directly, so the recorder has the command as soon
  // as the call returns. Exactly one entry also proves that Bold no longer answers to F5.
  EXPECT_TRUE(::TranslateAcceleratorW(m_window, m_frame->m_hAccelTable, &key));
  EXPECT_EQ(g_frameCommands, std::vector<UINT>{kPaste});
}

// A new key is appended and installed at once; choosing the table again reads
// the table now installed, not the one the dialog started with.
TEST_F(RibbonKeyboardCustomizeDlg, ANewKeyIsInstalledAndTheTableReadAfresh) {
  // An installed accelerator table can't be edited, so a change has to create a new one; a
  // different handle on the frame, while the dialog is still open, shows that it was installed at
  // once.
  const HACCEL before = m_frame->m_hAccelTable;
  Run([&](Dialog& dialog) {
    ChooseCommand(dialog, kPaste);
    Type(dialog, VK_F9);
    Notify(dialog, Dialog::kAssignId, BN_CLICKED);
    EXPECT_NE(m_frame->m_hAccelTable, before);
    EXPECT_EQ(dialog.GetWorkingCopy().size(), 5u);
    // Makes the dialog load the table again. The four original entries plus F9 make five; a copy
    // kept from the start would bring back four.
    Notify(dialog, Dialog::kTablesId, CBN_SELCHANGE);
    EXPECT_EQ(dialog.GetWorkingCopy().size(), 5u);
    ChooseCommand(dialog, kPaste);
    EXPECT_EQ(Lines(dialog.m_wndCurrentKeysList), (std::vector<std::string>{"F9"}));
  });
  EXPECT_EQ(FrameTable().size(), 5u);
  MSG key = {m_window, WM_KEYDOWN, VK_F9, 1, 0, {0, 0}};
  EXPECT_TRUE(::TranslateAcceleratorW(m_window, m_frame->m_hAccelTable, &key));
  EXPECT_EQ(g_frameCommands, std::vector<UINT>{kPaste});
}

// Zoom starts with F6 and F7, so the loop expects one key left after the first pass and none after
// the second. Each removal also clears the selection, which disables Remove even while a key
// remains, so every pass has to select again.
TEST_F(RibbonKeyboardCustomizeDlg, RemovingTheLastKeyEmptiesTheListAndDisablesRemove) {
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"View");
    ChooseCommand(dialog, kZoom);
    for (const int remaining : {1, 0}) {
      dialog.m_wndCurrentKeysList.SetCurSel(0);
      Notify(dialog, Dialog::kCurrentKeysId, LBN_SELCHANGE);
      EXPECT_TRUE(dialog.m_wndRemoveButton.IsWindowEnabled());
      Notify(dialog, Dialog::kRemoveId, BN_CLICKED);
      EXPECT_EQ(dialog.m_wndCurrentKeysList.GetCount(), remaining);
      EXPECT_FALSE(dialog.m_wndRemoveButton.IsWindowEnabled());
    }
  });
  // Four entries less Zoom's two leave Bold and Copy in their old order.
  const std::vector<ACCEL> table = FrameTable();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].cmd, kBold);
  EXPECT_EQ(table[1].cmd, kCopy);
}

// Without a keyboard manager, or without a command, no key can be assigned;
// a table the manager does not install leaves the binding unshown.
TEST_F(RibbonKeyboardCustomizeDlg, AssignNeedsAManagerACommandAndAnInstalledTable) {
  // Reset before the dialog opens. The typed key is still looked up and reported as unassigned;
  // only the button stays disabled.
  m_keyboard.reset();
  Run([&](Dialog& dialog) {
    ChooseCommand(dialog, kPaste);
    Type(dialog, VK_F9);
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("[Unassigned]"));
    EXPECT_FALSE(dialog.m_wndAssignButton.IsWindowEnabled()) << "no keyboard manager";
  });
  m_keyboard = std::make_unique<CDovoKeyboardManager>();
  Run([&](Dialog& dialog) {
    // An index of -1 clears the selection of a list box, which leaves the dialog without a
    // command.
    dialog.m_wndCommandsList.SetCurSel(-1);
    Notify(dialog, Dialog::kCommandsId, LBN_SELCHANGE);
    Type(dialog, VK_F9);
    EXPECT_FALSE(dialog.m_wndAssignButton.IsWindowEnabled()) << "no command";
  });
  const HACCEL before = m_frame->m_hAccelTable;
  Run([&](Dialog& dialog) {
    ChooseCommand(dialog, kPaste);
    Type(dialog, VK_F9);
    ASSERT_TRUE(dialog.m_wndAssignButton.IsWindowEnabled());
    // With no main window the manager can't install the table, although the button was enabled
    // when pressed. The pointer is restored right after the click, so the remaining steps and
    // TearDown find the frame again.
    AfxGetApp()->m_pMainWnd = nullptr;
    Notify(dialog, Dialog::kAssignId, BN_CLICKED);
    AfxGetApp()->m_pMainWnd = m_frame;
    EXPECT_TRUE(Lines(dialog.m_wndCurrentKeysList).empty()) << "refused, so not shown";
    EXPECT_EQ(dialog.GetWorkingCopy().size(), 4u);
    // Typing the refused key again shows that no trace of it stayed in the working copy; otherwise
    // it would now name Paste.
    Type(dialog, VK_F9);
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("[Unassigned]"));
  });
  EXPECT_EQ(m_frame->m_hAccelTable, before);
}

// Without a prompt string the element's own description shows; a key bound
// to a command the bar lacks names it "????".
TEST_F(RibbonKeyboardCustomizeDlg, TheDescriptionAndAnUnknownCommandHaveTheirFallbacks) {
  m_ribbon.FindByID(kZoom)->SetDescription(L"Makes the page larger");
  // A single entry whose command 0x9000 belongs to no element of the bar.
  ACCEL table[] = {{FVIRTKEY, VK_F11, 0x9000}};
  ::DestroyAcceleratorTable(m_frame->m_hAccelTable);
  // The old table is destroyed just before, as overwriting its handle would leave it without an
  // owner.
  m_frame->m_hAccelTable = ::CreateAcceleratorTableW(table, 1);
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"View");
    ChooseCommand(dialog, kZoom);
    EXPECT_EQ(Text(dialog, Dialog::kDescriptionId), std::string("Makes the page larger"));
    Type(dialog, VK_F11);
    EXPECT_EQ(Text(dialog, Dialog::kAssignedToId), std::string("????"));
    // Ruler has no description, so the field must be emptied and not keep the text of Zoom.
    ChooseCommand(dialog, kRuler);
    EXPECT_EQ(Text(dialog, Dialog::kDescriptionId), std::string(""));
  });
}

TEST_F(RibbonKeyboardCustomizeDlg, ResetAllAnsweredNoChangesNothing) {
  wintest::MessageBoxHook boxes;
  ASSERT_TRUE(boxes.installed());
  // The answers are used in order: the first press of Reset All gets No, the second Yes. No
  // message box waits for a user.
  boxes.answer(IDNO);
  boxes.answer(IDYES);
  const HACCEL before = m_frame->m_hAccelTable;
  Run([&](Dialog& dialog) {
    ChooseCommand(dialog, kPaste);
    Notify(dialog, Dialog::kResetAllId, BN_CLICKED);
    // After No nothing may have moved: the frame holds the same table handle, no notice was sent,
    // the working copy still has its four entries and Paste is still selected.
    EXPECT_EQ(m_frame->m_hAccelTable, before);
    EXPECT_EQ(g_resetNotices, 0);
    EXPECT_EQ(dialog.GetWorkingCopy().size(), 4u);
    EXPECT_EQ(dialog.m_wndCommandsList.GetSelected(), m_ribbon.FindByID(kPaste)) << "the selection stays";
    Notify(dialog, Dialog::kResetAllId, BN_CLICKED);
    EXPECT_EQ(g_resetNotices, 1) << "Yes resets and tells the frame";
  });
  // Checked after the dialog has closed: each press must have asked exactly once.
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text,
            std::wstring(L"All your changes will be lost! Do you really want to reset the keyboard assignments?"));
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

// Compares no pixels; it passes when the window can be captured and the picture written.
TEST_F(RibbonKeyboardCustomizeDlg, TheDialogIsSavedAsAPicture) {
  Run([&](Dialog& dialog) {
    ChooseCategory(dialog, L"View");
    ChooseCommand(dialog, kZoom);
    // F5 belongs to Bold, so the picture shows a command with keys of its own together with a
    // typed key that is taken by another command.
    Type(dialog, VK_F5);
    // Paints the dialog and all its controls now, so the capture shows the state after the last
    // step.
    dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const wintest::MemoryCanvas shot = wintest::captureWindow(dialog.GetSafeHwnd());
    EXPECT_TRUE(shot.valid());
    if (shot.valid()) {
      EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-keyboard-dialog.png"));
    }
  });
}

}  // namespace
