/*
 * Calls the default callbacks through a ProgressEvent reference, once on an AsyncProgressEvent and
 * once on a plain ProgressEvent, and expects the answer no each time. The callbacks that report
 * through a flag sit in a table of named lambdas, so one loop body serves both objects.
 */
#include "mail/core/AsyncProgressEvent.h"
#include "mail/core/ProgressEvent.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ProgressEvent, EveryDefaultFlagIsClearedAndTheAnsweringPointSaysNo) {
  // Through the base as a caller holds it; an event that overrides only
  // the abort operations keeps every other default.
  AsyncProgressEvent asyncEvent;
  ProgressEvent plainEvent;
  // The lambdas bring callbacks with different parameter lists down to one signature, so that the
  // loop can treat them alike.
  const struct {
    const char* name;
    std::function<void(ProgressEvent&, bool*)> call;
  } flagOperations[] = {
      {"notification18", [](ProgressEvent& e, bool* flag) { e.notification18(1, flag); }},
      {"notification20", [](ProgressEvent& e, bool* flag) { e.notification20(1, flag); }},
      {"notification21", [](ProgressEvent& e, bool* flag) { e.notification21(1, flag); }},
      {"notification23", [](ProgressEvent& e, bool* flag) { e.notification23(1, flag); }},
      {"notification24", [](ProgressEvent& e, bool* flag) { e.notification24(1, flag); }},
      {"notification25", [](ProgressEvent& e, bool* flag) { e.notification25(1, flag); }},
      {"notification33", [](ProgressEvent& e, bool* flag) { e.notification33(1, 2, flag); }},
      {"percentDone", [](ProgressEvent& e, bool* flag) { e.percentDone(50, flag); }},
      {"abortCheck", [](ProgressEvent& e, bool* flag) { e.abortCheck(flag); }},
      {"abortCheckWithArg", [](ProgressEvent& e, bool* flag) { e.abortCheckWithArg(0, flag); }},
  };
  for (ProgressEvent* event : {static_cast<ProgressEvent*>(&asyncEvent), &plainEvent}) {
    for (const auto& operation : flagOperations) {
      SCOPED_TRACE(operation.name);
      // Starting from true makes this prove a write: a callback that left the flag untouched would
      // fail the check.
      bool flag = true;
      operation.call(*event, &flag);
      EXPECT_FALSE(flag);
    }
    EXPECT_FALSE(event->notification5());
  }
}

}  // namespace
