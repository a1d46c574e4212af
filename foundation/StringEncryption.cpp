/*
 * Turns text into Base64 cipher text and back with one shared key. Encode runs the cipher and then
 * Base64; Decode undoes the Base64, checks for whole blocks and runs the cipher the other way.
 * SetKey has to come first, since any key that is not 32 bytes long makes the cipher step fail.
 * Neither Encode nor Decode looks at isEncryptionOn, so that choice lies with the caller.
 */
#include "foundation/StringEncryption.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/StaticReset.h"

namespace Quillmere {

namespace {

std::string& Key() {
  static std::string key;
  return key;
}

// The comma expression makes the registration run as part of initializing this constant.
const bool kResetRegistered = (RegisterStaticReset(&StringEncryption::Reset), true);

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-256-ECB with PKCS#7 padding one way; false on any failure.
bool RunCipher(const std::string& key, const unsigned char* in, size_t inLen, bool encrypt,
               std::vector<unsigned char>& out) {
  if (key.size() != 32) return false;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return false;
  // Padding adds 1 to 16 bytes, so 32 spare bytes are enough in both directions, and the true size
  // is set at the end. A 16-byte text encrypts to 32 bytes, because a full block of padding is
  // added.
  out.resize(inLen + 32);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(inLen)) != 1) return false;
  // When decrypting, the padding is checked here, which is how a wrong key usually shows.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return false;
  out.resize(static_cast<size_t>(n1 + n2));
  return true;
}

std::string Base64Encode(const std::vector<unsigned char>& bytes) {
  // Each started group of three bytes takes four characters: 32 bytes give 4 * 11 = 44. The
  // closing zero that EVP_EncodeBlock writes falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard Base64 with "=" padding. Blanks and line breaks (what an editor or a mail
// tool leaves) are skipped; anything else outside the alphabet fails.
bool Base64Decode(const std::string& source, std::vector<unsigned char>& out) {
  std::string text;
  text.reserve(source.size());
  for (char c : source)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text.push_back(c);
  if (text.empty() || text.size() % 4 != 0) return false;
  size_t pad = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '=') {
      // An equals sign may stand only in the last two places, and no letter may follow it: "AB=="
      // passes, "AB=C" fails.
      if (i + 2 < text.size()) return false;
      ++pad;
    } else if (!IsBase64Char(c) || pad > 0) {
      return false;
    }
  }
  out.resize(text.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts the padding as zero bytes, so they are taken off: 44 characters with
  // one "=" decode to 33 bytes, of which 32 are kept.
  out.resize(static_cast<size_t>(n) - pad);
  return true;
}

}  // namespace

void StringEncryption::SetKey(const std::string& key) { Key() = key; }
bool StringEncryption::HasKey() { return Key().size() == 32; }

void StringEncryption::Reset() {
  isEncryptionOn = false;
  Key().clear();
}

std::string StringEncryption::Encode(const std::string& source, bool* ok) {
  std::vector<unsigned char> out;
  bool good = RunCipher(Key(), reinterpret_cast<const unsigned char*>(source.data()), source.size(), true, out);
  if (ok) *ok = good;
  if (!good) {
    engine::Log::Error("encryption failed: the cipher key is missing or not 32 bytes");
    return source;
  }
  return Base64Encode(out);
}

std::string StringEncryption::Decode(const std::string& source, bool* ok) {
  std::vector<unsigned char> bytes, plain;
  bool good = Base64Decode(source, bytes);
  if (!good) {
    engine::Log::Warning("decryption failed: the text is not Base64 cipher text");
  } else if (bytes.size() % 16 != 0) {
    good = false;
    engine::Log::Warning("decryption failed: the cipher text is not a whole number of blocks");
  } else if (!RunCipher(Key(), bytes.data(), bytes.size(), false, plain)) {
    good = false;
    engine::Log::Warning("decryption failed: bad padding or another key");
  }
  if (ok) *ok = good;
  return good ? std::string(plain.begin(), plain.end()) : source;
}

}  // namespace Quillmere
