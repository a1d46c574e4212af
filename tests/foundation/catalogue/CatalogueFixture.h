#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameManager.h"
#include "tests/model/ModelFixture.h"

namespace testing_support {

// A model test with the service root on "GameManager" (catalogue and persistence
// manager, so the model reads its tables through the catalogue) and a fixed clock.
class CatalogueTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::DateTime now{2024, 5, 6, 7, 8, 9, 1714979289};
    engine().platform().SetClockSource([now] { return now; });
    Make("GameManager")->AddComponent<Quillmere::GameManager>();
    gm_ = Quillmere::GameManager::Instance();
  }

  Quillmere::GameDataCenter& catalogue() { return *gm_->gameDataCenter; }
  Quillmere::PersistDataManager& persist() { return *gm_->persistDataManager; }
  static std::string Data(const std::string& name) { return Quillmere::CommonData::persistDataPath() + "/" + name; }

  Quillmere::GameManager* gm_ = nullptr;
};

}  // namespace testing_support
