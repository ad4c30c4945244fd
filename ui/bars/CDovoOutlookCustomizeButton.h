#pragma once
#include <afxwin.h>

#include "ui/bars/CCustomizeButton.h"

// The chevron of an Outlook bar's toolbar: its menu lists the pages that
// did not fit and adds the page-button commands of the page window.
class CDovoOutlookCustomizeButton : public CCustomizeButton {
  DECLARE_DYNCREATE(CDovoOutlookCustomizeButton)

 public:
  // Commands of the page window the menu offers.
  static constexpr UINT kShowMoreButtons = 0xF200;
  static constexpr UINT kShowFewerButtons = 0xF201;
  static constexpr UINT kShowOptions = 0xF202;

  // A chevron above a down arrow, whatever the bar holds.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  CDovoPopupMenu* CreatePopupMenu() override;
};
