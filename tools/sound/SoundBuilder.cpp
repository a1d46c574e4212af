/*
 * Turns a table of short synthesis recipes into WAV files, one for each sound name gathered from
 * CommonData. BuildSounds walks the names, finds each one's recipe, runs it to get a new Synth,
 * brings that to a common level and writes it below Resources/Audio. Names and recipe keys are
 * matched by exact text, so a name without a recipe is an error, while a recipe that no name asks
 * for is simply never run. SoundResourcePaths lists the same names as resource paths without
 * synthesising anything.
 */
#include "tools/sound/SoundBuilder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "foundation/CommonData.h"
#include "tools/sound/Synth.h"

namespace sound {

using Quillmere::CommonData;
using W = Synth::Wave;
namespace fs = std::filesystem;

namespace {

using Recipe = std::function<Synth()>;

// Notes in sequence: each {note number, start beat, length in beats}.
Synth Melody(float beat, std::initializer_list<std::array<float, 3>> notes, W wave, float decay, float tail = 0.3f) {
  // The buffer has to reach the latest note end, which need not belong to the last note listed,
  // because notes may overlap. For "Item/sfx_gemstone" the ends are 1, 2 and 4 beats of 0.06 s, so
  // end is 0.24 s and the buffer is 0.54 s with the default tail.
  float end = 0;
  for (auto& n : notes) end = std::max(end, (n[1] + n[2]) * beat);
  Synth s(end + tail);
  // Each note rings for tail seconds past its written length, over the start of the next one.
  // Passing the same frequency twice keeps the pitch steady. Overlapping notes add up and can pass
  // 1, which the later Normalise call scales back.
  for (auto& n : notes) s.Tone(n[1] * beat, n[2] * beat + tail, Synth::Note(int(n[0])), Synth::Note(int(n[0])), wave, 0.5f, decay);
  return s;
}

// One tone that fills the whole buffer while its pitch moves evenly from f0 to f1. A recipe may
// mix more tones into the result, but whatever runs past length is cut off, since the buffer does
// not grow.
Synth Sweep(float length, float f0, float f1, W wave, float decay) {
  Synth s(length);
  s.Tone(0, length, f0, f1, wave, 0.6f, decay);
  return s;
}

// Noise with an optional sine under it that falls to 0.6 of its starting pitch: a tone of 180 ends
// at 108 Hz. With tone 0 only the noise remains. Noise takes no pitch, hence the two zero
// frequencies.
Synth Burst(float length, float decay, float tone = 0) {
  Synth s(length);
  s.Tone(0, length, 0, 0, W::Noise, 0.5f, decay);
  if (tone > 0) s.Tone(0, length, tone, tone * 0.6f, W::Sine, 0.5f, decay);
  return s;
}

// A looping piece: a chord progression of arpeggios over a bass line, bars of 4 beats.
Synth Loop(float bpm, const std::vector<std::array<int, 3>>& chords, int bass, W lead) {
  const float beat = 60.f / bpm;
  // Two passes of all chords at four beats each, with no tail, so the end of the last bar meets
  // the start of the first when the piece repeats. Four chords at 96 bpm make 32 beats of 0.625 s,
  // or 20 s.
  Synth s(beat * 4 * float(chords.size()) * 2);
  for (int pass = 0; pass < 2; ++pass)
    for (size_t c = 0; c < chords.size(); ++c) {
      // Bars are counted across both passes: with four chords, pass 1 and chord 2 give bar 6,
      // which starts at beat 24.
      const float bar = (float(pass * chords.size() + c)) * 4 * beat;
      // The bass holds the chord's first note an octave down for 3.9 of the 4 beats, so it ends
      // just before the next bar. With bass 60 and chord {9, 12, 16} it plays note 57.
      s.Tone(bar, beat * 3.9f, Synth::Note(bass + chords[c][0] - 12), Synth::Note(bass + chords[c][0] - 12), W::Triangle,
             0.35f, 1.5f);
      for (int step = 0; step < 8; ++step) {
        // The steps cycle through the three chord notes, and the second half of the bar is an
        // octave higher. Bass 60 with chord {0, 4, 7} plays 60, 64, 67, 60, 76, 79, 72, 76.
        const int note = bass + chords[c][step % 3] + (step >= 4 ? 12 : 0);
        s.Tone(bar + step * beat / 2, beat / 2, Synth::Note(note), Synth::Note(note), lead, 0.18f, 0.25f);
      }
    }
  return s;
}

// The table is built on the first call and kept. Its entries are functions, so a sound is
// synthesised only when its recipe is called, and each call returns its own Synth to change
// freely. Keys are paths below Audio without extension, folder included:
// "Other/state_attribute_up" and "Skill/state_attribute_up" are separate sounds. Melody takes note
// times in beats, but the extra Tone calls take seconds.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"Item/sfx_gemstone", [] { return Melody(0.06f, {{88, 0, 1}, {91, 1, 1}, {96, 2, 2}}, W::Sine, 0.15f); }},
      {"Item/sfx_chongZhu", [] { return Melody(0.08f, {{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 2}}, W::Triangle, 0.2f); }},
      {"Item/sfx_yinShen", [] { return Sweep(0.6f, 900, 200, W::Sine, 0.3f); }},
      {"Item/sfx_equipment", [] { auto s = Burst(0.25f, 0.05f, 1400); s.Tone(0.05f, 0.2f, 2200, 2100, W::Sine, 0.4f, 0.08f); return s; }},
      {"Other/state_attribute_up", [] { return Melody(0.07f, {{67, 0, 1}, {71, 1, 1}, {74, 2, 1}, {79, 3, 3}}, W::Square, 0.18f); }},
      {"Other/state_level_up", [] { return Melody(0.1f, {{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 4}, {88, 3, 4}}, W::Square, 0.3f); }},
      {"Other/sfx_skillUpgrade", [] { return Melody(0.07f, {{74, 0, 1}, {78, 1, 1}, {81, 2, 1}, {86, 3, 3}}, W::Triangle, 0.25f); }},
      {"Skill/state_attribute_up", [] { return Sweep(0.4f, 400, 1200, W::Triangle, 0.3f); }},
      {"Skill/state_attribute_down", [] { return Sweep(0.45f, 900, 250, W::Saw, 0.3f); }},
      {"Other/sfx_footstep", [] { return Burst(0.09f, 0.02f, 180); }},
      {"Other/sfx_gold", [] { return Melody(0.05f, {{93, 0, 1}, {100, 1, 3}}, W::Square, 0.12f); }},
      {"Other/sfx_playerDie", [] { return Melody(0.22f, {{64, 0, 1}, {61, 1, 1}, {57, 2, 1}, {52, 3, 4}}, W::Saw, 0.4f); }},
      {"Item/sfx_drink", [] { Synth s(0.45f); for (int i = 0; i < 4; ++i) s.Tone(i * 0.1f, 0.1f, 300 + 80 * i, 500 + 80 * i, W::Sine, 0.5f, 0.05f); return s; }},
      {"Item/sfx_eat", [] { Synth s(0.4f); for (int i = 0; i < 3; ++i) s.Tone(i * 0.12f, 0.08f, 0, 0, W::Noise, 0.5f, 0.02f); return s; }},
      {"MapEvents/sfx_door", [] { auto s = Sweep(0.5f, 160, 110, W::Saw, 0.25f); s.Tone(0.35f, 0.12f, 0, 0, W::Noise, 0.4f, 0.03f); return s; }},
      {"UI/sfx_UI_Bag", [] { return Burst(0.18f, 0.06f, 500); }},
      {"UI/sfx_UI_dropItem", [] { return Sweep(0.15f, 700, 300, W::Triangle, 0.06f); }},
      {"MapEvents/sfx_pot", [] { auto s = Burst(0.35f, 0.08f); s.Tone(0, 0.3f, 1800, 1500, W::Sine, 0.3f, 0.06f); return s; }},
      {"MapEvents/sfx_bucket", [] { auto s = Burst(0.3f, 0.1f, 260); return s; }},
            {"MapEvents/sfx_treasurebox", [] { auto s = Melody(0.08f, {{79, 1, 1}, {83, 2, 1}, {86, 3, 3}}, W::Sine, 0.2f); s.Tone(0, 0.12f, 200, 150, W::Saw, 0.4f, 0.06f); return s; }},
      {"MapEvents/sfx_crystal", [] { return Melody(0.09f, {{84, 0, 2}, {91, 1, 2}, {96, 2, 3}}, W::Sine, 0.35f); }},
      {"MapEvents/sfx_merchant", [] { return Melody(0.12f, {{67, 0, 1}, {72, 1, 1}, {76, 2, 2}}, W::Triangle, 0.2f); }},
      {"MapEvents/sfx_billboard", [] { return Sweep(0.3f, 220, 330, W::Triangle, 0.15f); }},
      {"MapEvents/sfx_thornTrap", [] { auto s = Burst(0.25f, 0.04f); s.Tone(0, 0.2f, 1200, 400, W::Saw, 0.4f, 0.06f); return s; }},
      {"MapEvents/sfx_fire", [] { auto s = Burst(0.7f, 0.35f); s.Tone(0, 0.7f, 90, 60, W::Saw, 0.3f, 0.3f); return s; }},
      {"MapEvents/sfx_poison", [] { Synth s(0.6f); for (int i = 0; i < 5; ++i) s.Tone(i * 0.1f, 0.1f, 250 + 60 * (i % 3), 420, W::Sine, 0.45f, 0.05f); return s; }},
      {"MapEvents/sfx_switch", [] { auto s = Burst(0.12f, 0.02f, 900); s.Tone(0.06f, 0.08f, 600, 600, W::Square, 0.3f, 0.03f); return s; }},
      {"MapEvents/sfx_key", [] { return Melody(0.05f, {{96, 0, 1}, {98, 1, 1}, {96, 2, 1}}, W::Triangle, 0.08f); }},
      {"MapEvents/sfx_lockOff", [] { auto s = Burst(0.3f, 0.03f, 1100); s.Tone(0.12f, 0.15f, 1500, 1500, W::Square, 0.3f, 0.04f); return s; }},
      {"MapEvents/sfx_exit", [] { return Sweep(0.8f, 200, 700, W::Triangle, 0.5f); }},
      {"MapEvents/sfx_lockedDoor", [] { auto s = Burst(0.3f, 0.05f, 140); s.Tone(0.12f, 0.15f, 140, 120, W::Square, 0.3f, 0.05f); return s; }},
      {"UI/sfx_UI_correctTint", [] { return Melody(0.08f, {{76, 0, 1}, {84, 1, 3}}, W::Sine, 0.2f); }},
      {"UI/sfx_UI_wrongTint", [] { return Melody(0.12f, {{58, 0, 1}, {55, 1, 3}}, W::Square, 0.2f); }},
      {"UI/sfx_UI_click", [] { auto s = Sweep(0.05f, 1800, 1200, W::Sine, 0.015f); return s; }},
      {"UI/sfx_UI_paper", [] { Synth s(0.3f); s.Tone(0, 0.3f, 0, 0, W::Noise, 0.35f, 0.12f); s.Tone(0, 0.1f, 0, 0, W::Noise, 0.2f, 0.03f); return s; }},
      {"UI/sfx_UI_xiangqianjineng", [] { return Melody(0.06f, {{79, 0, 1}, {86, 1, 1}, {91, 2, 3}}, W::Triangle, 0.25f); }},
      {"BGM/Castle", [] { return Loop(84, {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}, 60, W::Triangle); }},
      {"BGM/Explore", [] { return Loop(96, {{0, 3, 7}, {8, 12, 15}, {5, 8, 12}, {7, 10, 14}}, 57, W::Square); }},
  };
  return recipes;
}

