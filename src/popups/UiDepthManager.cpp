#include "popups/UiDepthManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace brimvale::UiDepthManager {
namespace {

/// Over the canvas that the scene is about to create.
constexpr int kRootlessSortOrder = 100;

Ref<SceneObject> currentRoot;
std::vector<Ref<SceneObject>> popupList;
std::vector<Ref<IUiCaller>> uiList;

/// Forgets the popups that were destroyed by other means, such as a scene change.
std::vector<Ref<SceneObject>>& OpenPopups() {
    std::erase_if(popupList, [](const auto& popup) { return !popup || popup->IsBeingDestroyed(); });
    return popupList;
}

} // namespace

SceneObject* Root() {
    return currentRoot.Get();
}

void SetRoot(SceneObject& root) {
    currentRoot = root;
}

SceneObject& ShowPopup(std::string_view name) {
    SceneObject& popup = Instantiate("Prefab/Ui/" + std::string(name), Root());
    if (!popup.Parent() && !popup.Get<Canvas>()) popup.Add<Canvas>(kRootlessSortOrder);
    OpenPopups().emplace_back(popup);
    return popup;
}

void OnClosePopup(SceneObject& popup) {
    std::erase(popupList, &popup);
    popup.Destroy();
}

void OnBack() {
    if (!OpenPopups().empty()) OnClosePopup(*popupList.back());
}

const std::vector<Ref<SceneObject>>& PopupList() {
    return OpenPopups();
}

bool IsUsedPopup() {
    return OpenPopups().empty();
}

void AddUiCaller(IUiCaller& screen) {
    std::erase_if(uiList, [](const auto& each) { return !each; });
    uiList.emplace_back(screen);
}

void RemoveUiCaller(IUiCaller& screen) {
    const auto found = std::find(uiList.begin(), uiList.end(), &screen);
    if (found != uiList.end()) uiList.erase(found);
}

void UpdateUi() {
    // A copy, since a screen may register or remove others as it redraws.
    for (const Ref<IUiCaller>& screen : std::vector(uiList)) {
        if (screen) screen->UpdateUi();
    }
}

} // namespace brimvale::UiDepthManager
