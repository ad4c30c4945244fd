#include "mail/charset/IbmExtensionTable.h"

#include "mail/core/ContentCoding.h"

#include <cstring>

namespace {

// FA5C-FC4B in order, then the codes that 932 writes elsewhere for the last
// sixteen entries (8145 twice, FA40-FA49, 81CA, FA55-FA57).
const char storedTable[] =
    "+lz6Xfpe+l/6YPph+mL6Y/pk+mX6Zvpn+mj6afpq+mv6bPpt+m76b/pw+nH6cvpz+nT6dfp2+nf6ePp5+nr6e/p8+n36fvqA"
    "+oH6gvqD+oT6hfqG+of6iPqJ+or6i/qM+o36jvqP+pD6kfqS+pP6lPqV+pb6l/qY+pn6mvqb+pz6nfqe+p/6oPqh+qL6o/qk"
    "+qX6pvqn+qj6qfqq+qv6rPqt+q76r/qw+rH6svqz+rT6tfq2+rf6uPq5+rr6u/q8+r36vvq/+sD6wfrC+sP6xPrF+sb6x/rI"
    "+sn6yvrL+sz6zfrO+s/60PrR+tL60/rU+tX61vrX+tj62fra+tv63Prd+t763/rg+uH64vrj+uT65frm+uf66Prp+ur66/rs"
    "+u367vrv+vD68fry+vP69Pr1+vb69/r4+vn6+vr7+vz7QPtB+0L7Q/tE+0X7RvtH+0j7SftK+0v7TPtN+077T/tQ+1H7UvtT"
    "+1T7VftW+1f7WPtZ+1r7W/tc+137Xvtf+2D7Yfti+2P7ZPtl+2b7Z/to+2n7avtr+2z7bftu+2/7cPtx+3L7c/t0+3X7dvt3"
    "+3j7eft6+3v7fPt9+377gPuB+4L7g/uE+4X7hvuH+4j7ifuK+4v7jPuN+477j/uQ+5H7kvuT+5T7lfuW+5f7mPuZ+5r7m/uc"
    "+537nvuf+6D7ofui+6P7pPul+6b7p/uo+6n7qvur+6z7rfuu+6/7sPux+7L7s/u0+7X7tvu3+7j7ufu6+7v7vPu9+777v/vA"
    "+8H7wvvD+8T7xfvG+8f7yPvJ+8r7y/vM+837zvvP+9D70fvS+9P71PvV+9b71/vY+9n72vvb+9z73fve+9/74Pvh++L74/vk"
    "++X75vvn++j76fvq++v77Pvt++777/vw+/H78vvz+/T79fv2+/f7+Pv5+/r7+/v8/ED8QfxC/EP8RPxF/Eb8R/xI/En8SvxL"
    "gUWBRfpA+kH6QvpD+kT6RfpG+kf6SPpJgcr6VfpW+lc=";

}  // namespace

const uint8_t* getJapaneseTable() {
  // A function-local static is built once even when threads race for it.
  static const uint8_t* const table = [] {
    int count = 0;
    return static_cast<const uint8_t*>(decodeBase64(storedTable, static_cast<int>(std::strlen(storedTable)), &count));
  }();
  return table;
}
