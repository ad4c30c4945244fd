#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/StyleSectionReading.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

using namespace style_reading;

namespace {

// Red, orange, yellow, green, blue, indigo, violet.
constexpr LPCTSTR kContextPrefixes[] = {L"RB_CTX_R_", L"RB_CTX_O_", L"RB_CTX_Y_", L"RB_CTX_G_",
                                        L"RB_CTX_B_", L"RB_CTX_I_", L"RB_CTX_V_"};

struct ColorKey {
  LPCTSTR name;
  COLORREF* target;
};

void ReadColorList(CDovoTagManager& tags, std::initializer_list<ColorKey> keys) {
  for (const ColorKey& key : keys) tags.ReadColor(key.name, *key.target);
}

void ReadStrip(CDovoTagManager& tags, LPCTSTR key, CDovoToolBarImages& strip, LPCTSTR image) {
  tags.ReadToolBarImages(key, strip, CDovoVisualManager2007::MakeResourceID(image));
}

void ResizeSkin(CDovoControlRenderer& renderer) { renderer.SmoothResize(ImageScale()); }

// A vertical skin the style does not draw is the horizontal one turned.
void ReadVerticalSkin(CDovoTagManager& tags, LPCTSTR key, LPCTSTR image, CDovoControlRenderer& vertical,
                      const CDovoControlRenderer& horizontal) {
  ReadSkin(tags, key, vertical, image);
  if (HasImage(vertical)) return;
  vertical.Create(horizontal.GetParams());
  vertical.Rotate(FALSE);
}

}  // namespace

BOOL CDovoVisualManager2010::ParseStyleXMLRibbon(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  ParseRibbonCategory2010(tags);
  ParseRibbonPanel2010(tags);
  m_clrRibbonContextPanelText = m_clrRibbonPanelText;
  m_clrRibbonContextPanelTextHighlighted = m_clrRibbonPanelTextHighlighted;
  m_clrRibbonContextPanelCaptionText = m_clrRibbonPanelCaptionText;
  m_clrRibbonContextPanelCaptionTextHighlighted = m_clrRibbonPanelCaptionTextHighlighted;
  ParseRibbonContext2010(tags);
  if (ReadSkin(tags, L"MAIN_BUTTON", m_ctrlRibbonBtnMain, L"RB_BTN_MAIN") && HasImage(m_ctrlRibbonBtnMain)) {
    ResizeSkin(m_ctrlRibbonBtnMain);
  }
  ParseRibbonMain2010(tags);
  ParseRibbonBackstage(tags);
  WithItem(tags, L"CAPTION", [this](CDovoTagManager& caption) {
    ReadSkins(caption, {{L"QA", L"RB_CAPTION_QA", &m_ctrlRibbonCaptionQA},
                        {L"QA_GLASS", L"RB_CAPTION_QA_GLASS", &m_ctrlRibbonCaptionQA_Glass}});
  });
  WithItem(tags, L"STATUS", [this](CDovoTagManager& status) { ParseRibbonStatus2010(status); });
  WithItem(tags, L"BORDERS", [this](CDovoTagManager& borders) {
    ReadSkins(borders, {{L"QAT", L"RB_BRD_QAT", &m_ctrlRibbonBorder_QAT},
                        {L"FLOATY", L"RB_BRD_FLOATY", &m_ctrlRibbonBorder_Floaty},
                        {L"PANEL", L"RB_BRD_PNL", &m_ctrlRibbonBorder_Panel}});
  });
  WithItem(tags, L"KEYTIP", [this](CDovoTagManager& keyTip) { ParseRibbonKeyTip2010(keyTip); });
  WithItem(tags, L"HYPERLINK", [this](CDovoTagManager& link) {
    ReadColorList(link, {{L"Inactive", &m_clrRibbonHyperlinkInactive},
                         {L"Active", &m_clrRibbonHyperlinkActive},
                         {L"StatusbarInactive", &m_clrRibbonStatusbarHyperlinkInactive},
                         {L"StatusbarActive", &m_clrRibbonStatusbarHyperlinkActive}});
  });
  return TRUE;
}

