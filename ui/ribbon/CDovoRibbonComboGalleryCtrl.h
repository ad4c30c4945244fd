#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoMenuButton.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"

// A dialog's drop-down button that shows its current item and drops a
// ribbon gallery listing the items one a row, each an image, a label and a
// description. The choice reaches the parent as a WM_COMMAND with the
// control's ID.
class CDovoRibbonComboGalleryCtrl : public CDovoMenuButton {
  DECLARE_DYNCREATE(CDovoRibbonComboGalleryCtrl)

 public:
  CDovoRibbonComboGalleryCtrl();

  // A strip of nImageWidth wide images; 0 keeps none. The items go either way.
  void SetImages(UINT uiImagesResID, int nImageWidth);
  // The text after a line feed is the item's description; the new item's index.
  int AddItem(LPCTSTR lpszText, int nImageIndex = -1);
  // An extra command of the drop-down, above the items with bOnTop.
  void AddSubItem(UINT uiCmdID, LPCTSTR lpszText, BOOL bOnTop = FALSE);
  void RemoveAll();
  void SelectItem(int nItemIndex) { m_menu.SelectItem(nItemIndex); }
  int GetSelectedItem() const { return m_menu.GetSelectedItem(); }
  int GetCount() const { return m_menu.GetIconCount(); }
  CDovoRibbonPaletteButton& GetGallery() { return m_menu; }

 protected:
  void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) override;
  void OnShowMenu() override;

  CDovoRibbonPaletteButton m_menu;
  // Once one item has a description, every item has one.
  BOOL m_bHasDescriptions = FALSE;

 private:
  // The selected item, counting items only; null for none.
  CDovoRibbonPaletteIcon* GetSelectedIcon() const;
  void DrawSelectedItem(CDC* pDC, const CRect& rectItem, BOOL bDisabled);
};
