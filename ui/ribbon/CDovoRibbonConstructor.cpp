/*
 * Turns a loaded description into the live parts of a ribbon bar or a status bar. For most
 * containers a Create method adds an empty object to the bar and a matching Construct method then
 * fills it with images, panels and elements. The elements come from CreateElement, and a null
 * result is skipped without stopping the rest. Ownership of a finished element moves to the
 * container that receives it. The steps are virtual, so a derived class can replace one and keep
 * the others.
 */
#include "ui/ribbon/CDovoRibbonConstructor.h"

#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonFontComboBox.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonQATDefaults.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/RibbonDefaultButtonIds.h"

namespace {

// The application button a description builds, in unscaled pixels.
const CSize kMainButtonSize(45, 45);

// Any other mode leaves the panel's collapsing as it is.
constexpr int kCollapseNever = 1;
constexpr int kCollapseAlways = 2;

}  // namespace

// Applies the bar-wide settings first, then builds the application button, the main and backstage
// categories, the tab elements, the plain categories and the context categories. Categories are
// added in the description's order, with the context ones after all plain ones.
void CDovoRibbonConstructor::ConstructRibbonBar(CDovoRibbonBar& bar) {
  CDovoBaseRibbonInfo::XRibbonBar& info = m_Info.m_RibbonBar;
  // Each description numbers its panels' collapsed buttons from the start.
  DovoResetRibbonDefaultButtonIDs();
  bar.SetCustomizationVersion(static_cast<int>(m_Info.m_uiVersionStamp));
  bar.EnableToolTips(info.m_bToolTip, info.m_bToolTipDescr);
  bar.EnableKeyTips(info.m_bKeyTips);
  bar.EnablePrintPreview(info.m_bPrintPreview);
  bar.SetBackstageMode(info.m_bBackstageMode);
  // This is a static member, so the setting reaches the font combo boxes of every bar in the
  // process.
  CDovoRibbonFontComboBox::m_bDrawUsingFont = info.m_bDrawUsingFont;
  // Copied before any panel is made, because CreatePanel hands each panel the bar's strip and an
  // index into it.
  info.m_Images.m_Image.CopyTo(bar.GetPanelImages());

  if (info.m_btnMain != nullptr) {
    CDovoRibbonMainButton* button = bar.GetApplicationButton();
    // A button the application has already given the bar is kept and filled in; a new one is made
    // only when there is none.
    if (button == nullptr) button = CreateMainButton(bar);
    ConstructBaseElement(*button, *info.m_btnMain);
  }
  if (info.m_MainCategory != nullptr) ConstructCategoryMain(bar, *info.m_MainCategory);
  if (info.m_BackstageCategory != nullptr) ConstructCategoryBackstage(bar, *info.m_BackstageCategory);
  ConstructTabElements(bar, info);
  for (const auto& categoryInfo : info.m_arCategories) {
    // A null category, which an override may return, skips its panels and elements too.
    if (CDovoRibbonCategory* category = CreateCategory(bar, *categoryInfo)) ConstructCategory(*category, *categoryInfo);
  }
  for (const auto& context : info.m_arContexts) {
    for (const auto& categoryInfo : context->m_arCategories) {
      // The context's text, ID and colour are passed again with each of its categories; the
      // context has no live object of its own here.
      CDovoRibbonCategory* category = CreateCategoryContext(bar, *context, *categoryInfo);
      if (category != nullptr) ConstructCategory(*category, *categoryInfo);
    }
  }
  // The toolbar items name their commands by ID, and by now the categories holding those commands
  // have been built.
  ConstructQATElements(bar, info);
  bar.SetTooltipPrompt(info.m_bHelpEnable, info.m_strTooltipPrompt);
}

void CDovoRibbonConstructor::ConstructStatusBar(CDovoRibbonStatusBar& bar) {
  ConstructStatusBarElements(bar, m_Info.m_StatusBar.m_Elements, FALSE);
  ConstructStatusBarElements(bar, m_Info.m_StatusBar.m_ExElements, TRUE);
}

// Labels and visibility are lists parallel to the elements and may be shorter. With three elements
// and one visibility entry, the second and third elements are visible, and a missing label is
// empty. The index also counts elements that are skipped, which keeps the three lists in step.
void CDovoRibbonConstructor::ConstructStatusBarElements(CDovoRibbonStatusBar& bar,
                                                        CDovoBaseRibbonInfo::XStatusBar::XElementList& list,
                                                        BOOL bExtended) {
  for (size_t index = 0; index < list.m_arElements.size(); ++index) {
    std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*list.m_arElements[index]);
    if (element == nullptr) continue;
    // The main area draws its own separators; the extended area takes the element.
    if (!bExtended && dynamic_cast<CDovoRibbonSeparator*>(element.get()) != nullptr) {
      // The element created for the separator served only to tell its kind and is destroyed at the
      // end of this pass.
      bar.AddSeparator();
      continue;
    }
    auto* button = dynamic_cast<CDovoRibbonButton*>(element.get());
    // An index of -1 means no image. Otherwise SetIcon replaces the index into the description's
    // strip with an icon the button owns, so the button does not depend on the strip afterwards.
    if (button != nullptr && button->GetImageIndex(FALSE) != -1) {
      SetIcon(*button, FALSE, m_Info.m_StatusBar.m_Images.m_Image, FALSE);
    }
    const CString label = index < list.m_arLabels.size() ? list.m_arLabels[index] : CString();
    const BOOL visible = index < list.m_arVisible.size() ? list.m_arVisible[index] : TRUE;
    if (bExtended) {
      // release() ends the ownership held here, so the bar has to take the raw pointer over.
      bar.AddExtendedElement(element.release(), label, visible);
    } else {
      bar.AddElement(element.release(), label, visible);
    }
  }
}

