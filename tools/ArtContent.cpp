// Art and sound made at build time: the tile-sheet packages, painted interface sprites,
// armatures and synthesised clips (tools/art, tools/sound).
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "foundation/CommonData.h"
#include "foundation/SceneBuilder.h"
#include "tools/DataTool.h"
#include "tools/LoggedMessages.h"
#include "tools/MediaChecks.h"
#include "tools/art/ArtBuilder.h"
#include "tools/art/ArtReferences.h"
#include "tools/art/SamePictures.h"
#include "tools/sound/SoundBuilder.h"

namespace Quillmere::tools {

namespace fs = std::filesystem;

void BuildArtAndSounds(BuildContext& context) {
  std::vector<std::string> errors;
  std::error_code ec;
  if (fs::exists(context.options.contentDir + "/art", ec))
    art::BuildArt(context.options.contentDir, context.options.outDir, errors);
  else
    context.report.Warning("content/art", "/", "no art sources; no art packages made");
  sound::BuildSounds(context.options.outDir, errors);
  for (const std::string& e : errors) context.report.Error("content/art", "/", e);
}

void CheckSounds(CheckContext& context) {
  engine::EngineConfig config;
  config.readOnlyDataPath = context.outDir;
  engine::Engine engine(config);
  // The effect templates and the packages' prefabs hold the game's own components.
  SceneBuilder::RegisterComponents(engine.resources().components());
  // What the engine's loaders log while the art is checked counts as errors.
  LoggedMessages logged;
  for (const std::string& path : sound::SoundResourcePaths())
    if (!engine::Resources::Load<engine::AudioClip>(path)) context.report.Error("Resources/" + path, "/", "missing or undecodable");
  // The game decodes what it can of a clip; the shipped ones must decode in full.
  std::error_code walk;
  for (auto it = fs::recursive_directory_iterator(context.outDir, walk); !walk && it != fs::recursive_directory_iterator();
       it.increment(walk)) {
    const std::string extension = it->path().extension().string();
    if (extension != ".mp3" && extension != ".wav" && extension != ".ogg") continue;
    if (std::optional<std::string> fault = ClipFault(it->path().string()))
      context.report.Error(fs::relative(it->path(), context.outDir, walk).generic_string(), "/", *fault);
  }
  // A data set built without art sources (the build warned) has nothing to check against.
  std::error_code ec;
  if (fs::exists(context.outDir + "/" + CommonData::assetBundleRootName + "/" + CommonData::allEffectsBundleName, ec))
  {
    for (const auto& m : art::ArtReferences::Check(context.outDir, EffectTemplateFault))
      context.report.Error(m.file, m.where, m.message);
    for (const auto& m : art::SamePictures(context.outDir)) context.report.Error(m.file, m.where, m.message);
  }
  logged.ReportAs(CommonData::assetBundleRootName, context.report);
}

}  // namespace Quillmere::tools
