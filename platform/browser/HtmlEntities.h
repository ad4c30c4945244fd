#pragma once

#include <string>

// Replaces character references ("&amp;", "&#8364;", "&#x20AC;") in text
// taken from a page; a reference it does not know stays as written.
std::wstring decodeHtmlEntities(const std::wstring& text);