// The panel's image is an index into the strip that ConstructRibbonBar copied to the bar. A
// category without a parent bar has no such strip, so its panel gets a name only.
CDovoRibbonPanel* CDovoRibbonConstructor::CreatePanel(CDovoRibbonCategory& category,
                                                      const CDovoBaseRibbonInfo::XPanel& info) {
  CDovoRibbonBar* bar = category.GetParentRibbonBar();
  if (bar == nullptr) return category.AddPanel(info.m_strName);
  return category.AddPanel(info.m_strName, &bar->GetPanelImages(), info.m_nIndex);
}

// The new category has a name and its image sizes but no images yet; ConstructCategory copies the
// strips in afterwards.
CDovoRibbonCategory* CDovoRibbonConstructor::CreateCategory(CDovoRibbonBar& bar,
                                                            const CDovoBaseRibbonInfo::XCategory& info) {
  return bar.AddCategory(info.m_strName, 0, 0, m_Info.m_sizeImageSmall, m_Info.m_sizeImageLarge);
}

CDovoRibbonCategory* CDovoRibbonConstructor::CreateCategoryContext(CDovoRibbonBar& bar,
                                                                   const CDovoBaseRibbonInfo::XContext& context,
                                                                   const CDovoBaseRibbonInfo::XCategory& info) {
  return bar.AddContextCategory(info.m_strName, context.m_strText, context.m_ID.m_Value, context.m_Color, 0, 0,
                                m_Info.m_sizeImageSmall, m_Info.m_sizeImageLarge);
}

// Returns the panel rather than the category, so ConstructCategoryMain asks the bar for the
// category when it needs the image lists.
CDovoRibbonMainPanel* CDovoRibbonConstructor::CreateCategoryMain(CDovoRibbonBar& bar,
                                                                 const CDovoBaseRibbonInfo::XCategoryMain& info) {
  return bar.AddMainCategory(info.m_strName, 0, 0, m_Info.m_sizeImageSmall, m_Info.m_sizeImageLarge);
}

CDovoRibbonBackstageViewPanel* CDovoRibbonConstructor::CreateCategoryBackstage(
    CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XCategoryBackstage& info) {
  return bar.AddBackstageCategory(info.m_strName, 0, m_Info.m_sizeImageSmall);
}

// The bar owns the button as soon as it is made, so the pointer returned is the bar's and must not
// be deleted by the caller.
CDovoRibbonMainButton* CDovoRibbonConstructor::CreateMainButton(CDovoRibbonBar& bar) {
  bar.SetOwnedApplicationButton(std::make_unique<CDovoRibbonMainButton>(), kMainButtonSize);
  return bar.GetApplicationButton();
}

// The commands are collected in a defaults object and set in one step, hidden ones included with
// their flag. With an empty list the method returns early, so the toolbar's position is left alone
// as well.
void CDovoRibbonConstructor::ConstructQATElements(CDovoRibbonBar& bar, const CDovoBaseRibbonInfo::XRibbonBar& info) {
  const CDovoBaseRibbonInfo::XQAT& qat = info.m_QAT;
  // A description without commands leaves the toolbar as the application set it.
  if (qat.m_arItems.empty()) return;
  CDovoRibbonQATDefaults defaults;
  for (const auto& item : qat.m_arItems) defaults.AddCommand(item.m_ID.m_Value, item.m_bVisible);
  bar.SetQuickAccessDefaultState(defaults);
  bar.SetQuickAccessToolbarOnTop(qat.m_bOnTop);
}

// Builds the elements that sit beside the tabs. Their images come from the ribbon's own strip
// rather than a category's, so they are turned into icons before the element moves to the bar.
void CDovoRibbonConstructor::ConstructTabElements(CDovoRibbonBar& bar, CDovoBaseRibbonInfo::XRibbonBar& info) {
  for (const auto& elementInfo : info.m_TabElements.m_arButtons) {
    std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*elementInfo);
    if (element == nullptr) continue;
    auto* button = dynamic_cast<CDovoRibbonButton*>(element.get());
    if (button != nullptr && button->GetImageIndex(FALSE) != -1) SetIcon(*button, FALSE, info.m_Images.m_Image, FALSE);
    bar.AddToTabs(std::move(element));
  }
}

