/*
 * Steers the player and carries it through exhaustion, hits, death and revival. OnUpdate moves it
 * while its state and the run allow control, and announces each such frame. Running out of stamina
 * hands over to CatchBreath, which refills and announces until control returns. OnDead passes a
 * hit through invulnerability, then the shield, then death, and Die later reports the end of play.
 * Initialize and Dispose pair up around the pickup handlers, as OnAwake and CallbackDestroy do
 * around the enemy handler.
 */
#include "gameplay/units/Player.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/InputController.h"
#include "gameplay/run/MainController.h"
#include "gameplay/spawning/DropItem.h"
#include "gameplay/units/Enemy.h"
#include "progression/skins/AvatarManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

namespace {

using PlayerEvent = ObjectiveEvent<Player>;
using DropEvent = ObjectiveEvent<DropItem>;

// Time between the death and the event that ends the play.
constexpr float kSecondsUntilResult = 1;
constexpr float kSecondsInvulnerable = 1;

MainController& Run() {
    return GameManager::Instance().MainController();
}

} // namespace

void Player::OnAwake() {
    Character::OnAwake();
    ObjectiveEvent<Enemy>::AddEvent("OnStartEnemy", Bind<&Player::OnEnemyAwake>(*this));
    PlayerEvent::OnEvent("OnAwakePlayer", {this});
}

void Player::Initialize() {
    const RowAvatar& skin = GameManager::Instance().AvatarManager().CurrentPlayerbleAvatar().Row();
    SetTeam(ETeam::First);
    // Emptied first, so that the base values of an earlier run do not add to the new ones.
    Stat() = {};
    Stat().AddBase(EStat::Speed, skin.Speed);
    Stat().AddBase(EStat::Stamina, skin.StaminaMax);
    Stat().AddBase(EStat::StaminaRegen, skin.StaminaRegen);
    Stat().AddBase(EStat::MagneticRange, skin.MagneticRange);
    SetState(EUnitState::Idle);
    // Read from the stat, so it must follow the Stamina contribution above.
    _stamina = MaxStamina();
    _mapSize = TableConfig::GetFloat(EConfig::MapSize);
    SetSkin(skin.Path);
    DropEvent::AddEvent(DropItem::EventKey("gem"), Bind<&Player::GetDropGem>(*this));
    DropEvent::AddEvent(DropItem::EventKey("gold"), Bind<&Player::GetDropGold>(*this));
}

void Player::Dispose() {
    DropEvent::RemoveEvent(DropItem::EventKey("gem"), Bind<&Player::GetDropGem>(*this));
    DropEvent::RemoveEvent(DropItem::EventKey("gold"), Bind<&Player::GetDropGold>(*this));
}

void Player::CallbackDestroy() {
    PlayerEvent::OnEvent("OnDestroyPlayer", {this});
    ObjectiveEvent<Enemy>::RemoveEvent("OnStartEnemy", Bind<&Player::OnEnemyAwake>(*this));
    Character::CallbackDestroy();
}

bool Player::IsEnableController() const {
    return Run().IsEnableController();
}

void Player::OnUpdate() {
    Character::OnUpdate();
    // During exhaustion CatchBreath does the announcing, so nothing is lost by leaving here.
    if (State() == EUnitState::Dead || State() == EUnitState::ControllPause || !IsEnableController()) return;

    // Exactly 0 still allows walking; only an overdraft, which is then dropped, forces the rest.
    if (_stamina < 0) {
        _stamina = 0;
        SetState(EUnitState::ControllPause);
        StartRoutine(CatchBreath());
        return;
    }

    const Vec3 steering = InputController::InputDistance();
    const float speed = Stat().ValueOf(EStat::Speed) * _defalutSpeedCorrectionFactor;
    // The vertical input becomes movement along z, as the arena lies in the x-z plane.
    const Vec3 step = Vec3(steering.x, 0, steering.y) * speed * Time::Delta();
    if (glm::length(step) > 0) {
        Walk(step);
    } else {
        _stamina = std::min(_stamina + FrameRegeneration(), MaxStamina());
    }
    Announce();
}

