#pragma once

#include "platform/outlook/Profile.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The profiles of the process, shared by the profile objects that create
// and remove them and the sessions that log on to them. The first profile
// is the default one; there is one from the start, as on a machine with a
// mail client set up, until it is removed. Raises AutomationError for
// unknown or duplicate names.
class ProfileRegistry {
 public:
  static ProfileRegistry& instance();

  std::vector<std::wstring> names() const;
  std::shared_ptr<Profile> add(const std::wstring& name);
  // Index from 1, as in the list names() gives.
  void removeAt(long index);
  // The named profile; the default one for an empty name.
  std::shared_ptr<Profile> find(const std::wstring& name) const;

 private:
  ProfileRegistry();

  mutable std::mutex m_lock;
  std::vector<std::shared_ptr<Profile>> m_profiles;
};
