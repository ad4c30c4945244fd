#pragma once
#include "ui/bars/CDovoToolBar.h"

// A bar drawn on the frame's glass.
template <typename Bar>
class GlassBar : public Bar {
 public:
  GlassBar() { this->m_onGlass = TRUE; }
};

// A toolbar made inside a dialog that keeps the dialog's classic colours.
class DialogToolBar : public CDovoToolBar {
 public:
  DialogToolBar() { m_bIsDlgControl = TRUE; }
};

// A toolbar made inside a dialog that asked for the look's colours.
class StyledDialogToolBar : public DialogToolBar {
 public:
  StyledDialogToolBar() { m_visualManagerStyle = TRUE; }
};
