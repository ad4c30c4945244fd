#pragma once
#include <afxcmn.h>

// The library's trackbar; in the look's style it paints its channel, tics
// and thumb through the current look.
class CDovoSliderCtrl : public CSliderCtrl {};
