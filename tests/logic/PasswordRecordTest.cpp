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

// A value with the record's tag is a record or damaged; a damaged one matches nothing, not even
// its own text nor the password its key was derived from. Any other value is plain password
// text, which matches itself.
TEST(PasswordRecord, ParsesStrictlyRefusesDamagedRecordsAndTreatsTheRestAsPlainText) {
  const std::string salt = "AAECAwQFBgcICQoLDA0ODw==";
  const std::string key = "ppsXnjrdPB4KryJ6DrOqKqhkWrhv7PbKAMF1Eml8cZ4=";
  auto record = [](const std::string& tag, const std::string& count, const std::string& s, const std::string& k) {
    return tag + "$" + count + "$" + s + "$" + k;
  };
  enum Kind { Record, Damaged, Plain };
  struct Case {
    const char* label;
    std::string value;
    Kind kind;
  };
  const Case cases[] = {
      {"well formed", record("pbkdf2-sha256", "1000", salt, key), Record},
      {"tag alone", "pbkdf2-sha256$", Damaged},
      {"three fields", "pbkdf2-sha256$1000$" + salt, Damaged},
      {"five fields", record("pbkdf2-sha256", "1000", salt, key) + "$", Damaged},
      {"zero count", record("pbkdf2-sha256", "0", salt, key), Damaged},
      {"negative count", record("pbkdf2-sha256", "-1", salt, key), Damaged},
      {"signed count", record("pbkdf2-sha256", "+1000", salt, key), Damaged},
      {"empty count", record("pbkdf2-sha256", "", salt, key), Damaged},
      {"blank in count", record("pbkdf2-sha256", " 1000", salt, key), Damaged},
      {"count in exponent form", record("pbkdf2-sha256", "1e3", salt, key), Damaged},
      {"count beyond 32 bits", record("pbkdf2-sha256", "4294968296", salt, key), Damaged},
      {"count beyond the derivation's range", record("pbkdf2-sha256", "2147483648", salt, key), Damaged},
      {"15-byte salt", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0O", key), Damaged},
      {"31-byte key", record("pbkdf2-sha256", "1000", salt, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg=="), Damaged},
      {"junk in salt", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0OD*==", key), Damaged},
      {"salt with stray bits", record("pbkdf2-sha256", "1000", "AAECAwQFBgcICQoLDA0ODx==", key), Damaged},
      {"key without padding", record("pbkdf2-sha256", "1000", salt, key.substr(0, key.size() - 1)), Damaged},
      {"line break at the end", record("pbkdf2-sha256", "1000", salt, key) + "\n", Damaged},
      {"tag in other case", record("PBKDF2-SHA256", "1000", salt, key), Plain},
      {"other scheme", record("pbkdf2-sha1", "1000", salt, key), Plain},
      {"blank in front", " " + record("pbkdf2-sha256", "1000", salt, key), Plain},
      {"tag without its separator", "pbkdf2-sha256", Plain},
      {"ordinary password", "hunter22", Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PasswordRecord::isRecord(c.value), c.kind == Record);
    EXPECT_EQ(PasswordRecord::isDamaged(c.value), c.kind == Damaged);
    EXPECT_EQ(PasswordRecord::matches(c.value, c.value), c.kind == Plain);
    if (c.kind != Damaged) continue;
    for (const std::string candidate : {"correct horse battery staple", "", "pbkdf2-sha256$"})
      EXPECT_FALSE(PasswordRecord::matches(c.value, candidate)) << candidate;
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
