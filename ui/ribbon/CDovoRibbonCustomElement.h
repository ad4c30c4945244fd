#pragma once
#include <afxwin.h>

class CDovoBaseRibbonElement;
class CDovoRibbonBar;

// An element of a panel the user made: its command, the name the user gave
// it and its image in the bar's customization images, -1 for none.
class CDovoRibbonCustomElement {
 public:
  CDovoRibbonCustomElement() = default;
  // The element's command and its text without mnemonic marks.
  explicit CDovoRibbonCustomElement(const CDovoBaseRibbonElement& element);

  // A copy of the ribbon's own element with the command, showing the
  // record's name and image; null when the ribbon has no such element.
  CDovoBaseRibbonElement* CreateElement(const CDovoRibbonBar& ribbonBar) const;

  UINT m_uiID = 0;
  CString m_strName;
  int m_nCustomIcon = -1;
};
