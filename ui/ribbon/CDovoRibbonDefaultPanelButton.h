#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoToolBarImages;

// The button a collapsed panel shows in its place; it opens the panel in a
// popup. It always has a rectangle exactly while its panel is collapsed.
class CDovoRibbonDefaultPanelButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonDefaultPanelButton)

 public:
  explicit CDovoRibbonDefaultPanelButton(CDovoRibbonPanel* pPanel = nullptr) { m_pParentPanel = pPanel; }

  BOOL IsDefaultPanelButton() const override { return TRUE; }
  // The panel's icon, destroyed with the button when bAutoDestroyIcon, or image nImageIndex of the strip.
  void SetImage(HICON hIcon, BOOL bAutoDestroyIcon, CDovoToolBarImages* pImages, int nImageIndex) {
    m_hIcon = hIcon;
    m_bAutoDestroyIcon = bAutoDestroyIcon;
    m_pImages = pImages;
    m_nSmallImageIndex = nImageIndex;
  }
  // Empty while the panel shows its elements.
  CString GetToolTipText() const override;
  // 16 x 16 at the DPI scale, whatever the image.
  CSize GetImageSize(RibbonImageType type) const override;
  BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
  BOOL OnShowPopupMenu() override;
  // The collapsed form of any panel may go on the quick access toolbar.
  BOOL CanBeAddedToQAT() const override { return TRUE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  // Listed as the panel it stands for, except the application menu's.
  int AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep) override;
  // The tree lists the panel itself, never its collapsed form as a command.
  CDovoGridRow* AddToTree(CDovoGridCtrl* /*pGrid*/, CDovoGridRow* /*pParentRow*/) override { return nullptr; }
  // Its name, with the look's mark of a panel entry over the row.
  void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                    BOOL bHighlighted) override;
  void OnDraw(CDC* pDC) override;
  BOOL OnKey(BOOL bIsMenuKey) override;
  void OnLButtonDown(CPoint point) override;
  void OnClick(CPoint point) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

  // The strip holding the panel image at m_nSmallImageIndex; not owned.
  CDovoToolBarImages* m_pImages = nullptr;
};
