#pragma once
#include <afxwin.h>

// The button on an auto-hide bar that stands for a hidden pane.
class CDovoAutoHideButton : public CObject {
 public:
  // Wide buttons that show their pane's name beside the icon.
  static inline BOOL m_showText = TRUE;
};
