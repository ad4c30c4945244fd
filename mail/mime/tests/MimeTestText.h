/*
 * Turns a StringBuffer into a std::string by its counted size.
 */
#pragma once

#include "mail/core/StringBuffer.h"

#include <string>

inline std::string text(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}
