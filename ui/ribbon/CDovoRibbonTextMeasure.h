#pragma once
#include <afxwin.h>

// How ribbon elements measure their texts: the extent of one line and the
// height of the font selected into the DC. Tests put their own measures in
// place so that sizes do not hang on the fonts a machine has.
class CDovoRibbonTextMeasure {
 public:
  using ExtentFunction = CSize (*)(CDC* pDC, const CString& strText);
  using FontHeightFunction = int (*)(CDC* pDC);

  CDovoRibbonTextMeasure() = delete;

  static CSize GetTextExtent(CDC* pDC, const CString& strText) { return m_pfnExtent(pDC, strText); }
  // The selected font's tmHeight.
  static int GetFontHeight(CDC* pDC) { return m_pfnFontHeight(pDC); }

  // Null puts the DC's own measure back.
  static void SetMeasure(ExtentFunction pfnExtent, FontHeightFunction pfnFontHeight);

 private:
  static CSize DCExtent(CDC* pDC, const CString& strText);
  static int DCFontHeight(CDC* pDC);

  static inline ExtentFunction m_pfnExtent = &DCExtent;
  static inline FontHeightFunction m_pfnFontHeight = &DCFontHeight;
};
