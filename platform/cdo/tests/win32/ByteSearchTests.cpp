#include "platform/cdo/ByteSearch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

// Bytes that end where a page no one may read begins: a search that reads
// past its end faults.
class GuardedBytes {
 public:
  GuardedBytes() {
    m_pages = static_cast<char*>(::VirtualAlloc(nullptr, 2 * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    ::VirtualProtect(m_pages + kPage, kPage, PAGE_NOACCESS, &old);
  }
  ~GuardedBytes() { ::VirtualFree(m_pages, 0, MEM_RELEASE); }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  // The bytes copied so that their last one is the page's last.
  char* Place(const std::string& bytes) {
    char* at = m_pages + kPage - bytes.size();
    std::memcpy(at, bytes.data(), bytes.size());
    return at;
  }

 private:
  static constexpr size_t kPage = 4096;
  char* m_pages = nullptr;
};

// Each byte once, at every place and in every length up to past two blocks
// of sixteen, so that every alignment and every tail is searched.
TEST(ByteSearch, FindsTheFirstByteAsMemchrDoesWithoutReadingPastTheCount) {
  GuardedBytes guarded;
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += static_cast<char>('a' + i % 20);
  bytes += '\xff';
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const char* text = guarded.Place(bytes.substr(bytes.size() - length));
    for (const int wanted : {int{'a'}, int{'k'}, int{'t'}, 0xff, -1, int{'z'}, 0}) {
      EXPECT_EQ(ByteSearch::FindByte(text, wanted, length), std::memchr(text, wanted, length))
          << "byte " << wanted << " in " << length;
    }
  }
}

TEST(ByteSearch, MeasuresTextsAsStrlenDoesFromEveryAlignment) {
  GuardedBytes guarded;
  const std::string bytes = std::string(37, 'x') + '\0';
  for (size_t start = 0; start < bytes.size(); ++start) {
    const char* text = guarded.Place(bytes.substr(start));
    EXPECT_EQ(ByteSearch::TextLength(text), std::strlen(text)) << start;
  }
}

TEST(ByteSearch, FindsPatternsAsStrstrDoes) {
  const struct {
    const char* text;
    const char* pattern;
  } cases[] = {
      {"", ""},
      {"abc", ""},
      {"", "a"},
      {"charset=iso-8859-1", "iso-8859-"},
      {"iso-8859", "iso-8859-"},
      {"aaab", "aab"},
      {"Content-Type: text/plain; charset=\"windows-1252\"", "windows-125"},
      {"abcabcabd", "abd"},
      {"abc", "abcd"},
      {"the end of the text", "text"},
      {"x\xe4y\xe4z", "\xe4z"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ByteSearch::FindPattern(test.text, test.pattern), std::strstr(test.text, test.pattern))
        << "\"" << test.pattern << "\" in \"" << test.text << "\"";
  }
}

}  // namespace
