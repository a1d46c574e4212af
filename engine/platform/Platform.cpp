/*
 * Puts URL checking and a list of low-memory listeners in front of a replaceable backend. The
 * constructor installs the headless backend, so backend_ is filled before any other call reaches
 * it.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

// True for http:// or https:// followed by a host, with no control characters.
bool IsWebURL(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
  if (rest == 0 || url.size() <= rest || url[rest] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

}  // namespace

Platform::Platform(Engine&) { UseBackend(nullptr); }

// headless_ only borrows the object that backend_ owns, so both change together; otherwise it
// would dangle once another backend moved in.
void Platform::UseBackend(std::unique_ptr<PlatformBackend> backend) {
  if (!backend) {
    auto headless = std::make_unique<HeadlessPlatform>();
    headless_ = headless.get();
    backend = std::move(headless);
  } else {
    headless_ = nullptr;
  }
  backend_ = std::move(backend);
}

NetworkReachability Platform::internetReachability() { return backend_->Reachability(); }

bool Platform::OpenURL(const std::string& url) {
  if (!IsWebURL(url)) {
    Log::Warning("OpenURL refused: " + url);
    return false;
  }
  return backend_->OpenURL(url);
}

int Platform::AddLowMemoryListener(std::function<void()> listener) {
  // Ids start at 1, so 0 can report that nothing was registered.
  if (!listener) return 0;
  int id = nextListener_++;
  lowMemory_.emplace_back(id, std::move(listener));
  return id;
}

void Platform::RemoveLowMemoryListener(int id) {
  std::erase_if(lowMemory_, [id](const auto& entry) { return entry.first == id; });
}

void Platform::RaiseLowMemory() {
  // A listener may add or remove listeners; call the ones present at the start.
  auto listeners = lowMemory_;
  for (auto& [id, fn] : listeners) fn();
}

}  // namespace engine