void CDovoVisualManager2010::ParseRibbonCategory2010(CDovoTagManager& ribbon) {
  WithItem(ribbon, L"CATEGORY", [this](CDovoTagManager& category) {
    ReadSkin(category, L"BACK", m_ctrlRibbonCategoryBack, L"RB_CAT_BACK");
    WithItem(category, L"TAB", [this](CDovoTagManager& tab) {
      ReadSkin(tab, L"BUTTON", m_ctrlRibbonCategoryTab, L"RB_CAT_TAB");
      ReadColorList(tab, {{L"TextNormal", &m_clrRibbonCategoryText},
                          {L"TextHighlighted", &m_clrRibbonCategoryTextHighlighted},
                          {L"TextActive", &m_clrRibbonCategoryTextActive},
                          {L"TextDisabled", &m_clrRibbonCategoryTextDisabled}});
    });
    ReadSkins(category, {{L"TAB_SEPARATOR", L"RB_CAT_TAB_SEP", &m_ctrlRibbonCategoryTabSep},
                         {L"TAB_FRAME", L"RB_CAT_TAB_FRAME", &m_ctrlRibbonCategoryTabFrame},
                         {L"BUTTON_PAGE_L", L"RB_BTN_PAGE_L", &m_ctrlRibbonCategoryBtnPage[0]},
                         {L"BUTTON_PAGE_R", L"RB_BTN_PAGE_R", &m_ctrlRibbonCategoryBtnPage[1]}});
  });
}

// One full panel background instead of the 2007 top and bottom halves.
void CDovoVisualManager2010::ParseRibbonPanel2010(CDovoTagManager& ribbon) {
  WithItem(ribbon, L"PANEL", [this](CDovoTagManager& panel) {
    WithItem(panel, L"BACK",
             [this](CDovoTagManager& back) { ReadSkin(back, L"FULL", m_ctrlRibbonPanelBack, L"RB_PNL_BACK"); });
    WithItem(panel, L"CAPTION", [this](CDovoTagManager& caption) {
      ReadSkin(caption, L"LAUNCH_BTN", m_ctrlRibbonBtnLaunch, L"RB_BTN_LAUNCH");
      ReadStrip(caption, L"LAUNCH_ICON", m_RibbonBtnLaunchIcon, L"RB_BTN_LAUNCH_ICON");
      m_RibbonBtnLaunchIcon.SmoothResize(ImageScale());
      ReadColorList(caption, {{L"TextNormal", &m_clrRibbonPanelCaptionText},
                              {L"TextHighlighted", &m_clrRibbonPanelCaptionTextHighlighted}});
    });
    ReadStrip(panel, L"SEPARATOR", m_RibbonPanelSeparator, L"RB_PNL_SEPARATOR");
    ReadSkin(panel, L"QAT", m_ctrlRibbonPanelQAT, L"RB_PNL_QAT");
    WithItem(panel, L"BUTTONS", [this](CDovoTagManager& buttons) { ParseRibbonPanelButtons2010(buttons); });
    WithItem(panel, L"EDIT", [this](CDovoTagManager& edit) { ParseRibbonPanelEdit2010(edit); });
    ReadColorList(panel,
                  {{L"TextNormal", &m_clrRibbonPanelText}, {L"TextHighlighted", &m_clrRibbonPanelTextHighlighted}});
  });
}

