/*
 * Makes one live ribbon element from its description and fills it in. CreateElement picks the
 * class from the description's type or name, and the more involved kinds have a Create method of
 * their own. ConstructElement then copies what elements have in common and calls CreateElement
 * again for sub-items, so menus may nest to any depth. ConstructBaseElement covers the main
 * button, the launch button and the group, and also fills such objects when they already exist.
 * Values specific to a kind are set after the common ones.
 */
#include <afxtempl.h>

#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"
#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"
#include "ui/ribbon/CDovoBaseRibbonInfoValues.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCheckBox.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"
#include "ui/ribbon/CDovoRibbonConstructor.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonFontComboBox.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonLaunchButton.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonMainPanelButton.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonRadioButton.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonSlider.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/CDovoRibbonUndoButton.h"

namespace {

using Info = CDovoBaseRibbonInfo;

// The window commands: a menu holding one of them also lists the open
// document windows.
constexpr UINT kFirstWindowCommand = 0xE130;
constexpr UINT kLastWindowCommand = 0xE13F;

// Gives null when the description is of another kind. It also matches classes derived from Kind,
// which is why the order of the tests in CreateElement matters.
template <typename Kind>
Kind* As(Info::XElement& info) {
  return dynamic_cast<Kind*>(&info);
}

// Floaty width, alignment and prompt, which edits and combo boxes share.
void ConstructEditLook(CDovoRibbonEdit& edit, const Info::XElementEdit& info) {
  // A width of 0 or less leaves the edit's own floaty width in place.
  if (info.m_nWidthFloaty > 0) edit.SetWidth(info.m_nWidthFloaty, TRUE);
  edit.SetTextAlign(info.m_nTextAlign);
  edit.SetSearchPrompt(info.m_strSearchPrompt);
}

// Shared by palettes, colour buttons and undo buttons, whose descriptions all derive from the
// palette's.
void ConstructPaletteMenu(CDovoRibbonPaletteButton& palette, const Info::XElementButtonPalette& info) {
  palette.SetButtonMode(info.m_bIsButtonMode);
  palette.EnableMenuResize(info.m_bIsMenuResize, info.m_bIsMenuResizeVertical);
  palette.SetDrawDisabledItems(info.m_bDrawDisabledItems);
}

}  // namespace

