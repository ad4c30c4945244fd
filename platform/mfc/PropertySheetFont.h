#pragma once
#include <windows.h>

#include <prsht.h>

#include "platform/mfc/DialogTemplateFont.h"

// The font the system draws its property sheet (or wizard) in, read from
// the sheet's own template; false when that cannot be read.
bool GetPropertySheetFont(bool wizard, DialogTemplateFont& font);

// Makes the page for a sheet: a page whose template is a resource is made
// from a copy of it in the sheet's font, so the page is laid out in the
// units the sheet sizes itself in.
HPROPSHEETPAGE CreatePageInSheetFont(const PROPSHEETPAGE& psp, bool wizard);
