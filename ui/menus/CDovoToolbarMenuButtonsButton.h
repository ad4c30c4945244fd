#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// One of the window buttons (minimize, restore, close) of the active MDI
// child that the menu bar shows at its end; the menu bar keeps its style
// and sends its command. Never stored with a toolbar's state.
class CDovoToolbarMenuButtonsButton : public CDovoToolbarButton {
  DECLARE_DYNCREATE(CDovoToolbarMenuButtonsButton)

 public:
  CDovoToolbarMenuButtonsButton() = default;
  explicit CDovoToolbarMenuButtonsButton(UINT uiSystemCommand) : m_uiSystemCommand(uiSystemCommand) {}

  // Nothing is stored: the menu bar makes these buttons afresh.
  void Serialize(CArchive& ar) override { (void)ar; }
  void CopyFrom(const CDovoToolbarButton& source) override;
  // The look's caption glyph for the command; other commands draw nothing.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // The system's menu-bar button size.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  BOOL CanBeStored() const override { return FALSE; }
  BOOL HasBorder() const override { return FALSE; }

  // The system command the button sends to the child: SC_MINIMIZE,
  // SC_RESTORE or SC_CLOSE.
  UINT m_uiSystemCommand = 0;
};
