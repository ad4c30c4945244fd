/*
 * Holds just the MFC runtime class data of the abstract storage.
 */
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"

IMPLEMENT_DYNAMIC(CDovoAppointmentBaseStorage, CObject)
