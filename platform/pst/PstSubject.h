#pragma once

#include "platform/pst/PstProperty.h"

// A store keeps a message's subject behind a two-character mark, the second
// telling the length of its prefix ("Re: "), and beside it the prefix and the
// subject without it. Readers drop the first two characters as that mark when the
// first is below U+0020, some already when its low byte is: a subject kept without
// the mark then loses its first character.
namespace PstSubject {

// Puts the subject of the properties, unless there is none or it is empty, in that form.
void complete(PstPropertyList& properties);

}  // namespace PstSubject
