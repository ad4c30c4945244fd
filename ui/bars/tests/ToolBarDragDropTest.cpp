/*
 * Drives a toolbar's drag and drop, button resizing and customize mode through IDropTarget calls,
 * window messages and the system's drag loop. The fixture puts a bar in a host window, Fill lays
 * out its buttons, DragData plays the source, and DragOver and Drop make OLE's calls in OLE's
 * order. Results are read from the order of the buttons, the bar's drag fields, the returned
 * effects and the cursors asked for. Customize mode, the selected bar and the recorded widths are
 * static, so TearDown resets them. Tests that run a whole drag prepare the input state first,
 * because the press message returns only when the drag is over.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"

namespace {

constexpr UINT kBarId = 0xE800;
// The library's cursors of a dragged button.
constexpr UINT kMoveCursorId = 16146;
constexpr UINT kCopyCursorId = 16004;
constexpr UINT kRemoveCursorId = 16133;

// A toolbar whose drop target the tests drive.
class DropToolBar : public TestToolBar {
 public:
  using CDovoToolBar::m_dropTarget;
};

// A button that may be made wider, and never dragged.
class WideningButton : public CDovoToolbarButton {
 public:
  BOOL CanBeResized() const override { return TRUE; }
  // Refusing the drag keeps a press that misses the resize edge from entering the modal drag loop
  // while customize mode is on.
  BOOL OnBeforeDrag() const override { return FALSE; }
  // Only records the requested width and leaves m_rect alone, so a test can compare against the
  // rectangle it set.
  void OnSize(int width) override { s_widths.push_back(width); }
  static inline std::vector<int> s_widths;
};

// What a bar offers when one of its buttons is dragged, through the
// IDataObject a drop target receives.
class DragData {
 public:
  // The dragged button carries the user data its bar gave it.
  explicit DragData(UINT id, DWORD_PTR itemData = 0) {
    // The button lives only as long as this constructor; what a target reads later is what
    // PrepareDrag put into m_source.
    CDovoToolbarButton button(id, -1, L"Dragged");
    button.m_dwdItemData = itemData;
    button.PrepareDrag(*m_source);
  }
  // Data in another format: the clipboard format's name of another module, or text.
  DragData(UINT id, CLIPFORMAT format) {
    CDovoToolbarButton button(id, -1, L"Dragged");
    // A genuine payload is built in a second source and its bytes are copied under the other
    // format. The offers then differ in format only, so a refusal cannot come from malformed data.
    COleDataSource own;
    button.PrepareDrag(own);
    STGMEDIUM medium = {};
    FORMATETC request = {CDovoToolbarButton::GetClipboardFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    auto* ownData = static_cast<IDataObject*>(own.GetInterface(&IID_IDataObject));
    if (SUCCEEDED(ownData->GetData(&request, &medium))) {
      const SIZE_T size = ::GlobalSize(medium.hGlobal);
      HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
      memcpy(::GlobalLock(copy), ::GlobalLock(medium.hGlobal), size);
      ::GlobalUnlock(copy);
      ::GlobalUnlock(medium.hGlobal);
      ::ReleaseStgMedium(&medium);
      // The cache takes over the copied block, which is why the medium is released above but the
      // copy is not freed here.
      m_source->CacheGlobalData(format, copy);
    }
  }
  // COleDataSource is reference counted, so the creator's reference is released instead of
  // deleting the object; a target still holding one keeps it alive.
  ~DragData() { m_source->InternalRelease(); }
  DragData(const DragData&) = delete;
  DragData& operator=(const DragData&) = delete;

  // GetInterface adds no reference, so the pointer is borrowed and must not be released by the
  // caller or used after this object is gone.
  IDataObject* object() const { return static_cast<IDataObject*>(m_source->GetInterface(&IID_IDataObject)); }

 private:
  COleDataSource* m_source = new COleDataSource;
};

class ToolBarDragDropTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // The qualified call goes straight to CWnd::Create and bypasses any Create of the toolbar
    // class. The bar covers only the top 30 pixels of the host, which leaves room below it for
    // dropping a button off the bar.
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30),
                                   CWnd::FromHandle(m_host.handle()), kBarId));
    CDovoToolBar::m_bCustomizeMode = TRUE;
  }
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::m_pSelectedToolBar = nullptr;
    WideningButton::s_widths.clear();
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // The bar's buttons, 0 for a separator, and its chevron last.
  void Fill(const std::vector<UINT>& ids) {
    // Starts from an empty bar, so a test can call this once per case.
    m_bar.RemoveAllButtons();
    for (const UINT id : ids) {
      auto* button = new CDovoToolbarButton(id, 0, L"Button");
      if (id == 0) button->m_nStyle = TBBS_SEPARATOR;
      m_bar.InsertButton(button);
    }
    // Added after the loop so that it comes last; Commands() reports it as -1, the final entry of
    // the expected lists.
    m_bar.AddChevron();
    // Computes the button rectangles that RectOf and RectAt read, so it has to follow the last
    // insertion.
    m_bar.AdjustLocations();
  }
  // The id must be on the bar, since the button found is dereferenced without a check.
  CRect RectOf(UINT id) const { return m_bar.GetButton(m_bar.CommandToIndex(id))->m_rect; }
  CRect RectAt(int index) const { return m_bar.GetButton(index)->m_rect; }
  CPoint Middle(const CRect& rect) const { return rect.CenterPoint(); }

  // IDropTarget receives screen coordinates, while the tests reckon in the bar's client
  // coordinates.
  POINTL ScreenPoint(CPoint client) const {
    m_bar.ClientToScreen(&client);
    return POINTL{client.x, client.y};
  }
  // Enters the bar and returns its answer. The effect goes in as what the source permits, copy or
  // move, and comes out as what the bar chose. The drag is left open, so a caller ends it with
  // DragLeave or a drop.
  DWORD DragOver(const DragData& data, CPoint client, DWORD keys = MK_LBUTTON) {
    IDropTarget* target = m_bar.m_dropTarget.GetDropTarget();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data.object(), keys, ScreenPoint(client), &effect);
    return effect;
  }
  DWORD Drop(const DragData& data, CPoint client, DWORD keys = MK_LBUTTON) {
    DragOver(data, client, keys);
    // DragEnter has overwritten its own effect with one answer, so the drop is offered the full
    // choice again.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    m_bar.m_dropTarget.GetDropTarget()->Drop(data.object(), keys, ScreenPoint(client), &effect);
    return effect;
  }
  // SendMessage returns only after the bar has handled the message, so its state can be checked on
  // the next line.
  LRESULT Send(UINT message, CPoint point, WPARAM flags = 0) {
    return m_bar.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
  }

  // Members are destroyed in reverse order: the bar before its host window, and the OLE session
  // after everything that uses it.
  wintest::OleSession m_ole;
  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{320, 120}};
  DropToolBar m_bar;
};

TEST_F(ToolBarDragDropTest, TheBarTakesOnlyThisModulesDraggedButtonsInCustomizeMode) {
  Fill({101, 102});
  CString otherModule;
  // The name has the prefix of a button format but a different handle value: an instance at
  // 0x400000 would give the suffix 410000. The bar must therefore compare the whole format, not
  // just recognise the prefix.
  otherModule.Format(L"DIDAzaraduButton%lx",
                     static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(AfxGetInstanceHandle()) + 0x10000));
  const auto otherFormat = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(otherModule));
  // The first row is the accepted drag; each later row changes one condition of it, so a wrong
  // effect points at that condition.
  const struct {
    const char* name;
    BOOL customize;
    BOOL locked;
    CLIPFORMAT format;  // 0: the bar's own
    DWORD keys;
    DWORD effect;
  } cases[] = {
      {"moved", TRUE, FALSE, 0, MK_LBUTTON, DROPEFFECT_MOVE},
      {"copied with Ctrl", TRUE, FALSE, 0, MK_LBUTTON | MK_CONTROL, DROPEFFECT_COPY},
      {"outside customize mode", FALSE, FALSE, 0, MK_LBUTTON, DROPEFFECT_NONE},
      {"onto a locked bar", TRUE, TRUE, 0, MK_LBUTTON, DROPEFFECT_NONE},
      {"from another module", TRUE, FALSE, otherFormat, MK_LBUTTON, DROPEFFECT_NONE},
      {"text", TRUE, FALSE, CF_UNICODETEXT, MK_LBUTTON, DROPEFFECT_NONE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bCustomizeMode = test.customize;
    m_bar.m_locked = test.locked;
    // DragData cannot be copied; both branches construct the object directly in place.
    const DragData data = test.format == 0 ? DragData(201) : DragData(201, test.format);
    EXPECT_EQ(DragOver(data, Middle(RectAt(1)), test.keys), test.effect);
    // Closes the drag opened by DragOver, so the next row starts without a pending one.
    m_bar.m_dropTarget.GetDropTarget()->DragLeave();
  }
}

TEST_F(ToolBarDragDropTest, ADroppedButtonLandsAtTheMark) {
  Fill({101, 102, 103});
  const DragData data(201);
  const CRect rect = RectOf(102);
  // Two pixels inside the left edge of 102 means before it, so 201 takes index 1 and 102 moves to
  // index 2.
  EXPECT_EQ(Drop(data, CPoint(rect.left + 2, rect.CenterPoint().y)), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(m_bar.Commands(), (std::vector<int>{101, 201, 102, 103, -1}));
  EXPECT_EQ(m_bar.GetButton(1)->m_pWndParent, &m_bar);
  // A finished drop must also clear the mark: -1 is no drop index, and the mark's rectangle is
  // empty.
  EXPECT_EQ(m_bar.m_dropIndex, -1);
  EXPECT_TRUE(m_bar.m_dropMarkRect.IsRectEmpty());
}

TEST_F(ToolBarDragDropTest, ADroppedButtonLeavesTheUserDataOfItsSourceBehind) {
  Fill({101, 102});
  constexpr DWORD_PTR kSourceData = 0x5EED;
  const DragData data(201, kSourceData);
  COleDataObject offered;
  // FALSE keeps the COleDataObject from releasing the interface, whose reference belongs to data.
  offered.Attach(data.object(), FALSE);
  const std::unique_ptr<CDovoToolbarButton> carried(CDovoToolbarButton::CreateFromOleData(&offered));
  ASSERT_NE(carried, nullptr);
  // Without this check the final zero could merely mean that the value never entered the payload.
  ASSERT_EQ(carried->m_dwdItemData, kSourceData) << "the drag carries it";

  Drop(data, Middle(RectAt(1)));

  const CDovoToolbarButton* dropped = m_bar.GetButton(m_bar.CommandToIndex(201));
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->m_dwdItemData, 0u);
}

TEST_F(ToolBarDragDropTest, TheMarkIsSixPixelsThickAtTheButtonsEdge) {
  Fill({101, 102, 103});
  const CRect rect = RectOf(102);
  CRect mark;
  // Near the right edge the button would go after 102, at index 2. The mark straddles that edge by
  // 3 pixels on each side: with the edge at 60 it spans 57 to 63.
  EXPECT_EQ(m_bar.FindDropIndex(CPoint(rect.right - 2, rect.CenterPoint().y), mark), 2);
  EXPECT_EQ(mark, CRect(rect.right - 3, rect.top, rect.right + 3, rect.bottom));
}

TEST_F(ToolBarDragDropTest, NothingLandsAfterTheChevron) {
  Fill({101, 102});
  CRect client;
  m_bar.GetClientRect(client);
  const CPoint farRight(client.right - 1, Middle(RectAt(0)).y);
  CRect mark;
  // With 101 at 0 and 102 at 1, index 2 is the chevron's own place. Inserting there pushes the
  // chevron along and keeps it last.
  EXPECT_EQ(m_bar.FindDropIndex(farRight, mark), 2);
  const DragData data(201);
  Drop(data, farRight);
  EXPECT_EQ(m_bar.Commands(), (std::vector<int>{101, 102, 201, -1}));
}

TEST_F(ToolBarDragDropTest, AButtonMovedWithinTheBarLeavesItsOldPlace) {
  Fill({101, 102, 103, 104});
  // Marks the drag as coming from this bar, as no press was sent that would have set it; the drop
  // then has an original to remove.
  m_bar.m_pDraggedButton = m_bar.GetButton(0);
  const CRect rect = RectOf(103);
  const DragData data(101);
  EXPECT_EQ(Drop(data, CPoint(rect.right - 2, rect.CenterPoint().y)), static_cast<DWORD>(DROPEFFECT_MOVE));
  // The drop point lies between 103 and 104, which is index 3 while 101 is still at index 0. Once
  // the original is gone, the button stands at index 2.
  EXPECT_EQ(m_bar.Commands(), (std::vector<int>{102, 103, 101, 104, -1}));
  EXPECT_EQ(m_bar.m_pDraggedButton, nullptr);
}

// Dropping a button beside itself does not reorder anything. From 6 pixels on, moving right puts a
// separator before the button unless one is there, and moving left removes the one before it; 5
// pixels change nothing.
TEST_F(ToolBarDragDropTest, AButtonDroppedNextToItselfMakesOrEndsAGroup) {
  const struct {
    const char* name;
    std::vector<UINT> buttons;
    int distance;  // along the bar, from 3 pixels inside the dragged button's nearer edge
    std::vector<int> expected;
  } cases[] = {
      {"5 pixels right", {101, 102, 103}, 5, {101, 102, 103, -1}},
      {"6 pixels right", {101, 102, 103}, 6, {101, 0, 102, 103, -1}},
      {"6 pixels right after a separator", {101, 0, 102, 103}, 6, {101, 0, 102, 103, -1}},
      {"5 pixels left", {101, 0, 102, 103}, -5, {101, 0, 102, 103, -1}},
      {"6 pixels left", {101, 0, 102, 103}, -6, {101, 102, 103, -1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Fill(test.buttons);
    CDovoToolbarButton* dragged = m_bar.GetButton(m_bar.CommandToIndex(102));
    const CRect rect = dragged->m_rect;
    const int y = rect.CenterPoint().y;
    // Starting 3 pixels inside the edge, a distance of 6 ends 3 pixels beyond it and a distance of
    // 5 ends 2 beyond, so both land outside the button and only the distance decides.
    const CPoint start = test.distance > 0 ? CPoint(rect.right - 3, y) : CPoint(rect.left + 3, y);
    m_bar.m_pDraggedButton = dragged;
    // The drop measures the distance from this point, which is set by hand because no press was
    // sent.
    m_bar.m_ptDragStart = start;
    const DragData data(102);
    EXPECT_EQ(Drop(data, start + CPoint(test.distance, 0)), static_cast<DWORD>(DROPEFFECT_MOVE));
    EXPECT_EQ(m_bar.Commands(), test.expected);
  }
}

// The grip reaches 6 pixels inside the right edge. The new width is the old one plus the release's
// distance from the old edge, not from the press: pressed at 94 and released at 120, a width of 60
// becomes 80. A release 6 pixels from the old edge changes nothing.
TEST_F(ToolBarDragDropTest, APressNearAResizableButtonsRightEdgeResizesIt) {
  const struct {
    const char* name;
    int press;    // from the right edge
    int release;  // from the right edge
    BOOL resizes;
    std::vector<int> widthsFromOld;
  } cases[] = {
      {"6 pixels inside, released 20 outside", -6, 20, TRUE, {20}},
      {"6 pixels inside, released 7 inside", -6, -7, TRUE, {-7}},
      {"released 6 pixels from the old edge", -6, 6, TRUE, {}},
      {"7 pixels inside", -7, 20, FALSE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.RemoveAllButtons();
    m_bar.InsertButton(new CDovoToolbarButton(101, -1, L"Open"));
    auto* wide = new WideningButton;
    wide->m_nID = 102;
    m_bar.InsertButton(wide);
    // Room to the right of the button.
    wide->m_rect = CRect(40, 1, 100, 23);
    WideningButton::s_widths.clear();
    const int y = 10;
    Send(WM_LBUTTONDOWN, CPoint(100 + test.press, y), MK_LBUTTON);
    EXPECT_EQ(m_bar.m_bResizing, test.resizes);
    // Capture must go with resizing, since it keeps mouse moves coming to the bar after the
    // pointer leaves it.
    EXPECT_EQ(::GetCapture() == m_bar.GetSafeHwnd(), test.resizes != FALSE);
    Send(WM_MOUSEMOVE, CPoint(100 + test.release, y), MK_LBUTTON);
    Send(WM_LBUTTONUP, CPoint(100 + test.release, y));
    std::vector<int> expected;
    for (const int grown : test.widthsFromOld) expected.push_back(60 + grown);
    EXPECT_EQ(WideningButton::s_widths, expected);
    EXPECT_FALSE(m_bar.m_bResizing);
    EXPECT_NE(::GetCapture(), m_bar.GetSafeHwnd());
  }
}

TEST_F(ToolBarDragDropTest, EscapeCallsARunningResizeOffAndKeepsTheWidth) {
  m_bar.RemoveAllButtons();
  auto* wide = new WideningButton;
  wide->m_nID = 102;
  m_bar.InsertButton(wide);
  wide->m_rect = CRect(40, 1, 100, 23);
  WideningButton::s_widths.clear();
  // 96 is 4 pixels inside the edge at 100, so the press starts a resize; a release at 130 would
  // otherwise ask for a width of 90.
  Send(WM_LBUTTONDOWN, CPoint(96, 10), MK_LBUTTON);
  ASSERT_TRUE(m_bar.m_bResizing);
  Send(WM_MOUSEMOVE, CPoint(130, 10), MK_LBUTTON);
  MSG escape = {m_bar.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
  // Called directly because no message loop runs here. TRUE means the key was consumed and goes no
  // further.
  EXPECT_TRUE(m_bar.PreTranslateMessage(&escape));
  EXPECT_FALSE(m_bar.m_bResizing);
  EXPECT_NE(::GetCapture(), m_bar.GetSafeHwnd());
  // The user still has to let the button go after Escape; that late release must not apply the
  // abandoned width.
  Send(WM_LBUTTONUP, CPoint(130, 10));
  EXPECT_TRUE(WideningButton::s_widths.empty()) << "the width stays as it was";
}

// The whole drag through the system's drag loop: the button is picked up in
// customize mode and let go where no toolbar is.
TEST_F(ToolBarDragDropTest, AButtonDraggedOffEveryBarIsDeletedUnlessCopiedOrCalledOff) {
  const struct {
    const char* name;
    WPARAM pressFlags;
    BOOL escape;
    BOOL leavesTheButton;
    std::vector<int> expected;
  } cases[] = {
      {"moved off", MK_LBUTTON, FALSE, TRUE, {101, 103, -1}},
      {"copied off with Ctrl", MK_LBUTTON | MK_CONTROL, FALSE, TRUE, {101, 102, 103, -1}},
      {"called off with Escape", MK_LBUTTON, TRUE, TRUE, {101, 102, 103, -1}},
      {"let go before it left the button", MK_LBUTTON, FALSE, FALSE, {101, 102, 103, -1}},
  };
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Fill({101, 102, 103});
    const CPoint press = Middle(RectOf(102));
    // Where the button is let go: in the host window, below the bar.
    CPoint away(10, 100);
    ::ClientToScreen(m_host.handle(), &away);
    ::SetCursorPos(away.x, away.y);
    CPoint pressOnScreen = press;
    m_bar.ClientToScreen(&pressOnScreen);
    // Staying at the press point with the button already up turns the press into a plain click, so
    // no drag begins.
    seam.setCursorPos(test.leavesTheButton ? away : pressOnScreen);
    if (test.leavesTheButton) {
      seam.press(VK_LBUTTON);
    } else {
      seam.release(VK_LBUTTON);
    }
    // Posted before the press because the drag loop runs inside Send; the key waits in the queue
    // until the loop reads it.
    if (test.escape) ::PostMessageW(m_host.handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    Send(WM_LBUTTONDOWN, press, test.pressFlags);
    seam.release(VK_LBUTTON);
    MSG pending;
    // Removes keyboard messages the drag did not consume, so an Escape left over from one case
    // cannot cancel the next.
    while (::PeekMessageW(&pending, m_host.handle(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    EXPECT_EQ(m_bar.Commands(), test.expected);
    EXPECT_EQ(m_bar.m_pDraggedButton, nullptr);
    // The bar's value for no drag in progress, required after every outcome.
    EXPECT_EQ(m_bar.m_ptDragStart, CPoint(-1, -1));
    if (!test.leavesTheButton) {
      EXPECT_EQ(m_bar.m_iHighlighted, 1);
    }
  }
}

// With Alt held a button is dragged outside customize mode, where the
// application allows it; customize mode lasts only as long as the drag.
TEST_F(ToolBarDragDropTest, AnAltDragMovesAButtonOutsideCustomizeMode) {
  const struct {
    const char* name;
    BOOL allowed;
    std::vector<int> expected;
  } cases[] = {
      {"allowed", TRUE, {101, 103, -1}},
      {"not allowed", FALSE, {101, 102, 103, -1}},
  };
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // SetUp switched customize mode on; it has to be off here so that only Alt can allow the drag.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::m_bAltCustomization = test.allowed;
    Fill({101, 102, 103});
    CPoint away(10, 100);
    ::ClientToScreen(m_host.handle(), &away);
    ::SetCursorPos(away.x, away.y);
    seam.setCursorPos(away);
    seam.press(VK_MENU);
    seam.press(VK_LBUTTON);
    Send(WM_LBUTTONDOWN, Middle(RectOf(102)), MK_LBUTTON);
    seam.release(VK_LBUTTON);
    seam.release(VK_MENU);
    // Completes the press for the case where Alt dragging is not allowed and no drag loop took the
    // release.
    Send(WM_LBUTTONUP, Middle(RectAt(1)));
    CDovoToolBar::m_bAltCustomization = FALSE;
    EXPECT_EQ(m_bar.Commands(), test.expected);
    EXPECT_FALSE(CDovoToolBar::m_bCustomizeMode);
    EXPECT_FALSE(CDovoToolBar::IsAltCustomizeMode());
    EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, nullptr);
  }
}

TEST_F(ToolBarDragDropTest, SwitchingCustomizeModeRestsEveryBarAndAnswersWhetherItChanged) {
  CDovoToolBar::m_bCustomizeMode = FALSE;
  Fill({101, 102});
  m_bar.m_iHighlighted = 1;
  m_bar.m_pressedIndex = 0;
  // The return value reports a change, not the resulting mode, so repeating the same call answers
  // FALSE.
  EXPECT_TRUE(CDovoToolBar::SetCustomizeMode(TRUE));
  EXPECT_TRUE(CDovoToolBar::IsCustomizeMode());
  EXPECT_EQ(m_bar.m_iHighlighted, -1);
  EXPECT_EQ(m_bar.m_pressedIndex, -1);
  EXPECT_FALSE(CDovoToolBar::SetCustomizeMode(TRUE)) << "already customizing";

  // Leaving customize mode has to drop both the bar's selected index and the class-wide pointer to
  // the selected bar.
  m_bar.m_selectedIndex = 1;
  CDovoToolBar::m_pSelectedToolBar = &m_bar;
  EXPECT_TRUE(CDovoToolBar::SetCustomizeMode(FALSE));
  EXPECT_FALSE(CDovoToolBar::IsCustomizeMode());
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, nullptr);
  EXPECT_FALSE(CDovoToolBar::SetCustomizeMode(FALSE)) << "already done";
}

// As the drag loop goes over the bars and off them, it asks the drop source
// for feedback after each answer of a drop target: the library's cursors
// show a moved, a copied and a removed button.
TEST_F(ToolBarDragDropTest, TheDragShowsTheLibrarysCursorsForMovingCopyingAndRemoving) {
  const auto libraryCursor = [](UINT id) { return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)); };
  // A missing cursor would be null both as expected and as set, and the comparison below would
  // pass without proving anything.
  for (const UINT id : {kMoveCursorId, kCopyCursorId, kRemoveCursorId}) ASSERT_NE(libraryCursor(id), nullptr) << id;

  Fill({101, 102});
  const DragData data(301);
  IDropTarget* target = m_bar.m_dropTarget.GetDropTarget();
  IDropSource* source = CDovoToolBar::GetDropSource().GetDropSource();
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  // The steps form one continuous drag: the third leaves the bar entered before it, and the fourth
  // comes back.
  const struct {
    const char* name;
    DWORD keys;
    BOOL leaves;
    UINT cursor;
  } steps[] = {
      {"over the bar", MK_LBUTTON, FALSE, kMoveCursorId},
      {"over the bar with Ctrl", MK_LBUTTON | MK_CONTROL, FALSE, kCopyCursorId},
      {"off every bar", MK_LBUTTON, TRUE, kRemoveCursorId},
      {"back over the bar", MK_LBUTTON, FALSE, kMoveCursorId},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    if (step.leaves) {
      target->DragLeave();
      effect = DROPEFFECT_NONE;
    } else {
      target->DragEnter(data.object(), step.keys, ScreenPoint(Middle(RectOf(102))), &effect);
    }
    // Forgets earlier cursors, so the list compared below holds only what this feedback call set.
    seam.clear();
    // S_OK tells OLE that the source has set its own cursor; otherwise OLE would show its
    // defaults.
    EXPECT_EQ(source->GiveFeedback(effect), S_OK);
    // LoadCursorW returns the same shared handle for a resource that is already loaded, so
    // comparing handles identifies the cursor.
    EXPECT_EQ(seam.cursorsSet(), std::vector<HCURSOR>{libraryCursor(step.cursor)});
  }
  target->DragLeave();
}

// Notes the cursor resources the program asks for. The first drag cursor
// ends the drag: the mouse button is let go for real, as a user would.
class CursorRequests {
 public:
  // Collects the import slots that lead to LoadCursorW; the body then points them at Load, and the
  // destructor puts the real function back.
  CursorRequests() : m_slots(wintest::importSlotsOf(wintest::userFunction("LoadCursorW"))) {
    s_ids.clear();
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Load));
  }
  ~CursorRequests() { wintest::pointImportSlots(m_slots, wintest::userFunction("LoadCursorW")); }
  CursorRequests(const CursorRequests&) = delete;
  CursorRequests& operator=(const CursorRequests&) = delete;

  bool installed() const { return !m_slots.empty(); }
  static const std::vector<UINT>& ids() { return s_ids; }

  // Injects input into the system itself, unlike InputSeam's press and release, because the live
  // drag loop follows the real mouse button.
  static void Button(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
  }

 private:
  static HCURSOR WINAPI Load(HINSTANCE instance, LPCWSTR name) {
    if (IS_INTRESOURCE(name)) {
      const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
      const bool dragCursor = id == kMoveCursorId || id == kCopyCursorId || id == kRemoveCursorId;
      // The search runs before the id is recorded, so the button is let go on the first request
      // for each drag cursor and not on repeats.
      if (dragCursor && std::find(s_ids.begin(), s_ids.end(), id) == s_ids.end()) Button(MOUSEEVENTF_LEFTUP);
      s_ids.push_back(id);
    }
    using LoadFunction = HCURSOR(WINAPI*)(HINSTANCE, LPCWSTR);
    // Calls the real function by its address; a call through a redirected slot would come back
    // here endlessly.
    return reinterpret_cast<LoadFunction>(wintest::userFunction("LoadCursorW"))(instance, name);
  }

  // Static because Load is a plain callback without an object; the constructor empties it for each
  // new use.
  static inline std::vector<UINT> s_ids;
  std::vector<void**> m_slots;
};

// Lets the mouse button go should the drag never ask for a cursor, so that
// a failing drag ends instead of waiting for the user.
class ButtonRelease {
 public:
  ButtonRelease()
      : m_thread([this] {
          // A signalled event means the drag ended in time; after 10 seconds without it the button
          // is let go from this thread, since the test's own thread is still inside the drag loop.
          if (::WaitForSingleObject(m_done, 10000) != WAIT_OBJECT_0) CursorRequests::Button(MOUSEEVENTF_LEFTUP);
        }) {}
  // The event is set first so that the join does not sit out the timeout, and closed last because
  // the thread waits on it.
  ~ButtonRelease() {
    ::SetEvent(m_done);
    m_thread.join();
    ::CloseHandle(m_done);
  }
  ButtonRelease(const ButtonRelease&) = delete;
  ButtonRelease& operator=(const ButtonRelease&) = delete;

 private:
  // Declared before m_thread, since members are initialised in this order and the thread waits on
  // the event as soon as it starts.
  HANDLE m_done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread m_thread;
};

// A real drag, held with the real mouse button over another button of the
// bar: the system's drag loop asks the drop source for feedback, which
// shows the library's move cursor.
TEST_F(ToolBarDragDropTest, TheLiveDragLoopAsksForTheMoveCursor) {
  Fill({101, 102, 103});
  // The pointer is already over 101 when the press on 103 is sent, so the drag starts out over
  // another button without any movement.
  CPoint over = Middle(RectOf(101));
  m_bar.ClientToScreen(&over);
  ::SetCursorPos(over.x, over.y);
  CursorRequests requests;
  ASSERT_TRUE(requests.installed());
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  seam.setCursorPos(over);
  seam.press(VK_LBUTTON);
  CursorRequests::Button(MOUSEEVENTF_LEFTDOWN);
  {
    // Limited to this block so that the watchdog is stopped as soon as the drag returns.
    const ButtonRelease release;
    Send(WM_LBUTTONDOWN, Middle(RectOf(103)), MK_LBUTTON);
  }
  seam.release(VK_LBUTTON);
  // Sent again so that the real button is not left down if the drag ended without either release.
  CursorRequests::Button(MOUSEEVENTF_LEFTUP);
  const std::vector<UINT>& ids = CursorRequests::ids();
  // Only the presence of the move cursor is checked, because other cursors may be requested during
  // the same drag.
  EXPECT_NE(std::find(ids.begin(), ids.end(), kMoveCursorId), ids.end());
}

}  // namespace
