#pragma once

#include <string>
#include <string_view>

// The forms that the compliance service reads. Encrypted texts are Base64. Every failure throws std::runtime_error.
namespace qianfan::Tarn {

// The cipher's key is the SHA-256 digest of the key text.
class AES {
 public:
  static std::string AESEncrypt(std::string_view text, std::string_view key);
  static std::string AESDecrypt(std::string_view base64, std::string_view key);
  static std::string SHAPython256(std::string_view text);
};

class RSAPEM {
 public:
  std::string Encrypt(std::string_view text) const;
  std::string DeEncrypt(std::string_view base64) const;

  std::string pubkeyPemString;  // the service sends it
  std::string priKeyPemString;  // only the operator's own tools have one
};

class RandomKey {
 public:
  // Each character comes from the cryptographic source. `custom` adds ASCII characters to the alphabet.
  static std::string GetRandomString(int length, bool digits, bool lowerCase, bool upperCase, bool punctuation,
                                     std::string_view custom);
};

}  // namespace qianfan::Tarn
