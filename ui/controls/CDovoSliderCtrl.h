#pragma once
#include <afxcmn.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's trackbar; in the look's style it paints its channel, tics
// and thumb through the current look.
class CDovoSliderCtrl : public CDovoLookFlagsCtrl<CSliderCtrl> {
 public:
  // The stretch of the channel between the thumb positions of the selection
  // range's ends; empty when there is no range.
  void GetSelectionRect(CRect& rect) const {
    rect.SetRectEmpty();
    const int first = static_cast<int>(SendMessage(TBM_GETSELSTART));
    const int last = static_cast<int>(SendMessage(TBM_GETSELEND));
    const int rangeMin = GetRangeMin(), rangeMax = GetRangeMax();
    if (last <= first || rangeMax <= rangeMin) return;
    CRect channel, thumb;
    GetChannelRect(channel);
    GetThumbRect(thumb);
    const BOOL vertical = (GetStyle() & TBS_VERT) != 0;
    // The platform can report a vertical channel lying on its side.
    if (vertical && channel.Width() > channel.Height())
      channel.SetRect(channel.top, channel.left, channel.bottom, channel.right);
    const int start = vertical ? channel.top : channel.left;
    const int length = vertical ? channel.Height() : channel.Width();
    const int thumbLength = vertical ? thumb.Height() : thumb.Width();
    const auto pixel = [&](int position) {
      const int clamped = position < rangeMin ? rangeMin : (position > rangeMax ? rangeMax : position);
      return start + thumbLength / 2 +
             static_cast<int>(static_cast<long long>(clamped - rangeMin) * (length - thumbLength) /
                              (rangeMax - rangeMin));
    };
    if (vertical) {
      rect.SetRect(channel.left, pixel(first), channel.right, pixel(last));
    } else {
      rect.SetRect(pixel(first), channel.top, pixel(last), channel.bottom);
    }
  }

 protected:
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
