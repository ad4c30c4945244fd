#pragma once

#include <string>
#include <vector>

#include "platform/browser/PageDocument.h"

// Makes the page for an address. Only files on this computer are read (a
// path, or a file: address); any other address gets a page of one line
// saying it is not shown, and nothing is ever fetched. HTML files are laid
// out as text; ".mht" and ".eml" files are read as messages and show their
// HTML body, else their plain one; other files show as plain text.
class PageLoader {
 public:
  static PageDocument load(const std::wstring& address);

  // The local path an address names; empty when it names none.
  static std::wstring localPath(const std::wstring& address);

 private:
  static PageDocument message(const std::vector<unsigned char>& bytes);
  static PageDocument plainText(const std::wstring& text);
  static PageDocument notice(const std::wstring& text);
};
