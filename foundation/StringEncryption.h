#pragma once
#include <string>

namespace Quillmere {

// The cipher of the encrypted save files: AES-256 in ECB mode with PKCS#7 padding over
// the UTF-8 text, carried as Base64. It is obfuscation, not security. The key is a
// setting read at start-up from the build settings file and is never logged.
class StringEncryption {
 public:
  static inline bool isEncryptionOn = false;

  static void SetKey(const std::string& key);
  static bool HasKey();

  // Encrypts; on any error logs it and returns the source unchanged (ok set false).
  static std::string Encode(const std::string& source, bool* ok = nullptr);
  // Decrypts; on any error (not Base64, partial block, bad padding, wrong key) logs it and
  // returns the source unchanged.
  static std::string Decode(const std::string& source, bool* ok = nullptr);

  static void Reset();
};

}  // namespace Quillmere
