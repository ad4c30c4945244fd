#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

// The OLE control items of a dialog template ("{CLSID}" as their class),
// taken out so that the dialog manager makes the rest; the window creates
// them when WM_INITDIALOG arrives.
struct _AFX_OCC_DIALOG_INFO {
  struct Item {
    CLSID clsid = CLSID_NULL;  // CLSID_NULL when the class text is no class id
    UINT nID = 0;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    RECT rect = {};             // in dialog units
    size_t nTemplateIndex = 0;  // place among all the template's items, for the tab order
  };
  std::vector<BYTE> m_template;  // the template without these items
  std::vector<Item> m_items;
};

// Fills `info` from `pTemplate` (classic or extended form); false, with
// `info` left empty, when the template has no OLE control item.
bool SplitOleControlItems(const DLGTEMPLATE* pTemplate, _AFX_OCC_DIALOG_INFO& info);
