/*
 * Expands one message list twice: into variables that register their names as they are
 * initialised, and into a table of names and addresses. Failures gather in a shared list that the
 * start-up check reads, so its answer is complete only after static initialisation.
 */
#include "ui/foundation/DovoRegisteredMessages.h"

#include <string>
#include <vector>

namespace {

// Names whose registration failed; the list is a function-local static so
// that it exists whichever static initialiser registers first.
std::vector<std::wstring>& FailedNames() {
  static std::vector<std::wstring> names;
  return names;
}

}  // namespace

UINT DovoRegisterLibraryMessage(LPCWSTR name) {
  const UINT number = ::RegisterWindowMessageW(name);
  if (number != 0) return number;
  ::OutputDebugStringW(L"UI library: a window message could not be registered: ");
  ::OutputDebugStringW(name);
  ::OutputDebugStringW(L"\n");
  std::vector<std::wstring>& failed = FailedNames();
  failed.push_back(name);
  // The name was added just before, so the first failure gets 0x10001 and the second 0x10002, and
  // failed messages do not share a number.
  return 0x10000 + static_cast<UINT>(failed.size());
}

#define DOVO_REGISTERED_MESSAGE(variable, name) const UINT variable = DovoRegisterLibraryMessage(name);
#include "ui/foundation/DovoRegisteredMessageList.h"
#undef DOVO_REGISTERED_MESSAGE

namespace {

// Holds the variables' addresses, not their values, so the table does not depend on the numbers
// being registered first.
const DovoRegisteredMessage kMessages[] = {
#define DOVO_REGISTERED_MESSAGE(variable, name) {name, &variable},
#include "ui/foundation/DovoRegisteredMessageList.h"
#undef DOVO_REGISTERED_MESSAGE
};

}  // namespace

const DovoRegisteredMessage* DovoGetRegisteredMessages(int* count) {
  *count = static_cast<int>(sizeof(kMessages) / sizeof(kMessages[0]));
  return kMessages;
}

BOOL DovoCheckRegisteredMessages(CStringArray* failedNames) {
  const std::vector<std::wstring>& failed = FailedNames();
  if (failedNames != nullptr) {
    // Names are appended; whatever the caller's array already holds stays.
    for (const std::wstring& name : failed) failedNames->Add(name.c_str());
  }
  return failed.empty();
}
