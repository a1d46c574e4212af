#pragma once
#include <memory>

#include "engine/core/Random.h"
#include "model/Equipment.h"
#include "model/Player.h"
#include "tests/game_harness/GameHarness.h"
#include "tests/model/FakeDataSource.h"

namespace testing_support {

// A game test with a scripted random source, a fake data source holding a small set of
// item definitions, and the player object.
class ModelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto random = std::make_unique<engine::ScriptedRandom>();
    random_ = random.get();
    engine::Random::SetSource(std::move(random));
    auto source = std::make_unique<FakeDataSource>();
    data_ = source.get();
    Quillmere::ModelDataSource::Install(std::move(source));
    data().equipmentModels = {Piece(1, Quillmere::EquipmentType::Weapon), Piece(2, Quillmere::EquipmentType::Ring),
                              Piece(3, Quillmere::EquipmentType::Helmet)};
    Quillmere::ConsumablesModel potion;
    potion.itemId = 300;
    potion.itemType = Quillmere::ItemType::Consumables;
    Quillmere::ConsumablesModel food = potion;
    food.itemId = 301;
    data().consumablesModels = {potion, food};
  }

  // The installed fake; a service root made by the test installs the catalogue's source over it.
  FakeDataSource& data() { return *data_; }

  // A Purple definition, so pieces are made without drawing.
  static Quillmere::EquipmentModel Piece(int id, Quillmere::EquipmentType type) {
    Quillmere::EquipmentModel m;
    m.itemId = id;
    m.equipmentType = type;
    m.defaultQuality = Quillmere::EquipmentDefaultQuality::Purple;
    return m;
  }

  static std::shared_ptr<Quillmere::Equipment> MakePiece(Quillmere::EquipmentType type, int moveSpeedGain = 0) {
    Quillmere::EquipmentModel m = Piece(10, type);
    m.moveSpeedGain = moveSpeedGain;
    return std::make_shared<Quillmere::Equipment>(m, 1);
  }

  Quillmere::Player* MakePlayer() {
    player_ = Make("Player")->AddComponent<Quillmere::Player>();
    player_->allEquipedEquipments.clear();
    for (int i = 0; i < Quillmere::Player::kEquipmentSlotCount; ++i)
      player_->allEquipedEquipments.push_back(std::make_shared<Quillmere::Equipment>());
    return player_;
  }

  engine::ScriptedRandom* random_ = nullptr;
  FakeDataSource* data_ = nullptr;
  Quillmere::Player* player_ = nullptr;
};

}  // namespace testing_support
