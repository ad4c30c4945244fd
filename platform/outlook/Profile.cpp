#include "platform/outlook/Profile.h"

#include "platform/outlook/MemoryMessageStore.h"

// A service's store is kept in memory: no store file is written yet.
size_t Profile::addService(const std::wstring &serviceName, const std::wstring &displayName)
{
    m_services.push_back({serviceName, displayName, {}, std::make_shared<MemoryMessageStore>(displayName)});
    return m_services.size() - 1;
}

std::vector<std::shared_ptr<MessageStore>> Profile::stores() const
{
    std::vector<std::shared_ptr<MessageStore>> stores;
    for (const Service &service : m_services)
        stores.push_back(service.store);
    return stores;
}
