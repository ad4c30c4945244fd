/*
 * Decides whether a name is a public suffix by looking it up in three sets parsed from the
 * built-in rule text. The sets are built on the first call and only read afterwards.
 */
#include "mail/net/PublicSuffixes.h"

#include <unordered_set>

namespace {

struct RuleSets {
  std::unordered_set<std::string> names;       // "co.uk"
  std::unordered_set<std::string> wildcards;   // "ck" for "*.ck"
  std::unordered_set<std::string> exceptions;  // "www.ck" for "!www.ck"
};

RuleSets readRules(const char* text) {
  RuleSets sets;
  for (const char* line = text; *line != '\0';) {
    const char* end = line;
    while (*end != '\0' && *end != '\n') ++end;
    std::string rule(line, end);
    // The prefix is cut off, so "*.ck" is stored as "ck". Empty lines are skipped.
    if (rule.compare(0, 2, "*.") == 0)
      sets.wildcards.insert(rule.substr(2));
    else if (!rule.empty() && rule[0] == '!')
      sets.exceptions.insert(rule.substr(1));
    else if (!rule.empty())
      sets.names.insert(rule);
    line = *end == '\0' ? end : end + 1;
  }
  return sets;
}

}  // namespace

bool PublicSuffixes::isPublicSuffix(const std::string& name) {
  static const RuleSets sets = readRules(rules);
  if (name.empty() || sets.exceptions.count(name) != 0) return false;
  size_t dot = name.find('.');
  // Every top-level name is one, listed or not.
  if (dot == std::string::npos || sets.names.count(name) != 0) return true;
  // A wildcard stands for exactly one label. "foo.ck" leaves "ck" and matches, while "a.foo.ck"
  // leaves "foo.ck" and does not.
  return sets.wildcards.count(name.substr(dot + 1)) != 0;
}
