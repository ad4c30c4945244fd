/*
 * Creates the size combo's window with the button's style unchanged, and returns null after
 * deleting the object if creation fails.
 */
#include "ui/pickers/CDovoToolbarFontSizeCombo.h"

#include "ui/pickers/CDovoFontComboBox.h"

IMPLEMENT_SERIAL(CDovoToolbarFontSizeCombo, CDovoToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CDovoComboBox* CDovoToolbarFontSizeCombo::CreateCombo(CWnd* pWndParent, const CRect& rect) {
  auto* combo = new CDovoFontComboBox;
  if (!combo->Create(m_dwStyle, rect, pWndParent, m_nID)) {
    delete combo;
    return nullptr;
  }
  return combo;
}
