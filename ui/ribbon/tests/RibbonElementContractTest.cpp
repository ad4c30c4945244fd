/*
 * Checks the behaviour that ribbon elements share, using an element with nothing of its own to
 * measure or draw: splitting its text, entering a commands list, sending commands, and being
 * copied or updated. Where commands matter, the element sits on a ribbon in a frame that records
 * what reaches it. NotifyCommand(FALSE) reaches that frame within the call, while
 * NotifyCommand(TRUE) posts and shows up only after DeliverPosted. Window items activate an MDI
 * child instead of sending a command, so their test builds an MDI frame with two children.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr UINT kPasteId = 0x8001;

TEST(RibbonElementTextTest, TheLineAfterALineFeedIsTheKeyTipAndTheLabelIsTrimmed) {
  // Only the first line feed divides: "Format\nFP\nmore" keeps "FP\nmore" as its keys. Blanks are
  // trimmed from the label alone, so " Cut \n X" gives "Cut" and " X". A null text counts as an
  // empty one.
  const struct {
    LPCTSTR given;
    LPCTSTR text;
    LPCTSTR keys;
  } cases[] = {
      {L"Paste\nV", L"Paste", L"V"}, {L"  Copy \t", L"Copy", L""},
      {L" Cut \n X", L"Cut", L" X"}, {L"Format\nFP\nmore", L"Format", L"FP\nmore"},
      {nullptr, L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given != nullptr ? CStringA(c.given).GetString() : "null");
    PlainElement element;
    element.SetText(c.given);
    EXPECT_EQ(element.GetText(), c.text);
    EXPECT_EQ(element.GetKeys(), c.keys);
  }
}

class RibbonElementListTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the list needs the frame's window as its parent.
    RibbonElementTest::SetUp();
    m_list = std::make_unique<CDovoRibbonCommandsListBox>(&m_ribbon);
    ASSERT_TRUE(m_list->Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  }
  CString Entry(int index) const {
    CString text;
    m_list->GetText(index, text);
    return text;
  }
  // Belongs to the derived fixture, so it is destroyed before the ribbon it was given.
  std::unique_ptr<CDovoRibbonCommandsListBox> m_list;
};

TEST_F(RibbonElementListTest, TheCustomizationListShowsLabelsWithoutMnemonicMarks) {
  // A tooltip, where there is one, is listed instead of the label. A doubled & stands for one &
  // and a single one is dropped: in "&&&Fish" the first two leave an & and the third is only the
  // mark for F.
  const struct {
    UINT id;
    LPCTSTR text;
    LPCTSTR tooltip;
    LPCTSTR listed;
  } cases[] = {
      {0x8101, L"A&&B", L"", L"A&B"},
      {0x8102, L"&Paste", L"", L"Paste"},
      {0x8103, L"Sa&ve", L"Save the &message", L"Save the message"},
      {0x8104, L"&&&Fish && Chips", L"", L"&Fish & Chips"},
  };
  // The list keeps the elements it shows.
  std::vector<std::unique_ptr<PlainElement>> listed;
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    // Each element is allocated separately, so its address, which the list keeps as item data,
    // does not change when the vector grows.
    listed.push_back(std::make_unique<PlainElement>(c.id, c.text));
    PlainElement& element = *listed.back();
    element.SetToolTipText(c.tooltip);
    const int index = element.AddToListBox(m_list.get(), FALSE);
    ASSERT_GE(index, 0);
    EXPECT_EQ(Entry(index), c.listed);
    EXPECT_EQ(m_list->GetItemData(index), reinterpret_cast<DWORD_PTR>(&element));
  }
}

TEST_F(RibbonElementListTest, ACommandIsListedOnceUnlessItHasAMenu) {
  PlainElement first(kPasteId, L"Paste");
  PlainElement second(kPasteId, L"Paste");
  EXPECT_GE(first.AddToListBox(m_list.get(), FALSE), 0);
  EXPECT_EQ(second.AddToListBox(m_list.get(), FALSE), -1);
  // It is the menu of the element already in the list that decides; the second one still has none.
  first.m_hasMenu = TRUE;
  EXPECT_GE(second.AddToListBox(m_list.get(), FALSE), 0) << "the listed one has a menu";

  // With the last argument TRUE a menu no longer makes an exception: the first element still has
  // one here, and the second is refused all the same.
  CDovoRibbonCommandsListBox unique(&m_ribbon, FALSE, FALSE, TRUE);
  ASSERT_TRUE(unique.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 101));
  EXPECT_GE(first.AddToListBox(&unique, FALSE), 0);
  EXPECT_EQ(second.AddToListBox(&unique, FALSE), -1) << "a list of unique commands";
}

TEST_F(RibbonElementTest, ElementsWithoutACommandSendNothingAndAreNeverListed) {
  CDovoRibbonCommandsListBox list(&m_ribbon);
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  // The ids 0 and -1 both stand for having no command.
  for (const UINT id : {0u, static_cast<UINT>(-1)}) {
    SCOPED_TRACE(id);
    PlainElement element(id, L"Nothing");
    PutOnRibbon(element);
    EXPECT_FALSE(element.NotifyCommand(FALSE));
    EXPECT_FALSE(element.NotifyCommand(TRUE));
    EXPECT_EQ(element.AddToListBox(&list, TRUE), -1);
    EXPECT_FALSE(element.CanBeAddedToQAT());
  }
  // Posted messages are delivered before the check, since a command still in the queue would leave
  // the record empty too.
  DeliverPosted();
  EXPECT_TRUE(m_frame->m_commands.empty());
  EXPECT_EQ(list.GetCount(), 0);

  // An ordinary id as the counterpart: one command arrives at once, and the second only after the
  // queue is pumped.
  PlainElement paste(kPasteId, L"Paste");
  PutOnRibbon(paste);
  EXPECT_TRUE(paste.NotifyCommand(FALSE));
  EXPECT_TRUE(paste.NotifyCommand(TRUE));
  EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{kPasteId}) << "the posted one waits in the queue";
  DeliverPosted();
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kPasteId, kPasteId}));
}

TEST_F(RibbonElementTest, AQuickAccessCopyFiresItsSourcesCommandAndLosesItsHotLook) {
  PlainElement source(kPasteId, L"Paste");
  PutOnRibbon(source);
  // The caller owns the copy that CreateQATCopy returns.
  std::unique_ptr<CDovoBaseRibbonElement> copy(source.CreateQATCopy());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(PlainElement)));
  EXPECT_TRUE(copy->IsQATMode());
  EXPECT_EQ(copy->GetOriginal(), &source);
  std::unique_ptr<CDovoBaseRibbonElement> copyOfCopy(copy->CreateQATCopy());
  ASSERT_NE(copyOfCopy, nullptr);
  EXPECT_EQ(copyOfCopy->GetOriginal(), &source) << "a copy of a copy points at the ribbon's element";

  // The ribbon's element now fires another command; the copy still has the old one.
  source.SetID(0x8002);
  copy->SetParentRibbonBar(&m_ribbon);
  // All three states are switched on first, so that their being off afterwards is the work of
  // NotifyCommand. The copy still holds 0x8001 but sends 0x8002, the present id of its original.
  copy->m_bIsHighlighted = copy->m_bIsPressed = copy->m_bIsFocused = TRUE;
  EXPECT_TRUE(copy->NotifyCommand(FALSE));
  EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{0x8002});
  EXPECT_FALSE(copy->IsHighlighted());
  EXPECT_FALSE(copy->IsPressed());
  EXPECT_FALSE(copy->IsFocused());
}

TEST_F(RibbonElementTest, TheBeforeShowMessageGoesOutOncePerDropDown) {
  PlainElement element(kPasteId, L"Paste");
  PutOnRibbon(element);
  element.OnShowPopupMenu();
  // The second call sends nothing, because this drop-down has been announced already.
  // SetDroppedDown(nullptr) and ClosePopupMenu each end it, so the next call sends again and the
  // count goes 1, 2, 3.
  element.OnShowPopupMenu();
  EXPECT_EQ(m_frame->m_menusAboutToShow, std::vector<LPARAM>{reinterpret_cast<LPARAM>(&element)});
  element.SetDroppedDown(nullptr);
  element.OnShowPopupMenu();
  EXPECT_EQ(m_frame->m_menusAboutToShow.size(), 2u) << "the next drop-down";
  element.ClosePopupMenu();
  element.OnShowPopupMenu();
  EXPECT_EQ(m_frame->m_menusAboutToShow.size(), 3u);
}

TEST_F(RibbonElementTest, TheTooltipEndsWithTheCommandsShortcut) {
  ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'V', static_cast<WORD>(kPasteId)}};
  m_frame->m_hAccelTable = ::CreateAcceleratorTableW(keys, 1);
  CString shortcut;
  // The shortcut's wording is asked of the keyboard manager instead of being written out, so the
  // test does not depend on how Ctrl+V is spelled.
  ASSERT_TRUE(CDovoKeyboardManager::FindDefaultAccelerator(kPasteId, shortcut, m_frame, TRUE));
  const struct {
    UINT id;
    CString expected;
  } cases[] = {
      {kPasteId, L"Paste it (" + shortcut + L")"},
      {0x8002, L"Paste it"},
  };
  for (const auto& c : cases) {
    PlainElement element(c.id, L"Paste");
    element.SetToolTipText(L"Paste it");
    PutOnRibbon(element);
    EXPECT_EQ(element.GetToolTipText(), c.expected);
  }
  ::DestroyAcceleratorTable(m_frame->m_hAccelTable);
  // The table has just been destroyed, so the frame must not keep its handle.
  m_frame->m_hAccelTable = nullptr;
  CDovoKeyboardManager::CleanUp();
}

// The ids stand on both sides of each limit: 0xF000 to 0xF1EF and everything from 0xFF00 up are
// left alone, while the neighbours 0xEFFF, 0xF1F0 and 0xFEFF are updated.
TEST_F(RibbonElementTest, CommandUpdateLeavesSystemCommandsAndWindowItemsAlone) {
  // The frame handles none of these: an updated element is disabled.
  const struct {
    UINT id;
    BOOL updated;
  } cases[] = {
      {0x8001, TRUE}, {0xEFFF, TRUE}, {0xF000, FALSE}, {0xF1EF, FALSE},
      {0xF1F0, TRUE}, {0xFEFF, TRUE}, {0xFF00, FALSE}, {0xFFFF, FALSE},
  };
  CDovoRibbonCmdUI commandUI;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    PlainElement element(c.id, L"Item");
    PutOnRibbon(element);
    element.OnUpdateCmdUI(&commandUI, m_frame, TRUE);
    EXPECT_EQ(element.IsDisabled(), c.updated);
    // One command object serves all the elements, so it must not go on pointing at one that is
    // destroyed at the end of the pass.
    EXPECT_EQ(commandUI.m_pUpdated, nullptr);
  }
}

// From 0xFF00 on, an id denotes a window item, and CopyFrom carries its check mark over. A copy of
// any lower id tested here, up to 0xFEFF, starts unchecked.
TEST(RibbonElementCopyTest, WindowItemsKeepTheirCheckedStateInCopies) {
  const struct {
    UINT id;
    BOOL copiedChecked;
  } cases[] = {{0x8001, FALSE}, {0xFEFF, FALSE}, {0xFF00, TRUE}, {0xFF05, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    PlainElement source(c.id, L"Window");
    source.m_bIsChecked = TRUE;
    PlainElement copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.IsChecked(), c.copiedChecked);
  }
}

// A child window of the MDI client, of a class of its own.
LPCWSTR ChildClass() {
  // Registered on the first call and only then, since a class name cannot be registered twice. The
  // atom, with the upper bits zero, is accepted wherever a class name is.
  static const ATOM atom = [] {
    WNDCLASSW windowClass = {};
    // MDI children need this default procedure, which works with the client window on activating,
    // minimizing and restoring.
    windowClass.lpfnWndProc = ::DefMDIChildProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RibbonTestMdiChild";
    return ::RegisterClassW(&windowClass);
  }();
  return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom));
}

// An MDI frame with a ribbon and two children; the client gives the first
// child the window list's first command, which the frame would activate too.
class RibbonWindowItemTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 500)));
    m_window = m_frame->GetSafeHwnd();
    m_client = m_frame->m_hWndMDIClient;
    ASSERT_NE(m_client, nullptr);
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    for (HWND& child : m_children) {
      MDICREATESTRUCTW create = {ChildClass(), L"Child", ::GetModuleHandleW(nullptr), 0, 0, 200, 150, WS_VISIBLE, 0};
      // WM_MDICREATE returns the new child's handle, or null on failure, which the test checks
      // before it uses the children.
      child = reinterpret_cast<HWND>(::SendMessageW(m_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    }
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  HWND ActiveChild() const { return reinterpret_cast<HWND>(::SendMessageW(m_client, WM_MDIGETACTIVE, 0, 0)); }

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  HWND m_client = nullptr;
  HWND m_children[2] = {};
};

TEST_F(RibbonWindowItemTest, AWindowItemRestoresAndActivatesItsMinimizedChild) {
  ASSERT_NE(m_children[0], nullptr);
  ASSERT_NE(m_children[1], nullptr);
  ::ShowWindow(m_children[1], SW_MINIMIZE);
  ::SendMessageW(m_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_children[0]), 0);
  ASSERT_TRUE(::IsIconic(m_children[1]));
  // The start differs from the expected end in both respects: the second child is minimized, and
  // the first one is active.
  ASSERT_EQ(ActiveChild(), m_children[0]);

  // The id is the one the client gave the first child, but the item's data names the second. That
  // the second ends up active shows that the data decides and not the id.
  PlainElement item(0xFF00, L"2 Child");
  item.SetData(reinterpret_cast<DWORD_PTR>(m_children[1]));
  item.SetParentRibbonBar(&m_ribbon);
  EXPECT_TRUE(item.NotifyCommand(FALSE));
  EXPECT_FALSE(::IsIconic(m_children[1]));
  EXPECT_EQ(ActiveChild(), m_children[1]);
}

}  // namespace
