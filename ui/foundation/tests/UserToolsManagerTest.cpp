/*
 * Tests how CDovoUserToolsManager hands out command ids from a fixed range, orders and copies its
 * tools, and keeps them in the registry. The range tests work in memory only. The others use the
 * UserToolsManagerTest fixture and a key under HKEY_CURRENT_USER that is deleted after each test.
 * Bytes builds the expected or deliberately broken archive data by hand, so the stored form is
 * checked byte by byte and not just by reading back what the manager wrote.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"

// A tool class of the application's own, to show the manager creates it.
class UserToolsTestMarkedTool : public CDovoUserTool {
  DECLARE_SERIAL(UserToolsTestMarkedTool)
};
// The serial macros also provide the runtime class, through which the manager can create this tool
// and a test can recognise it.
IMPLEMENT_SERIAL(UserToolsTestMarkedTool, CDovoUserTool, VERSIONABLE_SCHEMA | 1)

namespace {

// Both constants name the same key: SaveState and LoadState are given the path with its closing
// backslash, the registry calls the key without it.
const wchar_t kPath[] = L"SOFTWARE\\DovoUserToolsManagerTest\\";
const wchar_t kKey[] = L"SOFTWARE\\DovoUserToolsManagerTest";

// Returns the ids in list order, so comparing them checks the order of the tools as well as their
// number.
std::vector<UINT> Commands(const CDovoUserToolsManager& manager) {
  std::vector<UINT> commands;
  const CObList& tools = manager.GetUserTools();
  for (POSITION p = tools.GetHeadPosition(); p != nullptr;) {
    commands.push_back(static_cast<const CDovoUserTool*>(tools.GetNext(p))->m_commandId);
  }
  return commands;
}

// The index must exist: past the end FindIndex returns a null position, which GetAt does not
// accept.
CDovoUserTool* ToolAt(const CDovoUserToolsManager& manager, int index) {
  return static_cast<CDovoUserTool*>(manager.GetUserTools().GetAt(manager.GetUserTools().FindIndex(index)));
}

std::vector<BYTE> StoredValue() {
  DWORD size = 0;
  // The first call only asks for the size. A missing key or value gives an empty vector.
  if (::RegGetValueW(HKEY_CURRENT_USER, kKey, L"Tools", RRF_RT_REG_BINARY, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    return {};
  }
  std::vector<BYTE> value(size);
  ::RegGetValueW(HKEY_CURRENT_USER, kKey, L"Tools", RRF_RT_REG_BINARY, nullptr, value.data(), &size);
  return value;
}

void StoreValue(const std::vector<BYTE>& value) {
  HKEY key = nullptr;
  // ASSERT_EQ needs a void function and returns from this helper only, so the calling test goes on
  // after a failure.
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExW(key, L"Tools", 0, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
  ::RegCloseKey(key);
}

// The archive form of the stored values, built by hand.
struct Bytes {
  std::vector<BYTE> data;
  // The low byte goes first, as the archive stores it, and Dword builds on this with its low word
  // first.
  Bytes& Word(WORD value) {
    data.push_back(LOBYTE(value));
    data.push_back(HIBYTE(value));
    return *this;
  }
  Bytes& Dword(DWORD value) { return Word(LOWORD(value)).Word(HIWORD(value)); }
  Bytes& Ascii(const char* text) {
    data.insert(data.end(), text, text + strlen(text));
    return *this;
  }
  // A class record the first time its class occurs, schema 1.
  Bytes& NewClass(const char* name) { return Word(0xFFFF).Word(1).Word(static_cast<WORD>(strlen(name))).Ascii(name); }
  // The fourth text is the initial directory, left empty throughout these tests.
  Bytes& Tool(const std::wstring& label, const std::wstring& command, const std::wstring& arguments, DWORD id) {
    return Text(label).Text(command).Text(arguments).Text(L"").Dword(id);
  }
  // This is how an archive stores a Unicode CString: a marker, the length in characters, then the
  // characters. "a" gives FF FE FF 01 61 00. The length is a single byte here, so the text must
  // stay shorter than 255 characters.
  Bytes& Text(const std::wstring& text) {
    data.push_back(0xFF);
    Word(0xFFFE);
    data.push_back(static_cast<BYTE>(text.size()));
    for (wchar_t c : text) Word(c);
    return *this;
  }
};

class UserToolsManagerTest : public ::testing::Test {
 protected:
  // Runs even after a fatal failure, so no test finds the values of the one before.
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
};

TEST(UserToolsManagerRangeTest, NewToolsTakeTheLowestFreeCommandOfTheRange) {
  // With 100 and 102 taken in a range of three, 101 is the lowest one free. The rows that end at
  // 0xFFFFFFFF matter because a search counting one past the last command would wrap to 0 and not
  // stop.
  const struct {
    UINT first, last;
    std::vector<UINT> taken;
    UINT expected;  // 0: none
  } cases[] = {
      {100, 102, {100, 102}, 101},
      {100, 102, {102, 100, 101}, 0},
      {100, 102, {}, 100},
      {100, 102, {5, 7, 9}, 0},  // stray commands still fill the list
      {100, 100, {}, 100},
      {0xFFFFFFFE, 0xFFFFFFFF, {0xFFFFFFFE}, 0xFFFFFFFF},
      {0xFFFFFFFE, 0xFFFFFFFF, {0xFFFFFFFF, 0xFFFFFFFE}, 0},
      {200, 100, {}, 0},
  };
  for (const auto& c : cases) {
    // The list holds plain pointers and these owners delete the tools at the end of each round, so
    // SetUserTools has to make copies for the manager.
    std::vector<std::unique_ptr<CDovoUserTool>> owned;
    CObList taken;
    for (UINT command : c.taken) {
      owned.push_back(std::make_unique<CDovoUserTool>());
      owned.back()->m_commandId = command;
      taken.AddTail(owned.back().get());
    }
    CDovoUserToolsManager manager(99, c.first, c.last);
    manager.SetUserTools(taken);
    CDovoUserTool* tool = manager.CreateNewTool();
    SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last << " with " << c.taken.size() << " tools");
    if (c.expected == 0) {
      EXPECT_EQ(tool, nullptr);
      // A refused tool must not leave an entry behind in the list.
      EXPECT_EQ(manager.GetUserToolsCount(), static_cast<int>(c.taken.size()));
    } else {
      ASSERT_NE(tool, nullptr);
      EXPECT_EQ(tool->m_commandId, c.expected);
      EXPECT_EQ(Commands(manager).back(), c.expected) << "appended";
    }
  }
}

TEST(UserToolsManagerRangeTest, FindingAndInvokingKeepToTheRange) {
  CDovoUserToolsManager manager(99, 100, 102);
  CDovoUserTool* inside = manager.CreateNewTool();
  CDovoUserTool* stray = manager.CreateNewTool();
  // The tool was created with 101. Once it is moved to 103, just past the range, neither id finds
  // it.
  stray->m_commandId = 103;
  EXPECT_EQ(manager.FindTool(100), inside);
  EXPECT_EQ(manager.FindTool(103), nullptr) << "outside the range, though a tool carries it";
  EXPECT_EQ(manager.FindTool(101), nullptr);
  EXPECT_EQ(manager.FindTool(static_cast<UINT>(-1)), nullptr);
  EXPECT_FALSE(manager.InvokeTool(101)) << "no tool";
  EXPECT_FALSE(manager.InvokeTool(100)) << "a tool with no command";
}

TEST(UserToolsManagerRangeTest, ToolsMoveOnePlaceAndStopAtTheEnds) {
  CDovoUserToolsManager manager(99, 100, 109);
  CDovoUserTool* first = manager.CreateNewTool();
  CDovoUserTool* second = manager.CreateNewTool();
  CDovoUserTool* third = manager.CreateNewTool();
  // A tool the manager doesn't hold: moving or removing it must fail and leave the list as it was.
  CDovoUserTool outsider;
  EXPECT_FALSE(manager.MoveToolUp(first));
  EXPECT_FALSE(manager.MoveToolDown(third));
  EXPECT_FALSE(manager.MoveToolUp(&outsider));
  EXPECT_FALSE(manager.RemoveTool(&outsider));
  EXPECT_EQ(Commands(manager), (std::vector<UINT>{100, 101, 102}));
  EXPECT_TRUE(manager.MoveToolDown(first));
  EXPECT_EQ(Commands(manager), (std::vector<UINT>{101, 100, 102}));
  EXPECT_TRUE(manager.MoveToolUp(third));
  EXPECT_EQ(Commands(manager), (std::vector<UINT>{101, 102, 100}));
  EXPECT_TRUE(manager.RemoveTool(second));
  EXPECT_EQ(Commands(manager), (std::vector<UINT>{102, 100}));
  // 102 and 100 remain, so 101 is the lowest free id, although the list is no longer in the order
  // of the ids.
  EXPECT_EQ(manager.CreateNewTool()->m_commandId, 101u) << "a removed tool's command is free again";
}

TEST(UserToolsManagerRangeTest, ACopyHasItsOwnToolsAndLeavesTheApplicationsManagerInPlace) {
  CDovoUserToolsManager manager(99, 100, 109, RUNTIME_CLASS(UserToolsTestMarkedTool), L"Programs|*.exe||", L"exe", 300,
                                301);
  EXPECT_EQ(CDovoUserToolsManager::s_instance, &manager);
  CDovoUserTool* tool = manager.CreateNewTool();
  EXPECT_TRUE(tool->IsKindOf(RUNTIME_CLASS(UserToolsTestMarkedTool)));
  tool->m_label = L"Archive";
  tool->SetCommand(L"C:\\Tools\\pack.exe");
  tool->m_arguments = L"-r \"two words\"";
  tool->m_initialDirectory = L"D:\\Mail";
  {
    // Making or destroying a copy must leave s_instance pointing to the first manager, which is
    // checked again after this scope.
    CDovoUserToolsManager copy(manager);
    EXPECT_TRUE(copy.IsCopy());
    EXPECT_EQ(copy.GetToolsEntryCmd(), 99u);
    EXPECT_EQ(copy.GetLastToolCmd(), 109u);
    EXPECT_EQ(copy.GetFilter(), L"Programs|*.exe||");
    EXPECT_EQ(copy.GetDefExt(), L"exe");
    EXPECT_EQ(copy.GetInitialDirMenuID(), 301u);
    // The copy has a different object of the same class with the same fields, so editing it leaves
    // the original tool as it was.
    CDovoUserTool* copied = ToolAt(copy, 0);
    EXPECT_NE(copied, tool);
    EXPECT_TRUE(copied->IsKindOf(RUNTIME_CLASS(UserToolsTestMarkedTool)));
    EXPECT_EQ(copied->m_arguments, tool->m_arguments);
    copied->m_label = L"Edited";
    copy.CreateNewTool();
    // Hands the edited tools back, as a dialog working on a copy would. The copy is destroyed
    // right after, so the checks below would read freed tools if the manager had only taken the
    // pointers.
    manager.SetUserTools(copy.GetUserTools());
  }
  EXPECT_EQ(CDovoUserToolsManager::s_instance, &manager);
  ASSERT_EQ(Commands(manager), (std::vector<UINT>{100, 101}));
  EXPECT_EQ(ToolAt(manager, 0)->m_label, L"Edited");
  EXPECT_EQ(ToolAt(manager, 0)->GetCommand(), L"C:\\Tools\\pack.exe");
  EXPECT_EQ(ToolAt(manager, 0)->m_initialDirectory, L"D:\\Mail");
}

TEST(UserToolsManagerRangeTest, AToolClassThatIsNoToolFallsBackToThePlainTool) {
  // The mouse manager can be created at run time too, but it does not derive from CDovoUserTool,
  // so it can't serve as a tool.
  CDovoUserToolsManager manager(99, 100, 109, RUNTIME_CLASS(CDovoMouseManager));
  CDovoUserTool* tool = manager.CreateNewTool();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetRuntimeClass(), RUNTIME_CLASS(CDovoUserTool));
}

TEST_F(UserToolsManagerTest, ToolsSurviveASaveAndLoadInTheArchiveForm) {
  CDovoUserToolsManager manager(99, 32000, 32009);
  CDovoUserTool* first = manager.CreateNewTool();
  first->m_label = L"Ed\u00eft";
  first->SetCommand(L"notepad");
  first->m_arguments = L"%1";
  CDovoUserTool* second = manager.CreateNewTool();
  second->SetCommand(L"https://example.invalid/");
  manager.MoveToolUp(second);
  ASSERT_TRUE(manager.SaveState(kPath));

  Bytes expected;
  // The count comes first, then each tool with its class. The second tool refers back to the class
  // record with 0x8001: the high bit marks a class and 1 is its number in the archive.
  expected.Word(2).NewClass("CDovoUserTool").Tool(L"", L"https://example.invalid/", L"", 32001);
  expected.Word(0x8001).Tool(L"Ed\u00eft", L"notepad", L"%1", 32000);
  EXPECT_EQ(StoredValue(), expected.data);

  CDovoUserToolsManager restored(99, 32000, 32009);
  // Three tools are there before the load and two after it, so loading replaces the list and does
  // not add to it.
  restored.CreateNewTool();
  restored.CreateNewTool();
  restored.CreateNewTool();
  ASSERT_TRUE(restored.LoadState(kPath));
  ASSERT_EQ(Commands(restored), (std::vector<UINT>{32001, 32000}));
  EXPECT_EQ(ToolAt(restored, 1)->m_label, L"Ed\u00eft");
  EXPECT_EQ(ToolAt(restored, 1)->GetCommand(), L"notepad");
  EXPECT_EQ(ToolAt(restored, 1)->m_arguments, L"%1");
  EXPECT_EQ(restored.FindTool(32001), ToolAt(restored, 0));
}

// A stored tool whose command lies outside the range, or that another tool
// took first, could be neither found nor run: it is dropped at load, so the
// list never holds more tools than the range has commands.
TEST_F(UserToolsManagerTest, StoredToolsKeepToTheRangeEachCommandOnce) {
  // Seven tools are stored for a range of three ids. The first 100 wins over the repeated one, and
  // 103, 7 and 0xFFFFFFFF lie outside, which leaves a, b and c in their stored order.
  Bytes stored;
  stored.Word(7).NewClass("CDovoUserTool").Tool(L"a", L"", L"", 100);
  const struct {
    const wchar_t* label;
    DWORD command;
  } more[] = {{L"b", 101}, {L"repeated", 100}, {L"above", 103}, {L"c", 102}, {L"below", 7}, {L"far", 0xFFFFFFFF}};
  for (const auto& tool : more) stored.Word(0x8001).Tool(tool.label, L"", L"", tool.command);
  StoreValue(stored.data);

  CDovoUserToolsManager manager(99, 100, 102);
  ASSERT_TRUE(manager.LoadState(kPath));
  EXPECT_EQ(Commands(manager), (std::vector<UINT>{100, 101, 102}));
  EXPECT_EQ(ToolAt(manager, 2)->m_label, L"c");
  EXPECT_EQ(manager.CreateNewTool(), nullptr) << "the range is full, as the Tools page tells the user";
}

TEST_F(UserToolsManagerTest, AMissingOrBadValueLeavesNoTools) {
  CDovoMouseManager mouse;
  // The count of 0xFFFF announces a longer count in the next four bytes, here 0x7FFFFFFF with one
  // tool behind it. In the last case the 2 refers back to the first tool, since the archive
  // numbers the class 1 and that object 2. Taken as it stands, one object would be in the list
  // twice.
  const struct {
    const char* what;
    std::vector<BYTE> value;  // empty: no key at all
  } cases[] = {
      {"no key", {}},
      {"ends inside the class name", Bytes().Word(1).NewClass("CDovoUserTool").data},
      {"ends inside a tool", Bytes().Word(1).NewClass("CDovoUserTool").Text(L"x").data},
      {"an unknown class", Bytes().Word(1).NewClass("CNoSuch").data},
      {"another class of the library", Bytes().Word(1).NewClass("CDovoMouseManager").Dword(0).data},
      {"a null entry", Bytes().Word(1).Word(0).data},
      {"a count far beyond the tools stored",
       Bytes().Word(0xFFFF).Dword(0x7FFFFFFF).NewClass("CDovoUserTool").Tool(L"", L"", L"", 100).data},
      {"one tool stored twice", Bytes().Word(2).NewClass("CDovoUserTool").Tool(L"", L"", L"", 100).Word(2).data},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    // The key was just deleted, so the case with no value runs without a key.
    if (!c.value.empty()) StoreValue(c.value);
    CDovoUserToolsManager manager(99, 100, 109);
    // This tool must be gone as well: a failed load leaves an empty list, not the earlier tools.
    manager.CreateNewTool();
    EXPECT_FALSE(manager.LoadState(kPath));
    EXPECT_EQ(manager.GetUserToolsCount(), 0);
  }
  // One case names CDovoMouseManager as the stored class. Creating an object of it while loading
  // could have replaced the instance made at the top of this test.
  EXPECT_EQ(CDovoMouseManager::s_instance, &mouse) << "a stored manager never took the process's place";
}

}  // namespace
