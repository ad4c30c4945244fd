#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoOutlookButton;

// A page of an Outlook bar: a column of large shortcut buttons on a dark pane.
class CDovoOutlookBarPane : public CDovoToolBar {
 public:
  BOOL HasBackgroundImage() const { return m_imagesBackground.GetCount() > 0; }
  // Over a background image on a screen of more than 256 colours, a hot
  // button is lightened instead of drawn in its state.
  BOOL IsDrawShadedHighlight() const { return HasBackgroundImage() && dovoGlobalData.m_bitsPerPixel > 8; }

  // Drawn behind the buttons instead of the plain pane.
  CDovoToolBarImages m_imagesBackground;
  // The labels' colour; -1 for the look's.
  COLORREF m_clrRegText = static_cast<COLORREF>(-1);

  // The column of buttons (CDovoOutlookBarPane.cpp).
  BOOL Create(CWnd* parent, DWORD style, UINT id);
  // The pane keeps its button images in a strip of its own instead of the
  // strip all panes share; only while it has no buttons.
  void EnablePrivateImages(BOOL enable = TRUE);
  BOOL HasPrivateImages() const { return m_privateImages; }
  // A null icon gives a button without image. The new button's index, or -1.
  int AddButton(HICON icon, LPCTSTR label, UINT id, int insertAt = -1, BOOL alphaBlend = FALSE);
  // One button height up or down, while there is more to see that way.
  void ScrollUp();
  void ScrollDown();
  int GetScrollOffset() const { return m_scrollOffset; }
  int GetFirstVisibleButton() const { return m_firstVisibleButton; }
  void ResetScroll() { m_scrollOffset = m_firstVisibleButton = 0; }
  void AdjustLocations() override;
  // A page of the outlook bar, not a bar of the frame's own.
  BOOL IsShownInBarsMenu() const override { return FALSE; }
  // Derived panes may draw a button themselves and answer TRUE; nothing in
  // the pane asks yet.
  virtual BOOL OnDrawButton(CDC* pDC, CDovoOutlookButton* pButton, const CRect& rect, BOOL highlighted) {
    (void)pDC;
    (void)pButton;
    (void)rect;
    (void)highlighted;
    return FALSE;
  }
  // Derived panes may draw a button's image themselves and answer TRUE.
  virtual BOOL OnDrawButtonImage(CDC* pDC, CDovoOutlookButton* pButton, CDovoToolBarImages* pImages, int image,
                                 const CRect& rect) {
    (void)pDC;
    (void)pButton;
    (void)pImages;
    (void)image;
    (void)rect;
    return FALSE;
  }
  void OnChangeImageStrip(CDovoToolbarButton* pButton, CDovoToolBarImages*& pImages) override;

 private:
  // The strip every pane without private images adds to.
  static CDovoToolBarImages& SharedPaneImages();
  CDovoToolBarImages& ButtonImages() { return m_privateImages ? m_privateImageStrip : SharedPaneImages(); }
  const CDovoToolBarImages& ButtonImages() const { return m_privateImages ? m_privateImageStrip : SharedPaneImages(); }
  int GetPaneButtonHeight() const;
  BOOL m_privateImages = FALSE;
  CDovoToolBarImages m_privateImageStrip;
  int m_scrollOffset = 0;
  int m_firstVisibleButton = 0;
};
