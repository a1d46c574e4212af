#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/MapEventsFixture.h"
#include "words/FillAndCodeCell.h"
#include "words/WordHUD.h"

namespace testing_support {

// Map events that open word panels, answered by taps on the real canvas.
class WordEventsTest : public MapEventsTest {
 protected:
  // Different words of the floor's events, in the order the builder gave them.
  std::vector<Quillmere::VyrWord> DistinctFloorWords(size_t count) {
    std::vector<Quillmere::VyrWord> out;
    for (auto* event : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::MapEvent>(true))
      for (const auto& w : event->wordsArray)
        if (out.size() < count && std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.wordId == w->wordId; }))
          out.push_back(*w);
    return out;
  }
  // Fills every blank of the open letter fill with its right letter, by taps.
  void FillLettersByTaps(Quillmere::WordHUD* fill, const std::string& spell) {
    for (auto& cell : fill->fillAndCodeCells) {
      if (!cell->fillButton->interactable()) continue;
      int k = 0;
      while (cell->codeArray[k] != spell[cell->cellIndex]) ++k;
      ASSERT_TRUE(TapObject(cell->fillButton->gameObject()));
      StepSeconds(0.3);
      ASSERT_TRUE(TapObject(cell->codeButtons[k]->gameObject()));
      StepSeconds(0.3);
    }
    StepSeconds(1.1);
  }
};

}  // namespace testing_support
