#include "settings/PasswordHash.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>

namespace {

std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string hex(const std::vector<unsigned char>& bytes) {
  std::string text;
  char pair[3];
  for (unsigned char b : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    text += pair;
  }
  return text;
}

TEST(PasswordHash, Pbkdf2MatchesPublishedVectors) {
  struct Case {
    const char* password;
    const char* salt;
    unsigned iterations;
    std::size_t length;
    const char* key;
  };
  const Case cases[] = {
      {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
      {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
      {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
      // RFC 7914, section 11.
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
      // Computed with Python's hashlib.pbkdf2_hmac.
      {"", "salt", 1000, 32, "94fb56af3ea22e5d3ed1b054085b136ca301b75d8b406c802c489479f27387c6"},
      {"\u05e1\u05d9\u05e1\u05de\u05d4", "NaCl", 2, 32,
       "fe469137957b9248f63d3a8af980af7d4a617e010630a4c70f893b5728ff6dfb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vector with " << c.iterations << " iterations, " << c.length << " bytes");
    EXPECT_TRUE(hex(Velunar::pbkdf2Sha256(c.password, bytesOf(c.salt), c.iterations, c.length)) == c.key);
  }
}

// A derivation for a text nobody waits for any more ends at once when stopped.
TEST(PasswordHash, Pbkdf2GivesUpOnceStopped) {
  std::atomic<bool> stop{true};
  EXPECT_EQ(Velunar::pbkdf2Sha256("x", bytesOf("salt"), 1000, 32, stop), std::nullopt);

  stop = false;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  // Would take hours without the stop.
  EXPECT_EQ(Velunar::pbkdf2Sha256("x", bytesOf("salt"), INT_MAX, 32, stop), std::nullopt);
  stopper.join();
}

TEST(PasswordHash, Pbkdf2RefusesZeroIterations) {
  EXPECT_THROW(Velunar::pbkdf2Sha256("x", bytesOf("salt"), 0, 32), std::invalid_argument);
}

TEST(PasswordHash, Base64RoundTripsTheRfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(Velunar::base64Encode(bytesOf(plain)), encoded);
    auto decoded = Velunar::base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytesOf(plain));
  }
  std::vector<unsigned char> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(i);
  EXPECT_EQ(Velunar::base64Decode(Velunar::base64Encode(all)), all);
}

TEST(PasswordHash, Base64DecodeRefusesAnythingButTheCanonicalForm) {
  const char* junk[] = {
      "Zg",         "Zg=",        "Z===",       "====",       "Zm9v====",   "=Zm9",      "Zm=v",
      "Zm9v\n",     " Zm9v",      "Zm9v ",      "Zm 9v",      "Zm9v\nZm9v", "Zm$v",      "Zm-v",
      "Zm_v",       "Zh==",       "Zm9=",       "Zm9vYh==",   "Zg==Zg==",
  };
  for (const char* text : junk) {
    SCOPED_TRACE(testing::Message() << '"' << text << '"');
    EXPECT_FALSE(Velunar::base64Decode(text).has_value());
  }
}

TEST(PasswordHash, ConstantTimeEqualsComparesWholeContents) {
  struct Case {
    std::vector<unsigned char> a, b;
    bool equal;
  };
  const Case cases[] = {
      {{}, {}, true},
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2, 3}, {9, 2, 3}, false},
      {{1, 2, 3}, {1, 2, 9}, false},
      {{1, 2, 3}, {1, 2}, false},
      {{1, 2}, {1, 2, 3}, false},
      {{}, {0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Velunar::constantTimeEquals(c.a, c.b), c.equal);
}

TEST(PasswordHash, RandomBytesHaveTheSizeAskedAndDiffer) {
  EXPECT_TRUE(Velunar::randomBytes(0).empty());
  auto first = Velunar::randomBytes(16);
  auto second = Velunar::randomBytes(16);
  EXPECT_EQ(first.size(), 16u);
  EXPECT_NE(first, second);
}

}  // namespace