// The ribbon button text colours are not read here: they keep the toolbar's.
void CDovoVisualManager2010::ParseRibbonPanelButtons2010(CDovoTagManager& buttons) {
  ReadSkins(buttons, {{L"BUTTON_GROUP_F", L"RB_BTN_GRP_F", &m_ctrlRibbonBtnGroup_F},
                      {L"BUTTON_GROUP_M", L"RB_BTN_GRP_M", &m_ctrlRibbonBtnGroup_M},
                      {L"BUTTON_GROUP_L", L"RB_BTN_GRP_L", &m_ctrlRibbonBtnGroup_L},
                      {L"BUTTON_GROUP_S", L"RB_BTN_GRP_S", &m_ctrlRibbonBtnGroup_S},
                      {L"BUTTON_GROUPMENU_F_C", L"RB_BTN_GRPMENU_F_C", &m_ctrlRibbonBtnGroupMenu_F[0]},
                      {L"BUTTON_GROUPMENU_F_M", L"RB_BTN_GRPMENU_F_M", &m_ctrlRibbonBtnGroupMenu_F[1]},
                      {L"BUTTON_GROUPMENU_M_C", L"RB_BTN_GRPMENU_M_C", &m_ctrlRibbonBtnGroupMenu_M[0]},
                      {L"BUTTON_GROUPMENU_M_M", L"RB_BTN_GRPMENU_M_M", &m_ctrlRibbonBtnGroupMenu_M[1]},
                      {L"BUTTON_GROUPMENU_L_C", L"RB_BTN_GRPMENU_L_C", &m_ctrlRibbonBtnGroupMenu_L[0]},
                      {L"BUTTON_GROUPMENU_L_M", L"RB_BTN_GRPMENU_L_M", &m_ctrlRibbonBtnGroupMenu_L[1]},
                      {L"BUTTON_NORMAL_S", L"RB_BTN_NORMAL_S", &m_ctrlRibbonBtn[0]},
                      {L"BUTTON_NORMAL_B", L"RB_BTN_NORMAL_B", &m_ctrlRibbonBtn[1]},
                      {L"BUTTON_DEFAULT", L"RB_BTN_DEF", &m_ctrlRibbonBtnDefault},
                      {L"BUTTON_DEFAULT_ICON", L"RB_BTN_DEF_ICON", &m_ctrlRibbonBtnDefaultIcon}});
  ReadStrip(buttons, L"BUTTON_DEFAULT_IMAGE", m_RibbonBtnDefaultImage, L"RB_BTN_DEF_IMAGE");
  ReadSkin(buttons, L"BUTTON_DEFAULT_QAT", m_ctrlRibbonBtnDefaultQAT, L"RB_BTN_DEF_QAT");
  // The icon is only the fallback of a style without the QAT button skin.
  if (!HasImage(m_ctrlRibbonBtnDefaultQAT)) {
    ReadSkin(buttons, L"BUTTON_DEFAULT_QAT_ICON", m_ctrlRibbonBtnDefaultQATIcon, L"RB_BTN_DEF_QAT_ICON");
  }
  ReadSkins(buttons, {{L"BUTTON_MENU_H_C", L"RB_BTN_MENU_H_C", &m_ctrlRibbonBtnMenuH[0]},
                      {L"BUTTON_MENU_H_M", L"RB_BTN_MENU_H_M", &m_ctrlRibbonBtnMenuH[1]},
                      {L"BUTTON_MENU_V_C", L"RB_BTN_MENU_V_C", &m_ctrlRibbonBtnMenuV[0]},
                      {L"BUTTON_MENU_V_M", L"RB_BTN_MENU_V_M", &m_ctrlRibbonBtnMenuV[1]},
                      {L"BUTTON_CHECK", L"RB_BTN_CHECK", &m_ctrlRibbonBtnCheck},
                      {L"BUTTON_RADIO", L"RB_BTN_RADIO", &m_ctrlRibbonBtnRadio},
                      {L"BUTTON_PUSH", L"RB_BTN_PUSH", &m_ctrlRibbonBtnPush},
                      {L"BUTTON_GROUP", L"RB_BTN_GRP", &m_ctrlRibbonBtnGroup}});
  ResizeSkin(m_ctrlRibbonBtnCheck);
  ResizeSkin(m_ctrlRibbonBtnRadio);
  ReadSkins(buttons, {{L"BUTTON_PNL_T", L"RB_BTN_PALETTE_T", &m_ctrlRibbonBtnPalette[0]},
                      {L"BUTTON_PNL_M", L"RB_BTN_PALETTE_M", &m_ctrlRibbonBtnPalette[1]},
                      {L"BUTTON_PNL_B", L"RB_BTN_PALETTE_B", &m_ctrlRibbonBtnPalette[2]}});
  ReadStrip(buttons, L"BUTTON_MINIMIZE_ICON", m_RibbonBtnMinimizeIcon, L"RB_BTN_MINIMIZE_ICON");
  ReadSkin(buttons, L"BUTTON_GROUP_SEPARATOR", m_ctrlRibbonBtnGroupSeparator, L"RB_BTN_GRP_SEPARATOR");
}

