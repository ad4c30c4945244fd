#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// The font a dialog template names (DS_SETFONT): the extended form's
// weight, italic and character set are kept as well; the classic form
// names none of them, and the dialog manager then takes any weight.
struct DialogTemplateFont {
  WORD pointSize = 0;
  WORD weight = FW_DONTCARE;
  BYTE italic = FALSE;
  BYTE charSet = DEFAULT_CHARSET;
  std::wstring faceName;
  // The extended template asked for the shell font (DS_SHELLFONT).
  bool shellFont = false;
};

// The font of a template, classic or extended, of `size` bytes; false when
// it names none or the template or one of its controls is cut short.
bool GetDialogTemplateFont(const void* pTemplate, size_t size, DialogTemplateFont& font);

// A copy of the template that names `font`, with DS_SETFONT set, DS_FIXEDSYS
// cleared and the controls as they were; empty when the template or a control is cut short.
std::vector<BYTE> SetDialogTemplateFont(const void* pTemplate, size_t size, const DialogTemplateFont& font);
