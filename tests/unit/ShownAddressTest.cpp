// The address a failed hand-over shows for copying.
#include <gtest/gtest.h>

#include "platform/Launcher.h"

namespace {

// The first case shows the steps: the scheme and everything from '?' on are dropped, and %2B is
// decoded to '+'. The scheme is recognised in capitals too, and an https address keeps its query
// and fragment.
TEST(ShownAddress, IsTheRecipientOfAMailLinkAndAnyOtherAddressAsItIs) {
  struct Case {
    const char* uri;
    const char* shown;
  };
  const Case cases[] = {
      {"mailto:help%2Bvelunar@example.org?subject=Hi%20there&body=Hello", "help+velunar@example.org"},
      {"MAILTO:a@example.org", "a@example.org"},
      {"mailto:", ""},
      {"mailto:a@example.org,b@example.org?cc=c@example.org", "a@example.org,b@example.org"},
      {"https://example.org/files/report.pdf?id=7#top", "https://example.org/files/report.pdf?id=7#top"},
      {"http://127.0.0.1:8080/download/notes.txt", "http://127.0.0.1:8080/download/notes.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::shownAddress(c.uri), c.shown) << c.uri;
}

}  // namespace
