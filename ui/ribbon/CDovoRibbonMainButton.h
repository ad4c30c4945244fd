#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"

class CDovoRibbonBackstageViewPanel;
class CDovoRibbonMainPanel;
class CDovoRibbonBar;
class CDovoRibbonPanel;

// The application button the ribbon bar shows at its left end; a click
// opens the application menu or the backstage view.
class CDovoRibbonMainButton : public CDovoRibbonApplicationButton {
  DECLARE_DYNCREATE(CDovoRibbonMainButton)

 public:
  using CDovoRibbonApplicationButton::CDovoRibbonApplicationButton;

  // Opens the backstage view of a bar in backstage mode; TRUE when it
  // opened. Nothing opens while the view is open, while the bar is in print
  // preview mode or when the frame refuses.
  BOOL ShowMainMenu();

  // The button's one image, and the one the scenic look shows; null clears.
  void SetImage(HBITMAP hBitmap) { SetStripImage(m_Image, hBitmap); }
  void SetScenicImage(HBITMAP hBitmap) { SetStripImage(m_ScenicImage, hBitmap); }
  // Drawn in the scenic look in place of an image.
  void SetScenicText(const CString& strText) { m_strScenicText = strText; }
  CSize GetImageSize(RibbonImageType type) const override;
  BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
  // Only a scenic label has a size; the button shows no text of its own.
  void OnCalcTextSize(CDC* pDC) override;
  // As measured by OnCalcTextSize; the bar widens the button to fit it.
  CSize GetTextSize() const { return m_sizeTextRight; }

  // With a backstage view to open, a press opens it; otherwise, or when the
  // view stays shut, it is pressed as a plain ribbon button.
  void OnLButtonDown(CPoint point) override;
  // Closes the frame, as a double click on a system menu icon does; the
  // scenic look has no such icon.
  void OnLButtonDblClk(CPoint point) override;
  // Its key tip ends the key tips and opens the menu at its first item;
  // without a menu it acts as a plain ribbon button.
  BOOL OnKey(BOOL bIsMenuKey) override;
  BOOL DoAccessibleDefaultAction() override { return ShowMainMenu(); }
  // It opens menus rather than sending a command, so command lists leave it out.
  int AddToListBox(CDovoRibbonCommandsListBox* /*pWndListBox*/, BOOL /*bDeep*/) override { return -1; }

  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

 private:
  static void SetStripImage(CDovoToolBarImages& strip, HBITMAP hBitmap);
  BOOL HasScenicText() const;
  void DrawScenicText(CDC& dc);
  // Returns where the image goes, left of the arrow.
  CRect DrawScenicArrow(CDC& dc, CRect rectImage, CSize sizeImage);
  // The panel learns where its commands start and which button it hangs from.
  void PrepareMainPanel(CDovoRibbonBar& bar, CDovoRibbonMainPanel& panel);
  BOOL ShowBackstageView(CDovoRibbonBar& bar, CDovoRibbonBackstageViewPanel& panel);
  BOOL ShowApplicationMenu(CDovoRibbonBar& bar, CDovoRibbonPanel& panel);

  CDovoToolBarImages m_Image;
  CDovoToolBarImages m_ScenicImage;
  CString m_strScenicText;
};
