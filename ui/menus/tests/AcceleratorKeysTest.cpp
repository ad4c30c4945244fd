/*
 * Pins down which ACCEL entries DovoFindSameKey takes for the same key, by asking one small table
 * for several keys and comparing the index it returns.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/menus/DovoAcceleratorKeys.h"

namespace {

constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;

// A key is its code and its modifiers; the command it runs and how it is
// shown play no part.
TEST(AcceleratorKeysTest, TheSameKeyIsTheSameCodeWithTheSameModifiers) {
  // Entries 0 and 3 are the same key with different commands, so a search that returned the last
  // match would give 3 where 0 is expected.
  const std::vector<ACCEL> entries = {
      {kCtrl, VK_F5, 100}, {FVIRTKEY | FNOINVERT, VK_F5, 101}, {kCtrl | FSHIFT, 'S', 102}, {kCtrl, VK_F5, 103},
      {FALT, 'x', 104},
  };
  const struct {
    const char* what;
    ACCEL key;
    int expected;
  } cases[] = {
      {"the first of two entries", {kCtrl, VK_F5, 0}, 0},
      {"another command does not count", {kCtrl, VK_F5, 999}, 0},
      {"FNOINVERT does not count", {FVIRTKEY, VK_F5, 0}, 1},
      {"FNOINVERT on the asked key", {kCtrl | FNOINVERT, VK_F5, 0}, 0},
      {"two modifiers", {kCtrl | FSHIFT, 'S', 0}, 2},
      {"a modifier too few", {kCtrl, 'S', 0}, -1},
      {"a modifier too many", {kCtrl | FALT, VK_F5, 0}, -1},
      {"a character is no virtual key", {FVIRTKEY | FALT, 'x', 0}, -1},
      {"a character", {FALT, 'x', 0}, 4},
      {"an unbound key", {kCtrl, VK_F6, 0}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DovoFindSameKey(entries, c.key), c.expected);
  }
  // An empty table gives -1 too, the same answer as an unbound key.
  EXPECT_EQ(DovoFindSameKey({}, {kCtrl, VK_F5, 0}), -1);
}

}  // namespace
