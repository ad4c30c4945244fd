#include "ui/foundation/DovoUILibraryEvents.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using Listeners = std::vector<void (*)()>;

// Filled by static initialisers of other libraries and by their objects:
// built on first use.
std::map<DovoUILibraryEvent, Listeners>& AllListeners() {
  static std::map<DovoUILibraryEvent, Listeners> listeners;
  return listeners;
}

}  // namespace

void DovoAddUILibraryListener(DovoUILibraryEvent event, void (*listener)()) {
  Listeners& listeners = AllListeners()[event];
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void DovoRaiseUILibraryEvent(DovoUILibraryEvent event) {
  // A copy: a listener may add another.
  const Listeners listeners = AllListeners()[event];
  for (void (*listener)() : listeners) listener();
}
