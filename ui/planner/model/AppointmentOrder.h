#pragma once
#include <afxtempl.h>

class CDovoAppointment;

// The planner's order: resource, long before short on the same start day,
// start, longer first, description. -1, 0 or +1.
int CompareAppointments(const CDovoAppointment* a, const CDovoAppointment* b);
// Sorts the first count elements in place without allocating; equal
// elements may change places.
void SortAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& array, int count);
