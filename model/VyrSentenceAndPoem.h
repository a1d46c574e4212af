#pragma once
#include <string>

namespace Quillmere {

enum class VyrSAPType { Sentence = 0, Poem = 1 };

// A proverb or poem line of "VyrSentenceAndPoemData.json", shown by the signposts.
struct VyrSentenceAndPoem {
  int sapID = 0;
  std::string sapEN;
  std::string sapCH;
  VyrSAPType sapType = VyrSAPType::Sentence;

  VyrSentenceAndPoem() = default;
  VyrSentenceAndPoem(int proverbID, std::string proverbEN, std::string proverbCH, VyrSAPType type)
      : sapID(proverbID), sapEN(std::move(proverbEN)), sapCH(std::move(proverbCH)), sapType(type) {}

  template <class V> void Fields(V& v) {
    v("sapID", sapID);
    v("sapEN", sapEN);
    v("sapCH", sapCH);
    v("sapType", sapType);
  }
};

}  // namespace Quillmere
