#pragma once
#include "engine/core/Component.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// Fetches, caches and plays word pronunciations. On the "GameManager" object, reached
// through GameManager::pronounceManager.
class PronounceManager : public engine::Component {
  ENGINE_COMPONENT(PronounceManager)

 public:
  // Starts caching the word's clip without playing it and returns at once.
  void DownloadPronounceCache(const VyrWord& word);
  void ClearPronunciationCache();
};

}  // namespace Quillmere
