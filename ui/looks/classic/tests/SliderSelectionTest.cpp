/*
 * Checks that a slider's selection range is painted on its channel only when the style allows it
 * and the range is not empty. Each case creates a real trackbar window, asks it for its channel,
 * and lets the classic look draw that channel on a canvas. The result is compared with the
 * slider's own selection rectangle.
 */
#include <afxcmn.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

// A slider of 0 to 100 on a hidden popup; the channel is drawn from the
// slider's own channel rectangle onto a canvas as large as the slider.
class SliderSelectionTest : public ClassicLookTest {
 protected:
  void SetUp() override {
    ClassicLookTest::SetUp();
    // The trackbar window class has to be registered before MakeSlider can create a slider.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    ASSERT_TRUE(m_parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  }
  void TearDown() override {
    m_parent.DestroyWindow();
    ClassicLookTest::TearDown();
  }

  void MakeSlider(CDovoSliderCtrl& slider, DWORD style, int first, int last) {
    // The long side of 160 follows the direction of the slider.
    const CRect rect = (style & TBS_VERT) ? CRect(0, 0, 40, 160) : CRect(0, 0, 160, 40);
    ASSERT_TRUE(slider.Create(WS_CHILD | style, rect, &m_parent, 1));
    slider.SetRangeMin(0);
    slider.SetRangeMax(100);
    // The range travels in one parameter, with the start in the low word and the end in the high
    // word; FALSE asks for no redraw.
    slider.SendMessage(TBM_SETSEL, FALSE, MAKELPARAM(first, last));
  }

  // How many pixels of the canvas the selection colour took.
  static int SelectionPixels(ClassicCanvas& canvas, const CRect& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) count += canvas.At(x, y) == kSelection ? 1 : 0;
    }
    return count;
  }

  CWnd m_parent;
};

TEST_F(SliderSelectionTest, SelectionRangeFillsItsStretchOfTheChannel) {
  struct Case {
    DWORD style;
    int first, last;
    bool shown;
  };
  // The third case has a range but lacks the style, and the fourth has the style but a range of no
  // length, so neither may show the selection colour.
  const Case cases[] = {{TBS_ENABLESELRANGE, 20, 60, true},
                        {TBS_ENABLESELRANGE | TBS_VERT, 20, 60, true},
                        {0, 20, 60, false},
                        {TBS_ENABLESELRANGE, 40, 40, false}};
  for (const Case& c : cases) {
    CDovoSliderCtrl slider;
    MakeSlider(slider, c.style, c.first, c.last);
    const BOOL vertical = (c.style & TBS_VERT) != 0;
    CRect channel;
    slider.GetChannelRect(channel);
    // A trackbar reports its channel as if it were horizontal even when it is vertical, so x and y
    // are exchanged: 8, 18, 152, 22 would become 18, 8, 22, 152. The size check leaves a channel
    // alone that is already upright.
    if (vertical && channel.Width() > channel.Height()) {
      channel.SetRect(channel.top, channel.left, channel.bottom, channel.right);
    }
    ClassicCanvas canvas(200, 200);
    m_look->OnDrawSliderChannel(canvas.DC(), &slider, vertical, channel, FALSE);
    CRect selection;
    slider.GetSelectionRect(selection);
    EXPECT_EQ(SelectionPixels(canvas, CRect(0, 0, 200, 200)) > 0, c.shown) << c.style << " " << c.first;
    if (!c.shown) continue;
    // Between the ends' thumb positions, one pixel in from the channel's lines.
    const CPoint middle = selection.CenterPoint();
    EXPECT_EQ(canvas.At(middle.x, middle.y), kSelection);
    const int along = vertical ? selection.Height() : selection.Width();
    const int channelLength = vertical ? channel.Height() : channel.Width();
    // The range 20 to 60 is 40 percent of the scale, so its length must fall between a quarter and
    // a half of the channel. The bounds are loose because the thumb's travel need not equal the
    // channel's length.
    EXPECT_GT(along, channelLength / 4) << c.style;
    EXPECT_LT(along, channelLength / 2) << c.style;
    if (vertical) {
      EXPECT_NE(canvas.At(selection.left, middle.y), kSelection);
      EXPECT_NE(canvas.At(middle.x, selection.bottom + 1), kSelection);
    } else {
      EXPECT_NE(canvas.At(middle.x, selection.top), kSelection);
      EXPECT_NE(canvas.At(selection.right + 1, middle.y), kSelection);
    }
    slider.DestroyWindow();
  }
}

}  // namespace
