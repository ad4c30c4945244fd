#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonButton.h"

// The button that takes the application button's place while the
// backstage view is open, and closes it.
class CDovoRibbonBackstageCloseButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonBackstageCloseButton)

 public:
  // The bar keeps the image; the button only draws it.
  void SetImage(CDovoToolBarImages* pImage) { m_pImage = pImage; }
  const CDovoToolBarImages* GetImage() const { return m_pImage; }
  // While the commands area slides in, the image is drawn in full only
  // inside this rectangle and grey right of it; empty draws it whole.
  void SetClipRect(const CRect& rect) { m_rectClip = rect; }
  const CRect& GetClipRect() const { return m_rectClip; }

  // It closes a view rather than sending a command.
  int AddToListBox(CDovoRibbonCommandsListBox* /*pWndListBox*/, BOOL /*bDeep*/) override { return -1; }
  void OnDraw(CDC* pDC) override;

  // The shared image again, with white turned grey on a light look so the
  // part outside the commands area does not glare.
  void PrepareGreyImage();
  CDovoToolBarImages& GetGreyImage() { return m_imageGrey; }

 private:
  void DrawImage(CDC& dc, CDovoToolBarImages& image);

  CDovoToolBarImages* m_pImage = nullptr;
  CDovoToolBarImages m_imageGrey;
  CRect m_rectClip;
};
