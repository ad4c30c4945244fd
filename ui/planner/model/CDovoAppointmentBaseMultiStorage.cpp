#include "ui/planner/model/CDovoAppointmentBaseMultiStorage.h"

IMPLEMENT_DYNAMIC(CDovoAppointmentBaseMultiStorage, CDovoAppointmentBaseStorage)