// Tries the kinds in turn and returns the first match, owned by the caller. Derived descriptions
// must be tested before their bases: a combo box description is an edit description too, and undo
// and colour buttons are palette descriptions too. In the opposite order a combo box would come
// out as a plain edit. A new derived kind has to go above its base.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateElement(Info::XElement& info) {
  const CString& name = info.GetElementName();
  const UINT id = info.m_ID.m_Value;
  // These three go by name because ConstructBaseElement does so as well; it does the whole
  // filling, including their own images.
  if (name == L"Button_Main" || name == L"Button_Launch" || name == L"Group") {
    std::unique_ptr<CDovoBaseRibbonElement> element;
    if (name == L"Button_Main") {
      element = std::make_unique<CDovoRibbonMainButton>();
    } else if (name == L"Button_Launch") {
      element = std::make_unique<CDovoRibbonLaunchButton>();
    } else {
      element = std::make_unique<CDovoRibbonButtonsGroup>();
    }
    ConstructBaseElement(*element, info);
    return element;
  }
  if (auto* label = As<Info::XElementLabel>(info)) {
    // A label shows text only: it sends no command and has no tip or key.
    return std::make_unique<CDovoRibbonLabel>(label->m_strText, label->m_bIsAlwaysLarge);
  }
  if (auto* font = As<Info::XElementFontComboBox>(info)) return CreateFontComboBox(*font);
  if (auto* combo = As<Info::XElementComboBox>(info)) return CreateComboBox(*combo);
  if (auto* edit = As<Info::XElementEdit>(info)) return CreateEdit(*edit);
  if (auto* undo = As<Info::XElementButtonUndo>(info)) return CreateUndo(*undo);
  if (auto* colour = As<Info::XElementButtonColor>(info)) return CreateColor(*colour);
  if (auto* palette = As<Info::XElementButtonPalette>(info)) return CreatePalette(*palette);

  std::unique_ptr<CDovoBaseRibbonElement> element;
  if (auto* link = As<Info::XElementButtonHyperlink>(info)) {
    element = std::make_unique<CDovoRibbonHyperlink>(id, link->m_strText, link->m_strLink);
  } else if (As<Info::XElementButtonRadio>(info) != nullptr) {
    element = std::make_unique<CDovoRibbonRadioButton>(id, info.m_strText);
  } else if (As<Info::XElementButtonCheck>(info) != nullptr) {
    element = std::make_unique<CDovoRibbonCheckBox>(id, info.m_strText);
  } else if (auto* pane = As<Info::XElementStatusPane>(info)) {
    auto made = std::make_unique<CDovoRibbonStatusBarPane>(id, pane->m_strText, pane->m_bIsStatic);
    // The common items come first; the almost large text is then set only if the description has
    // one.
    ConstructElement(*made, info, TRUE);
    if (!pane->m_strAlmostLargeText.IsEmpty()) made->SetAlmostLargeText(pane->m_strAlmostLargeText);
    made->SetTextAlign(pane->m_nTextAlign);
    return made;
  } else if (auto* command = As<Info::XElementButtonCommand>(info)) {
    const int smallImage = command->m_bIsMenuMode ? -1 : command->m_nSmallImageIndex;
    auto made = std::make_unique<CDovoRibbonButton>(id, command->m_strText, smallImage, -1, FALSE);
    // Sub-items are left out for a command. The call also writes the description's image indices
    // to the button, including the small one withheld above, so menu mode has to clear it again
    // afterwards.
    ConstructElement(*made, info, FALSE);
    // A command shown as a menu item draws no small image, whatever the common items say.
    if (command->m_bIsMenuMode) made->SetImageIndex(-1, FALSE);
    return made;
  } else if (auto* slider = As<Info::XElementSlider>(info)) {
    auto made = std::make_unique<CDovoRibbonSlider>(id, slider->m_nWidth, slider->m_dwStyle);
    ConstructElement(*made, info, TRUE);
    made->SetZoomButtons(slider->m_bZoomButtons);
    // The range is set before the position, so the position is applied to the range it was written
    // for.
    made->SetRange(slider->m_nMin, slider->m_nMax);
    made->SetPos(slider->m_nPos, FALSE);
    return made;
  } else if (auto* progress = As<Info::XElementProgressBar>(info)) {
    auto made =
        std::make_unique<CDovoRibbonProgressBar>(id, progress->m_nWidth, progress->m_nHeight, progress->m_bVertical);
    ConstructElement(*made, info, TRUE);
    made->SetRange(progress->m_nMin, progress->m_nMax);
    made->SetPos(progress->m_nPos, FALSE);
    made->SetInfiniteMode(progress->m_bInfinite);
    return made;
  } else if (auto* separator = As<Info::XElementSeparator>(info)) {
    // Returned without ConstructElement: a separator takes nothing from the description but its
    // direction.
    return std::make_unique<CDovoRibbonSeparator>(separator->m_bIsHoriz);
  } else if (name == L"Button_Main_Panel") {
    // The cast is unchecked and relies on the name: a description named Button_Main_Panel or
    // Button must be an XElementButton.
    auto& button = static_cast<Info::XElementButton&>(info);
    element = std::make_unique<CDovoRibbonMainPanelButton>(id, button.m_strText, button.m_nSmallImageIndex);
  } else if (name == L"Button") {
    auto& button = static_cast<Info::XElementButton&>(info);
    element = std::make_unique<CDovoRibbonButton>(id, button.m_strText, button.m_nSmallImageIndex,
                                                  button.m_nLargeImageIndex, button.m_bIsAlwaysShowDescription);
  } else {
    // Callers treat null as an element to leave out, so an unknown name does not stop the rest
    // from being built.
    return nullptr;
  }
  // Reached by hyperlinks, radio buttons, check boxes, main panel buttons and plain buttons, which
  // need nothing beyond the common items.
  ConstructElement(*element, info, TRUE);
  return element;
}

