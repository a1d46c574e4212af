#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// What the word panels share: the device and settings checks, sounds, holding and
// releasing the player, the floor's word objects and the plain colours of answers.
namespace WordPanel {

inline constexpr engine::Color kRight{0, 1, 0, 1};
inline constexpr engine::Color kWrong{1, 0, 0, 1};
inline constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The device reports an internet connection.
bool DeviceOnline();
// The settings' automatic pronunciation.
bool AutoPronounce();
// Pronounces through the pronunciation manager; no internet test.
void Pronounce(const VyrWord& word);
// Pronounces only while the device is online; false when it is offline.
bool PronounceWhenOnline(const VyrWord& word);
void PlaySound(const std::string& audioName);
// The player's fight controller's isInEvent, when there is a player.
void SetPlayerInEvent(bool inEvent);
void StopWalkers();
void StartWalkers();
// The floor's own object for the word (the one the answer lists hold); a private copy
// when no exploration driver runs.
std::shared_ptr<VyrWord> FloorWord(const VyrWord& word);
void Record(const std::shared_ptr<VyrWord>& word, bool right);
// Replaces the button's listeners with the one call.
void Bind(engine::Button* button, CallBack onClick);
void SetText(engine::Text* text, const std::string& value);
void SetText(engine::Text* text, const std::string& value, engine::Color color);

}  // namespace WordPanel

}  // namespace Quillmere
