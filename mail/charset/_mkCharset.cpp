/*
 * Keeps a code page and its canonical name in step. A name is mapped to a page and that page back
 * to a name, so an alias is replaced by the canonical form; "ansi" and "oem" take their page from
 * the system.
 */
#include "mail/charset/_mkCharset.h"

#include "mail/core/AsciiCase.h"
#include "mail/charset/CharsetNames.h"
#include "mail/core/OsServices.h"

#include <cstring>

void _mkCharset::copyFrom(const _mkCharset& other) {
  codePage_ = other.codePage_;
  name_.setSb(other.name_);
}

void _mkCharset::clear() {
  codePage_ = 0;
  name_.clear();
}

void _mkCharset::setByCodePage(int codePage) {
  if (codePageToCharsetName(codePage, name_))
    codePage_ = codePage;
  else
    clear();
  name_.minimizeMemory();
}

void _mkCharset::setByName(const char* name) {
  if (name == nullptr) return;
  if (std::strcmp(name, "default") == 0 || std::strcmp(name, "x-user-defined") == 0) {
    clear();
    return;
  }
  if (compareIgnoreCaseAscii(name, "ansi") == 0) {
    setByCodePage(static_cast<int>(mkGetACP()));
    return;
  }
  if (compareIgnoreCaseAscii(name, "oem") == 0) {
    setByCodePage(static_cast<int>(mkGetOEMCP()));
    return;
  }
  codePage_ = charsetNameToCodePage(name);
  // The outcome of the name lookup is not tested, unlike in setByCodePage, so a page without a
  // canonical name keeps its number.
  if (codePage_ == 0)
    name_.clear();
  else
    codePageToCharsetName(codePage_, name_);
  name_.minimizeMemory();
}
