#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// Loads the record; FALSE when the archive refused it.
BOOL Load(CObject& object, const wintest::ArchiveBytes& bytes) {
  std::vector<BYTE> copy(bytes);
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  try {
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    return TRUE;
  } catch (CArchiveException* error) {
    error->Delete();
    return FALSE;
  }
}

int IntAt(const wintest::ArchiveBytes& bytes, size_t offset) {
  int value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof(value));
  return value;
}

class TabBaseStateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(0, CRect(0, 0, 300, 200), CWnd::FromHandle(m_parent.handle()), 1));
  }
  void TearDown() override {
    m_tabs.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_parent{SIZE{320, 220},
                               [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::DefWindowProcW(w, m, wp, lp); }};
  CDovoTabWnd m_tabs;
};

TEST_F(TabBaseStateTest, ARecordOfNoTabsRoundTripsWithItsActiveTabAndLocation) {
  m_tabs.SetLocation(CDovoBaseTabWnd::LOCATION_TOP);
  const wintest::ArchiveBytes empty = wintest::Store(m_tabs);
  // The count, the active tab (none) and the location, and nothing else.
  ASSERT_EQ(empty.size(), 3 * sizeof(int));
  EXPECT_EQ(IntAt(empty, 0), 0);
  EXPECT_EQ(IntAt(empty, 4), -1);
  EXPECT_EQ(IntAt(empty, 8), CDovoBaseTabWnd::LOCATION_TOP);

  // What an earlier load left goes; the window keeps its own location.
  CDovoTabWnd reader;
  reader.m_lstRestoredTabInfo.AddTail(CDovoRestoredTabInfo());
  reader.m_nRestoredActiveTabID = 4;
  ASSERT_TRUE(Load(reader, empty));
  EXPECT_TRUE(reader.m_lstRestoredTabInfo.IsEmpty());
  EXPECT_EQ(reader.m_nRestoredActiveTabID, -1);
  EXPECT_EQ(reader.GetLocation(), CDovoBaseTabWnd::LOCATION_BOTTOM);
  EXPECT_EQ(wintest::Store(reader), wintest::ArchiveBytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

  // Without the active tab and location the record is cut short.
  const wintest::ArchiveBytes countOnly(empty.begin(), empty.begin() + sizeof(int));
  reader.m_nRestoredActiveTabID = 4;
  EXPECT_FALSE(Load(reader, countOnly));
  EXPECT_EQ(reader.m_nRestoredActiveTabID, 4) << "a record cut short changes nothing";
}

}  // namespace
