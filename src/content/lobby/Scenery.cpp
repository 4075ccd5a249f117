/*
 * Builds the landscape behind the lobby and the sparkle of a touch. Scenery hands Landscape to
 * PerMode, which runs it once for each mode. Each landscape is stacked from back to front:
 * backdrop, drifting motes, stage with the hero, and a veil if the mode has an unlock condition.
 * The movement comes from animations in real time and from particle emitters.
 */
#include <fmt/core.h>

#include "content/lobby/LobbyParts.h"
#include "content/lobby/PerMode.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/ui/UiParticles.h"
#include "screens/lobby/UiDifficultProgressNotice.h"
#include "screens/widgets/UiPlayerSkinImage.h"

namespace brimvale::lobby {
namespace {

using namespace theme;

constexpr Color kLanternLight = Color::Hex(0xffe08a);

/// What drifts through each mode's air: fireflies, embers, crystal glints and snow.
Emitter Motes(EDifficulty mode) {
    Emitter motes{.sprite = SpriteNamed("glow"),
                  .count = 60,
                  .loop = true,
                  .delay = -8,
                  .lifetime = {4, 8},
                  .area = {1700, 560},
                  .offset = {0, 110},
                  .speed = {6, 20},
                  .size = {12, 26},
                  .color = Color::Hex(0xeaff9a),
                  .fadeIn = 0.3f,
                  .fadeOut = 0.4f,
                  .additive = true};
    // Each branch changes only what differs from the fireflies above, and a mode without a branch
    // keeps them as they are.
    if (mode == EDifficulty::normal) {
        motes.color = kAmber;
        motes.gravity = -5;
    } else if (mode == EDifficulty::gem) {
        motes.sprite = SpriteNamed("sparkle");
        motes.color = Color::Hex(0x9ff3ff);
        motes.size = {8, 20};
        motes.spin = 40;
    } else if (mode == EDifficulty::very_hard) {
        motes.color = kWhite;
        motes.count = 110;
        // Only the height changes, so the snow is centred 150 higher than the other motes.
        motes.offset.y = 260;
        motes.gravity = 9;
    }
    return motes;
}

/// Lands on the stage whenever the mode changes, then bobs in the light of the lantern.
void Hero(SceneObject& stage) {
    constexpr float kSize = 316;
    constexpr float kFeet = 0.14f; // of a skin's height

    SceneObject& light =
        Picture(stage, "LanternLight", "glow", Middle(0, 120, 480, 480), kLanternLight.Faded(0.5f)).Object();
    // In each track the last key repeats the first, at 3.2 seconds, so the light loops without a
    // jump.
    light.Add<Animation>(TimeBase::Real)
        .Opacity(light, {{0, 0.7f}, {0.9f, 1}, {1.3f, 0.85f}, {1.8f, 1}, {3.2f, 0.7f}})
        .Scale(light, {{0, 0.94f}, {1.6f, 1.04f}, {3.2f, 0.94f}})
        .Looping();

    // A group without size whose origin is the point where the hero stands, so the landing scales
    // the skin from the feet. It plays through once.
    SceneObject& feet = Group(stage, "Hero", Middle(0, 10, 0, 0));
    feet.Add<Animation>(TimeBase::Real).Scale(feet, {{0, 0.8f}, {0.28f, 1, Ease::Overshoot}});

    // A second group, because the endless bob and the landing both set a scale and would fight
    // over a single object.
    SceneObject& body = Group(feet, "Body", Sized(0, 0));
    body.Add<Animation>(TimeBase::Real)
        .Animate(body, Animation::Property::ScaleY, {{0, 0.975f}, {0.8f, 1.03f}, {1.6f, 0.975f}})
        .Animate(body, Animation::Property::ScaleX, {{0, 1.02f}, {0.8f, 0.985f}, {1.6f, 1.02f}})
        .Looping();
    // The centre is raised by 316 * 0.36, about 114. The picture's lower edge then lies about 44
    // below the origin, which is 14% of its height, so the feet meet the origin.
    Image& skin = Picture(body, "imgSkin", "", Middle(0, kSize * (0.5f - kFeet), kSize, kSize));
    skin.Object().Add<UiPlayerSkinImage>().imgSkin = skin;
}

void Veil(UiDifficultProgressNotice& notice) {
    SceneObject& veil = notice.Object();
    Plate(veil, "Shade", "white", Fill(), kNight.Faded(0.62f));

    SceneObject& padlock = Picture(veil, "Padlock", "icon_lock", Middle(0, 96, 128, 128)).Object();
    // The padlock swings less each time and ends upright; it does not loop.
    padlock.Add<Animation>(TimeBase::Real)
        .Rotation(padlock, {{0, 0}, {0.08f, 12}, {0.2f, -9}, {0.32f, 5}, {0.44f, 0}});

    SceneObject& card = Plate(veil, "Card", "card", Middle(0, -10, 420, 60));
    Picture(card, "Icon", "icon_gold", Left(36, 1, 40, 40));
    notice.tmpDesc = Label(card, "tmpDesc", Inked(23), Fill(62, 8, 18, 6));
}

void Landscape(SceneObject& parent, EDifficulty mode) {
    // Sprite names are made from the mode's name, as in "lobby_normal" and "stage_normal", so a
    // new mode needs both pictures.
    Picture(parent, "Backdrop", fmt::format("lobby_{}", EnumName(mode)), Fill()).fit = Fit::Backdrop;

    SceneObject& air = Group(parent, "Motes", Sized(0, 0));
    air.Add<UiParticles>();
    air.Add<ParticleEffect>().emitters = {Motes(mode)};

    // The hero is a child of the stage, so moving the stage moves the hero and the lantern light
    // with it.
    Hero(Picture(parent, "Stage", fmt::format("stage_{}", EnumName(mode)), Middle(0, -3, 310, 110)).Object());
    // Added last, so that the veil darkens the whole landscape, hero included.
    if (auto* notice = WhileLocked(parent, "LockNotice", mode)) Veil(*notice);
}

} // namespace

void Scenery(SceneObject& canvas) {
    PerMode(canvas, "concepts", Landscape);
}

void BuildTouchSparkle(SceneObject& root) {
    Place(root, Sized(0, 0)).Add<UiParticles>();
    auto& effect = root.Add<ParticleEffect>();
    effect.timeBase = TimeBase::Real;
    // A ring that grows from 24 to about 77 as it fades, and six sparkles that fly out, slow down
    // and shrink.
    effect.emitters = {
        {.sprite = SpriteNamed("ring"),
         .lifetime = 0.3f,
         .size = 24,
         .endScale = 3.2f,
         .color = kCream.Faded(0.8f),
         .fadeOut = 0.8f},
        {.sprite = SpriteNamed("sparkle"),
         .count = 6,
         .lifetime = {0.3f, 0.45f},
         .speed = {130, 220},
         .drag = 5,
         .size = {14, 22},
         .endScale = 0.3f,
         .color = kGold,
         .spin = 200},
    };
}

} // namespace brimvale::lobby