// The sound names the game plays, each once.
std::set<std::string> GameSoundNames() {
  using C = CommonData;
  // Constants with the same text collapse into one entry, so a shared sound is built once. The set
  // is sorted, which makes the order of files and errors independent of the order here. A name
  // added here needs a recipe with the same key.
  std::set<std::string> names = {
      C::gemstoneAudioName,     C::dianjinAudioName,       C::chongzhuAudioName,      C::xiaoMoAudioName,
      C::yinShenAudioName,      C::equipmentAudioName,     C::siYeCaoAudioName,       C::xingYunYuMaoAudioName,
      C::levelUpAudioName,      C::skillUpgradeAudioName,  C::propertyPromotionAudioName, C::propertyDecreaseAudioName,
      C::footstepAudioName,     C::goldAudioName,          C::playerDieAudioName,     C::drinkAudioName,
      C::eatAudoiName,          C::doorAudioName,          C::bagAudioName,           C::dropItemAudioName,
      C::potAudioName,          C::bucketAudioName,        C::treasureBoxAudioName,   C::crystalAudioName,
      C::merchantAudioName,     C::billboardAudioName,     C::thornTrapAudioName,     C::fireTrapAudioName,
      C::poisonTrapAudioName,   C::switchAudioName,        C::keyAudioName,           C::lockOffAudioName,
      C::exitAudioName,         C::lockedDoorAudioName,    C::correctTintAudioName,   C::wrongTintAudioName,
      C::buttonClickAudioName,  C::paperAudioName,         C::addSkillAudioName};
  // The music constants carry no folder, so it is added here. BuildSounds also tells music from
  // effects by this prefix.
  names.insert("BGM/" + C::homeBgmName);
  names.insert("BGM/" + C::exploreBgmName);
  return names;
}

}  // namespace

