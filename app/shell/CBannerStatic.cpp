#include "app/shell/CBannerStatic.h"

#include "app/shell/DrawBitmapAtTopLeft.h"
#include "app/shell/ProgramWebPage.h"

// The banner family carries no class information of its own.
IMPLEMENT_DYNAMIC(CMBoxDestinatioStatic, CDovoStatic)
IMPLEMENT_DYNAMIC(CMBoxEMailClientStatic, CDovoStatic)

BEGIN_MESSAGE_MAP(CBannerStatic, CDovoStatic)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

int CBannerStatic::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoStatic::OnCreate(lpCreateStruct) == -1) return -1;
  EnableToolTips(TRUE);
  return 0;
}

void CBannerStatic::OnMouseMove(UINT nFlags, CPoint point) {
  m_lastMouseX = point.x;
  if (IsOverLink()) ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
  CDovoStatic::OnMouseMove(nFlags, point);
}

void CBannerStatic::OnClicked() {
  if (IsOverLink()) OpenProgramWebPage();
}

// Only the bitmap's own rectangle is painted; the rest of the static keeps
// what lies under it.
void CBannerStatic::OnPaint() {
  CPaintDC dc(this);
  DrawBitmapAtTopLeft(dc, m_bitmapId);
}
