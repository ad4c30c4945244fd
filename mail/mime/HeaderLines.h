#pragma once

#include "mail/core/StringBuffer.h"

// Makes an assembled header field safe to write: a CR or LF that does not begin a fold (CR LF and a
// blank) becomes a space, so no value can start a line of its own; and a line longer than 998 octets is
// folded before its last blank in reach, or, without one, cut outside any encoded word.
void keepHeaderLinesValid(StringBuffer& field);

// The length of the text's last line: what follows its last LF.
int currentLineLength(const StringBuffer& text);
