#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoBaseControlBar {
 public:
  // The bar's last length while it floated or stood alone.
  int m_nMRUWidth = 32767;
};
