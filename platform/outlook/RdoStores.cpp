/*
 * Finds, counts and adds the stores of one profile, wrapping each store it returns in a new
 * RdoStore. Nothing is cached: every call asks the profile for its current stores, so one added
 * through addPst is counted at once.
 */
#include "platform/outlook/RdoStores.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/PstMessageStore.h"
#include "platform/outlook/RdoStore.h"

namespace {

enum : DISPID { item = 0, count = 2, defaultStore = 4, addPst = 5 };

// Makes paths comparable by resolving relative parts. When resolving fails, or the result does not
// fit the 520 characters of the buffer, the path is used as given.
std::wstring fullPath(const std::wstring& path) {
  wchar_t full[MAX_PATH * 2];
  DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr);
  return length == 0 || length >= MAX_PATH * 2 ? path : std::wstring(full, length);
}

}  // namespace

IDispatch* RdoStores::storeAt(long index) const {
  auto stores = m_profile->stores();
  if (index < 1 || static_cast<size_t>(index) > stores.size())
    throw AutomationError("There is no store number " + std::to_string(index) + ".");
  return new RdoStore(stores[static_cast<size_t>(index) - 1]);
}

// A file the profile already has open gives that store again: two writers
// would each lose what the other wrote. A new store is named after the file
// unless a display name is given.
IDispatch* RdoStores::addPstStore(const DispatchArguments& arguments) {
  std::wstring path = arguments.text(0);
  for (const auto& open : m_profile->stores()) {
    // Stores without a file path are skipped. Comparing full paths without regard to case makes a
    // relative and an absolute spelling of one file match.
    if (!open->filePath().empty() && _wcsicmp(fullPath(open->filePath()).c_str(), fullPath(path).c_str()) == 0)
      return new RdoStore(open);
  }
  std::wstring displayName = arguments.has(2) ? arguments.text(2) : std::wstring();
  // For C:\mail\old.pst this gives old.pst. Without a separator, npos + 1 wraps to 0 and the whole
  // path is the name.
  if (displayName.empty()) displayName = path.substr(path.find_last_of(L"\\/") + 1);
  auto store = std::make_shared<PstMessageStore>(path, displayName);
  m_profile->addStore(store);
  return new RdoStore(store);
}

bool RdoStores::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case count:
      answer(result, static_cast<long>(m_profile->stores().size()));
      return true;
    case item:
      answer(result, storeAt(arguments.integer(0)));
      return true;
    case defaultStore:
      // Checked here so that the error names the profile instead of a store number.
      if (m_profile->stores().empty())
        throw AutomationError("The profile " + BstrText::toUtf8(m_profile->name().c_str()) + " has no store.");
      answer(result, storeAt(1));
      return true;
    case addPst:
      answer(result, addPstStore(arguments));
      return true;
    default:
      return false;
  }
}
