/*
 * Gives a font list the text to show for a font and the number of its type icon.
 */
#include "ui/pickers/CDovoFontDesc.h"

CString CDovoFontDesc::GetFullName() const {
  if (m_strScript.IsEmpty()) return m_strName;
  return m_strName + _T(" (") + m_strScript + _T(")");
}

int CDovoFontDesc::GetImageIndex() const {
  // Tested first, so a font with both the device and TrueType bits gets icon 0.
  if ((m_nType & DEVICE_FONTTYPE) != 0) return 0;
  if ((m_nType & TRUETYPE_FONTTYPE) == 0) return -1;
  if ((m_dwOpenTypeFlags & kPostScriptOpenType) != 0) return 2;
  if ((m_dwOpenTypeFlags & kTrueTypeOpenType) != 0) return 3;
  if ((m_dwOpenTypeFlags & kType1) != 0) return 4;
  return 1;
}
