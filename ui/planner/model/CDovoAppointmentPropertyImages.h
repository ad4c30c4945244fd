#pragma once
#include <afxtempl.h>

#include "ui/planner/model/CDovoAppointmentBaseProperty.h"

// The image indices of an appointment, in the order they are drawn.
class CDovoAppointmentPropertyImages : public CDovoAppointmentBaseProperty {
  DECLARE_SERIAL(CDovoAppointmentPropertyImages)

 public:
  CDovoAppointmentPropertyImages();
  explicit CDovoAppointmentPropertyImages(const CList<int, int>& images);

  void Serialize(CArchive& ar) override;

  BOOL IsValid() const override;
  CDovoAppointmentBaseProperty& CopyFrom(const CDovoAppointmentBaseProperty& other) override;
  BOOL IsEqual(const CDovoAppointmentBaseProperty& other) const override;

  // Replaces the list's content with these indices.
  void GetImages(CList<int, int>& images) const;

 private:
  static void CopyList(CList<int, int>& target, const CList<int, int>& source);

  CList<int, int> m_images;
};
