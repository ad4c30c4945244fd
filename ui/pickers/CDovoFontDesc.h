#pragma once
#include <afxwin.h>

// One installed font under one script: what the font combos list and what
// they make a font from.
class CDovoFontDesc {
 public:
  // The technology bits beside the enumeration's font type.
  enum : DWORD { kPostScriptOpenType = 0x10000, kTrueTypeOpenType = 0x20000, kType1 = 0x40000 };
  static constexpr int kTypeMask = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;
  static constexpr DWORD kTechnologyMask = kPostScriptOpenType | kTrueTypeOpenType | kType1;

  CDovoFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, DWORD dwType)
      : m_strName(lpszName),
        m_strScript(lpszScript),
        m_nCharSet(nCharSet),
        m_nPitchAndFamily(nPitchAndFamily),
        m_nType(static_cast<int>(dwType) & kTypeMask),
        m_dwOpenTypeFlags(dwType & kTechnologyMask) {}

  // The face, with the script in parentheses when it has one.
  CString GetFullName() const;
  // The font-type icon: 0 device, 1 TrueType, 2 PostScript OpenType, 3
  // TrueType OpenType, 4 Type 1; -1 for a font with none.
  int GetImageIndex() const;

  CString m_strName;
  CString m_strScript;
  BYTE m_nCharSet;
  BYTE m_nPitchAndFamily;
  int m_nType;
  DWORD m_dwOpenTypeFlags;
};
