#pragma once
#include <afxwin.h>

// The banner across the top of a source wizard page: a bitmap drawn at
// (2, 0), in the colours of the look in force, whose right part links to
// the program's web page.
class WizardPageBanner {
 public:
  explicit WizardPageBanner(UINT bitmapId) : m_bitmapId(bitmapId) {}

  void Paint(CDC& dc) const;
  // Over the link the pointer is a hand.
  void OnMouseMove(CPoint point) const;
  // A click on the link opens the page, judged by the click's own point.
  void OnLButtonDown(CPoint point) const;

 private:
  UINT m_bitmapId;
};
