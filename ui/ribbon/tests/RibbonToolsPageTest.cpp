/*
 * Drives the ribbon's Tools page through its list, edits and menu buttons, and checks which user
 * tools result. The fixture installs its own tools manager as the global instance, and the page
 * works on a copy of it that reaches the application on OK. Most tests open the page in a modeless
 * sheet, while the test of OK and Cancel runs a real modal one. Tools are compared by label and
 * command id in list order.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoMenuButton.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonToolsPage.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

constexpr UINT kToolsEntry = 33100;
constexpr UINT kFirstTool = 33101;
constexpr UINT kMacrosMenu = 31010;
constexpr UINT kFileNameMacro = 31011;
constexpr UINT kMacroWithoutText = 31012;
// The list's standard buttons, in their order.
constexpr int kNew = 0;
constexpr int kDelete = 1;
constexpr int kUp = 2;

// Counts the page's exchanges with its controls: each storing of the edits
// is one read, and one write when it clears them.
class CountingToolsPage : public CDovoRibbonToolsPage {
 public:
  using CDovoRibbonToolsPage::CDovoRibbonToolsPage;
  int m_exchanges = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // Counted in both directions, reads and writes alike, before the base class does the exchange.
    ++m_exchanges;
    CDovoRibbonToolsPage::DoDataExchange(pDX);
  }
};

// The ribbon's Tools page over an application manager of two tools, Notes
// and Web, whose command range holds `rangeSize` tools.
class RibbonToolsPageTest : public ribbontest::TwoCategoryRibbonTest {
 protected:
  void TearDown() override {
    // The order matters: the sheet's windows go before the page they show, and the global instance
    // is restored before the manager it points to is freed. The base class comes last because the
    // sheet is owned by its frame.
    CloseSheet();
    m_page.reset();
    CDovoUserToolsManager::s_instance = m_previous;
    m_manager.reset();
    TwoCategoryRibbonTest::TearDown();
  }

  void MakeManager(UINT rangeSize = 10, UINT argumentsMenu = 0) {
    // The last id is inclusive: a range of 10 runs from 33101 to 33110.
    m_manager = std::make_unique<CDovoUserToolsManager>(kToolsEntry, kFirstTool, kFirstTool + rangeSize - 1, nullptr,
                                                        nullptr, nullptr, argumentsMenu);
    for (const wchar_t* label : {L"Notes", L"Web"}) {
      CDovoUserTool* tool = m_manager->CreateNewTool();
      tool->m_label = label;
      tool->SetCommand(std::wstring(label).append(L".exe").c_str());
      tool->m_arguments = L"/a";
    }
    // Kept so that the global can be put back. Calling this twice without restoring it in between
    // would save the test's own manager as the previous one.
    m_previous = CDovoUserToolsManager::s_instance;
    CDovoUserToolsManager::s_instance = m_manager.get();
    m_page = std::make_unique<CountingToolsPage>(&m_ribbon);
  }
  // The page in a modeless sheet over the frame.
  void Open(UINT rangeSize = 10, UINT argumentsMenu = 0) {
    MakeManager(rangeSize, argumentsMenu);
    m_sheet = std::make_unique<CPropertySheet>(L"Customize", m_frame);
    m_sheet->AddPage(m_page.get());
    ASSERT_TRUE(m_sheet->Create(m_frame));
    ASSERT_NE(m_page->GetSafeHwnd(), nullptr);
  }
  void CloseSheet() {
    // A sheet whose window is already gone, or that was never made, is skipped, so the call is
    // harmless in tests that open none.
    if (m_sheet != nullptr && ::IsWindow(m_sheet->GetSafeHwnd())) m_sheet->DestroyWindow();
    m_sheet.reset();
    wintest::pumpPendingMessages();
  }

  CRibbonToolsList& List() { return m_page->GetToolsList(); }
  static std::vector<std::wstring> Labels(const CDovoUserToolsManager& manager) {
    std::vector<std::wstring> labels;
    const CObList& tools = manager.GetUserTools();
    // GetNext returns the current element and moves the position on, which is why the loop has no
    // step of its own.
    for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
      labels.emplace_back(static_cast<CDovoUserTool*>(tools.GetNext(position))->m_label.GetString());
    }
    return labels;
  }
  static std::vector<UINT> Commands(const CDovoUserToolsManager& manager) {
    std::vector<UINT> commands;
    const CObList& tools = manager.GetUserTools();
    for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
      commands.push_back(static_cast<CDovoUserTool*>(tools.GetNext(position))->m_commandId);
    }
    return commands;
  }
  CString Text(UINT id) {
    CString text;
    m_page->GetDlgItemText(static_cast<int>(id), text);
    return text;
  }
  void Name(const wchar_t* text) {
    // The edit control exists only while a label is being edited, so this must follow a click on
    // the New button. Enter then ends the edit, and the pumping lets the page act on the new
    // label.
    const HWND editor = reinterpret_cast<HWND>(::SendMessage(List().GetListHwnd(), LVM_GETEDITCONTROL, 0, 0));
    ASSERT_NE(editor, nullptr);
    ::SetWindowTextW(editor, text);
    ::SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
    wintest::pumpPendingMessages();
  }
  void AddTool(const wchar_t* label) {
    List().OnClickButton(kNew);
    Name(label);
  }

  std::unique_ptr<CDovoUserToolsManager> m_manager;
  CDovoUserToolsManager* m_previous = nullptr;
  std::unique_ptr<CountingToolsPage> m_page;
  std::unique_ptr<CPropertySheet> m_sheet;
};

TEST_F(RibbonToolsPageTest, ThePageEditsACopyOfTheApplicationsTools) {
  Open();
  ASSERT_EQ(List().GetCount(), 2);
  ASSERT_NE(m_page->GetManager(), nullptr);
  EXPECT_NE(m_page->GetManager(), m_manager.get());
  EXPECT_EQ(Labels(*m_page->GetManager()), (std::vector<std::wstring>{L"Notes", L"Web"}));
  AddTool(L"Mail");
  List().SelectItem(1);
  // Setting the text notifies the page as typing would, so the edit lands in the selected tool of
  // the copy; the application's Web keeps Web.exe.
  m_page->SetDlgItemText(CDovoRibbonToolsPage::kCommand, L"calc.exe");
  EXPECT_EQ(Labels(*m_page->GetManager()), (std::vector<std::wstring>{L"Notes", L"Web", L"Mail"}));
  EXPECT_EQ(Labels(*m_manager), (std::vector<std::wstring>{L"Notes", L"Web"})) << "nothing before OK";
  EXPECT_EQ(static_cast<CDovoUserTool*>(m_manager->GetUserTools().GetTail())->GetCommand(), CString(L"Web.exe"));
}

TEST_F(RibbonToolsPageTest, TheEleventhToolOfTenIdsIsRefusedWithTheLimit) {
  Open(10);
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  // Eight more tools join Notes and Web and use up the ten ids without a message; the next one has
  // none left.
  for (int tool = 3; tool <= 10; ++tool) AddTool((L"Tool " + std::to_wstring(tool)).c_str());
  EXPECT_TRUE(boxes.calls().empty());
  ASSERT_EQ(List().GetCount(), 10);
  AddTool(L"Eleventh");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"You may define up to 10 tools.");
  // The low four bits of a message box type hold its buttons; the icon bits are left out of the
  // comparison.
  EXPECT_EQ(boxes.calls()[0].type & 0xF, static_cast<UINT>(MB_OK));
  EXPECT_EQ(List().GetCount(), 10) << "the new line goes again";
  EXPECT_EQ(m_page->GetManager()->GetUserToolsCount(), 10);
  // Item data is the pointer to a line's tool, so zero would mean that a line was left without
  // one.
  for (int item = 0; item < List().GetCount(); ++item) EXPECT_NE(List().GetItemData(item), 0u) << item;
}

TEST_F(RibbonToolsPageTest, ADeletedToolsIdIsTheNextNewToolsLowestFirst) {
  Open();
  AddTool(L"Mail");
  EXPECT_EQ(Commands(*m_page->GetManager()), (std::vector<UINT>{kFirstTool, kFirstTool + 1, kFirstTool + 2}));
  List().SelectItem(0);
  List().OnClickButton(kDelete);
  List().SelectItem(0);
  List().OnClickButton(kDelete);
  EXPECT_EQ(Labels(*m_page->GetManager()), (std::vector<std::wstring>{L"Mail"}));
  AddTool(L"Jotter");
  // Deleting Notes and Web freed 33101 and 33102 while Mail kept 33103. Jotter takes 33101, the
  // lowest free id, but joins the end of the list, so the ids are no longer in ascending order.
  EXPECT_EQ(Commands(*m_page->GetManager()), (std::vector<UINT>{kFirstTool + 2, kFirstTool}));
  EXPECT_EQ(m_page->GetSelectedTool()->m_label, CString(L"Jotter"));
}

// A line whose naming was left empty never got a tool; deleting it takes no
// tool with it.
TEST_F(RibbonToolsPageTest, DeletingALineWithoutAToolKeepsEveryTool) {
  Open();
  // Item data of 0 marks a line with no tool behind it.
  const int line = List().AddItem(L"Unnamed", 0, -1);
  List().SelectItem(line);
  List().OnClickButton(kDelete);
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(Labels(*m_page->GetManager()), (std::vector<std::wstring>{L"Notes", L"Web"}));
  // Whether a line is selected after the deletion is left open; the page must just agree with the
  // list about which tool that is.
  const int selected = List().GetSelItem();
  EXPECT_EQ(m_page->GetSelectedTool(),
            selected >= 0 ? reinterpret_cast<CDovoUserTool*>(List().GetItemData(selected)) : nullptr);
}

// Storing the edits reads them once; clearing them without a tool writes
// them once, and that write is not stored again.
TEST_F(RibbonToolsPageTest, StoringTheEditsNeverRunsItselfAgain) {
  Open();
  // An index of -1 applies the change to every line, so nothing stays selected.
  ListView_SetItemState(List().GetListHwnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_EQ(m_page->GetSelectedTool(), nullptr);
  m_page->m_exchanges = 0;
  ::SetWindowTextW(m_page->GetDlgItem(CDovoRibbonToolsPage::kCommand)->GetSafeHwnd(), L"typed.exe");
  EXPECT_EQ(Text(CDovoRibbonToolsPage::kCommand), CString(L""));
  // One exchange reads the typed text and one writes the edits back empty. A third would mean that
  // the write had set off another storing.
  EXPECT_EQ(m_page->m_exchanges, 2);

  List().SelectItem(1);
  m_page->m_exchanges = 0;
  ::SetWindowTextW(m_page->GetDlgItem(CDovoRibbonToolsPage::kArguments)->GetSafeHwnd(), L"/b");
  EXPECT_EQ(m_page->m_exchanges, 1);
  EXPECT_EQ(m_page->GetSelectedTool()->m_arguments, CString(L"/b"));
  // Switching tools reloads the edits: Notes still shows /a, and Web, the last tool, keeps the /b
  // stored before the switch.
  List().SelectItem(0);
  EXPECT_EQ(Text(CDovoRibbonToolsPage::kArguments), CString(L"/a"));
  EXPECT_EQ(static_cast<CDovoUserTool*>(m_page->GetManager()->GetUserTools().GetTail())->m_arguments, CString(L"/b"));
}

TEST_F(RibbonToolsPageTest, AMacroIsTypedAtTheCaretOfTheArguments) {
  Open(10, kMacrosMenu);
  auto* button = static_cast<CDovoMenuButton*>(m_page->GetDlgItem(CDovoRibbonToolsPage::kArgumentsMenu));
  EXPECT_TRUE(button->IsWindowVisible());
  // Just the arguments menu was given to the manager, so the button for the initial directory
  // stays hidden.
  EXPECT_FALSE(m_page->GetDlgItem(CDovoRibbonToolsPage::kInitialDirectoryMenu)->IsWindowVisible());
  ASSERT_NE(button->m_hMenu, nullptr);
  EXPECT_EQ(::GetMenuItemID(button->m_hMenu, 0), kFileNameMacro);

  List().SelectItem(0);
  CEdit* arguments = static_cast<CEdit*>(m_page->GetDlgItem(CDovoRibbonToolsPage::kArguments));
  arguments->SetWindowText(L"-x -y");
  // Selects the two characters of -y, so the macro replaces them and the text becomes -x
  // $(FileName).
  arguments->SetSel(3, 5);
  const struct {
    UINT chosen;
    const wchar_t* expected;
  } cases[] = {{kFileNameMacro, L"-x $(FileName)"}, {kMacroWithoutText, L"-x $(FileName)"}, {0, L"-x $(FileName)"}};
  // The rows run on the same text: the first inserts the macro, while an id without text and a
  // result of 0 must both leave it as it is.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Presets the menu's result and sends the click notification directly, so the handler runs
    // without a menu being opened.
    button->m_nMenuResult = static_cast<int>(c.chosen);
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(CDovoRibbonToolsPage::kArgumentsMenu, BN_CLICKED),
                        reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    EXPECT_EQ(Text(CDovoRibbonToolsPage::kArguments), CString(c.expected));
    EXPECT_EQ(m_page->GetSelectedTool()->m_arguments, CString(c.expected));
  }
}

// The sheet's OK hands the moved tools back; its Cancel leaves the
// application's order alone.
TEST_F(RibbonToolsPageTest, MovingAToolReachesTheApplicationOnlyOnOk) {
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    // A fresh manager for each round, so the order moved under one answer cannot carry over to the
    // next.
    MakeManager();
    CPropertySheet sheet(L"Customize", m_frame);
    sheet.AddPage(m_page.get());
    // DoModal does not return until the sheet closes, so the steps are handed to the driver
    // beforehand. Pressing the button comes last because it ends the sheet.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [this, answer](HWND modal) {
      List().SelectItem(1);
      List().OnClickButton(kUp);
      EXPECT_EQ(Labels(*m_page->GetManager()), (std::vector<std::wstring>{L"Web", L"Notes"}));
      wintest::ModalDriver::pressDialogButton(answer)(modal);
    });
    EXPECT_EQ(sheet.DoModal(), answer);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(Labels(*m_manager), answer == IDOK ? (std::vector<std::wstring>{L"Web", L"Notes"})
                                                 : (std::vector<std::wstring>{L"Notes", L"Web"}));
    m_page.reset();
    // Restored within the loop, since the next MakeManager saves the current instance as the
    // previous one and then frees this round's manager.
    CDovoUserToolsManager::s_instance = m_previous;
  }
}

TEST_F(RibbonToolsPageTest, ThePageShowsTheToolsAndTheChosenOnesCommand) {
  Open(10, kMacrosMenu);
  List().SelectItem(0);
  // Paints the page and its children at once, so the capture does not depend on paint messages
  // still waiting.
  m_page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_page->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-tools-page.png"));
  EXPECT_EQ(Text(CDovoRibbonToolsPage::kCommand), CString(L"Notes.exe"));
}

}  // namespace
