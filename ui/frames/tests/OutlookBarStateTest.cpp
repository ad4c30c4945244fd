// The outlook bar keeps the pages the user added in the registry: each
// page's control ID and name, and the count of large page buttons.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

using Bytes = std::vector<BYTE>;

struct Page {
  DWORD id;
  const wchar_t* name;
};

// A saved record as the bar writes it.
Bytes Record(const std::vector<Page>& pages, int visibleButtons) {
  // The order is the bar's own, since a save is compared with these bytes whole: a DWORD page
  // count, then ID and name for each page, and the button count as an int at the end. The page
  // count fills the first four bytes, which lets a test overwrite it in place.
  return wintest::Archived([&](CArchive& ar) {
    ar << static_cast<DWORD>(pages.size());
    for (const Page& page : pages) ar << page.id << CString(page.name);
    ar << visibleButtons;
  });
}

class OutlookBarStateTest : public docktest::DockedPaneTest {
 protected:
  void SetUp() override {
    docktest::DockedPaneTest::SetUp();
    // The count of page buttons is restored only for some saved versions, so a test starts from
    // the current one; the version test puts its own numbers here instead.
    m_application.m_workspace->m_savedVersionMajor = CDovoWorkspace::kVersionMajor;
    m_application.m_workspace->m_savedVersionMinor = CDovoWorkspace::kVersionMinor;
    ASSERT_TRUE(m_bar.Create(L"Mail", m_frame, CRect(0, 0, 160, 320), 7, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    docktest::DockedPaneTest::TearDown();
  }

  CString Key(LPCTSTR name) const { return m_application.ApplicationPath() + L"DOVOOutlookBars\\" + name; }
  void Store(LPCTSTR name, const Bytes& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Key(name), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, L"DOVOOutlookCustomPages", 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    ::RegCloseKey(key);
  }
  Bytes Stored(LPCTSTR name) const {
    DWORD size = 0;
    // The first call has no buffer and asks just for the size. A missing key or value ends here,
    // so an empty result means nothing was stored.
    if (::RegGetValueW(HKEY_CURRENT_USER, Key(name), L"DOVOOutlookCustomPages", RRF_RT_REG_BINARY, nullptr, nullptr,
                       &size) != ERROR_SUCCESS) {
      return {};
    }
    Bytes bytes(size);
    ::RegGetValueW(HKEY_CURRENT_USER, Key(name), L"DOVOOutlookCustomPages", RRF_RT_REG_BINARY, nullptr, bytes.data(),
                   &size);
    return bytes;
  }
  CDovoOutlookWnd& Pages() { return *m_bar.GetUnderlyingWindow(); }

  SandboxedApplication m_application;
  CDovoOutlookBar m_bar;
};

// The second and third arguments make the key name: control 7 with id 0x1a gives an "s" in front
// and "71a" at the end, while control 9 without an id gives a plain "-9".
TEST_F(OutlookBarStateTest, CustomPagesComeBackAndSaveUnderTheKeyWithTheHexadecimalId) {
  const Bytes record = Record({{601, L"Notes"}, {602, L"Tasks"}}, 1);
  Store(L"sDOVOOutlookBar-71a", record);
  ASSERT_TRUE(m_bar.LoadState(nullptr, 7, 0x1a));
  ASSERT_EQ(Pages().GetTabsNum(), 2);
  CString label;
  Pages().GetTabLabel(1, label);
  EXPECT_EQ(label, L"Tasks");
  EXPECT_EQ(Pages().GetTabWndUnwrapped(0)->GetDlgCtrlID(), 601);
  EXPECT_EQ(Pages().m_nVisiblePageButtons, 1);
  EXPECT_EQ(m_bar.m_lstCustomPages.GetCount(), 2);

  ASSERT_TRUE(m_bar.SaveState(nullptr, 7, 0x2b));
  EXPECT_EQ(Stored(L"sDOVOOutlookBar-72b"), record);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 9));
  EXPECT_EQ(Stored(L"DOVOOutlookBar-9"), record) << "without an id: the plain key";
}

TEST_F(OutlookBarStateTest, OnlyStateOfTheVersionsThatStoreItSetsTheCountOfPageButtons) {
  // The minor version counts within its major one: 6.71 restores the stored 1, yet the later 7.0
  // leaves the 3 set beforehand, and 7.10 restores again. One lower bound over both numbers would
  // get 7.0 wrong.
  const struct {
    int major;
    int minor;
    int expected;
  } cases[] = {
      {6, 70, 3},
      {6, 71, 1},
      {7, 0, 3},
      {7, 10, 1},
  };
  UINT id = 0x30;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
    m_application.m_workspace->m_savedVersionMajor = c.major;
    m_application.m_workspace->m_savedVersionMinor = c.minor;
    // Set anew each time, as the case before may have left 1 here.
    Pages().m_nVisiblePageButtons = 3;
    CString name;
    name.Format(L"sDOVOOutlookBar-7%x", id);
    Store(name, Record({}, 1));
    ASSERT_TRUE(m_bar.LoadState(nullptr, 7, id));
    EXPECT_EQ(Pages().m_nVisiblePageButtons, c.expected);
    id++;
  }
}

