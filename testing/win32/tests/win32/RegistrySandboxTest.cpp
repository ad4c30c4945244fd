/*
 * Checks how long a scratch key under HKEY_CURRENT_USER lasts: it is there while its sandbox
 * object lives and gone with its subkeys afterwards, and two sandboxes alive at once use different
 * keys. KeyExists asks the registry directly, so the result does not rest on what the sandbox says
 * of itself.
 */
#include "testing/win32/win32/RegistrySandbox.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  ::RegCloseKey(key);
  return true;
}

void CreateKeyWithValue(const std::wstring& path) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const DWORD value = 7;
  ::RegSetValueExW(key, L"Value", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  ::RegCloseKey(key);
}

TEST(RegistrySandboxTest, LivesUnderSoftwareAndTakesItsWholeTreeAlongWhenItGoes) {
  std::wstring path;
  {
    wintest::RegistrySandbox sandbox;
    path = sandbox.path();
    EXPECT_EQ(path, L"Software\\" + sandbox.name());
    EXPECT_TRUE(KeyExists(path));
    // RegCreateKeyExW also makes the missing keys in between, so this adds three nested levels. A
    // plain RegDeleteKeyW refuses a key that has subkeys.
    CreateKeyWithValue(path + L"\\Application\\Section\\Window");
    CreateKeyWithValue(path + L"\\Other");
  }
  EXPECT_FALSE(KeyExists(path));
}

TEST(RegistrySandboxTest, TwoSandboxesNeverShareAKey) {
  wintest::RegistrySandbox first;
  std::wstring secondPath;
  {
    wintest::RegistrySandbox second;
    secondPath = second.path();
    EXPECT_NE(first.name(), second.name());
  }
  EXPECT_FALSE(KeyExists(secondPath));
  EXPECT_TRUE(KeyExists(first.path()));
}

}  // namespace
