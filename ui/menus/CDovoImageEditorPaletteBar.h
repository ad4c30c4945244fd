#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// The image editor's tool palette: a toolbar whose rows are as high as its
// buttons and whose buttons behave as those of a bar that is no plain one.
class CDovoImageEditorPaletteBar : public CDovoToolBar {
 public:
  BOOL IsPlainToolbar() const override { return FALSE; }
  int GetRowHeight() const override { return GetButtonSize().cy; }
};
