/*
 * Checks the thin wrappers around system calls by swapping in fakes that record what they are
 * asked and can be told to fail. A ScopedService ties each fake to the scope of its test, and is
 * declared after the fake so that it is destroyed first. The last test installs no fake and asks
 * the real platform.
 */
#include "mail/core/OsServices.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mail/core/StringBuffer.h"
#include "mail/core/WindowsVersion.h"
#include "FakeServices.h"

namespace {

TEST(OsServices, WrappersReachTheInstalledServices) {
  FakeClock clock;
  FakeCodePages codePages;
  ScopedService<SystemClock> useClock(clock);
  ScopedService<SystemCodePages> useCodePages(codePages);

  // A value with the top bit set shows that the tick count comes back unsigned and whole.
  clock.ticks = 0xFFFFFFF0;
  EXPECT_EQ(mkGetTickCount(), 0xFFFFFFF0u);
  mkSleep(50);
  ASSERT_EQ(clock.sleeps.size(), 1u);
  EXPECT_EQ(clock.sleeps[0], 50u);
  EXPECT_EQ(mkGetACP(), 1252u);
  EXPECT_EQ(mkGetOEMCP(), 850u);
}

TEST(OsServices, NamesAppendWhatTheSystemTells) {
  FakeNames names;
  ScopedService<SystemNames> useNames(names);

  StringBuffer text("user:");
  getWindowsUserName(text);
  EXPECT_STREQ(text.getString(), "user:alice");
  getComputerName(text);
  EXPECT_STREQ(text.getString(), "user:aliceMAILHOST");
  // One request each, and the recorded sizes pin how much room the wrappers offer.
  EXPECT_EQ(names.userSizes, std::vector<uint32_t>{400});
  EXPECT_EQ(names.computerSizes, std::vector<uint32_t>{118});
}

TEST(OsServices, NamesAppendNothingWhenTheSystemFails) {
  FakeNames names;
  names.fails = true;
  ScopedService<SystemNames> useNames(names);

  StringBuffer text("kept");
  getWindowsUserName(text);
  getComputerName(text);
  EXPECT_STREQ(text.getString(), "kept");

  names.fails = false;
  // 130 characters do not fit the 118 recorded in the test above; a name that is too long adds
  // nothing, not a shortened piece.
  names.computer = std::string(130, 'c');
  getComputerName(text);
  EXPECT_STREQ(text.getString(), "kept");
}

TEST(OsServices, SystemRandomBytesRefusesBadArgumentsWithoutAskingTheSystem) {
  FakeRandomSource source;
  ScopedService<SystemRandomSource> useSource(source);
  uint8_t buffer[16];
  EXPECT_FALSE(getSystemRandomBytes(-1, buffer));
  EXPECT_FALSE(getSystemRandomBytes(16, nullptr));
  // A negative count and a null buffer are turned down before the source is called.
  EXPECT_EQ(source.calls, 0);
  EXPECT_TRUE(getSystemRandomBytes(16, buffer));
  EXPECT_EQ(source.calls, 1);
  source.fails = true;
  EXPECT_FALSE(getSystemRandomBytes(16, buffer));
}

TEST(OsServices, WindowsVersionFourOnly) {
  FakeVersion version;
  ScopedService<SystemVersion> useVersion(version);
  for (uint32_t major : {3u, 4u, 5u, 6u, 10u}) {
    version.major = major;
    // Built anew after major is set, so the check holds whether the version is read on
    // construction or on the question.
    EXPECT_EQ(WindowsVersion().isMajorVersion4(), major == 4) << major;
  }
}

TEST(OsServices, PlatformServicesAnswer) {
  uint8_t first[32] = {};
  uint8_t second[32] = {};
  ASSERT_TRUE(getSystemRandomBytes(sizeof first, first));
  ASSERT_TRUE(getSystemRandomBytes(sizeof second, second));
  // Two honest 32-byte draws practically never match, so equality would mean the buffers were not
  // filled with random data.
  EXPECT_NE(std::memcmp(first, second, sizeof first), 0);
  EXPECT_TRUE(getSystemRandomBytes(0, first));

  StringBuffer computer;
  getComputerName(computer);
  EXPECT_GT(computer.getSize(), 0);
  StringBuffer user;
  getWindowsUserName(user);
  EXPECT_GT(user.getSize(), 0);

  EXPECT_NE(mkGetACP(), 0u);
  EXPECT_FALSE(WindowsVersion().isMajorVersion4());
}

}  // namespace
