/*
 * Puts a visual effect under a holder whose timer destroys both. Show creates the holder, and
 * ShowAt moves it once to the position of a place, so it does not follow that object afterwards.
 */
#include "gameplay/effects/EffectAnimationObject.h"

#include "core/utility/ResourcesCache.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace brimvale {

namespace {

constexpr float kOneOffSeconds = 3;

} // namespace

EffectAnimationObject& EffectAnimationObject::Show(std::string_view effectPath, float timer) {
    auto& holder =
        Instantiate("Prefab/Object/Function/EffectAnimationObject").Require<EffectAnimationObject>();
    // Replaces the default lifetime and starts the count from zero.
    holder.SetTimer(timer);
    const std::string path = std::string("Prefab/Fx/").append(effectPath);
    if (const auto* effect = ResourcesCache::Load<Template>(path)) {
        Instantiate(*effect, &holder.Object());
    } else {
        // The holder is returned even when it is empty, so the caller has a valid reference and
        // the timer still removes it.
        Log::Error("There is no visual effect {}", path);
    }
    return holder;
}

void EffectAnimationObject::ShowAt(std::string_view effectPath, const SceneObject& place) {
    Show(effectPath, kOneOffSeconds).Object().SetPosition(place.Position());
}

void EffectAnimationObject::SetTimer(float lifeTime) {
    _currentProgressTime = 0;
    _lifeTime = lifeTime;
}

void EffectAnimationObject::Tick() {
    _currentProgressTime += Time::Delta();
    if (_lifeTime < _currentProgressTime) Object().Destroy();
}

} // namespace brimvale
