#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarComboBoxButton.h"

// A combo whose lists and texts the tests fill directly: past what the item
// operations allow, as a hostile value would hold them, or fast, as a long
// session would. It is stored as a plain combo.
class OverfullCombo : public CDovoToolbarComboBoxButton {
 public:
  explicit OverfullCombo(UINT id, DWORD comboStyle = CBS_DROPDOWN)
      : CDovoToolbarComboBoxButton(id, -1, comboStyle, 120) {}
  void AddItems(int count, const CString& text) {
    for (int i = 0; i < count; ++i) {
      m_lstItems.AddTail(text);
      m_lstItemData.AddTail(static_cast<DWORD_PTR>(i));
    }
  }
  void SetTypedText(const CString& text) { m_strEdit = text; }
  void SetPromptUnbounded(const CString& text) { m_strPrompt = text; }
};
