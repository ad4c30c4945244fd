/*
 * Checks how uses of menu commands are counted and how the counts decide which commands are
 * frequent. The tests drive CCmdUsageCount with AddCmd and read it back either by its answers or
 * by the bytes it writes, so an empty counter and a full one can be compared without access to its
 * members. The percentage, the start count and the customize mode are globals, which the fixture
 * resets around each test. The later tests feed hand-written bytes to Serialize, both well formed
 * and broken.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/DovoPersonalizedMenus.h"

namespace {

// Both ids fit in one byte, so the hand-written stored values below can spell them as 101, 0, 0, 0
// and 102, 0, 0, 0.
constexpr UINT kOpen = 101;
constexpr UINT kSave = 102;

std::vector<BYTE> Stored(CCmdUsageCount& counts) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    counts.Serialize(archive);
    // The archive buffers what it writes, so it has to be closed before the length of the file is
    // read.
    archive.Close();
  }
  const auto length = static_cast<size_t>(file.GetLength());
  // Detach hands over the memory block, which CMemFile allocates with malloc, so it is freed here
  // with free and not with delete.
  BYTE* data = file.Detach();
  std::vector<BYTE> bytes(data, data + length);
  std::free(data);
  return bytes;
}

// FALSE when the archive ended before the counts did.
bool Load(CCmdUsageCount& counts, std::vector<BYTE> bytes) {
  // MFC throws exceptions as pointers, and the handler that ends one must call Delete on it.
  // Reading past the last byte of the archive arrives here.
  try {
    // The file reads straight from the vector and does not own it. The vector is taken by value
    // because CMemFile wants a writable block, so the caller's bytes stay as they were.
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

void Use(CCmdUsageCount& counts, UINT command, int times) {
  for (int i = 0; i < times; ++i) counts.AddCmd(command);
}

class CmdUsageCountTest : public testing::Test {
 protected:
  // Runs before and after each test, because a percentage, a start count or a customize mode set
  // by one test would otherwise change what the next one counts.
  void SetUp() override {
    DovoResetPersonalizedMenus();
    CDovoToolBar::m_bCustomizeMode = FALSE;
  }
  void TearDown() override { SetUp(); }
};

// A command is frequently used when its share of all uses is above the
// minimum percentage; with no minimum, one use is enough.
TEST_F(CmdUsageCountTest, AShareAboveTheMinimumPercentageIsFrequent) {
  // The share is a whole percentage compared with "above". 5 of 100 is 5 and fails against 5, 6 of
  // 100 passes, and 11 of 200 is 5.5, cut to 5, and fails. With no minimum the share cannot
  // decide, since 1 of 200 is cut to 0 and is still frequent.
  const struct {
    const char* name;
    int percentage;
    int uses;
    int otherUses;
    BOOL frequent;
  } cases[] = {
      {"5 of 100 is not above 5", 5, 5, 95, FALSE},
      {"6 of 100 is", 5, 6, 94, TRUE},
      {"the share is rounded down", 5, 11, 189, FALSE},
      {"one use of 200 with no minimum", 0, 1, 199, TRUE},
      {"a negative minimum is no minimum", -3, 1, 199, TRUE},
      {"never used with no minimum", 0, 0, 100, FALSE},
      {"all of the uses", 5, 3, 0, TRUE},
      {"nothing counted yet", 0, 0, 0, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CCmdUsageCount counts;
    Use(counts, kOpen, test.uses);
    Use(counts, kSave, test.otherUses);
    // Set after the counting, so the minimum has to be read when the question is asked.
    g_nMinUsagePercentage = test.percentage;
    EXPECT_EQ(counts.IsFrequentlyUsedCmd(kOpen), test.frequent);
  }
}

// A command counted nowhere leaves the stored value as the empty one: no
// count and a total of 0.
TEST_F(CmdUsageCountTest, SomeCommandsAndCustomizingCountNothing) {
  // The manager must exist for 32900 to be known as the user tools' place and 32901 as a tool.
  CDovoUserToolsManager tools(32900, 32901, 32910);
  // Later tests count kSave as an ordinary command, so this mark must not outlive the test.
  CDovoToolBar::AddBasicCommand(kSave);
  const struct {
    const char* name;
    UINT command;
    BOOL customizing;
  } cases[] = {
      {"while customizing", kOpen, TRUE},
      {"no command", 0, FALSE},
      {"a sub-menu's -1", static_cast<UINT>(-1), FALSE},
      {"a basic command", kSave, FALSE},
      {"a recent file", 0xE110, FALSE},
      {"a system command", 0xF060, FALSE},
      {"an object verb", 0xE210, FALSE},
      {"a window of the window list", 0xFF01, FALSE},
      {"the user tools' place", 32900, FALSE},
  };
  const std::vector<BYTE> empty = {0, 0, 0, 0, 0, 0};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    CCmdUsageCount counts;
    counts.AddCmd(test.command);
    EXPECT_EQ(Stored(counts), empty);
  }
  CDovoToolBar::m_bCustomizeMode = FALSE;
  CCmdUsageCount counts;
  // The counterpart of the last case: the place is refused, but the tool id right after it is
  // counted.
  counts.AddCmd(32901);
  EXPECT_NE(Stored(counts), empty) << "a user tool is counted";
}

TEST_F(CmdUsageCountTest, TheStatisticsAreEnoughOnceTheStartCountIsReached) {
  CCmdUsageCount counts;
  EXPECT_TRUE(counts.HasEnoughStatistic()) << "the start count is 0";
  // The start count is compared with the total over all commands: two uses of one and one of
  // another make 3. Reset takes the total back to 0, which is below 3 again.
  g_nStartCount = 3;
  Use(counts, kOpen, 2);
  EXPECT_FALSE(counts.HasEnoughStatistic());
  counts.AddCmd(kSave);
  EXPECT_TRUE(counts.HasEnoughStatistic());
  counts.Reset();
  EXPECT_FALSE(counts.HasEnoughStatistic());
}

// The stored value: the total (32 bits), the number of commands (16 bits,
// or 0xFFFF and 32 bits), then each command and its uses (32 bits each).
TEST_F(CmdUsageCountTest, TheStoredValueIsTheTotalThenTheCountedCommands) {
  CCmdUsageCount counts;
  EXPECT_EQ(Stored(counts), (std::vector<BYTE>{0, 0, 0, 0, 0, 0}));
  Use(counts, 0x1234, 3);
  // 14 bytes, low byte first: the total 3 in four bytes, one command in two, then 0x1234 as 34 12
  // 00 00 and its 3 uses.
  EXPECT_EQ(Stored(counts), (std::vector<BYTE>{3, 0, 0, 0, 1, 0, 0x34, 0x12, 0, 0, 3, 0, 0, 0}));
}

TEST_F(CmdUsageCountTest, AStoredValueInEitherCountFormLoads) {
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"short count", {4, 0, 0, 0, 2, 0, 101, 0, 0, 0, 3, 0, 0, 0, 102, 0, 0, 0, 1, 0, 0, 0}},
      {"long count", {4, 0, 0, 0, 0xFF, 0xFF, 2, 0, 0, 0, 101, 0, 0, 0, 3, 0, 0, 0, 102, 0, 0, 0, 1, 0, 0, 0}},
  };
  // 3 of 4 is 75 and lies above 30, 1 of 4 is 25 and does not.
  g_nMinUsagePercentage = 30;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CCmdUsageCount counts;
    counts.AddCmd(103);
    ASSERT_TRUE(Load(counts, test.bytes));
    EXPECT_TRUE(counts.IsFrequentlyUsedCmd(kOpen)) << "3 of 4";
    EXPECT_FALSE(counts.IsFrequentlyUsedCmd(kSave)) << "1 of 4";
    EXPECT_FALSE(counts.IsFrequentlyUsedCmd(103)) << "loading replaces what was counted";
  }
}

TEST_F(CmdUsageCountTest, TheCountsAndTheirTotalComeBack) {
  CCmdUsageCount saved;
  Use(saved, kOpen, 3);
  saved.AddCmd(kSave);
  CCmdUsageCount loaded;
  ASSERT_TRUE(Load(loaded, Stored(saved)));
  EXPECT_EQ(Stored(loaded), Stored(saved));
}

// Counts read from the registry may be anything: a share is still worked
// out without wrapping around.
TEST_F(CmdUsageCountTest, HugeStoredCountsGiveTheirTrueShare) {
  CCmdUsageCount counts;
  // In 32 bits 0x80000000 times 100 wraps to exactly 0, while the true share is 50 percent.
  ASSERT_TRUE(Load(counts, {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 101, 0, 0, 0, 0, 0, 0, 0x80}));  // 0x80000000 of 0xFFFFFFFF
  EXPECT_TRUE(counts.IsFrequentlyUsedCmd(kOpen));
}

// A value cut short or claiming more than it holds is refused and leaves
// the counts as they were.
TEST_F(CmdUsageCountTest, ABrokenValueLeavesTheCountsAlone) {
  CCmdUsageCount saved;
  saved.AddCmd(kOpen);
  saved.AddCmd(kSave);
  const std::vector<BYTE> whole = Stored(saved);
  // The whole value has 22 bytes: 4 for the total, 2 for the count and 8 for each of two commands.
  // One byte short ends inside the last number, and the first 6 bytes promise two commands and
  // hold none. The last case uses the long form to claim 0xFFFFFFFE commands and brings one.
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"one byte short", std::vector<BYTE>(whole.begin(), whole.end() - 1)},
      {"only the total and the count", std::vector<BYTE>(whole.begin(), whole.begin() + 6)},
      {"nothing", {}},
      {"four billion commands", {1, 0, 0, 0, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 101, 0, 0, 0, 1, 0, 0, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CCmdUsageCount loaded;
    // With a command already counted, counts left alone can be told from counts that were emptied.
    loaded.AddCmd(103);
    const std::vector<BYTE> before = Stored(loaded);
    EXPECT_FALSE(Load(loaded, test.bytes));
    EXPECT_EQ(Stored(loaded), before);
  }
}

}  // namespace
