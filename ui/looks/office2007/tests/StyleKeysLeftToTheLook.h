#pragma once
#include <set>
#include <string>

// "SECTION/Key" of the keys the four styles leave out because the look gives
// them a value of its own (a reset, a value derived from another key, or an
// empty skin it draws without), as the built-in blue style does.
const std::set<std::wstring>& StyleKeysLeftToTheLook();
