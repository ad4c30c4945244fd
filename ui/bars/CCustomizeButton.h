#pragma once
#include <afxtempl.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// The chevron at the end of a toolbar that opens its customize menu.
class CCustomizeButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CCustomizeButton)

 public:
  CCustomizeButton() = default;
  // A chevron whose menu offers the customize command with this text.
  CCustomizeButton(UINT uiCustomizeCmdId, const CString& text) : m_uiCustomizeCmdId(uiCustomizeCmdId) {
    m_strText = text;
  }
  // A copy keeps the customize command and the chevron's reach.
  void CopyFrom(const CDovoToolbarButton& source) override;
  // The bar makes its chevron itself; it is never part of its saved state.
  BOOL CanBeStored() const override { return FALSE; }
  // The command that opens the customize dialog; 0 for none.
  UINT m_uiCustomizeCmdId = 0;
  // The buttons the bar has no room for, which the chevron's menu lists.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_lstInvisibleButtons;
  // How far the chevron reaches past its rectangle to the bar's window edge.
  CSize m_sizeExtra{0, 0};
  // Set before each paint; a look that draws the whole chevron clears it so
  // that the button does not draw its glyphs again.
  BOOL m_bDefaultDraw = TRUE;
  // The toolbar sits in a rebar, which paints the chevron's surroundings.
  BOOL m_bOnRebar = FALSE;
  // The chevron has nothing to offer and measures 0 x 0.
  BOOL m_bIsEmpty = FALSE;
};
