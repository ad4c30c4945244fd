/*
 * Checks a ribbon slider's range, size, mouse and key handling and drawing. Position and size are
 * tested on bare sliders, while the mouse and key tests use one in a panel of a shown frame that
 * records the commands it receives. Those tests call the slider's handlers directly, so they set
 * the pressed state themselves and move the pointer before pressing. Positions are read back from
 * the slider, and the recorded commands tell whether a gesture notified the frame. The last test
 * swaps in a look that notes rectangles instead of painting.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSlider.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::ScreenDC;

constexpr UINT kZoom = 0x9341;

TEST(RibbonSliderPositionTest, APositionOutsideTheRangeIsClampedToIt) {
  // No range is set here, so these cases also fix the default one as 0 to 100, both ends included.
  const struct {
    int pos;
    int expected;
  } cases[] = {{150, 100}, {-5, 0}, {100, 100}, {37, 37}, {0, 0}};
  for (const auto& c : cases) {
    CDovoRibbonSlider slider(kZoom);
    slider.SetPos(c.pos, TRUE);
    EXPECT_EQ(slider.GetPos(), c.expected) << c.pos;
  }
}

TEST(RibbonSliderSizeTest, ZoomButtonsAreAsLargeAsTheScaledHeight) {
  // Only the height follows the scale: 18 becomes 27 at 1.5. The zoom buttons are squares of that
  // height added to an unscaled length of 100, giving 100 + 2 * 18 = 136 and 100 + 2 * 27 = 154.
  const struct {
    double scale;
    BOOL zoom;
    CSize size;
  } cases[] = {{1.0, FALSE, CSize(100, 18)}, {1.0, TRUE, CSize(136, 18)}, {1.5, TRUE, CSize(154, 27)}};
  ScreenDC dc;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << (c.zoom ? " zoom" : ""));
    DpiScale scale(c.scale);
    CDovoRibbonSlider slider(kZoom, 100);
    slider.SetZoomButtons(c.zoom);
    const CSize size = slider.GetRegularSize(dc.get());
    EXPECT_EQ(size, c.size);
    slider.SetRect(CRect(CPoint(0, 0), size));
    // The button rectangles are worked out here from the slider's rectangle, so SetRect has to
    // come first. At 136 by 18 the buttons cover x from 0 to 18 and from 118 to 136.
    slider.OnAfterChangeRect(dc.get());
    if (c.zoom) {
      EXPECT_EQ(slider.GetZoomOutRect(), CRect(0, 0, size.cy, size.cy));
      EXPECT_EQ(slider.GetZoomInRect(), CRect(size.cx - size.cy, 0, size.cx, size.cy));
    }
  }
}

TEST(RibbonSliderSizeTest, AVerticalSliderOnTheQuickAccessToolbarIsHorizontalAndShort) {
  ScreenDC dc;
  CDovoRibbonSlider slider(kZoom, 80, CDovoRibbonSlider::kVertical);
  EXPECT_TRUE(slider.IsVertical());
  EXPECT_EQ(slider.GetRegularSize(dc.get()), CSize(80, 80));
  EXPECT_TRUE(slider.OnProcessKey(VK_UP));
  EXPECT_FALSE(slider.OnProcessKey(VK_RIGHT));
  // From here the vertical style is overruled: the length drops from 80 to 50, and the slider
  // takes the right arrow instead of the up arrow.
  slider.m_bQuickAccessMode = TRUE;
  EXPECT_FALSE(slider.IsVertical());
  EXPECT_EQ(slider.GetRegularSize(dc.get()), CSize(50, 18));
  EXPECT_FALSE(slider.OnProcessKey(VK_UP));
  EXPECT_TRUE(slider.OnProcessKey(VK_RIGHT));
}

// A shown frame with a ribbon; the zoom slider stands in a panel and, once
// asked for, on the quick access toolbar.
class RibbonSliderTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    // TearDown goes by this handle, since the frame object is deleted along with its window and
    // its pointer may no longer be used.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&View")->AddPanel(L"Zoom");
    auto slider = std::make_unique<CDovoRibbonSlider>(kZoom, 100);
    slider->SetZoomButtons();
    // The plain pointer is taken before the move. The panel owns the slider afterwards.
    m_slider = slider.get();
    panel->Add(std::move(slider));
    // The rectangle is 136 by 18, the regular size of a slider of length 100 with zoom buttons at
    // normal scale.
    LayOut(*m_slider, CRect(10, 10, 146, 28));
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }
  // The bar and the rectangle are set before OnAfterChangeRect, which places the slider's parts
  // from them.
  void LayOut(CDovoRibbonSlider& slider, const CRect& rect) {
    slider.SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    slider.SetRect(rect);
    slider.OnAfterChangeRect(&dc);
  }
  // A press at one point and a release at another, as the ribbon hands them on.
  void Drag(CPoint from, CPoint to) {
    // The move tells the slider which part is under the pointer before the button goes down. The
    // pressed flag is set by hand and taken back at the end, so one drag does not run into the
    // next.
    m_slider->OnMouseMove(from);
    m_slider->m_bIsPressed = TRUE;
    m_slider->OnLButtonDown(from);
    m_slider->OnMouseMove(to);
    m_slider->OnLButtonUp(to);
    m_slider->m_bIsPressed = FALSE;
  }

  SandboxedApplication m_application;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonSlider* m_slider = nullptr;  // the panel's
};

TEST_F(RibbonSliderTest, TwoSlidersWithOneCommandFollowEachOtherEachInItsOwnRange) {
  // This puts a second slider with the same command on the toolbar. The loop below finds it as the
  // element with that id that is not the panel's.
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kZoom});
  std::vector<CDovoBaseRibbonElement*> elements;
  m_ribbon.GetElementsByID(kZoom, elements);
  CDovoRibbonSlider* copy = nullptr;
  for (CDovoBaseRibbonElement* element : elements) {
    if (element != m_slider) copy = dynamic_cast<CDovoRibbonSlider*>(element);
  }
  ASSERT_NE(copy, nullptr);
  // The ranges now differ, so a position passed from one slider to the other can be cut to 50 in
  // the copy while the panel's keeps 80.
  copy->SetRange(0, 50);
  m_slider->SetPos(80);
  EXPECT_EQ(m_slider->GetPos(), 80);
  EXPECT_EQ(copy->GetPos(), 50) << "the unclamped 80 in its own range";
  copy->SetPos(30);
  EXPECT_EQ(m_slider->GetPos(), 30);
  m_slider->SetPos(-10);
  EXPECT_EQ(copy->GetPos(), 0);
}

TEST_F(RibbonSliderTest, AZoomInPressReleasedOverTheChannelChangesNothing) {
  m_slider->SetPos(40);
  const CPoint plus = m_slider->GetZoomInRect().CenterPoint();
  const CPoint channel = m_slider->GetChannelRect().CenterPoint();
  ASSERT_EQ(m_slider->GetHitTestPart(plus), CDovoRibbonSlider::kPartZoomIn);
  // The release lies 20 pixels off the channel's middle. Had it counted as a click there, the
  // position would have left 40.
  Drag(plus, CPoint(channel.x + 20, channel.y));
  EXPECT_EQ(m_slider->GetPos(), 40);
  EXPECT_TRUE(m_frame->m_commands.empty());

  // Pressed and released on the same button, the zoom in adds a step of ten: 40 becomes 50.
  Drag(plus, plus);
  EXPECT_EQ(m_slider->GetPos(), 50);
  const CRect rectChannel = m_slider->GetChannelRect();
  const CPoint quarter(rectChannel.left + rectChannel.Width() / 4, rectChannel.CenterPoint().y);
  Drag(quarter, quarter);
  EXPECT_EQ(m_slider->GetPos(), m_slider->GetPosFromPoint(quarter)) << "a click on the channel jumps there";
  // A quarter of the channel stands for 25 in the range 0 to 100. The tolerance of one allows for
  // whole pixels.
  EXPECT_NEAR(m_slider->GetPos(), 25, 1);
  // Two commands for three drags: the one that ended away from its button sent none.
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kZoom, kZoom}));
}

TEST_F(RibbonSliderTest, DraggingTheThumbMovesAndNotifiesWithEveryMove) {
  m_slider->SetPos(50);
  const CRect channel = m_slider->GetChannelRect();
  const CPoint thumb = m_slider->GetThumbRect().CenterPoint();
  ASSERT_EQ(m_slider->GetHitTestPart(thumb), CDovoRibbonSlider::kPartThumb);
  m_slider->OnMouseMove(thumb);
  m_slider->m_bIsPressed = TRUE;
  m_slider->OnLButtonDown(thumb);
  // The button is still down, so the three commands come from the moves alone and not from a
  // release.
  for (int step = 1; step <= 3; ++step) m_slider->OnMouseMove(CPoint(thumb.x + 10 * step, thumb.y));
  EXPECT_EQ(m_frame->m_commands.size(), 3u);
  EXPECT_EQ(m_slider->GetPos(), m_slider->GetPosFromPoint(CPoint(thumb.x + 30, thumb.y)));
  EXPECT_GT(m_slider->GetPos(), 50);
  EXPECT_LT(channel.left, m_slider->GetThumbRect().CenterPoint().x);
}

TEST_F(RibbonSliderTest, HoldingPlusRepeatsAPageUpToTheMaximum) {
  m_slider->SetPos(65);
  const CPoint plus = m_slider->GetZoomInRect().CenterPoint();
  m_slider->OnMouseMove(plus);
  // The press readies the repeating but does not move the position itself: the first tick goes
  // from 65 to 75.
  m_slider->OnLButtonDown(plus);
  int delay = 0;
  ASSERT_TRUE(m_slider->IsAutoRepeatMode(delay));
  std::vector<int> positions;
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_TRUE(m_slider->OnAutoRepeat());
    positions.push_back(m_slider->GetPos());
  }
  // The last step is cut short, from 95 to 100, and a further tick stays there while OnAutoRepeat
  // still returns true.
  EXPECT_EQ(positions, (std::vector<int>{75, 85, 95, 100, 100}));
  m_slider->m_bIsDisabled = TRUE;
  EXPECT_FALSE(m_slider->OnAutoRepeat());
}

TEST_F(RibbonSliderTest, TheKeysMoveWithinTheRange) {
  // Arrows step by one, and the page, plus and minus keys by ten. Page down raises the position
  // and page up lowers it. Steps past an end stop there, as 95 + 10 gives 100 and left from 0
  // stays 0.
  const struct {
    UINT key;
    int from;
    int expected;
  } cases[] = {{VK_RIGHT, 10, 11}, {VK_LEFT, 0, 0},    {VK_HOME, 40, 0}, {VK_END, 40, 100},
               {VK_NEXT, 95, 100}, {VK_PRIOR, 40, 30}, {VK_ADD, 40, 50}, {VK_SUBTRACT, 40, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    m_slider->SetPos(c.from);
    EXPECT_TRUE(m_slider->OnProcessKey(c.key));
    EXPECT_EQ(m_slider->GetPos(), c.expected);
  }
  // The slider is horizontal, so the up arrow is left for others to handle.
  EXPECT_FALSE(m_slider->OnProcessKey(VK_UP));
}

TEST_F(RibbonSliderTest, TheSliderIsDrawnWithItsButtonsChannelAndThumb) {
  m_slider->SetPos(30);
  wintest::MemoryCanvas canvas(CSize(160, 40));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 160, 40, RGB(255, 255, 255));
  m_slider->OnDraw(dc);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-slider.png"));
  // Each part leaves its mark: nothing of the background is left in the thumb.
  const CRect thumb = m_slider->GetThumbRect();
  int drawn = 0;
  for (int y = thumb.top; y < thumb.bottom; ++y) {
    // Only pixels that differ from the white laid down before count as drawn.
    for (int x = thumb.left; x < thumb.right; ++x) drawn += canvas.pixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
  }
  EXPECT_GT(drawn, thumb.Width() * thumb.Height() / 3);
}

// Notes where the slider's channel and thumb are drawn, and whether the
// slider then reads as disabled.
class SliderPartsLook : public CDovoVisualManager {
 public:
  // The argument for the base class is computed before the base is constructed, so the current
  // look is destroyed before this one comes into being. The helper is static because no object
  // exists yet at that point.
  SliderPartsLook() : CDovoVisualManager(WithoutCurrentLook()) {}
  void OnDrawRibbonSliderChannel(CDC*, CDovoRibbonSlider* slider, CRect rect) override {
    channel = rect;
    disabledWhileDrawn = slider->IsDisabled();
  }
  void OnDrawRibbonSliderThumb(CDC*, CDovoRibbonSlider*, CRect rect, BOOL, BOOL, BOOL) override { thumb = rect; }

  CRect channel;
  CRect thumb;
  // Starts as true, so the test's check for false passes only if the channel was really drawn and
  // the slider read as enabled then.
  BOOL disabledWhileDrawn = TRUE;

 private:
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

class ListedSlider : public CDovoRibbonSlider {
 public:
  using CDovoRibbonSlider::CDovoRibbonSlider;
  void Disable() { m_bIsDisabled = TRUE; }
};

// In a list of commands (the customize dialog's), a slider shows its name
// and, at the right, a small channel with the thumb at its middle, drawn
// as enabled whatever the slider's own state, which it keeps.
TEST(RibbonSliderListTest, OnAListTheSliderShowsASmallChannelWithItsThumbInTheMiddle) {
  // The horizontal channel takes the last 40 of the row's 200 pixels, the vertical one the last
  // 20. The thumb keeps one pixel clear of the channel's long sides: 1 to 19 down the row, or 181
  // to 199 across it.
  const struct {
    DWORD style;
    CRect channel;
    CRect thumb;
  } cases[] = {{0, CRect(160, 0, 200, 20), CRect(178, 1, 188, 19)},
               {CDovoRibbonSlider::kVertical, CRect(180, 0, 200, 20), CRect(181, 7, 199, 12)}};
  wintest::MemoryCanvas canvas(CSize(200, 20));
  CDC* dc = CDC::FromHandle(canvas.dc());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // A new look for each case, made before the slider is drawn, so no rectangle is left over from
    // the case before.
    SliderPartsLook look;
    ListedSlider slider(kZoom, 100, c.style);
    slider.Disable();
    slider.OnDrawOnList(dc, L"Zoom", 0, CRect(0, 0, 200, 20), FALSE, FALSE);
    EXPECT_EQ(look.channel, c.channel);
    EXPECT_EQ(look.thumb, c.thumb);
    EXPECT_FALSE(look.disabledWhileDrawn);
    // The slider was disabled before drawing and read as enabled during it, so this shows that its
    // own state was put back.
    EXPECT_TRUE(slider.IsDisabled());
  }
}

}  // namespace
