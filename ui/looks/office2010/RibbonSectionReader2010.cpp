/*
 * Fills the 2010 look's ribbon skins, icon strips and backstage text colours from the items of a
 * style's ribbon section. The overrides add to what RibbonSectionReader reads, and store their
 * results in the look handed to the constructor, which must outlive the reader. The context
 * colours take two steps: the tab and category overrides leave their parameters in members, and
 * MakeContextExtras later builds the skins of one colour from them, so the reading has to come
 * first.
 */
#include "ui/looks/office2010/RibbonSectionReader2010.h"

#include "ui/looks/office2007/StyleSectionReading.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace style_reading {

RibbonSectionReader2010::RibbonSectionReader2010(CDovoVisualManager2010& look)
    : RibbonSectionReader(look), m_look2010(look) {}

void RibbonSectionReader2010::ReadCategoryExtras(CDovoTagManager& category) {
  ReadSkin(category, L"TAB_FRAME", m_look2010.m_ctrlRibbonCategoryTabFrame, L"RB_CAT_TAB_FRAME");
}

// One full panel background instead of the 2007 top and bottom halves.
void RibbonSectionReader2010::ReadPanelBack(CDovoTagManager& back) {
  ReadSkin(back, L"FULL", m_look2010.m_ctrlRibbonPanelBack, L"RB_PNL_BACK");
}

// The ribbon button text colours are not read here: they keep the toolbar's.
void RibbonSectionReader2010::ReadPanelButtonsEnd(CDovoTagManager& buttons) {
  ReadStrip(buttons, L"BUTTON_MINIMIZE_ICON", m_look2010.m_RibbonBtnMinimizeIcon, L"RB_BTN_MINIMIZE_ICON");
  ReadSkin(buttons, L"BUTTON_GROUP_SEPARATOR", m_look2010.m_ctrlRibbonBtnGroupSeparator, L"RB_BTN_GRP_SEPARATOR");
}

void RibbonSectionReader2010::ReadContextTabExtras(CDovoTagManager& tab) {
  tab.ReadControlRendererParams(L"GLOW", m_tabGlow);
}

void RibbonSectionReader2010::ReadContextCategoryExtras(CDovoTagManager& category) {
  category.ReadControlRendererParams(L"SEPARATOR", m_separator);
  category.ReadControlRendererParams(L"PANEL", m_panel);
}

// The same three descriptions serve every colour, and only the resource ID changes, so each ID
// must be set before its Create. The colour must be a valid index of m_ctrlRibbonContextParts.
void RibbonSectionReader2010::MakeContextExtras(int colour, const CString& prefix) {
  CDovoVisualManager2010::ContextCategoryParts& parts = m_look2010.m_ctrlRibbonContextParts[colour];
  m_separator.SetResourceID(prefix + L"CAT_SEPARATOR");
  parts.m_ctrlSeparator.Create(m_separator);
  m_panel.SetResourceID(prefix + L"CAT_PANEL");
  parts.m_ctrlPanel.Create(m_panel);
  m_tabGlow.SetResourceID(prefix + L"CAT_TAB_GLOW");
  parts.m_ctrlTabGlow.Create(m_tabGlow);
}

// The backstage texts start as the toolbar's, whether the style has a BACKSTAGE item or not.
void RibbonSectionReader2010::ReadAfterMain(CDovoTagManager& ribbon) {
  CDovoVisualManager2010& look = m_look2010;
  look.m_clrRibbonBsTextNormal = look.m_clrToolBarBtnText;
  look.m_clrRibbonBsTextHighlighted = look.m_clrToolBarBtnTextHighlighted;
  // Copied from the line above, so the active text starts as the toolbar's highlighted colour.
  look.m_clrRibbonBsTextActive = look.m_clrRibbonBsTextHighlighted;
  look.m_clrRibbonBsTextDisabled = look.m_clrToolBarBtnTextDisabled;
  WithItem(ribbon, L"BACKSTAGE", [&look](CDovoTagManager& backstage) {
    ReadSkins(backstage, {{L"PANEL_BACK", L"RB_BS_PNL_BACK", &look.m_ctrlRibbonBsPanelBack},
                          {L"BUTTON_NORMAL", L"RB_BS_BTN_NORMAL", &look.m_ctrlRibbonBsBtnNormal},
                          {L"BUTTON_VIEW", L"RB_BS_BTN_VIEW", &look.m_ctrlRibbonBsBtnView}});
    ReadStrip(backstage, L"BUTTON_VIEW_ICON", look.m_RibbonBsBtnViewIcon, L"RB_BS_BTN_VIEW_ICON");
    ReadStrip(backstage, L"BUTTON_LIST_ICON", look.m_RibbonBsListIcon, L"RB_BS_BTN_LIST_ICON");
    ReadStrip(backstage, L"SEPARATOR_HORZ", look.m_RibbonBsSeparatorHorz, L"RB_BS_SEP_H");
    ReadStrip(backstage, L"SEPARATOR_VERT", look.m_RibbonBsSeparatorVert, L"RB_BS_SEP_V");
    ReadSkin(backstage, L"BUTTON_PUSH", look.m_ctrlRibbonBsBtnPush, L"RB_BS_BTN_PUSH");
    // A normal colour given by the style also becomes the highlighted one, unless TextHighlighted
    // replaces it below, so this must run before ReadColors. A style with only TextNormal keeps
    // the toolbar's colours for active and disabled text.
    if (backstage.ReadColor(L"TextNormal", look.m_clrRibbonBsTextNormal)) {
      look.m_clrRibbonBsTextHighlighted = look.m_clrRibbonBsTextNormal;
    }
    ReadColors(backstage, {{L"TextHighlighted", &look.m_clrRibbonBsTextHighlighted},
                           {L"TextActive", &look.m_clrRibbonBsTextActive},
                           {L"TextDisabled", &look.m_clrRibbonBsTextDisabled}});
  });
}

}  // namespace style_reading
