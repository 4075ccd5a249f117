#pragma once

#include "engine/scene/Component.h"
#include "gameplay/run/ITimeControlRequester.h"

namespace brimvale {

class LocalizeText;
class PlayerManager;
class Text;

/// What the run has earned so far, with the choice to revive or finish. Game time stands still while it
/// shows.
class UiResult : public Component, public ITimeControlRequester {
public:
    Ref<LocalizeText> localizeTitle;
    Ref<LocalizeText> localizeSurviveTime;
    Ref<Text> tmpDifficult;
    Ref<Text> tmpResultBonus;
    Ref<Text> tmpResult;
    Ref<Text> tmpReviveCount;
    Ref<Text> tmpSubScore;

    void Initialize(PlayerManager& user);
    const Ref<PlayerManager>& User() const { return _user; }

    void UpdateUi();
    void OnClickRetry();
    void OnClickFinished();

private:
    void Enabled() override;
    void Disabled() override;
    void Revive();

    Ref<PlayerManager> _user;
};

} // namespace brimvale
