#pragma once

#include <string>

#include "platform/pst/PstStore.h"
#include "platform/pst/PstTags.h"

// Where the PST tests write their stores, and the plain note they add.
inline std::string testPath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

inline PstMessage note(const std::string& subject) {
  PstMessage message;
  message.properties = {PstProperty::text(pst::kTagMessageClass, "IPM.Note"),
                        PstProperty::text(pst::kTagSubject, subject)};
  return message;
}
