#include "words/PronounceManager.h"

namespace Quillmere {

void PronounceManager::DownloadPronounceCache(const VyrWord& word) { (void)word; }

void PronounceManager::ClearPronunciationCache() {}

}  // namespace Quillmere
