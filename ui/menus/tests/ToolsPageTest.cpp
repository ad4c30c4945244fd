/*
 * Runs the Tools page on a real frame window over a real tools manager and checks that what is
 * done on the page reaches the manager. Each test calls Open first, then works the list, its
 * buttons or the edits, and mostly reads the outcome from the manager's own tools. The later tests
 * follow a change further: to toolbar buttons, to the message box for a full command range and to
 * the painted page.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoToolsPage.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

using customizetest::CustomizePageHost;

constexpr UINT kToolsEntry = 33100;
constexpr UINT kFirstTool = 33101;

// The Tools page on a frame, over a manager of two tools (Notes and Web)
// whose command range holds `rangeSize` tools.
class ToolsPageTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 680, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
  }
  // The host was built on the page and the page shows the manager's tools, so they go in that
  // order. The frame is destroyed through its saved handle and not deleted here, because an MFC
  // frame window deletes itself once its window is gone.
  void TearDown() override {
    m_host.reset();
    m_page.reset();
    m_manager.reset();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  // Not part of SetUp because a test may choose the range. Both ends count: a rangeSize of 10
  // gives commands 33101 to 33110, while 2 gives 33101 and 33102, which the two tools created here
  // already fill. The tools must exist before the page is hosted.
  void Open(UINT rangeSize = 10) {
    m_manager = std::make_unique<CDovoUserToolsManager>(kToolsEntry, kFirstTool, kFirstTool + rangeSize - 1);
    const struct {
      const wchar_t* label;
      const wchar_t* command;
      const wchar_t* arguments;
    } tools[] = {{L"Notes", L"notepad.exe", L"/a"}, {L"Web", L"http://example.org", L""}};
    for (const auto& entry : tools) {
      CDovoUserTool* tool = m_manager->CreateNewTool();
      tool->m_label = entry.label;
      tool->SetCommand(entry.command);
      tool->m_arguments = entry.arguments;
    }
    m_page = std::make_unique<CDovoToolsPage>();
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
  }
  CToolsList& List() { return m_page->GetToolsList(); }
  std::vector<std::wstring> ManagerLabels() const {
    std::vector<std::wstring> labels;
    const CObList& tools = m_manager->GetUserTools();
    for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
      labels.emplace_back(static_cast<CDovoUserTool*>(tools.GetNext(position))->m_label.GetString());
    }
    return labels;
  }
  // The index must be below the number of tools: FindIndex returns null past the end, and GetAt
  // needs a valid position.
  CDovoUserTool* Tool(int index) const {
    return static_cast<CDovoUserTool*>(m_manager->GetUserTools().GetAt(m_manager->GetUserTools().FindIndex(index)));
  }
  CString Text(UINT id) {
    CString text;
    m_page->GetDlgItemText(static_cast<int>(id), text);
    return text;
  }
  BOOL Enabled(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }
  // Null unless a label in the list is being edited.
  HWND Editor() { return reinterpret_cast<HWND>(::SendMessage(List().GetListHwnd(), LVM_GETEDITCONTROL, 0, 0)); }
  // Puts a label into the open in-place editor and accepts it with Enter, so a new item or
  // EditItem must have opened one first. A failed assertion returns from this helper only; the
  // calling test carries on.
  void Name(const wchar_t* text) {
    const HWND editor = Editor();
    ASSERT_NE(editor, nullptr);
    ::SetWindowTextW(editor, text);
    ::SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
    wintest::pumpPendingMessages();
  }

  CDovoFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  std::unique_ptr<CDovoUserToolsManager> m_manager;
  std::unique_ptr<CDovoToolsPage> m_page;
  std::unique_ptr<CustomizePageHost> m_host;
};

const UINT kToolControls[] = {CDovoToolsPage::kCommand,          CDovoToolsPage::kArguments,
                              CDovoToolsPage::kInitialDirectory, CDovoToolsPage::kBrowse,
                              CDovoToolsPage::kArgumentsMenu,    CDovoToolsPage::kInitialDirectoryMenu};

TEST_F(ToolsPageTest, TheToolsControlsWorkOnlyWhileAToolIsChosen) {
  Open();
  ASSERT_EQ(List().GetCount(), 2);
  ASSERT_EQ(List().GetSelItem(), 0);
  for (const UINT id : kToolControls) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_EQ(Text(CDovoToolsPage::kCommand), CString(L"notepad.exe"));

  // Item -1 stands for all items, so this clears the selection without choosing another tool.
  ListView_SetItemState(List().GetListHwnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(m_page->GetSelectedTool(), nullptr);
  for (const UINT id : kToolControls) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Text(CDovoToolsPage::kCommand), CString(L""));
  // Without macro menus in the manager their buttons stay hidden.
  EXPECT_FALSE(m_page->GetDlgItem(CDovoToolsPage::kArgumentsMenu)->IsWindowVisible());
  EXPECT_FALSE(m_page->GetDlgItem(CDovoToolsPage::kInitialDirectoryMenu)->IsWindowVisible());
}

// Showing a tool refreshes the three edits one after the other, each
// reporting its change; no tool may take another's texts on the way.
TEST_F(ToolsPageTest, ChoosingAnotherToolLeavesEveryToolItsOwnTexts) {
  Open();
  List().SelectItem(1);
  EXPECT_EQ(m_page->GetSelectedTool(), Tool(1));
  EXPECT_EQ(Text(CDovoToolsPage::kArguments), CString(L""));
  // Going back is the telling step: the edits still hold Web's empty arguments, which must not
  // overwrite the /a of Notes while they are refilled.
  List().SelectItem(0);
  EXPECT_EQ(Text(CDovoToolsPage::kArguments), CString(L"/a"));
  EXPECT_EQ(Tool(0)->m_arguments, CString(L"/a"));
  EXPECT_EQ(Tool(1)->m_arguments, CString(L""));
  EXPECT_EQ(Tool(1)->GetCommand(), CString(L"http://example.org"));
}

TEST_F(ToolsPageTest, EditsGoStraightIntoTheChosenTool) {
  Open();
  List().SelectItem(1);
  // No focus change or closing step follows these calls, so the checks pass only if the page
  // stores each text as soon as the edit reports it.
  m_page->SetDlgItemText(CDovoToolsPage::kCommand, L"calc.exe");
  m_page->SetDlgItemText(CDovoToolsPage::kArguments, L"/q");
  m_page->SetDlgItemText(CDovoToolsPage::kInitialDirectory, L"C:\\Work");
  EXPECT_EQ(Tool(1)->GetCommand(), CString(L"calc.exe"));
  EXPECT_EQ(Tool(1)->m_arguments, CString(L"/q"));
  EXPECT_EQ(Tool(1)->m_initialDirectory, CString(L"C:\\Work"));
  EXPECT_EQ(Tool(0)->GetCommand(), CString(L"notepad.exe"));
  EXPECT_EQ(Tool(0)->m_arguments, CString(L"/a"));
}

TEST_F(ToolsPageTest, TheListsChangesReachTheManager) {
  Open();
  // Button 0 adds an item and opens its label for editing; buttons 1 and 2, used below, delete the
  // chosen item and move it up.
  List().OnClickButton(0);
  Name(L"Mail");
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Notes", L"Web", L"Mail"}));
  EXPECT_EQ(m_page->GetSelectedTool(), Tool(2));

  List().SelectItem(2);
  List().OnClickButton(2);
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Notes", L"Mail", L"Web"})) << "moved up";

  ASSERT_TRUE(List().EditItem(0));
  Name(L"Jotter");
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Jotter", L"Mail", L"Web"})) << "renamed";

  List().SelectItem(1);
  List().OnClickButton(1);
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Jotter", L"Web"})) << "deleted";
  // Web slid into the deleted item's place at index 1 and is now the chosen tool.
  EXPECT_EQ(m_page->GetSelectedTool(), Tool(1));
}

// A deleted tool's command runs nothing: its buttons go from every toolbar,
// but only when the application's own manager deletes it.
TEST_F(ToolsPageTest, DeletingAToolTakesItsButtonsOffTheToolbars) {
  Open();
  CDovoToolBar bar;
  bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  // This is the plain CWnd Create, so the bar's alignment is set by hand above.
  ASSERT_TRUE(bar.CWnd::Create(nullptr, L"Tools", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), m_frame, 0xE810));
  // The first tool's command appears twice and 100 belongs to no tool, which shows that both
  // matching buttons go and unrelated ones stay.
  for (const UINT command : {kFirstTool, 100u, kFirstTool, kFirstTool + 1}) {
    bar.InsertButton(new CDovoToolbarButton(command, -1, L"Tool"));
  }
  bar.AdjustLayout();
  const auto commands = [&bar] {
    std::vector<UINT> ids;
    for (int index = 0; index < bar.GetCount(); ++index) ids.push_back(bar.GetButton(index)->m_nID);
    return ids;
  };

  // The copied manager has tools of its own. Removing its first one succeeds, yet all four buttons
  // must remain until the page deletes the tool from the original.
  CDovoUserToolsManager copy(*m_manager);
  ASSERT_TRUE(copy.RemoveTool(static_cast<CDovoUserTool*>(copy.GetUserTools().GetHead())));
  EXPECT_EQ(commands(), (std::vector<UINT>{kFirstTool, 100, kFirstTool, kFirstTool + 1})) << "a copy's deletion";

  List().SelectItem(0);
  List().OnClickButton(1);
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Web"}));
  EXPECT_EQ(commands(), (std::vector<UINT>{100, kFirstTool + 1}));
  bar.DestroyWindow();
}

TEST_F(ToolsPageTest, AFullRangeRefusesANewToolAndSaysHowManyFit) {
  // Notes and Web use up 33101 and 33102, so a third tool finds no free command.
  Open(2);
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  List().OnClickButton(0);
  Name(L"Mail");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"You may define up to 2 tools.");
  // The low four bits hold the button set; icon and other flags above them are ignored.
  EXPECT_EQ(boxes.calls()[0].type & 0xF, static_cast<UINT>(MB_OK));
  EXPECT_EQ(List().GetCount(), 2) << "the new item goes again";
  EXPECT_EQ(ManagerLabels(), (std::vector<std::wstring>{L"Notes", L"Web"}));
}

// What a person sees: the page with its list of tools and the chosen one's
// command.
TEST_F(ToolsPageTest, ThePageShowsTheToolsAndTheChosenOnesCommand) {
  Open();
  // Paints the page and its children before returning, so the capture doesn't catch a half-drawn
  // window.
  m_page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_page->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/customize-tools-page.png"));
  CRect list;
  List().GetWindowRect(list);
  m_page->ScreenToClient(list);
  CRect command;
  m_page->GetDlgItem(CDovoToolsPage::kCommand)->GetWindowRect(command);
  m_page->ScreenToClient(command);
  EXPECT_LT(list.bottom, command.top) << "the list keeps the place of the static it replaced";
}

}  // namespace
