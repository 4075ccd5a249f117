/*
 * Does the work that the step types share: showing an overlay on the tutorial canvas and raising
 * the start and finish events. A derived Activate calls ShowCover first and TutorialStep::Activate
 * last, so a step counts as active only once its overlay is up. Deactivate takes the overlay down
 * and raises the finish event, on which TutorialInfo shows the next step.
 */
#include "progression/tutorial/TutorialStep.h"

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ResourcesCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialObject.h"

namespace brimvale {

void TutorialStep::Initialize(TutorialInfo& info, const RowTutorialStep& row) {
    _info = &info;
    _row = &row;
}

SceneObject* TutorialStep::ShowCover(std::string_view templatePath) {
    const Template* recipe = ResourcesCache::Load<Template>(templatePath);
    if (!recipe) {
        Log::Error("Tutorial step {} has no overlay {}", _row->Key, templatePath);
        return nullptr;
    }

    SceneObject& canvas = GameManager::Instance().TutorialManager().TutorialCanvas();
    canvas.SetActive(true);
    _cover = Instantiate(*recipe, &canvas);
    TutorialObject& overlay = _cover->Require<TutorialObject>();
    overlay.Initialize(*this);
    overlay.TMPDesc().text = LocalizeManager::GetLocalize(_row->Description);
    return _cover.Get();
}

void TutorialStep::Activate() {
    _isActivate = true;
    ObjectiveEvent<TutorialStep>::OnEvent(EObjectEvent::OnTutorialStepStart, {this});
}

void TutorialStep::Deactivate() {
    // A repeated call must not raise a second finish event, which would move the tutorial on
    // again.
    if (!_isActivate) return;
    if (_cover) {
        // The next step shows the canvas again before the end of the frame destroys this.
        _cover->SetActive(false);
        _cover->Destroy();
    }
    // Comes before the finish event, because hiding the canvas afterwards would also hide the next
    // step's overlay.
    GameManager::Instance().TutorialManager().TutorialCanvas().SetActive(false);

    _isActivate = false;
    ObjectiveEvent<TutorialStep>::OnEvent(EObjectEvent::OnTutorialStepFinished, {this});
}

} // namespace brimvale
