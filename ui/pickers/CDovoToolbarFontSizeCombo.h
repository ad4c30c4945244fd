#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarComboBoxButton.h"

// The companion of a toolbar font combo: a combo button of font sizes,
// which its owner adds as items. Its window is a font combo box that draws
// nothing itself.
class CDovoToolbarFontSizeCombo : public CDovoToolbarComboBoxButton {
  DECLARE_SERIAL(CDovoToolbarFontSizeCombo)

 public:
  CDovoToolbarFontSizeCombo() = default;
  CDovoToolbarFontSizeCombo(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0)
      : CDovoToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth) {}

  // A font combo box in the button's own style, not owner-drawn.
  CDovoComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;
};
