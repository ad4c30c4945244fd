#pragma once

class ExtPtrArray;

// Appends a StringPair (upper-case attribute name, value) for each part of a name in X.500 text form,
// as "O=Tests, CN=\"Root, Unit\"". Commas and equals signs inside quotes or after a backslash do not
// split; the quotes and backslashes stay. With subject, a part holding further values ("CN=a + OID.x=b")
// keeps its first value; otherwise such a part is left out.
void splitX500Name(const char* text, bool subject, ExtPtrArray& out);
