/*
 * Checks how the server DLL writes and removes its class registration, by asking it to register
 * and unregister and reading the registry back. The tests change the current user's registry, and
 * the second needs the class to be registered when it starts.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/browser/BrowserClassId.h"
#include "platform/browser/ServerClassRegistration.h"
#include "platform/cdo/tests/TestComServer.h"

namespace {

const wchar_t kUserServerKey[] = L"Software\\Classes\\CLSID\\{8856F961-340A-11D0-A96B-00C04FD705A2}\\InprocServer32";
// HKEY_CLASSES_ROOT merges the user's classes over the machine's, so this key shows the entry that
// wins.
const wchar_t kServerKey[] = L"CLSID\\{8856F961-340A-11D0-A96B-00C04FD705A2}\\InprocServer32";

// A null name reads the key's default value. The placeholder stands for a value that is missing,
// of another type or too long for the buffer.
std::wstring value(HKEY root, const wchar_t* key, const wchar_t* name) {
  wchar_t text[MAX_PATH] = {};
  DWORD bytes = sizeof(text) - sizeof(wchar_t);
  if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS) return L"<none>";
  return text;
}

std::wstring modulePath(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return path;
}

// The server registers the control for the user, with its own path, and
// is what the system's class lookup finds; its removal gives back the
// server the prefix had. It is registered again for the other tests.
TEST(BrowserServerRegistration, RegistersTheControlForTheUserAndGivesBackThePrefixsOwn) {
  TestComServer server(TEXT(BROWSER_SERVER_DIR), L"BrowserServer.dll");
  ASSERT_TRUE(server.loaded());
  HMODULE module = GetModuleHandleW(L"BrowserServer.dll");
  ASSERT_NE(module, nullptr);

  ASSERT_EQ(S_OK, server.registerClasses());
  EXPECT_EQ(value(HKEY_CURRENT_USER, kUserServerKey, nullptr), modulePath(module));
  EXPECT_EQ(value(HKEY_CURRENT_USER, kUserServerKey, L"ThreadingModel"), L"Apartment");
  EXPECT_EQ(value(HKEY_CLASSES_ROOT, kServerKey, nullptr), modulePath(module));
  // Read before the removal, which deletes it. With no earlier server it is the placeholder, and
  // the default value must then read the same.
  const std::wstring prefixServer = value(HKEY_CLASSES_ROOT, kServerKey, L"PreviousServer");

  ASSERT_EQ(S_OK, server.unregisterClasses());
  EXPECT_EQ(value(HKEY_CURRENT_USER, kUserServerKey, nullptr), L"<none>");
  EXPECT_EQ(value(HKEY_CLASSES_ROOT, kServerKey, nullptr), prefixServer);
  EXPECT_EQ(value(HKEY_CLASSES_ROOT, kServerKey, L"PreviousServer"), L"<none>");
  ASSERT_EQ(S_OK, server.registerClasses());
}

// Another module's removal leaves the class registered.
TEST(BrowserServerRegistration, RemovesOnlyItsOwnClass) {
  const ServerClassRegistration registration(kBrowserControlClassId, L"Browser control");
  std::wstring before = registration.registeredServer(HKEY_CURRENT_USER);
  ASSERT_FALSE(before.empty());
  // kernel32.dll is loaded in every Win32 process, so it gives a valid module that is not the
  // registered server; having nothing to remove still answers S_OK.
  EXPECT_EQ(S_OK, registration.remove(GetModuleHandleW(L"kernel32.dll")));
  EXPECT_EQ(registration.registeredServer(HKEY_CURRENT_USER), before);
  EXPECT_EQ(registration.registeredServer(HKEY_CLASSES_ROOT), before);
}

}  // namespace
