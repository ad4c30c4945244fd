#include "ui/bars/DovoHeldImageRegistrations.h"

#include <vector>

#include "ui/foundation/CDovoCommandManager.h"

namespace {

struct Registration {
  UINT command;
  int image;
  BOOL user;
};

// The UI thread's reads, outermost first.
std::vector<Registration> held;
int readsUnderWay = 0;

}  // namespace

DovoHeldImageRegistrations::DovoHeldImageRegistrations() : m_firstHeld(held.size()) { ++readsUnderWay; }

DovoHeldImageRegistrations::~DovoHeldImageRegistrations() {
  if (!m_kept) held.resize(m_firstHeld);
  --readsUnderWay;
}

void DovoHeldImageRegistrations::Keep() {
  m_kept = TRUE;
  if (readsUnderWay > 1) return;
  // In the order the buttons were read, as they would have registered.
  for (const Registration& registration : held) {
    GetCmdMgr()->SetCmdImage(registration.command, registration.image, registration.user);
  }
  held.clear();
}

BOOL DovoHeldImageRegistrations::Hold(UINT command, int image, BOOL user) {
  if (readsUnderWay == 0) return FALSE;
  held.push_back({command, image, user});
  return TRUE;
}
