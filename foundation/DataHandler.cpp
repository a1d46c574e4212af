/*
 * Reads and writes whole files for the save and data records. Both save paths end in
 * WriteAtomically, SaveText after optional encryption and SaveDataString with the text as given.
 * Loading runs the other way: LoadDataString fetches the bytes, and LoadJson decodes them if
 * needed and parses them for the record templates of the header. The functions share no state, and
 * file system errors go to the log and into the return value where there is one.
 */
#include "foundation/DataHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/JsonText.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

// Parse marks bad text as a discarded value, which is tested before anything else is asked of it.
// The result is a copy of the array, so it outlives the parsed document.
std::optional<nlohmann::ordered_json> JsonHelper::FromJson(const std::string& json) {
  auto parsed = engine::json_text::Parse<nlohmann::ordered_json>(json);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  auto it = parsed.find("Items");
  if (it == parsed.end() || !it->is_array()) return std::nullopt;
  return *it;
}

// Anything but an array, null included, is written as {"Items":[]}, so FromJson can always read
// the output back.
std::string JsonHelper::ToJson(const nlohmann::ordered_json& array, bool prettyPrint) {
  nlohmann::ordered_json wrapper{{"Items", array.is_array() ? array : nlohmann::ordered_json::array()}};
  return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

namespace Quillmere {

namespace {

// Looks at the two end bytes only and skips no whitespace: {"Items":[]} passes, a bare array does
// not.
bool LooksLikeJson(const std::string& text) {
  return !text.empty() && text.front() == '{' && text.back() == '}';
}

// Writes bytes to a temporary file beside the target, flushes it to disk and renames
// it over the target.
bool WriteAtomically(const std::string& data, const std::string& path) {
  // Beside the target means on the same file system, which rename needs to swap the file in one
  // step. A leftover from an interrupted save is truncated by the open.
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("can not write file " + path);
    return false;
  }
  size_t written = 0;
  bool ok = true;
  // write may take fewer bytes than offered, so each round continues at the first byte not yet
  // written. Empty data skips the loop and gives an empty file.
  while (ok && written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) ok = false; else written += static_cast<size_t>(n);
  }
  // The bytes must be on disk before the rename makes them the save; the other way round, a crash
  // could leave the new name with incomplete contents.
  ok = ok && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released after a failed write
  // too.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    engine::Log::Error("can not write file " + path);
  }
  return ok;
}

}  // namespace

bool DataHandler::SaveText(std::string text, const std::string& filePath, bool encrypt) {
  // Empty text stays unencrypted, so the file of a null record is really empty and LoadJson takes
  // it for no record.
  if (encrypt && StringEncryption::isEncryptionOn && !text.empty()) {
    bool ok = false;
    text = StringEncryption::Encode(text, &ok);
    // Leaving before WriteAtomically keeps the previous file untouched.
    if (!ok) return false;
  }
  return WriteAtomically(text, filePath);
}

std::optional<record_json::ordered_json> DataHandler::LoadJson(const std::string& fileName) {
  std::optional<std::string> text = LoadDataString(fileName);
  if (!text) return std::nullopt;
  // The choice goes by the content and not by a flag, so files saved without encryption still load
  // while the cipher is on.
  if (StringEncryption::isEncryptionOn && !LooksLikeJson(*text) && !text->empty()) *text = StringEncryption::Decode(*text);
  // A missing file arrives here as empty text too, and so ends as null without a parse warning.
  if (text->empty()) return std::nullopt;
  std::string error;
  auto json = engine::json_text::Parse<record_json::ordered_json>(*text, &error);
  if (json.is_discarded()) {
    engine::Log::Warning(fileName + ": " + error);
    return std::nullopt;
  }
  return json;
}

std::optional<std::string> DataHandler::LoadDataString(const std::string& fileName) {
  std::error_code ec;
  // A folder at this path counts as missing as well. Callers tell this case, an empty string, from
  // a failed read, which is null.
  if (!fs::is_regular_file(fileName, ec)) {
    engine::Log::Info("can not find file " + fileName);
    return std::string();
  }
  std::ifstream in(fileName, std::ios::binary);
  std::string text;
  // Room for the whole file at once; a file that changes meanwhile is still read to its end.
  if (uintmax_t size = fs::file_size(fileName, ec); !ec) text.reserve(static_cast<size_t>(size));
  char buffer[1 << 16];
  // The last block is usually short and puts the stream in a failed state, so gcount decides
  // whether bytes remain. With 70000 bytes the reads give 65536, then 4464, then 0, which ends the
  // loop.
  while (in.is_open() && (in.read(buffer, sizeof buffer) || in.gcount() > 0))
    text.append(buffer, static_cast<size_t>(in.gcount()));
  // Reaching the end sets the fail bit as well, so only bad() marks a real read error.
  if (!in.is_open() || in.bad()) {
    engine::Log::Error("read error: " + fileName);
    return std::nullopt;
  }
  return text;
}

