/*
 * Turns the crypto library's optional results into strings or exceptions. The classes work
 * together: a random text keys AES for the data, and RSAPEM encrypts that text for its receiver,
 * as AntiManager does.
 */
#include "platform/compliance/encryption.h"

#include <stdexcept>

#include "engine/crypto/crypto.h"

namespace qianfan::Tarn {
namespace {

template <class T>
T OrThrow(std::optional<T> result, const char* fault) {
  if (!result) throw std::runtime_error(fault);
  return *std::move(result);
}

}  // namespace

std::string AES::AESEncrypt(std::string_view text, std::string_view key) {
  // Hashing gives a 32-byte cipher key whatever the length of the key text.
  return crypto::ToBase64(OrThrow(crypto::AesEncrypt(text, SHAPython256(key)), "加密失败"));
}

std::string AES::AESDecrypt(std::string_view base64, std::string_view key) {
  return OrThrow(crypto::AesDecrypt(OrThrow(crypto::FromBase64(base64), "解密失败"), SHAPython256(key)), "解密失败");
}

std::string AES::SHAPython256(std::string_view text) { return crypto::Sha256(text); }

std::string RSAPEM::Encrypt(std::string_view text) const {
  // The PEM text is parsed on each call, so a replaced key counts from the next one.
  const crypto::RsaKey key = OrThrow(crypto::RsaKey::FromPublicPem(pubkeyPemString), "私钥读取失败");
  return crypto::ToBase64(OrThrow(key.Encrypt(text), "加密失败"));
}

std::string RSAPEM::DeEncrypt(std::string_view base64) const {
  if (base64.empty()) throw std::runtime_error("字符串不能为空");
  const crypto::RsaKey key = OrThrow(crypto::RsaKey::FromPrivatePem(priKeyPemString), "私钥读取失败");
  return OrThrow(key.Decrypt(OrThrow(crypto::FromBase64(base64), "解密失败")), "解密失败");
}

std::string RandomKey::GetRandomString(int length, bool digits, bool lowerCase, bool upperCase, bool punctuation,
                                       std::string_view custom) {
  std::string alphabet(custom);
  if (digits) alphabet += "0123456789";
  if (lowerCase) alphabet += "abcdefghijklmnopqrstuvwxyz";
  if (upperCase) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (punctuation) alphabet += R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
  // All four groups together give 10 + 26 + 26 + 32 = 94 characters. One that `custom` repeats is
  // in the alphabet twice and so is drawn more often.
  if (alphabet.empty() || alphabet.size() > 256) throw std::runtime_error("no usable alphabet");

  std::string key;
  for (int i = 0; i < length; ++i) key += alphabet[OrThrow(crypto::SecureIndex(alphabet.size()), "no random source")];
  return key;
}

}  // namespace qianfan::Tarn
