/*
 * Registers a test class for the running program and reads HKEY_CLASSES_ROOT directly to see what
 * each step left there. The steps build on each other: the class must be registered before another
 * module's removal can be shown to spare it, and the last removal also cleans up.
 */
#include "platform/cdo/ServerRegistration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two lookups below spell this identifier and the ProgID out as text, so a change here must be
// made there too.
constexpr CLSID testClass = {0x6f1b7c52, 0x3d0e, 0x4c7a, {0x9a, 0x55, 0x21, 0x8e, 0x0b, 0x44, 0x7d, 0x19}};
const ServerRegistration::ServerClass testEntry = {testClass, L"MailMigration.RegistrationTest", L"test class"};

// The key's default value, or the empty string when it is missing, is no REG_SZ or does not fit in
// the buffer.
std::wstring registeredServer() {
  wchar_t path[MAX_PATH] = {};
  DWORD bytes = sizeof(path) - sizeof(wchar_t);
  LSTATUS status = RegGetValueW(HKEY_CLASSES_ROOT, L"CLSID\\{6F1B7C52-3D0E-4C7A-9A55-218E0B447D19}\\InprocServer32",
                                nullptr, RRF_RT_REG_SZ, nullptr, path, &bytes);
  return status == ERROR_SUCCESS ? path : L"";
}

// The comparison minds case, so the identifier has to be registered in braces and with capital hex
// digits.
bool progIdLeadsToClass() {
  wchar_t text[64] = {};
  DWORD bytes = sizeof(text) - sizeof(wchar_t);
  return RegGetValueW(HKEY_CLASSES_ROOT, L"MailMigration.RegistrationTest\\CLSID", nullptr, RRF_RT_REG_SZ, nullptr,
                      text, &bytes) == ERROR_SUCCESS &&
         std::wstring(text) == L"{6F1B7C52-3D0E-4C7A-9A55-218E0B447D19}";
}

// A class is registered with the server's path and its ProgID; another
// server's removal leaves it alone, its own removal takes it away.
TEST(ServerRegistration, RemovesOnlyItsOwnClasses) {
  HMODULE self = GetModuleHandleW(nullptr);
  // kernel32.dll is loaded in every Windows process, so it can stand for another server with a
  // different path. GetModuleHandleW adds no reference, so there is nothing to free.
  HMODULE other = GetModuleHandleW(L"kernel32.dll");
  wchar_t selfPath[MAX_PATH] = {};
  GetModuleFileNameW(self, selfPath, MAX_PATH);

  ASSERT_EQ(S_OK, ServerRegistration::add(self, testEntry));
  EXPECT_EQ(std::wstring(selfPath), registeredServer());
  EXPECT_TRUE(progIdLeadsToClass());

  EXPECT_EQ(S_OK, ServerRegistration::remove(other, testEntry));
  EXPECT_EQ(std::wstring(selfPath), registeredServer());

  EXPECT_EQ(S_OK, ServerRegistration::remove(self, testEntry));
  EXPECT_EQ(L"", registeredServer());
  EXPECT_FALSE(progIdLeadsToClass());
}

}  // namespace
