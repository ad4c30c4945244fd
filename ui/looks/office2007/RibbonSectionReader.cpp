/*
 * Fills a look's ribbon skins, strips and colours from the text of one style section. Read opens a
 * tag manager over the section and hands it from step to step; a nested item gets a manager over
 * its own text, so equal key names in different items stay apart. The results land in the look
 * behind m_look, and later steps build on earlier ones: context categories start from the category
 * colours, context panels from the panel colours, key tips from the tooltip parameters. Virtual
 * hooks between the reads let a derived reader add parts or leave some out.
 */
#include "ui/looks/office2007/RibbonSectionReader.h"

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/StyleSectionReading.h"

namespace style_reading {

// The order of the steps matters, because some take their defaults from fields that earlier steps
// filled. An item the style lacks is passed over, so TRUE says only that the section held text,
// not that any skin was loaded.
BOOL RibbonSectionReader::Read(const CString& section) {
  if (section.IsEmpty()) return FALSE;
  CDovoTagManager tags(section);
  CDovoVisualManager2007& look = m_look;
  ReadCategory(tags);
  ReadPanel(tags);
  // Context panels start with the colours of ordinary panels. The copies have to stand after
  // ReadPanel, which fills the sources, and before ReadContext, which may replace them with the
  // style's own; made any later, they would wipe out what the style gave.
  look.m_clrRibbonContextPanelText = look.m_clrRibbonPanelText;
  look.m_clrRibbonContextPanelTextHighlighted = look.m_clrRibbonPanelTextHighlighted;
  look.m_clrRibbonContextPanelCaptionText = look.m_clrRibbonPanelCaptionText;
  look.m_clrRibbonContextPanelCaptionTextHighlighted = look.m_clrRibbonPanelCaptionTextHighlighted;
  ReadContext(tags);
  // The button is scaled only when this very read made the skin and its bitmap is there. A skin
  // that this read did not make is therefore not scaled by this pass.
  if (ReadSkin(tags, L"MAIN_BUTTON", look.m_ctrlRibbonBtnMain, L"RB_BTN_MAIN") &&
      SkinHasImage(look.m_ctrlRibbonBtnMain)) {
    ResizeSkin(look.m_ctrlRibbonBtnMain);
  }
  ReadMain(tags);
  ReadAfterMain(tags);
  WithItem(tags, L"CAPTION", [&look](CDovoTagManager& caption) {
    ReadSkins(caption, {{L"QA", L"RB_CAPTION_QA", &look.m_ctrlRibbonCaptionQA},
                        {L"QA_GLASS", L"RB_CAPTION_QA_GLASS", &look.m_ctrlRibbonCaptionQA_Glass}});
  });
  WithItem(tags, L"STATUS", [this](CDovoTagManager& status) { ReadStatus(status); });
  WithItem(tags, L"BORDERS", [&look](CDovoTagManager& borders) {
    ReadSkins(borders, {{L"QAT", L"RB_BRD_QAT", &look.m_ctrlRibbonBorder_QAT},
                        {L"FLOATY", L"RB_BRD_FLOATY", &look.m_ctrlRibbonBorder_Floaty},
                        {L"PANEL", L"RB_BRD_PNL", &look.m_ctrlRibbonBorder_Panel}});
  });
  WithItem(tags, L"KEYTIP", [this](CDovoTagManager& keyTip) { ReadKeyTip(keyTip); });
  WithItem(tags, L"HYPERLINK", [&look](CDovoTagManager& link) {
    ReadColors(link, {{L"Inactive", &look.m_clrRibbonHyperlinkInactive},
                      {L"Active", &look.m_clrRibbonHyperlinkActive},
                      {L"StatusbarInactive", &look.m_clrRibbonStatusbarHyperlinkInactive},
                      {L"StatusbarActive", &look.m_clrRibbonStatusbarHyperlinkActive}});
  });
  return TRUE;
}

// Must run before ReadContext: the text colours read here are the starting colours of the seven
// context categories.
void RibbonSectionReader::ReadCategory(CDovoTagManager& ribbon) {
  CDovoVisualManager2007& look = m_look;
  WithItem(ribbon, L"CATEGORY", [this, &look](CDovoTagManager& category) {
    ReadSkin(category, L"BACK", look.m_ctrlRibbonCategoryBack, L"RB_CAT_BACK");
    WithItem(category, L"TAB", [&look](CDovoTagManager& tab) {
      ReadSkin(tab, L"BUTTON", look.m_ctrlRibbonCategoryTab, L"RB_CAT_TAB");
      ReadColors(tab, {{L"TextNormal", &look.m_clrRibbonCategoryText},
                       {L"TextHighlighted", &look.m_clrRibbonCategoryTextHighlighted},
                       {L"TextActive", &look.m_clrRibbonCategoryTextActive},
                       {L"TextDisabled", &look.m_clrRibbonCategoryTextDisabled}});
    });
    ReadSkins(category, {{L"TAB_SEPARATOR", L"RB_CAT_TAB_SEP", &look.m_ctrlRibbonCategoryTabSep},
                         {L"BUTTON_PAGE_L", L"RB_BTN_PAGE_L", &look.m_ctrlRibbonCategoryBtnPage[0]},
                         {L"BUTTON_PAGE_R", L"RB_BTN_PAGE_R", &look.m_ctrlRibbonCategoryBtnPage[1]}});
    // The hook gets the manager of the CATEGORY item, not that of the ribbon, so a derived reader
    // looks up its keys inside that item. It is not called when the style has no CATEGORY.
    ReadCategoryExtras(category);
  });
}

void RibbonSectionReader::ReadPanel(CDovoTagManager& ribbon) {
  CDovoVisualManager2007& look = m_look;
  WithItem(ribbon, L"PANEL", [this, &look](CDovoTagManager& panel) {
    WithItem(panel, L"BACK", [this](CDovoTagManager& back) { ReadPanelBack(back); });
    WithItem(panel, L"CAPTION", [&look](CDovoTagManager& caption) {
      ReadSkin(caption, L"LAUNCH_BTN", look.m_ctrlRibbonBtnLaunch, L"RB_BTN_LAUNCH");
      ReadStrip(caption, L"LAUNCH_ICON", look.m_RibbonBtnLaunchIcon, L"RB_BTN_LAUNCH_ICON");
      ReadColors(caption, {{L"TextNormal", &look.m_clrRibbonPanelCaptionText},
                           {L"TextHighlighted", &look.m_clrRibbonPanelCaptionTextHighlighted}});
      // The launch icon is a strip rather than a skin, so ResizeSkin cannot take it and the scale
      // is applied here directly. It is 1.0 unless images follow the screen's DPI; at a DPI scale
      // of 1.5 the icon grows by half.
      look.m_RibbonBtnLaunchIcon.SmoothResize(ImageScale());
    });
    ReadStrip(panel, L"SEPARATOR", look.m_RibbonPanelSeparator, L"RB_PNL_SEPARATOR");
    ReadSkin(panel, L"QAT", look.m_ctrlRibbonPanelQAT, L"RB_PNL_QAT");
    WithItem(panel, L"BUTTONS", [this](CDovoTagManager& buttons) { ReadPanelButtons(buttons); });
    WithItem(panel, L"EDIT", [this](CDovoTagManager& edit) { ReadPanelEdit(edit); });
    // CAPTION and BUTTONS hold keys with these same names. Reading the panel's own colours last
    // means those items are already cut out of the text, so their TextNormal cannot be taken for
    // the panel's.
    ReadColors(panel, {{L"TextNormal", &look.m_clrRibbonPanelText},
                       {L"TextHighlighted", &look.m_clrRibbonPanelTextHighlighted}});
  });
}

// A derived reader that replaces this has to fill both halves itself or call this version, since
// nothing else in the reader loads them.
void RibbonSectionReader::ReadPanelBack(CDovoTagManager& back) {
  ReadSkins(back, {{L"TOP", L"RB_PNL_BACK_T", &m_look.m_ctrlRibbonPanelBack_T},
                   {L"BOTTOM", L"RB_PNL_BACK_B", &m_look.m_ctrlRibbonPanelBack_B}});
}

// The array slots are fixed by the key's ending: in the menu pairs 0 takes _C and 1 takes _M, in
// BUTTON_NORMAL 0 takes _S and 1 takes _B, and the palette runs T, M, B as 0, 1, 2. Key, image
// name and slot have to change together, or a button is drawn with another one's skin.
void RibbonSectionReader::ReadPanelButtons(CDovoTagManager& buttons) {
  CDovoVisualManager2007& look = m_look;
  ReadSkins(buttons, {{L"BUTTON_GROUP_F", L"RB_BTN_GRP_F", &look.m_ctrlRibbonBtnGroup_F},
                      {L"BUTTON_GROUP_M", L"RB_BTN_GRP_M", &look.m_ctrlRibbonBtnGroup_M},
                      {L"BUTTON_GROUP_L", L"RB_BTN_GRP_L", &look.m_ctrlRibbonBtnGroup_L},
                      {L"BUTTON_GROUP_S", L"RB_BTN_GRP_S", &look.m_ctrlRibbonBtnGroup_S},
                      {L"BUTTON_GROUPMENU_F_C", L"RB_BTN_GRPMENU_F_C", &look.m_ctrlRibbonBtnGroupMenu_F[0]},
                      {L"BUTTON_GROUPMENU_F_M", L"RB_BTN_GRPMENU_F_M", &look.m_ctrlRibbonBtnGroupMenu_F[1]},
                      {L"BUTTON_GROUPMENU_M_C", L"RB_BTN_GRPMENU_M_C", &look.m_ctrlRibbonBtnGroupMenu_M[0]},
                      {L"BUTTON_GROUPMENU_M_M", L"RB_BTN_GRPMENU_M_M", &look.m_ctrlRibbonBtnGroupMenu_M[1]},
                      {L"BUTTON_GROUPMENU_L_C", L"RB_BTN_GRPMENU_L_C", &look.m_ctrlRibbonBtnGroupMenu_L[0]},
                      {L"BUTTON_GROUPMENU_L_M", L"RB_BTN_GRPMENU_L_M", &look.m_ctrlRibbonBtnGroupMenu_L[1]},
                      {L"BUTTON_NORMAL_S", L"RB_BTN_NORMAL_S", &look.m_ctrlRibbonBtn[0]},
                      {L"BUTTON_NORMAL_B", L"RB_BTN_NORMAL_B", &look.m_ctrlRibbonBtn[1]},
                      {L"BUTTON_DEFAULT", L"RB_BTN_DEF", &look.m_ctrlRibbonBtnDefault},
                      {L"BUTTON_DEFAULT_ICON", L"RB_BTN_DEF_ICON", &look.m_ctrlRibbonBtnDefaultIcon}});
  ReadStrip(buttons, L"BUTTON_DEFAULT_IMAGE", look.m_RibbonBtnDefaultImage, L"RB_BTN_DEF_IMAGE");
  ReadSkin(buttons, L"BUTTON_DEFAULT_QAT", look.m_ctrlRibbonBtnDefaultQAT, L"RB_BTN_DEF_QAT");
  // The hook is told whether the QAT skin has a bitmap, not what ReadSkin returned. In the base
  // reader it answers TRUE either way, so the icon is read regardless.
  if (ReadsQatIcon(SkinHasImage(look.m_ctrlRibbonBtnDefaultQAT))) {
    ReadSkin(buttons, L"BUTTON_DEFAULT_QAT_ICON", look.m_ctrlRibbonBtnDefaultQATIcon, L"RB_BTN_DEF_QAT_ICON");
  }
  ReadSkins(buttons, {{L"BUTTON_MENU_H_C", L"RB_BTN_MENU_H_C", &look.m_ctrlRibbonBtnMenuH[0]},
                      {L"BUTTON_MENU_H_M", L"RB_BTN_MENU_H_M", &look.m_ctrlRibbonBtnMenuH[1]},
                      {L"BUTTON_MENU_V_C", L"RB_BTN_MENU_V_C", &look.m_ctrlRibbonBtnMenuV[0]},
                      {L"BUTTON_MENU_V_M", L"RB_BTN_MENU_V_M", &look.m_ctrlRibbonBtnMenuV[1]},
                      {L"BUTTON_CHECK", L"RB_BTN_CHECK", &look.m_ctrlRibbonBtnCheck},
                      {L"BUTTON_RADIO", L"RB_BTN_RADIO", &look.m_ctrlRibbonBtnRadio},
                      {L"BUTTON_PUSH", L"RB_BTN_PUSH", &look.m_ctrlRibbonBtnPush},
                      {L"BUTTON_GROUP", L"RB_BTN_GRP", &look.m_ctrlRibbonBtnGroup}});
  // Of the skins in the list above, only the check and radio marks are scaled here, and only after
  // the read, since a resize before it would not touch the new bitmap.
  ResizeSkin(look.m_ctrlRibbonBtnCheck);
  ResizeSkin(look.m_ctrlRibbonBtnRadio);
  ReadSkins(buttons, {{L"BUTTON_PNL_T", L"RB_BTN_PALETTE_T", &look.m_ctrlRibbonBtnPalette[0]},
                      {L"BUTTON_PNL_M", L"RB_BTN_PALETTE_M", &look.m_ctrlRibbonBtnPalette[1]},
                      {L"BUTTON_PNL_B", L"RB_BTN_PALETTE_B", &look.m_ctrlRibbonBtnPalette[2]}});
  ReadPanelButtonsEnd(buttons);
}

// An override that does not call this version leaves the three button text colours as they were
// before the section was read.
void RibbonSectionReader::ReadPanelButtonsEnd(CDovoTagManager& buttons) {
  ReadColors(buttons, {{L"TextNormal", &m_look.m_clrRibbonBarBtnText},
                       {L"TextHighlighted", &m_look.m_clrRibbonBarBtnTextHighlighted},
                       {L"TextDisabled", &m_look.m_clrRibbonBarBtnTextDisabled}});
}

void RibbonSectionReader::ReadPanelEdit(CDovoTagManager& edit) {
  CDovoVisualManager2007& look = m_look;
  ReadColors(edit, {{L"Normal", &look.m_clrRibbonEdit},
                    {L"Highlighted", &look.m_clrRibbonEditHighlighted},
                    {L"Disabled", &look.m_clrRibbonEditDisabled},
                    {L"Pressed", &look.m_clrRibbonEditPressed},
                    {L"BorderNormal", &look.m_clrRibbonEditBorder},
                    {L"BorderHighlighted", &look.m_clrRibbonEditBorderHighlighted},
                    {L"BorderDisabled", &look.m_clrRibbonEditBorderDisabled},
                    {L"BorderPressed", &look.m_clrRibbonEditBorderPressed},
                    {L"Selection", &look.m_clrRibbonEditSelection}});
  WithItem(edit, L"BUTTON", [this, &look](CDovoTagManager& button) {
    ReadColors(button, {{L"GradientStartNormal", &look.m_clrRibbonComboBtnStart},
                        {L"GradientFinishNormal", &look.m_clrRibbonComboBtnFinish},
                        {L"BtnBorderNormal", &look.m_clrRibbonComboBtnBorder}});
    const BOOL image = ReadSkin(button, L"IMAGE", look.m_ctrlRibbonComboBoxBtn, L"COMBOBOX_BTN");
    // Here the hook gets ReadSkin's own result. Returning leaves only this lambda: the normal
    // colours and the image stay read, while the highlighted, disabled and pressed ones are passed
    // over.
    if (!ReadsComboButtonStates(image)) return;
    ReadColors(button, {{L"GradientStartHighlighted", &look.m_clrRibbonComboBtnStartHighlighted},
                        {L"GradientFinishHighlighted", &look.m_clrRibbonComboBtnFinishHighlighted},
                        {L"GradientStartDisabled", &look.m_clrRibbonComboBtnStartDisabled},
                        {L"GradientFinishDisabled", &look.m_clrRibbonComboBtnFinishDisabled},
                        {L"GradientStartPressed", &look.m_clrRibbonComboBtnStartPressed},
                        {L"GradientFinishPressed", &look.m_clrRibbonComboBtnFinishPressed},
                        {L"BtnBorderHighlighted", &look.m_clrRibbonComboBtnBorderHighlighted},
                        {L"BtnBorderDisabled", &look.m_clrRibbonComboBtnBorderDisabled}});
    // The pressed border starts as the highlighted one, so this has to follow the read that fills
    // the highlighted border. A BtnBorderPressed in the style then replaces it.
    look.m_clrRibbonComboBtnBorderPressed = look.m_clrRibbonComboBtnBorderHighlighted;
    button.ReadColor(L"BtnBorderPressed", look.m_clrRibbonComboBtnBorderPressed);
  });
}

void RibbonSectionReader::ReadContext(CDovoTagManager& ribbon) {
  CDovoVisualManager2007& look = m_look;
  CString text;
  // The item is asked for first, so its text is taken whenever the style has it. With the hook in
  // front, a TRUE from it would short-circuit the test and leave text empty even for a style that
  // describes its context colours. When the item is missing and the hook says FALSE, the context
  // panels keep the colours Read copied.
  if (!ribbon.ExcludeTag(L"CONTEXT", text) && !MakesContextWithoutItem()) return;
  CDovoTagManager context(text);
  CString categoryText;
  // The same order of tests as above, for the same reason. With the hook answering TRUE, the seven
  // categories are made even from an empty description, using the default colours and the image
  // names.
  if (context.ExcludeTag(L"CATEGORY", categoryText) || MakesContextWithoutItem()) {
    CDovoTagManager category(categoryText);
    ReadContextCategories(category);
  }
  WithItem(context, L"PANEL", [&look](CDovoTagManager& panel) {
    WithItem(panel, L"BACK", [&look](CDovoTagManager& back) {
      ReadSkins(back, {{L"TOP", L"RB_CTX_PNL_BACK_T", &look.m_ctrlRibbonContextPanelBack_T},
                       {L"BOTTOM", L"RB_CTX_PNL_BACK_B", &look.m_ctrlRibbonContextPanelBack_B}});
    });
    WithItem(panel, L"CAPTION", [&look](CDovoTagManager& caption) {
      ReadColors(caption, {{L"TextNormal", &look.m_clrRibbonContextPanelCaptionText},
                           {L"TextHighlighted", &look.m_clrRibbonContextPanelCaptionTextHighlighted}});
    });
    // As in ReadPanel, the panel's own text colours wait until CAPTION, with its keys of the same
    // names, is out of the text.
    ReadColors(panel, {{L"TextNormal", &look.m_clrRibbonContextPanelText},
                       {L"TextHighlighted", &look.m_clrRibbonContextPanelTextHighlighted}});
  });
  ReadSkin(context, L"SEPARATOR", look.m_ctrlRibbonContextSeparator, L"RB_CTX_SEPARATOR");
}

// One description serves all seven colours; only the image names differ.
void RibbonSectionReader::ReadContextCategories(CDovoTagManager& category) {
  CDovoVisualManager2007& look = m_look;
  CDovoControlRendererParams back, tab, caption, buttonDefault;
  // The ordinary category colours stand in for what the style leaves out. The caption starts from
  // the normal tab text, as it has no ordinary counterpart among these fields. Locals hold the
  // result, so the loop below can give the same four colours to each record.
  COLORREF text = look.m_clrRibbonCategoryText, textHighlighted = look.m_clrRibbonCategoryTextHighlighted;
  COLORREF textActive = look.m_clrRibbonCategoryTextActive, captionText = look.m_clrRibbonCategoryText;
  category.ReadControlRendererParams(L"BACK", back);
  WithItem(category, L"TAB", [&](CDovoTagManager& tabItem) {
    tabItem.ReadControlRendererParams(L"BUTTON", tab);
    ReadColors(tabItem, {{L"TextNormal", &text}, {L"TextHighlighted", &textHighlighted}, {L"TextActive", &textActive}});
    ReadContextTabExtras(tabItem);
  });
  WithItem(category, L"CAPTION", [&](CDovoTagManager& captionItem) {
    captionItem.ReadControlRendererParams(L"BACK", caption);
    captionItem.ReadColor(L"TextNormal", captionText);
  });
  category.ReadControlRendererParams(L"BUTTON_DEFAULT", buttonDefault);
  // Runs before the loop, so whatever a derived reader gathers here or in the TAB hook is ready
  // when MakeContextExtras is called for each colour.
  ReadContextCategoryExtras(category);
  // The index picks both the prefix and the look's record, so the record array needs at least as
  // many entries as there are prefixes, in the same colour order. A reordered prefix list would
  // give a category another colour's images.
  for (int i = 0; i < static_cast<int>(_countof(kContextPrefixes)); ++i) {
    const CString prefix = CDovoVisualManager2007::MakeResourceID(kContextPrefixes[i]);
    // The four parameter sets are reused on each turn, with only the resource ID exchanged: for
    // colour 0 the tab's image is the style's form of RB_CTX_R_ followed by CAT_TAB, for colour 1
    // that of RB_CTX_O_. The IDs must be set before the Create calls that use them.
    buttonDefault.SetResourceID(prefix + L"BTN_DEF");
    tab.SetResourceID(prefix + L"CAT_TAB");
    caption.SetResourceID(prefix + L"CAT_CAPTION");
    back.SetResourceID(prefix + L"CAT_BACK");
    auto& record = look.m_ctrlRibbonContextCategory[i];
    record.m_ctrlBtnDefault.Create(buttonDefault);
    record.m_ctrlCaption.Create(caption);
    record.m_ctrlTab.Create(tab);
    record.m_ctrlBack.Create(back);
    // The record's own four skins exist by now, but its text colours are assigned only afterwards,
    // so an override that set them here would see them overwritten.
    MakeContextExtras(i, prefix);
    record.m_clrText = text;
    record.m_clrTextHighlighted = textHighlighted;
    record.m_clrTextActive = textActive;
    record.m_clrCaptionText = captionText;
  }
}

void RibbonSectionReader::ReadMain(CDovoTagManager& ribbon) {
  CDovoVisualManager2007& look = m_look;
  WithItem(ribbon, L"MAIN", [&look](CDovoTagManager& main) {
    main.ReadColor(L"Bkgnd", look.m_clrRibbonMainPanelBkgnd);
    ReadSkins(main, {{L"BACK", L"RB_PNL_MAIN", &look.m_ctrlRibbonMainPanel},
                     {L"BORDER", L"RB_PNL_MAIN_BRD", &look.m_ctrlRibbonMainPanelBorder},
                     {L"BUTTON", L"RB_BTN_PNL_MAIN", &look.m_ctrlRibbonBtnMainPanel}});
  });
}

void RibbonSectionReader::ReadStatus(CDovoTagManager& status) {
  CDovoVisualManager2007& look = m_look;
  ReadSkin(status, L"PANE_BUTTON", look.m_ctrlRibbonBtnStatusPane, L"RB_BTN_STATUS_PANE");
  WithItem(status, L"SLIDER", [&look](CDovoTagManager& slider) {
    // The list has a name because it is walked twice, once to read the skins and once to scale
    // them; a thumb or button added here gets both. The slots of the thumb array follow the order
    // H, T, R, V, L.
    const std::initializer_list<SkinKey> skins = {{L"THUMB", L"RB_SLIDER_THUMB", &look.m_ctrlRibbonSliderThumb},
                                                  {L"THUMB_H", L"RB_SLIDER_THUMB_H", &look.m_ctrlRibbonSliderThumbA[0]},
                                                  {L"THUMB_T", L"RB_SLIDER_THUMB_T", &look.m_ctrlRibbonSliderThumbA[1]},
                                                  {L"THUMB_R", L"RB_SLIDER_THUMB_R", &look.m_ctrlRibbonSliderThumbA[2]},
                                                  {L"THUMB_V", L"RB_SLIDER_THUMB_V", &look.m_ctrlRibbonSliderThumbA[3]},
                                                  {L"THUMB_L", L"RB_SLIDER_THUMB_L", &look.m_ctrlRibbonSliderThumbA[4]},
                                                  {L"PLUS", L"RB_SLIDER_BTN_PLUS", &look.m_ctrlRibbonSliderBtnPlus},
                                                  {L"MINUS", L"RB_SLIDER_BTN_MINUS", &look.m_ctrlRibbonSliderBtnMinus}};
    ReadSkins(slider, skins);
    for (const SkinKey& skin : skins) ResizeSkin(*skin.target);
  });
  WithItem(status, L"PROGRESS", [&look](CDovoTagManager& progress) {
    const struct {
      LPCTSTR key;
      LPCTSTR image;
      CDovoControlRenderer& horizontal;
      LPCTSTR keyV;
      LPCTSTR imageV;
      CDovoControlRenderer& vertical;
    } bars[] = {{L"BACK", L"RB_PROGRESS_BACK", look.m_ctrlRibbonProgressBack, L"BACK_V", L"RB_PROGRESS_BACK_V",
                 look.m_ctrlRibbonProgressBackV},
                {L"NORMAL", L"RB_PROGRESS_NORMAL", look.m_ctrlRibbonProgressNormal, L"NORMAL_V",
                 L"RB_PROGRESS_NORMAL_V", look.m_ctrlRibbonProgressNormalV},
                {L"NORMAL_EXT", L"RB_PROGRESS_NORMAL_EXT", look.m_ctrlRibbonProgressNormalExt, L"NORMAL_EXT_V",
                 L"RB_PROGRESS_NORMAL_EXT_V", look.m_ctrlRibbonProgressNormalExtV},
                {L"INFINITY", L"RB_PROGRESS_INFINITY", look.m_ctrlRibbonProgressInfinity, L"INFINITY_V",
                 L"RB_PROGRESS_INFINITY_V", look.m_ctrlRibbonProgressInfinityV}};
    // Horizontal bars come first, because the next loop may build a vertical bar from the
    // parameters of its horizontal partner. With the loops swapped, a style without vertical
    // images would turn bars that are not read yet.
    for (const auto& bar : bars) ReadSkin(progress, bar.key, bar.horizontal, bar.image);
    for (const auto& bar : bars) ReadVerticalSkin(progress, bar.keyV, bar.imageV, bar.vertical, bar.horizontal);
  });
}

// Colours the style leaves out follow the tooltips, or the system's
// info text when the style gives no tooltip text either.
void RibbonSectionReader::ReadKeyTip(CDovoTagManager& keyTip) {
  CDovoVisualManager2007& look = m_look;
  ReadSkin(keyTip, L"BACK", look.m_ctrlRibbonKeyTip, L"RB_KEYTIP_BACK");
  // Remembers that the normal text came from the system, as the disabled text below is then chosen
  // differently.
  BOOL systemText = FALSE;
  keyTip.ReadColor(L"TextNormal", look.m_clrRibbonKeyTipTextNormal);
  if (look.m_clrRibbonKeyTipTextNormal == kNone) {
    // The tooltip parameters have to be read before the ribbon section; until m_bToolTipParams is
    // set, this test fails and the system colour is used.
    if (look.m_bToolTipParams && look.m_ToolTipParams.m_clrText != kNone) {
      look.m_clrRibbonKeyTipTextNormal = look.m_ToolTipParams.m_clrText;
    } else {
      look.m_clrRibbonKeyTipTextNormal = ::GetSysColor(COLOR_INFOTEXT);
      systemText = TRUE;
    }
  }
  keyTip.ReadColor(L"TextDisabled", look.m_clrRibbonKeyTipTextDisabled);
  if (look.m_clrRibbonKeyTipTextDisabled == kNone) {
    // System text is paired with the system's grey text. A colour from the style or the tooltips
    // is instead mixed half and half with the window colour, so black text on a white window gives
    // a middle grey.
    look.m_clrRibbonKeyTipTextDisabled =
        systemText
            ? dovoGlobalData.m_colorGrayText
            : CDovoDrawManager::MixColorsPercent(look.m_clrRibbonKeyTipTextNormal, dovoGlobalData.m_colorWindow, 50);
  }
}

}  // namespace style_reading
