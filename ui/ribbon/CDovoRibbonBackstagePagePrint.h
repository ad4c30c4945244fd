#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"

// The backstage view's Print page. The print preview opens it, where a
// ribbon's backstage view has one, in place of its own window.
class CDovoRibbonBackstagePagePrint : public CDovoDialog {
  DECLARE_DYNCREATE(CDovoRibbonBackstagePagePrint)
};
