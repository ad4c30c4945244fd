#pragma once
#include "ui/planner/model/CDovoAppointment.h"

// An appointment class a block may name whose reading ends in what reading a
// damaged value ends in: its description names the exception ("com" for the
// COM error of a value that does not convert, "memory" for a failed
// allocation).
class CUnreadableAppointment : public CDovoAppointment {
  DECLARE_SERIAL(CUnreadableAppointment)

 public:
  void Serialize(CArchive& ar) override;
};
