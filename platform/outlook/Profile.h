#pragma once

#include "platform/outlook/MessageStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One profile of the shared registry: its message services, each with its
// configuration properties (by property tag) and the store it provides, and
// the stores added to it by file.
class Profile {
 public:
  struct Service {
    std::wstring serviceName;
    std::wstring displayName;
    std::map<long, std::wstring> properties;
    std::shared_ptr<MessageStore> store;
  };

  explicit Profile(std::wstring name) : m_name(std::move(name)) {}

  const std::wstring& name() const { return m_name; }
  // Adds a service with its store; answers its index.
  size_t addService(const std::wstring& serviceName, const std::wstring& displayName);
  Service& service(size_t index) { return m_services.at(index); }
  // Puts the service's store in the file its configuration names, if it names one.
  void placeServiceStore(size_t index);
  // A store added by its file, after those of the services.
  void addStore(std::shared_ptr<MessageStore> store) { m_addedStores.push_back(std::move(store)); }
  // Lets go of the stores added by file, as a session logs off: a file closes once
  // nothing else holds its store, and another program may open it.
  void releaseAddedStores() { m_addedStores.clear(); }
  // The stores of the services, in the order the services were added, then the added ones.
  std::vector<std::shared_ptr<MessageStore>> stores() const;

 private:
  std::wstring m_name;
  std::vector<Service> m_services;
  std::vector<std::shared_ptr<MessageStore>> m_addedStores;
};