// Builds the edit, then its common items and look, and sets the text last, since the starting text
// can depend on the spin range.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateEdit(Info::XElementEdit& info) {
  auto edit =
      std::make_unique<CDovoRibbonEdit>(info.m_ID.m_Value, info.m_nWidth, info.m_strText, info.m_nSmallImageIndex);
  ConstructElement(*edit, info, TRUE);
  ConstructEditLook(*edit, info);
  CString value = info.m_strValue;
  // Search mode takes precedence: an edit described with both gets no spin buttons.
  if (info.m_bSearchMode) {
    edit->EnableSearchMode(TRUE, info.m_strSearchPrompt);
  } else if (info.m_bHasSpinButtons) {
    edit->EnableSpinButtons(info.m_nMin, info.m_nMax);
    // A spin edit without a value starts at its minimum, so a range of 1 to 10 shows "1".
    if (value.IsEmpty()) value.Format(L"%d", info.m_nMin);
  }
  // The text is the edit's own: other edits of the command keep theirs.
  const BOOL dontNotify = edit->m_bDontNotify;
  edit->m_bDontNotify = TRUE;
  edit->SetEditText(value);
  // Puts back the flag's earlier value rather than assuming it was off.
  edit->m_bDontNotify = dontNotify;
  return edit;
}

// The calculator needs a box to type in, so calculator mode gives the combo box one even when the
// description does not allow editing.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateComboBox(Info::XElementComboBox& info) {
  auto combo =
      std::make_unique<CDovoRibbonComboBox>(info.m_ID.m_Value, info.m_bAllowEdit || info.m_bCalculatorMode,
                                            info.m_nWidth, info.m_strText, info.m_nSmallImageIndex, info.m_nSortOrder);
  ConstructElement(*combo, info, TRUE);
  ConstructEditLook(*combo, info);
  // A calculator takes the place of the drop-down list, so the method returns before the items,
  // auto-complete and search mode are looked at.
  if (info.m_bCalculatorMode) {
    CList<UINT, UINT> extraCommands;
    for (const UINT command : info.m_lstCalculatorExt) extraCommands.AddTail(command);
    combo->EnableCalculator(TRUE, nullptr, &extraCommands);
    return combo;
  }
  combo->m_bResizeDropDownList = info.m_bResizeDropDownList;
  // Auto-complete works on typed text, so it is considered only when typing is allowed.
  if (info.m_bAllowEdit) combo->EnableAutoComplete(info.m_bAutoComplete);
  if (info.m_bSearchMode) combo->EnableSearchMode(TRUE, info.m_strSearchPrompt);
  // The sort order was given to the constructor, so it is already known when the first item is
  // added.
  for (const CString& item : info.m_arItems) combo->AddItem(item, 0);
  return combo;
}

// No items are added here: the description carries only the font type, character set and pitch
// that the box is made with.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateFontComboBox(Info::XElementFontComboBox& info) {
  auto font = std::make_unique<CDovoRibbonFontComboBox>(info.m_ID.m_Value, info.m_nFontType, info.m_nCharSet,
                                                        info.m_nPitchAndFamily, info.m_nWidth);
  ConstructElement(*font, info, TRUE);
  ConstructEditLook(*font, info);
  // The constructor has no argument for this, so the edit box is switched on or off afterwards.
  font->m_bHasEditBox = info.m_bAllowEdit;
  font->m_bResizeDropDownList = info.m_bResizeDropDownList;
  if (info.m_bAllowEdit) font->EnableAutoComplete(info.m_bAutoComplete);
  return font;
}

// Neither sub-items, groups nor palette images are taken from the description; the button gets its
// common items and the menu switches.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateUndo(Info::XElementButtonUndo& info) {
  auto undo = std::make_unique<CDovoRibbonUndoButton>(info.m_ID.m_Value, info.m_strText, info.m_nSmallImageIndex,
                                                      info.m_nLargeImageIndex);
  ConstructElement(*undo, info, FALSE);
  ConstructPaletteMenu(*undo, info);
  return undo;
}

