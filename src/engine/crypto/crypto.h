#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

// Bytes are held in strings. Whatever can fail gives nothing when it does.
namespace qianfan::crypto {

std::string Sha256(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// AES-256 in CBC mode with PKCS#7 padding. The IV is zero, so a key must serve for one request only.
std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

// Uniform in [0, count), for a count from 1 to 256, from the system's cryptographic source.
std::optional<std::size_t> SecureIndex(std::size_t count);

// With PKCS#1 v1.5 padding.
class RsaKey {
 public:
  static std::optional<RsaKey> Generate();
  static std::optional<RsaKey> FromPublicPem(std::string_view pem);
  static std::optional<RsaKey> FromPrivatePem(std::string_view pem);

  std::string PublicPem() const;
  std::optional<std::string> Encrypt(std::string_view bytes) const;
  std::optional<std::string> Decrypt(std::string_view bytes) const;

 private:
  static std::optional<RsaKey> Own(evp_pkey_st* key);

  std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace qianfan::crypto
