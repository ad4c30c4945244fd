#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/BannerLinkPoint.h"

namespace {

TEST(BannerLinkPoint, OnlyTheLinkEndOfTheBannerIsTheLink) {
  const struct {
    CPoint click;
    bool opens;
  } cases[] = {
      {{501, 10}, true},
      {{721, 65}, true},
      {{600, 0}, true},
      {{500, 10}, false},  // the link starts right of 500
      {{722, 10}, false},  // right of the banner, where no bitmap lies
      {{749, 10}, false},
      {{750, 10}, false},
      {{600, 66}, false},  // below the banner's 66 rows, on the page's
                           // controls
      {{600, 69}, false},
      {{600, 200}, false},
      {{10, 10}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBannerLinkPoint(c.click), c.opens) << c.click.x << "," << c.click.y;
}

}  // namespace
