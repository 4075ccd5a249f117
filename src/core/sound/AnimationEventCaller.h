/*
 * Gives animation events three methods without parameters; each hands its own clip and volume to
 * SoundManager as a new effect, and a slot whose clip was left null plays nothing.
 */
#pragma once

#include "core/sound/SoundManager.h"
#include "engine/scene/Component.h"

namespace brimvale {

/// Lets an animation's events play up to three clips.
class AnimationEventCaller : public Component {
public:
    const AudioClip* clip1 = nullptr;
    const AudioClip* clip2 = nullptr;
    const AudioClip* clip3 = nullptr;
    float volume1 = 1;
    float volume2 = 1;
    float volume3 = 1;

    void Apply1() { SoundManager::ActiveSound(clip1, volume1); }
    void Apply2() { SoundManager::ActiveSound(clip2, volume2); }
    void Apply3() { SoundManager::ActiveSound(clip3, volume3); }
};

} // namespace brimvale
