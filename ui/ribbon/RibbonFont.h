#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"

// The ribbon's font in the DC while it lives; the menu font without a ribbon.
class RibbonFont {
 public:
  RibbonFont(CDC& dc, CDovoRibbonBar* ribbon) : m_dc(dc) {
    CFont* font = nullptr;
    if (ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr) {
      font = CFont::FromHandle(reinterpret_cast<HFONT>(ribbon->SendMessage(WM_GETFONT)));
    }
    if (font == nullptr || font->GetSafeHandle() == nullptr) font = &dovoGlobalData.m_fontMain;
    m_old = dc.SelectObject(font);
  }
  ~RibbonFont() { m_dc.SelectObject(m_old); }
  RibbonFont(const RibbonFont&) = delete;
  RibbonFont& operator=(const RibbonFont&) = delete;

 private:
  CDC& m_dc;
  CFont* m_old;
};
