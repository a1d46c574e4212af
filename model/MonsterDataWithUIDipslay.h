#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "model/MonsterData.h"
#include "model/MonsterUIInfo.h"

namespace Quillmere {

// One monster-book entry as the book view shows it: the record, its picture and placement.
struct MonsterDataWithUIDipslay {
  MonsterData monsterData;
  engine::Handle<engine::Transform> monsterUI;
  engine::Handle<MonsterUIInfo> monsterUIInfo;

  MonsterDataWithUIDipslay(MonsterData data, engine::Transform* ui, MonsterUIInfo* info)
      : monsterData(std::move(data)), monsterUI(ui), monsterUIInfo(info) {}
};

}  // namespace Quillmere
