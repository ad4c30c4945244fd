/*
 * Checks that while the override lives, a value written under the user's key is stored in the
 * sandbox and reads back from there. The inner block ends the override before the sandbox, so the
 * same value can then be sought at both real places.
 */
#include "testing/win32/win32/UserRegistryOverride.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/RegistrySandbox.h"
#include "testing/win32/win32/RegistryValues.h"

namespace {

// The string "75" in UTF-16, low byte first, with its terminator.
const std::vector<BYTE> kText = {'7', 0, '5', 0, 0, 0};

TEST(UserRegistryOverrideTest, TheUsersKeysLandInTheSandboxWhileItLives) {
  wintest::RegistrySandbox sandbox;
  {
    wintest::UserRegistryOverride override(sandbox);
    ASSERT_TRUE(override.active());
    ASSERT_TRUE(wintest::writeUserValue(L"Control Panel\\Desktop", L"DovoProbe", REG_SZ, kText));
    EXPECT_EQ(wintest::readUserValue(L"Control Panel\\Desktop", L"DovoProbe").bytes, kText);
  }
  EXPECT_EQ(wintest::readUserValue(sandbox.path() + L"\\Control Panel\\Desktop", L"DovoProbe").bytes, kText);
  EXPECT_EQ(wintest::readUserValue(L"Control Panel\\Desktop", L"DovoProbe").result, ERROR_FILE_NOT_FOUND)
      << "the user's own key is untouched";
}

}  // namespace
