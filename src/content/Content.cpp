/*
 * Gathers the registration of every content area into one call, which has to come before a scene
 * or template is looked up by name, as Game's constructor does.
 */
#include "content/Content.h"

#include "content/arena/Arena.h"
#include "content/common/Common.h"
#include "content/lobby/Lobby.h"
#include "content/online/Online.h"
#include "content/popups/Popups.h"
#include "content/service/ServiceTest.h"
#include "content/settings/SettingsPopups.h"
#include "content/tutorial/Tutorial.h"

namespace brimvale {

void RegisterContent() {
    RegisterCommon();
    RegisterPopups();
    RegisterLobby();
    RegisterArena();
    RegisterSettingsPopups();
    RegisterOnline();
    RegisterTutorial();
    RegisterServiceTest();
}

} // namespace brimvale
