#pragma once
#include <afxwin.h>

// One tool of a tool box page; the page owns it.
class CDovoToolBoxButton {
 public:
  virtual ~CDovoToolBoxButton() = default;

  // The mouse is over the tool.
  BOOL m_bIsHot = FALSE;
  // The page's chosen tool.
  BOOL m_bIsSelected = FALSE;
};
