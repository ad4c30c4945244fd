#pragma once

#include <string>

// One recipient of a stored message.
struct StoreRecipient {
  enum Type : long { to = 1, cc = 2, bcc = 3 };

  Type type = to;
  std::wstring name;
  std::wstring address;
};
