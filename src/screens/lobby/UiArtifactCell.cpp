/*
 * Draws one artifact and reports clicks on it to the owning panel. Initialize stores the panel and
 * the artifact and draws at once; after that, every artifact update event redraws the cell,
 * whichever artifact it concerns. The growth display is a free function so that other views can
 * share it.
 */
#include "screens/lobby/UiArtifactCell.h"

#include <fmt/core.h>

#include "core/events/ObjectiveEvent.h"
#include "core/utility/SpriteControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "screens/lobby/UiLobbyArtifact.h"

namespace brimvale {

void ShowArtifactGrowth(const ArtifactInfo& info, Text& tmpLv, Text& tmpProgress, Slider& slider) {
    const std::string max = LocalizeManager::GetLocalize(ETextKey::T_MAX);
    // Ownership is tested first, so an artifact that is not owned shows a dash even at the maximum
    // level.
    if (!info.IsOwn()) {
        tmpLv.text = "-";
    } else {
        tmpLv.text = info.IsMaxLevel() ? max : "Lv." + info.LevelToString();
    }
    // At the maximum there is no next level to count toward, so the bar is simply full.
    if (info.IsMaxLevel()) {
        tmpProgress.text = max;
        slider.SetValue(1);
        return;
    }
    tmpProgress.text = fmt::format("{}/{}", info.CurrentExp(), info.NeedExp());
    const std::int64_t need = info.NeedExp();
    // 30 of 120 fills a quarter. The cast keeps the fraction, and a need of 0 is replaced by 1 to
    // avoid dividing by zero.
    slider.SetValue(static_cast<float>(info.CurrentExp()) / static_cast<float>(need == 0 ? 1 : need));
}

void UiArtifactCell::Created() {
    btn->onClick.Add(Bind<&UiArtifactCell::OnClick>(*this));
    ObjectiveEvent<brimvale::ArtifactInfo>::AddEvent(EObjectEvent::OnUpdateArtifactInfo,
                                                     Bind<&UiArtifactCell::OnUpdateArtifactInfo>(*this));
}

void UiArtifactCell::Destroyed() {
    btn->onClick.Remove(Bind<&UiArtifactCell::OnClick>(*this));
    ObjectiveEvent<brimvale::ArtifactInfo>::RemoveEvent(EObjectEvent::OnUpdateArtifactInfo,
                                                        Bind<&UiArtifactCell::OnUpdateArtifactInfo>(*this));
}

void UiArtifactCell::Initialize(UiLobbyArtifact& parant, brimvale::ArtifactInfo& info) {
    _parant = parant;
    ArtifactInfo = info;
    UpdateUi();
}

void UiArtifactCell::UpdateUi() {
    // The cell listens from creation on, so an update can arrive before Initialize has given it an
    // artifact.
    if (!ArtifactInfo) return;
    imgIcon->sprite = SpriteControl::GetSprite(ArtifactInfo->Row().Image);
    goIsOwn->SetActive(!ArtifactInfo->IsOwn());
    ShowArtifactGrowth(*ArtifactInfo, *tmpLv, *tmpProgress, *slider);
}

void UiArtifactCell::OnClick() {
    if (_parant) _parant->OnSelect(*this);
}

} // namespace brimvale
