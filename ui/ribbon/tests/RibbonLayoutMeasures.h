#pragma once
#include <afxwin.h>

#include <cwctype>

#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace ribbontest {

// Fixed measures for the bar's layout: a text that is a number measures that
// many pixels wide, any other kCharWidth a character; lines are kLineHeight
// high in a font of kLineHeight; the caption is kCaptionHeight high with
// buttons of kCaptionButton; the desktop composes glass as the test says.
class LayoutMeasures {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kLineHeight = 13;
  static constexpr int kCaptionHeight = 20;
  static constexpr int kSmallIcon = 16;
  static constexpr SIZE kCaptionButton = {18, 16};

  explicit LayoutMeasures(BOOL composition = FALSE) {
    s_composition = composition;
    CDovoRibbonTextMeasure::SetMeasure(&Extent, &FontHeight);
    CDovoRibbonTextMeasure::SystemMeasures measures;
    measures.metric = &Metric;
    measures.captionButton = &CaptionButton;
    measures.composition = &Composition;
    CDovoRibbonTextMeasure::SetSystemMeasures(measures);
  }
  ~LayoutMeasures() {
    CDovoRibbonTextMeasure::SetMeasure(nullptr, nullptr);
    CDovoRibbonTextMeasure::SetSystemMeasures({});
  }
  LayoutMeasures(const LayoutMeasures&) = delete;
  LayoutMeasures& operator=(const LayoutMeasures&) = delete;

  static int Width(const CString& text) {
    const BOOL number = !text.IsEmpty() && std::iswdigit(text[0]);
    return number ? _wtoi(text) : kCharWidth * text.GetLength();
  }

 private:
  static CSize Extent(CDC*, const CString& text) { return CSize(Width(text), kLineHeight); }
  static int FontHeight(CDC*) { return kLineHeight; }
  static int Metric(int index) {
    switch (index) {
      case SM_CYCAPTION:
        return kCaptionHeight;
      case SM_CXSMICON:
        return kSmallIcon;
      default:
        return ::GetSystemMetrics(index);
    }
  }
  static CSize CaptionButton() { return CSize(kCaptionButton); }
  static BOOL Composition() { return s_composition; }
  static inline BOOL s_composition = FALSE;
};

}  // namespace ribbontest
