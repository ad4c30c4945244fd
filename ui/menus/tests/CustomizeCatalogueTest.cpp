/*
 * Checks the catalogue of commands that the Customize sheet builds from menus and from buttons
 * added by the application. The sheet is constructed but its window is never created, since the
 * catalogue is filled by AddMenuCommands and AddButton alone. Dump turns it into lines of text,
 * and the tests compare those with the expected lines. The last tests fill real list boxes from
 * the catalogue and check rows and item data, and then the flags.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/tests/CustomizeTestMenus.h"

namespace {

using customizetest::Bar;
using customizetest::Popup;
using customizetest::Sub;
using Lines = std::vector<std::wstring>;

constexpr UINT kOpen = 34001;
constexpr UINT kSaveAs = 34002;
constexpr UINT kAbout = 34003;
// Its tip text comes from the program's resources, while kNoText has neither a text nor a tip.
constexpr UINT kTipOnly = 34010;
constexpr UINT kNoText = 34011;
// The id of a button that only opens a sub-menu and stands for no command of its own.
constexpr UINT kHolder = static_cast<UINT>(-1);

// The catalogue as lines "category: command text [path]", the categories in
// the order they were made and "All Commands" last; "New Menu", which every
// sheet has, is left out.
Lines Dump(const CDovoToolbarCustomize& sheet) {
  Lines lines;
  std::vector<CString> names;
  const CStringList& categories = sheet.GetCategoryNames();
  for (POSITION position = categories.GetHeadPosition(); position != nullptr;)
    names.push_back(categories.GetNext(position));
  // The list of category names does not contain this one, so it is added by hand and its lines
  // come last.
  names.push_back(sheet.GetAllCommandsName());
  for (const CString& name : names) {
    const CObList* buttons = sheet.GetCategory(name);
    if (buttons == nullptr) continue;
    for (POSITION item = buttons->GetHeadPosition(); item != nullptr;) {
      const auto* button = static_cast<const CDovoToolbarButton*>(buttons->GetNext(item));
      if (button->m_strText == L"New Menu") continue;
      // The cast to int prints a holder as -1 instead of 4294967295.
      std::wstring line = std::wstring(name) + L": " + std::to_wstring(static_cast<int>(button->m_nID)) + L" " +
                          std::wstring(button->m_strText);
      // The path is absent for a command that stands on the menu bar itself, and the brackets are
      // then left out.
      if (!button->m_strTextCustom.IsEmpty()) line += L" [" + std::wstring(button->m_strTextCustom) + L"]";
      lines.push_back(line);
    }
  }
  return lines;
}

// One narrow string for the whole catalogue lets a failed comparison print both sides in full.
std::string Printed(const Lines& lines) {
  std::string text;
  for (const std::wstring& line : lines) text += std::string(CStringA(line.c_str())) + "\n";
  return text;
}

struct MenuCase {
  const char* name;
  UINT flags;
  // A function and not a handle, so that the menu is created when its case runs. The test that
  // calls it destroys the menu.
  HMENU (*menu)();
  Lines expected;
};

// A path joins the menu texts with the spaces dropped and each word capitalized: File, Recent
// files, Open gives FileRecentFilesOpen. All Commands takes a command once, with the path met
// first, so 34001 stays FileOpen there although Edit has it too.
const MenuCase kMenuCases[] = {
    {"a command in two menus",
     0,
     [] {
       return Bar({{L"&File", Sub(Popup({{L"&Open", kOpen, 0}, {L"Save &As...", kSaveAs, 0}})), MF_POPUP},
                   {L"&Edit", Sub(Popup({{L"&Open", kOpen, 0}})), MF_POPUP}});
     },
     {L"File: 34001 Open [FileOpen]", L"File: 34002 Save As... [FileSaveAs...]", L"Edit: 34001 Open [EditOpen]",
      L"All Commands: 34001 Open [FileOpen]", L"All Commands: 34002 Save As... [FileSaveAs...]"}},
    {"mnemonics kept",
     CUSTOMIZE_KEEP_MNEMONICS,
     [] {
       return Bar({{L"&File", Sub(Popup({{L"&Open\tCtrl+O", kOpen, 0}})), MF_POPUP}});
     },
     {L"File: 34001 &Open [&File&Open]", L"All Commands: 34001 &Open [&File&Open]"}},
    {"mnemonics and shortcut text removed",
     0,
     [] {
       return Bar({{L"&File", Sub(Popup({{L"&Open\tCtrl+O", kOpen, 0}})), MF_POPUP}});
     },
     {L"File: 34001 Open [FileOpen]", L"All Commands: 34001 Open [FileOpen]"}},
    {"a sub-menu joins its top menu's category with a longer path",
     0,
     [] {
       return Bar({{L"&File",
                    Sub(Popup({{L"Open", kOpen, 0}, {L"&Recent files", Sub(Popup({{L"Open", kAbout, 0}})), MF_POPUP}})),
                    MF_POPUP}});
     },
     {L"File: 34001 Open [FileOpen]", L"File: 34003 Open [FileRecentFilesOpen]", L"All Commands: 34001 Open [FileOpen]",
      L"All Commands: 34003 Open [FileRecentFilesOpen]"}},
    {"commands on the menu bar itself",
     0,
     [] {
       // About has no top menu to name a category, so it appears under All Commands alone and
       // without a path. It comes first there because it stands before File on the bar, and the
       // separator leaves no entry.
       return Bar(
           {{L"&About", kAbout, 0}, {L"", 0, MF_SEPARATOR}, {L"&File", Sub(Popup({{L"Open", kOpen, 0}})), MF_POPUP}});
     },
     {L"File: 34001 Open [FileOpen]", L"All Commands: 34003 About", L"All Commands: 34001 Open [FileOpen]"}},
};

class CustomizeCatalogueTest : public testing::Test {
 protected:
  std::unique_ptr<CDovoToolbarCustomize> Sheet(UINT flags) {
    return std::make_unique<CDovoToolbarCustomize>(nullptr, FALSE, flags);
  }
};

TEST_F(CustomizeCatalogueTest, MenusBecomeCategoriesOfCommands) {
  for (const MenuCase& c : kMenuCases) {
    SCOPED_TRACE(c.name);
    auto sheet = Sheet(c.flags);
    HMENU menu = c.menu();
    // The menu is destroyed before the catalogue is read, so the entries must hold their own
    // texts.
    sheet->AddMenuCommands(CMenu::FromHandle(menu));
    ::DestroyMenu(menu);
    EXPECT_EQ(Printed(c.expected), Printed(Dump(*sheet)));
  }
}

TEST_F(CustomizeCatalogueTest, ButtonsAddedByTheApplication) {
  auto sheet = Sheet(0);
  sheet->AddButton(L"Tools", CDovoToolbarMenuButton(kHolder, nullptr, -1, L"Macros"));
  // A holder of a sub-menu and a later button with its text are one entry.
  sheet->AddButton(L"Tools", CDovoToolbarButton(kOpen, -1, L"Macros"));
  // Without a text the command's tip names it; without either it is left out.
  sheet->AddButton(L"Tools", CDovoToolbarButton(kTipOnly, -1, L""));
  sheet->AddButton(L"Tools", CDovoToolbarButton(kNoText, -1, L""));
  // Inserted before the second entry.
  sheet->AddButton(L"Tools", CDovoToolbarButton(kSaveAs, -1, L"  Save\tF12 "), 1);
  // A system command is never customized.
  sheet->AddButton(L"Tools", CDovoToolbarButton(SC_CLOSE, -1, L"Close"));
  // The index 1 puts Save second in Tools, but All Commands ignores it and takes Save at the end.
  // The text "  Save\tF12 " loses its blanks and the part after the tab. SC_CLOSE and kNoText
  // leave no line.
  EXPECT_EQ(Printed({L"Tools: -1 Macros", L"Tools: 34002 Save", L"Tools: 34010 Tip only", L"All Commands: -1 Macros",
                     L"All Commands: 34010 Tip only", L"All Commands: 34002 Save"}),
            Printed(Dump(*sheet)));
  EXPECT_STREQ(L"Save", sheet->GetCommandName(kSaveAs));
  // A command that was left out of the catalogue has no name to give, and the answer is a null
  // pointer.
  EXPECT_EQ(nullptr, sheet->GetCommandName(kNoText));
}

TEST_F(CustomizeCatalogueTest, CategoriesWithoutCommandsHideWhenAskedTo) {
  auto sheet = Sheet(0);
  // The category's one entry is a holder, not a command, so it counts as empty and is hidden
  // together with New Menu when empty categories are not wanted.
  sheet->AddButton(L"Holders", CDovoToolbarMenuButton(kHolder, nullptr, -1, L"Macros"));
  sheet->AddButton(L"File", CDovoToolbarButton(kOpen, -1, L"Open"));
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  CListBox list;
  // Without LBS_SORT the rows stay in the order in which the sheet adds them.
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host, 1));
  const struct {
    BOOL includeEmpty;
    std::vector<CString> names;
  } cases[] = {
      {TRUE, {L"New Menu", L"Holders", L"File", L"All Commands"}},
      {FALSE, {L"File", L"All Commands"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.includeEmpty);
    list.ResetContent();
    sheet->FillCategoriesListBox(list, c.includeEmpty);
    std::vector<CString> names;
    for (int row = 0; row < list.GetCount(); ++row) {
      CString name;
      list.GetText(row, name);
      names.push_back(name);
      // Each row carries its category's list of buttons, so a selected row leads to its commands
      // without a search by name.
      EXPECT_EQ(list.GetItemDataPtr(row), sheet->GetCategory(name));
    }
    EXPECT_EQ(c.names, names);
  }
  host.DestroyWindow();
}

TEST_F(CustomizeCatalogueTest, AllCommandsListTakesPathNames) {
  auto sheet = Sheet(0);
  HMENU menu = Bar({{L"&File", Sub(Popup({{L"Open", kOpen, 0}})), MF_POPUP}, {L"About", kAbout, 0}});
  sheet->AddMenuCommands(CMenu::FromHandle(menu));
  ::DestroyMenu(menu);
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host, 1));
  // This row must be gone afterwards: filling starts from an empty list.
  list.AddString(L"stale");
  sheet->FillAllCommandsList(list);
  ASSERT_EQ(3, list.GetCount());
  const struct {
    const wchar_t* text;
    // A row goes by the path where there is one and by the plain text otherwise, so Open is listed
    // as FileOpen and About as itself. The item data is the command's id, and New Menu has 0.
    DWORD_PTR command;
  } rows[] = {{L"New Menu", 0}, {L"FileOpen", kOpen}, {L"About", kAbout}};
  for (int row = 0; row < 3; ++row) {
    CString text;
    list.GetText(row, text);
    EXPECT_EQ(CString(rows[row].text), text);
    EXPECT_EQ(rows[row].command, list.GetItemData(row));
  }
  host.DestroyWindow();
}

TEST_F(CustomizeCatalogueTest, TheLook2000OptionNeedsTheClassicLook) {
  // The test program runs in the classic look.
  EXPECT_EQ(CUSTOMIZE_LOOK_2000, Sheet(0x4F)->GetFlags() & CUSTOMIZE_LOOK_2000);
  // The 0x40 bit is part of the 0x4F passed in and is missing from the answer, so GetFlags gives
  // what the sheet made of its flags and not simply the argument.
  EXPECT_EQ(0u, Sheet(0x4F)->GetFlags() & 0x40u);
}

}  // namespace
