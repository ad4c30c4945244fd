/*
 * Turns a message number into text for reports. The table of known names is searched first, and
 * numbers not found there are written relative to the private range they fall in, or as plain hex.
 */
#include "testing/win32/MessageNames.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace wintest {
namespace {

struct NamedMessage {
  unsigned message;
  const char* name;
};

// The list is included with MESSAGE_NAME defined to make each entry a number and its name as a
// string, so new names belong in the list.
constexpr NamedMessage namedMessages[] = {
#define MESSAGE_NAME(name, value) {value, #name},
#include "testing/win32/MessageNameList.h"
#undef MESSAGE_NAME
};

constexpr unsigned firstUserMessage = 0x0400;         // WM_USER
constexpr unsigned firstApplicationMessage = 0x8000;  // WM_APP
constexpr unsigned firstRegisteredMessage = 0xC000;   // RegisterWindowMessage's range

std::string hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

std::string messageName(unsigned message) {
  const auto named = std::find_if(std::begin(namedMessages), std::end(namedMessages),
                                  [message](const NamedMessage& entry) { return entry.message == message; });
  if (named != std::end(namedMessages)) return named->name;
  // 0x0402 becomes WM_USER+0x2 and 0x8010 becomes WM_APP+0x10, while 0xC001 falls through to plain
  // hex.
  if (message >= firstUserMessage && message < firstApplicationMessage)
    return "WM_USER+" + hex(message - firstUserMessage);
  if (message >= firstApplicationMessage && message < firstRegisteredMessage)
    return "WM_APP+" + hex(message - firstApplicationMessage);
  return hex(message);
}

}  // namespace wintest
