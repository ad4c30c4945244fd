/*
 * Pins down what a toolbar button promises to the code around it: copying, dragging through OLE,
 * grouping on a bar, customizing, accessibility, tips and shortcuts. Drag tests let PrepareDrag
 * fill a data source, or Offer put in raw bytes, and read it back through DropData as a drop
 * target would. The fixture keeps OLE running for the whole test and makes a window for the bar
 * only when CreateBar is called. State held by classes rather than objects is put back after each
 * test.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

// A serializable button class of the program's own, not one the library stores.
class ForeignDraggedButton : public CDovoToolbarButton {
  DECLARE_SERIAL(ForeignDraggedButton)
};
// MFC can create this class from stored data by name, so a drop that gives no button was refused
// for its class, not because the class was unknown.
IMPLEMENT_SERIAL(ForeignDraggedButton, CDovoToolbarButton, 1)

namespace {

// Strings of ToolBarResources.rc.
constexpr UINT kSaveAsCommand = 302;

class UnstorableDraggedButton : public CDovoToolbarButton {
 public:
  // PrepareDrag is expected to succeed for such a button all the same, but to leave the source
  // without data in the drag format.
  BOOL CanBeStored() const override { return FALSE; }
};

// A button with an edit control of its own.
class EmbeddingButton : public CDovoToolbarButton {
 public:
  // Null stands for a button without a window; the grouping test sets a real edit control, which
  // makes the button end a group.
  HWND GetHwnd() override { return m_window; }
  HWND m_window = nullptr;
};

// A frame that gives every button a tip of its own.
class TippingFrame : public CDovoFrameWnd {
 public:
  // TRUE tells the caller that the frame supplied the tip. The prefix shows which of several
  // frames answered.
  BOOL OnGetButtonToolTip(CDovoToolbarButton* pButton, CString& strText) override {
    strText = m_prefix + pButton->m_strText;
    return TRUE;
  }
  CString m_prefix;
};

// What a drop target is given: the data a source holds, through its IDataObject.
class DropData {
 public:
  explicit DropData(COleDataSource& source) {
    // GetInterface adds no reference, so FALSE keeps the data object from releasing one it does
    // not own. The source must therefore outlive this object.
    m_object.Attach(static_cast<IDataObject*>(source.GetInterface(&IID_IDataObject)), FALSE);
  }
  COleDataObject* get() { return &m_object; }

 private:
  COleDataObject m_object;
};

std::vector<BYTE> DraggedBytes(COleDataSource& source) {
  DropData data(source);
  // GetFileData hands over a new file object that the caller must delete, or null when the source
  // lacks the format. Both a missing format and empty data end up as an empty vector.
  const std::unique_ptr<CFile> file(data.get()->GetFileData(CDovoToolbarButton::GetClipboardFormat()));
  if (file == nullptr) return {};
  std::vector<BYTE> bytes(static_cast<size_t>(file->GetLength()));
  file->Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// A source holding `bytes` in the buttons' drag format.
void Offer(COleDataSource& source, const std::vector<BYTE>& bytes) {
  // A movable block of size zero is created already discarded, so an empty offer still asks for 1
  // byte.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
  if (!bytes.empty()) memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
  ::GlobalUnlock(memory);
  // The source takes over the memory handle, so it is not freed here.
  source.CacheGlobalData(CDovoToolbarButton::GetClipboardFormat(), memory);
}

class ToolbarButtonContractTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_ole.ok()); }
  // The bar's window is destroyed while the bar object is still whole and its host window still
  // exists. The list of commands that cannot be customized needs its own clearing, as
  // ClassWideToolBarState does not reset it.
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    GetCmdMgr()->ClearAllCmdImages();
    CDovoToolBar::m_lstNonCustomizableCommands.RemoveAll();
    AfxDeleteTempMaps();
  }
  void CreateBar() {
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30),
                                   CWnd::FromHandle(m_host.handle()), AFX_IDW_TOOLBAR));
  }

  // The order of these members matters, since they are destroyed from the last to the first: the
  // bar and its host go before the shared toolbar state is reset, and OLE is shut down after
  // everything else.
  wintest::OleSession m_ole;
  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{320, 120}};
  TestToolBar m_bar;
};

TEST_F(ToolbarButtonContractTest, ACopyTakesWhatTheButtonShowsButNotTheCommandListsMark) {
  CDovoToolbarButton source(701, 4, L"&Print");
  source.m_nStyle = TBBS_CHECKED;
  source.m_bText = TRUE;
  source.m_bWrap = TRUE;
  source.m_strTextCustom = L"Print now";
  source.m_bVisible = FALSE;
  source.m_dwdItemData = 1;
  source.m_bTextBelow = TRUE;
  CDovoToolbarButton copy;
  // Starting from 1 shows that CopyFrom writes 0 here, rather than just leaving the field alone.
  copy.m_dwdItemData = 1;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_dwdItemData, 0u);
  EXPECT_EQ(copy.m_nID, 701u);
  EXPECT_EQ(copy.m_nStyle, static_cast<UINT>(TBBS_CHECKED));
  EXPECT_EQ(copy.m_iImage, 4);
  EXPECT_EQ(copy.m_strText, L"&Print");
  EXPECT_TRUE(copy.m_bText);
  EXPECT_TRUE(copy.m_bWrap);
  EXPECT_EQ(copy.m_strTextCustom, L"Print now");
  EXPECT_FALSE(copy.m_bVisible);
  EXPECT_FALSE(copy.m_bTextBelow) << "the layout is the copy's own";
}

TEST_F(ToolbarButtonContractTest, TheDragFormatIsNamedAfterTheModuleAndRegisteredOnce) {
  const CLIPFORMAT format = CDovoToolbarButton::GetClipboardFormat();
  // The handle is cut to its low 32 bits and written in hexadecimal without leading zeros: low
  // bits of 0x12340000 would give DIDAzaraduButton12340000.
  CString expected;
  expected.Format(L"DIDAzaraduButton%lx",
                  static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(AfxGetInstanceHandle())));
  wchar_t name[128] = {};
  ASSERT_GT(::GetClipboardFormatNameW(format, name, 128), 0);
  EXPECT_EQ(CString(name), expected);
  // A new name set after the first registration must have no effect. The name is a static member,
  // so it is emptied again before the check, which may fail.
  CDovoToolbarButton::m_strClipboardFormatName = L"AnotherButtonFormat";
  const CLIPFORMAT again = CDovoToolbarButton::GetClipboardFormat();
  CDovoToolbarButton::m_strClipboardFormatName.Empty();
  EXPECT_EQ(again, format);
}

TEST_F(ToolbarButtonContractTest, DraggedButtonsComeBackWhole) {
  CDovoToolbarMenuButton menu;
  menu.m_nID = 702;
  menu.m_strText = L"&Colors";
  menu.m_nTearOffId = 0x9001;
  menu.m_dwdItemData = 1;
  menu.m_subButtons.AddTail(new CDovoToolbarMenuButton);
  static_cast<CDovoToolbarButton*>(menu.m_subButtons.GetHead())->m_strText = L"Red";
  COleDataSource source;
  ASSERT_TRUE(menu.PrepareDrag(source));
  DropData data(source);
  // The caller owns the button made from the dropped data, hence the smart pointer.
  const std::unique_ptr<CDovoToolbarButton> dropped(CDovoToolbarButton::CreateFromOleData(data.get()));
  ASSERT_NE(dropped, nullptr);
  ASSERT_EQ(dropped->GetRuntimeClass(), RUNTIME_CLASS(CDovoToolbarMenuButton));
  const auto* droppedMenu = static_cast<const CDovoToolbarMenuButton*>(dropped.get());
  EXPECT_EQ(droppedMenu->m_nID, 702u);
  EXPECT_EQ(droppedMenu->m_strText, L"&Colors");
  EXPECT_EQ(droppedMenu->m_nTearOffId, 0x9001u);
  // Unlike CopyFrom, which sets this field to 0, a drag carries it along.
  EXPECT_EQ(droppedMenu->m_dwdItemData, 1u) << "the mark of a command list's drag";
  ASSERT_EQ(droppedMenu->m_subButtons.GetCount(), 1);
  EXPECT_EQ(static_cast<CDovoToolbarButton*>(droppedMenu->m_subButtons.GetHead())->m_strText, L"Red");
}

TEST_F(ToolbarButtonContractTest, CutOrForeignDragDataGivesNoButton) {
  // The menu has an image: data cut past it gives the command none.
  CDovoToolbarMenuButton menu(703, nullptr, 5, L"Tools");
  menu.m_subButtons.AddTail(new CDovoToolbarButton(704, 1, L"Spelling"));
  COleDataSource whole;
  ASSERT_TRUE(menu.PrepareDrag(whole));
  const std::vector<BYTE> bytes = DraggedBytes(whole);
  // A length well above zero makes sure that the loop below has real cuts to try.
  ASSERT_GT(bytes.size(), 40u);
  for (size_t length = 0; length < bytes.size(); ++length) {
    // Clearing on each pass keeps an image registered by an earlier length from hiding or causing
    // a failure at this one.
    GetCmdMgr()->ClearAllCmdImages();
    COleDataSource cut;
    Offer(cut, std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
    DropData data(cut);
    EXPECT_EQ(std::unique_ptr<CDovoToolbarButton>(CDovoToolbarButton::CreateFromOleData(data.get())), nullptr)
        << length;
    // -1 means that the command has no image. Data that breaks off after the image number must not
    // leave that image registered, even though reading had already got past it.
    EXPECT_EQ(GetCmdMgr()->GetCmdImage(703, FALSE), -1) << length;
  }
  // These bytes are complete, so only the class can be the reason for refusing them.
  ForeignDraggedButton foreign;
  COleDataSource foreignSource;
  ASSERT_TRUE(foreign.PrepareDrag(foreignSource));
  DropData foreignData(foreignSource);
  EXPECT_EQ(std::unique_ptr<CDovoToolbarButton>(CDovoToolbarButton::CreateFromOleData(foreignData.get())), nullptr);
}

TEST_F(ToolbarButtonContractTest, AButtonThatCannotBeStoredIsDraggedWithoutData) {
  UnstorableDraggedButton button;
  COleDataSource source;
  // Success with no data lets the drag itself go ahead, while a drop target finds nothing in the
  // buttons' format.
  EXPECT_TRUE(button.PrepareDrag(source));
  EXPECT_TRUE(DraggedBytes(source).empty());
}

TEST_F(ToolbarButtonContractTest, SeparatorsWrapsAndEmbeddedWindowsEndGroups) {
  CreateBar();
  CEdit edit;
  // The edit control gives the embedding button a real window handle, made as a child of the bar.
  ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 40, 20), &m_bar, 1));
  auto* first = new CDovoToolbarButton(801, -1, L"A");
  auto* wrapped = new CDovoToolbarButton(802, -1, L"B");
  wrapped->m_bWrap = TRUE;
  auto* afterWrap = new CDovoToolbarButton(803, -1, L"C");
  auto* separator = new CDovoToolbarButton;
  separator->m_nStyle = TBBS_SEPARATOR;
  auto* embedding = new EmbeddingButton;
  embedding->m_nID = 804;
  embedding->m_window = edit.GetSafeHwnd();
  auto* hidden = new CDovoToolbarButton(805, -1, L"Hidden");
  hidden->m_bVisible = FALSE;
  auto* last = new CDovoToolbarButton(806, -1, L"D");
  for (CDovoToolbarButton* button :
       std::vector<CDovoToolbarButton*>{first, wrapped, afterWrap, separator, embedding, hidden, last}) {
    // Inserting in list order matters, because a button's place in its group depends on its
    // neighbours.
    m_bar.InsertButton(button);
  }
  m_bar.AddChevron();
  // The row splits into A and B, ended by the wrap on B; C alone, ended by the separator; then the
  // embedding button and D. The embedding button makes D the first of a group without itself being
  // last in one. D looks past the hidden button to find it, and is last because only the chevron
  // follows.
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    BOOL firstInGroup;
    BOOL lastInGroup;
  } cases[] = {
      {"first", first, TRUE, FALSE},
      {"wrapped", wrapped, FALSE, TRUE},
      {"after the wrap", afterWrap, TRUE, TRUE},
      {"the embedded window", embedding, TRUE, FALSE},
      {"after the embedded window, past a hidden one", last, TRUE, TRUE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(test.button->IsFirstInGroup(), test.firstInGroup);
    EXPECT_EQ(test.button->IsLastInGroup(), test.lastInGroup);
  }
  // The chevron stands at the end of the list, yet it does not count as the last of a group.
  EXPECT_FALSE(m_bar.GetCustomizeButton()->IsLastInGroup()) << "the chevron";
  // A button that was never put on a bar has no neighbours, so both questions are answered with
  // FALSE.
  CDovoToolbarButton loose(807, -1, L"Loose");
  EXPECT_FALSE(loose.IsFirstInGroup());
  EXPECT_FALSE(loose.IsLastInGroup());
}

TEST_F(ToolbarButtonContractTest, ANewParentTellsWhetherItIsAToolbarProper) {
  // Neither this menu bar nor m_bar has a window in this test, so the answer must come from the
  // parent object and not from a window handle.
  CDovoMenuBar menuBar;
  CDovoToolbarButton button(901, -1, L"Item");
  button.OnChangeParentWnd(&m_bar);
  EXPECT_TRUE(button.IsOnPlainToolbar());
  EXPECT_EQ(button.m_pWndParent, &m_bar);
  button.OnChangeParentWnd(&menuBar);
  EXPECT_FALSE(button.IsOnPlainToolbar());
  button.OnChangeParentWnd(nullptr);
  EXPECT_FALSE(button.IsOnPlainToolbar());
}

TEST_F(ToolbarButtonContractTest, AMenuItemMadeFromAButtonWithoutTextTakesTheTip) {
  CDovoToolbarButton untitled(kSaveAsCommand, -1, nullptr);
  CDovoToolbarMenuButton item;
  EXPECT_TRUE(untitled.PrepareMenuItemCopy(item));
  // The tip is taken from the string of command 302, and its '&' is kept, since a menu item needs
  // it for the access key.
  EXPECT_EQ(item.m_strText, L"Save &as");
  // A button with neither text nor command has no tip to borrow. The copy still succeeds and the
  // item's text stays empty.
  CDovoToolbarButton empty;
  CDovoToolbarMenuButton untouched;
  EXPECT_TRUE(empty.PrepareMenuItemCopy(untouched));
  EXPECT_EQ(untouched.m_strText, L"");
}

TEST_F(ToolbarButtonContractTest, SystemAndListedCommandsCannotBeCustomized) {
  CDovoToolBar::m_lstNonCustomizableCommands.AddTail(1001);
  // SC_CLOSE is not in the list, so it is refused because it is a system command; 1001 is refused
  // only because it was added above.
  EXPECT_FALSE(CDovoToolbarButton(SC_CLOSE, -1, nullptr).IsCustomizable());
  EXPECT_FALSE(CDovoToolbarButton(1001, -1, nullptr).IsCustomizable());
  EXPECT_TRUE(CDovoToolbarButton(1002, -1, nullptr).IsCustomizable());
}

TEST_F(ToolbarButtonContractTest, TheAccessibilityRecordNamesAndDescribesTheButton) {
  CreateBar();
  // The states add up bit by bit. Focusable is 0x100000, checked adds 0x10, disabled adds 0x1 and
  // pressed adds 0x4, so all three styles together give 0x100015. Hot tracking is reported only
  // while the button is not pressed.
  const struct {
    UINT style;
    int state;
  } cases[] = {
      {0, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_HOTTRACKED},   {TBBS_CHECKED, 0x100010 | STATE_SYSTEM_HOTTRACKED},
      {TBBS_DISABLED, 0x100001 | STATE_SYSTEM_HOTTRACKED},     {TBBS_PRESSED, 0x100004},
      {TBBS_CHECKED | TBBS_DISABLED | TBBS_PRESSED, 0x100015},
  };
  CDovoToolbarButton button(kSaveAsCommand, -1, nullptr);
  button.m_rect = CRect(10, 2, 33, 24);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.style);
    button.m_nStyle = test.style;
    // A new record on each pass keeps values of the previous style from satisfying the checks.
    CDovoAccessibilityRecord record;
    ASSERT_TRUE(button.FillAccessibilityData(&m_bar, record));
    EXPECT_EQ(record.m_elementName, L"Save as");
    EXPECT_EQ(record.m_elementDefaultAction, L"Press");
    EXPECT_EQ(record.m_elementRole, 43);
    EXPECT_EQ(record.m_elementFilled, 1);
    EXPECT_EQ(record.m_elementState, test.state);
    // The button's rectangle is relative to the bar's client area, while the record holds screen
    // coordinates.
    CRect screen = button.m_rect;
    m_bar.ClientToScreen(&screen);
    EXPECT_EQ(CRect(record.m_elementRect), screen);
  }
  // Text of the button's own is used before the command's string. The doubled '&' disappears
  // entirely instead of leaving one behind, so the spaces on both sides of it meet.
  button.m_strText = L"&Print && Send";
  CDovoAccessibilityRecord record;
  button.FillAccessibilityData(&m_bar, record);
  EXPECT_EQ(record.m_elementName, L"Print  Send") << "every '&' removed";
}

TEST_F(ToolbarButtonContractTest, TheTipComesFromTheFrameOrTheActiveInPlaceFrame) {
  auto* frame = new TippingFrame;
  frame->m_prefix = L"Frame: ";
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  auto* inPlace = new TippingFrame;
  inPlace->m_prefix = L"In place: ";
  ASSERT_TRUE(inPlace->Create(nullptr, L"In place", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"Bar", WS_CHILD, CRect(0, 0, 100, 20), frame, 1));
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, L"Plain", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  CDovoToolbarButton button(1101, -1, L"Print");
  CString tip;
  // The button has no parent here; the frame is found from the window passed in, which is a child
  // of that frame.
  EXPECT_TRUE(button.GetFrameToolTipText(&child, tip));
  EXPECT_EQ(tip, L"Frame: Print");
  EXPECT_FALSE(button.GetFrameToolTipText(plain, tip)) << "not a frame of the library";
  // The child still belongs to the first frame, so a tip with the other prefix shows that the
  // active in-place frame is asked first.
  CDovoOleIPFrameWnd::m_pActiveFrame = inPlace;
  const BOOL inPlaceAnswered = button.GetFrameToolTipText(&child, tip);
  // The pointer is static and is cleared before the checks and before the frame is destroyed, so
  // it is not left pointing at a deleted frame.
  CDovoOleIPFrameWnd::m_pActiveFrame = nullptr;
  EXPECT_TRUE(inPlaceAnswered);
  EXPECT_EQ(tip, L"In place: Print");
  // The child is destroyed before its parent. MFC frame windows delete themselves once their
  // window is gone, so the frames made with new need no delete.
  child.DestroyWindow();
  plain->DestroyWindow();
  inPlace->DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(ToolbarButtonContractTest, TheShortcutIsTheFramesAccelerator) {
  auto* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  // Ctrl+P is tied to command 1201 and to no other, so the button for 1202 below must find no
  // shortcut.
  ACCEL shortcuts[] = {{FCONTROL | FVIRTKEY, 'P', 1201}};
  frame->m_hAccelTable = ::CreateAcceleratorTableW(shortcuts, 1);
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"Bar", WS_CHILD, CRect(0, 0, 100, 20), frame, 1));
  CString expected;
  // The expected text comes from the keyboard manager itself, so the test does not depend on how
  // the key names are spelled.
  ASSERT_TRUE(CDovoKeyboardManager::FindDefaultAccelerator(1201, expected, frame, TRUE));
  CDovoToolbarButton button(1201, -1, L"Print");
  // The button looks for its frame through the parent window it is given here, and the accelerator
  // table is that frame's.
  button.OnChangeParentWnd(&child);
  CString shortcut;
  EXPECT_TRUE(button.GetKeyboardShortcutText(shortcut));
  EXPECT_EQ(shortcut, expected);
  CDovoToolbarButton other(1202, -1, L"Other");
  other.OnChangeParentWnd(&child);
  EXPECT_FALSE(other.GetKeyboardShortcutText(shortcut));
  child.DestroyWindow();
  ::DestroyAcceleratorTable(frame->m_hAccelTable);
  // The table no longer exists, so the frame must not find its handle while it is being destroyed.
  frame->m_hAccelTable = nullptr;
  frame->DestroyWindow();
  CDovoKeyboardManager::CleanUp();
}

}  // namespace
