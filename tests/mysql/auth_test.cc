#include <openssl/evp.h>

#include <gtest/gtest.h>

#include "mysql/connection.h"

namespace mysql {
namespace {

// With a 32-byte password, SHA-512(password) is exactly the expansion that
// standard Ed25519 makes of a 32-byte private key, so the signatures agree.
TEST(Ed25519, MatchesStandardSignatures) {
  for (int round = 0; round < 4; ++round) {
    std::string seed(32, '\0'), msg(32, '\0');
    for (int i = 0; i < 32; ++i) {
      seed[i] = static_cast<char>(i * 7 + round * 13 + 1);
      msg[i] = static_cast<char>(255 - i * 3 - round);
    }
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char*>(seed.data()), 32);
    ASSERT_NE(key, nullptr);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char sig[64];
    size_t len = sizeof sig;
    ASSERT_EQ(EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key), 1);
    ASSERT_EQ(EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(msg.data()), msg.size()), 1);
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    auto ours = authEd25519(msg, seed);
    ASSERT_TRUE(ours.ok());
    EXPECT_EQ(*ours, std::string(reinterpret_cast<char*>(sig), 64)) << "round " << round;
  }
}

TEST(Scrambles, Shapes) {
  EXPECT_EQ(scramblePassword("01234567890123456789", ""), "");
  EXPECT_EQ(scramblePassword("01234567890123456789", "pw").size(), 20u);
  EXPECT_EQ(scrambleSHA256Password("01234567890123456789", "pw").size(), 32u);
  std::string old = scrambleOldPassword("01234567", "pw");
  ASSERT_EQ(old.size(), 8u);
  // Pre-4.1 scrambles are printable characters from 64 upward, masked.
  EXPECT_EQ(old, scrambleOldPassword("01234567", "p w"));  // blanks are skipped
}

}  // namespace
}  // namespace mysql