// The drop button's other states are only read for a style that draws it without a skin.
void CDovoVisualManager2010::ParseRibbonPanelEdit2010(CDovoTagManager& edit) {
  ReadColorList(edit, {{L"Normal", &m_clrRibbonEdit},
                       {L"Highlighted", &m_clrRibbonEditHighlighted},
                       {L"Disabled", &m_clrRibbonEditDisabled},
                       {L"Pressed", &m_clrRibbonEditPressed},
                       {L"BorderNormal", &m_clrRibbonEditBorder},
                       {L"BorderHighlighted", &m_clrRibbonEditBorderHighlighted},
                       {L"BorderDisabled", &m_clrRibbonEditBorderDisabled},
                       {L"BorderPressed", &m_clrRibbonEditBorderPressed},
                       {L"Selection", &m_clrRibbonEditSelection}});
  WithItem(edit, L"BUTTON", [this](CDovoTagManager& button) {
    ReadColorList(button, {{L"GradientStartNormal", &m_clrRibbonComboBtnStart},
                           {L"GradientFinishNormal", &m_clrRibbonComboBtnFinish},
                           {L"BtnBorderNormal", &m_clrRibbonComboBtnBorder}});
    if (ReadSkin(button, L"IMAGE", m_ctrlRibbonComboBoxBtn, L"COMBOBOX_BTN")) return;
    ReadColorList(button, {{L"GradientStartHighlighted", &m_clrRibbonComboBtnStartHighlighted},
                           {L"GradientFinishHighlighted", &m_clrRibbonComboBtnFinishHighlighted},
                           {L"GradientStartDisabled", &m_clrRibbonComboBtnStartDisabled},
                           {L"GradientFinishDisabled", &m_clrRibbonComboBtnFinishDisabled},
                           {L"GradientStartPressed", &m_clrRibbonComboBtnStartPressed},
                           {L"GradientFinishPressed", &m_clrRibbonComboBtnFinishPressed},
                           {L"BtnBorderHighlighted", &m_clrRibbonComboBtnBorderHighlighted},
                           {L"BtnBorderDisabled", &m_clrRibbonComboBtnBorderDisabled}});
    m_clrRibbonComboBtnBorderPressed = m_clrRibbonComboBtnBorderHighlighted;
    button.ReadColor(L"BtnBorderPressed", m_clrRibbonComboBtnBorderPressed);
  });
}

