// The contact link is read back with GLib's own URI parser, not with the code that built it.
#include <gtest/gtest.h>
#include <glib.h>

#include <string>

#include "chrome/ContactLink.h"

namespace {

// The values start empty and valid starts false, so a link that cannot be parsed is told from one
// with empty fields. Unknown query keys are gathered so that the test can demand that there are
// none.
struct ParsedMail {
  bool valid = false;
  std::string scheme, recipient, subject, body;
  std::string otherKeys;
};

ParsedMail parseBack(const std::string& link) {
  ParsedMail mail;
  GUri* uri = g_uri_parse(link.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return mail;
  mail.valid = true;
  mail.scheme = g_uri_get_scheme(uri);
  mail.recipient = g_uri_get_path(uri);
  // The query is null when the link has no question mark; subject and body then stay empty.
  if (const char* query = g_uri_get_query(uri)) {
    GHashTable* params = g_uri_parse_params(query, -1, "&", G_URI_PARAMS_NONE, nullptr);
    GHashTableIter it;
    gpointer key, value;
    g_hash_table_iter_init(&it, params);
    while (g_hash_table_iter_next(&it, &key, &value)) {
      const std::string name = static_cast<const char*>(key);
      if (name == "subject") mail.subject = static_cast<const char*>(value);
      else if (name == "body") mail.body = static_cast<const char*>(value);
      else mail.otherKeys += name + " ";
    }
    // The table owns its keys and values, so they are copied into strings before it is released.
    g_hash_table_unref(params);
  }
  g_uri_unref(uri);
  return mail;
}

}  // namespace

TEST(ContactLink, ReadsBackAsTheRecipientSubjectAndGreeting) {
  // The last address is the hard one: an unescaped # would start a fragment and % an escape. The
  // plus sign must come back as a plus, not a space.
  for (const std::string address : {"support@orvalis.app", "first.last+velunar@example.org", "odd#100%@example.org"}) {
    const std::string link = Velunar::ContactLink::mailto(address);
    SCOPED_TRACE(link);
    EXPECT_EQ(link.find(' '), std::string::npos);
    const ParsedMail mail = parseBack(link);
    ASSERT_TRUE(mail.valid);
    EXPECT_EQ(mail.scheme, "mailto");
    EXPECT_EQ(mail.recipient, address);
    EXPECT_EQ(mail.subject, "Tandemo client user request");
    EXPECT_EQ(mail.body, "Hi Orvalis Apps, ");
    EXPECT_EQ(mail.otherKeys, "");
  }
}

// Pins the exact text: @ stays as it is, spaces become %20 and the comma %2C.
TEST(ContactLink, KeepsThePlainAddressReadable) {
  EXPECT_EQ(Velunar::ContactLink::mailto("support@orvalis.app"),
            "mailto:support@orvalis.app?subject=Tandemo%20client%20user%20request&body=Hi%20Orvalis%20Apps%2C%20");
}
