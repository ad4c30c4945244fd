/*
 * Drives the history combo box through real windows: each test makes combos as children of one
 * hidden popup, feeds them texts, archives or keys, and reads back the list, the selection and the
 * edit text. Archive tests write into a memory file, rewind it and load from it, either field by
 * field to pin the stored layout or through Serialize to pin the result. Lists are compared as
 * bracketed strings, so a failure prints both in full.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CHistoryCombo.h"

namespace {

using Texts = std::vector<CString>;

// The parent must exist before any combo is made, and the combos are gone before it is: those a
// test leaves open are locals, destroyed with the test body ahead of TearDown.
class HistoryCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("history"), WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  // The height of 200 covers the dropped list too, as it does for any drop-down combo box.
  void Create(CHistoryCombo& combo, DWORD style = CBS_DROPDOWN) {
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_AUTOHSCROLL | style, CRect(0, 0, 200, 200), &m_parent, 1));
  }
  // Index 0 is the top of the list, so the result runs from newest to oldest for a pure history.
  static Texts Entries(const CHistoryCombo& combo) {
    Texts entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString entry;
      combo.GetLBText(i, entry);
      entries.push_back(entry);
    }
    return entries;
  }
  static std::string WindowText(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return CStringA(text).GetString();
  }
  // A key as the message loop hands it over: seen by PreTranslateMessage,
  // then typed into the edit field.
  static void Type(CHistoryCombo& combo, UINT key, wchar_t character) {
    // The edit field is the first child window of a CBS_DROPDOWN combo.
    HWND edit = ::GetWindow(combo.GetSafeHwnd(), GW_CHILD);
    MSG msg = {edit, WM_KEYDOWN, key, 0, 0, {0, 0}};
    // No message loop translates the key here, so the character is sent separately; the combo must
    // see the key first to know whether it may complete.
    combo.PreTranslateMessage(&msg);
    ::SendMessage(edit, WM_CHAR, character, 0);
  }

  CWnd m_parent;
};

// The brackets keep an empty entry visible: a list holding one empty text gives "[]", an empty
// list gives "".
std::string Show(const Texts& texts) {
  std::string shown;
  for (const CString& text : texts) shown += "[" + std::string(CStringA(text).GetString()) + "]";
  return shown;
}

// Adding removes an equal entry, ignoring case, before it inserts on top. With ten entries "1" to
// "10", adding "1" again moves it up and drops nothing, while adding "11" pushes "1" out.
TEST_F(HistoryCombo, KeepsTheNewestFormOfEachTextOnTopAndTenAtMost) {
  const struct {
    const char* what;
    Texts added;
    Texts expected;
  } cases[] = {
      {"an older copy in other case goes", {L"Inbox", L"Sent", L"INBOX"}, {L"INBOX", L"Sent"}},
      {"surrounding spaces go, tabs stay", {L"  Sent  ", L"\tSent"}, {L"\tSent", L"Sent"}},
      {"spaces only make an empty entry", {L"   "}, {L""}},
      {"an eleventh text drops the oldest",
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11"},
       {L"11", L"10", L"9", L"8", L"7", L"6", L"5", L"4", L"3", L"2"}},
      {"a repeat of the oldest of eleven keeps ten",
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"1"},
       {L"1", L"10", L"9", L"8", L"7", L"6", L"5", L"4", L"3", L"2"}},
  };
  for (const auto& c : cases) {
    CHistoryCombo combo;
    Create(combo);
    // The returned index is 0 even for a repeat, since the text goes to the top either way.
    for (const CString& text : c.added) EXPECT_EQ(combo.AddToHistory(text), 0) << c.what;
    EXPECT_EQ(Show(Entries(combo)), Show(c.expected)) << c.what;
    EXPECT_EQ(combo.GetCurSel(), 0) << c.what;
    combo.DestroyWindow();
  }
}

TEST_F(HistoryCombo, DropsTheSortStyleUnlessAllowedAndIsMadeByNameWithoutIt) {
  // Lookup by name and creation work only for a class registered with MFC's dynamic creation
  // macros.
  CRuntimeClass* byName = CRuntimeClass::FromName(L"CHistoryCombo");
  ASSERT_NE(byName, nullptr);
  std::unique_ptr<CObject> made(byName->CreateObject());
  ASSERT_NE(made, nullptr);
  ASSERT_TRUE(made->IsKindOf(RUNTIME_CLASS(CHistoryCombo)));
  auto* fromFactory = static_cast<CHistoryCombo*>(made.get());
  CHistoryCombo allowed(TRUE);
  CHistoryCombo plain;
  const struct {
    CHistoryCombo* combo;
    bool sorted;
  } cases[] = {{fromFactory, false}, {&allowed, true}, {&plain, false}};
  for (const auto& c : cases) {
    Create(*c.combo, CBS_DROPDOWN | CBS_SORT);
    EXPECT_EQ((c.combo->GetStyle() & CBS_SORT) != 0, c.sorted);
    c.combo->AddToHistory(L"b");
    c.combo->AddToHistory(L"a");
    // A sorted list files an added string in order; an unsorted one appends it.
    c.combo->AddString(L"0");
    // "b" then "a" gives [a][b] with the newest on top, and AddString puts "0" last; with sorting
    // kept, "0" goes first instead.
    EXPECT_EQ(Show(Entries(*c.combo)), c.sorted ? "[0][a][b]" : "[a][b][0]");
    c.combo->DestroyWindow();
  }
}

TEST_F(HistoryCombo, StoresCountEntriesAndTextAndLoadsThemBack) {
  CHistoryCombo stored;
  Create(stored);
  stored.AddToHistory(L"C:\\mail\\Sent");
  stored.AddToHistory(L"C:\\mail\\Inbox");
  stored.SetWindowText(L"C:\\mail\\Drafts");
  CMemFile file;
  {
    // The archive flushes to the file when it is destroyed, so this scope must close before the
    // file is rewound.
    CArchive ar(&file, CArchive::store);
    stored.Serialize(ar);
  }
  // The typed text joined the history before it was written.
  const Texts expected = {L"C:\\mail\\Drafts", L"C:\\mail\\Inbox", L"C:\\mail\\Sent"};

  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    // The count is a two-byte WORD; reading another size would shift all that follows.
    WORD count = 0;
    ar >> count;
    ASSERT_EQ(count, 3);
    Texts written;
    for (WORD i = 0; i < count; ++i) {
      CString entry;
      ar >> entry;
      written.push_back(entry);
    }
    EXPECT_EQ(Show(written), Show(expected));
    CString text;
    ar >> text;
    EXPECT_EQ(text, CString(L"C:\\mail\\Drafts"));
  }
  // A loading archive hands back what it buffered but did not use as it closes, so the position
  // shows what was really read: nothing may follow the text.
  EXPECT_EQ(file.GetPosition(), file.GetLength());

  file.SeekToBegin();
  CHistoryCombo loaded;
  Create(loaded);
  // Loading must replace the list, so this entry may not survive it.
  loaded.AddString(L"left over");
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  EXPECT_EQ(Show(Entries(loaded)), Show(expected));
  EXPECT_EQ(loaded.GetCurSel(), 0);
  EXPECT_EQ(WindowText(loaded), "C:\\mail\\Drafts");
}

TEST_F(HistoryCombo, StoringAnEmptyTextAddsNothing) {
  CHistoryCombo stored;
  Create(stored);
  stored.AddToHistory(L"Inbox");
  stored.SetWindowText(L"");
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    stored.Serialize(ar);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  WORD count = 0;
  CString entry, text;
  // The layout is count, entries, then the edit text, which is stored even when empty.
  ar >> count >> entry >> text;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(entry, CString(L"Inbox"));
  EXPECT_EQ(text, CString(L""));
}

// An archive as an older build of the program wrote it: 8-bit texts.
void WriteNarrowHistory(CMemFile& file, const char* current) {
  CArchive ar(&file, CArchive::store);
  // The cast fixes the count at two bytes, and CStringA makes the texts 8-bit in this Unicode
  // build.
  ar << static_cast<WORD>(2) << CStringA("Inbox") << CStringA("Sent") << CStringA(current);
}

// The match ignores case and the entry's own form wins: "SENT" selects index 1 and shows "Sent".
// "Drafts" matches nothing, so no entry is selected and the list does not gain it.
TEST_F(HistoryCombo, LoadingSelectsTheSavedTextOrTypesItWhenItIsNoEntry) {
  const struct {
    const char* current;
    int selected;
    const char* text;
  } cases[] = {{"Sent", 1, "Sent"}, {"SENT", 1, "Sent"}, {"Drafts", CB_ERR, "Drafts"}};
  for (const auto& c : cases) {
    CMemFile file;
    WriteNarrowHistory(file, c.current);
    file.SeekToBegin();
    CHistoryCombo loaded;
    Create(loaded);
    {
      CArchive ar(&file, CArchive::load);
      loaded.Serialize(ar);
    }
    EXPECT_EQ(Show(Entries(loaded)), "[Inbox][Sent]") << c.current;
    EXPECT_EQ(loaded.GetCurSel(), c.selected) << c.current;
    EXPECT_EQ(WindowText(loaded), c.text) << c.current;
    loaded.DestroyWindow();
  }
}

TEST_F(HistoryCombo, ALetterCompletesFromTheHistoryAndErasingNeverDoes) {
  CHistoryCombo combo;
  Create(combo);
  combo.AddToHistory(L"Archive");
  combo.AddToHistory(L"Inbox");
  // AddToHistory leaves the newest entry selected, so the edit field is emptied before typing.
  combo.SetWindowText(L"");

  Type(combo, 'A', L'a');
  EXPECT_EQ(WindowText(combo), "Archive");
  DWORD selection = combo.GetEditSel();
  // The selection runs from 1, just after the typed letter, to 7, the length of "Archive", so the
  // next key replaces the completed tail.
  EXPECT_EQ(LOWORD(selection), 1);
  EXPECT_EQ(HIWORD(selection), 7);

  // Backspace takes the completed tail; the text left is not filled in again.
  Type(combo, VK_BACK, L'\b');
  EXPECT_EQ(WindowText(combo), "A");
  Type(combo, VK_BACK, L'\b');
  EXPECT_EQ(WindowText(combo), "");

  // A text no entry begins with stays as typed.
  Type(combo, 'X', L'x');
  EXPECT_EQ(WindowText(combo), "x");
  selection = combo.GetEditSel();
  EXPECT_EQ(LOWORD(selection), 1);
  EXPECT_EQ(HIWORD(selection), 1);
}

}  // namespace
