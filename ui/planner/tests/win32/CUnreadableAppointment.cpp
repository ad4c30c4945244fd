/*
 * Loads like its base class, then throws the exception its description asks for, so the
 * description has to be read first.
 */
#include "ui/planner/tests/win32/CUnreadableAppointment.h"

#include <comdef.h>

#include <new>

IMPLEMENT_SERIAL(CUnreadableAppointment, CDovoAppointment, VERSIONABLE_SCHEMA | 1)

void CUnreadableAppointment::Serialize(CArchive& ar) {
  CDovoAppointment::Serialize(ar);
  if (ar.IsStoring()) return;
  if (GetDescription() == L"com") throw _com_error(DISP_E_TYPEMISMATCH);
  if (GetDescription() == L"memory") throw std::bad_alloc();
}
