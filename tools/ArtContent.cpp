// Art and sound made at build time: the tile-sheet packages, painted interface sprites,
// armatures and synthesised clips (tools/art, tools/sound).
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "foundation/CommonData.h"
#include "tools/DataTool.h"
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
  for (const std::string& path : sound::SoundResourcePaths())
    if (!engine::Resources::Load<engine::AudioClip>(path)) context.report.Error("Resources/" + path, "/", "missing or undecodable");
  // A data set built without art sources (the build warned) has nothing to check against.
  std::error_code ec;
  if (fs::exists(context.outDir + "/" + CommonData::assetBundleRootName + "/" + CommonData::allEffectsBundleName, ec))
  {
    for (const auto& m : art::ArtReferences::Check(context.outDir)) context.report.Error(m.file, m.where, m.message);
    for (const auto& m : art::SamePictures(context.outDir)) context.report.Error(m.file, m.where, m.message);
  }
}

}  // namespace Quillmere::tools
