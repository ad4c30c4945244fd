#pragma once
#include <afxwin.h>

// What the user gave an element of a customized panel: its label and its
// index in the ribbon's customization images, -1 for none.
struct CustomizationItem {
  CString m_strText;
  int m_nCustomIcon = -1;
};
