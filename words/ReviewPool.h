#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// The floor's review quiz, a map event of the level-file type "wordReview", taken from
// the floor builder's map-event pool and given back to it.
class ReviewPool : public MapEvent {
  ENGINE_COMPONENT(ReviewPool)

 public:
  int mapIndex = 0;

  // Until the review quiz is built, entering the pool only releases the player.
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;

  void Reflect(engine::FieldVisitor& f) override {
    MapEvent::Reflect(f);
    f("mapIndex", mapIndex);
  }
};

}  // namespace Quillmere