bool DataHandler::SaveDataString(const std::string& data, const std::string& fileName) {
  return WriteAtomically(data, fileName);
}

bool DataHandler::FileExist(const std::string& filePath) {
  std::error_code ec;
  return fs::is_regular_file(filePath, ec);
}

bool DataHandler::DirectoryExist(const std::string& dirPath) {
  std::error_code ec;
  return fs::is_directory(dirPath, ec);
}

bool DataHandler::CreateDirectory(const std::string& dirPath) {
  std::error_code ec;
  fs::create_directories(dirPath, ec);
  if (ec) engine::Log::Error("can not create folder " + dirPath + ": " + ec.message());
  // Asks the disk again, so a folder that was there before counts as success.
  return DirectoryExist(dirPath);
}

void DataHandler::DeleteFile(const std::string& filePath) {
  std::error_code ec;
  // A link (also a dangling one) is removed itself, never what it points at.
  if (fs::exists(fs::symlink_status(filePath, ec))) fs::remove(filePath, ec);
  if (ec) engine::Log::Error("can not delete " + filePath + ": " + ec.message());
}

void DataHandler::CopyFile(const std::string& sourceFileName, const std::string& destFileName) {
  // copy_file without options refuses an existing target. Deleting first also replaces a link at
  // the destination instead of writing through it.
  DeleteFile(destFileName);
  std::error_code ec;
  fs::copy_file(sourceFileName, destFileName, ec);
  if (ec) engine::Log::Error("can not copy " + sourceFileName + ": " + ec.message());
}

std::string DataHandler::KeepAside(const std::string& file, const std::string& aside) {
  std::optional<std::string> text = LoadDataString(file);
  // A file that exists but can't be read gives null text and goes on to the copy attempt; missing
  // and empty files stop here.
  if (!FileExist(file) || (text && text->empty())) return "";
  engine::Engine* e = engine::Engine::Current();
  const int64_t now = (e ? e->platform().Now() : engine::DateTime::SystemNow()).unixSeconds;
  std::string base = (aside.empty() ? file : aside) + ".bad-" + std::to_string(now);
  std::string copy = base;
  // Copies made within the same second get a counter: x.bad-100, then x.bad-100-2, then
  // x.bad-100-3.
  for (int n = 2; FileExist(copy); ++n) copy = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  if (ec) {
    engine::Log::Error(file + ": unreadable, and it could not be kept as " + copy + ": " + ec.message());
    return "";
  }
  engine::Log::Warning(file + ": unreadable, kept as " + copy);
  return copy;
}

void DataHandler::DeleteDirectory(const std::string& directoryPath) {
  if (!DirectoryExist(directoryPath)) {
    engine::Log::Info(directoryPath + " doesn't exist!");
    return;
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(directoryPath, ec)) {
    // A link to a folder goes to DeleteFile, which removes the link and leaves the files behind it
    // alone.
    if (entry.is_directory(ec) && !entry.is_symlink(ec)) DeleteDirectory(entry.path().string());
    else DeleteFile(entry.path().string());
  }
}

void DataHandler::CopyDirectory(const std::string& sourcePath, const std::string& destPath, bool deleteOriDirectoryIfExist) {
  // DeleteDirectory leaves the emptied folders standing, so the next line creates the destination
  // only when it was not there at all.
  if (deleteOriDirectoryIfExist && DirectoryExist(destPath)) DeleteDirectory(destPath);
  if (!DirectoryExist(destPath)) CreateDirectory(destPath);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(sourcePath, ec)) {
    std::string target = destPath + "/" + entry.path().filename().string();
    // Subfolders pass false because the top call has already emptied the whole destination tree if
    // asked to. The ".meta" filter applies to files only.
    if (entry.is_directory(ec)) CopyDirectory(entry.path().string(), target, false);
    else if (entry.path().extension() != ".meta") CopyFile(entry.path().string(), target);
  }
  if (ec) engine::Log::Error("can not copy folder " + sourcePath + ": " + ec.message());
}

}  // namespace Quillmere
