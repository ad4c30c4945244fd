/*
 * Reads and writes the edit box, the combo box and the font combo box, each built on the one
 * before. FromTag runs from the most derived kind down to XElementButton, each taking its own tags
 * and passing on the rest, while ToTag runs the other way and writes the base part first. Some
 * flags decide which further tags count: search mode shuts out the spin buttons, and calculator
 * mode shuts out the item list. Reader and writer must branch on those flags alike.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"

#include "ui/pickers/CDovoCalculator.h"
#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

BOOL CDovoBaseRibbonInfo::XElementEdit::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  tags.ReadInt(L"WIDTH", m_nWidth);
  tags.ReadInt(L"WIDTH_FLOATY", m_nWidthFloaty);
  tags.ReadInt(L"TEXT_ALIGN", m_nTextAlign);
  tags.ReadEntityString(L"SEARCH_PROMPT", m_strSearchPrompt);
  // Read ahead of the spin settings because it decides whether they are looked at. In search mode
  // the spin flag and both limits keep their initial values.
  tags.ReadBool(L"SEARCH_MODE", m_bSearchMode);
  if (!m_bSearchMode) {
    tags.ReadBool(L"SPIN_BUTTONS", m_bHasSpinButtons);
    if (m_bHasSpinButtons) {
      tags.ReadInt(L"MIN", m_nMin);
      tags.ReadInt(L"MAX", m_nMax);
    }
  }
  // The base classes work on copies of the tags, so the ID block is still in tags after this call
  // and has to be removed below.
  if (!XElementButton::FromTag(own.Rest())) return FALSE;
  // The command's id holds a "VALUE" of its own: the edit's text is the one
  // left once the id is gone.
  CString id;
  tags.ExcludeTag(L"ID", id);
  tags.ReadEntityString(L"VALUE", m_strValue);
  return TRUE;
}

void CDovoBaseRibbonInfo::XElementEdit::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteInt(strOut, L"WIDTH", m_nWidth, 0);
  WriteInt(strOut, L"WIDTH_FLOATY", m_nWidthFloaty, 0);
  WriteInt(strOut, L"TEXT_ALIGN", m_nTextAlign, 0);
  WriteText(strOut, L"SEARCH_PROMPT", m_strSearchPrompt);
  if (m_bSearchMode) {
    WriteBool(strOut, L"SEARCH_MODE", m_bSearchMode, FALSE);
  } else {
    WriteBool(strOut, L"SPIN_BUTTONS", m_bHasSpinButtons, FALSE);
    // Limits are written only along with spin buttons, because FromTag reads them only then.
    if (m_bHasSpinButtons) {
      WriteInt(strOut, L"MIN", m_nMin, INT_MAX);
      WriteInt(strOut, L"MAX", m_nMax, INT_MAX);
    }
  }
  WriteText(strOut, L"VALUE", m_strValue);
}

BOOL CDovoBaseRibbonInfo::XElementComboBox::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  // Decides which half of the tags is read, so it has to come first. A calculator combo box
  // ignores any ITEMS block, and a plain one ignores the command names.
  tags.ReadBool(L"CALCULATOR_MODE", m_bCalculatorMode);
  if (m_bCalculatorMode) {
    CString names;
    CStringArray pieces;
    if (tags.ReadEntityString(L"CALCULATOR_CMD_EXT", names) && !names.IsEmpty() &&
        CDovoTagManager::ParseString(names, L";", pieces, TRUE, FALSE)) {
      for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        // A name for which the calculator gives code 0 is skipped, while the remaining names keep
        // their order.
        if (const UINT code = CDovoCalculator::GetCommandByName(pieces[i])) m_lstCalculatorExt.push_back(code);
      }
    }
  } else {
    CString list;
    if (tags.ExcludeTag(L"ITEMS", list)) {
      // The list has a tag manager of its own. Each read takes one ITEM out, so the loop collects
      // them in text order and stops when none is left.
      CDovoTagManager items(list);
      CString item;
      while (items.ReadEntityString(L"ITEM", item)) m_arItems.push_back(item);
    }
    tags.ReadBool(L"EDIT_BOX", m_bAllowEdit);
    tags.ReadBool(L"DROPDOWN_LIST", m_bHasDropDownList);
    tags.ReadBool(L"DROPDOWN_LIST_RESIZE", m_bResizeDropDownList);
    tags.ReadBool(L"AUTO_COMPLETE", m_bAutoComplete);
    // Read into a local so that the raw number reaches the field only through ClampChoice.
    int order = 0;
    tags.ReadInt(L"SORT_ORDER", order);
    m_nSortOrder = ClampChoice(order, 2);
  }
  return XElementEdit::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementComboBox::ToTag(CString& strOut) const {
  XElementEdit::ToTag(strOut);
  if (m_bCalculatorMode) {
    WriteBool(strOut, L"CALCULATOR_MODE", m_bCalculatorMode, FALSE);
    CString names;
    for (const UINT code : m_lstCalculatorExt) {
      // Joined without a leading or trailing separator, in the form ParseString splits again in
      // FromTag.
      if (!names.IsEmpty()) names += L";";
      names += CDovoCalculator::GetCommandName(code);
    }
    WriteText(strOut, L"CALCULATOR_CMD_EXT", names);
    // Item list, drop-down flags and sort order are left out here, matching the branch FromTag
    // takes in calculator mode.
    return;
  }
  WriteBool(strOut, L"EDIT_BOX", m_bAllowEdit, FALSE);
  WriteBool(strOut, L"DROPDOWN_LIST", m_bHasDropDownList, TRUE);
  WriteBool(strOut, L"DROPDOWN_LIST_RESIZE", m_bResizeDropDownList, TRUE);
  WriteBool(strOut, L"AUTO_COMPLETE", m_bAutoComplete, FALSE);
  WriteInt(strOut, L"SORT_ORDER", m_nSortOrder, 0);
  CString list;
  for (const CString& item : m_arItems) WriteText(list, L"ITEM", item);
  CDovoTagManager::AppendTag(strOut, L"ITEMS", list);
}

BOOL CDovoBaseRibbonInfo::XElementFontComboBox::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  tags.ReadInt(L"FONT_TYPE", m_nFontType);
  int number = 0;
  // The field is one byte wide, so only the low eight bits are kept: 258 would be stored as 2.
  // Without the tag the initial value stays.
  if (tags.ReadInt(L"CHAR_SET", number)) m_nCharSet = static_cast<BYTE>(number);
  if (tags.ReadInt(L"PITCH_AND_FAMILY", number)) m_nPitchAndFamily = static_cast<BYTE>(number);
  return XElementComboBox::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementFontComboBox::ToTag(CString& strOut) const {
  XElementComboBox::ToTag(strOut);
  WriteInt(strOut, L"FONT_TYPE", m_nFontType, 7);
  WriteInt(strOut, L"CHAR_SET", m_nCharSet, 1);
  WriteInt(strOut, L"PITCH_AND_FAMILY", m_nPitchAndFamily, 0);
}