void CDovoVisualManager2010::ParseRibbonContext2010(CDovoTagManager& ribbon) {
  CString text;
  ribbon.ExcludeTag(L"CONTEXT", text);
  // Without a CONTEXT item the colours still come from their own image names.
  CDovoTagManager context(text);
  CString categoryText;
  context.ExcludeTag(L"CATEGORY", categoryText);
  CDovoTagManager category(categoryText);
  ParseRibbonContextCategories2010(category);
  WithItem(context, L"PANEL", [this](CDovoTagManager& panel) {
    WithItem(panel, L"BACK", [this](CDovoTagManager& back) {
      ReadSkins(back, {{L"TOP", L"RB_CTX_PNL_BACK_T", &m_ctrlRibbonContextPanelBack_T},
                       {L"BOTTOM", L"RB_CTX_PNL_BACK_B", &m_ctrlRibbonContextPanelBack_B}});
    });
    WithItem(panel, L"CAPTION", [this](CDovoTagManager& caption) {
      ReadColorList(caption, {{L"TextNormal", &m_clrRibbonContextPanelCaptionText},
                              {L"TextHighlighted", &m_clrRibbonContextPanelCaptionTextHighlighted}});
    });
    ReadColorList(panel, {{L"TextNormal", &m_clrRibbonContextPanelText},
                          {L"TextHighlighted", &m_clrRibbonContextPanelTextHighlighted}});
  });
  ReadSkin(context, L"SEPARATOR", m_ctrlRibbonContextSeparator, L"RB_CTX_SEPARATOR");
}

// One description serves all seven colours; only the image names differ.
void CDovoVisualManager2010::ParseRibbonContextCategories2010(CDovoTagManager& category) {
  CDovoControlRendererParams back, tab, glow, caption, buttonDefault, separator, panel;
  COLORREF text = m_clrRibbonCategoryText, textHighlighted = m_clrRibbonCategoryTextHighlighted;
  COLORREF textActive = m_clrRibbonCategoryTextActive, captionText = m_clrRibbonCategoryText;
  category.ReadControlRendererParams(L"BACK", back);
  WithItem(category, L"TAB", [&](CDovoTagManager& tabItem) {
    tabItem.ReadControlRendererParams(L"BUTTON", tab);
    tabItem.ReadControlRendererParams(L"GLOW", glow);
    ReadColorList(tabItem,
                  {{L"TextNormal", &text}, {L"TextHighlighted", &textHighlighted}, {L"TextActive", &textActive}});
  });
  WithItem(category, L"CAPTION", [&](CDovoTagManager& captionItem) {
    captionItem.ReadControlRendererParams(L"BACK", caption);
    captionItem.ReadColor(L"TextNormal", captionText);
  });
  category.ReadControlRendererParams(L"BUTTON_DEFAULT", buttonDefault);
  category.ReadControlRendererParams(L"SEPARATOR", separator);
  category.ReadControlRendererParams(L"PANEL", panel);
  for (int i = 0; i < 7; ++i) {
    const CString prefix = MakeResourceID(kContextPrefixes[i]);
    const struct {
      CDovoControlRendererParams& params;
      LPCTSTR suffix;
      CDovoControlRenderer& renderer;
    } skins[] = {{buttonDefault, L"BTN_DEF", m_ctrlRibbonContextCategory[i].m_ctrlBtnDefault},
                 {caption, L"CAT_CAPTION", m_ctrlRibbonContextCategory[i].m_ctrlCaption},
                 {tab, L"CAT_TAB", m_ctrlRibbonContextCategory[i].m_ctrlTab},
                 {back, L"CAT_BACK", m_ctrlRibbonContextCategory[i].m_ctrlBack},
                 {separator, L"CAT_SEPARATOR", m_ctrlRibbonContextParts[i].m_ctrlSeparator},
                 {panel, L"CAT_PANEL", m_ctrlRibbonContextParts[i].m_ctrlPanel},
                 {glow, L"CAT_TAB_GLOW", m_ctrlRibbonContextParts[i].m_ctrlTabGlow}};
    for (const auto& skin : skins) {
      skin.params.SetResourceID(prefix + skin.suffix);
      skin.renderer.Create(skin.params);
    }
    CContextCategory& record = m_ctrlRibbonContextCategory[i];
    record.m_clrCaptionText = captionText;
    record.m_clrText = text;
    record.m_clrTextHighlighted = textHighlighted;
    record.m_clrTextActive = textActive;
  }
}

