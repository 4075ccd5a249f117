#include "content/lobby/Lobby.h"

#include "content/common/Common.h"
#include "content/theme/Shapes.h"
#include "engine/system/Resources.h"
#include "popups/UiDepthManager.h"

namespace brimvale {
namespace {

using namespace theme;

class PopupRoot : public Component {
    void Created() override { UiDepthManager::SetRoot(Object()); }
};

void BuildLobby(SceneObject& scene) {
    PlaceGameSystems(scene);
    SceneObject& canvas = ScreenCanvas(scene, "LobbyCanvas");
    canvas.Add<PopupRoot>();
    Picture(canvas, "Backdrop", "lobby_easy", Fill()).fit = Fit::Backdrop;
}

} // namespace

void RegisterLobby() {
    Resources::Register("Scene/Lobby", BuildLobby);
}

} // namespace brimvale
