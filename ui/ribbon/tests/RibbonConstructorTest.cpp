/*
 * Builds ribbon bars, status bars and single elements from tagged text descriptions and checks
 * what arrives in them. Description wraps the parts for the two bars in a document with a header,
 * which most tests pass to LoadFromBuffer on a new bar before reading its categories, panels and
 * elements back. CreateFrom takes a shorter way: it reads the tags of one element and has
 * CDovoRibbonConstructor make it, with no bar involved. Some tests also need resources of the test
 * program, such as the text RIBBON_TEXT and the image 310.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoEdits.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoRibbonConstructor.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonInfo.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonMainPanelButton.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonRecentFilesList.h"
#include "ui/ribbon/CDovoRibbonSearchBox.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// The descriptions below write these two IDs out as digits, so a change here needs the same change
// in the texts.
constexpr UINT kCopy = 57634;
constexpr UINT kPaste = 57637;

// The header is needed for a load to succeed, as the test with a headerless description shows. The
// stamp 7 is the number that GetCustomizationVersion returns after a load. A part left empty still
// gets its pair of tags.
CString Description(const CString& ribbonBar, const CString& statusBar = CString()) {
  return L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION><VERSION_STAMP>7</VERSION_STAMP></HEADER><RIBBON_BAR>" + ribbonBar +
         L"</RIBBON_BAR><STATUS_BAR>" + statusBar + L"</STATUS_BAR></DOVO_RIBBON>";
}

// For elements inside a list of ELEMENTS; CreateFrom takes the content without this wrapper.
CString Element(const CString& content) { return L"<ELEMENT>" + content + L"</ELEMENT>"; }

// One category whose two panels each have a button.
CString TwoPanels() {
  const CString button = Element(L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>57634</VALUE></ID><TEXT>Copy</TEXT>");
  const CString panel =
      L"<PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME><NAME>Clipboard</NAME><ELEMENTS>" + button + L"</ELEMENTS></PANEL>";
  // The same panel text goes in twice, so the two panels share their name and their button's ID
  // and only their position tells them apart.
  return L"<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home</NAME><PANELS>" + panel + panel +
         L"</PANELS></CATEGORY></CATEGORIES>";
}

// A description read into the bar's part only, as the bar's loads read it.
std::unique_ptr<CDovoBaseRibbonElement> CreateFrom(const CString& elementText) {
  // The constructor needs an info to work from; here it stays empty, so the element gets nothing
  // from bar-wide settings or images.
  CDovoRibbonInfo info;
  const std::unique_ptr<CDovoBaseInfo::XBase> read =
      CDovoBaseRibbonInfo::CreateBaseFromTag(CDovoTagManager(elementText));
  // A borrowed pointer into what read owns. The cast gives null both when nothing was read and
  // when the tags describe something other than an element, and the caller then gets null.
  auto* element = dynamic_cast<CDovoBaseRibbonInfo::XElement*>(read.get());
  if (element == nullptr) return nullptr;
  CDovoRibbonConstructor constructor(info);
  // The description read above is freed when this returns while the element lives on with the
  // caller, so the element must not keep pointers into it.
  return constructor.CreateElement(*element);
}

// Each description numbers its panels' collapsed buttons from -10, however
// many panels were made before it.
TEST(RibbonConstructor, EachBarBuiltNumbersItsPanelButtonsFromMinusTen) {
  CDovoRibbonBar first;
  CDovoRibbonBar second;
  // Both bars are alive together and are loaded one after the other. If the numbering ran on
  // between loads, the second bar's panels would start at -12.
  for (CDovoRibbonBar* bar : {&first, &second}) {
    ASSERT_TRUE(bar->LoadFromBuffer(Description(TwoPanels())));
    ASSERT_EQ(bar->GetCategoryCount(), 1);
    CDovoRibbonCategory* home = bar->GetCategory(0);
    ASSERT_EQ(home->GetPanelCount(), 2);
    // IDs are unsigned, so -10 comes back as 4294967286; the cast makes it comparable with the
    // negative number.
    EXPECT_EQ(static_cast<int>(home->GetPanel(0)->GetDefaultButton().GetID()), -10);
    EXPECT_EQ(static_cast<int>(home->GetPanel(1)->GetDefaultButton().GetID()), -11);
    ASSERT_EQ(home->GetPanel(0)->GetCount(), 1);
    EXPECT_EQ(home->GetPanel(0)->GetElement(0)->GetID(), kCopy);
    // The VERSION_STAMP that Description writes, not the VERSION of 1 beside it.
    EXPECT_EQ(bar->GetCustomizationVersion(), 7);
  }
}

// A label shows its text only; a button of the same items takes them all.
TEST(RibbonConstructor, ALabelTakesNoCommandTipOrKeys) {
  const struct {
    const wchar_t* name;
    BOOL takesThem;
  } cases[] = {{L"Label", FALSE}, {L"Button", TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<CDovoBaseRibbonElement> element =
        CreateFrom(CString(L"<ELEMENT_NAME>") + c.name +
                   L"</ELEMENT_NAME><ID><VALUE>57637</VALUE></ID><TEXT>Paste</TEXT><TOOLTIP>Paste it</TOOLTIP>"
                   L"<KEYS>V</KEYS>");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetText(), CString(L"Paste"));
    // The text names 57637 for both elements; the label passes it over and keeps 0.
    EXPECT_EQ(element->GetID(), c.takesThem ? kPaste : 0u);
    EXPECT_EQ(element->GetToolTipText(), CString(c.takesThem ? L"Paste it" : L""));
    EXPECT_EQ(element->GetKeys(), CString(c.takesThem ? L"V" : L""));
  }
}

// A spin edit without a value shows its minimum; a search edit gets no spin
// buttons; an edit's own value wins.
TEST(RibbonConstructor, AnEditShowsItsValueOrTheSpinMinimum) {
  // The rows share a minimum of 5. It is shown in the first, gives way to the value 12 in the
  // second and is unused in the third, where search mode takes the spin buttons away and the text
  // stays empty.
  const struct {
    const wchar_t* items;
    const wchar_t* shown;
    BOOL spins;
  } cases[] = {
      {L"<SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MIN>5</MIN><MAX>50</MAX>", L"5", TRUE},
      {L"<SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MIN>5</MIN><MAX>50</MAX><VALUE>12</VALUE>", L"12", TRUE},
      {L"<SPIN_BUTTONS>TRUE</SPIN_BUTTONS><MIN>5</MIN><SEARCH_MODE>TRUE</SEARCH_MODE>", L"", FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    const std::unique_ptr<CDovoBaseRibbonElement> element =
        CreateFrom(CString(L"<ELEMENT_NAME>Edit</ELEMENT_NAME><ID><VALUE>300</VALUE></ID>") + c.items);
    // The cast of a null element is null too, so the one ASSERT below covers both an element that
    // was not made and one of another type.
    auto* edit = dynamic_cast<CDovoRibbonEdit*>(element.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditText(), CString(c.shown));
    EXPECT_EQ(edit->HasSpinButtons(), c.spins);
  }
}

// The backstage view holds commands only, each shown as a backstage command.
TEST(RibbonConstructor, OnlyCommandsReachTheBackstage) {
  // The two elements differ in kind: a Button_Command with ID 57634 and a plain Button with 57637.
  const CString backstage =
      L"<CATEGORY_BACKSTAGE><ELEMENT_NAME>Category_Backstage</ELEMENT_NAME><NAME>File</NAME><ELEMENTS>" +
      Element(L"<ELEMENT_NAME>Button_Command</ELEMENT_NAME><ID><VALUE>57634</VALUE></ID><TEXT>Copy</TEXT>") +
      Element(L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>57637</VALUE></ID><TEXT>Paste</TEXT>") +
      L"</ELEMENTS></CATEGORY_BACKSTAGE>";
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description(backstage)));
  ASSERT_NE(bar.GetBackstageCategory(), nullptr);
  // The description lists the elements straight under the category, with no panel around them; the
  // load makes one panel to hold them.
  ASSERT_EQ(bar.GetBackstageCategory()->GetPanelCount(), 1);
  CDovoRibbonPanel* panel = bar.GetBackstageCategory()->GetPanel(0);
  // Two elements were described and one arrives: the plain Button is left out, not turned into a
  // command.
  ASSERT_EQ(panel->GetCount(), 1);
  EXPECT_EQ(panel->GetElement(0)->GetID(), kCopy);
  EXPECT_TRUE(panel->GetElement(0)->IsCommandButtonMode());
}

// Where the quick access toolbar sits changes only with commands for it.
TEST(RibbonConstructor, TheToolbarPlaceComesOnlyWithItsCommands) {
  // The first item has no VISIBLE tag and counts as visible; the second is hidden explicitly.
  const CString items =
      L"<ITEMS><ITEM><ID><VALUE>57634</VALUE></ID></ITEM>"
      L"<ITEM><ID><VALUE>57637</VALUE></ID><VISIBLE>FALSE</VISIBLE></ITEM></ITEMS>";
  const struct {
    const char* what;
    CString qat;
    BOOL onTop;
    int defaults;
  } cases[] = {{"no commands", L"", FALSE, 0}, {"two commands", items, TRUE, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar bar;
    // QAT_TOP is TRUE in both descriptions, so the bar starts from FALSE to show whether the load
    // took it over.
    bar.SetQuickAccessToolbarOnTop(FALSE);
    ASSERT_TRUE(bar.LoadFromBuffer(Description(
        L"<QAT_ELEMENTS><ELEMENT_NAME>QAT</ELEMENT_NAME><QAT_TOP>TRUE</QAT_TOP>" + c.qat + L"</QAT_ELEMENTS>")));
    EXPECT_EQ(bar.IsQuickAccessToolbarOnTop(), c.onTop);
    CDovoRibbonQATDefaults& defaults = bar.GetQuickAccessToolbar().GetDefaults();
    ASSERT_EQ(defaults.GetCount(), c.defaults);
    // Without defaults there is no command 1 to ask about.
    if (c.defaults == 0) continue;
    // A hidden command still takes its place among the defaults, at index 1.
    EXPECT_EQ(defaults.GetCommand(1), kPaste);
    EXPECT_FALSE(defaults.IsVisible(1));
    // The hidden command is left out here, so defaults of 57634 and 57637 give a list of 57634
    // alone.
    EXPECT_EQ(bar.GetQuickAccessToolbar().GetDefaultCommands(), (std::vector<UINT>{kCopy}));
  }
}

// A text that is no description leaves the bar as it was; a description of
// defaults only switches the bar's tips on and its prompt off.
TEST(RibbonConstructor, OnlyAReadableDescriptionChangesTheBar) {
  const struct {
    const char* what;
    CString text;
    BOOL loaded;
  } cases[] = {{"not a description", L"<OTHER>text</OTHER>", FALSE},
               {"a description without a header", L"<DOVO_RIBBON><RIBBON_BAR></RIBBON_BAR></DOVO_RIBBON>", FALSE},
               {"a description of defaults", Description(L""), TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar bar;
    // Each setting is put to the opposite of what a successful load leaves. That way every check
    // below tells a bar that was loaded from one that was left alone.
    bar.EnableToolTips(FALSE, FALSE);
    bar.EnableKeyTips(FALSE);
    bar.EnablePrintPreview(FALSE);
    bar.SetBackstageMode(TRUE);
    bar.SetTooltipPrompt(TRUE, L"Press F1");
    EXPECT_EQ(bar.LoadFromBuffer(c.text), c.loaded);
    EXPECT_EQ(bar.IsToolTipEnabled(), c.loaded);
    EXPECT_EQ(bar.IsToolTipDescrEnabled(), c.loaded);
    EXPECT_EQ(bar.IsKeyTipsEnabled(), c.loaded);
    EXPECT_EQ(bar.IsPrintPreviewEnabled(), c.loaded);
    EXPECT_EQ(bar.IsBackstageMode(), !c.loaded);
    EXPECT_EQ(bar.IsTooltipPromptEnabled(), !c.loaded);
    EXPECT_EQ(bar.GetTooltipPrompt(), CString(c.loaded ? L"" : L"Press F1"));
    // Holds for the loaded case too, since its description has an empty ribbon bar part.
    EXPECT_EQ(bar.GetCategoryCount(), 0);
    EXPECT_EQ(bar.GetQuickAccessToolbar().GetCustomizeButton(), nullptr);
  }
  CDovoRibbonBar bar;
  // A null text is refused like an unreadable one.
  EXPECT_FALSE(bar.LoadFromBuffer(nullptr));

  // A built bar keeps what it holds.
  CDovoRibbonBar built;
  ASSERT_TRUE(built.LoadFromBuffer(Description(TwoPanels())));
  // The text has no header and is refused. The category and panels counted below are still those
  // of the first load, so a load must not clear the bar before it knows the text can be used.
  EXPECT_FALSE(built.LoadFromBuffer(L"<DOVO_RIBBON><RIBBON_BAR></RIBBON_BAR></DOVO_RIBBON>"));
  ASSERT_EQ(built.GetCategoryCount(), 1);
  EXPECT_EQ(built.GetCategory(0)->GetName(), CString(L"Home"));
  EXPECT_EQ(built.GetCategory(0)->GetPanelCount(), 2);
}

// The status bar's main area draws its own separators; its extended area
// takes the separator element itself. The ribbon bar's part is not read.
TEST(RibbonConstructor, TheStatusBarTakesItsElementsAndSeparators) {
  const CString pane = Element(
      L"<ELEMENT_NAME>StatusPane</ELEMENT_NAME><ID><VALUE>200</VALUE></ID><TEXT>Ready</TEXT>"
      L"<LABEL>State</LABEL>");
  const CString hiddenPane = Element(
      L"<ELEMENT_NAME>StatusPane</ELEMENT_NAME><ID><VALUE>201</VALUE></ID><LABEL>Count</LABEL><VISIBLE>FALSE</"
      L"VISIBLE>");
  // A horizontal line, which only the element itself keeps.
  const CString separator = Element(L"<ELEMENT_NAME>Separator</ELEMENT_NAME><HORIZ>TRUE</HORIZ>");
  // One separator text serves both areas. It asks for a horizontal line, so IsHorizontal tells
  // whether an area holds that very element, TRUE, or a separator of its own, FALSE.
  const CString status = L"<ELEMENT_NAME>StatusBar</ELEMENT_NAME><ELEMENTS>" + pane + separator + hiddenPane +
                         L"</ELEMENTS><ELEMENTS_EXTENDED>" + separator + pane + L"</ELEMENTS_EXTENDED>";
  CDovoRibbonStatusBar bar;
  // The description carries two ribbon panels as well, so the category count of 0 shows that the
  // status bar passed them over.
  ASSERT_TRUE(bar.LoadFromBuffer(Description(TwoPanels(), status)));
  EXPECT_EQ(bar.GetCategoryCount(), 0);
  // The pane 200, the separator and the pane 201: a hidden pane is counted like a shown one.
  ASSERT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetElement(0)->GetID(), 200u);
  EXPECT_EQ(bar.GetElement(0)->GetText(), CString(L"Ready"));
  auto* ownSeparator = dynamic_cast<CDovoRibbonSeparator*>(bar.GetElement(1));
  ASSERT_NE(ownSeparator, nullptr);
  // The area took the place of the separator from the description but not its direction.
  EXPECT_FALSE(ownSeparator->IsHorizontal());
  EXPECT_EQ(bar.GetElement(2)->GetID(), 201u);
  EXPECT_FALSE(bar.GetElement(2)->IsVisible());
  ASSERT_EQ(bar.GetExCount(), 2);
  auto* elementSeparator = dynamic_cast<CDovoRibbonSeparator*>(bar.GetExElement(0));
  ASSERT_NE(elementSeparator, nullptr);
  EXPECT_TRUE(elementSeparator->IsHorizontal());
  EXPECT_EQ(bar.GetExElement(1)->GetID(), 200u);
  // Refused for want of a header; the counts of 3 and 2 below are those of the earlier load.
  EXPECT_FALSE(bar.LoadFromBuffer(L"<DOVO_RIBBON><STATUS_BAR></STATUS_BAR></DOVO_RIBBON>"));
  EXPECT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetExCount(), 2);

  CDovoRibbonStatusBar untouched;
  EXPECT_FALSE(untouched.LoadFromBuffer(L"<OTHER>text</OTHER>"));
  EXPECT_EQ(untouched.GetCount(), 0);
}

// A backstage command has no menu: its sub-items are dropped, and in menu
// mode it shows no small image.
TEST(RibbonConstructor, ACommandButtonTakesNoSubItems) {
  const CString subItem =
      L"<ELEMENTS>" + Element(L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>5</VALUE></ID>") + L"</ELEMENTS>";
  // Every row has the small image 3 and one sub-item. Menu mode turns the command's image index
  // into -1, for no image. The plain Button keeps the sub-item, which shows that the text itself
  // is readable and that the command's kind is what drops it.
  const struct {
    const wchar_t* name;
    const wchar_t* items;
    int smallImage;
    BOOL subItems;
  } cases[] = {{L"Button_Command", L"", 3, FALSE},
               {L"Button_Command", L"<MENU_MODE>TRUE</MENU_MODE>", -1, FALSE},
               {L"Button", L"", 3, TRUE}};
  for (const auto& c : cases) {
    // The name and the extra items are joined because two rows have the same name.
    SCOPED_TRACE(testing::Message() << CStringA(c.name).GetString() << CStringA(c.items).GetString());
    const std::unique_ptr<CDovoBaseRibbonElement> element = CreateFrom(
        CString(L"<ELEMENT_NAME>") + c.name + L"</ELEMENT_NAME><INDEX_SMALL>3</INDEX_SMALL>" + c.items + subItem);
    auto* button = dynamic_cast<CDovoRibbonButton*>(element.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetImageIndex(FALSE), c.smallImage);
    EXPECT_EQ(button->HasSubItems(), c.subItems);
  }
}

// A combo box that is a calculator lists nothing and does not search.
TEST(RibbonConstructor, ACalculatorComboBoxIgnoresItsItems) {
  // Both rows describe the items 10 and 12 and ask for search mode. The calculator tag alone takes
  // the count from 2 to 0 and turns the search off.
  const struct {
    const wchar_t* mode;
    BOOL calculator;
    int items;
  } cases[] = {{L"", FALSE, 2}, {L"<CALCULATOR_MODE>TRUE</CALCULATOR_MODE>", TRUE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    const std::unique_ptr<CDovoBaseRibbonElement> element =
        CreateFrom(CString(L"<ELEMENT_NAME>ComboBox</ELEMENT_NAME><ID><VALUE>400</VALUE></ID><EDIT_BOX>TRUE</EDIT_BOX>"
                           L"<ITEMS><ITEM>10</ITEM><ITEM>12</ITEM></ITEMS><SEARCH_MODE>TRUE</SEARCH_MODE>") +
                   c.mode);
    auto* combo = dynamic_cast<CDovoRibbonComboBox*>(element.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->IsCalculatorEnabled(), c.calculator);
    EXPECT_EQ(combo->GetCount(), c.items);
    // Search mode is asked for in both rows, so its result is simply the opposite of the
    // calculator's.
    EXPECT_EQ(combo->IsSearchMode(), !c.calculator);
  }
}

// The bar's strip gives the collapsed panels their icons and a tab element
// its own icon, which it then draws instead of a strip image.
TEST(RibbonConstructor, TheBarsStripGivesPanelAndTabElementIcons) {
  // The strip is the image resource 310, which holds two images. The first button asks for index
  // 1, the second of them as indexes start at 0; the other button names no index and so gets no
  // icon.
  const CString tabs = L"<IMAGE><VALUE>310</VALUE></IMAGE><TAB_ELEMENTS><ELEMENT_NAME>Group</ELEMENT_NAME><ELEMENTS>" +
                       Element(
                           L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>57670</VALUE></ID>"
                           L"<INDEX_SMALL>1</INDEX_SMALL>") +
                       Element(L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>57671</VALUE></ID>") +
                       L"</ELEMENTS></TAB_ELEMENTS>";
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description(tabs)));
  EXPECT_EQ(bar.GetPanelImages().GetCount(), 2);
  ASSERT_EQ(bar.GetTabElements().GetCount(), 2);
  auto* withIcon = dynamic_cast<CDovoRibbonButton*>(bar.GetTabElements().GetButton(0));
  auto* without = dynamic_cast<CDovoRibbonButton*>(bar.GetTabElements().GetButton(1));
  ASSERT_NE(withIcon, nullptr);
  ASSERT_NE(without, nullptr);
  // Taken before the index is checked, because the two belong together: a button that has its own
  // icon no longer points into a strip.
  const HICON icon = withIcon->GetIcon(TRUE);
  EXPECT_NE(icon, nullptr);
  // The EXPECT above does not end the test, so the handle is checked again before it is destroyed.
  if (icon != nullptr) ::DestroyIcon(icon);
  // The text gave index 1; -1 shows that the icon has replaced it.
  EXPECT_EQ(withIcon->GetImageIndex(FALSE), -1);
  EXPECT_EQ(without->GetIcon(TRUE), nullptr);
}

// The bars read their own parts of a description in the program's
// resources; a resource of another type or text of no description is no load.
TEST(RibbonConstructor, TheBarsLoadTheirPartsFromResources) {
  // The lambdas capture nothing and so convert to plain function pointers, which lets one table
  // hold calls of different loaders and of LoadFromXML with a name or a number. RIBBON_TEXT
  // appears twice on purpose: it is found by LoadFromXML, but not by LoadFromDesignerXML, which
  // looks under another resource type.
  const struct {
    const char* what;
    BOOL (*load)(CDovoRibbonBar&);
    BOOL loaded;
  } cases[] = {
      {"by name", [](CDovoRibbonBar& bar) { return bar.LoadFromXML(L"RIBBON_TEXT"); }, TRUE},
      {"by number", [](CDovoRibbonBar& bar) { return bar.LoadFromXML(320u); }, TRUE},
      {"from the designer's type", [](CDovoRibbonBar& bar) { return bar.LoadFromDesignerXML(L"DESIGNER_TEXT"); }, TRUE},
      {"of the other type", [](CDovoRibbonBar& bar) { return bar.LoadFromDesignerXML(L"RIBBON_TEXT"); }, FALSE},
      {"of no description", [](CDovoRibbonBar& bar) { return bar.LoadFromXML(L"UTF8_TEXT"); }, FALSE},
      {"missing", [](CDovoRibbonBar& bar) { return bar.LoadFromXML(L"NO_SUCH_TEXT"); }, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar bar;
    EXPECT_EQ(c.load(bar), c.loaded);
    EXPECT_EQ(bar.GetCategoryCount(), c.loaded ? 1 : 0);
    // The count is tested again because the EXPECT before it does not stop the test, and category
    // 0 may only be asked for when there is one.
    if (c.loaded && bar.GetCategoryCount() == 1) {
      EXPECT_EQ(bar.GetCategory(0)->GetName(), CString(L"Home"));
    }
  }
  CDovoRibbonStatusBar statusBar;
  // The same resource that gives a ribbon bar its Home category holds a status bar part with one
  // element, so each bar picks its own part out of one text.
  ASSERT_TRUE(statusBar.LoadFromXML(L"RIBBON_TEXT"));
  EXPECT_EQ(statusBar.GetCategoryCount(), 0);
  ASSERT_EQ(statusBar.GetCount(), 1);
  EXPECT_EQ(statusBar.GetElement(0)->GetText(), CString(L"Ready"));
}

// A colour button takes its colour, its two extra items, its box size and
// its row width; an automatic item without a tip shows its label as one.
TEST(RibbonConstructor, AColourButtonTakesItsItemsAndBoxes) {
  // The two extra items differ on purpose: the automatic one has a label and a colour but no tip,
  // the other one a label and a tip of its own.
  const auto element = CreateFrom(
      L"<ELEMENT_NAME>Button_Color</ELEMENT_NAME><ID><VALUE>33100</VALUE></ID><TEXT>Font Color</TEXT>"
      L"<COLOR>255, 0, 0</COLOR><SIZE_ICON>18, 18</SIZE_ICON><ICONS_IN_ROW>8</ICONS_IN_ROW>"
      L"<AUTOMATIC_BTN><LABEL>&amp;Automatic</LABEL><COLOR>0, 0, 255</COLOR></AUTOMATIC_BTN>"
      L"<OTHER_BTN><LABEL>More Colors...</LABEL><TOOLTIP>Other colours</TOOLTIP></OTHER_BTN>");
  auto* colour = dynamic_cast<CDovoRibbonColorButton*>(element.get());
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->GetID(), 33100u);
  EXPECT_EQ(colour->GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(colour->GetAutomaticColor(), RGB(0, 0, 255));
  // The label is written &amp;amp;Automatic, which reads as an ampersand before Automatic. The
  // ampersand only marks the access key and is dropped from the tip.
  EXPECT_STREQ(colour->GetAutomaticToolTip().GetString(), L"Automatic");
  // The item's own tip wins over its label, More Colors...
  EXPECT_STREQ(colour->GetOtherToolTip().GetString(), L"Other colours");
  EXPECT_EQ(colour->GetIconsInRow(), 8);
  // The size is written here as the pair 18, 18; the gallery test below uses WIDTH and HEIGHT tags
  // for the same item.
  EXPECT_EQ(colour->GetColorBoxSize(), CSize(18, 18));
}

}  // namespace

// The application menu takes its commands, the bottom-row buttons after
// them, the recent files at the right and the search box.
TEST(RibbonConstructor, TheApplicationMenuTakesItsBottomRowRecentFilesAndSearch) {
  // New is an ordinary Button and Exit a Button_Main_Panel; that kind decides which of them goes
  // to the bottom row.
  const CString menu =
      L"<CATEGORY_MAIN><ELEMENT_NAME>Category_Main</ELEMENT_NAME><NAME>File</NAME><ELEMENTS>" +
      Element(L"<ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>57600</VALUE></ID><TEXT>New</TEXT>") +
      Element(L"<ELEMENT_NAME>Button_Main_Panel</ELEMENT_NAME><ID><VALUE>57665</VALUE></ID><TEXT>Exit</TEXT>") +
      L"</ELEMENTS><RECENT_FILE_LIST><ENABLE>TRUE</ENABLE><LABEL>Recent Documents</LABEL><WIDTH>250</WIDTH>"
      L"</RECENT_FILE_LIST><SEARCH_COMMAND><ENABLE>TRUE</ENABLE><LABEL>Search</LABEL><KEYS>S</KEYS>"
      L"<WIDTH>120</WIDTH></SEARCH_COMMAND></CATEGORY_MAIN>";
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description(menu)));
  ASSERT_NE(bar.GetMainCategory(), nullptr);
  ASSERT_EQ(bar.GetMainCategory()->GetPanelCount(), 1);
  auto* panel = dynamic_cast<CDovoRibbonMainPanel*>(bar.GetMainCategory()->GetPanel(0));
  ASSERT_NE(panel, nullptr);
  // New alone: neither Exit nor the search box counts as a command.
  EXPECT_EQ(panel->GetCommandCount(), 1);
  ASSERT_EQ(panel->GetBottomCount(), 2) << "the search box and Exit";
  // Exit is the last element of the whole panel, since the bottom row follows the commands. The
  // ASSERT on the bottom count comes first, so the panel is known to have elements and the index
  // cannot be -1.
  CDovoBaseRibbonElement* exit = panel->GetElement(panel->GetCount() - 1);
  EXPECT_NE(dynamic_cast<CDovoRibbonMainPanelButton*>(exit), nullptr);
  EXPECT_EQ(exit->GetID(), 57665u);
  EXPECT_EQ(exit->GetText(), CString(L"Exit"));
  // The recent files are reached as the panel's right element, not through the counts of commands
  // or bottom buttons.
  auto* recent = dynamic_cast<CDovoRibbonRecentFilesList*>(panel->GetRightElement());
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->GetText(), CString(L"Recent Documents"));
  ASSERT_NE(panel->GetSearchBox(), nullptr);
}

// A gallery's groups stand as captions before their icons.
TEST(RibbonConstructor, AGalleryKeepsItsGroups) {
  // The strip 310 gives two icons of 16 x 16, and each group claims one of them, so none is left
  // over outside the groups.
  const CString gallery =
      L"<ELEMENT_NAME>Button_Palette</ELEMENT_NAME><ID><VALUE>33200</VALUE></ID><TEXT>Styles</TEXT>"
      L"<SIZE_ICON><WIDTH>16</WIDTH><HEIGHT>16</HEIGHT></SIZE_ICON><IMAGE><VALUE>310</VALUE></IMAGE>"
      L"<GROUPS><GROUP><NAME>Recent</NAME><ITEMS>1</ITEMS></GROUP><GROUP><NAME>All</NAME><ITEMS>1</ITEMS></GROUP>"
      L"</GROUPS>";
  const CString category =
      L"<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home</NAME><PANELS><PANEL>"
      L"<ELEMENT_NAME>Panel</ELEMENT_NAME><NAME>Styles</NAME><ELEMENTS>" +
      Element(gallery) + L"</ELEMENTS></PANEL></PANELS></CATEGORY></CATEGORIES>";
  CDovoRibbonBar bar;
  ASSERT_TRUE(bar.LoadFromBuffer(Description(category)));
  ASSERT_EQ(bar.GetCategoryCount(), 1);
  ASSERT_EQ(bar.GetCategory(0)->GetPanel(0)->GetCount(), 1);
  auto* palette = dynamic_cast<CDovoRibbonPaletteButton*>(bar.GetCategory(0)->GetPanel(0)->GetElement(0));
  ASSERT_NE(palette, nullptr);
  std::vector<CString> texts;
  // GetIcons returns more than the images: captions, icons and the gallery's side buttons stand in
  // one list, in the order they are kept.
  for (CDovoBaseRibbonElement* icon : palette->GetIcons()) texts.push_back(icon->GetText());
  ASSERT_EQ(texts.size(), 2u + 2u + 3u) << "two captions, two icons, three side buttons";
  // Each caption stands before its group's icon: caption 0, icon 1, caption 2, icon 3, then the
  // side buttons. A caption's text is the group's name with three spaces in front.
  EXPECT_EQ(texts[0], CString(L"   Recent"));
  EXPECT_EQ(texts[2], CString(L"   All"));
}
