#pragma once
#include <afxwin.h>

#include <functional>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace ribbontest {

// Texts measure kCharWidth pixels a character and kLineHeight high, in a
// font whose tmHeight the test chooses; the DC's own measures come back at
// the end of the scope.
class FixedTextMeasure {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kLineHeight = 13;

  explicit FixedTextMeasure(int fontHeight = kLineHeight) {
    s_fontHeight = fontHeight;
    CDovoRibbonTextMeasure::SetMeasure(&Extent, &FontHeight);
  }
  ~FixedTextMeasure() { CDovoRibbonTextMeasure::SetMeasure(nullptr, nullptr); }
  FixedTextMeasure(const FixedTextMeasure&) = delete;
  FixedTextMeasure& operator=(const FixedTextMeasure&) = delete;

  static int Width(const CString& text) { return kCharWidth * text.GetLength(); }

 private:
  static CSize Extent(CDC*, const CString& text) { return CSize(Width(text), kLineHeight); }
  static int FontHeight(CDC*) { return s_fontHeight; }
  static inline int s_fontHeight = kLineHeight;
};

// The global DPI scale for the scope. The look and its glyphs are made
// first, at the screen's scale: made lazily inside the scope (a look made
// anew makes the glyphs anew), the glyphs would keep the test's scale for
// every test after it.
class DpiScale {
 public:
  explicit DpiScale(double scale) : m_previous(dovoGlobalData.m_dpiScale) {
    CDovoVisualManager::GetInstance();
    CDovoGlyphImages::Initialize();
    dovoGlobalData.m_dpiScale = scale;
  }
  ~DpiScale() { dovoGlobalData.m_dpiScale = m_previous; }
  DpiScale(const DpiScale&) = delete;
  DpiScale& operator=(const DpiScale&) = delete;

 private:
  double m_previous;
};

// A square icon of one colour; the caller destroys it.
HICON MakeIcon(int side, COLORREF colour);

// A screen DC for the measuring calls.
class ScreenDC {
 public:
  ScreenDC() : m_dc(::GetDC(nullptr)) {}
  ~ScreenDC() { ::ReleaseDC(nullptr, m_dc); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  CDC* get() { return CDC::FromHandle(m_dc); }

 private:
  HDC m_dc;
};

// Runs the test under the classic look and under the 2010 one, which is scenic, each the current look of
// an application of its own for the call.
void ForClassicAndScenicLooks(const std::function<void(const char* name, BOOL scenic)>& test);

}  // namespace ribbontest
