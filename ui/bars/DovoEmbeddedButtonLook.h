#pragma once
#include <afxwin.h>

class CDovoToolbarButton;

// What the toolbar buttons that hold a control (combo box, edit box) draw
// alike.

// The button's label under its control, whose bottom is `controlBottom`, in
// the look's text colour for the button's state.
void DovoDrawLabelUnderControl(CDC* pDC, CDovoToolbarButton* button, UINT style, const CString& label, int labelHeight,
                               const CRect& rect, BOOL highlighted, int controlBottom);

// The text and background colours of the control, from the look; the brush
// it answers paints the control's background.
HBRUSH DovoEmbeddedControlColors(CDC* pDC, CDovoToolbarButton* button);
