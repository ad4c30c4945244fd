#include "platform/outlook/Profile.h"

#include "platform/outlook/MemoryMessageStore.h"
#include "platform/outlook/PstMessageStore.h"

namespace {

// The store file path among a service's properties, as 8-bit or Unicode text.
constexpr long storePathId = 0x6700;

}  // namespace

// A service's store is kept in memory until its configuration names a file.
size_t Profile::addService(const std::wstring& serviceName, const std::wstring& displayName) {
  m_services.push_back({serviceName, displayName, {}, std::make_shared<MemoryMessageStore>(displayName)});
  return m_services.size() - 1;
}

void Profile::placeServiceStore(size_t index) {
  Service& service = m_services.at(index);
  for (const auto& property : service.properties) {
    if ((static_cast<unsigned long>(property.first) >> 16) == storePathId && !property.second.empty()) {
      service.store = std::make_shared<PstMessageStore>(property.second, service.displayName);
      return;
    }
  }
}

std::vector<std::shared_ptr<MessageStore>> Profile::stores() const {
  std::vector<std::shared_ptr<MessageStore>> stores;
  for (const Service& service : m_services) stores.push_back(service.store);
  stores.insert(stores.end(), m_addedStores.begin(), m_addedStores.end());
  return stores;
}
