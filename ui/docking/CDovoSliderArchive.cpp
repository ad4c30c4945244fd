#include "ui/docking/CDovoSlider.h"

namespace {

DWORD WithVisibleBit(DWORD style, BOOL visible) { return visible ? (style | WS_VISIBLE) : (style & ~WS_VISIBLE); }

}  // namespace

void CDovoSlider::Serialize(CArchive& ar) {
  CDovoBaseControlBar::Serialize(ar);
  if (ar.IsStoring()) {
    CRect rect;
    GetWindowRect(rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    ar << m_nSliderID << m_nStep;
    RECT block = rect;
    ar.Write(&block, sizeof(block));
    // The style goes out with the visible bit the reader will give it, so
    // that a record read and written again is the same.
    const BOOL visible = IsWindowVisible();
    ar << visible << WithVisibleBit(m_dwSliderStyle, visible) << m_nThickness << m_bDefaultSlider << m_nMinOffset
       << m_nMaxOffset;
    if (m_bDefaultSlider && m_pContainerManager != nullptr) m_pContainerManager->Serialize(ar);
    return;
  }
  ar >> m_nSliderID >> m_nStep;
  RECT block{};
  ar.EnsureRead(&block, sizeof(block));
  BOOL visible = FALSE;
  ar >> visible >> m_dwSliderStyle >> m_nThickness >> m_bDefaultSlider >> m_nMinOffset >> m_nMaxOffset;
  // The saved visibility wins over the style bit saved with it.
  m_dwSliderStyle = WithVisibleBit(m_dwSliderStyle, visible);
  if (!CreateEx(0, m_dwSliderStyle, block, m_pRecreateParent, static_cast<UINT>(m_nSliderID))) return;
  if (m_bDefaultSlider && m_pContainerManager != nullptr) m_pContainerManager->Serialize(ar);
}
