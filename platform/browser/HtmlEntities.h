#pragma once

#include <string>

// Replaces character references ("&amp;", "&#8364;", "&#x20AC;", and the
// old names read without a semicolon, "&copy 2001") in text taken from a
// page; a reference it does not know stays as written. In an attribute's
// value a name without its semicolon is read only where no letter, digit
// or "=" follows it.
std::wstring decodeHtmlEntities(const std::wstring& text, bool inAttribute);
