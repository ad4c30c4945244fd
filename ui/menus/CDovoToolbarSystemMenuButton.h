#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// The active MDI child's system menu, shown as the child's icon at the start
// of the menu bar. It never opens while the toolbars are customized and is
// never stored with a toolbar's state.
class CDovoToolbarSystemMenuButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CDovoToolbarSystemMenuButton)

 public:
  CDovoToolbarSystemMenuButton() = default;
  // Items from the child's system menu; a null icon shows the standard
  // application icon.
  CDovoToolbarSystemMenuButton(HMENU hSystemMenu, HICON hSystemIcon);

  // Nothing is stored: the menu bar makes this button afresh.
  void Serialize(CArchive& ar) override { (void)ar; }
  void CopyFrom(const CDovoToolbarButton& source) override;
  // The icon at the left edge, vertically centred.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // One menu-bar button wide, as high as the bar's buttons.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // Closes the child, as a window's caption icon does, unless its system
  // menu disables closing.
  void OnDblClk(CWnd* pWnd) override;
  BOOL CanBeStored() const override { return FALSE; }
  void OnCancelMode() override;
  // Only remembers the system menu; the items stay as they were made.
  int CreateFromMenu(HMENU hMenu) override;
  // The items' menu with the system menu's current check and enabled states.
  HMENU CreateMenu() const override;
  // The chosen command goes to the active MDI child.
  void OnPopupMenuCreated() override;
  BOOL IsRegularMenuButton() const override { return FALSE; }
  BOOL IsJoinedToMenu() const override { return FALSE; }

  // The child's small icon.
  HICON m_hSysIcon = nullptr;
  // The child's system menu; not owned.
  HMENU m_hSystemMenu = nullptr;
};
