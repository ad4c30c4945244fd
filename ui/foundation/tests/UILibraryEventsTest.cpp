#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoUILibraryEvents.h"

namespace {

std::string heard;

void Fonts() { heard += "fonts "; }
void Styles() { heard += "styles "; }
void Look() { heard += "look "; }

// The global data's refreshes tell the libraries built on it: new fonts
// once, and a resume lets the looks drop their styles before the look is
// made anew. Listeners added again are not run twice.
TEST(UILibraryEventsTest, FontsAndResumeAreHeardInOrderAndOnce) {
  DovoAddUILibraryListener(DovoUILibraryEvent::kResumeLook, Look);
  DovoAddUILibraryListener(DovoUILibraryEvent::kResumeStyles, Styles);
  DovoAddUILibraryListener(DovoUILibraryEvent::kFontsChanged, Fonts);
  DovoAddUILibraryListener(DovoUILibraryEvent::kFontsChanged, Fonts);
  const struct {
    const char* name;
    void (*refresh)();
    const char* expected;
  } cases[] = {
      {"fonts", [] { dovoGlobalData.UpdateFonts(); }, "fonts "},
      {"resume", [] { dovoGlobalData.Resume(); }, "styles look "},
  };
  for (const auto& c : cases) {
    heard.clear();
    c.refresh();
    EXPECT_EQ(heard, c.expected) << c.name;
  }
}

}  // namespace
