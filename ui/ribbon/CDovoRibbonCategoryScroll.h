#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// One of the two buttons that scroll a category's panels when they do not fit.
// Its rect is empty while it cannot scroll in its direction.
class CDovoRibbonCategoryScroll : public CDovoRibbonButton {
 public:
  explicit CDovoRibbonCategoryScroll(BOOL bIsLeft) : m_bIsLeft(bIsLeft) {}

  BOOL IsLeftScroll() const { return m_bIsLeft; }

  BOOL IsAutoRepeatMode(int& /*nDelay*/) const override { return TRUE; }
  // One step of the category's scrolling; TRUE when the panels moved.
  BOOL OnAutoRepeat() override;
  void OnClick(CPoint /*point*/) override { OnAutoRepeat(); }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  void OnMouseMove(CPoint point) override;

 protected:
  BOOL m_bIsLeft;
};
