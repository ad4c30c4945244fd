#pragma once
#include <string>

#include "app/shell/CZephodeMailPreviewView.h"
#include "platform/browser/BrowserControlProbe.h"

// The text a browser control shows, read back through its test interface.
inline std::wstring ShownText(CWnd& browser) {
  IUnknown* control = browser.GetControlUnknown();
  IBrowserControlProbe* probe = nullptr;
  if (control == nullptr || FAILED(control->QueryInterface(IID_IBrowserControlProbe, reinterpret_cast<void**>(&probe))))
    return L"?";
  BSTR text = nullptr;
  probe->GetPageText(FALSE, &text);
  probe->Release();
  std::wstring read(text != nullptr ? text : L"", ::SysStringLen(text));
  ::SysFreeString(text);
  return read;
}

// The text the preview's browser shows.
inline std::wstring ShownPage(CZephodeMailPreviewView& preview) { return ShownText(preview.m_dlgPreview.m_browser); }
