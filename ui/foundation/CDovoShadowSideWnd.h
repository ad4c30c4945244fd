#pragma once
#include <afxwin.h>

class CDovoShadowManager;

// One of the four layered popups that draw a window's drop shadow. Its
// picture is its side of a whole shadow frame; a press on it is passed to
// the owner as a press on its border, so the shadow also resizes.
class CDovoShadowSideWnd : public CWnd {
 public:
  enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

  CDovoShadowSideWnd(CDovoShadowManager& manager, int side) : m_manager(manager), m_side(side) {}
  ~CDovoShadowSideWnd() override = default;

  using CWnd::Create;
  virtual BOOL Create();
  // The non-client hit-test code of a screen point.
  UINT HitTest(CPoint screenPoint) const;
  // Through the batch when one is given; gives the batch to go on with.
  HDWP Reposition(HDWP batch);
  void RenderShadow();
  void UpdateLayered(BOOL movedOnly);

  // The side's place beside an owner window rectangle.
  static CRect PlaceBeside(const CRect& owner, CSize shadow, int side);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL SetSizingCursor(UINT hitTest);
  CRect ShadowFrameRect() const;

  CDovoShadowManager& m_manager;
  int m_side;
  CSize m_bitmapSize{0, 0};
  CBitmap m_bitmap;
};
