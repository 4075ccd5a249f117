/*
 * Registers the templates of everything a run can drop. MakePickup adds what they share, the
 * DropItem and its fade, and the builders then differ in sprite, glow and motion. From then on
 * PickupFade sets the opacity each frame from the pickup's age.
 */
#include <algorithm>
#include <cmath>

#include "content/arena/WorldParts.h"
#include "content/theme/Shapes.h"
#include "engine/system/Resources.h"
#include "gameplay/spawning/DropItem.h"

namespace brimvale::arena {
namespace {

/// Lets a pickup fade in, and blink before it expires.
class PickupFade : public Component {
public:
    explicit PickupFade(DropItem& pickup) : _pickup(pickup) {}

private:
    // Without this the pickup would stand at full opacity until its first tick, instead of
    // starting out transparent.
    void Started() override { Tick(); }
    void Tick() override {
        constexpr float kWarningSeconds = 2;
        const float age = _pickup->CurrentLifeTime();
        const bool expiring = _pickup->LifeTime() - age < kWarningSeconds;
        // The fade in reaches 0.5 at 0.1 seconds and 1 at 0.2. With a lifetime of 10, the blinking
        // starts just after 8 and swings between 0.3 and 1 three times a second.
        Object().SetOpacity(expiring ? 0.65f + 0.35f * std::cos(age * 6 * kPi) : std::min(age * 5, 1.0f));
    }

    Ref<DropItem> _pickup;
};

/// A pickup's template is named after its key.
void MakePickup(SceneObject& root) {
    auto& pickup = root.Add<DropItem>();
    pickup.key = root.Name();
    pickup.speed = 25; // faster than any skin can run away from it
    root.Add<PickupFade>(pickup);
}

void BuildGold(SceneObject& root) {
    MakePickup(root);
    Show(root, "pickup_gold", 1.8f, kPickups).motion = {.rate = 1.1f, .bob = 0.15f, .flip = true};
}

void BuildGem(SceneObject& root) {
    MakePickup(root);
    Glow(root, Color::Hex(0x9fe4ff, 0.45f), 4.5f);
    Show(root, "pickup_gem", 2.1f, kPickups).motion = {.rate = 1.3f, .bob = 0.25f, .pulse = 0.06f};
}

void BuildItem(SceneObject& root) {
    MakePickup(root);
    Glow(root, theme::kGold.Faded(0.75f), 6.5f);
    // The object's name picks the picture as well as the key: "clock" shows "item_clock". That is
    // why one builder can serve all six items.
    Show(root, "item_" + root.Name(), 2.7f, kPickups).motion = {.rate = 1.4f, .bob = 0.3f, .pulse = 0.08f};
}

} // namespace

void RegisterPickups() {
    const std::string folder = "Prefab/Object/Item/";
    Resources::Register(folder + "gold", BuildGold);
    Resources::Register(folder + "gem", BuildGem);
    for (const char* item : {"clock", "thunder", "shield", "magnet", "heart", "bomb"}) {
        Resources::Register(folder + item, BuildItem);
    }
}

} // namespace brimvale::arena
