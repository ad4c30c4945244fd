#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/planner/CDovoPlannerManagerView.h"

namespace plannertest {

struct Interval {
  COleDateTime start;
  COleDateTime finish;
};

// A host view that notes every time interval the planner tells it of.
class RecordingHost : public CDovoPlannerManagerView {
 public:
  void OnSelectTimeInterval(const COleDateTime& start, const COleDateTime& finish) override {
    intervals.push_back({start, finish});
  }
  std::vector<Interval> intervals;
};

}  // namespace plannertest
