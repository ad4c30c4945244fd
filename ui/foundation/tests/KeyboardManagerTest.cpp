/*
 * Exercises the keyboard manager's static calls on a frame's accelerator table and on a registry
 * branch under the current user. Typically a test puts a table into the fixture's frame, saves,
 * loads, updates or searches it, and compares the entries copied back out with a list. Some tests
 * write the registry value by hand, so that loading meets empty, short and overlong data. The
 * shortcut flag and the list of unpermitted commands are static, so the tests that set them put
 * them back, and the fixture removes the frame's table and the registry branch after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/menus/CDovoKeyHelper.h"

// Stands outside the unnamed namespace because ACCEL is a global type: comparing two vectors finds
// this operator through the global namespace only. Comparing by field leaves out the padding byte
// after fVirt.
inline bool operator==(const ACCEL& a, const ACCEL& b) {
  return a.fVirt == b.fVirt && a.key == b.key && a.cmd == b.cmd;
}

namespace {

using Keys = CDovoKeyboardManager;

// The trailing backslash matters: stored keys are this path followed directly by ZAVKeyboard- and
// a number, 0 for the frame and the resource id for a document template.
const wchar_t kPath[] = L"SOFTWARE\\DovoKeyboardManagerTest\\";
const BYTE kCtrl = FVIRTKEY | FCONTROL;
const BYTE kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT;

HACCEL Table(std::vector<ACCEL> entries) {
  return ::CreateAcceleratorTableW(entries.data(), static_cast<int>(entries.size()));
}

// The first call, with a null buffer, returns the number of entries. A null or destroyed handle
// gives 0 and so an empty vector, which lets tests compare "no table" with an empty list.
std::vector<ACCEL> EntriesOf(HACCEL table) {
  std::vector<ACCEL> entries(static_cast<size_t>(::CopyAcceleratorTableW(table, nullptr, 0)));
  if (!entries.empty()) ::CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
  return entries;
}

// A frame object without a window: its table is all the manager reads.
class KeyboardManagerTest : public ::testing::Test {
 protected:
  // Tables made at run time last until they are destroyed, so the one still in the frame goes
  // here. Deleting the whole branch keeps one test's stored values from being loaded by the next.
  void TearDown() override {
    Keys::CleanUp();
    if (m_frame.m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_frame.m_hAccelTable);
    m_frame.m_hAccelTable = nullptr;
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\DovoKeyboardManagerTest");
  }
  CFrameWnd m_frame;
};

TEST_F(KeyboardManagerTest, KeysMatchWithExactlyTheirModifiers) {
  ACCEL entries[] = {{kCtrlShift, 'S', 101}, {kCtrl, 'O', 102}};
  // A null template directs the call at the frame's own table.
  ASSERT_TRUE(Keys::UpdateAccelTable(nullptr, entries, 2, &m_frame));
  const struct {
    WORD key;
    BYTE flags;
    BOOL handled;
  } cases[] = {
      {'S', kCtrlShift, TRUE}, {'S', kCtrl, FALSE}, {'O', kCtrl, TRUE}, {'O', kCtrlShift, FALSE}, {'X', kCtrl, FALSE}};
  // Ctrl+S fails although Ctrl+Shift+S is in the table, and Ctrl+Shift+O fails although Ctrl+O is:
  // neither a missing nor an extra modifier may match.
  for (const auto& c : cases) {
    EXPECT_EQ(Keys::IsKeyHandled(c.key, c.flags, &m_frame, TRUE), c.handled)
        << static_cast<char>(c.key) << int(c.flags);
  }
  EXPECT_FALSE(Keys::IsKeyHandled('S', kCtrlShift, nullptr, TRUE));
}

TEST_F(KeyboardManagerTest, AReplacedTableIsDestroyedAndTheInstalledOneKept) {
  // The test does not destroy this handle itself: once installed, it is destroyed by the call that
  // replaces it.
  HACCEL first = Table({{kCtrl, 'A', 1}});
  EXPECT_TRUE(Keys::SetAccelTable(nullptr, first, &m_frame)) << "a frame without a table takes one";
  EXPECT_EQ(m_frame.m_hAccelTable, first);
  ACCEL second[] = {{kCtrl, 'B', 2}};
  ASSERT_TRUE(Keys::UpdateAccelTable(nullptr, second, 1, &m_frame));
  EXPECT_NE(m_frame.m_hAccelTable, first);
  EXPECT_EQ(::CopyAcceleratorTableW(first, nullptr, 0), 0) << "the replaced table is gone";
  EXPECT_EQ(EntriesOf(m_frame.m_hAccelTable).size(), 1u) << "the installed table lives";
}

TEST_F(KeyboardManagerTest, TheFrameTableSurvivesASaveAndLoad) {
  const std::vector<ACCEL> saved = {{kCtrl, 'S', 101}, {kCtrlShift, 'S', 102}, {FVIRTKEY, VK_F5, 103}};
  m_frame.m_hAccelTable = Table(saved);
  ASSERT_TRUE(Keys::SaveState(kPath, &m_frame));
  // With a null data pointer the registry reports only the size.
  DWORD size = 0;
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\DovoKeyboardManagerTest\\ZAVKeyboard-0", L"Accelerators",
                           RRF_RT_REG_BINARY, nullptr, nullptr, &size),
            ERROR_SUCCESS);
  // An ACCEL takes 6 bytes: flags, a padding byte, a 16-bit key and a 16-bit command. Three
  // entries make 18, so the value holds the entries with no header.
  EXPECT_EQ(size, 3u * 6);
  // Ctrl+Q takes the table's place first; a load that did nothing would leave it there and fail
  // the comparison.
  ACCEL other[] = {{kCtrl, 'Q', 9}};
  ASSERT_TRUE(Keys::UpdateAccelTable(nullptr, other, 1, &m_frame));
  ASSERT_TRUE(Keys::LoadState(kPath, &m_frame));
  EXPECT_EQ(EntriesOf(m_frame.m_hAccelTable), saved);
}

TEST_F(KeyboardManagerTest, StoredValuesKeepWholeEntriesOnly) {
  // Two 6-byte entries with their words low byte first, then one stray byte: 13 / 6 gives 2 whole
  // entries, and 0x7F is dropped.
  const BYTE value[13] = {kCtrl, 0, 'A', 0, 1, 0, kCtrl, 0, 'B', 0, 2, 0, 0x7F};
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\DovoKeyboardManagerTest\\ZAVKeyboard-7", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(key, L"Accelerators", 0, REG_BINARY, value, sizeof(value));
  ::RegCloseKey(key);
  HACCEL table = nullptr;
  ASSERT_TRUE(Keys::LoadAccelerators(kPath, 7, table));
  const std::vector<ACCEL> expected = {{kCtrl, 'A', 1}, {kCtrl, 'B', 2}};
  EXPECT_EQ(EntriesOf(table), expected);
  ::DestroyAcceleratorTable(table);
  // Nothing was stored under number 8. The variable still holds the handle destroyed above, so the
  // null must come from the call.
  EXPECT_FALSE(Keys::LoadAccelerators(kPath, 8, table));
  EXPECT_EQ(table, nullptr);
}

// An empty vector stores a value of zero bytes, which is not the same as no value: it means a
// table without keys. A failed assertion ends only this helper, not the test that called it.
void StoreValue(LPCWSTR key, const std::vector<BYTE>& value) {
  HKEY handle = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(handle, L"Accelerators", 0, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
  ::RegCloseKey(handle);
}

// -1 when the value is not there.
long StoredSize(LPCWSTR key) {
  DWORD size = 0;
  const LSTATUS result =
      ::RegGetValueW(HKEY_CURRENT_USER, key, L"Accelerators", RRF_RT_REG_BINARY, nullptr, nullptr, &size);
  // An empty stored table gives 0 and so stays apart from a missing value.
  return result == ERROR_SUCCESS ? static_cast<long>(size) : -1;
}

const wchar_t kFrameKey[] = L"SOFTWARE\\DovoKeyboardManagerTest\\ZAVKeyboard-0";

// A frame starts with its resource's keys; what was stored decides what it
// keeps.
TEST_F(KeyboardManagerTest, AStoredTableReplacesTheFramesUnlessItIsDamaged) {
  const std::vector<ACCEL> resource = {{kCtrl, 'S', 101}, {kCtrl, 'O', 102}};
  const struct {
    const char* name;
    std::vector<BYTE> stored;
    std::vector<ACCEL> kept;
  } cases[] = {
      {"one entry", {kCtrl, 0, 'Q', 0, 9, 0}, {{kCtrl, 'Q', 9}}},
      {"no entries: the user removed every key", {}, {}},
      {"less than one entry: damaged", {kCtrl, 0, 'Q'}, resource},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreValue(kFrameKey, c.stored);
    m_frame.m_hAccelTable = Table(resource);
    // Loading reports success in all three cases, even when 3 bytes are too few for one 6-byte
    // entry and the resource's table stays.
    ASSERT_TRUE(Keys::LoadState(kPath, &m_frame));
    EXPECT_EQ(EntriesOf(m_frame.m_hAccelTable), c.kept);
    EXPECT_EQ(m_frame.m_hAccelTable == nullptr, c.kept.empty()) << "no keys is no table";
    // Each round overwrites the handle, so the table is destroyed here; TearDown would see only
    // the last one.
    if (m_frame.m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_frame.m_hAccelTable);
    m_frame.m_hAccelTable = nullptr;
  }
  HACCEL table = Table(resource);
  StoreValue(kFrameKey, {});
  // The return value, not the handle, tells an empty stored table from none: both give a null
  // handle, but a missing value returns FALSE.
  EXPECT_TRUE(Keys::LoadAccelerators(kPath, 0, table)) << "an empty table was stored";
  EXPECT_EQ(table, nullptr);
}

TEST_F(KeyboardManagerTest, KeysAllRemovedStayRemovedAfterASaveAndLoad) {
  m_frame.m_hAccelTable = Table({{kCtrl, 'S', 101}});
  ASSERT_TRUE(Keys::SaveState(kPath, &m_frame));
  ASSERT_EQ(StoredSize(kFrameKey), 6);
  // No entries means the frame ends up with a null handle, not with an empty table.
  ASSERT_TRUE(Keys::UpdateAccelTable(nullptr, nullptr, 0, &m_frame));
  ASSERT_EQ(m_frame.m_hAccelTable, nullptr);
  // Saving must write even without a table. If it skipped the write, the 6 bytes of Ctrl+S would
  // remain and come back on the next load.
  ASSERT_TRUE(Keys::SaveState(kPath, &m_frame));
  EXPECT_EQ(StoredSize(kFrameKey), 0) << "the empty table replaces the stored one";

  // The next run starts with the resource's keys again.
  m_frame.m_hAccelTable = Table({{kCtrl, 'S', 101}, {kCtrl, 'O', 102}});
  ASSERT_TRUE(Keys::LoadState(kPath, &m_frame));
  EXPECT_EQ(m_frame.m_hAccelTable, nullptr);
}

TEST_F(KeyboardManagerTest, ATemplateWhoseKeysWereAllRemovedLoadsBackWithoutKeys) {
  std::unique_ptr<CWinApp> ownApp;
  // MFC allows one application object, so one is made only when the test program has none.
  if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"KeyboardManagerTemplates");
  CWinApp* app = AfxGetApp();
  CDocManager* savedDocuments = app->m_pDocManager;
  // SaveState and LoadState receive only the frame, so they reach the template through the
  // application's document manager. This local one holds just the test's template and deletes it
  // when it goes out of scope.
  CDocManager documents;
  auto* docTemplate = new CMultiDocTemplate(7301, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd), nullptr);
  documents.AddDocTemplate(docTemplate);
  app->m_pDocManager = &documents;
  const LPCWSTR templateKey = L"SOFTWARE\\DovoKeyboardManagerTest\\ZAVKeyboard-7301";

  docTemplate->m_hAccelTable = Table({{kCtrl, 'E', 201}});
  Keys::SaveState(kPath, &m_frame);
  const long savedWithKey = StoredSize(templateKey);
  Keys::UpdateAccelTable(docTemplate, nullptr, 0);
  const HACCEL emptied = docTemplate->m_hAccelTable;
  Keys::SaveState(kPath, &m_frame);
  const long savedEmpty = StoredSize(templateKey);
  // Plays the next run, where the template starts with its resource's key again; the load must
  // take it away.
  docTemplate->m_hAccelTable = Table({{kCtrl, 'E', 201}});
  Keys::LoadState(kPath, &m_frame);
  const HACCEL loaded = docTemplate->m_hAccelTable;

  // Results are collected first and checked after this line, so that no check can end the test
  // while the application still points at a local object.
  app->m_pDocManager = savedDocuments;
  EXPECT_EQ(savedWithKey, 6);
  EXPECT_EQ(emptied, nullptr);
  EXPECT_EQ(savedEmpty, 0);
  EXPECT_EQ(loaded, nullptr);
}

// A shortcut's text as the key helper writes it.
CString Text(ACCEL entry) {
  CString text;
  // Expected texts come from the same helper, so the tests do not depend on how the key names are
  // spelled.
  CDovoKeyHelper(&entry).Format(text);
  return text;
}

TEST_F(KeyboardManagerTest, TheShortcutTextOfACommand) {
  const ACCEL ctrlS = {kCtrl, 'S', 101};
  const ACCEL f12 = {FVIRTKEY, VK_F12, 101};
  const ACCEL ctrlShiftO = {kCtrlShift, 'O', 102};
  const ACCEL altF4 = {FVIRTKEY | FALT, VK_F4, 103};
  m_frame.m_hAccelTable = Table({ctrlS, f12, ctrlShiftO, altF4});
  // Command 101 has two shortcuts: with the flag off the first in table order is given, with it on
  // both are joined by "; ".
  const struct {
    UINT command;
    BOOL allShortcuts;
    BOOL found;
    CString text;
  } cases[] = {
      {101, FALSE, TRUE, Text(ctrlS)},
      {101, TRUE, TRUE, Text(ctrlS) + L"; " + Text(f12)},
      {102, FALSE, TRUE, Text(ctrlShiftO)},
      {103, TRUE, TRUE, Text(altF4)},
      {104, FALSE, FALSE, L""},
      {104, TRUE, FALSE, L""},
  };
  for (const auto& c : cases) {
    Keys::s_allShortcuts = c.allShortcuts;
    // Old text in the variable shows that a failed search, as for 104, also empties it.
    CString text = L"stale";
    EXPECT_EQ(Keys::FindDefaultAccelerator(c.command, text, &m_frame, TRUE), c.found) << c.command;
    EXPECT_EQ(CStringA(text), CStringA(c.text)) << c.command << " all " << c.allShortcuts;
  }
  Keys::s_allShortcuts = FALSE;
  // If the helper wrote nothing, the comparisons above would hold without proving anything.
  EXPECT_FALSE(Text(ctrlS).IsEmpty());

  CString text = L"stale";
  EXPECT_FALSE(Keys::FindDefaultAccelerator(101, text, nullptr, TRUE));
  EXPECT_TRUE(text.IsEmpty());
  CFrameWnd withoutTable;
  EXPECT_FALSE(Keys::FindDefaultAccelerator(101, text, &withoutTable, FALSE));

  // A new table is read again.
  ACCEL replaced[] = {{kCtrl, 'P', 101}};
  // Command 101 has been looked up before, so an answer remembered from the old table would show
  // up as Ctrl+S.
  ASSERT_TRUE(Keys::UpdateAccelTable(nullptr, replaced, 1, &m_frame));
  EXPECT_TRUE(Keys::FindDefaultAccelerator(101, text, &m_frame, TRUE));
  EXPECT_EQ(CStringA(text), CStringA(Text(replaced[0])));
}

TEST_F(KeyboardManagerTest, CommandsUsersMayNotChangeComeBackWithoutTheirShortcut) {
  const std::vector<ACCEL> saved = {{kCtrl, 'S', 101}, {kCtrl, 'Q', 57665}, {FVIRTKEY, VK_F5, 103}};
  m_frame.m_hAccelTable = Table(saved);
  ASSERT_TRUE(Keys::SaveState(kPath, &m_frame));
  CDovoToolBar::m_unpermittedCommands.AddTail(57665);
  // No entry has command 104, so listing it must change nothing.
  CDovoToolBar::m_unpermittedCommands.AddTail(104);
  const BOOL loaded = Keys::LoadState(kPath, &m_frame);
  // The list is static and is emptied before the assertion, which could otherwise leave it filled
  // for later tests.
  CDovoToolBar::m_unpermittedCommands.RemoveAll();
  ASSERT_TRUE(loaded);
  // The entry stays in its place with key and modifiers; only its command becomes 0.
  const std::vector<ACCEL> expected = {{kCtrl, 'S', 101}, {kCtrl, 'Q', 0}, {FVIRTKEY, VK_F5, 103}};
  EXPECT_EQ(EntriesOf(m_frame.m_hAccelTable), expected);
}

TEST_F(KeyboardManagerTest, TheApplicationsManagerIsThereWhileItLives) {
  EXPECT_EQ(Keys::GetInstance(), nullptr);
  {
    // The static calls elsewhere work without an instance; this object is the instance only from
    // its construction to the end of the block.
    Keys manager;
    EXPECT_EQ(Keys::GetInstance(), &manager);
  }
  EXPECT_EQ(Keys::GetInstance(), nullptr);
}

TEST_F(KeyboardManagerTest, UpperCaseCharacters) {
  for (UINT key = 'A'; key <= 'Z'; ++key) EXPECT_EQ(Keys::TranslateCharToUpper(key), key);
  BYTE state[256] = {};
  ::GetKeyboardState(state);
  BYTE withNumLock[256];
  std::copy(std::begin(state), std::end(state), withNumLock);
  // The low bit of a key's state byte is its toggle, so this switches Num Lock on for the thread.
  // The saved state is put back before the result is checked.
  withNumLock[VK_NUMLOCK] = 1;
  ::SetKeyboardState(withNumLock);
  const UINT keypadOne = Keys::TranslateCharToUpper(VK_NUMPAD1);
  ::SetKeyboardState(state);
  // VK_NUMPAD1 is 0x61, the code of the letter a; taken as a character it would give A instead of
  // 1.
  EXPECT_EQ(keypadOne, static_cast<UINT>(L'1')) << "through the keyboard layout";
  EXPECT_TRUE(Keys::IsKeyPrintable('A'));
  // VK_F5 is 0x74, the code of the letter t, so the answer cannot come from reading the key as a
  // character.
  EXPECT_FALSE(Keys::IsKeyPrintable(VK_F5));
}

}  // namespace