// Sets up the automatic and other-colours entries, the box size and the menu switches. An empty
// label is passed as null and also turns the automatic entry off.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreateColor(Info::XElementButtonColor& info) {
  auto colour =
      std::make_unique<CDovoRibbonColorButton>(info.m_ID.m_Value, info.m_strText, info.m_bIsSimpleButtonLook,
                                               info.m_nSmallImageIndex, info.m_nLargeImageIndex, info.m_clrColor);
  ConstructElement(*colour, info, TRUE);
  // An item without a label is not offered; one without a tip shows its label.
  const CString& automatic = info.m_strAutomaticBtnLabel;
  const CString& automaticTip = info.m_strAutomaticBtnToolTip;
  colour->EnableAutomaticButton(automatic.IsEmpty() ? nullptr : automatic.GetString(), info.m_clrAutomaticBtnColor,
                                !automatic.IsEmpty(), automaticTip.IsEmpty() ? nullptr : automaticTip.GetString(),
                                info.m_bIsAutomaticBtnOnTop, info.m_bIsAutomaticBtnBorder);
  const CString& other = info.m_strOtherBtnLabel;
  const CString& otherTip = info.m_strOtherBtnToolTip;
  colour->EnableOtherButton(other.IsEmpty() ? nullptr : other.GetString(),
                            otherTip.IsEmpty() ? nullptr : otherTip.GetString());
  colour->SetColorBoxSize(info.m_sizeIcon.cx, info.m_sizeIcon.cy);
  ConstructPaletteMenu(*colour, info);
  colour->SetIconsInRow(info.m_nIconsInRow);
  // Without groups in the description, a palette that is not in button mode puts all its colours
  // into one unnamed group. A button with 20 colours gets a group of 20, and the items are then
  // marked as built.
  if (info.m_arGroups.empty() && !info.m_bIsButtonMode) {
    colour->AddGroup(L"", static_cast<int>(colour->GetColors().size()));
    colour->SetColorItemsBuilt();
  }
  return colour;
}

// Makes the palette with no images of its own, then takes groups and images from the description.
// The icons are created last, from the strip and the count set just before.
std::unique_ptr<CDovoBaseRibbonElement> CDovoRibbonConstructor::CreatePalette(Info::XElementButtonPalette& info) {
  auto palette = std::make_unique<CDovoRibbonPaletteButton>(info.m_ID.m_Value, info.m_strText, info.m_nSmallImageIndex,
                                                            info.m_nLargeImageIndex, 0, 0);
  ConstructElement(*palette, info, TRUE);
  ConstructPaletteMenu(*palette, info);
  palette->SetIconsInRow(info.m_nIconsInRow);
  // Empties the palette first, so that its groups come from the description alone.
  palette->Clear();
  if (!info.m_arGroups.empty()) {
    // Groups are taken only while the switch is up.
    const BOOL wasGrouping = palette->m_bIsOwnerDraw;
    palette->m_bIsOwnerDraw = TRUE;
    for (const auto& group : info.m_arGroups) palette->AddGroup(group->m_strName, group->m_nItems);
    // The switch was raised only for adding the groups and goes back to what it was, since it is
    // the palette's own setting.
    palette->m_bIsOwnerDraw = wasGrouping;
  }
  info.m_Images.m_Image.CopyTo(palette->GetImages());
  // The number of icons comes from the copied strip, not from the groups' item counts: a strip of
  // 12 images gives 12 icons. It must be set before CreateIcons runs.
  palette->m_nIcons = palette->GetImages().GetCount();
  palette->CreateIcons();
  return palette;
}

// ConstructElement sends every ID through here after the element has been made, so an override's
// choice replaces the ID given to the constructor.
void CDovoRibbonConstructor::SetID(CDovoBaseRibbonElement& element, const CDovoBaseInfo::XID& id) {
  element.SetID(id.m_Value);
}

// The two flags are independent: bSmallIcon picks the slot to fill and bLargeIndex the index to
// read. With both FALSE and a small index of 3, image 3 becomes the main icon and the small index
// becomes -1.
void CDovoRibbonConstructor::SetIcon(CDovoRibbonButton& button, BOOL bSmallIcon, CDovoToolBarImages& images,
                                     BOOL bLargeIndex) {
  HICON& slot = bSmallIcon ? button.m_hIconSmall : button.m_hIcon;
  // The old icon is destroyed only if the button owns it; a shared one belongs to someone else.
  if (slot != nullptr && button.m_bAutoDestroyIcon) ::DestroyIcon(slot);
  int& index = bLargeIndex ? button.m_nLargeImageIndex : button.m_nSmallImageIndex;
  slot = images.ExtractIcon(index);
  // The extracted icon is a handle of its own, so the button is made responsible for destroying
  // it.
  button.m_bAutoDestroyIcon = TRUE;
  button.m_bAlphaBlendIcon = TRUE;
  // index refers to the button's member, so this clears the button's own link to the strip. It
  // must come after the extraction, which still reads the old value.
  index = -1;
}

