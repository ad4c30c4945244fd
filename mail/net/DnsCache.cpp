/*
 * Answers host names from memory under one lock, asking the newer map first and the older one
 * second; numeric IPv4 text bypasses both maps.
 */
#include "mail/net/DnsCache.h"

#include "mail/net/HostnameText.h"

DnsCache::DnsCache() : current_(new HashMap(bucketCount)) {}

DnsCache& DnsCache::shared() {
  static DnsCache* cache = new DnsCache();
  return *cache;
}

bool DnsCache::lookup(const char* hostname, StringBuffer& out) {
  out.clear();
  if (isDottedIpv4(hostname)) {
    out.setString(hostname);
    return true;
  }
  CritSecExitor lock(section_);
  if (current_->lookupString(hostname, out)) return true;
  return previous_ && previous_->lookupString(hostname, out);
}

void DnsCache::insert(const char* hostname, const char* dottedText) {
  if (isDottedIpv4(hostname)) return;
  CritSecExitor lock(section_);
  if (insertions_ >= generationSize) {
    // The move frees the map that was in previous_, and current_ is refilled at once because
    // lookup uses it without a null check.
    previous_ = std::move(current_);
    current_.reset(new HashMap(bucketCount));
    insertions_ = 0;
  }
  current_->insertString(hostname, dottedText);
  // Calls are counted, not distinct names, so storing one name 800 times also fills a generation.
  ++insertions_;
}