// Sets the panel's layout switches and then adds its elements in the description's order, which is
// the order they have in the panel.
void CDovoRibbonConstructor::ConstructPanel(CDovoRibbonPanel& panel, CDovoBaseRibbonInfo::XPanel& info) {
  panel.SetKeys(info.m_strKeys);
  panel.SetJustifyColumns(info.m_bJustifyColumns);
  panel.SetCenterColumnVert(info.m_bCenterColumnVert);
  if (info.m_nCollapseMode == kCollapseNever) {
    panel.SetNeverCollapse();
  } else if (info.m_nCollapseMode == kCollapseAlways) {
    panel.SetAlwaysCollapsed();
  }
  // The launch button is part of the panel and already exists, so it is filled in place.
  // ConstructBaseElement does nothing unless the description's element is named Button_Launch.
  ConstructBaseElement(panel.GetLaunchButton(), info.m_btnLaunch);
  for (const auto& elementInfo : info.m_arElements) {
    std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*elementInfo);
    if (element == nullptr) continue;
    // The panel draws a separator of its own in place of the element.
    if (dynamic_cast<CDovoRibbonSeparator*>(element.get()) != nullptr) {
      panel.AddSeparator();
    } else {
      panel.Add(std::move(element));
    }
  }
}

// The strips are copied into the category because its buttons hold only image indices. Panels come
// next, then the elements that belong to no panel.
void CDovoRibbonConstructor::ConstructCategory(CDovoRibbonCategory& category, CDovoBaseRibbonInfo::XCategory& info) {
  info.m_SmallImages.m_Image.CopyTo(category.GetSmallImages());
  info.m_LargeImages.m_Image.CopyTo(category.GetLargeImages());
  category.GetTab().SetKeys(info.m_strKeys);
  for (const auto& panelInfo : info.m_arPanels) {
    if (CDovoRibbonPanel* panel = CreatePanel(category, *panelInfo)) ConstructPanel(*panel, *panelInfo);
  }
  for (const auto& elementInfo : info.m_arElements) {
    // These elements are listed by the category itself and not by a panel; the category owns them
    // without showing them in one.
    if (std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*elementInfo)) {
      category.AddHidden(std::move(element));
    }
  }
  // Set once all the panels are in place.
  category.SetCollapseOrder(info.m_arCollapseOrder);
}

void CDovoRibbonConstructor::ConstructCategoryMain(CDovoRibbonBar& bar, CDovoBaseRibbonInfo::XCategoryMain& info) {
  CDovoRibbonMainPanel* panel = CreateCategoryMain(bar, info);
  if (panel == nullptr) return;
  // Used without a null test: an override of CreateCategoryMain that returns a panel must also
  // leave the bar with a main category.
  CDovoRibbonCategory* category = bar.GetMainCategory();
  info.m_SmallImages.m_Image.CopyTo(category->GetSmallImages());
  info.m_LargeImages.m_Image.CopyTo(category->GetLargeImages());
  if (info.m_bSearchEnable) {
    panel->EnableCommandSearch(TRUE, info.m_strSearchLabel, info.m_strSearchKeys, info.m_nSearchWidth, FALSE);
  }
  for (const auto& elementInfo : info.m_arElements) {
    std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*elementInfo);
    if (element == nullptr) continue;
    // The element's name decides the place: a Button_Main_Panel goes to the bottom of the panel,
    // and everything else goes into its ordinary list of commands.
    if (elementInfo->GetElementName() == L"Button_Main_Panel") {
      panel->AddToBottom(std::move(element));
    } else {
      panel->Add(std::move(element));
    }
  }
  // Added after the commands, and only when the description asks for it.
  if (info.m_bRecentListEnable) {
    panel->AddRecentFilesList(info.m_strRecentListLabel, info.m_nRecentListWidth, info.m_bRecentListShowPins);
  }
}

// Fills the backstage view much as ConstructCategoryMain fills the main panel, but with small
// images alone and without a search box or recent files.
void CDovoRibbonConstructor::ConstructCategoryBackstage(CDovoRibbonBar& bar,
                                                        CDovoBaseRibbonInfo::XCategoryBackstage& info) {
  CDovoRibbonBackstageViewPanel* panel = CreateCategoryBackstage(bar, info);
  if (panel == nullptr) return;
  info.m_SmallImages.m_Image.CopyTo(bar.GetBackstageCategory()->GetSmallImages());
  // The backstage view shows commands only.
  for (const auto& elementInfo : info.m_arElements) {
    // The name is tested before CreateElement, so nothing is built just to be thrown away.
    if (elementInfo->GetElementName() != L"Button_Command") continue;
    std::unique_ptr<CDovoBaseRibbonElement> element = CreateElement(*elementInfo);
    if (element == nullptr) continue;
    // The mode is set while the element is still held here, before the panel takes it over.
    element->SetCommandButtonMode();
    panel->Insert(std::move(element), -1);
  }
}