void CDovoVisualManager2010::ParseRibbonMain2010(CDovoTagManager& ribbon) {
  WithItem(ribbon, L"MAIN", [this](CDovoTagManager& main) {
    main.ReadColor(L"Bkgnd", m_clrRibbonMainPanelBkgnd);
    ReadSkins(main, {{L"BACK", L"RB_PNL_MAIN", &m_ctrlRibbonMainPanel},
                     {L"BORDER", L"RB_PNL_MAIN_BRD", &m_ctrlRibbonMainPanelBorder},
                     {L"BUTTON", L"RB_BTN_PNL_MAIN", &m_ctrlRibbonBtnMainPanel}});
  });
}

// The backstage texts start as the toolbar's, whether the style has a BACKSTAGE item or not.
void CDovoVisualManager2010::ParseRibbonBackstage(CDovoTagManager& ribbon) {
  m_clrRibbonBsTextNormal = m_clrToolBarBtnText;
  m_clrRibbonBsTextHighlighted = m_clrToolBarBtnTextHighlighted;
  m_clrRibbonBsTextActive = m_clrRibbonBsTextHighlighted;
  m_clrRibbonBsTextDisabled = m_clrToolBarBtnTextDisabled;
  WithItem(ribbon, L"BACKSTAGE", [this](CDovoTagManager& backstage) {
    ReadSkins(backstage, {{L"PANEL_BACK", L"RB_BS_PNL_BACK", &m_ctrlRibbonBsPanelBack},
                          {L"BUTTON_NORMAL", L"RB_BS_BTN_NORMAL", &m_ctrlRibbonBsBtnNormal},
                          {L"BUTTON_VIEW", L"RB_BS_BTN_VIEW", &m_ctrlRibbonBsBtnView}});
    ReadStrip(backstage, L"BUTTON_VIEW_ICON", m_RibbonBsBtnViewIcon, L"RB_BS_BTN_VIEW_ICON");
    ReadStrip(backstage, L"BUTTON_LIST_ICON", m_RibbonBsListIcon, L"RB_BS_BTN_LIST_ICON");
    ReadStrip(backstage, L"SEPARATOR_HORZ", m_RibbonBsSeparatorHorz, L"RB_BS_SEP_H");
    ReadStrip(backstage, L"SEPARATOR_VERT", m_RibbonBsSeparatorVert, L"RB_BS_SEP_V");
    ReadSkin(backstage, L"BUTTON_PUSH", m_ctrlRibbonBsBtnPush, L"RB_BS_BTN_PUSH");
    if (backstage.ReadColor(L"TextNormal", m_clrRibbonBsTextNormal)) {
      m_clrRibbonBsTextHighlighted = m_clrRibbonBsTextNormal;
    }
    ReadColorList(backstage, {{L"TextHighlighted", &m_clrRibbonBsTextHighlighted},
                              {L"TextActive", &m_clrRibbonBsTextActive},
                              {L"TextDisabled", &m_clrRibbonBsTextDisabled}});
  });
}

