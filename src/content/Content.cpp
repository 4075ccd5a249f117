#include "content/Content.h"

#include "content/common/Common.h"
#include "content/lobby/Lobby.h"
#include "content/popups/Popups.h"
#include "content/tutorial/Tutorial.h"

namespace brimvale {

void RegisterContent() {
    RegisterCommon();
    RegisterPopups();
    RegisterLobby();
    RegisterTutorial();
}

} // namespace brimvale
