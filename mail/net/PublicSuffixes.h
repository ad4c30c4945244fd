#pragma once

#include <string>

// The names under which anyone may register a domain ("com", "co.uk", "github.io"), after the rules of
// the public suffix list built into the library.
class PublicSuffixes {
 public:
  // The name in lower case, without a trailing dot.
  static bool isPublicSuffix(const std::string& name);

 private:
  static const char* const rules;  // one rule a line, as the list writes them
};