void CDovoVisualManager2010::ParseRibbonStatus2010(CDovoTagManager& status) {
  ReadSkin(status, L"PANE_BUTTON", m_ctrlRibbonBtnStatusPane, L"RB_BTN_STATUS_PANE");
  WithItem(status, L"SLIDER", [this](CDovoTagManager& slider) {
    ReadSkins(slider, {{L"THUMB", L"RB_SLIDER_THUMB", &m_ctrlRibbonSliderThumb},
                       {L"THUMB_H", L"RB_SLIDER_THUMB_H", &m_ctrlRibbonSliderThumbA[0]},
                       {L"THUMB_T", L"RB_SLIDER_THUMB_T", &m_ctrlRibbonSliderThumbA[1]},
                       {L"THUMB_R", L"RB_SLIDER_THUMB_R", &m_ctrlRibbonSliderThumbA[2]},
                       {L"THUMB_V", L"RB_SLIDER_THUMB_V", &m_ctrlRibbonSliderThumbA[3]},
                       {L"THUMB_L", L"RB_SLIDER_THUMB_L", &m_ctrlRibbonSliderThumbA[4]},
                       {L"PLUS", L"RB_SLIDER_BTN_PLUS", &m_ctrlRibbonSliderBtnPlus},
                       {L"MINUS", L"RB_SLIDER_BTN_MINUS", &m_ctrlRibbonSliderBtnMinus}});
    for (CDovoControlRenderer* thumb :
         {&m_ctrlRibbonSliderThumb, &m_ctrlRibbonSliderThumbA[0], &m_ctrlRibbonSliderThumbA[1],
          &m_ctrlRibbonSliderThumbA[2], &m_ctrlRibbonSliderThumbA[3], &m_ctrlRibbonSliderThumbA[4],
          &m_ctrlRibbonSliderBtnMinus, &m_ctrlRibbonSliderBtnPlus}) {
      ResizeSkin(*thumb);
    }
  });
  WithItem(status, L"PROGRESS", [this](CDovoTagManager& progress) {
    const struct {
      LPCTSTR key;
      LPCTSTR image;
      CDovoControlRenderer& horizontal;
      LPCTSTR keyV;
      LPCTSTR imageV;
      CDovoControlRenderer& vertical;
    } bars[] = {{L"BACK", L"RB_PROGRESS_BACK", m_ctrlRibbonProgressBack, L"BACK_V", L"RB_PROGRESS_BACK_V",
                 m_ctrlRibbonProgressBackV},
                {L"NORMAL", L"RB_PROGRESS_NORMAL", m_ctrlRibbonProgressNormal, L"NORMAL_V", L"RB_PROGRESS_NORMAL_V",
                 m_ctrlRibbonProgressNormalV},
                {L"NORMAL_EXT", L"RB_PROGRESS_NORMAL_EXT", m_ctrlRibbonProgressNormalExt, L"NORMAL_EXT_V",
                 L"RB_PROGRESS_NORMAL_EXT_V", m_ctrlRibbonProgressNormalExtV},
                {L"INFINITY", L"RB_PROGRESS_INFINITY", m_ctrlRibbonProgressInfinity, L"INFINITY_V",
                 L"RB_PROGRESS_INFINITY_V", m_ctrlRibbonProgressInfinityV}};
    for (const auto& bar : bars) ReadSkin(progress, bar.key, bar.horizontal, bar.image);
    for (const auto& bar : bars) ReadVerticalSkin(progress, bar.keyV, bar.imageV, bar.vertical, bar.horizontal);
  });
}

// Colours the style leaves out follow the tooltips, or the system's
// info text when the style gives no tooltip text either.
void CDovoVisualManager2010::ParseRibbonKeyTip2010(CDovoTagManager& keyTip) {
  ReadSkin(keyTip, L"BACK", m_ctrlRibbonKeyTip, L"RB_KEYTIP_BACK");
  BOOL systemText = FALSE;
  keyTip.ReadColor(L"TextNormal", m_clrRibbonKeyTipTextNormal);
  if (m_clrRibbonKeyTipTextNormal == kNone) {
    if (m_bToolTipParams && m_ToolTipParams.m_clrText != kNone) {
      m_clrRibbonKeyTipTextNormal = m_ToolTipParams.m_clrText;
    } else {
      m_clrRibbonKeyTipTextNormal = ::GetSysColor(COLOR_INFOTEXT);
      systemText = TRUE;
    }
  }
  keyTip.ReadColor(L"TextDisabled", m_clrRibbonKeyTipTextDisabled);
  if (m_clrRibbonKeyTipTextDisabled == kNone) {
    m_clrRibbonKeyTipTextDisabled =
        systemText ? dovoGlobalData.m_colorGrayText
                   : CDovoDrawManager::MixColorsPercent(m_clrRibbonKeyTipTextNormal, dovoGlobalData.m_colorWindow, 50);
  }
}