std::vector<std::string> SoundResourcePaths() {
  std::vector<std::string> out;
  for (auto& name : GameSoundNames()) out.push_back("Audio/" + name);
  return out;
}

// A failed sound does not end the loop, so one run reports every sound that has no recipe or can
// not be written.
bool BuildSounds(const std::string& outDir, std::vector<std::string>& errors) {
  bool ok = true;
  for (auto& name : GameSoundNames()) {
    auto recipe = Recipes().find(name);
    if (recipe == Recipes().end()) {
      errors.push_back("sound \"" + name + "\": no recipe");
      ok = false;
      continue;
    }
    fs::path file = fs::path(outDir) / "Resources" / "Audio" / (name + ".wav");
    std::error_code ec;
    // The name's own folder, such as "UI", becomes a subfolder that must exist before WriteWav
    // opens the file, because a file stream creates no folders. A folder that is already there
    // leaves ec clear.
    fs::create_directories(file.parent_path(), ec);
    Synth s = recipe->second();
    // Music peaks at 0.6 and effects at 0.8, whatever gains the recipe used. Searching back from
    // position 0 matches only at the start of the name.
    s.Normalise(name.rfind("BGM/", 0) == 0 ? 0.6f : 0.8f);
    std::string error;
    // With ec set, the write is not tried and error stays empty, so the message is taken from ec
    // in that case.
    if (ec || !s.WriteWav(file.string(), &error)) {
      errors.push_back(ec ? file.string() + ": " + ec.message() : error);
      ok = false;
    }
  }
  return ok;
}

}  // namespace sound
