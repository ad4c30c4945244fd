/*
 * Checks the page that edits the Quick Access Toolbar: a combo box picks a source of commands, the
 * left list shows that source, and Add, Remove, Up and Down edit the right list, which is a draft
 * of the toolbar. Most tests put the page in a modeless sheet and send it the notifications its
 * controls would send, then read the lists and button states back. The test of OK and Cancel needs
 * a modal sheet, because the draft reaches the ribbon only when the sheet is accepted. Sheets
 * refer to the page, so they are closed before it is destroyed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/ribbon/CDovoRibbonCustomizeQATPage.h"
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;
using Page = CDovoRibbonCustomizeQATPage;

// Counts the beeps the page asks for instead of sounding them.
class BeepCounter {
 public:
  // The pointers through which loaded modules call MessageBeep are redirected to Beep, and the
  // destructor points them back at the real function.
  BeepCounter() : m_slots(wintest::importSlotsOf(wintest::userFunction("MessageBeep"))) {
    s_beeps = 0;
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Beep));
  }
  ~BeepCounter() { wintest::pointImportSlots(m_slots, wintest::userFunction("MessageBeep")); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;

  // With no slot found nothing is redirected, and a count of zero beeps would prove nothing.
  bool installed() const { return !m_slots.empty(); }
  static int beeps() { return s_beeps; }

 private:
  static BOOL WINAPI Beep(UINT) {
    ++s_beeps;
    return TRUE;
  }
  // Static because Beep is a plain function without an object to count in. The constructor resets
  // it, so two counters must not be alive at once.
  static inline int s_beeps = 0;
  std::vector<void**> m_slots;
};

// The Quick Access Toolbar page for the customization bar, whose toolbar
// starts with Paste and Cut (its defaults) and now holds Zoom.
class RibbonCustomizeQATPageTest : public CustomizationRibbonTest {
 protected:
  void SetUp() override {
    CustomizationRibbonTest::SetUp();
    // SetCommands gives the defaults and ReplaceCommands the present content. As the two lists
    // differ, a test can tell a reset, Paste and Cut, from an untouched toolbar, Zoom.
    m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPaste, kCut});
    m_ribbon.GetQuickAccessToolbar().ReplaceCommands({kZoom});
  }
  void TearDown() override {
    // The sheet goes first because it refers to the page, and both go before the base class tears
    // down the frame that owns the sheet.
    CloseSheet();
    m_page.reset();
    CustomizationRibbonTest::TearDown();
  }
  void Open() {
    // A test that must set up the page before its window exists builds m_page itself, and that
    // page is then used here.
    if (m_page == nullptr) m_page = std::make_unique<Page>(&m_ribbon);
    m_sheet = std::make_unique<CPropertySheet>(L"Customize", m_frame);
    m_sheet->AddPage(m_page.get());
    ASSERT_TRUE(m_sheet->Create(m_frame));
    ASSERT_NE(m_page->GetSafeHwnd(), nullptr);
  }
  void CloseSheet() {
    if (m_sheet != nullptr && ::IsWindow(m_sheet->GetSafeHwnd())) m_sheet->DestroyWindow();
    m_sheet.reset();
    // Drains messages posted during the teardown, so they are not left for the next sheet or test.
    wintest::pumpPendingMessages();
  }

  void Click(UINT id) {
    // The message goes straight to the page, so its handler runs even when the button is disabled.
    // Tests use this to show that the handler itself refuses, not only the greyed button.
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(m_page->GetDlgItem(static_cast<int>(id))->GetSafeHwnd()));
  }
  void ChooseSource(int index) {
    CComboBox* sources = Sources();
    // SetCurSel sends no notification to the parent, so the page would keep listing the old source
    // without the message below.
    sources->SetCurSel(index);
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(Page::kSources, CBN_SELENDOK),
                        reinterpret_cast<LPARAM>(sources->GetSafeHwnd()));
  }
  // Selects a line of a list as a click would, with its notice.
  void SelectLine(CDovoRibbonCommandsListBox& list, int line) {
    list.SetCurSel(line);
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
  }
  int LineOf(CDovoRibbonCommandsListBox& list, UINT command) { return list.FindCommand(command); }
  CComboBox* Sources() { return static_cast<CComboBox*>(m_page->GetDlgItem(Page::kSources)); }
  std::vector<std::wstring> SourceNames() {
    std::vector<std::wstring> names;
    for (int index = 0; index < Sources()->GetCount(); ++index) {
      CString name;
      Sources()->GetLBText(index, name);
      names.emplace_back(name.GetString());
    }
    return names;
  }
  static std::vector<UINT> Commands(CDovoRibbonCommandsListBox& list) {
    std::vector<UINT> commands;
    // A separator has the id 0, so it appears as 0 in the result.
    for (int line = 0; line < list.GetCount(); ++line) commands.push_back(list.GetElement(line)->GetID());
    return commands;
  }
  BOOL Enabled(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }
  CDovoRibbonCommandsListBox& Left() { return m_page->GetCommandsList(); }
  CDovoRibbonCommandsListBox& Right() { return m_page->GetToolbarList(); }

  std::unique_ptr<Page> m_page;
  std::unique_ptr<CPropertySheet> m_sheet;
};

TEST_F(RibbonCustomizeQATPageTest, TheSourcesAreTheMainTabsThenEachContextsTabs) {
  m_page = std::make_unique<Page>(&m_ribbon);
  // The group is added before Open, so it is there when the page's window is created. Its 0 is a
  // separator, which sorts ahead of the named commands and gives 0, kBold, kCrop.
  m_page->AddCustomGroup(std::make_unique<CDovoRibbonCustomGroup>(L"Favourites", std::vector<UINT>{kBold, 0, kCrop}));
  Open();
  EXPECT_EQ(SourceNames(),
            (std::vector<std::wstring>{L"Favourites", L"----------", L"Home", L"View", L"Print Preview", L"----------",
                                       L"Picture Tools | Format", L"Picture Tools | Crop", L"Table Tools | Layout"}));
  EXPECT_EQ(Sources()->GetCurSel(), 0);
  EXPECT_EQ(Commands(Left()), (std::vector<UINT>{0, kBold, kCrop})) << "the group's commands, sorted by name";
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kZoom})) << "the toolbar's commands";
}

TEST_F(RibbonCustomizeQATPageTest, WithoutContextsNoSecondSeparatorLine) {
  // With context id 0 the three contextual tabs count as main tabs: they lose the context's
  // prefix, and no second section is left to set apart.
  for (CDovoRibbonCategory* category : {m_format, m_crop, m_layout}) category->m_uiContextID = 0;
  Open();
  EXPECT_EQ(SourceNames(),
            (std::vector<std::wstring>{L"Home", L"View", L"Format", L"Crop", L"Layout", L"Print Preview"}));
}

TEST_F(RibbonCustomizeQATPageTest, ASeparatorLineStandsForTheNextSource) {
  Open();
  ASSERT_EQ(SourceNames()[3], L"----------");
  // The sources are Home 0, View 1, Print Preview 2, the separator 3 and Format 4, so choosing 3
  // moves the selection to 4.
  ChooseSource(3);
  EXPECT_EQ(Sources()->GetCurSel(), 4);
  EXPECT_NE(LineOf(Left(), kRotate), -1) << "the Format tab is listed";
  EXPECT_EQ(LineOf(Left(), kPaste), -1);

  // A separator line that ends the list has no source after it.
  const int last = Sources()->InsertString(-1, L"----------");
  // Inserting at -1 appends, here at index 7 after the seven sources. Nothing follows to move on
  // to, so the combo box stays on the line and the left list keeps its content.
  ChooseSource(last);
  EXPECT_EQ(Sources()->GetCurSel(), last);
  EXPECT_NE(LineOf(Left(), kRotate), -1) << "still the Format tab";
}

TEST_F(RibbonCustomizeQATPageTest, TheToolbarStartsWithACommandNotASeparator) {
  BeepCounter beeps;
  ASSERT_TRUE(beeps.installed());
  Open();
  ChooseSource(0);
  while (Right().GetCount() > 0) {
    SelectLine(Right(), 0);
    Click(Page::kRemove);
  }
  ASSERT_EQ(Commands(Left())[0], 0u) << "the separator line heads the sorted list";
  SelectLine(Left(), 0);
  EXPECT_TRUE(Enabled(Page::kAdd));
  // Add is enabled for a separator, so the refusal on an empty toolbar comes from the click, as a
  // beep.
  Click(Page::kAdd);
  EXPECT_EQ(beeps.beeps(), 1);
  EXPECT_EQ(Right().GetCount(), 0);
  EXPECT_EQ(Left().GetCurSel(), 0) << "the selection stays";

  SelectLine(Left(), LineOf(Left(), kCut));
  Click(Page::kAdd);
  // Once a command stands first, separators are accepted, even two in a row: the rule against
  // duplicates does not cover id 0. The beep count stays at 1.
  for (int separator = 0; separator < 2; ++separator) {
    SelectLine(Left(), 0);
    Click(Page::kAdd);
  }
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kCut, 0, 0}));
  EXPECT_EQ(beeps.beeps(), 1);
}

TEST_F(RibbonCustomizeQATPageTest, ACommandOnTheToolbarIsNotAddedTwice) {
  Open();
  // Source 1 is View, which holds both Zoom, already on the toolbar, and Ruler, which is not.
  ChooseSource(1);
  const int zoom = LineOf(Left(), kZoom);
  ASSERT_NE(zoom, -1);
  SelectLine(Left(), zoom);
  EXPECT_FALSE(Enabled(Page::kAdd));
  Click(Page::kAdd);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kZoom}));
  EXPECT_EQ(Left().GetCurSel(), zoom) << "the selection stays";

  const int ruler = LineOf(Left(), kRuler);
  SelectLine(Left(), ruler);
  EXPECT_TRUE(Enabled(Page::kAdd));
  Click(Page::kAdd);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kZoom, kRuler}));
  EXPECT_EQ(Right().GetCurSel(), 1);
  EXPECT_EQ(Left().GetCurSel(), ruler + 1) << "the selection moves on";
  // Going back to the line just added shows that the button follows the edited right list, not the
  // toolbar as it was when the page opened.
  SelectLine(Left(), ruler);
  EXPECT_FALSE(Enabled(Page::kAdd));
}

TEST_F(RibbonCustomizeQATPageTest, RemovingAndMovingKeepTheButtonsRight) {
  m_ribbon.GetQuickAccessToolbar().ReplaceCommands({kPaste, kCut, kZoom});
  Open();
  SelectLine(Right(), 0);
  EXPECT_FALSE(Enabled(Page::kUp));
  EXPECT_TRUE(Enabled(Page::kDown));
  Click(Page::kDown);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kCut, kPaste, kZoom}));
  EXPECT_EQ(Right().GetCurSel(), 1);
  Click(Page::kDown);
  EXPECT_EQ(Right().GetCurSel(), 2);
  EXPECT_TRUE(Enabled(Page::kUp));
  EXPECT_FALSE(Enabled(Page::kDown));
  Click(Page::kUp);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kCut, kPaste, kZoom}));

  SelectLine(Right(), 2);
  Click(Page::kRemove);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kCut, kPaste}));
  EXPECT_EQ(Right().GetCurSel(), 1) << "the new last line";
  SelectLine(Right(), 0);
  Click(Page::kRemove);
  EXPECT_EQ(Right().GetCurSel(), 0);
  Click(Page::kRemove);
  EXPECT_EQ(Right().GetCount(), 0);
  for (const UINT id : {Page::kRemove, Page::kUp, Page::kDown}) EXPECT_FALSE(Enabled(id)) << id;
}

// Reset shows the toolbar's defaults; the toolbar itself changes only with
// the sheet's OK, and takes the below-the-ribbon choice with it.
TEST_F(RibbonCustomizeQATPageTest, TheToolbarChangesOnlyOnOk) {
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  // Cancel comes first because it must leave the toolbar as it was; the OK pass then starts from
  // the same Zoom.
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    boxes.clear();
    // The toolbar starts below the ribbon, so unticking the box is a real change that Cancel has
    // to drop and OK has to apply.
    m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
    m_page = std::make_unique<Page>(&m_ribbon);
    CPropertySheet sheet(L"Customize", m_frame);
    sheet.AddPage(m_page.get());
    // DoModal blocks, so the driver that edits the page and presses the button is set up before
    // it.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [this, answer](HWND modal) {
      Click(Page::kReset);
      EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kPaste, kCut}));
      m_page->CheckDlgButton(Page::kBelowRibbon, BST_UNCHECKED);
      wintest::ModalDriver::pressDialogButton(answer)(modal);
    });
    EXPECT_EQ(sheet.DoModal(), answer);
    EXPECT_TRUE(driver.ran());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"All your changes will be lost! Do you really want to reset the toolbar ?");
    // The low byte holds the buttons and the icon, here 0x01 | 0x30 = 0x31; higher bits, such as
    // the default button, are not compared.
    EXPECT_EQ(boxes.calls()[0].type & 0xFF, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(),
              answer == IDOK ? (std::vector<UINT>{kPaste, kCut}) : (std::vector<UINT>{kZoom}));
    EXPECT_EQ(m_ribbon.IsQuickAccessToolbarOnTop(), answer == IDOK);
    m_page.reset();
  }
}

TEST_F(RibbonCustomizeQATPageTest, ResetAnsweredCancelKeepsTheList) {
  wintest::MessageBoxHook boxes(IDCANCEL);
  ASSERT_TRUE(boxes.installed());
  Open();
  Click(Page::kReset);
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kZoom}));
}

TEST_F(RibbonCustomizeQATPageTest, TheKeyboardButtonNeedsAKeyboardManager) {
  // The button shows only when a manager exists and the page allows keyboard customization, so the
  // first and last cases each take one of the two away.
  const struct {
    bool manager;
    BOOL enabled;
    bool shown;
  } cases[] = {{false, TRUE, false}, {true, TRUE, true}, {true, FALSE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.manager << c.enabled);
    // Declared inside the loop, so the manager is destroyed with its pass; the assertion below
    // confirms that none is left over when a pass wants none.
    std::unique_ptr<CDovoKeyboardManager> manager;
    if (c.manager) manager = std::make_unique<CDovoKeyboardManager>();
    ASSERT_EQ(CDovoKeyboardManager::GetInstance() != nullptr, c.manager);
    m_page = std::make_unique<Page>(&m_ribbon);
    m_page->EnableKeyboardCustomization(c.enabled);
    Open();
    EXPECT_EQ(m_page->GetDlgItem(Page::kKeyboard)->IsWindowVisible() != FALSE, c.shown);
    EXPECT_EQ(Enabled(Page::kKeyboard) != FALSE, c.shown);
    EXPECT_EQ(m_page->GetDlgItem(Page::kKeyboardLabel)->IsWindowVisible() != FALSE, c.shown);
    CloseSheet();
    m_page.reset();
  }
}

// Both customize pages open the keyboard dialog over the sheet.
TEST_F(RibbonCustomizeQATPageTest, CustomizeOpensTheKeyboardDialog) {
  CDovoKeyboardManager manager;
  const auto keyboardDialogOf = [this](CWnd& page, UINT button) {
    std::wstring title;
    HWND owner = nullptr;
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&title, &owner](HWND modal) {
      wchar_t text[64] = {};
      ::GetWindowTextW(modal, text, 64);
      title = text;
      owner = ::GetWindow(modal, GW_OWNER);
      wintest::ModalDriver::pressDialogButton(IDCANCEL)(modal);
    });
    // SendMessage returns once the keyboard dialog has closed, so the callback has filled title
    // and owner by the time they are read. The owner has to be the sheet, not the page.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(page.GetDlgItem(static_cast<int>(button))->GetSafeHwnd()));
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(owner, m_sheet->GetSafeHwnd());
    return title;
  };
  Open();
  EXPECT_EQ(keyboardDialogOf(*m_page, Page::kKeyboard), L"Customize Keyboard");
  CloseSheet();

  CDovoRibbonCustomizeRibbonPage ribbonPage(&m_ribbon);
  m_sheet = std::make_unique<CPropertySheet>(L"Customize", m_frame);
  m_sheet->AddPage(&ribbonPage);
  ASSERT_TRUE(m_sheet->Create(m_frame));
  EXPECT_EQ(keyboardDialogOf(ribbonPage, CDovoRibbonCustomizeRibbonPage::kKeyboard), L"Customize Keyboard");
  // ribbonPage lives on this test's stack, so the sheet is closed here; TearDown would come after
  // the page is gone.
  CloseSheet();
}

TEST_F(RibbonCustomizeQATPageTest, ThePageShowsBothListsOfCommands) {
  // The separator in the middle shows in the picture how it is drawn between two commands.
  m_ribbon.GetQuickAccessToolbar().ReplaceCommands({kPaste, 0, kPrint});
  Open();
  ChooseSource(1);
  m_page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_sheet->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-customize-qat-page.png"));
  EXPECT_EQ(Commands(Right()), (std::vector<UINT>{kPaste, 0, kPrint}));
}

}  // namespace
