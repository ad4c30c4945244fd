/*
 * Checks through CanShareRow that a menu bar claims a whole dock row while a toolbar accepts
 * neighbours.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

TEST(MenuBarRowTest, TheMenuBarKeepsADockRowToItselfAndAToolbarShares) {
  CDovoMenuBar menuBar;
  CDovoToolBar toolBar;
  EXPECT_FALSE(menuBar.CanShareRow());
  EXPECT_TRUE(toolBar.CanShareRow());
}

}  // namespace
