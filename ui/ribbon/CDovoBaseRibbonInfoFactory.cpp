/*
 * Makes empty description objects from their type names, through two fixed tables that map a name
 * to a small maker function. One table holds the element kinds and the other the containers;
 * CreateBaseFromName tries the containers first and then falls back to the elements.
 * CreateBaseFromTag gives that function to XBase, so the type named in a text picks the class to
 * build. A new kind must be entered in one of the tables before text can produce it.
 */
#include <map>

#include "ui/ribbon/CDovoBaseRibbonInfo.h"
#include "ui/ribbon/CDovoBaseRibbonInfoBars.h"
#include "ui/ribbon/CDovoBaseRibbonInfoButtons.h"
#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"
#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"
#include "ui/ribbon/CDovoBaseRibbonInfoPalettes.h"
#include "ui/ribbon/CDovoBaseRibbonInfoValues.h"

namespace {

using Element = CDovoBaseRibbonInfo::XElement;

// Gives every kind the same signature, so that pointers to these functions fit into one table. The
// new object has the defaults of its constructor.
template <typename Kind>
std::unique_ptr<Element> Make() {
  return std::make_unique<Kind>();
}

using Maker = std::unique_ptr<Element> (*)();

// Type names compare exactly; two older names make the kinds that took
// their place and are written back under the new names.
const std::map<CString, Maker>& ElementKinds() {
  // Built on the first call and kept for the rest of the run. A key should equal the name the
  // class passes to its base constructor, or an element written out would not be found again on
  // reading.
  static const std::map<CString, Maker> kinds = {
      {L"Button", Make<CDovoBaseRibbonInfo::XElementButton>},
      {L"Button_Check", Make<CDovoBaseRibbonInfo::XElementButtonCheck>},
      {L"Button_Radio", Make<CDovoBaseRibbonInfo::XElementButtonRadio>},
      {L"Button_Color", Make<CDovoBaseRibbonInfo::XElementButtonColor>},
      {L"Button_Undo", Make<CDovoBaseRibbonInfo::XElementButtonUndo>},
      {L"Button_Palette", Make<CDovoBaseRibbonInfo::XElementButtonPalette>},
      {L"Button_Gallery", Make<CDovoBaseRibbonInfo::XElementButtonPalette>},
      {L"Button_Hyperlink", Make<CDovoBaseRibbonInfo::XElementButtonHyperlink>},
      {L"Button_LinkCtrl", Make<CDovoBaseRibbonInfo::XElementButtonHyperlink>},
      {L"Button_Main", Make<CDovoBaseRibbonInfo::XElementButtonMain>},
      {L"Button_Main_Panel", Make<CDovoBaseRibbonInfo::XElementButtonMainPanel>},
      {L"Button_Command", Make<CDovoBaseRibbonInfo::XElementButtonCommand>},
      {L"Button_Launch", Make<CDovoBaseRibbonInfo::XElementButtonLaunch>},
      {L"Label", Make<CDovoBaseRibbonInfo::XElementLabel>},
      {L"Edit", Make<CDovoBaseRibbonInfo::XElementEdit>},
      {L"ComboBox", Make<CDovoBaseRibbonInfo::XElementComboBox>},
      {L"ComboBox_Font", Make<CDovoBaseRibbonInfo::XElementFontComboBox>},
      {L"Slider", Make<CDovoBaseRibbonInfo::XElementSlider>},
      {L"Progress", Make<CDovoBaseRibbonInfo::XElementProgressBar>},
      {L"Separator", Make<CDovoBaseRibbonInfo::XElementSeparator>},
      {L"Group", Make<CDovoBaseRibbonInfo::XElementGroup>},
      {L"StatusPane", Make<CDovoBaseRibbonInfo::XElementStatusPane>},
  };
  return kinds;
}

}  // namespace

std::unique_ptr<CDovoBaseRibbonInfo::XElement> CDovoBaseRibbonInfo::XElement::CreateFromName(
    const CString& strElementName) {
  const auto& kinds = ElementKinds();
  const auto kind = kinds.find(strElementName);
  // A maker runs only for a name in the table. Callers have to expect null, as names come from the
  // text being read.
  return kind != kinds.end() ? kind->second() : nullptr;
}

namespace {

// Make cannot serve here: it returns a pointer to XElement, which the containers do not derive
// from. Function pointers with different return types do not convert to each other, hence the
// second maker type.
template <typename Kind>
std::unique_ptr<CDovoBaseInfo::XBase> MakeContainer() {
  return std::make_unique<Kind>();
}

using ContainerMaker = std::unique_ptr<CDovoBaseInfo::XBase> (*)();

// No name here also occurs among the element kinds, so the order of the two lookups does not
// affect the result. "Category" and "Category_Main" are separate entries, because the whole name
// must match.
const std::map<CString, ContainerMaker>& ContainerKinds() {
  static const std::map<CString, ContainerMaker> kinds = {
      {L"Panel", MakeContainer<CDovoBaseRibbonInfo::XPanel>},
      {L"Category_Main", MakeContainer<CDovoBaseRibbonInfo::XCategoryMain>},
      {L"Category_Backstage", MakeContainer<CDovoBaseRibbonInfo::XCategoryBackstage>},
      {L"Category", MakeContainer<CDovoBaseRibbonInfo::XCategory>},
      {L"RibbonBar", MakeContainer<CDovoBaseRibbonInfo::XRibbonBar>},
      {L"StatusBar", MakeContainer<CDovoBaseRibbonInfo::XStatusBar>},
      {L"QAT", MakeContainer<CDovoBaseRibbonInfo::XQAT>},
      {L"Context", MakeContainer<CDovoBaseRibbonInfo::XContext>},
  };
  return kinds;
}

}  // namespace

std::unique_ptr<CDovoBaseInfo::XBase> CDovoBaseRibbonInfo::CreateBaseFromName(const CString& strElementName) {
  const auto& kinds = ContainerKinds();
  const auto kind = kinds.find(strElementName);
  if (kind != kinds.end()) return kind->second();
  // The element pointer converts to one of the common base and takes ownership along. A name in
  // neither table ends as null.
  return XElement::CreateFromName(strElementName);
}

// Passes CreateBaseFromName as the maker, so the text may describe a container as well as a single
// element.
std::unique_ptr<CDovoBaseInfo::XBase> CDovoBaseRibbonInfo::CreateBaseFromTag(const CDovoTagManager& text) {
  return XBase::CreateFromTag(text, CreateBaseFromName);
}
