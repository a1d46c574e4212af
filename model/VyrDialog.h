#pragma once
#include <string>
#include <vector>

namespace Quillmere {

// One line of a character's dialog; part of the character's definition file.
struct VyrDialog {
  int dialogId = 0;
  std::string dialogContent;
  std::vector<int> choiceIds;

  template <class V> void Fields(V& v) {
    v("dialogId", dialogId);
    v("dialogContent", dialogContent);
    v("choiceIds", choiceIds);
  }
};

}  // namespace Quillmere
