/*
 * Find extracts a path from the reference, canonicalises the folder and the target, and accepts
 * the target only if its path relative to the folder stays below it. Each refusal returns nothing
 * and sets the error text.
 */
#include "engine/net/DataFolder.h"

namespace engine {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes %XX escapes; false on a malformed escape or an escaped NUL.
bool PercentDecode(const std::string& in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out += in[i];
      continue;
    }
    // Both digits must exist: "a%4" fails here, while "%41" gives 4 * 16 + 1 = 65, the letter A.
    if (i + 2 >= in.size()) return false;
    int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

}  // namespace

bool DataFolder::IsFileReference(const std::string& url) {
  return StartsWith(url, "/") || StartsWith(url, "file:");
}

std::optional<std::filesystem::path> DataFolder::Find(const std::string& url, std::string& error) {
  namespace fs = std::filesystem;
  std::string path;
  if (StartsWith(url, "file://")) {
    std::string rest = url.substr(7);
    // Drops 9 of the 10 matched characters to keep the slash: "localhost/a" becomes "/a".
    if (StartsWith(rest, "localhost/")) rest = rest.substr(9);
    if (!StartsWith(rest, "/") || !PercentDecode(rest, path)) {
      error = "refused: malformed file URL " + url;
      return std::nullopt;
    }
  } else if (StartsWith(url, "/")) {
    // A plain path is taken literally, so a percent sign in it is not decoded.
    path = url;
  } else {
    error = "refused: not an absolute path " + url;
    return std::nullopt;
  }
  if (root_.empty()) {
    error = "refused: no data folder for " + url;
    return std::nullopt;
  }
  if (path.find('\0') != std::string::npos) {
    error = "refused: bad path " + url;
    return std::nullopt;
  }
  std::error_code ec;
  if (!baseTried_) {
    // Set before the attempt, so a failure is remembered too and not retried.
    baseTried_ = true;
    fs::path base = fs::weakly_canonical(fs::absolute(root_, ec), ec);
    // A trailing slash leaves an empty last component, which would upset the comparison below;
    // "/data/" becomes "/data".
    if (!ec) base_ = base.has_filename() ? base : base.parent_path();
  }
  if (!base_) {
    error = "refused: data folder unavailable for " + url;
    return std::nullopt;
  }
  const fs::path& base = *base_;
  // Accepts a path whose tail does not exist, so a missing file can still be returned.
  fs::path target = fs::weakly_canonical(fs::path(path), ec);
  if (ec) {
    error = "refused: cannot resolve " + url;
    return std::nullopt;
  }
  fs::path rel = target.lexically_relative(base);
  // With base "/data", "/database/x" gives "../database/x" and is refused, though a plain prefix
  // test would accept it.
  if (rel.empty() || rel == "." || *rel.begin() == "..") {
    error = "refused: outside the data folder " + url;
    return std::nullopt;
  }
  return target;
}

}  // namespace engine
