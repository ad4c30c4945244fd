/*
 * Tests the thin wrappers around Windows calls: the order in which provider flags are tried with a
 * fake acquire function, then random bytes, registry access and message text with the real system.
 */
#include "mail/core/win32/WindowsCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// What the fake acquire function saw, and after how many calls it starts to succeed (0: never).
std::vector<DWORD> flagsTried;
// The fake is passed as a plain function and cannot carry state, so it shares these globals with
// the test, which must reset both before each run.
size_t succeedOnCall = 0;

BOOL fakeAcquire(HCRYPTPROV* provider, LPCSTR container, LPCSTR providerName, DWORD providerType, DWORD flags) {
  EXPECT_EQ(container, nullptr);
  EXPECT_STREQ(providerName, "Microsoft Base Cryptographic Provider v1.0");
  EXPECT_EQ(providerType, DWORD(PROV_RSA_FULL));
  flagsTried.push_back(flags);
  // The current call is already in the list: with succeedOnCall = 2 the first call sees size 1 and
  // fails, the second sees 2 and succeeds.
  if (succeedOnCall == 0 || flagsTried.size() < succeedOnCall) return FALSE;
  *provider = 0x5EED;
  return TRUE;
}

TEST(WindowsCalls, BaseProviderTriesTheFlagsInOrder) {
  const std::vector<DWORD> allFlags = {0xF0000000, 0xF0000008, 0xF0000020, 0xF0000028};

  flagsTried.clear();
  succeedOnCall = 2;
  EXPECT_EQ(acquireBaseProvider(fakeAcquire), HCRYPTPROV(0x5EED));
  EXPECT_EQ(flagsTried, std::vector<DWORD>(allFlags.begin(), allFlags.begin() + 2));

  flagsTried.clear();
  succeedOnCall = 0;
  // When every attempt fails the result is 0, and no flag value is tried twice.
  EXPECT_EQ(acquireBaseProvider(fakeAcquire), HCRYPTPROV(0));
  EXPECT_EQ(flagsTried, allFlags);
}

TEST(WindowsCalls, SystemProviderGivesRandomBytes) {
  HCRYPTPROV provider = acquireBaseProvider();
  ASSERT_NE(provider, HCRYPTPROV(0));
  BYTE first[32] = {};
  BYTE second[32] = {};
  EXPECT_TRUE(CryptGenRandom(provider, sizeof first, first));
  EXPECT_TRUE(CryptGenRandom(provider, sizeof second, second));
  // Two equal draws of 32 random bytes are practically impossible.
  EXPECT_NE(std::memcmp(first, second, sizeof first), 0);
  CryptReleaseContext(provider, 0);
}

TEST(WindowsCalls, RegistryAndMessageWrappersPassResultsThrough) {
  HKEY key = nullptr;
  EXPECT_EQ(mkRegOpenKeyEx(HKEY_CURRENT_USER, "Software\\no such key for the mail library", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(mkRegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);

  DWORD disposition = 0;
  const char* scratchKey = "Software\\mail library wrapper test";
  ASSERT_EQ(mkRegCreateKeyEx(HKEY_CURRENT_USER, scratchKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &key,
                             &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
  RegCloseKey(key);
  // Without this the next run could find the key still there, and the disposition would no longer
  // be REG_CREATED_NEW_KEY.
  RegDeleteKeyA(HKEY_CURRENT_USER, scratchKey);

  char text[256] = {};
  DWORD written = mkFormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  ERROR_FILE_NOT_FOUND, 0, text, sizeof text, nullptr);
  EXPECT_GT(written, 0u);
  // The returned count leaves out the terminating zero, so it must equal strlen.
  EXPECT_EQ(std::strlen(text), size_t(written));
}

}  // namespace
