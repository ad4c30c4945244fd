/*
 * Reads the edit, combo box and header sections of a style into the look's border, text, selection
 * and gradient colours. ParseStyleXMLCombo hands its nested button section to ReadComboButton,
 * which also loads the button's skin. The order of reading matters where a pressed border takes
 * its default from the highlighted one.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"

using namespace style_reading;

BOOL CDovoVisualManager2007::ParseStyleXMLEdit(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  ReadColors(tm, {{L"BorderNormal", &m_clrEditBorder},
                  {L"BorderHighlighted", &m_clrEditBorderHighlighted},
                  {L"BorderDisabled", &m_clrEditBorderDisabled},
                  {L"Selection", &m_clrEditSelection}});
  return TRUE;
}

BOOL CDovoVisualManager2007::ParseStyleXMLCombo(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  ReadColors(tm, {{L"BorderNormal", &m_clrComboBorder},
                  {L"BorderHighlighted", &m_clrComboBorderHighlighted},
                  {L"BorderDisabled", &m_clrComboBorderDisabled}});
  // Needs the highlighted border from the read above and must precede the read below. A style that
  // gives BorderHighlighted but no BorderPressed thus shows the highlighted border while pressed.
  m_clrComboBorderPressed = m_clrComboBorderHighlighted;
  ReadColors(tm, {{L"BorderPressed", &m_clrComboBorderPressed}, {L"Selection", &m_clrComboSelection}});
  CString button;
  // Without a BUTTON tag the button's colours and skin keep the values they already have.
  if (tm.ExcludeTag(L"BUTTON", button)) ReadComboButton(button);
  return TRUE;
}

// Fills the twelve fields behind the plain combo table, a start, finish and border for each of
// four states. Ribbon combos have fields of their own, which this does not touch.
void CDovoVisualManager2007::ReadComboButton(const CString& strItem) {
  CDovoTagManager tm(strItem);
  ReadColors(tm, {{L"GradientStartNormal", &m_clrComboBtnStart},
                  {L"GradientFinishNormal", &m_clrComboBtnFinish},
                  {L"BtnBorderNormal", &m_clrComboBtnBorder}});
  // Once this skin has an image, toolbar combos draw it instead of the gradient. The colours are
  // still needed, because the date control's button uses them regardless.
  tm.ReadControlRenderer(L"IMAGE", m_ctrlComboBoxBtn, MakeResourceID(L"COMBOBOX_BTN"));
  ReadColors(tm, {{L"GradientStartHighlighted", &m_clrComboBtnStartHighlighted},
                  {L"GradientFinishHighlighted", &m_clrComboBtnFinishHighlighted},
                  {L"GradientStartDisabled", &m_clrComboBtnStartDisabled},
                  {L"GradientFinishDisabled", &m_clrComboBtnFinishDisabled},
                  {L"GradientStartPressed", &m_clrComboBtnStartPressed},
                  {L"GradientFinishPressed", &m_clrComboBtnFinishPressed},
                  {L"BtnBorderHighlighted", &m_clrComboBtnBorderHighlighted},
                  {L"BtnBorderDisabled", &m_clrComboBtnBorderDisabled}});
  // Same default as for the combo's own border: copied after the highlighted value is known, then
  // replaced if the style names a pressed one.
  m_clrComboBtnBorderPressed = m_clrComboBtnBorderHighlighted;
  tm.ReadColor(L"BtnBorderPressed", m_clrComboBtnBorderPressed);
}

BOOL CDovoVisualManager2007::ParseStyleXMLHeader(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  // Each state has its own start, finish, border and text colour, and none is derived from
  // another, so a style has to name each colour it wants to change.
  ReadColors(tm, {{L"NormalStart", &m_clrHeaderNormalStart},
                  {L"NormalFinish", &m_clrHeaderNormalFinish},
                  {L"NormalBorder", &m_clrHeaderNormalBorder},
                  {L"TextNormal", &m_clrHeaderNormalText},
                  {L"HighlightedStart", &m_clrHeaderHighlightedStart},
                  {L"HighlightedFinish", &m_clrHeaderHighlightedFinish},
                  {L"HighlightedBorder", &m_clrHeaderHighlightedBorder},
                  {L"TextHighlighted", &m_clrHeaderHighlightedText},
                  {L"PressedStart", &m_clrHeaderPressedStart},
                  {L"PressedFinish", &m_clrHeaderPressedFinish},
                  {L"PressedBorder", &m_clrHeaderPressedBorder},
                  {L"TextPressed", &m_clrHeaderPressedText}});
  return TRUE;
}
