#include "ui/docking/CDovoSlider.h"

void CDovoSlider::Serialize(CArchive& ar) {
  CDovoBaseControlBar::Serialize(ar);
  if (ar.IsStoring()) {
    CRect rect;
    GetWindowRect(rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    ar << m_nSliderID << m_nStep;
    RECT block = rect;
    ar.Write(&block, sizeof(block));
    ar << IsWindowVisible() << m_dwSliderStyle << m_nThickness << m_bDefaultSlider << m_nMinOffset << m_nMaxOffset;
    if (m_bDefaultSlider && m_pContainerManager != nullptr) m_pContainerManager->Serialize(ar);
    return;
  }
  ar >> m_nSliderID >> m_nStep;
  RECT block{};
  ar.EnsureRead(&block, sizeof(block));
  BOOL visible = FALSE;
  ar >> visible >> m_dwSliderStyle >> m_nThickness >> m_bDefaultSlider >> m_nMinOffset >> m_nMaxOffset;
  // The saved visibility wins over the style bit saved with it.
  m_dwSliderStyle = visible ? (m_dwSliderStyle | WS_VISIBLE) : (m_dwSliderStyle & ~WS_VISIBLE);
  if (!CreateEx(0, m_dwSliderStyle, block, m_pRecreateParent, static_cast<UINT>(m_nSliderID))) return;
  if (m_bDefaultSlider && m_pContainerManager != nullptr) m_pContainerManager->Serialize(ar);
}
