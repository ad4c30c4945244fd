/*
 * Reads the Outlook bar, popup, slider and calculator sections of a style into the look's colours
 * and skins. Each method wraps its section text in a tag manager and returns FALSE only for an
 * empty section, so a TRUE result does not mean that any particular tag was found.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"

using namespace style_reading;

BOOL CDovoVisualManager2007::ParseStyleXMLOutlook(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  WithItem(tags, L"CAPTION",
           [this](CDovoTagManager& caption) { caption.ReadColor(L"TextNormal", m_clrOutlookCaptionTextNormal); });
  WithItem(tags, L"PAGEBUTTON", [this](CDovoTagManager& page) {
    // The tag BACK appears in PAGEBUTTON, SPLITTER and BAR alike. Reading it through the nested
    // manager, not through tags, ties each one to its own section and skin.
    ReadSkin(page, L"BACK", m_ctrlOutlookWndPageBtn, L"OUTLOOK_BTN_PAGE");
    ReadColors(page, {{L"TextNormal", &m_clrOutlookPageTextNormal},
                      {L"TextHighlighted", &m_clrOutlookPageTextHighlighted},
                      {L"TextPressed", &m_clrOutlookPageTextPressed}});
  });
  WithItem(tags, L"SPLITTER", [this](CDovoTagManager& splitter) {
    ReadSkin(splitter, L"BACK", m_ctrlOutlookSplitter, L"OUTLOOK_SPLITTER");
  });
  WithItem(tags, L"BAR",
           [this](CDovoTagManager& bar) { ReadSkin(bar, L"BACK", m_ctrlOutlookWndBar, L"OUTLOOK_BAR_BACK"); });
  return TRUE;
}

BOOL CDovoVisualManager2007::ParseStyleXMLPopup(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  ReadColors(tags, {{L"GradientFillLight", &m_clrPopupGradientLight}, {L"GradientFillDark", &m_clrPopupGradientDark}});
  return TRUE;
}

BOOL CDovoVisualManager2007::ParseStyleXMLSlider(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  // Tag, resource name and slot belong together: THUMB_R, for instance, fills slot 3 from
  // SLIDER_THUMB_R.
  ReadSkins(tags, {{L"THUMB_B", L"SLIDER_THUMB_B", &m_ctrlSliderThumb[0]},
                   {L"THUMB_H", L"SLIDER_THUMB_H", &m_ctrlSliderThumb[1]},
                   {L"THUMB_T", L"SLIDER_THUMB_T", &m_ctrlSliderThumb[2]},
                   {L"THUMB_R", L"SLIDER_THUMB_R", &m_ctrlSliderThumb[3]},
                   {L"THUMB_V", L"SLIDER_THUMB_V", &m_ctrlSliderThumb[4]},
                   {L"THUMB_L", L"SLIDER_THUMB_L", &m_ctrlSliderThumb[5]}});
  return TRUE;
}

// Each text colour the style leaves out follows the one before it.
BOOL CDovoVisualManager2007::ParseStyleXMLCalculator(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  ReadSkin(tags, L"BUTTON", m_ctrlCalculatorBtn, L"CALC_BTN");
  tags.ReadColor(L"TextNumber", m_clrCalculatorBtnText);
  // The copy must come before the read, or it would overwrite a colour the style does give. A
  // style with only TextNumber ends with three equal colours; one that adds TextUser changes just
  // the last.
  m_clrCalculatorBtnTextExtended = m_clrCalculatorBtnText;
  tags.ReadColor(L"TextExtended", m_clrCalculatorBtnTextExtended);
  m_clrCalculatorBtnTextUser = m_clrCalculatorBtnTextExtended;
  tags.ReadColor(L"TextUser", m_clrCalculatorBtnTextUser);
  return TRUE;
}
