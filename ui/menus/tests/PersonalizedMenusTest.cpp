/*
 * Checks the rules that decide whether a menu leaves a command out, and which access key a
 * left-out item keeps. DovoMenuHidesCommand answers from shared state: the basic commands, the
 * usage counts, the menu bar's flags and the global limits. The fixture resets that state before
 * and after a test, and the tests of hiding then register a basic command and count uses before
 * they ask.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/DovoPersonalizedMenus.h"

namespace {

constexpr UINT kOpen = 32863;
constexpr UINT kSave = 32860;
constexpr UINT kPrint = 32862;
constexpr UINT kClose = 32864;

class PersonalizedMenusTest : public testing::Test {
 protected:
  void SetUp() override {
    DovoResetPersonalizedMenus();
    CDovoToolBar::m_bCustomizeMode = FALSE;
  }
  void TearDown() override { SetUp(); }

  static void Use(UINT command, int times) {
    for (int i = 0; i < times; ++i) CDovoToolBar::AddCommandUsage(command);
  }
};

// Of 100 uses, Print has 5 and Open 6: only Print is rare, and a menu
// leaves it out while nothing asks for all of it.
TEST_F(PersonalizedMenusTest, AMenuLeavesOutTheRarelyUsedCommands) {
  CDovoToolBar::AddBasicCommand(kSave);
  Use(kPrint, 5);
  Use(kOpen, 6);
  Use(kClose, 89);
  const struct {
    const char* name;
    UINT command;
    BOOL showAll;
    BOOL palette;
    BOOL hidden;
  } cases[] = {
      {"5 of 100 uses", kPrint, FALSE, FALSE, TRUE},     {"6 of 100 uses", kOpen, FALSE, FALSE, FALSE},
      {"never used", 32865, FALSE, FALSE, TRUE},         {"a basic command", kSave, FALSE, FALSE, FALSE},
      {"a system command", 0xF060, FALSE, FALSE, FALSE}, {"a menu that shows all", kPrint, TRUE, FALSE, FALSE},
      {"a palette", kPrint, FALSE, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DovoMenuHidesCommand(test.command, test.showAll, test.palette), test.hidden) << test.name;
  }
}

// A never used command, with one basic command registered, is hidden only
// while every condition of personalized menus holds.
TEST_F(PersonalizedMenusTest, EachSettingCanKeepARareCommandInTheMenu) {
  const struct {
    const char* name;
    void (*setting)();
  } cases[] = {
      {"no basic commands", [] { CDovoToolBar::m_basicCommands.RemoveAll(); }},
      {"menus not personalized", [] { CDovoMenuBar::m_bRecentlyUsedMenus = FALSE; }},
      {"menus show all commands", [] { CDovoMenuBar::m_bShowAllCommands = TRUE; }},
      {"fewer uses than the start count", [] { g_nStartCount = 100; }},
      {"customizing", [] { CDovoToolBar::m_bCustomizeMode = TRUE; }},
      {"no minimum share after one use",
       [] {
         // Open then has 1 of 101 uses, under one percent, and still counts as used often enough.
         g_nMinUsagePercentage = 0;
         CDovoToolBar::AddCommandUsage(kOpen);
         CDovoToolBar::AddCommandUsage(kPrint);
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Undoes the setting of the row before; without this the assertion that the command starts
    // hidden would fail.
    SetUp();
    CDovoToolBar::AddBasicCommand(kSave);
    Use(kPrint, 99);
    ASSERT_TRUE(DovoMenuHidesCommand(kOpen, FALSE, FALSE));
    test.setting();
    EXPECT_FALSE(DovoMenuHidesCommand(kOpen, FALSE, FALSE));
  }
}

// Three uses made in customize mode leave Open hidden; one use outside it is then the only one
// counted, 1 of 1, and shows it.
TEST_F(PersonalizedMenusTest, CommandsChosenWhileCustomizingAreNotCounted) {
  CDovoToolBar::AddBasicCommand(kSave);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  Use(kOpen, 3);
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_TRUE(DovoMenuHidesCommand(kOpen, FALSE, FALSE));
  CDovoToolBar::AddCommandUsage(kOpen);
  EXPECT_FALSE(DovoMenuHidesCommand(kOpen, FALSE, FALSE));
}

// The key is the capital form of the character after the first single ampersand. A doubled
// ampersand is literal text and is skipped as a pair, so in &&&Copy the third one marks C. A lone
// ampersand at the end, no mark, an empty text or null gives 0.
TEST_F(PersonalizedMenusTest, AHiddenItemKeepsTheKeyItsTextMarks) {
  const struct {
    const wchar_t* text;
    UINT key;
  } cases[] = {
      {L"&Open", L'O'},
      {L"Sa&ve As...", L'V'},
      {L"&print\tCtrl+P", L'P'},
      {L"&\u00e9tat", L'\u00c9'},
      {L"A&b&c", L'B'},
      {L"Close&", 0},
      {L"Save && Close", 0},
      {L"Save && &Close", L'C'},
      {L"&&&Copy", L'C'},
      {L"Drafts &&", 0},
      {L"Close", 0},
      {L"", 0},
      {nullptr, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DovoHiddenItemAccessKey(test.text), test.key) << (test.text != nullptr ? test.text : L"(null)");
  }
}

}  // namespace
