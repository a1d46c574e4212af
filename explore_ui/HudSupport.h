#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Quillmere {

class BattlePlayerController;
class ExploreManager;

// Small helpers shared by the exploration HUD and its panels.

// Binds a button of a panel's template to one of the panel's operations; the listener
// does nothing once the panel is gone. No button, no binding.
template <class Panel>
void BindButton(Panel* panel, const engine::Handle<engine::Button>& button, void (Panel::*operation)()) {
  if (!button) return;
  engine::Handle<Panel> self(panel);
  button->onClick.AddListener([self, operation] {
    if (self) (self.Get()->*operation)();
  });
}

// Plays one effect at the volume setting, when the sound manager runs.
void PlayHudSound(const std::string& audioName);

// The data set ships that package: a screen it lacks is never waited for.
bool ShipsPackage(const std::string& bundleName);

// The exploration driver and the player's fight controller, null when none.
ExploreManager* HudDriver();
BattlePlayerController* HudPlayer();
// Start or stop the floor's walkers through the driver.
void StartMapWalkers();
void StopMapWalkers();
// Sets the player's isInEvent and lets the step under way finish.
void HoldHudPlayer();
// Clears the player's isInEvent.
void ReleaseHudPlayer();

}  // namespace Quillmere
