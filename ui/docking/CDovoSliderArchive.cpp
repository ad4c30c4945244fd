#include "ui/docking/CDovoSlider.h"

namespace {

DWORD WithVisibleBit(DWORD style, BOOL visible) { return visible ? (style | WS_VISIBLE) : (style & ~WS_VISIBLE); }

}  // namespace

void CDovoSlider::Serialize(CArchive& ar) {
  // Only written: the dock manager's layout reader reads the record.
  if (!ar.IsStoring()) AfxThrowNotSupportedException();
  CDovoBaseControlBar::Serialize(ar);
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
}