// Copies text, tip, description, keys and ID to any element, then the button settings if both
// sides are buttons. bSubItems is FALSE for kinds that do not take their menu from the
// description, such as undo buttons and commands.
void CDovoRibbonConstructor::ConstructElement(CDovoBaseRibbonElement& element, Info::XElement& info, BOOL bSubItems) {
  element.SetText(info.m_strText);
  element.SetToolTipText(info.m_strToolTip);
  element.SetDescription(info.m_strDescription);
  element.SetKeys(info.m_strKeys, info.m_strMenuKeys);
  SetID(element, info.m_ID);
  auto* button = dynamic_cast<CDovoRibbonButton*>(&element);
  auto* buttonInfo = As<Info::XElementButton>(info);
  // The live element and the description must both be buttons; otherwise the common items above
  // are all there is to copy.
  if (button == nullptr || buttonInfo == nullptr) return;
  // A button made with an icon keeps it rather than the strip's images.
  if (!button->HasIcons()) {
    button->SetImageIndex(buttonInfo->m_nSmallImageIndex, FALSE);
    button->SetImageIndex(buttonInfo->m_nLargeImageIndex, TRUE);
  }
  button->m_bIsAlwaysLarge = buttonInfo->m_bIsAlwaysLarge;
  button->m_bIsDefaultCommand = buttonInfo->m_bIsDefaultCommand;
  button->m_nQATType = buttonInfo->m_QATType;
  if (!bSubItems) return;
  // A palette takes sub-items differently, with a place above or below its gallery, so it is told
  // apart once before the loop.
  auto* palette = dynamic_cast<CDovoRibbonPaletteButton*>(button);
  for (const auto& subInfo : buttonInfo->m_arSubItems) {
    // This recursion builds a whole menu: the sub-item comes back with its own sub-items already
    // attached.
    std::unique_ptr<CDovoBaseRibbonElement> subItem = CreateElement(*subInfo);
    if (subItem == nullptr) continue;
    if (palette != nullptr) {
      subItem->m_bIsOnPaletteTop = subInfo->m_bIsOnPaletteTop;
      // Read before the move, because the order in which arguments are evaluated is not fixed and
      // subItem may already be empty by then.
      const BOOL onTop = subItem->m_bIsOnPaletteTop;
      palette->AddSubItem(std::move(subItem), -1, onTop);
      continue;
    }
    // The ID is kept for the test below, as subItem is null once it has been moved.
    const UINT subId = subItem->GetID();
    button->AddSubItem(std::move(subItem));
    // Both ends count: 0xE130 and 0xE13F turn the menu into a windows menu, and 0xE140 does not.
    // One such command is enough.
    if (subId >= kFirstWindowCommand && subId <= kLastWindowCommand) button->SetWindowsMenu();
  }
}

// Fills an element that exists already, whether CreateElement has just made it or a bar or panel
// owns it. Any other name, or a live element that does not match the description's kind, leaves
// the element unchanged.
void CDovoRibbonConstructor::ConstructBaseElement(CDovoBaseRibbonElement& element, Info::XElement& info) {
  const CString& name = info.GetElementName();
  if (name == L"Button_Main") {
    auto* button = dynamic_cast<CDovoRibbonMainButton*>(&element);
    auto* buttonInfo = As<Info::XElementButtonMain>(info);
    if (button == nullptr || buttonInfo == nullptr) return;
    ConstructElement(*button, info, TRUE);
    // The button keeps copies: the description may go once it is built.
    if (HBITMAP image = buttonInfo->m_Image.m_Image.GetImageWell()) button->SetImage(image);
    // The two images are independent: a description that lacks one leaves that image of the button
    // as it was.
    if (HBITMAP scenic = buttonInfo->m_ImageScenic.m_Image.GetImageWell()) button->SetScenicImage(scenic);
  } else if (name == L"Button_Launch") {
    if (dynamic_cast<CDovoRibbonLaunchButton*>(&element) != nullptr) ConstructElement(element, info, TRUE);
  } else if (name == L"Group") {
    auto* group = dynamic_cast<CDovoRibbonButtonsGroup*>(&element);
    auto* groupInfo = As<Info::XElementGroup>(info);
    if (group == nullptr || groupInfo == nullptr) return;
    // A group takes just its images and buttons; ConstructElement is not called for the group
    // itself.
    groupInfo->m_Images.m_Image.CopyTo(group->m_Images);
    for (const auto& buttonInfo : groupInfo->m_arButtons) {
      // The buttons go through CreateElement like any other element, so a group may hold different
      // kinds, and those that come back null are left out.
      if (std::unique_ptr<CDovoBaseRibbonElement> button = CreateElement(*buttonInfo)) {
        group->AddButton(std::move(button));
      }
    }
  }
}
