#pragma once

// Whether point n (from 0) of a line drawn in dash style 0 to 4 falls in a
// gap: 1 dashes 18 on, 6 off; 2 dots 2 on, 3 off; 3 dash-dot; 4 dash-dot-dot.
// Style 0 and unknown styles are solid.
bool DovoIsDashGap(int style, int n);
