/*
 * Keeps the process-wide list of profiles behind one mutex, held for the whole of each lookup or
 * change. Profiles are handed out as shared pointers, so a removed one lives on while a holder
 * remains. Order matters: the first entry serves as the default, and positions count from 1.
 */
#include "platform/outlook/ProfileRegistry.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"

ProfileRegistry::ProfileRegistry() { m_profiles.push_back(std::make_shared<Profile>(L"Default")); }

ProfileRegistry& ProfileRegistry::instance() {
  static ProfileRegistry registry;
  return registry;
}

std::vector<std::wstring> ProfileRegistry::names() const {
  std::lock_guard<std::mutex> hold(m_lock);
  std::vector<std::wstring> names;
  for (const auto& profile : m_profiles) names.push_back(profile->name());
  return names;
}

std::shared_ptr<Profile> ProfileRegistry::add(const std::wstring& name) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (name.empty()) throw AutomationError("A profile needs a name.");
  for (const auto& profile : m_profiles) {
    if (profile->name() == name)
      throw AutomationError("A profile named " + BstrText::toUtf8(name.c_str()) + " already exists.");
  }
  m_profiles.push_back(std::make_shared<Profile>(name));
  return m_profiles.back();
}

void ProfileRegistry::removeAt(long index) {
  std::lock_guard<std::mutex> hold(m_lock);
  // Testing below 1 first keeps a negative index from becoming a huge size_t in the second test.
  // With two profiles, 2 passes and erases begin() + 1.
  if (index < 1 || static_cast<size_t>(index) > m_profiles.size())
    throw AutomationError("There is no profile number " + std::to_string(index) + ".");
  m_profiles.erase(m_profiles.begin() + (index - 1));
}

std::shared_ptr<Profile> ProfileRegistry::find(const std::wstring& name) const {
  std::lock_guard<std::mutex> hold(m_lock);
  for (const auto& profile : m_profiles) {
    // An empty name matches the first profile at once, so it reaches the throw only when the list
    // is empty.
    if (name.empty() || profile->name() == name) return profile;
  }
  throw AutomationError(name.empty() ? std::string("No profile is configured.")
                                     : "There is no profile named " + BstrText::toUtf8(name.c_str()) + ".");
}
