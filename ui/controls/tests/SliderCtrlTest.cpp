/*
 * Tests a slider control that can paint itself through the visual manager's look, in both
 * directions and with ticks on either side. Create builds the slider in the host and switches the
 * look style by message; Print empties the look's log and draws once, after which the tests read
 * the logged parts. Expected places are worked out from the channel, thumb and selection
 * rectangles the slider itself reports, so they do not depend on one fixed thumb size.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/controls/tests/SmallControlLook.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

class SliderCtrlTest : public ::testing::Test {
 protected:
  // The order matters: the slider's window goes while the look it paints with is still there, and
  // the visual manager goes after the look.
  void TearDown() override {
    if (m_slider.GetSafeHwnd() != nullptr) m_slider.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  void Create(DWORD style, BOOL lookStyle = TRUE) {
    const CRect rect = (style & TBS_VERT) != 0 ? CRect(10, 10, 50, 190) : CRect(10, 10, 190, 50);
    ASSERT_TRUE(m_slider.Create(WS_CHILD | WS_VISIBLE | style, rect, CWnd::FromHandle(m_host.handle()), 400));
    m_slider.SetRange(0, 100);
    m_slider.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, lookStyle);
  }

  void Print() {
    m_look->Clear();
    wintest::renderClient(m_slider.GetSafeHwnd());
  }

  // The channel along the slider: the platform may report a vertical one on its side.
  CRect Channel() const {
    CRect channel;
    m_slider.GetChannelRect(channel);
    // Swapping x and y turns a lying 8, 18, 170, 22 into a standing 18, 8, 22, 170. Horizontal
    // sliders and channels already upright pass unchanged.
    if ((m_slider.GetStyle() & TBS_VERT) != 0 && channel.Width() > channel.Height()) {
      channel.SetRect(channel.top, channel.left, channel.bottom, channel.right);
    }
    return channel;
  }
  CRect Thumb() const {
    CRect thumb;
    m_slider.GetThumbRect(thumb);
    return thumb;
  }

  static int Count(const std::vector<SmallControlCall>& calls, BOOL leftTop) {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const SmallControlCall& c) { return c.leftTop == leftTop; }));
  }

  void Mouse(UINT message, CPoint point, WPARAM keys) {
    m_slider.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
  }

  wintest::TestWindow m_host{SIZE{300, 300}};
  std::unique_ptr<SmallControlLook> m_look = std::make_unique<SmallControlLook>();
  CDovoSliderCtrl m_slider;
};

struct TickCase {
  const char* name;
  DWORD style;
  int leftTop, rightBottom;
};

// Ticks below or on the right are the default and have no style bit of their own, hence the plain
// TBS_VERT row. Each ticked side gets two ticks.
const TickCase kTickCases[] = {
    {"below", TBS_BOTTOM, 0, 2},
    {"above", TBS_TOP, 2, 0},
    {"both", TBS_BOTH, 2, 2},
    {"right", TBS_VERT, 0, 2},
    {"left", TBS_VERT | TBS_LEFT, 2, 0},
    {"vertical both", TBS_VERT | TBS_BOTH, 2, 2},
};

// Without ticks between them, the two end ticks sit half a thumb in from the
// channel's ends, just outside the thumb.
TEST_F(SliderCtrlTest, TwoTicksSitAtTheChannelEndsInsetByHalfTheThumb) {
  for (const TickCase& c : kTickCases) {
    SCOPED_TRACE(c.name);
    Create(c.style);
    ASSERT_EQ(2u, m_slider.GetNumTics());
    {
      CRect raw;
      m_slider.GetChannelRect(raw);
    }
    Print();
    const BOOL vertical = (c.style & TBS_VERT) != 0;
    const CRect channel = Channel();
    const CRect thumb = Thumb();
    const auto channels = m_look->Calls("Channel");
    ASSERT_EQ(1u, channels.size());
    EXPECT_EQ(channel, channels[0].rect);
    EXPECT_EQ(vertical, channel.Height() > channel.Width());

    const auto ticks = m_look->Calls("Tick");
    EXPECT_EQ(c.leftTop, Count(ticks, TRUE));
    EXPECT_EQ(c.rightBottom, Count(ticks, FALSE));
    const int extent = vertical ? thumb.Height() : thumb.Width();
    // A tick is a third of the thumb long but at least 3 pixels: a thumb 11 wide gives 3, one 15
    // wide gives 5.
    const int length = std::max(3, extent / 3);
    // The far end moves in one pixel more because a tick is one pixel wide and the channel's right
    // or bottom edge is exclusive.
    const int ends[2] = {(vertical ? channel.top : channel.left) + extent / 2,
                         (vertical ? channel.bottom : channel.right) - extent / 2 - 1};
    for (size_t i = 0; i < ticks.size(); ++i) {
      // With both sides ticked the log goes end by end: ticks 0 and 1 belong to the first end, 2
      // and 3 to the second. With one side, ticks 0 and 1 are the two ends.
      const int at = ends[(i / (c.leftTop != 0 && c.rightBottom != 0 ? 2 : 1)) % 2];
      CRect expected;
      if (vertical) {
        // The 1 leaves a gap of one pixel between thumb and tick on either side.
        expected = ticks[i].leftTop ? CRect(thumb.left - 1 - length, at, thumb.left - 1, at + 1)
                                    : CRect(thumb.right + 1, at, thumb.right + 1 + length, at + 1);
      } else {
        expected = ticks[i].leftTop ? CRect(at, thumb.top - 1 - length, at + 1, thumb.top - 1)
                                    : CRect(at, thumb.bottom + 1, at + 1, thumb.bottom + 1 + length);
      }
      EXPECT_EQ(expected, ticks[i].rect) << i;
    }
    m_slider.DestroyWindow();
  }
}

TEST_F(SliderCtrlTest, AutomaticTicksAreAllDrawn) {
  Create(TBS_AUTOTICKS);
  m_slider.SetTicFreq(10);
  Print();
  // One every 10 from 0 to 100 makes 11, both ends included.
  EXPECT_EQ(11, Count(m_look->Calls("Tick"), FALSE));
}

struct SelectionCase {
  const char* name;
  DWORD style;
  int first, last;
  int markersLeftTop, markersRightBottom;
};

// Each ticked side carries a start and an end marker, so both sides make 2 and 2. A selection from
// 40 to 40 is empty, and without TBS_ENABLESELRANGE there is no selection to mark.
const SelectionCase kSelectionCases[] = {
    {"below", TBS_ENABLESELRANGE, 20, 60, 0, 2},
    {"both sides", TBS_ENABLESELRANGE | TBS_BOTH, 20, 60, 2, 2},
    {"vertical both sides", TBS_ENABLESELRANGE | TBS_BOTH | TBS_VERT, 20, 60, 2, 2},
    {"empty selection", TBS_ENABLESELRANGE | TBS_BOTH, 40, 40, 0, 0},
    {"no selection range", TBS_BOTH, 20, 60, 0, 0},
};

TEST_F(SliderCtrlTest, SelectionMarkersGoOnEveryTickedSideOfANonEmptySelection) {
  for (const SelectionCase& c : kSelectionCases) {
    SCOPED_TRACE(c.name);
    Create(c.style);
    m_slider.SendMessage(TBM_SETSEL, TRUE, MAKELPARAM(c.first, c.last));
    CRect selection;
    m_slider.GetSelectionRect(selection);
    // The rectangle must be empty in exactly the rows that expect no markers.
    EXPECT_EQ(c.markersLeftTop + c.markersRightBottom == 0, selection.IsRectEmpty() != FALSE);
    Print();
    const auto markers = m_look->Calls("Marker");
    EXPECT_EQ(c.markersLeftTop, Count(markers, TRUE));
    EXPECT_EQ(c.markersRightBottom, Count(markers, FALSE));
    const BOOL vertical = (c.style & TBS_VERT) != 0;
    for (const SmallControlCall& marker : markers) {
      // Start markers at the selection's start edge, end markers after its end.
      const int edge =
          marker.first ? (vertical ? selection.top : selection.left) : (vertical ? selection.bottom : selection.right);
      const int at = vertical ? marker.rect.top : marker.rect.CenterPoint().x;
      if (marker.first) {
        EXPECT_NEAR(edge, at, 3);
      } else {
        EXPECT_GT(at, edge - 3);
      }
    }
    if (!selection.IsRectEmpty()) {
      // The selection lies inside the channel, between its ends' positions.
      const CRect channel = Channel();
      EXPECT_GE(vertical ? selection.top : selection.left, vertical ? channel.top : channel.left);
      EXPECT_LE(vertical ? selection.bottom : selection.right, vertical ? channel.bottom : channel.right);
      EXPECT_GT(vertical ? selection.Height() : selection.Width(), 0);
    }
    m_slider.DestroyWindow();
  }
}

TEST_F(SliderCtrlTest, SelectionOfARangeWiderThanAnIntStaysInsideTheChannel) {
  Create(TBS_ENABLESELRANGE);
  // The range is 4000000000 wide, beyond the 2147483647 an int can hold, so a plain int difference
  // would overflow. The selection runs from a quarter to three quarters of it, which puts its
  // middle at the channel's middle.
  m_slider.SetRange(-2000000000, 2000000000);
  // TBM_SETSEL packs both ends into 16-bit words, so values this large need a message each.
  m_slider.SendMessage(TBM_SETSELSTART, FALSE, -1000000000);
  m_slider.SendMessage(TBM_SETSELEND, TRUE, 1000000000);
  CRect selection;
  m_slider.GetSelectionRect(selection);
  const CRect channel = Channel();
  EXPECT_GT(selection.left, channel.left);
  EXPECT_LT(selection.right, channel.right);
  EXPECT_NEAR(channel.CenterPoint().x, selection.CenterPoint().x, channel.Width() / 8);
}

TEST_F(SliderCtrlTest, FocusDrawsTheThumbHot) {
  Create(TBS_BOTH);
  Print();
  ASSERT_EQ(1u, m_look->Calls("Thumb").size());
  EXPECT_EQ(0, m_look->Calls("Thumb")[0].state);
  ::SetForegroundWindow(m_host.handle());
  m_slider.SetFocus();
  ASSERT_EQ(&m_slider, CWnd::GetFocus());
  Print();
  EXPECT_EQ(SmallControlLook::kHighlighted, m_look->Calls("Thumb").at(0).state);
  m_slider.EnableWindow(FALSE);
  Print();
  // Masked, so that other bits such as the highlight may be set as well.
  EXPECT_EQ(SmallControlLook::kDisabled, m_look->Calls("Thumb").at(0).state & SmallControlLook::kDisabled);
}

TEST_F(SliderCtrlTest, HotAndPressedThumbAreTrackedInEitherStyle) {
  // The hover happens while the platform still paints, and the switch to the look style comes
  // after it; the thumb must print highlighted without a new move.
  Create(0, FALSE);
  const CPoint onThumb = Thumb().CenterPoint();
  Mouse(WM_MOUSEMOVE, onThumb, 0);
  m_slider.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  Print();
  EXPECT_EQ(SmallControlLook::kHighlighted, m_look->Calls("Thumb").at(0).state);
  Mouse(WM_LBUTTONDOWN, onThumb, MK_LBUTTON);
  Print();
  EXPECT_EQ(SmallControlLook::kHighlighted | SmallControlLook::kPressed, m_look->Calls("Thumb").at(0).state);
  Mouse(WM_LBUTTONUP, onThumb, 0);
  // Ends the hover. Focus also draws the thumb highlighted, so both have to go before the state
  // can be 0.
  m_slider.SendMessage(WM_MOUSELEAVE);
  // The platform gave the slider the focus with the click.
  ::SetFocus(m_host.handle());
  Print();
  EXPECT_EQ(0, m_look->Calls("Thumb").at(0).state);
}

TEST_F(SliderCtrlTest, PlatformPaintsOutsideTheLookStyle) {
  Create(TBS_BOTH, FALSE);
  Print();
  EXPECT_TRUE(m_look->Calls("Thumb").empty());
  EXPECT_TRUE(m_look->Calls("Channel").empty());
}

TEST_F(SliderCtrlTest, RendersTicksSelectionAndThumb) {
  Create(TBS_AUTOTICKS | TBS_BOTH | TBS_ENABLESELRANGE);
  m_slider.SetTicFreq(10);
  m_slider.SendMessage(TBM_SETSEL, TRUE, MAKELPARAM(20, 60));
  m_slider.SetPos(40);
  // Checks only that a canvas came out and saves it as a picture, with position 40 inside the
  // selection from 20 to 60.
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_slider.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/slider-look.png");
}

}  // namespace
