#include <algorithm>

#include "ui/menus/CDovoToolbarSystemMenuButton.h"

void CDovoToolbarSystemMenuButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                          BOOL /*bCustomizeMode*/, BOOL /*bHighlight*/, BOOL /*bDrawBorder*/,
                                          BOOL /*bGrayDisabledButtons*/) {
  if (m_hSysIcon == nullptr) {
    // Not even the standard icon could be loaded: the place stays visible.
    pDC->FillSolidRect(rect, RGB(255, 0, 0));
    return;
  }
  const int width = std::min(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CXMENUSIZE));
  const int height = std::min(::GetSystemMetrics(SM_CYSMICON), ::GetSystemMetrics(SM_CYMENUSIZE));
  const int top = rect.top + (rect.Height() - height) / 2;
  ::DrawIconEx(pDC->GetSafeHdc(), rect.left, top, m_hSysIcon, width, height, 0, nullptr, DI_NORMAL);
}

CSize CDovoToolbarSystemMenuButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL /*bHorz*/) {
  return CSize(::GetSystemMetrics(SM_CXMENUSIZE), sizeDefault.cy);
}
