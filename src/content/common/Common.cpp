/*
 * Sets up what scenes share. PlaceGameSystems adds the fonts and the game manager to a scene,
 * while RegisterCommon registers the sound effect template under the name that SFXObject itself
 * defines.
 */
#include "content/common/Common.h"

#include "content/theme/Labels.h"
#include "core/GameManager.h"
#include "core/sound/SFXObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Font.h"
#include "engine/system/Resources.h"
#include "localization/FontChangeManager.h"

namespace brimvale {
namespace {

/// It goes with its scene, which is gone before the next one starts, so two never meet.
void PlaceFonts(SceneObject& scene) {
    const Font* main = Resources::Load<Font>(Font::kMain);
    const theme::MaterialSet& outline = theme::OutlineMaterials();

    auto& fonts = scene.AddChild("FontChangeManager").Add<FontChangeManager>();
    fonts.localizeFonts = {main, Resources::Load<Font>(Font::kJapanese)};
    fonts.localizeNormalFonts = {main, main, main};
    // These are pointers into the shared set, not copies, so the set has to outlive the scene's
    // font manager.
    fonts.materials = {{.materials = {&outline[0], &outline[1]}}};
}

void BuildSoundEffect(SceneObject& root) {
    root.Add<AudioSource>();
    root.Add<SFXObject>();
}

} // namespace

void PlaceGameSystems(SceneObject& scene) {
    PlaceFonts(scene);
    scene.AddChild("GameManager").Add<GameManager>();
}

// Runs apart from PlaceGameSystems, since it registers a builder by name and needs no scene.
void RegisterCommon() {
    Resources::Register(SFXObject::kTemplate, BuildSoundEffect);
}

} // namespace brimvale
