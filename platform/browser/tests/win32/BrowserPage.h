#pragma once

#include <ole2.h>

#include <string>

// A browser control made by its class id, told to navigate through its
// dispatch interface and read back through its probe.
class BrowserPage {
 public:
  BrowserPage();
  ~BrowserPage();
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  bool ok() const { return m_dispatch != nullptr; }
  HRESULT navigate(const std::wstring& address);
  // The shown text, bold between "**" and underlined between "__".
  std::wstring text() const;

 private:
  IDispatch* m_dispatch = nullptr;
};
