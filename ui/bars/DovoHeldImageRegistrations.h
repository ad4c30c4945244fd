#pragma once
#include <afxwin.h>

#include <cstddef>

// Buttons read from stored state or drag data register their images with the
// command manager. While such a read is under way the registrations are held
// back, so that a read refused, or a button left out of it, leaves every
// command's image as it was. Reads nest (a bar holds lists, a menu holds
// buttons); what an inner read keeps waits for the outermost one.
class DovoHeldImageRegistrations {
 public:
  DovoHeldImageRegistrations();
  // Drops what was held since this read began, unless it was kept.
  ~DovoHeldImageRegistrations();
  DovoHeldImageRegistrations(const DovoHeldImageRegistrations&) = delete;
  DovoHeldImageRegistrations& operator=(const DovoHeldImageRegistrations&) = delete;

  // What was read is taken: registered now, or with the read around this one.
  void Keep();

  // FALSE when no read is under way: the caller registers the image itself.
  static BOOL Hold(UINT command, int image, BOOL user);

 private:
  std::size_t m_firstHeld;
  BOOL m_kept = FALSE;
};
