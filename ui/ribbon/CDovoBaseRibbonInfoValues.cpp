/*
 * Reads and writes the tags of a slider and a progress bar. Both read the range and the position,
 * pull the position into the range, and pass the remaining tags to XElement; writing starts with
 * XElement's tags.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoValues.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

BOOL CDovoBaseRibbonInfo::XElementSlider::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // ReadUInt fills a UINT, which is a different type from DWORD, so the style goes through a local
  // that starts with the present value.
  UINT style = m_dwStyle;
  tags.ReadUInt(L"STYLE", style);
  m_dwStyle = style;
  tags.ReadInt(L"WIDTH", m_nWidth);
  tags.ReadInt(L"MIN", m_nMin);
  tags.ReadInt(L"MAX", m_nMax);
  tags.ReadInt(L"POS", m_nPos);
  // Clamped once MIN and MAX are both known: with a range of 0 to 100, a POS of 150 becomes 100.
  m_nPos = ClampPosition(m_nPos, m_nMin, m_nMax);
  tags.ReadBool(L"ZOOM_BUTTONS", m_bZoomButtons);
  return XElement::FromTag(tags);
}

void CDovoBaseRibbonInfo::XElementSlider::ToTag(CString& strOut) const {
  XElement::ToTag(strOut);
  WriteUInt(strOut, L"STYLE", m_dwStyle, 0);
  WriteInt(strOut, L"WIDTH", m_nWidth, 100);
  WriteInt(strOut, L"MIN", m_nMin, 0);
  WriteInt(strOut, L"MAX", m_nMax, 100);
  WriteInt(strOut, L"POS", m_nPos, m_nMin);
  WriteBool(strOut, L"ZOOM_BUTTONS", m_bZoomButtons, FALSE);
}

BOOL CDovoBaseRibbonInfo::XElementProgressBar::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  tags.ReadInt(L"WIDTH", m_nWidth);
  tags.ReadInt(L"HEIGHT", m_nHeight);
  tags.ReadInt(L"MIN", m_nMin);
  tags.ReadInt(L"MAX", m_nMax);
  tags.ReadInt(L"POS", m_nPos);
  // With MIN 10, a position of 0 is raised to 10.
  m_nPos = ClampPosition(m_nPos, m_nMin, m_nMax);
  tags.ReadBool(L"INFINITE", m_bInfinite);
  tags.ReadBool(L"VERTICAL", m_bVertical);
  return XElement::FromTag(tags);
}

void CDovoBaseRibbonInfo::XElementProgressBar::ToTag(CString& strOut) const {
  XElement::ToTag(strOut);
  WriteInt(strOut, L"WIDTH", m_nWidth, 100);
  WriteInt(strOut, L"HEIGHT", m_nHeight, 22);
  WriteInt(strOut, L"MIN", m_nMin, 0);
  WriteInt(strOut, L"MAX", m_nMax, 100);
  WriteInt(strOut, L"POS", m_nPos, m_nMin);
  WriteBool(strOut, L"INFINITE", m_bInfinite, FALSE);
  WriteBool(strOut, L"VERTICAL", m_bVertical, FALSE);
}
