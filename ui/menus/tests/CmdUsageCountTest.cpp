#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/menus/CCmdUsageCount.h"

namespace {

std::vector<BYTE> Stored(CCmdUsageCount& counts) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    counts.Serialize(archive);
    archive.Close();
  }
  const auto length = static_cast<size_t>(file.GetLength());
  BYTE* data = file.Detach();
  std::vector<BYTE> bytes(data, data + length);
  std::free(data);
  return bytes;
}

// FALSE when the archive ended before the counts did.
bool Load(CCmdUsageCount& counts, std::vector<BYTE> bytes) {
  try {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    counts.Serialize(archive);
    archive.Close();
  } catch (CException* error) {
    error->Delete();
    return false;
  }
  return true;
}

TEST(CmdUsageCountTest, TheCountsAndTheirTotalComeBack) {
  CCmdUsageCount saved;
  for (int i = 0; i < 3; ++i) saved.AddCmd(101);
  saved.AddCmd(102);
  const std::vector<BYTE> bytes = Stored(saved);

  CCmdUsageCount loaded;
  loaded.AddCmd(103);
  ASSERT_TRUE(Load(loaded, bytes));
  EXPECT_FALSE(loaded.IsFrequentlyUsed(103)) << "loading replaces what was counted";
  const UINT savedPercentage = CCmdUsageCount::m_nMinUsagePercentage;
  CCmdUsageCount::m_nMinUsagePercentage = 30;
  EXPECT_TRUE(loaded.IsFrequentlyUsed(101));
  EXPECT_FALSE(loaded.IsFrequentlyUsed(102)) << "one use of four is below 30 percent";
  CCmdUsageCount::m_nMinUsagePercentage = savedPercentage;
}

// A value cut short is refused and leaves the counts as they were.
TEST(CmdUsageCountTest, ACutValueLeavesTheCountsAlone) {
  CCmdUsageCount saved;
  saved.AddCmd(101);
  saved.AddCmd(102);
  std::vector<BYTE> bytes = Stored(saved);
  for (const size_t kept : {bytes.size() - 1, size_t{6}, size_t{0}}) {
    CCmdUsageCount loaded;
    loaded.AddCmd(103);
    EXPECT_FALSE(Load(loaded, std::vector<BYTE>(bytes.begin(), bytes.begin() + kept))) << kept;
    EXPECT_TRUE(loaded.IsFrequentlyUsed(103)) << kept;
    EXPECT_FALSE(loaded.IsFrequentlyUsed(101)) << kept;
  }
}

}  // namespace
