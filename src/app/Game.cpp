#include "app/Game.h"

#include "content/Content.h"
#include "engine/base/Failure.h"
#include "engine/system/Resources.h"

namespace brimvale {

Game::Game(const Options& options) : _engine(options) {
    RegisterContent();

    const std::string scene = options.scene.value_or("Lobby");
    if (!Resources::Load<Template>("Scene/" + scene))
        throw FatalError("there is no scene named '" + scene + "'");
    LoadScene(scene);
}

} // namespace brimvale
