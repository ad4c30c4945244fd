/*
 * Feeds scripted message steps to an SshTranscript and compares the whole text it yields. play()
 * builds a fresh transcript for each case, so no run of data carries over from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/net/SshTranscript.h"

namespace {

struct Step {
  char kind;  // '>' sent, '<' received, '*' note
  const char* text;
  // For '<' the SSH message number, for '*' the number put after the note's text; a '>' step does
  // not use it.
  uint32_t type;
};

std::string play(const std::vector<Step>& steps, bool on = true) {
  SshTranscript transcript;
  transcript.setOn(on);
  for (const Step& step : steps) {
    if (step.kind == '>') transcript.sent(step.text);
    if (step.kind == '<') transcript.received(step.type);
    if (step.kind == '*') transcript.note(step.text, step.type);
  }
  return transcript.text().getString();
}

TEST(SshTranscriptTest, LinesNameTheMessagesAndARunOfDataShowsOnce) {
  struct Case {
    std::vector<Step> steps;
    // In the second case two sent and one received data message share one line, under the first
    // one's direction and with dots; the lone data message at the end gets none.
    const char* expected;
  };
  const Case cases[] = {
      {{{'>', "CHANNEL_OPEN", 0}, {'<', "", 91}, {'*', "svrChannel=", 7}},
       "TRAN> CHANNEL_OPEN\r\nTRAN< CHANNEL_OPEN_CONFIRMATION\r\nTRAN* svrChannel=7\r\n"},
      // Sent and received data alike join the run; anything else ends it.
      {{{'>', "CHANNEL_DATA", 0}, {'>', "CHANNEL_DATA", 0}, {'<', "", 94}, {'<', "", 93}, {'<', "", 94}},
       "TRAN> CHANNEL_DATA...\r\nTRAN< CHANNEL_WINDOW_ADJUST\r\nTRAN< CHANNEL_DATA\r\n"},
      {{{'<', "", 0}, {'<', "", 192}, {'<', "", 100}},
       "TRAN< Unknown(0)\r\nTRAN< Unknown(192)\r\nTRAN< CHANNEL_FAILURE\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.steps), c.expected);
  // Switched off, the same steps leave no text.
  EXPECT_EQ(play(cases[0].steps, false), "");
}

}  // namespace
