/*
 * Checks how a ribbon button owns, replaces, searches, copies and lists the items of its menu,
 * including items nested one level deeper. PasteMenu supplies a two-level tree for several of the
 * tests, and its flags show when an element has been deleted. Calls go to the outer button, which
 * has to pass them down through its sub-menu. The last test covers command-button mode, where the
 * first sub-item is a page and not a menu.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

// An element that tells when it is deleted.
class WatchedElement : public PlainElement {
 public:
  // The flag is written through the pointer in the destructor, so it has to be storage that is
  // still there when the element goes.
  WatchedElement(UINT nID, LPCTSTR lpszText, BOOL* deleted) : PlainElement(nID, lpszText), m_deleted(deleted) {}
  ~WatchedElement() override { *m_deleted = TRUE; }

 private:
  BOOL* m_deleted;
};

// Paste, with Paste special and a More menu that holds Paste as text.
struct PasteMenu {
  // The elements are moved in, so the outer button owns special and More, and More owns the text
  // item. The tooltip differs from the item's text so that the list box test can tell which of the
  // two is shown.
  PasteMenu() : button(0x9501, L"Paste") {
    button.AddSubItem(std::make_unique<WatchedElement>(0x9502, L"Paste special", &specialDeleted));
    auto more = std::make_unique<CDovoRibbonButton>(0x9503, L"More");
    more->AddSubItem(std::make_unique<WatchedElement>(0x9504, L"Paste as text", &asTextDeleted));
    button.AddSubItem(std::move(more));
    button.GetSubItem(0)->SetToolTipText(L"Paste with options");
  }
  CDovoRibbonButton button;
  BOOL specialDeleted = FALSE;
  BOOL asTextDeleted = FALSE;
};

TEST(RibbonButtonSubItemsTest, ASubItemIsReplacedAtAnyDepthByAnElementThatCopiesIt) {
  // ownText is what the replacement has before the call. A whole copy overwrites it; otherwise it
  // stays, unless it is empty and takes the replaced item's text. 0x9504 sits inside More, so it
  // is reached only by going down a level.
  const struct {
    const char* name;
    UINT id;
    BOOL copyAll;
    LPCTSTR ownText;
    LPCTSTR expectedText;
  } cases[] = {
      {"a whole copy", 0x9502, TRUE, L"Mine", L"Paste special"},
      {"only what it lacks", 0x9502, FALSE, L"Mine", L"Mine"},
      {"only what it lacks, without text", 0x9502, FALSE, L"", L"Paste special"},
      {"one level down", 0x9504, FALSE, L"", L"Paste as text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PasteMenu menu;
    // Passed as a raw pointer and not deleted here: after a successful call the menu owns it. Its
    // id starts at 0, so finding it by c.id shows that it took over the id.
    auto* replacement = new PlainElement(0, c.ownText);
    EXPECT_TRUE(menu.button.ReplaceSubitemByID(c.id, replacement, c.copyAll));
    EXPECT_EQ(replacement, menu.button.FindByID(c.id));
    EXPECT_EQ(CString(c.expectedText), replacement->GetText());
    // Exactly one flag is set, that of the replaced item; the other item has to survive.
    EXPECT_EQ(c.id == 0x9502, menu.specialDeleted);
    EXPECT_EQ(c.id == 0x9504, menu.asTextDeleted);
  }

  PasteMenu menu;
  // A replacement on the stack, because a failed call must neither keep nor delete it.
  PlainElement unused(0, L"Mine");
  EXPECT_FALSE(menu.button.ReplaceSubitemByID(0x9599, &unused, TRUE));
  EXPECT_FALSE(menu.specialDeleted || menu.asTextDeleted);
}

TEST(RibbonButtonSubItemsTest, ACopyOfWhatIsMissingKeepsNoIconsAndTakesImagesOnlyWhenItHasNone) {
  // Images are taken as a pair or not at all. With a small index of 1 the target keeps its missing
  // large image at -1 instead of taking the source's 5.
  const struct {
    const char* name;
    int small;
    int large;
    int expectedSmall;
    int expectedLarge;
  } cases[] = {
      {"without images", -1, -1, 4, 5},
      {"with a small image", 1, -1, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton source(0x9511, L"Source", 4, 5);
    // The target starts with icons of its own, so the null icons after the call show that the copy
    // drops them.
    CDovoRibbonButton target(0, L"", ribbontest::MakeIcon(32, RGB(0, 0, 0)), FALSE,
                             ribbontest::MakeIcon(16, RGB(0, 0, 0)), TRUE);
    target.SetImageIndex(c.small, FALSE);
    target.SetImageIndex(c.large, TRUE);
    target.CopyMissingFrom(source);
    EXPECT_EQ(nullptr, target.GetIcon(TRUE));
    EXPECT_EQ(nullptr, target.GetIcon(FALSE));
    EXPECT_EQ(c.expectedSmall, target.GetImageIndex(FALSE));
    EXPECT_EQ(c.expectedLarge, target.GetImageIndex(TRUE));
    EXPECT_EQ(0x9511u, target.GetID());
    EXPECT_EQ(CString(L"Source"), target.GetText());
  }
}

TEST(RibbonButtonSubItemsTest, SearchesFindTheSubItemsAfterTheButton) {
  PasteMenu menu;
  CDovoBaseRibbonElement* special = menu.button.GetSubItem(0);
  auto* more = static_cast<CDovoRibbonButton*>(menu.button.GetSubItem(1));
  CDovoBaseRibbonElement* asText = more->GetSubItem(0);
  asText->SetData(77);

  EXPECT_EQ(special, menu.button.FindByID(0x9502));
  EXPECT_EQ(asText, menu.button.FindByID(0x9504));
  EXPECT_EQ(asText, menu.button.FindByIDNonCustom(0x9504));
  EXPECT_EQ(asText, menu.button.FindByData(77));

  std::vector<CDovoBaseRibbonElement*> all;
  menu.button.GetElements(all);
  // A button comes before its sub-items, and More is followed by its own content before the search
  // goes on.
  EXPECT_EQ((std::vector<CDovoBaseRibbonElement*>{&menu.button, special, more, asText}), all);

  std::vector<CDovoBaseRibbonElement*> named;
  // The lower-case name finds "Paste", "Paste special" and "Paste as text", so case is ignored,
  // and "More" is left out.
  menu.button.GetElementsByName(L"paste", named);
  EXPECT_EQ((std::vector<CDovoBaseRibbonElement*>{&menu.button, special, asText}), named);

  std::vector<CDovoBaseRibbonElement*> byId;
  menu.button.GetElementsByID(0x9504, byId);
  EXPECT_EQ(std::vector<CDovoBaseRibbonElement*>{asText}, byId);

  CList<UINT, UINT> ids;
  menu.button.GetItemIDsList(ids);
  std::vector<UINT> listed;
  for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;) listed.push_back(ids.GetNext(pos));
  EXPECT_EQ((std::vector<UINT>{0x9501, 0x9502, 0x9503, 0x9504}), listed);

  // Marked last, because the search above needs the item while it is not custom yet.
  asText->SetCustom();
  EXPECT_EQ(nullptr, menu.button.FindByIDNonCustom(0x9504));
}

TEST(RibbonButtonSubItemsTest, TheSubItemsShareTheButtonsParentsAndCustomMark) {
  PasteMenu menu;
  auto* more = static_cast<CDovoRibbonButton*>(menu.button.GetSubItem(1));
  CDovoBaseRibbonElement* asText = more->GetSubItem(0);
  CDovoRibbonBar bar;
  CDovoRibbonCategory category(&bar);
  // Set on the outer button alone, after the tree is built, so the values have to travel down to
  // the item inside More.
  menu.button.SetParentRibbonBar(&bar);
  menu.button.SetParentCategory(&category);
  menu.button.SetCustom();
  // The cast gives the braced list a single element type; without it the loop wouldn't compile.
  for (CDovoBaseRibbonElement* item : {menu.button.GetSubItem(0), static_cast<CDovoBaseRibbonElement*>(more), asText}) {
    EXPECT_EQ(&bar, item->GetParentRibbonBar());
    EXPECT_EQ(&category, item->GetParentCategory());
    EXPECT_TRUE(item->IsCustom());
    // Without large images every sub-item shows as a menu item.
    EXPECT_TRUE(item->m_bIsMenuMode);
  }
}

class RibbonButtonSubItemsListTest : public RibbonElementTest {};

TEST_F(RibbonButtonSubItemsListTest, ADeepListShowsTheSubItemsThatSendACommand) {
  CDovoRibbonCommandsListBox list(&m_ribbon);
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  PasteMenu menu;
  // An item with id 0 sends no command, so it has to be absent from the entries below.
  menu.button.AddSubItem(std::make_unique<PlainElement>(0, L"No command"));
  // 0 is the index of the button's own entry, the first in the list.
  EXPECT_EQ(0, menu.button.AddToListBox(&list, TRUE));
  std::vector<CString> entries;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    entries.push_back(text);
  }
  // The second entry is the tooltip set in PasteMenu, shown in place of "Paste special". The list
  // isn't sorted, so the entries stand in the order in which they were added.
  EXPECT_EQ((std::vector<CString>{L"Paste", L"Paste with options", L"More", L"Paste as text"}), entries);

  CDovoRibbonCommandsListBox shallow(&m_ribbon);
  ASSERT_TRUE(shallow.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 101));
  EXPECT_EQ(0, menu.button.AddToListBox(&shallow, FALSE));
  // Without the deep flag only the button itself is listed.
  EXPECT_EQ(1, shallow.GetCount());
}

// Command-button mode is one state wherever it is set: a buttons group in
// it passes it on, and a command so set shows its first sub-item as its
// page instead of opening a menu of it.
TEST(RibbonButtonSubItemsTest, ACommandButtonsFirstSubItemIsItsPageAndNoMenu) {
  CDovoRibbonButtonsGroup group;
  // The mode is set while the group is still empty, so the button can get it only by being added.
  group.SetCommandButtonMode();
  auto print = std::make_unique<CDovoRibbonButton>(0x9505, L"Print");
  auto page = std::make_unique<PlainElement>(0, L"Print page");
  // Kept as a raw pointer before the move, to be compared with the attached element later.
  CDovoBaseRibbonElement* shown = page.get();
  print->AddSubItem(std::move(page));
  CDovoRibbonButton* command = print.get();
  ASSERT_TRUE(command->HasMenu()) << "a plain button with a sub-item has a menu";
  group.AddButton(std::move(print));
  EXPECT_TRUE(command->IsCommandButtonMode());
  EXPECT_FALSE(command->HasMenu());
  EXPECT_EQ(shown, command->GetAttachedElement());
  // The copy starts as an empty button in plain mode, so both its mode and its page have to come
  // from CopyFrom.
  CDovoRibbonButton copy;
  copy.CopyFrom(*command);
  EXPECT_TRUE(copy.IsCommandButtonMode()) << "copies keep it";
  EXPECT_NE(nullptr, copy.GetAttachedElement());
}

}  // namespace
