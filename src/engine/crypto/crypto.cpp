/*
 * Wraps OpenSSL's hashing, Base64, AES, random bytes and RSA for callers that hold bytes in
 * strings. RunAes and RunRsa carry the steps that both directions share, and the public functions
 * only choose the direction. They and the Base64 functions write into a string sized for the
 * longest possible output and then cut it to the length that OpenSSL reports. OpenSSL's objects
 * sit in smart pointers, so an early return frees them.
 */
#include "engine/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <array>

namespace qianfan::crypto {
namespace {

constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;
constexpr unsigned kRsaBits = 2048;

// The free function is part of the type, so the pointer needs no deleter passed to it and stores
// none.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Bio = Owned<BIO, BIO_free>;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// An empty view may hold a null pointer, which BIO_new_mem_buf refuses. The Bio reads the caller's
// memory without copying it, so `text` must outlive it.
Bio Reading(std::string_view text) { return Bio(BIO_new_mem_buf(text.empty() ? "" : text.data(), Length(text))); }

std::optional<std::string> RunAes(std::string_view bytes, std::string_view key, bool encrypt) {
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  constexpr std::array<unsigned char, kAesBlockBytes> kIv{};
  // Padding adds 1 to 16 bytes: 16 bytes of input encrypt to 32.
  std::string result(bytes.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The key's size must be tested before the init call, which reads 32 bytes whatever the view
  // holds.
  if (!context || key.size() != kAesKeyBytes ||
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), kIv.data(), encrypt) != 1 ||
      EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), Length(bytes)) != 1 ||
      EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1) {
    return std::nullopt;
  }
  // The final step writes right behind the update. Encrypting 20 bytes gives a body of 16 and a
  // tail of 16.
  result.resize(body + tail);
  return result;
}

// `init` and `run` must belong to the same operation, and the padding can be set only after
// `init`. `length` goes in as the room available and comes out as the bytes written. With a
// 2048-bit key that room is 256 bytes, and encryption takes at most 245, since the padding needs
// 11.
std::optional<std::string> RunRsa(EVP_PKEY* key, std::string_view bytes, auto init, auto run) {
  const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key, nullptr));
  auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key));
  std::string result(length, '\0');
  if (!context || init(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      run(context.get(), Out(result), &length, In(bytes), bytes.size()) <= 0) {
    return std::nullopt;
  }
  result.resize(length);
  return result;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte is for the terminating NUL that EVP_EncodeBlock writes. Five bytes need 8
  // characters, so 9 are reserved.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  // The decoder counts padding as bytes: "QQ==" gives 3, of which 1 is real. Its -1 for malformed
  // text is below any padding and ends here too.
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key) { return RunAes(bytes, key, true); }

std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key) {
  return RunAes(bytes, key, false);
}

std::optional<std::size_t> SecureIndex(std::size_t count) {
  // Bytes from this limit up are drawn again, or low results would come up more often. For a count
  // of 10 it is 250. A count above 256 would make it 0, and no byte would ever be accepted.
  const std::size_t unbiased = 256 - 256 % count;
  for (unsigned char byte = 0; RAND_bytes(&byte, 1) == 1;) {
    if (byte < unbiased) return byte % count;
  }
  return std::nullopt;
}

// Takes over the key. Null is how OpenSSL reports failure, so the factories pass its result
// straight in. Copies of an RsaKey share one key, freed with the last of them.
std::optional<RsaKey> RsaKey::Own(EVP_PKEY* key) {
  if (!key) return std::nullopt;
  RsaKey owner;
  owner.key_.reset(key, EVP_PKEY_free);
  return owner;
}

std::optional<RsaKey> RsaKey::Generate() { return Own(EVP_RSA_gen(kRsaBits)); }

std::optional<RsaKey> RsaKey::FromPublicPem(std::string_view pem) {
  char noPassword[] = "";  // without one, a locked key would be asked about at the terminal
  return Own(PEM_read_bio_PUBKEY(Reading(pem).get(), nullptr, nullptr, noPassword));
}

std::optional<RsaKey> RsaKey::FromPrivatePem(std::string_view pem) {
  char noPassword[] = "";
  return Own(PEM_read_bio_PrivateKey(Reading(pem).get(), nullptr, nullptr, noPassword));
}

std::string RsaKey::PublicPem() const {
  const Bio memory(BIO_new(BIO_s_mem()));
  if (PEM_write_bio_PUBKEY(memory.get(), key_.get()) != 1) return "";
  char* text = nullptr;
  const auto length = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
  // `text` points into memory that the Bio owns; the string copies it before the Bio is freed.
  return {text, length};
}

std::optional<std::string> RsaKey::Encrypt(std::string_view bytes) const {
  return RunRsa(key_.get(), bytes, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::optional<std::string> RsaKey::Decrypt(std::string_view bytes) const {
  return RunRsa(key_.get(), bytes, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

}  // namespace qianfan::crypto
