#pragma once
#include <afxwin.h>

// One tab of the ribbon with its panels.
class CDovoRibbonCategory {
 public:
  virtual ~CDovoRibbonCategory() = default;

  // 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
  int GetTabColor() const { return m_nContextColor; }

  int m_nContextColor = 0;
};