TEST_F(OutlookBarStateTest, ATruncatedOrHugeRecordAnswersFalseAndLeavesTheBarAsItWas) {
  const Bytes whole = Record({{601, L"Notes"}, {602, L"Tasks"}}, 1);
  std::vector<std::pair<const char*, Bytes>> cases;
  // Two bytes end inside the page count, six inside the first page's ID, which takes bytes 4 to 7,
  // and the last cut takes one byte off the button count.
  for (const size_t cut : {size_t{2}, size_t{6}, whole.size() / 2, whole.size() - 1}) {
    cases.push_back({"cut short", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))});
  }
  // A count of 3 promises one page more than the record holds: the button count would be taken for
  // its ID and no bytes would be left for its name. As a DWORD, -1 is the largest count there is.
  for (const int count : {0x7FFFFFFF, 3, -1}) {
    Bytes bytes = whole;
    std::memcpy(bytes.data(), &count, sizeof(count));
    cases.push_back({"bad count", bytes});
  }
  for (const int buttons : {-2, -50, INT_MIN}) {
    cases.push_back({"page-button count below -1", Record({{601, L"Notes"}}, buttons)});
  }
  // Each entry is well formed by itself; the refusal rests on 601 coming back after 602.
  cases.push_back({"the same page id twice", Record({{601, L"Notes"}, {602, L"Tasks"}, {601, L"Again"}}, 1)});
  // Differs from the 1 in the records cut short, so a load that took over the count before failing
  // would show.
  Pages().m_nVisiblePageButtons = 3;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(testing::Message() << name << ", " << bytes.size() << " bytes");
    Store(L"sDOVOOutlookBar-740", bytes);
    EXPECT_FALSE(m_bar.LoadState(nullptr, 7, 0x40));
    EXPECT_EQ(Pages().GetTabsNum(), 0);
    EXPECT_TRUE(m_bar.m_lstCustomPages.IsEmpty());
    EXPECT_EQ(Pages().m_nVisiblePageButtons, 3);
  }
}

// A page that counts the times its state was read.
class CountingPage : public CDovoOutlookBarPane {
 public:
  BOOL LoadState(LPCTSTR, int, UINT) override {
    m_loads++;
    return TRUE;
  }
  int m_loads = 0;
};

TEST_F(OutlookBarStateTest, APagesOwnStateIsReadOnlyOutsideANavigationPane) {
  const struct {
    BOOL navigationPane;
    int loads;
  } cases[] = {{FALSE, 1}, {TRUE, 0}};
  CountingPage page;
  ASSERT_TRUE(page.Create(&m_bar, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 501, 0));
  page.SetWindowText(L"Shortcuts");
  ASSERT_TRUE(m_bar.AddTab(&page, TRUE, FALSE, FALSE));
  for (const auto& c : cases) {
    m_bar.m_bNavigationPaneMode = c.navigationPane;
    page.m_loads = 0;
    m_bar.LoadState(nullptr, 7);
    EXPECT_EQ(page.m_loads, c.loads) << c.navigationPane;
  }
  // The page is local to the test while the bar belongs to the fixture, so the page must leave the
  // bar before it is gone.
  m_bar.m_bNavigationPaneMode = FALSE;
  m_bar.RemoveControlBar(&page);
  page.DestroyWindow();
}

// A page whose own state cannot be written.
class UnsavablePage : public CDovoOutlookBarPane {
 public:
  BOOL SaveState(LPCTSTR, int, UINT) override { return FALSE; }
};

TEST_F(OutlookBarStateTest, ASaveThatCannotWriteEverythingAnswersFalse) {
  UnsavablePage page;
  ASSERT_TRUE(page.Create(&m_bar, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 502, 0));
  page.SetWindowText(L"Archive");
  ASSERT_TRUE(m_bar.AddTab(&page, TRUE, FALSE, FALSE));
  // Listed as a custom page, it would be named in the record that the save writes.
  m_bar.m_lstCustomPages.AddTail(&page);
  EXPECT_FALSE(m_bar.SaveState(nullptr, 7, 0x50)) << "a page of the bar kept nothing";
  EXPECT_TRUE(Stored(L"sDOVOOutlookBar-750").empty()) << "no list that names a page whose state is missing";
  m_bar.m_lstCustomPages.RemoveAll();
  m_bar.RemoveControlBar(&page);
  page.DestroyWindow();

  ASSERT_TRUE(m_bar.SaveState(nullptr, 7, 0x51));
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(m_bar.SaveState(nullptr, 7, 0x52)) << "no key to write to";
}

}  // namespace
