/*
 * Saves a tasks pane's state to the registry, loads it into a second pane and compares both the
 * raw bytes and the outcome. The record is the docking pane's part, then nine metrics, the active
 * page, the page names and the caption. Both panes have the same control id and therefore the same
 * registry key, so m_other finds what m_pane saved. Tests reach the reader in two ways:
 * LoadInOther goes through the registry and LoadState, ReadInOther hands bytes to Serialize. A
 * damaged record must change nothing in the second pane, while a sound one that does not match its
 * pages is applied in part.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"

// A registry that refuses the binary value "Settings".
class TasksPaneRefusingRegistry : public CDovoRegistry {
  // The registry holder is given a runtime class rather than an object, so this class must be
  // creatable from its CRuntimeClass.
  DECLARE_DYNCREATE(TasksPaneRefusingRegistry)

 public:
  BOOL Write(LPCTSTR name, LPBYTE data, UINT bytes) override {
    // Other names go through to the real registry, so a failed save can only come from the refused
    // value.
    return CString(name) != L"Settings" && CDovoRegistry::Write(name, data, bytes);
  }
  using CDovoRegistry::Write;
};

IMPLEMENT_DYNCREATE(TasksPaneRefusingRegistry, CDovoRegistry)

namespace {

using Bytes = std::vector<BYTE>;

// 42 in decimal, which is the ending of the key name used when SaveState gets no arguments.
constexpr UINT kPaneId = 0x2A;
// The docking pane's part: alignment, visibility, two rectangles and the
// floating flag.
constexpr size_t kDockingPartBytes = 4 + 4 + 16 + 16 + 4;

// Little-endian pieces of a record, in the archive's own forms.
class Record {
 public:
  Record& Int(int value) {
    // Copies the value as it lies in memory, which is little-endian on Windows and so matches the
    // archive.
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + 4);
    return *this;
  }
  Record& Word(WORD value) {
    m_bytes.push_back(LOBYTE(value));
    m_bytes.push_back(HIBYTE(value));
    return *this;
  }
  // A short text: the Unicode mark, its length byte, its UTF-16 units.
  Record& Text(const std::wstring& text) {
    m_bytes.push_back(0xFF);
    Word(0xFFFE);
    // One byte holds the length only for texts under 255 characters; the archive uses 255 as the
    // mark of a longer form.
    m_bytes.push_back(static_cast<BYTE>(text.size()));
    for (wchar_t unit : text) Word(static_cast<WORD>(unit));
    return *this;
  }
  const Bytes& bytes() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

std::string Hex(const Bytes& bytes) {
  // Upper case, because the registry tool's output is searched for this exact text.
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (BYTE byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

class TasksPaneStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    // The saved version decides how a record is read: with 23 the whole record is taken, with 7
    // only its docking part.
    m_application.m_workspace->m_savedVersionMajor = 23;
    m_application.m_workspace->m_savedVersionMinor = 0;
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    CreatePane(m_pane);
    CreatePane(m_other);
  }
  void TearDown() override {
    // The class is a static that outlives the test; left set, the refusing registry would serve
    // the tests that follow.
    CDovoRegistryHolder::s_registryClass = nullptr;
    // The panes are children of the frame and go first, while their parent still exists.
    m_pane.DestroyWindow();
    m_other.DestroyWindow();
    m_frame->DestroyWindow();
    // MFC frees its temporary wrappers for window handles in idle time; this does it at the end of
    // each test.
    AfxDeleteTempMaps();
  }
  void CreatePane(CDovoTasksPane& pane) {
    ASSERT_TRUE(
        pane.Create(L"", m_frame, CRect(10, 10, 210, 310), FALSE, kPaneId, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 0));
    // Becomes page 1, since a pane starts with a page 0 of its own named "Tasks Pane".
    pane.AddPage(L"Mail");
  }
  std::wstring Key(const std::wstring& name) const {
    return std::wstring(m_application.ApplicationPath()) + L"DOVOTasksPanes\\" + name;
  }
  Bytes Settings(const std::wstring& name = L"DOVOTasksPane-42") const {
    const wintest::RegistryValue value = wintest::readUserValue(Key(name), L"Settings");
    // Does not stop the test on a wrong type; the bytes are still returned and compared by the
    // caller.
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), value.type);
    return value.bytes;
  }
  // Replaces the saved record by `bytes` and loads it into the other pane.
  void LoadInOther(const Bytes& bytes) {
    // The key is the one m_other uses by default, so LoadState needs no arguments.
    ASSERT_TRUE(wintest::writeUserValue(Key(L"DOVOTasksPane-42"), L"Settings", REG_BINARY, bytes));
    m_other.LoadState();
  }
  // Reads `bytes` into the other pane as its record alone.
  void ReadInOther(const Bytes& bytes) {
    // The file works on the caller's buffer without copying it. The cast only satisfies the
    // constructor, as a loading archive does not write.
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // An exception that escaped from here would fail the test, so Serialize has to deal with a
    // short record itself.
    m_other.Serialize(ar);
  }
  // A pane as it was made: no metrics of its own, on its first page.
  static void ExpectUntouched(const CDovoTasksPane& pane) {
    // -1 is the value of a metric that is left to the look.
    EXPECT_EQ(-1, pane.GetVertMargin());
    EXPECT_EQ(0, pane.GetActivePage());
    EXPECT_STREQ(L"Mail", static_cast<LPCWSTR>(pane.GetPage(1)->m_strName));
    EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(pane.GetCaption()));
  }

  SandboxedApplication m_application;
  docktest::DockingTestFrame* m_frame = nullptr;
  CDovoTasksPane m_pane;
  CDovoTasksPane m_other;
};

TEST_F(TasksPaneStateTest, TheKeyNamesTheIndexAndTheControlIdInHex) {
  ASSERT_TRUE(m_pane.SaveState());
  EXPECT_FALSE(Settings(L"DOVOTasksPane-42").empty());
  // The index is written in decimal and the id follows in hex without a separator: 3 and 0x1F give
  // "31f".
  ASSERT_TRUE(m_pane.SaveState(nullptr, 3, 0x1F));
  EXPECT_FALSE(Settings(L"DOVOTasksPane-31f").empty());
}

TEST_F(TasksPaneStateTest, SettingsHoldTheMetricsThePageTheNamesAndTheCaption) {
  m_pane.SetVertMargin(3);
  m_pane.SetTasksIconVertOffset(6);
  m_pane.SetActivePage(1);
  ASSERT_TRUE(m_pane.SaveState());

  // The nine metrics come first: the vertical margin is the first, the icon offset the ninth, and
  // those not set are -1. Then follow the active page, a 16-bit count of names, the two names and
  // the caption, 102 bytes in all.
  const Bytes golden = Record()
                           .Int(3)
                           .Int(-1)
                           .Int(-1)
                           .Int(-1)
                           .Int(-1)
                           .Int(-1)
                           .Int(-1)
                           .Int(-1)
                           .Int(6)
                           .Int(1)
                           .Word(2)
                           .Text(L"Tasks Pane")
                           .Text(L"Mail")
                           .Text(L"Tasks Pane")
                           .bytes();
  const Bytes saved = Settings();
  // A fatal check, because the comparison below starts 44 bytes into the saved value.
  ASSERT_EQ(kDockingPartBytes + golden.size(), saved.size());
  EXPECT_EQ(golden, Bytes(saved.begin() + kDockingPartBytes, saved.end()));
  // The system's own registry tool sees the same value.
  const std::string output = wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\" + Key(L"DOVOTasksPane-42"));
  EXPECT_NE(std::string::npos, output.find("Settings    REG_BINARY    " + Hex(saved))) << output;
  // For the reader that decodes the record on its own (tests/CheckTasksPaneState.py).
  std::ofstream(TEST_OUTPUT_DIR "/tasks-pane-state-query.txt", std::ios::binary) << output;
}

TEST_F(TasksPaneStateTest, ARenamedPageAndTheShownPageComeBack) {
  m_pane.GetPage(1)->m_strName = L"Archive";
  m_pane.SetVertMargin(7);
  m_pane.SetActivePage(1);
  m_pane.SetCaption(L"Folders");
  ASSERT_TRUE(m_pane.SaveState());

  // The names are taken over because both panes have two pages; a record with another count of
  // names would leave them alone.
  EXPECT_TRUE(m_other.LoadState());
  EXPECT_STREQ(L"Archive", static_cast<LPCWSTR>(m_other.GetPage(1)->m_strName));
  EXPECT_EQ(1, m_other.GetActivePage());
  EXPECT_EQ(7, m_other.GetVertMargin());
  EXPECT_STREQ(L"Folders", static_cast<LPCWSTR>(m_other.GetCaption()));
}

TEST_F(TasksPaneStateTest, ARecordOfTheOtherFormatRestoresTheDockingStateOnly) {
  m_pane.SetVertMargin(7);
  m_pane.SetActivePage(1);
  m_pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(5, 6, 205, 306);
  ASSERT_TRUE(m_pane.SaveState());
  // Changed only after the save, so the record is complete and the reader alone decides to stop
  // after the docking part.
  m_application.m_workspace->m_savedVersionMajor = 7;
  ReadInOther(Settings());
  ExpectUntouched(m_other);
  EXPECT_EQ(CRect(5, 6, 205, 306), m_other.m_recentDockInfo.m_rectRecentFloatingRect);
}

TEST_F(TasksPaneStateTest, TruncatedAndOversizedRecordsLeaveThePaneUnchanged) {
  m_pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(5, 6, 205, 306);
  m_pane.SetVertMargin(7);
  m_pane.SetActivePage(1);
  m_pane.GetPage(1)->m_strName = L"Archive";
  ASSERT_TRUE(m_pane.SaveState());
  const Bytes whole = Settings();
  // Taken before any read. The rectangle stands at the front of the record and is intact in every
  // bad record below, so finding it unchanged shows that nothing is applied until the whole record
  // has been read.
  const CRect floating = m_other.m_recentDockInfo.m_rectRecentFloatingRect;

  // The cuts end the record inside the caption's last character, a few bytes earlier in the
  // caption, and right after the first metric, where 44 + 4 bytes are left.
  for (size_t cut : {size_t{1}, size_t{5}, whole.size() - kDockingPartBytes - 4}) {
    SCOPED_TRACE(cut);
    ReadInOther(Bytes(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(cut)));
    ExpectUntouched(m_other);
    EXPECT_EQ(floating, m_other.m_recentDockInfo.m_rectRecentFloatingRect);
  }
  // A page count far beyond what the record could hold.
  Bytes oversized(whole.begin(), whole.begin() + kDockingPartBytes);
  // In an archive a count of 0xFFFF announces a 32-bit count after it, here 0x7FFFFFFF, although
  // just three texts follow.
  const Bytes tail = Record()
                         .Int(7)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(1)
                         .Word(0xFFFF)
                         .Int(0x7FFFFFFF)
                         .Text(L"Archive")
                         .Text(L"Mail")
                         .Text(L"Tasks Pane")
                         .bytes();
  oversized.insert(oversized.end(), tail.begin(), tail.end());
  ReadInOther(oversized);
  ExpectUntouched(m_other);
  EXPECT_EQ(floating, m_other.m_recentDockInfo.m_rectRecentFloatingRect);
  // Each of the nine metrics, after the docking part, past a window length
  // or below the -1 that leaves it to the look.
  for (size_t metric = 0; metric < 9; metric++) {
    // -2 lies just below the lowest accepted value and 0x8000 = 32768 just past the highest.
    for (const int value : {-2, 0x8000, INT_MIN}) {
      SCOPED_TRACE(testing::Message() << "metric " << metric << " = " << value);
      // A new copy for each case keeps the rest of the record valid, so the one changed metric is
      // the only cause for refusal.
      Bytes bytes = whole;
      std::memcpy(bytes.data() + kDockingPartBytes + 4 * metric, &value, sizeof(value));
      ReadInOther(bytes);
      ExpectUntouched(m_other);
      EXPECT_EQ(floating, m_other.m_recentDockInfo.m_rectRecentFloatingRect);
    }
  }
}

TEST_F(TasksPaneStateTest, NamesOfAnotherCountAreIgnoredAndAnActivePageOutOfRangeIsTheFirst) {
  ASSERT_TRUE(m_pane.SaveState());
  Bytes record(Settings());
  record.resize(kDockingPartBytes);
  // Holds one page name where the pane has two pages, and active page 5 where only 0 and 1 exist.
  // The metrics and the rest of the record are well formed.
  const Bytes tail = Record()
                         .Int(9)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(-1)
                         .Int(5)
                         .Word(1)
                         .Text(L"Other")
                         .Text(L"Tasks Pane")
                         .bytes();
  record.insert(record.end(), tail.begin(), tail.end());
  // Moves off the first page, so that ending on page 0 can only come from the load.
  m_other.SetActivePage(1);
  LoadInOther(record);
  EXPECT_EQ(9, m_other.GetVertMargin());
  EXPECT_EQ(0, m_other.GetActivePage());
  EXPECT_STREQ(L"Tasks Pane", static_cast<LPCWSTR>(m_other.GetPage(0)->m_strName));
  EXPECT_STREQ(L"Mail", static_cast<LPCWSTR>(m_other.GetPage(1)->m_strName));
}

TEST_F(TasksPaneStateTest, ASaveWhoseSettingsCannotBeWrittenFails) {
  // SaveState now gets its registry from this class, and the failed write of one value must reach
  // its return value.
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(TasksPaneRefusingRegistry);
  EXPECT_FALSE(m_pane.SaveState());
}

}  // namespace
