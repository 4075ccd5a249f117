/*
 * Starts the game in a fixed order: engine, services, content, then the first scene, whose name
 * can be checked only once the content is registered.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "engine/base/Failure.h"
#include "engine/system/Resources.h"
#include "services/local/LocalServices.h"

namespace brimvale {

Game::Game(const Options& options) : _engine(options) {
    _services = std::make_unique<LocalServices>();
    RegisterContent();

    const std::string scene = options.scene.value_or("Lobby");
    if (!Resources::Load<Template>("Scene/" + scene))
        throw FatalError("there is no scene named '" + scene + "'");
    LoadScene(scene);
}

// Defaulted here because the unique_ptr needs the complete LocalServices to delete it.
Game::~Game() = default;

} // namespace brimvale
