/*
 * Checks that ParseStyleXMLRibbon puts the value of each listed tag path into the field paired
 * with it. Three tables pair paths with renderers, image strips and colours inside the look. The
 * test registers an image or formats a colour for each row and adds it to a StyleTree, whose Text
 * becomes the nested input for a single parse. The tables are then walked again in the same order,
 * and the fields are compared with what the rows were given. Images have to be registered and
 * UseImages called before the parse.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ui/looks/office2007/tests/StyleLookFixture.h"

namespace {

// Items by path ("PANEL/BUTTONS/BUTTON_PUSH"), written nested in the order
// they were added, as the styles hold them.
class StyleTree {
 public:
  // Cuts the path at its first slash and recurses: "PANEL/BACK/TOP" goes to the child PANEL as
  // "BACK/TOP", from there to BACK as "TOP", and with no slash left TOP becomes a new item holding
  // the value.
  void Add(const CString& path, const CString& value) {
    const int slash = path.Find(L'/');
    if (slash < 0) {
      // The last part of a path is appended without looking for an item of that name, so adding
      // the same path twice gives two siblings. A path should also not be both a value and the
      // start of a later path, as Child would then put the later items inside the value's item.
      m_children.push_back({path, std::make_unique<StyleTree>()});
      m_children.back().second->m_value = value;
      return;
    }
    // Leading parts are shared through Child, so CATEGORY/TAB/BUTTON and CATEGORY/TAB/TextNormal
    // end up inside one TAB item although they come from different tables.
    Child(path.Left(slash)).Add(path.Mid(slash + 1), value);
  }

  // Writes the item's own value first and then each child wrapped in its tag, depth first. The
  // item's own name is left to its parent, so the root adds no tag around the whole. A tree
  // holding just MAIN/BACK with the value v gives a BACK element with v inside a MAIN element,
  // each closing tag followed by a line break.
  CString Text() const {
    CString text = m_value;
    for (const auto& child : m_children) {
      // Values go in without escaping. The skins depend on this, as their value is itself a SIZE
      // element that has to arrive as a tag.
      text += L"<" + child.first + L">" + child.second->Text() + L"</" + child.first + L">\r\n";
    }
    return text;
  }

 private:
  // Returns the first child of that name, or appends an empty one. The reference stays good while
  // more children are added, because growing the vector moves the pointers and not the trees they
  // point to.
  StyleTree& Child(const CString& name) {
    for (auto& child : m_children) {
      if (child.first == name) return *child.second;
    }
    m_children.push_back({name, std::make_unique<StyleTree>()});
    return *m_children.back().second;
  }

  // Stays empty on the root and on items made by Child, which merely hold other items.
  CString m_value;
  // A vector keeps the order of adding and permits repeated names, which a map would not. The
  // pointer is needed because StyleTree is still an incomplete type here and cannot be held by
  // value in the pair.
  std::vector<std::pair<CString, std::unique_ptr<StyleTree>>> m_children;
};

using RibbonKeysTest = StyleLookFixture;

// All values go through one parse, so a key that overwrites a neighbour's field is caught as well
// as one that is not read. Reading each key in a parse of its own would miss that.
TEST_F(RibbonKeysTest, EveryKeyFillsItsOwnField) {
  CDovoVisualManager2007& look = m_look;
  // A row's position decides the colour of its image, both when the image is made and when the
  // field is checked, so rows may be added or moved freely. Where several keys fill one array, the
  // index is part of what is tested: the slider thumbs H, T, R, V and L belong to elements 0 to 4.
  const struct {
    LPCWSTR path;
    LPCWSTR image;
    CDovoControlRenderer* renderer;
  } skins[] = {
      {L"CATEGORY/BACK", L"RB_CAT_BACK", &look.m_ctrlRibbonCategoryBack},
      {L"CATEGORY/TAB/BUTTON", L"RB_CAT_TAB", &look.m_ctrlRibbonCategoryTab},
      {L"CATEGORY/TAB_SEPARATOR", L"RB_CAT_TAB_SEP", &look.m_ctrlRibbonCategoryTabSep},
      {L"CATEGORY/BUTTON_PAGE_L", L"RB_BTN_PAGE_L", &look.m_ctrlRibbonCategoryBtnPage[0]},
      {L"CATEGORY/BUTTON_PAGE_R", L"RB_BTN_PAGE_R", &look.m_ctrlRibbonCategoryBtnPage[1]},
      {L"PANEL/BACK/TOP", L"RB_PNL_BACK_T", &look.m_ctrlRibbonPanelBack_T},
      {L"PANEL/BACK/BOTTOM", L"RB_PNL_BACK_B", &look.m_ctrlRibbonPanelBack_B},
      {L"PANEL/CAPTION/LAUNCH_BTN", L"RB_BTN_LAUNCH", &look.m_ctrlRibbonBtnLaunch},
      {L"PANEL/QAT", L"RB_PNL_QAT", &look.m_ctrlRibbonPanelQAT},
      {L"PANEL/BUTTONS/BUTTON_GROUP_F", L"RB_BTN_GRP_F", &look.m_ctrlRibbonBtnGroup_F},
      {L"PANEL/BUTTONS/BUTTON_GROUP_M", L"RB_BTN_GRP_M", &look.m_ctrlRibbonBtnGroup_M},
      {L"PANEL/BUTTONS/BUTTON_GROUP_L", L"RB_BTN_GRP_L", &look.m_ctrlRibbonBtnGroup_L},
      {L"PANEL/BUTTONS/BUTTON_GROUP_S", L"RB_BTN_GRP_S", &look.m_ctrlRibbonBtnGroup_S},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_F_C", L"RB_BTN_GRPMENU_F_C", &look.m_ctrlRibbonBtnGroupMenu_F[0]},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_F_M", L"RB_BTN_GRPMENU_F_M", &look.m_ctrlRibbonBtnGroupMenu_F[1]},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_M_C", L"RB_BTN_GRPMENU_M_C", &look.m_ctrlRibbonBtnGroupMenu_M[0]},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_M_M", L"RB_BTN_GRPMENU_M_M", &look.m_ctrlRibbonBtnGroupMenu_M[1]},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_L_C", L"RB_BTN_GRPMENU_L_C", &look.m_ctrlRibbonBtnGroupMenu_L[0]},
      {L"PANEL/BUTTONS/BUTTON_GROUPMENU_L_M", L"RB_BTN_GRPMENU_L_M", &look.m_ctrlRibbonBtnGroupMenu_L[1]},
      {L"PANEL/BUTTONS/BUTTON_NORMAL_S", L"RB_BTN_NORMAL_S", &look.m_ctrlRibbonBtn[0]},
      {L"PANEL/BUTTONS/BUTTON_NORMAL_B", L"RB_BTN_NORMAL_B", &look.m_ctrlRibbonBtn[1]},
      {L"PANEL/BUTTONS/BUTTON_DEFAULT", L"RB_BTN_DEF", &look.m_ctrlRibbonBtnDefault},
      {L"PANEL/BUTTONS/BUTTON_DEFAULT_ICON", L"RB_BTN_DEF_ICON", &look.m_ctrlRibbonBtnDefaultIcon},
      {L"PANEL/BUTTONS/BUTTON_DEFAULT_QAT", L"RB_BTN_DEF_QAT", &look.m_ctrlRibbonBtnDefaultQAT},
      {L"PANEL/BUTTONS/BUTTON_DEFAULT_QAT_ICON", L"RB_BTN_DEF_QAT_ICON", &look.m_ctrlRibbonBtnDefaultQATIcon},
      {L"PANEL/BUTTONS/BUTTON_MENU_H_C", L"RB_BTN_MENU_H_C", &look.m_ctrlRibbonBtnMenuH[0]},
      {L"PANEL/BUTTONS/BUTTON_MENU_H_M", L"RB_BTN_MENU_H_M", &look.m_ctrlRibbonBtnMenuH[1]},
      {L"PANEL/BUTTONS/BUTTON_MENU_V_C", L"RB_BTN_MENU_V_C", &look.m_ctrlRibbonBtnMenuV[0]},
      {L"PANEL/BUTTONS/BUTTON_MENU_V_M", L"RB_BTN_MENU_V_M", &look.m_ctrlRibbonBtnMenuV[1]},
      {L"PANEL/BUTTONS/BUTTON_CHECK", L"RB_BTN_CHECK", &look.m_ctrlRibbonBtnCheck},
      {L"PANEL/BUTTONS/BUTTON_RADIO", L"RB_BTN_RADIO", &look.m_ctrlRibbonBtnRadio},
      {L"PANEL/BUTTONS/BUTTON_PUSH", L"RB_BTN_PUSH", &look.m_ctrlRibbonBtnPush},
      {L"PANEL/BUTTONS/BUTTON_GROUP", L"RB_BTN_GRP", &look.m_ctrlRibbonBtnGroup},
      {L"PANEL/BUTTONS/BUTTON_PNL_T", L"RB_BTN_PALETTE_T", &look.m_ctrlRibbonBtnPalette[0]},
      {L"PANEL/BUTTONS/BUTTON_PNL_M", L"RB_BTN_PALETTE_M", &look.m_ctrlRibbonBtnPalette[1]},
      {L"PANEL/BUTTONS/BUTTON_PNL_B", L"RB_BTN_PALETTE_B", &look.m_ctrlRibbonBtnPalette[2]},
      {L"PANEL/EDIT/BUTTON/IMAGE", L"COMBOBOX_BTN", &look.m_ctrlRibbonComboBoxBtn},
      {L"CONTEXT/PANEL/BACK/TOP", L"RB_CTX_PNL_BACK_T", &look.m_ctrlRibbonContextPanelBack_T},
      {L"CONTEXT/PANEL/BACK/BOTTOM", L"RB_CTX_PNL_BACK_B", &look.m_ctrlRibbonContextPanelBack_B},
      {L"CONTEXT/SEPARATOR", L"RB_CTX_SEPARATOR", &look.m_ctrlRibbonContextSeparator},
      {L"MAIN_BUTTON", L"RB_BTN_MAIN", &look.m_ctrlRibbonBtnMain},
      {L"MAIN/BACK", L"RB_PNL_MAIN", &look.m_ctrlRibbonMainPanel},
      {L"MAIN/BORDER", L"RB_PNL_MAIN_BRD", &look.m_ctrlRibbonMainPanelBorder},
      {L"MAIN/BUTTON", L"RB_BTN_PNL_MAIN", &look.m_ctrlRibbonBtnMainPanel},
      {L"CAPTION/QA", L"RB_CAPTION_QA", &look.m_ctrlRibbonCaptionQA},
      {L"CAPTION/QA_GLASS", L"RB_CAPTION_QA_GLASS", &look.m_ctrlRibbonCaptionQA_Glass},
      {L"STATUS/PANE_BUTTON", L"RB_BTN_STATUS_PANE", &look.m_ctrlRibbonBtnStatusPane},
      {L"STATUS/SLIDER/THUMB", L"RB_SLIDER_THUMB", &look.m_ctrlRibbonSliderThumb},
      {L"STATUS/SLIDER/THUMB_H", L"RB_SLIDER_THUMB_H", &look.m_ctrlRibbonSliderThumbA[0]},
      {L"STATUS/SLIDER/THUMB_T", L"RB_SLIDER_THUMB_T", &look.m_ctrlRibbonSliderThumbA[1]},
      {L"STATUS/SLIDER/THUMB_R", L"RB_SLIDER_THUMB_R", &look.m_ctrlRibbonSliderThumbA[2]},
      {L"STATUS/SLIDER/THUMB_V", L"RB_SLIDER_THUMB_V", &look.m_ctrlRibbonSliderThumbA[3]},
      {L"STATUS/SLIDER/THUMB_L", L"RB_SLIDER_THUMB_L", &look.m_ctrlRibbonSliderThumbA[4]},
      {L"STATUS/SLIDER/PLUS", L"RB_SLIDER_BTN_PLUS", &look.m_ctrlRibbonSliderBtnPlus},
      {L"STATUS/SLIDER/MINUS", L"RB_SLIDER_BTN_MINUS", &look.m_ctrlRibbonSliderBtnMinus},
      {L"STATUS/PROGRESS/BACK", L"RB_PROGRESS_BACK", &look.m_ctrlRibbonProgressBack},
      {L"STATUS/PROGRESS/NORMAL", L"RB_PROGRESS_NORMAL", &look.m_ctrlRibbonProgressNormal},
      {L"STATUS/PROGRESS/NORMAL_EXT", L"RB_PROGRESS_NORMAL_EXT", &look.m_ctrlRibbonProgressNormalExt},
      {L"STATUS/PROGRESS/INFINITY", L"RB_PROGRESS_INFINITY", &look.m_ctrlRibbonProgressInfinity},
      {L"STATUS/PROGRESS/INFINITY_V", L"RB_PROGRESS_INFINITY_V", &look.m_ctrlRibbonProgressInfinityV},
      {L"BORDERS/QAT", L"RB_BRD_QAT", &look.m_ctrlRibbonBorder_QAT},
      {L"BORDERS/FLOATY", L"RB_BRD_FLOATY", &look.m_ctrlRibbonBorder_Floaty},
      {L"BORDERS/PANEL", L"RB_BRD_PNL", &look.m_ctrlRibbonBorder_Panel},
      {L"KEYTIP/BACK", L"RB_KEYTIP_BACK", &look.m_ctrlRibbonKeyTip},
  };
  // These fields are image lists and not renderers, so they are checked by their number of images.
  // The images share one colour, hence a swap of two strips would not show.
  const struct {
    LPCWSTR path;
    LPCWSTR image;
    CDovoToolBarImages* strip;
  } strips[] = {
      {L"PANEL/CAPTION/LAUNCH_ICON", L"RB_BTN_LAUNCH_ICON", &look.m_RibbonBtnLaunchIcon},
      {L"PANEL/SEPARATOR", L"RB_PNL_SEPARATOR", &look.m_RibbonPanelSeparator},
      {L"PANEL/BUTTONS/BUTTON_DEFAULT_IMAGE", L"RB_BTN_DEF_IMAGE", &look.m_RibbonBtnDefaultImage},
  };
  // The pointers lead straight into the look, so after the parse they read the new values without
  // another lookup.
  const struct {
    LPCWSTR path;
    COLORREF* colour;
  } colours[] = {
      {L"CATEGORY/TAB/TextNormal", &look.m_clrRibbonCategoryText},
      {L"CATEGORY/TAB/TextHighlighted", &look.m_clrRibbonCategoryTextHighlighted},
      {L"CATEGORY/TAB/TextActive", &look.m_clrRibbonCategoryTextActive},
      {L"CATEGORY/TAB/TextDisabled", &look.m_clrRibbonCategoryTextDisabled},
      {L"PANEL/CAPTION/TextNormal", &look.m_clrRibbonPanelCaptionText},
      {L"PANEL/CAPTION/TextHighlighted", &look.m_clrRibbonPanelCaptionTextHighlighted},
      {L"PANEL/BUTTONS/TextNormal", &look.m_clrRibbonBarBtnText},
      {L"PANEL/BUTTONS/TextHighlighted", &look.m_clrRibbonBarBtnTextHighlighted},
      {L"PANEL/BUTTONS/TextDisabled", &look.m_clrRibbonBarBtnTextDisabled},
      {L"PANEL/EDIT/Normal", &look.m_clrRibbonEdit},
      {L"PANEL/EDIT/Highlighted", &look.m_clrRibbonEditHighlighted},
      {L"PANEL/EDIT/Disabled", &look.m_clrRibbonEditDisabled},
      {L"PANEL/EDIT/Pressed", &look.m_clrRibbonEditPressed},
      {L"PANEL/EDIT/BorderNormal", &look.m_clrRibbonEditBorder},
      {L"PANEL/EDIT/BorderHighlighted", &look.m_clrRibbonEditBorderHighlighted},
      {L"PANEL/EDIT/BorderDisabled", &look.m_clrRibbonEditBorderDisabled},
      {L"PANEL/EDIT/BorderPressed", &look.m_clrRibbonEditBorderPressed},
      {L"PANEL/EDIT/Selection", &look.m_clrRibbonEditSelection},
      {L"PANEL/EDIT/BUTTON/GradientStartNormal", &look.m_clrRibbonComboBtnStart},
      {L"PANEL/EDIT/BUTTON/GradientFinishNormal", &look.m_clrRibbonComboBtnFinish},
      {L"PANEL/EDIT/BUTTON/BtnBorderNormal", &look.m_clrRibbonComboBtnBorder},
      {L"PANEL/EDIT/BUTTON/GradientStartHighlighted", &look.m_clrRibbonComboBtnStartHighlighted},
      {L"PANEL/EDIT/BUTTON/GradientFinishHighlighted", &look.m_clrRibbonComboBtnFinishHighlighted},
      {L"PANEL/EDIT/BUTTON/GradientStartDisabled", &look.m_clrRibbonComboBtnStartDisabled},
      {L"PANEL/EDIT/BUTTON/GradientFinishDisabled", &look.m_clrRibbonComboBtnFinishDisabled},
      {L"PANEL/EDIT/BUTTON/GradientStartPressed", &look.m_clrRibbonComboBtnStartPressed},
      {L"PANEL/EDIT/BUTTON/GradientFinishPressed", &look.m_clrRibbonComboBtnFinishPressed},
      {L"PANEL/EDIT/BUTTON/BtnBorderHighlighted", &look.m_clrRibbonComboBtnBorderHighlighted},
      {L"PANEL/EDIT/BUTTON/BtnBorderDisabled", &look.m_clrRibbonComboBtnBorderDisabled},
      {L"PANEL/EDIT/BUTTON/BtnBorderPressed", &look.m_clrRibbonComboBtnBorderPressed},
      {L"PANEL/TextNormal", &look.m_clrRibbonPanelText},
      {L"PANEL/TextHighlighted", &look.m_clrRibbonPanelTextHighlighted},
      {L"CONTEXT/PANEL/CAPTION/TextNormal", &look.m_clrRibbonContextPanelCaptionText},
      {L"CONTEXT/PANEL/CAPTION/TextHighlighted", &look.m_clrRibbonContextPanelCaptionTextHighlighted},
      {L"CONTEXT/PANEL/TextNormal", &look.m_clrRibbonContextPanelText},
      {L"CONTEXT/PANEL/TextHighlighted", &look.m_clrRibbonContextPanelTextHighlighted},
      {L"MAIN/Bkgnd", &look.m_clrRibbonMainPanelBkgnd},
      {L"KEYTIP/TextNormal", &look.m_clrRibbonKeyTipTextNormal},
      {L"KEYTIP/TextDisabled", &look.m_clrRibbonKeyTipTextDisabled},
      {L"HYPERLINK/Inactive", &look.m_clrRibbonHyperlinkInactive},
      {L"HYPERLINK/Active", &look.m_clrRibbonHyperlinkActive},
      {L"HYPERLINK/StatusbarInactive", &look.m_clrRibbonStatusbarHyperlinkInactive},
      {L"HYPERLINK/StatusbarActive", &look.m_clrRibbonStatusbarHyperlinkActive},
  };
  // Every skin and every colour distinct, so a key read into the wrong field shows.
  const auto skinColour = [](int i) { return RGB(10 + 3 * i, 250 - 3 * i, 7); };
  // Row 0 gives RGB(1, 0, 99) and row 1 RGB(2, 2, 99). No row is black, so a field left at zero
  // cannot pass, and blue 99 keeps these apart from the skins with their blue of 7. Green is 2 *
  // i, so it fits a byte up to row 127.
  const auto keyColour = [](int i) { return RGB(1 + i, 2 * i, 99); };
  StyleTree tree;
  int i = 0;
  // The counter runs along with the table: row 0 gets RGB(10, 250, 7), row 1 RGB(13, 247, 7). Red
  // stays within a byte up to row 81, where it is 253.
  for (const auto& skin : skins) {
    AddImage(skin.image, SIZE{6, 6}, skinColour(i++));
    // The size in the style matches the 6 x 6 image registered above.
    tree.Add(skin.path, L"<SIZE>6, 6</SIZE>");
  }
  for (const auto& strip : strips) {
    AddImage(strip.image, SIZE{4, 4}, RGB(1, 1, 1));
    // Image size and stated size are equal, so the strip holds exactly one image, which is the
    // count expected below.
    tree.Add(strip.path, L"<SIZE>4, 4</SIZE>");
  }
  // The counter has to restart for each walk over a table, or the rows would no longer match their
  // colours.
  i = 0;
  // FormatColor turns the colour into the text form that the parser has to read back, so the
  // comparison at the end covers the round trip.
  for (const auto& colour : colours) tree.Add(colour.path, CDovoTagManager::FormatColor(keyColour(i++)));
  // Comes after the last AddImage and before the parse, which looks the images up by name.
  UseImages();
  // Stops here on failure, since the fields would then say nothing about single keys.
  ASSERT_TRUE(look.ParseStyleXMLRibbon(tree.Text()));
  i = 0;
  // CStringA narrows the path for the failure message, so a failing row names its key.
  for (const auto& skin : skins) EXPECT_EQ(DrawnColour(*skin.renderer), skinColour(i++)) << CStringA(skin.path);
  for (const auto& strip : strips) EXPECT_EQ(strip.strip->GetCount(), 1) << CStringA(strip.path);
  i = 0;
  for (const auto& colour : colours) EXPECT_EQ(*colour.colour, keyColour(i++)) << CStringA(colour.path);
}

}  // namespace
