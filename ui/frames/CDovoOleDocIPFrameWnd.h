#pragma once
#include <afxwin.h>

class CDovoToolbarMenuButton;

// The frame window of a document server while its document is active in
// place inside another application's window.
class CDovoOleDocIPFrameWnd : public CFrameWnd {
 public:
  // Draws the image of a menu item that has none of its own in the image
  // rectangle; TRUE when it drew one. The base frame draws nothing.
  virtual BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    (void)pDC;
    (void)pMenuButton;
    (void)rectImage;
    return FALSE;
  }
};
