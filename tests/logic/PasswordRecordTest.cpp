#include "settings/PasswordRecord.h"

#include <gtest/gtest.h>

namespace {

using Velunar::PasswordRecord;

// Computed independently (a plain HMAC loop in Python) with salt bytes 0..15 and 1000 iterations.
const std::string HORSE_RECORD =
    "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
const std::string UNICODE_RECORD =
    "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$Qv7TG0wC2c1kJdYKAElh0GpjVTCSYTqNv/UvZHh9eQ8=";

// Fast records for the tests; the count is part of each record, so any positive one is read.
const unsigned FEW = 1000;

TEST(PasswordRecord, AcceptsARecordBuiltByAnotherImplementation) {
  struct Case {
    const char* label;
    const std::string& record;
    std::string candidate;
    bool accepted;
  };
  const Case cases[] = {
      {"right password", HORSE_RECORD, "correct horse battery staple", true},
      {"one letter short", HORSE_RECORD, "correct horse battery stapl", false},
      {"other case", HORSE_RECORD, "Correct horse battery staple", false},
      {"non-ASCII password as UTF-8", UNICODE_RECORD, "p\u00e4ssw\u00f6rd \u2603", true},
      {"non-ASCII password decomposed", UNICODE_RECORD, "pa\u0308ssw\u00f6rd \u2603", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(PasswordRecord::isRecord(c.record));
    EXPECT_EQ(PasswordRecord::matches(c.record, c.candidate), c.accepted);
  }
}

TEST(PasswordRecord, CreatedRecordsAcceptOnlyThePasswordItself) {
  const std::string password = "Secret-42";
  const std::string first = PasswordRecord::create(password, FEW);
  const std::string second = PasswordRecord::create(password, FEW);
  EXPECT_TRUE(first != second);
  EXPECT_EQ(first.find(password), std::string::npos);

  struct Case {
    const char* label;
    std::string candidate;
    bool accepted;
  };
  const Case cases[] = {
      {"the password", password, true},
      {"leading blank", " " + password, false},
      {"trailing blank", password + " ", false},
      {"other case", "secret-42", false},
      {"empty", "", false},
      {"the record text", first, false},
  };
  for (const std::string& record : {first, second}) {
    ASSERT_TRUE(PasswordRecord::isRecord(record));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      EXPECT_EQ(PasswordRecord::matches(record, c.candidate), c.accepted);
    }
  }
}

// A value that is not exactly a record is plain password text: it matches itself.
TEST(PasswordRecord, ParsesStrictlyAndTreatsTheRestAsPlainText) {
  const std::string salt = "AAECAwQFBgcICQoLDA0ODw==";
  const std::string key = "ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
  auto record = [](const std::string& tag, const std::string& count, const std::string& s, const std::string& k) {
    return tag + "$" + count + "$" + s + "$" + k;
  };
  struct Case {
    const char* label;
    std::string value;
    bool isRecord;
  };
  const Case cases[] = {
      {"well formed", record("pbkdf2-sha256", "1000", salt, key), true},
      {"tag in other case", record("PBKDF2-SHA256", "1000", salt, key), false},
      {"other scheme", record("pbkdf2-sha1", "1000", salt, key), false},
      {"three fields", "pbkdf2-sha256$1000$" + salt, false},
      {"five fields", record("pbkdf2-sha256", "1000", salt, key) + "$", false},
      {"zero count", record("pbkdf2-sha256", "0", salt, key), false},
      {"negative count", record("pbkdf2-sha256", "-1", salt, key), false},
      {"signed count", record("pbkdf2-sha256", "+1000", salt, key), false},
      {"empty count", record("pbkdf2-sha256", "", salt, key), false},
      {"blank in count", record("pbkdf2-sha256", " 1000", salt, key), false},
      {"count in exponent form", record("pbkdf2-sha256", "1e3", salt, key), false},
      {"count beyond 32 bits", record("pbkdf2-sha256", "4294968296", salt, key), false},
      {"count beyond the derivation's range", record("pbkdf2-sha256", "2147483648", salt, key), false},
      {"15-byte salt", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0O", key), false},
      {"31-byte key", record("pbkdf2-sha256", "1000", salt, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg=="), false},
      {"junk in salt", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0OD*==", key), false},
      {"salt with stray bits", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0ODx==", key), false},
      {"key without padding", record("pbkdf2-sha256", "1000", salt, key.substr(0, key.size() - 1)), false},
      {"line break at the end", record("pbkdf2-sha256", "1000", salt, key) + "\n", false},
      {"blank in front", " " + record("pbkdf2-sha256", "1000", salt, key), false},
      {"ordinary password", "hunter22", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PasswordRecord::isRecord(c.value), c.isRecord);
    EXPECT_EQ(PasswordRecord::matches(c.value, c.value), !c.isRecord);
  }
}

TEST(PasswordRecord, PlainTextMatchesOnlyExactly) {
  struct Case {
    const char* label;
    std::string candidate;
    bool accepted;
  };
  const Case cases[] = {
      {"same text", "Hunter22", true},
      {"other case", "hunter22", false},
      {"trailing blank", "Hunter22 ", false},
      {"leading blank", " Hunter22", false},
      {"prefix", "Hunter2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PasswordRecord::matches("Hunter22", c.candidate), c.accepted);
  }
}

TEST(PasswordRecord, NothingStoredMatchesNoCandidate) {
  for (const char* candidate : {"", " ", "x"}) EXPECT_FALSE(PasswordRecord::matches("", candidate));
}

}  // namespace
