/*
 * Makes the text box control and its read-only, multi-line child window. The font is the one the
 * parent answers with, and the window starts hidden because it lacks WS_VISIBLE.
 */
#include "platform/textbox/TextBoxControl.h"

#include <new>

#include "platform/textbox/TextBoxClassId.h"

TextBoxControl::TextBoxControl() : InPlaceControl(kTextBoxClassId) {}

// When memory runs out, the null pointer passes through the cast and is returned.
IUnknown* TextBoxControl::create() { return static_cast<IOleObject*>(new (std::nothrow) TextBoxControl()); }

HWND TextBoxControl::createWindow(HWND parent, const RECT& rect) {
  const HWND window = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, rect.left,
      rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
  if (window != nullptr) SendMessageW(window, WM_SETFONT, SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
  return window;
}
