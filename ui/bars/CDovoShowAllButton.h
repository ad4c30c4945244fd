#pragma once
#include "ui/bars/CDovoToolbarMenuButton.h"

// The last item of a menu that hides its rarely used items: it shows them all.
class CDovoShowAllButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CDovoShowAllButton)

 public:
  // The look's show-all glyph over the item's face, with a pressed or hot
  // border.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // 50 wide, as high as the look's show-all row; the menu stretches it to
  // its column.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // The menu that holds the item shows all its commands; with bDelay, after
  // twice the menu delay when menus expand on their own. FALSE outside a
  // popup menu. Expanding deletes the item: it is not touched after.
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  BOOL OpenPopupMenu(CWnd* pWnd = nullptr) override { return OnClick(pWnd, FALSE); }
  // "Expand (Ctrl+Down)", with the key names of the keyboard layout.
  BOOL GetFrameToolTipText(CWnd* pWnd, CString& strText) override;
};