void Player::Walk(Vec3 step) {
    if (_isUnLimitedStamina) {
        _stamina = std::min(_stamina, MaxStamina()) + FrameRegeneration();
    } else {
        // Walking costs one second of stamina per second, whatever the speed: 5 lasts for 5
        // seconds.
        _stamina -= Time::Delta();
    }
    // The arena is a circle around the origin. A step that would leave it is dropped whole, not
    // shortened: at 19.9 with a map size of 20, a step of 0.2 outward does nothing, though the
    // player still turns.
    if (glm::length(Object().Position() + step) < _mapSize) Object().Move(step);
    TryLookRight(step);
}

float Player::FrameRegeneration() const {
    return Time::Delta() * Stat().ValueOf(EStat::StaminaRegen);
}

void Player::Announce() {
    PlayerEvent::OnEvent(EObjectEvent::OnPlayerUpdate, {this});
}

Routine Player::CatchBreath() {
    // Control returns only at full stamina: a maximum of 10 with a regeneration of 2 takes about 5
    // seconds. A regeneration of 0 would never end the loop.
    while (_stamina < MaxStamina()) {
        _stamina += FrameRegeneration();
        Announce();
        co_await NextFrame();
    }
    // The player can die while resting, and must not be brought back to Idle by this.
    if (State() != EUnitState::Dead) SetState(EUnitState::Idle);
}

void Player::OnEnemyAwake(const EventData<Enemy>& event) {
    event.data->SetTarget(*this);
}

void Player::GetDropGold(const EventData<DropItem>& event) {
    if (State() == EUnitState::Dead) return;
    // The amount comes from the current mode; the item supplies only the position for the log.
    const int amount = CurrentMode().GoldAmount;
    const Vec3 at = event.data->Object().Position();
    Log::Info("gold:{}, ({:.2f}, {:.2f}, {:.2f})", amount, at.x, at.y, at.z);
    SoundManager::ActiveSound("Crafting_fail");
    Run().AddScore(static_cast<float>(amount));
}

void Player::GetDropGem() {
    if (State() == EUnitState::Dead) return;
    SoundManager::ActiveSound("Crafting_suc");
    Run().AddSubScore(static_cast<float>(CurrentMode().GemAmount));
}

void Player::SetShield(float value) {
    // Replaces the charges instead of adding to them. Halves round to the even number: 2.5 gives 2
    // and 3.5 gives 4.
    _shieldValue = static_cast<int>(RoundHalfToEven(value));
    Log::Info("ShieldOn cur {}", _shieldValue);
}

void Player::OnDead(std::string_view log) {
    // Checked before the shield, so a hit during invulnerability costs no charge.
    if (_isUltimate) {
        Log::Info("Player Ultimate!");
        return;
    }
    Log::Info("{}", log);

    // Each hit uses one charge: with 1 left, the first hit leaves 0 and the next one kills.
    if (_shieldValue > 0) {
        --_shieldValue;
        Log::Info("ShieldActive!! cur {}", _shieldValue);
        ObjectiveEvent<IShieldAble>::OnEvent(EObjectEvent::OnHitShield, {this});
    } else if (State() != EUnitState::Dead) {
        // The state changes before the events, so their handlers see a dead player and a further
        // hit cannot kill twice.
        SetState(EUnitState::Dead);
        // Only the pivot is hidden; the object stays, so that TryRevive can show it again.
        pivot->SetActive(false);
        StartRoutine(Die());
        onDead.Raise(*this);
        ObjectiveEvent<std::string>::OnEvent(EObjectEvent::MissionProgress, {"DeadAttempt"});
        PlayerEvent::OnEvent(EObjectEvent::OnPlayerDead, {this});
    }
}

Routine Player::Die() {
    Instantiate("Prefab/fx/F_ImDead").SetPosition(Object().Position());
    SoundManager::ActiveSound("DEAD");
    co_await Seconds(kSecondsUntilResult);
    PlayerEvent::OnEvent(EObjectEvent::OnGamePlayFinished, {this});
}

bool Player::TryRevive() {
    if (!Run().IsEnableRevive()) return false;
    // Position, stamina and shield stay as they were at death.
    SetState(EUnitState::Idle);
    pivot->SetActive(true);
    StartRoutine(StayInvulnerable());
    PlayerEvent::OnEvent(EObjectEvent::OnPlayerRevive, {this});
    return true;
}

Routine Player::StayInvulnerable() {
    _isUltimate = true;
    co_await Seconds(kSecondsInvulnerable);
    _isUltimate = false;
}

} // namespace brimvale
