#pragma once
#include <string>

// The "HTML Format" clipboard block around a UTF-8 fragment: the offsets
// header, the page start and fragment mark, the fragment, the end mark and
// the page end, then one zero byte. The offsets count bytes from the start
// of the block; the header is sized until the numbers it holds fit it, so
// that no offset is off when one of them gains a digit.
std::string MakeHtmlFormatBlock(const std::string& fragment);
