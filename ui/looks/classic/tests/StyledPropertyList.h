#pragma once
#include "ui/controls/CDovoPropertyList.h"

// A property list with its style flags set as a test needs them.
class StyledList : public CDovoPropertyList {
 public:
  StyledList(BOOL lookStyle, BOOL barColors) {
    m_bVisualManagerStyle = lookStyle;
    m_bControlBarColors = barColors;
  }
};
