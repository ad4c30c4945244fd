#pragma once

#include <ole2.h>

// What the browser control tells its tests about itself: the ambient
// properties it read from its site, where it was last placed, the text of
// the page it shows (marked: bold between "**", underlined between "__") and
// the lines of it whole in its window as scrolled.
struct IBrowserControlProbe : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetAmbients(VARIANT_BOOL* userMode, LCID* localeId) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetObjectRect(RECT* rect) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPageText(BOOL marked, BSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetShownText(BSTR* text) = 0;
};

constexpr IID IID_IBrowserControlProbe = {0x5c3e91a4, 0x0b27, 0x4f6d, {0x8e, 0x12, 0x7a, 0x90, 0x4d, 0xc1, 0x36, 0x5b}};
