#pragma once

// Opens the program's web site in the user's browser, maximised.
void OpenProgramWebPage();
