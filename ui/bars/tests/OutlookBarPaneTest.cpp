/*
 * Exercises an outlook pane's scrolling, button drops, background image, restoring of initial
 * buttons and painting in a real window. CreatePane builds a pane with a given number of buttons
 * and height, and the tests then scroll, pan, resize or drop and read back the offset, the button
 * rectangles and the two arrow buttons. Those three have to agree after any change of scroll
 * position or size. The colour depth is global state that one test changes, so the fixture saves
 * it and puts it back.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr int kWidth = 90;
// A bitmap of the bars tests' resources.
constexpr UINT kBackImage = 200;
constexpr COLORREF kImageColour = RGB(0, 128, 0);

// A pane of `count` buttons in a window of its own, sized with `height`.
class OutlookBarPaneTest : public ::testing::Test {
 protected:
  void SetUp() override { CDovoGlyphImages::Initialize(); }
  void TearDown() override {
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
    // Only the background image test changes this global, but it is restored after any test, so a
    // failed assertion there cannot leak a false depth into later ones.
    dovoGlobalData.m_bitsPerPixel = m_savedBitsPerPixel;
  }

  void CreatePane(int count, int height) {
    // This comes before AddImage so that the image goes into the pane's own list; it is then image
    // 0 whatever the shared list holds.
    m_pane.EnableOwnImages();
    ASSERT_TRUE(m_pane.Create(CWnd::FromHandle(m_host.handle()), WS_CHILD | WS_VISIBLE | CBRS_LEFT, 1));
    // The drawing test counts pixels of this same colour, so the two must change together.
    m_pane.m_clrBackColor = RGB(80, 96, 128);
    m_pane.EnableTextLabels(TRUE);
    HBITMAP image = wintest::createSolidBitmap(SIZE{32, 32}, kImageColour);
    ASSERT_EQ(m_pane.AddImage(image), 0);
    ::DeleteObject(image);
    for (int i = 0; i < count; ++i) {
      CString label;
      label.Format(L"Folder %d", i + 1);
      ASSERT_TRUE(m_pane.AddButton(0, label, 100 + i));
    }
    // The height is set last, so the layout under test is made with the buttons and labels already
    // in place.
    Resize(height);
  }
  void Resize(int height) { m_pane.SetWindowPos(nullptr, 0, 0, kWidth, height, SWP_NOZORDER | SWP_NOACTIVATE); }
  int ClientBottom() const {
    CRect client;
    m_pane.GetClientRect(client);
    return client.bottom;
  }
  // Needs at least one button: on an empty pane the index would be -1.
  int LastBottom() { return m_pane.GetButton(m_pane.GetCount() - 1)->m_rect.bottom; }
  // IsWindowVisible is true only if the parent windows are visible too, so this relies on the host
  // being shown.
  BOOL UpShown() { return m_pane.GetUpButton().IsWindowVisible(); }
  BOOL DownShown() { return m_pane.GetDownButton().IsWindowVisible(); }
  // The centre of the down arrow in the pane's client coordinates.
  CPoint DownArrowCentre() {
    CRect rect;
    m_pane.GetDownButton().GetWindowRect(rect);
    // GetWindowRect gives screen coordinates while DropButton takes client ones, hence the
    // conversion.
    m_pane.ScreenToClient(rect);
    return rect.CenterPoint();
  }

  wintest::TestWindow m_host{SIZE{300, 600}};
  CDovoOutlookBarPane m_pane;
  int m_savedBitsPerPixel = dovoGlobalData.m_bitsPerPixel;
};

TEST_F(OutlookBarPaneTest, ButtonsThatAllFitShowNoScrollButton) {
  CreatePane(3, 500);
  CRect window;
  m_pane.GetWindowRect(window);
  // The client area starts at 0, so its bottom equals the window's height only if no border or
  // caption takes space.
  EXPECT_EQ(ClientBottom(), window.Height()) << "the pane has no borders";
  ASSERT_LT(LastBottom(), ClientBottom());
  EXPECT_FALSE(m_pane.CanScrollDown());
  EXPECT_FALSE(UpShown());
  EXPECT_FALSE(DownShown());
}

TEST_F(OutlookBarPaneTest, ScrollingToTheLastButtonSwapsTheDownButtonForTheUpButton) {
  CreatePane(6, 200);
  EXPECT_TRUE(DownShown());
  EXPECT_FALSE(UpShown());
  // Measured before scrolling and used as the expected step: after two steps the offset must be
  // twice this height.
  const int height = m_pane.GetButton(0)->m_rect.Height();
  int steps = 0;
  // Six buttons can be scrolled past in fewer than 10 steps, so the limit only ends the loop if
  // CanScrollDown never turns false.
  while (m_pane.CanScrollDown() && steps < 10) {
    m_pane.ScrollDown();
    ++steps;
    EXPECT_EQ(m_pane.GetScrollOffset(), steps * height) << "whole buttons at a time";
    EXPECT_EQ(m_pane.GetFirstVisibleButton(), steps);
    // Button rectangles are in client coordinates with the scroll already taken off, so after n
    // steps button n sits at the top edge.
    EXPECT_EQ(m_pane.GetButton(steps)->m_rect.top, 0);
  }
  ASSERT_GT(steps, 0);
  EXPECT_LE(LastBottom(), ClientBottom()) << "the last button is in sight";
  EXPECT_FALSE(DownShown());
  EXPECT_TRUE(UpShown());
  const int offset = m_pane.GetScrollOffset();
  // A further step at the end must change nothing; otherwise empty space would open under the last
  // button.
  m_pane.ScrollDown();
  EXPECT_EQ(m_pane.GetScrollOffset(), offset) << "nothing more below";

  while (m_pane.GetFirstVisibleButton() > 0) m_pane.ScrollUp();
  EXPECT_EQ(m_pane.GetScrollOffset(), 0);
  EXPECT_FALSE(UpShown());
  EXPECT_TRUE(DownShown());
}

TEST_F(OutlookBarPaneTest, GrowingWhileScrolledScrollsBackSoNoSpaceStaysUnderTheLastButton) {
  CreatePane(6, 200);
  while (m_pane.CanScrollDown()) m_pane.ScrollDown();
  ASSERT_GT(m_pane.GetScrollOffset(), 0);
  // The pane grows from 200 in steps without being scrolled in between. At 800 the six buttons
  // fit, so the offset must have come back to 0 by then.
  const struct { int height; } cases[] = {{260}, {330}, {800}};
  for (const auto& c : cases) {
    Resize(c.height);
    // Either the pane is back at the start or the last button still reaches the bottom edge. An
    // offset above 0 with a gap below is the state that must not occur.
    EXPECT_TRUE(m_pane.GetScrollOffset() == 0 || LastBottom() >= ClientBottom()) << c.height;
    // The first button lies no higher than the offset accounts for: with an offset of 30 its top
    // may not be above -30.
    EXPECT_GE(m_pane.GetButton(0)->m_rect.top, -m_pane.GetScrollOffset()) << c.height;
  }
  EXPECT_EQ(m_pane.GetScrollOffset(), 0);
  EXPECT_EQ(m_pane.GetFirstVisibleButton(), 0);
  EXPECT_FALSE(UpShown());
}

TEST_F(OutlookBarPaneTest, PanningPastTheFirstButtonReportsTheOverPanAtOffsetZero) {
  CreatePane(6, 200);
  m_pane.ScrollDown();
  const int offset = m_pane.GetScrollOffset();
  ASSERT_GT(offset, 0);
  int overPan = 0;
  // A positive pan moves the content down and lowers the offset. Panning by the offset plus 25
  // would end at -25; the offset stops at 0 and the 25 pixels left over come back as -25.
  EXPECT_TRUE(m_pane.OnGesturePan(offset + 25, overPan));
  EXPECT_EQ(m_pane.GetScrollOffset(), 0);
  EXPECT_EQ(overPan, -25);
  EXPECT_EQ(m_pane.GetFirstVisibleButton(), 0);

  overPan = 0;
  // A pan that cannot move anything returns FALSE and reports no over-pan, unlike one that moves
  // and then overshoots.
  EXPECT_FALSE(m_pane.OnGesturePan(10, overPan)) << "at the start nothing moves";
  EXPECT_EQ(overPan, 0);
  // A negative pan scrolls towards the end: from 0, -30 gives an offset of 30, which need not be a
  // whole button.
  EXPECT_TRUE(m_pane.OnGesturePan(-30, overPan));
  EXPECT_EQ(m_pane.GetScrollOffset(), 30) << "a pan moves by pixels";
}

// Drag data holding one button, as a drop target is given it.
class DragData {
 public:
  explicit DragData(CDovoToolbarButton& button) {
    m_prepared = button.PrepareDrag(m_source);
    // GetInterface adds no reference, so FALSE tells the data object not to release one. The
    // source is declared first and therefore destroyed last, after the object that points to it.
    m_object.Attach(static_cast<IDataObject*>(m_source.GetInterface(&IID_IDataObject)), FALSE);
  }
  BOOL prepared() const { return m_prepared; }
  COleDataObject* get() { return &m_object; }

 private:
  COleDataSource m_source;
  COleDataObject m_object;
  BOOL m_prepared = FALSE;
};

TEST_F(OutlookBarPaneTest, AButtonDroppedOnTheDownButtonScrollsInsteadOfInserting) {
  // Declared first so that OLE stays initialised until the drag data made in the loop is gone.
  wintest::OleSession ole;
  CreatePane(6, 200);
  CDovoOutlookButton outlookButton;
  outlookButton.m_nID = 500;
  outlookButton.m_strText = L"Dragged";
  CDovoToolbarButton plainButton;
  plainButton.m_nID = 501;
  const struct {
    const char* name;
    CDovoToolbarButton& button;
    int firstVisible;
  } cases[] = {{"outlook button: scrolls", outlookButton, 1}, {"other button: refused", plainButton, 0}};
  for (const auto& c : cases) {
    m_pane.ResetScroll();
    // Resetting the offset is followed by a new layout, so that the rectangles and the down arrow
    // are back in place before DownArrowCentre reads them.
    m_pane.AdjustLocations();
    DragData data(c.button);
    ASSERT_TRUE(data.prepared()) << c.name;
    // FALSE in both cases, as nothing is inserted; the first visible button tells them apart. The
    // outlook button moves the pane on by one, the plain one leaves it at 0.
    EXPECT_FALSE(m_pane.DropButton(data.get(), DROPEFFECT_COPY, DownArrowCentre())) << c.name;
    EXPECT_EQ(m_pane.GetCount(), 6) << c.name;
    EXPECT_EQ(m_pane.GetFirstVisibleButton(), c.firstVisible) << c.name;
  }
}

TEST_F(OutlookBarPaneTest, OnlyAScreenOfMoreThan256ColoursShowsTheBackgroundImage) {
  // 8 bits give exactly 256 colours, which is not more than 256, so the image stays hidden; 16
  // bits give 65536 and show it.
  const struct {
    int bitsPerPixel;
    BOOL shown;
  } cases[] = {{8, FALSE}, {4, FALSE}, {16, TRUE}, {32, TRUE}};
  CreatePane(2, 200);
  for (const auto& c : cases) {
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    // Taking the image away first makes the next call set it afresh under this case's colour
    // depth.
    m_pane.SetBackImage(0);
    m_pane.SetBackImage(kBackImage);
    EXPECT_TRUE(m_pane.HasBackgroundImage()) << c.bitsPerPixel << ": loaded either way";
    EXPECT_EQ(m_pane.IsBackImageShown(), c.shown) << c.bitsPerPixel;
    EXPECT_EQ(m_pane.IsDrawShadedHighlight(), c.shown) << c.bitsPerPixel;
  }
  m_pane.SetBackImage(999);
  EXPECT_FALSE(m_pane.HasBackgroundImage()) << "a missing bitmap leaves the pane without one";
}

// The pane's IDs in order.
std::vector<UINT> ButtonIds(CDovoOutlookBarPane& pane) {
  std::vector<UINT> ids;
  for (int i = 0; i < pane.GetCount(); ++i) ids.push_back(pane.GetButton(i)->m_nID);
  return ids;
}

TEST_F(OutlookBarPaneTest, TheInitialButtonsComeBackInPlaceOfChangedOnes) {
  CreatePane(0, 300);
  // SetButtons has not been called yet, so there is no initial list and the restore must refuse.
  EXPECT_FALSE(m_pane.CanBeRestored()) << "buttons added one by one are no initial list";
  EXPECT_FALSE(m_pane.RestoreOriginalState());
  const UINT initial[] = {301, 302, 303};
  ASSERT_TRUE(m_pane.SetButtons(initial, 3));
  EXPECT_TRUE(m_pane.CanBeRestored());
  // Index 1 is 302, which leaves 301 and 303; the extra button then goes to the end, giving 301,
  // 303, 400.
  m_pane.RemoveButton(1);
  ASSERT_TRUE(m_pane.AddButton(0, L"Extra", 400));
  ASSERT_EQ(ButtonIds(m_pane), (std::vector<UINT>{301, 303, 400}));

  EXPECT_TRUE(m_pane.RestoreOriginalState());
  EXPECT_EQ(ButtonIds(m_pane), (std::vector<UINT>{301, 302, 303}));
  // GetNext returns the current element and advances the position, so both lists are walked in
  // step. Sharing a button between them would let a later change to the pane spoil the initial
  // list.
  POSITION position = m_pane.GetOriginalButtons().GetHeadPosition();
  for (int i = 0; i < m_pane.GetCount(); ++i) {
    EXPECT_NE(m_pane.GetButton(i), m_pane.GetOriginalButtons().GetNext(position))
        << i << ": a copy, not the initial one";
  }
  EXPECT_TRUE(m_pane.RestoreOriginalState()) << "the initial list stays for the next reset";
  EXPECT_EQ(ButtonIds(m_pane), (std::vector<UINT>{301, 302, 303}));
}

TEST_F(OutlookBarPaneTest, OnlyALoadedListThatIsNotTheInitialOneGivesWayToIt) {
  const UINT initial[] = {301, 302, 303};
  const struct {
    const char* name;
    std::vector<UINT> loaded;
    BOOL restored;
  } cases[] = {
      {"the initial list", {301, 302, 303}, FALSE},
      {"another button", {301, 309, 303}, TRUE},
      {"a button fewer", {301, 302}, TRUE},
      {"nothing loaded", {}, FALSE},
  };
  CreatePane(0, 300);
  ASSERT_TRUE(m_pane.SetButtons(initial, 3));
  for (const auto& c : cases) {
    // The present buttons differ from both lists, so a restore shows.
    m_pane.RemoveAllButtons();
    ASSERT_TRUE(m_pane.AddButton(0, L"Present", 500));
    CList<CDovoToolbarButton*, CDovoToolbarButton*> loaded;
    // The list holds bare pointers and does not delete them; this vector owns the buttons and
    // keeps them alive through the check.
    std::vector<std::unique_ptr<CDovoToolbarButton>> owned;
    for (UINT id : c.loaded) {
      owned.push_back(std::make_unique<CDovoToolbarButton>(id, -1));
      loaded.AddTail(owned.back().get());
    }
    EXPECT_EQ(m_pane.CheckLoadedButtons(loaded), c.restored) << c.name;
    // Button 500 survives when nothing is restored. An empty loaded list counts as nothing to
    // compare, not as a changed list, so it keeps 500 as well.
    const std::vector<UINT> expected = c.restored ? std::vector<UINT>{301, 302, 303} : std::vector<UINT>{500};
    EXPECT_EQ(ButtonIds(m_pane), expected) << c.name;
  }
}

TEST_F(OutlookBarPaneTest, TheScrolledPaneIsDrawnWithBothScrollButtons) {
  CreatePane(6, 200);
  // One step down from the top leaves buttons hidden on both sides, which is what makes both
  // arrows show.
  m_pane.ScrollDown();
  ASSERT_TRUE(UpShown());
  ASSERT_TRUE(DownShown());
  // RDW_ALLCHILDREN is needed because the arrows are windows of their own and would not be
  // repainted with the pane.
  m_pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
  CRect window;
  m_pane.GetWindowRect(window);
  wintest::MemoryCanvas canvas(SIZE{window.Width(), window.Height()});
  CWindowDC screen(&m_pane);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen.GetSafeHdc(), 0, 0, SRCCOPY);
  // The first button in sight shows its image; the pane's colour shows around it.
  const CRect first = m_pane.GetButton(1)->m_rect;
  // Button 0 has been scrolled out above the pane, so the image is looked for in button 1.
  EXPECT_GT(canvas.countPixels(kImageColour, first), 0);
  EXPECT_GT(canvas.countPixels(RGB(80, 96, 128), CRect(0, 0, window.Width(), window.Height())), 0);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/outlook-pane-scrolled.png"));
}

}  // namespace
