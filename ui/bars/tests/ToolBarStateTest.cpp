/*
 * Saves toolbars to the registry and loads them back, checking the stored bytes, the merge with a
 * changed toolbar resource and the refusal of bad data. ArchiveBytes composes archives by hand,
 * and TwoButtonArchive gives the good one that tests compare with, cut short or damage. The
 * fixture reads and writes registry values directly, so saving and loading can each be checked
 * without the other. Loading depends on the data version set in the workspace, which therefore has
 * to be set before LoadState. The later tests compare the live buttons with two further lists,
 * m_originalButtons and m_resetButtons, which are saved beside the bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/BarArchive.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

// A button class of the program's own that is not one of the library's
// storable classes: stored data naming it must not make one.
class ForeignButton : public CDovoToolbarButton {
  // DECLARE_SERIAL lets the platform create this class by its name in an archive, so a refusal has
  // to come from the library's own check and not from an unknown class.
  DECLARE_SERIAL(ForeignButton)
};
// Schema 1 is also the default of ArchiveBytes::newClass, so a schema mismatch cannot be what gets
// the stored button refused.
IMPLEMENT_SERIAL(ForeignButton, CDovoToolbarButton, 1)

// A button whose class the platform cannot store.
class UnstorableButton : public CDovoToolbarButton {
  // DECLARE_DYNCREATE gives a runtime class but no schema number, and CArchive throws when asked
  // to write an object of such a class.
  DECLARE_DYNCREATE(UnstorableButton)
};
IMPLEMENT_DYNCREATE(UnstorableButton, CDovoToolbarButton)

namespace {

using bartest::Bytes;
using bartest::Store;
using bartest::Unarchive;

// Resources of ToolBarResources.rc.
constexpr UINT kStandardToolBar = 128;
constexpr UINT kStandardImages = 200;
constexpr UINT kSmallToolBar = 129;
constexpr UINT kSmallImages = 201;
// 0xE800 is 59392 in decimal, the number that ends the registry key names below and that tests
// pass to LoadState.
constexpr UINT kBarId = 0xE800;

// The platform's archive format, written out by hand.
struct ArchiveBytes {
  Bytes bytes;
  // Low byte first: 0x8001 becomes 01 80.
  ArchiveBytes& word(WORD value) {
    bytes.push_back(static_cast<BYTE>(value));
    bytes.push_back(static_cast<BYTE>(value >> 8));
    return *this;
  }
  // The low word goes first, so 120 becomes 78 00 00 00.
  ArchiveBytes& dword(DWORD value) { return word(LOWORD(value)).word(HIWORD(value)); }
  // Unicode text: 0xFF, 0xFFFE, then a byte length under 0xFF.
  ArchiveBytes& text(const std::wstring& value) {
    // The length counts UTF-16 units, so L"Open" writes 4 and then eight bytes. It has a single
    // byte here, so a text of 255 units or more needs the longer form that UnreadableArchives
    // writes by hand.
    bytes.push_back(0xFF);
    word(0xFFFE);
    bytes.push_back(static_cast<BYTE>(value.size()));
    for (const wchar_t c : value) word(static_cast<WORD>(c));
    return *this;
  }
  // A new class: 0xFFFF, the schema, the name's length and its ASCII bytes.
  ArchiveBytes& newClass(const std::string& name, WORD schema = 1) {
    word(0xFFFF).word(schema).word(static_cast<WORD>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return *this;
  }
  // The fields of a plain button before its text: command, style, image.
  ArchiveBytes& buttonHead(DWORD id, int image) { return dword(id).dword(0).dword(static_cast<DWORD>(image)); }
  // After its text: user-image flag, item data, show text, show image; the
  // visible flag is younger than the stored state.
  ArchiveBytes& buttonTail() { return dword(0).dword(0).dword(0).dword(1); }
  // Writes the fields only. The caller puts a tag before them: newClass for the first button of a
  // class, 0x8001 for later ones.
  ArchiveBytes& button(DWORD id, int image, const std::wstring& label) {
    return buttonHead(id, image).text(label).buttonTail();
  }
  ArchiveBytes& append(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};

// The archive of a horizontal, hidden bar "Standard" with Open (101,
// image 0) and 102 (image 1), no text labels, last floating length 120.
Bytes TwoButtonArchive(BOOL withMruLength = TRUE) {
  ArchiveBytes archive;
  // The alignment style, then 0 for a bar that is not visible.
  archive.dword(CBRS_ALIGN_TOP).dword(0);
  // The word is the number of buttons. CArchive numbers what it reads from 1, classes and objects
  // alike, so the class becomes 1 and the Open button 2.
  archive.word(2).newClass("CDovoToolbarButton").button(101, 0, L"Open");
  // 0x8000 marks a class already seen and the low bits give its number: 0x8001 is class 1,
  // CDovoToolbarButton.
  archive.word(0x8001).button(102, 1, L"");
  archive.dword(0).text(L"Standard");
  // Without these last four bytes the archive has the older form, which ends after the name.
  if (withMruLength) archive.dword(120);
  return archive.bytes;
}

class ToolBarStateTest : public testing::Test {
 protected:
  void SetUp() override {
    // Stored state of library version 6.20 holds the floating length.
    m_application.m_workspace = std::make_unique<CDovoWorkspace>(TRUE);
    SetDataVersion(6, 20);
  }
  // Runs before the members are destroyed, so the bars' windows go while their host window and the
  // application still exist.
  void TearDown() override {
    for (TestToolBar* bar : {&m_bar, &m_reader}) {
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
    // CWnd::FromHandle leaves temporary objects behind that MFC normally drops in idle time, which
    // a test never reaches.
    AfxDeleteTempMaps();
  }

  // The loader goes by these numbers to decide which fields to expect, so call this before
  // loading.
  void SetDataVersion(int major, int minor) {
    m_application.m_workspace->m_savedVersionMajor = major;
    m_application.m_workspace->m_savedVersionMinor = minor;
  }
  void Create(TestToolBar& bar, LPCTSTR name = L"Standard") {
    // The alignment is the first field of the archive, so it has to be set for a saved bar to
    // match TwoButtonArchive.
    bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // WS_CHILD without WS_VISIBLE keeps the bar hidden, which is why its stored visible flag is 0.
    // The window ID kBarId is what the state's key is named after when no ID is passed.
    ASSERT_TRUE(
        bar.CWnd::Create(nullptr, name, WS_CHILD, CRect(0, 0, 300, 30), CWnd::FromHandle(m_host.handle()), kBarId));
  }
  // A bar with Open and 102 and a chevron, not from a resource.
  void CreateTwoButtonBar(TestToolBar& bar) {
    // The name, commands, images, label and floating length match TwoButtonArchive value for
    // value, so change both together.
    Create(bar);
    bar.InsertButton(new CDovoToolbarButton(101, 0, L"Open"));
    bar.InsertButton(new CDovoToolbarButton(102, 1));
    bar.AddChevron();
    bar.m_nMRUWidth = 120;
  }
  // A bar loaded from the small resource: 101, a separator, 102, and a chevron.
  void CreateResourceBar(TestToolBar& bar, UINT resource = kSmallToolBar) {
    Create(bar);
    // The chevron goes in before the resource is loaded, yet the tests expect it after the
    // resource's buttons, as the last command.
    bar.AddChevron();
    ASSERT_TRUE(resource == kStandardToolBar ? bar.LoadToolBar(resource, 0, 0, FALSE, 0, 0, kStandardImages)
                                             : bar.LoadToolBar(resource, 0, 0, FALSE, 0, 0, kSmallImages));
  }
  CString StateKey(LPCTSTR name = L"DIDAzarAdu-59392") const {
    return m_application.ApplicationPath() + L"DIDAzarAdus\\" + name;
  }
  wintest::RegistryValue ReadValue(LPCTSTR name, LPCTSTR key = L"DIDAzarAdu-59392") const {
    return wintest::readUserValue(std::wstring(StateKey(key)), name);
  }
  // The toolbar's value and the base bar's state beside it.
  void WriteButtons(const Bytes& bytes) {
    // Bypasses SaveState, so a load test can be given any bytes, also ones that SaveState would
    // not write.
    ASSERT_TRUE(wintest::writeUserValue(std::wstring(StateKey()), L"Buttons", REG_BINARY, bytes));
    const CString baseKey = m_application.ApplicationPath() + L"DOVOBaseControlBars\\DOVOBaseControlBar-59392";
    // A DWORD of 1, low byte first.
    ASSERT_TRUE(wintest::writeUserValue(std::wstring(baseKey), L"IsVisible", REG_DWORD, Bytes{1, 0, 0, 0}));
    const CString barKey = m_application.ApplicationPath() + L"REDIvozazoZizs\\DOVOControlBar-59392";
    ASSERT_TRUE(wintest::writeUserValue(std::wstring(barKey), L"IsFloating", REG_DWORD, Bytes{0, 0, 0, 0}));
  }

  // Members are destroyed in reverse order: the bars first, then the host window and the
  // class-wide state, and the application last.
  SandboxedApplication m_application;
  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{320, 120}};
  TestToolBar m_bar;
  TestToolBar m_reader;
};

TEST_F(ToolBarStateTest, TheArchiveHasThePlatformsFormatAndLeavesTheChevronOut) {
  CreateTwoButtonBar(m_bar);
  // Guards the comparison below, where the archive's second field is 0 for a hidden bar.
  ASSERT_FALSE(m_bar.IsVisible());
  ASSERT_TRUE(m_bar.SaveState());
  const wintest::RegistryValue buttons = ReadValue(L"Buttons");
  ASSERT_EQ(buttons.result, ERROR_SUCCESS);
  EXPECT_EQ(buttons.type, static_cast<DWORD>(REG_BINARY));
  // Comparing all bytes also shows that the chevron is left out: the button count is 2 though the
  // bar holds three.
  EXPECT_EQ(buttons.bytes, TwoButtonArchive());
  const wintest::RegistryValue name = ReadValue(L"Name");
  ASSERT_EQ(name.result, ERROR_SUCCESS);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(name.bytes.data()), L"Standard");
}

TEST_F(ToolBarStateTest, TheArchiveLoadsBackWithTheChevronLast) {
  WriteButtons(TwoButtonArchive());
  // The title, the button 900 and its image all differ from the archive, so each value checked
  // below must come from the load.
  Create(m_reader, L"Other");
  m_reader.InsertButton(new CDovoToolbarButton(900, 5));
  m_reader.AddChevron();
  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  // Commands() gives -1 for the chevron. It is not in the archive, so the bar has to keep its own
  // and put it back at the end.
  EXPECT_EQ(m_reader.Commands(), (std::vector<int>{101, 102, -1}));
  EXPECT_EQ(m_reader.GetButton(0)->m_strText, CString(L"Open"));
  EXPECT_EQ(m_reader.GetButton(1)->m_iImage, 1);
  EXPECT_EQ(m_reader.GetButton(0)->m_pWndParent, &m_reader);
  CString name;
  m_reader.GetWindowText(name);
  EXPECT_EQ(name, CString(L"Standard"));
  EXPECT_EQ(m_reader.m_nMRUWidth, 120);
}

// An ID of -1 stands for the window's own ID, 59392, and an index of -1 for no index. The index
// follows the ID with no separator: 10 gives "59392a" and 0x1F gives "593921f".
TEST_F(ToolBarStateTest, TheKeyIsTheDecimalIdWithTheIndexInHexadecimal) {
  CreateTwoButtonBar(m_bar);
  const struct {
    int id;
    UINT index;
    LPCTSTR key;
  } cases[] = {
      {59392, static_cast<UINT>(-1), L"DIDAzarAdu-59392"},
      {59392, 10, L"DIDAzarAdu-59392a"},
      {-1, 0x1F, L"DIDAzarAdu-593921f"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.key);
    ASSERT_TRUE(m_bar.SaveState(nullptr, test.id, test.index));
    EXPECT_EQ(ReadValue(L"Buttons", test.key).result, ERROR_SUCCESS);
  }
}

TEST_F(ToolBarStateTest, OlderDataEndsAfterTheName) {
  const struct {
    int minor;
    BOOL withMruLength;
    BOOL loads;
  } cases[] = {
      {10, FALSE, TRUE},
      {20, TRUE, TRUE},
      // Version 6.20 and later always stored the length.
      {20, FALSE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "6." << test.minor << (test.withMruLength ? " with" : " without"));
    SetDataVersion(6, test.minor);
    WriteButtons(TwoButtonArchive(test.withMruLength));
    TestToolBar reader;
    // A marker value: it must survive both when old data has no length to give and when the load
    // is refused.
    reader.m_nMRUWidth = 77;
    EXPECT_EQ(reader.LoadState(nullptr, 59392), test.loads);
    EXPECT_EQ(reader.m_nMRUWidth, test.withMruLength && test.loads ? 120 : 77);
    // This reader has no chevron, so a loaded bar counts exactly the two stored buttons and a
    // refused one stays empty.
    EXPECT_EQ(reader.GetCount(), test.loads ? 2 : 0);
  }
}

TEST_F(ToolBarStateTest, ACommandTheResourceGainedAppearsAtItsResourcePosition) {
  // The state was saved when the resource lacked 32865, and the user had
  // removed 32894.
  CreateResourceBar(m_bar, kStandardToolBar);
  // Both commands leave the live bar, but only 32865 also leaves the list of original buttons
  // below. That difference tells the loader which one is new and which one the user removed.
  m_bar.RemoveButton(m_bar.CommandToIndex(32894));
  m_bar.RemoveButton(m_bar.CommandToIndex(32865));
  for (POSITION position = m_bar.m_originalButtons.GetHeadPosition(); position != nullptr;) {
    // GetNext moves position on before the node is removed, so the loop never steps from a deleted
    // node.
    const POSITION at = position;
    CDovoToolbarButton* original = m_bar.m_originalButtons.GetNext(position);
    if (original->m_nID != 32865) continue;
    // The list holds plain pointers, and RemoveAt drops only the node, so the button is deleted
    // separately.
    delete original;
    m_bar.m_originalButtons.RemoveAt(at);
  }
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));

  CreateResourceBar(m_reader, kStandardToolBar);
  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  // 32865 is in the resource but not in the stored originals, so it is inserted before 32878, its
  // place in the resource. 32894 is in both, so its absence is taken as the user's choice and
  // kept.
  EXPECT_EQ(m_reader.Commands(), (std::vector<int>{32863, 0, 32860, 0, 32865, 32878, 0, 32893, -1}));
  // The merge changed the stored arrangement, which the bar reports as customized.
  EXPECT_TRUE(m_reader.IsCustomizedState());
}

TEST_F(ToolBarStateTest, ACommandTheResourceLostIsRemoved) {
  CreateResourceBar(m_bar);
  // With 104 among the originals and on the bar, the saved state looks as if the resource had once
  // held it. The reader's resource has no 104, so the load drops it.
  m_bar.m_originalButtons.AddTail(new CDovoToolbarButton(104, -1));
  m_bar.InsertButton(new CDovoToolbarButton(104, -1));
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));

  CreateResourceBar(m_reader);
  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  EXPECT_EQ(m_reader.Commands(), (std::vector<int>{101, 0, 102, -1}));
  EXPECT_TRUE(m_reader.IsCustomizedState());
}

TEST_F(ToolBarStateTest, AnUnchangedResourceLeavesTheUsersArrangement) {
  CreateResourceBar(m_bar);
  // Index 0 is command 101. The stored originals still match the resource, so nothing is merged,
  // 101 stays away and the bar does not count as customized.
  m_bar.RemoveButton(0);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));
  CreateResourceBar(m_reader);
  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  EXPECT_EQ(m_reader.Commands(), (std::vector<int>{0, 102, -1}));
  EXPECT_FALSE(m_reader.IsCustomizedState());
}

TEST_F(ToolBarStateTest, TheResourceAndResetButtonsAreSavedBesideTheBar) {
  CreateResourceBar(m_bar);
  // The resource has no 105, so finding it in the reader's list shows that the list came from the
  // registry.
  m_bar.m_resetButtons.AddTail(new CDovoToolbarButton(105, -1));
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));
  EXPECT_EQ(ReadValue(L"OriginalItems").result, ERROR_SUCCESS);
  EXPECT_EQ(ReadValue(L"OrigResetItems").result, ERROR_SUCCESS);

  CreateResourceBar(m_reader);
  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  std::vector<int> resetCommands;
  for (POSITION position = m_reader.m_resetButtons.GetHeadPosition(); position != nullptr;) {
    resetCommands.push_back(static_cast<int>(m_reader.m_resetButtons.GetNext(position)->m_nID));
  }
  // The chevron is no part of the stored lists.
  EXPECT_EQ(resetCommands, (std::vector<int>{101, 0, 102, 105}));
}

// Stored values that cannot be read whole, or that name a class or hold a
// size the library does not make buttons of.
std::vector<std::pair<std::string, Bytes>> UnreadableArchives() {
  std::vector<std::pair<std::string, Bytes>> archives;
  const Bytes whole = TwoButtonArchive();
  // Cuts of 0, 3, 6 and so on bytes, always shorter than the whole, so the empty value is among
  // them.
  for (size_t length = 0; length < whole.size(); length += 3) {
    archives.emplace_back("cut at " + std::to_string(length), Bytes(whole.begin(), whole.begin() + length));
  }
  ArchiveBytes foreign;
  // Well formed apart from the class name, so only the class can be the reason to refuse it.
  foreign.dword(CBRS_ALIGN_TOP).dword(0).word(1).newClass("ForeignButton").button(101, 0, L"Open");
  foreign.dword(0).text(L"Standard").dword(120);
  archives.emplace_back("a class outside the library's buttons", foreign.bytes);
  ArchiveBytes list;
  // CObList is an MFC class with schema 0 that can be stored, and the word after it is its count
  // of no elements. The platform can read it, but it is not a button.
  list.dword(CBRS_ALIGN_TOP).dword(0).word(1).newClass("CObList", 0).word(0);
  list.dword(0).text(L"Standard").dword(120);
  archives.emplace_back("a class that is no button", list.bytes);
  ArchiveBytes twice;
  twice.dword(CBRS_ALIGN_TOP).dword(0).word(2).newClass("CDovoToolbarButton").button(101, 0, L"Open");
  // A tag without the 0x8000 bit refers to an object already read. Object 2 is the first button,
  // so accepting it would put one pointer into the bar twice.
  twice.word(0x0002).dword(0).text(L"Standard").dword(120);
  archives.emplace_back("the same button twice", twice.bytes);
  ArchiveBytes null;
  // The tag 0 is a null object where the count promises a button.
  null.dword(CBRS_ALIGN_TOP).dword(0).word(1).word(0).dword(0).text(L"Standard").dword(120);
  archives.emplace_back("a null entry", null.bytes);
  ArchiveBytes many;
  // The first entry brings the class and the other 1024 refer back to it as class 1. Each entry is
  // valid, so only their number stands out.
  many.dword(CBRS_ALIGN_TOP).dword(0).word(1025).newClass("CDovoToolbarButton").button(1, 0, L"");
  for (int i = 1; i < 1025; ++i) many.word(0x8001).button(1, 0, L"");
  many.dword(0).text(L"Standard").dword(120);
  archives.emplace_back("more buttons than a bar may have", many.bytes);
  ArchiveBytes longText;
  longText.dword(CBRS_ALIGN_TOP).dword(0).word(1).newClass("CDovoToolbarButton");
  // text() cannot write a length above one byte, so the text is spelled out here. A second 0xFF in
  // place of the length says that a 16-bit length follows, here 1025.
  longText.buttonHead(101, 0).bytes.push_back(0xFF);
  longText.word(0xFFFE).bytes.push_back(0xFF);
  longText.word(1025);
  for (int i = 0; i < 1025; ++i) longText.word(L'x');
  longText.buttonTail().dword(0).text(L"Standard").dword(120);
  archives.emplace_back("a text longer than a button's", longText.bytes);
  return archives;
}

TEST_F(ToolBarStateTest, AnUnreadableValueLeavesTheResourceButtons) {
  for (const auto& [name, bytes] : UnreadableArchives()) {
    SCOPED_TRACE(name);
    WriteButtons(bytes);
    TestToolBar reader;
    Create(reader);
    reader.AddChevron();
    ASSERT_TRUE(reader.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
    // A refused value has to leave the resource's buttons and the chevron exactly as they were,
    // not a partly loaded bar.
    EXPECT_FALSE(reader.LoadState(nullptr, 59392));
    EXPECT_EQ(reader.Commands(), (std::vector<int>{101, 0, 102, -1}));
    // TearDown only destroys the windows of the fixture's two bars, so a local bar closes its own.
    reader.DestroyWindow();
  }
}

// Random damage to a good archive, with a fixed seed: every value either
// loads whole or leaves the bar as it was.
TEST_F(ToolBarStateTest, DamagedArchivesLoadWholeOrNotAtAll) {
  std::mt19937 random(20261214);
  const Bytes whole = TwoButtonArchive();
  Create(m_reader);
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = whole;
    // One to four changes, each of them overwriting a byte, cutting the tail off or inserting a
    // byte.
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int change = 0; change < changes; ++change) {
      const size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          damaged[at] = static_cast<BYTE>(random());
          break;
        case 1:
          damaged.resize(at);
          break;
        default:
          damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), static_cast<BYTE>(random()));
          break;
      }
      // A cut at 0 leaves nothing, and the next change would then take a remainder by zero.
      if (damaged.empty()) damaged.push_back(0);
    }
    // Every round starts from the same bar, 900 and a chevron, so what a failed load leaves can be
    // compared exactly.
    m_reader.RemoveAllButtons();
    m_reader.InsertButton(new CDovoToolbarButton(900, 0));
    m_reader.AddChevron();
    // The file reads straight from the vector's buffer, so damaged must stay unchanged and alive
    // until the archive is done.
    CMemFile file(damaged.data(), static_cast<UINT>(damaged.size()));
    CArchive ar(&file, CArchive::load);
    BOOL loaded = TRUE;
    try {
      // Called directly and not through LoadState, so a refusal arrives here as an exception.
      m_reader.Serialize(ar);
    } catch (CException* error) {
      // MFC throws exceptions by pointer, and the catcher has to release them with Delete.
      error->Delete();
      loaded = FALSE;
    }
    if (!loaded) {
      ASSERT_EQ(m_reader.Commands(), (std::vector<int>{900, -1})) << "round " << round;
    } else {
      // Some damage gives another valid archive, such as a changed command ID, so the buttons
      // cannot be foretold. Only the chevron's place at the end is certain.
      ASSERT_EQ(m_reader.Commands().back(), -1) << "round " << round;
    }
  }
}

TEST_F(ToolBarStateTest, OnlyAlignmentBitsAreTakenFromTheStoredStyle) {
  ArchiveBytes archive;
  // Every style bit is set, with no buttons and otherwise valid fields.
  archive.dword(0xFFFFFFFF).dword(0).word(0).dword(0).text(L"Standard").dword(120);
  Create(m_reader);
  const DWORD before = m_reader.GetBarStyle();
  ASSERT_TRUE(Unarchive(m_reader, archive.bytes));
  // All alignment bits come on, while the other bits keep the value they had before the load.
  EXPECT_EQ(m_reader.GetBarStyle(), before | CBRS_ALIGN_ANY);
}

TEST_F(ToolBarStateTest, AStoredSeparatorWidthIsBounded) {
  const struct {
    int width;
    // A separator keeps its width in the image field. The accepted range runs from -1 to 32767,
    // and the values next to both ends, -2 and 32768, are refused.
    BOOL loads;
  } cases[] = {{-1, TRUE}, {0, TRUE}, {32767, TRUE}, {32768, FALSE}, {-2, FALSE}, {INT_MIN, FALSE}, {INT_MAX, FALSE}};
  Create(m_reader);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.width);
    ArchiveBytes archive;
    archive.dword(CBRS_ALIGN_TOP).dword(0).word(2).newClass("CDovoToolbarButton").button(101, 0, L"Open");
    // Spelled out because buttonHead always writes a style of 0, and the separator style is what
    // makes the image field a width.
    archive.word(0x8001).dword(0).dword(TBBS_SEPARATOR).dword(static_cast<DWORD>(test.width)).text(L"").buttonTail();
    archive.dword(0).text(L"Standard").dword(120);
    m_reader.RemoveAllButtons();
    m_reader.InsertButton(new CDovoToolbarButton(900, 0));
    EXPECT_EQ(Unarchive(m_reader, archive.bytes), test.loads);
    if (test.loads) {
      ASSERT_EQ(m_reader.Commands(), (std::vector<int>{101, 0}));
      EXPECT_EQ(m_reader.GetButton(1)->m_iImage, test.width);
    } else {
      EXPECT_EQ(m_reader.Commands(), (std::vector<int>{900}));
    }
  }
}

// A stored menu "Tools" (601, image 3) holding a tear-off ID a live menu
// holds too, read from a value that is then refused: neither the image nor
// the ID may change hands.
TEST_F(ToolBarStateTest, ARefusedValueLeavesNoImageAndFreesNoTearOffId) {
  constexpr UINT kTearOffId = 0x9100;
  struct InstalledTearOffIds : CDovoTearOffIdManager {
    // Makes itself the global manager for as long as it lives, with a range that starts at
    // kTearOffId.
    InstalledTearOffIds() : CDovoTearOffIdManager(kTearOffId, kTearOffId + 1) { g_pTearOffIdManager = this; }
    ~InstalledTearOffIds() override {
      g_pTearOffIdManager = nullptr;
      GetCmdMgr()->ClearAllCmdImages();
    }
  } tearOffIds;
  {
    // The menus live in this inner block so that they are gone before the manager is taken down.
    CDovoToolbarMenuButton live;
    live.SetTearOffId(kTearOffId);
    TestToolBar writer;
    auto* menu = new CDovoToolbarMenuButton(601, nullptr, 3, L"Tools");
    // The stored menu carries the same ID as live, so a half-loaded copy that is thrown away could
    // free an ID still in use.
    menu->SetTearOffId(kTearOffId);
    writer.InsertButton(menu);
    const Bytes whole = Store(writer);
    writer.RemoveAllButtons();
    ArchiveBytes nullAfter;
    // The command and its image are valid and read first, and the null entry comes only after
    // them.
    nullAfter.dword(CBRS_ALIGN_TOP).dword(0).word(2).newClass("CDovoToolbarButton").button(601, 3, L"").word(0);
    nullAfter.dword(0).text(L"Standard").dword(120);
    // In both values the button is complete before the data goes wrong. The floating length takes
    // the last four bytes, so cutting six also cuts into the name.
    const std::vector<std::pair<std::string, Bytes>> refused = {
        {"the name cut short", Bytes(whole.begin(), whole.end() - 6)},
        {"a null entry after the button", nullAfter.bytes},
    };
    Create(m_reader);
    for (const auto& [name, bytes] : refused) {
      SCOPED_TRACE(name);
      // Clears what earlier steps may have registered, so the -1 below speaks for this load alone.
      GetCmdMgr()->ClearAllCmdImages();
      ASSERT_EQ(tearOffIds.m_arUsage[0], 1);
      EXPECT_FALSE(Unarchive(m_reader, bytes));
      EXPECT_EQ(GetCmdMgr()->GetCmdImage(601, FALSE), -1);
      // The first ID of the range is still marked as used, because live still holds it.
      EXPECT_EQ(tearOffIds.m_arUsage[0], 1);
    }
    // The same value whole gives the command its image.
    ASSERT_TRUE(Unarchive(m_reader, whole));
    EXPECT_EQ(GetCmdMgr()->GetCmdImage(601, FALSE), 3);
    // m_reader belongs to the fixture and outlives the manager, so its loaded menu has to go while
    // the manager is still there.
    m_reader.RemoveAllButtons();
  }
}

TEST_F(ToolBarStateTest, ASaveThatWroteNoButtonsIsReportedAsFailed) {
  Create(m_bar);
  m_bar.InsertButton(new UnstorableButton);
  // Writing the button throws inside the archive. SaveState has to turn that into FALSE and leave
  // no Buttons value that a later load would pick up.
  EXPECT_FALSE(m_bar.SaveState(nullptr, 59392));
  EXPECT_NE(ReadValue(L"Buttons").result, ERROR_SUCCESS);
}

TEST_F(ToolBarStateTest, WithoutARegistryPathNothingIsSavedOrLoaded) {
  CreateTwoButtonBar(m_bar);
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(m_bar.SaveState(nullptr, 59392));
  EXPECT_FALSE(m_bar.LoadState(nullptr, 59392));
  // The failed load must not have emptied the bar either.
  EXPECT_EQ(m_bar.Commands(), (std::vector<int>{101, 102, -1}));
}

TEST_F(ToolBarStateTest, RemovingTheStateDeletesTheKey) {
  CreateTwoButtonBar(m_bar);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));
  EXPECT_TRUE(m_bar.RemoveStateFromRegistry(nullptr, 59392));
  EXPECT_NE(ReadValue(L"Buttons").result, ERROR_SUCCESS);
  // m_reader has no window to take an ID from, so the ID is passed. With the key gone there is
  // nothing to load.
  EXPECT_FALSE(m_reader.LoadState(nullptr, 59392));
}

TEST_F(ToolBarStateTest, TheResetPromptNamesTheBarAndResetsOnOk) {
  const struct {
    LPCTSTR name;
    int answer;
    LPCTSTR shownName;
    std::vector<int> commands;
  } cases[] = {
      {L"", IDCANCEL, L"<Untitled>", {101, -1}},
      {L"  Mail  ", IDCANCEL, L"Mail", {101, -1}},
      {L"Mail", IDOK, L"Mail", {101, 0, 102, -1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    TestToolBar bar;
    CreateResourceBar(bar);
    bar.SetWindowText(test.name);
    // Index 2 is command 102. The expected commands after Cancel are 101 and the chevron, so the
    // separator left at the end goes with it.
    bar.RemoveButton(2);
    CString shown;
    // The driver has to be set up before the message is sent, because SendMessage returns only
    // once the dialog has been answered.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND box) {
      wchar_t text[256] = {};
      ::GetDlgItemTextW(box, 0xFFFF, text, 256);
      shown = text;
      wintest::ModalDriver::pressDialogButton(test.answer)(box);
    });
    bar.SendMessage(DOVO_WM_RESETPROMPT);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(shown, CString(L"All your changes will be lost! Do you really want to reset the toolbar '") +
                         test.shownName + L"'?");
    EXPECT_EQ(bar.Commands(), test.commands);
    bar.DestroyWindow();
  }
}

// The commands of the reset list as it would be stored, 0 for a separator.
std::vector<int> ResetCommands(const TestToolBar& bar) {
  std::vector<int> commands;
  for (POSITION position = bar.m_resetButtons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* button = bar.m_resetButtons.GetNext(position);
    // Skips the chevron, which is in the list but is not stored.
    if (button->CanBeStored()) commands.push_back(static_cast<int>(button->m_nID));
  }
  return commands;
}

// With quick customization, what the bar is reset to follows the resource too.
TEST_F(ToolBarStateTest, QuickCustomizationsResetListLosesWhatTheResourceLost) {
  const struct {
    BOOL quickCustomize;
    std::vector<int> resetCommands;
  } cases[] = {
      {TRUE, {101, 0, 102}},
      {FALSE, {101, 0, 102, 104}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.quickCustomize);
    TestToolBar writer;
    CreateResourceBar(writer);
    // 104 goes into the originals, the bar and the reset list, as if the resource had once held
    // it. The bar loses it in both cases, the reset list only with quick customization.
    writer.m_originalButtons.AddTail(new CDovoToolbarButton(104, -1));
    writer.InsertButton(new CDovoToolbarButton(104, -1));
    writer.m_resetButtons.AddTail(new CDovoToolbarButton(104, -1));
    ASSERT_TRUE(writer.SaveState(nullptr, 59392));

    TestToolBar reader;
    CreateResourceBar(reader);
    // The option takes effect during the load, so it has to be set before LoadState.
    reader.m_customizeOptions.quickCustomize = test.quickCustomize;
    ASSERT_TRUE(reader.LoadState(nullptr, 59392));
    EXPECT_EQ(reader.Commands(), (std::vector<int>{101, 0, 102, -1}));
    EXPECT_EQ(ResetCommands(reader), test.resetCommands);
    writer.DestroyWindow();
    reader.DestroyWindow();
  }
}

TEST_F(ToolBarStateTest, QuickCustomizationsResetListGainsWhatTheResourceGained) {
  for (const BOOL quickCustomize : {TRUE, FALSE}) {
    SCOPED_TRACE(quickCustomize);
    // The state was saved when the resource lacked 32865.
    TestToolBar writer;
    CreateResourceBar(writer, kStandardToolBar);
    // Taken before anything is removed, so it is the full list that the reader should get back
    // with quick customization.
    const std::vector<int> resource = ResetCommands(writer);
    for (POSITION position = writer.m_originalButtons.GetHeadPosition(); position != nullptr;) {
      const POSITION at = position;
      CDovoToolbarButton* original = writer.m_originalButtons.GetNext(position);
      if (original->m_nID != 32865) continue;
      delete original;
      writer.m_originalButtons.RemoveAt(at);
    }
    writer.RemoveResetItem(32865);
    const std::vector<int> saved = ResetCommands(writer);
    // Checks the setup: exactly one item has gone, so the two expected results really differ.
    ASSERT_EQ(saved.size() + 1, resource.size());
    ASSERT_TRUE(writer.SaveState(nullptr, 59392));

    TestToolBar reader;
    CreateResourceBar(reader, kStandardToolBar);
    reader.m_customizeOptions.quickCustomize = quickCustomize;
    ASSERT_TRUE(reader.LoadState(nullptr, 59392));
    EXPECT_EQ(ResetCommands(reader), quickCustomize ? resource : saved);
    writer.DestroyWindow();
    reader.DestroyWindow();
  }
}

TEST_F(ToolBarStateTest, TheResetListTakesAButtonUpToItsEnd) {
  const struct {
    int index;
    BOOL inserted;
    // Three buttons are in the list, so 3 inserts at the end, as -1 does. 4 would leave a gap and
    // -2 has no meaning, so both are refused and the list stays as it was.
    std::vector<int> resetCommands;
  } cases[] = {
      {0, TRUE, {7, 101, 0, 102}}, {3, TRUE, {101, 0, 102, 7}}, {-1, TRUE, {101, 0, 102, 7}},
      {4, FALSE, {101, 0, 102}},   {-2, FALSE, {101, 0, 102}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.index);
    // No chevron: the reset list holds the resource's three buttons only.
    TestToolBar bar;
    Create(bar);
    ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
    ASSERT_EQ(bar.m_resetButtons.GetCount(), 3);
    EXPECT_EQ(bar.InsertResetItem(CDovoToolbarButton(7, -1), test.index), test.inserted);
    EXPECT_EQ(ResetCommands(bar), test.resetCommands);
    bar.DestroyWindow();
  }
}

// A docked bar's row is as thick as the buttons it loaded, also while the bar is hidden.
TEST_F(ToolBarStateTest, ADockedBarsRowTakesTheThicknessOfTheLoadedBar) {
  CreateResourceBar(m_bar);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 59392));

  CDovoDockBar dockBar;
  dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  ASSERT_TRUE(
      dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 0), CWnd::FromHandle(m_host.handle()), 7));
  // The row starts with an extent of 10, a value the check below makes sure is not the bar's own
  // thickness.
  CDovoDockBarRow* row = dockBar.AddRow(nullptr, 10);
  CreateResourceBar(m_reader);
  // The bar must be both a child of the dock bar and in the row's list for the load to find the
  // row it sits in.
  m_reader.SetParent(&dockBar);
  row->m_lstControlBars.AddTail(&m_reader);

  ASSERT_TRUE(m_reader.LoadState(nullptr, 59392));
  const int thickness = m_reader.CalcFixedLayout(FALSE, TRUE).cy;
  // Without this check a row that was never updated could pass if the bar happened to be 10 thick.
  EXPECT_NE(thickness, 10);
  EXPECT_EQ(row->GetExtent(), thickness);
  // Destroying a window destroys its children, so the bar moves back to the host first and
  // TearDown can close it as usual.
  m_reader.SetParent(CWnd::FromHandle(m_host.handle()));
  dockBar.DestroyWindow();
}

}  // namespace
