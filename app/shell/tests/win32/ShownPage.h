#pragma once
#include <string>

#include "app/shell/CZephodeMailPreviewView.h"
#include "platform/browser/BrowserControlProbe.h"

// A text a browser control tells through its test interface: the page's
// text, or only the lines whole in its window.
inline std::wstring ProbedText(CWnd& browser, bool inView) {
  IUnknown* control = browser.GetControlUnknown();
  IBrowserControlProbe* probe = nullptr;
  if (control == nullptr || FAILED(control->QueryInterface(IID_IBrowserControlProbe, reinterpret_cast<void**>(&probe))))
    return L"?";
  BSTR text = nullptr;
  if (inView)
    probe->GetShownText(&text);
  else
    probe->GetPageText(FALSE, &text);
  probe->Release();
  std::wstring read(text != nullptr ? text : L"", ::SysStringLen(text));
  ::SysFreeString(text);
  return read;
}

// The text a browser control shows.
inline std::wstring ShownText(CWnd& browser) { return ProbedText(browser, false); }

// The text the preview's browser shows.
inline std::wstring ShownPage(CZephodeMailPreviewView& preview) { return ShownText(preview.m_dlgPreview.m_browser); }
