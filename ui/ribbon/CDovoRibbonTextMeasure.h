#pragma once
#include <afxwin.h>

// How the ribbon measures: the extent of one line of text, the height of the
// font selected into the DC, the system's sizes and whether the desktop
// composes the frame's glass. Tests put their own measures in place so that
// sizes do not hang on the fonts and the desktop a machine has.
class CDovoRibbonTextMeasure {
 public:
  using ExtentFunction = CSize (*)(CDC* pDC, const CString& strText);
  using FontHeightFunction = int (*)(CDC* pDC);

  // The system's measures; a null member keeps the system's own.
  struct SystemMeasures {
    // GetSystemMetrics.
    int (*metric)(int nIndex) = nullptr;
    // The width and height of a button in a frame's caption.
    CSize (*captionButton)() = nullptr;
    BOOL (*composition)() = nullptr;
  };

  CDovoRibbonTextMeasure() = delete;

  static CSize GetTextExtent(CDC* pDC, const CString& strText) { return m_pfnExtent(pDC, strText); }
  // The selected font's tmHeight.
  static int GetFontHeight(CDC* pDC) { return m_pfnFontHeight(pDC); }
  static int GetSystemMetric(int nIndex) { return m_system.metric(nIndex); }
  static CSize GetCaptionButtonSize() { return m_system.captionButton(); }
  // The look's answer: the frame's glass is composed by the desktop.
  static BOOL IsCompositionEnabled() { return m_system.composition(); }

  // Null puts the DC's own measure back.
  static void SetMeasure(ExtentFunction pfnExtent, FontHeightFunction pfnFontHeight);
  static void SetSystemMeasures(const SystemMeasures& measures);

 private:
  static CSize DCExtent(CDC* pDC, const CString& strText);
  static int DCFontHeight(CDC* pDC);
  static int SystemMetric(int nIndex);
  static CSize SystemCaptionButton();
  static BOOL LookComposition();

  static inline ExtentFunction m_pfnExtent = &DCExtent;
  static inline FontHeightFunction m_pfnFontHeight = &DCFontHeight;
  static inline SystemMeasures m_system = {&SystemMetric, &SystemCaptionButton, &LookComposition};
};
