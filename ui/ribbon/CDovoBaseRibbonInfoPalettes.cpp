/*
 * Turns palette and colour buttons into tagged text and back. Each FromTag takes its own tags out
 * of a working copy and hands the rest to its base class, while each ToTag lets the base class
 * write first and then appends. A colour button therefore passes through the palette code on its
 * way to XElementButton.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

BOOL CDovoBaseRibbonInfo::XElementButtonPalette::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  CString groups;
  if (tags.ExcludeTag(L"GROUPS", groups)) {
    CDovoTagManager groupTags(groups);
    CString content;
    // The loop relies on ExcludeTag taking the GROUP it finds out of the text, or it would read
    // the same one for ever. Groups join the list in the order they are found.
    while (groupTags.ExcludeTag(L"GROUP", content)) {
      auto group = std::make_unique<XPaletteGroup>();
      CDovoTagManager items(content);
      items.ReadEntityString(L"NAME", group->m_strName);
      items.ReadInt(L"ITEMS", group->m_nItems);
      m_arGroups.push_back(std::move(group));
    }
  }
  tags.ReadBool(L"BUTTON_MODE", m_bIsButtonMode);
  tags.ReadBool(L"MENU_RESIZE", m_bIsMenuResize);
  tags.ReadBool(L"MENU_RESIZE_VERTICAL", m_bIsMenuResizeVertical);
  tags.ReadBool(L"DRAW_DISABLED_ITEMS", m_bDrawDisabledItems);
  tags.ReadInt(L"ICONS_IN_ROW", m_nIconsInRow);
  CSize size;
  // A SIZE_BOX other than 0 by 0 wins and SIZE_ICON is then not read: a box of 24 by 24 beside an
  // icon size of 16 by 16 gives 24 by 24.
  if (tags.ReadSize(L"SIZE_BOX", size) && size != CSize(0, 0)) {
    m_sizeIcon = size;
  } else {
    tags.ReadSize(L"SIZE_ICON", m_sizeIcon);
  }
  CString image;
  // Read after the size tags, because the strip is given m_sizeIcon as it stands here.
  if (tags.ExcludeTag(L"IMAGE", image)) {
    m_Images.FromTag(image);
    // The loader cuts the strip into icons of this size.
    m_Images.m_Image.SetImageSize(m_sizeIcon);
  }
  return XElementButton::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementButtonPalette::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteBool(strOut, L"BUTTON_MODE", m_bIsButtonMode, TRUE);
  WriteBool(strOut, L"MENU_RESIZE", m_bIsMenuResize, FALSE);
  WriteBool(strOut, L"MENU_RESIZE_VERTICAL", m_bIsMenuResizeVertical, FALSE);
  WriteBool(strOut, L"DRAW_DISABLED_ITEMS", m_bDrawDisabledItems, FALSE);
  WriteInt(strOut, L"ICONS_IN_ROW", m_nIconsInRow, -1);
  // A size that came from SIZE_BOX is written as SIZE_ICON too, since only the result is kept.
  WriteSize(strOut, L"SIZE_ICON", m_sizeIcon, CSize(0, 0));
  CString groups;
  for (const auto& group : m_arGroups) {
    CString content;
    WriteText(content, L"NAME", group->m_strName);
    WriteInt(content, L"ITEMS", group->m_nItems, 0);
    CDovoTagManager::AppendTag(groups, L"GROUP", content);
  }
  CDovoTagManager::AppendTag(strOut, L"GROUPS", groups);
  if (!m_Images.m_ID.IsEmpty()) WriteImage(strOut, L"IMAGE", m_Images);
}

BOOL CDovoBaseRibbonInfo::XElementButtonColor::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  CString block;
  // AUTOMATIC_BTN has a COLOR of its own, so the block is taken out before the button's COLOR is
  // read below.
  if (tags.ExcludeTag(L"AUTOMATIC_BTN", block)) {
    CDovoTagManager automatic(block);
    automatic.ReadEntityString(L"LABEL", m_strAutomaticBtnLabel);
    automatic.ReadEntityString(L"TOOLTIP", m_strAutomaticBtnToolTip);
    automatic.ReadColor(L"COLOR", m_clrAutomaticBtnColor);
    automatic.ReadBool(L"PALETTE_TOP", m_bIsAutomaticBtnOnTop);
    automatic.ReadBool(L"BORDER", m_bIsAutomaticBtnBorder);
  }
  if (tags.ExcludeTag(L"OTHER_BTN", block)) {
    CDovoTagManager other(block);
    other.ReadEntityString(L"LABEL", m_strOtherBtnLabel);
    other.ReadEntityString(L"TOOLTIP", m_strOtherBtnToolTip);
  }
  tags.ReadColor(L"COLOR", m_clrColor);
  tags.ReadBool(L"SIMPLE_LOOK", m_bIsSimpleButtonLook);
  return XElementButtonPalette::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementButtonColor::ToTag(CString& strOut) const {
  XElementButtonPalette::ToTag(strOut);
  WriteColor(strOut, L"COLOR", m_clrColor, 0);
  WriteBool(strOut, L"SIMPLE_LOOK", m_bIsSimpleButtonLook, FALSE);
  // Each inner button is built in its own string, because both use the names LABEL and TOOLTIP and
  // only the enclosing tag tells them apart.
  CString automatic;
  WriteText(automatic, L"LABEL", m_strAutomaticBtnLabel);
  WriteText(automatic, L"TOOLTIP", m_strAutomaticBtnToolTip);
  WriteColor(automatic, L"COLOR", m_clrAutomaticBtnColor, 0);
  WriteBool(automatic, L"PALETTE_TOP", m_bIsAutomaticBtnOnTop, TRUE);
  WriteBool(automatic, L"BORDER", m_bIsAutomaticBtnBorder, FALSE);
  CDovoTagManager::AppendTag(strOut, L"AUTOMATIC_BTN", automatic);
  CString other;
  WriteText(other, L"LABEL", m_strOtherBtnLabel);
  WriteText(other, L"TOOLTIP", m_strOtherBtnToolTip);
  CDovoTagManager::AppendTag(strOut, L"OTHER_BTN", other);
}
