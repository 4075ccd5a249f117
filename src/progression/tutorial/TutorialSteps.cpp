/*
 * Implements the three kinds of step and places their overlays. CreateTutorialStep picks the kind
 * from a command. The two highlights find their target by the step's key, show a cover, wire the
 * button that ends the step and call the base Activate last; the text cover needs no target and
 * leaves the tap to TutorialTextCoverObject. An early return before the base call leaves the step
 * inactive, which TutorialInfo::Move takes as a failure.
 */
#include "progression/tutorial/TutorialSteps.h"

#include "core/GameManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/system/Screen.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/ITutorialButtonAble.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialObject.h"

namespace brimvale {
namespace {

constexpr float kPointerDistance = 70;

// Above the overlay's shade and card, below its pointer.
constexpr std::size_t kCopySiblingIndex = 2;

ITutorialObjectAble* TargetOf(const TutorialStep& step) {
    return GameManager::Instance().TutorialManager().GetStepObject(step.Row().Key);
}

void LogMissingTarget(const TutorialStep& step) {
    Log::Error("Tutorial step {} has no target on the screen", step.Row().Key);
}

/// Each overlay has a twin with its text further down, which leaves a target in the upper half free.
std::string CoverFor(const SceneObject& target, std::string templatePath) {
    // On a screen 1920 high the middle is 960: a target at y 1200 gets the template whose name
    // ends in "Down", one at 960 or less the plain one.
    const bool isInUpperHalf = ScreenPositionOf(target).y > Screen::Size().y / 2;
    if (isInUpperHalf) templatePath += "Down";
    return templatePath;
}

void PointAt(const SceneObject& target, SceneObject& cover) {
    SceneObject& pointer = *cover.Require<TutorialButtonObject>().goPoint;
    SetScreenPosition(pointer, ScreenPositionOf(target));
    // Runs after the pointer is on the target, as this move is relative and follows the pointer's
    // own rotation.
    pointer.MoveLocally({0, -kPointerDistance, 0});
}

/// The copy lies exactly over the source, also when that takes its size from its parent.
SceneObject& CopyOnto(const SceneObject& source, SceneObject& cover) {
    SceneObject& copy = CopyObject(source, &cover);
    RectTransform* rect = copy.Get<RectTransform>();
    if (!rect) rect = &copy.Add<RectTransform>();
    // With both anchors in one point, size is an absolute measure that no longer depends on how
    // large the cover is.
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    rect->size = PlacementOf(source).rect.Size();
    SetScreenPosition(copy, ScreenPositionOf(source));
    copy.SetSiblingIndex(kCopySiblingIndex);
    return copy;
}

} // namespace

std::unique_ptr<TutorialStep> CreateTutorialStep(std::string_view command) {
    if (command == "HighlightButton") return std::make_unique<TutorialHighlight>();
    if (command == "HighlightTarget") return std::make_unique<TutorialHighlightTarget>();
    if (command == "TextCover") return std::make_unique<TutorialTextCover>();
    return nullptr;
}

void TutorialTextCover::Activate() {
    if (!IsActivate() && ShowCover("Prefab/Ui/TutorialTextCover")) TutorialStep::Activate();
}

void TutorialHighlightTarget::Activate() {
    if (IsActivate()) return;
    const ITutorialObjectAble* owner = TargetOf(*this);
    const SceneObject* target = owner ? owner->TargetTransform() : nullptr;
    // Checked before ShowCover, so that a missing target leaves neither an overlay nor a visible
    // canvas behind.
    if (!target) return LogMissingTarget(*this);

    SceneObject* cover = ShowCover(CoverFor(*target, "Prefab/Ui/TutorialHighlightTarget"));
    if (!cover) return;
    PointAt(*target, *cover);
    _targetButton = cover->GetInChildren<Button>();
    _targetButton->onClick.Add(Bind<&TutorialHighlightTarget::Deactivate>(*this));
    TutorialStep::Activate();
}

void TutorialHighlightTarget::Deactivate() {
    if (!IsActivate()) return;
    if (_targetButton) _targetButton->onClick.Remove(Bind<&TutorialHighlightTarget::Deactivate>(*this));
    TutorialStep::Deactivate();
}

void TutorialHighlight::Activate() {
    if (IsActivate()) return;
    // Null both for a target without the button interface and for a missing one, since
    // dynamic_cast passes null through.
    const auto* owner = dynamic_cast<const ITutorialButtonAble*>(TargetOf(*this));
    _targetButton = owner ? owner->BtnForTutorial() : nullptr;
    if (!_targetButton) return LogMissingTarget(*this);

    const SceneObject& target = _targetButton->Object();
    SceneObject* cover = ShowCover(CoverFor(target, "Prefab/Ui/TutorialButton"));
    if (!cover) return;
    PointAt(target, *cover);
    _clone = CopyOnto(target, *cover).Require<Button>();
    // The copy is the only way out of the overlay, whatever state the real button is in.
    _clone->Object().SetActive(true);
    _clone->SetInteractable(true);
    _clone->onClick.Add(Bind<&TutorialHighlight::OnClickClone>(*this));
    TutorialStep::Activate();
}

void TutorialHighlight::Deactivate() {
    if (!IsActivate()) return;
    // The base class destroys the overlay that holds the copy, so the binding is taken off first.
    if (_clone) _clone->onClick.Remove(Bind<&TutorialHighlight::OnClickClone>(*this));
    TutorialStep::Deactivate();
}

void TutorialHighlight::OnClickClone() {
    if (!IsActivate()) return;
    // The back key can close the real button's popup under the overlay.
    if (_targetButton) Guarded([&] { _targetButton->onClick.Raise(); });
    // Comes after the real click, because finishing this step makes the next one look up its
    // target, which may be on a screen that the click opened.
    Deactivate();
}

} // namespace brimvale
